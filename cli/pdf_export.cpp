#include "cli/pdf_export.h"

#include <QGuiApplication>

#include "hallshow/core/results_sheet.h"
#include "rosterpad/tools/arrangement_sheet.h"
#include "ui_common/sheet/sheet_painter.h"

namespace orvane::cli {

namespace {

void ensureGuiApplication() {
    if (QCoreApplication::instance()) return;
    // The PDF needs fonts, not a screen: the offscreen platform works with no
    // display and with a display that cannot be reached (a stale DISPLAY in a
    // remote shell would end the program). QT_QPA_PLATFORM still wins.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    // Lives as long as the process: fonts and the PDF engine belong to it.
    static int argc = 1;
    static char name[] = "orvane";
    static char* argv[] = {name, nullptr};
    new QGuiApplication(argc, argv);
}

}  // namespace

std::optional<FileError> writeArrangementPdf(const ExamDocument& doc, const std::string& path) {
    ensureGuiApplication();
    return ui::writeSheetPdf(tools::arrangementSheet(doc), path);
}

std::optional<FileError> writeResultsPdf(const hallshow::ShowDocument& doc,
                                         const hallshow::DrawingResult& result,
                                         const std::string& path) {
    ensureGuiApplication();
    return ui::writeSheetPdf(hallshow::resultsSheet(doc, result), path);
}

}  // namespace orvane::cli
