#pragma once
// Helpers the hallshow window tests share.

#include <QDir>
#include <QGuiApplication>
#include <QProcess>
#include <QString>
#include <QStyleHints>
#include <QTest>
#include <ctime>

#include "hallshow/shell/show_window.h"
#include "shared/local_time.h"
#include "shared/random.h"
#include "tests/support/fixed_clock.h"

namespace orvane::hallshow::testing {

// A clock that stands still at a set moment.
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
    s.quit = [] {};
    return s;
}

// Waits until a click can no longer be the second click of a double-click
// (the window holds such clicks back right after "开 始" and on the end page).
inline void waitPastDoubleClick() {
    QTest::qWait(QGuiApplication::styleHints()->mouseDoubleClickInterval() + 60);
}

// Screenshot of the whole X screen into dir/name.png, after the window settled
// (walk-throughs that run only when screenshots are asked for).
inline void shoot(const QString& dir, const QString& name, int settleMs = 300) {
    QTest::qWait(settleMs);
    QProcess::execute(QStringLiteral("import"),
                      {QStringLiteral("-window"), QStringLiteral("root"),
                       QDir(dir).filePath(name + QStringLiteral(".png"))});
}

}  // namespace orvane::hallshow::testing
