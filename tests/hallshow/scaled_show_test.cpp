// The show and the drawing on the 1024 x 768 screen the slides were designed
// for: every render stays pixel for pixel what it was before the slides
// learnt to scale to other screens.

#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>

#include "tests/hallshow/show_on_screens.h"
#include "ui_common/qt_text.h"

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
    // Made from the renders of the window before it scaled the slides (the lead
    // panel since it shows the roster fingerprint).
    const QStringList before = {
        QStringLiteral("44ec095357816c81 1024x768"),  // list slide
        QStringLiteral("328a85b67d6e8d59 1024x768"),  // drawing background
        QStringLiteral("e3e273c0ab0ad009 1024x768"),  // title slide of the show
        QStringLiteral("dc45b068cd1723c0 1024x768"),  // lead panel (with the roster fingerprint)
        QStringLiteral("b9b43761de1f0c4f 1024x768"),  // the highlight after three ticks
        QStringLiteral("f52922303c96abe9 1024x768"),  // every room label drawn
        QStringLiteral("7029dc26b6673ec1 1024x768"),  // the page with the end panel
    };
    EXPECT_EQ(hashes, before);
}

}  // namespace
}  // namespace orvane::hallshow

namespace orvane::hallshow {
namespace {

// A high-density screen of 1024 x 768 pixels of layout and two device pixels
// to each: the list is painted with four device pixels to every slide pixel.
TEST(ScaledShow, HighDensityScreenGetsTheListAtItsDevicePixels) {
    testing::ShowOnScreens o(std::make_unique<ui::FixedScreen>(
        QSize(1024, 768), QRect(0, 0, 1024, 728), QList<QRect>{}, 2.0));
    o.click("drawRoomsButton");
    ASSERT_EQ(o.pageName(), QStringLiteral("drawingPage"));
    EXPECT_EQ(o.w->drawingCanvas().size(), QSize(2048, 1536));
    EXPECT_EQ(o.w->drawingCanvas().deviceIndependentSize(), QSizeF(1024, 768));
    EXPECT_EQ(o.w->listLayout().anchor.size(), 14u);
    // The layout stays in slide pixels: the same as on the plain screen.
    testing::ShowOnScreens plain(designScreen());
    EXPECT_EQ(o.w->listLayout().anchor[13].x, plain.w->listLayout().anchor[13].x);
    EXPECT_EQ(o.w->listLayout().nameWidth, plain.w->listLayout().nameWidth);
}

// hallshow FILE.jk and hallshow --show FILE.jk.
TEST(ScaledShow, FileGivenAtStartOpensWithTheOpenCommandsChecks) {
    testing::ShowOnScreens o(designScreen(), false);
    ASSERT_TRUE(o.w->openAtStart(o.writeFile(), true));
    EXPECT_EQ(o.pageName(), QStringLiteral("playbackPage"));
    EXPECT_EQ(o.w->geometry(), QRect(0, 0, 1024, 768));
    EXPECT_TRUE(o.w->fileOpen());

    // A name relative to the folder hallshow starts in (a shell's or file
    // manager's) is kept whole, for the record and the draw log.
    testing::ShowOnScreens plain(designScreen(), false);
    const QString written = plain.writeFile();
    const QString startFolder = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(QFileInfo(written).absolutePath()));
    const bool opened = plain.w->openAtStart(QFileInfo(written).fileName(), false);
    QDir::setCurrent(startFolder);
    ASSERT_TRUE(opened);
    EXPECT_EQ(plain.pageName(), QStringLiteral("workspacePage"));
    EXPECT_EQ(ui::toQString(plain.w->showDocument().filePath),
              QFileInfo(written).absoluteFilePath());

    // A file that does not load leaves the cover, with the open command's message.
    testing::ShowOnScreens broken(designScreen(), false);
    EXPECT_FALSE(broken.w->openAtStart(broken.folder.filePath(QStringLiteral("none.jk")), true));
    EXPECT_EQ(broken.pageName(), QStringLiteral("coverPage"));
    ASSERT_EQ(broken.prompter.messages.size(), 1);
    EXPECT_EQ(broken.prompter.messages[0].caption, QStringLiteral("文件读写错误"));

    // Too small a screen: the resolution message, and the cover stays.
    testing::ShowOnScreens small(
        std::make_unique<ui::FixedScreen>(QSize(600, 400), QRect(0, 0, 600, 400)), false);
    EXPECT_FALSE(small.w->openAtStart(small.writeFile(), true));
    EXPECT_EQ(small.pageName(), QStringLiteral("coverPage"));
    ASSERT_EQ(small.prompter.messages.size(), 1);
    EXPECT_EQ(small.prompter.messages[0].caption, QStringLiteral("分辨率"));
}

}  // namespace
}  // namespace orvane::hallshow
