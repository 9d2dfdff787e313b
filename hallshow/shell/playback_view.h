#pragma once
// The full-screen playback of the slides: the title slide with its three
// lines, the list slide, the two picture slides and the end page. It shows
// the slide the window's PlaybackSession names and reports clicks; the title
// lines take their text and look from the slide editor. The 1024 x 768
// slides take the largest size that fits the page, centred between black
// bars; the title lines are laid out and their text drawn at that size.

#include <QFont>
#include <QImage>
#include <QWidget>

#include "hallshow/core/slide_fit.h"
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
    // The line's font at the slide's design size; shown scaled with the slide.
    void setTitleFont(TitleLine line, const QFont& font);
    // Where the slide lies on the page, between the bars.
    const SlideFit& fit() const { return fit_; }
    void setListPicture(const QImage& list);
    void setSlide(PlaybackPage page);
    void setEndCaption(const QString& caption);
    void focusSlide();
    // Fits the title lines into their boxes (see fitTitleLabel): the exam
    // name at most down to the examiner line, the others to the slide's foot.
    void fitTitleLines();

  protected:
    void resizeEvent(QResizeEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

  signals:
    // A click on a slide (a picture or a title line).
    void slideClicked();
    // A click on the end page.
    void endClicked();

  private:
    LabelBox scaled(const LabelBox& box) const;
    QFont scaled(const QFont& font) const;

    SlideFit fit_;
    QFont titleFonts_[3];
    QFont endFont_;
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
