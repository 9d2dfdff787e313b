#pragma once
// Group numbers and room labels of the table's first two columns.

#include <string>
#include <string_view>

#include "rosterpad/document/exam_document.h"

namespace orvane {

// The start-number edit's text as an integer; text that is not a valid integer
// (empty, letters, out of range) gives 1.
int parseStartNumber(std::string_view text);

// Consecutive label of row n: "第 10081 考场" (two blanks after 第 when the
// number is shorter than the last regular room's), "□备用 1 考场", "·监考轮空组1".
std::string consecutiveRoomLabel(const ExamSettings& settings, int n);

// Fills group numbers and room labels of every row: consecutive labels from
// settings.startNumber, or the custom names when custom numbering is chosen.
void applyNumbering(ExamDocument& doc);
void applyConsecutiveLabels(ExamDocument& doc);
void applyCustomLabels(ExamDocument& doc);

}  // namespace orvane
