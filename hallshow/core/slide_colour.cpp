/*
 * Converts between Colour values and the text stored for them. colourText writes a name from
 * kPlainColours when the value matches one, else "$" and eight hex digits. parseColour trims the
 * text, tries every plain name and then the read-only names, ignoring Latin case, and falls back
 * to parseNumber. Read-only names are only ever read: "clgrey" parses to 0x808080, which
 * colourText writes back as "clGray".
 */
#include "hallshow/core/slide_colour.h"

#include <array>
#include <charconv>
#include <cstdio>
#include <span>

#include "shared/gbk.h"
#include "shared/ini_text.h"

namespace orvane::hallshow {
namespace {

using NamedColour = PlainColour;

// Names a hand-edited file may carry: read as the colour they usually show,
// written back as a plain colour.
constexpr std::array<NamedColour, 9> kReadOnlyNames{{
    {"clGrey", 0x808080},
    {"clDkGray", 0x808080},
    {"clLtGray", 0xC0C0C0},
    {"clWindow", 0xFFFFFF},
    {"clWindowText", 0x000000},
    {"clBtnFace", 0xF0F0F0},
    {"clBtnText", 0x000000},
    {"clHighlight", 0xD77800},
    {"clHighlightText", 0xFFFFFF},
}};

// Takes an optional sign, then "$" or "0x"/"0X" for hex, else decimal, and the rest must be digits
// only. Example: "$1000000" parses to 0x1000000, above 0x00FFFFFF, so it gives nothing; "-0" gives
// 0.
std::optional<std::uint32_t> parseNumber(std::string_view s) {
    int base = 10;
    bool negative = false;
    if (!s.empty() && (s.front() == '-' || s.front() == '+')) {
        negative = s.front() == '-';
        s.remove_prefix(1);
    }
    if (!s.empty() && s.front() == '$') {
        base = 16;
        s.remove_prefix(1);
    } else if (s.size() > 1 && s[0] == '0' && (s[1] == 'x' || s[1] == 'X')) {
        base = 16;
        s.remove_prefix(2);
    }
    if (s.empty()) return std::nullopt;
    std::uint64_t v = 0;
    // Parsing into 64 bits means a long digit string fails with result_out_of_range instead of
    // wrapping.
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v, base);
    if (ec != std::errc() || end != s.data() + s.size()) return std::nullopt;
    // A minus sign is accepted only on zero, so "-5" gives nothing.
    if (negative && v != 0) return std::nullopt;
    if (v > 0x00FFFFFF) return std::nullopt;
    return static_cast<std::uint32_t>(v);
}

}  // namespace

std::string colourText(Colour c) {
    // The first entry whose value matches wins.
    for (const auto& n : kPlainColours) {
        if (n.value == c.value) return std::string(n.name);
    }
    char buf[16];
    // At most eight hex digits from a 32-bit value, so "$" plus digits plus the terminator fit in
    // the buffer.
    std::snprintf(buf, sizeof buf, "$%08X", static_cast<unsigned>(c.value));
    return buf;
}

std::optional<Colour> parseColour(std::string_view text) {
    const std::string_view t = gbk::trim(text);
    // Plain names are searched before the read-only ones.
    for (const auto& list : {std::span<const NamedColour>(kPlainColours),
                             std::span<const NamedColour>(kReadOnlyNames)}) {
        for (const auto& n : list) {
            if (equalsIgnoringLatinCase(n.name, t)) return Colour{n.value};
        }
    }
    if (auto v = parseNumber(t)) return Colour{*v};
    return std::nullopt;
}

}  // namespace orvane::hallshow
