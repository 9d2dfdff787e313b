#pragma once
// The full-screen playback of the slides: the title slide with its three
// lines, the list slide, the two picture slides and the end page. It shows
// the slide the window's PlaybackSession names and reports clicks; the title
// lines take their text and look from the slide editor.

#include <QImage>
#include <QWidget>

#include "hallshow/core/slide_timing.h"

class QStackedWidget;

namespace orvane::hallshow {

class ClickLabel;
class SlidePicture;

class PlaybackView : public QWidget {
    Q_OBJECT
  public:
    // The title background and the two picture slides, decoded once.
    PlaybackView(const QImage& titlePicture, const QImage& picture1, const QImage& picture2,
                 QWidget* parent = nullptr);

    ClickLabel* titleLine(TitleLine line) const;
    void setListPicture(const QImage& list);
    void setSlide(PlaybackPage page);
    void setEndCaption(const QString& caption);
    void focusSlide();
    // Fits the title lines into their boxes (see fitTitleLabel): the exam
    // name at most down to the examiner line, the others to the slide's foot.
    void fitTitleLines();

  signals:
    // A click on a slide (a picture or a title line).
    void slideClicked();
    // A click on the end page.
    void endClicked();

  private:
    QStackedWidget* playbackSlides_ = nullptr;
    SlidePicture* playbackTitlePicture_ = nullptr;
    SlidePicture* playbackListPicture_ = nullptr;
    SlidePicture* playbackPicture1_ = nullptr;
    SlidePicture* playbackPicture2_ = nullptr;
    ClickLabel* playbackDateLine_ = nullptr;
    ClickLabel* playbackExamNameLine_ = nullptr;
    ClickLabel* playbackExaminersLine_ = nullptr;
    ClickLabel* playbackEndPanel_ = nullptr;
};

}  // namespace orvane::hallshow
