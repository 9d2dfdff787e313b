/*
 * Turns the settings into each row's group number and room label. Consecutive mode numbers the
 * regular rooms from startNumber, then the backup rooms from 1, then the spare groups from 1;
 * custom mode copies the row's custom name, or empty when there is none. applyNumbering picks the
 * mode and must run again after any count, mode, start number or custom name changes.
 */
#include "rosterpad/document/room_labels.h"

#include <cstdint>

#include "shared/decimal.h"
#include "shared/gbk.h"

namespace orvane {

int parseStartNumber(std::string_view text) {
    return parseDecimal(text).value_or(1);
}

std::string consecutiveRoomLabel(const ExamSettings& s, int n) {
    // Counts come from files and may be any int: reckon in 64 bits.
    const std::int64_t row = n;
    const std::int64_t rooms = s.roomCount;
    const std::int64_t backup = s.backupRoomCount;
    if (row <= rooms) {
        const std::int64_t r = std::int64_t{s.startNumber} + row - 1;
        const std::int64_t last = std::int64_t{s.startNumber} + rooms - 1;
        const std::string number = std::to_string(r);
        // Numbers with fewer digits than the last regular room's get an extra blank so they line
        // up. With start 98 and 5 rooms, the last room is 102, so row 1 (98) gets two blanks and
        // row 5 (102) gets one.
        const bool shorter = number.size() < std::to_string(last).size();
        return gbk::lit("第") + (shorter ? "  " : " ") + number + gbk::lit(" 考场");
    }
    if (row <= rooms + backup) {
        return gbk::lit("□备用 ") + std::to_string(row - rooms) + gbk::lit(" 考场");
    }
    return gbk::lit("·监考轮空组") + std::to_string(row - rooms - backup);
}

void applyConsecutiveLabels(ExamDocument& doc) {
    for (std::size_t i = 0; i < doc.rows.size(); ++i) {
        const int n = static_cast<int>(i) + 1;
        doc.rows[i].groupNumber = n;
        doc.rows[i].roomLabel = consecutiveRoomLabel(doc.settings, n);
    }
}

void applyCustomLabels(ExamDocument& doc) {
    for (std::size_t i = 0; i < doc.rows.size(); ++i) {
        doc.rows[i].groupNumber = static_cast<int>(i) + 1;
        doc.rows[i].roomLabel = i < doc.customRoomNames.size() ? doc.customRoomNames[i] : "";
    }
}

void applyNumbering(ExamDocument& doc) {
    if (doc.settings.consecutiveNumbering) {
        applyConsecutiveLabels(doc);
    } else {
        applyCustomLabels(doc);
    }
}

}  // namespace orvane
