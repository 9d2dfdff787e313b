#pragma once
// The text record of a drawing: the exam's parameters, when and how the
// result was drawn, and one row per group with the room it received.

#include <cstdint>
#include <ctime>
#include <string>
#include <string_view>
#include <vector>

#include "hallshow/core/show_document.h"

namespace orvane::hallshow {

// One completed drawing of a run of the program.
struct DrawEntry {
    int number = 1;      // 1 for the run's first drawing
    int firstGroup = 0;  // group firstGroup + 1 took the first room
    std::string time;    // local time to the millisecond, "2026-12-13 09:45:12.345"
    friend bool operator==(const DrawEntry&, const DrawEntry&) = default;
};

struct DrawingResult {
    int firstGroup = 0;                   // group firstGroup + 1 took the first room
    std::vector<std::string> roomLabels;  // label of group d at [d - 1]
    std::string resultTime;               // the moment of the draw as shown (GBK)
    DrawEntry draw;                       // this drawing's number and time
    std::vector<DrawEntry> discarded;     // the run's earlier drawings, first first
};

// The result of a drawing that stopped on group firstGroup + 1, the first of
// its run, at msSinceEpoch (or at the second when).
DrawingResult drawingResultAt(const ShowDocument& doc, int firstGroup, std::int64_t msSinceEpoch);
DrawingResult makeDrawingResult(const ShowDocument& doc, int firstGroup, std::time_t when);

// One row of the record for group d (1..G), without its line end.
std::string recordRow(const ShowDocument& doc, const DrawingResult& result, int d);

// The whole record in GBK, every line ended by CR LF: the lines that describe
// the exam and the result, then the verification block (verificationBlock).
std::string buildRecord(const ShowDocument& doc, const DrawingResult& result);

// The verification block that follows the record's last line, every line
// ended by CR LF: an empty line, the title, the full roster fingerprint, the
// group of the first room, the draw's number in its run, its time to the
// millisecond, the run's discarded drawings, how to check the record, and
// last the record's check sum: SHA-256 over every byte of the record before
// that line. recordBefore is the record up to the block.
std::string verificationBlock(const ShowDocument& doc, const DrawingResult& result,
                              std::string_view recordBefore);

// Labels of the verification block (GBK), each followed by "：" and its value.
namespace record_block {
std::string title();        // "==========核验信息=========="
std::string fingerprint();  // "名单指纹"
std::string firstGroup();   // "首考场的监考员组"
std::string drawNumber();   // "抽签序号"
std::string drawTime();     // "抽签时间"
std::string discarded();    // "已作废"
std::string howToCheck();   // "核验方法"
std::string checkSum();     // "记录校验码"
}  // namespace record_block

// "第 N 号监考组" for the group index firstGroup (0-based), GBK.
std::string groupOrdinal(int firstGroup);
// A discarded drawing as the block lists it: "第 n 次抽签，TIME，首考场为第 g 号监考组".
std::string discardedText(const DrawEntry& entry);

// The text with every character that cannot stand in a file name
// (/ \ : * ? " < > |) replaced by "_"; GBK, double-byte characters kept whole.
std::string fileNameSafe(std::string_view gbkText);

// The name proposed in the save dialog, without folder or extension:
// exam name, " (" date hh时nn分ss秒 ")", " 随机排布的记录". The date has no "/",
// which would be a folder separator.
std::string proposedRecordName(const std::string& examName, std::time_t when);
// The same for the results sheet's PDF: ... " 抽签结果".
std::string proposedResultsSheetName(const std::string& examName, std::time_t when);

}  // namespace orvane::hallshow
