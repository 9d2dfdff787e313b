#pragma once
// Undo history of the custom room-name grid roomNamesGrid_ (column 1, one name
// per row), separate from the edit log: each step is a list of cell changes
// with old and new text, so a paste or a clear of many rows is one step.
//
// How the room-name page uses it (names[r - 1] is column 1 of grid row r):
//  - In-place edit of a cell ended with a new text:
//        undo.record(setCell(names, row, newText));
//  - Paste (onPaste on that page, clipboard has text):
//        auto p = pasteIntoColumn(names, selectionTop, clipboardUtf8);
//        undo.record(p.step); show refusedCellsMessage(p.refused) if any (cell
//        column is 1); enable Save.
//  - Clear: undo.record(clearColumnRows(names, top, bottom)); then disable
//        clearButton_, roomNamesClearItem_, roomNamesMoveUpItem_, roomNamesMoveDownItem_.
//  - onUndo / onRedo while the page shows: undo.undo(names) /
//        undo.redo(names), refill column 1, then showRoomNamesUndoStates:
//        undoButton_ := undo.undoEnabled(), redoButton_ := undo.redoEnabled(); enable Save.
//  - Moves: undo.record(moveRowsUp(names, top, bottom)) (or moveRowsDown), so
//        that undo and redo keep finding the names where they left them.
//  - Cancel: undo.record() of the step from the page's names back to the
//        remembered ones (restoreNames).
//  - New and Open: undo.clear().

#include <string>
#include <string_view>
#include <vector>

#include "rosterpad/table/cell_operations.h"

namespace orvane::table {

struct TextChange {
    int row = 0;  // grid row, 1-based
    std::string before;
    std::string after;
    friend bool operator==(const TextChange&, const TextChange&) = default;
};
using TextStep = std::vector<TextChange>;

class TextColumnUndo {
  public:
    // Adds a step above the current level, dropping the steps that could have
    // been redone. An empty step (nothing changed) is not recorded.
    void record(TextStep step);
    // Puts the old (new) texts of the step below (above) the level back into
    // names. False when there is nothing to undo (redo).
    bool undo(std::vector<std::string>& names);
    bool redo(std::vector<std::string>& names);
    void clear();

    int level() const { return level_; }  // steps that can be undone
    int stepCount() const { return static_cast<int>(steps_.size()); }
    bool undoEnabled() const { return level_ > 0; }
    bool redoEnabled() const { return level_ != stepCount(); }

  private:
    std::vector<TextStep> steps_;
    int level_ = 0;
};

// Sets one cell; the step is empty when the text did not change.
TextStep setCell(std::vector<std::string>& names, int row, std::string text);

struct ColumnPasteResult {
    TextStep step;
    std::vector<RefusedCell> refused;  // cells in column 1, left unchanged
};
// Writes the lines of the clipboard text (UTF-8) one per row from topRow on:
// the first field of each line, cut to 16 bytes on a character boundary; lines
// past the last row are dropped; lines with characters outside GBK are refused.
ColumnPasteResult pasteIntoColumn(std::vector<std::string>& names, int topRow,
                                  std::string_view clipboardText);

// Empties the names of rows top..bottom.
TextStep clearColumnRows(std::vector<std::string>& names, int top, int bottom);

// Rows top..bottom move one row up and the name above them goes to row bottom;
// empty when top is the first row.
TextStep moveRowsUp(std::vector<std::string>& names, int top, int bottom);
// Rows top..bottom move one row down and the name below them goes to row top;
// empty when bottom is the last row.
TextStep moveRowsDown(std::vector<std::string>& names, int top, int bottom);

// Puts the given names back (rows beyond them become empty).
TextStep restoreNames(std::vector<std::string>& names, const std::vector<std::string>& kept);

}  // namespace orvane::table
