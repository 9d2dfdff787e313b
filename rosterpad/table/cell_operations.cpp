/*
 * Carries out the teacher-cell commands directly on an ExamDocument. Most of them first pass the
 * selection through teacherPart, which confines it to the teacher cells: rows 1 to rowCount, and
 * columns kSchoolAColumn to kSchoolBColumn. Names are held as GBK and turned into UTF-8 for the
 * clipboard; on paste they are turned back, and any cell with characters GBK cannot hold is
 * refused. Nothing here touches widgets. Each command returns what changed (a flag, a MoveResult
 * or a PasteResult), or updates a CommandStates, for the window to act on.
 */
#include "rosterpad/table/cell_operations.h"

#include <unicode/utf8.h>

#include <algorithm>

#include "rosterpad/table/clipboard_text.h"
#include "rosterpad/table/statistics.h"
#include "shared/gbk.h"

namespace orvane::table {
namespace {

// buf holds U8_MAX_LENGTH bytes, enough for any single code point. The reserve of three bytes per
// character is only a starting size, and append grows the string past it.
std::string toUtf8(const std::u32string& chars) {
    std::string out;
    out.reserve(chars.size() * 3);
    for (char32_t c : chars) {
        uint8_t buf[U8_MAX_LENGTH];
        int32_t len = 0;
        U8_APPEND_UNSAFE(buf, len, static_cast<UChar32>(c));
        out.append(reinterpret_cast<const char*>(buf), static_cast<std::size_t>(len));
    }
    return out;
}

// Marks are used only when the decoded grid matches the parsed text line for line and field for
// field. Two lines of two fields against a grid of two then one do not match.
bool sameShape(const MarkGrid& marks, const ClipboardGrid& grid) {
    if (marks.size() != grid.size()) return false;
    for (std::size_t i = 0; i < grid.size(); ++i)
        if (marks[i].size() != grid[i].size()) return false;
    return true;
}

}  // namespace

CopiedCells copyCells(const ExamDocument& doc, CellRect selection) {
    const CellRect r = teacherPart(selection, doc.rowCount());
    ClipboardGrid texts;
    MarkGrid marks;
    for (int row = r.top; row <= r.bottom; ++row) {
        std::vector<std::string> line;
        std::vector<SexMark> lineMarks;
        for (int c = r.left; c <= r.right; ++c) {
            const Teacher& t = doc.teacher(row, c);
            line.push_back(gbk::toUtf8(t.name));
            lineMarks.push_back(t.mark);
        }
        texts.push_back(std::move(line));
        marks.push_back(std::move(lineMarks));
    }
    // An empty teacher part yields no lines, and the result is an empty text with an empty
    // payload.
    if (texts.empty()) return {};
    return {formatClipboardText(texts), encodeMarks(marks)};
}

CopiedCells cutCells(ExamDocument& doc, CellRect selection) {
    // The copy must come before the clear; the other order would copy empty cells.
    CopiedCells copied = copyCells(doc, selection);
    clearCells(doc, selection);
    return copied;
}

void clearCells(ExamDocument& doc, CellRect selection) {
    const CellRect r = teacherPart(selection, doc.rowCount());
    for (int c = r.left; c <= r.right; ++c)
        for (int row = r.top; row <= r.bottom; ++row) doc.teacher(row, c) = Teacher{};
}

void applyAfterClear(CommandStates& states) {
    // After a clear the selected cells are empty, so Clear and all the mark commands, both buttons
    // and popup items, are turned off.
    states.clear = false;
    states.marks = states.menuMarks = MarkStates{};
}

PasteResult pasteCells(ExamDocument& doc, CellRect selection, std::string_view clipboardText,
                       std::string_view lastCopyText, std::string_view marksPayload) {
    PasteResult result;
    const int n = doc.rowCount();
    // The anchor is clamped into the teacher part. A selection starting at column 0 and row 0
    // gives an anchor at (kSchoolAColumn, 1).
    const Cell anchor{std::max(selection.left, kSchoolAColumn), std::max(selection.top, 1)};
    result.feedbackSelection = singleCell(anchor.column, anchor.row);
    // right below left and bottom below top mark an empty area for the early return.
    result.area = {anchor.column, anchor.row, anchor.column - 1, anchor.row - 1};  // empty
    if (clipboardText.empty() || anchor.row > n || anchor.column > kSchoolBColumn) return result;

    const ClipboardGrid grid = parseClipboardText(clipboardText);
    // Any line with two or more fields widens the area to two columns, clipped at school B. Three
    // two-field lines anchored on school B therefore cover only column B and three rows, cut at
    // row n.
    const bool twoWide =
        std::any_of(grid.begin(), grid.end(), [](const auto& line) { return line.size() > 1; });
    const int lines = static_cast<int>(grid.size());
    result.area = {anchor.column, anchor.row,
                   std::min(anchor.column + (twoWide ? 1 : 0), kSchoolBColumn),
                   std::min(anchor.row + lines - 1, n)};

    std::optional<MarkGrid> marks;
    // The marks are trusted only when the clipboard still holds exactly the text read back after
    // the last copy.
    if (clipboardText == lastCopyText) {
        marks = decodeMarks(marksPayload);
        if (marks && !sameShape(*marks, grid)) marks.reset();
    }

    for (int i = 0; i < lines && anchor.row + i <= n; ++i) {
        const auto& line = grid[static_cast<std::size_t>(i)];
        for (int j = 0; j < static_cast<int>(line.size()) && anchor.column + j <= kSchoolBColumn;
             ++j) {
            const Cell cell{anchor.column + j, anchor.row + i};
            gbk::Encoded encoded = gbk::fromUtf8(line[static_cast<std::size_t>(j)]);
            // A refused cell keeps its old name and mark, while the other cells are still written.
            if (!encoded.ok()) {
                result.refused.push_back({cell, std::move(encoded.unmappable)});
                continue;
            }
            Teacher& t = doc.teacher(cell.row, cell.column);
            // Each name is cut to kTeacherNameMaxBytes bytes with gbk::cutToBytes.
            t.name = std::string(gbk::cutToBytes(encoded.bytes, kTeacherNameMaxBytes));
            t.mark = marks ? (*marks)[static_cast<std::size_t>(i)][static_cast<std::size_t>(j)]
                           : SexMark::Unmarked;
            result.written = true;
        }
    }
    return result;
}

std::string refusedCellsMessage(const std::vector<RefusedCell>& refused) {
    // The message lists at most ten cells, and adds the total when there are more.
    constexpr std::size_t kListed = 10;
    std::string text = "以下单元格含有无法保存的字符，未粘贴，保持原样：";
    for (std::size_t i = 0; i < refused.size() && i < kListed; ++i) {
        const RefusedCell& r = refused[i];
        text += "\n第 " + std::to_string(r.cell.row) + " 组 ";
        text += r.cell.column == kSchoolAColumn   ? "甲校"
                : r.cell.column == kSchoolBColumn ? "乙校"
                                                  : "考场名称";
        text += "：" + toUtf8(r.characters);
    }
    if (refused.size() > kListed) text += "\n……共 " + std::to_string(refused.size()) + " 个单元格";
    return text;
}

bool setMarks(ExamDocument& doc, CellRect selection, SexMark mark) {
    const CellRect r = teacherPart(selection, doc.rowCount());
    if (isEmptyRect(r)) return false;
    // The first pass stops at the first cell without the mark. If every cell already has it,
    // nothing is written.
    bool allHaveIt = true;
    for (int c = r.left; c <= r.right && allHaveIt; ++c)
        for (int row = r.top; row <= r.bottom && allHaveIt; ++row)
            allHaveIt = doc.teacher(row, c).mark == mark;
    if (allHaveIt) return false;
    for (int c = r.left; c <= r.right; ++c) {
        for (int row = r.top; row <= r.bottom; ++row) {
            Teacher& t = doc.teacher(row, c);
            // A cell with an empty name always becomes Unmarked, whatever mark was asked for.
            t.mark = isEmptyName(t.name) ? SexMark::Unmarked : mark;
        }
    }
    return true;
}

void applyAfterMark(CommandStates& states, SexMark mark) {
    // Each of the three states is true except the one for the mark just applied.
    states.marks = {mark != SexMark::Male, mark != SexMark::Female, mark != SexMark::Unmarked};
}

std::optional<MoveResult> moveUp(ExamDocument& doc, CellRect selection) {
    const CellRect r = teacherPart(selection, doc.rowCount());
    if (isEmptyRect(r) || r.top <= 1) return std::nullopt;
    for (int c = r.left; c <= r.right; ++c) {
        // The move is a rotation per column. With rows 3 to 5 selected, row 2 is saved, rows 3, 4
        // and 5 move up to 2, 3 and 4, and the saved teacher goes to row 5. The new selection is
        // rows 2 to 4, and it asks to scroll only when it now starts at row 1.
        const Teacher above = doc.teacher(r.top - 1, c);
        for (int row = r.top - 1; row < r.bottom; ++row)
            doc.teacher(row, c) = doc.teacher(row + 1, c);
        doc.teacher(r.bottom, c) = above;
    }
    return MoveResult{{r.left, r.top - 1, r.right, r.bottom - 1}, r.top == 2};
}

std::optional<MoveResult> moveDown(ExamDocument& doc, CellRect selection) {
    const CellRect r = teacherPart(selection, doc.rowCount());
    // This is the mirror of moveUp: the teacher below the block goes to its top. The block cannot
    // move once its bottom is the last row.
    if (isEmptyRect(r) || r.bottom >= doc.rowCount()) return std::nullopt;
    for (int c = r.left; c <= r.right; ++c) {
        const Teacher below = doc.teacher(r.bottom + 1, c);
        for (int row = r.bottom + 1; row > r.top; --row)
            doc.teacher(row, c) = doc.teacher(row - 1, c);
        doc.teacher(r.top, c) = below;
    }
    return MoveResult{{r.left, r.top + 1, r.right, r.bottom + 1}, false};
}

namespace {

void swapSchools(ExamDocument& doc, const CellRect& r) {
    for (int row = r.top; row <= r.bottom; ++row) {
        // rows is indexed from 0 while grid rows start at 1. The swap exchanges both teachers of
        // each row, names and marks.
        GroupRow& g = doc.rows[static_cast<std::size_t>(row - 1)];
        std::swap(g.teacherA, g.teacherB);
    }
}

}  // namespace

std::optional<MoveResult> moveLeft(ExamDocument& doc, CellRect selection) {
    const CellRect r = teacherPart(selection, doc.rowCount());
    // After teacherPart has clipped the right edge, a left edge at school B means the selection
    // lies wholly in column B. The moved teachers are then selected in column A.
    if (isEmptyRect(r) || r.left != kSchoolBColumn) return std::nullopt;
    swapSchools(doc, r);
    return MoveResult{{kSchoolAColumn, r.top, kSchoolAColumn, r.bottom}, false};
}

std::optional<MoveResult> moveRight(ExamDocument& doc, CellRect selection) {
    const CellRect r = teacherPart(selection, doc.rowCount());
    if (isEmptyRect(r) || r.right != kSchoolAColumn) return std::nullopt;
    swapSchools(doc, r);
    return MoveResult{{kSchoolBColumn, r.top, kSchoolBColumn, r.bottom}, false};
}

KeyDecision decideTableKey(TableKey key, bool editorOpen, const CommandStates& states,
                           bool pasteMulti) {
    // Delete, Ctrl+X and Ctrl+C act only when no cell editor is open. Ctrl+V also works inside an
    // editor when the text spans several lines, and a paste always runs under the guard. Delete
    // leaves consumeKey false, so the grid also sees the key.
    switch (key) {
        case TableKey::Delete:
            if (!editorOpen && states.clear) return {KeyCommand::Clear, false, false};
            break;
        case TableKey::CtrlX:
            if (!editorOpen && states.cut) return {KeyCommand::Cut, true, false};
            break;
        case TableKey::CtrlC:
            if (!editorOpen && states.copy) return {KeyCommand::Copy, true, false};
            break;
        case TableKey::CtrlV:
            if (states.paste && (pasteMulti || !editorOpen)) return {KeyCommand::Paste, true, true};
            break;
        case TableKey::Other:
            break;
    }
    return {};
}

}  // namespace orvane::table
