// orvane encode INI OUT.jk: an invigilation file from a UTF-8 INI text.

#include <cstdio>
#include <ostream>

#include "cli/cli_io.h"
#include "rosterpad/document/jk_file.h"
#include "shared/gbk.h"
#include "shared/ini_text.h"
#include "shared/stored_text.h"

namespace orvane::cli {
namespace {

// Line ends become CR LF; a last line end is added when missing.
std::string withCrLf(std::string_view text) {
    std::string out;
    out.reserve(text.size() + text.size() / 16 + 2);
    for (std::string_view line : splitLines(text)) {
        out += line;
        out += "\r\n";
    }
    return out;
}

int runEncode(const std::vector<std::string>& args, Io io) {
    if (!expectPositional(args, 2, "encode", io)) return kExitUsage;
    const auto text = readFileOrReport(args[0], io);
    if (!text) return kExitFailure;
    std::string_view utf8 = *text;
    if (utf8.starts_with("\xEF\xBB\xBF")) utf8.remove_prefix(3);
    const gbk::Encoded encoded = gbk::fromUtf8(utf8);
    if (!encoded.ok()) {
        io.err << "orvane encode: " << args[0] << ": " << encoded.unmappable.size()
               << " character(s) have no GBK form, the first is U+" << std::hex
               << static_cast<unsigned>(encoded.unmappable.front()) << std::dec << "\n";
        return kExitFailure;
    }
    // A control character inside a line would not come back from the file
    // (a NUL does not survive the scrambling, the reader trims the others).
    const auto lines = splitLines(encoded.bytes);
    for (std::size_t n = 0; n < lines.size(); ++n) {
        const std::size_t at = findUnstorableByte(lines[n]);
        if (at == std::string_view::npos) continue;
        char code[8];
        std::snprintf(code, sizeof code, "U+%04X", static_cast<unsigned char>(lines[n][at]));
        io.err << "orvane encode: " << args[0] << ": line " << n + 1 << ": " << code
               << " is a control character, which an invigilation file cannot keep\n";
        return kExitFailure;
    }
    if (auto err = defaultFileWriter().write(args[1], encodeJkFile(withCrLf(encoded.bytes)))) {
        io.err << "orvane: " << err->message << "\n";
        return kExitFailure;
    }
    return kExitOk;
}

const CommandRegistrar reg({
    "encode",
    "encode INI OUT.jk",
    "write an invigilation file from a UTF-8 INI text",
    "Reads the UTF-8 INI text INI, converts it to GBK (line ends become CR LF,\n"
    "a last one is added if missing) and writes OUT.jk exactly as the editor\n"
    "writes it: the three notice lines, the scrambled body, CR LF. OUT.jk is\n"
    "replaced atomically. Text with characters that GBK cannot hold, or with\n"
    "control characters (TAB, NUL, ...) inside a line, is refused.\n"
    "Exit status: 0 done, 1 a file cannot be read or written, 2 usage error.\n",
    runEncode,
});

}  // namespace
}  // namespace orvane::cli
