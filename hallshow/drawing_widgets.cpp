/*
 * Paints slide pictures and the drawing's highlight. OptPicture stretches its image over its whole
 * area, maps slide rectangles into its own pixels, and turns mouse input into clicked,
 * doubleClicked and rightPressed signals; HighlightMark is a mouse-transparent rounded bar whose
 * red-yellow-green gradient is multiplied over what lies beneath.
 */
#include "hallshow/drawing_widgets.h"

#include <QLinearGradient>
#include <QMouseEvent>
#include <QPainter>

#include "hallshow/core/list_layout.h"

namespace orvane::hallshow {

OptPicture::OptPicture(QWidget* parent) : QWidget(parent) {
    // paintEvent covers every pixel, black or image, so Qt need not clear first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setCursor(Qt::PointingHandCursor);
}

void OptPicture::setImage(const QImage& image) {
    image_ = image;
    update();
}

QRect OptPicture::toControl(const QRect& r) const {
    const double sx = width() / static_cast<double>(kSlideWidth);
    const double sy = height() / static_cast<double>(kSlideHeight);
    // Each axis scales apart: on a control twice kSlideWidth wide, slide x=100 becomes 200;
    // toAlignedRect rounds outward to whole pixels.
    return QRectF(r.x() * sx, r.y() * sy, r.width() * sx, r.height() * sy).toAlignedRect();
}

void OptPicture::paintEvent(QPaintEvent*) {
    QPainter p(this);
    if (image_.isNull()) {
        p.fillRect(rect(), Qt::black);
        return;
    }
    p.setRenderHint(QPainter::SmoothPixmapTransform, size() != image_.size());
    p.drawImage(rect(), image_);
}

void OptPicture::mousePressEvent(QMouseEvent* e) {
    if (e->button() == Qt::LeftButton) afterDoubleClick_ = false;
    if (e->button() == Qt::RightButton) emit rightPressed();
}

void OptPicture::mouseReleaseEvent(QMouseEvent* e) {
    if (e->button() != Qt::LeftButton) return;
    // Swallows the release that ends a double-click, so it emits doubleClicked without a second
    // clicked; a fresh press clears a stale flag.
    if (afterDoubleClick_) {
        afterDoubleClick_ = false;
        return;
    }
    if (rect().contains(e->position().toPoint())) emit clicked();
}

void OptPicture::mouseDoubleClickEvent(QMouseEvent* e) {
    if (e->button() == Qt::RightButton) {
        emit rightPressed();
        return;
    }
    if (e->button() != Qt::LeftButton) return;
    afterDoubleClick_ = true;
    emit doubleClicked();
}

HighlightMark::HighlightMark(QWidget* parent) : QWidget(parent) {
    // Clicks pass through to the picture beneath.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
}

void HighlightMark::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    // Multiplied over the picture: the bar colours the background and the
    // names beneath it stay dark and legible.
    QLinearGradient g(0, 0, width(), 0);
    g.setColorAt(0.0, QColor(255, 90, 80));
    g.setColorAt(0.5, QColor(255, 220, 60));
    g.setColorAt(1.0, QColor(90, 210, 110));
    p.setCompositionMode(QPainter::CompositionMode_Multiply);
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawRoundedRect(QRectF(rect()), 3, 3);
}

}  // namespace orvane::hallshow
