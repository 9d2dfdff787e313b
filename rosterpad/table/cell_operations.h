#pragma once
// Commands that change teacher cells one selection at a time: copy, cut,
// paste, clear, the three marks, the four moves, the keyboard decision and the
// changed-block guard. Every function takes the table as an ExamDocument and a
// selection in grid coordinates (table_geometry.h); parts of the selection in
// columns 0/1, row 0 or below the last row are ignored, so group numbers, room
// labels and the header are never changed.
//
// How the window's handlers call it (S = current grid selection, log and
// statistics from edit_log.h / statistics.h):
//  onCopy:  c = copyCells(doc, S); put c.text (setText) and c.marksPayload
//                 (setData(kMarksMimeType)) into one QMimeData; then
//                 LastCopyText := clipboard text read back (empty if none).
//                 No log entry, no markModified.
//  onCut:   c = cutCells(doc, S); clipboard and LastCopyText as for copy;
//                 refresh the grid; updateStatistics; log.record; markModified.
//  onClear: clearCells(doc, S); refresh; updateStatistics; recordLogEntry;
//                 markModified; applyAfterClear(states).
//  onPaste: if the clipboard has no text: nothing. Otherwise
//                 r = pasteCells(doc, S, text, LastCopyText, marks payload or "");
//                 if r.refused is not empty show refusedCellsMessage(r.refused)
//                 (one warning box, "粘贴" caption); if r.written: refresh the grid,
//                 run showSelectionFeedback for r.feedbackSelection,
//                 updateStatistics, recordLogEntry, markModified.
//  onMarkMale / onMarkFemale / onUnmark (markSelection):
//                 if (setMarks(doc, S, mark)) { refresh; updateStatistics;
//                 recordLogEntry; markModified; applyAfterMark(states, mark); }
//  onMoveUp etc.: if (auto m = moveUp(doc, S)) { refresh; select
//                 m->selection, cursor bottom-right; if m->scrollToFirstRow show
//                 row 1 at the top; states.moves = moveFeedback(m->selection, N);
//                 for left/right also updateStatistics; markModified }.
//                 Nothing is recorded in the log.
//  tableKeyPress: d = decideTableKey(key, editorOpen, states, isMultiLinePaste(text));
//                 consume the key when d.consumeKey; run d.command's handler,
//                 inside a CellsChangedGuard::Scope when d.guardCellsChanged.
//  tableCellEdited: if (!guard.isSet()) { updateStatistics; recordLogEntry;
//                 markModified }.
//  Room-name page: pasteIntoColumn / clearColumnRows in text_column_undo.h.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "rosterpad/document/exam_document.h"
#include "rosterpad/table/selection_feedback.h"
#include "rosterpad/table/table_geometry.h"

namespace orvane::table {

// Text for the clipboard (UTF-8, TAB/CR LF) and the marks payload beside it.
struct CopiedCells {
    std::string text;
    std::string marksPayload;
};

// Copy: the selected teacher cells as clipboard text and their marks.
CopiedCells copyCells(const ExamDocument& doc, CellRect selection);
// Cut: copy, then empty the selected cells (they become Unmarked).
CopiedCells cutCells(ExamDocument& doc, CellRect selection);
// Clear: every selected teacher cell loses its text and its mark.
void clearCells(ExamDocument& doc, CellRect selection);
// After Clear: clearButton_, the three mark buttons and their popup items disabled.
void applyAfterClear(CommandStates& states);

// A pasted cell whose text has characters GBK cannot hold: it is left as it
// was and reported.
struct RefusedCell {
    Cell cell;
    std::u32string characters;  // the characters without a GBK form, in order
    friend bool operator==(const RefusedCell&, const RefusedCell&) = default;
};

struct PasteResult {
    bool written = false;        // at least one cell took a pasted value
    CellRect area;               // the cells the paste covered (clipped to the table)
    CellRect feedbackSelection;  // run the selection feedback for this
    std::vector<RefusedCell> refused;
};

// Paste with the top-left at the selection's top-left cell. Successive lines go
// to successive rows and fields to successive columns; lines past the last row
// and fields past column 3 are dropped; each value is cut to 16 bytes without
// splitting a double-byte character. When clipboardText equals lastCopyText
// and marksPayload is the one written with it, each pasted cell takes its
// copied mark; otherwise the pasted cells are Unmarked. Empty text pastes nothing.
PasteResult pasteCells(ExamDocument& doc, CellRect selection, std::string_view clipboardText,
                       std::string_view lastCopyText, std::string_view marksPayload);

// The one message for refused cells (UTF-8, since the characters themselves
// have no GBK form), naming the cells as "第 3 组 甲校" and the characters.
std::string refusedCellsMessage(const std::vector<RefusedCell>& refused);
inline constexpr std::string_view kRefusedCellsCaption = "粘贴";  // UTF-8

// markSelection. A left column below 2 is taken as 2. Returns false, and
// changes nothing, when every cell of the rectangle (empty ones included)
// already has the mark; then nothing is recorded.
bool setMarks(ExamDocument& doc, CellRect selection, SexMark mark);
// After a mark that applied: the buttons of the other two marks enabled, its
// own disabled; the popup items keep their states.
void applyAfterMark(CommandStates& states, SexMark mark);

struct MoveResult {
    CellRect selection;             // select this, cursor on its bottom-right cell
    bool scrollToFirstRow = false;  // move up reached row 1: show row 1 at the top
    friend bool operator==(const MoveResult&, const MoveResult&) = default;
};
// The block moves one row up (down) and the teacher that stood above (below) it
// goes to its other end; left/right exchange the school-A and school-B teachers
// of the selected rows. nullopt, with nothing changed, where the move is not
// offered (moveFeedback).
std::optional<MoveResult> moveUp(ExamDocument& doc, CellRect selection);
std::optional<MoveResult> moveDown(ExamDocument& doc, CellRect selection);
std::optional<MoveResult> moveLeft(ExamDocument& doc, CellRect selection);
std::optional<MoveResult> moveRight(ExamDocument& doc, CellRect selection);

// tableKeyPress as a decision.
enum class TableKey { Delete, CtrlX, CtrlC, CtrlV, Other };
enum class KeyCommand { None, Clear, Cut, Copy, Paste };
struct KeyDecision {
    KeyCommand command = KeyCommand::None;
    bool consumeKey = false;         // false: the grid handles the key too
    bool guardCellsChanged = false;  // run the command inside a CellsChangedGuard
    friend bool operator==(const KeyDecision&, const KeyDecision&) = default;
};
// pasteMulti is isMultiLinePaste(clipboard text).
KeyDecision decideTableKey(TableKey key, bool editorOpen, const CommandStates& states,
                           bool pasteMulti);

// While held, tableCellEdited does nothing. Held around Ctrl+V and by the
// sort and random tools around their work; scopes may nest.
class CellsChangedGuard {
  public:
    class Scope {
      public:
        explicit Scope(CellsChangedGuard& g) : guard_(&g) { ++guard_->depth_; }
        ~Scope() { --guard_->depth_; }
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;

      private:
        CellsChangedGuard* guard_;
    };
    bool isSet() const { return depth_ > 0; }
    Scope hold() { return Scope(*this); }

  private:
    int depth_ = 0;
};

}  // namespace orvane::table
