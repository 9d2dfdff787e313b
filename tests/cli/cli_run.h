#pragma once
// Runs the orvane command line in-process and keeps what it wrote.

#include <sstream>
#include <string>
#include <vector>

#include "cli/command_registry.h"

namespace orvane::cli::testing {

struct CliRun {
    int code;
    std::string out, err;
};

inline CliRun run(std::vector<std::string> args) {
    std::ostringstream out, err;
    const int code = runCli(args, {out, err});
    return {code, out.str(), err.str()};
}

}  // namespace orvane::cli::testing
