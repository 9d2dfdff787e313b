/*
 * Checks the pinyin collation and sortByPinyin on small fixture documents whose names are written
 * in UTF-8, converted to GBK with gbk::lit, sorted, and read back by column() as (name, mark)
 * pairs. The collation tests check pairwise order and equality. The parameterised cases check sex
 * blocks and direction, and that group numbers, room labels and the other column stay put. The
 * surname tests check that listed surnames sort by their surname reading, and that every
 * replacement text agrees with ICU's Han-Latin reading and keeps the surname's byte length.
 */
#include "rosterpad/tools/pinyin_sort.h"

#include <gtest/gtest.h>
#include <unicode/translit.h>

#include <memory>

#include "rosterpad/tools/pinyin_collation.h"
#include "rosterpad/tools/surname_readings.h"
#include "tool_fixtures.h"

namespace orvane::tools {
namespace {

using namespace fixtures;

// Converts both UTF-8 texts to GBK and compares them with the shared collation instance; the tests
// read only the sign of the result.
int cmp(std::string_view a, std::string_view b) {
    return PinyinCollation::instance().compare(gbk::lit(a), gbk::lit(b));
}

TEST(PinyinCollation, OrdersByPinyinWithLatinAndDigitsFirstAndCaseIgnored) {
    // Each text orders strictly before the next.
    const std::vector<std::string> ascending = {"",       "  ",   "1",    "9",    "a",  "Ab",
                                                "abc",    "Z",    "阿",   "陈静", "李", "李强",
                                                "李强强", "王芳", "张伟", "赵"};
    // Each neighbouring pair is checked in both directions, so a compare that came out negative
    // both ways would fail as well as a plain misorder.
    for (std::size_t i = 0; i + 1 < ascending.size(); ++i) {
        EXPECT_LT(cmp(ascending[i], ascending[i + 1]), 0)
            << ascending[i] << " < " << ascending[i + 1];
        EXPECT_GT(cmp(ascending[i + 1], ascending[i]), 0)
            << ascending[i + 1] << " > " << ascending[i];
    }
    // Letter case alone makes no difference, so these compare equal.
    EXPECT_EQ(cmp("Wang Fang", "wang fang"), 0);
    EXPECT_EQ(cmp("王芳", "王芳"), 0);
    // Blanks count, and a full-width blank is not an ordinary one.
    EXPECT_NE(cmp("张三", "张　三"), 0);
    EXPECT_NE(cmp("张 三", "张　三"), 0);
    // A trailing blank is not trimmed before comparing.
    EXPECT_NE(cmp("张三", "张三 "), 0);
}

// One parameter set: what names the generated test, ascending and blocks go straight to
// sortByPinyin, and expected is column 2 after the sort.
struct SortCase {
    const char* what;
    bool ascending;
    SexBlocks blocks;
    std::vector<Entry> expected;
};

class PinyinSortOfTheListedColumn : public ::testing::TestWithParam<SortCase> {};

TEST_P(PinyinSortOfTheListedColumn, GivesTheOrderAndKeepsEveryMarkWithItsName) {
    const SortCase& c = GetParam();
    ExamDocument doc = docWithColumns({{"王芳", F}, {"张伟", M}, {"李强", M}, {"", U}, {"陈静", U}},
                                      {{"乙1", M}, {"乙2", F}, {"乙3", U}, {"乙4", M}, {"乙5", F}});
    const ExamDocument before = doc;
    // Target 2 sorts column 2 only; column 3 (乙1 to 乙5 with their own marks) must come back
    // exactly as before.
    ASSERT_TRUE(sortByPinyin(doc, 2, c.ascending, c.blocks));
    EXPECT_EQ(column(doc, 2), c.expected);
    EXPECT_EQ(column(doc, 3), column(before, 3));
    for (int row = 1; row <= doc.rowCount(); ++row) {
        EXPECT_EQ(doc.rows[row - 1].groupNumber, before.rows[row - 1].groupNumber);
        EXPECT_EQ(doc.rows[row - 1].roomLabel, before.rows[row - 1].roomLabel);
    }
}

// In both block modes the unmarked entries form the last block, and the direction flips order only
// inside each block. With Regardless the marks are ignored, so the empty name sorts first
// ascending and last descending.
INSTANTIATE_TEST_SUITE_P(
    Cases, PinyinSortOfTheListedColumn,
    ::testing::Values(SortCase{"women first, ascending",
                               true,
                               SexBlocks::WomenFirst,
                               {{"王芳", F}, {"李强", M}, {"张伟", M}, {"", U}, {"陈静", U}}},
                      SortCase{"women first, descending",
                               false,
                               SexBlocks::WomenFirst,
                               {{"王芳", F}, {"张伟", M}, {"李强", M}, {"陈静", U}, {"", U}}},
                      SortCase{"men first, ascending",
                               true,
                               SexBlocks::MenFirst,
                               {{"李强", M}, {"张伟", M}, {"王芳", F}, {"", U}, {"陈静", U}}},
                      SortCase{"regardless, ascending",
                               true,
                               SexBlocks::Regardless,
                               {{"", U}, {"陈静", U}, {"李强", M}, {"王芳", F}, {"张伟", M}}},
                      SortCase{"regardless, descending",
                               false,
                               SexBlocks::Regardless,
                               {{"张伟", M}, {"王芳", F}, {"李强", M}, {"陈静", U}, {"", U}}}),
    [](const auto& test) {
        // Test names may hold only letters, digits and underscores, so every other character
        // becomes '_': "women first, ascending" gives "women_first__ascending".
        std::string name = test.param.what;
        for (char& ch : name) {
            if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
        }
        return name;
    });

// Three equal names 张三 marked M, U and F break the tie by mark as F, U, M when ascending, and
// descending is the whole list reversed, tie order included.
TEST(PinyinSort, EqualNamesOrderFemaleUnmarkedMaleAndDescendingIsTheExactReverse) {
    ExamDocument doc = docWithColumns({{"张三", M}, {"李 四,甲", U}, {"张三", F}, {"张三", U}});
    ASSERT_TRUE(sortByPinyin(doc, 2, true, SexBlocks::Regardless));
    // 李 四,甲 comes first because li precedes zhang; its blank and comma do not hide the surname.
    const std::vector<Entry> up = {{"李 四,甲", U}, {"张三", F}, {"张三", U}, {"张三", M}};
    EXPECT_EQ(column(doc, 2), up);
    ASSERT_TRUE(sortByPinyin(doc, 2, false, SexBlocks::Regardless));
    EXPECT_EQ(column(doc, 2), std::vector<Entry>(up.rbegin(), up.rend()));
}

// Target 5 sorts each column by its own names and marks, target 3 sorts only column 3, and target
// 0 returns false and leaves every row equal.
TEST(PinyinSort, BothSchoolsSortEachColumnOnItsOwnAndTargetZeroDoesNothing) {
    const std::vector<Entry> a = {{"赵", M}, {"Bob", F}, {"钱", F}, {"alice", M}};
    const std::vector<Entry> b = {{"孙", U}, {"李", M}, {"", U}, {"周", F}};
    ExamDocument doc = docWithColumns(a, b);

    ExamDocument untouched = doc;
    EXPECT_FALSE(sortByPinyin(untouched, 0, true, SexBlocks::WomenFirst));
    EXPECT_EQ(untouched.rows, doc.rows);

    ASSERT_TRUE(sortByPinyin(doc, 5, true, SexBlocks::WomenFirst));
    // Inside a block, Latin names precede Han names: Bob before 钱 among the women, alice before 赵
    // among the men.
    EXPECT_EQ(column(doc, 2), (std::vector<Entry>{{"Bob", F}, {"钱", F}, {"alice", M}, {"赵", M}}));
    // In the unmarked block the empty cell sorts before 孙.
    EXPECT_EQ(column(doc, 3), (std::vector<Entry>{{"周", F}, {"李", M}, {"", U}, {"孙", U}}));

    ExamDocument onlyB = docWithColumns(a, b);
    ASSERT_TRUE(sortByPinyin(onlyB, 3, true, SexBlocks::WomenFirst));
    EXPECT_EQ(column(onlyB, 2), a);
    // Sorting column 3 alone gives the same result as sorting it as part of target 5.
    EXPECT_EQ(column(onlyB, 3), column(doc, 3));
}

TEST(SurnameSort, ListedSurnamesSortByTheirSurnameReading) {
    // Ascending, as an exam office expects: 单于 Chán, 盖 Gě, 令狐 Líng, 万俟 Mò,
    // 区 Ōu, 朴 Piáo, 覃 Qín, 仇 Qiú, 单 Shàn, 澹台 Tán, 解 Xiè, 尉迟 Yù, 乐 Yuè,
    // 曾 Zēng, 查 Zhā, 翟 Zhái, 长孙 Zhǎng. Latin names and empty cells stay first;
    // a two-character 单于 is 单 Shàn followed by 于, and a spaced name keeps
    // its surname.
    const std::vector<std::string> expected = {
        "",     "Li Ming", "单于平", "陈静",   "盖军", "李强", "令狐冲", "缪红", "万俟军",
        "区敏", "朴正",    "覃平",   "仇海",   "单丽", "单于", "澹台明", "王芳", "解放",
        "薛涛", "尉迟恭",  "乐华",   "曾　伟", "曾伟", "查明", "翟林",   "张伟", "长孙敏"};
    // (i * 7) % 27 visits each of the 27 indices exactly once, because 7 and 27 share no factor,
    // so the input is a reordering of expected with nothing lost or repeated.
    std::vector<Entry> shuffledNames;
    for (std::size_t i = 0; i < expected.size(); ++i)
        shuffledNames.push_back({expected[(i * 7) % expected.size()], U});
    ExamDocument doc = docWithColumns(shuffledNames);
    ASSERT_TRUE(sortByPinyin(doc, 2, true, SexBlocks::Regardless));
    std::vector<std::string> names;
    for (const Entry& e : column(doc, 2)) names.push_back(e.first);
    EXPECT_EQ(names, expected);
}

TEST(SurnameSort, EveryListedSurnameSortsAsCharactersOfItsReading) {
    // The collation reads characters as ICU's Han-Latin transliteration does;
    // each replacement must carry the listed surname reading.
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<icu::Transliterator> toPinyin(
        icu::Transliterator::createInstance("Han-Latin", UTRANS_FORWARD, status));
    ASSERT_TRUE(U_SUCCESS(status));
    // Runs ICU's Han-Latin transliterator over a UTF-8 text and returns the result as UTF-8; it is
    // the reading each replacement is checked against.
    const auto everydayReading = [&](std::string_view utf8) {
        icu::UnicodeString text = icu::UnicodeString::fromUTF8(utf8);
        toPinyin->transliterate(text);
        std::string out;
        return text.toUTF8String(out);
    };
    for (const auto& list : {compoundSurnames(), singleSurnames()}) {
        for (const SurnameReading& s : list) {
            EXPECT_EQ(everydayReading(s.sortsAs), s.reading) << s.surname;
            // Each replacement has the same UTF-8 byte length as the surname it replaces.
            EXPECT_EQ(s.sortsAs.size(), s.surname.size()) << s.surname;
            // The surname must come back unchanged after a round trip through GBK, so it is
            // encodable there.
            EXPECT_EQ(gbk::toUtf8(gbk::lit(s.surname)), s.surname);
        }
    }
}

TEST(SurnameSort, EqualTextsStillMeanEqualKeys) {
    const PinyinCollation& c = PinyinCollation::instance();
    EXPECT_EQ(c.surnameSortKey(gbk::lit("曾伟")), c.surnameSortKey(gbk::lit("曾伟")));
    // 扇 is the stand-in for 单: a real 扇 is still another name.
    EXPECT_NE(c.surnameSortKey(gbk::lit("单丽")), c.surnameSortKey(gbk::lit("扇丽")));
    // surnameSortText keeps the leading blanks and replaces only the surname: 曾 becomes 增, while 伟
    // and both blanks stay.
    EXPECT_EQ(gbk::toUtf8(surnameSortText(gbk::lit("  曾伟"))), "  增伟");
    // A Latin name has no listed surname and comes back unchanged.
    EXPECT_EQ(gbk::toUtf8(surnameSortText(gbk::lit("Zeng Wei"))), "Zeng Wei");
}

}  // namespace
}  // namespace orvane::tools
