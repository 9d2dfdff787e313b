#pragma once
// The results sheet of a drawing (公示单), put on the wall after the drawing:
// the rooms in order, each with the group that took it and both teachers,
// the backup rooms and idle groups after them, the moment and number of the
// draw, the full roster fingerprint, and lines for 主考, 副主考 and 监督员 to
// sign. The painter in ui_common/sheet prints it or writes it as a PDF.

#include <string>

#include "hallshow/core/arrangement_record.h"
#include "shared/print_sheet.h"

namespace orvane::hallshow {

// The real name of position p (1..R): "第10081考场", or the custom room name.
std::string roomName(const ShowDocument& doc, int p);

// The sheet for result. Rows: positions 1..G in order ("第N考场" or the
// custom name, then 备用n, 轮空n), each with its group number and teachers.
sheet::Sheet resultsSheet(const ShowDocument& doc, const DrawingResult& result);

}  // namespace orvane::hallshow
