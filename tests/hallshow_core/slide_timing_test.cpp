#include "hallshow/core/slide_timing.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace orvane::hallshow {
namespace {

// Runs the show for `seconds` ticks and returns the pages in the order they
// were on screen with how many seconds each stayed. The title is put up when
// the show starts, before the first tick.
std::vector<std::pair<PlaybackPage, int>> runShow(const SlideDurations& d, int seconds) {
    std::vector<std::pair<PlaybackPage, int>> shown{{PlaybackPage::Title, 0}};
    SlideTicker ticker;
    ticker.start();
    for (int s = 0; s < seconds; ++s) {
        ++shown.back().second;  // the page on screen during this second
        auto t = ticker.tick(d);
        if (t.page && *t.page != shown.back().first) shown.push_back({*t.page, 0});
    }
    return shown;
}

using P = PlaybackPage;

TEST(SlideTicker, DefaultDurationsGiveTheKnownTimingOverTwoCycles) {
    const SlideDurations d;  // 8, 20, 3, 3
    EXPECT_EQ(d.cycleTotal(), 34);
    const auto shown = runShow(d, 9 + 20 + 3 + 4 + 35);
    const std::vector<std::pair<P, int>> expected{
        {P::Title, 9}, {P::List, 20},    {P::Picture1, 3}, {P::Picture2, 4}, {P::Title, 8},
        {P::List, 20}, {P::Picture1, 3}, {P::Picture2, 4}, {P::Title, 0},  // put up by the first
                                                                           // tick of the third
                                                                           // cycle
    };
    EXPECT_EQ(shown, expected);
}

TEST(SlideTicker, SkipsDisabledAndZeroLengthPictureSlides) {
    SlideDurations d;
    d.picture1Enabled = false;
    d.picture2 = 0;
    // Both pictures gone: title -> list -> title; the list takes the extra second.
    const std::vector<std::pair<P, int>> expected{
        {P::Title, 9}, {P::List, 21}, {P::Title, 8}, {P::List, 21}, {P::Title, 0}};
    EXPECT_EQ(runShow(d, 59), expected);

    d.picture2 = 4;  // only picture 2 left, and it gets the extra second
    const std::vector<std::pair<P, int>> onlySecond{
        {P::Title, 9}, {P::List, 20}, {P::Picture2, 5}, {P::Title, 0}};
    EXPECT_EQ(runShow(d, 34), onlySecond);
}

TEST(SlideTicker, DisabledSliderIgnoresItsValue) {
    SlideDurations d;
    d.picture2Enabled = false;
    d.picture2 = 10;
    EXPECT_EQ(d.effectivePicture2(), 0);
    EXPECT_EQ(choosePlaybackPage(8 + 20 + 3 + 1, d), std::nullopt);
}

TEST(SlideTicker, CycleRestartResetsCounterAndShowsNothingNew) {
    SlideDurations d;
    d.title = 4;
    d.list = 10;
    d.picture1 = d.picture2 = 0;
    SlideTicker t;
    t.start();
    for (int i = 0; i < 14; ++i) t.tick(d);
    EXPECT_EQ(t.counter(), 14);
    const auto past = t.tick(d);
    EXPECT_EQ(past.counter, 0);
    EXPECT_FALSE(past.page.has_value());
    EXPECT_EQ(t.tick(d).page, P::Title);
}

TEST(SlideTicker, DurationsAreReadAtEveryTick) {
    SlideDurations d;
    SlideTicker t;
    t.start();
    for (int i = 0; i < 8; ++i) EXPECT_EQ(t.tick(d).page, P::Title);
    d.title = 16;  // lengthened while the title shows
    EXPECT_EQ(t.tick(d).page, P::Title);
    t.start();  // a new show starts from the title again
    EXPECT_EQ(t.counter(), 0);
}

TEST(PageChoice, Boundaries) {
    const SlideDurations d;
    struct Case {
        int k;
        std::optional<P> page;
    } cases[] = {{1, P::Title},     {8, P::Title},     {9, P::List},
                 {28, P::List},     {29, P::Picture1}, {31, P::Picture1},
                 {32, P::Picture2}, {34, P::Picture2}, {35, std::nullopt}};
    for (const auto& c : cases) EXPECT_EQ(choosePlaybackPage(c.k, d), c.page) << c.k;
}

TEST(PlaybackSize, FontSizesTruncate) {
    const std::pair<int, int> cases[] = {{12, 19}, {14, 22}, {28, 44}, {9, 14}, {10, 16}, {0, 0}};
    for (auto [editor, playback] : cases) EXPECT_EQ(playbackFontSize(editor), playback) << editor;
}

TEST(PlaybackSize, BoxesAreTheEditorBoxesTimesOnePointSix) {
    for (TitleLine l : kTitleLines) {
        const LabelBox e = editorTitleBox(l);
        const LabelBox p = playbackTitleBox(l);
        EXPECT_EQ(p, (LabelBox{e.left * 16 / 10, e.top * 16 / 10, e.width * 16 / 10,
                               e.height * 16 / 10}));
    }
    EXPECT_EQ(playbackTitleBox(TitleLine::Title), (LabelBox{0, 208, 1024, 160}));
}

TEST(Preview, TagSelectsPage) {
    EXPECT_EQ(previewPage(1), P::Title);
    EXPECT_EQ(previewPage(2), P::List);
    EXPECT_EQ(previewPage(4), P::Picture2);
    EXPECT_EQ(previewPage(0), P::Title);
    EXPECT_EQ(previewPage(5), P::Title);
}

}  // namespace
}  // namespace orvane::hallshow

namespace orvane::hallshow {
namespace {

TEST(PlaybackSession, ShowEndsOnClickAndReturnsFromTheEndPage) {
    PlaybackSession s;
    s.startShow();
    EXPECT_EQ(s.state(), PlaybackSession::State::Playing);
    EXPECT_EQ(s.page(), PlaybackPage::Title);
    EXPECT_TRUE(s.timerOn());
    EXPECT_EQ(s.endCaption(), showEndedCaption());
    const SlideDurations d;
    for (int i = 0; i < 8; ++i) EXPECT_EQ(s.tick(d), std::nullopt);  // title stays
    EXPECT_EQ(s.tick(d), PlaybackPage::List);
    s.clickSlide();
    EXPECT_EQ(s.page(), PlaybackPage::End);
    EXPECT_FALSE(s.timerOn());
    EXPECT_EQ(s.tick(d), std::nullopt);  // a late tick changes nothing
    s.clickEnd();
    EXPECT_EQ(s.state(), PlaybackSession::State::Off);

    s.startShow();  // a new show starts over
    EXPECT_EQ(s.counter(), 0);
    EXPECT_EQ(s.page(), PlaybackPage::Title);
}

TEST(PlaybackSession, PreviewHoldsOnePageAndEscapeSkipsTheEndPage) {
    PlaybackSession s;
    s.startPreview(3);
    EXPECT_EQ(s.page(), PlaybackPage::Picture1);
    EXPECT_FALSE(s.timerOn());
    EXPECT_EQ(s.endCaption(), previewEndedCaption());
    for (int i = 0; i < 60; ++i) EXPECT_EQ(s.tick(SlideDurations{}), std::nullopt);
    s.escape();
    EXPECT_EQ(s.state(), PlaybackSession::State::Off);

    s.startShow();
    s.escape();
    EXPECT_EQ(s.state(), PlaybackSession::State::Off);
    s.clickSlide();  // nothing on screen: nothing happens
    EXPECT_EQ(s.state(), PlaybackSession::State::Off);
}

}  // namespace
}  // namespace orvane::hallshow
