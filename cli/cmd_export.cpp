// orvane export FILE.jk --format txt|csv|html|pdf [--encoding utf8|gbk] -o OUT:
// the editor's exports.

#include <ostream>
#include <variant>

#include "cli/cli_io.h"
#include "rosterpad/document/jk_file.h"
#include "rosterpad/tools/exports.h"

#ifdef ORVANE_CLI_PDF
#include "cli/pdf_export.h"
#endif

namespace orvane::cli {
namespace {

// Holds the parsed command line. encodingName keeps the raw --encoding text; encoding stays UTF-8
// with a byte-order mark unless a known name replaces it.
struct ExportArgs {
    std::string input;
    std::string format;
    std::string output;
    std::string encodingName;
    TextEncoding encoding = TextEncoding::Utf8WithBom;
};

#ifdef ORVANE_CLI_PDF
// These constants let parseArgs accept "pdf" only in builds that can write it, and keep the list
// of formats in error messages in step with that.
constexpr bool kPdf = true;
constexpr const char* kFormats = "txt, csv, html or pdf";
#else
constexpr bool kPdf = false;
constexpr const char* kFormats = "txt, csv or html";
#endif

// Parses the arguments; prints a usage error and returns nullopt when they are wrong.
std::optional<ExportArgs> parseArgs(const std::vector<std::string>& args, Io io) {
    // The lambda returns nullopt, so each "return usage(...)" also ends the parse as a failure.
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
        // An argument is split at '=' only when it starts with "--". "--format=csv" gives the name
        // --format and the value csv, but "-f=csv" stays whole and falls through to "unknown
        // option".
        if (const auto eq = a.find('='); a.starts_with("--") && eq != std::string::npos) {
            name = a.substr(0, eq);
            inlineValue = a.substr(eq + 1);
        }
        if (name == "--format" || name == "-f") {
            target = &parsed.format;
        } else if (name == "--output" || name == "-o") {
            target = &parsed.output;
        } else if (name == "--encoding") {
            target = &parsed.encodingName;
        } else if (a.size() > 1 && a[0] == '-') {
            return usage("unknown option '" + a + "'");
        } else {
            positional.push_back(a);
            continue;
        }
        // Empty values are refused below, so a target that already holds text must have been set
        // by an earlier occurrence of the same option.
        if (!target->empty()) return usage("option '" + name + "' given twice");
        if (inlineValue) {
            *target = *inlineValue;
        } else if (i + 1 < args.size()) {
            *target = args[++i];
        }
        // A missing value, whether the option came last or was given as "--output=", leaves the
        // target empty and ends up here.
        if (target->empty()) return usage("option '" + name + "' needs a value");
    }
    // Checks run in a fixed order: file count, format, encoding, output. The first failing one is
    // the error that is reported.
    if (positional.size() != 1) {
        return usage("expected one invigilation file, got " + std::to_string(positional.size()));
    }
    parsed.input = positional.front();
    if (parsed.format.empty()) return usage(std::string("--format ") + kFormats + " is required");
    if (parsed.format != "txt" && parsed.format != "csv" && parsed.format != "html" &&
        !(kPdf && parsed.format == "pdf")) {
        return usage("unknown format '" + parsed.format + "' (" + kFormats + ")");
    }
    // The encoding name is checked before its format, so "--encoding x" together with html reports
    // the unknown encoding.
    if (!parsed.encodingName.empty()) {
        const auto encoding = textEncodingNamed(parsed.encodingName);
        if (!encoding) return usage("unknown encoding '" + parsed.encodingName + "' (utf8 or gbk)");
        if (parsed.format != "txt" && parsed.format != "csv") {
            return usage("--encoding applies to txt and csv only");
        }
        parsed.encoding = *encoding;
    }
    if (parsed.output.empty()) return usage("-o OUT is required");
    return parsed;
}

// A usage error gives status 2. An unreadable or invalid file gives status 1 here, whereas
// duplicates uses 2 for the same case.
int runExport(const std::vector<std::string>& args, Io io) {
    const std::optional<ExportArgs> a = parseArgs(args, io);
    if (!a) return kExitUsage;
    const auto bytes = readFileOrReport(a->input, io);
    if (!bytes) return kExitFailure;
    // As in duplicates, the file is parsed with the default start number.
    auto parsed = parseJkFile(*bytes, ExamSettings{}.startNumber);
    if (const auto* failure = std::get_if<ReadFailure>(&parsed)) {
        io.err << "orvane export: " << a->input << ": " << describe(failure->error);
        if (!failure->detail.empty()) io.err << " (" << failure->detail << ")";
        io.err << "\n";
        return kExitFailure;
    }
    const ExamDocument& doc = std::get<ExamDocument>(parsed);

    std::optional<FileError> error;
    // parseArgs let only the listed formats through, so the last branch can only be html.
    if (a->format == "txt") {
        error = tools::writeExport(a->output, tools::exportTextFile(doc, a->encoding));
    } else if (a->format == "csv") {
        error = tools::writeExport(a->output, tools::exportCsvFile(doc, a->encoding));
#ifdef ORVANE_CLI_PDF
    } else if (a->format == "pdf") {
        error = writeArrangementPdf(doc, a->output);
#endif
    } else {
        // The web page is written with the banner picture's bytes. According to the help, the
        // picture is written beside OUT.
        error = tools::writeWebPage(doc, a->output, tools::bannerJpeg());
    }
    // Every writer returns nullopt on success and a FileError with a message on failure.
    if (error) {
        io.err << "orvane: " << error->message << "\n";
        return kExitFailure;
    }
    return kExitOk;
}

// Registers export at static initialization.
const CommandRegistrar reg({
    "export",
    "export FILE.jk --format txt|csv|html|pdf [--encoding utf8|gbk] -o OUT",
    "export the invigilator table of a file as text, CSV, a web page or a PDF sheet",
    "Opens FILE.jk as the editor does and writes its invigilator table to OUT,\n"
    "exactly as the editor exports it:\n"
    "  txt   aligned text columns\n"
    "  csv   comma-separated values for a spreadsheet\n"
    "  html  a web page in GBK; the banner picture WBanner.jpg is written beside\n"
    "        OUT (a file of that name there is replaced)\n"
    "  pdf   the printed arrangement sheet on A4 pages (in builds with the\n"
    "        windowed programs)\n"
    "Options:\n"
    "  -f, --format FORMAT   txt, csv, html or pdf (required)\n"
    "  --encoding ENCODING   txt and csv: utf8 (with a byte-order mark; the\n"
    "                        default) or gbk (for older software)\n"
    "  -o, --output OUT      the file to write (required); replaced atomically\n"
    "Exit status: 0 done, 1 a file cannot be read or written or is not a valid\n"
    "invigilation file, 2 usage error.\n",
    runExport,
});

}  // namespace
}  // namespace orvane::cli
