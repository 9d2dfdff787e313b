/*
 * Checks the drawing rules and the arrangement record built from a drawing's result. One seed per
 * draw picks the first group. Room labels rotate from that group, and the reveal interval shrinks
 * as the group count grows. The record tests compare one row field by field, compare a whole
 * record with a reference file, and check the verification block with its SHA-256 line. The last
 * tests check the proposed record name and the character replacement it uses.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "hallshow/core/arrangement_record.h"
#include "hallshow/core/drawing_rules.h"
#include "hallshow/core/list_layout.h"
#include "shared/gbk.h"
#include "shared/roster_fingerprint.h"
#include "tests/support/seed_list.h"

namespace orvane::hallshow {
namespace {

using gbk::lit;

using test_support::SeedList;

TEST(Drawing, EachTickReseedsAndDrawsOnce) {
    SeedList seeds({0, 7, 0xFFFFFFFFu});
    // The constructor state 12345 plays no part, because each draw reseeds from the next listed
    // seed.
    LcgRandom rng(12345);
    // state 0 -> 1: high word of 1 * 10 is 0.
    EXPECT_EQ(drawFirstGroup(rng, seeds, 10), 0);
    // state 7 -> 7 * 134775813 + 1 = 943430692 (mod 2^32): (943430692 * 10) >> 32 = 2.
    EXPECT_EQ(drawFirstGroup(rng, seeds, 10), 2);
    // state 0xFFFFFFFF -> 4160191484: (4160191484 * 10) >> 32 = 9.
    EXPECT_EQ(drawFirstGroup(rng, seeds, 10), 9);
    // With one group the high word of state × 1 is always 0, since the state fits in 32 bits.
    SeedList any({1, 2, 3, 99999});
    for (int i = 0; i < 4; ++i) EXPECT_EQ(drawFirstGroup(rng, any, 1), 0);
}

TEST(Drawing, RotationAndLabels) {
    // R = 3, B = 1, G = 6, stopped on group 5.
    EXPECT_EQ(roomLabelsFor(4, 3, 1, 6),
              (std::vector<std::string>{"  3  ", lit("备用1"), lit("轮空1"), lit("轮空2"), "  1  ",
                                        "  2  "}));
    // Stopping on group 1 keeps the plain order.
    EXPECT_EQ(roomLabelsFor(0, 3, 1, 6),
              (std::vector<std::string>{"  1  ", "  2  ", "  3  ", lit("备用1"), lit("轮空1"),
                                        lit("轮空2")}));
    EXPECT_EQ(roomLabelsFor(0, 1, 0, 1), (std::vector<std::string>{"  1  "}));
    // A plain position is written as a number in a field five wide. Position 37 of 36 rooms with
    // no backups falls past them all, so it gets the first bye label.
    EXPECT_EQ(positionLabel(12, 36, 0), " 12  ");
    EXPECT_EQ(positionLabel(37, 36, 0), lit("轮空1"));
    // positionOf takes a 1-based group and a 0-based first group. Group first+1 always stands
    // first. With first = 5 the order is 6, 1, 2, …, so group 1 is second.
    for (int first = 0; first < 6; ++first) EXPECT_EQ(positionOf(first + 1, first, 6), 1);
    EXPECT_EQ(positionOf(1, 5, 6), 2);
}

TEST(Drawing, RevealInterval) {
    // The interval is 2400 divided by the group count, rounded down: 2400 / 37 = 64.86 → 64 and
    // 2400 / 210 = 11.43 → 11.
    EXPECT_EQ(revealIntervalMs(1), 2400);
    EXPECT_EQ(revealIntervalMs(6), 400);
    EXPECT_EQ(revealIntervalMs(37), 64);
    EXPECT_EQ(revealIntervalMs(210), 11);
}

// One room, one backup and three groups, so one group falls on a bye whatever is drawn.
ShowDocument smallDocument() {
    ShowDocument d;
    d.filePath = lit("/srv/考务/小测.jk");
    d.examName = lit("小测验");
    d.chiefExaminer = lit("王主考");
    d.roomCount = 1;
    d.backupRoomCount = 1;
    d.groupCount = 3;
    d.startNumber = 101;
    d.schoolAName = lit("一中");
    d.schoolBName = lit("二中");
    d.saveTime = "2026/6/1 8:00:00";
    d.teacherNamesA = {lit("张三"), lit("王五"), lit("欧阳修")};
    d.teacherNamesB = {lit("李四"), lit("赵六"), lit("司马光")};
    return d;
}

// The labels come from the document's own counts, so the row and record tests see the same layout
// a real drawing would give.
DrawingResult resultFor(const ShowDocument& d, int first, std::string when) {
    DrawingResult r;
    r.firstGroup = first;
    r.roomLabels = roomLabelsFor(first, d.roomCount, d.backupRoomCount, d.groupCount);
    r.resultTime = std::move(when);
    r.draw = {1, first, "2026-06-02 09:30:05.123"};
    return r;
}

TEST(Record, WorkedRow) {
    ShowDocument d = smallDocument();
    d.roomCount = 3;
    d.backupRoomCount = 1;
    d.groupCount = 6;
    d.teacherNamesA.resize(6, "a");
    d.teacherNamesB.resize(6, "b");
    // With first = 4 the positions hold groups 5, 6, 1, 2, 3, 4. Group 1 is third, so the row says
    // room 3, and its number is 101 + 3 − 1 = 103.
    const std::string row = recordRow(d, resultFor(d, 4, ""), 1);
    EXPECT_EQ(row.size(), 82u);
    EXPECT_EQ(row,
              "    1     "
              "    "
              "     3          "
              "    " +
                  std::string("  ") + lit("张三|李四") + std::string(11, ' ') + "    " +
                  std::string(9, ' ') + "103" + std::string(10, ' '));
    // Custom names: field 4 is the name of the group's position.
    d.startNumber = 0;
    d.customRoomNames = {"r1", "r2", "r3", "r4", "r5", "r6"};
    // With the same order, group 1 sits at position 3 and gets r3. Group 4 sits at position 6 and
    // gets r6.
    EXPECT_TRUE(recordRow(d, resultFor(d, 4, ""), 1).ends_with(centredText("r3", 22)));
    EXPECT_TRUE(recordRow(d, resultFor(d, 4, ""), 4).ends_with(centredText("r6", 22)));
}

TEST(Record, WholeRecordOfASmallFile) {
    std::ifstream in(std::string(ORVANE_TEST_DATA) + "/hallshow/record_small.txt",
                     std::ios::binary);
    std::stringstream utf8;
    utf8 << in.rdbuf();
    std::string expected;
    // The UTF-8 reference is converted with gbk::lit, and each LF becomes CRLF, so that it matches
    // the record's bytes.
    for (char c : lit(utf8.str())) {
        if (c == '\n') expected += '\r';
        expected += c;
    }
    // An unreadable reference file would give an empty prefix that any record matches. This guard
    // stops that.
    ASSERT_FALSE(expected.empty());
    const ShowDocument d = smallDocument();
    const std::string record = buildRecord(d, resultFor(d, 1, "2026/6/2 9:30:05"));
    // Every line as it always was; the verification block follows the last.
    EXPECT_EQ(record.substr(0, expected.size()), expected);
    EXPECT_TRUE(record.substr(expected.size()).starts_with(lit("\r\n==========核验信息")));
}

TEST(Record, VerificationBlockNamesTheDrawAndTheDiscardedOnes) {
    const ShowDocument d = smallDocument();
    // First group index 2 is group 3. The discarded entries hold indexes 0 and 1, and they are
    // printed as groups 1 and 2.
    DrawingResult r = resultFor(d, 2, "2026/6/2 9:30:05");
    r.draw = {3, 2, "2026-06-02 09:30:05.123"};
    r.discarded = {{1, 0, "2026-06-02 09:28:00.007"}, {2, 1, "2026-06-02 09:29:10.500"}};
    const std::string record = buildRecord(d, r);
    const std::string last = lit("感谢您的使用!-----\r\n");
    const std::size_t blockStart = record.find(last) + last.size();
    const std::size_t sumStart = record.find(lit("记录校验码："));
    ASSERT_LT(blockStart, sumStart);
    EXPECT_EQ(record.substr(blockStart, sumStart - blockStart),
              lit("\r\n"
                  "==========核验信息==========\r\n"
                  "名单指纹：") +
                  rosterFingerprint(rosterFacts(d)) +
                  lit("\r\n"
                      "首考场的监考员组：第 3 号监考组\r\n"
                      "抽签序号：3\r\n"
                      "抽签时间：2026-06-02 09:30:05.123\r\n"
                      "已作废：第 1 次抽签，2026-06-02 09:28:00.007，首考场为第 1 号监考组\r\n"
                      "已作废：第 2 次抽签，2026-06-02 09:29:10.500，首考场为第 2 号监考组\r\n"
                      "核验方法：orvane verify 本记录 监考数据文件\r\n"));
    // The check sum covers every byte before its line, and ends the record.
    EXPECT_EQ(record.substr(sumStart),
              lit("记录校验码：") + sha256Hex(record.substr(0, sumStart)) + "\r\n");
    // Without earlier drawings the block says so.
    EXPECT_NE(buildRecord(d, resultFor(d, 0, "")).find(lit("\r\n已作废：无\r\n")),
              std::string::npos);
}

TEST(Record, ProposedNameHasNoFolderSeparator) {
    std::tm t{};
    t.tm_year = 2024 - 1900;
    // tm_mon counts from 0, so 5 is June. tm_isdst = −1 lets mktime decide daylight saving itself.
    t.tm_mon = 5;
    t.tm_mday = 7;
    t.tm_hour = 8;
    t.tm_min = 30;
    t.tm_sec = 5;
    t.tm_isdst = -1;
    const std::string name = proposedRecordName(lit("2024年高考"), std::mktime(&t));
    EXPECT_EQ(name, lit("2024年高考 (2024-6-7 08时30分05秒) 随机排布的记录"));
    EXPECT_EQ(name.find('/'), std::string::npos);
    // An exam name with characters no file name may hold.
    EXPECT_EQ(proposedRecordName(lit("2024/2025学年 期末:高一*"), std::mktime(&t)),
              lit("2024_2025学年 期末_高一_ (2024-6-7 08时30分05秒) 随机排布的记录"));
}

TEST(Record, FileNameSafeReplacesOnlyWholeCharacters) {
    struct Case {
        const char* in;
        const char* out;
    };
    for (const Case& c :
         {Case{"a/b\\c:d*e?f\"g<h>i|j", "a_b_c_d_e_f_g_h_i_j"}, Case{"期末考试", "期末考试"},
          // Second bytes 0x5C and 0x7C belong to these characters.
          Case{"乗億/", "乗億_"}, Case{"", ""}}) {
        // Both sides pass through gbk::lit, so the check runs on encoded bytes, where a
        // character's trailing byte can equal a separator byte.
        EXPECT_EQ(fileNameSafe(lit(c.in)), lit(c.out)) << c.in;
    }
}

}  // namespace
}  // namespace orvane::hallshow
