#include "hallshow/shell/window_frame.h"

#include <QEvent>
#include <QWidget>
#include <QWindow>

namespace orvane::hallshow {

void WindowFrame::setMode(bool frameless, const QRect& bounds) {
    const bool visible = window_.isVisible();
    if (window_.windowFlags().testFlag(Qt::FramelessWindowHint) != frameless) {
        window_.setWindowFlag(Qt::FramelessWindowHint, frameless);
    }
    framedBounds_.reset();
    window_.setGeometry(bounds);
    if (visible) window_.show();
    if (!frameless) {
        // The frame exists only once the window is shown with it, and a
        // window manager may report it later still: fitFrame runs again when
        // it does (windowEvent).
        framedBounds_ = bounds;
        fitFrame();
    }
}

// Fits the whole window, frame included, into the bounds of the framed mode.
void WindowFrame::fitFrame() {
    if (!framedBounds_) return;
    QWindow* handle = window_.windowHandle();
    const QMargins frame = handle ? handle->frameMargins() : QMargins();
    fittedFrame_ = frame;
    const QRect inside = framedBounds_->marginsRemoved(frame);
    if (window_.geometry() != inside) window_.setGeometry(inside);
}

void WindowFrame::enterFullScreen(const QRect& screen) {
    framedBounds_.reset();
    if (!fullScreen_) savedRect_ = window_.geometry();
    fullScreen_ = true;
    setMode(true, screen);
}

void WindowFrame::leaveFullScreen() {
    fullScreen_ = false;
    if (window_.windowFlags().testFlag(Qt::FramelessWindowHint)) {
        window_.setWindowFlag(Qt::FramelessWindowHint, false);
    }
    window_.setGeometry(savedRect_);  // the window's own area, as remembered
    window_.show();
}

void WindowFrame::windowEvent(const QEvent& event) {
    if (framedBounds_ && (event.type() == QEvent::Move || event.type() == QEvent::Resize) &&
        window_.windowHandle() && window_.windowHandle()->frameMargins() != fittedFrame_) {
        fitFrame();
    }
}

}  // namespace orvane::hallshow
