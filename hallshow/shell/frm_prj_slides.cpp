// The slide show of TFrm_Prj: the slide editor page with its chooser and
// toolbars, the settings written to config.ini, and the full-screen playback
// page with its show, preview, end page and live clock.

#include <QButtonGroup>
#include <QComboBox>
#include <QDateTime>
#include <QFileInfo>
#include <QFontDatabase>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSlider>
#include <QStackedWidget>
#include <QStatusBar>
#include <QTabBar>
#include <QTabWidget>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>
#include <cmath>

#include "hallshow/core/slide_text.h"
#include "hallshow/shell/frm_prj.h"
#include "hallshow/shell/media_player.h"
#include "hallshow/shell/slide_widgets.h"
#include "hallshow/slides/program_files.h"
#include "hallshow/slides/slide_pictures.h"
#include "ui_common/qt_text.h"

namespace orvane::hallshow {

using slides::Align;
using slides::EditorPage;
using slides::PlaybackPage;
using slides::ShowKey;
using slides::TitleAttr;
using slides::TitleLine;

namespace {

// Geometry of the 640 x 480 editor view on every editor page. toolbarFrame places each toolbar
// above it, and editorView puts the shadow 4 px right of and below it.
constexpr int kViewLeft = 86;
constexpr int kViewTop = 86;
constexpr int kViewWidth = 640;
constexpr int kViewHeight = 480;

// Pixels of a font size in points on the 96 dots-per-inch slides.
int pointsToPixels(int points) {
    // Converts at 96 px per 72 pt, rounded to nearest. For example 9 pt gives 12 px and 10 pt
    // gives 13.33, so 13 px. Zero or negative sizes give 1 px, so a font never gets a pixel size
    // below one.
    return std::max(1, static_cast<int>(std::lround(points * 96.0 / 72.0)));
}

QColor toQColor(slides::Colour c) {
    return QColor(c.red(), c.green(), c.blue());
}

slides::Colour fromQColor(const QColor& c) {
    return slides::Colour::fromRgb(c.red(), c.green(), c.blue());
}

Qt::Alignment toQtAlign(Align a) {
    // Centre, and any value outside the three cases, falls through to AlignHCenter.
    switch (a) {
        case Align::Left:
            return Qt::AlignLeft;
        case Align::Right:
            return Qt::AlignRight;
        case Align::Centre:
            break;
    }
    return Qt::AlignHCenter;
}

QFont titleFont(const slides::TitleLineLook& l, int points) {
    // The size comes in separately from the look so that playback can pass the scaled size from
    // playbackFontSize. Pixel size rather than point size keeps the text the same on any screen
    // resolution.
    QFont f(ui::toQString(l.fontName));
    f.setPixelSize(pointsToPixels(points));
    f.setBold(l.bold);
    f.setItalic(l.italic);
    f.setUnderline(l.underline);
    f.setStyleStrategy(QFont::PreferAntialias);
    return f;
}

template <class W>
W* named(W* w, const char* name) {
    // The object name is what the "#name" selectors in the style sheets below match. Returning the
    // same pointer lets creation, naming and assignment share one statement.
    w->setObjectName(QLatin1String(name));
    return w;
}

QToolButton* toolButton(QWidget* parent, const char* name, const QString& text, const QString& hint,
                        bool checkable) {
    auto* b = named(new QToolButton(parent), name);
    b->setText(text);
    b->setToolTip(hint);
    b->setCheckable(checkable);
    // Every toolbar button is a fixed 28 x 28 square, whether it shows text or an icon.
    b->setFixedSize(28, 28);
    b->setCursor(Qt::PointingHandCursor);
    return b;
}

// Three or four short lines in the manner of an alignment symbol.
QIcon linesIcon(int kind) {
    // Kind 0 aligns the lines left from x = 2, kind 1 centres them, and kind 2 ends them at x =
    // 16; any other kind draws like kind 0. The lines are at y = 3, 7, 11 and 15. For example, a 9
    // px line with kind 1 starts at (18 - 9) / 2 = 4 and runs to 13; with kind 2 it runs from 7 to
    // 16.
    QPixmap pm(18, 18);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setPen(QPen(QColor(40, 52, 70), 2));
    const int widths[] = {14, 9, 14, 9};
    for (int i = 0; i < 4; ++i) {
        const int w = widths[i];
        const int y = 3 + i * 4;
        int x = 2;
        if (kind == 1) x = (18 - w) / 2;
        if (kind == 2) x = 16 - w;
        p.drawLine(x, y, x + w, y);
    }
    return QIcon(pm);
}

// Two-line caption of a toolbar control ("字体" over "颜色").
QLabel* stackedCaption(QWidget* parent, const QString& top, const QString& bottom) {
    // Both words go into one label separated by a newline, centred, so the caption takes two short
    // rows beside its control.
    auto* l = new QLabel(top + QLatin1Char('\n') + bottom, parent);
    l->setAlignment(Qt::AlignCenter);
    l->setStyleSheet(QStringLiteral("color: #44546a; font-size: 10px;"));
    return l;
}

QFrame* toolbarFrame(QWidget* page, const char* name, int height) {
    auto* bar = named(new QFrame(page), name);
    // Bottom edge sits 14 px above the view. With height 44 the top is 86 - 44 - 14 = 28. The
    // width is 4 px more than the view so the bar also spans the shadow.
    bar->setGeometry(kViewLeft, kViewTop - height - 14, kViewWidth + 4, height);
    // The frame rule is scoped by object name because QLabel derives from QFrame: an unscoped
    // QFrame rule would also draw the border around every caption label in the bar.
    bar->setStyleSheet(
        QStringLiteral(
            "QFrame#%1 { background: #ffffff; border: 1px solid #b7c6d8; border-radius: 6px; }"
            "QToolButton { border: 1px solid transparent; border-radius: 4px; background: "
            "transparent; font-size: 14px; color: #1d2733; }"
            "QToolButton:hover { border-color: #9fb2c8; background: #eef3f9; }"
            "QToolButton:checked { border-color: #246896; background: #d6e6f5; }"
            "QToolButton:disabled { color: #b0b8c4; }"
            "QLabel { color: #1d2733; }")
            .arg(QLatin1String(name)));
    return bar;
}

// The 640 x 480 editor view with its black shadow, on the page's background.
template <class V>
V* editorView(QWidget* page, V* view, const char* name) {
    // The shadow is created first and the view raised after it, so the view always paints over the
    // shadow. The shadow is offset 4 px right and down, leaving a dark edge on those two sides.
    auto* shadow = new QFrame(page);
    shadow->setStyleSheet(QStringLiteral("background: #10161e;"));
    shadow->setGeometry(kViewLeft + 4, kViewTop + 4, kViewWidth, kViewHeight);
    view->setParent(page);
    view->setObjectName(QLatin1String(name));
    view->setGeometry(kViewLeft, kViewTop, kViewWidth, kViewHeight);
    view->raise();
    return view;
}

QWidget* slidePage(const char* name) {
    auto* page = named(new QWidget, name);
    // A plain QWidget paints a style-sheet background only with WA_StyledBackground. The id
    // selector keeps the gradient off the page's child widgets.
    page->setAttribute(Qt::WA_StyledBackground);
    page->setStyleSheet(QStringLiteral("QWidget#%1 { background: qlineargradient(x1:0, y1:0, "
                                       "x2:0, y2:1, stop:0 #cfdae6, stop:1 #b9c8d8); }")
                            .arg(QLatin1String(name)));
    return page;
}

QStringList fontChoices() {
    // 宋体 and 黑体 always come first, whether installed or not. They are followed by the installed
    // families that support Simplified Chinese, skipping repeats and private families.
    QStringList names = {QStringLiteral("宋体"), QStringLiteral("黑体")};
    for (const QString& f : QFontDatabase::families(QFontDatabase::SimplifiedChinese)) {
        if (!names.contains(f) && !QFontDatabase::isPrivateFamily(f)) names << f;
    }
    return names;
}

// Shows text in a non-editable list, adding it when the list lacks it.
void showInList(QComboBox* box, const QString& text) {
    // Blocked so that showing a stored value does not run the box's currentIndexChanged handler,
    // which would write the value back to the settings.
    const QSignalBlocker block(box);
    int i = box->findText(text);
    // A stored value that is not in the list, such as a font no longer installed or a size like
    // 13, is appended so the box can still show it.
    if (i < 0) {
        box->addItem(text);
        i = box->count() - 1;
    }
    box->setCurrentIndex(i);
}

}  // namespace

// ---------------------------------------------------------------- pictures

void TFrm_Prj::U_pLoadImg_All() {
    // Slides 1, 3 and 4 are fixed pictures from the program folder. Slide 2's background is
    // handled by refreshListBackground, because the list is drawn over it. buildPlaybackPage and
    // RzSht_Ppt_Left_PptShow use these members, so this must run before them.
    titlePicture_ = loadSlidePicture(s_.programFolder, 1);
    refreshListBackground();
    picture3_ = loadSlidePicture(s_.programFolder, 3);
    picture4_ = loadSlidePicture(s_.programFolder, 4);
}

// The list's background is read at every render: a picture replaced while
// the program runs shows at the next render. It is decoded again only when
// the file found, its time or its size changed.
void TFrm_Prj::refreshListBackground() {
    const QString file = findProgramFile(s_.programFolder, QStringLiteral("images/ppt2.jpg"));
    const QFileInfo info(file);
    // The stamp is empty when no file is found. Otherwise it is path, modification time in
    // milliseconds and size, joined by '|'.
    const QString stamp = file.isEmpty()
                              ? QString()
                              : file + QLatin1Char('|') +
                                    QString::number(info.lastModified().toMSecsSinceEpoch()) +
                                    QLatin1Char('|') + QString::number(info.size());
    // A null background is always loaded again, even with an unchanged stamp. When the file is
    // still missing, both stamps are empty and a loaded background is kept.
    if (!listBackground_.isNull() && stamp == listBackgroundStamp_) return;
    listBackground_ = loadListBackground(s_.programFolder);
    listBackgroundStamp_ = stamp;
}

// ---------------------------------------------------------------- building

void TFrm_Prj::buildWorkspace() {
    // The workspace is one row: the left tab widget at a fixed 221 px, and the stacked editor
    // pages taking all remaining width (stretch 1).
    RzSht_Ppt = named(new QWidget, "RzSht_Ppt");
    RzSht_Ppt->setAttribute(Qt::WA_StyledBackground);
    RzSht_Ppt->setStyleSheet(QStringLiteral("#RzSht_Ppt { background: #dfe6ee; }"));
    auto* row = new QHBoxLayout(RzSht_Ppt);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);

    RzPgCtl_Ppt_Left = named(new QTabWidget(RzSht_Ppt), "RzPgCtl_Ppt_Left");
    RzPgCtl_Ppt_Left->setFixedWidth(221);
    RzPgCtl_Ppt_Left->setDocumentMode(true);
    RzPgCtl_Ppt_Left->setStyleSheet(QStringLiteral(
        "QTabWidget::pane { border: none; background: #f4f7fb; }"
        "QTabBar::tab { padding: 6px 14px; font-size: 13px; background: #c9d3e0; color: #1d2733; "
        "border-top-left-radius: 6px; border-top-right-radius: 6px; margin-right: 2px; }"
        "QTabBar::tab:selected { background: #f4f7fb; font-weight: bold; }"
        "QTabBar::tab:disabled { color: #8a99ad; }"));
    // The chooser tab is added first, so it is index 0 and RzPgCtl_Ppt_LeftChange tells the tabs
    // apart by widget, not by index.
    RzSht_Ppt_Left_Ppt = buildChooser();
    RzSht_Ppt_Left_Music = buildMusicChooser();
    RzPgCtl_Ppt_Left->addTab(RzSht_Ppt_Left_Ppt, QStringLiteral(" 幻灯片"));
    RzPgCtl_Ppt_Left->addTab(RzSht_Ppt_Left_Music, QStringLiteral(" 音乐选项 "));
    row->addWidget(RzPgCtl_Ppt_Left);

    RzPgCtl_Ppt_Right = named(new QStackedWidget(RzSht_Ppt), "RzPgCtl_Ppt_Right");
    RzSht_Ppt_Right_Music = buildMusicPage();
    RzSht_Right_1 = buildTitlePage();
    RzSht_Right_2 = buildListPage();
    RzSht_Right_3 = buildPicturePage(3);
    RzSht_Right_4 = buildPicturePage(4);
    // The pages are added in this order, but showRightPage selects them by widget, so the order
    // does not matter to it.
    for (QWidget* p :
         {RzSht_Ppt_Right_Music, RzSht_Right_1, RzSht_Right_2, RzSht_Right_3, RzSht_Right_4}) {
        RzPgCtl_Ppt_Right->addWidget(p);
    }
    RzPgCtl_Ppt_Right->setCurrentWidget(RzSht_Right_1);
    row->addWidget(RzPgCtl_Ppt_Right, 1);
    // The tab handler is connected only after both tabs exist, so adding them does not run it.
    connect(RzPgCtl_Ppt_Left, &QTabWidget::currentChanged, this, &TFrm_Prj::RzPgCtl_Ppt_LeftChange);
    RzPgCtl_Main->addWidget(RzSht_Ppt);
    // Runs last because it writes into the controls of all four editor pages: the duration
    // sliders, the picture buttons and the list toolbar.
    applyLookToControls();
}

QWidget* TFrm_Prj::buildChooser() {
    auto* page = named(new QWidget, "RzSht_Ppt_Left_Ppt");
    // Both frames are created before the thumbnails. As earlier siblings, they paint beneath the
    // thumbnails, so only their borders around the thumbnails show.
    RzPnl_Ppt_Select = named(new QFrame(page), "RzPnl_Ppt_Select");
    RzPnl_Ppt_Select->setStyleSheet(QStringLiteral(
        "#RzPnl_Ppt_Select { border: 3px solid #e8731c; border-radius: 4px; background: "
        "#fbe3cf; }"));
    RzPnl_Ppt_Hover = named(new QFrame(page), "RzPnl_Ppt_Hover");
    RzPnl_Ppt_Hover->setStyleSheet(QStringLiteral(
        "#RzPnl_Ppt_Hover { border: 2px solid #5aa0d8; border-radius: 4px; background: "
        "transparent; }"));
    // Transparent for mouse events so that the hover frame, shown over a thumbnail, does not take
    // the enter and leave events that move and hide it.
    RzPnl_Ppt_Hover->setAttribute(Qt::WA_TransparentForMouseEvents);
    RzPnl_Ppt_Hover->hide();
    // Slide 1 starts selected, matching the title page shown first on the right.
    placeChooserFrame(RzPnl_Ppt_Select, 1);

    const char* names[] = {"Img_Ppt_1s", "Img_Ppt_2s", "Img_Ppt_3s", "Img_Ppt_4s"};
    // Slides are numbered 1 to 4. Object names and Img_Ppt_s are indexed n - 1, while the click
    // and hover handlers receive n itself.
    for (int n = 1; n <= 4; ++n) {
        auto* thumb = named(new SlidePicture(page), names[n - 1]);
        const slides::LabelBox b = slides::chooserThumbnail(n);
        thumb->setGeometry(b.left, b.top, b.width, b.height);
        thumb->setCursor(Qt::PointingHandCursor);
        connect(thumb, &SlidePicture::clicked, this, [this, n] { Img_Ppt_1sClick(n); });
        connect(thumb, &SlidePicture::entered, this, [this, n] {
            placeChooserFrame(RzPnl_Ppt_Hover, n);
            RzPnl_Ppt_Hover->show();
        });
        connect(thumb, &SlidePicture::left, this, [this] { RzPnl_Ppt_Hover->hide(); });
        Img_Ppt_s[n - 1] = thumb;
        // Only the title and list thumbnails carry a caption and a marquee. Slides 3 and 4 are the
        // picture alone.
        if (n > 2) continue;
        // Caption and scrolling text of the title and list thumbnails.
        auto* caption = named(new ClickLabel(ui::toQString(n == 1 ? slides::titleThumbnailCaption()
                                                                  : slides::listThumbnailCaption()),
                                             thumb),
                              n == 1 ? "RzLbl_Ppt_1s" : "RzLbl_Ppt_2s");
        caption->setStyleSheet(QStringLiteral(
            "background: #fdfdfd; color: #163666; border: 1px solid #9fb2c8; border-radius: 3px; "
            "padding: 1px 6px; font-size: 12px; font-weight: bold;"));
        // The caption is sized to its text and then pinned 6 px in from the thumbnail's top-left
        // corner.
        caption->adjustSize();
        caption->move(6, 6);
        connect(caption, &ClickLabel::clicked, this, [this, n] { Img_Ppt_1sClick(n); });
        auto* marquee = new MarqueeLabel(ui::toQString(n == 1 ? slides::titleThumbnailMarquee()
                                                              : slides::listThumbnailMarquee()),
                                         scaled(slides::kMarqueeStepMs), thumb);
        marquee->setObjectName(n == 1 ? QStringLiteral("RzMrq_Ppt_1s")
                                      : QStringLiteral("RzMrq_Ppt_2s"));
        // The marquee is a 20 px strip along the thumbnail's bottom edge, across its full width.
        marquee->setGeometry(0, b.height - 20, b.width, 20);
        // The caption and marquee sit on top of the thumbnail, so each forwards its own click to
        // the same handler. Otherwise clicks on them would not select the slide.
        connect(marquee, &MarqueeLabel::clicked, this, [this, n] { Img_Ppt_1sClick(n); });
    }
    auto* hint = new QLabel(QStringLiteral("单击缩略图，在右侧编辑该页"), page);
    hint->setStyleSheet(QStringLiteral("color: #6b7a8c; font-size: 11px;"));
    hint->setGeometry(34, 4, 180, 18);
    return page;
}

void TFrm_Prj::placeChooserFrame(QFrame* frame, int slide) {
    const slides::LabelBox b = slides::chooserFrame(slide);
    frame->setGeometry(b.left, b.top, b.width, b.height);
}

QWidget* TFrm_Prj::buildTitlePage() {
    QWidget* page = slidePage("RzSht_Right_1");
    // The toolbar frame is positioned absolutely, above the view. Its contents are laid out by the
    // row layout in the order the widgets are added below.
    QFrame* bar = toolbarFrame(page, "AdTlBr_1", 44);
    auto* row = new QHBoxLayout(bar);
    row->setContentsMargins(8, 4, 8, 4);
    row->setSpacing(3);
    AdFntSlctr_1 = named(new QComboBox(bar), "AdFntSlctr_1");
    AdFntSlctr_1->addItems(fontChoices());
    AdFntSlctr_1->setFixedWidth(104);
    AdFntSlctr_1->setToolTip(QStringLiteral("字体"));
    AdFntSzSlctr_1 = named(new QComboBox(bar), "AdFntSzSlctr_1");
    // The size list offers these values only. A stored size outside them is appended by showInList
    // when shown.
    for (int size : {8, 9, 10, 11, 12, 14, 16, 18, 20, 22, 24, 26, 28, 32, 36, 40, 48, 56, 64, 72})
        AdFntSzSlctr_1->addItem(QString::number(size));
    AdFntSzSlctr_1->setFixedWidth(52);
    AdFntSzSlctr_1->setToolTip(QStringLiteral("字号"));
    AdTlBtn_1_B = toolButton(bar, "AdTlBtn_1_B", QStringLiteral("B"), QStringLiteral("加粗"), true);
    AdTlBtn_1_I = toolButton(bar, "AdTlBtn_1_I", QStringLiteral("I"), QStringLiteral("倾斜"), true);
    AdTlBtn_1_U =
        toolButton(bar, "AdTlBtn_1_U", QStringLiteral("U"), QStringLiteral("下划线"), true);
    AdTlBtn_1_B->setStyleSheet(QStringLiteral("font-weight: bold;"));
    AdTlBtn_1_I->setStyleSheet(QStringLiteral("font-style: italic;"));
    AdTlBtn_1_U->setStyleSheet(QStringLiteral("text-decoration: underline;"));
    AdTlBtn_1_Z = toolButton(bar, "AdTlBtn_1_Z", QString(), QStringLiteral("左对齐"), true);
    AdTlBtn_1_C = toolButton(bar, "AdTlBtn_1_C", QString(), QStringLiteral("居中"), true);
    AdTlBtn_1_Y = toolButton(bar, "AdTlBtn_1_Y", QString(), QStringLiteral("右对齐"), true);
    AdTlBtn_1_Z->setIcon(linesIcon(0));
    AdTlBtn_1_C->setIcon(linesIcon(1));
    AdTlBtn_1_Y->setIcon(linesIcon(2));
    // An exclusive group, so checking one alignment unchecks the other two. Bold, italic and
    // underline stay independent.
    auto* aligns = new QButtonGroup(bar);
    aligns->setExclusive(true);
    for (QToolButton* b : {AdTlBtn_1_Z, AdTlBtn_1_C, AdTlBtn_1_Y}) aligns->addButton(b);
    sClrSlct_1 = named(new ColourButton(QString(), bar), "sClrSlct_1");
    sClrSlct_1->setToolTip(QStringLiteral("字体颜色"));
    AdOfCbb_1 = named(new QComboBox(bar), "AdOfCbb_1");
    // The item index equals the number of indent spaces, 0 to kMaxIndent. AdOfCbb_1Change and
    // showSelectedLineInToolbar rely on this.
    for (int i = 0; i <= slides::kMaxIndent; ++i) AdOfCbb_1->addItem(QString::number(i));
    AdOfCbb_1->setFixedWidth(50);
    AdOfCbb_1->setToolTip(QStringLiteral("左侧缩进的空格数"));
    row->addWidget(AdFntSlctr_1);
    row->addWidget(AdFntSzSlctr_1);
    row->addSpacing(4);
    for (QToolButton* b : {AdTlBtn_1_B, AdTlBtn_1_I, AdTlBtn_1_U}) row->addWidget(b);
    row->addSpacing(4);
    for (QToolButton* b : {AdTlBtn_1_Z, AdTlBtn_1_C, AdTlBtn_1_Y}) row->addWidget(b);
    row->addSpacing(4);
    row->addWidget(stackedCaption(bar, QStringLiteral("字体"), QStringLiteral("颜色")));
    row->addWidget(sClrSlct_1);
    row->addWidget(stackedCaption(bar, QStringLiteral("左侧"), QStringLiteral("缩进")));
    row->addWidget(AdOfCbb_1);
    row->addStretch();
    RzLbl_Dur[0] = named(new QLabel(bar), "RzLbl_1");
    RzLbl_Dur[0]->setStyleSheet(QStringLiteral("font-size: 11px;"));
    AdTrckBr[0] = named(new QSlider(Qt::Horizontal, bar), "AdTrckBr_1");
    // Range 4 to 16 s, starting at 8. applyLookToControls later sets the look's value. Setting the
    // value before the connect below means this start value writes nothing.
    AdTrckBr[0]->setRange(4, 16);
    AdTrckBr[0]->setValue(8);
    AdTrckBr[0]->setFixedWidth(86);
    AdTrckBr[0]->setToolTip(QStringLiteral("本页持续显示的秒数"));
    row->addWidget(RzLbl_Dur[0]);
    row->addWidget(AdTrckBr[0]);

    // currentIndexChanged also fires on programmatic changes. Code that only shows a value
    // therefore blocks these boxes' signals first.
    connect(AdFntSlctr_1, &QComboBox::currentIndexChanged, this, &TFrm_Prj::AdFntSlctr_1Change);
    connect(AdFntSzSlctr_1, &QComboBox::currentIndexChanged, this, &TFrm_Prj::AdFntSzSlctr_1Change);
    connect(AdTlBtn_1_B, &QToolButton::clicked, this, &TFrm_Prj::AdTlBtn_1_BClick);
    connect(AdTlBtn_1_I, &QToolButton::clicked, this, &TFrm_Prj::AdTlBtn_1_IClick);
    connect(AdTlBtn_1_U, &QToolButton::clicked, this, &TFrm_Prj::AdTlBtn_1_UClick);
    connect(AdTlBtn_1_Z, &QToolButton::clicked, this, &TFrm_Prj::AdTlBtn_1_ZClick);
    connect(AdTlBtn_1_C, &QToolButton::clicked, this, &TFrm_Prj::AdTlBtn_1_CClick);
    connect(AdTlBtn_1_Y, &QToolButton::clicked, this, &TFrm_Prj::AdTlBtn_1_YClick);
    connect(sClrSlct_1, &ColourButton::colourChosen, this, &TFrm_Prj::sClrSlct_1Change);
    connect(AdOfCbb_1, &QComboBox::currentIndexChanged, this, &TFrm_Prj::AdOfCbb_1Change);
    connect(AdTrckBr[0], &QSlider::valueChanged, this, &TFrm_Prj::AdTrckBr_1Change);

    Img_1 = editorView(page, new SlidePicture, "Img_1");
    connect(Img_1, &SlidePicture::clicked, this, &TFrm_Prj::Img_1Click);
    // The three title labels are children of Img_1, so their boxes are in slide coordinates, not
    // page coordinates.
    RzLbl_1_Date = named(new ClickLabel(QString(), Img_1), "RzLbl_1_Date");
    RzLbl_1_Title = named(new ClickLabel(QString(), Img_1), "RzLbl_1_Title");
    RzLbl_1_Zk = named(new ClickLabel(QString(), Img_1), "RzLbl_1_Zk");
    // A name or examiner line wider than the slide wraps instead of being
    // cut off at both sides (fitExamNameBoxes makes room below).
    RzLbl_1_Title->setWordWrap(true);
    RzLbl_1_Zk->setWordWrap(true);
    // Each line's label is placed at its editor box. Its click passes the line as an int to
    // RzLbl_1_DateClick, which selects that line for the toolbar.
    for (TitleLine line : slides::kTitleLines) {
        ClickLabel* l = titleLabel(line);
        const slides::LabelBox b = slides::editorTitleBox(line);
        l->setGeometry(b.left, b.top, b.width, b.height);
        l->setCursor(Qt::PointingHandCursor);
        l->setToolTip(QStringLiteral("单击后，可在上方定制字体、字号、样式、颜色和缩进"));
        connect(l, &ClickLabel::clicked, this,
                [this, line] { RzLbl_1_DateClick(static_cast<int>(line)); });
    }
    // The title toolbar starts disabled: its controls act on the selected line, and none is
    // selected yet.
    pEnablePpt1_Btn(false);
    return page;
}

QWidget* TFrm_Prj::buildListPage() {
    QWidget* page = slidePage("RzSht_Right_2");
    QFrame* bar = toolbarFrame(page, "AdTlBr_2", 44);
    auto* row = new QHBoxLayout(bar);
    row->setContentsMargins(8, 4, 8, 4);
    row->setSpacing(3);
    AdFntSlctr_2 = named(new QComboBox(bar), "AdFntSlctr_2");
    AdFntSlctr_2->addItems(fontChoices());
    AdFntSlctr_2->setFixedWidth(104);
    AdFntSlctr_2->setToolTip(QStringLiteral("名单的字体"));
    AdTlBtn_2_B = toolButton(bar, "AdTlBtn_2_B", QStringLiteral("B"), QStringLiteral("加粗"), true);
    AdTlBtn_2_B->setStyleSheet(QStringLiteral("font-weight: bold;"));
    AdTlBtn_2_Big =
        toolButton(bar, "AdTlBtn_2_Big", QStringLiteral("A+"), QStringLiteral("字号增大"), false);
    AdTlBtn_2_Small =
        toolButton(bar, "AdTlBtn_2_Small", QStringLiteral("A-"), QStringLiteral("字号减小"), false);
    AdOfCbb_2_Cols = named(new QComboBox(bar), "AdOfCbb_2_Cols");
    // The item index is the column count minus one: index 0 is one column, index 5 is six.
    for (int i = 1; i <= 6; ++i) AdOfCbb_2_Cols->addItem(QString::number(i));
    AdOfCbb_2_Cols->setFixedWidth(42);
    AdOfCbb_2_Cols->setToolTip(QStringLiteral("名单分几列显示"));
    AdTlBtn_2_Lie_Left = toolButton(bar, "AdTlBtn_2_Lie_Left", QString(),
                                    QStringLiteral("不能平均分列时，多出的组排在左侧各列"), true);
    AdTlBtn_2_Lie_Right = toolButton(bar, "AdTlBtn_2_Lie_Right", QString(),
                                     QStringLiteral("不能平均分列时，多出的组排在右侧各列"), true);
    AdTlBtn_2_Lie_Left->setIcon(linesIcon(0));
    AdTlBtn_2_Lie_Right->setIcon(linesIcon(2));
    // Left is the start choice. QButtonGroup is exclusive by default, so the two remainder buttons
    // act as a pair.
    AdTlBtn_2_Lie_Left->setChecked(true);
    auto* sides = new QButtonGroup(bar);
    sides->addButton(AdTlBtn_2_Lie_Left);
    sides->addButton(AdTlBtn_2_Lie_Right);
    sClrSlct_2 = named(new ColourButton(QString(), bar), "sClrSlct_2");
    sClrSlct_2->setToolTip(QStringLiteral("名单的字体颜色"));
    AdOfCbb_2 = named(new QComboBox(bar), "AdOfCbb_2");
    // The item index is the offset in pixels, 0 to kMaxListOffset. renderListWith and
    // pWritePersonToPpt2_Prd set the index straight from the offset.
    for (int i = 0; i <= slides::kMaxListOffset; ++i) AdOfCbb_2->addItem(QString::number(i));
    AdOfCbb_2->setFixedWidth(56);
    AdOfCbb_2->setToolTip(QStringLiteral("整个名单向右移动的像素数"));
    row->addWidget(AdFntSlctr_2);
    for (QToolButton* b : {AdTlBtn_2_B, AdTlBtn_2_Big, AdTlBtn_2_Small}) row->addWidget(b);
    row->addSpacing(4);
    row->addWidget(stackedCaption(bar, QStringLiteral(" 分 "), QStringLiteral(" 列 ")));
    row->addWidget(AdOfCbb_2_Cols);
    row->addWidget(AdTlBtn_2_Lie_Left);
    row->addWidget(AdTlBtn_2_Lie_Right);
    row->addSpacing(4);
    row->addWidget(stackedCaption(bar, QStringLiteral("字体"), QStringLiteral("颜色")));
    row->addWidget(sClrSlct_2);
    row->addWidget(stackedCaption(bar, QStringLiteral("整体"), QStringLiteral("右移")));
    row->addWidget(AdOfCbb_2);
    row->addStretch();
    RzLbl_Dur[1] = named(new QLabel(bar), "RzLbl_2");
    RzLbl_Dur[1]->setStyleSheet(QStringLiteral("font-size: 11px;"));
    AdTrckBr[1] = named(new QSlider(Qt::Horizontal, bar), "AdTrckBr_2");
    // The list slide lasts 10 to 30 s, starting at 20. As on the title page, applyLookToControls
    // sets the stored value.
    AdTrckBr[1]->setRange(10, 30);
    AdTrckBr[1]->setValue(20);
    AdTrckBr[1]->setFixedWidth(86);
    AdTrckBr[1]->setToolTip(QStringLiteral("本页持续显示的秒数"));
    row->addWidget(RzLbl_Dur[1]);
    row->addWidget(AdTrckBr[1]);

    connect(AdFntSlctr_2, &QComboBox::currentIndexChanged, this, &TFrm_Prj::AdFntSlctr_2Change);
    connect(AdTlBtn_2_B, &QToolButton::clicked, this, &TFrm_Prj::AdTlBtn_2_BClick);
    connect(AdTlBtn_2_Big, &QToolButton::clicked, this, &TFrm_Prj::AdTlBtn_2_BigClick);
    connect(AdTlBtn_2_Small, &QToolButton::clicked, this, &TFrm_Prj::AdTlBtn_2_SmallClick);
    connect(AdOfCbb_2_Cols, &QComboBox::currentIndexChanged, this, &TFrm_Prj::AdOfCbb_2_ColsChange);
    connect(AdTlBtn_2_Lie_Left, &QToolButton::clicked, this, &TFrm_Prj::AdTlBtn_2_Lie_LeftClick);
    connect(AdTlBtn_2_Lie_Right, &QToolButton::clicked, this, &TFrm_Prj::AdTlBtn_2_Lie_RightClick);
    connect(sClrSlct_2, &ColourButton::colourChosen, this, &TFrm_Prj::sClrSlct_2Change);
    connect(AdOfCbb_2, &QComboBox::currentIndexChanged, this, &TFrm_Prj::AdOfCbb_2Change);
    connect(AdTrckBr[1], &QSlider::valueChanged, this, &TFrm_Prj::AdTrckBr_2Change);

    // The list view has no child labels. Its whole content is the rendered list canvas set in
    // pWritePersonToPpt2_Prd.
    Img_2 = editorView(page, new SlidePicture, "Img_2");
    return page;
}

// n is 3 or 4. Index n - 1 (2 or 3) selects the slider and label, and n - 3 (0 or 1) selects the
// enable button pair.
QWidget* TFrm_Prj::buildPicturePage(int n) {
    QWidget* page = slidePage(n == 3 ? "RzSht_Right_3" : "RzSht_Right_4");
    QFrame* bar = toolbarFrame(page, n == 3 ? "AdTlBr_3" : "AdTlBr_4", 44);
    // Appended to the base style so the enable pair gets button styling while the frame and label
    // rules stay.
    bar->setStyleSheet(bar->styleSheet() +
                       QStringLiteral("QPushButton { padding: 4px 14px; border-radius: 4px; "
                                      "border: 1px solid #b7c6d8; background: #f4f7fb; }"
                                      "QPushButton:checked { background: #246896; color: white; "
                                      "border-color: #163666; }"));
    auto* row = new QHBoxLayout(bar);
    row->setContentsMargins(12, 4, 12, 4);
    row->setSpacing(10);
    const int i = n - 1;
    auto* title =
        new QLabel(n == 3 ? QStringLiteral("对号入座页") : QStringLiteral("依法治考页"), bar);
    title->setStyleSheet(QStringLiteral("font-weight: bold; color: #163666;"));
    RzLbl_Dur[i] = named(new QLabel(bar), n == 3 ? "RzLbl_3" : "RzLbl_4");
    RzLbl_Dur[i]->setMinimumWidth(120);
    AdTrckBr[i] = named(new QSlider(Qt::Horizontal, bar), n == 3 ? "AdTrckBr_3" : "AdTrckBr_4");
    // A range of 0 to 10 s. Zero is the value that counts as not shown, both in the button check
    // below and in pictureSliderChanged.
    AdTrckBr[i]->setRange(0, 10);
    AdTrckBr[i]->setValue(3);
    AdTrckBr[i]->setFixedWidth(180);
    AdTrckBr[i]->setToolTip(QStringLiteral("本页持续显示的秒数; 0 = 不显示"));
    // References into the member arrays, so assigning ok and no stores the new buttons in
    // RzBtBtn_Ok and RzBtBtn_No.
    QPushButton*& ok = RzBtBtn_Ok[n - 3];
    QPushButton*& no = RzBtBtn_No[n - 3];
    ok = named(new QPushButton(QStringLiteral("启用"), bar),
               n == 3 ? "RzBtBtn_Ok_3" : "RzBtBtn_Ok_4");
    no = named(new QPushButton(QStringLiteral("不启用"), bar),
               n == 3 ? "RzBtBtn_No_3" : "RzBtBtn_No_4");
    ok->setCheckable(true);
    no->setCheckable(true);
    auto* pair = new QButtonGroup(bar);
    pair->addButton(ok);
    pair->addButton(no);
    row->addWidget(title);
    row->addWidget(RzLbl_Dur[i]);
    row->addWidget(AdTrckBr[i]);
    row->addStretch();
    row->addWidget(ok);
    row->addWidget(no);
    if (n == 3) {
        connect(AdTrckBr[i], &QSlider::valueChanged, this, &TFrm_Prj::AdTrckBr_3Change);
        connect(ok, &QPushButton::clicked, this, &TFrm_Prj::RzBtBtn_Ok_3Click);
        connect(no, &QPushButton::clicked, this, &TFrm_Prj::RzBtBtn_No_3Click);
        Img_3 = editorView(page, new SlidePicture, "Img_3");
    } else {
        connect(AdTrckBr[i], &QSlider::valueChanged, this, &TFrm_Prj::AdTrckBr_4Change);
        connect(ok, &QPushButton::clicked, this, &TFrm_Prj::RzBtBtn_Ok_4Click);
        connect(no, &QPushButton::clicked, this, &TFrm_Prj::RzBtBtn_No_4Click);
        Img_4 = editorView(page, new SlidePicture, "Img_4");
    }
    return page;
}

void TFrm_Prj::buildPlaybackPage() {
    RzSht_Prd = named(new QWidget, "RzSht_Prd");
    auto* fill = new QVBoxLayout(RzSht_Prd);
    fill->setContentsMargins(0, 0, 0, 0);
    RzPgCtl_Prd = named(new QStackedWidget(RzSht_Prd), "RzPgCtl_Prd");
    fill->addWidget(RzPgCtl_Prd);

    // The stack gets the title, list and two picture pages at indices 0 to 3, then the end page at
    // 4. showPrdPage uses a PlaybackPage value directly as the stack index, so this order decides
    // which page each value shows.
    const char* pages[] = {"RzSht_Prd_Title", "RzSht_Prd_Person", "RzSht_Prd_Zdy1",
                           "RzSht_Prd_Zdy2"};
    const char* pictures[] = {"Img_Prd_1", "Img_Prd_2", "Img_Prd_3", "Img_Prd_4"};
    SlidePicture** targets[] = {&Img_Prd_1, &Img_Prd_2, &Img_Prd_3, &Img_Prd_4};
    for (int i = 0; i < 4; ++i) {
        auto* page = named(new QWidget, pages[i]);
        auto* l = new QVBoxLayout(page);
        l->setContentsMargins(0, 0, 0, 0);
        auto* picture = named(new SlidePicture(page), pictures[i]);
        l->addWidget(picture);
        // Every playback picture ends the show on click through Img_Prd_1Click.
        connect(picture, &SlidePicture::clicked, this, &TFrm_Prj::Img_Prd_1Click);
        *targets[i] = picture;
        RzPgCtl_Prd->addWidget(page);
    }
    // These use the pictures loaded by U_pLoadImg_All. Slide 2 gets its image only when the list
    // is rendered.
    Img_Prd_1->setImage(titlePicture_);
    Img_Prd_3->setImage(picture3_);
    Img_Prd_4->setImage(picture4_);
    // The playback title labels lie over the title picture, as children of Img_Prd_1, at the
    // playback boxes.
    RzLbl_Prd_Date = named(new ClickLabel(QString(), Img_Prd_1), "RzLbl_Prd_Date");
    RzLbl_Prd_Title = named(new ClickLabel(QString(), Img_Prd_1), "RzLbl_Prd_Title");
    RzLbl_Prd_Zk = named(new ClickLabel(QString(), Img_Prd_1), "RzLbl_Prd_Zk");
    for (TitleLine line : slides::kTitleLines) {
        ClickLabel* l = playbackLabel(line);
        const slides::LabelBox b = slides::playbackTitleBox(line);
        l->setGeometry(b.left, b.top, b.width, b.height);
        // A click on a playback title line also ends the show, as a click on the picture does.
        connect(l, &ClickLabel::clicked, this, &TFrm_Prj::Img_Prd_1Click);
    }
    // As in the editor: wide lines wrap (fitExamNameBoxes).
    RzLbl_Prd_Title->setWordWrap(true);
    RzLbl_Prd_Zk->setWordWrap(true);

    auto* endPage = named(new QWidget, "RzSht_Prd_End");
    auto* l = new QVBoxLayout(endPage);
    l->setContentsMargins(0, 0, 0, 0);
    RzPnl_Prd_End = named(new ClickLabel(QString(), endPage), "RzPnl_Prd_End");
    RzPnl_Prd_End->setAlignment(Qt::AlignTop | Qt::AlignHCenter);
    RzPnl_Prd_End->setMargin(6);
    // Without auto-fill the palette's black Window colour would not be painted behind the label.
    RzPnl_Prd_End->setAutoFillBackground(true);
    QPalette pal = RzPnl_Prd_End->palette();
    pal.setColor(QPalette::Window, Qt::black);
    pal.setColor(QPalette::WindowText, Qt::white);
    RzPnl_Prd_End->setPalette(pal);
    QFont endFont(QStringLiteral("宋体"));
    endFont.setPixelSize(pointsToPixels(9));
    RzPnl_Prd_End->setFont(endFont);
    l->addWidget(RzPnl_Prd_End);
    // The second click of a double-click on a slide is not the click that
    // leaves the end page.
    connect(RzPnl_Prd_End, &ClickLabel::clicked, this, [this] {
        // afterEndPage_ is armed in showPrdPage when the end page appears.
        if (afterEndPage_.holds()) return;
        RzPnl_Prd_EndClick();
    });
    RzPgCtl_Prd->addWidget(endPage);
    // The playback page joins RzPgCtl_Main beside the workspace. Show and preview switch to it.
    RzPgCtl_Main->addWidget(RzSht_Prd);
}

ClickLabel* TFrm_Prj::titleLabel(TitleLine line) const {
    // Date and Title have their own labels. Examiners, and any other value, give the examiner
    // label. playbackLabel maps the same way.
    switch (line) {
        case TitleLine::Date:
            return RzLbl_1_Date;
        case TitleLine::Title:
            return RzLbl_1_Title;
        case TitleLine::Examiners:
            break;
    }
    return RzLbl_1_Zk;
}

ClickLabel* TFrm_Prj::playbackLabel(TitleLine line) const {
    switch (line) {
        case TitleLine::Date:
            return RzLbl_Prd_Date;
        case TitleLine::Title:
            return RzLbl_Prd_Title;
        case TitleLine::Examiners:
            break;
    }
    return RzLbl_Prd_Zk;
}

// ---------------------------------------------------------------- settings

// The open file's section. A section is created with the whole look as it
// stands, so that the next open reads back exactly that look: a missing key
// would read as the key table's default, which is not the start-up look.
slides::SettingsSection TFrm_Prj::section() {
    // The section is created on first use and returned by value. Every write goes through here, so
    // the first write to a new file's section stores the full look and the confirmed music choice
    // together with it.
    slides::SettingsSection sec(config_, doc_.settingsSection);
    if (!sec.exists()) sec.storeLook(look_, music_.confirmed());
    return sec;
}

void TFrm_Prj::writeKey(ShowKey key, const std::string& value) {
    // Nothing belongs to a file before one is open.
    if (doc_.settingsSection.empty()) return;
    // After the write, showConfigState reports whether config.ini took it.
    section().set(key, std::string_view(value));
    showConfigState();
}

// A settings file that cannot be written keeps the settings for this run
// only; the status bar says so until a later write succeeds.
void TFrm_Prj::showConfigState() {
    const auto& error = config_.lastWriteError();
    // While the last write failed, the panel shows the notice in red with the error message as its
    // tooltip.
    if (error) {
        RzStsPn2->setText(QStringLiteral(" 设置未能存入 config.ini "));
        RzStsPn2->setToolTip(QString::fromLocal8Bit(error->message.c_str()));
        RzStsPn2->setStyleSheet(QStringLiteral("color: #c0392b;"));
    } else if (!RzStsPn2->toolTip().isEmpty()) {
        RzStsPn2->setText(QStringLiteral(" Orvane  V5.0 "));
        RzStsPn2->setToolTip(QString());
        RzStsPn2->setStyleSheet(QString());
    }
}

void TFrm_Prj::writeKey(ShowKey key, int value) {
    // The int overload stores the decimal form of the number.
    writeKey(key, std::to_string(value));
}

void TFrm_Prj::loadSlideSettings(const std::string& sectionName) {
    const slides::SettingsSection sec(config_, sectionName);
    // The current look and confirmed music are passed in. loadShowSettings returns nothing when
    // there is nothing to load, and then the look stays as it is.
    auto loaded = slides::loadShowSettings(sec, look_, music_.confirmed());
    if (!loaded) return;
    // The order is music first, then the look, then the controls refreshed from it, then the
    // effects.
    pLoadMusicSet(loaded->music);
    look_ = loaded->look;
    applyLookToControls();
    for (const slides::SettingsEffect& e : loaded->effects) {
        if (e.kind == slides::SettingsEffect::Kind::WriteKey) {
            // WriteKey effects go back into the open file's section through writeKey. That means
            // nothing is written when no file is open.
            writeKey(e.key, e.value);
        } else {
            // Any other effect sets a list offset and renders the list again, so the list
            // thumbnail and both list views show it.
            look_.list.offset = e.minimumOffset;
            pBigToSmall();  // as the list toolbar renders: the thumbnail follows
        }
    }
}

// Shows the look in every control without running their actions.
void TFrm_Prj::applyLookToControls() {
    // Each title line's font, colour, alignment and indent are applied to its editor label.
    for (TitleLine line : slides::kTitleLines) applyTitleLine(line);
    {
        // Sliders are set under blockers because their handlers write the value to config.ini. The
        // label text beside each slider is therefore set here by hand.
        const QSignalBlocker b(AdTrckBr[0]);
        AdTrckBr[0]->setValue(look_.titleDuration);
    }
    RzLbl_Dur[0]->setText(ui::toShownText(slides::titleDurationLabel(look_.titleDuration)));
    {
        const QSignalBlocker b(AdTrckBr[1]);
        AdTrckBr[1]->setValue(look_.listDuration);
    }
    RzLbl_Dur[1]->setText(ui::toShownText(slides::listDurationLabel(look_.listDuration)));
    for (int n = 3; n <= 4; ++n) {
        const slides::PictureSlider& ps = n == 3 ? look_.picture1 : look_.picture2;
        QSlider* slider = AdTrckBr[n - 1];
        {
            const QSignalBlocker b(slider);
            slider->setValue(ps.value);
        }
        slider->setEnabled(ps.enabled);
        // A disabled picture slide keeps its value on the slider but shows as 0. For example,
        // enabled false with value 5 leaves the slider, disabled, at 5, shows the 0 label and
        // checks 不启用. An enabled slide with value 0 also checks 不启用.
        const int shown = ps.enabled ? ps.value : 0;
        RzLbl_Dur[n - 1]->setText(ui::toQString(slides::pictureDurationLabel(shown)));
        (shown > 0 ? RzBtBtn_Ok[n - 3] : RzBtBtn_No[n - 3])->setChecked(true);
    }
    const slides::ListLook& list = look_.list;
    showInList(AdFntSlctr_2, ui::toQString(list.fontName));
    // setChecked does not emit clicked, so this and the remainder buttons below do not run their
    // handlers.
    AdTlBtn_2_B->setChecked(list.bold);
    {
        const QSignalBlocker b(AdOfCbb_2_Cols);
        AdOfCbb_2_Cols->setCurrentIndex(list.columns - 1);
    }
    (list.remainderLeft ? AdTlBtn_2_Lie_Left : AdTlBtn_2_Lie_Right)->setChecked(true);
    sClrSlct_2->setColour(toQColor(list.colour));
    {
        const QSignalBlocker b(AdOfCbb_2);
        AdOfCbb_2->setCurrentIndex(list.offset);
    }
    // If a title line is selected, the title toolbar is brought into line with the look just
    // applied.
    if (selectedLine_) showSelectedLineInToolbar();
}

void TFrm_Prj::applyTitleLine(TitleLine line) {
    const slides::TitleLineLook& l = look_.line(line);
    ClickLabel* label = titleLabel(line);
    label->setFont(titleFont(l, l.size));
    label->setTextColour(toQColor(l.colour));
    label->setAlignment(Qt::AlignTop | toQtAlign(l.align));
    // The text is read back from the label as GBK bytes, and withIndent applies the indent count
    // to it. The label's own text is therefore the source that each call re-indents.
    const std::string text = ui::toGbk(label->text()).bytes;
    label->setText(ui::toQString(slides::withIndent(text, l.indent)));
    // Font size and text may change the height the lines need, so every box is refitted.
    fitExamNameBoxes();
}

// The title lines keep their boxes while they fit there, and grow them
// downwards where they do not, so that no line is cut off: the clock line as
// its font grows (over the exam name's box if it must: both are transparent),
// the exam name and the examiner line as they wrap to further lines, the exam
// name at most to the examiner line and the examiner line at most to the foot
// of the slide.
void TFrm_Prj::fitExamNameBoxes() {
    const slides::LabelBox editorDate = slides::editorTitleBox(TitleLine::Date);
    const slides::LabelBox editorName = slides::editorTitleBox(TitleLine::Title);
    const slides::LabelBox editorExaminers = slides::editorTitleBox(TitleLine::Examiners);
    const slides::LabelBox playbackDate = slides::playbackTitleBox(TitleLine::Date);
    const slides::LabelBox playbackName = slides::playbackTitleBox(TitleLine::Title);
    const slides::LabelBox playbackExaminers = slides::playbackTitleBox(TitleLine::Examiners);
    const struct {
        ClickLabel* label;
        slides::LabelBox box;
        int limit;  // the lowest bottom edge
    } boxes[] = {{RzLbl_1_Date, editorDate, kSlideHeight * 5 / 8},
                 {RzLbl_1_Title, editorName, editorExaminers.top},
                 {RzLbl_1_Zk, editorExaminers, kSlideHeight * 5 / 8},
                 {RzLbl_Prd_Date, playbackDate, kSlideHeight},
                 {RzLbl_Prd_Title, playbackName, playbackExaminers.top},
                 {RzLbl_Prd_Zk, playbackExaminers, kSlideHeight}};
    // Labels not yet built are skipped, as happens for the playback labels before
    // buildPlaybackPage.
    for (const auto& b : boxes) {
        if (!b.label) continue;
        // Wrapped labels are measured at their box's fixed width. The unwrapped clock line uses
        // its size hint.
        const int needed = b.label->wordWrap() ? b.label->heightForWidth(b.box.width)
                                               : b.label->sizeHint().height();
        // A box never shrinks below its own height nor extends past its limit. For example, with
        // top 200, height 40 and limit 300: a need of 30 gives 40, a need of 75 gives 75, and a
        // need of 150 gives 100.
        const int height = std::clamp(needed, b.box.height, b.limit - b.box.top);
        b.label->setGeometry(b.box.left, b.box.top, b.box.width, height);
    }
}

// ---------------------------------------------------------------- title toolbar

void TFrm_Prj::RzLbl_1_DateClick(int line) {
    // Clearing all selections first leaves exactly one line selected. The toolbar that Img_1Click
    // disables is enabled again below.
    Img_1Click();
    selectedLine_ = static_cast<TitleLine>(line);
    titleLabel(*selectedLine_)->setSelected(true);
    pEnablePpt1_Btn(true);
    showSelectedLineInToolbar();
}

void TFrm_Prj::Img_1Click() {
    // A click on the slide outside the lines clears any selection and disables the title toolbar.
    for (TitleLine line : slides::kTitleLines) titleLabel(line)->setSelected(false);
    selectedLine_.reset();
    pEnablePpt1_Btn(false);
}

void TFrm_Prj::pEnablePpt1_Btn(bool enabled) {
    // Every title toolbar control is switched together. The duration slider is not in the list and
    // stays usable.
    for (QWidget* w : std::initializer_list<QWidget*>{
             AdFntSlctr_1, AdFntSzSlctr_1, AdTlBtn_1_B, AdTlBtn_1_I, AdTlBtn_1_U, AdTlBtn_1_Z,
             AdTlBtn_1_C, AdTlBtn_1_Y, sClrSlct_1, AdOfCbb_1}) {
        w->setEnabled(enabled);
    }
}

void TFrm_Prj::showSelectedLineInToolbar() {
    if (!selectedLine_) return;
    const slides::TitleLineLook& l = look_.line(*selectedLine_);
    // showInList blocks the box signals, and setChecked emits no clicked, so filling the toolbar
    // changes nothing in the look or the settings.
    showInList(AdFntSlctr_1, ui::toQString(l.fontName));
    showInList(AdFntSzSlctr_1, QString::number(l.size));
    AdTlBtn_1_B->setChecked(l.bold);
    AdTlBtn_1_I->setChecked(l.italic);
    AdTlBtn_1_U->setChecked(l.underline);
    (l.align == Align::Left    ? AdTlBtn_1_Z
     : l.align == Align::Right ? AdTlBtn_1_Y
                               : AdTlBtn_1_C)
        ->setChecked(true);
    sClrSlct_1->setColour(toQColor(l.colour));
    // The indent is counted from the leading spaces of the label's text, not taken from the look.
    // It is clamped into the combo's 0 to kMaxIndent range so the index is always valid.
    const int indent = slides::fGetSpaceSum(ui::toGbk(titleLabel(*selectedLine_)->text()).bytes);
    const QSignalBlocker b(AdOfCbb_1);
    AdOfCbb_1->setCurrentIndex(std::clamp(indent, 0, slides::kMaxIndent));
}

void TFrm_Prj::changeSelectedLine(const std::function<void(slides::TitleLineLook&)>& change,
                                  TitleAttr attr) {
    // Does nothing without a selected line, so toolbar changes made then are lost.
    if (!selectedLine_) return;
    const TitleLine line = *selectedLine_;
    slides::TitleLineLook& l = look_.line(line);
    change(l);
    // With a file open, only the one key for the changed attribute is written. If the section is
    // new, section() first stores the whole look, already including this change.
    if (!doc_.settingsSection.empty()) {
        slides::SettingsSection sec = section();
        const ShowKey key = slides::titleKey(line, attr);
        switch (attr) {
            case TitleAttr::Font:
                sec.set(key, std::string_view(l.fontName));
                break;
            case TitleAttr::Size:
                sec.set(key, l.size);
                break;
            case TitleAttr::Bold:
                sec.setBool(key, l.bold);
                break;
            case TitleAttr::Italic:
                sec.setBool(key, l.italic);
                break;
            case TitleAttr::Underline:
                sec.setBool(key, l.underline);
                break;
            case TitleAttr::Align:
                sec.set(key, l.align);
                break;
            case TitleAttr::Colour:
                sec.set(key, l.colour);
                break;
            case TitleAttr::Indent:
                sec.set(key, l.indent);
                break;
        }
        showConfigState();
    }
    // The label is updated whether or not a file is open.
    applyTitleLine(line);
}

void TFrm_Prj::AdFntSlctr_1Change() {
    // The font name is stored as GBK bytes, as all look text is.
    const std::string name = ui::toGbk(AdFntSlctr_1->currentText()).bytes;
    changeSelectedLine([&](slides::TitleLineLook& l) { l.fontName = name; }, TitleAttr::Font);
}

void TFrm_Prj::AdFntSzSlctr_1Change() {
    bool ok = false;
    const int size = AdFntSzSlctr_1->currentText().toInt(&ok);
    // Text that is not a positive number is ignored, leaving the size as it was.
    if (!ok || size <= 0) return;
    changeSelectedLine([&](slides::TitleLineLook& l) { l.size = size; }, TitleAttr::Size);
}

void TFrm_Prj::AdTlBtn_1_BClick() {
    // When clicked is emitted, the checked state already shows the new toggle.
    const bool on = AdTlBtn_1_B->isChecked();
    changeSelectedLine([&](slides::TitleLineLook& l) { l.bold = on; }, TitleAttr::Bold);
}

void TFrm_Prj::AdTlBtn_1_IClick() {
    const bool on = AdTlBtn_1_I->isChecked();
    changeSelectedLine([&](slides::TitleLineLook& l) { l.italic = on; }, TitleAttr::Italic);
}

void TFrm_Prj::AdTlBtn_1_UClick() {
    const bool on = AdTlBtn_1_U->isChecked();
    changeSelectedLine([&](slides::TitleLineLook& l) { l.underline = on; }, TitleAttr::Underline);
}

void TFrm_Prj::AdTlBtn_1_ZClick() {
    // The alignment group has already checked this button, so only the look and the key are
    // updated.
    changeSelectedLine([](slides::TitleLineLook& l) { l.align = Align::Left; }, TitleAttr::Align);
}

void TFrm_Prj::AdTlBtn_1_CClick() {
    changeSelectedLine([](slides::TitleLineLook& l) { l.align = Align::Centre; }, TitleAttr::Align);
}

void TFrm_Prj::AdTlBtn_1_YClick() {
    changeSelectedLine([](slides::TitleLineLook& l) { l.align = Align::Right; }, TitleAttr::Align);
}

void TFrm_Prj::sClrSlct_1Change(const QColor& c) {
    changeSelectedLine([&](slides::TitleLineLook& l) { l.colour = fromQColor(c); },
                       TitleAttr::Colour);
}

void TFrm_Prj::AdOfCbb_1Change() {
    // Index -1, when the box has no current item, clamps to 0 spaces.
    const int indent = std::clamp(AdOfCbb_1->currentIndex(), 0, slides::kMaxIndent);
    changeSelectedLine([&](slides::TitleLineLook& l) { l.indent = indent; }, TitleAttr::Indent);
}

// ---------------------------------------------------------------- durations

void TFrm_Prj::AdTrckBr_1Change() {
    // Runs only for user changes. Programmatic settings happen under blockers and set the label
    // themselves.
    look_.titleDuration = AdTrckBr[0]->value();
    RzLbl_Dur[0]->setText(ui::toShownText(slides::titleDurationLabel(look_.titleDuration)));
    writeKey(ShowKey::TitleDuration, look_.titleDuration);
}

void TFrm_Prj::AdTrckBr_2Change() {
    look_.listDuration = AdTrckBr[1]->value();
    RzLbl_Dur[1]->setText(ui::toShownText(slides::listDurationLabel(look_.listDuration)));
    writeKey(ShowKey::ListDuration, look_.listDuration);
}

void TFrm_Prj::AdTrckBr_3Change() {
    pictureSliderChanged(3);
}

void TFrm_Prj::AdTrckBr_4Change() {
    pictureSliderChanged(4);
}

void TFrm_Prj::pictureSliderChanged(int n) {
    // Slide 3 uses picture1 and slide 4 uses picture2. Only the value changes here: the enabled
    // flag is left to setPictureSlide.
    slides::PictureSlider& ps = n == 3 ? look_.picture1 : look_.picture2;
    ps.value = AdTrckBr[n - 1]->value();
    RzLbl_Dur[n - 1]->setText(ui::toQString(slides::pictureDurationLabel(ps.value)));
    (ps.value > 0 ? RzBtBtn_Ok[n - 3] : RzBtBtn_No[n - 3])->setChecked(true);
    writeKey(n == 3 ? ShowKey::Picture1Duration : ShowKey::Picture2Duration, ps.value);
}

void TFrm_Prj::setPictureSlide(int n, bool enabled) {
    slides::PictureSlider& ps = n == 3 ? look_.picture1 : look_.picture2;
    // enablePictureSlide and disablePictureSlide update the slider state and return the value to
    // store and show, which may differ from ps.value.
    const int stored = enabled ? slides::enablePictureSlide(ps) : slides::disablePictureSlide(ps);
    QSlider* slider = AdTrckBr[n - 1];
    slider->setEnabled(ps.enabled);
    {
        // Blocked so that moving the slider does not run pictureSliderChanged, which would write
        // the raw slider value over the stored one.
        const QSignalBlocker b(slider);
        slider->setValue(ps.value);
    }
    RzLbl_Dur[n - 1]->setText(ui::toQString(slides::pictureDurationLabel(stored)));
    (enabled ? RzBtBtn_Ok[n - 3] : RzBtBtn_No[n - 3])->setChecked(true);
    writeKey(n == 3 ? ShowKey::Picture1Duration : ShowKey::Picture2Duration, stored);
}

void TFrm_Prj::RzBtBtn_Ok_3Click() {
    setPictureSlide(3, true);
}
void TFrm_Prj::RzBtBtn_No_3Click() {
    setPictureSlide(3, false);
}
void TFrm_Prj::RzBtBtn_Ok_4Click() {
    setPictureSlide(4, true);
}
void TFrm_Prj::RzBtBtn_No_4Click() {
    setPictureSlide(4, false);
}

// ---------------------------------------------------------------- list toolbar

void TFrm_Prj::renderListWith(std::optional<int> minimumOffset) {
    // When a setter returns no offset, the list, the offset box and the views are all left as they
    // are.
    if (!minimumOffset) return;
    look_.list.offset = *minimumOffset;
    {
        const QSignalBlocker b(AdOfCbb_2);
        // Shows the new offset without running AdOfCbb_2Change, which would call renderListWith a
        // second time.
        AdOfCbb_2->setCurrentIndex(*minimumOffset);
    }
    pBigToSmall();
}

void TFrm_Prj::AdFntSlctr_2Change() {
    renderListWith(
        slides::setListFontName(look_.list, ui::toGbk(AdFntSlctr_2->currentText()).bytes));
}

void TFrm_Prj::AdTlBtn_2_BClick() {
    renderListWith(slides::setListBold(look_.list, AdTlBtn_2_B->isChecked()));
}

void TFrm_Prj::AdTlBtn_2_BigClick() {
    renderListWith(slides::makeListFontBigger(look_.list));
}

void TFrm_Prj::AdTlBtn_2_SmallClick() {
    renderListWith(slides::makeListFontSmaller(look_.list));
}

void TFrm_Prj::AdOfCbb_2_ColsChange() {
    // The index plus one is the column count, matching how the box was filled.
    renderListWith(slides::setListColumns(look_.list, AdOfCbb_2_Cols->currentIndex() + 1));
}

void TFrm_Prj::AdTlBtn_2_Lie_LeftClick() {
    renderListWith(slides::setListRemainderLeft(look_.list, true));
}

void TFrm_Prj::AdTlBtn_2_Lie_RightClick() {
    renderListWith(slides::setListRemainderLeft(look_.list, false));
}

void TFrm_Prj::sClrSlct_2Change(const QColor& c) {
    renderListWith(slides::setListColour(look_.list, fromQColor(c)));
}

void TFrm_Prj::AdOfCbb_2Change() {
    // The chosen index is the requested pixel offset. Rendering may raise it, and
    // pWritePersonToPpt2_Prd then shows the offset actually used.
    renderListWith(slides::setListMinimumOffset(look_.list, AdOfCbb_2->currentIndex()));
}

void TFrm_Prj::pBigToSmall() {
    // The preview, show and 行 banner buttons stay disabled while the list renders and are enabled
    // again afterwards.
    setBannerButtonsEnabled(false);
    pWritePersonToPpt2_Prd();
    // The chooser's list thumbnail gets the same canvas as the editor and playback views.
    Img_Ppt_s[1]->setImage(listCanvas_);
    setBannerButtonsEnabled(true);
}

void TFrm_Prj::pWritePersonToPpt2_Prd() {
    const slides::ListLook& list = look_.list;
    // The list look, kept in GBK and slides types, is copied into the Qt-typed style the renderer
    // takes.
    listStyle.fontName = ui::toQString(list.fontName);
    listStyle.pointSize = list.size;
    listStyle.bold = list.bold;
    listStyle.colour = toQColor(list.colour);
    listStyle.columns = list.columns;
    listStyle.remainderLeft = list.remainderLeft;
    listStyle.minimumOffset = list.offset;
    // Checks the background file first, so a picture replaced since the last render is used.
    refreshListBackground();
    RenderedList r = renderList(doc_, listStyle, listBackground_);
    listCanvas_ = std::move(r.listCanvas);
    drawingCanvas_ = std::move(r.drawingCanvas);
    layout_ = std::move(r.layout);
    // The offset the layout actually used is passed back into the look, and the box below then
    // shows that value.
    slides::listRendered(look_.list, layout_.offset);
    {
        const QSignalBlocker b(AdOfCbb_2);
        AdOfCbb_2->setCurrentIndex(look_.list.offset);
    }
    Img_Prd_2->setImage(listCanvas_);
    Img_2->setImage(listCanvas_);
    // With a file open, the whole list look is stored after each render, including the offset that
    // listRendered set.
    if (!doc_.settingsSection.empty()) {
        section().storeListLook(look_.list);
        showConfigState();
    }
    // Marks that the list has been rendered at least once.
    rendered_ = true;
}

// ---------------------------------------------------------------- chooser and pages

void TFrm_Prj::setBannerButtonsEnabled(bool enabled) {
    for (QPushButton* b : {RzBtBtn_Preview_This, RzBtBtn_PPT, RzBtBtn_Optant})
        b->setEnabled(enabled);
}

// previewTag_ remembers the slide, for previewing it and for returning to its page when the slide
// tab is shown again.
void TFrm_Prj::Img_Ppt_1sClick(int slide) {
    placeChooserFrame(RzPnl_Ppt_Select, slide);
    previewTag_ = slide;
    showRightPage(slides::editorPageOfSlide(slide));
}

void TFrm_Prj::showRightPage(EditorPage page) {
    // Defaults to the title page. EditorPage::Title and any value outside the switch show it.
    QWidget* w = RzSht_Right_1;
    switch (page) {
        case EditorPage::Music:
            w = RzSht_Ppt_Right_Music;
            break;
        case EditorPage::Title:
            break;
        case EditorPage::List:
            w = RzSht_Right_2;
            break;
        case EditorPage::Picture1:
            w = RzSht_Right_3;
            break;
        case EditorPage::Picture2:
            w = RzSht_Right_4;
            break;
    }
    RzPgCtl_Ppt_Right->setCurrentWidget(w);
    RzStsPn1->setText(ui::toQString(slides::editorTip(page)));
    // Opening the list page with a file open renders the list again, so changed data or background
    // shows.
    if (page == EditorPage::List && fileOpen_) pBigToSmall();
}

// Only empty views are filled, so pictures already shown are not reset. pBigToSmall fills Img_2,
// Img_Prd_2 and the list thumbnail together.
void TFrm_Prj::RzSht_Ppt_Left_PptShow() {
    setBannerButtonsEnabled(true);
    if (Img_Ppt_s[0]->isEmpty()) Img_Ppt_s[0]->setImage(titlePicture_);
    if (Img_1->isEmpty()) Img_1->setImage(titlePicture_);
    if (Img_2->isEmpty()) pBigToSmall();
    if (Img_Ppt_s[2]->isEmpty()) Img_Ppt_s[2]->setImage(picture3_);
    if (Img_3->isEmpty()) Img_3->setImage(picture3_);
    if (Img_Ppt_s[3]->isEmpty()) Img_Ppt_s[3]->setImage(picture4_);
    if (Img_4->isEmpty()) Img_4->setImage(picture4_);
}

void TFrm_Prj::RzPgCtl_Ppt_LeftChange(int index) {
    QWidget* page = RzPgCtl_Ppt_Left->widget(index);
    if (page == RzSht_Ppt_Left_Ppt) {
        // Leaving the music tab while the media player panel is visible is refused: the music tab
        // is selected again. The blocker keeps that change from re-entering this handler.
        if (!RzPnl_Music_MediaPlayer->isHidden()) {
            // Listening ends with "确定" first.
            const QSignalBlocker b(RzPgCtl_Ppt_Left);
            RzPgCtl_Ppt_Left->setCurrentWidget(RzSht_Ppt_Left_Music);
            return;
        }
        RzSht_Ppt_Left_PptShow();
        // Returns to the editor page of the last chosen slide, not always the title page.
        showRightPage(slides::editorPageOfSlide(previewTag_));
    } else {
        RzSht_Ppt_Left_MusicShow();
        showRightPage(EditorPage::Music);
    }
}

// ---------------------------------------------------------------- playback

void TFrm_Prj::RzBtBtn_PPTClick() {
    // Needs an open file. Any playing music is stopped before the screen check, so it stays
    // stopped even if the check fails.
    if (!fileOpen_) return;
    stopIfPlayingOrOpen(*s_.player);
    if (!screenCheck()) return;
    session_.startShow();
    const QString track =
        ui::toQString(slides::musicTrackFile(slides::MusicGroup::Show, music_.confirmed().show));
    s_.player->showMusic = playTrack(*s_.player, s_.programFolder, track) ? 1 : 0;
    pEnterFullScreen();
    // Ticks every scaled second. Each tick may move the session to another page.
    tMr_PrdAll->setInterval(scaled(1000));
    tMr_PrdAll->start();
    RzPgCtl_Main->setCurrentWidget(RzSht_Prd);
    showPrdPage(session_.page());
}

// A preview of the chosen slide starts no music and does not start tMr_PrdAll here.
void TFrm_Prj::RzBtBtn_Preview_ThisClick() {
    if (!fileOpen_) return;
    if (!screenCheck()) return;
    session_.startPreview(previewTag_);
    RzPgCtl_Main->setCurrentWidget(RzSht_Prd);
    showPrdPage(session_.page());
    pEnterFullScreen();
}

void TFrm_Prj::showPrdPage(PlaybackPage page) {
    // The PlaybackPage value is used as the stack index, following the page order in
    // buildPlaybackPage.
    RzPgCtl_Prd->setCurrentIndex(static_cast<int>(page));
    // The title and list pages are rebuilt from the editor state every time they appear, so
    // editing between shows needs no further step.
    if (page == PlaybackPage::Title) RzSht_Prd_TitleShow();
    if (page == PlaybackPage::List) RzSht_Prd_PersonShow();
    if (page == PlaybackPage::End) {
        RzPnl_Prd_End->setText(ui::toQString(session_.endCaption()));
        // Arms the guard that keeps the second click of a double-click from leaving the end page
        // at once.
        afterEndPage_.arm();
    }
    // The shown page gets keyboard focus.
    RzPgCtl_Prd->currentWidget()->setFocus();
}

void TFrm_Prj::tMr_PrdAllTimer() {
    // While show music is on, the player is handed to restartAtEnd on every tick.
    if (s_.player->showMusic == 1) restartAtEnd(*s_.player);
    // A page only when the show moves on to another one.
    const std::optional<PlaybackPage> page = session_.tick(look_.durations());
    if (!page) return;
    // The playback page is made current again before a new page is shown.
    RzPgCtl_Main->setCurrentWidget(RzSht_Prd);
    showPrdPage(*page);
}

void TFrm_Prj::Img_Prd_1Click() {
    // Clicks are ignored unless the playback page is on screen.
    if (RzPgCtl_Main->currentWidget() != RzSht_Prd) return;
    stopIfPlayingOrOpen(*s_.player);
    // Music and the page timer stop before the end page shows, so no tick can move past it.
    tMr_PrdAll->stop();
    session_.clickSlide();
    showPrdPage(PlaybackPage::End);
}

void TFrm_Prj::RzSht_Prd_TitleShow() {
    for (TitleLine line : slides::kTitleLines) {
        const slides::TitleLineLook& l = look_.line(line);
        ClickLabel* from = titleLabel(line);
        ClickLabel* to = playbackLabel(line);
        // The text, with its indent and clock line, and the alignment are copied from the editor
        // label. The font uses the same look at the size playbackFontSize gives for the editor
        // size.
        to->setText(from->text());
        to->setFont(titleFont(l, slides::playbackFontSize(l.size)));
        to->setAlignment(from->alignment());
        to->setTextColour(toQColor(l.colour));
    }
    // The larger playback fonts need taller boxes, so they are refitted after the copy.
    fitExamNameBoxes();
}

void TFrm_Prj::RzSht_Prd_PersonShow() {
    pWritePersonToPpt2_Prd();
}

void TFrm_Prj::tMr_TitleTimeTimer() {
    // The new clock line is built from the current date line text, as GBK, and the clock's present
    // time. Both the editor and playback date labels get the result, with no refit of their boxes.
    const std::string text =
        slides::clockLineText(ui::toGbk(RzLbl_1_Date->text()).bytes, s_.clock->now());
    const QString q = ui::toQString(text);
    RzLbl_1_Date->setText(q);
    RzLbl_Prd_Date->setText(q);
}

}  // namespace orvane::hallshow
