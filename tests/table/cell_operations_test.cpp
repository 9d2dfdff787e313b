/*
 * Checks the table's cell commands on one shared eight-row document: copying and pasting blocks as
 * TAB and CRLF text with an optional marks payload, cutting and clearing, setting sex marks,
 * moving blocks up, down and between the two school columns, and the shortcut and guard logic
 * around them. The fixture helpers put and read cells as (row, column), while a CellRect lists
 * left column, top row, right column and bottom row, and singleCell takes column then row. Every
 * test starts from the four names set in SetUp. Tests that try several inputs copy doc first, so
 * one case cannot leak into the next.
 */
#include "rosterpad/table/cell_operations.h"

#include <gtest/gtest.h>

#include "rosterpad/table/statistics.h"
#include "table_fixture.h"

namespace orvane::table {
namespace {

using testing::markAt;
using testing::nameAt;
using testing::put;
using testing::tableWithRows;

// Small enough that a paste starting at row kRows - 3 runs past the last row.
constexpr int kRows = 8;

class CellOperations : public ::testing::Test {
  protected:
    void SetUp() override {
        doc = tableWithRows(kRows);
        // Rows 1 to 3 of column 2 and row 1 of column 3 hold names. 王强 gets no mark, which the
        // marking test relies on.
        put(doc, 1, 2, "张伟", SexMark::Male);
        put(doc, 2, 2, "李娜", SexMark::Female);
        put(doc, 3, 2, "王强");
        put(doc, 1, 3, "赵敏", SexMark::Female);
    }
    ExamDocument doc;
};

TEST_F(CellOperations, CopyThenPasteTheSameTextBringsTheMarks) {
    // Column 2, rows 1 and 2: one field per line, with lines joined by CRLF and no line end after
    // the last.
    const CopiedCells copied = copyCells(doc, {2, 1, 2, 2});
    EXPECT_EQ(copied.text, "张伟\r\n李娜");

    // The marks come back because the same text is passed as the last copy, together with its
    // payload. The two-line block lands in rows 4 and 5 of column 3, while the feedback selection
    // stays on the start cell.
    const PasteResult r =
        pasteCells(doc, singleCell(3, 4), copied.text, copied.text, copied.marksPayload);
    EXPECT_TRUE(r.written);
    EXPECT_TRUE(r.refused.empty());
    EXPECT_EQ(r.area, (CellRect{3, 4, 3, 5}));
    EXPECT_EQ(r.feedbackSelection, singleCell(3, 4));
    EXPECT_EQ(nameAt(doc, 4, 3), "张伟");
    EXPECT_EQ(markAt(doc, 4, 3), SexMark::Male);
    EXPECT_EQ(markAt(doc, 5, 3), SexMark::Female);
}

TEST_F(CellOperations, ForeignTextOrMissingMarksPasteUnmarked) {
    const CopiedCells copied = copyCells(doc, {2, 1, 2, 2});
    struct Case {
        const char* name;
        std::string lastCopy;
        std::string payload;
    };
    // Each case breaks one condition: the pasted text differs from the last copy, there is no
    // payload, or the payload belongs to a one-row, two-column block that doesn't match the
    // two-row shape being pasted.
    const Case cases[] = {
        {"typed elsewhere", "something else", copied.marksPayload},
        {"payload missing", copied.text, ""},
        {"payload of another block", copied.text, copyCells(doc, {2, 1, 3, 1}).marksPayload},
    };
    for (const Case& c : cases) {
        ExamDocument d = doc;
        pasteCells(d, singleCell(3, 4), copied.text, c.lastCopy, c.payload);
        EXPECT_EQ(nameAt(d, 4, 3), "张伟") << c.name;
        EXPECT_EQ(markAt(d, 4, 3), SexMark::Unmarked) << c.name;
        EXPECT_EQ(markAt(d, 5, 3), SexMark::Unmarked) << c.name;
    }
}

TEST_F(CellOperations, TwoColumnPasteFillsBothColumnsOrOnlyTheFirstFieldInColumnThree) {
    const std::string text = "甲一\t乙一\r\n甲二\t乙二";
    ExamDocument d = doc;
    // Lines of two fields, started in column 2, fill columns 2 and 3.
    PasteResult r = pasteCells(d, singleCell(2, 4), text, "", "");
    EXPECT_EQ(r.area, (CellRect{2, 4, 3, 5}));
    EXPECT_EQ(nameAt(d, 5, 2), "甲二");
    EXPECT_EQ(nameAt(d, 5, 3), "乙二");

    d = doc;
    // Started in column 3, the paste keeps only the first field of each line. The area covers the
    // two pasted lines, not the three selected rows, and column 2 is untouched.
    r = pasteCells(d, {3, 4, 3, 6}, text, "", "");
    EXPECT_EQ(r.area, (CellRect{3, 4, 3, 5}));
    EXPECT_EQ(nameAt(d, 4, 3), "甲一");
    EXPECT_EQ(nameAt(d, 5, 3), "甲二");
    EXPECT_EQ(nameAt(d, 4, 2), "");
}

TEST_F(CellOperations, PastePastTheLastRowIsDroppedAndTheTableDoesNotGrow) {
    std::string text;
    for (int i = 1; i <= 10; ++i) text += "T" + std::to_string(i) + "\r\n";
    // Ten lines starting at row 5 of 8: rows 5 to 8 take T1 to T4 and the other six lines are
    // dropped.
    const PasteResult r = pasteCells(doc, singleCell(2, kRows - 3), text, "", "");
    EXPECT_EQ(doc.rowCount(), kRows);
    EXPECT_EQ(r.area, (CellRect{2, kRows - 3, 2, kRows}));
    EXPECT_EQ(nameAt(doc, kRows - 4, 2), "");
    EXPECT_EQ(nameAt(doc, kRows - 3, 2), "T1");
    EXPECT_EQ(nameAt(doc, kRows, 2), "T4");
}

TEST_F(CellOperations, PastedValuesAreCutTo16BytesWithoutSplittingACharacter) {
    // The limit is 16 bytes. Of 20 ASCII letters, 16 are kept. 15 letters plus 张 would need 17
    // bytes, so 张 and 三 are dropped. Of the nine Chinese characters, eight are kept at two bytes
    // each.
    pasteCells(doc, singleCell(2, 4),
               "ABCDEFGHIJKLMNOPQRST\r\nABCDEFGHIJKLMNO张三\r\n一二三四五六七八九", "", "");
    EXPECT_EQ(doc.teacher(4, 2).name, "ABCDEFGHIJKLMNOP");
    EXPECT_EQ(doc.teacher(5, 2).name, "ABCDEFGHIJKLMNO");  // 张 would straddle the limit
    EXPECT_EQ(nameAt(doc, 6, 2), "一二三四五六七八");
}

TEST_F(CellOperations, SpreadsheetBlockWithQuotedCellsPastes) {
    // The first quoted cell holds a CRLF, which comes back as a blank, and the second doubles its
    // inner quotes. The empty field after the last TAB empties column 3 of row 6, and the final
    // CRLF adds no row.
    const std::string excel = "\"刘\r\n洋\"\t\"陈 \"\"小\"\" 红\"\r\n周杰\t\r\n";
    const PasteResult r = pasteCells(doc, singleCell(2, 5), excel, "", "");
    EXPECT_EQ(r.area, (CellRect{2, 5, 3, 6}));
    EXPECT_EQ(nameAt(doc, 5, 2), "刘 洋");
    EXPECT_EQ(nameAt(doc, 5, 3), "陈 \"小\" 红");
    EXPECT_EQ(nameAt(doc, 6, 2), "周杰");
    EXPECT_EQ(nameAt(doc, 6, 3), "");
}

TEST_F(CellOperations, CellsWithCharactersOutsideGbkAreRefusedAndLeftAlone) {
    // Each field of row 2 holds a character outside GBK, so both cells are refused and keep their
    // old text and mark, while row 1 is still written.
    const std::string text = "新名\r\n李\xF0\x9F\x98\x80娜\t\xE0\xB8\x81";  // U+1F600, U+0E01
    const PasteResult r = pasteCells(doc, singleCell(2, 1), text, "", "");
    EXPECT_TRUE(r.written);
    EXPECT_EQ(nameAt(doc, 1, 2), "新名");
    EXPECT_EQ(nameAt(doc, 2, 2), "李娜");
    EXPECT_EQ(markAt(doc, 2, 2), SexMark::Female);
    ASSERT_EQ(r.refused.size(), 2u);
    EXPECT_EQ(r.refused[0], (RefusedCell{{2, 2}, U"\U0001F600"}));
    EXPECT_EQ(r.refused[1], (RefusedCell{{3, 2}, U"\u0E01"}));

    // The message names each refused cell by its row, as 第 N 组, and by its column, as 甲校 or 乙校,
    // followed by the refused character.
    const std::string message = refusedCellsMessage(r.refused);
    EXPECT_NE(message.find("第 2 组 甲校：\xF0\x9F\x98\x80"), std::string::npos) << message;
    EXPECT_NE(message.find("第 2 组 乙校：\xE0\xB8\x81"), std::string::npos) << message;

    ExamDocument d = doc;
    // When every cell is refused, written is false and no row changes.
    const PasteResult none = pasteCells(d, singleCell(2, 1), "\xF0\x9F\x98\x80", "", "");
    EXPECT_FALSE(none.written);
    EXPECT_EQ(d.rows, doc.rows);
}

TEST_F(CellOperations, EmptyClipboardPastesNothing) {
    const ExamDocument before = doc;
    EXPECT_FALSE(pasteCells(doc, singleCell(2, 1), "", "", "").written);
    EXPECT_EQ(doc.rows, before.rows);
}

TEST_F(CellOperations, CutCopiesThenEmptiesAndClearEmpties) {
    // Cutting a one-row block across both school columns copies it TAB-joined, then empties just
    // those two cells.
    const CopiedCells cut = cutCells(doc, {2, 1, 3, 1});
    EXPECT_EQ(cut.text, "张伟\t赵敏");
    EXPECT_EQ(doc.teacher(1, 2), Teacher{});
    EXPECT_EQ(doc.teacher(1, 3), Teacher{});
    EXPECT_EQ(nameAt(doc, 2, 2), "李娜");

    clearCells(doc, {0, 0, 3, 2});  // columns 0/1 and the header are never touched
    EXPECT_EQ(doc.teacher(2, 2), Teacher{});
    // Row 2's room label, held in doc.rows[1], survives the clear.
    EXPECT_EQ(doc.rows[1].roomLabel, "R2");
    EXPECT_EQ(nameAt(doc, 3, 2), "王强");

    CommandStates states;
    states.clear = true;
    states.marks = states.menuMarks = {true, true, true};
    states.cut = true;
    // After a clear, the Clear command and every mark command, on both the toolbar and the popup,
    // go off, while Cut is left as it was.
    applyAfterClear(states);
    EXPECT_FALSE(states.clear);
    EXPECT_EQ(states.marks, MarkStates{});
    EXPECT_EQ(states.menuMarks, MarkStates{});
    EXPECT_TRUE(states.cut);
}

TEST_F(CellOperations, MarkingAppliesToNamedCellsAndIsANoOpWhenNothingChanges) {
    // Row 2 is already Female, so nothing changes and false is returned.
    EXPECT_FALSE(setMarks(doc, singleCell(2, 2), SexMark::Female));

    EXPECT_TRUE(setMarks(doc, {1, 1, 2, 4}, SexMark::Female));  // column 1 taken as 2
    EXPECT_EQ(markAt(doc, 1, 2), SexMark::Female);
    EXPECT_EQ(markAt(doc, 3, 2), SexMark::Female);
    EXPECT_EQ(markAt(doc, 4, 2), SexMark::Unmarked);  // empty cell stays Unmarked
    updateStatistics(doc);
    EXPECT_EQ(markAt(doc, 4, 2), SexMark::Unmarked);

    CommandStates states;
    states.menuMarks = {true, false, true};
    // With Male just applied, the toolbar marks become {false, true, true}.
    applyAfterMark(states, SexMark::Male);
    EXPECT_EQ(states.marks, (MarkStates{false, true, true}));
    EXPECT_EQ(states.menuMarks, (MarkStates{true, false, true}));  // popup unchanged
}

TEST_F(CellOperations, MovesUpAndDownRotateTheBlock) {
    put(doc, 4, 2, "孙丽", SexMark::Female);
    put(doc, 5, 2, "周杰", SexMark::Male);
    // rows 2..5 of column 2: 李娜 王强 孙丽 周杰
    auto m = moveUp(doc, {2, 3, 2, 5});
    ASSERT_TRUE(m);
    EXPECT_EQ(*m, (MoveResult{{2, 2, 2, 4}, false}));
    EXPECT_EQ(nameAt(doc, 2, 2), "王强");
    EXPECT_EQ(nameAt(doc, 4, 2), "周杰");
    EXPECT_EQ(nameAt(doc, 5, 2), "李娜");
    EXPECT_EQ(markAt(doc, 5, 2), SexMark::Female);
    EXPECT_EQ(nameAt(doc, 1, 2), "张伟");

    // Moving down reverses it: the bottom row goes back to the top and the selection moves to rows
    // 3 to 5.
    m = moveDown(doc, {2, 2, 2, 4});
    ASSERT_TRUE(m);
    EXPECT_EQ(m->selection, (CellRect{2, 3, 2, 5}));
    EXPECT_EQ(nameAt(doc, 2, 2), "李娜");
    EXPECT_EQ(nameAt(doc, 5, 2), "周杰");

    m = moveUp(doc, {2, 2, 3, 2});  // both columns, reaching row 1
    ASSERT_TRUE(m);
    // scrollToFirstRow is set only when the block reaches row 1, which the first move did not.
    EXPECT_TRUE(m->scrollToFirstRow);
    EXPECT_EQ(nameAt(doc, 1, 2), "李娜");
    EXPECT_EQ(nameAt(doc, 2, 3), "赵敏");

    const ExamDocument before = doc;
    // A block already at row 1 cannot move up, nor one ending at the last row move down. Both
    // calls return no result and leave every row as it was.
    EXPECT_FALSE(moveUp(doc, {2, 1, 2, 3}));
    EXPECT_FALSE(moveDown(doc, {3, 6, 3, kRows}));
    EXPECT_EQ(doc.rows, before.rows);
}

TEST_F(CellOperations, MovesLeftAndRightExchangeTheSchools) {
    // Rows 1 to 3 of column 2 swap with column 3, names and marks together, and the selection
    // moves to column 3.
    auto m = moveRight(doc, {2, 1, 2, 3});
    ASSERT_TRUE(m);
    EXPECT_EQ(m->selection, (CellRect{3, 1, 3, 3}));
    EXPECT_EQ(doc.teacher(1, 3), (Teacher{gbk::lit("张伟"), SexMark::Male}));
    EXPECT_EQ(doc.teacher(1, 2), (Teacher{gbk::lit("赵敏"), SexMark::Female}));
    EXPECT_EQ(nameAt(doc, 2, 3), "李娜");
    // After the swap, column 2 holds only 赵敏 and column 3 holds 张伟, 李娜 and 王强, counted as school A
    // and school B.
    const Statistics s = countTeachers(doc);
    EXPECT_EQ(s.schoolA.teachers, 1);
    EXPECT_EQ(s.schoolB.teachers, 3);

    m = moveLeft(doc, {3, 2, 3, 2});
    ASSERT_TRUE(m);
    EXPECT_EQ(m->selection, singleCell(2, 2));
    EXPECT_EQ(nameAt(doc, 2, 2), "李娜");

    const ExamDocument before = doc;
    // A block that spans both columns has nowhere to go in either direction.
    EXPECT_FALSE(moveLeft(doc, {2, 1, 3, 1}));
    EXPECT_FALSE(moveRight(doc, {2, 1, 3, 1}));
    EXPECT_EQ(doc.rows, before.rows);
}

TEST(TableKeys, ShortcutsActOnlyWhileTheirCommandIsOffered) {
    CommandStates on;
    on.cut = on.copy = on.paste = on.clear = true;
    const CommandStates off;
    struct Case {
        TableKey key;
        bool editing;
        const CommandStates& states;
        bool multi;
        KeyDecision expected;
    };
    // Delete, Ctrl+X and Ctrl+C act only outside the cell editor and only while their command is
    // on. Ctrl+V while editing acts only when multi is set; otherwise the editor pastes a single
    // line itself.
    const Case cases[] = {
        {TableKey::Delete, false, on, false, {KeyCommand::Clear, false, false}},
        {TableKey::Delete, true, on, false, {}},
        {TableKey::Delete, false, off, false, {}},
        {TableKey::CtrlX, false, on, false, {KeyCommand::Cut, true, false}},
        {TableKey::CtrlX, true, on, false, {}},
        {TableKey::CtrlC, false, on, false, {KeyCommand::Copy, true, false}},
        {TableKey::CtrlC, false, off, false, {}},
        {TableKey::CtrlV, false, on, false, {KeyCommand::Paste, true, true}},
        {TableKey::CtrlV, true, on, false, {}},  // the cell editor pastes one line itself
        {TableKey::CtrlV, true, on, true, {KeyCommand::Paste, true, true}},
        {TableKey::CtrlV, false, off, true, {}},
        {TableKey::Other, false, on, false, {}},
    };
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const Case& c = cases[i];
        EXPECT_EQ(decideTableKey(c.key, c.editing, c.states, c.multi), c.expected) << "case " << i;
    }
}

TEST(CellsChangedGuard, IsSetWhileAnyScopeIsHeld) {
    // Holds nest: the guard stays set until the outermost scope ends.
    CellsChangedGuard guard;
    EXPECT_FALSE(guard.isSet());
    {
        auto outer = guard.hold();
        {
            auto inner = guard.hold();
            EXPECT_TRUE(guard.isSet());
        }
        EXPECT_TRUE(guard.isSet());
    }
    EXPECT_FALSE(guard.isSet());
}

}  // namespace
}  // namespace orvane::table
