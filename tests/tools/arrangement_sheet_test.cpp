/*
 * Checks that arrangementSheet lays the document out as a printable sheet. The sheet has a title
 * built from the trimmed exam name, head lines for the examiners and the save time, and four
 * columns headed by the school names. Each table row gives one sheet row with its number, its room
 * label and each school's teacher, and the sheet ends with two signature labels. A teacher's mark
 * is printed beside the name, in the colour printedMarkColour gives it.
 */
#include "rosterpad/tools/arrangement_sheet.h"

#include <gtest/gtest.h>

#include "tool_fixtures.h"

namespace orvane::tools {
namespace {

using namespace fixtures;

// Sheet texts are GBK; this turns them into UTF-8 for comparison with the literals.
std::string u(const std::string& gbkText) {
    return gbk::toUtf8(gbkText);
}

TEST(ArrangementSheet, HoldsTheExamTheSchoolsAndEveryGroupWithItsMark) {
    ExamDocument doc = docWithColumns({{"张三", M}, {"李四", F}, {"王五", U}},
                                      {{"赵六", F}, {"", U}, {"孙七", M}});
    doc.settings.examName = gbk::lit("  2026年期末考试 ");
    doc.settings.chiefExaminer = gbk::lit("周主考");
    doc.settings.deputyChiefExaminers = gbk::lit("吴副,郑副");
    doc.settings.schoolAName = gbk::lit("一中");
    doc.settings.schoolBName = gbk::lit("二中");
    doc.settings.saveTime = "2026-06-01 08:30:00";

    const sheet::Sheet s = arrangementSheet(doc);
    // The exam name is trimmed and joined to the fixed heading by two blanks.
    EXPECT_EQ(u(s.title), "2026年期末考试  监考安排表");
    ASSERT_EQ(s.headLines.size(), 2u);
    EXPECT_EQ(u(s.headLines[0]), "主考：周主考    副主考：吴副,郑副");
    EXPECT_EQ(u(s.headLines[1]), "保存时间：2026-06-01 08:30:00");
    ASSERT_EQ(s.columns.size(), 4u);
    EXPECT_EQ(u(s.columns[2].heading), "一中");
    EXPECT_EQ(u(s.columns[3].heading), "二中");

    ASSERT_EQ(s.rows.size(), 3u);
    const sheet::Row& first = s.rows[0];
    EXPECT_EQ(first[0].text, "1");
    // The room label is compared as stored, without conversion.
    EXPECT_EQ(first[1].text, doc.rows[0].roomLabel);
    EXPECT_EQ(u(first[2].text), "张三");
    EXPECT_EQ(u(first[2].mark), "男");
    EXPECT_EQ(first[2].textColour, printedMarkColour(SexMark::Male));
    EXPECT_EQ(u(first[3].mark), "女");
    EXPECT_EQ(first[3].textColour, printedMarkColour(SexMark::Female));
    // An unmarked teacher gets colour 0 and no mark text.
    EXPECT_EQ(s.rows[2][2].textColour, 0u);
    // Unmarked and empty cells carry no mark.
    EXPECT_EQ(s.rows[2][2].mark, "");
    EXPECT_EQ(s.rows[1][3].text, "");
    EXPECT_EQ(s.rows[1][3].mark, "");
    EXPECT_EQ(s.rows[2][1].text, doc.rows[2].roomLabel);

    ASSERT_EQ(s.signatureLabels.size(), 2u);
    EXPECT_EQ(u(s.signatureLabels[0]), "主考");
    EXPECT_EQ(u(s.signatureLabels[1]), "制表");
}

TEST(ArrangementSheet, WithoutExamNameOrSaveTime) {
    ExamDocument doc = docWithRows(1);
    doc.settings.examName = "  ";
    doc.settings.saveTime.clear();
    const sheet::Sheet s = arrangementSheet(doc);
    // A name of blanks only drops out of the title, and without a save time only one head line
    // remains.
    EXPECT_EQ(u(s.title), "监考安排表");
    EXPECT_EQ(s.headLines.size(), 1u);
}

}  // namespace
}  // namespace orvane::tools
