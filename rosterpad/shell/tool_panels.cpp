// The arrangement tools of panels "三" and "四": name spacing, the duplicate
// finder with its result page, the pinyin sort, the random tools and the
// memory point. The rules live in rosterpad/tools.

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTableView>

#include "rosterpad/shell/editor_window.h"
#include "rosterpad/shell/exam_banner.h"
#include "rosterpad/shell/export_commands.h"
#include "rosterpad/shell/pairing_panel.h"
#include "rosterpad/shell/save_panel.h"
#include "rosterpad/shell/table_area.h"
#include "rosterpad/shell/teachers_panel.h"
#include "rosterpad/shell/ui_text.h"
#include "rosterpad/tools/exports.h"
#include "rosterpad/tools/name_spacing.h"
#include "rosterpad/tools/pinyin_sort.h"
#include "ui_common/desktop.h"
#include "ui_common/prompter.h"
#include "ui_common/qt_text.h"

namespace orvane::rosterpad {

// The handlers dereference teachers_, duplicates_, save_, table_, pairing_ and banner_, so all of
// them must already exist. ExportCommands is created here with the window as its Qt parent, before
// the export signals are connected to it.
void EditorWindow::connectToolCommands() {
    connect(teachers_, &TeachersPanel::addSpaceRequested, this, &EditorWindow::onAddSpaceClicked);
    connect(teachers_, &TeachersPanel::removeSpaceRequested, this,
            &EditorWindow::onRemoveSpaceClicked);
    connect(teachers_, &TeachersPanel::sexOptionClicked, this,
            &EditorWindow::onFindSexOptionClicked);
    connect(teachers_, &TeachersPanel::findRequested, this, &EditorWindow::onFindDuplicatesClicked);
    connect(duplicates_, &DuplicatesPage::sexOptionClicked, this,
            &EditorWindow::onResultsSexOptionClicked);
    connect(duplicates_, &DuplicatesPage::findAgainRequested, this,
            &EditorWindow::onFindAgainClicked);
    connect(duplicates_, &DuplicatesPage::backRequested, this,
            &EditorWindow::onDuplicatesBackClicked);
    connect(save_, &SavePanel::saveRequested, this, &EditorWindow::onSaveClicked);
    connect(save_, &SavePanel::saveAsRequested, this, &EditorWindow::onSaveAsClicked);
    connect(save_, &SavePanel::savedFileClicked, this, &EditorWindow::onSavedFileLabelClicked);
    exports_ =
        new ExportCommands(doc_, *banner_, *table_,
                           {services_.prompter, services_.desktop, services_.clipboard}, this);
    connect(save_, &SavePanel::exportTextRequested, exports_, &ExportCommands::exportText);
    connect(save_, &SavePanel::exportCsvRequested, exports_, &ExportCommands::exportCsv);
    connect(save_, &SavePanel::exportWebPageRequested, exports_, &ExportCommands::exportWebPage);
    connect(save_, &SavePanel::exportClipboardRequested, exports_,
            &ExportCommands::exportToClipboard);
    connect(table_, &TableArea::targetChanged, pairing_, &PairingPanel::showTarget);
    connect(pairing_, &PairingPanel::sortRequested, this, &EditorWindow::onSortRequested);
    connect(pairing_, &PairingPanel::randomToolRequested, this,
            &EditorWindow::onRandomToolRequested);
    connect(pairing_, &PairingPanel::rememberRequested, this, &EditorWindow::onRememberRequested);
    connect(pairing_, &PairingPanel::restoreMemoryRequested, this,
            &EditorWindow::onRestoreMemoryRequested);
}

// ---------------------------------------------------------------- name spacing

void EditorWindow::onAddSpaceClicked() {
    // Every handler that changes doc_ first calls finishEditing, so an open cell edit is ended
    // before the tool reads or rewrites the names.
    table_->finishEditing();
    tools::applyNameSpacing(doc_, true);
    table_->teachersEdited(table::TableCommand::NameSpacing);
}

void EditorWindow::onRemoveSpaceClicked() {
    table_->finishEditing();
    tools::applyNameSpacing(doc_, false);
    table_->teachersEdited(table::TableCommand::NameSpacing);
}

// ---------------------------------------------------------------- duplicate finder

void EditorWindow::readFinderChecks() {
    // Both sets are read on every call, so finder_ always decides from the current state of both
    // the panel and the result page.
    finder_.panel = teachers_->finderChecks().checks();
    finder_.results = duplicates_->finderChecks().checks();
}

void EditorWindow::showFinderChecks() {
    teachers_->finderChecks().show(finder_.panel);
    duplicates_->finderChecks().show(finder_.results);
}

void EditorWindow::onFindSexOptionClicked() {
    readFinderChecks();
    // Each sex-option handler follows the same sequence: read both sets from the widgets, let
    // finder_ react to the new state, then write both sets back. Any change finder_ makes to
    // either set is therefore shown at once.
    finder_.panelSexOptionClicked(finder_.panel.differentSexMayShare);
    showFinderChecks();
}

void EditorWindow::onResultsSexOptionClicked() {
    readFinderChecks();
    finder_.resultSexOptionClicked(finder_.results.differentSexMayShare);
    showFinderChecks();
}

void EditorWindow::onFindDuplicatesClicked() {
    table_->finishEditing();
    readFinderChecks();
    // nullopt makes the window show an information box and return. In that case the page and the
    // check boxes stay as they are.
    const std::optional<tools::FinderReport> report = finder_.find(doc_);
    if (!report) {
        services_.prompter.message(
            this, {QMessageBox::Information, ui::toShownText(tools::emptyScopeCaption()),
                   ui::toShownText(tools::emptyScopeText()), QMessageBox::Ok, QMessageBox::Ok});
        return;
    }
    showFinderReport(*report);
    // Index 2 of rightPages_ is the result page; the back handler returns to index 0.
    rightPages_->setCurrentIndex(2);
    showFinderChecks();
}

void EditorWindow::showFinderReport(const tools::FinderReport& report) {
    duplicates_->showReport(ui::toShownText(report.memoText()));
}

void EditorWindow::onFindAgainClicked() {
    readFinderChecks();
    // The result page's states are copied into the panel's set. showFinderChecks must run before
    // onFindDuplicatesClicked, because that call reads the widgets again; otherwise the old panel
    // states would overwrite the copied ones before the search.
    finder_.resultsToPanel();
    showFinderChecks();
    onFindDuplicatesClicked();
}

void EditorWindow::onDuplicatesBackClicked() {
    readFinderChecks();
    // Going back carries the result page's options into the panel as well, so both sets agree when
    // the panel is shown again.
    finder_.resultsToPanel();
    showFinderChecks();
    rightPages_->setCurrentIndex(0);
    table_->takeFocus();  // not a control of a panel that may be folded away
}

// ---------------------------------------------------------------- pinyin sort

void EditorWindow::onSortRequested(bool ascending, tools::SexBlocks blocks) {
    table_->finishEditing();
    // A false result leaves the table without any notification, so no rewrite is reported.
    if (!tools::sortByPinyin(doc_, table_->targetCode(), ascending, blocks)) return;
    table_->teachersRewritten(table::TableCommand::PinyinSort);
}

// ---------------------------------------------------------------- random tools

void EditorWindow::onRandomToolRequested(tools::RandomMode mode, bool womenFirst) {
    table_->finishEditing();
    if (!tools::runRandomTool(doc_, table_->targetCode(), mode, womenFirst, services_.seeds))
        return;
    // SameSex is reported as RandomOrdering, and every other mode as RandomPairing.
    table_->teachersRewritten(mode == tools::RandomMode::SameSex
                                  ? table::TableCommand::RandomOrdering
                                  : table::TableCommand::RandomPairing);
}

// ---------------------------------------------------------------- memory point

void EditorWindow::onRememberRequested() {
    table_->finishEditing();
    // The stored point is timestamped with services_.clock. The pairing panel then shows its label
    // and whether it can be restored.
    memory_.store(doc_, services_.clock.now());
    pairing_->showMemory(ui::toQString(memory_.label()), memory_.canRestore());
}

void EditorWindow::onRestoreMemoryRequested() {
    // This check runs before finishEditing, so with nothing stored the handler does nothing at
    // all.
    if (!memory_.canRestore()) return;
    table_->finishEditing();
    // The question is built from the memory text shown in the pairing panel, converted to GBK
    // bytes.
    const std::string question =
        tools::MemoryPoints::restoreQuestion(ui::toGbk(pairing_->memoryText()).bytes);
    const auto answer = services_.prompter.message(
        this, {QMessageBox::Warning, ui::toShownText(tools::MemoryPoints::restoreCaption()),
               ui::toShownText(question), QMessageBox::Ok | QMessageBox::Cancel, QMessageBox::Ok});
    // Cancel, or any answer other than Ok, leaves doc_ untouched.
    if (answer != QMessageBox::Ok) return;
    memory_.restore(doc_);
    table_->teachersRewritten(table::TableCommand::MemoryRestored);
}

}  // namespace orvane::rosterpad
