// The arrangement tools of panels "三" and "四" and the exports of panel "五":
// name spacing, the duplicate finder with its result page, the pinyin sort,
// the random tools, the memory point, and the text, CSV, web-page and
// clipboard exports. The rules live in rosterpad/tools.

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
    connect(save_, &SavePanel::exportTextRequested, this, &EditorWindow::onExportTextClicked);
    connect(save_, &SavePanel::exportCsvRequested, this, &EditorWindow::onExportCsvClicked);
    connect(save_, &SavePanel::exportWebPageRequested, this, &EditorWindow::onExportWebPageClicked);
    connect(save_, &SavePanel::exportClipboardRequested, this,
            &EditorWindow::onExportClipboardClicked);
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
    finder_.panel = teachers_->finderChecks().checks();
    finder_.results = duplicates_->finderChecks().checks();
}

void EditorWindow::showFinderChecks() {
    teachers_->finderChecks().show(finder_.panel);
    duplicates_->finderChecks().show(finder_.results);
}

void EditorWindow::onFindSexOptionClicked() {
    readFinderChecks();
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
    const std::optional<tools::FinderReport> report = finder_.find(doc_);
    if (!report) {
        services_.prompter.message(
            this, {QMessageBox::Information, ui::toShownText(tools::emptyScopeCaption()),
                   ui::toShownText(tools::emptyScopeText()), QMessageBox::Ok, QMessageBox::Ok});
        return;
    }
    showFinderReport(*report);
    rightPages_->setCurrentIndex(2);
    showFinderChecks();
}

void EditorWindow::showFinderReport(const tools::FinderReport& report) {
    duplicates_->showReport(ui::toShownText(report.memoText()));
}

void EditorWindow::onFindAgainClicked() {
    readFinderChecks();
    finder_.resultsToPanel();
    showFinderChecks();
    onFindDuplicatesClicked();
}

void EditorWindow::onDuplicatesBackClicked() {
    readFinderChecks();
    finder_.resultsToPanel();
    showFinderChecks();
    rightPages_->setCurrentIndex(0);
    table_->takeFocus();  // not a control of a panel that may be folded away
}

// ---------------------------------------------------------------- pinyin sort

void EditorWindow::onSortRequested(bool ascending, tools::SexBlocks blocks) {
    table_->finishEditing();
    if (!tools::sortByPinyin(doc_, table_->targetCode(), ascending, blocks)) return;
    table_->teachersRewritten(table::TableCommand::PinyinSort);
}

// ---------------------------------------------------------------- random tools

void EditorWindow::onRandomToolRequested(tools::RandomMode mode, bool womenFirst) {
    table_->finishEditing();
    if (!tools::runRandomTool(doc_, table_->targetCode(), mode, womenFirst, services_.seeds))
        return;
    table_->teachersRewritten(mode == tools::RandomMode::SameSex
                                  ? table::TableCommand::RandomOrdering
                                  : table::TableCommand::RandomPairing);
}

// ---------------------------------------------------------------- memory point

void EditorWindow::onRememberRequested() {
    table_->finishEditing();
    memory_.store(doc_, services_.clock.now());
    pairing_->showMemory(ui::toQString(memory_.label()), memory_.canRestore());
}

void EditorWindow::onRestoreMemoryRequested() {
    if (!memory_.canRestore()) return;
    table_->finishEditing();
    const std::string question =
        tools::MemoryPoints::restoreQuestion(ui::toGbk(pairing_->memoryText()).bytes);
    const auto answer = services_.prompter.message(
        this, {QMessageBox::Warning, ui::toShownText(tools::MemoryPoints::restoreCaption()),
               ui::toShownText(question), QMessageBox::Ok | QMessageBox::Cancel, QMessageBox::Ok});
    if (answer != QMessageBox::Ok) return;
    memory_.restore(doc_);
    table_->teachersRewritten(table::TableCommand::MemoryRestored);
}

// ---------------------------------------------------------------- exports

QString EditorWindow::exportPath(const std::string& dialogTitle, const std::string& qtFilter,
                                 const std::string& suffix) {
    QString folder = lastExportFolder_;
    if (folder.isEmpty() && !doc_.filePath.empty()) {
        folder = QFileInfo(QFile::decodeName(doc_.filePath.c_str())).absolutePath();
    }
    if (folder.isEmpty()) folder = QDir::homePath();
    // The exam name as entered; a slash in it must not lead into another folder.
    QString proposed = banner_->examName();
    proposed.replace(QLatin1Char('/'), QLatin1Char('_'));
    proposed.replace(QLatin1Char('\\'), QLatin1Char('_'));
    const QString suffixText = QString::fromStdString(suffix);
    QString path = folder + QLatin1Char('/') + proposed;
    for (;;) {
        // The dialog asks about the name as typed; No to the question about a
        // name with its file type added leads back to it.
        const QString chosen = services_.prompter.saveFileName(
            this, {ui::toQString(dialogTitle), ui::toQString(qtFilter), suffixText, path, true});
        if (chosen.isEmpty()) return {};
        path = withFileType(chosen, ui::toQString(qtFilter), suffixText);
        if (path == chosen || mayReplace(services_.prompter, this, path)) break;
    }
    lastExportFolder_ = QFileInfo(path).absolutePath();
    return path;
}

void EditorWindow::reportExportFailure(const FileError& error) {
    const std::string reason = fileProblemText(error);
    services_.prompter.message(
        this, {QMessageBox::Critical, ui::toShownText(tools::exportFailedCaption()),
               ui::toShownText(tools::exportFailedText()) +
                   (reason.empty() ? QString() : QStringLiteral("\n") + ui::toShownText(reason)),
               QMessageBox::Ok, QMessageBox::Ok});
}

void EditorWindow::onExportTextClicked() {
    table_->finishEditing();
    const tools::ExportDialogTexts d = tools::textExportDialog();
    const QString path = exportPath(d.title, d.qtFilter, d.defaultSuffix);
    if (path.isEmpty()) return;
    if (auto error =
            tools::writeExport(QFile::encodeName(path).toStdString(), tools::exportText(doc_))) {
        reportExportFailure(*error);
    }
}

void EditorWindow::onExportCsvClicked() {
    table_->finishEditing();
    const tools::ExportDialogTexts d = tools::csvExportDialog();
    const QString path = exportPath(d.title, d.qtFilter, d.defaultSuffix);
    if (path.isEmpty()) return;
    if (auto error =
            tools::writeExport(QFile::encodeName(path).toStdString(), tools::exportCsv(doc_))) {
        reportExportFailure(*error);
    }
}

void EditorWindow::onExportWebPageClicked() {
    table_->finishEditing();
    const tools::ExportDialogTexts d = tools::webExportDialog();
    const QString path = exportPath(d.title, d.qtFilter, d.defaultSuffix);
    if (path.isEmpty()) return;
    if (auto error =
            tools::writeWebPage(doc_, QFile::encodeName(path).toStdString(), tools::bannerJpeg())) {
        reportExportFailure(*error);
        return;
    }
    services_.desktop.openFile(path);
}

void EditorWindow::onExportClipboardClicked() {
    table_->finishEditing();
    services_.clipboard.setText(ui::toQString(tools::exportClipboardText(doc_)));
    table_->refreshPasteState();
}

}  // namespace orvane::rosterpad
