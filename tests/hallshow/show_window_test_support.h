#pragma once
// Helpers the hallshow window tests share.

#include <QDir>
#include <QGuiApplication>
#include <QProcess>
#include <QStackedWidget>
#include <QString>
#include <QStyleHints>
#include <QTest>
#include <ctime>
#include <memory>

#include "hallshow/shell/drawing_run.h"
#include "hallshow/shell/media_player.h"
#include "hallshow/shell/show_window.h"
#include "hallshow/shell/slide_show.h"
#include "shared/local_time.h"
#include "shared/random.h"
#include "tests/support/fixed_clock.h"
#include "tests/support/window_driver.h"
#include "ui_common/desktop.h"
#include "ui_common/scripted_prompter.h"

namespace orvane::hallshow::testing {

// The moment every window test starts at.
inline constexpr std::time_t kTestStart = 1780000000;

// A clock standing at kTestStart until a test moves it.
class FixedClock : public test_support::FixedClock {
  public:
    FixedClock() : test_support::FixedClock(kTestStart) {}
};

// The services of a window under test: the given fakes, counting seeds, the
// program folder (ending with "/") with its config.ini, and a quit that does
// nothing. Tests change what they need afterwards.
inline ShowServices windowServices(ui::Prompter& prompter, ui::Desktop& desktop, ui::Screen& screen,
                                   MediaPlayer& player, const Clock& clock,
                                   const QString& programFolder) {
    ShowServices s;
    s.prompter = &prompter;
    s.desktop = &desktop;
    s.screen = &screen;
    s.clock = &clock;
    s.seeds = &counterSeedSource();
    s.player = &player;
    s.programFolder = programFolder;
    s.configPath = programFolder + QStringLiteral("config.ini");
    s.drawLogFolder = programFolder + QStringLiteral("draw-logs/");
    s.dataFolder = programFolder;
    s.quit = [] {};
    return s;
}

// A window with its fakes, opened on file through the cover's Open button as
// the user does; the test gives every timer tick itself.
struct OpenedWindow {
    ui::ScriptedPrompter prompter;
    ui::RecordingDesktop desktop;
    ui::FixedScreen screen{QSize(1024, 768), QRect(0, 0, 1024, 728)};
    FixedClock clock;
    SilentMediaPlayer player;
    std::unique_ptr<ShowWindow> w;
    test_support::WindowDriver hands;

    OpenedWindow(const QString& programFolder, const QString& file) {
        ShowServices s = windowServices(prompter, desktop, screen, player, clock, programFolder);
        s.timerScale = 1e6;
        w = std::make_unique<ShowWindow>(s);
        w->show();
        hands = test_support::WindowDriver(w.get());
        prompter.setNextFileName(file);
        click("openButton");
    }

    template <class T = QWidget>
    T* find(const char* name) {
        return hands.find<T>(name);
    }
    // A click at a place of the control (its centre when none is given).
    void click(const char* name, QPoint at = {}) { hands.click(name, at); }
    QString pageName() { return find<QStackedWidget>("mainPages")->currentWidget()->objectName(); }
};

// Waits until a click can no longer be the second click of a double-click
// (the window holds such clicks back right after "开 始" and on the end page).
using test_support::waitPastDoubleClick;

// Screenshot of the whole X screen into dir/name.png, after the window settled
// (walk-throughs that run only when screenshots are asked for).
inline void shoot(const QString& dir, const QString& name, int settleMs = 300) {
    QTest::qWait(settleMs);
    QProcess::execute(QStringLiteral("import"),
                      {QStringLiteral("-window"), QStringLiteral("root"),
                       QDir(dir).filePath(name + QStringLiteral(".png"))});
}

}  // namespace orvane::hallshow::testing
