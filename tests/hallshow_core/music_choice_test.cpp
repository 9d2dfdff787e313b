/*
 * Checks the music page's logic without a player. It covers how a length in milliseconds becomes
 * text and which file a group and number name. It also checks how MusicChoices keeps the confirmed
 * numbers, the pending choice, the checked button and the listen button in step as showPage,
 * clickButton, confirm and pointer events arrive. The page's messages and the slider's seek rule
 * come last.
 */
#include "hallshow/core/music_choice.h"

#include <gtest/gtest.h>

#include "shared/gbk.h"

namespace orvane::hallshow {
namespace {

using gbk::lit;

// Hours and minutes are whole units, and the leftover seconds are rounded half up on their own. So
// 59600 gives 0 minutes and 60 seconds, 1500 gives 2 seconds and 1499 gives 1; the hour part
// appears only when it is not zero.
TEST(TrackLengthText, Examples) {
    const std::pair<long long, const char*> cases[] = {
        {65400, "长度:1分5秒"},        {3725600, "长度:1小时2分6秒"},
        {59600, "长度:0分60秒"},       {0, "长度:0分0秒"},
        {1499, "长度:0分1秒"},         {1500, "长度:0分2秒"},
        {3600000, "长度:1小时0分0秒"},
    };
    for (const auto& [ms, text] : cases) EXPECT_EQ(trackLengthText(ms), lit(text)) << ms;
}

TEST(MusicFiles, NamesFollowTheNumber) {
    // Show maps to the letter A and Draw to B, followed by the number.
    EXPECT_EQ(musicTrackFile(MusicGroup::Show, 1), "music/A1.mp3");
    EXPECT_EQ(musicTrackFile(MusicGroup::Draw, 8), "music/B8.mp3");
    EXPECT_EQ(musicTrackFile(MusicGroup::Show, 9), "music/A9.mp3");
}

TEST(MusicChoices, PageShowsConfirmedTracksOutOfRangeOnLastButton) {
    MusicChoices m;
    // Here Show's buttons end at 5 and Draw's at 8. A stored 9 or 0 checks that last button, while
    // pending and the listen file keep the stored number, so 9 still gives A9.
    m.setConfirmed({9, 0});
    m.showPage();
    EXPECT_EQ(m.group(MusicGroup::Show).selectedButton, 5);
    EXPECT_EQ(m.group(MusicGroup::Show).pending, 9);
    EXPECT_EQ(m.listenTrackFile(MusicGroup::Show), "music/A9.mp3");
    EXPECT_EQ(m.group(MusicGroup::Draw).selectedButton, 8);

    m.setConfirmed({4, 7});
    m.showPage();
    EXPECT_EQ(m.group(MusicGroup::Show).selectedButton, 4);
    EXPECT_EQ(m.group(MusicGroup::Draw).selectedButton, 7);
    m.setConfirmed({5, 8});
    m.showPage();
    EXPECT_EQ(m.group(MusicGroup::Show).selectedButton, 5);
    EXPECT_EQ(m.group(MusicGroup::Draw).selectedButton, 8);
}

TEST(MusicChoices, ClickChangesPendingOnlyForAnotherTrackAndConfirmKeepsIt) {
    MusicChoices m;
    m.showPage();
    // clickButton returns true only when the row differs from the pending track. confirm turns the
    // pending numbers into the confirmed ones and returns them.
    EXPECT_FALSE(m.clickButton(MusicGroup::Show, 1));  // already chosen: player untouched
    EXPECT_TRUE(m.clickButton(MusicGroup::Show, 3));
    EXPECT_TRUE(m.clickButton(MusicGroup::Draw, 6));
    EXPECT_EQ(m.confirmed(), (MusicNumbers{1, 1}));  // nothing confirmed yet
    EXPECT_EQ(m.confirm(), (MusicNumbers{3, 6}));

    // Leaving without confirming discards the pending choice.
    EXPECT_TRUE(m.clickButton(MusicGroup::Show, 2));
    // showPage resets pending to the confirmed 3.
    m.showPage();
    EXPECT_EQ(m.group(MusicGroup::Show).pending, 3);
}

TEST(MusicChoices, ListenButtonFollowsThePointer) {
    MusicChoices m;
    m.showPage();  // button 1 checked in both groups
    // Entering a row moves the listen button there. Leaving hides it unless that row is the
    // checked one, and a click makes the row checked.
    m.pointerEntersButton(MusicGroup::Show, 3);
    EXPECT_TRUE(m.group(MusicGroup::Show).listenButtonVisible);
    EXPECT_EQ(m.group(MusicGroup::Show).listenButtonRow, 3);
    m.pointerLeavesButton(MusicGroup::Show);
    EXPECT_FALSE(m.group(MusicGroup::Show).listenButtonVisible);  // not the checked one

    m.pointerEntersButton(MusicGroup::Show, 1);
    m.pointerLeavesButton(MusicGroup::Show);
    EXPECT_TRUE(m.group(MusicGroup::Show).listenButtonVisible);  // the checked one keeps it

    m.pointerEntersButton(MusicGroup::Show, 4);
    m.clickButton(MusicGroup::Show, 4);
    m.pointerLeavesButton(MusicGroup::Show);
    EXPECT_TRUE(m.group(MusicGroup::Show).listenButtonVisible);  // kept after a click

    m.pointerEntersGroupBox(MusicGroup::Draw);
    EXPECT_FALSE(m.group(MusicGroup::Show).listenButtonVisible);

    // A button kept beside row 4 from this visit is hidden at the next one,
    // beside the checked track: it would play track 1, not the row's 4.
    m.pointerEntersButton(MusicGroup::Show, 4);
    // showPage hides the listen button and moves it to the checked row, so the leave that follows
    // has nothing to keep.
    m.showPage();
    for (MusicGroup g : {MusicGroup::Show, MusicGroup::Draw}) {
        EXPECT_FALSE(m.group(g).listenButtonVisible);
        EXPECT_EQ(m.group(g).listenButtonRow, m.group(g).selectedButton);
        EXPECT_EQ(m.group(g).selectedButton, 1);
    }
    m.pointerLeavesButton(MusicGroup::Show);
    EXPECT_FALSE(m.group(MusicGroup::Show).listenButtonVisible);
}

TEST(MusicTexts, Messages) {
    EXPECT_EQ(musicPlayingTitle(MusicGroup::Draw, 2), lit("排定考场时的背景音乐2"));
    EXPECT_EQ(missingTrackText("C:/m/A9.mp3"),
              lit("  未能找到音乐文件： C:/m/A9.mp3  \r\n\r\n  这并不会影响程序的正常使用，但是！ "
                  "\r\n  \r\n  正如生活，不能没有音乐的润色。"));
}

TEST(MusicSlider, SeeksOnlyToAnotherSecond) {
    // 12999 ms is still second 12, so a slider at 12 seeks nowhere; any other second seeks to its
    // start, 30 giving 30000 ms.
    EXPECT_EQ(sliderSeekTarget(12999, 12), std::nullopt);
    EXPECT_EQ(sliderSeekTarget(12999, 30), 30000);
    EXPECT_TRUE(trackAtEnd(20000, 20000));
}

}  // namespace
}  // namespace orvane::hallshow
