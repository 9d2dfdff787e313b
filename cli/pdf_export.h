#pragma once
// The arrangement sheet as a PDF file, for builds with Qt: the painter needs a
// QGuiApplication, which is made here on first use on the offscreen platform
// (unless QT_QPA_PLATFORM names another), so the command runs on a server too.

#include <optional>
#include <string>

#include "rosterpad/document/exam_document.h"
#include "shared/atomic_file.h"

namespace orvane::cli {

std::optional<FileError> writeArrangementPdf(const ExamDocument& doc, const std::string& path);

}  // namespace orvane::cli
