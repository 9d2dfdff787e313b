/*
 * Keeps the shared list of commands, which each command's static CommandRegistrar fills, and sends
 * a command line to one of them. runCli calls runCommand, which answers top-level help, looks up
 * the command by name, answers that command's --help, or runs it; finishOutput then settles the
 * final status.
 */
#include "cli/command_registry.h"

#include <algorithm>
#include <ostream>

#include "cli/cli_io.h"

namespace orvane::cli {

std::vector<Command>& commands() {
    // The list is a function-local static so that registrars in other files can add to it during
    // static initialization, whatever order those files are initialized in.
    static std::vector<Command> all;
    return all;
}

CommandRegistrar::CommandRegistrar(Command c) {
    auto& all = commands();
    all.push_back(std::move(c));
    // The list is re-sorted after each insertion, so printUsage lists commands alphabetically no
    // matter which file registered first.
    std::sort(all.begin(), all.end(),
              [](const Command& a, const Command& b) { return a.name < b.name; });
}

namespace {

void printUsage(std::ostream& os) {
    os << "Usage: orvane COMMAND [ARGS]\n"
          "Works with invigilation files (*.jk) from the command line.\n\nCommands:\n";
    for (const auto& c : commands()) os << "  " << c.synopsis << "\n      " << c.summary << "\n";
    os << "\nRun 'orvane COMMAND --help' for the details of one command.\n";
}

int runCommand(const std::vector<std::string>& args, Io io) {
    if (args.empty()) {
        printUsage(io.err);
        return kExitUsage;
    }
    if (args[0] == "--help" || args[0] == "-h" || args[0] == "help") {
        printUsage(io.out);
        return kExitOk;
    }
    const auto& all = commands();
    const auto it =
        std::find_if(all.begin(), all.end(), [&](const Command& c) { return c.name == args[0]; });
    if (it == all.end()) {
        io.err << "orvane: unknown command '" << args[0] << "'\n\n";
        printUsage(io.err);
        return kExitUsage;
    }
    std::vector<std::string> rest(args.begin() + 1, args.end());
    // A --help or -h anywhere after the command name prints that command's help instead of running
    // it. For example, "orvane export a.jk -o -h" prints help.
    if (std::find(rest.begin(), rest.end(), "--help") != rest.end() ||
        std::find(rest.begin(), rest.end(), "-h") != rest.end()) {
        io.out << "Usage: orvane " << it->synopsis << "\n\n" << it->help;
        return kExitOk;
    }
    return it->run(rest, io);
}

}  // namespace

int runCli(const std::vector<std::string>& args, Io io) {
    return finishOutput(runCommand(args, io), io);
}

}  // namespace orvane::cli
