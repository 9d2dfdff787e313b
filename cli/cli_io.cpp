#include "cli/cli_io.h"

#include <ostream>

#include "shared/input_file.h"

namespace orvane::cli {

bool expectPositional(const std::vector<std::string>& args, std::size_t count,
                      const std::string& commandName, Io io) {
    for (const auto& a : args) {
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

std::optional<std::string> readFileOrReport(const std::string& path, Io io) {
    ReadResult r = readInputFile(path);
    if (!r.ok()) {
        io.err << "orvane: " << r.error.message << "\n";
        return std::nullopt;
    }
    return std::move(r.bytes);
}

}  // namespace orvane::cli
