/*
 * Runs hallshow's main window: one stack holds the cover, the workspace, the drawing page and the
 * playback page. The window frame switches between a centred cover, the screen's work area and
 * full screen. The constructor checks the services, builds the cover, the music page and the
 * drawing run, and leaves the heavy pages to DeferredBuild; they are built at once unless
 * deferPages is set. Opening a file runs openShowFile, then fileOpened, then showWorkspace. The
 * config loaders run in the order they were added, the slides' loader first. The app-wide event
 * filter and the player's completed hook are set here and undone in the destructor.
 */
#include "hallshow/shell/show_window.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFile>
#include <QFileInfo>
#include <QKeyEvent>
#include <QStackedWidget>
#include <QTimer>
#include <QVBoxLayout>
#include <stdexcept>

#include "hallshow/core/drawing_rules.h"
#include "hallshow/core/slide_fit.h"
#include "hallshow/shell/cover_page.h"
#include "hallshow/shell/drawing_page.h"
#include "hallshow/shell/drawing_run.h"
#include "hallshow/shell/help_page.h"
#include "hallshow/shell/media_player.h"
#include "hallshow/shell/playback_view.h"
#include "hallshow/shell/show_banner.h"
#include "hallshow/shell/show_screens.h"
#include "hallshow/shell/slide_show.h"
#include "ui_common/app_paths.h"
#include "ui_common/deferred_build.h"
#include "ui_common/desktop.h"
#include "ui_common/prompter.h"
#include "ui_common/qt_text.h"

namespace orvane::hallshow {

namespace {

const QString kTitle = QStringLiteral(" Orvane  V5.0");

}  // namespace

ShowWindow::ShowWindow(ShowServices services, QWidget* parent)
    : QMainWindow(parent),
      s_(std::move(services)),
      config_(QFile::encodeName(s_.configPath).toStdString()) {
    // Each of these six is dereferenced elsewhere in the window without a check, so a missing one
    // is refused here, at construction. sheetPreview may stay null.
    if (!s_.prompter || !s_.desktop || !s_.screen || !s_.clock || !s_.seeds || !s_.player) {
        throw std::invalid_argument("ShowWindow needs all its services");
    }
    // With no quit given, leaving the Qt event loop with code 0 ends the program.
    if (!s_.quit) s_.quit = [] { QCoreApplication::exit(0); };
    screens_ = std::make_unique<ShowScreens>(*s_.screen, s_.computerSettingsPath);
    setObjectName(QStringLiteral("showWindow"));
    setWindowTitle(kTitle);

    // The settings file; a missing one reads as empty, or as the seed file.
    if (!s_.configPath.isEmpty()) {
        // The settings file is loaded once, even before any file is open. With no seed path, an
        // empty string is passed.
        config_.load(s_.configSeedPath.isEmpty()
                         ? std::string()
                         : QFile::encodeName(s_.configSeedPath).toStdString());
    }
    // The slides' own settings are loaded first, before any other loader.
    addConfigLoader(
        [this](const std::string& section, const IniText&) { workspace_->loadSettings(section); });
    auto* central = new QWidget(this);
    auto* column = new QVBoxLayout(central);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);

    mainPages_ = new QStackedWidget(central);
    mainPages_->setObjectName(QStringLiteral("mainPages"));
    column->addWidget(mainPages_, 1);
    setCentralWidget(central);
    // The window takes the bounds of its mode, whatever its pages would like.
    column->setSizeConstraint(QLayout::SetNoConstraint);
    // layout() is the QMainWindow's own layout. Both it and the column must drop their size
    // constraint, or the pages' size hints would override the mode's bounds.
    layout()->setSizeConstraint(QLayout::SetNoConstraint);

    buildCover();

    music_ = new MusicPage(s_, this);
    DrawingRun::WindowHooks drawingHooks;
    drawingHooks.screenCheck = [this] { return screenCheck(); };
    drawingHooks.drawAgain = [this] { drawRoomsClicked(); };
    // DrawingRun keeps references to doc_, the music page and the layout. Its hooks call back into
    // this window for the screen check and for "draw again".
    drawing_ = new DrawingRun(s_, doc_, *music_, listStyle, std::move(drawingHooks), this);
    clockTimer_ = new QTimer(this);
    clockTimer_->setObjectName(QStringLiteral("clockTimer"));
    // One second, scaled by timerScale.
    clockTimer_->setInterval(scaled(1000));
    connect(clockTimer_, &QTimer::timeout, this, &ShowWindow::clockTick);
    // Cleared in the destructor, so the player never calls back into a destroyed window.
    s_.player->completed = [this] { trackEnded(); };
    // DeferredBuild runs addPages once. buildPages forces it, and openClicked and openAtStart call
    // buildPages before touching workspace_.
    pages_ = new ui::DeferredBuild(this, [this] { addPages(); });
    if (!s_.deferPages) buildPages();

    startOnCover();
    // The window sees every key before its controls, and the pointer and
    // resize events of the drawing and music pages, through this one filter
    // (eventFilter ignores everything until the pages are built).
    qApp->installEventFilter(this);
    // A projector plugged in or out while the workspace shows: the banner
    // offers the screens there are now.
    auto screensChanged = [this] {
        // The list is refreshed only while the workspace shows. showWorkspace and endSlideClicked
        // set the screens again when it next comes to the front.
        if (pagesBuilt() && mainPages_->currentWidget() == workspace_) {
            workspace_->banner()->setScreens(screens_->names(), screens_->chosen());
        }
    };
    connect(qApp, &QGuiApplication::screenAdded, this, screensChanged);
    connect(qApp, &QGuiApplication::screenRemoved, this, screensChanged);
}

void ShowWindow::buildPages() {
    pages_->ensure();
}

bool ShowWindow::pagesBuilt() const {
    return pages_->built();
}

void ShowWindow::addPages() {
    // Blank list and drawing pictures until a file is opened (3 MB, so not
    // before the first paint).
    listCanvas_ = QImage(kSlideWidth, kSlideHeight, QImage::Format_RGB32);
    listCanvas_.fill(Qt::white);
    // QImage shares its data implicitly, so the two canvases cost one buffer until either one is
    // painted.
    drawingCanvas_ = listCanvas_;
    loadSlidePictures();
    buildWorkspace();
    buildDrawingPage();
    buildPlaybackPage();
    // One tick at once, so the clock is right without waiting the first full second.
    clockTick();
    clockTimer_->start();
}

ShowWindow::~ShowWindow() {
    // Undoes the filter installed in the constructor.
    qApp->removeEventFilter(this);
    s_.player->completed = nullptr;
}

int ShowWindow::scaled(int ms) const {
    return scaledInterval(s_, ms);
}

void ShowWindow::addConfigLoader(ConfigLoader loader) {
    configLoaders_.push_back(std::move(loader));
}

const ShowLook& ShowWindow::showLook() const {
    // workspace_ and drawingPage_ are null until the pages are built, so these accessors need
    // buildPages to have run.
    return workspace_->look();
}

int ShowWindow::previewTag() const {
    return workspace_->previewTag();
}

std::optional<TitleLine> ShowWindow::selectedTitleLine() const {
    return workspace_->selectedTitleLine();
}

const QImage& ShowWindow::drawingPicture() const {
    return drawingPage_->picture();
}

bool ShowWindow::onDrawingPage() const {
    return mainPages_->currentWidget() == drawingPage_;
}

// ---------------------------------------------------------------- pages

void ShowWindow::buildCover() {
    coverPage_ = new CoverPage;
    connect(coverPage_, &CoverPage::openClicked, this, &ShowWindow::openClicked);
    connect(coverPage_, &CoverPage::quitClicked, this, &ShowWindow::quitClicked);
    connect(coverPage_, &CoverPage::helpClicked, this, &ShowWindow::helpClicked);
    mainPages_->addWidget(coverPage_);
}

void ShowWindow::buildDrawingPage() {
    drawingPage_ = drawing_->buildPage(layout_);
    mainPages_->addWidget(drawingPage_);
}

// The pages are switched by the program only; start on the cover.
void ShowWindow::startOnCover() {
    showCover();
}

void ShowWindow::showCover() {
    mainPages_->setCurrentWidget(coverPage_);
    // The banner and the status bar exist once the other pages are built.
    if (pagesBuilt()) {
        workspace_->showBars(false);
    }
    coverShown();
}

void ShowWindow::coverShown() {
    const QSize screen = s_.screen->size();
    const QSize cover = CoverPage::kSize;
    // The cover is centred on the screen. For a 1920×1080 screen and a cover of 800×600, its
    // top-left corner is (560, 240).
    frame_.setMode(true, QRect(QPoint((screen.width() - cover.width()) / 2,
                                      (screen.height() - cover.height()) / 2),
                               cover));
}

void ShowWindow::showWorkspace() {
    mainPages_->setCurrentWidget(workspace_);
    // The screens may have changed while another page showed, so the banner gets the current list
    // each time the workspace returns.
    workspace_->banner()->setScreens(screens_->names(), screens_->chosen());
    workspace_->showBars(true);
    workspace_->showAgain();
    // The list slide is rendered once per opened file; openShowFile sets rendered_ back to false.
    if (!rendered_) renderListSlide();
}

void ShowWindow::enterFullScreen() {
    workspace_->showBars(false);
    // The show's screen is found from the operator's window area, taken before the frame goes full
    // screen.
    frame_.enterFullScreen(screens_->showArea(operatorArea()));
}

QRect ShowWindow::operatorArea() const {
    // While full screen, geometry() is the show screen's area, so the saved rectangle stands for
    // where the operator's window is.
    return frame_.fullScreen() ? frame_.savedRect() : geometry();
}

void ShowWindow::endSlideClicked() {
    // The show and the drawing stop before the frame leaves full screen and the workspace returns
    // with its bars and screen list.
    slideShow_->end();
    drawing_->leave();
    frame_.leaveFullScreen();
    mainPages_->setCurrentWidget(workspace_);
    workspace_->banner()->setScreens(screens_->names(), screens_->chosen());
    workspace_->showBars(true);
}

bool ShowWindow::screenCheck() {
    // When the screen is too small, the user is warned and every caller stops.
    if (screens_->largeEnough(operatorArea())) return true;
    s_.prompter->message(this, {QMessageBox::Warning, QStringLiteral("分辨率"),
                                QStringLiteral("  程序需运行于%1*%2或更高的分辨率。请手工调整。")
                                    .arg(kMinimumShowWidth)
                                    .arg(kMinimumShowHeight),
                                QMessageBox::Ok, QMessageBox::Ok});
    return false;
}

// ---------------------------------------------------------------- opening

void ShowWindow::openClicked() {
    buildPages();
    // A second file is refused once one is open. The screen is checked before the dialog is shown.
    if (fileOpen_ || !screenCheck()) return;
    ui::FileDialogRequest request;
    request.title = QStringLiteral("打开监考数据文件,由编辑端生成的 .jk 文件");
    request.filter = QStringLiteral("监考数据文件 (*.jk)");
    request.defaultSuffix = QStringLiteral("jk");
    const QString path = s_.prompter->openFileName(this, request);
    // A cancelled dialog gives an empty path.
    if (path.isEmpty()) return;
    if (!openShowFile(path)) return;
    fileOpened();
}

void ShowWindow::fileOpened() {
    fileOpen_ = true;
    coverPage_->hideButtons();
    frame_.setMode(false, s_.screen->workArea());
    showWorkspace();
}

bool ShowWindow::openAtStart(const QString& path, bool showAtOnce) {
    buildPages();
    if (fileOpen_ || !screenCheck()) return false;
    // A name relative to where hallshow was started becomes a whole path, as
    // the open dialog gives: the record and the draw log name the file.
    if (!openShowFile(QFileInfo(path).absoluteFilePath())) return false;
    fileOpened();
    if (showAtOnce) playShowClicked();
    return true;
}

bool ShowWindow::openShowFile(const QString& path) {
    LoadResult loaded = loadShowDocumentFile(QFile::encodeName(path).toStdString());
    // The name of the file as the user sees it, whatever the file system's encoding.
    loaded.doc.filePath = ui::toGbk(path).bytes;
    loaded.doc.settingsSection = settingsSectionFor(loaded.doc.filePath);
    // Fields read so far keep their values, as the next load overwrites them.
    doc_ = std::move(loaded.doc);
    // Each title line is set only when its field was read, so an empty field leaves the current
    // text.
    if (!doc_.examName.empty()) {
        workspace_->setTitleText(TitleLine::Title, ui::toQString(doc_.examName));
    }
    if (!doc_.chiefExaminer.empty()) {
        workspace_->setTitleText(TitleLine::Examiners, ui::toQString(doc_.examinerLine()));
    }
    // On any failure status, doc_ has already been replaced but fileOpen_ stays false, so the
    // cover and its open button remain.
    switch (loaded.status) {
        case LoadStatus::Unreadable:
            showReadError();
            return false;
        case LoadStatus::Incomplete:
            quitForMissingItem(loaded.missingItem);
            return false;
        case LoadStatus::TooManyGroups:
            s_.prompter->message(this, {QMessageBox::Critical, QStringLiteral("监考员组数过多"),
                                        ui::toQString(tooManyGroupsMessage(doc_.groupCount)),
                                        QMessageBox::Ok, QMessageBox::Ok});
            return false;
        case LoadStatus::Ok:
            break;
    }
    // The list layout is reset and sized to one entry per group. rendered_ is cleared so
    // showWorkspace renders the new list.
    layout_ = ListLayout{};
    layout_.anchor.resize(doc_.groupCount);
    layout_.nameWidth.resize(doc_.groupCount);
    rendered_ = false;
    // Any exception thrown by a config loader counts as an unreadable file.
    try {
        loadConfigIni();
    } catch (...) {
        showReadError();
        return false;
    }
    return true;
}

void ShowWindow::showReadError() {
    s_.prompter->message(this, {QMessageBox::Critical, QStringLiteral("文件读写错误"),
                                QStringLiteral("\r\n      该文件无法正确地被解读.     \r\n"),
                                QMessageBox::Ok, QMessageBox::Ok});
}

void ShowWindow::quitForMissingItem(const std::string& item) {
    s_.prompter->message(
        this, {QMessageBox::Critical, QStringLiteral("数据不完整"),
               ui::toQString(missingItemMessage(item)), QMessageBox::Ok, QMessageBox::Ok});
}

void ShowWindow::loadConfigIni() {
    // When the settings file has no section for this data file, none of the loaders runs.
    if (!config_.hasSection(doc_.settingsSection)) return;
    for (const ConfigLoader& loader : configLoaders_) loader(doc_.settingsSection, config_.ini());
}

void ShowWindow::quitClicked() {
    // The large images and name lists are dropped before the quit hook runs.
    releaseDocument();
    s_.quit();
}

void ShowWindow::helpClicked() {
    // An empty dataFolder falls back to the per-user data folder.
    const QString folder =
        s_.dataFolder.isEmpty() ? ui::writableFolder(ui::UserFolder::Data) : s_.dataFolder;
    showHelpPage(this, folder, *s_.desktop, *s_.prompter);
}

void ShowWindow::releaseDocument() {
    // Assigning empty images frees both canvas buffers.
    listCanvas_ = QImage();
    drawingCanvas_ = QImage();
    lastRender_ = RenderedList();
    drawing_->releaseLabels();
    doc_.teacherNamesA.clear();
    doc_.teacherNamesB.clear();
    doc_.customRoomNames.clear();
}

// The player's notice that a track has reached its end; also run by the
// slide show's tick. Not while the drawing's result is revealed.
void ShowWindow::trackEnded() {
    if (drawing_->revealStep() > 0) return;
    MediaPlayer& player = *s_.player;
    const qint64 length = player.lengthMs();
    // A track of unknown or zero length is left alone. A track at its end is paused, sent back to
    // 0 and played again, so it loops.
    if (length > 0 && trackAtEnd(player.positionMs(), length)) {
        player.pause();
        player.seek(0);
        player.play();
    }
}

}  // namespace orvane::hallshow
