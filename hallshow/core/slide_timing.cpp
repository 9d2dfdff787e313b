/*
 * Drives slide playback without a window. choosePlaybackPage turns a second count into a page from
 * the running sum of the durations. SlideTicker counts ticks and restarts after the cycle.
 * PlaybackSession is a state machine around a ticker: its tick advances only while Playing and
 * reports only page changes. The clicks and escape move it toward the end page or Off.
 */
#include "hallshow/core/slide_timing.h"

#include "shared/gbk.h"

namespace orvane::hallshow {

std::optional<PlaybackPage> choosePlaybackPage(int k, const SlideDurations& d) {
    // With durations 8, 20, 3, 3: k 1-8 is the title, 9-28 the list, 29-31 picture 1, 32-34
    // picture 2, and 35 gives nothing. With picture 1 disabled, 29-31 is picture 2.
    int end = d.title;
    if (k <= end) return PlaybackPage::Title;
    end += d.list;
    if (k <= end) return PlaybackPage::List;
    end += d.effectivePicture1();
    if (k <= end) return PlaybackPage::Picture1;
    end += d.effectivePicture2();
    if (k <= end) return PlaybackPage::Picture2;
    return std::nullopt;
}

SlideTicker::Tick SlideTicker::tick(const SlideDurations& d) {
    ++counter_;
    Tick t;
    t.page = choosePlaybackPage(counter_, d);
    // The tick past the cycle changes no page; the next one shows the title.
    if (!t.page) counter_ = 0;
    t.counter = counter_;
    return t;
}

void PlaybackSession::startShow() {
    state_ = State::Playing;
    page_ = PlaybackPage::Title;
    endCaption_ = showEndedCaption();
    // The ticker is reset so the first tick counts 1, keeping the title already shown.
    ticker_.start();
}

void PlaybackSession::startPreview(int tag) {
    state_ = State::Previewing;
    page_ = previewPage(tag);
    // The ticker is not started, and tick returns nothing while Previewing.
    endCaption_ = previewEndedCaption();
}

std::optional<PlaybackPage> PlaybackSession::tick(const SlideDurations& d) {
    if (state_ != State::Playing) return std::nullopt;
    const auto t = ticker_.tick(d);
    // An unchanged page returns nothing, so callers switch pages only on a change; the restarting
    // tick returns nothing as well.
    if (!t.page || *t.page == page_) return std::nullopt;
    page_ = *t.page;
    return page_;
}

void PlaybackSession::clickSlide() {
    // From Off or Ended a click does nothing.
    if (state_ != State::Playing && state_ != State::Previewing) return;
    state_ = State::Ended;
    page_ = PlaybackPage::End;
}

void PlaybackSession::clickEnd() {
    if (state_ == State::Ended) state_ = State::Off;
}

void PlaybackSession::escape() {
    state_ = State::Off;
}

PlaybackPage previewPage(int tag) {
    if (tag < 1 || tag > 4) return PlaybackPage::Title;
    // Relies on PlaybackPage numbering Title = 0 to Picture2 = 3: tag 3 gives Picture1.
    return static_cast<PlaybackPage>(tag - 1);
}

int playbackFontSize(int editorSize) {
    // Integer arithmetic is exact here, where size * 1.6 in floating point is not.
    return editorSize * 16 / 10;
}

LabelBox editorTitleBox(TitleLine line) {
    switch (line) {
        case TitleLine::Date:
            return {0, 15, 640, 30};
        case TitleLine::Title:
            return {0, 130, 640, 100};
        case TitleLine::Examiners:
            // Examiners breaks to the final return, as does any value outside the enum.
            break;
    }
    return {0, 270, 640, 30};
}

LabelBox playbackTitleBox(TitleLine line) {
    switch (line) {
        case TitleLine::Date:
            return {0, 24, 1024, 48};
        case TitleLine::Title:
            return {0, 208, 1024, 160};
        case TitleLine::Examiners:
            break;
    }
    return {0, 432, 1024, 48};
}

std::string showEndedCaption() {
    return gbk::lit("播放结束，单击鼠标返回。");
}
std::string previewEndedCaption() {
    return gbk::lit("预览结束，单击鼠标返回。");
}

}  // namespace orvane::hallshow
