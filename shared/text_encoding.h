#pragma once
// The encoding of the text files the programs write for people: the table's
// text and CSV exports and the drawing's record. UTF-8 with a byte-order mark
// by default, which every current spreadsheet and text editor recognises;
// GBK for older software that expects it.

#include <optional>
#include <string>
#include <string_view>

namespace orvane {

enum class TextEncoding { Utf8WithBom, Gbk };

inline constexpr std::string_view kUtf8ByteOrderMark = "\xEF\xBB\xBF";

// GBK text as the bytes of a file in the given encoding: GBK unchanged, or the
// byte-order mark and the text in UTF-8 (a broken GBK character becomes U+FFFD).
std::string encodeTextFile(std::string_view gbkText, TextEncoding encoding);

// "utf8" (or "utf-8") and "gbk", in any case; nullopt for any other name.
std::optional<TextEncoding> textEncodingNamed(std::string_view name);

}  // namespace orvane
