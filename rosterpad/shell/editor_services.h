#pragma once
// What the editor's window needs from the world outside it.

#include <QString>

#include "shared/local_time.h"
#include "shared/random.h"

namespace orvane::ui {
class Clipboard;
class Desktop;
class Prompter;
class Screen;
class SheetPreview;
}  // namespace orvane::ui

namespace orvane::rosterpad {

// The outside world the window talks to; main() passes the real ones, tests fakes.
struct EditorServices {
    ui::Prompter& prompter;
    ui::Desktop& desktop;
    const ui::Screen& screen;
    ui::Clipboard& clipboard;
    const Clock& clock;
    // Seeds of the random tools' shuffles.
    SeedSource& seeds;
    // Where the demo files and the help page are written; empty for
    // ui::writableFolder(UserFolder::Data).
    QString dataFolder;
    // Build only the cover at first and the main page right after the
    // window's first paint (or when first needed), so that the window shows
    // at once. Off by default: tests get both pages from the constructor.
    bool deferMainPage = false;
    // Printing's preview; null for Qt's print preview dialog.
    ui::SheetPreview* sheetPreview = nullptr;
};

}  // namespace orvane::rosterpad
