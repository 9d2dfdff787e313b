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

std::string cutToGbkBytes(const QString& text, std::size_t maxBytes) {
    return std::string(gbk::cutToBytes(toGbk(text).bytes, maxBytes));
}

}  // namespace orvane::ui
