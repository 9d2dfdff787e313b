/*
 * Drives the show window from the cover through the workspace to the drawing page and back.
 * Fixture builds each window over a temporary folder, with a scripted prompter, a recording
 * desktop, a fixed screen and clock, a silent media player, a seed list and a recording sheet
 * preview. It scales the timers so far that none fires, and each test calls tick and revealTick
 * itself. Tests write .jk files with jkBytes and iniLines and open them through the cover. They
 * check panels, timers, music, saved records, draw logs, printed sheets and close requests.
 * seedFor picks seeds that make a tick land on a chosen group, so every result is known in
 * advance.
 */
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QDir>
#include <QFile>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QStackedWidget>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <algorithm>

#include "hallshow/core/arrangement_record.h"
#include "hallshow/core/drawing_rules.h"
#include "hallshow/core/record_check.h"
#include "hallshow/core/results_sheet.h"
#include "hallshow/shell/drawing_widgets.h"
#include "hallshow/shell/media_player.h"
#include "hallshow/shell/show_window.h"
#include "shared/atomic_file.h"
#include "shared/roster_fingerprint.h"
#include "tests/hallshow/show_window_test_support.h"
#include "tests/hallshow_core/show_test_files.h"
#include "tests/support/seed_list.h"
#include "ui_common/desktop.h"
#include "ui_common/qt_text.h"
#include "ui_common/scripted_prompter.h"
#include "ui_common/sheet_preview.h"

namespace orvane::hallshow {
namespace {

using hallshow::testing::iniLines;
using hallshow::testing::jkBytes;

using testing::FixedClock;

// A seed whose one draw below g gives index k: the state after one step must
// lie in [k * 2^32 / g, (k + 1) * 2^32 / g).
std::uint32_t seedFor(int k, int g) {
    // The target is the middle of bucket k, so truncation can't move it out. For k = 4, g = 12 it
    // is (4 x 2^32 + 2^31) / 12 = 0.375 x 2^32, and 0.375 x 12 = 4.5 maps to index 4. The math is
    // 64-bit because 2^32 x k overflows 32 bits.
    const std::uint64_t target = ((std::uint64_t{1} << 32) * k + (std::uint64_t{1} << 32) / 2) / g;
    // state' = seed * a + 1  =>  seed = (state' - 1) * a^-1 (mod 2^32)
    std::uint32_t inv = 1;
    // 134775813 is odd, so 1 is its inverse in the lowest bit. Each step inv x (2 - a x inv)
    // doubles the number of correct low bits, so five steps cover all 32.
    for (int i = 0; i < 5; ++i) inv *= 2u - 134775813u * inv;  // Newton step for the inverse
    // target - 1 can't wrap, since target is at least 2^31 / g. The cast reduces the product mod
    // 2^32, so seed x 134775813 + 1 lands on target.
    return static_cast<std::uint32_t>((target - 1) * inv);
}

// Printing without a dialog: the sheets the window asked to show.
class RecordingSheetPreview : public ui::SheetPreview {
  public:
    // The parent widget is ignored; each sheet is copied into shown in the order the window asked.
    void show(QWidget*, const sheet::Sheet& sheet) override { shown.push_back(sheet); }
    std::vector<sheet::Sheet> shown;
};

// Every test builds its own window around these fakes. They are declared before w, so they are
// built before the window and destroyed after it. The window is given the addresses of seeds and
// sheets.
struct Fixture {
    QTemporaryDir folder;
    RecordingSheetPreview sheets;
    ui::ScriptedPrompter prompter;
    ui::RecordingDesktop desktop;
    ui::FixedScreen screen{QSize(1024, 768), QRect(0, 0, 1024, 728)};
    FixedClock clock;
    test_support::SeedList seeds{std::vector<std::uint32_t>{}};  // 0 until a test sets seeds
    SilentMediaPlayer player;
    // Counts calls to the services' quit, which stands in for leaving the application.
    int quits = 0;
    std::unique_ptr<ShowWindow> w;
    // Made empty here, then bound to the window once the constructor has shown it.
    test_support::WindowDriver hands;

    explicit Fixture(bool music = true, const std::string& configText = {}) {
        // config.ini has to exist before the window is built. The loader tests rely on its
        // sections.
        if (!configText.empty()) {
            QFile config(folder.filePath(QStringLiteral("config.ini")));
            EXPECT_TRUE(config.open(QIODevice::WriteOnly));
            config.write(configText.data(), static_cast<qint64>(configText.size()));
        }
        if (music) {
            // Empty files are enough: the player only records the paths it is asked to play.
            QDir(folder.path()).mkpath(QStringLiteral("Music"));
            for (const char* f : {"Music/going.MP3", "Music/B1.mp3", "Music/Done.mp3"}) {
                QFile file(folder.filePath(QLatin1String(f)));
                EXPECT_TRUE(file.open(QIODevice::WriteOnly));
            }
        }
        ShowServices s = testing::windowServices(prompter, desktop, screen, player, clock,
                                                 folder.path() + QLatin1Char('/'));
        s.seeds = &seeds;
        s.sheetPreview = &sheets;
        s.timerScale = 1e6;  // the test drives every tick itself
        s.quit = [this] { ++quits; };
        // The window is built only after the config and music files exist in the folder.
        w = std::make_unique<ShowWindow>(s);
        w->show();
        hands = test_support::WindowDriver(w.get());
    }

    template <class T>
    T* find(const char* name) {
        return hands.find<T>(name);
    }
    // The current widget of the mainPages stack; pageName compares pages by object name.
    QWidget* page() { return find<QStackedWidget>("mainPages")->currentWidget(); }
    QString pageName() { return page()->objectName(); }
    void click(const char* button) { hands.click(find<QAbstractButton>(button)); }
    // Checks the widget's own hidden flag, so a panel counts as shown even when it isn't on
    // screen.
    bool shown(const char* name) { return !find<QWidget>(name)->isHidden(); }
    QTimer* timer(const char* name) { return find<QTimer>(name); }

    // A falsy write result means the file is in place. The path is returned for open().
    QString writeFile(const QString& name, const std::vector<std::string>& lines) {
        const QString path = folder.filePath(name);
        EXPECT_FALSE(
            defaultFileWriter().write(QFile::encodeName(path).toStdString(), jkBytes(lines)));
        return path;
    }
    // The queued path answers the file dialog that openButton raises. With nothing queued, that
    // dialog is cancelled.
    void open(const QString& path) {
        prompter.setNextFileName(path);
        click("openButton");
    }
    // Opens a file with G groups and enters the drawing page.
    void enterDrawing(int r, int b, int g) {
        open(writeFile(QStringLiteral("考务.jk"), iniLines(r, b, g)));
        ASSERT_EQ(pageName(), QStringLiteral("workspacePage"));
        beforeDrawing = w->geometry();
        click("drawRoomsButton");
        ASSERT_EQ(pageName(), QStringLiteral("drawingPage"));
    }
    void key(int k) {
        // Keys go to the drawing picture, which handles them on the drawing page.
        QTest::keyClick(find<QWidget>("drawingPicture"), static_cast<Qt::Key>(k), Qt::NoModifier);
    }
    // Starts a drawing, lets it take one step, stops it with a click and
    // skips the reveal with a second: the end panel shows next.
    void drawToTheEnd() {
        click("startDrawingButton");
        w->drawing().tick();
        // The pause keeps the first picture click from pairing with the Start click into a
        // double-click.
        testing::waitPastDoubleClick();
        QTest::mouseClick(find<QWidget>("drawingPicture"), Qt::LeftButton);
        QTest::mouseClick(find<QWidget>("drawingPicture"), Qt::LeftButton);
    }
    // The workspace geometry from just before the drawing page took the full screen.
    QRect beforeDrawing;
};

TEST(HallshowWindow, CoverOpensACompleteFileIntoTheWorkspace) {
    Fixture f;
    EXPECT_EQ(f.pageName(), QStringLiteral("coverPage"));
    // The cover is centred on the 1024 x 768 screen: (1024 - 668) / 2 = 178 and (768 - 377) / 2 =
    // 195.
    EXPECT_EQ(f.w->geometry(), QRect((1024 - 668) / 2, (768 - 377) / 2, 668, 377));
    EXPECT_TRUE(f.w->windowFlags().testFlag(Qt::FramelessWindowHint));
    EXPECT_FALSE(f.shown("banner"));

    f.click("openButton");  // dialog cancelled
    EXPECT_EQ(f.pageName(), QStringLiteral("coverPage"));
    // The open dialog is recorded even though it was cancelled.
    ASSERT_EQ(f.prompter.fileDialogs.size(), 1);
    EXPECT_EQ(f.prompter.fileDialogs[0].title,
              QStringLiteral("打开监考数据文件,由编辑端生成的 .jk 文件"));
    // The cancelled dialog left an entry in unanswered. Clearing it makes the final check cover
    // only the open that follows.
    f.prompter.unanswered.clear();

    f.open(f.writeFile(QStringLiteral("期末.jk"), iniLines(3, 1, 6)));
    EXPECT_TRUE(f.prompter.messages.isEmpty());
    EXPECT_EQ(f.pageName(), QStringLiteral("workspacePage"));
    // The workspace sits at the top left with a frame, inside the available 1024 x 728, and at
    // least 700 tall.
    EXPECT_EQ(f.w->frameGeometry().topLeft(), QPoint(0, 0));
    EXPECT_LE(f.w->width(), 1024);
    EXPECT_LE(f.w->height(), 728);
    EXPECT_GE(f.w->height(), 700);
    EXPECT_FALSE(f.w->windowFlags().testFlag(Qt::FramelessWindowHint));
    EXPECT_TRUE(f.shown("banner"));
    EXPECT_FALSE(f.w->statusBar()->isHidden());
    EXPECT_EQ(f.find<QLabel>("titleExamNameLine")->text(), QStringLiteral("期末考试"));
    EXPECT_EQ(f.find<QLabel>("titleExaminersLine")->text(),
              QStringLiteral("主考: 王主考     副主考: 李副"));
    // The settings section is the opened file's name in GBK; config loaders look up their section
    // by it.
    EXPECT_EQ(f.w->showDocument().settingsSection, gbk::lit("期末.jk"));
    // One anchor per group, six for this file.
    EXPECT_EQ(f.w->listLayout().anchor.size(), 6u);
    EXPECT_TRUE(f.prompter.unanswered.isEmpty());
}

TEST(HallshowWindow, OpenReportsWhatIsWrongAndStaysOnTheCover) {
    Fixture f;
    // This file fails the completeness check. The failure is reported as a critical message naming
    // the setting at fault.
    f.open(f.writeFile(QStringLiteral("a.jk"), iniLines(7, 0, 6)));
    ASSERT_EQ(f.prompter.messages.size(), 1);
    EXPECT_EQ(f.prompter.messages[0].caption, QStringLiteral("数据不完整"));
    EXPECT_EQ(f.prompter.messages[0].icon, QMessageBox::Critical);
    EXPECT_TRUE(f.prompter.messages[0].text.contains(QStringLiteral("\"正确的考场数设置\"")));
    EXPECT_EQ(f.pageName(), QStringLiteral("coverPage"));

    // A fourth argument of "abc" gives a file that can't be read at all, reported with a fixed
    // read/write error text.
    f.open(f.writeFile(QStringLiteral("b.jk"), iniLines(1, 0, 2, "abc")));
    ASSERT_EQ(f.prompter.messages.size(), 2);
    EXPECT_EQ(f.prompter.messages[1].caption, QStringLiteral("文件读写错误"));
    EXPECT_EQ(f.prompter.messages[1].text,
              QStringLiteral("\r\n      该文件无法正确地被解读.     \r\n"));
    EXPECT_EQ(f.pageName(), QStringLiteral("coverPage"));
}

TEST(HallshowWindow, StoredSettingsLoadersRunForTheFilesSection) {
    Fixture f(true, gbk::lit("[c.jk]\r\n监考组页列数=2\r\n"));
    std::vector<std::string> calls;
    // Loaders run in the order added, each given the section name and the parsed config.
    f.w->addConfigLoader([&](const std::string& section, const IniText& ini) {
        calls.push_back(section + "=" + ini.valueOr(section, gbk::lit("监考组页列数"), ""));
    });
    f.w->addConfigLoader([&](const std::string&, const IniText&) {
        calls.push_back("second");
        throw std::runtime_error("a colour that cannot be read");
    });
    // No section for this file: the loaders do not run.
    f.open(f.writeFile(QStringLiteral("d.jk"), iniLines(1, 0, 2)));
    // d.jk has no section in config.ini, so neither loader ran, and the file opened anyway.
    EXPECT_TRUE(calls.empty());
    EXPECT_EQ(f.pageName(), QStringLiteral("workspacePage"));

    // A fresh window for the case where the section exists; calls is shared and still empty.
    Fixture g(true, gbk::lit("[c.jk]\r\n监考组页列数=2\r\n"));
    g.w->addConfigLoader([&](const std::string& section, const IniText& ini) {
        calls.push_back(section + "=" + ini.valueOr(section, gbk::lit("监考组页列数"), ""));
    });
    g.w->addConfigLoader([&](const std::string&, const IniText&) {
        calls.push_back("second");
        throw std::runtime_error("a colour that cannot be read");
    });
    g.open(g.writeFile(QStringLiteral("c.jk"), iniLines(1, 0, 2)));
    // Both loaders ran in order, the first reading 2 from the c.jk section, before the second
    // threw.
    EXPECT_EQ(calls, (std::vector<std::string>{gbk::lit("c.jk") + "=2", "second"}));
    // A throwing loader is reported like an unreadable file, and the window stays on the cover.
    ASSERT_EQ(g.prompter.messages.size(), 1);
    EXPECT_EQ(g.prompter.messages[0].caption, QStringLiteral("文件读写错误"));
    EXPECT_EQ(g.pageName(), QStringLiteral("coverPage"));
}

TEST(HallshowWindow, TooSmallAScreenStopsOpeningAndTheDrawing) {
    Fixture f;
    f.enterDrawing(1, 0, 2);
    // Hidden, so no person can reach it: a click sent to it anyway is harmless.
    QTest::mouseClick(f.find<QAbstractButton>("drawAgainButton"), Qt::LeftButton);
    // The screen shrinks to 639 pixels wide after the drawing page is entered, so the size check
    // runs again at Start.
    f.screen = ui::FixedScreen(QSize(639, 768));
    f.click("startDrawingButton");
    ASSERT_FALSE(f.prompter.messages.isEmpty());
    EXPECT_EQ(f.prompter.messages.back().caption, QStringLiteral("分辨率"));
    EXPECT_EQ(f.prompter.messages.back().text,
              QStringLiteral("  程序需运行于640*480或更高的分辨率。请手工调整。"));
    // Start is refused: the drawing timer stays off and the lead panel remains.
    EXPECT_FALSE(f.timer("drawingTimer")->isActive());
    EXPECT_TRUE(f.shown("leadPanel"));

    Fixture g;
    g.screen = ui::FixedScreen(QSize(600, 480));
    g.click("openButton");
    // Below 640 x 480 the open is refused before any file dialog.
    EXPECT_TRUE(g.prompter.fileDialogs.isEmpty());
    EXPECT_EQ(g.prompter.messages.size(), 1);

    // Any screen from 640 x 480 up opens the file.
    Fixture h;
    // Exactly 640 x 480 passes, so the limit includes its edge.
    h.screen = ui::FixedScreen(QSize(640, 480));
    h.click("openButton");
    EXPECT_EQ(h.prompter.fileDialogs.size(), 1);
    EXPECT_TRUE(h.prompter.messages.isEmpty());
}

TEST(HallshowWindow, DrawingRunsFromLeadToResultAndBack) {
    Fixture f;
    f.enterDrawing(3, 1, 12);
    ShowWindow& w = *f.w;
    const QRect workspace = f.beforeDrawing;
    // The workspace rect is kept for the way back, and the drawing takes the whole screen, not
    // just its available part.
    EXPECT_EQ(w.savedWindowRect(), workspace);
    EXPECT_EQ(w.geometry(), QRect(0, 0, 1024, 768));
    EXPECT_FALSE(f.shown("banner"));
    EXPECT_TRUE(f.shown("leadPanel"));
    EXPECT_FALSE(f.shown("highlight"));
    // Entering the drawing page plays going.MP3 once. showMusic is 1 here and 0 when no Music
    // folder exists.
    ASSERT_EQ(f.player.played.size(), 1);
    EXPECT_TRUE(f.player.played[0].endsWith(QStringLiteral("Music/going.MP3")));
    EXPECT_EQ(f.player.showMusic, 1);
    // Before any reveal, the picture shows the plain canvas.
    EXPECT_EQ(w.drawingPicture(), w.drawingCanvas());

    // Lead: clicks, right button and letters do nothing.
    auto* img = f.find<QWidget>("drawingPicture");
    QTest::mouseClick(img, Qt::LeftButton);
    QTest::mouseClick(img, Qt::RightButton);
    f.key(Qt::Key_A);
    EXPECT_FALSE(f.shown("endPanel"));
    EXPECT_TRUE(f.shown("leadPanel"));
    EXPECT_EQ(f.pageName(), QStringLiteral("drawingPage"));

    // Running: every tick re-seeds and moves the highlight.
    f.seeds.setSeeds({seedFor(4, 12), seedFor(9, 12), seedFor(6, 12)});
    f.click("startDrawingButton");
    EXPECT_FALSE(f.shown("leadPanel"));
    EXPECT_TRUE(f.shown("highlight"));
    EXPECT_TRUE(f.timer("drawingTimer")->isActive());
    EXPECT_TRUE(f.player.played.last().endsWith(QStringLiteral("Music/B1.mp3")));
    w.drawing().tick();
    EXPECT_EQ(w.drawing().firstGroup(), 4);
    w.drawing().tick();
    EXPECT_EQ(w.drawing().firstGroup(), 9);
    // Two ticks took two seeds; the third seed is never used.
    EXPECT_EQ(f.seeds.taken(), 2u);
    // The drawing track repeats at its end.
    const auto playedBeforeLoop = f.player.played.size();
    // A position equal to the length means the track has ended, so the next tick starts it again
    // from 0.
    f.player.length = 1000;
    f.player.position = 1000;
    // seedFor(9, 12) keeps the highlight on index 9 for the rectangle check.
    f.seeds.setSeeds({seedFor(9, 12)});
    w.drawing().tick();
    EXPECT_EQ(f.player.played.size(), playedBeforeLoop + 1);
    EXPECT_EQ(f.player.position, 0);
    const ListLayout& l = w.listLayout();
    // The highlight covers group index 9's name. It starts at the anchor's x plus nameStart, 3
    // pixels above the anchor, and is nameWidth[9] wide and markHeight + 4 tall.
    const QRect mark(l.anchor[9].x + l.nameStart, l.anchor[9].y - 3, l.nameWidth[9],
                     l.markHeight + 4);
    EXPECT_EQ(f.find<QWidget>("highlight")->geometry(), mark);

    // A letter stops it on group 10.
    testing::waitPastDoubleClick();
    // Index 9 is the group shown as 10; shown numbers are indices plus one.
    f.key(Qt::Key_X);
    EXPECT_FALSE(f.timer("drawingTimer")->isActive());
    EXPECT_TRUE(f.timer("revealTimer")->isActive());
    EXPECT_EQ(f.timer("revealTimer")->interval(), 200 * 1000000);  // 2400 div 12, scaled
    EXPECT_EQ(w.drawing().firstGroup(), 9);
    // busy is already false after the stop, though the reveal timer runs.
    EXPECT_FALSE(w.drawing().busy());
    EXPECT_TRUE(f.player.played.last().endsWith(QStringLiteral("Music/Done.mp3")));
    // roomLabelsFor(9, 3, 1, 12) gives the labels with index 9 taking the first room, whose label
    // is "  1  ".
    EXPECT_EQ(w.drawing().roomLabels(), roomLabelsFor(9, 3, 1, 12));
    EXPECT_EQ(w.drawing().roomLabels()[9], "  1  ");

    // Revealing: keys do nothing, labels appear in table order.
    f.key(Qt::Key_Space);
    // The space key left the end panel closed.
    EXPECT_FALSE(f.shown("endPanel"));
    // Ten reveal steps move the picture off the plain canvas while the highlight stays.
    for (int step = 1; step <= 10; ++step) w.drawing().revealTick();
    EXPECT_TRUE(f.shown("highlight"));
    EXPECT_NE(w.drawingPicture(), w.drawingCanvas());
    w.drawing().revealTick();
    EXPECT_TRUE(f.shown("highlight"));  // held on the chosen group
    // A click during the reveal opens the end panel while the labels go on.
    QTest::mouseClick(img, Qt::LeftButton);
    EXPECT_TRUE(f.shown("endPanel"));
    EXPECT_TRUE(f.timer("revealTimer")->isActive());
    w.drawing().revealTick();
    w.drawing().revealTick();
    // With 12 groups the reveal timer stops after the thirteenth tick.
    EXPECT_EQ(w.drawing().revealStep(), 13);
    EXPECT_FALSE(f.timer("revealTimer")->isActive());

    // End panel: 返 回 is the default; right button reopens it.
    EXPECT_TRUE(f.find<QPushButton>("backToResultButton")->isDefault());
    EXPECT_EQ(f.find<QLabel>("recordStateLabel")->text(),
              QStringLiteral("当前的结果尚未保存， 请保存！ 以方便今后查看！"));
    // 返 回 hides the end panel, and the right button brings it back.
    f.click("backToResultButton");
    EXPECT_FALSE(f.shown("endPanel"));
    QTest::mouseClick(img, Qt::RightButton);
    EXPECT_TRUE(f.shown("endPanel"));
    f.key(Qt::Key_Escape);  // only from the lead state
    EXPECT_EQ(f.pageName(), QStringLiteral("drawingPage"));

    // Again: labels cleared, lead shown, the window stays full screen.
    const int playedBefore = static_cast<int>(f.player.played.size());
    // Again asks before discarding the result; Yes is queued.
    f.prompter.setNextAnswer(QMessageBox::Yes);
    f.click("drawAgainButton");
    EXPECT_TRUE(f.shown("leadPanel"));
    EXPECT_FALSE(f.shown("endPanel"));
    EXPECT_FALSE(f.shown("highlight"));
    EXPECT_EQ(w.drawing().revealStep(), 0);
    EXPECT_EQ(w.drawingPicture(), w.drawingCanvas());
    // Twelve empty labels, one per group.
    EXPECT_EQ(w.drawing().roomLabels(), std::vector<std::string>(12));
    EXPECT_EQ(f.player.played.size(), playedBefore + 1);
    // This is still the workspace rect from before the drawing.
    EXPECT_EQ(w.savedWindowRect(), workspace);

    // Esc from the lead returns to the workspace and its bounds.
    f.key(Qt::Key_Escape);
    EXPECT_EQ(f.pageName(), QStringLiteral("workspacePage"));
    EXPECT_EQ(w.geometry(), workspace);
    EXPECT_TRUE(f.shown("banner"));
    EXPECT_FALSE(f.w->windowFlags().testFlag(Qt::FramelessWindowHint));
    // Leaving the drawing page stops the music.
    EXPECT_NE(f.player.mode(), MediaPlayer::Mode::Playing);
    // No dialog in this test came without a queued answer.
    EXPECT_TRUE(f.prompter.unanswered.isEmpty());
}

TEST(HallshowWindow, StopRequestsWhileRunning) {
    struct Way {
        const char* what;
        std::function<void(Fixture&)> stop;
    };
    // Each way runs on a fresh window after one tick onto index 2.
    const std::vector<Way> ways = {
        {"click",
         [](Fixture& f) {
             // The pause keeps this click from pairing with the Start click into a double-click.
             testing::waitPastDoubleClick();
             QTest::mouseClick(f.find<QWidget>("drawingPicture"), Qt::LeftButton);
         }},
        {"right button",
         [](Fixture& f) {
             testing::waitPastDoubleClick();
             // A right-button press alone is enough; no release is sent.
             QTest::mousePress(f.find<QWidget>("drawingPicture"), Qt::RightButton);
         }},
        {"space",
         [](Fixture& f) {
             testing::waitPastDoubleClick();
             f.key(Qt::Key_Space);
         }},
        {"esc",
         [](Fixture& f) {
             testing::waitPastDoubleClick();
             f.key(Qt::Key_Escape);
         }},
        {"close request", [](Fixture& f) { EXPECT_FALSE(f.w->close()); }},
    };
    // Each way must stop on index 2 with the reveal running and the end panel closed. For the
    // close request, close returns false and the window stays visible.
    for (const Way& way : ways) {
        Fixture f;
        f.enterDrawing(1, 0, 3);
        f.seeds.setSeeds({seedFor(2, 3)});
        f.click("startDrawingButton");
        f.w->drawing().tick();
        way.stop(f);
        EXPECT_FALSE(f.timer("drawingTimer")->isActive()) << way.what;
        EXPECT_TRUE(f.timer("revealTimer")->isActive()) << way.what;
        EXPECT_EQ(f.w->drawing().firstGroup(), 2) << way.what;
        EXPECT_FALSE(f.shown("endPanel")) << way.what;
        EXPECT_EQ(f.pageName(), QStringLiteral("drawingPage")) << way.what;
        EXPECT_TRUE(f.w->isVisible()) << way.what;
    }
    // A double-click stops the drawing and opens the end panel.
    Fixture f;
    // A fresh window for the double-click case.
    f.enterDrawing(1, 0, 3);
    f.click("startDrawingButton");
    testing::waitPastDoubleClick();
    // A double-click's events: click, double-click, release.
    QTest::mouseClick(f.find<QWidget>("drawingPicture"), Qt::LeftButton);
    QTest::mouseDClick(f.find<QWidget>("drawingPicture"), Qt::LeftButton);
    QTest::mouseRelease(f.find<QWidget>("drawingPicture"), Qt::LeftButton);
    EXPECT_FALSE(f.timer("drawingTimer")->isActive());
    // The double-click both stops the drawing and opens the end panel.
    EXPECT_TRUE(f.shown("endPanel"));
    // Keys after the stop do not start anything.
    f.key(Qt::Key_A);
    // A key after the stop starts no new drawing.
    EXPECT_FALSE(f.timer("drawingTimer")->isActive());
}

TEST(HallshowWindow, OneGroupAndNoMusic) {
    Fixture f(false);
    // Fixture(false) makes no Music folder, so nothing is played.
    f.enterDrawing(1, 0, 1);
    EXPECT_TRUE(f.player.played.isEmpty());
    EXPECT_EQ(f.player.showMusic, 0);
    // With one group every seed maps to index 0, even 0xFFFFFFFF, since floor(0xFFFFFFFF x 1 /
    // 2^32) = 0.
    f.seeds.setSeeds({0xFFFFFFFFu, 12345});
    f.click("startDrawingButton");
    f.w->drawing().tick();
    f.w->drawing().tick();
    EXPECT_EQ(f.w->drawing().firstGroup(), 0);
    testing::waitPastDoubleClick();
    // Return stops the drawing like the other keys.
    f.key(Qt::Key_Return);
    EXPECT_EQ(f.w->drawing().roomLabels(), std::vector<std::string>{"  1  "});
    EXPECT_EQ(f.timer("revealTimer")->interval(), 2000000000);  // 2400 ms, scaled and capped
    f.w->drawing().revealTick();
    f.w->drawing().revealTick();
    // Two reveal ticks end the reveal for one group, just as thirteen do for twelve.
    EXPECT_FALSE(f.timer("revealTimer")->isActive());
    EXPECT_TRUE(f.shown("highlight"));  // fewer than ten steps: it stays
    EXPECT_TRUE(f.player.played.isEmpty());
}

TEST(HallshowWindow, SavesTheRecordOnceAndOpensIt) {
    Fixture f;
    f.enterDrawing(3, 1, 6);
    f.seeds.setSeeds({seedFor(4, 6)});
    f.drawToTheEnd();
    ASSERT_TRUE(f.shown("endPanel"));

    // Cancel: nothing changes.
    f.click("saveResultButton");
    // The second dialog after the open one. No name is queued, so it is cancelled.
    ASSERT_EQ(f.prompter.fileDialogs.size(), 2);
    const ui::FileDialogRequest& dialog = f.prompter.fileDialogs.last();
    EXPECT_EQ(dialog.title, QStringLiteral("将随机排布的结果，保存成文本文件"));
    // The proposed name comes from the exam name and the fixed clock's time.
    EXPECT_TRUE(dialog.proposedPath.endsWith(
        ui::toQString(proposedRecordName(gbk::lit("期末考试"), f.clock.t)) + ".txt"));
    EXPECT_FALSE(QFileInfo(dialog.proposedPath).fileName().contains(QLatin1Char('/')));
    // The first type writes UTF-8 with a BOM and the second writes GBK, as the two saves below
    // show.
    EXPECT_EQ(dialog.filter, QStringLiteral("文本文件 (*.txt);;GBK 文本 (旧版软件) (*.txt)"));
    EXPECT_TRUE(f.find<QPushButton>("saveResultButton")->isEnabled());
    f.prompter.unanswered.clear();

    // A write that fails is reported; the button stays for another try.
    f.prompter.setNextFileName(f.folder.filePath(QStringLiteral("no/such/folder/r.txt")));
    // Ok answers the error message that the failed write raises.
    f.prompter.setNextAnswer(QMessageBox::Ok);
    f.click("saveResultButton");
    // One message for the failed write.
    EXPECT_EQ(f.prompter.messages.size(), 1);
    EXPECT_TRUE(f.find<QPushButton>("saveResultButton")->isEnabled());
    EXPECT_TRUE(f.desktop.openedFiles.isEmpty());

    const QString path = f.folder.filePath(QStringLiteral("记录.txt"));
    f.prompter.setNextFileName(path);
    f.click("saveResultButton");
    // After a good save, the label shows the path. The button is disabled, so the same result
    // can't be saved twice, and the desktop opens the file.
    EXPECT_EQ(f.find<QLabel>("recordStateLabel")->text(), QStringLiteral("已保存为:\r\n") + path);
    EXPECT_FALSE(f.find<QPushButton>("saveResultButton")->isEnabled());
    EXPECT_EQ(f.desktop.openedFiles, QStringList{path});
    const auto utf8 = readWholeFile(QFile::encodeName(path).toStdString()).bytes;
    ASSERT_TRUE(utf8);
    // The expected record is rebuilt from index 4 at the clock's time, given in milliseconds.
    const DrawingResult expected = drawingResultAt(f.w->showDocument(), 4, f.clock.t * 1000);
    const std::string record = buildRecord(f.w->showDocument(), expected);
    // The file is a BOM followed by the UTF-8 form of the GBK record text.
    EXPECT_EQ(*utf8, "\xEF\xBB\xBF" + gbk::toUtf8(record));
    // Index 4 reads as group 5.
    EXPECT_NE(utf8->find("首考场的监考员组：第 5 号监考组\r\n"), std::string::npos);

    // A new drawing allows a new save; the second file type writes GBK.
    f.prompter.setNextAnswer(QMessageBox::Yes);
    f.click("drawAgainButton");
    EXPECT_TRUE(f.find<QPushButton>("saveResultButton")->isEnabled());
    f.seeds.setSeeds({seedFor(4, 6)});
    f.drawToTheEnd();
    ASSERT_TRUE(f.shown("endPanel"));
    const QString gbkPath = f.folder.filePath(QStringLiteral("记录-gbk.txt"));
    // Type index 1 picks the GBK file type.
    f.prompter.setNextFileName(gbkPath, 1);
    f.click("saveResultButton");
    const auto bytes = readWholeFile(QFile::encodeName(gbkPath).toStdString()).bytes;
    ASSERT_TRUE(bytes);
    EXPECT_FALSE(bytes->starts_with("\xEF\xBB\xBF"));
    EXPECT_NE(bytes->find(gbk::lit("首考场的监考员组：第 5 号监考组\r\n")), std::string::npos);
    // The GBK record names the data file by its full path.
    EXPECT_NE(bytes->find(gbk::lit("监考数据文件：") +
                          ui::toGbk(f.folder.filePath(QStringLiteral("考务.jk"))).bytes),
              std::string::npos);

    f.prompter.setNextAnswer(QMessageBox::Yes);
    f.click("drawAgainButton");
    EXPECT_TRUE(f.find<QPushButton>("saveResultButton")->isEnabled());
    // A new drawing resets the save state and its label.
    EXPECT_EQ(f.find<QLabel>("recordStateLabel")->text(),
              QStringLiteral("当前的结果尚未保存， 请保存！ 以方便今后查看！"));
    EXPECT_TRUE(f.prompter.unanswered.isEmpty());
}

// The drawing shows which roster it is made from, and a re-draw is asked for,
// logged and named in the record of the drawing that stands.
TEST(HallshowWindow, RedrawIsAskedLoggedAndRecordedAsDiscarded) {
    Fixture f;
    f.enterDrawing(3, 1, 6);
    // The fingerprint is taken from the roster facts of the shown document; the lead shows its
    // short form.
    const std::string fingerprint = rosterFingerprint(rosterFacts(f.w->showDocument()));
    EXPECT_EQ(f.find<QLabel>("leadFingerprint")->text(),
              QStringLiteral("名单指纹 ") + ui::toQString(shortFingerprint(fingerprint)));
    EXPECT_TRUE(f.find<QLabel>("leadFingerprint")->isVisible());
    // Runs one drawing onto index k through to the end panel.
    const auto stopOn = [&f](int k) {
        f.seeds.setSeeds({seedFor(k, 6)});
        f.click("startDrawingButton");
        f.w->drawing().tick();
        testing::waitPastDoubleClick();
        QTest::mouseClick(f.find<QWidget>("drawingPicture"), Qt::LeftButton);
        QTest::mouseClick(f.find<QWidget>("drawingPicture"), Qt::LeftButton);
        ASSERT_TRUE(f.shown("endPanel"));
    };
    // The log sits under draw-logs in the folder, named after the .jk file.
    const std::string logPath =
        QFile::encodeName(f.folder.filePath(QStringLiteral("draw-logs/考务.jk.draws.log")))
            .toStdString();
    // Counts log lines by newlines; a missing file counts as 0.
    const auto logLines = [&logPath] {
        const auto bytes = readWholeFile(logPath).bytes;
        return bytes ? static_cast<int>(std::count(bytes->begin(), bytes->end(), '\n')) : 0;
    };

    stopOn(1);
    // Each completed drawing adds one line, and a good write leaves the problem label hidden.
    EXPECT_EQ(logLines(), 1);
    EXPECT_FALSE(f.shown("drawLogProblemLabel"));
    // "No" keeps the result on the screen.
    f.prompter.setNextAnswer(QMessageBox::No);
    f.click("drawAgainButton");
    ASSERT_EQ(f.prompter.messages.size(), 1);
    EXPECT_EQ(f.prompter.messages[0].text, QStringLiteral("本次结果将作废，但会保留在抽签记录中"));
    // No keeps the end panel up and the lead hidden.
    EXPECT_TRUE(f.shown("endPanel"));
    EXPECT_FALSE(f.shown("leadPanel"));

    f.prompter.setNextAnswer(QMessageBox::Yes);
    f.click("drawAgainButton");
    EXPECT_TRUE(f.shown("leadPanel"));
    // Moves the fixed clock by 75 so the two drawings carry different times.
    f.clock.t += 75;
    stopOn(4);
    EXPECT_EQ(logLines(), 2);
    // The second line shows draw 2, index 4 as group 5, and the full fingerprint.
    EXPECT_NE(
        readWholeFile(logPath).bytes->find("\tdraw 2\tfirst group 5\tfingerprint " + fingerprint),
        std::string::npos);

    const QString path = f.folder.filePath(QStringLiteral("记录.txt"));
    f.prompter.setNextFileName(path);
    f.click("saveResultButton");
    const auto saved = readWholeFile(QFile::encodeName(path).toStdString()).bytes;
    ASSERT_TRUE(saved);
    // recordTextAsGbk turns the saved UTF-8 file back into GBK text for the searches below.
    const std::string record = recordTextAsGbk(*saved);
    EXPECT_NE(record.find(gbk::lit("抽签序号：2\r\n")), std::string::npos);
    // The record names the discarded first draw with its start time in milliseconds and its first
    // group, index 1 shown as 2.
    EXPECT_NE(record.find(gbk::lit("已作废：第 1 次抽签，") +
                          formatLocalMilliseconds(std::int64_t{testing::kTestStart} * 1000) +
                          gbk::lit("，首考场为第 2 号监考组\r\n")),
              std::string::npos);
    // checkRecord accepts the saved bytes against the same document.
    EXPECT_TRUE(checkRecord(*saved, f.w->showDocument()).matches);
    EXPECT_TRUE(f.prompter.unanswered.isEmpty());
}

// The end panel prints the results sheet and exports it as a PDF.
TEST(HallshowWindow, ResultsSheetIsPrintedAndExportedFromTheEndPanel) {
    Fixture f;
    f.enterDrawing(3, 1, 6);
    f.seeds.setSeeds({seedFor(4, 6)});
    f.drawToTheEnd();
    ASSERT_TRUE(f.shown("endPanel"));

    f.click("printResultButton");
    ASSERT_EQ(f.sheets.shown.size(), 1u);
    // The expected sheet is built from the same document and the session's result.
    const sheet::Sheet expected =
        resultsSheet(f.w->showDocument(), f.w->drawing().session().result());
    EXPECT_EQ(f.sheets.shown[0].title, expected.title);
    // Six rows for this six-group file.
    ASSERT_EQ(f.sheets.shown[0].rows.size(), 6u);
    EXPECT_EQ(f.sheets.shown[0].rows[0][1].text, "5");  // group 5 took the first room
    EXPECT_EQ(f.sheets.shown[0].footer, expected.footer);

    f.click("exportPdfButton");  // cancelled: nothing written
    ASSERT_EQ(f.prompter.fileDialogs.size(), 2);
    // The proposed PDF name ends in a fixed file name.
    EXPECT_TRUE(f.prompter.fileDialogs[1].proposedPath.endsWith(QStringLiteral("抽签结果.pdf")));
    f.prompter.unanswered.clear();
    const QString pdf = f.folder.filePath(QStringLiteral("公示单.pdf"));
    f.prompter.setNextFileName(pdf);
    f.click("exportPdfButton");
    const auto bytes = readWholeFile(QFile::encodeName(pdf).toStdString()).bytes;
    ASSERT_TRUE(bytes);
    // The written file begins with the PDF header and is opened on the desktop.
    EXPECT_TRUE(bytes->starts_with("%PDF"));
    EXPECT_EQ(f.desktop.openedFiles, QStringList{pdf});
    EXPECT_TRUE(f.prompter.unanswered.isEmpty());
}

// A log that cannot be written does not stop the drawing; the end panel says so.
TEST(HallshowWindow, DrawLogThatCannotBeWrittenIsShownOnTheEndPanel) {
    Fixture f;
    // A folder where the log file should be.
    QDir(f.folder.path()).mkpath(QStringLiteral("draw-logs/考务.jk.draws.log"));
    f.enterDrawing(1, 0, 2);
    f.drawToTheEnd();
    ASSERT_TRUE(f.shown("endPanel"));
    // The failed log write shows only on the end panel; the drawing itself reached its end.
    EXPECT_TRUE(f.shown("drawLogProblemLabel"));
    EXPECT_TRUE(f.find<QLabel>("drawLogProblemLabel")
                    ->text()
                    .startsWith(QStringLiteral("抽签记录未能写入：")));
}

// The saved path is shown whole in the end panel, however long and without
// blanks it is: every line fits the label, and together they hold the text.
TEST(HallshowWindow, SavedPathWrapsInsideTheEndPanel) {
    Fixture f;
    f.enterDrawing(3, 1, 6);
    f.drawToTheEnd();
    ASSERT_TRUE(f.shown("endPanel"));
    auto* label = qobject_cast<WrapAnywhereLabel*>(f.find<QLabel>("recordStateLabel"));
    ASSERT_TRUE(label);
    // The wrap width is the label's contents width, and it must exceed 200 for the check to mean
    // anything.
    const int width = label->contentsRect().width();
    ASSERT_GT(width, 200);
    const QString paths[] = {
        QStringLiteral("/home/exams/") + QString(40, QLatin1Char('x')) +
            QStringLiteral("_records_of_the_second_term/record.txt"),
        QStringLiteral("D:/考务/2026年秋季期末考试 (2026-12-13 01时10分18秒) 随机排布的记录.txt"),
    };
    for (const QString& path : paths) {
        const QString text = QStringLiteral("已保存为:\r\n") + path;
        // wrappedLines is static, so it can wrap text the label is not showing.
        const QStringList lines = WrapAnywhereLabel::wrappedLines(text, label->font(), width);
        ASSERT_GE(lines.size(), 2) << path.toStdString();
        // The caption line breaks at its CRLF.
        EXPECT_EQ(lines.first(), QStringLiteral("已保存为:"));
        // Joining the other lines without separators gives back the path, so no character is lost
        // or added.
        EXPECT_EQ(lines.mid(1).join(QString()), path);
        for (const QString& line : lines) {
            // Each line, trimmed, fits within the width.
            EXPECT_LE(label->fontMetrics().horizontalAdvance(line.trimmed()), width)
                << line.toStdString();
        }
    }
}

TEST(HallshowWindow, CloseRequestsAndExit) {
    Fixture f;
    EXPECT_TRUE(f.w->close());  // the cover closes without a question
    EXPECT_TRUE(f.prompter.messages.isEmpty());

    Fixture g;
    g.open(g.writeFile(QStringLiteral("x.jk"), iniLines(1, 0, 2)));
    g.w->show();
    g.prompter.setNextAnswer(QMessageBox::No);
    EXPECT_FALSE(g.w->close());
    ASSERT_EQ(g.prompter.messages.size(), 1);
    EXPECT_EQ(g.prompter.messages[0].caption, QStringLiteral("退出吗?"));
    // No is the default button, so a stray Return keeps the program open.
    EXPECT_EQ(g.prompter.messages[0].defaultButton, QMessageBox::No);
    EXPECT_EQ(g.pageName(), QStringLiteral("workspacePage"));
    g.prompter.setNextAnswer(QMessageBox::Yes);
    EXPECT_TRUE(g.w->close());

    Fixture h;
    h.enterDrawing(1, 0, 2);
    EXPECT_FALSE(h.w->close());  // lead: nothing happens
    EXPECT_TRUE(h.shown("leadPanel"));
    h.click("startDrawingButton");
    testing::waitPastDoubleClick();
    // The first key after the pause stops the drawing.
    h.key(Qt::Key_A);
    h.key(Qt::Key_A);  // a key after the stop does nothing
    EXPECT_FALSE(h.shown("endPanel"));
    // A click during the reveal opens the end panel.
    QTest::mouseClick(h.find<QWidget>("drawingPicture"), Qt::LeftButton);
    EXPECT_TRUE(h.shown("endPanel"));
    h.click("exitProgramButton");
    // Exit calls quit once, with no question asked.
    EXPECT_EQ(h.quits, 1);
    EXPECT_TRUE(h.prompter.messages.isEmpty());
}

TEST(HallshowWindow, HoverEffectsOnTheLeadPanel) {
    Fixture f;
    f.enterDrawing(1, 0, 2);
    QEvent enter(QEvent::Enter), leave(QEvent::Leave);
    // Enter and leave events are sent directly, with no mouse movement.
    QApplication::sendEvent(f.find<QWidget>("leadTitle"), &enter);
    EXPECT_TRUE(f.shown("leadEscapeTip"));
    QApplication::sendEvent(f.find<QWidget>("leadTitle"), &leave);
    EXPECT_FALSE(f.shown("leadEscapeTip"));
    QApplication::sendEvent(f.find<QWidget>("startDrawingButton"), &enter);
    // Hovering Start turns the how-to label red, and leaving turns it blue.
    EXPECT_TRUE(f.find<QLabel>("leadHowTo")->styleSheet().contains(QStringLiteral("red")));
    QApplication::sendEvent(f.find<QWidget>("startDrawingButton"), &leave);
    EXPECT_TRUE(f.find<QLabel>("leadHowTo")->styleSheet().contains(QStringLiteral("blue")));
}

// The window's one application-wide filter lays the drawing page out again
// whenever the page changes size.
TEST(HallshowWindow, DrawingPageFollowsItsSize) {
    Fixture f;
    f.enterDrawing(1, 0, 2);
    QWidget* page = f.find<QWidget>("drawingPage");
    // The picture fills the whole page.
    EXPECT_EQ(f.find<QWidget>("drawingPicture")->geometry(), page->rect());
    page->resize(900, 700);
    EXPECT_EQ(f.find<QWidget>("drawingPicture")->geometry(), QRect(0, 0, 900, 700));
    // The slide is 900 x 675 between bars of 12 pixels above and below; the
    // panels sit on it at its scale of 900 / 1024: the lead panel of 780 x 384
    // 48 pixels above the slide's foot, the end panel of 600 x 290 centred.
    EXPECT_EQ(f.find<QWidget>("leadPanel")->geometry(),
              QRect((900 - 686) / 2, 12 + 675 - 338 - 42, 686, 338));
    // Sizes round to nearest. For the lead panel, 780 x 900 / 1024 = 685.5 gives 686, 384 gives
    // 337.5 and so 338, and 48 gives 42. For the end panel, 600 gives 527 and 290 gives 255.
    EXPECT_EQ(f.find<QWidget>("endPanel")->geometry(),
              QRect((900 - 527) / 2, 12 + (675 - 255) / 2, 527, 255));
}

}  // namespace
}  // namespace orvane::hallshow
