/*
 * Searches the room labels and both teacher columns for the trimmed edit text, ignoring Latin
 * letter case. Cells are numbered row by row with index = (row - 1) * kColumns + (column -
 * kFirstColumn). last_ holds the latest hit: searchDown continues after it and searchUp continues
 * before it. When no further match exists, last_ is cleared, so the next search starts again from
 * the top or the bottom.
 */
#include "rosterpad/table/teacher_search.h"

#include "shared/gbk.h"

namespace orvane::table {
namespace {

constexpr int kFirstColumn = kRoomColumn;
// Columns 1..3 give 3, so index 4 is column 2 of row 2.
constexpr int kColumns = kSchoolBColumn - kRoomColumn + 1;

const std::string& cellText(const ExamDocument& doc, int index) {
    const int row = index / kColumns + 1;
    const int column = index % kColumns + kFirstColumn;
    if (column == kRoomColumn) return doc.rows[static_cast<std::size_t>(row - 1)].roomLabel;
    return doc.teacher(row, column).name;
}

Cell cellAt(int index) {
    return {index % kColumns + kFirstColumn, index / kColumns + 1};
}
int indexOf(Cell c) {
    return (c.row - 1) * kColumns + (c.column - kFirstColumn);
}

// containsIgnoringLatinCase with the needle already lower-cased.
bool containsLowered(std::string_view text, std::string_view loweredNeedle) {
    // An empty needle matches every cell.
    return loweredNeedle.empty() ||
           gbk::find(gbk::latinLower(text), loweredNeedle) != std::string_view::npos;
}

}  // namespace

bool containsIgnoringLatinCase(std::string_view text, std::string_view needle) {
    return containsLowered(text, gbk::latinLower(needle));
}

TeacherSearch::Change TeacherSearch::textChanged(const ExamDocument& doc,
                                                 std::string_view editText) {
    text_ = std::string(gbk::trim(editText));
    // The needle is lowered once here, so each comparison only has to lower the cell text.
    loweredText_ = gbk::latinLower(text_);
    // Each new text restarts the downward search at the first cell.
    last_.reset();
    Change change;
    change.clearEnabled = !text_.empty();
    if (!text_.empty()) change.found = searchDown(doc);
    return change;
}

std::optional<Cell> TeacherSearch::searchDown(const ExamDocument& doc) {
    if (text_.empty()) return std::nullopt;
    const int count = doc.rowCount() * kColumns;
    // Example: last_ at column 3 of row 1 is index 2, so the search resumes at index 3, which is
    // column 1 of row 2.
    for (int i = last_ ? indexOf(*last_) + 1 : 0; i < count; ++i) {
        if (containsLowered(cellText(doc, i), loweredText_)) return last_ = cellAt(i);
    }
    last_.reset();
    return std::nullopt;
}

std::optional<Cell> TeacherSearch::searchUp(const ExamDocument& doc) {
    if (text_.empty()) return std::nullopt;
    const int count = doc.rowCount() * kColumns;
    for (int i = last_ ? indexOf(*last_) - 1 : count - 1; i >= 0; --i) {
        // If the table has shrunk since the last hit, the start index can lie past the end, and
        // those indices are skipped.
        if (i < count && containsLowered(cellText(doc, i), loweredText_)) return last_ = cellAt(i);
    }
    last_.reset();
    return std::nullopt;
}

void TeacherSearch::reset() {
    text_.clear();
    loweredText_.clear();
    last_.reset();
}

}  // namespace orvane::table
