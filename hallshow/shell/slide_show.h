#pragma once
// The slide show and the preview on the full-screen playback page: the
// PlaybackSession with its timer, the title slide copied from the editor at
// playback size, the list rendered afresh, and the end page.

#include <QObject>
#include <functional>

#include "hallshow/core/slide_timing.h"
#include "hallshow/shell/double_click_guard.h"
#include "hallshow/shell/show_services.h"

class QStackedWidget;
class QTimer;

namespace orvane::hallshow {

class PlaybackView;
class Workspace;
struct SlidePictures;

class SlideShow : public QObject {
    Q_OBJECT
  public:
    // What the show asks of the window.
    struct WindowHooks {
        std::function<void()> renderList;  // the list slide from the open file
        std::function<void()> leave;       // back to the workspace
    };
    // services and workspace belong to the window and outlive the show; the
    // playback page goes into pages, the window's stack of pages.
    SlideShow(const ShowServices& services, Workspace& workspace, QStackedWidget& pages,
              const SlidePictures& pictures, WindowHooks hooks, QObject* parent);

    PlaybackView* page() const { return page_; }
    int tickCounter() const { return session_.counter(); }

    // The show from its first slide, its timer running.
    void startShow();
    // One slide (1 to 4) until a click or Esc.
    void startPreview(int slide);
    // The slide the show or preview stands at, on the page.
    void showCurrentSlide();
    void tick();
    void slideClicked();
    void escape();
    void end();

  private:
    void showSlide(PlaybackPage page);
    void titleShown();

    const ShowServices& s_;
    Workspace& workspace_;
    QStackedWidget& pages_;
    WindowHooks hooks_;
    PlaybackSession session_;
    PlaybackView* page_ = nullptr;
    QTimer* slideTimer_ = nullptr;
    // The second click of a double-click on a slide lands on the end page.
    DoubleClickGuard afterEndPage_;
};

}  // namespace orvane::hallshow
