/*
 * Turns GBK text into the bytes of an export file, and maps an encoding name to its TextEncoding
 * after lower-casing its Latin letters.
 */
#include "shared/text_encoding.h"

#include "shared/gbk.h"

namespace orvane {

std::string encodeTextFile(std::string_view gbkText, TextEncoding encoding) {
    if (encoding == TextEncoding::Gbk) return std::string(gbkText);
    return std::string(kUtf8ByteOrderMark) + gbk::toUtf8(gbkText);
}

std::optional<TextEncoding> textEncodingNamed(std::string_view name) {
    const std::string lower = gbk::latinLower(name);
    if (lower == "utf8" || lower == "utf-8") return TextEncoding::Utf8WithBom;
    if (lower == "gbk") return TextEncoding::Gbk;
    return std::nullopt;
}

}  // namespace orvane
