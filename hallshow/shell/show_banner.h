#pragma once
// The banner over the workspace: the program's name, the three big commands
// (preview the page, play the show, draw the rooms), the help page (F1) and,
// with two screens or more, the choice of the screen the show and the
// drawing go full screen on. Hidden on the cover and the full-screen pages.

#include <QFrame>
#include <QStringList>

class QComboBox;
class QLabel;
class QPushButton;

namespace orvane::hallshow {

class ShowBanner : public QFrame {
    Q_OBJECT
  public:
    explicit ShowBanner(QWidget* parent = nullptr);

    void setButtonsEnabled(bool enabled);
    // The screens to choose from (shown with two or more) and the choice:
    // 0 automatic, i the screen i (1 based). No signal.
    void setScreens(const QStringList& names, int chosen);

  signals:
    // The user chose the show's screen: 0 automatic, i the screen i.
    void showScreenChosen(int chosen);
    void previewPageClicked();
    void playShowClicked();
    void drawRoomsClicked();
    void helpClicked();

  private:
    QPushButton* previewPageButton_ = nullptr;
    QPushButton* playShowButton_ = nullptr;
    QPushButton* drawRoomsButton_ = nullptr;
    QLabel* showScreenCaption_ = nullptr;
    QComboBox* showScreenBox_ = nullptr;
};

}  // namespace orvane::hallshow
