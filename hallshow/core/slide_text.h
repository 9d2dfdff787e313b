#pragma once
// Texts of the slide editor and the playback page (GBK bytes).

#include <ctime>
#include <string>
#include <string_view>

namespace orvane::hallshow {

// Number of leading white-space characters of text: its length minus the
// length of the text without its leading bytes of code 32 or below.
int leadingSpaceCount(std::string_view text);

// text without its leading white space, behind indent blanks (none when
// indent <= 0). Used for the indents of the title lines.
std::string withIndent(std::string_view text, int indent);

// The clock line rewritten every second: as many blanks as currentText has
// leading white space, then "当前时间: " + dateTime + two blanks.
std::string clockLineText(std::string_view currentText, std::string_view dateTime);
// The same with the local date and time of t ("2026/12/12 9:05:07").
std::string clockLineText(std::string_view currentText, std::time_t t);

// Labels of the four duration sliders ("\r\n" is the line break in the label).
std::string titleDurationLabel(int seconds);  // "本页 持续\r\n显示 8 秒" / "... 显示 10秒"
std::string listDurationLabel(int seconds);   // "本页 持续\r\n显示 20秒"
std::string pictureDurationLabel(int seconds);  // "本页持续显示 3 秒" / "本页不显示" for 0

// The examiner line of the title slide: "主考: " + chief, followed by
// "     副主考: " + deputies when deputies is not empty.
std::string examinerLine(std::string_view chief, std::string_view deputies);

}  // namespace orvane::hallshow
