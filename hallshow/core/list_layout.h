#pragma once
// Where the invigilator list puts every group on the 1024 x 768 slide, and
// the fixed-width fields its texts use. Pure arithmetic; the painting with a
// real font lives in the Qt list render.

#include <string>
#include <string_view>
#include <vector>

namespace orvane::hallshow {

inline constexpr int kSlideWidth = 1024;
inline constexpr int kSlideHeight = 768;
inline constexpr int kColumnGap = 15;
inline constexpr int kMaxListOffset = 500;

struct ListPoint {
    int x = 0;
    int y = 0;
    bool operator==(const ListPoint&) const = default;
};

// Positions of the last list render, read by the drawing.
struct ListLayout {
    std::vector<ListPoint> anchor;  // group d at anchor[d - 1]
    std::vector<int> nameWidth;     // width of the names text of group d at [d - 1]
    int offset = 0;                 // horizontal offset of the whole block, 0..500
    int nameStart = 0;              // width of the number field + offset
    int markHeight = 0;             // character height + 4
};

// Anchor of group b (1..n) when n groups fill `columns` columns of the slide;
// charHeight is the font's character height in pixels. With remainderLeft the
// first columns take the extra groups, else the last ones.
ListPoint groupAnchor(int columns, int n, int b, int charHeight, bool remainderLeft);

// Horizontal offset of the block: the entry sample of width sampleWidth
// centred after the last anchor's x, never below 0 or minimumOffset.
int listOffset(int sampleWidth, int lastAnchorX, int minimumOffset);

// The number centred in a field of blanks of `width` characters.
std::string centredNumber(long long number, int width);

// GBK text centred in a field of `width` bytes, by the rule the record uses:
// (width - 2 * byte length) div 2 blanks in front, blanks behind up to width.
std::string centredText(std::string_view text, int width);

}  // namespace orvane::hallshow
