#include "ui_common/gbk_limit.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QScreen>
#include <QStringList>
#include <QToolTip>
#include <algorithm>

#include "shared/stored_text.h"
#include "ui_common/qt_text.h"

namespace orvane::ui {

namespace {

using TipPlace = GbkByteLimitValidator::TipPlace;

constexpr int kTipGap = 2;

// The tooltip window Qt shows that text in (it may still be fading in).
QWidget* tipShowing(const QString& text) {
    for (QWidget* top : QApplication::topLevelWidgets()) {
        auto* label = qobject_cast<QLabel*>(top);
        if (label && top->inherits("QTipLabel") && label->text() == text) return top;
    }
    return nullptr;
}

// The tip's text naming the first count of the refused characters, with an
// ellipsis when some are left out.
QString tipText(const QStringList& refused, qsizetype count) {
    QString text =
        QStringLiteral("无法保存的字符：") + refused.mid(0, count).join(QStringLiteral(", "));
    if (count < refused.size()) text += QStringLiteral(", …");
    return text;
}

// The room a tip has across, on its side of the anchor.
int roomAcross(TipPlace place, const QRect& anchor, const QRect& screen) {
    switch (place) {
        case TipPlace::PastTheEnd:
            return screen.right() - (anchor.right() + 1 + kTipGap) + 1;
        case TipPlace::BeforeTheStart:
            return anchor.left() - kTipGap - screen.left();
        case TipPlace::Below:
        case TipPlace::Above:
            break;
    }
    return screen.right() - anchor.left() + 1;
}

QPoint tipTopLeft(TipPlace place, const QRect& anchor, QSize tip) {
    switch (place) {
        case TipPlace::Below:
            return {anchor.left(), anchor.bottom() + 1 + kTipGap};
        case TipPlace::Above:
            return {anchor.left(), anchor.top() - kTipGap - tip.height()};
        case TipPlace::PastTheEnd:
            return {anchor.right() + 1 + kTipGap, anchor.top()};
        case TipPlace::BeforeTheStart:
            break;
    }
    return {anchor.left() - kTipGap - tip.width(), anchor.top()};
}

// Shows the refused characters beside the anchor, on the side asked for and
// wholly on the screen: a list too long for the room there is cut short (Qt
// would flip a tip running off the screen over the edits beside it).
void showRefusalTip(QWidget* edit, TipPlace place, const QRect& anchor, const QString& refused) {
    const QStringList list = refused.split(QStringLiteral(", "));
    const QScreen* screen = edit->screen();
    const QRect bounds =
        screen ? screen->availableGeometry() : QRect(anchor.topLeft(), QSize(800, 600));
    const int room = roomAcross(place, anchor, bounds);
    // The tip's frame and margins, measured on its shortest text; the whole
    // text is measured on one line (Qt wraps a tip only as wide as the screen).
    QToolTip::showText(anchor.topLeft(), tipText(list, 1), edit);
    QWidget* tip = tipShowing(tipText(list, 1));
    if (!tip) return;
    const QFontMetrics metrics(tip->font());
    const int frame = tip->sizeHint().width() - metrics.horizontalAdvance(tipText(list, 1)) + 4;
    qsizetype count = list.size();
    while (count > 1 && metrics.horizontalAdvance(tipText(list, count)) + frame > room) --count;
    if (count > 1) {
        QToolTip::showText(anchor.topLeft(), tipText(list, count), edit);
        tip = tipShowing(tipText(list, count));
        if (!tip) return;
    }
    // Once shown, the tip grows by its frame: placed by that size, it keeps
    // clear of the anchor on every side.
    const QSize size = tip->size().expandedTo(tip->sizeHint() + QSize(4, 4));
    QPoint at = tipTopLeft(place, anchor, size);
    at.setY(std::clamp(at.y(), bounds.top(),
                       std::max(bounds.top(), bounds.bottom() - size.height() + 1)));
    at.setX(std::clamp(at.x(), bounds.left(),
                       std::max(bounds.left(), bounds.right() - size.width() + 1)));
    tip->move(at);
}

}  // namespace

QValidator::State GbkByteLimitValidator::validate(QString& input, int& pos) const {
    for (qsizetype i = 0; i < input.size();) {
        if (isStorableCharacter(input.at(i).unicode())) {
            ++i;
            continue;
        }
        input.remove(i, 1);
        if (pos > i) --pos;
    }
    const gbk::Encoded e = toGbk(input);
    if (!e.ok()) {
        if (auto* edit = qobject_cast<QWidget*>(parent())) {
            showRefusalTip(edit, tip_, anchor_ ? anchor_() : rectOnScreen(edit),
                           describeUnmappable(e));
        }
        return Invalid;
    }
    return e.bytes.size() <= static_cast<std::size_t>(max_) ? Acceptable : Invalid;
}

void limitGbkBytes(QLineEdit* edit, int maxBytes, GbkByteLimitValidator::TipPlace tip,
                   GbkByteLimitValidator::TipAnchor anchor) {
    edit->setValidator(new GbkByteLimitValidator(maxBytes, edit, tip, std::move(anchor)));
}

QRect rectOnScreen(const QWidget* widget) {
    return {widget->mapToGlobal(QPoint(0, 0)), widget->size()};
}

std::string cutToGbkBytes(const QString& text, std::size_t maxBytes) {
    return std::string(gbk::cutToBytes(withoutUnstorable(toGbk(text).bytes), maxBytes));
}

}  // namespace orvane::ui
