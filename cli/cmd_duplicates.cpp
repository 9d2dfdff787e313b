// orvane duplicates FILE.jk [--sex-aware] [--scope a|b|both]: the editor's
// duplicate-name finder; the exit status says whether a name repeats.

#include <ostream>
#include <variant>

#include "cli/cli_io.h"
#include "cli/option_args.h"
#include "rosterpad/document/jk_file.h"
#include "rosterpad/tools/duplicate_finder.h"
#include "shared/gbk.h"

namespace orvane::cli {
namespace {

// Exit codes of this command, as grep and diff have them.
constexpr int kNoDuplicates = 0;
constexpr int kDuplicatesFound = 1;
// Usage errors, unreadable files and invalid files all share status 2, so a script can tell them
// apart from status 1, which means a repeated name was found.
constexpr int kTrouble = 2;

int runDuplicates(const std::vector<std::string>& args, Io io) {
    // --sex-aware is a flag that takes no value, and --scope needs one. Neither has a short alias,
    // and giving either twice is a parse error that is reported with status 2.
    const ParsedOptions o = parseOptions(args, {{"--sex-aware", "", false}, {"--scope", ""}});
    const auto usage = [&](const std::string& what) {
        io.err << "orvane duplicates: " << what << " (see 'orvane duplicates --help')\n";
        return kTrouble;
    };
    if (!o.error.empty()) return usage(o.error);
    if (o.positional.size() != 1) {
        return usage("expected one invigilation file, got " + std::to_string(o.positional.size()));
    }
    // The scope defaults to both schools. "a", "b" and "both" are compared exactly, so "A" or
    // "Both" is refused.
    tools::FinderScope scope = tools::FinderScope::Both;
    if (const auto s = o.value("--scope")) {
        if (*s == "a") {
            scope = tools::FinderScope::SchoolA;
        } else if (*s == "b") {
            scope = tools::FinderScope::SchoolB;
        } else if (*s != "both") {
            return usage("unknown scope '" + *s + "' (a, b or both)");
        }
    }
    const std::string& input = o.positional.front();
    const auto bytes = readFileOrReport(input, io);
    if (!bytes) return kTrouble;
    // The file is parsed with the start number of a default ExamSettings. A ReadFailure is
    // described together with its detail, when there is one.
    auto parsed = parseJkFile(*bytes, ExamSettings{}.startNumber);
    if (const auto* failure = std::get_if<ReadFailure>(&parsed)) {
        io.err << "orvane duplicates: " << input << ": " << describe(failure->error);
        if (!failure->detail.empty()) io.err << " (" << failure->detail << ")";
        io.err << "\n";
        return kTrouble;
    }
    const ExamDocument& doc = std::get<ExamDocument>(parsed);
    // Which finder runs depends on --sex-aware. Both search the scope chosen above.
    const tools::FinderReport report = o.has("--sex-aware")
                                           ? tools::findDuplicateNamesOfSameSex(doc, scope)
                                           : tools::findDuplicateNames(doc, scope);
    // Each memo line is GBK and is converted to UTF-8 as it is printed.
    for (const std::string& line : report.memoLines()) io.out << gbk::toUtf8(line) << "\n";
    // A report that did not reach its reader is trouble, not an answer
    // (finishOutput says why).
    if (!io.out.flush()) return kTrouble;
    // The status looks only at repeatLines, so a report that lists only empty teacher cells still
    // exits with 0.
    return report.repeatLines.empty() ? kNoDuplicates : kDuplicatesFound;
}

// Registers duplicates at static initialization.
const CommandRegistrar reg({
    "duplicates",
    "duplicates FILE.jk [--sex-aware] [--scope a|b|both]",
    "list repeated teacher names and empty teacher cells, as the editor's finder",
    "Opens FILE.jk and prints, in UTF-8, the report of the editor's duplicate\n"
    "finder: one line per repeated name (\"张三    乙5 = 甲3\": the later cell, then\n"
    "the first earlier one it repeats), or \"  无重名！\" when no name repeats,\n"
    "followed by the empty teacher cells when there are any. Names are compared\n"
    "trimmed, without the blanks inside them and without the case of letters.\n"
    "Options:\n"
    "  --sex-aware        two teachers of different sexes may share a name (an\n"
    "                     unmarked teacher still clashes with any namesake)\n"
    "  --scope a|b|both   search school A, school B or both (default both)\n"
    "Exit status: 0 no name repeats (empty cells alone do not count), 1 a name\n"
    "repeats, 2 usage error or a file that cannot be read or is not a valid\n"
    "invigilation file.\n",
    runDuplicates,
});

}  // namespace
}  // namespace orvane::cli
