/*
 * Fits the fixed-size slide design onto a screen. fitSlide picks the scale from the tighter of the
 * two axes and centres the scaled area. The resulting SlideFit maps points both ways and
 * rectangles to screen pixels, and tests whether a point is on the slide. scaledPixels turns
 * design lengths into screen pixels at a fit's scale. showScreenIndex picks the monitor for
 * full-screen output.
 */
#include "hallshow/core/slide_fit.h"

#include <algorithm>
#include <cmath>

#include "hallshow/core/list_layout.h"

namespace orvane::hallshow {

bool isShowScreen(int width, int height) {
    return width >= kMinimumShowWidth && height >= kMinimumShowHeight;
}

int showScreenIndex(int chosen, int screenCount, int windowScreen) {
    // With a single screen the chosen number is ignored.
    if (screenCount <= 1) return 0;
    if (chosen >= 1 && chosen <= screenCount) return chosen - 1;
    // The automatic choice takes screen 1 when the window is on screen 0, else screen 0. Example:
    // 3 screens, chosen 0, window on screen 2 gives 0.
    return windowScreen == 0 ? 1 : 0;
}

int scaledPixels(int designPixels, double scale) {
    if (designPixels <= 0 || scale <= 0) return 0;
    // Lengths are clamped to at least 1, so a 1-pixel line at scale 0.3, which rounds to 0, still
    // draws.
    return std::max(1, static_cast<int>(std::lround(designPixels * scale)));
}

SlideFit fitSlide(int width, int height) {
    SlideFit fit;
    if (width <= 0 || height <= 0) {
        // A scale of 0 marks the empty fit; toSlide checks it before dividing.
        fit.scale = 0;
        return fit;
    }
    // On a 1920 x 1080 screen with the 1024 x 768 design: scale = min(1.875, 1.40625) = 1.40625.
    // The area is 1440 x 1080 at left 240, top 0.
    fit.scale = std::min(width / static_cast<double>(kSlideWidth),
                         height / static_cast<double>(kSlideHeight));
    // The side that limits the scale is filled exactly; the other one is
    // rounded and may not exceed the screen.
    fit.area.width = std::min(width, static_cast<int>(std::lround(kSlideWidth * fit.scale)));
    fit.area.height = std::min(height, static_cast<int>(std::lround(kSlideHeight * fit.scale)));
    fit.area.left = (width - fit.area.width) / 2;
    fit.area.top = (height - fit.area.height) / 2;
    return fit;
}

SlidePoint SlideFit::toScreen(SlidePoint slide) const {
    return {area.left + slide.x * scale, area.top + slide.y * scale};
}

SlidePoint SlideFit::toSlide(SlidePoint screen) const {
    // An empty fit maps every point to the origin instead of dividing by zero.
    if (scale <= 0) return {};
    return {(screen.x - area.left) / scale, (screen.y - area.top) / scale};
}

SlideRect SlideFit::toScreen(const SlideRect& slide) const {
    // Example: {10, 10, 100, 100} at scale 1.5 with the area at 0,0 maps corners 15,15 and
    // 165,165, giving {15, 15, 150, 150}.
    const SlidePoint from = toScreen(SlidePoint{double(slide.left), double(slide.top)});
    const SlidePoint to =
        toScreen(SlidePoint{double(slide.left + slide.width), double(slide.top + slide.height)});
    // Rounded outwards, with a tolerance so that an exact scale of 1 stays exact.
    const int left = static_cast<int>(std::floor(from.x + 1e-9));
    const int top = static_cast<int>(std::floor(from.y + 1e-9));
    const int right = static_cast<int>(std::ceil(to.x - 1e-9));
    const int bottom = static_cast<int>(std::ceil(to.y - 1e-9));
    return {left, top, right - left, bottom - top};
}

bool SlideFit::onSlide(SlidePoint screen) const {
    // Half-open: the pixel at left + width or top + height is already on the bar.
    return screen.x >= area.left && screen.y >= area.top && screen.x < area.left + area.width &&
           screen.y < area.top + area.height;
}

}  // namespace orvane::hallshow
