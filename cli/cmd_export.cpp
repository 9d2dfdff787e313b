// orvane export FILE.jk --format txt|csv|html -o OUT: the editor's exports.

#include <ostream>
#include <variant>

#include "cli/cli_io.h"
#include "rosterpad/document/jk_file.h"
#include "rosterpad/tools/exports.h"

namespace orvane::cli {
namespace {

struct ExportArgs {
    std::string input;
    std::string format;
    std::string output;
};

// Parses the arguments; prints a usage error and returns nullopt when they are wrong.
std::optional<ExportArgs> parseArgs(const std::vector<std::string>& args, Io io) {
    ExportArgs parsed;
    std::vector<std::string> positional;
    const auto usage = [&](const std::string& what) {
        io.err << "orvane export: " << what << " (see 'orvane export --help')\n";
        return std::nullopt;
    };
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        std::string* target = nullptr;
        std::string name = a;
        std::optional<std::string> inlineValue;
        if (const auto eq = a.find('='); a.starts_with("--") && eq != std::string::npos) {
            name = a.substr(0, eq);
            inlineValue = a.substr(eq + 1);
        }
        if (name == "--format" || name == "-f") {
            target = &parsed.format;
        } else if (name == "--output" || name == "-o") {
            target = &parsed.output;
        } else if (a.size() > 1 && a[0] == '-') {
            return usage("unknown option '" + a + "'");
        } else {
            positional.push_back(a);
            continue;
        }
        if (!target->empty()) return usage("option '" + name + "' given twice");
        if (inlineValue) {
            *target = *inlineValue;
        } else if (i + 1 < args.size()) {
            *target = args[++i];
        }
        if (target->empty()) return usage("option '" + name + "' needs a value");
    }
    if (positional.size() != 1) {
        return usage("expected one invigilation file, got " + std::to_string(positional.size()));
    }
    parsed.input = positional.front();
    if (parsed.format.empty()) return usage("--format txt, csv or html is required");
    if (parsed.format != "txt" && parsed.format != "csv" && parsed.format != "html") {
        return usage("unknown format '" + parsed.format + "' (txt, csv or html)");
    }
    if (parsed.output.empty()) return usage("-o OUT is required");
    return parsed;
}

int runExport(const std::vector<std::string>& args, Io io) {
    const std::optional<ExportArgs> a = parseArgs(args, io);
    if (!a) return kExitUsage;
    const auto bytes = readFileOrReport(a->input, io);
    if (!bytes) return kExitFailure;
    auto parsed = parseJkFile(*bytes, ExamSettings{}.startNumber);
    if (const auto* failure = std::get_if<ReadFailure>(&parsed)) {
        io.err << "orvane export: " << a->input << ": " << describe(failure->error);
        if (!failure->detail.empty()) io.err << " (" << failure->detail << ")";
        io.err << "\n";
        return kExitFailure;
    }
    const ExamDocument& doc = std::get<ExamDocument>(parsed);

    std::optional<FileError> error;
    if (a->format == "txt") {
        error = tools::writeExport(a->output, tools::exportText(doc));
    } else if (a->format == "csv") {
        error = tools::writeExport(a->output, tools::exportCsv(doc));
    } else {
        error = tools::writeWebPage(doc, a->output, tools::bannerJpeg());
    }
    if (error) {
        io.err << "orvane: " << error->message << "\n";
        return kExitFailure;
    }
    return kExitOk;
}

const CommandRegistrar reg({
    "export",
    "export FILE.jk --format txt|csv|html -o OUT",
    "export the invigilator table of a file as text, CSV or a web page",
    "Opens FILE.jk as the editor does and writes its invigilator table to OUT,\n"
    "in GBK exactly as the editor exports it:\n"
    "  txt   aligned text columns\n"
    "  csv   comma-separated values for a spreadsheet\n"
    "  html  a web page; the banner picture WBanner.jpg is written beside OUT\n"
    "        (a file of that name there is replaced)\n"
    "Options:\n"
    "  -f, --format FORMAT   txt, csv or html (required)\n"
    "  -o, --output OUT      the file to write (required); replaced atomically\n"
    "Exit status: 0 done, 1 a file cannot be read or written or is not a valid\n"
    "invigilation file, 2 usage error.\n",
    runExport,
});

}  // namespace
}  // namespace orvane::cli
