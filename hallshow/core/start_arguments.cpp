/*
 * Reads the arguments after the program's name into a StartArguments: options until "--", at most
 * one file, and the first bad argument ends parsing with a usage error.
 */
#include "hallshow/core/start_arguments.h"

namespace orvane::hallshow {

StartArguments parseStartArguments(const std::vector<std::string>& args) {
    StartArguments out;
    bool optionsEnded = false;
    for (const std::string& a : args) {
        if (!optionsEnded && a == "--") {
            optionsEnded = true;
        } else if (!optionsEnded && a == "--show") {
            out.showAtOnce = true;
        } else if (!optionsEnded && (a == "--help" || a == "-h")) {
            out.help = true;
        } else if (!optionsEnded && a.size() > 1 && a[0] == '-') {
            out.error = "unknown option " + a;
            return out;
        } else if (out.file.empty() && !a.empty()) {
            out.file = a;
        } else {
            out.error = "one file at most";
            return out;
        }
    }
    // --help excuses --show without a file.
    if (out.showAtOnce && out.file.empty() && !out.help) out.error = "--show needs a file";
    return out;
}

std::string startUsage() {
    return "usage: hallshow [FILE.jk]\n"
           "       hallshow --show FILE.jk   open the file and start the slide show\n";
}

}  // namespace orvane::hallshow
