// Editing the invigilator table: the selection feedback, the
// statistics, the edit log with undo and redo, cut, copy, paste, clear, the
// marks, the moves, the keyboard shortcuts inside and outside the in-place
// editor, and the search box. The rules live in rosterpad/table; this file
// reads the grid, calls them and shows the result.

#include <QAction>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QToolButton>
#include <climits>

#include "rosterpad/shell/editor_window.h"
#include "rosterpad/shell/invigilator_model.h"
#include "rosterpad/shell/pairing_panel.h"
#include "rosterpad/table/cell_operations.h"
#include "rosterpad/table/clipboard_text.h"
#include "rosterpad/table/statistics.h"
#include "ui_common/desktop.h"
#include "ui_common/prompter.h"
#include "ui_common/qt_text.h"

namespace orvane::rosterpad {

namespace {

// Builds the QString from the view's own length, so the name need not end in a NUL; each byte
// becomes one character.
QString latin(std::string_view name) {
    return QString::fromLatin1(name.data(), static_cast<qsizetype>(name.size()));
}

// Returns the UTF-8 bytes of s as a std::string, the form the table functions and lastCopyText_
// work with.
std::string utf8(const QString& s) {
    const QByteArray bytes = s.toUtf8();
    return std::string(bytes.constData(), static_cast<std::size_t>(bytes.size()));
}

// The values 0 to 3 index the command array in moveTeachers, so their order must stay Up, Down,
// Left, Right.
enum Move { Up, Down, Left, Right };

}  // namespace

// Both selection signals lead to tableSelectionChanged, so moving only the current cell also
// refreshes the commands. The event filters on the grid, and on each editor as it is created,
// bring keys to this window.
void EditorWindow::connectTableCommands() {
    connect(invigilatorTable_->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &EditorWindow::tableSelectionChanged);
    connect(invigilatorTable_->selectionModel(), &QItemSelectionModel::currentChanged, this,
            &EditorWindow::tableSelectionChanged);
    invigilatorTable_->installEventFilter(this);
    // The row and column of cellEdited are dropped: tableCellEdited works from the current
    // selection.
    connect(model_, &InvigilatorModel::cellEdited, this, [this](int, int) { tableCellEdited(); });

    auto* delegate = qobject_cast<ByteLimitDelegate*>(invigilatorTable_->itemDelegate());
    connect(delegate, &ByteLimitDelegate::editorCreated, this, [this](QWidget* editor) {
        // Each new editor is remembered so tableEditorOpen and finishTableEditing can reach the
        // one in use.
        tableEditor_ = editor;
        editor->installEventFilter(this);
    });
    // Enter keeps the typed name and goes on to the cell below, as in a spreadsheet.
    connect(delegate, &QAbstractItemDelegate::closeEditor, this,
            [this](QWidget*, QAbstractItemDelegate::EndEditHint hint) {
                // finishTableEditing closes with NoHint, and other ways of leaving the editor give
                // other hints, so only a submit moves on.
                if (hint != QAbstractItemDelegate::SubmitModelCache) return;
                const QModelIndex current = invigilatorTable_->currentIndex();
                // The model row is 0-based and setCurrentCell takes the 1-based row, hence +2 for
                // the row below. With 10 rows, model row 8 moves on to row 10, while model row 9
                // fails 10 < 10 and stays.
                if (current.isValid() && current.row() + 1 < model_->rowCount()) {
                    setCurrentCell(current.column(), current.row() + 2);
                }
            });

    connect(markMaleButton_, &QToolButton::clicked, this, &EditorWindow::onMarkMale);
    connect(markFemaleButton_, &QToolButton::clicked, this, &EditorWindow::onMarkFemale);
    connect(unmarkButton_, &QToolButton::clicked, this, &EditorWindow::onUnmark);

    connect(markFemaleItem_, &QAction::triggered, this, &EditorWindow::onMarkFemale);
    connect(markMaleItem_, &QAction::triggered, this, &EditorWindow::onMarkMale);
    connect(unmarkItem_, &QAction::triggered, this, &EditorWindow::onUnmark);
    connect(tableMenu_, &QMenu::aboutToShow, this, &EditorWindow::refreshPasteState);

    // Each search button is paired with its handler member so that one loop connects them.
    const std::pair<QPushButton*, void (EditorWindow::*)()> buttons[] = {

        {searchUpButton_, &EditorWindow::onSearchUp},
        {searchDownButton_, &EditorWindow::onSearchDown},
        {searchClearButton_, &EditorWindow::onSearchClear},
    };
    for (const auto& [button, handler] : buttons) {
        connect(button, &QPushButton::clicked, this, handler);
    }
    connect(searchEdit_, &QLineEdit::textChanged, this, &EditorWindow::onSearchTextChanged);
}

// ---------------------------------------------------------------- selection feedback

table::CellRect EditorWindow::tableSelection() const {
    // Rows leave here 1-based, while columns stay as the model counts them. With no selection the
    // current cell stands alone; with neither, the rectangle is all zero, which selectTableRect
    // refuses.
    const QItemSelection selection = invigilatorTable_->selectionModel()->selection();
    if (selection.isEmpty()) {
        const QModelIndex current = invigilatorTable_->currentIndex();
        if (!current.isValid()) return {0, 0, 0, 0};  // no cell: nothing is offered
        return table::singleCell(current.column(), current.row() + 1);
    }
    // Disjoint ranges merge into their bounding box and take in the cells between them. Columns
    // 1-2 of model row 0 plus column 4 of model rows 3-5 give left 1, top 1, right 4, bottom 6.
    table::CellRect r{INT_MAX, INT_MAX, -1, -1};
    for (const QItemSelectionRange& range : selection) {
        r.left = std::min(r.left, range.left());
        r.right = std::max(r.right, range.right());
        r.top = std::min(r.top, range.top() + 1);
        r.bottom = std::max(r.bottom, range.bottom() + 1);
    }
    return r;
}

int EditorWindow::tableTopRow() const {
    // rowAt(0) is the row at the top edge of the viewport, or -1 when no row is there, which is
    // reported as row 1.
    const int row = invigilatorTable_->rowAt(0);
    return row < 0 ? 1 : row + 1;
}

void EditorWindow::selectTableRect(const table::CellRect& r) {
    // Rectangles outside rows 1 to rowCount leave the selection untouched, including the all-zero
    // one from an empty selection.
    if (r.top < 1 || r.bottom > doc_.rowCount()) return;
    // The flag keeps tableSelectionChanged from recomputing the feedback for the two signals
    // below; each caller runs the feedback it needs itself.
    selectionFeedbackPaused_ = true;
    QItemSelectionModel* sm = invigilatorTable_->selectionModel();
    const QModelIndex topLeft = model_->index(r.top - 1, r.left);
    const QModelIndex bottomRight = model_->index(r.bottom - 1, r.right);
    // The current cell moves first with NoUpdate, so no selection changes. The block then replaces
    // the old selection, leaving the current cell at its bottom-right corner.
    sm->setCurrentIndex(bottomRight, QItemSelectionModel::NoUpdate);
    sm->select(QItemSelection(topLeft, bottomRight), QItemSelectionModel::ClearAndSelect);
    selectionFeedbackPaused_ = false;
}

void EditorWindow::tableSelectionChanged() {
    // Moves and undo set the selection themselves and run the feedback they need;
    // while the room-name page shows the toolbar serves that page.
    if (selectionFeedbackPaused_ || customPageShowing()) return;
    showTableSelectionFeedback();
}

void EditorWindow::showSelectionFeedback(int left, int top, int right, int bottom) {
    // states_ is replaced as a whole, so changes made to it by earlier commands are dropped here.
    // Paste follows the clipboard as it is at this moment.
    states_ = table::selectionFeedback(doc_, {left, top, right, bottom}, clipboardHasText());
    applyCommandStates();
    enableArrangementTools(states_.sortUi);
}

void EditorWindow::showTableSelectionFeedback() {
    const table::CellRect r = tableSelection();
    showSelectionFeedback(r.left, r.top, r.right, r.bottom);
}

void EditorWindow::applyCommandStates() {
    // Every action and button is set from states_ alone, so callers change states_ first and then
    // call this.
    const table::CommandStates& s = states_;
    const std::pair<QAction*, bool> commands[] = {{cutAction_, s.cut},
                                                  {copyAction_, s.copy},
                                                  {pasteAction_, s.paste},
                                                  {clearAction_, s.clear},
                                                  {moveUpAction_, s.moves.up},
                                                  {moveDownAction_, s.moves.down},
                                                  {moveLeftAction_, s.moves.left},
                                                  {moveRightAction_, s.moves.right},
                                                  {markMaleItem_, s.menuMarks.man},
                                                  {markFemaleItem_, s.menuMarks.woman},
                                                  {unmarkItem_, s.menuMarks.people}};
    for (const auto& [command, on] : commands) command->setEnabled(on);
    // The mark buttons keep their own states: after a mark command the button
    // of that mark is off while the menu still offers it.
    markMaleButton_->setEnabled(s.marks.man);
    markFemaleButton_->setEnabled(s.marks.woman);
    unmarkButton_->setEnabled(s.marks.people);
}

void EditorWindow::enableArrangementTools(bool on) {
    // When off, the pairing panel gets the fixed no-target text instead of the label held in
    // states_.
    pairing_->showTarget(on, ui::toQString(on ? states_.targetLabel : table::noTargetLabel()));
}

bool EditorWindow::clipboardHasText() const {
    return !services_.clipboard.text().isEmpty();
}

// The clipboard may have changed while the selection stayed (a copy, the
// clipboard export, another program): Paste follows it.
void EditorWindow::refreshPasteState() {
    // Paste is updated only on page 1, with the room-name page hidden and Cut offered; otherwise
    // the states stay as they are. This runs before the table menu opens, after a copy and on
    // Ctrl+V.
    if (activePage() != 1 || customPageShowing() || !states_.cut) return;
    states_.paste = clipboardHasText();
    applyCommandStates();
}

// ---------------------------------------------------------------- statistics

void EditorWindow::refreshStatistics() {
    const table::Statistics stats = table::updateStatistics(doc_);
    const table::StatisticsTexts texts = table::statisticsTexts(stats);
    // The pairs hold references into texts, which lives until the end of this method, so no string
    // is copied.
    const std::pair<QLabel*, const std::string&> labels[] = {
        {schoolATotalLabel_, texts.schoolA.total},
        {schoolAMaleLabel_, texts.schoolA.male},
        {schoolAFemaleLabel_, texts.schoolA.female},
        {schoolAUnmarkedLabel_, texts.schoolA.unmarked},
        {schoolBTotalLabel_, texts.schoolB.total},
        {schoolBMaleLabel_, texts.schoolB.male},
        {schoolBFemaleLabel_, texts.schoolB.female},
        {schoolBUnmarkedLabel_, texts.schoolB.unmarked}};
    for (const auto& [label, text] : labels) label->setText(ui::toQString(text));
}

// ---------------------------------------------------------------- edit log

void EditorWindow::clearEditLog() {
    log_.clear();
    showUndoRedoStates();
}

void EditorWindow::appendLogEntry() {
    // Unlike recordLogEntry, this adds the snapshot whether or not anything changed. The snapshot
    // also keeps the selection and the top visible row, which undo restores.
    log_.append(table::takeSnapshot(doc_, tableSelection(), tableTopRow()));
    showUndoRedoStates();
}

void EditorWindow::recordLogEntry() {
    table::LogEntry entry = table::takeSnapshot(doc_, tableSelection(), tableTopRow());
    // A command that left every teacher as it was gives no step to undo.
    if (!log_.changesTeachers(entry)) return;
    log_.record(std::move(entry));
    showUndoRedoStates();
}

void EditorWindow::showUndoRedoStates() {
    undoAction_->setEnabled(log_.undoEnabled());
    redoAction_->setEnabled(log_.redoEnabled());
}

void EditorWindow::undoTableStep() {
    // A name still in the open editor is committed first, so it reaches the document before the
    // log steps back.
    finishTableEditing();
    if (auto view = log_.undo(doc_)) showLogView(*view);
    showUndoRedoStates();
}

void EditorWindow::redoTableStep() {
    finishTableEditing();
    if (auto view = log_.redo(doc_)) showLogView(*view);
    showUndoRedoStates();
}

void EditorWindow::showLogView(const table::LogView& view) {
    // The view is refreshed before the selection is set, so the restored rectangle is checked
    // against the restored row count.
    model_->teachersChanged();
    selectTableRect(view.selection);
    // The saved top row is scrolled to only while it still exists; column 2 serves only to name
    // that row.
    if (view.topRow >= 1 && view.topRow <= doc_.rowCount()) {
        invigilatorTable_->scrollTo(model_->index(view.topRow - 1, 2),
                                    QAbstractItemView::PositionAtTop);
    }
    refreshStatistics();
    // selectTableRect pauses the feedback, so it is run here for the restored rectangle.
    showSelectionFeedback(view.selection.left, view.selection.top, view.selection.right,
                          view.selection.bottom);
}

// ---------------------------------------------------------------- cell commands

void EditorWindow::putCopiedCells(const std::string& text, const std::string& marksPayload) {
    // The clipboard gets plain text for other programs and, under the marks MIME type, the marks
    // payload for a paste back into this table. The MIME data is handed over to the clipboard
    // service.
    auto copied = std::make_unique<QMimeData>();
    copied->setText(QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())));
    copied->setData(latin(table::kMarksMimeType),
                    QByteArray(marksPayload.data(), static_cast<qsizetype>(marksPayload.size())));
    services_.clipboard.setMimeData(std::move(copied));
    // What a later paste is compared with: the text as the clipboard gives it back.
    lastCopyText_ = utf8(services_.clipboard.text());
}

void EditorWindow::tableCopy() {
    finishTableEditing();
    const table::CopiedCells copied = table::copyCells(doc_, tableSelection());
    putCopiedCells(copied.text, copied.marksPayload);
    // A copy leaves the table as it was, so only Paste is brought up to date.
    refreshPasteState();
}

void EditorWindow::tableCut() {
    finishTableEditing();
    const table::CopiedCells copied = table::cutCells(doc_, tableSelection());
    putCopiedCells(copied.text, copied.marksPayload);
    model_->teachersChanged();
    // The log entry is recorded while the cut rectangle is still selected.
    finishTableCommand(table::TableCommand::Cut);
    // The cut cells are empty now: nothing left to mark or clear.
    table::applyAfterClear(states_);
    // Paste follows what the clipboard gives back after the cut text was put there.
    states_.paste = clipboardHasText();
    applyCommandStates();
}

void EditorWindow::tableClear() {
    finishTableEditing();
    table::clearCells(doc_, tableSelection());
    model_->teachersChanged();
    finishTableCommand(table::TableCommand::Clear);
    table::applyAfterClear(states_);
    applyCommandStates();
}

void EditorWindow::tablePaste() {
    finishTableEditing();
    const QString text = services_.clipboard.text();
    // An empty clipboard ends the paste silently: no write, no log step and no message about
    // refused cells.
    if (text.isEmpty()) return;
    QByteArray payload;
    // Without MIME data the payload stays empty, and pasteCells gets a zero-length view.
    if (const QMimeData* clip = services_.clipboard.mimeData()) {
        payload = clip->data(latin(table::kMarksMimeType));
    }
    // pasteCells receives the clipboard text, the text of this window's last copy and the marks
    // payload. It returns whether it wrote, the rectangle to show and the cells it left alone.
    const table::PasteResult result = table::pasteCells(
        doc_, tableSelection(), utf8(text), lastCopyText_,
        std::string_view(payload.constData(), static_cast<std::size_t>(payload.size())));
    if (result.written) {
        model_->teachersChanged();
        const table::CellRect& f = result.feedbackSelection;
        // selectTableRect pauses the feedback, so the feedback is run explicitly. The log step is
        // then recorded with the pasted rectangle selected.
        selectTableRect(f);
        showSelectionFeedback(f.left, f.top, f.right, f.bottom);
        finishTableCommand(table::TableCommand::Paste);
    }
    // Refused cells are reported even when nothing was written.
    reportRefusedCells(result.refused);
}

// One message for all pasted cells that were left as they were.
void EditorWindow::reportRefusedCells(const std::vector<table::RefusedCell>& refused) {
    if (refused.empty()) return;
    const std::string message = table::refusedCellsMessage(refused);
    services_.prompter.message(
        this, {QMessageBox::Warning,
               QString::fromUtf8(table::kRefusedCellsCaption.data(),
                                 static_cast<qsizetype>(table::kRefusedCellsCaption.size())),
               QString::fromUtf8(message.data(), static_cast<qsizetype>(message.size())),
               QMessageBox::Ok, QMessageBox::Ok});
}

void EditorWindow::onMarkMale() {
    markSelection(SexMark::Male);
}
void EditorWindow::onMarkFemale() {
    markSelection(SexMark::Female);
}
void EditorWindow::onUnmark() {
    markSelection(SexMark::Unmarked);
}

void EditorWindow::markSelection(SexMark mark) {
    finishTableEditing();
    // When setMarks returns false, nothing follows: no refresh, no log step and no change of
    // states.
    if (!table::setMarks(doc_, tableSelection(), mark)) return;
    model_->teachersChanged();
    // Each SexMark value picks its own command, so the effects and the log know which mark was
    // set.
    finishTableCommand(mark == SexMark::Male     ? table::TableCommand::MarkMale
                       : mark == SexMark::Female ? table::TableCommand::MarkFemale
                                                 : table::TableCommand::MarkUnmarked);
    table::applyAfterMark(states_, mark);
    applyCommandStates();
}

void EditorWindow::onMoveUp() {
    moveTeachers(Up);
}
void EditorWindow::onMoveDown() {
    moveTeachers(Down);
}
void EditorWindow::onMoveLeft() {
    moveTeachers(Left);
}
void EditorWindow::onMoveRight() {
    moveTeachers(Right);
}

// direction is a Move value; any value other than Up, Down or Left is treated as Right.
void EditorWindow::moveTeachers(int direction) {
    finishTableEditing();
    const table::CellRect selection = tableSelection();
    std::optional<table::MoveResult> moved;
    switch (direction) {
        case Up:
            moved = table::moveUp(doc_, selection);
            break;
        case Down:
            moved = table::moveDown(doc_, selection);
            break;
        case Left:
            moved = table::moveLeft(doc_, selection);
            break;
        default:
            moved = table::moveRight(doc_, selection);
            break;
    }
    // An empty result means the block could not move, and nothing else changes.
    if (!moved) return;
    model_->teachersChanged();
    // The moved block is selected before finishTableCommand, so the snapshot in the log holds the
    // new position.
    selectTableRect(moved->selection);
    if (moved->scrollToFirstRow) invigilatorTable_->scrollToTop();
    // Only the move buttons follow the new selection.
    states_.moves = table::moveFeedback(moved->selection, doc_.rowCount());
    applyCommandStates();
    // One step of the log, with the moved block selected.
    const table::TableCommand commands[] = {
        table::TableCommand::MoveUp, table::TableCommand::MoveDown, table::TableCommand::MoveLeft,
        table::TableCommand::MoveRight};
    // direction indexes the array in Move order, so Up gives MoveUp, Down gives MoveDown and so
    // on.
    finishTableCommand(commands[direction]);
}

// What every command that changed the table does after its own work: the
// statistics, the edit log and the modified state, as the command's effects say.
void EditorWindow::finishTableCommand(table::TableCommand command) {
    // The effects are decided per command. Record adds a step only when a teacher changed, while
    // Restart empties the log and keeps the present table as its first entry.
    const table::CommandEffects effects = table::commandEffects(command);
    if (effects.refreshStatistics) refreshStatistics();
    if (effects.log == table::LogAction::Record) {
        recordLogEntry();
    } else if (effects.log == table::LogAction::Restart) {
        clearEditLog();
        appendLogEntry();
    }
    if (effects.enableSave) markModified();
}

// A tool rewrote whole columns: one step that undo takes back.
void EditorWindow::teachersRewritten(table::TableCommand command) {
    // The view is refreshed first, so the feedback afterwards reads the rewritten grid.
    model_->teachersChanged();
    finishTableCommand(command);
    showTableSelectionFeedback();
}

// ---------------------------------------------------------------- typing and keys

bool EditorWindow::tableEditorOpen() const {
    // A closed editor is hidden at once and deleted later.
    return tableEditor_ && !tableEditor_->isHidden();
}

void EditorWindow::finishTableEditing() {
    // Without an open editor there is nothing to commit, and the commands go straight on.
    if (!tableEditorOpen()) return;
    QAbstractItemDelegate* delegate = invigilatorTable_->itemDelegate();
    QWidget* editor = tableEditor_;
    // The commit writes the typed text before the close. NoHint keeps the closeEditor handler from
    // moving to the next row.
    emit delegate->commitData(editor);
    emit delegate->closeEditor(editor, QAbstractItemDelegate::NoHint);
}

// A name typed into a cell: one step of the log, counted and offered for
// marking at once.
void EditorWindow::tableCellEdited() {
    finishTableCommand(table::TableCommand::TypeInCell);
    // The feedback is skipped while the room-name page shows, as in tableSelectionChanged.
    if (!customPageShowing()) showTableSelectionFeedback();
}

bool EditorWindow::tableKeyPress(QKeyEvent* key, bool editorOpen) {
    // The keypad flag is removed so that Delete on the keypad counts as Delete. Any other modifier
    // makes the key Other, as with Ctrl+Shift+C, and false leaves the key to the usual handling.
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
        // The paste state is refreshed first so that decideTableKey sees the clipboard as it is
        // now.
        refreshPasteState();
        pasteMulti = table::isMultiLinePaste(utf8(services_.clipboard.text()));
    }
    const table::KeyDecision d = table::decideTableKey(k, editorOpen, states_, pasteMulti);
    switch (d.command) {
        case table::KeyCommand::Clear:
            tableClear();
            break;
        case table::KeyCommand::Cut:
            tableCut();
            break;
        case table::KeyCommand::Copy:
            tableCopy();
            break;
        case table::KeyCommand::Paste:
            tablePaste();
            break;
        case table::KeyCommand::None:
            break;
    }
    // Outside the editor these keys belong to the commands alone: the view's
    // own copy of the current cell and editing started by Del stay out.
    return editorOpen ? d.consumeKey : true;
}

// ---------------------------------------------------------------- search

void EditorWindow::onSearchTextChanged() {
    const table::TeacherSearch::Change change =
        search_.textChanged(doc_, ui::toGbk(searchEdit_->text()).bytes);
    searchClearButton_->setEnabled(change.clearEnabled);
    if (change.found) showFoundCell(*change.found);
}

void EditorWindow::onSearchDown() {
    if (auto cell = search_.searchDown(doc_)) showFoundCell(*cell);
}

void EditorWindow::onSearchUp() {
    if (auto cell = search_.searchUp(doc_)) showFoundCell(*cell);
}

void EditorWindow::onSearchClear() {
    // Clearing the edit fires textChanged, so onSearchTextChanged runs with the empty text before
    // the button is disabled here.
    searchEdit_->clear();
    searchClearButton_->setEnabled(false);
}

void EditorWindow::showFoundCell(const table::Cell& cell) {
    // The editor is closed first so its text is committed before the current cell moves away.
    finishTableEditing();
    // setCurrentCell takes the 1-based row, while scrollTo needs the model's 0-based index.
    setCurrentCell(cell.column, cell.row);
    invigilatorTable_->scrollTo(model_->index(cell.row - 1, cell.column));
}

}  // namespace orvane::rosterpad
