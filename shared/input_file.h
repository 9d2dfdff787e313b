#pragma once
// Reading files that come from outside (invigilation files from USB sticks,
// hand-edited config.ini): regular files only, opened without blocking (a pipe
// named *.jk would otherwise wait for a writer forever), and bounded in size
// (a file of empty lines would otherwise take gigabytes once parsed).

#include <cstddef>
#include <string>

#include "shared/atomic_file.h"

namespace orvane {

// The bound for invigilation files and config.ini. The editor writes at most
// 210 groups, about 40 KB; the largest table the reader takes (10,000 groups,
// every name and room name at its length limit) is under 2 MiB; config.ini is
// a few kilobytes. 4 MiB leaves room for hand edits and keeps what any
// accepted file parses into to a few hundred megabytes at the very worst.
inline constexpr std::size_t maxInputFileBytes = std::size_t{4} << 20;

// The whole file; an error with its FileProblem for a file that is missing or
// unreadable (SystemError), not a regular file (NotRegularFile) or larger than
// maxBytes (TooLarge).
ReadResult readInputFile(const std::string& path, std::size_t maxBytes = maxInputFileBytes);

}  // namespace orvane
