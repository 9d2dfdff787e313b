#pragma once
// The exports of panel "五．　保存与导出": a text file, a CSV file (each UTF-8
// or GBK, as the file type chosen in the dialog says), a web page (opened in
// the browser afterwards), the table as text on the clipboard, and the
// arrangement sheet printed or written as PDF.
// Each file export asks for its name, proposing the exam name in the folder
// of the last export (else the document's), and reports a failure.

#include <QObject>
#include <QString>
#include <string>

#include "rosterpad/document/exam_document.h"
#include "shared/atomic_file.h"

class QWidget;

namespace orvane::ui {
class Clipboard;
class Desktop;
class Prompter;
class SheetPreview;
}  // namespace orvane::ui

namespace orvane::rosterpad {

class ExamBanner;
class TableArea;

class ExportCommands : public QObject {
  public:
    struct Services {
        ui::Prompter& prompter;
        ui::Desktop& desktop;
        ui::Clipboard& clipboard;
        // Printing's preview; null for Qt's print preview dialog.
        ui::SheetPreview* sheetPreview = nullptr;
    };
    // window: the parent of the dialogs and messages.
    ExportCommands(const ExamDocument& doc, const ExamBanner& banner, TableArea& table,
                   Services services, QWidget* window);

    void exportText();
    void exportCsv();
    void exportWebPage();
    void exportToClipboard();
    void print();
    void exportPdf();

  private:
    // The chosen file name with its file type, or empty when the user gave up.
    QString askPath(const std::string& dialogTitle, const std::string& qtFilter,
                    const std::string& suffix, int* fileType = nullptr);
    void reportFailure(const FileError& error);

    const ExamDocument& doc_;
    const ExamBanner& banner_;
    TableArea& table_;
    Services services_;
    QWidget* window_;
    QString lastFolder_;
};

}  // namespace orvane::rosterpad
