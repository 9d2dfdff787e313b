#pragma once
// The arrangement sheet the exam office prints and puts on the wall: the exam,
// its examiners and save time, one row per group with its room label and both
// teachers (the sex as a framed "男" / "女" after the name, and the name in
// a darker form of its mark colour), and signature lines for 主考 and 制表.

#include "rosterpad/document/exam_document.h"
#include "rosterpad/tools/exports.h"
#include "shared/print_sheet.h"

namespace orvane::tools {

// Title: the exam name trimmed, then "监考安排表". Head lines: the examiners;
// the save time (when the document has one). Columns "组号", "考场",
// schoolAName, schoolBName. A note explains the marks.
sheet::Sheet arrangementSheet(const ExamDocument& doc);

// The mark colours on paper: the screen's blue and red, darkened so that names
// stay dark on a black-and-white printer.
unsigned printedMarkColour(SexMark mark);

// The save dialog of "导出 PDF…".
ExportDialogTexts pdfExportDialog();

}  // namespace orvane::tools
