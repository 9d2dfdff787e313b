#pragma once
// The music of hallshow without a player: track file names, the length text,
// and the music options page as a model (confirmed and pending tracks, the
// selected radio buttons, the floating "试听" buttons and their keep flags).

#include <optional>
#include <string>

#include "hallshow/core/show_settings.h"

namespace orvane::hallshow {

enum class MusicGroup { Show, Draw };  // "幻灯片背景音乐", "随机选择时的音乐"

// Track files relative to the program folder, with "/" as separator:
// "music/A3.mp3" for the show, "music/B3.mp3" for the drawing. The number is
// used as it is, also outside the group's range ("music/A9.mp3").
std::string musicTrackFile(MusicGroup group, int number);
inline constexpr const char* kMusicFolder = "music";
inline constexpr const char* kGoingTrackFile = "music/Going.mp3";  // drawing page, looped
inline constexpr const char* kDoneTrackFile = "music/Done.mp3";    // drawing stopped, once

// Number of radio buttons of a group: 5 for the show, 8 for the drawing.
int musicButtonCount(MusicGroup group);

// "长度:" + [hours "小时"] + minutes "分" + seconds "秒" from milliseconds;
// the seconds are rounded half up without carrying into the minutes
// (65 400 -> 长度:1分5秒, 3 725 600 -> 长度:1小时2分6秒, 59 600 -> 长度:0分60秒).
std::string trackLengthText(long long milliseconds);

// Title texts of the player panel (GBK).
std::string musicWaitingTitle();  // "请单击[试听]按钮"
std::string musicPlayingTitle(MusicGroup g,
                              int n);  // "播放幻灯片时的背景音乐" + n / "排定考场时的背景音乐" + n

// Message boxes of the music page (GBK): caption and text.
std::string missingTrackCaption();                             // "音乐文件"
std::string missingTrackText(const std::string& fullPathGbk);  // "  未能找到音乐文件： " + path ...
std::string missingFolderCaption();                            // "音乐文件目录"
std::string missingFolderText();

// The loop check of the player: a track that has reached its end starts again.
inline bool trackAtEnd(long long positionMs, long long lengthMs) {
    return positionMs == lengthMs;
}
// Moving the position slider: the position to seek to in milliseconds, or
// nothing when the player already stands in that second.
std::optional<long long> sliderSeekTarget(long long positionMs, int sliderSeconds);

// The state of the music options page.
class MusicChoices {
  public:
    struct GroupState {
        int pending = 1;         // track chosen on the page, held by the "试听" button
        int selectedButton = 1;  // radio button that is checked, 1..count
        bool keepListenButton = false;
        bool listenButtonVisible = false;
        int listenButtonRow = 1;  // the radio button the "试听" button stands beside
    };

    // The confirmed numbers, as loaded from the file's section or confirmed.
    const MusicNumbers& confirmed() const { return confirmed_; }
    void setConfirmed(const MusicNumbers& n) { confirmed_ = n; }

    const GroupState& group(MusicGroup g) const { return g == MusicGroup::Show ? show_ : draw_; }

    // The music tab is shown: the pending tracks become the confirmed ones
    // and their buttons are checked (a number outside 1..count-1 checks the
    // last button). The "试听" buttons are hidden, beside the checked buttons.
    void showPage();

    // Pointer enters radio button `button` / leaves it / enters a group box.
    void pointerEntersButton(MusicGroup g, int button);
    void pointerLeavesButton(MusicGroup g);
    void pointerEntersGroupBox(MusicGroup g);

    // A click on radio button `button`. True when the pending track changed:
    // the caller then stops the player if it is playing or open, sets the
    // position slider to 0, makes musicTrackFile(g, button) the player's file,
    // disables play and pause, shows musicWaitingTitle() and clears the length.
    bool clickButton(MusicGroup g, int button);

    // The file "试听" plays.
    std::string listenTrackFile(MusicGroup g) const { return musicTrackFile(g, group(g).pending); }

    // "确定": the pending tracks become the confirmed ones. Returns the
    // numbers to store under "幻灯片背景音乐" and "随机选择时的音乐".
    MusicNumbers confirm();

  private:
    GroupState& state(MusicGroup g) { return g == MusicGroup::Show ? show_ : draw_; }

    MusicNumbers confirmed_;
    GroupState show_;
    GroupState draw_;
};

}  // namespace orvane::hallshow
