/*
 * Pins the list page's geometry on a 1024 by 768 area, along with its two text helpers.
 * groupAnchor places group b of n in k columns, each c + 15 wide, where c = (1024 - 15k) div k.
 * listOffset centres a block but respects a minimum, and centredNumber and centredText pad text to
 * a width.
 */
#include "hallshow/core/list_layout.h"

#include <gtest/gtest.h>

namespace orvane::hallshow {
namespace {

// Fixes groupAnchor's fourth argument at 16, the same value the centring expectations subtract
// from 768.
ListPoint at(int columns, int n, int b, bool left) {
    return groupAnchor(columns, n, b, 16, left);
}

TEST(ListGeometry, TwentyTwoGroupsInThreeColumns) {
    // Remainder left: column 1 holds 1-8, column 2 9-15, column 3 16-22.
    EXPECT_EQ(at(3, 22, 1, true), (ListPoint{0, 40}));
    // 22 groups in 3 columns make a longest column of 8 rows, so the row pitch is 768 div 8 = 96
    // and the first row sits at (96 - 16) / 2 = 40. The second column starts at (1024 - 30) div 3
    // + 15 = 346.
    EXPECT_EQ(at(3, 22, 2, true), (ListPoint{0, 136}));
    EXPECT_EQ(at(3, 22, 8, true), (ListPoint{0, 712}));
    EXPECT_EQ(at(3, 22, 9, true), (ListPoint{346, 40}));
    EXPECT_EQ(at(3, 22, 15, true), (ListPoint{346, 616}));
    EXPECT_EQ(at(3, 22, 16, true), (ListPoint{692, 40}));
    EXPECT_EQ(at(3, 22, 22, true), (ListPoint{692, 616}));
    // Remainder right: 1-7, 8-14, 15-22.
    EXPECT_EQ(at(3, 22, 7, false), (ListPoint{0, 616}));
    EXPECT_EQ(at(3, 22, 8, false), (ListPoint{346, 40}));
    EXPECT_EQ(at(3, 22, 15, false), (ListPoint{692, 40}));
    EXPECT_EQ(at(3, 22, 22, false), (ListPoint{692, 712}));
}

TEST(ListGeometry, EdgeCounts) {
    // One group: vertically centred, first or last column.
    EXPECT_EQ(at(1, 1, 1, true), (ListPoint{0, (768 - 16) / 2}));
    EXPECT_EQ(at(3, 1, 1, true), (ListPoint{0, (768 - 16) / 2}));
    EXPECT_EQ(at(3, 1, 1, false), (ListPoint{692, (768 - 16) / 2}));
    // Fewer groups than columns: the first or the last n columns.
    EXPECT_EQ(at(4, 2, 2, true).x, 1 * ((1024 - 45) / 4 + 15));
    EXPECT_EQ(at(4, 2, 1, false).x, 2 * ((1024 - 45) / 4 + 15));
    EXPECT_EQ(at(4, 2, 2, false).x, 3 * ((1024 - 45) / 4 + 15));
    // Exact multiple: equal columns, pitch 768 div (n / k).
    EXPECT_EQ(at(2, 8, 5, true), (ListPoint{(1024 - 15) / 2 + 15, (768 - 16 - 3 * 192) / 2}));
    // 8 groups in 2 columns put 4 in each, so the pitch is 768 div 4 = 192 and the first y is (768
    // - 16 - 3 * 192) / 2 = 88.
    EXPECT_EQ(at(2, 8, 6, false).y - at(2, 8, 5, false).y, 192);
    // Six columns: c = (1024 - 75) div 6 = 158.
    EXPECT_EQ(at(6, 210, 210, true).x, 5 * 173);
    // Out of range.
    EXPECT_EQ(at(3, 5, 6, true), (ListPoint{5, 10}));
}

TEST(ListGeometry, OffsetCentresTheSampleAndHonoursTheMinimum) {
    // The result is (1024 - sample - width) / 2, clamped at 0, or the minimum when that is larger:
    // 132 / 2 = 66 beats a minimum of 10 but not one of 100.
    EXPECT_EQ(listOffset(200, 692, 0), (1024 - 200 - 692) / 2);
    EXPECT_EQ(listOffset(400, 692, 0), 0);
    EXPECT_EQ(listOffset(400, 692, 30), 30);
    EXPECT_EQ(listOffset(200, 692, 10), 66);
    EXPECT_EQ(listOffset(200, 692, 100), 100);
}

TEST(CentredFields, NumbersAndTexts) {
    // Numbers put the extra blank of an odd split on the right: 12 in width 5 leaves 3 blanks, 1
    // before and 2 after.
    EXPECT_EQ(centredNumber(1, 5), "  1  ");
    EXPECT_EQ(centredNumber(12, 5), " 12  ");
    EXPECT_EQ(centredNumber(123, 5), " 123 ");
    EXPECT_EQ(centredNumber(1234, 5), "1234 ");
    EXPECT_EQ(centredNumber(123456, 5), "123456");
    EXPECT_EQ(centredNumber(-7, 5), " -7  ");
    // Texts get half the width minus their length before them and half the width after: abc in 16
    // is 5 + 3 + 8. Anything longer than the width comes back unchanged.
    EXPECT_EQ(centredText("abc", 16), "     abc        ");
    EXPECT_EQ(centredText("abcdefg", 16), " abcdefg        ");
    EXPECT_EQ(centredText("abcdefgh", 16), "abcdefgh        ");
    EXPECT_EQ(centredText("abcdefghijklmnopq", 16), "abcdefghijklmnopq");
    EXPECT_EQ(centredText("", 4), "    ");
}

}  // namespace
}  // namespace orvane::hallshow
