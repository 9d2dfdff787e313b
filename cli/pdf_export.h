#pragma once
// The arrangement sheet and a drawing's results sheet as PDF files, for builds
// with Qt: the painter needs a QGuiApplication, which is made here on first
// use on the offscreen platform (unless QT_QPA_PLATFORM names another), so the
// command runs on a server too.

#include <optional>
#include <string>

#include "hallshow/core/arrangement_record.h"
#include "rosterpad/document/exam_document.h"
#include "shared/atomic_file.h"

namespace orvane::cli {

std::optional<FileError> writeArrangementPdf(const ExamDocument& doc, const std::string& path);

// The results sheet of a drawing as a PDF file.
std::optional<FileError> writeResultsPdf(const hallshow::ShowDocument& doc,
                                         const hallshow::DrawingResult& result,
                                         const std::string& path);

}  // namespace orvane::cli
