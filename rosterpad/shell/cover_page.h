#pragma once
// The cover page: New, Open, the demo files, Help and Quit over the cover
// picture. The page asks the window to run the command.

#include <QWidget>

namespace orvane::rosterpad {

enum class DemoKind { Cartoon, ThreeKingdoms, MartialArts, RedChamber };

class CoverPage : public QWidget {
    Q_OBJECT
  public:
    explicit CoverPage(QWidget* parent = nullptr);

  signals:
    void newRequested();
    void openRequested();
    void demoRequested(DemoKind kind);
    void helpRequested();
    void quitRequested();

  private:
    QWidget* demoMenu_ = nullptr;  // the four demo files, under the demo button
};

}  // namespace orvane::rosterpad
