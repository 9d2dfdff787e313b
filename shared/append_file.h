#pragma once
// Appending whole lines to a log file that only grows.

#include <optional>
#include <string>
#include <string_view>

#include "shared/atomic_file.h"

namespace orvane {

// Appends one line (ending in "\n", with no other "\n") to the file at path,
// creating it with permissions for its owner only, and flushes it to disk.
// The line goes out in one write to a file opened for appending, so that two
// programs appending at once never mix their lines. Links, anything but a
// regular file, and a file of another user are refused; so is a line that
// is not one whole line.
std::optional<FileError> appendLine(const std::string& path, std::string_view line);

}  // namespace orvane
