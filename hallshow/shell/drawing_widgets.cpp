/*
 * Provides the drawing page's widgets. DrawingPicture paints a slide image letterboxed by fitSlide
 * and turns raw mouse events into click, double-click and right-press signals. HighlightMark
 * multiplies a gradient bar over the picture and lets mouse events through. WrapAnywhereLabel
 * repaints a QLabel's text with its own line breaking. toControl, slideArea and paintEvent all go
 * through fitSlide with the current size, so overlays placed with toControl line up with the
 * painted image.
 */
#include "hallshow/shell/drawing_widgets.h"

#include <QLinearGradient>
#include <QMouseEvent>
#include <QPainter>
#include <QRegion>
#include <QTextLayout>
#include <algorithm>

#include "hallshow/core/list_layout.h"
#include "hallshow/core/slide_fit.h"

namespace orvane::hallshow {

DrawingPicture::DrawingPicture(QWidget* parent) : QWidget(parent) {
    // paintEvent covers every pixel, either with black or with the image, so Qt need not clear the
    // background first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setCursor(Qt::PointingHandCursor);
}

void DrawingPicture::setImage(const QImage& image) {
    image_ = image;
    update();
}

QRect DrawingPicture::toControl(const QRect& r) const {
    const SlideRect s = fitSlide(width(), height()).toScreen({r.x(), r.y(), r.width(), r.height()});
    return QRect(s.left, s.top, s.width, s.height);
}

QRect DrawingPicture::slideArea() const {
    const SlideRect a = fitSlide(width(), height()).area;
    return QRect(a.left, a.top, a.width, a.height);
}

void DrawingPicture::paintEvent(QPaintEvent*) {
    QPainter p(this);
    if (image_.isNull()) {
        p.fillRect(rect(), Qt::black);
        return;
    }
    const QRect area = slideArea();
    if (area != rect()) {
        // The bars are the control minus the slide area. When the slide fills the control this is
        // skipped.
        for (const QRect& bar : QRegion(rect()).subtracted(area)) p.fillRect(bar, Qt::black);
    }
    // Pixel for pixel when the picture was rendered for this size.
    const QSize device = (QSizeF(area.size()) * devicePixelRatioF()).toSize();
    p.setRenderHint(QPainter::SmoothPixmapTransform, device != image_.size());
    p.drawImage(area, image_);
}

void DrawingPicture::mousePressEvent(QMouseEvent* e) {
    // A fresh left press clears a leftover double-click flag, so the click that follows is
    // reported.
    if (e->button() == Qt::LeftButton) afterDoubleClick_ = false;
    if (e->button() == Qt::RightButton) emit rightPressed();
}

void DrawingPicture::mouseReleaseEvent(QMouseEvent* e) {
    if (e->button() != Qt::LeftButton) return;
    // Qt sends press, release, double-click, release. The flag set by the double-click swallows
    // that last release.
    if (afterDoubleClick_) {
        afterDoubleClick_ = false;
        return;
    }
    // A release outside the control cancels the click, so dragging off the picture does not stop
    // anything.
    if (rect().contains(e->position().toPoint())) emit clicked();
}

void DrawingPicture::mouseDoubleClickEvent(QMouseEvent* e) {
    // A quick second right press arrives as a double-click. It is still reported as a right press,
    // so every right press is signalled.
    if (e->button() == Qt::RightButton) {
        emit rightPressed();
        return;
    }
    if (e->button() != Qt::LeftButton) return;
    afterDoubleClick_ = true;
    emit doubleClicked();
}

HighlightMark::HighlightMark(QWidget* parent) : QWidget(parent) {
    // Mouse events pass through to the picture beneath, so a click on the bar still reaches the
    // picture.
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
    // Multiply keeps dark pixels dark and tints light ones with the gradient.
    p.setCompositionMode(QPainter::CompositionMode_Multiply);
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawRoundedRect(QRectF(rect()), 3, 3);
}

QStringList WrapAnywhereLabel::wrappedLines(const QString& text, const QFont& font, int width) {
    QStringList out;
    QString plain = text;
    // CR LF becomes LF, so both end a paragraph the same way.
    plain.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    for (const QString& paragraph : plain.split(QLatin1Char('\n'))) {
        QTextLayout layout(paragraph, font);
        layout.setTextOption(option);
        layout.beginLayout();
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            // The width is at least 1, so a zero or negative width still lets the layout make
            // lines.
            line.setLineWidth(std::max(1, width));
            out << paragraph.mid(line.textStart(), line.textLength());
        }
        layout.endLayout();
        // An empty paragraph adds an empty line unless the list already ends with one.
        if (paragraph.isEmpty() && (out.isEmpty() || !out.last().isEmpty())) out << QString();
    }
    return out;
}

QSize WrapAnywhereLabel::minimumSizeHint() const {
    // Any width will do: the lines break wherever they must.
    return QSize(0, fontMetrics().lineSpacing());
}

void WrapAnywhereLabel::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setFont(font());
    p.setPen(palette().color(foregroundRole()));
    const QRect r = contentsRect();
    const QStringList lines = wrappedLines(text(), font(), r.width());
    const int pitch = fontMetrics().lineSpacing();
    const int height = pitch * static_cast<int>(lines.size());
    const Qt::Alignment a = alignment();
    int y = r.top();
    // The offsets come from the spare height. For example, three lines at pitch 20 in a height of
    // 100 move down 20 when centred and 40 when bottom-aligned. Text taller than the rectangle
    // gives a negative offset.
    if (a & Qt::AlignVCenter) y += (r.height() - height) / 2;
    if (a & Qt::AlignBottom) y += r.height() - height;
    for (QString line : lines) {
        while (!line.isEmpty() && line.back().isSpace()) line.chop(1);
        p.drawText(QRect(r.left(), y, r.width(), pitch),
                   static_cast<int>((a & Qt::AlignHorizontal_Mask) | Qt::AlignVCenter), line);
        y += pitch;
    }
}

}  // namespace orvane::hallshow
