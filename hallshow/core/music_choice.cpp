/*
 * Builds the track paths, the length text and the message texts of the music page, and keeps the
 * page's state for each of the two groups. showPage resets each group from the confirmed numbers.
 * The pointer handlers move and hide the floating listen button, clickButton changes the pending
 * track, and confirm copies the pending tracks into the confirmed numbers. Each handler picks its
 * group's GroupState through state(g).
 */
#include "hallshow/core/music_choice.h"

#include "shared/gbk.h"

namespace orvane::hallshow {

std::string musicTrackFile(MusicGroup group, int number) {
    return std::string(kMusicFolder) + (group == MusicGroup::Show ? "/A" : "/B") +
           std::to_string(number) + ".mp3";
}

int musicButtonCount(MusicGroup group) {
    return group == MusicGroup::Show ? 5 : 8;
}

std::string trackLengthText(long long milliseconds) {
    // Seconds are rounded from the remainder after whole minutes. For example, 3 725 600 ms gives
    // 1 hour, then 125 600 within the hour, which is 2 minutes and 5.6 s, rounded up to 6.
    const long long hours = milliseconds / 3600000;
    const long long inHour = milliseconds % 3600000;
    const long long minutes = inHour / 60000;
    const long long rest = inHour % 60000;
    const long long seconds = rest / 1000 + (rest % 1000 >= 500 ? 1 : 0);
    std::string out = gbk::lit("长度:");
    // The hours part appears only from one hour on; minutes and seconds always appear, even when
    // zero.
    if (hours > 0) out += std::to_string(hours) + gbk::lit("小时");
    out += std::to_string(minutes) + gbk::lit("分");
    out += std::to_string(seconds) + gbk::lit("秒");
    return out;
}

std::string musicWaitingTitle() {
    return gbk::lit("请单击[试听]按钮");
}

std::string musicPlayingTitle(MusicGroup g, int n) {
    return gbk::lit(g == MusicGroup::Show ? "播放幻灯片时的背景音乐" : "排定考场时的背景音乐") +
           std::to_string(n);
}

std::string missingTrackCaption() {
    return gbk::lit("音乐文件");
}

std::string missingTrackText(const std::string& fullPathGbk) {
    return gbk::lit("  未能找到音乐文件： ") + fullPathGbk + "  " + "\r\n\r\n" +
           gbk::lit("  这并不会影响程序的正常使用，但是！ ") + "\r\n" + "  " + "\r\n" +
           gbk::lit("  正如生活，不能没有音乐的润色。");
}

std::string missingFolderCaption() {
    return gbk::lit("音乐文件目录");
}

std::string missingFolderText() {
    return gbk::lit(
        "   音乐文件应存放在程序所在文件夹下的music文件夹下。     \r\n\r\n"
        "   但是程序并没有找到music文件夹！");
}

std::optional<long long> sliderSeekTarget(long long positionMs, int sliderSeconds) {
    // Compares whole seconds: at 12 345 ms, slider value 12 asks for no seek, while 13 gives 13
    // 000.
    if (positionMs / 1000 == sliderSeconds) return std::nullopt;
    return static_cast<long long>(sliderSeconds) * 1000;
}

void MusicChoices::showPage() {
    for (MusicGroup g : {MusicGroup::Show, MusicGroup::Draw}) {
        GroupState& s = state(g);
        const int n = g == MusicGroup::Show ? confirmed_.show : confirmed_.draw;
        const int last = musicButtonCount(g);
        // pending keeps the confirmed number even when it is out of range, so listening plays that
        // number's file even though the last button is checked.
        s.pending = n;
        // With 8 draw buttons, a confirmed 3 checks button 3, while 0, negative numbers and
        // anything from 8 up check button 8.
        s.selectedButton = (n >= 1 && n < last) ? n : last;
        // A "试听" button left beside another row by an earlier visit would
        // play the pending track, not the one beside it.
        s.listenButtonVisible = false;
        s.keepListenButton = false;
        s.listenButtonRow = s.selectedButton;
    }
}

void MusicChoices::pointerEntersButton(MusicGroup g, int button) {
    GroupState& s = state(g);
    // After the pointer leaves, the listen button stays only if it stands beside the checked
    // button.
    s.keepListenButton = button == s.selectedButton;
    s.listenButtonRow = button;
    s.listenButtonVisible = true;
}

void MusicChoices::pointerLeavesButton(MusicGroup g) {
    GroupState& s = state(g);
    if (!s.keepListenButton) s.listenButtonVisible = false;
}

void MusicChoices::pointerEntersGroupBox(MusicGroup g) {
    // Entering one group's box hides the other group's floating button.
    state(g == MusicGroup::Show ? MusicGroup::Draw : MusicGroup::Show).listenButtonVisible = false;
}

bool MusicChoices::clickButton(MusicGroup g, int button) {
    GroupState& s = state(g);
    s.selectedButton = button;
    s.keepListenButton = true;
    // Clicking the button that is already pending returns false, so the caller leaves the player
    // alone.
    if (button == s.pending) return false;
    s.pending = button;
    return true;
}

MusicNumbers MusicChoices::confirm() {
    // The pending numbers are confirmed as they are, including out-of-range ones that showPage
    // carried over.
    confirmed_.show = show_.pending;
    confirmed_.draw = draw_.pending;
    return confirmed_;
}

}  // namespace orvane::hallshow
