#pragma once
// Selection feedback of the invigilator table: which commands fit the
// selection, and which teacher column the sort and random tools act on.
//
// How the window uses it:
//  - showSelectionFeedback(Left, Top, Right, Bottom), and every place that
//    runs it (undo/redo, after paste, new and open with cell (2, 1)):
//      states = selectionFeedback(doc, rect, clipboardHasText, page);
//      applyCommandStates(states) enables the commands and the arrangement
//      tools and shows states.targetLabel; keep states.targetCode for the tools.
//  - After a move (cell_operations.h): states.moves = moveFeedback(newRect, N)
//    and apply the states again; the rest keeps describing the previous
//    selection.
//  - After Clear and after a mark command: applyAfterClear / applyAfterMark
//    (cell_operations.h) change the states; apply them again.
//  - Entering the room-name page: selectionFeedback(..., RightPage::RoomNames)
//    gives the toolbar for that page; the room-name grid's own selection uses
//    roomNameSelectionFeedback. Leaving it runs the main-table feedback again.
// Labels are GBK; convert with toQString at the widget.

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "rosterpad/document/exam_document.h"
#include "rosterpad/table/table_geometry.h"

namespace orvane::table {

// Pages of rightPages_.
enum class RightPage { Navigation, RoomNames, Duplicates };

struct MoveStates {
    bool up = false;
    bool down = false;
    bool left = false;
    bool right = false;
    friend bool operator==(const MoveStates&, const MoveStates&) = default;
};

struct MarkStates {
    bool man = false;
    bool woman = false;
    bool people = false;
    friend bool operator==(const MarkStates&, const MarkStates&) = default;
};

struct CommandStates {
    bool cut = false;
    bool copy = false;
    bool paste = false;
    MarkStates marks;      // the mark buttons of the toolbar
    MarkStates menuMarks;  // the mark items of the table's menu (follow the buttons
                           // except after a mark command)
    bool clear = false;
    MoveStates moves;         // the move buttons and the move items of the menu
    bool sortUi = false;      // the pinyin sort and random tools
    int targetCode = 0;       // 0 none, 2 school A, 3 school B, 5 both
    std::string targetLabel;  // GBK, for pinyinSortTargetLabel and randomToolTargetLabel
    friend bool operator==(const CommandStates&, const CommandStates&) = default;
};

// showSelectionFeedback. A selection that touches column 0 or 1 disables
// every editing command and the sort controls (target code 0).
CommandStates selectionFeedback(const ExamDocument& doc, CellRect selection, bool clipboardHasText,
                                RightPage page = RightPage::Navigation);

// markFeedback: marks of the non-empty cells of the selection.
MarkStates markFeedback(const ExamDocument& doc, CellRect selection);
// clearFeedback: the selection holds a non-empty teacher cell.
bool clearFeedback(const ExamDocument& doc, CellRect selection);
// moveFeedback; rowCount is N, the last group row.
MoveStates moveFeedback(CellRect selection, int rowCount);

struct TargetFeedback {
    int code = 0;
    std::string label;  // GBK
    bool sortUi = false;
    friend bool operator==(const TargetFeedback&, const TargetFeedback&) = default;
};
// targetFeedback: "光标未在监考员列", "作用于:甲校", "作用于:乙校",
// "作用于:甲校、乙校".
TargetFeedback targetFeedback(int left, int right);
// The label of the sort controls when they are off.
std::string noTargetLabel();

// onRoomNamesSelectionChanged: names[r - 1] is the custom name of row r.
struct RoomNameSelectionStates {
    bool clear = false;  // clearButton_ and roomNamesClearItem_
    bool up = false;     // roomNamesMoveUpItem_
    bool down = false;   // roomNamesMoveDownItem_
    friend bool operator==(const RoomNameSelectionStates&,
                           const RoomNameSelectionStates&) = default;
};
RoomNameSelectionStates roomNameSelectionFeedback(const std::vector<std::string>& names, int top,
                                                  int bottom);

}  // namespace orvane::table
