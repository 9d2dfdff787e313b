/*
 * Keeps a linear undo history of whole-table snapshots with a 1-based current position.
 * takeSnapshot copies both teacher columns along with the selection and top row. record appends a
 * snapshot and, when redo was possible, erases the entries that stood after the old position. undo
 * and redo write the neighbouring entry's teachers into the document through writeNeighbour and
 * then move the position. The first entry is the base state: undo is only enabled above position
 * 1.
 */
#include "rosterpad/table/edit_log.h"

#include <algorithm>

namespace orvane::table {

LogEntry takeSnapshot(const ExamDocument& doc, CellRect selection, int topRow) {
    LogEntry e;
    e.schoolA.reserve(doc.rows.size());
    e.schoolB.reserve(doc.rows.size());
    for (const GroupRow& row : doc.rows) {
        e.schoolA.push_back(row.teacherA);
        e.schoolB.push_back(row.teacherB);
    }
    e.selection = selection;
    e.topRow = topRow;
    return e;
}

void EditLog::clear() {
    entries_.clear();
    position_ = 0;
    // -1 means there is no tail to drop, so a later dropRedoTail does nothing.
    positionBeforeAppend_ = -1;
}

void EditLog::append(LogEntry entry) {
    // When the position was already at the end, this equals the old size, and dropRedoTail would
    // erase nothing.
    positionBeforeAppend_ = position_;
    entries_.push_back(std::move(entry));
    position_ = size();
}

void EditLog::dropRedoTail() {
    if (positionBeforeAppend_ < 0 || entries_.empty()) return;
    // Keep entries 1..positionBeforeAppend_ and the newest one.
    const auto first = entries_.begin() + positionBeforeAppend_;
    const auto last = entries_.end() - 1;
    // Example: entries 1..5 with position 3, then append gives 6 entries at position 6. first is
    // entry 4 and last is entry 6, so entries 4 and 5 are erased, leaving 1, 2, 3 and the new
    // entry at position 4.
    if (first < last) entries_.erase(first, last);
    position_ = size();
    positionBeforeAppend_ = -1;
}

void EditLog::record(LogEntry entry) {
    const bool redoWasPossible = redoEnabled();
    append(std::move(entry));
    if (redoWasPossible) dropRedoTail();
}

bool EditLog::changesTeachers(const LogEntry& e) const {
    // With an empty log, every entry counts as a change.
    if (position_ < 1) return true;
    const LogEntry& current = entry(position_);
    return current.schoolA != e.schoolA || current.schoolB != e.schoolB;
}

std::optional<LogView> EditLog::writeNeighbour(bool undo, ExamDocument& doc) const {
    // Undo from position 3 reads entry 2's teachers and entry 3's view. Redo from position 3 reads
    // entry 4 for both.
    const int source = undo ? position_ - 1 : position_ + 1;
    const int viewFrom = undo ? position_ : position_ + 1;
    if (source < 1 || source > size() || viewFrom < 1 || viewFrom > size()) return std::nullopt;
    const LogEntry& texts = entry(source);
    const LogEntry& view = entry(viewFrom);
    // Every change of the row count restarts the log, so the sizes agree; should
    // they not, only the rows both have are written.
    const std::size_t n = std::min({doc.rows.size(), texts.schoolA.size(), texts.schoolB.size()});
    for (std::size_t i = 0; i < n; ++i) {
        doc.rows[i].teacherA = texts.schoolA[i];
        doc.rows[i].teacherB = texts.schoolB[i];
    }
    return LogView{view.selection, view.topRow};
}

std::optional<LogView> EditLog::undo(ExamDocument& doc) {
    if (!undoEnabled()) return std::nullopt;
    auto view = writeNeighbour(true, doc);
    if (view) --position_;
    // Clearing this stops a dropRedoTail after the undo from erasing entries that are now redo
    // steps.
    positionBeforeAppend_ = -1;
    return view;
}

std::optional<LogView> EditLog::redo(ExamDocument& doc) {
    if (!redoEnabled()) return std::nullopt;
    auto view = writeNeighbour(false, doc);
    if (view) ++position_;
    positionBeforeAppend_ = -1;
    return view;
}

CommandEffects commandEffects(TableCommand command) {
    switch (command) {
        case TableCommand::Copy:
            // Copy leaves the table unchanged: no log step, no statistics refresh, no save.
            return {LogAction::None, false, false};
        case TableCommand::Cut:
        case TableCommand::Paste:
        case TableCommand::Clear:
        case TableCommand::MarkMale:
        case TableCommand::MarkFemale:
        case TableCommand::MarkUnmarked:
        case TableCommand::CellsChangedByControl:
        case TableCommand::MoveLeft:
        case TableCommand::MoveRight:
        case TableCommand::TypeInCell:
        case TableCommand::NameSpacing:
        case TableCommand::PinyinSort:
        case TableCommand::RandomOrdering:
        case TableCommand::RandomPairing:
        case TableCommand::MemoryRestored:
            return {LogAction::Record, true, true};
        case TableCommand::MoveUp:
        case TableCommand::MoveDown:
            // Vertical moves record a step without refreshing the statistics.
            return {LogAction::Record, false, true};
        case TableCommand::NewDocument:
        case TableCommand::OpenFile:
            // New and open restart the log but do not mark the document as modified.
            return {LogAction::Restart, true, false};
        case TableCommand::GroupCountConfirmed:
            return {LogAction::Restart, true, true};
    }
    // Reached only for a value outside the enumerators, which gets all effects off.
    return {};
}

}  // namespace orvane::table
