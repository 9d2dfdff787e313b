#include "rosterpad/shell/export_commands.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "rosterpad/shell/exam_banner.h"
#include "rosterpad/shell/table_area.h"
#include "rosterpad/shell/ui_text.h"
#include "rosterpad/tools/exports.h"
#include "ui_common/desktop.h"
#include "ui_common/prompter.h"
#include "ui_common/qt_text.h"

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
                                const std::string& suffix) {
    QString folder = lastFolder_;
    if (folder.isEmpty() && !doc_.filePath.empty()) {
        folder = QFileInfo(QFile::decodeName(doc_.filePath.c_str())).absolutePath();
    }
    if (folder.isEmpty()) folder = QDir::homePath();
    // The exam name as entered; a slash in it must not lead into another folder.
    QString proposed = banner_.examName();
    proposed.replace(QLatin1Char('/'), QLatin1Char('_'));
    proposed.replace(QLatin1Char('\\'), QLatin1Char('_'));
    const QString suffixText = QString::fromStdString(suffix);
    QString path = folder + QLatin1Char('/') + proposed;
    for (;;) {
        // The dialog asks about the name as typed; No to the question about a
        // name with its file type added leads back to it.
        const QString chosen = services_.prompter.saveFileName(
            window_, {ui::toQString(dialogTitle), ui::toQString(qtFilter), suffixText, path, true});
        if (chosen.isEmpty()) return {};
        path = withFileType(chosen, ui::toQString(qtFilter), suffixText);
        if (path == chosen || mayReplace(services_.prompter, window_, path)) break;
    }
    lastFolder_ = QFileInfo(path).absolutePath();
    return path;
}

void ExportCommands::reportFailure(const FileError& error) {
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
    const QString path = askPath(d.title, d.qtFilter, d.defaultSuffix);
    if (path.isEmpty()) return;
    if (auto error =
            tools::writeExport(QFile::encodeName(path).toStdString(), tools::exportText(doc_))) {
        reportFailure(*error);
    }
}

void ExportCommands::exportCsv() {
    table_.finishEditing();
    const tools::ExportDialogTexts d = tools::csvExportDialog();
    const QString path = askPath(d.title, d.qtFilter, d.defaultSuffix);
    if (path.isEmpty()) return;
    if (auto error =
            tools::writeExport(QFile::encodeName(path).toStdString(), tools::exportCsv(doc_))) {
        reportFailure(*error);
    }
}

void ExportCommands::exportWebPage() {
    table_.finishEditing();
    const tools::ExportDialogTexts d = tools::webExportDialog();
    const QString path = askPath(d.title, d.qtFilter, d.defaultSuffix);
    if (path.isEmpty()) return;
    if (auto error =
            tools::writeWebPage(doc_, QFile::encodeName(path).toStdString(), tools::bannerJpeg())) {
        reportFailure(*error);
        return;
    }
    services_.desktop.openFile(path);
}

void ExportCommands::exportToClipboard() {
    table_.finishEditing();
    services_.clipboard.setText(ui::toQString(tools::exportClipboardText(doc_)));
    table_.refreshPasteState();
}

}  // namespace orvane::rosterpad
