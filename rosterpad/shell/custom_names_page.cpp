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

#include "rosterpad/shell/frm_edt_main.h"
#include "rosterpad/table/text_column_undo.h"
#include "ui_common/desktop.h"
#include "ui_common/gbk_limit.h"
#include "ui_common/qt_text.h"

namespace orvane::rosterpad {

bool TFrmEdtMain::customPageShowing() const {
    return RzPgCtl_Right->currentIndex() == 1;
}

void TFrmEdtMain::refreshCustomGrid() {
    updatingCustomGrid_ = true;
    const int rows = doc_.rowCount();
    AdGrd_ZdyKc->setRowCount(rows);
    for (int r = 0; r < rows; ++r) {
        auto* number = new QTableWidgetItem(QString::number(r + 1));
        number->setFlags(Qt::ItemIsEnabled);
        number->setTextAlignment(Qt::AlignCenter);
        number->setBackground(QColor(0xe8, 0xee, 0xf4));
        AdGrd_ZdyKc->setItem(r, 0, number);
        const std::string& name = doc_.customRoomNames[static_cast<std::size_t>(r)];
        AdGrd_ZdyKc->setItem(r, 1, new QTableWidgetItem(ui::toQString(name)));
    }
    updatingCustomGrid_ = false;
}

void TFrmEdtMain::showCustomNames(const std::vector<int>& rows) {
    updatingCustomGrid_ = true;
    for (const int row : rows) {
        if (row < 1 || row > doc_.rowCount()) continue;
        if (QTableWidgetItem* item = AdGrd_ZdyKc->item(row - 1, 1)) {
            item->setText(ui::toQString(doc_.customRoomNames[static_cast<std::size_t>(row - 1)]));
        }
    }
    updatingCustomGrid_ = false;
}

void TFrmEdtMain::recordCustomStep(table::TextStep step) {
    if (step.empty()) return;  // nothing changed: no step to undo
    std::vector<int> rows;
    for (const table::TextChange& change : step) rows.push_back(change.row);
    showCustomNames(rows);
    AdUndoRedo_ZdyKc.record(std::move(step));
    pZdyKcUndoRedo();
    pEnableSaveBtn();  // the names are part of the file
}

void TFrmEdtMain::customUndoRedo(bool redo) {
    finishCustomEditing();  // a name still being typed is the newest step
    std::vector<std::string>& names = doc_.customRoomNames;
    const std::vector<std::string> before = names;
    if (redo) {
        AdUndoRedo_ZdyKc.redo(names);
    } else {
        AdUndoRedo_ZdyKc.undo(names);
    }
    std::vector<int> changed;
    for (std::size_t i = 0; i < names.size(); ++i) {
        if (names[i] != before[i]) changed.push_back(static_cast<int>(i) + 1);
    }
    showCustomNames(changed);
    pZdyKcUndoRedo();
    AdGrd_ZdyKcSelectionChanged();
}

void TFrmEdtMain::pZdyKcUndoRedo() {
    if (!customPageShowing()) return;
    Sb_Undo->setEnabled(AdUndoRedo_ZdyKc.undoEnabled());
    Sb_Redo->setEnabled(AdUndoRedo_ZdyKc.redoEnabled());
}

void TFrmEdtMain::AdGrd_ZdyKcCellChanged(int row, int column) {
    if (updatingCustomGrid_ || column != 1) return;
    const QTableWidgetItem* item = AdGrd_ZdyKc->item(row, column);
    recordCustomStep(table::setCell(
        doc_.customRoomNames, row + 1,
        ui::cutToGbkBytes(item ? item->text() : QString(), kCustomRoomNameMaxBytes)));
    // A name cut to its byte limit shows as stored.
    showCustomNames({row + 1});
    AdGrd_ZdyKcSelectionChanged();
}

void TFrmEdtMain::customSelectionRows(int& top, int& bottom, int& left, int& right) const {
    const auto ranges = AdGrd_ZdyKc->selectedRanges();
    if (ranges.isEmpty()) {
        const int r = std::max(AdGrd_ZdyKc->currentRow(), 0);
        top = bottom = r + 1;
        left = right = std::max(AdGrd_ZdyKc->currentColumn(), 0);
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

void TFrmEdtMain::AdGrd_ZdyKcSelectionChanged() {
    int top, bottom, left, right;
    customSelectionRows(top, bottom, left, right);
    const table::RoomNameSelectionStates s =
        table::roomNameSelectionFeedback(doc_.customRoomNames, top, bottom);
    if (customPageShowing()) Sb_Clear->setEnabled(s.clear);
    Mni_Zdy_Clear->setEnabled(s.clear);
    Mni_Zdy_Up->setEnabled(s.up);
    Mni_Zdy_Down->setEnabled(s.down);
}

bool TFrmEdtMain::AdGrd_ZdyKcKeyDown(QKeyEvent* key) {
    bool editing = false;  // a cell editor is open
    for (const QLineEdit* e : AdGrd_ZdyKc->viewport()->findChildren<QLineEdit*>()) {
        if (e->isVisible()) editing = true;
    }
    if (key->key() == Qt::Key_Delete && key->modifiers() == Qt::NoModifier) {
        if (!editing && Sb_Clear->isEnabled()) customClear();
        return false;  // the key still reaches the grid
    }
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

void TFrmEdtMain::customCopy() {
    int top, bottom, left, right;
    customSelectionRows(top, bottom, left, right);
    QStringList lines;
    for (int r = top; r <= bottom; ++r) {
        QStringList cells;
        for (int c = left; c <= right; ++c) {
            const QTableWidgetItem* item = AdGrd_ZdyKc->item(r - 1, c);
            cells << (item ? item->text() : QString());
        }
        lines << cells.join(QLatin1Char('\t'));
    }
    services_.clipboard.setText(lines.join(QStringLiteral("\r\n")));
}

void TFrmEdtMain::customCut() {
    customCopy();
    int top, bottom, left, right;
    customSelectionRows(top, bottom, left, right);
    if (right >= 1) recordCustomStep(table::clearColumnRows(doc_.customRoomNames, top, bottom));
    AdGrd_ZdyKcSelectionChanged();
    pEnableSaveBtn();
}

void TFrmEdtMain::customPaste() {
    const QString text = services_.clipboard.text();
    if (text.isEmpty()) return;
    int top, bottom, left, right;
    customSelectionRows(top, bottom, left, right);
    // The first field of each line, one line per row; a line with characters
    // GBK cannot hold is refused rather than stored with question marks.
    const QByteArray utf8 = text.toUtf8();
    table::ColumnPasteResult pasted = table::pasteIntoColumn(
        doc_.customRoomNames, top,
        std::string_view(utf8.constData(), static_cast<std::size_t>(utf8.size())));
    recordCustomStep(std::move(pasted.step));
    AdGrd_ZdyKcSelectionChanged();
    pEnableSaveBtn();
    reportRefusedCells(pasted.refused);
}

void TFrmEdtMain::customClear() {
    int top, bottom, left, right;
    customSelectionRows(top, bottom, left, right);
    recordCustomStep(table::clearColumnRows(doc_.customRoomNames, top, bottom));
    Sb_Clear->setEnabled(false);
    Mni_Zdy_Clear->setEnabled(false);
    Mni_Zdy_Up->setEnabled(false);
    Mni_Zdy_Down->setEnabled(false);
}

void TFrmEdtMain::Mni_Zdy_UpClick() {
    int top, bottom, left, right;
    customSelectionRows(top, bottom, left, right);
    if (top < 2) return;
    recordCustomStep(table::moveRowsUp(doc_.customRoomNames, top, bottom));
    AdGrd_ZdyKc->clearSelection();
    AdGrd_ZdyKc->setRangeSelected(QTableWidgetSelectionRange(top - 2, 1, bottom - 2, 1), true);
    AdGrd_ZdyKcSelectionChanged();
    if (top == 2) AdGrd_ZdyKc->scrollToTop();
}

void TFrmEdtMain::Mni_Zdy_DownClick() {
    int top, bottom, left, right;
    customSelectionRows(top, bottom, left, right);
    if (bottom >= doc_.rowCount()) return;
    recordCustomStep(table::moveRowsDown(doc_.customRoomNames, top, bottom));
    AdGrd_ZdyKc->clearSelection();
    AdGrd_ZdyKc->setRangeSelected(QTableWidgetSelectionRange(top, 1, bottom, 1), true);
    AdGrd_ZdyKcSelectionChanged();
}

void TFrmEdtMain::sBtBtn_ZdyKcXhClick() {
    if (AdGrd_ZdyKc->rowCount() != doc_.rowCount()) refreshCustomGrid();
    rememberedCustomNames_ = doc_.customRoomNames;
    RzPgCtl_Right->setCurrentIndex(1);
    pZdyKcUndoRedo();
    for (QToolButton* b : {Sb_Cut, Sb_Copy, Sb_Paste, Sb_Clear}) b->setEnabled(true);
    for (QToolButton* b : {Sb_Man, Sb_Woman, Sb_People}) b->setEnabled(false);
    for (QAction* a : {Mni_Zdy_Cut, Mni_Zdy_Copy, Mni_Zdy_Paste}) a->setEnabled(true);
    AdGrd_1->setEnabled(false);
    zdyKcNotice_->show();
    // The cursor starts in the name column, ready for typing.
    if (AdGrd_ZdyKc->currentColumn() != 1 && AdGrd_ZdyKc->rowCount() > 0) {
        AdGrd_ZdyKc->setCurrentCell(std::max(AdGrd_ZdyKc->currentRow(), 0), 1);
    }
    AdGrd_ZdyKc->setFocus();
}

void TFrmEdtMain::leaveCustomPage() {
    showTableSelectionFeedback();
    pShowLogButtons();
    RzPgCtl_Right->setCurrentIndex(0);
    AdGrd_1->setEnabled(true);
    AdGrd_1->setFocus();
    zdyKcNotice_->hide();
    pEnableSaveBtn();
}

void TFrmEdtMain::sBtBtn_Save_ZdyKcClick() {
    finishCustomEditing();
    leaveCustomPage();
}

void TFrmEdtMain::finishCustomEditing() {
    for (QLineEdit* editor : AdGrd_ZdyKc->viewport()->findChildren<QLineEdit*>()) {
        if (editor->isHidden()) continue;
        QAbstractItemDelegate* delegate = AdGrd_ZdyKc->itemDelegate();
        emit delegate->commitData(editor);
        emit delegate->closeEditor(editor, QAbstractItemDelegate::NoHint);
    }
}

void TFrmEdtMain::sBtBtn_Cancel_ZdyKcClick() {
    finishCustomEditing();
    // Going back is a step of the page's history too, so that its undo and redo
    // keep finding the names where they left them.
    recordCustomStep(table::restoreNames(doc_.customRoomNames, rememberedCustomNames_));
    leaveCustomPage();
}

// ---------------------------------------------------------------- toolbar dispatch

void TFrmEdtMain::Sb_UndoClick() {
    if (customPageShowing()) {
        customUndoRedo(false);
    } else {
        pUndo();
    }
    pEnableSaveBtn();
}

void TFrmEdtMain::Sb_RedoClick() {
    if (customPageShowing()) {
        customUndoRedo(true);
    } else {
        pRedo();
    }
    pEnableSaveBtn();
}

void TFrmEdtMain::Sb_CutClick() {
    customPageShowing() ? customCut() : tableCut();
}
void TFrmEdtMain::Sb_CopyClick() {
    customPageShowing() ? customCopy() : tableCopy();
}
void TFrmEdtMain::Sb_PasteClick() {
    customPageShowing() ? customPaste() : tablePaste();
}
void TFrmEdtMain::Sb_ClearClick() {
    customPageShowing() ? customClear() : tableClear();
}

}  // namespace orvane::rosterpad
