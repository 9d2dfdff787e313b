#pragma once
// What hallshow's window and its pages use from outside; tests pass their own.

#include <QString>
#include <functional>

#include "shared/local_time.h"
#include "shared/random.h"

namespace orvane::ui {
class Desktop;
class Prompter;
class Screen;
class SheetPreview;
}  // namespace orvane::ui

namespace orvane::hallshow {

class MediaPlayer;

struct ShowServices {
    ui::Prompter* prompter = nullptr;
    ui::Desktop* desktop = nullptr;
    // The print preview of the results sheet; none: Qt's print preview dialog.
    ui::SheetPreview* sheetPreview = nullptr;
    ui::Screen* screen = nullptr;
    const Clock* clock = nullptr;
    SeedSource* seeds = nullptr;
    MediaPlayer* player = nullptr;
    QString programFolder;  // ends with "/"; music/ and images/ beside the program
    QString configPath;     // the presentation settings file
    // The folder of the draw logs (every completed drawing, per file); empty
    // for none.
    QString drawLogFolder;
    QString dataFolder;  // ends with "/"; the help page's; empty: the per-user one
    // Where a config.ini that does not exist yet takes its first content from
    // (the one beside a read-only program); empty for none.
    QString configSeedPath;
    // The settings of this computer rather than of a file (the show's
    // screen), in the per-user folder; empty: kept in memory only.
    QString computerSettingsPath;
    // Multiplies every timer interval; tests that drive the ticks themselves
    // make it large so that no real tick interferes.
    double timerScale = 1.0;
    // Ends the program at once ("退出程序" on the drawing's end panel).
    std::function<void()> quit;
    // Build only the cover at first and the other pages right after the
    // window's first paint (or when first needed), so that the window shows
    // at once. Off by default: tests get every page from the constructor.
    bool deferPages = false;
};

// A timer interval in milliseconds as the services scale it, at most the
// largest interval a timer takes.
int scaledInterval(const ShowServices& services, int ms);

}  // namespace orvane::hallshow
