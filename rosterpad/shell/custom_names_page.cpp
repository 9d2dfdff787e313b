// The custom room-name page: its grid with its own undo history, the clipboard
// commands that act on it while it shows, the moves, and leaving with Save or
// Cancel.

#include <QAction>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QStackedWidget>
#include <QTableView>
#include <QTableWidget>
#include <QToolButton>
#include <algorithm>

#include "rosterpad/shell/editor_window.h"
#include "rosterpad/table/text_column_undo.h"
#include "ui_common/desktop.h"
#include "ui_common/gbk_limit.h"
#include "ui_common/qt_text.h"

namespace orvane::rosterpad {

// Index 1 of rightPages_ is the room-name page; the toolbar dispatch at the end of this file and
// the enabling of shared actions depend on this test.
bool EditorWindow::customPageShowing() const {
    return rightPages_->currentIndex() == 1;
}

void EditorWindow::refreshCustomGrid() {
    // The flag keeps onRoomNameEdited from treating each setItem below as a user edit and
    // recording it as an undo step.
    updatingCustomGrid_ = true;
    const int rows = doc_.rowCount();
    roomNamesGrid_->setRowCount(rows);
    for (int r = 0; r < rows; ++r) {
        auto* number = new QTableWidgetItem(QString::number(r + 1));
        // Enabled only: the number cell can be neither selected nor edited.
        number->setFlags(Qt::ItemIsEnabled);
        number->setTextAlignment(Qt::AlignCenter);
        number->setBackground(QColor(0xe8, 0xee, 0xf4));
        roomNamesGrid_->setItem(r, 0, number);
        // This needs customRoomNames to hold at least rowCount() entries.
        const std::string& name = doc_.customRoomNames[static_cast<std::size_t>(r)];
        roomNamesGrid_->setItem(r, 1, new QTableWidgetItem(ui::toQString(name)));
    }
    updatingCustomGrid_ = false;
}

// Rows are 1-based; rows out of range and rows without a name item are skipped. For example, row 3
// updates grid row 2.
void EditorWindow::showCustomNames(const std::vector<int>& rows) {
    updatingCustomGrid_ = true;
    for (const int row : rows) {
        if (row < 1 || row > doc_.rowCount()) continue;
        if (QTableWidgetItem* item = roomNamesGrid_->item(row - 1, 1)) {
            item->setText(ui::toQString(doc_.customRoomNames[static_cast<std::size_t>(row - 1)]));
        }
    }
    updatingCustomGrid_ = false;
}

void EditorWindow::recordCustomStep(table::TextStep step) {
    // An empty step also leaves the document unmodified.
    if (step.empty()) return;  // nothing changed: no step to undo
    std::vector<int> rows;
    for (const table::TextChange& change : step) rows.push_back(change.row);
    showCustomNames(rows);
    roomNamesUndo_.record(std::move(step));
    showRoomNamesUndoStates();
    markModified();  // the names are part of the file
}

void EditorWindow::customUndoRedo(bool redo) {
    finishCustomEditing();  // a name still being typed is the newest step
    std::vector<std::string>& names = doc_.customRoomNames;
    // The copy is compared with the result so that only rows the step changed are redrawn. For
    // example, an undo that restores row 5 gives changed = {5}. The comparison assumes undo and
    // redo keep the list the same length.
    const std::vector<std::string> before = names;
    if (redo) {
        roomNamesUndo_.redo(names);
    } else {
        roomNamesUndo_.undo(names);
    }
    std::vector<int> changed;
    for (std::size_t i = 0; i < names.size(); ++i) {
        if (names[i] != before[i]) changed.push_back(static_cast<int>(i) + 1);
    }
    showCustomNames(changed);
    showRoomNamesUndoStates();
    onRoomNamesSelectionChanged();
}

void EditorWindow::showRoomNamesUndoStates() {
    // The undo and redo actions are shared with the table, so they are touched only while this
    // page holds the toolbar.
    if (!customPageShowing()) return;
    undoAction_->setEnabled(roomNamesUndo_.undoEnabled());
    redoAction_->setEnabled(roomNamesUndo_.redoEnabled());
}

void EditorWindow::onRoomNameEdited(int row, int column) {
    if (updatingCustomGrid_ || column != 1) return;
    const QTableWidgetItem* item = roomNamesGrid_->item(row, column);
    // setCell takes the 1-based row, and the text is first cut to kCustomRoomNameMaxBytes GBK
    // bytes.
    recordCustomStep(table::setCell(
        doc_.customRoomNames, row + 1,
        ui::cutToGbkBytes(item ? item->text() : QString(), kCustomRoomNameMaxBytes)));
    // A name cut to its byte limit shows as stored.
    showCustomNames({row + 1});
    onRoomNamesSelectionChanged();
}

// Gives rows 1-based and columns as 0-based grid columns, as the bounding box of all selected
// ranges. For example, ranges over grid rows 2–3 and 6 give top 3 and bottom 7. With no selection
// it falls back to the current cell, clamped to row and column 0.
void EditorWindow::customSelectionRows(int& top, int& bottom, int& left, int& right) const {
    const auto ranges = roomNamesGrid_->selectedRanges();
    if (ranges.isEmpty()) {
        const int r = std::max(roomNamesGrid_->currentRow(), 0);
        top = bottom = r + 1;
        left = right = std::max(roomNamesGrid_->currentColumn(), 0);
        return;
    }
    top = bottom = ranges.front().topRow() + 1;
    left = ranges.front().leftColumn();
    right = ranges.front().rightColumn();
    for (const auto& r : ranges) {
        top = std::min(top, r.topRow() + 1);
        bottom = std::max(bottom, r.bottomRow() + 1);
        left = std::min(left, r.leftColumn());
        right = std::max(right, r.rightColumn());
    }
}

void EditorWindow::onRoomNamesSelectionChanged() {
    int top, bottom, left, right;
    customSelectionRows(top, bottom, left, right);
    const table::RoomNameSelectionStates s =
        table::roomNameSelectionFeedback(doc_.customRoomNames, top, bottom);
    // The clear item on the page always follows the selection; the shared clear action follows it
    // only while the page shows.
    if (customPageShowing()) clearAction_->setEnabled(s.clear);
    roomNamesClearItem_->setEnabled(s.clear);
    roomNamesMoveUpItem_->setEnabled(s.up);
    roomNamesMoveDownItem_->setEnabled(s.down);
}

// Returns true when the key is used up here. Cut and Copy are left to an open cell editor, and so
// is Paste of a single line. A clipboard holding several lines is still pasted into the column.
bool EditorWindow::roomNamesKeyPress(QKeyEvent* key) {
    bool editing = false;  // a cell editor is open
    if (roomNamesEditor_ && roomNamesEditor_->isVisible()) editing = true;
    if (key->key() == Qt::Key_Delete && key->modifiers() == Qt::NoModifier) {
        if (!editing && clearAction_->isEnabled()) customClear();
        return false;  // the key still reaches the grid
    }
    // Exactly Ctrl: Ctrl+Shift+C and similar keys pass through.
    if (key->modifiers() != Qt::ControlModifier) return false;
    if (key->key() == Qt::Key_X && !editing) {
        customCut();
        return true;
    }
    if (key->key() == Qt::Key_C && !editing) {
        customCopy();
        return true;
    }
    if (key->key() == Qt::Key_V &&
        (!editing || services_.clipboard.text().contains(QLatin1Char('\n')))) {
        customPaste();
        return true;
    }
    return false;
}

void EditorWindow::customCopy() {
    int top, bottom, left, right;
    customSelectionRows(top, bottom, left, right);
    QStringList lines;
    for (int r = top; r <= bottom; ++r) {
        QStringList cells;
        for (int c = left; c <= right; ++c) {
            // When the selection includes column 0, the row numbers are copied too.
            const QTableWidgetItem* item = roomNamesGrid_->item(r - 1, c);
            cells << (item ? item->text() : QString());
        }
        lines << cells.join(QLatin1Char('\t'));
    }
    // Cells are separated by tabs and lines by CRLF, with no line break after the last line.
    services_.clipboard.setText(lines.join(QStringLiteral("\r\n")));
}

void EditorWindow::customCut() {
    customCopy();
    int top, bottom, left, right;
    customSelectionRows(top, bottom, left, right);
    // right >= 1 means the selection reaches the name column. A selection of only the number
    // column is copied, but nothing is cleared.
    if (right >= 1) recordCustomStep(table::clearColumnRows(doc_.customRoomNames, top, bottom));
    onRoomNamesSelectionChanged();
    markModified();
}

void EditorWindow::customPaste() {
    const QString text = services_.clipboard.text();
    // An empty clipboard changes nothing and marks nothing as modified.
    if (text.isEmpty()) return;
    int top, bottom, left, right;
    customSelectionRows(top, bottom, left, right);
    // The first field of each line, one line per row; a line with characters
    // GBK cannot hold is refused rather than stored with question marks.
    const QByteArray utf8 = text.toUtf8();
    // Only top is used: the pasted lines fill rows downwards from the first selected row, whatever
    // the size of the selection.
    table::ColumnPasteResult pasted = table::pasteIntoColumn(
        doc_.customRoomNames, top,
        std::string_view(utf8.constData(), static_cast<std::size_t>(utf8.size())));
    recordCustomStep(std::move(pasted.step));
    onRoomNamesSelectionChanged();
    markModified();
    // Refused lines are reported after the accepted ones have been stored as one undo step.
    reportRefusedCells(pasted.refused);
}

void EditorWindow::customClear() {
    int top, bottom, left, right;
    customSelectionRows(top, bottom, left, right);
    recordCustomStep(table::clearColumnRows(doc_.customRoomNames, top, bottom));
    // The clear and move controls stay off until the next selection change works them out again.
    clearAction_->setEnabled(false);
    roomNamesClearItem_->setEnabled(false);
    roomNamesMoveUpItem_->setEnabled(false);
    roomNamesMoveDownItem_->setEnabled(false);
}

void EditorWindow::onRoomNamesMoveUp() {
    int top, bottom, left, right;
    customSelectionRows(top, bottom, left, right);
    // Row 1 cannot move up.
    if (top < 2) return;
    recordCustomStep(table::moveRowsUp(doc_.customRoomNames, top, bottom));
    roomNamesGrid_->clearSelection();
    // The selection follows the block one row up. Grid rows are 0-based, so 1-based rows 3–4 move
    // to 2–3, which is grid rows top-2 = 1 to bottom-2 = 2.
    roomNamesGrid_->setRangeSelected(QTableWidgetSelectionRange(top - 2, 1, bottom - 2, 1), true);
    onRoomNamesSelectionChanged();
    if (top == 2) roomNamesGrid_->scrollToTop();
}

void EditorWindow::onRoomNamesMoveDown() {
    int top, bottom, left, right;
    customSelectionRows(top, bottom, left, right);
    // The last row cannot move down.
    if (bottom >= doc_.rowCount()) return;
    recordCustomStep(table::moveRowsDown(doc_.customRoomNames, top, bottom));
    roomNamesGrid_->clearSelection();
    // Selects the block one row down. 1-based rows 3–4 become 4–5, which is grid rows 3–4, that is
    // top to bottom unchanged.
    roomNamesGrid_->setRangeSelected(QTableWidgetSelectionRange(top, 1, bottom, 1), true);
    onRoomNamesSelectionChanged();
}

void EditorWindow::onEditRoomNamesClicked() {
    // The table's row count may have changed since the grid was last built.
    if (roomNamesGrid_->rowCount() != doc_.rowCount()) refreshCustomGrid();
    // Kept for Cancel, which restores these names as a new step in the page's history.
    rememberedCustomNames_ = doc_.customRoomNames;
    rightPages_->setCurrentIndex(1);
    showRoomNamesUndoStates();
    for (QAction* a : {cutAction_, copyAction_, pasteAction_, clearAction_}) a->setEnabled(true);
    // While the page shows, the table and its marking buttons are unavailable; leaveCustomPage
    // enables the table again.
    for (QToolButton* b : {markMaleButton_, markFemaleButton_, unmarkButton_}) b->setEnabled(false);
    invigilatorTable_->setEnabled(false);
    roomNamesNotice_->show();
    // The cursor starts in the name column, ready for typing.
    if (roomNamesGrid_->currentColumn() != 1 && roomNamesGrid_->rowCount() > 0) {
        roomNamesGrid_->setCurrentCell(std::max(roomNamesGrid_->currentRow(), 0), 1);
    }
    roomNamesGrid_->setFocus();
}

void EditorWindow::leaveCustomPage() {
    // The table's selection feedback and undo states are shown again, because the page had taken
    // over the shared actions.
    showTableSelectionFeedback();
    showUndoRedoStates();
    rightPages_->setCurrentIndex(0);
    invigilatorTable_->setEnabled(true);
    invigilatorTable_->setFocus();
    roomNamesNotice_->hide();
    // Leaving by Save or by Cancel always marks the document as modified.
    markModified();
}

void EditorWindow::onSaveRoomNamesClicked() {
    finishCustomEditing();
    leaveCustomPage();
}

void EditorWindow::finishCustomEditing() {
    QWidget* editor = roomNamesEditor_;
    if (!editor || editor->isHidden()) return;
    QAbstractItemDelegate* delegate = roomNamesGrid_->itemDelegate();
    // commitData writes the editor's text into its item and closeEditor closes the editor; NoHint
    // leaves the current cell where it is.
    emit delegate->commitData(editor);
    emit delegate->closeEditor(editor, QAbstractItemDelegate::NoHint);
}

void EditorWindow::onCancelRoomNamesClicked() {
    finishCustomEditing();
    // Going back is a step of the page's history too, so that its undo and redo
    // keep finding the names where they left them.
    recordCustomStep(table::restoreNames(doc_.customRoomNames, rememberedCustomNames_));
    leaveCustomPage();
}

// ---------------------------------------------------------------- toolbar dispatch

void EditorWindow::onUndo() {
    // The shared undo and redo go to whichever history belongs to the page that shows; the
    // document is marked as modified either way.
    if (customPageShowing()) {
        customUndoRedo(false);
    } else {
        undoTableStep();
    }
    markModified();
}

void EditorWindow::onRedo() {
    if (customPageShowing()) {
        customUndoRedo(true);
    } else {
        redoTableStep();
    }
    markModified();
}

void EditorWindow::onCut() {
    // Cut, Copy, Paste and Clear follow the same routing as Undo and Redo.
    customPageShowing() ? customCut() : tableCut();
}
void EditorWindow::onCopy() {
    customPageShowing() ? customCopy() : tableCopy();
}
void EditorWindow::onPaste() {
    customPageShowing() ? customPaste() : tablePaste();
}
void EditorWindow::onClear() {
    customPageShowing() ? customClear() : tableClear();
}

}  // namespace orvane::rosterpad
