// A walk through the drawing with real timers on a real display, taking
// screenshots of the whole screen at each stage. Runs only when asked:
//   ORVANE_SCREENSHOT_DIR=/tmp/shots ORVANE_SCREENSHOT_FILE=demo.jk
//   xvfb-run -a -s "-screen 0 1024x768x24" env QT_QPA_PLATFORM=xcb
//   build/tests/hallshow_tests --gtest_filter='Walkthrough.*'

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QDir>
#include <QProcess>
#include <QPushButton>
#include <QTest>

#include "hallshow/shell/media_player.h"
#include "hallshow/shell/show_window.h"
#include "tests/hallshow/show_window_test_support.h"
#include "ui_common/desktop.h"
#include "ui_common/scripted_prompter.h"

namespace orvane::hallshow {
namespace {

// Every stage goes through this one helper, so every screenshot is taken with the same extra
// argument to testing::shoot.
void shoot(const QString& dir, const QString& name) {
    testing::shoot(dir, name, 300);
}

// The walk skips unless both ORVANE_SCREENSHOT_DIR and ORVANE_SCREENSHOT_FILE are set. The folder
// is created first so that each later shot has a place to land.
TEST(Walkthrough, OpenDrawStopRevealSave) {
    const QString dir = qEnvironmentVariable("ORVANE_SCREENSHOT_DIR");
    const QString file = qEnvironmentVariable("ORVANE_SCREENSHOT_FILE");
    if (dir.isEmpty() || file.isEmpty()) GTEST_SKIP() << "screenshots not asked for";
    QDir().mkpath(dir);

    ui::ScriptedPrompter prompter;
    ui::RecordingDesktop desktop;
    ui::QtScreen screen;
    SilentMediaPlayer player;
    ShowServices s = testing::windowServices(prompter, desktop, screen, player, systemClock(),
                                             QDir(dir).filePath(QStringLiteral("program/")));
    s.configPath.clear();  // no settings file
    ShowWindow w(s);
    w.show();
    shoot(dir, QStringLiteral("1-cover"));

    // The scripted prompter answers the open dialog with the chosen file, so the click needs no
    // person. The ASSERT ends the walk at once if the file did not open, because every later stage
    // needs it.
    prompter.setNextFileName(file);
    QTest::mouseClick(w.findChild<QAbstractButton*>(QStringLiteral("openButton")), Qt::LeftButton);
    ASSERT_TRUE(w.fileOpen());
    shoot(dir, QStringLiteral("2-workspace"));

    QTest::mouseClick(w.findChild<QPushButton*>(QStringLiteral("drawRoomsButton")), Qt::LeftButton);
    shoot(dir, QStringLiteral("3-lead"));
    QTest::mouseClick(w.findChild<QPushButton*>(QStringLiteral("startDrawingButton")),
                      Qt::LeftButton);
    // qWait runs the event loop on real timers, so the drawing ticks for 1.5 s before the running
    // shot is taken.
    QTest::qWait(1500);
    shoot(dir, QStringLiteral("4-running"));
    // In the session tests a click while running returns Stopped. The two waits that follow let
    // the reveal move on before the revealing and result shots.
    QTest::mouseClick(w.findChild<QWidget*>(QStringLiteral("drawingPicture")), Qt::LeftButton);
    QTest::qWait(1200);
    shoot(dir, QStringLiteral("5-revealing"));
    QTest::qWait(2000);
    shoot(dir, QStringLiteral("6-result"));
    QTest::mouseClick(w.findChild<QWidget*>(QStringLiteral("drawingPicture")), Qt::LeftButton);
    // This names the record file for the save dialog. It must be set before the save click opens
    // that dialog.
    prompter.setNextFileName(QDir(dir).filePath(QStringLiteral("record.txt")));
    QTest::mouseClick(w.findChild<QPushButton*>(QStringLiteral("saveResultButton")),
                      Qt::LeftButton);
    shoot(dir, QStringLiteral("7-saved"));
    // Over the whole walk, exactly one file is expected to have been handed to the recording
    // desktop.
    EXPECT_EQ(desktop.openedFiles.size(), 1);
}

}  // namespace
}  // namespace orvane::hallshow
