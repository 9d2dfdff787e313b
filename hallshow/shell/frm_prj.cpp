/*
 * Builds and drives the main window from its cover to the workspace and the full-screen pages. The
 * constructor checks its services, loads the settings file, builds the cover and the timers, then
 * builds the other pages at once or leaves them to a DeferredBuild that runs addPages once.
 * Opening a .jk file goes through pOpen, which loads the document, reports any load failure
 * through the prompter, sizes the list layout to the group count and runs the registered config
 * loaders in order. Window modes go through setWindowMode, and fitFrame later shrinks the framed
 * window once its frame margins are known. Full screen keeps the framed geometry in savedRect_,
 * and RzPnl_Prd_EndClick restores it; the banner and status bar exist only after addPages, so code
 * reached from the cover checks pagesBuilt first.
 */
#include "hallshow/shell/frm_prj.h"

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
#include "hallshow/shell/drawing_widgets.h"
#include "hallshow/shell/media_player.h"
#include "hallshow/shell/slide_widgets.h"
#include "ui_common/deferred_build.h"
#include "ui_common/desktop.h"
#include "ui_common/packed_picture.h"
#include "ui_common/picture_button.h"
#include "ui_common/prompter.h"
#include "ui_common/qt_text.h"

namespace orvane::hallshow {

namespace {

const QString kTitle = QStringLiteral(" Orvane  V5.0");
// The cover's size serves both the picture label and the frameless window that RzSht_CoverShow
// centres, so the window is exactly as large as the picture.
constexpr int kCoverWidth = 668;
constexpr int kCoverHeight = 377;

// The objectName lets style sheets and findChild locate the button; the pointing cursor marks it
// as clickable.
QPushButton* makeButton(QWidget* parent, const char* name, const QString& caption,
                        const QString& hint) {
    auto* b = new QPushButton(caption, parent);
    b->setObjectName(QLatin1String(name));
    b->setToolTip(hint);
    b->setCursor(Qt::PointingHandCursor);
    return b;
}

QLabel* makeLabel(QWidget* parent, const char* name, const QString& text) {
    auto* l = new QLabel(text, parent);
    l->setObjectName(QLatin1String(name));
    return l;
}

// The cover picture: a deep blue field with the program's name, drawn ahead
// (scripts/assets/make-hallshow-cover.sh): decoding it is much quicker than
// painting its two large lines of text at start.
QPixmap coverPicture() {
    return ui::loadPicture(QStringLiteral(":/ui/cover"));
}

}  // namespace

// config_ is built from the encoded settings path before the body runs, so it exists even when the
// checks below throw.
TFrm_Prj::TFrm_Prj(PrjServices services, QWidget* parent)
    : QMainWindow(parent),
      s_(std::move(services)),
      config_(QFile::encodeName(s_.configPath).toStdString()) {
    // Every service except quit is required; a null one aborts construction, while a missing quit
    // is replaced below by a plain exit with code 0.
    if (!s_.prompter || !s_.desktop || !s_.screen || !s_.clock || !s_.seeds || !s_.player) {
        throw std::invalid_argument("TFrm_Prj needs all its services");
    }
    if (!s_.quit) s_.quit = [] { QCoreApplication::exit(0); };
    setObjectName(QStringLiteral("Frm_Prj"));
    setWindowTitle(kTitle);

    // The settings file; a missing one reads as empty, or as the seed file.
    if (!s_.configPath.isEmpty()) {
        // The file is read only when a settings path is given; the seed path is passed along as an
        // empty string when it is not set.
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

    // One stacked widget holds the cover, the workspace, the drawing and the playback pages, and
    // only the current one is shown.
    RzPgCtl_Main = new QStackedWidget(central);
    RzPgCtl_Main->setObjectName(QStringLiteral("RzPgCtl_Main"));
    column->addWidget(RzPgCtl_Main, 1);
    setCentralWidget(central);
    // The window takes the bounds of its mode, whatever its pages would like.
    column->setSizeConstraint(QLayout::SetNoConstraint);
    layout()->setSizeConstraint(QLayout::SetNoConstraint);

    // The cover is added first, so it becomes index 0 and the stack shows it before any other page
    // exists.
    buildCover();

    tMr_Opt = new QTimer(this);
    tMr_Opt->setObjectName(QStringLiteral("tMr_Opt"));
    // Every interval passes through scaled, e.g. 1000 ms at timerScale 1.0 stays 1000, while a
    // very large scale caps it at 2,000,000,000 ms.
    tMr_Opt->setInterval(scaled(kDrawingTickMs));
    connect(tMr_Opt, &QTimer::timeout, this, &TFrm_Prj::tMr_OptTimer);
    tMr_TheEnd = new QTimer(this);
    tMr_TheEnd->setObjectName(QStringLiteral("tMr_TheEnd"));
    connect(tMr_TheEnd, &QTimer::timeout, this, &TFrm_Prj::tMr_TheEndTimer);
    tMr_PrdAll = new QTimer(this);
    tMr_PrdAll->setObjectName(QStringLiteral("tMr_PrdAll"));
    tMr_PrdAll->setInterval(scaled(1000));
    connect(tMr_PrdAll, &QTimer::timeout, this, &TFrm_Prj::tMr_PrdAllTimer);
    tMr_TitleTime = new QTimer(this);
    tMr_TitleTime->setObjectName(QStringLiteral("tMr_TitleTime"));
    tMr_TitleTime->setInterval(scaled(1000));
    connect(tMr_TitleTime, &QTimer::timeout, this, &TFrm_Prj::tMr_TitleTimeTimer);
    tMr_MediaPlayer = new QTimer(this);
    tMr_MediaPlayer->setObjectName(QStringLiteral("tMr_MediaPlayer"));
    tMr_MediaPlayer->setInterval(scaled(1000));
    connect(tMr_MediaPlayer, &QTimer::timeout, this, &TFrm_Prj::tMr_MediaPlayerTimer);
    // Player completion is routed to Mp1Notify; the destructor clears this callback so the player
    // cannot call into a destroyed window.
    s_.player->completed = [this] { Mp1Notify(); };
    // addPages runs inside the DeferredBuild, so buildPages and pagesBuilt only forward to it.
    pages_ = new ui::DeferredBuild(this, [this] { addPages(); });
    // Without deferPages every page exists once the constructor returns.
    if (!s_.deferPages) buildPages();

    // This shows the cover in its centred frameless mode; with deferred pages pagesBuilt is false
    // here, so the banner and status bar are not touched.
    pHideAllPageTabs();
    // The window sees every key before its controls, and the pointer and
    // resize events of the drawing and music pages, through this one filter
    // (eventFilter ignores everything until the pages are built).
    qApp->installEventFilter(this);
}

void TFrm_Prj::buildPages() {
    // Only the first call builds anything, so callers such as RzBtBtn_OpenClick may call it
    // freely.
    pages_->ensure();
}

bool TFrm_Prj::pagesBuilt() const {
    return pages_->built();
}

void TFrm_Prj::addPages() {
    // Blank list and drawing pictures until a file is opened (3 MB, so not
    // before the first paint).
    listCanvas_ = QImage(kSlideWidth, kSlideHeight, QImage::Format_RGB32);
    listCanvas_.fill(Qt::white);
    // QImage is implicitly shared, so this copy costs nothing until one of the two canvases is
    // painted on.
    drawingCanvas_ = listCanvas_;
    // The banner and status bar are created hidden, since at this point the current page is the
    // cover, not the workspace.
    buildBanner();
    buildStatusBar();
    U_pLoadImg_All();
    buildWorkspace();
    buildDrawingPage();
    buildPlaybackPage();
    // Calling the slot once fills the title clock at once instead of one second later at the first
    // tick.
    tMr_TitleTimeTimer();
    tMr_TitleTime->start();
}

TFrm_Prj::~TFrm_Prj() {
    // The filter is application-wide, so it must be removed before the window is gone or qApp
    // would still call into it.
    qApp->removeEventFilter(this);
    s_.player->completed = nullptr;
}

int TFrm_Prj::scaled(int ms) const {
    // Fractions are dropped and values above 2e9 are capped to stay within int, e.g. 1000 ms times
    // 1e7 gives 1e10, which becomes 2,000,000,000.
    const double v = ms * s_.timerScale;
    return v > 2e9 ? 2000000000 : static_cast<int>(v);
}

void TFrm_Prj::addConfigLoader(ConfigLoader loader) {
    // Loaders run in the order appended, so the slide settings loader added in the constructor
    // always runs first.
    configLoaders_.push_back(std::move(loader));
}

const QImage& TFrm_Prj::drawingPicture() const {
    // Img_Opt exists only once the pages are built.
    return Img_Opt->image();
}

bool TFrm_Prj::onDrawingPage() const {
    return RzPgCtl_Main->currentWidget() == RzSht_Opt;
}

// ---------------------------------------------------------------- pages

// The banner over the workspace with the three big commands; hidden on the
// cover and the full-screen pages.
void TFrm_Prj::buildBanner() {
    // The cast relies on the central widget's layout being the QVBoxLayout made in the
    // constructor.
    auto* column = static_cast<QVBoxLayout*>(centralWidget()->layout());
    RzPnl_Banner = new QFrame(centralWidget());
    RzPnl_Banner->setObjectName(QStringLiteral("RzPnl_Banner"));
    RzPnl_Banner->setFixedHeight(64);
    RzPnl_Banner->setStyleSheet(QStringLiteral(
        "#RzPnl_Banner { background: qlineargradient(x1:0, y1:0, x2:1, y2:0, stop:0 #163666, "
        "stop:1 #246896); }"
        "#RzPnl_Banner QLabel { color: white; }"
        "#RzPnl_Banner QPushButton { color: #163666; background: #f4f7fb; border: none; "
        "border-radius: 6px; padding: 8px 18px; font-size: 15px; }"
        "#RzPnl_Banner QPushButton:hover { background: #ffffff; }"
        "#RzPnl_Banner QPushButton:disabled { color: #8a99ad; background: #c9d3e0; }"));
    auto* bannerRow = new QHBoxLayout(RzPnl_Banner);
    bannerRow->setContentsMargins(18, 8, 18, 8);
    auto* bannerTitle = makeLabel(RzPnl_Banner, "RzLbl_Banner", QStringLiteral("Orvane  放映端"));
    QFont bannerFont(QStringLiteral("黑体"));
    bannerFont.setPixelSize(24);
    bannerFont.setBold(true);
    bannerTitle->setFont(bannerFont);
    bannerRow->addWidget(bannerTitle);
    bannerRow->addStretch();
    RzBtBtn_Preview_This =
        makeButton(RzPnl_Banner, "RzBtBtn_Preview_This", QStringLiteral("预览当前页"),
                   QStringLiteral("全屏预览 本页的排版效果"));
    RzBtBtn_PPT = makeButton(RzPnl_Banner, "RzBtBtn_PPT", QStringLiteral("播放幻灯片"),
                             QStringLiteral("考前准备会议时，观看放映 (F5)"));
    RzBtBtn_Optant = makeButton(RzPnl_Banner, "RzBtBtn_Optant", QStringLiteral("随机排定考场"),
                                QStringLiteral("每场考试开考前，随机排定监考考场！"));
    for (QPushButton* b : {RzBtBtn_Preview_This, RzBtBtn_PPT, RzBtBtn_Optant}) {
        bannerRow->addSpacing(8);
        bannerRow->addWidget(b);
    }
    connect(RzBtBtn_Optant, &QPushButton::clicked, this, &TFrm_Prj::RzBtBtn_OptantClick);
    connect(RzBtBtn_PPT, &QPushButton::clicked, this, &TFrm_Prj::RzBtBtn_PPTClick);
    connect(RzBtBtn_Preview_This, &QPushButton::clicked, this,
            &TFrm_Prj::RzBtBtn_Preview_ThisClick);
    // Index 0 puts the banner above the page stack.
    column->insertWidget(0, RzPnl_Banner);
    // The banner is shown only while the workspace page is current.
    RzPnl_Banner->setVisible(RzPgCtl_Main->currentWidget() == RzSht_Ppt);
}

void TFrm_Prj::buildStatusBar() {
    auto* status = new QStatusBar(this);
    status->setObjectName(QStringLiteral("RzStsBr_Main"));
    RzStsPn1 = makeLabel(status, "RzStsPn1", QString());
    RzStsPn2 = makeLabel(status, "RzStsPn2", QStringLiteral(" Orvane  V5.0 "));
    // The stretch gives the first pane all free width, while the version pane stays fixed at the
    // right.
    status->addWidget(RzStsPn1, 1);
    status->addPermanentWidget(RzStsPn2);
    setStatusBar(status);
    status->setVisible(RzPgCtl_Main->currentWidget() == RzSht_Ppt);
}

void TFrm_Prj::buildCover() {
    // The page gets no parent here; addWidget at the end makes the stack its owner.
    RzSht_Cover = new QWidget;
    RzSht_Cover->setObjectName(QStringLiteral("RzSht_Cover"));
    auto* img = makeLabel(RzSht_Cover, "Img_Cover", QString());
    img->setPixmap(coverPicture());
    // The picture label covers the whole cover page at its fixed size.
    img->setGeometry(0, 0, kCoverWidth, kCoverHeight);
    RzPnl_Cover = new QFrame(RzSht_Cover);
    RzPnl_Cover->setObjectName(QStringLiteral("RzPnl_Cover"));
    // The button row lies over the lower part of the 668 x 377 picture, from x 48 to 620 and y 250
    // to 330.
    RzPnl_Cover->setGeometry(48, 250, 572, 80);
    auto* row = new QHBoxLayout(RzPnl_Cover);
    row->setContentsMargins(0, 0, 0, 0);
    // Picture buttons, like the cover picture: the cover shows without
    // setting up a single font.
    auto pictureButton = [this](const char* name, const char* picture, const QString& caption,
                                const QString& hint) {
        // The picture name forms a resource path, e.g. "open" gives ":/ui/btn_open".
        auto* b = new ui::PictureButton(QStringLiteral(":/ui/btn_") + QLatin1String(picture),
                                        RzPnl_Cover);
        b->setObjectName(QLatin1String(name));
        b->setText(caption);
        // The caption is also set as the accessible name, since the button draws a picture rather
        // than its text.
        b->setAccessibleName(caption);
        b->setToolTip(hint);
        return b;
    };
    RzBtBtn_Open = pictureButton("RzBtBtn_Open", "open", QStringLiteral("打开监考文件"),
                                 QStringLiteral(" 打开由编辑端生成的*.jk文件"));
    RzBtBtn_Quit =
        pictureButton("RzBtBtn_Quit", "quit", QStringLiteral("退出程序"), QStringLiteral("关闭"));
    row->addWidget(RzBtBtn_Open);
    row->addSpacing(16);
    row->addWidget(RzBtBtn_Quit);
    row->addStretch();
    connect(RzBtBtn_Open, &QAbstractButton::clicked, this, &TFrm_Prj::RzBtBtn_OpenClick);
    connect(RzBtBtn_Quit, &QAbstractButton::clicked, this, &TFrm_Prj::RzBtBtn_QuitClick);
    RzPgCtl_Main->addWidget(RzSht_Cover);
}

void TFrm_Prj::buildDrawingPage() {
    // As with the cover, the stack becomes this page's owner when it is added below.
    RzSht_Opt = new QWidget;
    RzSht_Opt->setObjectName(QStringLiteral("RzSht_Opt"));
    Img_Opt = new OptPicture(RzSht_Opt);
    Img_Opt->setObjectName(QStringLiteral("Img_Opt"));
    // StrongFocus lets the picture take keyboard focus by both tab and click.
    Img_Opt->setFocusPolicy(Qt::StrongFocus);
    // Right after "开 始" a click on the picture is the rest of a double-click
    // on the button (which has gone), not a request to stop.
    auto pictureClick = [this] {
        // While the drawing timer runs and the guard still holds after "开 始", the click is
        // ignored; any other click goes to Img_OptClick.
        if (tMr_Opt->isActive() && afterStart_.holds()) return;
        Img_OptClick();
    };
    connect(Img_Opt, &OptPicture::clicked, this, pictureClick);
    connect(Img_Opt, &OptPicture::doubleClicked, this, pictureClick);
    connect(Img_Opt, &OptPicture::rightPressed, this, pictureClick);
    aoiImg_Mark = new HighlightMark(Img_Opt);
    aoiImg_Mark->setObjectName(QStringLiteral("aoiImg_Mark"));
    aoiImg_Mark->hide();

    // %1 becomes each panel's objectName, so the frame rule matches only that panel and not the
    // QLabels inside it, which are QFrames too.
    const QString panelStyle = QStringLiteral(
        "QFrame#%1 { background: rgba(255,255,255,238); border: 1px solid #9fb2c8; "
        "border-radius: 14px; }"
        "QPushButton { font-size: 16px; border-radius: 8px; padding: 9px 18px; "
        "background: #eef3f9; color: #163666; border: 1px solid #b7c6d8; }"
        "QPushButton:hover { background: #ffffff; border-color: #246896; }"
        "QPushButton:default { border: 2px solid #246896; }"
        "QPushButton:disabled { color: #9aa6b4; background: #e6e9ee; }");

    RzPnl_Opt_Lead = new QFrame(RzSht_Opt);
    RzPnl_Opt_Lead->setObjectName(QStringLiteral("RzPnl_Opt_Lead"));
    RzPnl_Opt_Lead->setStyleSheet(panelStyle.arg(QStringLiteral("RzPnl_Opt_Lead")));
    auto* lead = new QVBoxLayout(RzPnl_Opt_Lead);
    lead->setContentsMargins(36, 18, 36, 22);
    lead->setSpacing(6);
    RzLbl13 = makeLabel(RzPnl_Opt_Lead, "RzLbl13", QStringLiteral("Orvane"));
    QFont leadTitle(QStringLiteral("黑体"));
    leadTitle.setPixelSize(40);
    leadTitle.setBold(true);
    leadTitle.setUnderline(true);
    RzLbl13->setFont(leadTitle);
    RzLbl13->setStyleSheet(QStringLiteral("color: #d22020;"));
    RzLbl13->setAlignment(Qt::AlignCenter);
    RzLbl_Lead_Tip = makeLabel(RzPnl_Opt_Lead, "RzLbl_Lead_Tip",
                               QStringLiteral("由此页返回编辑界面，请按[ESC]键。"));
    RzLbl_Lead_Tip->setAlignment(Qt::AlignCenter);
    RzLbl_Lead_Tip->setStyleSheet(QStringLiteral("color: #6b7a8c; font-size: 13px;"));
    auto* tipRow = new QWidget(RzPnl_Opt_Lead);  // keeps the place when the tip is hidden
    tipRow->setFixedHeight(20);
    auto* tipLayout = new QHBoxLayout(tipRow);
    tipLayout->setContentsMargins(0, 0, 0, 0);
    tipLayout->addWidget(RzLbl_Lead_Tip);
    // The tip starts hidden; the fixed 20 pixel row keeps the panel's layout unchanged when it is
    // shown.
    RzLbl_Lead_Tip->hide();
    auto* l1 = makeLabel(RzPnl_Opt_Lead, "RzLbl_Lead_1",
                         QStringLiteral("  为确保考试的公开！公平！公正！"));
    auto* l2 = makeLabel(RzPnl_Opt_Lead, "RzLbl_Lead_2",
                         QStringLiteral("本场考试的监考顺序由电脑随机指定。"));
    auto* l3 = makeLabel(RzPnl_Opt_Lead, "RzLbl_Lead_3",
                         QStringLiteral("请本次考试的 主考、副主考、巡视员、或相关人士，"
                                        "点击[开始按钮]进入随机选择状态。"));
    for (QLabel* l : {l1, l2, l3}) {
        l->setAlignment(Qt::AlignCenter);
        l->setWordWrap(true);
        l->setStyleSheet(QStringLiteral("color: #1d2733; font-size: 18px;"));
    }
    RzLbl_LeadBottom = makeLabel(
        RzPnl_Opt_Lead, "RzLbl_LeadBottom",
        QStringLiteral("进入随机选择状态后，单击鼠标，或空格键，将随机选定“首考场”的监考组，"
                       "由此依次排定全部监考顺序。"));
    RzLbl_LeadBottom->setWordWrap(true);
    RzLbl_LeadBottom->setAlignment(Qt::AlignCenter);
    RzLbl_LeadBottom->setStyleSheet(QStringLiteral("color: blue; font-size: 15px;"));
    RzBtBtn_Go = makeButton(RzPnl_Opt_Lead, "RzBtBtn_Go", QStringLiteral("开 始"),
                            QStringLiteral("每场考试开考前，随机排定监考考场！"));
    RzBtBtn_Go->setStyleSheet(QStringLiteral(
        "QPushButton { font-size: 26px; font-weight: bold; color: white; background: "
        "qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #e0463c, stop:1 #b8231b); border: none; "
        "border-radius: 10px; padding: 10px 64px; }"
        "QPushButton:hover { background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #f0574c, "
        "stop:1 #c92c22); }"));
    // With autoDefault the button becomes the default when it has focus, so Enter presses it.
    RzBtBtn_Go->setAutoDefault(true);
    lead->addWidget(RzLbl13);
    lead->addWidget(tipRow);
    lead->addWidget(l1);
    lead->addWidget(l2);
    lead->addWidget(l3);
    lead->addSpacing(4);
    lead->addWidget(RzLbl_LeadBottom);
    lead->addSpacing(8);
    lead->addWidget(RzBtBtn_Go, 0, Qt::AlignHCenter);
    connect(RzBtBtn_Go, &QPushButton::clicked, this, &TFrm_Prj::RzBtBtn_GoClick);
    // Both panels start hidden; the drawing page shows them when they are needed.
    RzPnl_Opt_Lead->hide();

    RzPnl_Opt_End = new QFrame(RzSht_Opt);
    RzPnl_Opt_End->setObjectName(QStringLiteral("RzPnl_Opt_End"));
    RzPnl_Opt_End->setStyleSheet(panelStyle.arg(QStringLiteral("RzPnl_Opt_End")));
    auto* end = new QVBoxLayout(RzPnl_Opt_End);
    end->setContentsMargins(28, 22, 28, 22);
    end->setSpacing(16);
    // A saved record's path may be longer than a line and have no blank in it.
    RzLbl_Save = new WrapAnywhereLabel(RzPnl_Opt_End);
    RzLbl_Save->setObjectName(QStringLiteral("RzLbl_Save"));
    RzLbl_Save->setTextFormat(Qt::PlainText);  // it shows the record's path
    RzLbl_Save->setAlignment(Qt::AlignCenter);
    RzLbl_Save->setStyleSheet(QStringLiteral("color: blue; font-weight: bold; font-size: 15px;"));
    // Stretch 1 gives the saved-record label all spare height, above the row of buttons.
    end->addWidget(RzLbl_Save, 1);
    auto* buttons = new QHBoxLayout;
    buttons->setSpacing(12);
    RzBtBtn_Again = makeButton(RzPnl_Opt_End, "RzBtBtn_Again", QStringLiteral("再选一次"),
                               QStringLiteral("重新进行随机选择"));
    RzBtBtn_Save = makeButton(RzPnl_Opt_End, "RzBtBtn_Save", QStringLiteral("保存结果"),
                              QStringLiteral("将本次随机排布的结果保存成文本文件，以备今后查看。"));
    RzBtBtn_Return = makeButton(RzPnl_Opt_End, "RzBtBtn_Return", QStringLiteral("返 回"),
                                QStringLiteral("返回刚才的页面，监考名随机排布后的页面。"));
    RzBtBtn_Exit = makeButton(RzPnl_Opt_End, "RzBtBtn_Exit", QStringLiteral("退出程序"),
                              QStringLiteral("关闭程序"));
    for (QPushButton* b : {RzBtBtn_Again, RzBtBtn_Save, RzBtBtn_Return, RzBtBtn_Exit}) {
        b->setAutoDefault(true);
        buttons->addWidget(b);
    }
    end->addLayout(buttons);
    connect(RzBtBtn_Again, &QPushButton::clicked, this, &TFrm_Prj::RzBtBtn_AgainClick);
    connect(RzBtBtn_Save, &QPushButton::clicked, this, &TFrm_Prj::RzBtBtn_SaveClick);
    connect(RzBtBtn_Return, &QPushButton::clicked, this, &TFrm_Prj::RzBtBtn_ReturnClick);
    connect(RzBtBtn_Exit, &QPushButton::clicked, this, &TFrm_Prj::RzBtBtn_ExitClick);
    RzPnl_Opt_End->hide();
    RzPgCtl_Main->addWidget(RzSht_Opt);
}

// ---------------------------------------------------------------- window modes

// bounds are those of the whole window, its frame included.
void TFrm_Prj::setWindowMode(bool frameless, const QRect& bounds) {
    // Changing window flags hides a visible widget, so visibility is noted first and restored
    // after the new geometry is set.
    const bool visible = isVisible();
    // The flag is changed only when it differs, which avoids hiding and showing the window for
    // nothing.
    if (windowFlags().testFlag(Qt::FramelessWindowHint) != frameless) {
        setWindowFlag(Qt::FramelessWindowHint, frameless);
    }
    // fitFrame does nothing while framedBounds_ is empty, so a frame report arriving during the
    // change cannot fit the window to the old bounds.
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
void TFrm_Prj::fitFrame() {
    if (!framedBounds_) return;
    // Without a native window the margins are zero and the window takes all the bounds; e.g.
    // bounds 0,0 1024 x 728 with margins 8,31,8,8 leave 8,31 at 1008 x 689.
    const QMargins frame = windowHandle() ? windowHandle()->frameMargins() : QMargins();
    // The margins are kept as the frame this window was last fitted with.
    fittedFrame_ = frame;
    const QRect inside = framedBounds_->marginsRemoved(frame);
    // The geometry is set only when it differs, so a repeat call causes no further move or resize.
    if (geometry() != inside) setGeometry(inside);
}

// The pages are switched by the program only; start on the cover.
void TFrm_Prj::pHideAllPageTabs() {
    pShow_Cover();
}

void TFrm_Prj::pShow_Cover() {
    RzPgCtl_Main->setCurrentWidget(RzSht_Cover);
    // The banner and the status bar exist once the other pages are built.
    if (pagesBuilt()) {
        RzPnl_Banner->hide();
        statusBar()->hide();
    }
    // This puts the window back into the cover's frameless centred mode.
    RzSht_CoverShow();
}

void TFrm_Prj::RzSht_CoverShow() {
    const QSize screen = s_.screen->size();
    // On a 1024 x 768 screen this places the cover at x (1024 - 668) / 2 = 178 and y (768 - 377) /
    // 2 = 195.
    setWindowMode(true, QRect((screen.width() - kCoverWidth) / 2,
                              (screen.height() - kCoverHeight) / 2, kCoverWidth, kCoverHeight));
}

void TFrm_Prj::pShow_Ppt() {
    RzPgCtl_Main->setCurrentWidget(RzSht_Ppt);
    RzPnl_Banner->show();
    statusBar()->show();
    // When the tab is already current, setting it changes nothing, so RzPgCtl_Ppt_LeftChange is
    // called directly with the current index.
    if (RzPgCtl_Ppt_Left->currentWidget() != RzSht_Ppt_Left_Ppt) {
        RzPgCtl_Ppt_Left->setCurrentWidget(RzSht_Ppt_Left_Ppt);
    } else {
        RzPgCtl_Ppt_LeftChange(RzPgCtl_Ppt_Left->currentIndex());
    }
    // The list is rendered only once per opened file; pOpen sets rendered_ back to false.
    if (!rendered_) pWritePersonToPpt2_Prd();
}

void TFrm_Prj::pEnterFullScreen() {
    RzPnl_Banner->hide();
    statusBar()->hide();
    // Clearing the framed bounds keeps fitFrame from shrinking the full-screen window.
    framedBounds_.reset();
    // savedRect_ is taken only on the first call, so entering full screen again keeps the framed
    // geometry.
    if (!fullScreen_) savedRect_ = geometry();
    fullScreen_ = true;
    setWindowMode(true, QRect(QPoint(0, 0), s_.screen->size()));
}

void TFrm_Prj::RzPnl_Prd_EndClick() {
    // Ending playback stops both playback timers and resets the reveal step before the framed
    // window returns.
    session_.clickEnd();
    tMr_TheEnd->stop();
    tMr_PrdAll->stop();
    revealStep_ = 0;
    fullScreen_ = false;
    if (windowFlags().testFlag(Qt::FramelessWindowHint)) {
        setWindowFlag(Qt::FramelessWindowHint, false);
    }
    setGeometry(savedRect_);  // the window's own area, as remembered
    // show is needed because removing the frameless flag hides the window.
    show();
    RzPgCtl_Main->setCurrentWidget(RzSht_Ppt);
    RzPnl_Banner->show();
    statusBar()->show();
}

bool TFrm_Prj::screenCheck() {
    const QSize screen = s_.screen->size();
    // Any screen that slides::isShowScreen rejects gives a warning and false, which stops
    // RzBtBtn_OpenClick before the file dialog.
    if (slides::isShowScreen(screen.width(), screen.height())) return true;
    s_.prompter->message(this, {QMessageBox::Warning, QStringLiteral("分辨率"),
                                QStringLiteral("  程序需运行于1024*768分辨率。请手工调整。"),
                                QMessageBox::Ok, QMessageBox::Ok});
    return false;
}

// ---------------------------------------------------------------- opening

void TFrm_Prj::RzBtBtn_OpenClick() {
    // The pages must exist before pOpen writes to the title labels, even when they were deferred.
    buildPages();
    // Only one file is opened per run: once fileOpen_ is set, this command does nothing.
    if (fileOpen_ || !screenCheck()) return;
    ui::FileDialogRequest request;
    request.title = QStringLiteral("打开监考数据文件,由编辑端生成的 .jk 文件");
    request.filter = QStringLiteral("监考数据文件 (*.jk)");
    request.defaultSuffix = QStringLiteral("jk");
    const QString path = s_.prompter->openFileName(this, request);
    // An empty path means the dialog was cancelled.
    if (path.isEmpty()) return;
    if (!pOpen(path)) return;
    fileOpen_ = true;
    RzPnl_Cover->hide();
    // The workspace is framed and fitted into the screen's work area.
    setWindowMode(false, s_.screen->workArea());
    pShow_Ppt();
}

bool TFrm_Prj::pOpen(const QString& path) {
    // The file is opened by its path in the file system's own encoding.
    LoadResult loaded = loadShowDocumentFile(QFile::encodeName(path).toStdString());
    // The name of the file as the user sees it, whatever the file system's encoding.
    loaded.doc.filePath = ui::toGbk(path).bytes;
    loaded.doc.settingsSection = settingsSectionFor(loaded.doc.filePath);
    // Fields read so far keep their values, as the next load overwrites them.
    doc_ = std::move(loaded.doc);
    if (!doc_.examName.empty()) {
        RzLbl_1_Title->setText(ui::toQString(doc_.examName));
        fitExamNameBoxes();
    }
    if (!doc_.chiefExaminer.empty()) {
        RzLbl_1_Zk->setText(ui::toQString(doc_.examinerLine()));
        fitExamNameBoxes();
    }
    // Every status other than Ok shows its message and returns false, which leaves fileOpen_ unset
    // so another file can be chosen.
    switch (loaded.status) {
        case LoadStatus::Unreadable:
            showReadError();
            return false;
        case LoadStatus::Incomplete:
            pBeShortOfQuit(loaded.missingItem);
            return false;
        case LoadStatus::TooManyGroups:
            s_.prompter->message(this, {QMessageBox::Critical, QStringLiteral("监考员组数过多"),
                                        ui::toQString(tooManyGroupsMessage(doc_.groupCount)),
                                        QMessageBox::Ok, QMessageBox::Ok});
            return false;
        case LoadStatus::Ok:
            break;
    }
    // The layout starts fresh with one anchor and one name width per group, e.g. 12 groups give 12
    // of each.
    layout_ = ListLayout{};
    layout_.anchor.resize(doc_.groupCount);
    layout_.nameWidth.resize(doc_.groupCount);
    rendered_ = false;
    // Any exception from a config loader ends the open as a read error.
    try {
        pLoadConfigIni();
    } catch (...) {
        showReadError();
        return false;
    }
    return true;
}

void TFrm_Prj::showReadError() {
    s_.prompter->message(this, {QMessageBox::Critical, QStringLiteral("文件读写错误"),
                                QStringLiteral("\r\n      该文件无法正确地被解读.     \r\n"),
                                QMessageBox::Ok, QMessageBox::Ok});
}

void TFrm_Prj::pBeShortOfQuit(const std::string& item) {
    s_.prompter->message(
        this, {QMessageBox::Critical, QStringLiteral("数据不完整"),
               ui::toQString(missingItemMessage(item)), QMessageBox::Ok, QMessageBox::Ok});
}

void TFrm_Prj::pLoadConfigIni() {
    // Without a section for this file no loader runs, and the slides keep their startup look.
    if (!config_.hasSection(doc_.settingsSection)) return;
    for (const ConfigLoader& loader : configLoaders_) loader(doc_.settingsSection, config_.ini());
}

void TFrm_Prj::RzBtBtn_QuitClick() {
    // The large images and name lists are released before quit is called.
    pUnLoadQvar();
    s_.quit();
}

void TFrm_Prj::pUnLoadQvar() {
    // Assigning an empty QImage releases the canvas's pixel data.
    listCanvas_ = QImage();
    drawingCanvas_ = QImage();
    roomLabels_.clear();
    doc_.teacherNamesA.clear();
    doc_.teacherNamesB.clear();
    doc_.customRoomNames.clear();
}

}  // namespace orvane::hallshow
