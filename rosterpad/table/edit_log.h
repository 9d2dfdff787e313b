#pragma once
// The edit log of the invigilator table: a linear history of whole-table
// snapshots (both teacher columns with their marks, the selection and the top
// row), plus the table of which commands record, restart or leave the log.
//
// How the main window uses it (one EditLog beside the open ExamDocument):
//  - A command that changes cells (a name typed into a cell, cut, clear, paste,
//    a mark that applied, a move, the name spacing, the pinyin sort, the random
//    tools, a memory point restored, the grid's own changed-block notification)
//    finishes with, in this order:
//      stats = updateStatistics(doc);                   // statistics.h
//      log.record(takeSnapshot(doc, gridSelection, gridTopRow));
//      markModified();
//    Each is one step: undo takes it back, and undo then redo always gives the
//    same table.
//  - A command that changes the number of rows (new, open, group count
//    confirmed) finishes with log.clear(); log.append(takeSnapshot(...)).
//    commandEffects(command) gives this as data for every command.
//  - onUndo / onRedo on the main page:
//      if (auto view = log.undo(doc)) {           // or redo
//          refill columns 2 and 3 from doc; set the top row to view->topRow;
//          select view->selection with the cursor on its bottom-right cell;
//          run showSelectionFeedback for it (selection_feedback.h);
//      }
//      markModified();
//    then undoButton_->setEnabled(log.undoEnabled()), redoButton_->setEnabled(log.redoEnabled()).
//    The same two enabled states are re-applied when the room-name page closes.
// The log does not touch group numbers, room labels or the header row.

#include <optional>
#include <vector>

#include "rosterpad/document/exam_document.h"
#include "rosterpad/table/table_geometry.h"

namespace orvane::table {

struct LogEntry {
    std::vector<Teacher> schoolA;  // schoolA[r - 1] is the column-2 cell of row r
    std::vector<Teacher> schoolB;  // same for column 3
    CellRect selection;
    int topRow = 1;
    friend bool operator==(const LogEntry&, const LogEntry&) = default;
};

// Where the grid is to show after an undo or redo.
struct LogView {
    CellRect selection;
    int topRow = 1;
    Cell cursor() const { return selection.bottomRight(); }
    friend bool operator==(const LogView&, const LogView&) = default;
};

LogEntry takeSnapshot(const ExamDocument& doc, CellRect selection, int topRow);

class EditLog {
  public:
    // Empties the log: position 0, undo and redo disabled.
    void clear();
    // Appends the snapshot as the newest, current entry; redo becomes disabled.
    void append(LogEntry entry);
    // Drops the redo tail that stood between the entry that was current before
    // the latest append and the entry that call appended.
    void dropRedoTail();
    // Records one change: append, and drop the old redo tail when there was one.
    void record(LogEntry entry);

    // Step back / forward and write the entry's teachers into doc. Nothing
    // happens (nullopt) when the step is not available.
    std::optional<LogView> undo(ExamDocument& doc);
    std::optional<LogView> redo(ExamDocument& doc);
    // Writes the entry before (undo) or after (redo) the current one into the
    // table without moving the position. Undo takes texts and marks from the
    // previous entry but the selection and top row from the current one, so
    // the selection lands where the undone change was made.
    std::optional<LogView> writeNeighbour(bool undo, ExamDocument& doc) const;

    // False when the entry holds the same teachers as the current one.
    bool changesTeachers(const LogEntry& entry) const;

    bool undoEnabled() const { return position_ > 1; }
    bool redoEnabled() const { return position_ < size(); }

    int position() const { return position_; }  // 1-based current entry; 0 when empty
    int size() const { return static_cast<int>(entries_.size()); }
    const LogEntry& entry(int number) const {
        return entries_.at(static_cast<std::size_t>(number - 1));
    }

  private:
    std::vector<LogEntry> entries_;
    int position_ = 0;
    int positionBeforeAppend_ = -1;  // -1: no tail to drop
};

// What a command does besides its own work, for the window to follow.
enum class TableCommand {
    Cut,
    Copy,
    Paste,
    Clear,
    MarkMale,
    MarkFemale,
    MarkUnmarked,
    MoveUp,
    MoveDown,
    MoveLeft,
    MoveRight,
    TypeInCell,             // in-place editing of a teacher cell ended with a change
    CellsChangedByControl,  // tableCellEdited while the guard is clear
    NameSpacing,            // adding or removing the two-character-name spacing
    NewDocument,
    OpenFile,
    GroupCountConfirmed,
    PinyinSort,
    RandomOrdering,
    RandomPairing,
    MemoryRestored,
};

enum class LogAction {
    None,     // records nothing: the table did not change
    Record,   // record once, after the statistics refresh
    Restart,  // clear then append: the rows changed, the result is the only entry
};

struct CommandEffects {
    LogAction log = LogAction::None;
    bool refreshStatistics = false;  // updateStatistics() before the log step
    bool enableSave = false;         // markModified() at the end
    friend bool operator==(const CommandEffects&, const CommandEffects&) = default;
};

// A mark command that found nothing to change (setMarks() returned false) does
// none of these.
CommandEffects commandEffects(TableCommand command);

}  // namespace orvane::table
