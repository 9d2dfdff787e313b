// orvane check FILE.jk: whether hallshow would open a file.

#include <ostream>

#include "cli/cli_io.h"
#include "cli/show_file_report.h"

namespace orvane::cli {
namespace {

int runCheck(const std::vector<std::string>& args, Io io) {
    // The command takes exactly one file and no options.
    if (!expectPositional(args, 1, "check", io)) return kExitUsage;
    const hallshow::LoadResult r = hallshow::loadShowDocumentFile(args[0]);
    // A refusal goes to standard output, not standard error, followed by exit status 1.
    if (!r.ok()) {
        reportRefusedShowFile(r, io.out);
        return kExitFailure;
    }
    // The success line gives the group count and the short form of the fingerprint built from the
    // document's roster facts.
    io.out << "ok: " << r.doc.groupCount << " groups, fingerprint "
           << shortFingerprint(rosterFingerprint(hallshow::rosterFacts(r.doc))) << "\n";
    return kExitOk;
}

const CommandRegistrar reg({
    "check",
    "check FILE.jk",
    "check that the presentation program can open an invigilation file",
    "Reads FILE.jk and runs the checks the presentation program makes when it\n"
    "opens a file (presentation settings aside). Prints 'ok: G groups,\n"
    "fingerprint XXXX-XXXX-XXXX' (the start of the roster fingerprint, which the\n"
    "drawing shows before it starts and the records carry in full), or\n"
    "'incomplete: ITEM' naming the first missing or wrong item, or\n"
    "'unreadable: REASON'. Exit status: 0 ok, 1 refused, 2 usage error.\n",
    runCheck,
});

}  // namespace
}  // namespace orvane::cli
