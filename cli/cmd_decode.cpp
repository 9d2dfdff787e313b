// orvane decode FILE.jk: the unscrambled body as UTF-8.

#include <ostream>

#include "cli/cli_io.h"
#include "rosterpad/document/jk_file.h"
#include "shared/gbk.h"

namespace orvane::cli {
namespace {

// Handles the decode command, which takes exactly one positional argument; when the file cannot be
// read, readFileOrReport reports it and the command exits with status 1.
int runDecode(const std::vector<std::string>& args, Io io) {
    if (!expectPositional(args, 1, "decode", io)) return kExitUsage;
    const auto bytes = readFileOrReport(args[0], io);
    if (!bytes) return kExitFailure;
    // decodeJkBody yields nothing when no body follows the notice lines. The body is GBK, so it is
    // converted to UTF-8 only when printed.
    const auto body = decodeJkBody(*bytes);
    if (!body) {
        io.err << "orvane: " << args[0]
               << ": not an invigilation file (no body after the three notice lines)\n";
        return kExitFailure;
    }
    io.out << gbk::toUtf8(*body);
    return kExitOk;
}

// Adds the command to the shared list during static initialization.
const CommandRegistrar reg({
    "decode",
    "decode FILE.jk",
    "print the unscrambled INI body of an invigilation file as UTF-8",
    "Reads FILE.jk, unscrambles its body (the fourth line) and prints the INI\n"
    "text it holds as UTF-8 on standard output, with its CR LF line ends as they\n"
    "are. Exit status: 0 done, 1 the file cannot be read, 2 usage error.\n",
    runDecode,
});

}  // namespace
}  // namespace orvane::cli
