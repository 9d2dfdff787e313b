#pragma once
// Byte limits of GBK text in line edits: a Chinese character takes two bytes,
// so an edit of 16 bytes holds 8 of them.

#include <QValidator>
#include <cstddef>
#include <string>

class QLineEdit;

namespace orvane::ui {

// The validator of every edit whose text the document stores (the banner, the
// school names, the table's cells). It refuses any input whose GBK form would
// exceed maxBytes: a typed character or a paste that does not fit is dropped,
// as a maximum length would drop it. A character GBK cannot hold is refused
// too, and named in a tooltip by the edit (its parent); control characters,
// which a saved file cannot keep (shared/stored_text.h), are dropped from
// pasted text.
class GbkByteLimitValidator : public QValidator {
  public:
    // Where the tooltip naming a refused character shows: below the edit, or
    // past its right end, for an edit with other edits below it.
    enum class TipPlace { Below, PastTheEnd };

    GbkByteLimitValidator(int maxBytes, QObject* parent, TipPlace tip = TipPlace::Below)
        : QValidator(parent), max_(maxBytes), tip_(tip) {}
    State validate(QString& input, int& pos) const override;

  private:
    int max_;
    TipPlace tip_;
};

void limitGbkBytes(QLineEdit* edit, int maxBytes,
                   GbkByteLimitValidator::TipPlace tip = GbkByteLimitValidator::TipPlace::Below);

// The GBK form of text as the document stores it: without control characters,
// cut to at most maxBytes bytes, never inside a character.
std::string cutToGbkBytes(const QString& text, std::size_t maxBytes);

}  // namespace orvane::ui
