#pragma once
// The banner over the workspace: the program's name, the three big commands
// (preview the page, play the show, draw the rooms) and the help page (F1).
// Hidden on the cover and the full-screen pages.

#include <QFrame>

class QPushButton;

namespace orvane::hallshow {

class ShowBanner : public QFrame {
    Q_OBJECT
  public:
    explicit ShowBanner(QWidget* parent = nullptr);

    void setButtonsEnabled(bool enabled);

  signals:
    void previewPageClicked();
    void playShowClicked();
    void drawRoomsClicked();
    void helpClicked();

  private:
    QPushButton* previewPageButton_ = nullptr;
    QPushButton* playShowButton_ = nullptr;
    QPushButton* drawRoomsButton_ = nullptr;
};

}  // namespace orvane::hallshow
