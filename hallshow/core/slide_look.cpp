/*
 * Editing rules for the slide look. It converts alignments to and from their stored letters and
 * builds SlideDurations from the editor state. It also sets the startup look and clamps slider
 * values. The list toolbar functions change a ListLook and return the minimum offset for the next
 * render. The picture-slide buttons toggle a PictureSlider and return the value to store. The
 * offset field is both what the toolbar functions return and what listRendered updates after a
 * render.
 */
#include "hallshow/core/slide_look.h"

#include <algorithm>

#include "shared/gbk.h"

namespace orvane::hallshow {

// Centre breaks to the final return, so it and any value outside the enum write "c".
std::string alignText(Align a) {
    switch (a) {
        case Align::Left:
            return "z";
        case Align::Right:
            return "y";
        case Align::Centre:
            break;
    }
    return "c";
}

// Only the exact single lower-case letters match; "Z" or " z" gives nothing.
std::optional<Align> parseAlign(std::string_view text) {
    if (text == "z") return Align::Left;
    if (text == "c") return Align::Centre;
    if (text == "y") return Align::Right;
    return std::nullopt;
}

// Values and enabled flags are copied separately. SlideDurations applies the flag itself, so a
// disabled slider's value survives.
SlideDurations ShowLook::durations() const {
    SlideDurations d;
    d.title = titleDuration;
    d.list = listDuration;
    d.picture1 = picture1.value;
    d.picture2 = picture2.value;
    d.picture1Enabled = picture1.enabled;
    d.picture2Enabled = picture2.enabled;
    return d;
}

ShowLook startupLook() {
    // Fields not set below keep ShowLook's defaults: 3 columns, remainder left, offset 0,
    // durations 8 and 20, both pictures at 3 and enabled.
    ShowLook look;
    TitleLineLook& date = look.line(TitleLine::Date);
    date.fontName = gbk::lit("黑体");
    date.size = 12;
    date.align = Align::Left;
    date.colour = Colour::fromRgb(0, 0, 255);

    TitleLineLook& title = look.line(TitleLine::Title);
    title.fontName = gbk::lit("黑体");
    title.size = 28;
    title.bold = true;
    title.align = Align::Centre;
    title.colour = Colour::fromRgb(255, 0, 0);

    TitleLineLook& examiners = look.line(TitleLine::Examiners);
    examiners.fontName = gbk::lit("宋体");
    examiners.size = 14;
    examiners.bold = true;
    examiners.align = Align::Centre;
    // fromRgb(189, 62, 0) packs to 0x00003EBD, the "$00003EBD" that colourText writes.
    examiners.colour = Colour::fromRgb(189, 62, 0);

    look.list.fontName = gbk::lit("宋体");
    look.list.size = 12;
    look.list.colour = Colour::fromRgb(0, 0, 0);
    return look;
}

int clampTitleDuration(int v) {
    return std::clamp(v, 4, 16);
}
int clampListDuration(int v) {
    return std::clamp(v, 10, 30);
}
int clampPictureDuration(int v) {
    return std::clamp(v, 0, 10);
}

std::optional<int> biggerListFontSize(int size) {
    // From 12: 13 is odd and above 11, so the result is 14. From 10: 11 is not above 11 and stays.
    // From 28: 29 becomes 30, past 28, so nothing.
    int s = size + 1;
    if (s > 11 && s % 2 != 0) ++s;
    if (s > kMaxListFontSize) return std::nullopt;
    return s;
}

std::optional<int> smallerListFontSize(int size) {
    // From 14: 13 becomes 12. From 12: 11 stays. From 6: 5 is below 6, so nothing.
    int s = size - 1;
    if (s > 11 && s % 2 != 0) --s;
    if (s < kMinListFontSize) return std::nullopt;
    return s;
}

namespace {
// A change that moves the entries' widths: the offset starts again from the
// centred position.
int resetOffset(ListLook& look) {
    // Returns the new 0 so each caller can return it as the minimum offset.
    look.offset = 0;
    return 0;
}
}  // namespace

std::optional<int> setListFontName(ListLook& look, std::string fontName) {
    look.fontName = std::move(fontName);
    return resetOffset(look);
}

std::optional<int> setListBold(ListLook& look, bool bold) {
    look.bold = bold;
    return resetOffset(look);
}

std::optional<int> makeListFontBigger(ListLook& look) {
    auto s = biggerListFontSize(look.size);
    if (!s) return std::nullopt;
    look.size = *s;
    return resetOffset(look);
}

std::optional<int> makeListFontSmaller(ListLook& look) {
    auto s = smallerListFontSize(look.size);
    if (!s) return std::nullopt;
    look.size = *s;
    return resetOffset(look);
}

std::optional<int> setListColumns(ListLook& look, int columns) {
    // The column count is clamped, not refused: 0 becomes 1 and 9 becomes 6. A value is always
    // returned, even when nothing changed.
    look.columns = std::clamp(columns, 1, 6);
    return resetOffset(look);
}

std::optional<int> setListRemainderLeft(ListLook& look, bool remainderLeft) {
    look.remainderLeft = remainderLeft;
    // The side of the remainder and the colour keep the current offset as the minimum for the next
    // render.
    return look.offset;
}

std::optional<int> setListColour(ListLook& look, Colour colour) {
    look.colour = colour;
    return look.offset;
}

std::optional<int> setListMinimumOffset(ListLook& look, int offset) {
    // Both this and listRendered keep offset within 0..kMaxListOffset.
    look.offset = std::clamp(offset, 0, kMaxListOffset);
    return look.offset;
}

void listRendered(ListLook& look, int offsetUsed) {
    look.offset = std::clamp(offsetUsed, 0, kMaxListOffset);
}

int enablePictureSlide(PictureSlider& s) {
    s.enabled = true;
    // Only a value of 0 is replaced by 5; any other value is kept as it stands.
    if (s.value == 0) s.value = 5;
    return s.value;
}

int disablePictureSlide(PictureSlider& s) {
    s.enabled = false;
    // value is left untouched, so enabling again restores it unless it was 0.
    return 0;
}

}  // namespace orvane::hallshow
