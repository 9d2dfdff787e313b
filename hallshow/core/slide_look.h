#pragma once
// The look of the slides as the slide editor holds it: the three title lines,
// the list slide and the four durations, with the editing rules of the list
// toolbar and the picture-slide buttons.

#include <array>
#include <optional>
#include <string>

#include "hallshow/core/list_layout.h"
#include "hallshow/core/slide_colour.h"
#include "hallshow/core/slide_timing.h"

namespace orvane::hallshow {

enum class Align { Left, Centre, Right };
// Stored alignment letters: "z" left, "c" centre, "y" right.
std::string alignText(Align a);
std::optional<Align> parseAlign(std::string_view text);

struct TitleLineLook {
    std::string fontName;  // GBK
    int size = 12;         // points, editor size
    bool bold = false;
    bool italic = false;
    bool underline = false;
    Align align = Align::Centre;
    Colour colour;
    int indent = 0;  // leading blanks, 0-40
    friend bool operator==(const TitleLineLook&, const TitleLineLook&) = default;
};

inline constexpr int kMaxIndent = 40;

struct ListLook {
    std::string fontName;  // ListFont name, GBK
    int size = 12;         // points, 6-28
    bool bold = false;
    Colour colour;
    int columns = 3;            // 1-6
    bool remainderLeft = true;  // extra groups go to the first columns
    int offset = 0;             // the offset selector: minimum offset of the next render, 0-500
    friend bool operator==(const ListLook&, const ListLook&) = default;
};

inline constexpr int kMinListFontSize = 6;
inline constexpr int kMaxListFontSize = 28;
using hallshow::kMaxListOffset;  // from list_layout.h

// A picture slide's duration slider: its value stays when it is disabled.
struct PictureSlider {
    int value = 3;  // 0-10
    bool enabled = true;
    friend bool operator==(const PictureSlider&, const PictureSlider&) = default;
};

struct ShowLook {
    int titleDuration = 8;               // 4-16
    std::array<TitleLineLook, 3> lines;  // by TitleLine
    ListLook list;
    int listDuration = 20;  // 10-30
    PictureSlider picture1;
    PictureSlider picture2;

    TitleLineLook& line(TitleLine l) { return lines[static_cast<std::size_t>(l)]; }
    const TitleLineLook& line(TitleLine l) const { return lines[static_cast<std::size_t>(l)]; }
    SlideDurations durations() const;
    friend bool operator==(const ShowLook&, const ShowLook&) = default;
};

// The built-in look the program starts with and keeps for a file without a
// section: clock line 黑体 12 blue left; exam name 黑体 28 bold red centred;
// examiner line 宋体 14 bold $00003EBD centred; list 宋体 12 black, 3 columns,
// remainder left, offset 0; durations 8, 20, 3, 3, both pictures enabled.
ShowLook startupLook();

// Slider ranges.
int clampTitleDuration(int v);    // 4-16
int clampListDuration(int v);     // 10-30
int clampPictureDuration(int v);  // 0-10

// List font size steps: bigger adds 1, and 1 more when the result is above 11
// and odd; smaller takes 1 away likewise. Nothing when the result would leave
// 6-28. From 12: 14, 16 ... 28 and 11, 10 ... 6; from 13: 14 and 12.
std::optional<int> biggerListFontSize(int size);
std::optional<int> smallerListFontSize(int size);

// A change made with the list toolbar. Each returns the minimum offset the
// list is to be rendered with, or nothing when the change does nothing.
// Font, bold and size reset the offset to 0 as a change of columns does;
// colour and remainder side keep the offset selector's value.
std::optional<int> setListFontName(ListLook& look, std::string fontName);
std::optional<int> setListBold(ListLook& look, bool bold);
std::optional<int> makeListFontBigger(ListLook& look);
std::optional<int> makeListFontSmaller(ListLook& look);
std::optional<int> setListColumns(ListLook& look, int columns);
std::optional<int> setListRemainderLeft(ListLook& look, bool remainderLeft);
std::optional<int> setListColour(ListLook& look, Colour colour);
std::optional<int> setListMinimumOffset(ListLook& look, int offset);
// After a render: the offset selector shows the offset used, capped at 500.
void listRendered(ListLook& look, int offsetUsed);

// Picture-slide buttons. "启用" enables the slider and gives it 5 seconds when
// it stands at 0; "不启用" disables it and keeps its value. Each returns the
// value to store under the slide's duration key (0 for "不启用").
int enablePictureSlide(PictureSlider& s);
int disablePictureSlide(PictureSlider& s);

}  // namespace orvane::hallshow
