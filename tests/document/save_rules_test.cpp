/*
 * Checks the rules a name must pass before saving, and the caption that shows a file name.
 * checkExamNameForSave trims blanks and tabs, then wants at least 10 GBK bytes and none of nine
 * ASCII signs. It judges signs by whole characters, so GBK trail bytes don't count, and it returns
 * the trimmed name with its verdict. examNameKeyAccepted filters typed characters by code point.
 * saveFileCaption puts a 7-byte label before a GBK name and joins two lines with CRLF. The first
 * line holds at most 34 bytes and breaks only between characters. Names of 60 bytes or more are
 * cut and end in an ellipsis.
 */
#include "rosterpad/document/save_rules.h"

#include <gtest/gtest.h>

#include "shared/gbk.h"

namespace orvane {
namespace {

using gbk::lit;

// The name is written in UTF-8 so the table stays readable; the test converts it before checking.
struct NameCase {
    const char* name;  // UTF-8
    ExamNameCheck check;
};

class ExamNameForSave : public ::testing::TestWithParam<NameCase> {};

TEST_P(ExamNameForSave, FollowsTheRules) {
    // lit turns the UTF-8 case text into GBK bytes, the form the check counts in. The streamed
    // name marks which case failed.
    EXPECT_EQ(checkExamNameForSave(lit(GetParam().name)).check, GetParam().check)
        << GetParam().name;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ExamNameForSave,
    ::testing::Values(NameCase{"期末考试", ExamNameCheck::TooShort},        // 8 bytes
                      NameCase{"  期末考试  \t", ExamNameCheck::TooShort},  // blanks do not count
                      NameCase{"期末统考试", ExamNameCheck::Ok},            // 10 bytes
                      NameCase{"abcdefghij", ExamNameCheck::Ok},
                      NameCase{"期末考试/初三", ExamNameCheck::Punctuation},
                      NameCase{"期末考试:初三", ExamNameCheck::Punctuation},
                      NameCase{"\"期末考试初三", ExamNameCheck::Punctuation},
                      NameCase{"期末考试|初三", ExamNameCheck::Punctuation},
                      NameCase{"期末考试＊初三", ExamNameCheck::Ok},  // full-width sign
                      // second bytes 0x5C and 0x7C are parts of characters, not signs
                      NameCase{"乗亅期末考试", ExamNameCheck::Ok}));

TEST(ExamNameForSave, ReturnsTheTrimmedName) {
    // Only the outer blanks go; the GBK name inside is returned unchanged.
    EXPECT_EQ(checkExamNameForSave(lit("  期末考试  ")).trimmed, lit("期末考试"));
}

TEST(ExamNameKey, DropsTheNineCharacters) {
    // Each of the nine ASCII signs is refused one code point at a time. Letters, digits, blank,
    // hyphen, underscore, period, comma and CJK or full-width characters pass.
    for (char32_t c : std::u32string_view(U"\"*/:<>?\\|")) EXPECT_FALSE(examNameKeyAccepted(c));
    for (char32_t c : std::u32string_view(U"a1 -_.,考（")) EXPECT_TRUE(examNameKeyAccepted(c));
}

// Thin helper; the name passed in must already be GBK bytes.
std::string caption(const std::string& gbkName) {
    return saveFileCaption(gbkName);
}

TEST(SaveFileCaption, ShortNameBreaksAtItsEnd) {
    // A name that fits on the first line still ends with CRLF, leaving the second line empty.
    EXPECT_EQ(caption("a.jk"), lit("文件名:a.jk") + "\r\n");
}

TEST(SaveFileCaption, BreaksAfterByte34OrBeforeADoubleByteCharacter) {
    // "文件名:" is 7 bytes; 27 single-byte characters fill line 1 exactly.
    const std::string ascii(40, 'x');
    EXPECT_EQ(caption(ascii),
              lit("文件名:") + std::string(27, 'x') + "\r\n" + std::string(13, 'x'));
    // 26 single bytes put a double-byte character across byte 34: it moves to line 2.
    const std::string mixed = std::string(26, 'x') + lit("考试") + ".jk";
    // 7 + 26 = 33 bytes. The next character would fill bytes 34 and 35, so the first line stops at
    // 33.
    EXPECT_EQ(caption(mixed), lit("文件名:") + std::string(26, 'x') + "\r\n" + lit("考试") + ".jk");
}

TEST(SaveFileCaption, CutsNamesOfSixtyBytesAndMore) {
    const std::string fiftyNine(59, 'n');
    const std::string whole = lit("文件名:") + fiftyNine;
    // A 59-byte name is kept whole: 66 bytes of caption, split after byte 34.
    EXPECT_EQ(caption(fiftyNine), whole.substr(0, 34) + "\r\n" + whole.substr(34));

    const std::string sixty(60, 'n');
    const std::string cut = lit("文件名:") + std::string(54, 'n') + lit("……");
    // At 60 bytes the name is cut to 54 bytes and the two-character GBK ellipsis (4 bytes) is
    // appended, giving 65 bytes before the split.
    EXPECT_EQ(caption(sixty), cut.substr(0, 34) + "\r\n" + cut.substr(34));

    // A double-byte character starting at byte 54 is left out whole.
    const std::string name = std::string(53, 'n') + lit("考试考试");
    const std::string cut53 = lit("文件名:") + std::string(53, 'n') + lit("……");
    // After 53 single bytes, the next character sits on bytes 54 and 55. Keeping it would pass 54
    // bytes, so only the 53 stay before the ellipsis.
    EXPECT_EQ(caption(name), cut53.substr(0, 34) + "\r\n" + cut53.substr(34));
}

}  // namespace
}  // namespace orvane
