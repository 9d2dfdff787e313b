/*
 * Checks the duplicate finder in its two modes: findDuplicateNames reports every repeated name
 * whatever the marks, while findDuplicateNamesOfSameSex leaves out namesakes whose marks are both
 * set and differ. Names are compared after trimming outer blanks and dropping inner ones, ignoring
 * Latin case. Each repeat line shows the later name, four blanks, its cell label, an equals sign
 * and the label of its first namesake; school A cells are 甲 plus the row and school B cells 乙 plus
 * the row. The memo adds a list of empty cells, and FinderPanels keeps two sets of check boxes.
 */
#include "rosterpad/tools/duplicate_finder.h"

#include <gtest/gtest.h>

#include "tool_fixtures.h"

namespace orvane::tools {
namespace {

using namespace fixtures;

// Turns each GBK report line into UTF-8 for comparison.
std::vector<std::string> utf8(const std::vector<std::string>& lines) {
    std::vector<std::string> out;
    for (const auto& l : lines) out.push_back(gbk::toUtf8(l));
    return out;
}

// a and b are the names of school A and school B from row 1 down; the two line lists hold the
// report each mode is expected to give.
struct FinderCase {
    const char* what;
    std::vector<Entry> a, b;
    FinderScope scope;
    std::vector<std::string> sexBlind;  // repeat lines
    std::vector<std::string> sexAware;
};

TEST(DuplicateFinder, ReportsRepeatsInBothModes) {
    // The first case shows the sex-aware mode dropping a Male and Female pair. The three-times
    // case shows each later namesake set against the first, school A before school B, and reported
    // under its own trimmed text. In the last case 甲2 does not clash with 甲1, yet the unmarked 甲3
    // and 甲4 are still reported against 甲1.
    const std::vector<FinderCase> cases = {
        {"same name, different sexes, across schools",
         {{"张三", M}},
         {{"李四", U}, {"王五", U}, {"张三", F}},
         FinderScope::Both,
         {"张三    乙3 = 甲1"},
         {}},
        {"unmarked after male",
         {{"张三", M}, {"a", U}, {"b", U}, {"c", U}, {"张三", U}},
         {},
         FinderScope::SchoolA,
         {"张三    甲5 = 甲1"},
         {"张三    甲5 = 甲1"}},
        {"male after unmarked",
         {{"张三", U}, {"a", U}, {"b", U}, {"c", U}, {"张三", M}},
         {},
         FinderScope::SchoolA,
         {"张三    甲5 = 甲1"},
         {"张三    甲5 = 甲1"}},
        {"three times, trailing blanks and case",
         {{"王芳", F}, {"Li Na", F}, {" 王芳  ", F}},
         {{"王芳", F}, {"li na", F}},
         FinderScope::Both,
         {"王芳    甲3 = 甲1", "王芳    乙1 = 甲1", "li na    乙2 = 甲2"},
         {"王芳    甲3 = 甲1", "王芳    乙1 = 甲1", "li na    乙2 = 甲2"}},
        {"only school B in scope",
         {{"张三", M}, {"张三", M}},
         {{"李四", F}, {"李四", F}},
         FinderScope::SchoolB,
         {"李四    乙2 = 乙1"},
         {"李四    乙2 = 乙1"}},
        {"inner blanks do not count",
         {{"张三", M}, {"张　三", M}, {"张 三", M}, {"张　三丰", M}},
         {},
         FinderScope::SchoolA,
         {"张　三    甲2 = 甲1", "张 三    甲3 = 甲1"},
         {"张　三    甲2 = 甲1", "张 三    甲3 = 甲1"}},
        {"unmarked reported against its first namesake of any mark",
         {{"张三", F}, {"张三", M}, {"张三", U}, {"张三", U}},
         {},
         FinderScope::SchoolA,
         {"张三    甲2 = 甲1", "张三    甲3 = 甲1", "张三    甲4 = 甲1"},
         {"张三    甲3 = 甲1", "张三    甲4 = 甲1"}},
    };
    // Each case runs through both modes on the same document.
    for (const FinderCase& c : cases) {
        const ExamDocument doc = docWithColumns(c.a, c.b);
        EXPECT_EQ(utf8(findDuplicateNames(doc, c.scope).repeatLines), c.sexBlind) << c.what;
        EXPECT_EQ(utf8(findDuplicateNamesOfSameSex(doc, c.scope).repeatLines), c.sexAware)
            << c.what;
    }
}

TEST(DuplicateFinder, SexAwareReportOfTwoNamesakesDoesNotDependOnTheirOrder) {
    // Two teachers clash when their marks are equal or either is unmarked.
    for (SexMark first : {F, M, U}) {
        for (SexMark second : {F, M, U}) {
            // Only a pair of marks that are both set and different is no clash; the loops check
            // both orders of all nine pairs.
            const bool clash = first == second || first == U || second == U;
            const ExamDocument doc = docWithColumns({{"张三", first}, {"张三", second}});
            const ExamDocument swapped = docWithColumns({{"张三", second}, {"张三", first}});
            const auto expected =
                clash ? std::vector<std::string>{"张三    甲2 = 甲1"} : std::vector<std::string>{};
            EXPECT_EQ(utf8(findDuplicateNamesOfSameSex(doc, FinderScope::SchoolA).repeatLines),
                      expected)
                << static_cast<int>(first) << " then " << static_cast<int>(second);
            EXPECT_EQ(utf8(findDuplicateNamesOfSameSex(swapped, FinderScope::SchoolA).repeatLines),
                      expected)
                << static_cast<int>(second) << " then " << static_cast<int>(first);
        }
    }
}

TEST(DuplicateFinder, MemoTextWithAndWithoutRepeatsAndEmptyCells) {
    const ExamDocument clean = docWithColumns({{"甲", M}, {"乙", F}}, {{"丙", U}, {"丁", M}});
    // With no repeats and no empty cells, the memo is the no-repeat message alone.
    EXPECT_EQ(gbk::toUtf8(findDuplicateNames(clean, FinderScope::Both).memoText()), "  无重名！");

    ExamDocument doc = docWithRows(7);
    // School A row 2 holds only blanks, and school B gets six names for seven rows, which leaves
    // row 7 empty. Both are listed as empty cells, joined by a comma with a blank on each side.
    setColumn(doc, 2,
              {{"甲", M}, {"  ", U}, {"丙", U}, {"丁", U}, {"戊", U}, {"己", U}, {"庚", U}});
    setColumn(doc, 3, {{"子", M}, {"丑", F}, {"寅", U}, {"卯", U}, {"辰", U}, {"巳", U}});
    const FinderReport report = findDuplicateNamesOfSameSex(doc, FinderScope::Both);
    EXPECT_EQ(utf8(report.emptyLabels), (std::vector<std::string>{"甲2", "乙7"}));
    EXPECT_EQ(
        gbk::toUtf8(report.memoText()),
        "  无重名！\r\n\r\n\r\n\r\n\r\n    ----====以下单元格为空值====----\r\n\r\n甲2 , 乙7");

    // School B row 1 now holds the name of school A row 1, so a repeat line takes the place of the
    // no-repeat message and the empty-cell list follows unchanged.
    setColumn(doc, 3, {{"甲", M}});
    EXPECT_EQ(
        gbk::toUtf8(findDuplicateNames(doc, FinderScope::Both).memoText()),
        "甲    乙1 = 甲1\r\n\r\n\r\n\r\n\r\n    ----====以下单元格为空值====----\r\n\r\n甲2 , 乙7");
    // Scoped to school B, the namesake in school A is out of reach, and only school B's empty cell
    // is listed.
    EXPECT_EQ(gbk::toUtf8(findDuplicateNames(doc, FinderScope::SchoolB).memoText()),
              "  无重名！\r\n\r\n\r\n\r\n\r\n    ----====以下单元格为空值====----\r\n\r\n乙7");
}

TEST(DuplicateFinder, CheckBoxesOfThePanelAndTheResultPage) {
    EXPECT_EQ(finderScope(true, false), FinderScope::SchoolA);
    EXPECT_EQ(finderScope(false, true), FinderScope::SchoolB);
    EXPECT_EQ(finderScope(true, true), FinderScope::Both);
    // No school checked gives no scope.
    EXPECT_EQ(finderScope(false, false), std::nullopt);
    EXPECT_EQ(gbk::toUtf8(sexOptionCaption(false)), "性别无关");
    EXPECT_EQ(gbk::toUtf8(sexOptionCaption(true)), "不同性别\r\n可以重名");
    EXPECT_EQ(gbk::toUtf8(sexOptionTooltip(false)), "当前状态: 无论男女,只要有重名就报告");
    EXPECT_EQ(gbk::toUtf8(sexOptionTooltip(true)), "当前状态: 允许名字相同,只要ta们的性别不同");

    const ExamDocument doc = docWithColumns({{"张三", M}}, {{"张三", F}});
    // The panel and the result page each hold their own set of checks.
    FinderPanels boxes;
    boxes.panel = {false, false, false};
    // With no school checked, find refuses and returns nothing.
    EXPECT_FALSE(boxes.find(doc));
    EXPECT_EQ(boxes.results, FinderChecks{});  // untouched by the refusal
    EXPECT_EQ(gbk::toUtf8(emptyScopeCaption()), "友情提示");
    EXPECT_EQ(gbk::toUtf8(emptyScopeText()),
              "　　您还未选择查找的范围.　　　　　　　　　　　　\r\n\r\n"
              "    请至少选择 甲校 或 乙校\r\n\r\n"
              "             或  两校都选择\r\n");

    boxes.panel = {false, true, true};
    auto report = boxes.find(doc);
    ASSERT_TRUE(report);
    EXPECT_EQ(report->repeatLines.size(), 1u);
    // A successful find copies the panel's checks to the result page.
    EXPECT_EQ(boxes.results, boxes.panel);

    // The result page's sex option drives the panel's; its search uses its own boxes.
    boxes.resultSexOptionClicked(true);
    EXPECT_TRUE(boxes.panel.differentSexMayShare);
    boxes.results.schoolA = false;
    // With school A cleared on the result page and copied back, only one 张三 is left in scope, so
    // find reports nothing.
    boxes.resultsToPanel();
    report = boxes.find(doc);
    ASSERT_TRUE(report);
    EXPECT_TRUE(report->repeatLines.empty());
    EXPECT_EQ(boxes.panel, (FinderChecks{true, false, true}));

    // reset clears both sets of checks.
    boxes.reset();
    EXPECT_EQ(boxes.panel, FinderChecks{});
    EXPECT_EQ(boxes.results, FinderChecks{});
}

}  // namespace
}  // namespace orvane::tools
