/*
 * Checks three parts of the table code. updateStatistics counts named teachers per school and
 * clears the mark of cells that hold only blanks; statisticsTexts turns those counts into GBK
 * sentences; and TeacherSearch steps through the matches of a trimmed search text. The Search
 * fixture places matches in a school B name, a room label and a school A name, so the order of the
 * steps can be traced. The last test works on raw GBK bytes to check that
 * containsIgnoringLatinCase matches only at character starts.
 */
#include <gtest/gtest.h>

#include "rosterpad/table/statistics.h"
#include "rosterpad/table/teacher_search.h"
#include "table_fixture.h"

namespace orvane::table {
namespace {

using testing::put;
using testing::tableWithRows;

TEST(Statistics, CountsNamedTeachersBySexAndUnmarksEmptyCells) {
    ExamDocument doc = tableWithRows(8);
    put(doc, 1, 2, "张伟", SexMark::Male);
    put(doc, 2, 2, "王强", SexMark::Male);
    put(doc, 3, 2, "李娜", SexMark::Female);
    put(doc, 4, 2, "孙丽");
    put(doc, 6, 2, "周杰");
    put(doc, 5, 2, "  ", SexMark::Female);  // blanks only: empty, loses its mark
    put(doc, 1, 3, "赵敏", SexMark::Female);

    // updateStatistics takes the document by reference and may change marks. Column 2 counts five
    // names: rows 1 and 2 Male, row 3 Female, and rows 4 and 6 unmarked. Row 5 holds only blanks
    // and is left out, which gives 5, 2, 1, 2.
    const Statistics s = updateStatistics(doc);
    EXPECT_EQ(s.schoolA, (SchoolCounts{5, 2, 1, 2}));
    EXPECT_EQ(s.schoolB, (SchoolCounts{1, 0, 1, 0}));
    EXPECT_EQ(doc.teacher(5, 2).mark, SexMark::Unmarked);
    EXPECT_EQ(doc.teacher(5, 2).name, "  ");  // the text itself is kept

    const StatisticsTexts texts = statisticsTexts(s);
    auto utf8 = [](const SchoolCountTexts& school) {
        return std::vector<std::string>{gbk::toUtf8(school.total), gbk::toUtf8(school.male),
                                        gbk::toUtf8(school.female), gbk::toUtf8(school.unmarked)};
    };
    EXPECT_EQ(utf8(texts.schoolA),
              (std::vector<std::string>{"甲校教师 5 位:", "其中男教师 2 位", "其中女教师 1 位",
                                        "未标明性别 2 位"}));
    EXPECT_EQ(utf8(texts.schoolB),
              (std::vector<std::string>{"乙校教师 1 位:", "其中男教师 0 位", "其中女教师 1 位",
                                        "未标明性别 0 位"}));
}

class Search : public ::testing::Test {
  protected:
    void SetUp() override {
        doc = tableWithRows(5);
        put(doc, 1, 3, "张伟");
        doc.rows[2].roomLabel = gbk::lit("张江楼101");
        put(doc, 3, 2, "小张");
        put(doc, 5, 2, "Zhang Li");
    }
    // Converts the UTF-8 text to GBK, feeds it in as the new search text and returns the first
    // match it jumps to.
    std::optional<Cell> type(std::string_view utf8) {
        return search.textChanged(doc, gbk::lit(utf8)).found;
    }
    ExamDocument doc;
    TeacherSearch search;
};

TEST_F(Search, StepsThroughEveryMatchIncludingRoomLabelsThenWraps) {
    // Matches come in row order, then column order: row 1 column 3, then row 3 column 1 and column
    // 2. Zhang Li in row 5 holds no such character.
    EXPECT_EQ(type("张"), (Cell{3, 1}));
    EXPECT_EQ(search.searchDown(doc), (Cell{1, 3}));  // the room label of row 3
    EXPECT_EQ(search.searchDown(doc), (Cell{2, 3}));
    // Stepping past the last match yields nothing and forgets the position, so the next step
    // starts again from the first match.
    EXPECT_EQ(search.searchDown(doc), std::nullopt);
    EXPECT_EQ(search.lastMatch(), std::nullopt);
    EXPECT_EQ(search.searchDown(doc), (Cell{3, 1}));  // back to the first

    // Stepping up from the first match also yields nothing at first, then restarts from the last
    // match.
    EXPECT_EQ(search.searchUp(doc), std::nullopt);
    EXPECT_EQ(search.searchUp(doc), (Cell{2, 3}));  // from the end
    EXPECT_EQ(search.searchUp(doc), (Cell{1, 3}));
}

TEST_F(Search, TypingTrimsIgnoresLatinCaseAndFindsNothingQuietly) {
    // Plain ASCII text has the same bytes in GBK, so no conversion is needed; the outer blanks are
    // trimmed before matching.
    TeacherSearch::Change c = search.textChanged(doc, "  zhANG ");
    EXPECT_TRUE(c.clearEnabled);
    EXPECT_EQ(c.found, (Cell{2, 5}));
    EXPECT_EQ(search.searchText(), "zhANG");

    c = search.textChanged(doc, gbk::lit("王"));
    EXPECT_EQ(c.found, std::nullopt);
    // With no match at all, stepping has nothing to wrap to.
    EXPECT_EQ(search.searchDown(doc), std::nullopt);

    c = search.textChanged(doc, "   ");
    EXPECT_FALSE(c.clearEnabled);
    EXPECT_EQ(c.found, std::nullopt);
    EXPECT_EQ(search.searchDown(doc), std::nullopt);  // an empty search finds nothing
}

TEST(SearchMatch, NeverMatchesInsideADoubleByteCharacter) {
    // 中文 is D6 D0 CE C4: D0 CE is a character of its own, but not in this text.
    EXPECT_FALSE(containsIgnoringLatinCase("\xD6\xD0\xCE\xC4", "\xD0\xCE"));
    EXPECT_TRUE(containsIgnoringLatinCase("\xD6\xD0\xCE\xC4", "\xCE\xC4"));
    // 81 61 is one character whose second byte is 'a'.
    EXPECT_FALSE(containsIgnoringLatinCase("\x81\x61", "a"));
    EXPECT_FALSE(containsIgnoringLatinCase("\x81\x61", "A"));
    // The literal is split so that the hex escape ends at 61; otherwise the A that follows would
    // be read as one more hex digit.
    EXPECT_TRUE(
        containsIgnoringLatinCase("x\x81\x61"
                                  "A",
                                  "a"));
}

}  // namespace
}  // namespace orvane::table
