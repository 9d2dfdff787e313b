#pragma once
// The two boxes beside the invigilator table: the counts of teachers per
// school and mark, and the search for a teacher by any part of the name.

#include <QGroupBox>

#include "rosterpad/document/exam_document.h"
#include "rosterpad/table/teacher_search.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace orvane::rosterpad {

class StatisticsBox : public QGroupBox {
  public:
    explicit StatisticsBox(QWidget* parent = nullptr);
    // The counts of the document; empty cells become Unmarked on the way.
    void showCounts(ExamDocument& doc);
    // The counts of an empty table.
    void showZero();

  private:
    struct SchoolLabels {
        QLabel* total = nullptr;
        QLabel* male = nullptr;
        QLabel* female = nullptr;
        QLabel* unmarked = nullptr;
    };
    SchoolLabels schoolA_;
    SchoolLabels schoolB_;
};

class SearchBox : public QGroupBox {
    Q_OBJECT
  public:
    explicit SearchBox(const ExamDocument& doc, QWidget* parent = nullptr);
    // An empty search box, searching from the start.
    void reset();

  signals:
    // A teacher whose name matches: the cell to show.
    void found(table::Cell cell);

  private:
    void textChanged();
    void clearText();

    const ExamDocument& doc_;
    table::TeacherSearch search_;
    QLineEdit* edit_ = nullptr;
    QPushButton* clearButton_ = nullptr;
};

}  // namespace orvane::rosterpad
