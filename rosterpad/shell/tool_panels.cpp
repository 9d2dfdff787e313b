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

#include "rosterpad/shell/frm_edt_main.h"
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

void TFrmEdtMain::connectToolCommands() {
    const std::pair<const char*, void (TFrmEdtMain::*)()> buttons[] = {
        {"sBtBtn_AddSpace", &TFrmEdtMain::sBtBtn_AddSpaceClick},
        {"sBtBtn_NoAddSpace", &TFrmEdtMain::sBtBtn_NoAddSpaceClick},
        {"AdOfCk_Find_NoSex", &TFrmEdtMain::AdOfCk_Find_NoSexClick},
        {"AdOfCk_Found_NoSex", &TFrmEdtMain::AdOfCk_Found_NoSexClick},
        {"sBtBtn_Find", &TFrmEdtMain::sBtBtn_FindClick},
        {"sBtBtn_Found_Find", &TFrmEdtMain::sBtBtn_Found_FindClick},
        {"sBtBtn_Found_Return", &TFrmEdtMain::sBtBtn_Found_ReturnClick},
        {"sBtBtn_Sort_PY_Up", &TFrmEdtMain::sBtBtn_Sort_PY_UpClick},
        {"sBtBtn_Sort_PY_Down", &TFrmEdtMain::sBtBtn_Sort_PY_DownClick},
        {"AdOfRb_43_Same", &TFrmEdtMain::AdOfRb_43_SameClick},
        {"AdOfRb_43_Mix", &TFrmEdtMain::AdOfRb_43_SameClick},
        {"sBtBtn_Sort_SameOrMix", &TFrmEdtMain::sBtBtn_Sort_SameOrMixClick},
        {"sBtBtn_Sort_Save", &TFrmEdtMain::sBtBtn_Sort_SaveClick},
        {"sBtBtn_Sort_Load", &TFrmEdtMain::sBtBtn_Sort_LoadClick},
        {"sBtBtn_To_Txt", &TFrmEdtMain::sBtBtn_To_TxtClick},
        {"sBtBtn_To_CSV", &TFrmEdtMain::sBtBtn_To_CSVClick},
        {"sBtBtn_To_Html", &TFrmEdtMain::sBtBtn_To_HtmlClick},
        {"sBtBtn_To_Clip", &TFrmEdtMain::sBtBtn_To_ClipClick},
    };
    for (const auto& [name, handler] : buttons) {
        auto* b = findChild<QAbstractButton*>(QLatin1String(name));
        if (!b) qFatal("control %s is missing", name);
        connect(b, &QAbstractButton::clicked, this, handler);
    }
}

// ---------------------------------------------------------------- name spacing

void TFrmEdtMain::sBtBtn_AddSpaceClick() {
    finishTableEditing();
    tools::applyNameSpacing(doc_, true);
    model_->teachersChanged();
    pAppeOrModiLog();
    pEnableSaveBtn();
}

void TFrmEdtMain::sBtBtn_NoAddSpaceClick() {
    finishTableEditing();
    tools::applyNameSpacing(doc_, false);
    model_->teachersChanged();
    pAppeOrModiLog();
    pEnableSaveBtn();
}

// ---------------------------------------------------------------- duplicate finder

void TFrmEdtMain::readFinderChecks() {
    finder_.panel = {isChecked(this, "AdOfCk_Find_NoSex"), isChecked(this, "AdOfCk_Find_J"),
                     isChecked(this, "AdOfCk_Find_Y")};
    finder_.results = {isChecked(this, "AdOfCk_Found_NoSex"), isChecked(this, "AdOfCk_Found_J"),
                       isChecked(this, "AdOfCk_Found_Y")};
}

void TFrmEdtMain::showFinderChecks() {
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
    show("AdOfCk_Find_NoSex", "AdOfCk_Find_J", "AdOfCk_Find_Y", finder_.panel);
    show("AdOfCk_Found_NoSex", "AdOfCk_Found_J", "AdOfCk_Found_Y", finder_.results);
}

void TFrmEdtMain::AdOfCk_Find_NoSexClick() {
    readFinderChecks();
    finder_.panelSexOptionClicked(finder_.panel.differentSexMayShare);
    showFinderChecks();
}

void TFrmEdtMain::AdOfCk_Found_NoSexClick() {
    readFinderChecks();
    finder_.resultSexOptionClicked(finder_.results.differentSexMayShare);
    showFinderChecks();
}

void TFrmEdtMain::sBtBtn_FindClick() {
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
    RzPgCtl_Right->setCurrentIndex(2);
    showFinderChecks();
}

void TFrmEdtMain::showFinderReport(const tools::FinderReport& report) {
    if (auto* memo = findChild<QPlainTextEdit*>(QStringLiteral("RzMmo_Found"))) {
        memo->setPlainText(ui::toShownText(report.memoText()));
    }
}

void TFrmEdtMain::sBtBtn_Found_FindClick() {
    readFinderChecks();
    finder_.resultsToPanel();
    showFinderChecks();
    sBtBtn_FindClick();
}

void TFrmEdtMain::sBtBtn_Found_ReturnClick() {
    readFinderChecks();
    finder_.resultsToPanel();
    showFinderChecks();
    RzPgCtl_Right->setCurrentIndex(0);
    AdGrd_1->setFocus();  // not a control of a panel that may be folded away
}

// ---------------------------------------------------------------- pinyin sort

void TFrmEdtMain::sBtBtn_Sort_PY_UpClick() {
    sortByPinyin(true);
}

void TFrmEdtMain::sBtBtn_Sort_PY_DownClick() {
    sortByPinyin(false);
}

void TFrmEdtMain::sortByPinyin(bool ascending) {
    finishTableEditing();
    const tools::SexBlocks blocks = isChecked(this, "AdOfRb_41_Un") ? tools::SexBlocks::Regardless
                                    : isChecked(this, "AdOfRb_41_Man")
                                        ? tools::SexBlocks::MenFirst
                                        : tools::SexBlocks::WomenFirst;
    if (!tools::sortByPinyin(doc_, states_.targetCode, ascending, blocks)) return;
    teachersRewritten();
}

// ---------------------------------------------------------------- random tools

void TFrmEdtMain::AdOfRb_43_SameClick() {
    auto* same = findChild<QRadioButton*>(QStringLiteral("AdOfRb_43_Same"));
    const bool sameSex = same && same->isChecked();
    const tools::RandomMode mode =
        sameSex ? tools::RandomMode::SameSex : tools::RandomMode::OppositeSexPairs;
    if (auto* w = findChild<QWidget*>(QStringLiteral("RzPnl_43_WomanMan"))) w->setVisible(sameSex);
    if (auto* w = findChild<QWidget*>(QStringLiteral("RzPnl_43_Mix"))) w->setVisible(!sameSex);
    if (auto* w = findChild<QWidget*>(QStringLiteral("RzLbl_Sort_43"))) w->setVisible(sameSex);
    if (auto* b = findChild<QPushButton*>(QStringLiteral("sBtBtn_Sort_SameOrMix")))
        b->setText(ui::toQString(tools::randomToolButtonCaption(mode)));
    if (auto* g = findChild<QGroupBox*>(QStringLiteral("RzGb_43")))
        g->setTitle(ui::toQString(tools::randomToolGroupCaption(mode)));
}

void TFrmEdtMain::sBtBtn_Sort_SameOrMixClick() {
    finishTableEditing();
    const tools::RandomMode mode = isChecked(this, "AdOfRb_43_Mix")
                                       ? tools::RandomMode::OppositeSexPairs
                                       : tools::RandomMode::SameSex;
    if (!tools::runRandomTool(doc_, states_.targetCode, mode, isChecked(this, "AdOfRb_43_Woman"),
                              services_.seeds)) {
        return;
    }
    teachersRewritten();
}

// ---------------------------------------------------------------- memory point

void TFrmEdtMain::sBtBtn_Sort_SaveClick() {
    finishTableEditing();
    memory_.store(doc_, services_.clock.now());
    if (auto* l = findChild<QLabel*>(QStringLiteral("RzLbl_Sort_44")))
        l->setText(ui::toQString(memory_.label()));
    if (auto* b = findChild<QPushButton*>(QStringLiteral("sBtBtn_Sort_Load")))
        b->setEnabled(memory_.canRestore());
}

void TFrmEdtMain::sBtBtn_Sort_LoadClick() {
    if (!memory_.canRestore()) return;
    finishTableEditing();
    auto* label = findChild<QLabel*>(QStringLiteral("RzLbl_Sort_44"));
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

QString TFrmEdtMain::exportPath(const std::string& dialogTitle, const std::string& qtFilter,
                                const std::string& suffix) {
    QString folder = lastExportFolder_;
    if (folder.isEmpty() && !doc_.filePath.empty()) {
        folder = QFileInfo(QFile::decodeName(doc_.filePath.c_str())).absolutePath();
    }
    if (folder.isEmpty()) folder = QDir::homePath();
    // The exam name as entered; a slash in it must not lead into another folder.
    QString proposed = sEdit_KsMc->text();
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

void TFrmEdtMain::reportExportFailure(const FileError& error) {
    const std::string reason = fileProblemText(error);
    services_.prompter.message(
        this, {QMessageBox::Critical, ui::toShownText(tools::exportFailedCaption()),
               ui::toShownText(tools::exportFailedText()) +
                   (reason.empty() ? QString() : QStringLiteral("\n") + ui::toShownText(reason)),
               QMessageBox::Ok, QMessageBox::Ok});
}

void TFrmEdtMain::sBtBtn_To_TxtClick() {
    finishTableEditing();
    const tools::ExportDialogTexts d = tools::textExportDialog();
    const QString path = exportPath(d.title, d.qtFilter, d.defaultSuffix);
    if (path.isEmpty()) return;
    if (auto error =
            tools::writeExport(QFile::encodeName(path).toStdString(), tools::exportText(doc_))) {
        reportExportFailure(*error);
    }
}

void TFrmEdtMain::sBtBtn_To_CSVClick() {
    finishTableEditing();
    const tools::ExportDialogTexts d = tools::csvExportDialog();
    const QString path = exportPath(d.title, d.qtFilter, d.defaultSuffix);
    if (path.isEmpty()) return;
    if (auto error =
            tools::writeExport(QFile::encodeName(path).toStdString(), tools::exportCsv(doc_))) {
        reportExportFailure(*error);
    }
}

void TFrmEdtMain::sBtBtn_To_HtmlClick() {
    finishTableEditing();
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

void TFrmEdtMain::sBtBtn_To_ClipClick() {
    finishTableEditing();
    services_.clipboard.setText(ui::toQString(tools::exportClipboardText(doc_)));
    refreshPasteState();
}

}  // namespace orvane::rosterpad
