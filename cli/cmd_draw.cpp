// orvane draw FILE.jk [--first N] [-o RECORD.txt] [--encoding utf8|gbk]
// [--pdf SHEET.pdf]: a drawing without a window.

#include <charconv>
#include <filesystem>
#include <ostream>

#include "cli/cli_io.h"
#include "cli/show_file_report.h"
#include "hallshow/core/arrangement_record.h"
#include "hallshow/core/drawing_rules.h"
#include "shared/atomic_file.h"
#include "shared/local_time.h"
#include "shared/random.h"
#include "shared/text_encoding.h"

#ifdef ORVANE_CLI_PDF
#include "cli/pdf_export.h"
#endif

namespace orvane::cli {
namespace {

// Prints the error with a pointer to the command's help and returns 2, so each caller can simply
// write "return usage(...)".
int usage(Io io, const std::string& what) {
    io.err << "orvane draw: " << what << " (see 'orvane draw --help')\n";
    return kExitUsage;
}

// Arguments are parsed by hand. Each value option takes the next argument, and "-" alone counts as
// a file name. Only one file is accepted, so "draw a.jk --first 3" gives the file a.jk and first
// 3, while "draw a.jk b.jk" is a usage error.
int runDraw(const std::vector<std::string>& args, Io io) {
    std::string file, output, pdf;
    std::optional<long long> first;
    TextEncoding encoding = TextEncoding::Utf8WithBom;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // The four value options share the missing-value check. Because -o, --pdf and --encoding
        // each end with continue, only --first reaches the number parsing below.
        if (a == "--first" || a == "-o" || a == "--encoding" || a == "--pdf") {
            if (i + 1 >= args.size()) return usage(io, a + " needs a value");
            const std::string& v = args[++i];
            if (a == "-o") {
                output = v;
                continue;
            }
            if (a == "--pdf") {
#ifndef ORVANE_CLI_PDF
                // In builds without PDF support, --pdf fails at once, so pdf stays empty and the
                // PDF block further down does not exist.
                return usage(io, "--pdf needs a build with the windowed programs");
#endif
                pdf = v;
                continue;
            }
            if (a == "--encoding") {
                const auto named = textEncodingNamed(v);
                if (!named) return usage(io, "unknown encoding '" + v + "' (utf8 or gbk)");
                encoding = *named;
                continue;
            }
            long long n = 0;
            // The whole value must be consumed. "3x" stops at 'x' and is refused, an empty value
            // fails, and "+3" fails because from_chars does not accept a leading plus.
            const auto [p, ec] = std::from_chars(v.data(), v.data() + v.size(), n);
            if (ec != std::errc{} || p != v.data() + v.size()) {
                return usage(io, "--first needs a group number, got '" + v + "'");
            }
            first = n;
        } else if (a.size() > 1 && a[0] == '-') {
            return usage(io, "unknown option '" + a + "'");
        } else if (file.empty()) {
            file = a;
        } else {
            return usage(io, "expected one file, got '" + a + "' as well");
        }
    }
    if (file.empty()) return usage(io, "expected a file");

    std::error_code ec;
    // If the absolute path cannot be formed, ec is set and the file name is loaded as it was
    // given.
    const std::string absolute = std::filesystem::absolute(file, ec).lexically_normal().string();
    hallshow::LoadResult loaded = hallshow::loadShowDocumentFile(ec ? file : absolute);
    if (!loaded.ok()) {
        reportRefusedShowFile(loaded, io.err);
        return kExitFailure;
    }
    const hallshow::ShowDocument& doc = loaded.doc;
    int firstGroup = 0;
    if (first) {
        // The range check needs the group count, so it can only happen after loading. The user's
        // 1-based number is stored 0-based: with 5 groups, --first 3 gives firstGroup 2, and
        // --first 6 is a usage error.
        if (*first < 1 || *first > doc.groupCount) {
            return usage(
                io, "--first must be a group number from 1 to " + std::to_string(doc.groupCount));
        }
        firstGroup = static_cast<int>(*first - 1);
    } else {
        // With no --first, drawFirstGroup picks the group from a fresh LcgRandom and
        // counterSeedSource(), within the document's group count.
        LcgRandom generator;
        firstGroup = hallshow::drawFirstGroup(generator, counterSeedSource(), doc.groupCount);
    }
    // The result carries the current clock time in milliseconds, so two runs with the same --first
    // can still give different records.
    const auto result = hallshow::drawingResultAt(doc, firstGroup, systemClock().nowMilliseconds());
    const std::string record = hallshow::buildRecord(doc, result);
#ifdef ORVANE_CLI_PDF
    // The PDF is written before the record. If it fails, the command exits with 1 and no record is
    // printed or written.
    if (!pdf.empty()) {
        if (auto err = writeResultsPdf(doc, result, pdf)) {
            io.err << "orvane: " << err->message << "\n";
            return kExitFailure;
        }
    }
#endif
    // Without -o, the GBK record is printed as UTF-8 and --encoding has no effect. With -o, it is
    // encoded as --encoding says and written through defaultFileWriter.
    if (output.empty()) {
        io.out << gbk::toUtf8(record);
        return kExitOk;
    }
    if (auto err = defaultFileWriter().write(output, encodeTextFile(record, encoding))) {
        io.err << "orvane: " << err->message << "\n";
        return kExitFailure;
    }
    return kExitOk;
}

// Registers draw at static initialization; its help text is what 'orvane draw --help' prints.
const CommandRegistrar reg({
    "draw",
    "draw FILE.jk [--first N] [-o RECORD.txt] [--encoding utf8|gbk] [--pdf SHEET.pdf]",
    "draw the rooms of an invigilation file and write the record",
    "Opens FILE.jk as the presentation program does and draws which group takes\n"
    "the first exam room; the following groups take the following rooms in turn,\n"
    "then the backup rooms and the idle positions. --first N makes group N take\n"
    "the first room instead of the random generator. The record (the exam's\n"
    "parameters, the moment of the draw and one row per group) is written to\n"
    "RECORD.txt with CR LF line ends, or as UTF-8 to standard output.\n"
    "--encoding utf8 (the default) writes RECORD.txt as UTF-8 with a byte-order\n"
    "mark, --encoding gbk in GBK for older software. --pdf SHEET.pdf writes the\n"
    "results sheet as well: the rooms in order with their groups and teachers, the\n"
    "moment of the draw, the roster fingerprint and lines to sign (in builds with\n"
    "the windowed programs).\n"
    "Exit status: 0 done, 1 the file is refused or the record cannot be written,\n"
    "2 usage error.\n",
    runDraw,
});

}  // namespace
}  // namespace orvane::cli
