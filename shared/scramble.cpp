/*
 * Converts bytes to and from hex text and runs the body scrambling over them. scrambleToHex XORs
 * each byte with the key's high byte and advances the key from the scrambled byte.
 * unscrambleFromHex replays the same key sequence from the stored bytes.
 */
#include "shared/scramble.h"

namespace orvane {

namespace {

constexpr char kHexDigits[] = "0123456789ABCDEF";

inline std::uint16_t nextKey(std::uint16_t key, unsigned char c) {
    return static_cast<std::uint16_t>((key + c) * 193u + 194u);
}

}  // namespace

int hexDigitValue(unsigned char c) {
    if (c >= '0' && c <= '9') return c - 48;
    return c - 55;
}

std::string toHexText(std::string_view s) {
    std::string out(s.size() * 2, '0');
    for (std::size_t i = 0; i < s.size(); ++i) {
        const auto b = static_cast<unsigned char>(s[i]);
        out[2 * i] = kHexDigits[b >> 4];
        out[2 * i + 1] = kHexDigits[b & 0x0F];
    }
    return out;
}

std::string fromHexText(std::string_view h) {
    const std::size_t n = h.size() / 2;
    std::string out(n, '\0');
    for (std::size_t i = 0; i < n; ++i) {
        const int v = 16 * hexDigitValue(static_cast<unsigned char>(h[2 * i])) +
                      hexDigitValue(static_cast<unsigned char>(h[2 * i + 1]));
        out[i] = static_cast<char>(static_cast<unsigned char>(v & 0xFF));
    }
    return out;
}

// Example: key 0x1234 and 'A' (0x41) give 0x41 ^ 0x12 = 0x53, and the key becomes (0x1234 + 0x53)
// * 193 + 194 mod 2^16 = 0xF889.
std::string scrambleToHex(std::string_view s, std::uint16_t key) {
    std::string r(s);
    for (std::size_t i = 0; i < s.size(); ++i) {
        const auto plain = static_cast<unsigned char>(s[i]);
        const auto c = static_cast<unsigned char>(plain ^ (key >> 8));
        key = nextKey(key, c);
        // A byte that would scramble to 0 is kept as it is.
        r[i] = static_cast<char>(c == 0 ? plain : c);
    }
    return toHexText(r);
}

std::string unscrambleFromHex(std::string_view h, std::uint16_t key) {
    std::string d = fromHexText(h);
    for (auto& ch : d) {
        const auto b = static_cast<unsigned char>(ch);
        const auto high = static_cast<unsigned char>(key >> 8);
        // Only a byte kept as it is, or a plain zero, is stored as the high byte. So the byte is
        // left unchanged and the key advances with 0, as the writer's did; this is why a zero byte
        // cannot be stored.
        if (b == high) {
            key = nextKey(key, 0);
        } else {
            ch = static_cast<char>(b ^ high);
            key = nextKey(key, b);
        }
    }
    return d;
}

}  // namespace orvane
