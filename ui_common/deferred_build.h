#pragma once
// The part of a window that its first screen does not show, built right after
// that screen has been painted, so the window appears at once; or built at
// once by ensure() when a command needs it earlier. It also serves the
// start-up benchmark (ORVANE_EXIT_AFTER_SHOWN, see startup_probe.h): mode 1
// reports after the first paint without building, mode 2 once both the
// paint and the build are done.

#include <QObject>
#include <functional>

class QWidget;

namespace orvane::ui {

class DeferredBuild : public QObject {
  public:
    // Watches window's first paint; build runs once, from ensure() or after
    // that paint. Nothing is built by the constructor.
    DeferredBuild(QWidget* window, std::function<void()> build);

    void ensure();
    // Done building (false while the build is running).
    bool built() const { return state_ == State::Built; }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    enum class State { Waiting, Building, Built };

    std::function<void()> build_;
    State state_ = State::Waiting;
    bool painted_ = false;
    int exitMode_;
};

}  // namespace orvane::ui
