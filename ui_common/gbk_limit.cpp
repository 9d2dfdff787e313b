#include "ui_common/gbk_limit.h"

#include <QLineEdit>

#include "ui_common/qt_text.h"

namespace orvane::ui {

QValidator::State GbkByteLimitValidator::validate(QString& input, int&) const {
    return toGbk(input).bytes.size() <= static_cast<std::size_t>(max_) ? Acceptable : Invalid;
}

void limitGbkBytes(QLineEdit* edit, int maxBytes) {
    edit->setValidator(new GbkByteLimitValidator(maxBytes, edit));
}

QString cutToGbkBytes(const QString& text, int maxBytes) {
    const gbk::Encoded e = toGbk(text);
    if (e.bytes.size() <= static_cast<std::size_t>(maxBytes)) return text;
    return toQString(gbk::cutToBytes(e.bytes, static_cast<std::size_t>(maxBytes)));
}

}  // namespace orvane::ui
