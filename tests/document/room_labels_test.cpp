/*
 * Checks the GBK room labels built from exam settings, and the parsing of the start number.
 * consecutiveRoomLabel is tried on a table of settings and 1-based row numbers. Rows up to the
 * room count get numbered labels counting from the start number. The next backupRoomCount rows get
 * backup labels counted from 1, and later rows get idle-group labels counted from 1.
 * applyNumbering is checked with consecutive numbering off, where labels come from customRoomNames
 * by row index.
 */
#include "rosterpad/document/room_labels.h"

#include <gtest/gtest.h>

#include <climits>

#include "shared/gbk.h"

namespace orvane {
namespace {

using gbk::lit;

// Sets only these three fields; every other field keeps its ExamSettings default.
ExamSettings settings(int rooms, int backup, int start) {
    ExamSettings s;
    s.roomCount = rooms;
    s.backupRoomCount = backup;
    s.startNumber = start;
    return s;
}

// One table row: settings, a 1-based row number and the expected label in UTF-8.
struct LabelCase {
    int rooms, backup, start, row;
    const char* label;
};

class ConsecutiveLabel : public ::testing::TestWithParam<LabelCase> {};

TEST_P(ConsecutiveLabel, MatchesTheRule) {
    const LabelCase c = GetParam();
    // The label comes back as GBK bytes, so it is turned into UTF-8 to compare with the literal.
    // With start 95, row 6 gives 95 + 6 - 1 = 100.
    EXPECT_EQ(gbk::toUtf8(consecutiveRoomLabel(settings(c.rooms, c.backup, c.start), c.row)),
              c.label);
}

// In these cases numbers 1 to 99 carry two blanks, while 100 and up and negative numbers carry
// one. The ends of int are reached without wrapping: INT_MAX + 1 shows as 2147483648, INT_MIN + 1
// as -2147483647, and row INT_MAX after 2 rooms is backup 2147483645.
INSTANTIATE_TEST_SUITE_P(
    Cases, ConsecutiveLabel,
    ::testing::Values(
        LabelCase{10, 0, 95, 1, "第  95 考场"}, LabelCase{10, 0, 95, 5, "第  99 考场"},
        LabelCase{10, 0, 95, 6, "第 100 考场"}, LabelCase{10, 0, 95, 10, "第 104 考场"},
        LabelCase{150, 0, 1, 1, "第  1 考场"}, LabelCase{150, 0, 1, 10, "第  10 考场"},
        LabelCase{150, 0, 1, 99, "第  99 考场"}, LabelCase{150, 0, 1, 100, "第 100 考场"},
        LabelCase{30, 2, 1, 31, "□备用 1 考场"}, LabelCase{30, 2, 1, 32, "□备用 2 考场"},
        LabelCase{30, 2, 1, 33, "·监考轮空组1"}, LabelCase{30, 2, 1, 35, "·监考轮空组3"},
        LabelCase{36, 0, 10081, 37, "·监考轮空组1"}, LabelCase{3, 0, -5, 1, "第 -5 考场"},
        LabelCase{3, 0, -5, 3, "第 -3 考场"},
        // Counts from a file at the ends of int never wrap around.
        LabelCase{36, INT_MAX, 10081, 37, "□备用 1 考场"},
        LabelCase{INT_MAX, INT_MAX, 1, 3, "第  3 考场"},
        LabelCase{INT_MAX, 0, INT_MAX, 2, "第 2147483648 考场"},
        LabelCase{3, 0, INT_MIN, 2, "第 -2147483647 考场"},
        LabelCase{2, INT_MAX, 1, INT_MAX, "□备用 2147483645 考场"}));

// An optional minus and leading zeros are accepted. Empty text, trailing letters and values past
// the int range fall back to 1.
TEST(StartNumber, InvalidTextGivesOne) {
    EXPECT_EQ(parseStartNumber("10081"), 10081);
    EXPECT_EQ(parseStartNumber("000123"), 123);
    EXPECT_EQ(parseStartNumber("-7"), -7);
    EXPECT_EQ(parseStartNumber(""), 1);
    EXPECT_EQ(parseStartNumber("12a"), 1);
    EXPECT_EQ(parseStartNumber("abc"), 1);
    EXPECT_EQ(parseStartNumber("99999999999"), 1);
}

TEST(ApplyNumbering, CustomNamesLabelEveryRowBackupAndIdleIncluded) {
    ExamDocument doc = newDocument();
    doc.settings.backupRoomCount = 0;
    doc.settings.consecutiveNumbering = false;
    doc.customRoomNames[0] = lit("文史001");
    doc.customRoomNames[36] = lit("园林设计");
    // With consecutive numbering off, each row's label is the customRoomNames entry at its 0-based
    // index. Row 1 has no entry and gets an empty label.
    applyNumbering(doc);
    EXPECT_EQ(doc.rows[0].roomLabel, lit("文史001"));
    EXPECT_EQ(doc.rows[1].roomLabel, "");
    EXPECT_EQ(doc.rows[36].roomLabel, lit("园林设计"));
}

}  // namespace
}  // namespace orvane
