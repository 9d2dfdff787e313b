#pragma once
// Scrambling of the invigilation file's body: a 16-bit running key, then hex text.
// Pure functions on byte strings; they never fail and keep no state.

#include <cstdint>
#include <string>
#include <string_view>

namespace orvane {

// Key shared by the writer and every reader of invigilation files.
inline constexpr std::uint16_t kJkFileKey = 36617;

// "0".."9" give 0..9; every other byte gives its value minus 55, unchecked
// ("A" gives 10, "a" gives 42, a carriage return gives -42).
int hexDigitValue(unsigned char c);

// Two upper-case hex digits per byte.
std::string toHexText(std::string_view s);

// length(h) div 2 bytes; a trailing odd character is ignored, nothing is validated.
std::string fromHexText(std::string_view h);

std::string scrambleToHex(std::string_view s, std::uint16_t key);
std::string unscrambleFromHex(std::string_view h, std::uint16_t key);

}  // namespace orvane
