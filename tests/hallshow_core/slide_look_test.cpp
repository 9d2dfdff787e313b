/*
 * Tests the list slide's look controls: how the font size steps, which toolbar setters keep or
 * reset the rendered offset, how the picture slide buttons enable and disable, the built-in
 * startup look, and the letters for alignment.
 */
#include "hallshow/core/slide_look.h"

#include <gtest/gtest.h>

#include "shared/gbk.h"

namespace orvane::hallshow {
namespace {

TEST(ListFontSize, Steps) {
    struct Case {
        int from;
        std::optional<int> bigger, smaller;
    } cases[] = {
        {12, 14, 11}, {13, 14, 12},         {11, 12, 10},
        {10, 11, 9},  {6, 7, std::nullopt}, {7, 8, 6},
        {26, 28, 24}, {27, 28, 26},         {28, std::nullopt, 26},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(biggerListFontSize(c.from), c.bigger) << c.from;
        EXPECT_EQ(smallerListFontSize(c.from), c.smaller) << c.from;
    }
    // Walking up from 12 reaches 28 in even steps; walking down reaches 6.
    int s = 12;
    // The loops collect sizes until the step function returns nullopt, so the vectors also show
    // where each limit lies.
    std::vector<int> up;
    while (auto n = biggerListFontSize(s)) up.push_back(s = *n);
    EXPECT_EQ(up, (std::vector<int>{14, 16, 18, 20, 22, 24, 26, 28}));
    s = 12;
    std::vector<int> down;
    while (auto n = smallerListFontSize(s)) down.push_back(s = *n);
    EXPECT_EQ(down, (std::vector<int>{11, 10, 9, 8, 7, 6}));
}

TEST(ListToolbar, WidthChangesResetTheOffsetOthersKeepIt) {
    ListLook look = startupLook().list;
    EXPECT_EQ(setListMinimumOffset(look, 120), 120);
    listRendered(look, 120);

    // Colour and the remainder side leave the offset alone, so these setters return the offset
    // already rendered, 120.
    EXPECT_EQ(setListColour(look, Colour::fromRgb(1, 2, 3)), 120);
    EXPECT_EQ(setListRemainderLeft(look, false), 120);
    EXPECT_FALSE(look.remainderLeft);

    // Bold, font size, column count and font name each return 0; for bold, look.offset is also set
    // back to 0.
    EXPECT_EQ(setListBold(look, true), 0);
    EXPECT_EQ(look.offset, 0);
    listRendered(look, 700);  // the centred offset can exceed what the selector holds
    // A rendered offset of 700 is stored as 500.
    EXPECT_EQ(look.offset, 500);

    EXPECT_EQ(makeListFontBigger(look), 0);
    EXPECT_EQ(look.size, 14);
    // The offset is set by hand before each setter, so a returned 0 shows a reset and not a
    // leftover zero.
    look.offset = 50;
    EXPECT_EQ(setListColumns(look, 4), 0);
    EXPECT_EQ(look.columns, 4);
    look.offset = 50;
    EXPECT_EQ(setListFontName(look, gbk::lit("黑体")), 0);
}

TEST(ListToolbar, SizeAtItsLimitDoesNothing) {
    ListLook look = startupLook().list;
    look.size = 28;
    look.offset = 30;
    EXPECT_EQ(makeListFontBigger(look), std::nullopt);
    EXPECT_EQ(look.size, 28);
    EXPECT_EQ(look.offset, 30);  // no render, no reset
    look.size = 6;
    EXPECT_EQ(makeListFontSmaller(look), std::nullopt);
    EXPECT_EQ(look.size, 6);
}

TEST(PictureButtons, EnableGivesFiveAtZeroDisableKeepsTheValue) {
    PictureSlider s;  // 3, enabled
    EXPECT_EQ(disablePictureSlide(s), 0);
    EXPECT_FALSE(s.enabled);
    EXPECT_EQ(s.value, 3);
    EXPECT_EQ(enablePictureSlide(s), 3);
    EXPECT_TRUE(s.enabled);
    s.value = 0;
    // Enabling with a stored value of 0 sets the value to 5 and returns it; a value of 3 is
    // returned unchanged.
    EXPECT_EQ(enablePictureSlide(s), 5);
    EXPECT_EQ(s.value, 5);
}

TEST(StartupLook, BuiltInLookAndDurations) {
    const ShowLook look = startupLook();
    const auto& date = look.line(TitleLine::Date);
    EXPECT_EQ(date.fontName, gbk::lit("黑体"));
    EXPECT_EQ(date.align, Align::Left);
    EXPECT_EQ(date.colour, Colour::fromRgb(0, 0, 255));
    EXPECT_FALSE(date.bold);
    EXPECT_TRUE(look.line(TitleLine::Title).bold);
    EXPECT_EQ(look.line(TitleLine::Title).size, 28);
    EXPECT_EQ(look.line(TitleLine::Examiners).colour, Colour::fromRgb(189, 62, 0));
    const SlideDurations d = look.durations();
    // Only the sum is checked here: 34 seconds across the title, list and both pictures.
    EXPECT_EQ(d.title + d.list + d.picture1 + d.picture2, 8 + 20 + 3 + 3);
    EXPECT_EQ(look.list.columns, 3);
    EXPECT_TRUE(look.list.remainderLeft);
}

TEST(Align, Letters) {
    EXPECT_EQ(parseAlign("z"), Align::Left);
    EXPECT_EQ(parseAlign("y"), Align::Right);
    // Only lower-case letters parse, so "Z" gives nullopt.
    EXPECT_EQ(parseAlign("Z"), std::nullopt);
    EXPECT_EQ(alignText(Align::Centre), "c");
}

}  // namespace
}  // namespace orvane::hallshow
