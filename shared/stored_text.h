#pragma once
// What a text value kept in an invigilation file may hold: the exam name, the
// examiners, the school names, the teachers' names and the custom room names.
//
// The file is an INI text, scrambled: a line break would end the value's line
// early, a zero byte does not come back from the scrambling, and the reader
// trims control characters from both ends of every value. The clipboard uses
// TAB between cells. So a value holds no control character U+0000..U+001F;
// everything else (DEL included) is carried. Typing, paste, the reader and
// `orvane encode` all ask here.
//
// The byte functions work on GBK and on UTF-8 text alike: neither uses the
// bytes 0x00..0x1F inside a multi-byte character.

#include <cstddef>
#include <string>
#include <string_view>

namespace orvane {

// True when a stored value may hold the character (a code point, or a byte).
constexpr bool isStorableCharacter(char32_t c) {
    return c >= 0x20;
}

// Offset of the first byte a stored value may not hold, or npos.
std::size_t findUnstorableByte(std::string_view text);

// The text without the characters a stored value may not hold.
std::string withoutUnstorable(std::string_view text);

}  // namespace orvane
