#pragma once
// Exports of the invigilator table: text, CSV, web page and clipboard text,
// as GBK bytes, written exactly as the table shows the document (header row,
// group numbers, room labels, the names as entered). Exports change nothing in
// the document: no edit log entry, no Save.
//
// The window, in onExportTextClicked / onExportCsvClicked / onExportWebPageClicked:
// shows its save dialog with textExportDialog() / csvExportDialog() /
// webExportDialog() and proposedFileName(doc); on Cancel it stops. Then it
// writes exportText(doc) or exportCsv(doc) with writeExport, or calls
// writeWebPage(doc, path, bannerJpeg()) and, on success, opens the page in the
// browser. Any failure is shown with exportFailedCaption() /
// exportFailedText() and the error icon. onExportClipboardClicked puts
// exportClipboardText(doc) on the clipboard.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "rosterpad/document/exam_document.h"
#include "shared/atomic_file.h"
#include "shared/text_encoding.h"

namespace orvane::tools {

// One cell of the table as shown.
struct GridCell {
    std::string text;
    bool centred = false;  // header cells and columns 0 and 1; teacher cells are left-aligned
    bool fixed = false;    // header row and column 0 (fixed background, bold navy header)
    bool header = false;
    SexMark mark = SexMark::Unmarked;  // teacher cells only
};
using GridRow = std::vector<GridCell>;  // 4 cells

// G + 1 rows: "序号", "考场序号", schoolAName, schoolBName; then every group.
std::vector<GridRow> exportGrid(const ExamDocument& doc);

// Aligned columns: every cell takes its column's widest cell (in bytes) plus
// one blank; centred cells are padded a blank on each side while shorter than
// that width; CR LF after every line. No marks.
std::string exportText(const ExamDocument& doc);

// One cell for CSV: quotes doubled; quoted when it holds a comma, a quote or a
// line end; an empty cell is "". A cell that begins with = + - @, a tab or a
// CR gets a leading apostrophe, so spreadsheets show it as text instead of
// running it as a formula.
std::string csvField(std::string_view text);
// Comma-separated lines, CR LF after every line. No marks.
std::string exportCsv(const ExamDocument& doc);

// The text and CSV files as written: UTF-8 with a byte-order mark, or GBK for
// older software. Widths and centring are those of exportText in both, so the
// columns line up the same (a Chinese character takes two columns).
std::string exportTextFile(const ExamDocument& doc, TextEncoding encoding);
std::string exportCsvFile(const ExamDocument& doc, TextEncoding encoding);

// Tab between cells, CR LF after every row, header first.
std::string exportClipboardText(const ExamDocument& doc);

// Text made safe to show in a page: & < > " ' become entities, walking GBK
// characters (gbk::charWidth); a broken character (a lead byte without a
// valid second byte, 0xFF) becomes "&#65533;" and the byte after it is
// escaped as any other.
std::string htmlEscape(std::string_view gbkText);

// The two framing pieces of the page, CR LF after every line, with their
// placeholders "*标题底图*" and "*考试名称*" (top); the bottom piece names
// the product, without a link.
std::string webPagePart(bool top);

// The page: the top piece (banner "WBanner.jpg", the exam name trimmed), the
// table with a style class per cell (mark colour, font, size, boldness,
// alignment), the bottom piece (the product's name). Every text from
// the document is escaped. Declared as GBK.
std::string buildWebPage(const ExamDocument& doc);

inline constexpr std::string_view kBannerFileName = "WBanner.jpg";

// The banner picture (924 x 80 JPEG) built into the program.
std::string_view bannerJpeg();

// The path of the banner beside a page: the page's folder + "WBanner.jpg".
std::string bannerPathBeside(const std::string& pagePath);

// Writes an export file atomically.
std::optional<FileError> writeExport(const std::string& path, std::string_view bytes,
                                     FileWriter& writer = defaultFileWriter());

// Writes the banner beside the page (replacing a file of that name), then the
// page. No other file in the folder is touched. Stops at the first failure.
std::optional<FileError> writeWebPage(const ExamDocument& doc, const std::string& pagePath,
                                      std::string_view banner,
                                      FileWriter& writer = defaultFileWriter());

// The save dialog of one export. filter is in the "description|pattern|..."
// form; qtFilter the same as Qt file dialogs take it ("a;;b"); defaultSuffix
// without "*." for Qt.
struct ExportDialogTexts {
    std::string title;
    std::string filter;
    std::string qtFilter;
    std::string defaultExtension;  // "*.txt"
    std::string defaultSuffix;     // "txt"
};
// The text and CSV dialogs offer two file types: the first writes UTF-8, the
// second GBK ("GBK 文本 (旧版软件)").
ExportDialogTexts textExportDialog();
ExportDialogTexts csvExportDialog();
// The encoding of the file type chosen in one of those dialogs (0, 1, ...).
TextEncoding encodingOfFileType(int fileType);
ExportDialogTexts webExportDialog();

// The file name the dialogs propose: the exam name exactly as entered.
std::string proposedFileName(const ExamDocument& doc);

// "未能导出" and its text.
std::string exportFailedCaption();
std::string exportFailedText();

}  // namespace orvane::tools
