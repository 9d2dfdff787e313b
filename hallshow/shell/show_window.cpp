#include "hallshow/shell/show_window.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFile>
#include <QFileInfo>
#include <QFrame>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QStackedWidget>
#include <QStatusBar>
#include <QTimer>
#include <QVBoxLayout>
#include <QWindow>
#include <stdexcept>

#include "hallshow/core/drawing_rules.h"
#include "hallshow/shell/cover_page.h"
#include "hallshow/shell/drawing_page.h"
#include "hallshow/shell/drawing_widgets.h"
#include "hallshow/shell/help_page.h"
#include "hallshow/shell/media_player.h"
#include "hallshow/shell/playback_view.h"
#include "hallshow/shell/slide_chooser.h"
#include "hallshow/shell/slide_widgets.h"
#include "hallshow/shell/window_parts.h"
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
    if (!s_.prompter || !s_.desktop || !s_.screen || !s_.clock || !s_.seeds || !s_.player) {
        throw std::invalid_argument("ShowWindow needs all its services");
    }
    if (!s_.quit) s_.quit = [] { QCoreApplication::exit(0); };
    setObjectName(QStringLiteral("showWindow"));
    setWindowTitle(kTitle);

    // The settings file; a missing one reads as empty, or as the seed file.
    if (!s_.configPath.isEmpty()) {
        config_.load(s_.configSeedPath.isEmpty()
                         ? std::string()
                         : QFile::encodeName(s_.configSeedPath).toStdString());
    }
    // The slides' own settings are loaded first, before any other loader.
    addConfigLoader(
        [this](const std::string& section, const IniText&) { loadSlideSettings(section); });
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
    layout()->setSizeConstraint(QLayout::SetNoConstraint);

    buildCover();

    drawingTimer_ = new QTimer(this);
    drawingTimer_->setObjectName(QStringLiteral("drawingTimer"));
    drawingTimer_->setInterval(scaled(kDrawingTickMs));
    connect(drawingTimer_, &QTimer::timeout, this, &ShowWindow::drawingTick);
    revealTimer_ = new QTimer(this);
    revealTimer_->setObjectName(QStringLiteral("revealTimer"));
    connect(revealTimer_, &QTimer::timeout, this, &ShowWindow::revealTick);
    slideTimer_ = new QTimer(this);
    slideTimer_->setObjectName(QStringLiteral("slideTimer"));
    slideTimer_->setInterval(scaled(1000));
    connect(slideTimer_, &QTimer::timeout, this, &ShowWindow::slideTick);
    clockTimer_ = new QTimer(this);
    clockTimer_->setObjectName(QStringLiteral("clockTimer"));
    clockTimer_->setInterval(scaled(1000));
    connect(clockTimer_, &QTimer::timeout, this, &ShowWindow::clockTick);
    music_ = new MusicPage(s_, this);
    connect(music_, &MusicPage::listeningStarted, this, [this] {
        workspaceTabs_->setTabEnabled(workspaceTabs_->indexOf(slideChooserTab_), false);
    });
    connect(music_, &MusicPage::confirmed, this, &ShowWindow::musicConfirmed);
    s_.player->completed = [this] { trackEnded(); };
    pages_ = new ui::DeferredBuild(this, [this] { addPages(); });
    if (!s_.deferPages) buildPages();

    startOnCover();
    // The window sees every key before its controls, and the pointer and
    // resize events of the drawing and music pages, through this one filter
    // (eventFilter ignores everything until the pages are built).
    qApp->installEventFilter(this);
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
    drawingCanvas_ = listCanvas_;
    buildBanner();
    buildStatusBar();
    loadSlidePictures();
    buildWorkspace();
    buildDrawingPage();
    buildPlaybackPage();
    clockTick();
    clockTimer_->start();
}

ShowWindow::~ShowWindow() {
    qApp->removeEventFilter(this);
    s_.player->completed = nullptr;
}

int ShowWindow::scaled(int ms) const {
    return scaledInterval(s_, ms);
}

void ShowWindow::addConfigLoader(ConfigLoader loader) {
    configLoaders_.push_back(std::move(loader));
}

const QImage& ShowWindow::drawingPicture() const {
    return drawingPage_->picture();
}

bool ShowWindow::onDrawingPage() const {
    return mainPages_->currentWidget() == drawingPage_;
}

// ---------------------------------------------------------------- pages

// The banner over the workspace with the three big commands; hidden on the
// cover and the full-screen pages.
void ShowWindow::buildBanner() {
    auto* column = static_cast<QVBoxLayout*>(centralWidget()->layout());
    banner_ = new QFrame(centralWidget());
    banner_->setObjectName(QStringLiteral("banner"));
    banner_->setFixedHeight(64);
    banner_->setStyleSheet(QStringLiteral(
        "#banner { background: qlineargradient(x1:0, y1:0, x2:1, y2:0, stop:0 #163666, "
        "stop:1 #246896); }"
        "#banner QLabel { color: white; }"
        "#banner QPushButton { color: #163666; background: #f4f7fb; border: none; "
        "border-radius: 6px; padding: 8px 18px; font-size: 15px; }"
        "#banner QPushButton:hover { background: #ffffff; }"
        "#banner QPushButton:disabled { color: #8a99ad; background: #c9d3e0; }"));
    auto* bannerRow = new QHBoxLayout(banner_);
    bannerRow->setContentsMargins(18, 8, 18, 8);
    auto* bannerTitle = makeLabel(banner_, "bannerTitle", QStringLiteral("Orvane  放映端"));
    QFont bannerFont(QStringLiteral("黑体"));
    bannerFont.setPixelSize(24);
    bannerFont.setBold(true);
    bannerTitle->setFont(bannerFont);
    bannerRow->addWidget(bannerTitle);
    bannerRow->addStretch();
    previewPageButton_ = makeButton(banner_, "previewPageButton", QStringLiteral("预览当前页"),
                                    QStringLiteral("全屏预览 本页的排版效果"));
    playShowButton_ = makeButton(banner_, "playShowButton", QStringLiteral("播放幻灯片"),
                                 QStringLiteral("考前准备会议时，观看放映 (F5)"));
    drawRoomsButton_ = makeButton(banner_, "drawRoomsButton", QStringLiteral("随机排定考场"),
                                  QStringLiteral("每场考试开考前，随机排定监考考场！"));
    auto* helpButton = makeButton(banner_, "workspaceHelpButton", QStringLiteral("使用帮助"),
                                  QStringLiteral("考试当天的步骤、屏幕与幻灯片的设置 (F1)"));
    helpButton->setShortcut(QKeySequence::HelpContents);
    connect(helpButton, &QPushButton::clicked, this, &ShowWindow::helpClicked);
    for (QPushButton* b : {previewPageButton_, playShowButton_, drawRoomsButton_, helpButton}) {
        bannerRow->addSpacing(8);
        bannerRow->addWidget(b);
    }
    connect(drawRoomsButton_, &QPushButton::clicked, this, &ShowWindow::drawRoomsClicked);
    connect(playShowButton_, &QPushButton::clicked, this, &ShowWindow::playShowClicked);
    connect(previewPageButton_, &QPushButton::clicked, this, &ShowWindow::previewPageClicked);
    column->insertWidget(0, banner_);
    banner_->setVisible(mainPages_->currentWidget() == workspacePage_);
}

void ShowWindow::buildStatusBar() {
    auto* status = new QStatusBar(this);
    status->setObjectName(QStringLiteral("statusLine"));
    pageTipLabel_ = makeLabel(status, "pageTipLabel", QString());
    settingsStateLabel_ = makeLabel(status, "settingsStateLabel", QStringLiteral(" Orvane  V5.0 "));
    status->addWidget(pageTipLabel_, 1);
    status->addPermanentWidget(settingsStateLabel_);
    setStatusBar(status);
    status->setVisible(mainPages_->currentWidget() == workspacePage_);
}

void ShowWindow::buildCover() {
    coverPage_ = new CoverPage;
    connect(coverPage_, &CoverPage::openClicked, this, &ShowWindow::openClicked);
    connect(coverPage_, &CoverPage::quitClicked, this, &ShowWindow::quitClicked);
    connect(coverPage_, &CoverPage::helpClicked, this, &ShowWindow::helpClicked);
    mainPages_->addWidget(coverPage_);
}

void ShowWindow::buildDrawingPage() {
    drawingPage_ = new DrawingPage(layout_);
    drawingPage_->setObjectName(QStringLiteral("drawingPage"));
    // Right after "开 始" a click on the picture is the rest of a double-click
    // on the button (which has gone), not a request to stop.
    connect(drawingPage_, &DrawingPage::pictureClicked, this, [this] {
        if (drawing_.drawingTimerOn() && afterStart_.holds()) return;
        drawingPictureClicked();
    });
    connect(drawingPage_, &DrawingPage::startClicked, this, &ShowWindow::startDrawingClicked);
    connect(drawingPage_, &DrawingPage::againClicked, this, &ShowWindow::drawAgainClicked);
    connect(drawingPage_, &DrawingPage::saveClicked, this, &ShowWindow::saveResultClicked);
    connect(drawingPage_, &DrawingPage::exitClicked, this, &ShowWindow::exitProgramClicked);
    mainPages_->addWidget(drawingPage_);
}

// ---------------------------------------------------------------- window modes

// bounds are those of the whole window, its frame included.
void ShowWindow::setWindowMode(bool frameless, const QRect& bounds) {
    const bool visible = isVisible();
    if (windowFlags().testFlag(Qt::FramelessWindowHint) != frameless) {
        setWindowFlag(Qt::FramelessWindowHint, frameless);
    }
    framedBounds_.reset();
    setGeometry(bounds);
    if (visible) show();
    if (!frameless) {
        // The frame exists only once the window is shown with it, and a
        // window manager may report it later still: fitFrame runs again when
        // it does (eventFilter).
        framedBounds_ = bounds;
        fitFrame();
    }
}

// Fits the whole window, frame included, into the bounds of the framed mode.
void ShowWindow::fitFrame() {
    if (!framedBounds_) return;
    const QMargins frame = windowHandle() ? windowHandle()->frameMargins() : QMargins();
    fittedFrame_ = frame;
    const QRect inside = framedBounds_->marginsRemoved(frame);
    if (geometry() != inside) setGeometry(inside);
}

// The pages are switched by the program only; start on the cover.
void ShowWindow::startOnCover() {
    showCover();
}

void ShowWindow::showCover() {
    mainPages_->setCurrentWidget(coverPage_);
    // The banner and the status bar exist once the other pages are built.
    if (pagesBuilt()) {
        banner_->hide();
        statusBar()->hide();
    }
    coverShown();
}

void ShowWindow::coverShown() {
    const QSize screen = s_.screen->size();
    const QSize cover = CoverPage::kSize;
    setWindowMode(true, QRect(QPoint((screen.width() - cover.width()) / 2,
                                     (screen.height() - cover.height()) / 2),
                              cover));
}

void ShowWindow::showWorkspace() {
    mainPages_->setCurrentWidget(workspacePage_);
    banner_->show();
    statusBar()->show();
    if (workspaceTabs_->currentWidget() != slideChooserTab_) {
        workspaceTabs_->setCurrentWidget(slideChooserTab_);
    } else {
        workspaceTabChanged(workspaceTabs_->currentIndex());
    }
    if (!rendered_) renderListSlide();
}

void ShowWindow::enterFullScreen() {
    banner_->hide();
    statusBar()->hide();
    framedBounds_.reset();
    if (!fullScreen_) savedRect_ = geometry();
    fullScreen_ = true;
    setWindowMode(true, QRect(QPoint(0, 0), s_.screen->size()));
}

void ShowWindow::endSlideClicked() {
    session_.clickEnd();
    drawing_.leave();
    syncDrawingTimers();
    slideTimer_->stop();
    fullScreen_ = false;
    if (windowFlags().testFlag(Qt::FramelessWindowHint)) {
        setWindowFlag(Qt::FramelessWindowHint, false);
    }
    setGeometry(savedRect_);  // the window's own area, as remembered
    show();
    mainPages_->setCurrentWidget(workspacePage_);
    banner_->show();
    statusBar()->show();
}

bool ShowWindow::screenCheck() {
    const QSize screen = s_.screen->size();
    if (isShowScreen(screen.width(), screen.height())) return true;
    s_.prompter->message(this, {QMessageBox::Warning, QStringLiteral("分辨率"),
                                QStringLiteral("  程序需运行于1024*768分辨率。请手工调整。"),
                                QMessageBox::Ok, QMessageBox::Ok});
    return false;
}

// ---------------------------------------------------------------- opening

void ShowWindow::openClicked() {
    buildPages();
    if (fileOpen_ || !screenCheck()) return;
    ui::FileDialogRequest request;
    request.title = QStringLiteral("打开监考数据文件,由编辑端生成的 .jk 文件");
    request.filter = QStringLiteral("监考数据文件 (*.jk)");
    request.defaultSuffix = QStringLiteral("jk");
    const QString path = s_.prompter->openFileName(this, request);
    if (path.isEmpty()) return;
    if (!openShowFile(path)) return;
    fileOpen_ = true;
    coverPage_->hideButtons();
    setWindowMode(false, s_.screen->workArea());
    showWorkspace();
}

bool ShowWindow::openShowFile(const QString& path) {
    LoadResult loaded = loadShowDocumentFile(QFile::encodeName(path).toStdString());
    // The name of the file as the user sees it, whatever the file system's encoding.
    loaded.doc.filePath = ui::toGbk(path).bytes;
    loaded.doc.settingsSection = settingsSectionFor(loaded.doc.filePath);
    // Fields read so far keep their values, as the next load overwrites them.
    doc_ = std::move(loaded.doc);
    if (!doc_.examName.empty()) {
        titleLabel(TitleLine::Title)->setText(ui::toQString(doc_.examName));
        fitExamNameBoxes();
    }
    if (!doc_.chiefExaminer.empty()) {
        titleLabel(TitleLine::Examiners)->setText(ui::toQString(doc_.examinerLine()));
        fitExamNameBoxes();
    }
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
    layout_ = ListLayout{};
    layout_.anchor.resize(doc_.groupCount);
    layout_.nameWidth.resize(doc_.groupCount);
    rendered_ = false;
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
    if (!config_.hasSection(doc_.settingsSection)) return;
    for (const ConfigLoader& loader : configLoaders_) loader(doc_.settingsSection, config_.ini());
}

void ShowWindow::quitClicked() {
    releaseDocument();
    s_.quit();
}

void ShowWindow::helpClicked() {
    const QString folder =
        s_.dataFolder.isEmpty() ? ui::writableFolder(ui::UserFolder::Data) : s_.dataFolder;
    showHelpPage(this, folder, *s_.desktop, *s_.prompter);
}

void ShowWindow::releaseDocument() {
    listCanvas_ = QImage();
    drawingCanvas_ = QImage();
    drawing_.releaseLabels();
    doc_.teacherNamesA.clear();
    doc_.teacherNamesB.clear();
    doc_.customRoomNames.clear();
}

// The player's notice that a track has reached its end; also run by the
// slide show's tick. Not while the drawing's result is revealed.
void ShowWindow::trackEnded() {
    if (drawing_.revealStep() > 0) return;
    MediaPlayer& player = *s_.player;
    const qint64 length = player.lengthMs();
    if (length > 0 && trackAtEnd(player.positionMs(), length)) {
        player.pause();
        player.seek(0);
        player.play();
    }
}

void ShowWindow::musicConfirmed(const MusicNumbers& numbers) {
    setBannerButtonsEnabled(true);
    writeKey(ShowKey::ShowMusic, numbers.show);
    writeKey(ShowKey::DrawMusic, numbers.draw);
    workspaceTabs_->setTabEnabled(workspaceTabs_->indexOf(slideChooserTab_), true);
    workspaceTabs_->setCurrentWidget(slideChooserTab_);
}

}  // namespace orvane::hallshow
