/*
 * Checks how selectionFeedback turns a selected rectangle into command states for the roster
 * table: the edit commands, the three mark buttons and their menu copies, the move flags, and the
 * target school code and label. The fixture fills school A's column 2 with one Male name, two
 * Female names and a full-width blank, and puts only blanks and a tab in column 3 row 1, so each
 * test can pick rectangles with a known mix of marks. Rectangles are written as column, row,
 * column, row, and singleCell takes the column first, then the row.
 */
#include "rosterpad/table/selection_feedback.h"

#include <gtest/gtest.h>

#include "table_fixture.h"

namespace orvane::table {
namespace {

using testing::put;
using testing::tableWithRows;

constexpr int kRows = 6;

class SelectionFeedback : public ::testing::Test {
  protected:
    void SetUp() override {
        doc = tableWithRows(kRows);
        put(doc, 1, 2, "张伟", SexMark::Male);
        put(doc, 2, 2, "李娜", SexMark::Female);
        put(doc, 3, 2, "孙丽", SexMark::Female);
        put(doc, 4, 2, "　");  // a full-width blank is a name, not an empty cell
        put(doc, 1, 3, " \t");
    }
    // Labels are stored as GBK, so they are turned into UTF-8 before being compared with the
    // literals here.
    static std::string label(const CommandStates& s) { return gbk::toUtf8(s.targetLabel); }
    ExamDocument doc;
};

TEST_F(SelectionFeedback, SingleEmptyCellOfSchoolA) {
    // Cut and copy stay on either way; only paste follows the clipboard flag.
    for (bool clip : {false, true}) {
        const CommandStates s = selectionFeedback(doc, singleCell(2, 5), clip);
        EXPECT_TRUE(s.cut);
        EXPECT_TRUE(s.copy);
        EXPECT_EQ(s.paste, clip);
        EXPECT_EQ(s.marks, MarkStates{});
        EXPECT_FALSE(s.clear);
        // A school A selection gives code 2; the next tests show 3 for school B alone, 5 for both,
        // and 0 outside the teacher columns.
        EXPECT_EQ(s.targetCode, 2);
        EXPECT_EQ(label(s), "作用于:甲校");
        EXPECT_TRUE(s.sortUi);
    }
    // Blanks and control characters only: still empty.
    EXPECT_FALSE(selectionFeedback(doc, singleCell(3, 1), true).clear);
}

TEST_F(SelectionFeedback, MarkButtonsFollowTheMarksOfNamedCells) {
    struct Case {
        CellRect sel;
        MarkStates marks;
    };
    // Across these cases the first button is off when every named cell is already Male, the second
    // when every one is Female, and the third is on only when some named cell carries a mark; a
    // rectangle without any named cell turns all three off.
    const Case cases[] = {
        {{2, 1, 2, 2}, {true, true, true}},   // Male and Female
        {{2, 2, 2, 3}, {true, false, true}},  // all Female
        {{2, 2, 3, 3}, {true, false, true}},  // empty column-3 cells do not count
        {{2, 1, 2, 1}, {false, true, true}},  // Male
        {{2, 4, 2, 4}, {true, true, false}},  // a blank name, Unmarked
        {{2, 3, 2, 4}, {true, true, true}},   // Female and Unmarked
        {{3, 1, 3, kRows}, {false, false, false}},
    };
    for (const Case& c : cases) {
        const CommandStates s = selectionFeedback(doc, c.sel, false);
        EXPECT_EQ(s.marks, c.marks) << c.sel.top << ".." << c.sel.bottom;
        EXPECT_EQ(s.menuMarks, c.marks);
        // Clear is on exactly when some mark button is on, that is, when the rectangle holds a
        // named cell.
        EXPECT_EQ(s.clear, c.marks != MarkStates{});
    }
}

TEST_F(SelectionFeedback, MovesAndTargetFollowTheRectangle) {
    // Rows 1 to 3 start at the top row, so the first move flag is off while the second is on.
    CommandStates s = selectionFeedback(doc, {2, 1, 3, 3}, false);
    EXPECT_EQ(s.moves, (MoveStates{false, true, false, false}));
    EXPECT_EQ(s.targetCode, 5);
    EXPECT_EQ(label(s), "作用于:甲校、乙校");

    // The last row, 6, reverses that: the first flag is on and the second off.
    s = selectionFeedback(doc, singleCell(3, kRows), false);
    EXPECT_EQ(s.moves, (MoveStates{true, false, true, false}));
    EXPECT_EQ(s.targetCode, 3);
    EXPECT_EQ(label(s), "作用于:乙校");

    // moveFeedback needs only the rectangle and the row count; rows 2 to 5 have a row above and a
    // row below, so both of the first two flags are on.
    EXPECT_EQ(moveFeedback({2, 2, 2, 5}, kRows), (MoveStates{true, true, false, true}));
}

TEST_F(SelectionFeedback, RoomOrNumberColumnDisablesEverything) {
    // A rectangle that starts in column 1 is refused even when it reaches into both teacher
    // columns.
    for (const CellRect sel : {singleCell(1, 2), CellRect{1, 1, 3, 3}, singleCell(0, 1)}) {
        const CommandStates s = selectionFeedback(doc, sel, true);
        EXPECT_FALSE(s.cut || s.copy || s.paste || s.clear);
        EXPECT_EQ(s.marks, MarkStates{});
        EXPECT_EQ(s.menuMarks, MarkStates{});
        EXPECT_EQ(s.moves, MoveStates{});
        EXPECT_FALSE(s.sortUi);
        EXPECT_EQ(s.targetCode, 0);
        EXPECT_EQ(label(s), "光标未在监考员列");
    }
}

TEST_F(SelectionFeedback, MenuMarksFollowTheSelection) {
    CommandStates s = selectionFeedback(doc, {2, 2, 2, 3}, true);
    EXPECT_FALSE(s.menuMarks.woman);  // all Female: the female item is off
    EXPECT_TRUE(s.menuMarks.man);
}

TEST_F(SelectionFeedback, RoomNamePage) {
    // On the room-name page a name cell allows cut, copy and clear, but not paste, and it has no
    // mark or move buttons.
    const CommandStates s = selectionFeedback(doc, singleCell(2, 1), false, RightPage::RoomNames);
    EXPECT_TRUE(s.cut && s.copy && s.clear);
    EXPECT_FALSE(s.paste);
    EXPECT_EQ(s.marks, MarkStates{});
    EXPECT_EQ(s.moves, MoveStates{});

    const std::vector<std::string> names{"", "A101", " ", "", ""};
    // Names are indexed from 1: rows 1 to 2 start at the first name and rows 2 to 5 end at the
    // last, which turns off the second and then the third flag, while rows 3 to 4 hold only a
    // blank and an empty name and turn everything off.
    EXPECT_EQ(roomNameSelectionFeedback(names, 1, 2), (RoomNameSelectionStates{true, false, true}));
    EXPECT_EQ(roomNameSelectionFeedback(names, 2, 5), (RoomNameSelectionStates{true, true, false}));
    EXPECT_EQ(roomNameSelectionFeedback(names, 3, 4), RoomNameSelectionStates{});
}

}  // namespace
}  // namespace orvane::table
