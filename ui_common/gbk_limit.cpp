#include "ui_common/gbk_limit.h"

#include <QLineEdit>
#include <QToolTip>

#include "shared/stored_text.h"
#include "ui_common/qt_text.h"

namespace orvane::ui {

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
            // The tip hangs below and right of this point, as from the pointer.
            const QPoint at =
                tip_ == TipPlace::Below ? QPoint(0, edit->height()) : QPoint(edit->width() + 4, 0);
            QToolTip::showText(edit->mapToGlobal(at),
                               QStringLiteral("无法保存的字符：") + describeUnmappable(e), edit);
        }
        return Invalid;
    }
    return e.bytes.size() <= static_cast<std::size_t>(max_) ? Acceptable : Invalid;
}

void limitGbkBytes(QLineEdit* edit, int maxBytes, GbkByteLimitValidator::TipPlace tip) {
    edit->setValidator(new GbkByteLimitValidator(maxBytes, edit, tip));
}

std::string cutToGbkBytes(const QString& text, std::size_t maxBytes) {
    return std::string(gbk::cutToBytes(withoutUnstorable(toGbk(text).bytes), maxBytes));
}

}  // namespace orvane::ui
