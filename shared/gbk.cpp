/*
 * Converts between UTF-8 and GBK (code page 936) through ICU, and offers helpers that walk GBK
 * text one character at a time so that a second byte is never taken for a character of its own.
 * Each thread keeps one decoder and one encoder, and each is reset before use. fromUtf8 puts '?'
 * in place of each character GBK lacks and lists those characters; toUtf8 throws when ICU fails.
 */
#include "shared/gbk.h"

#include <unicode/ucnv.h>
#include <unicode/utf16.h>
#include <unicode/utf8.h>

#include <cassert>
#include <memory>
#include <stdexcept>

namespace orvane::gbk {

namespace {

// Windows code page 936: GBK with 0x80 for the euro sign.
constexpr const char* kConverterName = "windows-936";

struct ConverterCloser {
    void operator()(UConverter* c) const { ucnv_close(c); }
};
using ConverterPtr = std::unique_ptr<UConverter, ConverterCloser>;

ConverterPtr openConverter() {
    UErrorCode status = U_ZERO_ERROR;
    ConverterPtr conv(ucnv_open(kConverterName, &status));
    if (U_FAILURE(status) || !conv) throw std::runtime_error("GBK converter not available");
    return conv;
}

// One converter per thread and direction, opened at first use: opening one
// costs more than converting a name.
UConverter* decoder() {
    // thread_local because a UConverter holds conversion state and must not be shared between
    // threads; the reset drops state left by the previous call.
    thread_local const ConverterPtr conv = openConverter();
    ucnv_resetToUnicode(conv.get());
    return conv.get();
}

UConverter* encoder() {
    thread_local const ConverterPtr conv = [] {
        ConverterPtr c = openConverter();
        UErrorCode status = U_ZERO_ERROR;
        // The stop callback makes ICU fail on a code point GBK cannot encode instead of
        // substituting one, and encodeCodePoint turns that failure into false.
        ucnv_setFromUCallBack(c.get(), UCNV_FROM_U_CALLBACK_STOP, nullptr, nullptr, nullptr,
                              &status);
        return c;
    }();
    ucnv_resetFromUnicode(conv.get());
    return conv.get();
}

// Encodes one code point as GBK; false if GBK has no form for it.
bool encodeCodePoint(UConverter* conv, UChar32 cp, std::string& out) {
    UChar units[2];
    int32_t len = 0;
    UBool error = false;
    U16_APPEND(units, len, 2, cp, error);
    if (error) return false;
    char buf[8];
    UErrorCode status = U_ZERO_ERROR;
    // Each code point is converted on its own, so no state may carry over from the previous one.
    ucnv_reset(conv);
    const int32_t n = ucnv_fromUChars(conv, buf, sizeof buf, units, len, &status);
    if (U_FAILURE(status) || n <= 0) return false;
    out.append(buf, static_cast<std::size_t>(n));
    return true;
}

}  // namespace

Encoded fromUtf8(std::string_view utf8) {
    UConverter* conv = encoder();
    Encoded result;
    result.bytes.reserve(utf8.size());
    const auto* s = reinterpret_cast<const uint8_t*>(utf8.data());
    const auto length = static_cast<int32_t>(utf8.size());
    int32_t i = 0;
    while (i < length) {
        UChar32 cp;
        U8_NEXT(s, i, length, cp);
        if (cp < 0x80 && cp >= 0) {
            result.bytes.push_back(static_cast<char>(cp));
            continue;
        }
        // U8_NEXT gives a negative value for an ill-formed UTF-8 sequence, which is listed as
        // U+FFFD; in either case one '?' goes into the output.
        if (cp < 0 || !encodeCodePoint(conv, cp, result.bytes)) {
            result.bytes.push_back('?');
            result.unmappable.push_back(cp < 0 ? U'\uFFFD' : static_cast<char32_t>(cp));
        }
    }
    return result;
}

std::string toUtf8(std::string_view gbk) {
    if (gbk.empty()) return {};
    UConverter* conv = decoder();
    UErrorCode status = U_ZERO_ERROR;
    // A one- or two-byte GBK character decodes to one UTF-16 unit, so one unit per byte is enough;
    // the extra unit leaves room for the terminator.
    std::u16string wide(gbk.size() + 1, u'\0');
    const int32_t n16 = ucnv_toUChars(conv, reinterpret_cast<UChar*>(wide.data()),
                                      static_cast<int32_t>(wide.size()), gbk.data(),
                                      static_cast<int32_t>(gbk.size()), &status);
    if (U_FAILURE(status)) throw std::runtime_error("GBK decoding failed");
    std::string out;
    out.reserve(static_cast<std::size_t>(n16) * 3);
    for (int32_t i = 0; i < n16;) {
        UChar32 cp;
        U16_NEXT(wide.data(), i, n16, cp);
        // A lone surrogate becomes U+FFFD so that the UTF-8 written stays well formed.
        if (cp < 0 || U_IS_SURROGATE(cp)) cp = 0xFFFD;
        uint8_t buf[4];
        int32_t len = 0;
        U8_APPEND_UNSAFE(buf, len, cp);
        out.append(reinterpret_cast<const char*>(buf), static_cast<std::size_t>(len));
    }
    return out;
}

// Only bytes up to 0x20 are dropped; GBK lead and trail bytes all lie above that, so no
// double-byte character is ever cut.
std::string_view trimLeft(std::string_view s) {
    std::size_t b = 0;
    while (b < s.size() && static_cast<unsigned char>(s[b]) <= 0x20) ++b;
    return s.substr(b);
}

std::string_view trimRight(std::string_view s) {
    std::size_t e = s.size();
    while (e > 0 && static_cast<unsigned char>(s[e - 1]) <= 0x20) --e;
    return s.substr(0, e);
}

std::string_view trim(std::string_view s) {
    return trimRight(trimLeft(s));
}

// Keeps whole characters only: with widths 1 then 2 and maxBytes 2, i reaches 1, then 1 + 2 > 2
// stops the loop and one byte is kept.
std::string_view cutToBytes(std::string_view s, std::size_t maxBytes) {
    std::size_t i = 0;
    while (i < s.size()) {
        const std::size_t width = charWidth(s, i);
        if (i + width > maxBytes) break;
        i += width;
    }
    return s.substr(0, i);
}

std::vector<std::size_t> characterStarts(std::string_view s) {
    std::vector<std::size_t> starts;
    for (std::size_t i = 0; i < s.size();) {
        starts.push_back(i);
        i += charWidth(s, i);
    }
    return starts;
}

std::size_t find(std::string_view text, std::string_view needle, std::size_t from) {
    if (needle.empty()) return std::string_view::npos;
    // Only character starts are tried, so a match never begins on a second byte; from is a byte
    // offset, and starts before it are skipped.
    for (std::size_t i = 0; i < text.size(); i += charWidth(text, i)) {
        if (i >= from && text.substr(i, needle.size()) == needle) return i;
    }
    return std::string_view::npos;
}

std::string latinLower(std::string_view s) {
    std::string out(s);
    for (std::size_t i = 0; i < out.size(); i += charWidth(out, i)) {
        // The second byte of a double-byte character may look like a letter.
        const auto c = static_cast<unsigned char>(out[i]);
        if (c >= 'A' && c <= 'Z') out[i] = static_cast<char>(c - 'A' + 'a');
    }
    return out;
}

// Meant for literals that GBK can encode; the assert on e.ok() disappears under NDEBUG and leaves
// any '?' from fromUtf8 in place.
std::string lit(std::string_view utf8) {
    Encoded e = fromUtf8(utf8);
    assert(e.ok());
    return std::move(e.bytes);
}

}  // namespace orvane::gbk
