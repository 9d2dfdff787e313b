#pragma once
// Reading whole numbers from the texts of the INI files.

#include <optional>
#include <string_view>

namespace orvane {

// The int that text spells in decimal: one optional leading '+', then what
// std::from_chars reads (an optional '-' and digits), and nothing else. No
// blank is skipped; a value outside the range of int gives nothing.
std::optional<int> parseDecimal(std::string_view text);

}  // namespace orvane
