#pragma once
// The editor page of a picture slide: its duration slider and label, the
// "启用" / "不启用" pair, and the picture. It shows what the window says and
// reports the user's changes; the look itself is the window's.

#include <QWidget>

class QLabel;
class QPushButton;
class QSlider;

namespace orvane::hallshow {

class SlidePicture;

class PictureEditorPage : public QWidget {
    Q_OBJECT
  public:
    // slide: 3 for the first picture slide, 4 for the second.
    explicit PictureEditorPage(int slide, QWidget* parent = nullptr);

    SlidePicture* picture() const { return picture_; }
    int sliderValue() const;
    // The slider's position and whether it can be moved, without a report.
    void setSlider(int value, bool enabled);
    // The seconds the slide shows, and which of the pair is pressed.
    void showState(int seconds, bool on);

  signals:
    void durationChanged();
    void switched(bool on);

  private:
    QLabel* durationLabel_ = nullptr;
    QSlider* durationSlider_ = nullptr;
    QPushButton* onButton_ = nullptr;
    QPushButton* offButton_ = nullptr;
    SlidePicture* picture_ = nullptr;
};

}  // namespace orvane::hallshow
