#pragma once
// The log of every completed drawing of an invigilation file, kept in the
// user's data folder, so that a result thrown away with "再选一次" still
// leaves a trace. One line per drawing (UTF-8, tab-separated, "\n"):
//
//   2026-12-13 09:45:12.345<TAB>draw 2<TAB>first group 5<TAB>fingerprint <64 hex><TAB>file <path>
//
// time to the millisecond, the draw's number in its run of the program, the
// group (from 1) that took the first room, the roster fingerprint and the
// invigilation file's path (control characters shown as "?").

#include <optional>
#include <string>
#include <string_view>

#include "hallshow/core/arrangement_record.h"
#include "shared/atomic_file.h"

namespace orvane::hallshow {

// The log line of a drawing, "\n" included.
std::string drawLogLine(const DrawEntry& draw, std::string_view fingerprint,
                        std::string_view gbkFilePath);

// The log's file name (UTF-8) for an invigilation file: its name with the
// extension, characters a file name cannot hold replaced, then ".draws.log".
std::string drawLogFileName(std::string_view gbkFilePath);

// Appends the drawing to the log of doc's file in folder (which must exist).
std::optional<FileError> appendDrawLog(const std::string& folder, const ShowDocument& doc,
                                       const DrawEntry& draw);

}  // namespace orvane::hallshow
