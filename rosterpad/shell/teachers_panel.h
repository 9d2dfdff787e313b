#pragma once
// Panel "三．　监考教师名单编辑" (name spacing, the duplicate finder's options,
// the moves) and the duplicate finder's result page. Both show a set of the
// finder's three check boxes; the window keeps their states and runs the search.

#include <QWidget>
#include <memory>

#include "rosterpad/tools/duplicate_finder.h"

class QAction;
class QCheckBox;
class QGridLayout;
class QGroupBox;
class QPlainTextEdit;

namespace orvane::rosterpad {

// School A, school B and the sex option, named prefix + SchoolACheck etc.;
// the sex option comes first or last in the focus chain.
class FinderCheckBoxes {
  public:
    FinderCheckBoxes(const char* prefix, bool sexOptionFirst, QWidget* parent, QGridLayout* grid);
    tools::FinderChecks checks() const;
    void show(const tools::FinderChecks& checks);
    QCheckBox* sexOption() const { return sexOption_; }

  private:
    QCheckBox* sexOption_ = nullptr;
    QCheckBox* schoolA_ = nullptr;
    QCheckBox* schoolB_ = nullptr;
};

class TeachersPanel : public QWidget {
    Q_OBJECT
  public:
    // The move buttons run the window's move commands.
    TeachersPanel(QAction* moveUp, QAction* moveDown, QAction* moveLeft, QAction* moveRight,
                  QWidget* parent = nullptr);

    QGroupBox* helpBox() const { return helpBox_; }
    FinderCheckBoxes& finderChecks() { return *finderChecks_; }

  signals:
    void addSpaceRequested();
    void removeSpaceRequested();
    void sexOptionClicked();
    void findRequested();

  private:
    std::unique_ptr<FinderCheckBoxes> finderChecks_;
    QGroupBox* helpBox_ = nullptr;
};

class DuplicatesPage : public QWidget {
    Q_OBJECT
  public:
    explicit DuplicatesPage(QWidget* parent = nullptr);

    FinderCheckBoxes& finderChecks() { return *finderChecks_; }
    void showReport(const QString& text);
    void clearReport();

  signals:
    void sexOptionClicked();
    void findAgainRequested();
    void backRequested();

  private:
    QPlainTextEdit* duplicatesReport_ = nullptr;
    std::unique_ptr<FinderCheckBoxes> finderChecks_;
};

}  // namespace orvane::rosterpad
