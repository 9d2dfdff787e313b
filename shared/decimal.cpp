/*
 * Turns an INI text into an int, or gives nothing when the text is not exactly one decimal number.
 */
#include "shared/decimal.h"

#include <charconv>

namespace orvane {

std::optional<int> parseDecimal(std::string_view text) {
    // std::from_chars refuses a leading '+'.
    if (text.starts_with('+')) text.remove_prefix(1);
    if (text.empty()) return std::nullopt;
    int value = 0;
    const char* last = text.data() + text.size();
    const auto [end, ec] = std::from_chars(text.data(), last, value);
    if (ec != std::errc() || end != last) return std::nullopt;
    return value;
}

}  // namespace orvane
