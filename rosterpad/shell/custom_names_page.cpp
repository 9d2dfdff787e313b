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
#include <QUndoCommand>
#include <QUndoStack>
#include <algorithm>

#include "rosterpad/shell/frm_edt_main.h"
#include "rosterpad/table/text_column_undo.h"
#include "ui_common/desktop.h"
#include "ui_common/gbk_limit.h"
#include "ui_common/qt_text.h"

namespace orvane::rosterpad {

// One undoable step of the custom grid: new names for some rows.
class CustomNamesCommand : public QUndoCommand {
  public:
    CustomNamesCommand(TFrmEdtMain* form, std::vector<int> rows, std::vector<std::string> before,
                       std::vector<std::string> after)
        : form_(form),
          rows_(std::move(rows)),
          before_(std::move(before)),
          after_(std::move(after)) {}
    void redo() override { form_->setCustomNames(rows_, after_); }
    void undo() override { form_->setCustomNames(rows_, before_); }

  private:
    TFrmEdtMain* form_;
    std::vector<int> rows_;
    std::vector<std::string> before_, after_;
};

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

void TFrmEdtMain::setCustomNames(const std::vector<int>& rows,
                                 const std::vector<std::string>& names) {
    updatingCustomGrid_ = true;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const int row = rows[i];
        if (row < 1 || row > doc_.rowCount()) continue;
        doc_.customRoomNames[static_cast<std::size_t>(row - 1)] = names[i];
        if (QTableWidgetItem* item = AdGrd_ZdyKc->item(row - 1, 1)) {
            item->setText(ui::toQString(names[i]));
        }
    }
    updatingCustomGrid_ = false;
}

void TFrmEdtMain::pushCustomNames(const std::vector<int>& rows, std::vector<std::string> names) {
    std::vector<std::string> before;
    for (int row : rows) before.push_back(doc_.customRoomNames[static_cast<std::size_t>(row - 1)]);
    if (before == names) return;
    AdUndoRedo_ZdyKc->push(new CustomNamesCommand(this, rows, std::move(before), std::move(names)));
    pZdyKcUndoRedo();
}

void TFrmEdtMain::pZdyKcUndoRedo() {
    if (!customPageShowing()) return;
    Sb_Undo->setEnabled(AdUndoRedo_ZdyKc->index() > 0);
    Sb_Redo->setEnabled(AdUndoRedo_ZdyKc->index() != AdUndoRedo_ZdyKc->count());
}

void TFrmEdtMain::AdGrd_ZdyKcCellChanged(int row, int column) {
    if (updatingCustomGrid_ || column != 1) return;
    const QTableWidgetItem* item = AdGrd_ZdyKc->item(row, column);
    pushCustomNames({row + 1},
                    {ui::cutToGbkBytes(item ? item->text() : QString(), kCustomRoomNameMaxBytes)});
    // A name cut to its byte limit shows as stored.
    setCustomNames({row + 1}, {doc_.customRoomNames[static_cast<std::size_t>(row)]});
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
    if (right >= 1) {
        std::vector<int> rows;
        for (int r = top; r <= bottom; ++r) rows.push_back(r);
        pushCustomNames(rows, std::vector<std::string>(rows.size()));
    }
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
    std::vector<std::string> names = doc_.customRoomNames;
    const QByteArray utf8 = text.toUtf8();
    const table::ColumnPasteResult pasted = table::pasteIntoColumn(
        names, top, std::string_view(utf8.constData(), static_cast<std::size_t>(utf8.size())));
    std::vector<int> rows;
    std::vector<std::string> after;
    for (const table::TextChange& change : pasted.step) {
        rows.push_back(change.row);
        after.push_back(change.after);
    }
    if (!rows.empty()) pushCustomNames(rows, std::move(after));
    AdGrd_ZdyKcSelectionChanged();
    pEnableSaveBtn();
    reportRefusedCells(pasted.refused);
}

void TFrmEdtMain::customClear() {
    int top, bottom, left, right;
    customSelectionRows(top, bottom, left, right);
    std::vector<int> rows;
    for (int r = top; r <= bottom; ++r) rows.push_back(r);
    pushCustomNames(rows, std::vector<std::string>(rows.size()));
    Sb_Clear->setEnabled(false);
    Mni_Zdy_Clear->setEnabled(false);
    Mni_Zdy_Up->setEnabled(false);
    Mni_Zdy_Down->setEnabled(false);
}

void TFrmEdtMain::Mni_Zdy_UpClick() {
    int top, bottom, left, right;
    customSelectionRows(top, bottom, left, right);
    if (top < 2) return;
    auto& names = doc_.customRoomNames;
    std::rotate(names.begin() + (top - 2), names.begin() + (top - 1), names.begin() + bottom);
    refreshCustomGrid();
    AdGrd_ZdyKc->clearSelection();
    AdGrd_ZdyKc->setRangeSelected(QTableWidgetSelectionRange(top - 2, 1, bottom - 2, 1), true);
    AdGrd_ZdyKcSelectionChanged();
    if (top == 2) AdGrd_ZdyKc->scrollToTop();
}

void TFrmEdtMain::Mni_Zdy_DownClick() {
    int top, bottom, left, right;
    customSelectionRows(top, bottom, left, right);
    if (bottom >= doc_.rowCount()) return;
    auto& names = doc_.customRoomNames;
    std::rotate(names.begin() + (top - 1), names.begin() + bottom, names.begin() + bottom + 1);
    refreshCustomGrid();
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
    leaveCustomPage();
}

void TFrmEdtMain::sBtBtn_Cancel_ZdyKcClick() {
    doc_.customRoomNames = rememberedCustomNames_;
    doc_.customRoomNames.resize(static_cast<std::size_t>(doc_.rowCount()));
    refreshCustomGrid();
    leaveCustomPage();
}

// ---------------------------------------------------------------- toolbar dispatch

void TFrmEdtMain::Sb_UndoClick() {
    if (customPageShowing()) {
        AdUndoRedo_ZdyKc->undo();
        pZdyKcUndoRedo();
        AdGrd_ZdyKcSelectionChanged();
    } else {
        pUndo();
    }
    pEnableSaveBtn();
}

void TFrmEdtMain::Sb_RedoClick() {
    if (customPageShowing()) {
        AdUndoRedo_ZdyKc->redo();
        pZdyKcUndoRedo();
        AdGrd_ZdyKcSelectionChanged();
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
