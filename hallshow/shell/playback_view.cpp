/*
 * Shows the slides full screen in a stack of five pages: title, list, the two pictures, and the
 * end page. The stack sits in the fitted area of the page, and the black page background forms the
 * bars around it. The three title lines are labels laid over the title picture at boxes in slide
 * coordinates. Each resize recomputes fit_, moves the stack, rescales the stored design-size fonts
 * and refits the title lines. A click on a picture, a title line or a bar emits slideClicked, and
 * a click on the end page emits endClicked.
 */
#include "hallshow/shell/playback_view.h"

#include <QFont>
#include <QMouseEvent>
#include <QPalette>
#include <QStackedWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

#include "hallshow/core/list_layout.h"
#include "hallshow/shell/editor_parts.h"
#include "hallshow/shell/slide_widgets.h"

namespace orvane::hallshow {

PlaybackView::PlaybackView(const QImage& titlePicture, const QImage& picture1,
                           const QImage& picture2, QWidget* parent)
    : QWidget(parent), fit_(fitSlide(kSlideWidth, kSlideHeight)) {
    setObjectName(QStringLiteral("playbackPage"));
    // The bars beside (or above and below) the slide.
    setAutoFillBackground(true);
    QPalette bars = palette();
    bars.setColor(QPalette::Window, Qt::black);
    setPalette(bars);
    playbackSlides_ = named(new QStackedWidget(this), "playbackSlides");

    // setSlide casts PlaybackPage straight to a stack index. The order of these four arrays, with
    // the end page added after the loop, must therefore follow that enum.
    const char* pages[] = {"playbackTitleSlide", "playbackListSlide", "playbackPicture1Slide",
                           "playbackPicture2Slide"};
    const char* pictures[] = {"playbackTitlePicture", "playbackListPicture", "playbackPicture1",
                              "playbackPicture2"};
    SlidePicture** targets[] = {&playbackTitlePicture_, &playbackListPicture_, &playbackPicture1_,
                                &playbackPicture2_};
    for (int i = 0; i < 4; ++i) {
        // The page is created without a parent; addWidget on the stack takes ownership of it.
        auto* page = named(new QWidget, pages[i]);
        auto* l = new QVBoxLayout(page);
        l->setContentsMargins(0, 0, 0, 0);
        auto* picture = named(new SlidePicture(page), pictures[i]);
        l->addWidget(picture);
        connect(picture, &SlidePicture::clicked, this, &PlaybackView::slideClicked);
        *targets[i] = picture;
        playbackSlides_->addWidget(page);
    }
    // The list picture is left empty here and is filled later by setListPicture.
    playbackTitlePicture_->setImage(titlePicture);
    playbackPicture1_->setImage(picture1);
    playbackPicture2_->setImage(picture2);
    // The lines are children of the title picture, so their geometry is relative to the slide and
    // they move with it.
    playbackDateLine_ = named(new ClickLabel(QString(), playbackTitlePicture_), "playbackDateLine");
    playbackExamNameLine_ =
        named(new ClickLabel(QString(), playbackTitlePicture_), "playbackExamNameLine");
    playbackExaminersLine_ =
        named(new ClickLabel(QString(), playbackTitlePicture_), "playbackExaminersLine");
    for (TitleLine line : kTitleLines) {
        ClickLabel* l = titleLine(line);
        const LabelBox b = playbackTitleBox(line);
        l->setGeometry(b.left, b.top, b.width, b.height);
        // titleFonts_ keeps each line's unscaled font, indexed by its TitleLine value. Every
        // resize then scales from the design size; scaling the label's current font would compound
        // the scale from one resize to the next.
        titleFonts_[static_cast<int>(line)] = l->font();
        connect(l, &ClickLabel::clicked, this, &PlaybackView::slideClicked);
    }
    // As in the editor: wide lines wrap (fitExamNameBoxes).
    playbackExamNameLine_->setWordWrap(true);
    playbackExaminersLine_->setWordWrap(true);

    auto* endPage = named(new QWidget, "playbackEndSlide");
    auto* l = new QVBoxLayout(endPage);
    l->setContentsMargins(0, 0, 0, 0);
    playbackEndPanel_ = named(new ClickLabel(QString(), endPage), "playbackEndPanel");
    playbackEndPanel_->setAlignment(Qt::AlignTop | Qt::AlignHCenter);
    playbackEndPanel_->setMargin(6);
    playbackEndPanel_->setAutoFillBackground(true);
    QPalette pal = playbackEndPanel_->palette();
    pal.setColor(QPalette::Window, Qt::black);
    pal.setColor(QPalette::WindowText, Qt::white);
    playbackEndPanel_->setPalette(pal);
    // endFont_ is the unscaled source for the end panel, for the same reason as titleFonts_.
    endFont_ = QFont(QStringLiteral("宋体"));
    endFont_.setPixelSize(pointsToPixels(9));
    playbackEndPanel_->setFont(endFont_);
    l->addWidget(playbackEndPanel_);
    connect(playbackEndPanel_, &ClickLabel::clicked, this, &PlaybackView::endClicked);
    playbackSlides_->addWidget(endPage);
}

ClickLabel* PlaybackView::titleLine(TitleLine line) const {
    switch (line) {
        case TitleLine::Date:
            return playbackDateLine_;
        case TitleLine::Title:
            return playbackExamNameLine_;
        case TitleLine::Examiners:
            // Examiners falls through to the return after the switch, so every path, including a
            // value outside the enum, returns a label.
            break;
    }
    return playbackExaminersLine_;
}

void PlaybackView::setTitleFont(TitleLine line, const QFont& font) {
    // The design-size font is stored and the label gets the scaled copy, so a later resize
    // rescales from the stored font.
    titleFonts_[static_cast<int>(line)] = font;
    titleLine(line)->setFont(scaled(font));
}

LabelBox PlaybackView::scaled(const LabelBox& box) const {
    SlideFit onSlide = fit_;
    // The area's origin is zeroed because the labels already sit inside the stack at fit_.area.
    // Without this, toScreen would add the bar offset a second time.
    onSlide.area.left = onSlide.area.top = 0;
    const SlideRect r = onSlide.toScreen(SlideRect{box.left, box.top, box.width, box.height});
    return {r.left, r.top, r.width, r.height};
}

QFont PlaybackView::scaled(const QFont& font) const {
    // A font set in points (pixelSize −1) or a scale of exactly 1 is returned unchanged. Worked
    // example: pixel size 20 at scale 1.25 gives lround(25.0) = 25, while at scale 0.02
    // lround(0.4) = 0 is raised to 1.
    if (fit_.scale == 1.0 || font.pixelSize() <= 0) return font;
    QFont f = font;
    f.setPixelSize(std::max(1, static_cast<int>(std::lround(font.pixelSize() * fit_.scale))));
    return f;
}

void PlaybackView::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    fit_ = fitSlide(width(), height());
    // With a non-positive scale, for example a page of zero size, the stack, the fonts and the
    // title lines keep their last layout.
    if (fit_.scale <= 0) return;
    // The stack has no layout; it is placed by hand, which leaves the page's black background
    // showing on either side as the bars.
    playbackSlides_->setGeometry(fit_.area.left, fit_.area.top, fit_.area.width, fit_.area.height);
    for (TitleLine line : kTitleLines) {
        titleLine(line)->setFont(scaled(titleFonts_[static_cast<int>(line)]));
    }
    playbackEndPanel_->setFont(scaled(endFont_));
    fitTitleLines();
}

// A click on a bar counts as a click on the slide beside it.
void PlaybackView::mouseReleaseEvent(QMouseEvent* event) {
    QWidget::mouseReleaseEvent(event);
    // Only a left-button release counts as a click; the base handler still runs first.
    if (event->button() != Qt::LeftButton) return;
    // The end page is recognised as the end panel's parent widget. A release on a bar beside it
    // therefore ends the show just as a click on the panel does.
    if (playbackSlides_->currentWidget() == playbackEndPanel_->parentWidget()) {
        emit endClicked();
    } else {
        emit slideClicked();
    }
}

void PlaybackView::setListPicture(const QImage& list) {
    playbackListPicture_->setImage(list);
}

void PlaybackView::setSlide(PlaybackPage page) {
    playbackSlides_->setCurrentIndex(static_cast<int>(page));
}

void PlaybackView::setEndCaption(const QString& caption) {
    playbackEndPanel_->setText(caption);
}

void PlaybackView::focusSlide() {
    playbackSlides_->currentWidget()->setFocus();
}

void PlaybackView::fitTitleLines() {
    // The examiner box is computed first because the exam name may grow only down to its top. The
    // foot is the area's height, because the boxes are relative to the slide, not the page.
    const LabelBox examiners = scaled(playbackTitleBox(TitleLine::Examiners));
    const int foot = fit_.area.height;
    fitTitleLabel(playbackDateLine_, scaled(playbackTitleBox(TitleLine::Date)), foot);
    fitTitleLabel(playbackExamNameLine_, scaled(playbackTitleBox(TitleLine::Title)), examiners.top);
    fitTitleLabel(playbackExaminersLine_, examiners, foot);
}

}  // namespace orvane::hallshow
