/*
 * Passes the arguments after the program name to runCli with standard streams.
 */
#include <iostream>

#include "cli/command_registry.h"

int main(int argc, char** argv) {
    std::ios::sync_with_stdio(false);
    std::vector<std::string> args(argv + 1, argv + argc);
    return orvane::cli::runCli(args, {std::cout, std::cerr});
}
