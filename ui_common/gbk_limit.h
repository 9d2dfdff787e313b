#pragma once
// Byte limits of GBK text in line edits: a Chinese character takes two bytes,
// so an edit of 16 bytes holds 8 of them.

#include <QRect>
#include <QValidator>
#include <cstddef>
#include <functional>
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
    // Where the tooltip naming a refused character shows, beside its anchor
    // (the edit itself unless told): below, above, past its right end, or
    // before its left end (ending there). A tip never leaves that side: a list
    // of refused characters too long for the room there is cut short.
    enum class TipPlace { Below, Above, PastTheEnd, BeforeTheStart };
    // The anchor's rectangle on the screen, asked for when the tip shows.
    using TipAnchor = std::function<QRect()>;

    GbkByteLimitValidator(int maxBytes, QObject* parent, TipPlace tip = TipPlace::Below,
                          TipAnchor anchor = {})
        : QValidator(parent), max_(maxBytes), tip_(tip), anchor_(std::move(anchor)) {}
    State validate(QString& input, int& pos) const override;

  private:
    int max_;
    TipPlace tip_;
    TipAnchor anchor_;
};

void limitGbkBytes(QLineEdit* edit, int maxBytes,
                   GbkByteLimitValidator::TipPlace tip = GbkByteLimitValidator::TipPlace::Below,
                   GbkByteLimitValidator::TipAnchor anchor = {});

// A widget's rectangle on the screen, the anchor of a tip beside it.
QRect rectOnScreen(const QWidget* widget);

// The GBK form of text as the document stores it: without control characters,
// cut to at most maxBytes bytes, never inside a character.
std::string cutToGbkBytes(const QString& text, std::size_t maxBytes);

}  // namespace orvane::ui
