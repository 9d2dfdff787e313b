#pragma once
// Byte limits of GBK text in line edits: a Chinese character takes two bytes,
// so an edit of 16 bytes holds 8 of them.

#include <QValidator>
#include <cstddef>
#include <string>

class QLineEdit;

namespace orvane::ui {

// Refuses any input whose GBK form would exceed maxBytes; a typed character or
// a paste that does not fit is dropped, as a maximum length would drop it.
class GbkByteLimitValidator : public QValidator {
  public:
    GbkByteLimitValidator(int maxBytes, QObject* parent) : QValidator(parent), max_(maxBytes) {}
    State validate(QString& input, int& pos) const override;

  private:
    int max_;
};

void limitGbkBytes(QLineEdit* edit, int maxBytes);

// The GBK form of text cut to at most maxBytes bytes, never inside a character.
std::string cutToGbkBytes(const QString& text, std::size_t maxBytes);

}  // namespace orvane::ui
