#pragma once
// The text record of a drawing: the exam's parameters, when and how the
// result was drawn, and one row per group with the room it received.

#include <ctime>
#include <string>
#include <string_view>
#include <vector>

#include "hallshow/core/show_document.h"

namespace orvane::hallshow {

struct DrawingResult {
    int firstGroup = 0;                   // group firstGroup + 1 took the first room
    std::vector<std::string> roomLabels;  // label of group d at [d - 1]
    std::string resultTime;               // the moment of the draw as shown (GBK)
};

// The result of a drawing that stopped on group firstGroup + 1.
DrawingResult makeDrawingResult(const ShowDocument& doc, int firstGroup, std::time_t when);

// One row of the record for group d (1..G), without its line end.
std::string recordRow(const ShowDocument& doc, const DrawingResult& result, int d);

// The whole record in GBK, every line ended by CR LF.
std::string buildRecord(const ShowDocument& doc, const DrawingResult& result);

// The text with every character that cannot stand in a file name
// (/ \ : * ? " < > |) replaced by "_"; GBK, double-byte characters kept whole.
std::string fileNameSafe(std::string_view gbkText);

// The name proposed in the save dialog, without folder or extension:
// exam name, " (" date hh时nn分ss秒 ")", " 随机排布的记录". The date has no "/",
// which would be a folder separator.
std::string proposedRecordName(const std::string& examName, std::time_t when);

}  // namespace orvane::hallshow
