#pragma once
// Lays a sheet (shared/print_sheet.h) out on A4 pages: the title block and the
// column headings at the top of every page, as many rows as fit, the notes and
// the signature lines after the last row, and on every page a footer with
// "第 n 页 共 m 页". Text is drawn as text, so a PDF keeps it selectable and
// searchable, with its CJK font embedded.
//
// Needs only Qt Gui, so the command-line tool can use it without widgets: a
// printer (Qt Print Support) and QPdfWriter are both paged paint devices.

#include <optional>
#include <string>

#include "shared/atomic_file.h"
#include "shared/print_sheet.h"

class QPagedPaintDevice;

namespace orvane::ui {

// Sets the device to A4 portrait with 15 mm margins and paints the sheet on
// it. Returns the number of pages.
int paintSheet(const sheet::Sheet& sheet, QPagedPaintDevice& device);

// The sheet as the bytes of a PDF file, titled after the sheet.
std::string sheetPdf(const sheet::Sheet& sheet);

// Writes the sheet as a PDF file, atomically.
std::optional<FileError> writeSheetPdf(const sheet::Sheet& sheet, const std::string& path,
                                       FileWriter& writer = defaultFileWriter());

}  // namespace orvane::ui
