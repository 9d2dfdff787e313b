#pragma once
// The screens hallshow runs on: which one the show, the preview and the
// drawing go full screen on (chosen in the workspace and remembered for this
// computer, not per file), how large the slides are drawn there, and the
// check that it is large enough.

#include <QList>
#include <QRect>
#include <QStringList>
#include <memory>

namespace orvane::ui {
class Screen;
}

namespace orvane::hallshow {

class ConfigIni;

class ShowScreens {
  public:
    // settingsPath: the computer's settings file (see ShowServices); empty
    // keeps the choice in memory.
    ShowScreens(const ui::Screen& screen, const QString& settingsPath);
    ~ShowScreens();

    // 0 automatic (the screen the window is not on), i the screen i (1 based).
    int chosen() const { return chosen_; }
    void choose(int chosen);
    // "屏幕1 1920×1080" for every screen, the primary one first.
    QStringList names() const;

    // The desktop area of the screen the show goes on, for a window whose
    // own area (before it went full screen) is windowArea.
    QRect showArea(const QRect& windowArea) const;
    // Device pixels per slide pixel on that screen: the fit of the slides
    // times the screen's pixel ratio.
    double pixelScale(const QRect& windowArea) const;
    // Whether the show fits on that screen.
    bool largeEnough(const QRect& windowArea) const;

  private:
    int showIndex(const QRect& windowArea) const;

    const ui::Screen& screen_;
    std::unique_ptr<ConfigIni> settings_;
    int chosen_ = 0;
};

}  // namespace orvane::hallshow
