/*
 * Checks the undo history of table cells. Each entry is a snapshot of the document's cells, with
 * the selection and top row at that moment, and a position marks the entry currently shown. Every
 * test starts from a cleared log holding one baseline entry, then records changes. Undo and redo
 * copy an entry's cells back into the document and return the view to show, or nothing when there
 * is no step to take. Edits made without recording are kept only by the next recorded entry, and
 * an undo past them overwrites them.
 */
#include "rosterpad/table/edit_log.h"

#include <gtest/gtest.h>

#include "table_fixture.h"

namespace orvane::table {
namespace {

using testing::markAt;
using testing::nameAt;
using testing::put;
using testing::tableWithRows;

class EditLogTest : public ::testing::Test {
  protected:
    void SetUp() override {
        doc = tableWithRows(5);
        put(doc, 1, 2, "张伟", SexMark::Male);
        put(doc, 2, 2, "李娜", SexMark::Female);
        log.clear();
        // With only the baseline, size and position are both 1 and there is nothing to undo until
        // a change is recorded.
        log.append(takeSnapshot(doc, singleCell(2, 1), 1));
    }
    // A recorded change: name cell (row, 3) and record it with that selection.
    void change(int row, std::string_view name) {
        put(doc, row, 3, name, SexMark::Female);
        // The third argument is the top row, here the changed row.
        log.record(takeSnapshot(doc, singleCell(3, row), row));
    }

    ExamDocument doc;
    EditLog log;
};

TEST_F(EditLogTest, BaselineOffersNeitherUndoNorRedo) {
    EXPECT_EQ(log.size(), 1);
    EXPECT_EQ(log.position(), 1);
    EXPECT_FALSE(log.undoEnabled());
    EXPECT_FALSE(log.redoEnabled());
    EXPECT_FALSE(log.undo(doc));
    EXPECT_FALSE(log.redo(doc));

    log.clear();
    EXPECT_EQ(log.size(), 0);
    EXPECT_EQ(log.position(), 0);
    EXPECT_FALSE(log.undoEnabled());
}

TEST_F(EditLogTest, UndoOfAClearBringsTextsAndMarksBackAndSelectsTheClearedBlock) {
    const CellRect block{2, 1, 2, 2};
    doc.teacher(1, 2) = {};
    doc.teacher(2, 2) = {};
    // The entry records the emptied cells, with the block as its selection and 2 as its top row.
    log.record(takeSnapshot(doc, block, 2));
    EXPECT_TRUE(log.undoEnabled());
    EXPECT_FALSE(log.redoEnabled());

    doc.rows[0].roomLabel = "kept";
    // Undo restores the baseline's cells but takes the selection and top row from the entry it
    // leaves. The cursor is Cell{2, 2}, the block's last cell.
    const auto view = log.undo(doc);
    ASSERT_TRUE(view);
    EXPECT_EQ(view->selection, block);
    EXPECT_EQ(view->cursor(), (Cell{2, 2}));
    EXPECT_EQ(view->topRow, 2);  // from the entry being undone
    EXPECT_EQ(nameAt(doc, 1, 2), "张伟");
    EXPECT_EQ(markAt(doc, 1, 2), SexMark::Male);
    EXPECT_EQ(markAt(doc, 2, 2), SexMark::Female);
    EXPECT_EQ(doc.rows[0].roomLabel, "kept");  // labels are not part of an entry
    EXPECT_FALSE(log.undoEnabled());
    EXPECT_TRUE(log.redoEnabled());
}

TEST_F(EditLogTest, TwoChangesUndoTwiceRedoOnceShowsTheFirstChange) {
    change(1, "王芳");
    change(2, "赵敏");
    ASSERT_TRUE(log.undo(doc));
    // Two undos return to the baseline, where row 1 of column 3 was empty.
    ASSERT_TRUE(log.undo(doc));
    EXPECT_EQ(nameAt(doc, 1, 3), "");

    const auto view = log.redo(doc);
    ASSERT_TRUE(view);
    EXPECT_EQ(view->selection, singleCell(3, 1));  // redo takes everything from the entry
    EXPECT_EQ(nameAt(doc, 1, 3), "王芳");
    EXPECT_EQ(nameAt(doc, 2, 3), "");
    EXPECT_EQ(log.position(), 2);
    EXPECT_TRUE(log.undoEnabled());
    EXPECT_TRUE(log.redoEnabled());
}

TEST_F(EditLogTest, AChangeInsideTheHistoryDropsTheRedoTail) {
    change(1, "王芳");
    change(2, "赵敏");
    change(3, "孙丽");
    log.undo(doc);
    log.undo(doc);  // showing the state after 王芳
    // Recording at position 2 drops the two undone entries before appending, so the log holds the
    // baseline, 王芳 and 周杰.
    change(4, "周杰");
    EXPECT_EQ(log.size(), 3);
    EXPECT_EQ(log.position(), 3);
    EXPECT_FALSE(log.redoEnabled());
    EXPECT_FALSE(log.redo(doc));

    log.undo(doc);
    EXPECT_EQ(nameAt(doc, 1, 3), "王芳");
    EXPECT_EQ(nameAt(doc, 2, 3), "");
    EXPECT_EQ(nameAt(doc, 4, 3), "");
    log.undo(doc);
    EXPECT_EQ(nameAt(doc, 1, 3), "");
    EXPECT_FALSE(log.undoEnabled());
}

TEST_F(EditLogTest, UnrecordedEditsJoinTheNextEntryAndVanishOnUndo) {
    change(1, "王芳");
    put(doc, 5, 2, "typed");  // typing records nothing
    // Undo copies the baseline back in full, so the name typed in row 5 goes together with the
    // recorded change.
    ASSERT_TRUE(log.undo(doc));
    EXPECT_EQ(nameAt(doc, 5, 2), "");
    EXPECT_EQ(nameAt(doc, 1, 3), "");

    // A move followed by a recorded cut: one undo takes back both.
    log.redo(doc);
    // This swap of rows 1 and 2 in column 2 is not recorded, so only the next entry keeps it.
    std::swap(doc.rows[0].teacherA, doc.rows[1].teacherA);
    doc.teacher(3, 3) = {};
    log.record(takeSnapshot(doc, singleCell(3, 3), 1));
    // One undo returns to the entry after 王芳 and takes back both the swap and the cut.
    log.undo(doc);
    EXPECT_EQ(nameAt(doc, 1, 2), "张伟");
    EXPECT_EQ(nameAt(doc, 2, 2), "李娜");
}

TEST_F(EditLogTest, RestartLeavesOnlyTheRebuiltTable) {
    change(1, "王芳");
    change(2, "赵敏");
    put(doc, 1, 2, "sorted");
    // A rebuilt table restarts the log: a clear, then a new baseline, leaving no way back to the
    // earlier entries.
    log.clear();
    log.append(takeSnapshot(doc, singleCell(2, 1), 1));
    EXPECT_EQ(log.size(), 1);
    EXPECT_FALSE(log.undoEnabled());
    EXPECT_FALSE(log.redoEnabled());
}

TEST(CommandEffects, WhichCommandsRecordRestartOrLeaveTheLog) {
    struct Case {
        TableCommand command;
        CommandEffects effects;
    };
    // Copy leaves the log alone, opening a file and confirming the group count restart it, and
    // every other command here records. Move up differs from move right only in its second flag.
    const Case cases[] = {
        {TableCommand::Copy, {LogAction::None, false, false}},
        {TableCommand::Cut, {LogAction::Record, true, true}},
        {TableCommand::Paste, {LogAction::Record, true, true}},
        {TableCommand::Clear, {LogAction::Record, true, true}},
        {TableCommand::MarkFemale, {LogAction::Record, true, true}},
        {TableCommand::CellsChangedByControl, {LogAction::Record, true, true}},
        {TableCommand::MoveUp, {LogAction::Record, false, true}},
        {TableCommand::MoveRight, {LogAction::Record, true, true}},
        {TableCommand::TypeInCell, {LogAction::Record, true, true}},
        {TableCommand::NameSpacing, {LogAction::Record, true, true}},
        {TableCommand::OpenFile, {LogAction::Restart, true, false}},
        {TableCommand::PinyinSort, {LogAction::Record, true, true}},
        {TableCommand::RandomPairing, {LogAction::Record, true, true}},
        {TableCommand::MemoryRestored, {LogAction::Record, true, true}},
        {TableCommand::GroupCountConfirmed, {LogAction::Restart, true, true}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(commandEffects(c.command), c.effects) << static_cast<int>(c.command);
}

}  // namespace
}  // namespace orvane::table
