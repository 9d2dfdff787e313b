#pragma once
// The slides tab of the workspace: the four slide thumbnails with the
// captions and scrolling hints of the title and list slides, the frame of
// the chosen slide and the frame under the pointer. A click on a thumbnail
// chooses its slide for the editor beside it.

#include <QImage>
#include <QWidget>

class QFrame;

namespace orvane::hallshow {

class SlidePicture;

class SlideChooser : public QWidget {
    Q_OBJECT
  public:
    // marqueeStepMs: the scrolling hints' step, as the window scales its timers.
    explicit SlideChooser(int marqueeStepMs, QWidget* parent = nullptr);

    // Slides 1 title, 2 list, 3 picture 1, 4 picture 2.
    void selectSlide(int slide);
    void setThumbnail(int slide, const QImage& picture);
    // Sets the picture only when the thumbnail shows none yet.
    void setThumbnailIfEmpty(int slide, const QImage& picture);

  signals:
    void slideClicked(int slide);

  private:
    SlidePicture* slideThumbnails_[4] = {};  // title, list, picture 1, picture 2
    QFrame* thumbnailHoverFrame_ = nullptr;
    QFrame* thumbnailSelectedFrame_ = nullptr;
};

}  // namespace orvane::hallshow
