// hallshow's loading and checks of an invigilation file, and what a loaded
// file feeds: the list layout, a drawing from every first group, the record.

#include <cstddef>
#include <cstdint>
#include <ctime>
#include <string_view>

#include "hallshow/core/arrangement_record.h"
#include "hallshow/core/drawing_rules.h"
#include "hallshow/core/show_document.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const orvane::hallshow::LoadResult r = orvane::hallshow::loadShowDocument(bytes, "exam.jk");
    if (!r.ok()) return 0;
    const orvane::hallshow::ShowDocument& doc = r.doc;
    if (doc.groupCount < 1 ||
        static_cast<std::size_t>(doc.groupCount) != doc.teacherNamesA.size()) {
        __builtin_trap();
    }
    (void)doc.examinerLine();
    (void)orvane::hallshow::revealIntervalMs(doc.groupCount);
    // The group the drawing stopped on, 0-based, as the drawing hands it over.
    const int first = static_cast<int>(size % static_cast<std::size_t>(doc.groupCount));
    const auto result = orvane::hallshow::makeDrawingResult(doc, first, std::time_t{0});
    (void)orvane::hallshow::buildRecord(doc, result);
    return 0;
}
