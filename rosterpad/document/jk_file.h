#pragma once
// The invigilation file (*.jk): three notice lines and the scrambled INI body.

#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "rosterpad/document/exam_document.h"
#include "shared/atomic_file.h"

namespace orvane {

// Largest group count a file may carry; larger counts cannot form a table.
inline constexpr int kMaxGroupsInFile = 10000;

// The three notice lines, GBK, each without its CR LF.
std::string jkNoticeLine(int n);

// The INI body of a document, each line ended by CR LF.
std::string buildIniText(const ExamDocument& doc, std::string_view saveTime);

// The whole file for an INI text: notice lines, scrambled body, CR LF.
std::string encodeJkFile(std::string_view iniText);

// The body of a file unscrambled; nullopt when it has fewer than four lines.
std::optional<std::string> decodeJkBody(std::string_view fileBytes);

// Writes doc to path. On success the document takes the path, the save time,
// modified false and Save As allowed; on failure it is left as it was.
std::optional<FileError> writeJkFile(ExamDocument& doc, const std::string& path,
                                     std::string_view saveTime,
                                     FileWriter& writer = defaultFileWriter());

enum class ReadError {
    Unreadable,      // missing, a folder, no permission, too large
    TooFewLines,     // no body line after the three notice lines
    BadStartNumber,  // consecutive numbering with a start number that is not an integer
    BadCounts,       // counts that cannot form a table
    MissingData,     // a data entry missing or without a comma
};
std::string describe(ReadError e);

struct ReadFailure {
    ReadError error;
    std::string detail;  // the path, the system's text, or the missing key
};

// Reads a whole file into a fresh document: every value the writer wrote comes
// back, the custom room names and the start number in both numbering modes.
// previousStartNumber serves in custom-numbering mode when the file holds no
// usable start number (consecutive mode then fails to read).
std::variant<ExamDocument, ReadFailure> parseJkFile(std::string_view fileBytes,
                                                    int previousStartNumber);
std::variant<ExamDocument, ReadFailure> readJkFile(const std::string& path,
                                                   int previousStartNumber);

}  // namespace orvane
