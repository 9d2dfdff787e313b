/*
 * Painting and input for the cover's own widgets, plus a page switcher. GradientPanel fills a
 * rounded rectangle with a vertical blue gradient. DemoItem keeps its hover state in hot_,
 * repaints on enter and leave, and emits clicked on a left-button release inside itself.
 * PicturePanel stretches its pixmap over its whole area. PageControl reparents the pages it is
 * given and shows only the current one, fitted to its own rect, including after each resize.
 */
#include "rosterpad/shell/cover_widgets.h"

#include <QEnterEvent>
#include <QLinearGradient>
#include <QMouseEvent>
#include <QPainter>

namespace orvane::rosterpad {

void GradientPanel::paintEvent(QPaintEvent*) {
    QPainter p(this);
    QLinearGradient g(0, 0, 0, height());
    g.setColorAt(0, QColor(0xf3, 0xf9, 0xff));
    g.setColorAt(1, QColor(0xc9, 0xe2, 0xf7));
    p.setPen(QColor(0x9c, 0xbf, 0xdf));
    p.setBrush(g);
    // Shrinking the rect by one pixel keeps the one-pixel pen inside the widget; without it the
    // right and bottom edges would be clipped.
    p.drawRoundedRect(rect().adjusted(0, 0, -1, -1), 6, 6);
}

DemoItem::DemoItem(const QString& caption, QWidget* parent) : QWidget(parent), caption_(caption) {
    setFixedSize(179, 24);
    setCursor(Qt::PointingHandCursor);
    QFont f(QStringLiteral("宋体"));
    f.setPixelSize(14);
    f.setBold(true);
    setFont(f);
    setAccessibleName(caption);
}

void DemoItem::paintEvent(QPaintEvent*) {
    QPainter p(this);
    if (hot_) {
        // The highlight runs left to right across the item's width, not top to bottom like the
        // panel.
        QLinearGradient g(0, 0, width(), 0);
        g.setColorAt(0, QColor(0xd7, 0xea, 0xfb));
        g.setColorAt(1, QColor(0x9f, 0xcb, 0xf0));
        p.setPen(Qt::NoPen);
        p.setBrush(g);
        p.drawRoundedRect(rect(), 4, 4);
    }
    p.setPen(hot_ ? QColor(255, 0, 0) : QColor(0, 0, 0));
    // The caption is inset 4 px, so it does not touch the highlight's rounded left edge.
    p.drawText(rect().adjusted(4, 0, 0, 0), Qt::AlignVCenter | Qt::AlignLeft, caption_);
}

void DemoItem::enterEvent(QEnterEvent*) {
    hot_ = true;
    update();
}

void DemoItem::leaveEvent(QEvent*) {
    hot_ = false;
    update();
}

void DemoItem::mouseReleaseEvent(QMouseEvent* e) {
    // A release outside the item, for example after pressing and dragging off it, does not count
    // as a click.
    if (e->button() == Qt::LeftButton && rect().contains(e->position().toPoint())) emit clicked();
}

PicturePanel::PicturePanel(const QString& picture, QWidget* parent)
    : QWidget(parent), picture_(picture) {}

void PicturePanel::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.drawPixmap(rect(), picture_);
}

}  // namespace orvane::rosterpad

namespace orvane::rosterpad {

void PageControl::addPage(QWidget* page) {
    // A page only becomes visible through setCurrentIndex.
    page->setParent(this);
    page->hide();
    pages_.append(page);
}

void PageControl::setCurrentIndex(int index) {
    // An index out of range is ignored and leaves the current page as it was.
    if (index < 0 || index >= pages_.size()) return;
    current_ = index;
    for (int i = 0; i < pages_.size(); ++i) {
        if (i != index) pages_[i]->hide();
    }
    // The geometry is set before show, so the page appears already filling the control.
    pages_[index]->setGeometry(rect());
    pages_[index]->show();
}

void PageControl::resizeEvent(QResizeEvent*) {
    // page() returns null for current_ = -1, so a resize before any page is chosen does nothing.
    if (QWidget* p = page(current_)) p->setGeometry(rect());
}

}  // namespace orvane::rosterpad
