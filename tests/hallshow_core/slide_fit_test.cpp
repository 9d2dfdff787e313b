#include "hallshow/core/slide_fit.h"

#include <gtest/gtest.h>

namespace orvane::hallshow {
namespace {

struct FitCase {
    int width, height;
    SlideRect area;
    double scale;
};

TEST(SlideFit, LargestCentredRectangleOfTheSlidesProportions) {
    const FitCase cases[] = {
        {1024, 768, {0, 0, 1024, 768}, 1.0},            // the design screen: identity
        {1920, 1080, {240, 0, 1440, 1080}, 1.40625},    // bars left and right
        {1366, 768, {171, 0, 1024, 768}, 1.0},          // wide, same height
        {1280, 800, {106, 0, 1067, 800}, 800 / 768.0},  // rounded width, centred
        {3840, 2160, {480, 0, 2880, 2160}, 2.8125},
        {1024, 1280, {0, 256, 1024, 768}, 1.0},  // portrait: bars above and below
        {640, 480, {0, 0, 640, 480}, 0.625},
        {0, 768, {0, 0, 0, 0}, 0.0},
    };
    for (const FitCase& c : cases) {
        const SlideFit fit = fitSlide(c.width, c.height);
        EXPECT_EQ(fit.area, c.area) << c.width << "x" << c.height;
        EXPECT_DOUBLE_EQ(fit.scale, c.scale) << c.width << "x" << c.height;
    }
}

TEST(SlideFit, PointsMapBothWaysThroughTheSameTransform) {
    const SlideFit fit = fitSlide(1920, 1080);
    EXPECT_EQ(fit.toScreen(SlidePoint{0, 0}), (SlidePoint{240, 0}));
    EXPECT_EQ(fit.toScreen(SlidePoint{1024, 768}), (SlidePoint{1680, 1080}));
    EXPECT_EQ(fit.toSlide(SlidePoint{960, 540}), (SlidePoint{512, 384}));
    for (SlidePoint p : {SlidePoint{17, 300}, SlidePoint{1000.5, 2}, SlidePoint{512, 767}}) {
        const SlidePoint back = fit.toSlide(fit.toScreen(p));
        EXPECT_NEAR(back.x, p.x, 1e-9);
        EXPECT_NEAR(back.y, p.y, 1e-9);
    }
    EXPECT_TRUE(fit.onSlide(SlidePoint{240, 0}));
    EXPECT_TRUE(fit.onSlide(SlidePoint{1679, 1079}));
    EXPECT_FALSE(fit.onSlide(SlidePoint{239, 500}));   // the left bar
    EXPECT_FALSE(fit.onSlide(SlidePoint{1680, 500}));  // the right bar
}

TEST(SlideFit, RectanglesCoverWholeScreenPixels) {
    // One to one on the design screen.
    EXPECT_EQ(fitSlide(1024, 768).toScreen(SlideRect{300, 97, 120, 24}),
              (SlideRect{300, 97, 120, 24}));
    // 1.40625: 300 -> 661.875 (floor 661), 420 -> 830.625 (ceil 831).
    EXPECT_EQ(fitSlide(1920, 1080).toScreen(SlideRect{300, 97, 120, 24}),
              (SlideRect{661, 136, 170, 35}));
    // 1366 x 768: shifted by the bar only.
    EXPECT_EQ(fitSlide(1366, 768).toScreen(SlideRect{300, 97, 120, 24}),
              (SlideRect{471, 97, 120, 24}));
}

TEST(SlideFit, DesignLengthsScaleToWholePixels) {
    const struct {
        int design;
        double scale;
        int screen;
    } cases[] = {
        {36, 1.0, 36},                    // the design screen keeps every length
        {36, 1.40625, 51},                // 50.6: rounded to the nearest
        {1, 0.625, 1},                    // a hairline stays visible
        {780, 0.625, 488},                // 487.5: halves round up
        {0, 2.0, 0},       {14, 0.0, 0},  // no slide
    };
    for (const auto& c : cases)
        EXPECT_EQ(scaledPixels(c.design, c.scale), c.screen) << c.design << " at " << c.scale;
}

TEST(SlideFit, ShowScreenIsAtLeast640By480) {
    EXPECT_TRUE(isShowScreen(1024, 768));
    EXPECT_TRUE(isShowScreen(1920, 1080));
    EXPECT_TRUE(isShowScreen(640, 480));
    EXPECT_FALSE(isShowScreen(639, 480));
    EXPECT_FALSE(isShowScreen(800, 479));
}

TEST(ShowScreen, ChosenScreenOrTheOneTheWindowIsNotOn) {
    struct Case {
        int chosen, count, window, expected;
    };
    const Case cases[] = {
        {0, 1, 0, 0},                // one screen: that one, whatever was chosen
        {2, 1, 0, 0},                // a projector chosen earlier and not plugged in now
        {0, 2, 0, 1},                // automatic: the screen the window is not on
        {0, 2, 1, 0}, {1, 2, 0, 0},  // chosen: the operator's own screen
        {2, 2, 1, 1}, {3, 2, 1, 0},  // a third screen no longer there: automatic
        {0, 3, 2, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(showScreenIndex(c.chosen, c.count, c.window), c.expected)
            << c.chosen << " " << c.count << " " << c.window;
    }
}

}  // namespace
}  // namespace orvane::hallshow
