/*
 * Appends one line per completed drawing to a log kept per invigilation file. appendDrawLog joins
 * the folder with drawLogFileName and formats the line with drawLogLine, using the document's
 * roster fingerprint. It passes the line to appendLine and returns that call's result.
 */
#include "hallshow/core/draw_log.h"

#include "shared/append_file.h"
#include "shared/gbk.h"
#include "shared/roster_fingerprint.h"

namespace orvane::hallshow {

std::string drawLogLine(const DrawEntry& draw, std::string_view fingerprint,
                        std::string_view gbkFilePath) {
    std::string path = gbk::toUtf8(gbkFilePath);
    for (char& c : path) {
        // Control bytes and DEL become "?" after the UTF-8 conversion, so a tab or newline in the
        // path cannot split the tab-separated, one-line entry.
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) c = '?';
    }
    return draw.time + "\tdraw " + std::to_string(draw.number) + "\tfirst group " +
           std::to_string(draw.firstGroup + 1) + "\tfingerprint " + std::string(fingerprint) +
           "\tfile " + path + "\n";
}

std::string drawLogFileName(std::string_view gbkFilePath) {
    // The name is made safe while still in GBK, so double-byte characters stay whole, and is
    // converted to UTF-8 only afterwards.
    return gbk::toUtf8(fileNameSafe(settingsSectionFor(std::string(gbkFilePath)))) + ".draws.log";
}

std::optional<FileError> appendDrawLog(const std::string& folder, const ShowDocument& doc,
                                       const DrawEntry& draw) {
    std::string path = folder;
    // A slash is added only when the folder lacks one; an empty folder leaves the bare file name.
    if (!path.empty() && path.back() != '/') path += '/';
    path += drawLogFileName(doc.filePath);
    return appendLine(path, drawLogLine(draw, rosterFingerprint(rosterFacts(doc)), doc.filePath));
}

}  // namespace orvane::hallshow
