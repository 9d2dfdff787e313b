/*
 * Implements the small controls. SlidePicture paints a stored image over its whole rectangle, or a
 * pale fill when none is set, and turns a left release inside itself into clicked. ClickLabel is a
 * plain-text QLabel with the same click rule plus double-click, enter and leave signals.
 * MarqueeLabel moves its text one pixel left per timer step, wraps it back to the right edge, and
 * runs the timer only while shown. ColourButton offers a swatch menu and a colour dialog, and
 * fitTitleLabel grows a title label's box downwards.
 */
#include "hallshow/shell/slide_widgets.h"

#include <QColorDialog>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QTimer>
#include <algorithm>
#include <iterator>

#include "hallshow/core/slide_colour.h"

namespace orvane::hallshow {

// ---------------------------------------------------------------- SlidePicture

SlidePicture::SlidePicture(QWidget* parent) : QWidget(parent) {}

// A null image turns the picture back to its empty fill and makes isEmpty true.
void SlidePicture::setImage(const QImage& image) {
    image_ = image;
    update();
}

void SlidePicture::paintEvent(QPaintEvent*) {
    QPainter p(this);
    if (image_.isNull()) {
        p.fillRect(rect(), QColor(0xf4, 0xf6, 0xf9));
        return;
    }
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    // Drawn into rect() without keeping the aspect ratio, so a 4:3 image in a wider control is
    // stretched.
    p.drawImage(rect(), image_);
}

void SlidePicture::mouseReleaseEvent(QMouseEvent* e) {
    // A release counts only for the left button and only while the pointer is still inside, so a
    // press dragged off the picture clicks nothing.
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
    // Plain text shows tags and entities literally instead of taking them as rich text.
    setTextFormat(Qt::PlainText);
    setAutoFillBackground(false);
}

void ClickLabel::setSelected(bool selected) {
    selected_ = selected;
    QPalette pal = palette();
    // The window colour is always white; only the auto-fill flag follows selected, so deselecting
    // makes the label transparent again.
    pal.setColor(QPalette::Window, Qt::white);
    setPalette(pal);
    setAutoFillBackground(selected);
    update();
}

void ClickLabel::setTextColour(const QColor& c) {
    QPalette pal = palette();
    // Only the text role changes, keeping the white window colour that setSelected sets.
    pal.setColor(QPalette::WindowText, c);
    setPalette(pal);
}

void ClickLabel::mouseReleaseEvent(QMouseEvent* e) {
    if (e->button() == Qt::LeftButton && rect().contains(e->position().toPoint())) emit clicked();
}

void ClickLabel::mouseDoubleClickEvent(QMouseEvent* e) {
    // Qt still delivers the releases around a double-click, so clicked fires for them as well as
    // doubleClicked here.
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
    // The interval sets the speed: with stepMs 30 the text moves about 33 pixels per second.
    timer_->setInterval(stepMs);
    connect(timer_, &QTimer::timeout, this, &MarqueeLabel::step);
    // Measured in the initial font; changeEvent measures again on a font change, so the wrap point
    // follows the font.
    measureText();
}

void MarqueeLabel::measureText() {
    textWidth_ = fontMetrics().horizontalAdvance(text_);
}

void MarqueeLabel::step() {
    --x_;
    // Start again from the right edge once the text has left on the left.
    if (x_ < -textWidth_) x_ = width();
    update();
}

void MarqueeLabel::paintEvent(QPaintEvent*) {
    QPainter p(this);
    // Alpha 110 of 255 darkens the picture beneath without hiding it.
    p.fillRect(rect(), QColor(0, 0, 0, 110));
    p.setPen(Qt::white);
    // The text box starts at x_, so text to the left of the control is clipped away while the fill
    // covers the whole strip.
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
    // The event is still passed on, so QWidget's own handling runs after the new measurement.
    if (e->type() == QEvent::FontChange) measureText();
    QWidget::changeEvent(e);
}

void MarqueeLabel::mouseReleaseEvent(QMouseEvent* e) {
    // Unlike the other controls, any left release counts, even outside the label.
    if (e->button() == Qt::LeftButton) emit clicked();
}

// ---------------------------------------------------------------- ColourButton

namespace {

QIcon swatch(const QColor& c) {
    QPixmap pm(16, 16);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setPen(QColor(90, 90, 90));
    p.setBrush(c);
    // A grey outline drawn to 15 keeps the 1-pixel pen inside the 16-pixel pixmap.
    p.drawRect(0, 0, 15, 15);
    return QIcon(pm);
}

// The names of the plain colours (kPlainColours), in their order.
constexpr const char* kPlainColourNames[] = {
    "黑色", "褐红", "绿色", "橄榄", "藏青", "紫色", "青色", "灰色", "银色", "红色",
    "亮绿", "黄色", "蓝色", "品红", "浅青", "白色", "钱绿", "天蓝", "乳白", "中灰",
};
// Keeps names and colours the same length, so kPlainColourNames[i] in the constructor stays in
// bounds.
static_assert(std::size(kPlainColourNames) == kPlainColours.size());

}  // namespace

ColourButton::ColourButton(const QString& caption, QWidget* parent) : QToolButton(parent) {
    setText(caption);
    setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    setPopupMode(QToolButton::InstantPopup);
    auto* menu = new QMenu(this);
    auto addColour = [this, menu](const QColor& c, const char* name) {
        QAction* a = menu->addAction(swatch(c), QString::fromUtf8(name));
        // c is captured by value, so each action chooses its own colour.
        connect(a, &QAction::triggered, this, [this, c] { chooseColour(c); });
    };
    for (std::size_t i = 0; i < kPlainColours.size(); ++i) {
        const Colour c{kPlainColours[i].value};
        addColour(QColor(c.red(), c.green(), c.blue()), kPlainColourNames[i]);
    }
    // One more colour after the plain ones, with no entry in kPlainColours.
    addColour(QColor(189, 62, 0), "砖红");
    menu->addSeparator();
    connect(menu->addAction(QStringLiteral("其他颜色...")), &QAction::triggered, this, [this] {
        // The dialog starts at the current colour; a cancelled dialog returns an invalid colour
        // and changes nothing.
        const QColor c = QColorDialog::getColor(colour_, this, QStringLiteral("字体颜色"));
        if (c.isValid()) chooseColour(c);
    });
    setMenu(menu);
    // Starts at black without a signal, since setColour emits nothing.
    setColour(Qt::black);
}

void ColourButton::setColour(const QColor& c) {
    colour_ = c;
    setIcon(swatch(c));
}

void ColourButton::chooseColour(const QColor& c) {
    setColour(c);
    // Every menu choice takes this path, so the swatch and the signal always agree.
    emit colourChosen(c);
}

void fitTitleLabel(ClickLabel* label, const LabelBox& box, int limit) {
    // A wrapping label is asked for its height at the box's width; a single line uses its size
    // hint.
    const int needed =
        label->wordWrap() ? label->heightForWidth(box.width) : label->sizeHint().height();
    // Example: box top 100 and height 40 with limit 300 give a range of 40 to 200, so a need of 30
    // gives 40, 90 gives 90 and 250 gives 200.
    const int height = std::clamp(needed, box.height, limit - box.top);
    label->setGeometry(box.left, box.top, box.width, height);
}

}  // namespace orvane::hallshow
