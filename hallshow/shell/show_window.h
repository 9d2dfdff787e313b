#pragma once
// The main window of hallshow. It owns the pages (the cover, the workspace
// with the slide chooser, the music tab and the slide editor pages, the
// full-screen playback and drawing), the open file, the slides' look with its
// settings, and the drawing and playback sessions; the pages show what it
// tells them and report the user's acts.

#include <QImage>
#include <QMainWindow>
#include <QMargins>
#include <QRect>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "hallshow/core/arrangement_record.h"
#include "hallshow/core/drawing_session.h"
#include "hallshow/core/list_layout.h"
#include "hallshow/core/music_choice.h"
#include "hallshow/core/show_document.h"
#include "hallshow/core/show_settings.h"
#include "hallshow/core/slide_editor.h"
#include "hallshow/core/slide_look.h"
#include "hallshow/core/slide_timing.h"
#include "hallshow/shell/double_click_guard.h"
#include "hallshow/shell/music_page.h"
#include "hallshow/shell/show_services.h"
#include "hallshow/slides/list_render.h"
#include "shared/ini_text.h"
#include "shared/local_time.h"
#include "shared/random.h"

class QFrame;
class QLabel;
class QPushButton;
class QStackedWidget;
class QTabWidget;
class QTimer;

namespace orvane::ui {
class DeferredBuild;
class Desktop;
class Prompter;
class Screen;
}  // namespace orvane::ui

namespace orvane::hallshow {

class CoverPage;
class DrawingPage;
class ListEditorPage;
class PictureEditorPage;
class PlaybackView;
class SlideChooser;
class TitleEditorPage;
class ClickLabel;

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
    const std::vector<std::string>& roomLabels() const { return drawing_.roomLabels(); }
    int firstGroup() const { return drawing_.firstGroup(); }
    int revealStep() const { return drawing_.revealStep(); }
    bool busy() const { return drawing_.busy(); }
    bool fileOpen() const { return fileOpen_; }
    const QImage& listCanvas() const { return listCanvas_; }
    const QImage& drawingCanvas() const { return drawingCanvas_; }
    const QImage& drawingPicture() const;  // what the drawing page shows
    const ListLayout& listLayout() const { return layout_; }
    // The drawing's two timers, for the timing probe.
    QTimer* drawingTimer() const { return drawingTimer_; }
    QTimer* revealTimer() const { return revealTimer_; }
    // Whether every page has been built (see ShowServices::deferPages).
    bool pagesBuilt() const;
    // The window's area (without its frame) before it went full screen.
    QRect savedWindowRect() const { return savedRect_; }

    // The slides' look as the editor holds it, and the confirmed music.
    const ShowLook& showLook() const { return look_; }
    const MusicNumbers& musicNumbers() const { return music_->choices().confirmed(); }
    const MusicChoices& musicChoices() const { return music_->choices(); }
    MusicPage& music() { return *music_; }
    const ConfigIni& configIni() const { return config_; }
    int tickCounter() const { return session_.counter(); }
    int previewTag() const { return previewTag_; }
    // The title line the title toolbar acts on; none while nothing is selected.
    std::optional<TitleLine> selectedTitleLine() const { return selectedLine_; }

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
    // Drawing.
    void drawRoomsClicked();
    void startDrawingClicked();
    void drawingTick();
    void drawingPictureClicked();
    void revealTick();
    void drawAgainClicked();
    void exitProgramClicked();
    // Record.
    void saveResultClicked();

    // Playback.
    void playShowClicked();
    void previewPageClicked();
    void slideTick();
    void playbackTitleClicked();
    void playbackTitleShown();
    void playbackListShown();
    void clockTick();

    // Slide editor.
    void titleLineClicked(int line);  // TitleLine as a number
    void titlePictureClicked();
    void titleFontChanged();
    void titleFontSizeChanged();
    void titleBoldClicked();
    void titleItalicClicked();
    void titleUnderlineClicked();
    void titleAlignChosen(Align align);
    void titleColourChanged(const QColor& c);
    void titleIndentChanged();
    void titleDurationChanged();
    void listDurationChanged();
    void refreshListThumbnail();
    void thumbnailClicked(int slide);
    void slideChooserShown();
    void workspaceTabChanged(int index);

    // Music.
    void trackEnded();

  protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void startOnCover();
    void buildCover();
    void addPages();
    void buildBanner();
    void buildStatusBar();
    void buildWorkspace();
    void buildDrawingPage();
    bool screenCheck();
    bool openShowFile(const QString& path);
    void quitForMissingItem(const std::string& item);
    void loadConfigIni();
    void showReadError();
    void setWindowMode(bool frameless, const QRect& bounds);
    void fitFrame();
    bool keyPressed(int key, const QString& text);
    // Runs the drawing and reveal timers as the drawing session says.
    void syncDrawingTimers();
    bool writeRecord(const QString& path, QString* error);
    void logDrawing();
    void releaseDocument();
    int scaled(int ms) const;
    bool onDrawingPage() const;

    // Slides (show_window_slides.cpp).
    void buildPlaybackPage();
    void buildEditorPages();
    void loadSlidePictures();
    void refreshListBackground();
    void showPlaybackSlide(PlaybackPage page);
    SettingsSection section();
    void writeKey(ShowKey key, const std::string& value);
    void writeKey(ShowKey key, int value);
    void showConfigState();
    void loadSlideSettings(const std::string& sectionName);
    void applyLookToControls();
    void applyTitleLine(TitleLine line);
    void fitExamNameBoxes();
    void enableTitleToolbar(bool enabled);
    void showSelectedLineInToolbar();
    void changeSelectedLine(const std::function<void(TitleLineLook&)>& change, TitleAttr attr);
    void renderListWith(std::optional<int> minimumOffset);
    void connectTitleEditor();
    void connectListEditor();
    PictureEditorPage* picturePage(int n) const;  // n: 3 or 4
    void pictureSliderChanged(int n);
    void setPictureSlide(int n, bool enabled);
    void showRightPage(EditorPage page);
    void setBannerButtonsEnabled(bool enabled);
    ClickLabel* titleLabel(TitleLine line) const;
    void musicConfirmed(const MusicNumbers& numbers);

    ShowServices s_;
    ConfigIni config_;
    std::vector<ConfigLoader> configLoaders_;
    bool fileOpen_ = false;
    bool fullScreen_ = false;
    ui::DeferredBuild* pages_ = nullptr;  // builds every page after the cover (addPages)
    QRect savedRect_;
    // The area the framed window fits into, frame included (the work area),
    // while the frame may still change; and the frame it was last fitted with.
    std::optional<QRect> framedBounds_;
    QMargins fittedFrame_;
    ShowDocument doc_;

    QImage listCanvas_, drawingCanvas_;
    ListLayout layout_;
    bool rendered_ = false;

    DrawingSession drawing_;
    // The second click of a double-click on "开 始" lands on the picture.
    DoubleClickGuard afterStart_;
    // The second click of a double-click on a slide lands on the end page.
    DoubleClickGuard afterEndPage_;

    // Controls, named as their objectName.
    QFrame* banner_ = nullptr;
    QPushButton* previewPageButton_ = nullptr;
    QPushButton* playShowButton_ = nullptr;
    QPushButton* drawRoomsButton_ = nullptr;
    QStackedWidget* mainPages_ = nullptr;
    CoverPage* coverPage_ = nullptr;
    QWidget* workspacePage_ = nullptr;
    DrawingPage* drawingPage_ = nullptr;
    QLabel* pageTipLabel_ = nullptr;
    QLabel* settingsStateLabel_ = nullptr;

    QTimer* drawingTimer_ = nullptr;
    QTimer* revealTimer_ = nullptr;

    // Slides state.
    ShowLook look_ = startupLook();
    MusicPage* music_ = nullptr;  // the music tab and page
    PlaybackSession session_;     // the show or preview on the playback page
    int previewTag_ = 1;
    std::optional<TitleLine> selectedLine_;
    // The slide pictures, decoded once when the pages are built; the list's
    // background is painted under every render of the list.
    QImage titlePicture_, listBackground_, picture3_, picture4_;
    QString listBackgroundStamp_;  // file, time and size the list background was read from

    // Playback page.
    PlaybackView* playbackPage_ = nullptr;
    QTimer* slideTimer_ = nullptr;
    QTimer* clockTimer_ = nullptr;

    // Slide editor page.
    QTabWidget* workspaceTabs_ = nullptr;
    SlideChooser* slideChooserTab_ = nullptr;
    QWidget* musicChooserTab_ = nullptr;
    QStackedWidget* editorPages_ = nullptr;
    QWidget* musicPage_ = nullptr;
    TitleEditorPage* titleEditorPage_ = nullptr;
    ListEditorPage* listEditorPage_ = nullptr;
    PictureEditorPage* picture1EditorPage_ = nullptr;
    PictureEditorPage* picture2EditorPage_ = nullptr;
};

}  // namespace orvane::hallshow
