// orvane verify RECORD.txt FILE.jk: whether a saved record of a drawing is
// what FILE.jk and the recorded group of the first room give.

#include <ostream>

#include "cli/cli_io.h"
#include "cli/show_file_report.h"
#include "hallshow/core/record_check.h"
#include "shared/gbk.h"

namespace orvane::cli {
namespace {

// The record is read as raw bytes, and checkRecord works out its encoding. A refused .jk file is
// reported on standard output, not standard error, and every exit passes through finishOutput.
int runVerify(const std::vector<std::string>& args, Io io) {
    if (!expectPositional(args, 2, "verify", io)) return kExitUsage;
    const auto record = readFileOrReport(args[0], io);
    if (!record) return kExitFailure;
    const hallshow::LoadResult loaded = hallshow::loadShowDocumentFile(args[1]);
    if (!loaded.ok()) {
        reportRefusedShowFile(loaded, io.out);
        return finishOutput(kExitFailure, io);
    }
    // The record is rebuilt from the loaded document and compared with the saved one. On a match,
    // the roster fingerprint is printed.
    const hallshow::RecordCheck check = hallshow::checkRecord(*record, loaded.doc);
    if (check.matches) {
        io.out << "ok: record matches " << args[1] << " (fingerprint " << check.fingerprint
               << ")\n";
        return finishOutput(kExitOk, io);
    }
    // Chooses the text for one side of a difference. If that side has run out of lines, it prints
    // the end text. An empty line becomes a visible placeholder, and any other GBK line is
    // converted to UTF-8. For example, a record one line short prints "(the record ends here)" as
    // the record side.
    const auto shown = [](bool ended, const std::string& endText, const std::string& gbkLine) {
        if (ended) return endText;
        return gbkLine.empty() ? std::string("(an empty line)") : gbk::toUtf8(gbkLine);
    };
    // Only the first differing line is shown, numbered by check.line.
    io.out << "differs at line " << check.line << ":\n"
           << "  record:   " << shown(check.recordEnded, "(the record ends here)", check.found)
           << "\n"
           << "  expected: "
           << shown(check.expectedEnded, "(the end of the record)", check.expected) << "\n";
    return finishOutput(kExitFailure, io);
}

// Registers verify at static initialization.
const CommandRegistrar reg({
    "verify",
    "verify RECORD.txt FILE.jk",
    "check a saved record of a drawing against the invigilation file",
    "Reads the record of a drawing (UTF-8 with or without a byte-order mark, or\n"
    "GBK) and rebuilds it from FILE.jk and the group of the first room the record\n"
    "names: the exam's lines, one row per group with its room, and the\n"
    "verification block with the roster fingerprint and the record's check sum.\n"
    "The file path and save time of the record's header are taken as written (a\n"
    "copied or unchanged re-saved file still verifies). Prints 'ok: record\n"
    "matches FILE.jk (fingerprint ...)', or the first line that differs with what\n"
    "FILE.jk gives there. Exit status: 0 the record matches, 1 it does not or a\n"
    "file cannot be read, 2 usage error.\n",
    runVerify,
});

}  // namespace
}  // namespace orvane::cli
