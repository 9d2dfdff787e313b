/*
 * Keeps a linear undo history for one column of names, where names[r - 1] is grid row r. The free
 * functions change names directly and return a TextStep of per-row before and after texts;
 * record() stores a non-empty step at level_, and undo() and redo() replay a stored step's before
 * or after texts, skipping rows that lie past the current names.
 */
#include "rosterpad/table/text_column_undo.h"

#include <algorithm>

#include "rosterpad/table/clipboard_text.h"
#include "shared/gbk.h"

namespace orvane::table {
namespace {

// Rows are 1-based: row 0 and anything past names.size() are out of range.
bool inRange(const std::vector<std::string>& names, int row) {
    return row >= 1 && row <= static_cast<int>(names.size());
}

std::string& at(std::vector<std::string>& names, int row) {
    return names[static_cast<std::size_t>(row - 1)];
}

// The step that turns names into changed, which is then stored.
TextStep replaceNames(std::vector<std::string>& names, std::vector<std::string> changed) {
    TextStep step;
    // changed must hold at least names.size() entries; rows whose text stays equal give no change,
    // so moving equal names gives an empty step, which record() drops.
    for (std::size_t i = 0; i < names.size(); ++i) {
        if (names[i] != changed[i]) step.push_back({static_cast<int>(i) + 1, names[i], changed[i]});
    }
    names = std::move(changed);
    return step;
}

}  // namespace

void TextColumnUndo::record(TextStep step) {
    if (step.empty()) return;
    // Cutting steps_ back to level_ drops every redoable step: with 3 steps at level 1, the two
    // above go before the new one lands at index 1.
    steps_.resize(static_cast<std::size_t>(level_));
    steps_.push_back(std::move(step));
    level_ = stepCount();
}

bool TextColumnUndo::undo(std::vector<std::string>& names) {
    if (!undoEnabled()) return false;
    const TextStep& step = steps_[static_cast<std::size_t>(--level_)];
    // Changes go back last to first, so a row changed twice in one step ends with its earliest
    // before text.
    for (auto it = step.rbegin(); it != step.rend(); ++it)
        if (inRange(names, it->row)) at(names, it->row) = it->before;
    return true;
}

bool TextColumnUndo::redo(std::vector<std::string>& names) {
    if (level_ >= stepCount()) return false;
    const TextStep& step = steps_[static_cast<std::size_t>(level_++)];
    for (const TextChange& c : step)
        if (inRange(names, c.row)) at(names, c.row) = c.after;
    return true;
}

void TextColumnUndo::clear() {
    steps_.clear();
    level_ = 0;
}

TextStep setCell(std::vector<std::string>& names, int row, std::string text) {
    if (!inRange(names, row) || at(names, row) == text) return {};
    TextStep step{{row, at(names, row), text}};
    at(names, row) = std::move(text);
    return step;
}

ColumnPasteResult pasteIntoColumn(std::vector<std::string>& names, int topRow,
                                  std::string_view clipboardText) {
    ColumnPasteResult result;
    const ClipboardGrid grid = parseClipboardText(clipboardText);
    // A topRow below 1 starts at row 1. A refused line still uses up its row, so later lines keep
    // their places; the first line past the last row stops the paste.
    const int first = std::max(topRow, 1);
    for (std::size_t i = 0; i < grid.size(); ++i) {
        const int row = first + static_cast<int>(i);
        if (!inRange(names, row)) break;
        gbk::Encoded encoded = gbk::fromUtf8(grid[i].front());
        if (!encoded.ok()) {
            result.refused.push_back({{kRoomColumn, row}, std::move(encoded.unmappable)});
            continue;
        }
        std::string value(gbk::cutToBytes(encoded.bytes, kCustomRoomNameMaxBytes));
        if (value == at(names, row)) continue;
        result.step.push_back({row, at(names, row), value});
        at(names, row) = std::move(value);
    }
    return result;
}

TextStep clearColumnRows(std::vector<std::string>& names, int top, int bottom) {
    TextStep step;
    // Stops at bottom or at the end of names, whichever comes first; rows already empty are left
    // out of the step.
    for (int row = std::max(top, 1); row <= bottom && inRange(names, row); ++row) {
        if (at(names, row).empty()) continue;
        step.push_back({row, at(names, row), std::string()});
        at(names, row).clear();
    }
    return step;
}

TextStep moveRowsUp(std::vector<std::string>& names, int top, int bottom) {
    if (top < 2 || bottom < top || !inRange(names, bottom)) return {};
    std::vector<std::string> changed = names;
    // Rotating indices top-2..bottom-1 sends row top-1's name to row bottom: A B C D E with top 3,
    // bottom 4 gives A C D B E.
    std::rotate(changed.begin() + (top - 2), changed.begin() + (top - 1), changed.begin() + bottom);
    return replaceNames(names, std::move(changed));
}

TextStep moveRowsDown(std::vector<std::string>& names, int top, int bottom) {
    if (top < 1 || bottom < top || !inRange(names, bottom + 1)) return {};
    std::vector<std::string> changed = names;
    // Rotating indices top-1..bottom brings row bottom+1's name to row top: A B C D E with top 2,
    // bottom 3 gives A D B C E.
    std::rotate(changed.begin() + (top - 1), changed.begin() + bottom,
                changed.begin() + bottom + 1);
    return replaceNames(names, std::move(changed));
}

TextStep restoreNames(std::vector<std::string>& names, const std::vector<std::string>& kept) {
    std::vector<std::string> changed = kept;
    // Resizing to names.size() drops kept names past the current rows and pads with empty texts,
    // which meets replaceNames' size rule.
    changed.resize(names.size());
    return replaceNames(names, std::move(changed));
}

}  // namespace orvane::table
