#pragma once
// Colours as config.ini stores them: a 32-bit value in the byte order
// 00BBGGRR, written as the colour's name when it has one ("clRed") and
// otherwise as "$" and eight hexadecimal digits ("$00003EBD").

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace orvane::hallshow {

struct Colour {
    std::uint32_t value = 0;  // 0x00BBGGRR

    static constexpr Colour fromRgb(int r, int g, int b) {
        return Colour{static_cast<std::uint32_t>((b & 0xFF) << 16 | (g & 0xFF) << 8 | (r & 0xFF))};
    }
    constexpr int red() const { return static_cast<int>(value & 0xFF); }
    constexpr int green() const { return static_cast<int>((value >> 8) & 0xFF); }
    constexpr int blue() const { return static_cast<int>((value >> 16) & 0xFF); }
    friend constexpr bool operator==(Colour, Colour) = default;
};

// The plain colours, stored by name; their order is that of the colour
// buttons' menus.
struct PlainColour {
    std::string_view name;
    std::uint32_t value;  // 0x00BBGGRR
};
inline constexpr std::array<PlainColour, 20> kPlainColours{{
    {"clBlack", 0x000000}, {"clMaroon", 0x000080},     {"clGreen", 0x008000},
    {"clOlive", 0x008080}, {"clNavy", 0x800000},       {"clPurple", 0x800080},
    {"clTeal", 0x808000},  {"clGray", 0x808080},       {"clSilver", 0xC0C0C0},
    {"clRed", 0x0000FF},   {"clLime", 0x00FF00},       {"clYellow", 0x00FFFF},
    {"clBlue", 0xFF0000},  {"clFuchsia", 0xFF00FF},    {"clAqua", 0xFFFF00},
    {"clWhite", 0xFFFFFF}, {"clMoneyGreen", 0xC0DCC0}, {"clSkyBlue", 0xF0CAA6},
    {"clCream", 0xF0FBFF}, {"clMedGray", 0xA4A0A0},
}};

// The text stored for a colour: its name among the twenty plain colour names
// (clBlack ... clMedGray), else "$" + eight upper-case hex digits.
std::string colourText(Colour c);

// Reads a stored colour: a colour name (plain names, and a few system colour
// names mapped to their usual look; Latin case ignored), "$" + hex digits,
// "0x" + hex digits or a decimal number. Values outside 00BBGGRR (system
// colour ids, clNone, negative numbers) and other texts give nothing.
std::optional<Colour> parseColour(std::string_view text);

}  // namespace orvane::hallshow
