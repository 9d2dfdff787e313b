#pragma once
// Where the 1024 x 768 slides go on a screen of any size: the largest
// rectangle of the slides' proportions that fits, centred, with black bars
// on the other two sides, and the mapping of points and rectangles between
// slide pixels and screen pixels. The show, the preview and the drawing all
// map through one SlideFit; on a 1024 x 768 screen it is the identity.

namespace orvane::hallshow {

// The smallest screen the show, the preview and the drawing run on.
inline constexpr int kMinimumShowWidth = 640;
inline constexpr int kMinimumShowHeight = 480;
bool isShowScreen(int width, int height);

struct SlidePoint {
    double x = 0, y = 0;
    friend bool operator==(const SlidePoint&, const SlidePoint&) = default;
};

struct SlideRect {
    int left = 0, top = 0, width = 0, height = 0;
    friend bool operator==(const SlideRect&, const SlideRect&) = default;
};

struct SlideFit {
    SlideRect area;      // the slide on the screen, in screen pixels
    double scale = 1.0;  // screen pixels per slide pixel

    SlidePoint toScreen(SlidePoint slide) const;
    SlidePoint toSlide(SlidePoint screen) const;
    // The whole screen pixels a slide rectangle covers.
    SlideRect toScreen(const SlideRect& slide) const;
    // Whether a screen point lies on the slide (not on a bar).
    bool onSlide(SlidePoint screen) const;
};

// The screen (0 based) the show and the drawing go full screen on: the one
// chosen (1 based; 0 for the automatic choice) while it exists; otherwise,
// with two screens or more, the first one hallshow's window is not on (the
// projector beside the operator's screen); with one screen, that one.
int showScreenIndex(int chosen, int screenCount, int windowScreen);

// A length of the 1024 x 768 design at a fit's scale, in whole screen pixels:
// rounded to the nearest, and never less than one for a length above zero.
int scaledPixels(int designPixels, double scale);

// The fit on a screen (or a control) of width x height pixels; an empty
// screen gives an empty area.
SlideFit fitSlide(int width, int height);

}  // namespace orvane::hallshow
