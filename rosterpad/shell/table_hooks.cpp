// Editing the invigilator table AdGrd_1: the selection feedback, the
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

#include "rosterpad/shell/frm_edt_main.h"
#include "rosterpad/shell/invigilator_model.h"
#include "rosterpad/table/cell_operations.h"
#include "rosterpad/table/clipboard_text.h"
#include "rosterpad/table/statistics.h"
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

void TFrmEdtMain::connectTableCommands() {
    connect(AdGrd_1->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &TFrmEdtMain::tableSelectionChanged);
    connect(AdGrd_1->selectionModel(), &QItemSelectionModel::currentChanged, this,
            &TFrmEdtMain::tableSelectionChanged);
    AdGrd_1->installEventFilter(this);
    connect(model_, &InvigilatorModel::cellEdited, this, [this](int, int) { tableCellEdited(); });

    auto* delegate = qobject_cast<ByteLimitDelegate*>(AdGrd_1->itemDelegate());
    connect(delegate, &ByteLimitDelegate::editorCreated, this, [this](QWidget* editor) {
        tableEditor_ = editor;
        editor->installEventFilter(this);
    });
    // Enter keeps the typed name and goes on to the cell below, as in a spreadsheet.
    connect(delegate, &QAbstractItemDelegate::closeEditor, this,
            [this](QWidget*, QAbstractItemDelegate::EndEditHint hint) {
                if (hint != QAbstractItemDelegate::SubmitModelCache) return;
                const QModelIndex current = AdGrd_1->currentIndex();
                if (current.isValid() && current.row() + 1 < model_->rowCount()) {
                    setCurrentCell(current.column(), current.row() + 2);
                }
            });

    connect(Sb_Man, &QToolButton::clicked, this, &TFrmEdtMain::Sb_ManClick);
    connect(Sb_Woman, &QToolButton::clicked, this, &TFrmEdtMain::Sb_WomanClick);
    connect(Sb_People, &QToolButton::clicked, this, &TFrmEdtMain::Sb_PeopleClick);

    const std::pair<const char*, void (TFrmEdtMain::*)()> menu[] = {
        {"Mni_Woman", &TFrmEdtMain::Sb_WomanClick},
        {"Mni_Man", &TFrmEdtMain::Sb_ManClick},
        {"Mni_People", &TFrmEdtMain::Sb_PeopleClick},
        {"Mni_Up", &TFrmEdtMain::sBtBtn_UpClick},
        {"Mni_Down", &TFrmEdtMain::sBtBtn_DownClick},
        {"Mni_Left", &TFrmEdtMain::sBtBtn_LeftClick},
        {"Mni_Right", &TFrmEdtMain::sBtBtn_RightClick},
        {"Mni_Cut", &TFrmEdtMain::Sb_CutClick},
        {"Mni_Copy", &TFrmEdtMain::Sb_CopyClick},
        {"Mni_Paste", &TFrmEdtMain::Sb_PasteClick},
        {"Mni_Clear", &TFrmEdtMain::Sb_ClearClick},
    };
    for (const auto& [name, handler] : menu) {
        connect(Pm_Table->findChild<QAction*>(QLatin1String(name)), &QAction::triggered, this,
                handler);
    }
    connect(Pm_Table, &QMenu::aboutToShow, this, &TFrmEdtMain::refreshPasteState);

    const std::pair<const char*, void (TFrmEdtMain::*)()> moves[] = {
        {"sBtBtn_Up", &TFrmEdtMain::sBtBtn_UpClick},
        {"sBtBtn_Down", &TFrmEdtMain::sBtBtn_DownClick},
        {"sBtBtn_Left", &TFrmEdtMain::sBtBtn_LeftClick},
        {"sBtBtn_Right", &TFrmEdtMain::sBtBtn_RightClick},
        {"sBtBtn_Serch_Up", &TFrmEdtMain::sBtBtn_Serch_UpClick},
        {"sBtBtn_Serch_Down", &TFrmEdtMain::sBtBtn_Serch_DownClick},
        {"sBtBtn_Seach_Clear", &TFrmEdtMain::sBtBtn_Seach_ClearClick},
    };
    for (const auto& [name, handler] : moves) {
        connect(findChild<QPushButton*>(QLatin1String(name)), &QPushButton::clicked, this, handler);
    }
    connect(RzEdt_Serch, &QLineEdit::textChanged, this, &TFrmEdtMain::RzEdt_SerchChange);
}

// ---------------------------------------------------------------- selection feedback

table::CellRect TFrmEdtMain::tableSelection() const {
    const QItemSelection selection = AdGrd_1->selectionModel()->selection();
    if (selection.isEmpty()) {
        const QModelIndex current = AdGrd_1->currentIndex();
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

int TFrmEdtMain::tableTopRow() const {
    const int row = AdGrd_1->rowAt(0);
    return row < 0 ? 1 : row + 1;
}

void TFrmEdtMain::selectTableRect(const table::CellRect& r) {
    if (r.top < 1 || r.bottom > doc_.rowCount()) return;
    selectionFeedbackPaused_ = true;
    QItemSelectionModel* sm = AdGrd_1->selectionModel();
    const QModelIndex topLeft = model_->index(r.top - 1, r.left);
    const QModelIndex bottomRight = model_->index(r.bottom - 1, r.right);
    sm->setCurrentIndex(bottomRight, QItemSelectionModel::NoUpdate);
    sm->select(QItemSelection(topLeft, bottomRight), QItemSelectionModel::ClearAndSelect);
    selectionFeedbackPaused_ = false;
}

void TFrmEdtMain::tableSelectionChanged() {
    // Moves and undo set the selection themselves and run the feedback they need;
    // while the room-name page shows the toolbar serves that page.
    if (selectionFeedbackPaused_ || customPageShowing()) return;
    showTableSelectionFeedback();
}

void TFrmEdtMain::AdGrd_1SelectionChanged(int left, int top, int right, int bottom) {
    states_ = table::selectionFeedback(doc_, {left, top, right, bottom}, clipboardHasText());
    applyCommandStates();
    pSetSortUi(states_.sortUi);
}

void TFrmEdtMain::showTableSelectionFeedback() {
    const table::CellRect r = tableSelection();
    AdGrd_1SelectionChanged(r.left, r.top, r.right, r.bottom);
}

// Every selection change sets some forty controls by name: each name is
// looked up in the window once and kept.
QObject* TFrmEdtMain::control(std::string_view name) {
    const QString key = latin(name);
    QPointer<QObject>& kept = controls_[key];
    if (!kept) kept = findChild<QObject*>(key);
    return kept;
}

void TFrmEdtMain::setControlEnabled(std::string_view name, bool on) {
    QObject* o = control(name);
    if (auto* w = qobject_cast<QWidget*>(o)) {
        w->setEnabled(on);
    } else if (auto* a = qobject_cast<QAction*>(o)) {
        a->setEnabled(on);
    }
}

void TFrmEdtMain::applyCommandStates() {
    for (const auto& [name, on] : table::toolbarStates(states_)) setControlEnabled(name, on);
    for (const auto& [name, on] : table::popupStates(states_)) setControlEnabled(name, on);
}

void TFrmEdtMain::applyMoveStates() {
    const table::MoveStates& m = states_.moves;
    const std::pair<const char*, bool> moves[] = {
        {"sBtBtn_Up", m.up},       {"sBtBtn_Down", m.down}, {"sBtBtn_Left", m.left},
        {"sBtBtn_Right", m.right}, {"Mni_Up", m.up},        {"Mni_Down", m.down},
        {"Mni_Left", m.left},      {"Mni_Right", m.right}};
    for (const auto& [name, on] : moves) setControlEnabled(name, on);
}

void TFrmEdtMain::pSetSortUi(bool on) {
    const QString label = ui::toQString(on ? states_.targetLabel : table::noTargetLabel());
    for (const char* name : {"RzLbl_Sort_41", "RzLbl_Sort_43"}) {
        if (auto* l = qobject_cast<QLabel*>(control(name))) l->setText(label);
    }
    for (const char* name :
         {"AdOfRb_41_Woman", "AdOfRb_41_Man", "AdOfRb_41_Un", "sBtBtn_Sort_PY_Up",
          "sBtBtn_Sort_PY_Down", "AdOfRb_43_Same", "AdOfRb_43_Mix", "sBtBtn_Sort_SameOrMix"}) {
        setControlEnabled(name, on);
    }
    auto* same = qobject_cast<QRadioButton*>(control("AdOfRb_43_Same"));
    if (same && same->isChecked()) {
        if (auto* panel = qobject_cast<QWidget*>(control("RzPnl_43_WomanMan")))
            panel->setVisible(on);
    }
}

bool TFrmEdtMain::clipboardHasText() const {
    return !services_.clipboard.text().isEmpty();
}

// The clipboard may have changed while the selection stayed (a copy, the
// clipboard export, another program): Paste follows it.
void TFrmEdtMain::refreshPasteState() {
    if (activePage() != 1 || customPageShowing() || !states_.cut) return;
    states_.paste = clipboardHasText();
    applyCommandStates();
}

// ---------------------------------------------------------------- statistics

void TFrmEdtMain::pUpdateStatInfo() {
    const table::Statistics stats = table::updateStatistics(doc_);
    for (const auto& [name, text] : table::statisticsLabels(stats)) {
        if (auto* l = findChild<QLabel*>(latin(name))) l->setText(ui::toQString(text));
    }
}

// ---------------------------------------------------------------- edit log

void TFrmEdtMain::pClearLog() {
    log_.pClearLog();
    pShowLogButtons();
}

void TFrmEdtMain::pAppendLog() {
    log_.pAppendLog(table::takeSnapshot(doc_, tableSelection(), tableTopRow()));
    pShowLogButtons();
}

void TFrmEdtMain::pAppeOrModiLog() {
    table::LogEntry entry = table::takeSnapshot(doc_, tableSelection(), tableTopRow());
    // A command that left every teacher as it was gives no step to undo.
    if (!log_.changesTeachers(entry)) return;
    log_.pAppeOrModiLog(std::move(entry));
    pShowLogButtons();
}

void TFrmEdtMain::pShowLogButtons() {
    Sb_Undo->setEnabled(log_.undoEnabled());
    Sb_Redo->setEnabled(log_.redoEnabled());
}

void TFrmEdtMain::pUndo() {
    finishTableEditing();
    if (auto view = log_.pUndo(doc_)) showLogView(*view);
    pShowLogButtons();
}

void TFrmEdtMain::pRedo() {
    finishTableEditing();
    if (auto view = log_.pRedo(doc_)) showLogView(*view);
    pShowLogButtons();
}

void TFrmEdtMain::showLogView(const table::LogView& view) {
    model_->teachersChanged();
    selectTableRect(view.selection);
    if (view.topRow >= 1 && view.topRow <= doc_.rowCount()) {
        AdGrd_1->scrollTo(model_->index(view.topRow - 1, 2), QAbstractItemView::PositionAtTop);
    }
    pUpdateStatInfo();
    AdGrd_1SelectionChanged(view.selection.left, view.selection.top, view.selection.right,
                            view.selection.bottom);
}

// ---------------------------------------------------------------- cell commands

void TFrmEdtMain::putCopiedCells(const std::string& text, const std::string& marksPayload) {
    auto data = std::make_unique<QMimeData>();
    data->setText(QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())));
    data->setData(latin(table::kMarksMimeType),
                  QByteArray(marksPayload.data(), static_cast<qsizetype>(marksPayload.size())));
    services_.clipboard.setMimeData(std::move(data));
    // What a later paste is compared with: the text as the clipboard gives it back.
    lastCopyText_ = utf8(services_.clipboard.text());
}

void TFrmEdtMain::tableCopy() {
    finishTableEditing();
    const table::CopiedCells copied = table::copyCells(doc_, tableSelection());
    putCopiedCells(copied.text, copied.marksPayload);
    refreshPasteState();
}

void TFrmEdtMain::tableCut() {
    finishTableEditing();
    const table::CopiedCells copied = table::cutCells(doc_, tableSelection());
    putCopiedCells(copied.text, copied.marksPayload);
    model_->teachersChanged();
    pUpdateStatInfo();
    pAppeOrModiLog();
    pEnableSaveBtn();
    // The cut cells are empty now: nothing left to mark or clear.
    table::applyAfterClear(states_);
    states_.paste = clipboardHasText();
    applyCommandStates();
}

void TFrmEdtMain::tableClear() {
    finishTableEditing();
    table::clearCells(doc_, tableSelection());
    model_->teachersChanged();
    pUpdateStatInfo();
    pAppeOrModiLog();
    pEnableSaveBtn();
    table::applyAfterClear(states_);
    applyCommandStates();
}

void TFrmEdtMain::tablePaste() {
    finishTableEditing();
    const QString text = services_.clipboard.text();
    if (text.isEmpty()) return;
    QByteArray payload;
    if (const QMimeData* data = services_.clipboard.mimeData()) {
        payload = data->data(latin(table::kMarksMimeType));
    }
    const table::PasteResult result = table::pasteCells(
        doc_, tableSelection(), utf8(text), lastCopyText_,
        std::string_view(payload.constData(), static_cast<std::size_t>(payload.size())));
    if (result.written) {
        model_->teachersChanged();
        const table::CellRect& f = result.feedbackSelection;
        selectTableRect(f);
        AdGrd_1SelectionChanged(f.left, f.top, f.right, f.bottom);
        pUpdateStatInfo();
        pAppeOrModiLog();
        pEnableSaveBtn();
    }
    reportRefusedCells(result.refused);
}

// One message for all pasted cells that were left as they were.
void TFrmEdtMain::reportRefusedCells(const std::vector<table::RefusedCell>& refused) {
    if (refused.empty()) return;
    const std::string message = table::refusedCellsMessage(refused);
    services_.prompter.message(
        this, {QMessageBox::Warning,
               QString::fromUtf8(table::kRefusedCellsCaption.data(),
                                 static_cast<qsizetype>(table::kRefusedCellsCaption.size())),
               QString::fromUtf8(message.data(), static_cast<qsizetype>(message.size())),
               QMessageBox::Ok, QMessageBox::Ok});
}

void TFrmEdtMain::Sb_ManClick() {
    pSetSelectionColor(SexMark::Male);
}
void TFrmEdtMain::Sb_WomanClick() {
    pSetSelectionColor(SexMark::Female);
}
void TFrmEdtMain::Sb_PeopleClick() {
    pSetSelectionColor(SexMark::Unmarked);
}

void TFrmEdtMain::pSetSelectionColor(SexMark mark) {
    finishTableEditing();
    if (!table::setMarks(doc_, tableSelection(), mark)) return;
    model_->teachersChanged();
    pUpdateStatInfo();
    pAppeOrModiLog();
    pEnableSaveBtn();
    table::applyAfterMark(states_, mark);
    applyCommandStates();
}

void TFrmEdtMain::sBtBtn_UpClick() {
    moveTeachers(Up);
}
void TFrmEdtMain::sBtBtn_DownClick() {
    moveTeachers(Down);
}
void TFrmEdtMain::sBtBtn_LeftClick() {
    moveTeachers(Left);
}
void TFrmEdtMain::sBtBtn_RightClick() {
    moveTeachers(Right);
}

void TFrmEdtMain::moveTeachers(int direction) {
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
    if (!moved) return;
    model_->teachersChanged();
    selectTableRect(moved->selection);
    if (moved->scrollToFirstRow) AdGrd_1->scrollToTop();
    // Only the move buttons follow the new selection.
    states_.moves = table::moveFeedback(moved->selection, doc_.rowCount());
    applyMoveStates();
    if (direction == Left || direction == Right) pUpdateStatInfo();
    pAppeOrModiLog();  // one step, with the moved block selected
    pEnableSaveBtn();
}

// A tool rewrote whole columns: one step that undo takes back.
void TFrmEdtMain::teachersRewritten() {
    model_->teachersChanged();
    pUpdateStatInfo();
    pAppeOrModiLog();
    pEnableSaveBtn();
    showTableSelectionFeedback();
}

// ---------------------------------------------------------------- typing and keys

bool TFrmEdtMain::tableEditorOpen() const {
    // A closed editor is hidden at once and deleted later.
    return tableEditor_ && !tableEditor_->isHidden();
}

void TFrmEdtMain::finishTableEditing() {
    if (!tableEditorOpen()) return;
    QAbstractItemDelegate* delegate = AdGrd_1->itemDelegate();
    QWidget* editor = tableEditor_;
    emit delegate->commitData(editor);
    emit delegate->closeEditor(editor, QAbstractItemDelegate::NoHint);
}

// A name typed into a cell: one step of the log, counted and offered for
// marking at once.
void TFrmEdtMain::tableCellEdited() {
    pUpdateStatInfo();
    pAppeOrModiLog();
    pEnableSaveBtn();
    if (!customPageShowing()) showTableSelectionFeedback();
}

bool TFrmEdtMain::AdGrd_1KeyDown(QKeyEvent* key, bool editorOpen) {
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
        pasteMulti = table::fIsPasteMulti(utf8(services_.clipboard.text()));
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

void TFrmEdtMain::RzEdt_SerchChange() {
    const table::TeacherSearch::Change change =
        search_.textChanged(doc_, ui::toGbk(RzEdt_Serch->text()).bytes);
    sBtBtn_Seach_Clear->setEnabled(change.clearEnabled);
    if (change.found) showFoundCell(*change.found);
}

void TFrmEdtMain::sBtBtn_Serch_DownClick() {
    if (auto cell = search_.searchDown(doc_)) showFoundCell(*cell);
}

void TFrmEdtMain::sBtBtn_Serch_UpClick() {
    if (auto cell = search_.searchUp(doc_)) showFoundCell(*cell);
}

void TFrmEdtMain::sBtBtn_Seach_ClearClick() {
    RzEdt_Serch->clear();
    sBtBtn_Seach_Clear->setEnabled(false);
}

void TFrmEdtMain::showFoundCell(const table::Cell& cell) {
    finishTableEditing();
    setCurrentCell(cell.column, cell.row);
    AdGrd_1->scrollTo(model_->index(cell.row - 1, cell.column));
}

}  // namespace orvane::rosterpad
