#pragma once
// Small helpers the commands share.

#include <optional>
#include <string>
#include <vector>

#include "cli/command_registry.h"

namespace orvane::cli {

// Checks the count of positional arguments and that no unknown option is given;
// prints a usage error and returns false otherwise.
bool expectPositional(const std::vector<std::string>& args, std::size_t count,
                      const std::string& commandName, Io io);

// The exit code once the command is done: standard output is flushed, and if
// anything written to it was lost (a full disk, a closed pipe) the command
// fails with "orvane: cannot write standard output" on standard error.
int finishOutput(int code, Io io);

// Reads a file, or prints "orvane: PATH: reason" and returns nullopt.
std::optional<std::string> readFileOrReport(const std::string& path, Io io);

}  // namespace orvane::cli
