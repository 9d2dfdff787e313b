/*
 * Builds the slides tab from absolutely placed children: four SlidePicture thumbnails at the boxes
 * chooserThumbnail gives, plus a selected frame and a hover frame placed by chooserFrame. A click
 * on a thumbnail, or on the caption or marquee laid over the title and list thumbnails, becomes
 * slideClicked with the slide number 1 to 4. The tab does not move the selected frame on a click;
 * it waits for selectSlide. Slide numbers are 1-based throughout and index slideThumbnails_ as
 * slide - 1.
 */
#include "hallshow/shell/slide_chooser.h"

#include <QFrame>
#include <QLabel>

#include "hallshow/core/slide_editor.h"
#include "hallshow/core/slide_timing.h"
#include "hallshow/shell/editor_parts.h"
#include "hallshow/shell/slide_widgets.h"
#include "ui_common/qt_text.h"

namespace orvane::hallshow {

namespace {
// Both frames share this placement, so the hover frame covers exactly the box the selected frame
// would take for the same slide.
void placeFrame(QFrame* frame, int slide) {
    const LabelBox b = chooserFrame(slide);
    frame->setGeometry(b.left, b.top, b.width, b.height);
}

}  // namespace

SlideChooser::SlideChooser(int marqueeStepMs, QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("slideChooserTab"));
    QWidget* page = this;
    // Created before the thumbnails, so as an earlier sibling it is stacked beneath them and shows
    // around them rather than over them.
    thumbnailSelectedFrame_ = named(new QFrame(page), "thumbnailSelectedFrame");
    thumbnailSelectedFrame_->setStyleSheet(QStringLiteral(
        "#thumbnailSelectedFrame { border: 3px solid #e8731c; border-radius: 4px; background: "
        "#fbe3cf; }"));
    thumbnailHoverFrame_ = named(new QFrame(page), "thumbnailHoverFrame");
    thumbnailHoverFrame_->setStyleSheet(QStringLiteral(
        "#thumbnailHoverFrame { border: 2px solid #5aa0d8; border-radius: 4px; background: "
        "transparent; }"));
    // The frame takes no mouse events, so the pointer over its border still reaches the thumbnails
    // and their enter and leave signals.
    thumbnailHoverFrame_->setAttribute(Qt::WA_TransparentForMouseEvents);
    thumbnailHoverFrame_->hide();
    // Slide 1, the title slide, starts as the chosen one.
    placeFrame(thumbnailSelectedFrame_, 1);

    // Object names in slide order; names[n - 1] belongs to slide n.
    const char* names[] = {"titleThumbnail", "listThumbnail", "picture1Thumbnail",
                           "picture2Thumbnail"};
    for (int n = 1; n <= 4; ++n) {
        auto* thumb = named(new SlidePicture(page), names[n - 1]);
        const LabelBox b = chooserThumbnail(n);
        thumb->setGeometry(b.left, b.top, b.width, b.height);
        thumb->setCursor(Qt::PointingHandCursor);
        // n is captured by value, so each thumbnail reports its own slide number.
        connect(thumb, &SlidePicture::clicked, this, [this, n] { emit slideClicked(n); });
        connect(thumb, &SlidePicture::entered, this, [this, n] {
            placeFrame(thumbnailHoverFrame_, n);
            thumbnailHoverFrame_->show();
        });
        // Leaving any thumbnail hides the hover frame; entering the next one places and shows it
        // again.
        connect(thumb, &SlidePicture::left, this, [this] { thumbnailHoverFrame_->hide(); });
        slideThumbnails_[n - 1] = thumb;
        // Only slides 1 and 2 get a caption and a marquee; the picture slides show their image
        // alone.
        if (n > 2) continue;
        // Caption and scrolling text of the title and list thumbnails.
        auto* caption = named(
            new ClickLabel(ui::toQString(n == 1 ? titleThumbnailCaption() : listThumbnailCaption()),
                           thumb),
            n == 1 ? "titleThumbnailCaption" : "listThumbnailCaption");
        caption->setStyleSheet(QStringLiteral(
            "background: #fdfdfd; color: #163666; border: 1px solid #9fb2c8; border-radius: 3px; "
            "padding: 1px 6px; font-size: 12px; font-weight: bold;"));
        // adjustSize shrinks the caption to its text, so it sits as a small tag at (6, 6) in the
        // thumbnail's corner.
        caption->adjustSize();
        caption->move(6, 6);
        // A click on the caption chooses the same slide as a click on the thumbnail beneath it.
        connect(caption, &ClickLabel::clicked, this, [this, n] { emit slideClicked(n); });
        auto* marquee = new MarqueeLabel(
            ui::toQString(n == 1 ? titleThumbnailMarquee() : listThumbnailMarquee()), marqueeStepMs,
            thumb);
        marquee->setObjectName(n == 1 ? QStringLiteral("titleThumbnailMarquee")
                                      : QStringLiteral("listThumbnailMarquee"));
        // A 20-pixel strip across the full width at the thumbnail's bottom; with a thumbnail 120
        // pixels high it spans y 100 to 120.
        marquee->setGeometry(0, b.height - 20, b.width, 20);
        connect(marquee, &MarqueeLabel::clicked, this, [this, n] { emit slideClicked(n); });
    }
    auto* hint = new QLabel(QStringLiteral("单击缩略图，在右侧编辑该页"), page);
    hint->setStyleSheet(QStringLiteral("color: #6b7a8c; font-size: 11px;"));
    hint->setGeometry(34, 4, 180, 18);
}

// Only moves the frame and emits nothing, so calling it from a slideClicked handler cannot loop.
void SlideChooser::selectSlide(int slide) {
    placeFrame(thumbnailSelectedFrame_, slide);
}

// slide must be 1 to 4, as it indexes slideThumbnails_ directly.
void SlideChooser::setThumbnail(int slide, const QImage& picture) {
    slideThumbnails_[slide - 1]->setImage(picture);
}

void SlideChooser::setThumbnailIfEmpty(int slide, const QImage& picture) {
    // Only a null image counts as empty, so any picture already set, even a blank one, is kept.
    if (slideThumbnails_[slide - 1]->isEmpty()) slideThumbnails_[slide - 1]->setImage(picture);
}

}  // namespace orvane::hallshow
