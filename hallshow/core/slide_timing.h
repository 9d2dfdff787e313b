#pragma once
// Slide show playback without a window: which page the one-second slide tick
// shows, the title slide's copy into playback size, and the texts of the
// playback page.

#include <optional>
#include <string>

namespace orvane::hallshow {

// The pages of the playback page control, by index.
enum class PlaybackPage { Title = 0, List = 1, Picture1 = 2, Picture2 = 3, End = 4 };

// The four durations as the editor's sliders hold them. A picture slide whose
// slider is disabled is shown for 0 seconds, whatever its value.
struct SlideDurations {
    int title = 8;     // P1, 4-16
    int list = 20;     // P2, 10-30
    int picture1 = 3;  // 0-10
    int picture2 = 3;  // 0-10
    bool picture1Enabled = true;
    bool picture2Enabled = true;

    int effectivePicture1() const { return picture1Enabled ? picture1 : 0; }  // S3
    int effectivePicture2() const { return picture2Enabled ? picture2 : 0; }  // S4
    int cycleTotal() const { return title + list + effectivePicture1() + effectivePicture2(); }
};

// The page for tick value k (1, 2, ...): k <= P1 title, <= P1+P2 list,
// <= +S3 picture 1, <= +S4 picture 2; nothing beyond the cycle.
std::optional<PlaybackPage> choosePlaybackPage(int k, const SlideDurations& d);

// The slide timer's counter. start() when the show starts (the title is put up
// at once); tick() once a second with the durations read afresh.
class SlideTicker {
  public:
    struct Tick {
        int counter = 0;                   // the counter after this tick
        std::optional<PlaybackPage> page;  // page to show; none when the cycle restarts
    };

    void start() { counter_ = 0; }
    Tick tick(const SlideDurations& d);
    int counter() const { return counter_; }

  private:
    int counter_ = 0;
};

// The playback page as a whole: show, preview, end page and return.
//   startShow:    Playing, title page, show caption, counter 0, timer on
//   startPreview: Previewing, the tag's page, preview caption, timer off
//   clickSlide:   Playing or Previewing -> Ended (end page, timer off)
//   clickEnd:     Ended -> Off (back to the slide editor)
//   escape:       any state on the playback page -> Off, without the end page
class PlaybackSession {
  public:
    enum class State { Off, Playing, Previewing, Ended };

    void startShow();
    void startPreview(int tag);
    // The slide tick: the page to switch to, or nothing when the page stays
    // (also when the show is not playing).
    std::optional<PlaybackPage> tick(const SlideDurations& d);
    void clickSlide();
    void clickEnd();
    void escape();

    State state() const { return state_; }
    PlaybackPage page() const { return page_; }
    bool timerOn() const { return state_ == State::Playing; }
    const std::string& endCaption() const { return endCaption_; }
    int counter() const { return ticker_.counter(); }

  private:
    State state_ = State::Off;
    PlaybackPage page_ = PlaybackPage::Title;
    std::string endCaption_;
    SlideTicker ticker_;
};

// The preview button's tag (1-4) as a playback page; tags outside 1-4 preview
// the title slide.
PlaybackPage previewPage(int tag);

// Font size of a title line at playback size: the editor size x 1.6, truncated
// toward zero (12 -> 19, 14 -> 22, 28 -> 44).
int playbackFontSize(int editorSize);

// The three title lines, in the order the settings and the toolbar use them.
enum class TitleLine { Date = 0, Title = 1, Examiners = 2 };
inline constexpr TitleLine kTitleLines[] = {TitleLine::Date, TitleLine::Title,
                                            TitleLine::Examiners};

struct LabelBox {
    int left, top, width, height;
    friend bool operator==(const LabelBox&, const LabelBox&) = default;
};
// Boxes of the title lines in the 640 x 480 editor view and on the 1024 x 768
// playback page.
LabelBox editorTitleBox(TitleLine line);
LabelBox playbackTitleBox(TitleLine line);

// End-page captions (GBK).
std::string showEndedCaption();     // "播放结束，单击鼠标返回。"
std::string previewEndedCaption();  // "预览结束，单击鼠标返回。"

}  // namespace orvane::hallshow
