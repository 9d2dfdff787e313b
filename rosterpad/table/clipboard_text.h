#pragma once
// Clipboard text of table blocks: TAB between cells, CR LF between lines, as
// the editor writes it and as spreadsheets (Excel, LibreOffice Calc) write it,
// and the private payload that carries the marks of a copied block.
//
// The widget reads QClipboard text as UTF-8 (QString::toUtf8) and hands it to
// the functions here or in cell_operations.h; it writes copied text with
// QMimeData::setText and the marks payload with
// QMimeData::setData(kMarksMimeType, payload).

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "rosterpad/document/exam_document.h"

namespace orvane::table {

inline constexpr std::string_view kMarksMimeType = "application/x-orvane-marks";

// Clipboard text split into lines of fields (the text's own encoding is kept).
// Line ends may be CR LF, LF or CR; a final line end starts no further line.
// A field that starts with a double quote and has a closing quote followed by
// TAB, a line end or the end of the text is a quoted field as spreadsheets
// write it: "" inside stands for one quote, and the line ends and TABs inside
// become single blanks (a name holds no line break). Any other field is taken
// literally. Control characters, which a saved file cannot keep
// (shared/stored_text.h), are dropped from every field. Empty text gives no lines.
using ClipboardGrid = std::vector<std::vector<std::string>>;
ClipboardGrid parseClipboardText(std::string_view text);

// Joins fields with TAB and lines with CR LF, no final line end. A field that
// holds a TAB, CR or LF or starts with a quote is quoted as spreadsheets do, so
// that parseClipboardText keeps it one field (and a leading quote survives).
std::string formatClipboardText(const ClipboardGrid& grid);

// isMultiLinePaste: the text has more than one line (Ctrl+V then pastes into the
// table even while a cell editor is open).
bool isMultiLinePaste(std::string_view text);

// The marks of a copied block, one line per copied line, one mark per field.
using MarkGrid = std::vector<std::vector<SexMark>>;
std::string encodeMarks(const MarkGrid& marks);
// nullopt when the payload is not one that encodeMarks wrote.
std::optional<MarkGrid> decodeMarks(std::string_view payload);

}  // namespace orvane::table
