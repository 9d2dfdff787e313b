#pragma once
// GBK (code page 936) text helpers. The domain keeps text as GBK bytes in
// std::string, and every length limit counts bytes: a Chinese character or a
// full-width blank takes two.

#include <string>
#include <string_view>
#include <vector>

namespace orvane::gbk {

// A full-width blank "　" in GBK.
inline constexpr std::string_view kFullWidthBlank = "\xA1\xA1";

// True for the first byte of a double-byte character (0x81..0xFE).
inline bool isLeadByte(unsigned char c) {
    return c >= 0x81 && c <= 0xFE;
}

// True for a byte that can end a double-byte character (0x40..0xFE but 0x7F).
// No byte below 0x40 can, so "<", "&", quotes, commas, blanks and controls
// after a lead byte are always characters of their own.
inline bool isTrailByte(unsigned char c) {
    return c >= 0x40 && c <= 0xFE && c != 0x7F;
}

// The character walker every rule over GBK text steps with. Width in bytes of
// the character that starts at offset i of s (i < s.size()): 2 for a lead byte
// followed by a byte that can end it, else 1. A lead byte without such a byte
// (or at the end of the text) stands alone as a broken character, and the byte
// after it starts the next character.
inline std::size_t charWidth(std::string_view s, std::size_t i) {
    return (isLeadByte(static_cast<unsigned char>(s[i])) && i + 1 < s.size() &&
            isTrailByte(static_cast<unsigned char>(s[i + 1])))
               ? 2
               : 1;
}

// True when the character of width charWidth(s, i) at i is one that a GBK
// reader shows as itself: a double-byte character, ASCII, or 0x80 (the euro
// sign of code page 936). A lone lead byte and 0xFF are broken.
inline bool isWholeCharacter(std::string_view s, std::size_t i) {
    return charWidth(s, i) == 2 || static_cast<unsigned char>(s[i]) <= 0x80;
}

// Result of turning UTF-8 into GBK: the characters GBK cannot hold are
// replaced by "?" in bytes and listed in unmappable, in order.
struct Encoded {
    std::string bytes;
    std::u32string unmappable;
    bool ok() const { return unmappable.empty(); }
};

Encoded fromUtf8(std::string_view utf8);

// GBK bytes to UTF-8; a byte sequence that is not GBK becomes U+FFFD.
std::string toUtf8(std::string_view gbk);

// Trims blanks and control characters (every byte up to 0x20) from both ends,
// or from one. The full-width blank is not trimmed.
std::string_view trim(std::string_view s);
std::string_view trimLeft(std::string_view s);
std::string_view trimRight(std::string_view s);

// The longest prefix of at most maxBytes bytes that ends on a character boundary.
std::string_view cutToBytes(std::string_view s, std::size_t maxBytes);

// Byte offsets at which the characters of s start.
std::vector<std::size_t> characterStarts(std::string_view s);

// Offset of the first occurrence of needle that starts on a character start of
// text at or after from, so that the second byte of one character and the
// first of the next never make a match; npos if none, or if needle is empty.
std::size_t find(std::string_view text, std::string_view needle, std::size_t from = 0);

// Lower-cases the Latin letters A-Z only (second bytes of double-byte
// characters are left alone).
std::string latinLower(std::string_view s);

// UTF-8 literal to GBK bytes, for texts written in the source; asserts on
// characters GBK cannot hold.
std::string lit(std::string_view utf8);

}  // namespace orvane::gbk
