/*
 * Computes pixel positions for the invigilator list slide and builds blank-padded fixed-width text
 * fields. groupAnchor spreads the groups over one to six columns and centres the rows vertically.
 * listOffset places the whole block horizontally, and both centring helpers share one padding
 * routine.
 */
#include "hallshow/core/list_layout.h"

#include <algorithm>

namespace orvane::hallshow {

ListPoint groupAnchor(int columns, int n, int b, int charHeight, bool remainderLeft) {
    const int k = std::clamp(columns, 1, 6);
    // Input that is out of range falls back to the fixed point (5, 10).
    if (n < 1 || b < 1 || b > n) return {5, 10};
    const int c = (kSlideWidth - (k - 1) * kColumnGap) / k;
    const int d = n / k;
    const int r = n % k;
    int e = 0;
    int t = 0;
    // The row pitch e divides the slide height by the rows of the tallest column, and t centres
    // the block. For example, 10 groups in 3 columns give d=3 and r=1, so e=768/4=192, and with
    // charHeight 20, t=(768-20-576)/2=86.
    if (r == 0) {
        e = kSlideHeight / d;
        t = (kSlideHeight - charHeight - (d - 1) * e) / 2;
    } else {
        e = kSlideHeight / (d + 1);
        t = (kSlideHeight - charHeight - d * e) / 2;
    }
    int before = 0;
    for (int j = 1; j <= k; ++j) {
        // With remainderLeft, columns 1..r each take one extra group; otherwise the last r columns
        // do.
        const bool extra = remainderLeft ? j <= r : j > k - r;
        const int size = d + (extra ? 1 : 0);
        // Column j holds groups before+1 to before+size. With 10 groups in 3 columns and
        // remainderLeft, the sizes are 4, 3 and 3, so b=6 lands in column 2, row 1.
        if (before + size >= b) return {(j - 1) * (c + kColumnGap), t + e * (b - before - 1)};
        before += size;
    }
    return {5, 10};
}

int listOffset(int sampleWidth, int lastAnchorX, int minimumOffset) {
    int offset = (kSlideWidth - sampleWidth - lastAnchorX) / 2;
    if (offset < 0) offset = 0;
    if (minimumOffset > offset) offset = minimumOffset;
    return offset;
}

namespace {

std::string centred(std::string_view s, int leftBlanks, int width) {
    std::string out(static_cast<std::size_t>(std::max(leftBlanks, 0)), ' ');
    out += s;
    // A field that is already wider than width is not cut.
    if (static_cast<int>(out.size()) < width) out.append(width - out.size(), ' ');
    return out;
}

}  // namespace

std::string centredNumber(long long number, int width) {
    const std::string s = std::to_string(number);
    return centred(s, (width - static_cast<int>(s.size())) / 2, width);
}

std::string centredText(std::string_view text, int width) {
    // Each byte counts as half a column: a 4-byte GBK text in width 12 gets (12-8)/2=2 blanks in
    // front.
    return centred(text, (width - 2 * static_cast<int>(text.size())) / 2, width);
}

}  // namespace orvane::hallshow
