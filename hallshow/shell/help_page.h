#pragma once
// hallshow's help page: carried inside the program, written into a folder
// the user may write and shown in the system's browser.

#include <QString>

class QWidget;

namespace orvane::ui {
class Desktop;
class Prompter;
}  // namespace orvane::ui

namespace orvane::hallshow {

inline constexpr const char* kHelpPageFileName = "hallshow-help.html";

// Writes the page into `folder` (ending in "/") when it is missing or older
// than the one in the program, then opens it. A page that cannot be written
// or shown is reported in a message box; nothing else changes.
void showHelpPage(QWidget* parent, const QString& folder, ui::Desktop& desktop,
                  ui::Prompter& prompter);

}  // namespace orvane::hallshow
