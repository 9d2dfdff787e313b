// The editor's reader of invigilation files: any bytes, never a crash, a hang
// or an unbounded allocation; a document it accepts writes and reads back.

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <variant>

#include "rosterpad/document/jk_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    auto result = orvane::parseJkFile(bytes, 10081);
    if (auto* doc = std::get_if<orvane::ExamDocument>(&result)) {
        const std::string again = orvane::encodeJkFile(orvane::buildIniText(*doc, "t"));
        auto reread = orvane::parseJkFile(again, doc->settings.startNumber);
        if (!std::holds_alternative<orvane::ExamDocument>(reread)) __builtin_trap();
        if (std::get<orvane::ExamDocument>(reread).rowCount() != doc->rowCount()) __builtin_trap();
    }
    return 0;
}
