/*
 * Checks TextColumnUndo, a linear history of steps over a vector of names, together with the
 * helpers that change the vector and return the step to record. A helper returns an empty step
 * when nothing changes, and record ignores such steps. Recording below the top of the history
 * drops the steps that could have been redone. Rows passed to the helpers are counted from 1.
 */
#include "rosterpad/table/text_column_undo.h"

#include <gtest/gtest.h>

#include "shared/gbk.h"

namespace orvane::table {
namespace {

using Names = std::vector<std::string>;

TEST(TextColumnUndo, PasteAndClearAreSingleStepsThatUndoAndRedo) {
    Names names{"A", "", "", "", ""};
    TextColumnUndo undo;
    EXPECT_FALSE(undo.undoEnabled());
    EXPECT_FALSE(undo.redoEnabled());

    // Pasting from row 2 keeps only the first tab field of each line; five lines meet four free
    // rows, so B5 is dropped.
    ColumnPasteResult p = pasteIntoColumn(names, 2, "B1\tignored\r\nB2\r\nB3\r\nB4\r\nB5\r\n");
    undo.record(p.step);
    EXPECT_EQ(names, (Names{"A", "B1", "B2", "B3", "B4"}));  // lines past the last row dropped
    EXPECT_EQ(undo.level(), 1);

    // Clearing rows 1 to 3 at once forms one step, so a single undo restores A, B1 and B2.
    undo.record(clearColumnRows(names, 1, 3));
    EXPECT_EQ(names, (Names{"", "", "", "B3", "B4"}));
    EXPECT_EQ(undo.stepCount(), 2);

    ASSERT_TRUE(undo.undo(names));
    EXPECT_EQ(names, (Names{"A", "B1", "B2", "B3", "B4"}));
    ASSERT_TRUE(undo.undo(names));
    EXPECT_EQ(names, (Names{"A", "", "", "", ""}));
    EXPECT_FALSE(undo.undoEnabled());
    EXPECT_TRUE(undo.redoEnabled());
    EXPECT_FALSE(undo.undo(names));

    // After one redo the level is 1 of 2, so both undo and redo are open.
    ASSERT_TRUE(undo.redo(names));
    EXPECT_EQ(names[1], "B1");
    EXPECT_TRUE(undo.undoEnabled());
    EXPECT_TRUE(undo.redoEnabled());

    // A new step above the level drops the one that could have been redone.
    undo.record(setCell(names, 1, "C"));
    EXPECT_EQ(undo.stepCount(), 2);
    EXPECT_FALSE(undo.redoEnabled());
    EXPECT_FALSE(undo.redo(names));

    // Row 1 already holds C, so setCell returns an empty step and nothing is recorded.
    undo.record(setCell(names, 1, "C"));  // no change, no step
    EXPECT_EQ(undo.stepCount(), 2);
    undo.clear();
    EXPECT_EQ(undo.level(), 0);
    EXPECT_FALSE(undo.redoEnabled());
}

TEST(TextColumnUndo, PasteCutsLongNamesAndRefusesCharactersOutsideGbk) {
    Names names{"old1", "old2", "old3"};
    const ColumnPasteResult p =
        pasteIntoColumn(names, 1, "文史楼一二三四五六七\r\n\xF0\x9F\x8F\xAB\r\n园林设计");
    // The first line is cut to eight characters.
    EXPECT_EQ(gbk::toUtf8(names[0]), "文史楼一二三四五");
    EXPECT_EQ(names[1], "old2");
    EXPECT_EQ(gbk::toUtf8(names[2]), "园林设计");
    ASSERT_EQ(p.refused.size(), 1u);
    // The refused line leaves row 2 as it was and is reported by its cell; only the two rows that
    // changed are in the step.
    EXPECT_EQ(p.refused[0].cell, (Cell{1, 2}));
    EXPECT_EQ(p.step.size(), 2u);
}

TEST(TextColumnUndo, MovesAreStepsSoUndoThenRedoIsTheIdentity) {
    struct Case {
        bool up;
        int top, bottom;
        Names moved;
    };
    // Row 3 is typed first, so the move is the second step. Each case lists the names after the
    // block moves one place, and the row it passes lands on the other side: when rows 2 to 4 move
    // up, A ends up below D.
    const Case cases[] = {
        {true, 3, 3, {"A", "C", "B", "D"}},
        {true, 2, 4, {"B", "C", "D", "A"}},
        {false, 1, 1, {"B", "A", "C", "D"}},
        {false, 2, 3, {"A", "D", "B", "C"}},
    };
    for (const Case& c : cases) {
        Names names{"A", "B", "", "D"};
        TextColumnUndo undo;
        undo.record(setCell(names, 3, "C"));
        const Names typed = names;
        undo.record(c.up ? moveRowsUp(names, c.top, c.bottom)
                         : moveRowsDown(names, c.top, c.bottom));
        EXPECT_EQ(names, c.moved);
        // Undoing twice and then redoing twice must land on the moved names again.
        ASSERT_TRUE(undo.undo(names));
        EXPECT_EQ(names, typed);
        ASSERT_TRUE(undo.undo(names));
        ASSERT_TRUE(undo.redo(names));
        ASSERT_TRUE(undo.redo(names));
        EXPECT_EQ(names, c.moved);
    }
    // A move with nothing above or below it changes nothing.
    Names names{"A", "B"};
    // Row 1 has nothing above it, and rows 1 to 2 already reach the last row.
    EXPECT_TRUE(moveRowsUp(names, 1, 1).empty());
    EXPECT_TRUE(moveRowsDown(names, 1, 2).empty());
    EXPECT_EQ(names, (Names{"A", "B"}));
}

}  // namespace
}  // namespace orvane::table
