#include "ui_common/sheet_preview.h"

#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QWidget>

#include "shared/gbk.h"
#include "ui_common/sheet/sheet_painter.h"

namespace orvane::ui {

void PrintPreviewSheet::show(QWidget* parent, const sheet::Sheet& sheet) {
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(QString::fromStdString(gbk::toUtf8(sheet.title)));
    QPrintPreviewDialog dialog(&printer, parent);
    dialog.setWindowTitle(QStringLiteral("打印预览"));
    // Large enough to read a page; the dialog's own size shows a stamp.
    if (parent) dialog.resize(parent->window()->size() * 0.9);
    QObject::connect(&dialog, &QPrintPreviewDialog::paintRequested,
                     [&sheet](QPrinter* target) { paintSheet(sheet, *target); });
    dialog.exec();
}

}  // namespace orvane::ui
