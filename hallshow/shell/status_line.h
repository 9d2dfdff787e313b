#pragma once
// The status bar under the workspace: the tip of the editor page shown, the
// settings controls of the show, and whether the settings reach config.ini.

#include <QStatusBar>
#include <optional>

#include "shared/atomic_file.h"

class QLabel;

namespace orvane::hallshow {

class StatusLine : public QStatusBar {
    Q_OBJECT
  public:
    explicit StatusLine(QWidget* parent = nullptr);

    void showPageTip(const QString& tip);
    // A settings file that cannot be written keeps the settings for this run
    // only; the line says so until a later write succeeds.
    void showSettingsState(const std::optional<FileError>& lastWriteError);
    // A control of the show's settings, placed before the settings state.
    void addSettingsControl(QWidget* control);

  private:
    QLabel* pageTipLabel_ = nullptr;
    QLabel* settingsStateLabel_ = nullptr;
    int settingsControls_ = 0;
};

}  // namespace orvane::hallshow
