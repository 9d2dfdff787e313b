/*
 * Small slide widgets that turn mouse input into signals their owners connect to: a picture
 * stretched over its whole area, a plain-text label that can show a white "selected" background, a
 * translucent band whose text scrolls leftwards on a timer, and a tool button whose pop-up menu
 * picks a text colour. Each widget keeps only its own state. The scrolling band's timer runs only
 * between its show and hide events. The band's text width is measured at construction and again on
 * every font change, and both stepping and painting read that width.
 */
#include "hallshow/slide_widgets.h"

#include <QColorDialog>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QTimer>

namespace orvane::hallshow {

// ---------------------------------------------------------------- SlidePicture

SlidePicture::SlidePicture(QWidget* parent) : QWidget(parent) {}

void SlidePicture::setImage(const QImage& image) {
    image_ = image;
    update();
}

// Without an image the widget is filled with a flat light colour. With one, the image is stretched
// to the widget's rectangle with its aspect ratio ignored, and smoothed as it is scaled.
void SlidePicture::paintEvent(QPaintEvent*) {
    QPainter p(this);
    if (image_.isNull()) {
        p.fillRect(rect(), QColor(0xf4, 0xf6, 0xf9));
        return;
    }
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.drawImage(rect(), image_);
}

void SlidePicture::mouseReleaseEvent(QMouseEvent* e) {
    // A click counts only for a left-button release inside the widget, so pressing and dragging
    // out before releasing emits nothing.
    if (e->button() == Qt::LeftButton && rect().contains(e->position().toPoint())) emit clicked();
}

void SlidePicture::enterEvent(QEnterEvent*) {
    emit entered();
}

void SlidePicture::leaveEvent(QEvent*) {
    emit left();
}

// ---------------------------------------------------------------- ClickLabel

ClickLabel::ClickLabel(const QString& text, QWidget* parent) : QLabel(text, parent) {
    setTextFormat(Qt::PlainText);
    setAutoFillBackground(false);
}

// The palette's Window colour is made white in both cases, but the background is filled only while
// selected. Unselected, the label paints no background and whatever lies behind it shows through.
void ClickLabel::setSelected(bool selected) {
    selected_ = selected;
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Qt::white);
    setPalette(pal);
    setAutoFillBackground(selected);
    update();
}

void ClickLabel::setTextColour(const QColor& c) {
    QPalette pal = palette();
    pal.setColor(QPalette::WindowText, c);
    setPalette(pal);
}

void ClickLabel::mouseReleaseEvent(QMouseEvent* e) {
    if (e->button() == Qt::LeftButton && rect().contains(e->position().toPoint())) emit clicked();
}

void ClickLabel::mouseDoubleClickEvent(QMouseEvent* e) {
    if (e->button() == Qt::LeftButton) emit doubleClicked();
}

void ClickLabel::enterEvent(QEnterEvent*) {
    emit entered();
}

void ClickLabel::leaveEvent(QEvent*) {
    emit left();
}

// ---------------------------------------------------------------- MarqueeLabel

MarqueeLabel::MarqueeLabel(const QString& text, int stepMs, QWidget* parent)
    : QWidget(parent), text_(text), timer_(new QTimer(this)) {
    // Each tick moves the text one pixel left, so the speed is 1000 / stepMs pixels a second; for
    // example, stepMs 20 gives 50 pixels a second.
    timer_->setInterval(stepMs);
    connect(timer_, &QTimer::timeout, this, &MarqueeLabel::step);
    measureText();
}

void MarqueeLabel::measureText() {
    textWidth_ = fontMetrics().horizontalAdvance(text_);
}

void MarqueeLabel::step() {
    // Example: with the widget 300 wide and the text 120 wide, x_ runs down to -121, which is
    // below -120. It then becomes 300, and the text enters again from the right edge.
    --x_;
    // Start again from the right edge once the text has left on the left.
    if (x_ < -textWidth_) x_ = width();
    update();
}

void MarqueeLabel::paintEvent(QPaintEvent*) {
    QPainter p(this);
    // A black band with alpha 110 of 255 under white text keeps the text readable over any slide.
    p.fillRect(rect(), QColor(0, 0, 0, 110));
    p.setPen(Qt::white);
    // The text rectangle starts at x_ and is the measured width plus 4 pixels; parts outside the
    // widget are simply not shown.
    p.drawText(QRect(x_, 0, textWidth_ + 4, height()), Qt::AlignLeft | Qt::AlignVCenter, text_);
}

// The text moves only while it can be seen.
void MarqueeLabel::showEvent(QShowEvent*) {
    timer_->start();
}

void MarqueeLabel::hideEvent(QHideEvent*) {
    timer_->stop();
}

void MarqueeLabel::changeEvent(QEvent* e) {
    // The width is refreshed before the base class handles the change, so the next step and paint
    // use the new font's width.
    if (e->type() == QEvent::FontChange) measureText();
    QWidget::changeEvent(e);
}

void MarqueeLabel::mouseReleaseEvent(QMouseEvent* e) {
    // Unlike the other widgets, this emits on any left release, without checking that the pointer
    // is still inside.
    if (e->button() == Qt::LeftButton) emit clicked();
}

// ---------------------------------------------------------------- ColourButton

namespace {

// The 16 x 16 swatch has a grey one-pixel outline. drawRect(0, 0, 15, 15) with a pen covers pixels
// 0 to 15, so the outline exactly fits the pixmap.
QIcon swatch(const QColor& c) {
    QPixmap pm(16, 16);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setPen(QColor(90, 90, 90));
    p.setBrush(c);
    p.drawRect(0, 0, 15, 15);
    return QIcon(pm);
}

// The plain colours config.ini stores by name, with their names in Chinese.
struct NamedColour {
    const char* name;
    int r, g, b;
};
constexpr NamedColour kColours[] = {
    {"黑色", 0, 0, 0},       {"褐红", 128, 0, 0},     {"绿色", 0, 128, 0},
    {"橄榄", 128, 128, 0},   {"藏青", 0, 0, 128},     {"紫色", 128, 0, 128},
    {"青色", 0, 128, 128},   {"灰色", 128, 128, 128}, {"银色", 192, 192, 192},
    {"红色", 255, 0, 0},     {"亮绿", 0, 255, 0},     {"黄色", 255, 255, 0},
    {"蓝色", 0, 0, 255},     {"品红", 255, 0, 255},   {"浅青", 0, 255, 255},
    {"白色", 255, 255, 255}, {"钱绿", 192, 220, 192}, {"天蓝", 166, 202, 240},
    {"乳白", 255, 251, 240}, {"中灰", 160, 160, 164}, {"砖红", 189, 62, 0},
};

}  // namespace

ColourButton::ColourButton(const QString& caption, QWidget* parent) : QToolButton(parent) {
    setText(caption);
    setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    setPopupMode(QToolButton::InstantPopup);
    auto* menu = new QMenu(this);
    // Each action's lambda captures its own colour by value, so every entry reports its own colour
    // however many entries there are.
    for (const NamedColour& nc : kColours) {
        const QColor c(nc.r, nc.g, nc.b);
        QAction* a = menu->addAction(swatch(c), QString::fromUtf8(nc.name));
        connect(a, &QAction::triggered, this, [this, c] { chooseColour(c); });
    }
    menu->addSeparator();
    connect(menu->addAction(QStringLiteral("其他颜色...")), &QAction::triggered, this, [this] {
        // The dialog opens on the current colour. Cancelling returns an invalid colour, which is
        // ignored, leaving the button unchanged and emitting nothing.
        const QColor c = QColorDialog::getColor(colour_, this, QStringLiteral("字体颜色"));
        if (c.isValid()) chooseColour(c);
    });
    setMenu(menu);
    // The initial black goes through setColour, so nothing is emitted at construction.
    setColour(Qt::black);
}

void ColourButton::setColour(const QColor& c) {
    colour_ = c;
    setIcon(swatch(c));
}

// setColour alone only updates the icon; user choices pass through here so that colourChosen is
// emitted as well.
void ColourButton::chooseColour(const QColor& c) {
    setColour(c);
    emit colourChosen(c);
}

}  // namespace orvane::hallshow
