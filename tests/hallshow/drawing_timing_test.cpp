/*
 * Checks the drawing-timing probe. summarize reduces a list of millisecond samples to count,
 * median, 99th percentile, minimum and maximum, using nearest rank. DrawingTimingProbe is attached
 * to a live ShowWindow. It records tick intervals, work time and CPU time for a fixed number of
 * ticks, then times the reveal. FastWindow runs the window on the real event loop and system clock
 * with timers scaled down. The probe test runs two drawings, each started and stopped a different
 * way, and checks the counts and the report after each.
 */
#include "hallshow/shell/drawing_timing.h"

#include <gtest/gtest.h>

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include "hallshow/shell/media_player.h"
#include "hallshow/shell/show_window.h"
#include "shared/atomic_file.h"
#include "shared/local_time.h"
#include "tests/hallshow/show_window_test_support.h"
#include "tests/hallshow_core/show_test_files.h"
#include "ui_common/desktop.h"
#include "ui_common/scripted_prompter.h"

namespace orvane::hallshow {
namespace {

TEST(DrawingTiming, SummaryTakesNearestRankPercentiles) {
    struct Case {
        std::vector<double> ms;
        TimingSummary want;
    };
    std::vector<double> hundred;
    // The samples go in descending, so summarize has to sort them itself.
    for (int i = 100; i >= 1; --i) hundred.push_back(i);  // unsorted on purpose
    // Nearest rank takes the value at rank ceil(p x n) in sorted order. For 20, 25, 30 the median
    // is rank ceil(1.5) = 2, giving 25, and p99 is rank ceil(2.97) = 3, giving 30. For 1 to 100
    // the ranks are 50 and 99, and an empty list gives all zeros.
    const Case cases[] = {
        {{}, {0, 0, 0, 0, 0}},
        {{7.5}, {1, 7.5, 7.5, 7.5, 7.5}},
        {{30, 20, 25}, {3, 25, 30, 20, 30}},
        {hundred, {100, 50, 99, 1, 100}},
    };
    for (const Case& c : cases) {
        const TimingSummary s = summarize(c.ms);
        EXPECT_EQ(s.count, c.want.count);
        EXPECT_DOUBLE_EQ(s.median, c.want.median) << c.ms.size();
        EXPECT_DOUBLE_EQ(s.p99, c.want.p99) << c.ms.size();
        EXPECT_DOUBLE_EQ(s.min, c.want.min);
        EXPECT_DOUBLE_EQ(s.max, c.want.max);
    }
}

// The window on the real event loop with its timers five times faster.
struct FastWindow {
    QTemporaryDir folder;
    ui::ScriptedPrompter prompter;
    ui::RecordingDesktop desktop;
    ui::FixedScreen screen{QSize(1024, 768)};
    SilentMediaPlayer player;
    std::unique_ptr<ShowWindow> w;

    FastWindow() {
        ShowServices s = testing::windowServices(prompter, desktop, screen, player, systemClock(),
                                                 folder.path() + QLatin1Char('/'));
        // Every interval is scaled to a fifth, so the reveal step checked below comes out as 80
        // ms.
        s.timerScale = 0.2;
        w = std::make_unique<ShowWindow>(s);
        w->show();
        const QString path = folder.filePath(QStringLiteral("t.jk"));
        EXPECT_FALSE(defaultFileWriter().write(QFile::encodeName(path).toStdString(),
                                               testing::jkBytes(testing::iniLines(3, 1, 6))));
        prompter.setNextFileName(path);
        // openClicked is called directly; the path queued in the prompter answers its dialog.
        w->openClicked();
        EXPECT_TRUE(w->fileOpen());
    }
};

TEST(DrawingTiming, ProbeMeasuresEachDrawingOnItsOwn) {
    FastWindow f;
    // The probe records 8 ticks, then emits ticksRecorded.
    auto* probe = new DrawingTimingProbe(f.w.get(), 8);
    QSignalSpy ticks(probe, &DrawingTimingProbe::ticksRecorded);
    QSignalSpy reveal(probe, &DrawingTimingProbe::revealFinished);
    auto* picture = f.w->findChild<QWidget*>(QStringLiteral("drawingPicture"));
    ASSERT_TRUE(picture);

    for (int drawing = 0; drawing < 2; ++drawing) {
        if (drawing == 0)
            f.w->drawRoomsClicked();
        else {
            // Again asks before discarding the standing result, so a Yes is queued first.
            f.prompter.setNextAnswer(QMessageBox::Yes);  // the first result is discarded
            f.w->drawing().againClicked();
        }
        f.w->drawing().startClicked();
        // Ticks come from the real timer, so the test waits up to 5 s for the eighth.
        ASSERT_TRUE(ticks.wait(5000));
        EXPECT_EQ(probe->tickIntervalsMs().size(), 8u);
        EXPECT_EQ(probe->tickWorkMs().size(), 8u);
        EXPECT_EQ(probe->tickCpuMs().size(), 8u);
        // Each interval lies between two separate ticks, so none can be zero.
        for (double v : probe->tickIntervalsMs()) EXPECT_GT(v, 0);
        // The first drawing is stopped directly, the second by a click that
        // the probe notices on its own.
        if (drawing == 0) {
            // pictureClicked is called directly rather than through an event, so markStop tells
            // the probe where the stop falls.
            probe->markStop();
            f.w->drawing().pictureClicked();
        } else {
            // Without this pause the click could pair with the click on Start into a double-click.
            testing::waitPastDoubleClick();  // not the rest of a double-click on "开 始"
            QTest::mouseClick(picture, Qt::LeftButton);
        }
        // The reveal must finish within 5 s of real time.
        ASSERT_TRUE(reveal.wait(5000));
        EXPECT_EQ(f.w->drawing().revealStep(), 6);
        EXPECT_EQ(probe->revealGroups(), 6);
        // 2400 / 6 = 400 ms per group, and 400 x 0.2 = 80.
        EXPECT_EQ(probe->revealIntervalMs(), 80);  // 2400 div 6, five times faster
        EXPECT_GT(probe->revealTotalMs(), 0);
        const QString report = probe->report();
        EXPECT_TRUE(report.contains(QStringLiteral("tick intervals: 8,"))) << report.toStdString();
        EXPECT_TRUE(report.contains(QStringLiteral("reveal: 6 groups every 80 ms")))
            << report.toStdString();
    }
    // One ticksRecorded per drawing, so the probe started a fresh count for the second drawing.
    EXPECT_EQ(ticks.size(), 2);
}

}  // namespace
}  // namespace orvane::hallshow
