/*
 * Checks the counts arithmetic behind the rooms, backup rooms and groups fields. A PendingCounts
 * holds rooms, backup rooms, groups and the backup tick box, in that brace order. Each *Changed
 * and *Clicked function returns a new PendingCounts with the entered value clamped and the other
 * counts pulled back into range. pendingFrom starts from saved settings, countsTip renders the
 * summary, rowsToDropHoldNames tells whether shrinking would lose names, and commitCounts writes
 * the result into a document.
 */
#include "rosterpad/document/counts.h"

#include <gtest/gtest.h>

#include <climits>

#include "shared/gbk.h"

namespace orvane {
namespace {

TEST(Counts, TipOfANewDocument) {
    const PendingCounts p = pendingFrom(newDocument().settings);
    EXPECT_EQ(gbk::toUtf8(countsTip(p)), "36 个考场, 另 0 个备用考场\r\n37 组监考, 冗余量为 1 组");
    EXPECT_FALSE(countsDiffer(p, newDocument().settings));
}

TEST(Counts, RoomsAreClampedAndMoveGroupsIntoRange) {
    PendingCounts p{36, 0, 37, false};
    EXPECT_EQ(roomsChanged(p, 0).rooms, 1);
    // The group maximum is rooms + backup + 10, which is 1 + 0 + 10 = 11 here, so 37 drops to 11.
    EXPECT_EQ(roomsChanged(p, 0).groups, 11);  // max = 1 + 0 + 10
    // Rooms stop at 200, and groups then rise to that new minimum.
    EXPECT_EQ(roomsChanged(p, 201).rooms, 200);
    EXPECT_EQ(roomsChanged(p, 201).groups, 200);
    // The group minimum is rooms + backup, so 37 rises to 40.
    EXPECT_EQ(roomsChanged(p, 40).groups, 40);
}

TEST(Counts, TickingBackupSetsOneAndRaisesTheGroupsMinimum) {
    PendingCounts p{36, 0, 36, false};
    // Ticking the box gives one backup room, which raises the group minimum from 36 to 37.
    p = backupCheckClicked(p, true);
    EXPECT_TRUE(p.backupChecked);
    EXPECT_EQ(p.backupRooms, 1);
    EXPECT_EQ(p.groupsMin(), 37);
    EXPECT_EQ(p.groups, 37);
    p = backupCheckClicked(p, false);
    EXPECT_FALSE(p.backupChecked);
    EXPECT_EQ(p.backupRooms, 0);
    // Unticking leaves 37 groups because 37 still lies within 36 to 46.
    EXPECT_EQ(p.groups, 37);
}

TEST(Counts, BackupAtZeroClearsTheCheckBox) {
    PendingCounts p{36, 3, 40, true};
    p = backupRoomsChanged(p, 0);
    EXPECT_FALSE(p.backupChecked);
    EXPECT_EQ(p.backupRooms, 0);
    // Backup rooms stop at 10.
    EXPECT_EQ(backupRoomsChanged({36, 3, 40, true}, 11).backupRooms, 10);
}

TEST(Counts, GroupsClampInOrder) {
    const PendingCounts p{36, 0, 37, false};
    EXPECT_EQ(groupsChanged(p, 10).groups, 36);
    EXPECT_EQ(groupsChanged(p, 47).groups, 46);
    // The floor of 2 wins over rooms + backup, which is 1 here.
    EXPECT_EQ(groupsChanged({1, 0, 2, false}, 1).groups, 2);          // below 2 -> 2
    // The cap of 210 wins over rooms + backup + 10, which would be 220.
    EXPECT_EQ(groupsChanged({200, 10, 210, true}, 220).groups, 210);  // above 210 -> 210
}

TEST(Counts, RowsToDropHoldNames) {
    ExamDocument doc = newDocument();
    EXPECT_FALSE(rowsToDropHoldNames(doc, 30));
    // Only rows past the new count are examined, and a name made only of blanks does not count.
    doc.teacher(35, 3).name = "  ";
    EXPECT_FALSE(rowsToDropHoldNames(doc, 30));  // blanks only
    doc.teacher(35, 3).name = gbk::lit("王芳");
    EXPECT_TRUE(rowsToDropHoldNames(doc, 30));
    EXPECT_FALSE(rowsToDropHoldNames(doc, 35));
    EXPECT_FALSE(rowsToDropHoldNames(doc, 40));
}

TEST(Counts, CommitResizesAndRelabels) {
    ExamDocument doc = newDocument();
    // 30 rooms plus 2 backup rooms leave rows 33 to 35 as idle groups 1 to 3, so rows[34] is the
    // third idle group.
    commitCounts(doc, {30, 2, 35, true});
    EXPECT_EQ(doc.rowCount(), 35);
    EXPECT_EQ(doc.customRoomNames.size(), 35u);
    EXPECT_EQ(gbk::toUtf8(doc.rows[30].roomLabel), "□备用 1 考场");
    EXPECT_EQ(gbk::toUtf8(doc.rows[34].roomLabel), "·监考轮空组3");
}

// A file may carry any int; the panel's arithmetic never wraps around.
TEST(Counts, CountsAtTheEndsOfIntNeitherWrapNorShowNegativeRoomCounts) {
    ExamSettings s = newDocument().settings;
    s.roomCount = 36;
    // INT_MAX backup rooms are treated as the cap of 10. The tip then shows 46 groups and no
    // spare, and rooms + backup does not wrap negative.
    s.backupRoomCount = INT_MAX;
    s.groupCount = 37;
    const PendingCounts p = pendingFrom(s);
    EXPECT_GE(p.groupsMin(), p.rooms);
    EXPECT_GE(p.groupsMax(), p.groupsMin());
    const std::string tip = gbk::toUtf8(countsTip(p));
    EXPECT_EQ(tip, "36 个考场, 另 10 个备用考场\r\n46 组监考, 冗余量为 0 组");
    EXPECT_EQ(backupRoomsChanged(p, INT_MAX).backupRooms, kMaxBackupRooms);
    PendingCounts big{INT_MAX, INT_MAX, INT_MAX, true};
    // With every count at INT_MAX, both limits stay at INT_MAX rather than wrapping, and
    // groupsChanged still clamps to kMaxGroups.
    EXPECT_EQ(big.groupsMin(), INT_MAX);
    EXPECT_EQ(big.groupsMax(), INT_MAX);
    EXPECT_EQ(groupsChanged(big, 5).groups, kMaxGroups);
}

}  // namespace
}  // namespace orvane
