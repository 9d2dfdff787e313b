/*
 * Draws a fixed-size button from its normal picture, switching to the pressed one while held down
 * and the hot one while the pointer is over it. Enter and leave repaint so the hot state shows at
 * once; enter also emits pointerEntered.
 */
#include "ui_common/picture_button.h"

#include <QEnterEvent>
#include <QPainter>

#include "ui_common/packed_picture.h"

namespace orvane::ui {

PictureButton::PictureButton(const QString& base, QWidget* parent)
    : QAbstractButton(parent), base_(base), normal_(loadPicture(base + QStringLiteral("_normal"))) {
    setFixedSize(normal_.size());
    setCursor(Qt::PointingHandCursor);
    setAttribute(Qt::WA_Hover);
}

void PictureButton::paintEvent(QPaintEvent*) {
    QPainter p(this);
    const QPixmap& pic = isDown()       ? picture(pressed_, "_pressed")
                         : underMouse() ? picture(hot_, "_hot")
                                        : normal_;
    p.drawPixmap(rect(), pic);
    if (hasFocus()) {
        p.setPen(QPen(QColor(0x2f, 0x7b, 0xbf), 1, Qt::DotLine));
        p.drawRoundedRect(rect().adjusted(3, 3, -5, -7), 8, 8);
    }
}

// A slot still null after loading, when no picture is found, is loaded again on every paint.
const QPixmap& PictureButton::picture(QPixmap& slot, const char* state) {
    if (slot.isNull()) slot = loadPicture(base_ + QLatin1String(state));
    return slot;
}

void PictureButton::enterEvent(QEnterEvent* e) {
    QAbstractButton::enterEvent(e);
    update();
    emit pointerEntered();
}

void PictureButton::leaveEvent(QEvent* e) {
    QAbstractButton::leaveEvent(e);
    update();
}

}  // namespace orvane::ui
