#include "shared/gbk.h"

#include <gtest/gtest.h>

namespace orvane::gbk {
namespace {

TEST(Gbk, RoundTripsChineseAndFullWidthBlank) {
    const Encoded e = fromUtf8("王　芳 abc");
    ASSERT_TRUE(e.ok());
    EXPECT_EQ(e.bytes, std::string("\xCD\xF5\xA1\xA1\xB7\xBC abc"));
    EXPECT_EQ(toUtf8(e.bytes), "王　芳 abc");
}

TEST(Gbk, ReportsCharactersWithoutGbkForm) {
    const Encoded e = fromUtf8("张😀伟");
    EXPECT_FALSE(e.ok());
    ASSERT_EQ(e.unmappable.size(), 1u);
    EXPECT_EQ(e.unmappable[0], U'\U0001F600');
    EXPECT_EQ(e.bytes, lit("张") + "?" + lit("伟"));
}

TEST(Gbk, InvalidBytesDecodeToReplacementCharacter) {
    EXPECT_EQ(toUtf8("a\x81"
                     " b"),
              "a\xEF\xBF\xBD b");               // lead byte without a valid second byte
    EXPECT_EQ(toUtf8("\x81"), "\xEF\xBF\xBD");  // a lone lead byte at the end
}

TEST(Gbk, TrimsBlanksAndControlsButNotFullWidthBlanks) {
    EXPECT_EQ(trim(" \t\r\nab c\x01 "), "ab c");
    EXPECT_EQ(trim(lit("　王　")), lit("　王　"));
    EXPECT_EQ(trimLeft("  a "), "a ");
    EXPECT_EQ(trimRight("  a "), "  a");
    EXPECT_EQ(trim("   "), "");
}

TEST(Gbk, CutNeverSplitsADoubleByteCharacter) {
    const std::string s = "a" + lit("王芳");  // 5 bytes
    EXPECT_EQ(cutToBytes(s, 5), s);
    EXPECT_EQ(cutToBytes(s, 4), "a" + lit("王"));
    EXPECT_EQ(cutToBytes(s, 2), "a");
    EXPECT_EQ(cutToBytes(s, 0), "");
    EXPECT_EQ(cutToBytes(lit("一二三四五六七八九十"), 16), lit("一二三四五六七八"));
}

TEST(Gbk, LatinLowerLeavesSecondBytesAlone) {
    // "乙" is 0xD2 0xD2; "丂" 0x81 0x40; a second byte may be an ASCII letter: 0x81 0x41.
    const std::string s = std::string("AB\x81\x41") + "C";
    EXPECT_EQ(latinLower(s), std::string("ab\x81\x41") + "c");
}

TEST(Gbk, LeadBytesAndCharacterStarts) {
    EXPECT_TRUE(isLeadByte(0x81));
    EXPECT_TRUE(isLeadByte(0xFE));
    EXPECT_FALSE(isLeadByte(0x80));
    EXPECT_FALSE(isLeadByte(0xFF));
    EXPECT_EQ(characterStarts("a" + lit("王") + "b"), (std::vector<std::size_t>{0, 1, 3}));
    EXPECT_EQ(charWidth("a\xCD\xF5", 0), 1u);
    EXPECT_EQ(charWidth("a\xCD\xF5", 1), 2u);
    EXPECT_EQ(charWidth("a\xCD", 1), 1u);  // a lead byte that ends the text
    EXPECT_EQ(charWidth("\x81\x41", 0), 2u);
}

TEST(Gbk, FindMatchesOnlyAtCharacterStarts) {
    // "中文" is D6 D0 CE C4: "D0 CE" straddles the two characters.
    const std::string zhongwen = "\xD6\xD0\xCE\xC4";
    EXPECT_EQ(find(zhongwen, "\xD0\xCE"), std::string_view::npos);
    EXPECT_EQ(find(zhongwen, "\xCE\xC4"), 2u);
    EXPECT_EQ(find("\x81\x61", "a"), std::string_view::npos);  // a second byte is no letter
    EXPECT_EQ(find("x\x81\x61"
                   "a",
                   "a"),
              3u);
    EXPECT_EQ(find("abab", "ab", 1), 2u);
    EXPECT_EQ(find("abab", "ab", 3), std::string_view::npos);
    EXPECT_EQ(find("abc", ""), std::string_view::npos);
    EXPECT_EQ(find("ab", "abc"), std::string_view::npos);
}

// A lead byte followed by a byte that cannot end a character (a control, a
// blank, a digit, punctuation below 0x40, 0x7F, 0xFF) is no character: both
// bytes stand alone, so '<', '"' or ',' after it stays a character of its own
// in every rule that walks the text.
TEST(Gbk, ALeadByteWithoutAValidSecondByteStandsAlone) {
    struct Case {
        std::string text;
        std::vector<std::size_t> starts;
    };
    const std::vector<Case> cases = {
        {"\x81<", {0, 1}},
        {"\x81\"", {0, 1}},
        {"\x81,", {0, 1}},
        {"\xFE\x7F", {0, 1}},
        {"\xD5\xFF", {0, 1}},
        {std::string("\x81\0", 2), {0, 1}},
        {"\x81\x40", {0}},
        {"\xFE\xFE", {0}},
        {"\x81\x80", {0}},
        {"\x81\x81\x40", {0, 2}},
        {"a\xCD\xF5\x81 b", {0, 1, 3, 4, 5}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(characterStarts(c.text), c.starts) << testing::PrintToString(c.text);
    }
    EXPECT_EQ(cutToBytes("\x81<b", 1), "\x81");
    EXPECT_EQ(find("\x81<", "<"), 1u);
    EXPECT_EQ(latinLower("\x81"
                         "A"),
              "\x81"
              "A");  // 0x41 can end a character
    EXPECT_EQ(latinLower("\x81"
                         ",A"),
              "\x81"
              ",a");
}

}  // namespace
}  // namespace orvane::gbk
