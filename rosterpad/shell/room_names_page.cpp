// The custom room-name page: its grid with its own undo history, the clipboard
// commands that act on it while it shows, the moves, and leaving with Save or
// Cancel.

#include "rosterpad/shell/room_names_page.h"

#include <QAction>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QStackedWidget>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>

#include "rosterpad/shell/invigilator_model.h"
#include "rosterpad/shell/panel_parts.h"
#include "ui_common/desktop.h"
#include "ui_common/gbk_limit.h"
#include "ui_common/qt_text.h"

namespace orvane::rosterpad {

namespace {

// Menu entries start disabled; selectionChanged turns clear, up and down on from the current
// selection.
QAction* menuItem(QMenu* menu, const char* name, const char* text) {
    auto* a = menu->addAction(uiText(text));
    a->setObjectName(QString::fromLatin1(name));
    a->setEnabled(false);
    return a;
}

}  // namespace

// Builds the page top to bottom: a banner, the two-column grid (row number, name) and the Save and
// Cancel buttons. The menu's cut, copy and paste are the toolbar's own actions; only clear and the
// two moves belong to this page.
RoomNamesPage::RoomNamesPage(ExamDocument& doc, const TableCommands& toolbar,
                             ui::Prompter& prompter, ui::Clipboard& clipboard, QWidget* parent)
    : QWidget(parent), doc_(doc), toolbar_(toolbar), prompter_(prompter), clipboard_(clipboard) {
    setObjectName(QStringLiteral("roomNamesPage"));
    auto* v = new QVBoxLayout(this);
    auto* band = label("自定义考场序号或名称编辑中...", this);
    band->setAlignment(Qt::AlignCenter);
    band->setStyleSheet(QStringLiteral(
        "background: #1d5a8e; color: white; font-weight: bold; padding: 6px; border-radius: 4px;"));
    v->addWidget(band);

    // The grid starts with no rows; refresh sizes it to the document's row count.
    grid_ = named(new QTableWidget(0, 2, this), "roomNamesGrid");
    grid_->setHorizontalHeaderLabels({uiText("序号"), uiText("考场序号或名称")});
    grid_->verticalHeader()->hide();
    grid_->verticalHeader()->setDefaultSectionSize(kRowHeight);
    grid_->setColumnWidth(0, 55);
    grid_->setColumnWidth(1, 174);
    grid_->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    // One block at a time, which is the row range the clear, move and clipboard commands act on.
    grid_->setSelectionMode(QAbstractItemView::ContiguousSelection);
    // A refused character's tip shows left of the grid, on the edited row: the
    // grid is too narrow to hold it beside the cell, and below or above it
    // would cover the rows a user clicks next.
    grid_->setItemDelegate(
        new ByteLimitDelegate(static_cast<int>(kCustomRoomNameMaxBytes), grid_, 0));
    grid_->setContextMenuPolicy(Qt::CustomContextMenu);
    // The page sees the grid's key presses first, so Delete and Ctrl+X/C/V run this page's
    // commands.
    grid_->installEventFilter(this);
    v->addWidget(grid_, 1);

    menu_ = named(new QMenu(grid_), "roomNamesMenu");
    menu_->addActions({toolbar_.cut, toolbar_.copy, toolbar_.paste});
    clearItem_ = menuItem(menu_, "roomNamesClearItem", "清除单元格内容 (Del)");
    menu_->addSeparator();
    moveUpItem_ = menuItem(menu_, "roomNamesMoveUpItem", "↑向上移动");
    moveDownItem_ = menuItem(menu_, "roomNamesMoveDownItem", "↓向下移动");

    connect(clearItem_, &QAction::triggered, this, &RoomNamesPage::clear);
    connect(moveUpItem_, &QAction::triggered, this, &RoomNamesPage::moveUp);
    connect(moveDownItem_, &QAction::triggered, this, &RoomNamesPage::moveDown);
    connect(grid_, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& pos) { menu_->popup(grid_->viewport()->mapToGlobal(pos)); });
    connect(grid_, &QTableWidget::cellChanged, this, &RoomNamesPage::nameEdited);
    connect(grid_, &QTableWidget::itemSelectionChanged, this, &RoomNamesPage::selectionChanged);
    // Keeps the open editor so keyPress and finishEditing can tell whether a cell is being typed
    // in; cellEditor_ is a QPointer, so it goes null once the editor is destroyed.
    connect(qobject_cast<ByteLimitDelegate*>(grid_->itemDelegate()),
            &ByteLimitDelegate::editorCreated, this,
            [this](QWidget* editor) { cellEditor_ = editor; });
    // Enter keeps the typed name and goes on to the row below, as in the main table.
    connect(grid_->itemDelegate(), &QAbstractItemDelegate::closeEditor, this,
            [this](QWidget*, QAbstractItemDelegate::EndEditHint hint) {
                // Only the SubmitModelCache hint moves the cursor; finishEditing closes with
                // NoHint and so leaves the current cell alone.
                if (hint != QAbstractItemDelegate::SubmitModelCache) return;
                const int row = grid_->currentRow();
                // On the last row the cursor stays where it is.
                if (row >= 0 && row + 1 < grid_->rowCount()) grid_->setCurrentCell(row + 1, 1);
            });

    auto* buttons = new QHBoxLayout;
    auto* saveButton = button("saveRoomNamesButton", "保存", this);
    auto* cancelButton = button("cancelRoomNamesButton", "取消", this, "不保存修改, 返回");
    buttons->addWidget(saveButton);
    buttons->addWidget(cancelButton);
    v->addLayout(buttons);
    connect(saveButton, &QPushButton::clicked, this, &RoomNamesPage::save);
    connect(cancelButton, &QPushButton::clicked, this, &RoomNamesPage::cancel);
}

// True only when the parent is a QStackedWidget whose current page is this one; the toolbar's
// undo, redo and clear states are set only then.
bool RoomNamesPage::showing() const {
    const auto* stack = qobject_cast<const QStackedWidget*>(parentWidget());
    return stack && stack->currentWidget() == this;
}

// Rebuilds every row from the document: column 0 a number that can be neither edited nor selected,
// column 1 the stored name. updatingGrid_ keeps the cellChanged signals fired by setItem from
// being taken as user edits.
void RoomNamesPage::refresh() {
    updatingGrid_ = true;
    const int rows = doc_.rowCount();
    grid_->setRowCount(rows);
    for (int r = 0; r < rows; ++r) {
        auto* number = new QTableWidgetItem(QString::number(r + 1));
        number->setFlags(Qt::ItemIsEnabled);
        number->setTextAlignment(Qt::AlignCenter);
        number->setBackground(QColor(0xe8, 0xee, 0xf4));
        grid_->setItem(r, 0, number);
        // Grid row r shows customRoomNames[r], so the names must hold at least rowCount() entries.
        const std::string& name = doc_.customRoomNames[static_cast<std::size_t>(r)];
        grid_->setItem(r, 1, new QTableWidgetItem(ui::toQString(name)));
    }
    updatingGrid_ = false;
}

void RoomNamesPage::clearHistory() {
    history_.clear();
}

// Takes 1-based row numbers: {3} rewrites grid row 2. Numbers outside 1..rowCount are skipped, as
// are rows without an item.
void RoomNamesPage::showNames(const std::vector<int>& rows) {
    updatingGrid_ = true;
    for (const int row : rows) {
        if (row < 1 || row > doc_.rowCount()) continue;
        if (QTableWidgetItem* item = grid_->item(row - 1, 1)) {
            item->setText(ui::toQString(doc_.customRoomNames[static_cast<std::size_t>(row - 1)]));
        }
    }
    updatingGrid_ = false;
}

// The step has already changed the names; this only shows the rows it touched, stores it and
// updates the undo buttons. The rows in a step are 1-based, as showNames expects.
void RoomNamesPage::recordStep(table::TextStep step) {
    if (step.empty()) return;  // nothing changed: no step to undo
    std::vector<int> rows;
    for (const table::TextChange& change : step) rows.push_back(change.row);
    showNames(rows);
    history_.record(std::move(step));
    showUndoStates();
    emit modified();  // the names are part of the file
}

void RoomNamesPage::undo() {
    undoOrRedo(false);
}

void RoomNamesPage::redo() {
    undoOrRedo(true);
}

// The history edits the names in place; the rows that changed are found by comparing each position
// with a copy taken before. If an undo swaps names 4 and 5, changed is {4, 5} and only those rows
// are redrawn.
void RoomNamesPage::undoOrRedo(bool redo) {
    finishEditing();  // a name still being typed is the newest step
    std::vector<std::string>& names = doc_.customRoomNames;
    const std::vector<std::string> before = names;
    if (redo) {
        history_.redo(names);
    } else {
        history_.undo(names);
    }
    std::vector<int> changed;
    for (std::size_t i = 0; i < names.size(); ++i) {
        if (names[i] != before[i]) changed.push_back(static_cast<int>(i) + 1);
    }
    showNames(changed);
    showUndoStates();
    // Whether clear and the moves apply depends on the names, so their states are worked out
    // again.
    selectionChanged();
}

void RoomNamesPage::showUndoStates() {
    if (!showing()) return;
    toolbar_.undo->setEnabled(history_.undoEnabled());
    toolbar_.redo->setEnabled(history_.redoEnabled());
}

// Only user edits of the name column count, since refresh and showNames set updatingGrid_ to
// silence their own cellChanged. The text is cut to kCustomRoomNameMaxBytes of GBK before setCell
// stores it at the 1-based row.
void RoomNamesPage::nameEdited(int row, int column) {
    if (updatingGrid_ || column != 1) return;
    const QTableWidgetItem* item = grid_->item(row, column);
    recordStep(table::setCell(
        doc_.customRoomNames, row + 1,
        ui::cutToGbkBytes(item ? item->text() : QString(), kCustomRoomNameMaxBytes)));
    // A name cut to its byte limit shows as stored.
    showNames({row + 1});
    selectionChanged();
}

// Rows are 1-based and columns 0-based. With no selection it falls back to the current cell, or to
// row 1, column 0 when there is none: currentRow -1 gives max(-1, 0) + 1 = 1. Several ranges are
// merged into their bounding box.
RoomNamesPage::Rows RoomNamesPage::selectedRows() const {
    const auto ranges = grid_->selectedRanges();
    if (ranges.isEmpty()) {
        const int r = std::max(grid_->currentRow(), 0) + 1;
        const int c = std::max(grid_->currentColumn(), 0);
        return {r, r, c, c};
    }
    Rows rows{ranges.front().topRow() + 1, ranges.front().topRow() + 1, ranges.front().leftColumn(),
              ranges.front().rightColumn()};
    for (const auto& r : ranges) {
        rows.top = std::min(rows.top, r.topRow() + 1);
        rows.bottom = std::max(rows.bottom, r.bottomRow() + 1);
        rows.left = std::min(rows.left, r.leftColumn());
        rows.right = std::max(rows.right, r.rightColumn());
    }
    return rows;
}

// The toolbar's clear is set only while the page shows; the page's own menu items are always kept
// current.
void RoomNamesPage::selectionChanged() {
    const Rows rows = selectedRows();
    const table::RoomNameSelectionStates s =
        table::roomNameSelectionFeedback(doc_.customRoomNames, rows.top, rows.bottom);
    if (showing()) toolbar_.clear->setEnabled(s.clear);
    clearItem_->setEnabled(s.clear);
    moveUpItem_->setEnabled(s.up);
    moveDownItem_->setEnabled(s.down);
}

// Returning true from keyPress swallows the key; false lets the grid handle it as usual.
bool RoomNamesPage::eventFilter(QObject* watched, QEvent* event) {
    if (watched == grid_ && event->type() == QEvent::KeyPress) {
        return keyPress(static_cast<QKeyEvent*>(event));
    }
    return QWidget::eventFilter(watched, event);
}

// Ctrl+X and Ctrl+C are taken only outside an editor, so an open editor keeps its own text cut and
// copy. Ctrl+V is taken outside an editor, and inside one when the clipboard holds several lines,
// so a multi-line paste fills rows instead of one cell.
bool RoomNamesPage::keyPress(QKeyEvent* key) {
    bool editing = false;  // a cell editor is open
    if (cellEditor_ && cellEditor_->isVisible()) editing = true;
    if (key->key() == Qt::Key_Delete && key->modifiers() == Qt::NoModifier) {
        // toolbar_.clear's state is the one selectionChanged last set for this page.
        if (!editing && toolbar_.clear->isEnabled()) clear();
        return false;  // the key still reaches the grid
    }
    // Only Ctrl alone counts; Ctrl+Shift and other mixes reach the grid.
    if (key->modifiers() != Qt::ControlModifier) return false;
    if (key->key() == Qt::Key_X && !editing) {
        cut();
        return true;
    }
    if (key->key() == Qt::Key_C && !editing) {
        copy();
        return true;
    }
    if (key->key() == Qt::Key_V && (!editing || clipboard_.text().contains(QLatin1Char('\n')))) {
        paste();
        return true;
    }
    return false;
}

// Rows become lines joined by CRLF, cells joined by tabs: names A and B in rows 2-3 of column 1
// give "A\r\nB". A selection that takes in column 0 copies the numbers too.
void RoomNamesPage::copy() {
    const Rows rows = selectedRows();
    QStringList lines;
    for (int r = rows.top; r <= rows.bottom; ++r) {
        QStringList cells;
        for (int c = rows.left; c <= rows.right; ++c) {
            const QTableWidgetItem* item = grid_->item(r - 1, c);
            cells << (item ? item->text() : QString());
        }
        lines << cells.join(QLatin1Char('\t'));
    }
    clipboard_.setText(lines.join(QStringLiteral("\r\n")));
}

// Copies first, so the clipboard holds the names before they are cleared. Only a selection
// reaching column 1 clears anything; numbers alone are copied and kept.
void RoomNamesPage::cut() {
    copy();
    const Rows rows = selectedRows();
    if (rows.right >= 1) {
        recordStep(table::clearColumnRows(doc_.customRoomNames, rows.top, rows.bottom));
    }
    selectionChanged();
    emit modified();
}

// An empty clipboard does nothing. The lines go into the rows from the selection's top row down;
// refused lines are reported after the accepted names are shown.
void RoomNamesPage::paste() {
    const QString text = clipboard_.text();
    if (text.isEmpty()) return;
    const Rows rows = selectedRows();
    // The first field of each line, one line per row; a line with characters
    // GBK cannot hold is refused rather than stored with question marks.
    const QByteArray utf8 = text.toUtf8();
    table::ColumnPasteResult pasted = table::pasteIntoColumn(
        doc_.customRoomNames, rows.top,
        std::string_view(utf8.constData(), static_cast<std::size_t>(utf8.size())));
    recordStep(std::move(pasted.step));
    selectionChanged();
    emit modified();
    reportRefusedCells(prompter_, window(), pasted.refused);
}

// Empties the name of every selected row, then turns clear and both moves off at once rather than
// asking the feedback function again.
void RoomNamesPage::clear() {
    const Rows rows = selectedRows();
    recordStep(table::clearColumnRows(doc_.customRoomNames, rows.top, rows.bottom));
    toolbar_.clear->setEnabled(false);
    for (QAction* item : {clearItem_, moveUpItem_, moveDownItem_}) item->setEnabled(false);
}

// A block that starts at row 1 cannot go up. The selection follows the block: rows 3-4 (grid 2-3)
// are selected again as grid 1-2, hence top - 2. Moving into row 1 scrolls to the top.
void RoomNamesPage::moveUp() {
    const Rows rows = selectedRows();
    if (rows.top < 2) return;
    recordStep(table::moveRowsUp(doc_.customRoomNames, rows.top, rows.bottom));
    grid_->clearSelection();
    grid_->setRangeSelected(QTableWidgetSelectionRange(rows.top - 2, 1, rows.bottom - 2, 1), true);
    selectionChanged();
    if (rows.top == 2) grid_->scrollToTop();
}

// A block that ends on the last row cannot go down. Rows 3-4 (grid 2-3) are selected again as grid
// 3-4, so the 1-based top serves as the new 0-based top.
void RoomNamesPage::moveDown() {
    const Rows rows = selectedRows();
    if (rows.bottom >= doc_.rowCount()) return;
    recordStep(table::moveRowsDown(doc_.customRoomNames, rows.top, rows.bottom));
    grid_->clearSelection();
    grid_->setRangeSelected(QTableWidgetSelectionRange(rows.top, 1, rows.bottom, 1), true);
    selectionChanged();
}

// The grid is rebuilt only when its row count differs from the document's. namesOnEntry_ is the
// snapshot that cancel goes back to.
void RoomNamesPage::enter() {
    if (grid_->rowCount() != doc_.rowCount()) refresh();
    namesOnEntry_ = doc_.customRoomNames;
    showUndoStates();
    // The cursor starts in the name column, ready for typing.
    if (grid_->currentColumn() != 1 && grid_->rowCount() > 0) {
        grid_->setCurrentCell(std::max(grid_->currentRow(), 0), 1);
    }
    grid_->setFocus();
}

// The open edit is committed first, so a name still being typed is kept.
void RoomNamesPage::save() {
    finishEditing();
    emit closed();
}

// Emitting the delegate's commitData and closeEditor does what leaving the cell does: the text
// reaches the item, cellChanged runs nameEdited, and the editor closes. With NoHint the
// closeEditor handler does not move the cursor.
void RoomNamesPage::finishEditing() {
    QWidget* editor = cellEditor_;
    if (!editor || editor->isHidden()) return;
    QAbstractItemDelegate* delegate = grid_->itemDelegate();
    emit delegate->commitData(editor);
    emit delegate->closeEditor(editor, QAbstractItemDelegate::NoHint);
}

// restoreNames gives the step back to namesOnEntry_; if nothing changed the step is empty and
// recordStep neither stores it nor emits modified.
void RoomNamesPage::cancel() {
    finishEditing();
    // Going back is a step of the page's history too, so that its undo and redo
    // keep finding the names where they left them.
    recordStep(table::restoreNames(doc_.customRoomNames, namesOnEntry_));
    emit closed();
}

}  // namespace orvane::rosterpad
