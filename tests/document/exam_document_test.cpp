/*
 * Checks the defaults newDocument sets, the words and colours for sex marks, and resizeRows. Rows
 * and customRoomNames are kept at the group count. teacher(n, column) takes a 1-based group
 * number.
 */
#include "rosterpad/document/exam_document.h"

#include <gtest/gtest.h>

#include "shared/gbk.h"

namespace orvane {
namespace {

using gbk::lit;

TEST(NewDocument, HasEveryDefault) {
    const ExamDocument doc = newDocument();
    EXPECT_EQ(doc.settings.roomCount, 36);
    EXPECT_EQ(doc.settings.backupRoomCount, 0);
    EXPECT_EQ(doc.settings.groupCount, 37);
    EXPECT_TRUE(doc.settings.consecutiveNumbering);
    EXPECT_EQ(doc.settings.startNumber, 10081);
    EXPECT_EQ(doc.settings.schoolAName, lit("甲校监考教师"));
    EXPECT_EQ(doc.settings.schoolBName, lit("乙校监考教师"));
    EXPECT_TRUE(doc.settings.examName.empty());
    EXPECT_FALSE(doc.modified);
    EXPECT_FALSE(doc.saveAsAllowed);
    EXPECT_TRUE(doc.filePath.empty());
    ASSERT_EQ(doc.rowCount(), 37);
    ASSERT_EQ(doc.customRoomNames.size(), 37u);
    for (int n = 1; n <= 37; ++n) {
        EXPECT_EQ(doc.rows[n - 1].groupNumber, n);
        EXPECT_EQ(doc.teacher(n, 2), Teacher{});
        EXPECT_EQ(doc.teacher(n, 3), Teacher{});
    }
    // The 36 rooms are numbered from 10081 to 10116.
    EXPECT_EQ(doc.rows[0].roomLabel, lit("第 10081 考场"));
    EXPECT_EQ(doc.rows[35].roomLabel, lit("第 10116 考场"));
    // Row 37 has no room, so it is labelled as the first idle group.
    EXPECT_EQ(doc.rows[36].roomLabel, lit("·监考轮空组1"));
}

TEST(SexMark, WordsAndColours) {
    EXPECT_EQ(markWord(SexMark::Male), lit("男"));
    EXPECT_EQ(markWord(SexMark::Female), lit("女"));
    EXPECT_EQ(markWord(SexMark::Unmarked), lit("未知"));
    EXPECT_EQ(markFromWord(lit("男")), SexMark::Male);
    EXPECT_EQ(markFromWord(lit("女")), SexMark::Female);
    // Only the exact words match; a trailing blank already gives Unmarked.
    EXPECT_EQ(markFromWord(lit("男 ")), SexMark::Unmarked);
    EXPECT_EQ(markFromWord(""), SexMark::Unmarked);
    EXPECT_EQ(markColour(SexMark::Male), 0x0000FFu);
    EXPECT_EQ(markColour(SexMark::Female), 0xFF3507u);
    EXPECT_EQ(markColour(SexMark::Unmarked), 0u);
}

TEST(ResizeRows, DropsAndAddsEmptyUnmarkedRows) {
    ExamDocument doc = newDocument();
    doc.teacher(37, 2) = {"x", SexMark::Male};
    doc.customRoomNames[36] = "c";
    resizeRows(doc, 36);
    resizeRows(doc, 40);
    // Shrinking to 36 and growing back to 40 does not restore row 37: it comes back empty and
    // unmarked, and its room name empty.
    EXPECT_EQ(doc.teacher(37, 2), Teacher{});
    EXPECT_EQ(doc.customRoomNames[36], "");
    EXPECT_EQ(doc.rows[39].groupNumber, 40);
}

}  // namespace
}  // namespace orvane
