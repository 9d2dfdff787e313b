/*
 * Checks resultsSheet, which turns a document and a drawing result into a printable sheet. It has
 * one row per group: rooms first from the drawn group onward, then backup rooms, then the
 * remaining idle groups. The title, column headings, head lines, footer, signature labels and
 * notes carry the exam and draw details.
 */
#include "hallshow/core/results_sheet.h"

#include <gtest/gtest.h>

#include "hallshow/core/drawing_rules.h"
#include "shared/gbk.h"
#include "shared/roster_fingerprint.h"

namespace orvane::hallshow {
namespace {

using gbk::lit;

ShowDocument sixGroups() {
    ShowDocument d;
    d.examName = lit(" 期末考试 ");
    d.chiefExaminer = lit("王主考");
    d.roomCount = 3;
    d.backupRoomCount = 1;
    d.groupCount = 6;
    d.startNumber = 10081;
    d.schoolAName = lit("一中");
    d.schoolBName = lit("二中");
    for (int i = 1; i <= 6; ++i) {
        d.teacherNamesA.push_back("a" + std::to_string(i));
        d.teacherNamesB.push_back("b" + std::to_string(i));
    }
    return d;
}

DrawingResult stoppedOnGroup5(const ShowDocument& d) {
    DrawingResult r;
    r.firstGroup = 4;
    r.roomLabels = roomLabelsFor(4, d.roomCount, d.backupRoomCount, d.groupCount);
    r.draw = {2, 4, "2026-06-02 09:30:05.123"};
    r.discarded = {{1, 0, "2026-06-02 09:28:00.007"}};
    return r;
}

// Each row: room, group, teacher A, teacher B.
std::vector<std::string> rowTexts(const sheet::Sheet& s) {
    std::vector<std::string> out;
    for (const sheet::Row& row : s.rows) {
        std::string line;
        for (const sheet::Cell& c : row) line += c.text + "|";
        out.push_back(line);
    }
    return out;
}

TEST(ResultsSheet, RoomsInOrderWithTheirGroupsThenBackupAndIdle) {
    ShowDocument d = sixGroups();
    const DrawingResult r = stoppedOnGroup5(d);
    const sheet::Sheet s = resultsSheet(d, r);
    // The exam name's surrounding blanks are trimmed.
    EXPECT_EQ(s.title, lit("期末考试  监考考场抽签结果"));
    // Index 4 is group 5, so rooms 10081 to 10083 get groups 5, 6 and 1. Backup 1 gets group 2,
    // and the idle rows get 3 and 4.
    EXPECT_EQ(rowTexts(s),
              (std::vector<std::string>{lit("第10081考场|5|a5|b5|"), lit("第10082考场|6|a6|b6|"),
                                        lit("第10083考场|1|a1|b1|"), lit("备用1|2|a2|b2|"),
                                        lit("轮空1|3|a3|b3|"), lit("轮空2|4|a4|b4|")}));
    ASSERT_EQ(s.columns.size(), 4u);
    // Column 2 holds teacher A, headed by school A's name.
    EXPECT_EQ(s.columns[2].heading, lit("一中"));

    // The moment, the draw's number and the whole fingerprint are on it.
    const std::string fingerprint = rosterFingerprint(rosterFacts(d));
    std::string head;
    for (const std::string& l : s.headLines) head += l + "\n";
    EXPECT_NE(head.find("2026-06-02 09:30:05.123"), std::string::npos);
    EXPECT_NE(head.find(lit("本次运行第 2 次抽签")), std::string::npos);
    // The whole fingerprint appears both in the head lines and in the footer.
    EXPECT_NE(head.find(lit("名单指纹：") + fingerprint), std::string::npos);
    EXPECT_EQ(s.footer, lit("名单指纹 ") + fingerprint);
    EXPECT_EQ(s.signatureLabels,
              (std::vector<std::string>{lit("主考"), lit("副主考"), lit("监督员")}));
    bool discardedNamed = false;
    for (const std::string& n : s.notes) {
        // A note must hold the discarded draw's text after its prefix.
        discardedNamed = discardedNamed || n == lit("已作废：") + discardedText(r.discarded[0]);
    }
    EXPECT_TRUE(discardedNamed);

    // Custom names: the room's own name.
    d.startNumber = 0;
    // With startNumber 0, the room column takes customRoomNames by position.
    d.customRoomNames = {lit("实验楼101"), "r2", "r3", "r4", "r5", "r6"};
    EXPECT_EQ(rowTexts(resultsSheet(d, r))[0], lit("实验楼101|5|a5|b5|"));
}

}  // namespace
}  // namespace orvane::hallshow
