// The window as the program builds it: the cover first, the other pages right
// after the first paint, or at once when the cover's Open needs them before that.

#include <gtest/gtest.h>

#include <QLabel>
#include <QResource>
#include <QStackedWidget>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

#include "hallshow/shell/media_player.h"
#include "hallshow/shell/show_window.h"
#include "shared/atomic_file.h"
#include "tests/hallshow/show_window_test_support.h"
#include "tests/hallshow_core/show_test_files.h"
#include "ui_common/desktop.h"
#include "ui_common/packed_picture.h"
#include "ui_common/scripted_prompter.h"

namespace orvane::hallshow {
namespace {

using hallshow::testing::iniLines;
using hallshow::testing::jkBytes;

// One ShowWindow built with deferPages, so only the cover exists until the first paint or an Open
// asks for more.
struct DeferredWindow {
    QTemporaryDir folder;
    ui::ScriptedPrompter prompter;
    ui::RecordingDesktop desktop;
    ui::FixedScreen screen{QSize(1024, 768), QRect(0, 0, 1024, 728)};
    testing::FixedClock clock;
    SilentMediaPlayer player;
    std::unique_ptr<ShowWindow> w;

    DeferredWindow() {
        // The services refer to the fixture's prompter, desktop, screen, player and clock. These
        // are declared before w, so they outlive it.
        ShowServices s = testing::windowServices(prompter, desktop, screen, player, clock,
                                                 folder.path() + QLatin1Char('/'));
        // Scaling every timer interval by a million keeps the window's own timers from firing
        // during a test.
        s.timerScale = 1e6;
        s.deferPages = true;
        w = std::make_unique<ShowWindow>(s);
    }
    template <class T = QWidget>
    T* find(const char* name) {
        return w->findChild<T*>(QLatin1String(name));
    }
    // Names the current page of the mainPages stack by its object name.
    QString page() { return find<QStackedWidget>("mainPages")->currentWidget()->objectName(); }
    void open() {
        const QString file = folder.filePath(QStringLiteral("a.jk"));
        // A falsy result from write means the file was written.
        ASSERT_FALSE(defaultFileWriter().write(QFile::encodeName(file).toStdString(),
                                               jkBytes(iniLines(3, 0, 4))));
        // The prompter hands this path to the file dialog that the click on openButton raises.
        prompter.setNextFileName(file);
        QTest::mouseClick(find("openButton"), Qt::LeftButton);
        // An ASSERT here ends only this helper. The EXPECTs below then check the workspace state
        // the open must leave.
        ASSERT_TRUE(w->fileOpen());
        EXPECT_EQ(page(), QStringLiteral("workspacePage"));
        EXPECT_TRUE(find("banner")->isVisible());
        EXPECT_TRUE(find<QStatusBar>("statusLine")->isVisible());
        // Building the pages must not add a second status bar.
        EXPECT_EQ(w->findChildren<QStatusBar*>().size(), 1);
        // The title slides' clock runs.
        EXPECT_FALSE(find<QLabel>("titleDateLine")->text().isEmpty());
    }
};

TEST(DeferredPages, AreBuiltRightAfterTheFirstPaintBehindTheCover) {
    DeferredWindow f;
    // Before show, nothing but the cover exists: workspace, banner and status line are missing,
    // not just hidden.
    EXPECT_FALSE(f.w->pagesBuilt());
    EXPECT_EQ(f.find("workspacePage"), nullptr);
    EXPECT_EQ(f.find("banner"), nullptr);
    EXPECT_EQ(f.find("statusLine"), nullptr);
    f.w->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(f.w.get()));
    // The pages are built on an event after the window is exposed. qWaitFor spins the event loop
    // until pagesBuilt turns true.
    ASSERT_TRUE(QTest::qWaitFor([&] { return f.w->pagesBuilt(); }));
    EXPECT_EQ(f.page(), QStringLiteral("coverPage"));
    // The window keeps the cover's 668 x 377 size even with the other pages now in the stack.
    EXPECT_EQ(f.w->size(), QSize(668, 377));
    // The banner and status line exist now but stay hidden while the cover is current.
    EXPECT_FALSE(f.find("banner")->isVisible());
    EXPECT_FALSE(f.find("statusLine")->isVisible());
    f.open();
}

// What the cover shows at the first paint needs no decoding: packed, uncompressed.
TEST(DeferredPages, TheCoverPicturesArePacked) {
    // Each picture is a .pix resource under :/ui/ stored without compression, so the first paint
    // reads it without inflating it.
    for (const char* name : {"cover", "btn_open_normal", "btn_quit_normal"}) {
        const QResource packed(QStringLiteral(":/ui/") + QLatin1String(name) +
                               QStringLiteral(".pix"));
        ASSERT_TRUE(packed.isValid()) << name;
        EXPECT_EQ(packed.compressionAlgorithm(), QResource::NoCompression) << name;
    }
    // The cover picture is exactly the size of the window shown before the pages are built.
    EXPECT_EQ(ui::loadPicture(QStringLiteral(":/ui/cover")).size(), QSize(668, 377));
}

TEST(DeferredPages, OpenBeforeTheFirstPaintBuildsThemFirst) {
    DeferredWindow f;
    f.w->show();  // no events processed yet: nothing painted
    // The pages are still unbuilt, so open() itself has to build them before the workspace can
    // appear.
    ASSERT_FALSE(f.w->pagesBuilt());
    f.open();
}

}  // namespace
}  // namespace orvane::hallshow
