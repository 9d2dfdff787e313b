/*
 * Tests the slide text helpers: counting and replacing leading white space, the clock line that
 * keeps its indent on every tick, the duration labels, and the examiner line.
 */
#include "hallshow/core/slide_text.h"

#include <gtest/gtest.h>

#include "shared/gbk.h"

namespace orvane::hallshow {
namespace {

using gbk::lit;

TEST(SpaceSum, CountsLeadingBytesUpToBlank) {
    const std::pair<std::string, int> cases[] = {
        {"", 0},
        {"abc", 0},
        {"   abc  ", 3},
        {"\t \r\nx", 4},
        {"    ", 4},
        {lit("　考试"), 0},  // a full-width blank is not white space here
        {"  " + lit("当前时间"), 2},
    };
    for (const auto& [text, n] : cases) EXPECT_EQ(leadingSpaceCount(text), n) << text;
}

TEST(Indent, ReplacesTheLeadingWhiteSpace) {
    // Leading blanks and tabs are replaced by exactly the given number of spaces; a negative
    // number acts as zero.
    EXPECT_EQ(withIndent("  \tname", 4), "    name");
    EXPECT_EQ(withIndent("    name", 0), "name");
    EXPECT_EQ(withIndent("name", -3), "name");
}

TEST(ClockLine, KeepsTheIndentAcrossTicks) {
    // The first line is built from an indented placeholder and the second from the first, so the
    // three leading spaces survive each change of time.
    const std::string first = clockLineText(withIndent("x", 3), "2026/12/12 9:05:07");
    EXPECT_EQ(first, "   " + lit("当前时间: ") + "2026/12/12 9:05:07  ");
    const std::string second = clockLineText(first, "2026/12/12 9:05:08");
    EXPECT_EQ(second, "   " + lit("当前时间: ") + "2026/12/12 9:05:08  ");
    EXPECT_EQ(clockLineText(lit("当前时间: "), "t"), lit("当前时间: ") + "t  ");
}

TEST(DurationLabels, Texts) {
    EXPECT_EQ(titleDurationLabel(8), lit("本页 持续\r\n显示 8 秒"));
    EXPECT_EQ(titleDurationLabel(9), lit("本页 持续\r\n显示 9 秒"));
    // From 10 upward the two digits fill the place that a single digit pads with a blank, so no
    // blank comes before the last word.
    EXPECT_EQ(titleDurationLabel(10), lit("本页 持续\r\n显示 10秒"));
    EXPECT_EQ(listDurationLabel(20), lit("本页 持续\r\n显示 20秒"));
    EXPECT_EQ(pictureDurationLabel(3), lit("本页持续显示 3 秒"));
    EXPECT_EQ(pictureDurationLabel(0), lit("本页不显示"));
}

TEST(ExaminerLine, DeputiesOnlyWhenPresent) {
    EXPECT_EQ(examinerLine(lit("张三"), lit("李四")), lit("主考: 张三     副主考: 李四"));
    EXPECT_EQ(examinerLine(lit("张三"), ""), lit("主考: 张三"));
}

}  // namespace
}  // namespace orvane::hallshow
