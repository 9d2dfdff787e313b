#pragma once
// The main window of hallshow. It owns the services, the open file, the list
// render and the pages (the cover, the Workspace with the slides' look and
// its settings, the full-screen playback run by SlideShow and the drawing run
// by DrawingRun), switches between them and sets the window's mode for each.

#include <QImage>
#include <QMainWindow>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "hallshow/core/list_layout.h"
#include "hallshow/core/music_choice.h"
#include "hallshow/core/show_document.h"
#include "hallshow/core/show_settings.h"
#include "hallshow/core/slide_look.h"
#include "hallshow/shell/list_background.h"
#include "hallshow/shell/music_page.h"
#include "hallshow/shell/show_services.h"
#include "hallshow/shell/window_frame.h"
#include "hallshow/shell/workspace.h"
#include "hallshow/slides/list_render.h"
#include "shared/ini_text.h"

class QStackedWidget;
class QTimer;

namespace orvane::ui {
class DeferredBuild;
}  // namespace orvane::ui

namespace orvane::hallshow {

class CoverPage;
class DrawingPage;
class ShowScreens;
class DrawingRun;
class SlideShow;
class PlaybackView;

class ShowWindow : public QMainWindow {
    Q_OBJECT
  public:
    explicit ShowWindow(ShowServices services, QWidget* parent = nullptr);
    ~ShowWindow() override;

    // Stored presentation settings are applied by loaders that the slide
    // settings register here; each gets the opened file's section name (GBK)
    // and the settings text. They run in the order registered, only when the
    // section exists; an exception ends the load as a read error.
    using ConfigLoader = std::function<void(const std::string& section, const IniText& config)>;
    void addConfigLoader(ConfigLoader loader);

    // The list's look; the slide settings change it, then render again.
    ListStyle listStyle;
    // Renders the list slide and the drawing background from the open file.
    void renderListSlide();

    const ShowDocument& showDocument() const { return doc_; }
    DrawingRun& drawing() { return *drawing_; }
    SlideShow& slideShow() { return *slideShow_; }
    bool fileOpen() const { return fileOpen_; }
    const QImage& listCanvas() const { return listCanvas_; }
    const QImage& drawingCanvas() const;   // made from the last render when first asked for
    const QImage& drawingPicture() const;  // what the drawing page shows
    const ListLayout& listLayout() const { return layout_; }
    // Whether every page has been built (see ShowServices::deferPages).
    bool pagesBuilt() const;
    // The window's area (without its frame) before it went full screen.
    QRect savedWindowRect() const { return frame_.savedRect(); }
    ShowScreens& screens() { return *screens_; }

    // The open command's checks and load for a file given on the command
    // line; with showAtOnce the slide show starts right after. Whether the
    // file opened.
    bool openAtStart(const QString& path, bool showAtOnce);

    // The slides' look as the editor holds it, and the confirmed music.
    const ShowLook& showLook() const;
    const MusicNumbers& musicNumbers() const { return music_->choices().confirmed(); }
    const MusicChoices& musicChoices() const { return music_->choices(); }
    MusicPage& music() { return *music_; }
    const ConfigIni& configIni() const { return config_; }
    int previewTag() const;
    // The title line the title toolbar acts on; none while nothing is selected.
    std::optional<TitleLine> selectedTitleLine() const;

  public slots:
    // Builds the pages after the cover, the slide pictures they show and the
    // clock of the title slides, once.
    void buildPages();
    // Cover and workspace.
    void coverShown();
    void openClicked();
    void quitClicked();
    void helpClicked();
    void showCover();
    void showWorkspace();
    void enterFullScreen();
    void endSlideClicked();
    void drawRoomsClicked();
    void playShowClicked();
    void previewPageClicked();
    void clockTick();

    // Music.
    void trackEnded();

  protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void startOnCover();
    void buildCover();
    void addPages();
    void buildWorkspace();
    void buildDrawingPage();
    bool screenCheck();
    QRect operatorArea() const;  // the window's own area, also while full screen
    bool openShowFile(const QString& path);
    void fileOpened();
    void quitForMissingItem(const std::string& item);
    void loadConfigIni();
    void showReadError();
    bool keyPressed(int key, const QString& text);
    void releaseDocument();
    int scaled(int ms) const;
    bool onDrawingPage() const;

    void buildPlaybackPage();
    void loadSlidePictures();
    // Renders the list again when the show's screen needs another size.
    void renderForShowScreen();

    ShowServices s_;
    ConfigIni config_;
    std::vector<ConfigLoader> configLoaders_;
    bool fileOpen_ = false;
    ui::DeferredBuild* pages_ = nullptr;  // builds every page after the cover (addPages)
    WindowFrame frame_{*this};
    std::unique_ptr<ShowScreens> screens_;
    double renderedScale_ = 0;  // device pixels per slide pixel of the last render
    ShowDocument doc_;

    QImage listCanvas_;
    mutable QImage drawingCanvas_;
    RenderedList lastRender_;  // what the drawing canvas is made from
    ListLayout layout_;
    bool rendered_ = false;

    DrawingRun* drawing_ = nullptr;
    SlideShow* slideShow_ = nullptr;  // the show or preview on the playback page

    QStackedWidget* mainPages_ = nullptr;
    CoverPage* coverPage_ = nullptr;
    Workspace* workspace_ = nullptr;
    DrawingPage* drawingPage_ = nullptr;

    MusicPage* music_ = nullptr;  // the music tab and page
    SlidePictures pictures_;      // decoded once when the pages are built
    ListBackground listBackground_{s_.programFolder};

    PlaybackView* playbackPage_ = nullptr;
    QTimer* clockTimer_ = nullptr;
};

}  // namespace orvane::hallshow
