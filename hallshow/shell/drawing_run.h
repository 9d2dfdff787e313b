#pragma once
// The public drawing of rooms as it runs on the drawing page: the lead panel,
// the jumping highlight, the stop, the reveal of the room labels, the end
// panel and the record. It drives the DrawingSession with the drawing's two
// timers and the music; the window switches to the page and back.

#include <QImage>
#include <QObject>
#include <functional>
#include <string>
#include <vector>

#include "hallshow/core/drawing_session.h"
#include "hallshow/shell/double_click_guard.h"
#include "hallshow/shell/show_services.h"
#include "shared/text_encoding.h"

class QTimer;

namespace orvane::hallshow {

class DrawingPage;
class MusicPage;
struct ListLayout;
struct ListStyle;
struct ShowDocument;

class DrawingRun : public QObject {
    Q_OBJECT
  public:
    // What the drawing asks of the window.
    struct WindowHooks {
        std::function<bool()> screenCheck;  // the show's screen, or a warning
        std::function<void()> drawAgain;    // the lead panel of a new drawing
    };
    // services, doc, music and style belong to the window and outlive the run;
    // window is the parent of its dialogs.
    DrawingRun(const ShowServices& services, const ShowDocument& doc, const MusicPage& music,
               const ListStyle& style, WindowHooks hooks, QWidget* window);
    // The page, built with the window's other pages.
    DrawingPage* buildPage(const ListLayout& layout);

    const DrawingSession& session() const { return session_; }
    const std::vector<std::string>& roomLabels() const { return session_.roomLabels(); }
    int firstGroup() const { return session_.firstGroup(); }
    int revealStep() const { return session_.revealStep(); }
    bool busy() const { return session_.busy(); }
    // The two timers, for the timing probe.
    QTimer* drawingTimer() const { return drawingTimer_; }
    QTimer* revealTimer() const { return revealTimer_; }

    // A new drawing over this background, with the music of the lead panel;
    // showLead once the page shows.
    void enter(const QImage& background);
    void showLead();
    void leave();
    void releaseLabels() { session_.releaseLabels(); }
    void startClicked();  // "开 始"
    void tick();
    void pictureClicked();
    void revealTick();
    void againClicked();
    void exitClicked();
    void saveResultClicked();
    // The results sheet: Qt's print preview, or a PDF file.
    void printResultClicked();
    void exportPdfClicked();
    // A key or a character on the page while the drawing runs; whether it was used.
    bool keyPressed();

  private:
    // Runs the drawing and reveal timers as the session says.
    void syncTimers();
    bool writeRecord(const QString& path, TextEncoding encoding, QString* error);
    // Appends the latest drawing to the file's draw log.
    void logDrawing();

    const ShowServices& s_;
    const ShowDocument& doc_;
    const MusicPage& music_;
    const ListStyle& style_;
    WindowHooks hooks_;
    QWidget* window_;
    DrawingSession session_;
    DrawingPage* page_ = nullptr;
    QTimer* drawingTimer_ = nullptr;
    QTimer* revealTimer_ = nullptr;
    // The second click of a double-click on "开 始" lands on the picture.
    DoubleClickGuard afterStart_;
};

}  // namespace orvane::hallshow
