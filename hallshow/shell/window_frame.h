#pragma once
// The modes of hallshow's window: frameless and centred on the cover, framed
// in the work area on the workspace, full screen on the playback and drawing
// pages, and back to the area it had before the full screen.

#include <QMargins>
#include <QRect>
#include <optional>

class QEvent;
class QWidget;

namespace orvane::hallshow {

class WindowFrame {
  public:
    explicit WindowFrame(QWidget& window) : window_(window) {}

    // bounds are those of the whole window, its frame included.
    void setMode(bool frameless, const QRect& bounds);
    // The whole of a screen (its area on the desktop), remembering the
    // window's area first.
    void enterFullScreen(const QRect& screen);
    // Framed again in the area remembered.
    void leaveFullScreen();
    // A move or resize of the window: a frame that a window manager reports
    // after the window was shown is fitted then.
    void windowEvent(const QEvent& event);
    // The window's area (without its frame) before it went full screen.
    QRect savedRect() const { return savedRect_; }
    bool fullScreen() const { return fullScreen_; }

  private:
    void fitFrame();

    QWidget& window_;
    bool fullScreen_ = false;
    QRect savedRect_;
    // The area the framed window fits into, frame included (the work area),
    // while the frame may still change; and the frame it was last fitted with.
    std::optional<QRect> framedBounds_;
    QMargins fittedFrame_;
};

}  // namespace orvane::hallshow
