#pragma once
// hallshow's command line: `hallshow [FILE.jk]` opens the file at start (the
// file manager's "open with" and the desktop entry pass it), `hallshow --show
// FILE.jk` opens it and starts the slide show at once.

#include <string>
#include <vector>

namespace orvane::hallshow {

struct StartArguments {
    std::string file;         // empty: start on the cover
    bool showAtOnce = false;  // --show
    bool help = false;        // --help: print usage and end
    std::string error;        // a usage error, in English; empty when the line is fine
};

// args: the arguments after the program's name, as given.
StartArguments parseStartArguments(const std::vector<std::string>& args);

// The usage text --help prints and a usage error follows.
std::string startUsage();

}  // namespace orvane::hallshow
