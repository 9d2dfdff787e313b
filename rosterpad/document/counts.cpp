/*
 * Pending values of the counts panel, kept as plain values. Every handler takes a copy, clamps it
 * and returns the result, so nothing changes the document until commitCounts writes the settings
 * back and rebuilds the rows. The panel is first built from committed settings, and edits go
 * through the handlers. Comparing against the settings and formatting the tip only read the
 * values.
 */
#include "rosterpad/document/counts.h"

#include <algorithm>
#include <cstdio>

#include "rosterpad/document/room_labels.h"
#include "shared/gbk.h"

namespace orvane {

PendingCounts pendingFrom(const ExamSettings& s) {
    // backupChecked follows the raw count, but groups are clamped only after rooms and backup
    // rooms, so their bounds use the clamped values. Example: rooms 36 and backup 0 allow groups
    // 36 to 46, so a stored 50 shows as 46.
    PendingCounts p{std::clamp(s.roomCount, kMinRooms, kMaxRooms),
                    std::clamp(s.backupRoomCount, 0, kMaxBackupRooms), 0, s.backupRoomCount > 0};
    p.groups = std::clamp(s.groupCount, std::max(p.groupsMin(), kMinGroups),
                          std::min(p.groupsMax(), kMaxGroups));
    return p;
}

PendingCounts roomsChanged(PendingCounts p, int rooms) {
    p.rooms = std::clamp(rooms, kMinRooms, kMaxRooms);
    // The upper bound is always 10 above the lower, so this clamp's range is never empty.
    p.groups = std::clamp(p.groups, p.groupsMin(), p.groupsMax());
    return p;
}

PendingCounts backupRoomsChanged(PendingCounts p, int backupRooms) {
    // Zero or a negative value unchecks the box and becomes 0; larger values are capped at 10.
    if (backupRooms <= 0) {
        p.backupChecked = false;
        backupRooms = 0;
    }
    p.backupRooms = std::min(backupRooms, kMaxBackupRooms);
    if (p.groups > p.groupsMax()) p.groups = p.groupsMax();
    if (p.groups < p.groupsMin()) p.groups = p.groupsMin();
    return p;
}

PendingCounts groupsChanged(PendingCounts p, int groups) {
    // Lower bounds are applied before upper ones, so the caps win. Example: rooms 200 and backup
    // 10 give a minimum of 210 and a maximum of 220, so 215 ends at 210.
    if (groups < p.groupsMin()) groups = p.groupsMin();
    if (groups < kMinGroups) groups = kMinGroups;
    if (groups > p.groupsMax()) groups = p.groupsMax();
    if (groups > kMaxGroups) groups = kMaxGroups;
    p.groups = groups;
    return p;
}

PendingCounts backupCheckClicked(PendingCounts p, bool checked) {
    p.backupChecked = checked;
    // Checking starts with one backup room; unchecking sets none.
    return backupRoomsChanged(p, checked ? 1 : 0);
}

std::string countsTip(const PendingCounts& p) {
    char buf[160];
    // Computed in 64 bits, so the subtraction cannot overflow even at the ends of int.
    const long long redundancy = static_cast<long long>(p.groups) - p.rooms - p.backupRooms;
    std::snprintf(buf, sizeof buf, "%d 个考场, 另 %d 个备用考场\r\n%d 组监考, 冗余量为 %lld 组",
                  p.rooms, p.backupRooms, p.groups, redundancy);
    return gbk::lit(buf);
}

bool countsDiffer(const PendingCounts& p, const ExamSettings& c) {
    return p.rooms != c.roomCount || p.backupRooms != c.backupRoomCount || p.groups != c.groupCount;
}

bool rowsToDropHoldNames(const ExamDocument& doc, int newGroupCount) {
    // A negative new count is treated as 0, so every row is checked.
    for (int n = std::max(newGroupCount, 0) + 1; n <= doc.rowCount(); ++n) {
        const GroupRow& r = doc.rows[static_cast<std::size_t>(n - 1)];
        if (!gbk::trim(r.teacherA.name).empty() || !gbk::trim(r.teacherB.name).empty()) {
            return true;
        }
    }
    return false;
}

void commitCounts(ExamDocument& doc, const PendingCounts& p) {
    // The settings are written first; the table is then resized to the group count and numbered
    // again.
    doc.settings.roomCount = p.rooms;
    doc.settings.backupRoomCount = p.backupRooms;
    doc.settings.groupCount = p.groups;
    resizeRows(doc, p.groups);
    applyNumbering(doc);
}

}  // namespace orvane
