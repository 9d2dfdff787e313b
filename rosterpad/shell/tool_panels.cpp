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
#include "rosterpad/shell/invigilator_model.h"
#include "rosterpad/shell/ui_text.h"
#include "rosterpad/tools/exports.h"
#include "rosterpad/tools/name_spacing.h"
#include "rosterpad/tools/pinyin_sort.h"
#include "ui_common/desktop.h"
#include "ui_common/prompter.h"
#include "ui_common/qt_text.h"

namespace orvane::rosterpad {

namespace {

bool isChecked(const QObject* window, const char* name) {
    const auto* b = window->findChild<QAbstractButton*>(QLatin1String(name));
    return b && b->isChecked();
}

}  // namespace

void EditorWindow::connectToolCommands() {
    const std::pair<const char*, void (EditorWindow::*)()> buttons[] = {
        {"addSpaceButton", &EditorWindow::onAddSpaceClicked},
        {"removeSpaceButton", &EditorWindow::onRemoveSpaceClicked},
        {"findSexOptionCheck", &EditorWindow::onFindSexOptionClicked},
        {"resultsSexOptionCheck", &EditorWindow::onResultsSexOptionClicked},
        {"findDuplicatesButton", &EditorWindow::onFindDuplicatesClicked},
        {"findAgainButton", &EditorWindow::onFindAgainClicked},
        {"duplicatesBackButton", &EditorWindow::onDuplicatesBackClicked},
        {"sortAscendingButton", &EditorWindow::onSortAscendingClicked},
        {"sortDescendingButton", &EditorWindow::onSortDescendingClicked},
        {"sameSexShuffleRadio", &EditorWindow::onRandomModeClicked},
        {"oppositeSexPairsRadio", &EditorWindow::onRandomModeClicked},
        {"runRandomToolButton", &EditorWindow::onRunRandomToolClicked},
        {"rememberButton", &EditorWindow::onRememberClicked},
        {"restoreMemoryButton", &EditorWindow::onRestoreMemoryClicked},
        {"exportTextButton", &EditorWindow::onExportTextClicked},
        {"exportCsvButton", &EditorWindow::onExportCsvClicked},
        {"exportWebPageButton", &EditorWindow::onExportWebPageClicked},
        {"exportClipboardButton", &EditorWindow::onExportClipboardClicked},
    };
    for (const auto& [name, handler] : buttons) {
        auto* b = findChild<QAbstractButton*>(QLatin1String(name));
        if (!b) qFatal("control %s is missing", name);
        connect(b, &QAbstractButton::clicked, this, handler);
    }
}

// ---------------------------------------------------------------- name spacing

void EditorWindow::onAddSpaceClicked() {
    finishTableEditing();
    tools::applyNameSpacing(doc_, true);
    model_->teachersChanged();
    recordLogEntry();
    markModified();
}

void EditorWindow::onRemoveSpaceClicked() {
    finishTableEditing();
    tools::applyNameSpacing(doc_, false);
    model_->teachersChanged();
    recordLogEntry();
    markModified();
}

// ---------------------------------------------------------------- duplicate finder

void EditorWindow::readFinderChecks() {
    finder_.panel = {isChecked(this, "findSexOptionCheck"), isChecked(this, "findSchoolACheck"),
                     isChecked(this, "findSchoolBCheck")};
    finder_.results = {isChecked(this, "resultsSexOptionCheck"),
                       isChecked(this, "resultsSchoolACheck"),
                       isChecked(this, "resultsSchoolBCheck")};
}

void EditorWindow::showFinderChecks() {
    auto show = [this](const char* noSex, const char* j, const char* y,
                       const tools::FinderChecks& c) {
        if (auto* b = findChild<QCheckBox*>(QLatin1String(noSex))) {
            b->setChecked(c.differentSexMayShare);
            b->setText(ui::toShownText(tools::sexOptionCaption(c.differentSexMayShare)));
            b->setToolTip(ui::toShownText(tools::sexOptionTooltip(c.differentSexMayShare)));
        }
        if (auto* b = findChild<QCheckBox*>(QLatin1String(j))) b->setChecked(c.schoolA);
        if (auto* b = findChild<QCheckBox*>(QLatin1String(y))) b->setChecked(c.schoolB);
    };
    show("findSexOptionCheck", "findSchoolACheck", "findSchoolBCheck", finder_.panel);
    show("resultsSexOptionCheck", "resultsSchoolACheck", "resultsSchoolBCheck", finder_.results);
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
    finishTableEditing();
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
    if (auto* memo = findChild<QPlainTextEdit*>(QStringLiteral("duplicatesReport"))) {
        memo->setPlainText(ui::toShownText(report.memoText()));
    }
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
    invigilatorTable_->setFocus();  // not a control of a panel that may be folded away
}

// ---------------------------------------------------------------- pinyin sort

void EditorWindow::onSortAscendingClicked() {
    sortByPinyin(true);
}

void EditorWindow::onSortDescendingClicked() {
    sortByPinyin(false);
}

void EditorWindow::sortByPinyin(bool ascending) {
    finishTableEditing();
    const tools::SexBlocks blocks =
        isChecked(this, "sortRegardlessRadio") ? tools::SexBlocks::Regardless
        : isChecked(this, "sortMenFirstRadio") ? tools::SexBlocks::MenFirst
                                               : tools::SexBlocks::WomenFirst;
    if (!tools::sortByPinyin(doc_, states_.targetCode, ascending, blocks)) return;
    teachersRewritten();
}

// ---------------------------------------------------------------- random tools

void EditorWindow::onRandomModeClicked() {
    auto* same = findChild<QRadioButton*>(QStringLiteral("sameSexShuffleRadio"));
    const bool sameSex = same && same->isChecked();
    const tools::RandomMode mode =
        sameSex ? tools::RandomMode::SameSex : tools::RandomMode::OppositeSexPairs;
    if (auto* w = findChild<QWidget*>(QStringLiteral("shuffleOrderPanel"))) w->setVisible(sameSex);
    if (auto* w = findChild<QWidget*>(QStringLiteral("pairingNotePanel"))) w->setVisible(!sameSex);
    if (auto* w = findChild<QWidget*>(QStringLiteral("randomToolTargetLabel")))
        w->setVisible(sameSex);
    if (auto* b = findChild<QPushButton*>(QStringLiteral("runRandomToolButton")))
        b->setText(ui::toQString(tools::randomToolButtonCaption(mode)));
    if (auto* g = findChild<QGroupBox*>(QStringLiteral("randomToolBox")))
        g->setTitle(ui::toQString(tools::randomToolGroupCaption(mode)));
}

void EditorWindow::onRunRandomToolClicked() {
    finishTableEditing();
    const tools::RandomMode mode = isChecked(this, "oppositeSexPairsRadio")
                                       ? tools::RandomMode::OppositeSexPairs
                                       : tools::RandomMode::SameSex;
    if (!tools::runRandomTool(doc_, states_.targetCode, mode,
                              isChecked(this, "shuffleWomenFirstRadio"), services_.seeds)) {
        return;
    }
    teachersRewritten();
}

// ---------------------------------------------------------------- memory point

void EditorWindow::onRememberClicked() {
    finishTableEditing();
    memory_.store(doc_, services_.clock.now());
    if (auto* l = findChild<QLabel*>(QStringLiteral("memoryLabel")))
        l->setText(ui::toQString(memory_.label()));
    if (auto* b = findChild<QPushButton*>(QStringLiteral("restoreMemoryButton")))
        b->setEnabled(memory_.canRestore());
}

void EditorWindow::onRestoreMemoryClicked() {
    if (!memory_.canRestore()) return;
    finishTableEditing();
    auto* label = findChild<QLabel*>(QStringLiteral("memoryLabel"));
    const std::string question =
        tools::MemoryPoints::restoreQuestion(ui::toGbk(label ? label->text() : QString()).bytes);
    const auto answer = services_.prompter.message(
        this, {QMessageBox::Warning, ui::toShownText(tools::MemoryPoints::restoreCaption()),
               ui::toShownText(question), QMessageBox::Ok | QMessageBox::Cancel, QMessageBox::Ok});
    if (answer != QMessageBox::Ok) return;
    memory_.restore(doc_);
    teachersRewritten();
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
    QString proposed = examNameEdit_->text();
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

void EditorWindow::reportExportFailure() {
    services_.prompter.message(
        this, {QMessageBox::Critical, ui::toShownText(tools::exportFailedCaption()),
               ui::toShownText(tools::exportFailedText()), QMessageBox::Ok, QMessageBox::Ok});
}

void EditorWindow::onExportTextClicked() {
    finishTableEditing();
    const tools::ExportDialogTexts d = tools::textExportDialog();
    const QString path = exportPath(d.title, d.qtFilter, d.defaultSuffix);
    if (path.isEmpty()) return;
    if (tools::writeExport(QFile::encodeName(path).toStdString(), tools::exportText(doc_))) {
        reportExportFailure();
    }
}

void EditorWindow::onExportCsvClicked() {
    finishTableEditing();
    const tools::ExportDialogTexts d = tools::csvExportDialog();
    const QString path = exportPath(d.title, d.qtFilter, d.defaultSuffix);
    if (path.isEmpty()) return;
    if (tools::writeExport(QFile::encodeName(path).toStdString(), tools::exportCsv(doc_))) {
        reportExportFailure();
    }
}

void EditorWindow::onExportWebPageClicked() {
    finishTableEditing();
    const tools::ExportDialogTexts d = tools::webExportDialog();
    const QString path = exportPath(d.title, d.qtFilter, d.defaultSuffix);
    if (path.isEmpty()) return;
    if (tools::writeWebPage(doc_, QFile::encodeName(path).toStdString(), tools::bannerJpeg())) {
        reportExportFailure();
        return;
    }
    services_.desktop.openFile(path);
}

void EditorWindow::onExportClipboardClicked() {
    finishTableEditing();
    services_.clipboard.setText(ui::toQString(tools::exportClipboardText(doc_)));
    refreshPasteState();
}

}  // namespace orvane::rosterpad
