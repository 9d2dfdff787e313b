#pragma once
// The cover: the program's picture with "打开监考文件", "使用帮助" and "退出程序", shown
// in a small frameless window at the centre of the screen until a file is
// open. Built before anything else, without setting up a single font.

#include <QSize>
#include <QWidget>

class QAbstractButton;
class QFrame;

namespace orvane::hallshow {

class CoverPage : public QWidget {
    Q_OBJECT
  public:
    // The size of the cover picture, and of the window while it shows.
    static constexpr QSize kSize{668, 377};

    explicit CoverPage(QWidget* parent = nullptr);
    // Once a file is open the cover keeps its picture only.
    void hideButtons();

  signals:
    void openClicked();
    void helpClicked();
    void quitClicked();

  private:
    QFrame* coverButtons_ = nullptr;
    QAbstractButton* openButton_ = nullptr;  // picture buttons
    QAbstractButton* helpButton_ = nullptr;
    QAbstractButton* quitButton_ = nullptr;
};

}  // namespace orvane::hallshow
