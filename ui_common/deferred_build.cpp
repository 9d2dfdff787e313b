/*
 * Runs a window's deferred build once: either on demand through ensure(), or queued right after
 * the window's first paint, which an event filter catches before it stops watching the window.
 */
#include "ui_common/deferred_build.h"

#include <QEvent>
#include <QWidget>

#include "ui_common/startup_probe.h"

namespace orvane::ui {

DeferredBuild::DeferredBuild(QWidget* window, std::function<void()> build)
    : QObject(window), build_(std::move(build)), exitMode_(exitAfterShownMode()) {
    window->installEventFilter(this);
}

void DeferredBuild::ensure() {
    // The state check makes the build run only once; a call made from inside build_ finds the
    // state Building and returns.
    if (state_ != State::Waiting) return;
    state_ = State::Building;
    build_();
    state_ = State::Built;
    // In mode 2 the report needs both the build and the paint, so whichever of them finishes
    // second sends it.
    if (exitMode_ == 2 && painted_) reportReadyAndQuit();
}

bool DeferredBuild::eventFilter(QObject* watched, QEvent* event) {
    // Only the window is watched, and only until its first paint.
    if (event->type() == QEvent::Paint && !painted_) {
        painted_ = true;
        watched->removeEventFilter(this);
        if (exitMode_ == 1 || (exitMode_ == 2 && built())) {
            reportReadyAndQuit();
        } else if (!built()) {
            // Once this paint is on screen.
            QMetaObject::invokeMethod(this, &DeferredBuild::ensure, Qt::QueuedConnection);
        }
    }
    return QObject::eventFilter(watched, event);
}

}  // namespace orvane::ui
