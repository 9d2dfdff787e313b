#pragma once
// The banner over the workspace: the program's name and the three big
// commands (preview the page, play the show, draw the rooms). Hidden on the
// cover and the full-screen pages.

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

  private:
    QPushButton* previewPageButton_ = nullptr;
    QPushButton* playShowButton_ = nullptr;
    QPushButton* drawRoomsButton_ = nullptr;
};

}  // namespace orvane::hallshow
