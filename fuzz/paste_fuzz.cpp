// The clipboard paste parser and the paste into the table: any text, with or
// without a marks payload, at any anchor.

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "rosterpad/table/cell_operations.h"
#include "rosterpad/table/clipboard_text.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 2) return 0;
    // The first byte picks the anchor, the second splits text and marks payload.
    const int column = 2 + (data[0] & 1);
    const int row = 1 + ((data[0] >> 1) % 40);
    const std::string_view rest(reinterpret_cast<const char*>(data + 2), size - 2);
    const std::size_t cut = rest.size() ? data[1] % (rest.size() + 1) : 0;
    const std::string_view text = rest.substr(0, cut);
    const std::string_view marks = rest.substr(cut);

    const auto grid = orvane::table::parseClipboardText(text);
    const auto reparsed =
        orvane::table::parseClipboardText(orvane::table::formatClipboardText(grid));
    if (reparsed.size() > grid.size()) __builtin_trap();
    (void)orvane::table::decodeMarks(marks);

    orvane::ExamDocument doc = orvane::newDocument();
    const orvane::table::CellRect at{column, row, column, row};
    orvane::table::pasteCells(doc, at, text, text, marks);
    if (doc.rowCount() != 37) __builtin_trap();
    for (const auto& r : doc.rows) {
        if (r.teacherA.name.size() > orvane::kTeacherNameMaxBytes ||
            r.teacherB.name.size() > orvane::kTeacherNameMaxBytes) {
            __builtin_trap();
        }
    }
    return 0;
}
