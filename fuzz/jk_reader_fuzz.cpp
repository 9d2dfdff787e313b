// The editor's reader of invigilation files: any bytes, never a crash, a hang
// or an unbounded allocation; a document it accepts holds only text a file can
// keep, and writes and reads back equal.

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <variant>

#include "rosterpad/document/jk_file.h"
#include "shared/stored_text.h"

namespace {

// True only when findUnstorableByte reports no position, that is, returns npos.
bool storable(std::string_view text) {
    return orvane::findUnstorableByte(text) == std::string_view::npos;
}

// Any parsed free-text field must be storable: the six settings strings, both teacher names of
// each row, and each custom room name; the first unstorable one makes the document fail.
bool holdsOnlyStorableText(const orvane::ExamDocument& doc) {
    const orvane::ExamSettings& s = doc.settings;
    for (std::string_view v :
         {std::string_view(s.examName), std::string_view(s.chiefExaminer),
          std::string_view(s.deputyChiefExaminers), std::string_view(s.schoolAName),
          std::string_view(s.schoolBName), std::string_view(s.saveTime)}) {
        if (!storable(v)) return false;
    }
    for (const orvane::GroupRow& r : doc.rows) {
        if (!storable(r.teacherA.name) || !storable(r.teacherB.name)) return false;
    }
    for (const std::string& name : doc.customRoomNames) {
        if (!storable(name)) return false;
    }
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    auto result = orvane::parseJkFile(bytes, 10081);
    // Only an accepted document is checked further; a rejected input ends the run without a trap.
    if (auto* doc = std::get_if<orvane::ExamDocument>(&result)) {
        if (!holdsOnlyStorableText(*doc)) __builtin_trap();
        // The document is written back with its own save time, so the settings read again can
        // compare equal to those read first.
        const std::string again =
            orvane::encodeJkFile(orvane::buildIniText(*doc, doc->settings.saveTime));
        // The second read passes the first document's startNumber as its second argument.
        auto reread = orvane::parseJkFile(again, doc->settings.startNumber);
        const auto* back = std::get_if<orvane::ExamDocument>(&reread);
        if (!back) __builtin_trap();
        // The round trip must keep the settings, rows and custom room names equal; any difference,
        // or rejection of the written text, traps.
        if (back->settings != doc->settings || back->rows != doc->rows ||
            back->customRoomNames != doc->customRoomNames) {
            __builtin_trap();
        }
    }
    return 0;
}
