// Where the table's editing commands plug into the window: selection feedback,
// statistics, the edit log and the clipboard commands on AdGrd_1. Until the
// table-editing work fills them in they keep the commands disabled and the
// undo buttons in the state of a log that holds one entry per restart.

#include <QItemSelectionModel>
#include <QTableView>
#include <QToolButton>

#include "rosterpad/shell/frm_edt_main.h"

namespace orvane::rosterpad {

void TFrmEdtMain::AdGrd_1SelectionChanged(int, int, int, int) {}

void TFrmEdtMain::showTableSelectionFeedback() {
    const QModelIndexList selected = AdGrd_1->selectionModel()->selectedIndexes();
    int left = 4, right = -1, top = 1 << 30, bottom = -1;
    for (const QModelIndex& i : selected) {
        left = std::min(left, i.column());
        right = std::max(right, i.column());
        top = std::min(top, i.row() + 1);
        bottom = std::max(bottom, i.row() + 1);
    }
    if (selected.isEmpty()) {
        const QModelIndex current = AdGrd_1->currentIndex();
        left = right = std::max(current.column(), 0);
        top = bottom = current.row() + 1;
    }
    // Leaving the room-name page: the room-name grid's states must not linger.
    for (QToolButton* b : {Sb_Cut, Sb_Copy, Sb_Paste, Sb_Man, Sb_Woman, Sb_People, Sb_Clear}) {
        b->setEnabled(false);
    }
    AdGrd_1SelectionChanged(left, top, right, bottom);
}

void TFrmEdtMain::pUpdateStatInfo() {}

void TFrmEdtMain::pClearLog() {
    logCount_ = 0;
    logPosition_ = 0;
    pShowLogButtons();
}

void TFrmEdtMain::pAppendLog() {
    ++logCount_;
    logPosition_ = logCount_;
    pShowLogButtons();
}

void TFrmEdtMain::pShowLogButtons() {
    Sb_Undo->setEnabled(logPosition_ > 1);
    Sb_Redo->setEnabled(logCount_ != logPosition_);
}

void TFrmEdtMain::pUndo() {}
void TFrmEdtMain::pRedo() {}
void TFrmEdtMain::tableCut() {}
void TFrmEdtMain::tableCopy() {}
void TFrmEdtMain::tablePaste() {}
void TFrmEdtMain::tableClear() {}

}  // namespace orvane::rosterpad
