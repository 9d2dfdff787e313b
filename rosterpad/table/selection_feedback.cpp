/*
 * Derives the enabled state of the table commands from the document and the selected block.
 * markFeedback and clearFeedback look only at the teacher cells inside the selection. moveFeedback
 * compares the block's edges with the table's limits, and targetFeedback maps the selected columns
 * to a target code and label. selectionFeedback combines them, and the room-name page and
 * selections touching columns 0 or 1 take early exits. roomNameSelectionFeedback serves the
 * separate room-name grid.
 */
#include "rosterpad/table/selection_feedback.h"

#include "rosterpad/table/statistics.h"
#include "shared/gbk.h"

namespace orvane::table {

MarkStates markFeedback(const ExamDocument& doc, CellRect selection) {
    // Clipped to teacher cells. An empty clip runs no loop and gives all mark buttons off.
    const CellRect r = teacherPart(selection, doc.rowCount());
    bool found = false;
    SexMark first = SexMark::Unmarked;
    for (int c = r.left; c <= r.right; ++c) {
        for (int row = r.top; row <= r.bottom; ++row) {
            const Teacher& t = doc.teacher(row, c);
            if (isEmptyName(t.name)) continue;
            if (!found) {
                found = true;
                first = t.mark;
            } else if (t.mark != first) {
                // Mixed marks among the non-empty cells enable all three mark buttons.
                return {true, true, true};
            }
        }
    }
    if (!found) return {};
    // A single shared mark disables only its own button. Two Male cells give {false, true, true}.
    return {first != SexMark::Male, first != SexMark::Female, first != SexMark::Unmarked};
}

bool clearFeedback(const ExamDocument& doc, CellRect selection) {
    const CellRect r = teacherPart(selection, doc.rowCount());
    for (int c = r.left; c <= r.right; ++c)
        for (int row = r.top; row <= r.bottom; ++row)
            if (!isEmptyName(doc.teacher(row, c).name)) return true;
    return false;
}

MoveStates moveFeedback(CellRect s, int rowCount) {
    // Example: a block in column 3 only can move left but not right. A block that reaches row N
    // cannot move down.
    return {s.top > 1, s.bottom<rowCount, s.left> kSchoolAColumn, s.right < kSchoolBColumn};
}

std::string noTargetLabel() {
    return gbk::lit("光标未在监考员列");
}

TargetFeedback targetFeedback(int left, int right) {
    if (left < kSchoolAColumn) return {0, noTargetLabel(), false};
    // Here the left edge is the school-A column, so columns 2..2 give code 2.
    if (right != kSchoolBColumn) return {2, gbk::lit("作用于:甲校"), true};
    if (left == kSchoolBColumn) return {3, gbk::lit("作用于:乙校"), true};
    return {5, gbk::lit("作用于:甲校、乙校"), true};
}

CommandStates selectionFeedback(const ExamDocument& doc, CellRect selection, bool clipboardHasText,
                                RightPage page) {
    CommandStates s;
    s.targetLabel = noTargetLabel();
    // On this page, marks, moves and the sort tools stay off, and the target stays code 0 with the
    // no-target label.
    if (page == RightPage::RoomNames) {
        // The main table is locked while custom room names are edited; the
        // clipboard commands and Clear serve the room-name grid.
        s.cut = s.copy = s.clear = true;
        s.paste = clipboardHasText;
        return s;
    }
    // Every command stays off here. The label was already set to the no-target text above.
    if (selection.left < kSchoolAColumn) return s;
    s.cut = s.copy = true;
    s.paste = clipboardHasText;
    s.marks = s.menuMarks = markFeedback(doc, selection);
    s.clear = clearFeedback(doc, selection);
    s.moves = moveFeedback(selection, doc.rowCount());
    TargetFeedback t = targetFeedback(selection.left, selection.right);
    s.targetCode = t.code;
    s.targetLabel = std::move(t.label);
    s.sortUi = t.sortUi;
    return s;
}

RoomNameSelectionStates roomNameSelectionFeedback(const std::vector<std::string>& names, int top,
                                                  int bottom) {
    const int last = static_cast<int>(names.size());
    bool found = false;
    // Rows are clamped to 1..names.size(), and the scan stops at the first name that is not blank
    // after trimming.
    for (int r = std::max(top, 1); r <= std::min(bottom, last) && !found; ++r)
        found = !gbk::trim(names[static_cast<std::size_t>(r - 1)]).empty();
    // Moves also need a non-blank name and room to move. With 5 names, rows 1..2 and name 2 filled
    // give {true, false, true}.
    return {found, found && top >= 2, found && bottom < last};
}

}  // namespace orvane::table
