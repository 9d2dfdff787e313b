// The show and the drawing on the 1024 x 768 screen the slides were designed
// for: every render stays pixel for pixel what it was before the slides
// learnt to scale to other screens.

#include <gtest/gtest.h>

#include "tests/hallshow/show_on_screens.h"

namespace orvane::hallshow {
namespace {

using testing::pixelHash;
using testing::ShowOnScreens;

std::unique_ptr<ui::Screen> designScreen() {
    return std::make_unique<ui::FixedScreen>(QSize(1024, 768), QRect(0, 0, 1024, 728));
}

TEST(ScaledShow, RendersOnTheDesignScreenAreUnchanged) {
    QStringList hashes;
    {
        ShowOnScreens o(designScreen());
        hashes << pixelHash(o.w->listCanvas()) << pixelHash(o.w->drawingCanvas());
        o.click("playShowButton");
        hashes << pixelHash(o.grabPage());
    }
    {
        ShowOnScreens o(designScreen());
        o.click("drawRoomsButton");
        hashes << pixelHash(o.grabPage());
        o.click("startDrawingButton");
        for (int i = 0; i < 3; ++i) o.w->drawing().tick();
        hashes << pixelHash(o.grabPage());
        o.w->drawing().pictureClicked();
        for (int i = 0; i < 20; ++i) o.w->drawing().revealTick();
        hashes << pixelHash(o.w->drawingPicture()) << pixelHash(o.grabPage());
    }
    // Made from the renders of the window before it scaled the slides.
    const QStringList before = {
        QStringLiteral("44ec095357816c81 1024x768"),  // list slide
        QStringLiteral("328a85b67d6e8d59 1024x768"),  // drawing background
        QStringLiteral("e3e273c0ab0ad009 1024x768"),  // title slide of the show
        QStringLiteral("89210ab47f44d874 1024x768"),  // drawing page with the lead panel
        QStringLiteral("b9b43761de1f0c4f 1024x768"),  // the highlight after three ticks
        QStringLiteral("f52922303c96abe9 1024x768"),  // every room label drawn
        QStringLiteral("7029dc26b6673ec1 1024x768"),  // the page with the end panel
    };
    EXPECT_EQ(hashes, before);
}

}  // namespace
}  // namespace orvane::hallshow
