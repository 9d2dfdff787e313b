// Editing the invigilator table: the selection feedback, the
// statistics, the edit log with undo and redo, cut, copy, paste, clear, the
// marks, the moves, the keyboard shortcuts inside and outside the in-place
// editor, and the search. The rules live in rosterpad/table; this file reads
// the grid, calls them and shows the result.

#include <QAction>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QMimeData>
#include <QTableView>
#include <QToolButton>
#include <climits>

#include "rosterpad/shell/invigilator_model.h"
#include "rosterpad/shell/side_boxes.h"
#include "rosterpad/shell/table_area.h"
#include "rosterpad/table/cell_operations.h"
#include "rosterpad/table/clipboard_text.h"
#include "ui_common/desktop.h"
#include "ui_common/prompter.h"
#include "ui_common/qt_text.h"

namespace orvane::rosterpad {

namespace {

QString latin(std::string_view name) {
    return QString::fromLatin1(name.data(), static_cast<qsizetype>(name.size()));
}

std::string utf8(const QString& s) {
    const QByteArray bytes = s.toUtf8();
    return std::string(bytes.constData(), static_cast<std::size_t>(bytes.size()));
}

enum Move { Up, Down, Left, Right };

}  // namespace

void TableArea::connectTable() {
    connect(view_->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &TableArea::selectionChanged);
    connect(view_->selectionModel(), &QItemSelectionModel::currentChanged, this,
            &TableArea::selectionChanged);
    view_->installEventFilter(this);
    // A name typed into a cell: one step of the log, counted and offered for
    // marking at once.
    connect(model_, &InvigilatorModel::cellEdited, this, [this](int, int) {
        finishCommand(table::TableCommand::TypeInCell);
        if (!otherPage_) showFeedback();
    });

    auto* delegate = qobject_cast<ByteLimitDelegate*>(view_->itemDelegate());
    connect(delegate, &ByteLimitDelegate::editorCreated, this, [this](QWidget* editor) {
        cellEditor_ = editor;
        editor->installEventFilter(this);
    });
    // Enter keeps the typed name and goes on to the cell below, as in a spreadsheet.
    connect(delegate, &QAbstractItemDelegate::closeEditor, this,
            [this](QWidget*, QAbstractItemDelegate::EndEditHint hint) {
                if (hint != QAbstractItemDelegate::SubmitModelCache) return;
                const QModelIndex current = view_->currentIndex();
                if (current.isValid() && current.row() + 1 < model_->rowCount()) {
                    setCurrentCell(current.column(), current.row() + 2);
                }
            });
    connect(search_, &SearchBox::found, this, &TableArea::showFoundCell);
}

// ---------------------------------------------------------------- selection feedback

table::CellRect TableArea::selection() const {
    const QItemSelection selection = view_->selectionModel()->selection();
    if (selection.isEmpty()) {
        const QModelIndex current = view_->currentIndex();
        if (!current.isValid()) return {0, 0, 0, 0};  // no cell: nothing is offered
        return table::singleCell(current.column(), current.row() + 1);
    }
    table::CellRect r{INT_MAX, INT_MAX, -1, -1};
    for (const QItemSelectionRange& range : selection) {
        r.left = std::min(r.left, range.left());
        r.right = std::max(r.right, range.right());
        r.top = std::min(r.top, range.top() + 1);
        r.bottom = std::max(r.bottom, range.bottom() + 1);
    }
    return r;
}

int TableArea::topRow() const {
    const int row = view_->rowAt(0);
    return row < 0 ? 1 : row + 1;
}

void TableArea::selectRect(const table::CellRect& r) {
    if (r.top < 1 || r.bottom > doc_.rowCount()) return;
    selectionFeedbackPaused_ = true;
    QItemSelectionModel* sm = view_->selectionModel();
    const QModelIndex topLeft = model_->index(r.top - 1, r.left);
    const QModelIndex bottomRight = model_->index(r.bottom - 1, r.right);
    sm->setCurrentIndex(bottomRight, QItemSelectionModel::NoUpdate);
    sm->select(QItemSelection(topLeft, bottomRight), QItemSelectionModel::ClearAndSelect);
    selectionFeedbackPaused_ = false;
}

void TableArea::selectionChanged() {
    // Moves and undo set the selection themselves and run the feedback they need;
    // while another page has the toolbar, the toolbar serves that page.
    if (selectionFeedbackPaused_ || otherPage_) return;
    showFeedback();
}

void TableArea::showSelectionFeedback(const table::CellRect& rect) {
    states_ = table::selectionFeedback(doc_, rect, clipboardHasText());
    applyCommandStates();
    emit targetChanged(states_.sortUi, ui::toQString(states_.sortUi ? states_.targetLabel
                                                                    : table::noTargetLabel()));
}

void TableArea::showFeedback() {
    showSelectionFeedback(selection());
}

void TableArea::applyCommandStates() {
    const table::CommandStates& s = states_;
    const TableCommands& c = commands_;
    const std::pair<QAction*, bool> commands[] = {{c.cut, s.cut},
                                                  {c.copy, s.copy},
                                                  {c.paste, s.paste},
                                                  {c.clear, s.clear},
                                                  {c.moveUp, s.moves.up},
                                                  {c.moveDown, s.moves.down},
                                                  {c.moveLeft, s.moves.left},
                                                  {c.moveRight, s.moves.right}};
    for (const auto& [command, on] : commands) command->setEnabled(on);
    for (const MarkCommand& m : marks_) {
        const auto offered = [&m](const table::MarkStates& marks) {
            return m.mark == SexMark::Male     ? marks.man
                   : m.mark == SexMark::Female ? marks.woman
                                               : marks.people;
        };
        m.button->setEnabled(offered(s.marks));
        m.item->setEnabled(offered(s.menuMarks));
    }
}

bool TableArea::clipboardHasText() const {
    return !clipboard_.text().isEmpty();
}

// The clipboard may have changed while the selection stayed (a copy, the
// clipboard export, another program): Paste follows it.
void TableArea::refreshPasteState() {
    if (otherPage_ || !states_.cut) return;
    states_.paste = clipboardHasText();
    applyCommandStates();
}

// ---------------------------------------------------------------- edit log

void TableArea::appendLogEntry() {
    log_.append(table::takeSnapshot(doc_, selection(), topRow()));
    showUndoRedoStates();
}

void TableArea::recordLogEntry() {
    table::LogEntry entry = table::takeSnapshot(doc_, selection(), topRow());
    // A command that left every teacher as it was gives no step to undo.
    if (!log_.changesTeachers(entry)) return;
    log_.record(std::move(entry));
    showUndoRedoStates();
}

void TableArea::showUndoRedoStates() {
    commands_.undo->setEnabled(log_.undoEnabled());
    commands_.redo->setEnabled(log_.redoEnabled());
}

void TableArea::undo() {
    finishEditing();
    if (auto view = log_.undo(doc_)) showLogView(*view);
    showUndoRedoStates();
}

void TableArea::redo() {
    finishEditing();
    if (auto view = log_.redo(doc_)) showLogView(*view);
    showUndoRedoStates();
}

void TableArea::showLogView(const table::LogView& view) {
    model_->teachersChanged();
    selectRect(view.selection);
    if (view.topRow >= 1 && view.topRow <= doc_.rowCount()) {
        view_->scrollTo(model_->index(view.topRow - 1, 2), QAbstractItemView::PositionAtTop);
    }
    statistics_->showCounts(doc_);
    showSelectionFeedback(view.selection);
}

// ---------------------------------------------------------------- cell commands

void TableArea::putCopiedCells(const std::string& text, const std::string& marksPayload) {
    auto copied = std::make_unique<QMimeData>();
    copied->setText(QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())));
    copied->setData(latin(table::kMarksMimeType),
                    QByteArray(marksPayload.data(), static_cast<qsizetype>(marksPayload.size())));
    clipboard_.setMimeData(std::move(copied));
    // What a later paste is compared with: the text as the clipboard gives it back.
    lastCopyText_ = utf8(clipboard_.text());
}

void TableArea::copy() {
    finishEditing();
    const table::CopiedCells copied = table::copyCells(doc_, selection());
    putCopiedCells(copied.text, copied.marksPayload);
    refreshPasteState();
}

void TableArea::cut() {
    finishEditing();
    const table::CopiedCells copied = table::cutCells(doc_, selection());
    putCopiedCells(copied.text, copied.marksPayload);
    model_->teachersChanged();
    finishCommand(table::TableCommand::Cut);
    // The cut cells are empty now: nothing left to mark or clear.
    table::applyAfterClear(states_);
    states_.paste = clipboardHasText();
    applyCommandStates();
}

void TableArea::clear() {
    finishEditing();
    table::clearCells(doc_, selection());
    model_->teachersChanged();
    finishCommand(table::TableCommand::Clear);
    table::applyAfterClear(states_);
    applyCommandStates();
}

void TableArea::paste() {
    finishEditing();
    const QString text = clipboard_.text();
    if (text.isEmpty()) return;
    QByteArray payload;
    if (const QMimeData* clip = clipboard_.mimeData()) {
        payload = clip->data(latin(table::kMarksMimeType));
    }
    const table::PasteResult result = table::pasteCells(
        doc_, selection(), utf8(text), lastCopyText_,
        std::string_view(payload.constData(), static_cast<std::size_t>(payload.size())));
    if (result.written) {
        model_->teachersChanged();
        selectRect(result.feedbackSelection);
        showSelectionFeedback(result.feedbackSelection);
        finishCommand(table::TableCommand::Paste);
    }
    reportRefusedCells(prompter_, window(), result.refused);
}

void reportRefusedCells(ui::Prompter& prompter, QWidget* parent,
                        const std::vector<table::RefusedCell>& refused) {
    if (refused.empty()) return;
    const std::string message = table::refusedCellsMessage(refused);
    prompter.message(parent,
                     {QMessageBox::Warning,
                      QString::fromUtf8(table::kRefusedCellsCaption.data(),
                                        static_cast<qsizetype>(table::kRefusedCellsCaption.size())),
                      QString::fromUtf8(message.data(), static_cast<qsizetype>(message.size())),
                      QMessageBox::Ok, QMessageBox::Ok});
}

void TableArea::markSelection(SexMark mark) {
    finishEditing();
    if (!table::setMarks(doc_, selection(), mark)) return;
    model_->teachersChanged();
    finishCommand(mark == SexMark::Male     ? table::TableCommand::MarkMale
                  : mark == SexMark::Female ? table::TableCommand::MarkFemale
                                            : table::TableCommand::MarkUnmarked);
    table::applyAfterMark(states_, mark);
    applyCommandStates();
}

void TableArea::moveTeachers(int direction) {
    finishEditing();
    const table::CellRect selected = selection();
    std::optional<table::MoveResult> moved;
    switch (direction) {
        case Up:
            moved = table::moveUp(doc_, selected);
            break;
        case Down:
            moved = table::moveDown(doc_, selected);
            break;
        case Left:
            moved = table::moveLeft(doc_, selected);
            break;
        default:
            moved = table::moveRight(doc_, selected);
            break;
    }
    if (!moved) return;
    model_->teachersChanged();
    selectRect(moved->selection);
    if (moved->scrollToFirstRow) view_->scrollToTop();
    // Only the move buttons follow the new selection.
    states_.moves = table::moveFeedback(moved->selection, doc_.rowCount());
    applyCommandStates();
    // One step of the log, with the moved block selected.
    const table::TableCommand commands[] = {
        table::TableCommand::MoveUp, table::TableCommand::MoveDown, table::TableCommand::MoveLeft,
        table::TableCommand::MoveRight};
    finishCommand(commands[direction]);
}

// What every command that changed the table does after its own work: the
// statistics, the edit log and the modified state, as the command's effects say.
void TableArea::finishCommand(table::TableCommand command) {
    const table::CommandEffects effects = table::commandEffects(command);
    if (effects.refreshStatistics) statistics_->showCounts(doc_);
    if (effects.log == table::LogAction::Record) {
        recordLogEntry();
    } else if (effects.log == table::LogAction::Restart) {
        startLog();
    }
    if (effects.enableSave) emit modified();
}

void TableArea::teachersEdited(table::TableCommand command) {
    model_->teachersChanged();
    finishCommand(command);
}

void TableArea::teachersRewritten(table::TableCommand command) {
    teachersEdited(command);
    showFeedback();
}

// ---------------------------------------------------------------- typing and keys

bool TableArea::editorOpen() const {
    // A closed editor is hidden at once and deleted later.
    return cellEditor_ && !cellEditor_->isHidden();
}

void TableArea::finishEditing() {
    if (!editorOpen()) return;
    QAbstractItemDelegate* delegate = view_->itemDelegate();
    QWidget* editor = cellEditor_;
    emit delegate->commitData(editor);
    emit delegate->closeEditor(editor, QAbstractItemDelegate::NoHint);
}

bool TableArea::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        if (watched == view_) return keyPress(key, editorOpen());
        if (cellEditor_ && watched == cellEditor_.data()) return keyPress(key, true);
    }
    if (watched == view_->viewport() && (event->type() == QEvent::MouseButtonPress ||
                                         event->type() == QEvent::MouseButtonDblClick)) {
        // The number and room columns cannot be clicked into.
        const auto* mouse = static_cast<QMouseEvent*>(event);
        const QModelIndex at = view_->indexAt(mouse->position().toPoint());
        if (at.isValid() && at.column() < 2) return true;
    }
    return QWidget::eventFilter(watched, event);
}

bool TableArea::keyPress(QKeyEvent* key, bool editorOpen) {
    const Qt::KeyboardModifiers mods = key->modifiers() & ~Qt::KeypadModifier;
    table::TableKey k = table::TableKey::Other;
    if (key->key() == Qt::Key_Delete && mods == Qt::NoModifier) {
        k = table::TableKey::Delete;
    } else if (mods == Qt::ControlModifier) {
        if (key->key() == Qt::Key_X) k = table::TableKey::CtrlX;
        if (key->key() == Qt::Key_C) k = table::TableKey::CtrlC;
        if (key->key() == Qt::Key_V) k = table::TableKey::CtrlV;
    }
    if (k == table::TableKey::Other) return false;
    // Only Ctrl+V asks whether the clipboard holds more than one line.
    bool pasteMulti = false;
    if (k == table::TableKey::CtrlV) {
        refreshPasteState();
        pasteMulti = table::isMultiLinePaste(utf8(clipboard_.text()));
    }
    const table::KeyDecision d = table::decideTableKey(k, editorOpen, states_, pasteMulti);
    switch (d.command) {
        case table::KeyCommand::Clear:
            clear();
            break;
        case table::KeyCommand::Cut:
            cut();
            break;
        case table::KeyCommand::Copy:
            copy();
            break;
        case table::KeyCommand::Paste:
            paste();
            break;
        case table::KeyCommand::None:
            break;
    }
    // Outside the editor these keys belong to the commands alone: the view's
    // own copy of the current cell and editing started by Del stay out.
    return editorOpen ? d.consumeKey : true;
}

// ---------------------------------------------------------------- search

void TableArea::showFoundCell(const table::Cell& cell) {
    finishEditing();
    setCurrentCell(cell.column, cell.row);
    view_->scrollTo(model_->index(cell.row - 1, cell.column));
}

}  // namespace orvane::rosterpad
