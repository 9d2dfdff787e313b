#include "shared/scramble.h"

#include <gtest/gtest.h>

#include <random>

namespace orvane {
namespace {

TEST(HexCharValue, DigitsLettersAndOtherBytes) {
    EXPECT_EQ(hexDigitValue('0'), 0);
    EXPECT_EQ(hexDigitValue('9'), 9);
    EXPECT_EQ(hexDigitValue('A'), 10);
    EXPECT_EQ(hexDigitValue('F'), 15);
    EXPECT_EQ(hexDigitValue('a'), 42);
    EXPECT_EQ(hexDigitValue('\r'), -42);
}

TEST(HexEncoding, TwoUpperCaseDigitsPerByte) {
    EXPECT_EQ(toHexText("abc"), "616263");
    EXPECT_EQ(toHexText("\n"), "0A");
    EXPECT_EQ(toHexText(std::string("\x00\xFF", 2)), "00FF");
    EXPECT_EQ(toHexText(""), "");
}

TEST(HexDecoding, QuirksOfTheFormula) {
    EXPECT_EQ(fromHexText("616263"), "abc");
    // CR LF decodes as one byte: 16 * -42 + -45 = -717 = 51 mod 256.
    EXPECT_EQ(fromHexText("616263\r\n"), std::string("abc\x33"));
    EXPECT_EQ(fromHexText("6162F"), "ab");  // odd length loses its last character
    EXPECT_EQ(static_cast<unsigned char>(fromHexText("6a")[0]), 138);
}

TEST(Scramble, EmptyText) {
    EXPECT_EQ(scrambleToHex("", 36617), "");
    EXPECT_EQ(unscrambleFromHex("", 36617), "");
}

TEST(Scramble, KnownValueFollowsTheKeyChain) {
    // Key 36617 = 0x8F09: high byte 0x8F. "A" (0x41) ^ 0x8F = 0xCE.
    // Next key = (36617 + 0xCE) * 193 + 194 mod 65536 = 0x71D9 -> high 0x71; "B" ^ 0x71 = 0x33.
    EXPECT_EQ(scrambleToHex("AB", 36617), "CE33");
}

TEST(Scramble, ByteEqualToKeyHighByteIsKeptUnchanged) {
    const std::string s = "\x8F";  // equals the high byte of 36617
    EXPECT_EQ(scrambleToHex(s, 36617), "8F");
    EXPECT_EQ(unscrambleFromHex("8F", 36617), s);
}

TEST(Scramble, RoundTripsEveryTextWithoutZeroBytes) {
    std::mt19937 rng(7);
    for (int round = 0; round < 500; ++round) {
        const auto key = static_cast<std::uint16_t>(rng());
        std::string s(rng() % 300, '\0');
        for (auto& c : s) c = static_cast<char>(1 + rng() % 255);
        // Plant bytes equal to the key's high byte at their position.
        if (!s.empty()) s[0] = static_cast<char>(key >> 8 ? key >> 8 : 1);
        const std::string hex = scrambleToHex(s, key);
        ASSERT_EQ(hex.size(), 2 * s.size());
        ASSERT_EQ(hex.find_first_not_of("0123456789ABCDEF"), std::string::npos);
        ASSERT_EQ(unscrambleFromHex(hex, key), s) << "key " << key;
    }
}

TEST(Scramble, WrongKeyGivesGarbageOfTheSameLength) {
    const std::string hex = scrambleToHex("[参数]", 36617);
    const std::string back = unscrambleFromHex(hex, 1234);
    EXPECT_EQ(back.size(), std::string("[参数]").size());
    EXPECT_NE(back, "[参数]");
}

}  // namespace
}  // namespace orvane
