/*
 * Holds three helpers every command calls with its Io streams: one checks the arguments before any
 * work, one reads the input file, and one turns the final code into the exit status once output is
 * flushed.
 */
#include "cli/cli_io.h"

#include <cerrno>
#include <cstring>
#include <ostream>

#include "shared/input_file.h"

namespace orvane::cli {

bool expectPositional(const std::vector<std::string>& args, std::size_t count,
                      const std::string& commandName, Io io) {
    for (const auto& a : args) {
        // Anything longer than one character that starts with '-' counts as an option, so a lone
        // "-" passes as positional. Options are checked before the count, so an unknown option is
        // reported instead of a wrong count.
        if (a.size() > 1 && a[0] == '-') {
            io.err << "orvane " << commandName << ": unknown option '" << a << "'\n";
            return false;
        }
    }
    if (args.size() != count) {
        io.err << "orvane " << commandName << ": expected " << count << " argument"
               << (count == 1 ? "" : "s") << ", got " << args.size() << " (see 'orvane "
               << commandName << " --help')\n";
        return false;
    }
    return true;
}

int finishOutput(int code, Io io) {
    // errno is cleared so a value left by an earlier call is not blamed on the flush; if the flush
    // fails without setting it, the message carries no reason.
    errno = 0;
    io.out.flush();
    if (!io.out.fail()) return code;
    const int err = errno;
    io.err << "orvane: cannot write standard output"
           << (err ? std::string(": ") + std::strerror(err) : "") << "\n";
    io.err.flush();
    // A lost write turns success into kExitFailure but keeps any failing code already chosen.
    return code == kExitOk ? kExitFailure : code;
}

std::optional<std::string> readFileOrReport(const std::string& path, Io io) {
    ReadResult r = readInputFile(path);
    if (!r.ok()) {
        io.err << "orvane: " << r.error.message << "\n";
        return std::nullopt;
    }
    return std::move(r.bytes);
}

}  // namespace orvane::cli
