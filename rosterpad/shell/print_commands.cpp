// The editor's printing: the arrangement sheet in the print preview, or as a
// PDF file chosen in the save dialog.

#include <QFile>

#include "rosterpad/shell/editor_window.h"
#include "rosterpad/tools/arrangement_sheet.h"
#include "ui_common/prompter.h"
#include "ui_common/sheet/sheet_painter.h"
#include "ui_common/sheet_preview.h"

namespace orvane::rosterpad {

void EditorWindow::onPrintClicked() {
    finishTableEditing();
    const sheet::Sheet sheet = tools::arrangementSheet(doc_);
    if (services_.sheetPreview) {
        services_.sheetPreview->show(this, sheet);
    } else {
        ui::PrintPreviewSheet().show(this, sheet);
    }
}

void EditorWindow::onExportPdfClicked() {
    finishTableEditing();
    const tools::ExportDialogTexts d = tools::pdfExportDialog();
    const QString path = exportPath(d.title, d.qtFilter, d.defaultSuffix);
    if (path.isEmpty()) return;
    if (auto error = ui::writeSheetPdf(tools::arrangementSheet(doc_),
                                       QFile::encodeName(path).toStdString())) {
        reportExportFailure(*error);
    }
}

}  // namespace orvane::rosterpad
