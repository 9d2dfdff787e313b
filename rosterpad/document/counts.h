#pragma once
// The counts panel ("一．　基本设置") as pending values with their range rules.

#include <algorithm>
#include <climits>
#include <cstdint>
#include <string>

#include "rosterpad/document/exam_document.h"

namespace orvane {

inline constexpr int kMinRooms = 1;
inline constexpr int kMaxRooms = 200;
inline constexpr int kMaxBackupRooms = 10;
inline constexpr int kMaxRedundancy = 10;
inline constexpr int kMinGroups = 2;
inline constexpr int kMaxGroups = 210;

struct PendingCounts {
    int rooms = 36;
    int backupRooms = 0;
    int groups = 37;
    bool backupChecked = false;  // "备用考场"; the backup spin box is enabled exactly then

    // rooms + backupRooms, and 10 more; reckoned in 64 bits and held at the
    // largest int, so counts of any size never wrap around.
    int groupsMin() const { return saturated(std::int64_t{rooms} + backupRooms); }
    int groupsMax() const { return saturated(std::int64_t{rooms} + backupRooms + kMaxRedundancy); }
    friend bool operator==(const PendingCounts&, const PendingCounts&) = default;

  private:
    static int saturated(std::int64_t v) {
        return static_cast<int>(std::clamp<std::int64_t>(v, INT_MIN, INT_MAX));
    }
};

// The committed counts as the panel can hold them: each clamped into its spin
// box's range (rooms 1..200, backup rooms 0..10, groups from rooms + backup
// rooms, at least 2, to 10 more, at most 210), so a file's counts outside
// them (or at the ends of int) show as the controls show them, and "确定"
// offers to commit that.
PendingCounts pendingFrom(const ExamSettings& settings);

// The handlers of the three spin boxes and the check box, in their order of clamping.
PendingCounts roomsChanged(PendingCounts p, int rooms);
PendingCounts backupRoomsChanged(PendingCounts p, int backupRooms);
PendingCounts groupsChanged(PendingCounts p, int groups);
PendingCounts backupCheckClicked(PendingCounts p, bool checked);

// "36 个考场, 另 0 个备用考场\r\n37 组监考, 冗余量为 1 组"
std::string countsTip(const PendingCounts& p);

// "确定" and "恢复" are enabled exactly when a pending value differs.
bool countsDiffer(const PendingCounts& p, const ExamSettings& committed);

// Whether rows after newGroupCount hold a name that is not empty after trimming.
bool rowsToDropHoldNames(const ExamDocument& doc, int newGroupCount);

// Commits the pending counts: resizes the table and the custom names and
// re-applies the numbering; the caller restarts the edit log and marks the
// document modified.
void commitCounts(ExamDocument& doc, const PendingCounts& p);

}  // namespace orvane
