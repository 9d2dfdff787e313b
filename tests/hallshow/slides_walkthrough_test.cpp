// A walk through the slide editor and the show with real timers on a real
// display, taking screenshots of the whole screen at each stage. Runs only
// when asked:
//   ORVANE_SCREENSHOT_DIR=/tmp/shots ORVANE_SCREENSHOT_FILE=demo.jk
//   ORVANE_PROGRAM_DIR=build/bin
//   xvfb-run -a -s "-screen 0 1024x768x24" env QT_QPA_PLATFORM=xcb
//   build/tests/hallshow_tests --gtest_filter='SlidesWalkthrough.*'

#include <gtest/gtest.h>

#include <QComboBox>
#include <QDir>
#include <QProcess>
#include <QPushButton>
#include <QSlider>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>

#include "hallshow/shell/module_media_player.h"
#include "hallshow/shell/show_window.h"
#include "hallshow/shell/slide_widgets.h"
#include "tests/hallshow/show_window_test_support.h"
#include "ui_common/desktop.h"
#include "ui_common/scripted_prompter.h"

namespace orvane::hallshow {
namespace {

// Forwards to the shared screenshot helper with a 400 ms settle instead of its default 300, giving
// the real display a little longer to paint each stage before the whole screen is captured.
void shoot(const QString& dir, const QString& name) {
    testing::shoot(dir, name, 400);
}

// The walk is skipped unless both the screenshot folder and the show file are named in the
// environment. It drives a real window with the system clock, the real screen and the audio
// module, so slides change on real timers, and each stage is saved as a numbered PNG in the order
// it runs.
TEST(SlidesWalkthrough, StyleTheSlidesPreviewAndPlayTheShow) {
    const QString dir = qEnvironmentVariable("ORVANE_SCREENSHOT_DIR");
    const QString file = qEnvironmentVariable("ORVANE_SCREENSHOT_FILE");
    if (dir.isEmpty() || file.isEmpty()) GTEST_SKIP() << "screenshots not asked for";
    QDir().mkpath(dir);

    ui::ScriptedPrompter prompter;
    ui::RecordingDesktop desktop;
    ui::QtScreen screen;
    ModuleMediaPlayer player(QStringLiteral(ORVANE_AUDIO_MODULE));
    ShowServices s = testing::windowServices(
        prompter, desktop, screen, player, systemClock(),
        QDir(qEnvironmentVariable("ORVANE_PROGRAM_DIR")).absolutePath() + '/');
    // The config.ini goes into the screenshot folder, so the styling done during the walk is
    // stored there and not in the program folder named by ORVANE_PROGRAM_DIR.
    s.configPath = QDir(dir).filePath(QStringLiteral("config.ini"));
    ShowWindow w(s);
    w.show();
    // Looks a control up by object name; a name that is not found fails the test with that name in
    // the message.
    auto find = [&](const char* name) {
        QWidget* c = w.findChild<QWidget*>(QLatin1String(name));
        EXPECT_TRUE(c) << name;
        return c;
    };
    // A left click at the control's centre, where QTest clicks when no point is given.
    auto click = [&](const char* name) { QTest::mouseClick(find(name), Qt::LeftButton); };

    prompter.setNextFileName(file);
    click("openButton");
    // The walk stops here if the file did not open, because every later stage works on the opened
    // file.
    ASSERT_TRUE(w.fileOpen());
    shoot(dir, QStringLiteral("01-title-editor"));

    // Style the exam name: bigger, another colour, left indent.
    click("titleExamNameLine");
    qobject_cast<QComboBox*>(find("titleFontSizeBox"))->setCurrentText(QStringLiteral("32"));
    qobject_cast<ColourButton*>(find("titleColourButton"))->chooseColour(QColor(176, 20, 30));
    click("titleDateLine");
    click("titleAlignCentreButton");
    shoot(dir, QStringLiteral("02-title-styled"));
    click("titleEditorPicture");

    // The list: two columns, another font, bigger and bold.
    click("listThumbnail");
    qobject_cast<QComboBox*>(find("listColumnsBox"))->setCurrentIndex(1);
    qobject_cast<QComboBox*>(find("listFontBox"))->setCurrentText(QStringLiteral("黑体"));
    click("listLargerButton");
    click("listBoldButton");
    shoot(dir, QStringLiteral("03-list-editor"));
    click("picture1Thumbnail");
    shoot(dir, QStringLiteral("04-picture1-editor"));

    // Preview each slide.
    for (int n = 1; n <= 4; ++n) {
        // Maps n from 1 to 4 onto the title, list, picture 1 and picture 2 thumbnails, in that
        // order.
        click(n == 1   ? "titleThumbnail"
              : n == 2 ? "listThumbnail"
              : n == 3 ? "picture1Thumbnail"
                       : "picture2Thumbnail");
        click("previewPageButton");
        shoot(dir, QStringLiteral("05-preview-%1").arg(n));
        // Esc leaves each preview, so the next thumbnail click lands on the workspace again.
        QTest::keyClick(find("playbackSlides"), Qt::Key_Escape);
    }

    // The music page while a track plays.
    auto* tabs = qobject_cast<QTabWidget*>(find("workspaceTabs"));
    tabs->setCurrentIndex(1);
    click("showMusicRadio2");
    click("showMusicListenButton");
    // Waits one and a half seconds of real time so the track is playing when the screen is taken.
    QTest::qWait(1500);
    shoot(dir, QStringLiteral("06-music"));
    click("confirmMusicButton");

    // The show with short durations, a whole cycle, then the end page.
    tabs->setCurrentIndex(0);
    // Durations of 4, 10, 2 and 2 seconds. The waits below are meant to carry the running show
    // from one slide into the next, so that each shot shows the slide its name says.
    qobject_cast<QSlider*>(find("titleDurationSlider"))->setValue(4);
    qobject_cast<QSlider*>(find("listDurationSlider"))->setValue(10);
    click("picture1Thumbnail");
    qobject_cast<QSlider*>(find("picture1DurationSlider"))->setValue(2);
    click("picture2Thumbnail");
    qobject_cast<QSlider*>(find("picture2DurationSlider"))->setValue(2);
    click("playShowButton");
    shoot(dir, QStringLiteral("07-show-title"));
    QTest::qWait(5000);
    shoot(dir, QStringLiteral("08-show-list"));
    QTest::qWait(10000);
    shoot(dir, QStringLiteral("09-show-picture1"));
    QTest::qWait(2000);
    shoot(dir, QStringLiteral("10-show-picture2"));
    QTest::qWait(2500);
    shoot(dir, QStringLiteral("11-show-title-again"));
    // A click on the title picture ends the show and brings up the end page.
    click("playbackTitlePicture");
    shoot(dir, QStringLiteral("12-end-page"));
    // A click on the end panel goes back to the workspace page, which the check after the last
    // shot expects.
    click("playbackEndPanel");
    shoot(dir, QStringLiteral("13-back"));
    EXPECT_EQ(qobject_cast<QStackedWidget*>(find("mainPages"))->currentWidget(),
              find("workspacePage"));
}

}  // namespace
}  // namespace orvane::hallshow
