#pragma once
// The commands of orvane. Each cmd_*.cpp registers one with a static
// CommandRegistrar; main() dispatches by name.

#include <functional>
#include <iosfwd>
#include <string>
#include <vector>

namespace orvane::cli {

// Exit codes: 0 success, 1 the work failed (unreadable file...), 2 usage error.
inline constexpr int kExitOk = 0;
inline constexpr int kExitFailure = 1;
inline constexpr int kExitUsage = 2;

struct Io {
    std::ostream& out;
    std::ostream& err;
};

struct Command {
    std::string name;
    std::string synopsis;  // "decode FILE.jk"
    std::string summary;   // one line for orvane --help
    std::string help;      // the full text for orvane COMMAND --help
    std::function<int(const std::vector<std::string>& args, Io io)> run;
};

std::vector<Command>& commands();

struct CommandRegistrar {
    explicit CommandRegistrar(Command c);
};

// Runs orvane with its arguments (without the program name).
int runCli(const std::vector<std::string>& args, Io io);

}  // namespace orvane::cli
