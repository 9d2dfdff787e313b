/*
 * Runs the export commands against the document. Each command first ends the table's edit in
 * progress, so that text still being typed reaches the document, then builds its output with the
 * tools functions. The file exports share askPath, which proposes a name and remembers the folder
 * for the next export, and reportFailure, which shows a critical message. The web page is opened
 * on the desktop after it is written. Printing uses the injected sheet preview, or Qt's print
 * preview when none is given.
 */
#include "rosterpad/shell/export_commands.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "rosterpad/shell/exam_banner.h"
#include "rosterpad/shell/table_area.h"
#include "rosterpad/shell/ui_text.h"
#include "rosterpad/tools/arrangement_sheet.h"
#include "rosterpad/tools/exports.h"
#include "ui_common/desktop.h"
#include "ui_common/prompter.h"
#include "ui_common/qt_text.h"
#include "ui_common/sheet/sheet_painter.h"
#include "ui_common/sheet_preview.h"

namespace orvane::rosterpad {

ExportCommands::ExportCommands(const ExamDocument& doc, const ExamBanner& banner, TableArea& table,
                               Services services, QWidget* window)
    : QObject(window),
      doc_(doc),
      banner_(banner),
      table_(table),
      services_(services),
      window_(window) {}

QString ExportCommands::askPath(const std::string& dialogTitle, const std::string& qtFilter,
                                const std::string& suffix, int* fileType) {
    // Folder order: the folder of the last export in this session, then the document's own folder,
    // then the home folder. For example, a new, unsaved document with no export yet starts in
    // home.
    QString folder = lastFolder_;
    if (folder.isEmpty() && !doc_.filePath.empty()) {
        folder = QFileInfo(QFile::decodeName(doc_.filePath.c_str())).absolutePath();
    }
    if (folder.isEmpty()) folder = QDir::homePath();
    // The exam name as entered; a slash in it must not lead into another folder.
    QString proposed = banner_.examName();
    // For example, an exam named "Term 1/2" is proposed as "Term 1_2".
    proposed.replace(QLatin1Char('/'), QLatin1Char('_'));
    proposed.replace(QLatin1Char('\\'), QLatin1Char('_'));
    const QString suffixText = QString::fromStdString(suffix);
    QString path = folder + QLatin1Char('/') + proposed;
    for (;;) {
        // The dialog asks about the name as typed; No to the question about a
        // name with its file type added leads back to it.
        const ui::SaveChoice choice = services_.prompter.saveFileChoice(
            window_, {ui::toQString(dialogTitle), ui::toQString(qtFilter), suffixText, path, true});
        const QString& chosen = choice.path;
        // An empty path means the user cancelled; fileType is left untouched and the caller
        // returns.
        if (chosen.isEmpty()) return {};
        if (fileType) *fileType = choice.fileType;
        // withFileType completes the chosen name with the file type. If the name is unchanged, the
        // dialog has already dealt with it. If a suffix was added, mayReplace decides; on No the
        // loop opens the dialog again, now proposing the completed name.
        path = withFileType(chosen, ui::toQString(qtFilter), suffixText);
        if (path == chosen || mayReplace(services_.prompter, window_, path)) break;
    }
    // The folder is remembered only once a name has been accepted, so a cancelled dialog keeps the
    // previous folder.
    lastFolder_ = QFileInfo(path).absolutePath();
    return path;
}

void ExportCommands::reportFailure(const FileError& error) {
    // With no problem text, the message holds only the general failure text, with no empty second
    // line.
    const std::string reason = fileProblemText(error);
    services_.prompter.message(
        window_, {QMessageBox::Critical, ui::toShownText(tools::exportFailedCaption()),
                  ui::toShownText(tools::exportFailedText()) +
                      (reason.empty() ? QString() : QStringLiteral("\n") + ui::toShownText(reason)),
                  QMessageBox::Ok, QMessageBox::Ok});
}

void ExportCommands::exportText() {
    table_.finishEditing();
    const tools::ExportDialogTexts d = tools::textExportDialog();
    int fileType = 0;
    const QString path = askPath(d.title, d.qtFilter, d.defaultSuffix, &fileType);
    if (path.isEmpty()) return;
    // The file type chosen in the dialog selects the output encoding. fileType keeps its value of
    // 0 only if the dialog was cancelled, and that case returns above.
    if (auto error =
            tools::writeExport(QFile::encodeName(path).toStdString(),
                               tools::exportTextFile(doc_, tools::encodingOfFileType(fileType)))) {
        reportFailure(*error);
    }
}

void ExportCommands::exportCsv() {
    table_.finishEditing();
    const tools::ExportDialogTexts d = tools::csvExportDialog();
    int fileType = 0;
    const QString path = askPath(d.title, d.qtFilter, d.defaultSuffix, &fileType);
    if (path.isEmpty()) return;
    if (auto error =
            tools::writeExport(QFile::encodeName(path).toStdString(),
                               tools::exportCsvFile(doc_, tools::encodingOfFileType(fileType)))) {
        reportFailure(*error);
    }
}

void ExportCommands::exportWebPage() {
    table_.finishEditing();
    const tools::ExportDialogTexts d = tools::webExportDialog();
    // No fileType is asked for here: the web page export has a single form.
    const QString path = askPath(d.title, d.qtFilter, d.defaultSuffix);
    if (path.isEmpty()) return;
    if (auto error =
            tools::writeWebPage(doc_, QFile::encodeName(path).toStdString(), tools::bannerJpeg())) {
        reportFailure(*error);
        return;
    }
    // Reached only when writing succeeded; a failure returns after its report.
    services_.desktop.openFile(path);
}

void ExportCommands::exportToClipboard() {
    table_.finishEditing();
    services_.clipboard.setText(ui::toQString(tools::exportClipboardText(doc_)));
    // The clipboard now holds text, so the table's paste command is refreshed to match.
    table_.refreshPasteState();
}

void ExportCommands::print() {
    table_.finishEditing();
    const sheet::Sheet sheet = tools::arrangementSheet(doc_);
    if (services_.sheetPreview) {
        services_.sheetPreview->show(window_, sheet);
    } else {
        ui::PrintPreviewSheet().show(window_, sheet);
    }
}

void ExportCommands::exportPdf() {
    table_.finishEditing();
    const tools::ExportDialogTexts d = tools::pdfExportDialog();
    const QString path = askPath(d.title, d.qtFilter, d.defaultSuffix);
    if (path.isEmpty()) return;
    // The PDF is built from the same arrangement sheet that print shows.
    if (auto error = ui::writeSheetPdf(tools::arrangementSheet(doc_),
                                       QFile::encodeName(path).toStdString())) {
        reportFailure(*error);
    }
}

}  // namespace orvane::rosterpad
