// The check of a saved drawing record against an invigilation file, with any
// bytes as the record (UTF-8, GBK or neither). A record that matches must be
// the record the file gives for what it states.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "hallshow/core/record_check.h"
#include "shared/gbk.h"

namespace {

orvane::hallshow::ShowDocument roster(bool customNames) {
    orvane::hallshow::ShowDocument d;
    d.filePath = "/exam.jk";
    d.examName = orvane::gbk::lit("期末考试");
    d.chiefExaminer = orvane::gbk::lit("王主考");
    d.roomCount = 3;
    d.backupRoomCount = 1;
    d.groupCount = 6;
    d.startNumber = customNames ? 0 : 101;
    d.schoolAName = orvane::gbk::lit("甲校监考教师");
    d.schoolBName = orvane::gbk::lit("乙校监考教师");
    for (int i = 1; i <= 6; ++i) {
        d.teacherNamesA.push_back(orvane::gbk::lit("甲") + std::to_string(i));
        d.teacherNamesB.push_back(orvane::gbk::lit("乙") + std::to_string(i));
        if (customNames) d.customRoomNames.push_back("R" + std::to_string(i));
    }
    return d;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const orvane::hallshow::ShowDocument consecutive = roster(false);
    static const orvane::hallshow::ShowDocument custom = roster(true);
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    for (const auto* doc : {&consecutive, &custom}) {
        const orvane::hallshow::RecordCheck check = orvane::hallshow::checkRecord(bytes, *doc);
        if (check.matches && (check.line != 0 || check.fingerprint.size() != 64)) __builtin_trap();
        if (!check.matches && check.line < 1) __builtin_trap();
    }
    return 0;
}
