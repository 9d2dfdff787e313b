// The music of TFrm_Prj: the music options page with its two groups of
// tracks and floating "试听" buttons, the player panel, and the loop that
// repeats a track at its end.

#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QFrame>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLinearGradient>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QSlider>
#include <QTabBar>
#include <QTabWidget>
#include <QTimer>
#include <QVBoxLayout>

#include "hallshow/shell/frm_prj.h"
#include "hallshow/shell/media_player.h"
#include "hallshow/shell/slide_widgets.h"
#include "hallshow/slides/program_files.h"
#include "ui_common/desktop.h"
#include "ui_common/prompter.h"
#include "ui_common/qt_text.h"

namespace orvane::hallshow {

using slides::MusicGroup;

namespace {

// Radio n sits at y = kRadioTop + (n - 1) * kRadioPitch, so the third is at 80. syncListenButtons
// uses the same formula to float a listen button on a row. A box of five rows is 26 + 5 * 27 + 6 =
// 167 pixels high.
constexpr int kRadioTop = 26;
constexpr int kRadioPitch = 27;

// Indexed by n - 1, so radio labels exist for at most eight buttons per group.
const char* const kNumbers[] = {"一", "二", "三", "四", "五", "六", "七", "八"};

// The help texts mark line breaks with a carriage return; turning each into a newline lets QLabel
// break the lines.
QString crToLines(QString text) {
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return text;
}

}  // namespace

// Builds the Show box and then the Draw box. The radios in each are placed by hand rather than by
// a layout, so a listen button can float over any row. Each radio is appended to RzRb_Music_P or
// RzRb_Music_O, so index i holds button i + 1; musicEventFilter and RzSht_Ppt_Left_MusicShow rely
// on this. Listen buttons start hidden, and syncListenButtons places and shows them.
QWidget* TFrm_Prj::buildMusicChooser() {
    auto* page = new QWidget;
    page->setObjectName(QStringLiteral("RzSht_Ppt_Left_Music"));
    page->setStyleSheet(QStringLiteral(
        "QGroupBox { font-weight: bold; color: #163666; border: 1px solid #b7c6d8; "
        "border-radius: 6px; margin-top: 10px; background: #ffffff; }"
        "QGroupBox::title { subcontrol-origin: margin; left: 10px; padding: 0 4px; }"
        "QRadioButton { font-weight: normal; color: #1d2733; font-size: 13px; }"
        "QPushButton#RzBtBtn_MusicListen_P, QPushButton#RzBtBtn_MusicListen_O { font-size: 12px; "
        "padding: 1px 8px; border-radius: 4px; background: #246896; color: white; border: none; }"
        "QPushButton#RzBtBtn_Music_Save { font-size: 15px; padding: 7px; border-radius: 6px; "
        "background: #163666; color: white; border: none; }"
        "QPushButton#RzBtBtn_Music_Save:hover { background: #246896; }"));
    auto* column = new QVBoxLayout(page);
    column->setContentsMargins(10, 10, 10, 12);
    column->setSpacing(10);
    for (MusicGroup g : {MusicGroup::Show, MusicGroup::Draw}) {
        const bool show = g == MusicGroup::Show;
        auto* box = new QGroupBox(
            show ? QStringLiteral("幻灯片背景音乐") : QStringLiteral("随机选择时的音乐"), page);
        box->setObjectName(show ? QStringLiteral("RzGrpBx_Music_P")
                                : QStringLiteral("RzGrpBx_Music_O"));
        const int count = slides::musicButtonCount(g);
        box->setFixedHeight(kRadioTop + count * kRadioPitch + 6);
        std::vector<QRadioButton*>& radios = show ? RzRb_Music_P : RzRb_Music_O;
        for (int n = 1; n <= count; ++n) {
            auto* rb = new QRadioButton(
                QStringLiteral(" 背景音乐 ") + QString::fromUtf8(kNumbers[n - 1]), box);
            rb->setObjectName(QStringLiteral("RzRb_Music_%1_%2").arg(show ? 'P' : 'O').arg(n));
            rb->setGeometry(14, kRadioTop + (n - 1) * kRadioPitch, 180, 22);
            // The lambda keeps the group and the one-based number, so each group's radios share
            // one handler.
            connect(rb, &QRadioButton::clicked, this,
                    [this, show, n] { show ? RzRb_Music_P_1Click(n) : RzRb_Music_O_1Click(n); });
            radios.push_back(rb);
        }
        auto* listen = new QPushButton(QStringLiteral("试听"), box);
        listen->setObjectName(show ? QStringLiteral("RzBtBtn_MusicListen_P")
                                   : QStringLiteral("RzBtBtn_MusicListen_O"));
        listen->setToolTip(
            show ? QStringLiteral("试听选中的音乐, 用于考务会上,幻灯播放时的背景音乐")
                 : QStringLiteral("试听选中的音乐, 用于每场考试前,随机排布监考时的快节奏音乐"));
        listen->setCursor(Qt::PointingHandCursor);
        listen->hide();
        connect(
            listen, &QPushButton::clicked, this,
            show ? &TFrm_Prj::RzBtBtn_MusicListen_PClick : &TFrm_Prj::RzBtBtn_MusicListen_OClick);
        (show ? RzGrpBx_Music_P : RzGrpBx_Music_O) = box;
        (show ? RzBtBtn_MusicListen_P : RzBtBtn_MusicListen_O) = listen;
        column->addWidget(box);
    }
    RzBtBtn_Music_Save = new QPushButton(QStringLiteral("确定"), page);
    RzBtBtn_Music_Save->setObjectName(QStringLiteral("RzBtBtn_Music_Save"));
    RzBtBtn_Music_Save->setCursor(Qt::PointingHandCursor);
    connect(RzBtBtn_Music_Save, &QPushButton::clicked, this, &TFrm_Prj::RzBtBtn_Music_SaveClick);
    column->addWidget(RzBtBtn_Music_Save);
    column->addStretch();
    return page;
}

// Builds the right-hand help page with two texts that open the music folder on double-click. It
// also builds the player panel, which stays hidden, with Play and Pause disabled and an empty,
// hidden slider, until musicListen has a track open.
QWidget* TFrm_Prj::buildMusicPage() {
    auto* page = new QWidget;
    page->setObjectName(QStringLiteral("RzSht_Ppt_Right_Music"));
    page->setAttribute(Qt::WA_StyledBackground);
    page->setStyleSheet(QStringLiteral(
        "#RzSht_Ppt_Right_Music { background: #f4f7fb; }"
        "QLabel[role=\"heading\"] { color: #163666; font-size: 16px; font-weight: bold; }"
        "QLabel[role=\"text\"] { color: #6b7480; font-size: 13px; }"));
    auto* column = new QVBoxLayout(page);
    column->setContentsMargins(40, 24, 40, 20);
    column->setSpacing(8);
    const QString texts[] = {
        QStringLiteral(
            "    应用于 考务会（或称 考前准备会） 幻灯片放映时的背景音乐。  "
            "这里所列的五首mp3音乐因为文件大小等原因并不完整，时长均在1分钟左右。"
            "您可以自行挑选一些mp3文件进行替换。双击这段文字将打开音乐文件目录。\r"
            "    替换时，须保持原文件名，它们是 A1.mp3  A2.mp3  A3.mp3  A4.mp3  A5.mp3  \r\r"
            "    音乐以缓舒，平和，优雅为宜。 监考是个神圣的苦差事，当监考教师们步入会场，"
            "对号入座时，给ta们一股清凉的风吧。"),
        QStringLiteral(
            "    应用于 每场考试前由电脑随机排布监考次序 时的背景音乐。  "
            "这里所列的八首mp3音乐已尽量将裁切成循环音乐，时长约20秒左右。"
            "您可以用一些类似的mp3文件进行替换。双击这段文字将打开音乐文件目录。"
            "             替换时，须保持原文件名，它们是:\r"
            "    B1.mp3  B2.mp3  B3.mp3  B4.mp3  B5.mp3  B6.mp3  B7.mp3  B8.mp3 \r\r"
            "    "
            "此类音乐是快节奏的！随机排定的原理类似于绣球无规则得乱舞，一秒钟30次跳动得满屏飞花。"
            "谁会是首考场，谁会轮空？  就让热烈，明快，激昂的音乐调节一下枯燥单调的监考氛围吧。")};
    const QString headings[] = {QStringLiteral("幻灯片背景音乐"),
                                QStringLiteral("随机选择时的音乐")};
    // Heading and text pairs go in order: index 0 for the slide music and 1 for the drawing music.
    // Both texts double-click to the same folder handler.
    for (int i = 0; i < 2; ++i) {
        auto* heading = new QLabel(headings[i], page);
        heading->setProperty("role", QStringLiteral("heading"));
        auto* text = new ClickLabel(crToLines(texts[i]), page);
        text->setObjectName(i == 0 ? QStringLiteral("RzLbl_P") : QStringLiteral("RzLbl_O"));
        text->setProperty("role", QStringLiteral("text"));
        text->setWordWrap(true);
        text->setToolTip(QStringLiteral("双击打开音乐文件目录"));
        connect(text, &ClickLabel::doubleClicked, this, &TFrm_Prj::RzLbl_PDblClick);
        column->addWidget(heading);
        column->addWidget(text);
        column->addSpacing(6);
    }
    auto* choose =
        new QLabel(QStringLiteral("请在列表中选择音乐, 可单击音乐名称右侧的 [试听] 按钮. "), page);
    choose->setStyleSheet(QStringLiteral("color: #163666; font-size: 13px;"));
    column->addWidget(choose);

    // The panel has a fixed 520 by 104 size so it keeps its shape in the column; only musicListen
    // shows it.
    RzPnl_Music_MediaPlayer = new QFrame(page);
    RzPnl_Music_MediaPlayer->setObjectName(QStringLiteral("RzPnl_Music_MediaPlayer"));
    RzPnl_Music_MediaPlayer->setFixedSize(520, 104);
    RzPnl_Music_MediaPlayer->setStyleSheet(QStringLiteral(
        "#RzPnl_Music_MediaPlayer { border-radius: 10px; background: qlineargradient(x1:0, y1:0, "
        "x2:1, y2:1, stop:0 #1b3b6b, stop:1 #2d7aa8); }"
        "QLabel { color: white; font-size: 13px; }"
        "QPushButton { color: #163666; background: #f4f7fb; border: none; border-radius: 15px; "
        "font-size: 14px; min-width: 30px; min-height: 30px; }"
        "QPushButton:disabled { color: #d9e2ec; background: rgba(255,255,255,60); }"
        "QSlider::groove:horizontal { height: 6px; background: rgba(255,255,255,70); "
        "border-radius: 3px; }"
        "QSlider::sub-page:horizontal { background: #ffd27a; border-radius: 3px; }"
        "QSlider::handle:horizontal { width: 14px; margin: -5px 0; border-radius: 7px; "
        "background: white; }"));
    auto* panel = new QVBoxLayout(RzPnl_Music_MediaPlayer);
    panel->setContentsMargins(18, 12, 18, 12);
    auto* top = new QHBoxLayout;
    RzLbl_Music_Title = new QLabel(RzPnl_Music_MediaPlayer);
    RzLbl_Music_Title->setObjectName(QStringLiteral("RzLbl_Music_Title"));
    RzLbl_Music_Title->setStyleSheet(QStringLiteral("font-weight: bold; font-size: 14px;"));
    RzLbl_Music_Size = new QLabel(RzPnl_Music_MediaPlayer);
    RzLbl_Music_Size->setObjectName(QStringLiteral("RzLbl_Music_Size"));
    RzLbl_Music_Size->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    top->addWidget(RzLbl_Music_Title, 1);
    top->addWidget(RzLbl_Music_Size);
    panel->addLayout(top);
    auto* bottom = new QHBoxLayout;
    RzBmpBtn_Play = new QPushButton(QStringLiteral("▶"), RzPnl_Music_MediaPlayer);
    RzBmpBtn_Play->setObjectName(QStringLiteral("RzBmpBtn_Play"));
    RzBmpBtn_Play->setToolTip(QStringLiteral("播放"));
    RzBmpBtn_Stop = new QPushButton(QStringLiteral("❚❚"), RzPnl_Music_MediaPlayer);
    RzBmpBtn_Stop->setObjectName(QStringLiteral("RzBmpBtn_Stop"));
    RzBmpBtn_Stop->setToolTip(QStringLiteral("暂停"));
    RzBmpBtn_Play->setEnabled(false);
    RzBmpBtn_Stop->setEnabled(false);
    RzTrckBr_Music = new QSlider(Qt::Horizontal, RzPnl_Music_MediaPlayer);
    RzTrckBr_Music->setObjectName(QStringLiteral("RzTrckBr_Music"));
    // The range stays 0..0 until musicListen learns the length in seconds.
    RzTrckBr_Music->setRange(0, 0);
    RzTrckBr_Music->hide();
    bottom->addWidget(RzBmpBtn_Play);
    bottom->addWidget(RzBmpBtn_Stop);
    bottom->addSpacing(8);
    bottom->addWidget(RzTrckBr_Music, 1);
    bottom->addStretch();  // the buttons keep their size while the slider is hidden
    panel->addLayout(bottom);
    connect(RzBmpBtn_Play, &QPushButton::clicked, this, &TFrm_Prj::RzBmpBtn_PlayClick);
    connect(RzBmpBtn_Stop, &QPushButton::clicked, this, &TFrm_Prj::RzBmpBtn_StopClick);
    // Every user move can seek. The setValue in tMr_MediaPlayerTimer is not blocked, so each tick
    // also runs RzTrckBr_MusicChange, and sliderSeekTarget decides whether a seek follows. The
    // other programmatic changes block signals.
    connect(RzTrckBr_Music, &QSlider::valueChanged, this, &TFrm_Prj::RzTrckBr_MusicChange);
    RzPnl_Music_MediaPlayer->hide();
    column->addWidget(RzPnl_Music_MediaPlayer);
    column->addStretch();
    return page;
}

// ---------------------------------------------------------------- the page

void TFrm_Prj::RzSht_Ppt_Left_MusicShow() {
    // The banner buttons stay disabled until 确定 confirms the choice. Each group's selected radio
    // is checked with its signals blocked, so only its shown state changes. selectedButton is
    // one-based, and at throws if it lies outside the radios built.
    setBannerButtonsEnabled(false);
    music_.showPage();
    for (MusicGroup g : {MusicGroup::Show, MusicGroup::Draw}) {
        auto& radios = g == MusicGroup::Show ? RzRb_Music_P : RzRb_Music_O;
        QRadioButton* rb = radios.at(static_cast<std::size_t>(music_.group(g).selectedButton - 1));
        const QSignalBlocker b(rb);
        rb->setChecked(true);
    }
    syncListenButtons();
}

// Each listen button sits at x 140 on the row music_ names (row 2 is at y 53) and is raised above
// the radios it overlaps. music_ alone decides whether it shows.
void TFrm_Prj::syncListenButtons() {
    for (MusicGroup g : {MusicGroup::Show, MusicGroup::Draw}) {
        const auto& s = music_.group(g);
        QPushButton* listen = g == MusicGroup::Show ? RzBtBtn_MusicListen_P : RzBtBtn_MusicListen_O;
        listen->setGeometry(140, kRadioTop + (s.listenButtonRow - 1) * kRadioPitch, 50, 22);
        listen->setVisible(s.listenButtonVisible);
        listen->raise();
    }
}

// Only Enter and Leave are looked at. Hovering radio i of a group tells music_ the pointer is on
// button i + 1, and leaving the radio clears that. Entering a group box is reported too, but
// leaving one is not. True means music_ was told and the listen buttons were moved.
bool TFrm_Prj::musicEventFilter(QObject* watched, QEvent* event) {
    const bool enter = event->type() == QEvent::Enter;
    if (!enter && event->type() != QEvent::Leave) return false;
    for (MusicGroup g : {MusicGroup::Show, MusicGroup::Draw}) {
        const auto& radios = g == MusicGroup::Show ? RzRb_Music_P : RzRb_Music_O;
        for (std::size_t i = 0; i < radios.size(); ++i) {
            if (watched != radios[i]) continue;
            if (enter) {
                music_.pointerEntersButton(g, static_cast<int>(i) + 1);
            } else {
                music_.pointerLeavesButton(g);
            }
            syncListenButtons();
            return true;
        }
        if (enter && watched == (g == MusicGroup::Show ? RzGrpBx_Music_P : RzGrpBx_Music_O)) {
            music_.pointerEntersGroupBox(g);
            syncListenButtons();
            return true;
        }
    }
    return false;
}

void TFrm_Prj::RzRb_Music_P_1Click(int number) {
    musicRadioClick(MusicGroup::Show, number);
}

void TFrm_Prj::RzRb_Music_O_1Click(int number) {
    musicRadioClick(MusicGroup::Draw, number);
}

// When clickButton reports true, the player is stopped and pointed at the new track without
// opening it. It uses the file found under the program folder, or the plain joined path if none
// was found. Play and Pause stay disabled and the title waits until a listen button opens the
// track. The slider is reset with signals blocked, so the reset causes no seek. The listen buttons
// are synced either way.
void TFrm_Prj::musicRadioClick(MusicGroup g, int number) {
    if (music_.clickButton(g, number)) {
        stopIfPlayingOrOpen(*s_.player);
        {
            const QSignalBlocker b(RzTrckBr_Music);
            RzTrckBr_Music->setValue(0);
        }
        const QString rel = ui::toQString(slides::musicTrackFile(g, number));
        const QString found = findProgramFile(s_.programFolder, rel);
        s_.player->setFileName(found.isEmpty() ? s_.programFolder + rel : found);
        RzBmpBtn_Play->setEnabled(false);
        RzBmpBtn_Stop->setEnabled(false);
        RzLbl_Music_Title->setText(ui::toQString(slides::musicWaitingTitle()));
        RzLbl_Music_Size->clear();
    }
    syncListenButtons();
}

void TFrm_Prj::RzBtBtn_MusicListen_PClick() {
    musicListen(MusicGroup::Show);
}

void TFrm_Prj::RzBtBtn_MusicListen_OClick() {
    musicListen(MusicGroup::Draw);
}

// Plays the group's pending choice. A missing file only raises a warning naming its full native
// path, handed to missingTrackText as GBK bytes. Otherwise the panel shows, and the slides tab
// stays disabled until 确定. Both open and play are checked. A NotReady mode after either stops the
// timer, clears showMusic and shows the failure in the panel.
void TFrm_Prj::musicListen(MusicGroup g) {
    const int number = music_.group(g).pending;
    const QString rel = ui::toQString(music_.listenTrackFile(g));
    const QString path = findProgramFile(s_.programFolder, rel);
    if (path.isEmpty()) {
        const QString full = QDir::toNativeSeparators(s_.programFolder + rel);
        s_.prompter->message(
            this, {QMessageBox::Warning, ui::toQString(slides::missingTrackCaption()),
                   ui::toQString(slides::missingTrackText(ui::toGbk(full).bytes)), QMessageBox::Ok,
                   QMessageBox::Ok});
        return;
    }
    tMr_MediaPlayer->stop();
    RzPnl_Music_MediaPlayer->show();
    // The slides tab waits for "确定" while the player shows.
    RzPgCtl_Ppt_Left->setTabEnabled(RzPgCtl_Ppt_Left->indexOf(RzSht_Ppt_Left_Ppt), false);
    MediaPlayer& player = *s_.player;
    player.setFileName(path);
    player.open();
    // open can leave the player NotReady for a file that cannot be opened or is not MP3; the panel
    // then names the file instead of playing it.
    if (player.mode() == MediaPlayer::Mode::NotReady) {
        tMr_MediaPlayer->stop();
        player.showMusic = 0;
        showTrackFailure(path);
        return;
    }
    player.showMusic = 1;
    // showMusic 1 marks the player as busy with a track. tMr_MediaPlayerTimer then moves the
    // slider at the scaled one-second interval.
    tMr_MediaPlayer->setInterval(scaled(1000));
    tMr_MediaPlayer->start();
    const qint64 length = player.lengthMs();
    {
        const QSignalBlocker b(RzTrckBr_Music);
        RzTrckBr_Music->setValue(0);
        // The slider counts whole seconds: a length of 65400 ms gives a maximum of 65.
        RzTrckBr_Music->setMaximum(static_cast<int>(length / 1000));
    }
    RzTrckBr_Music->show();
    RzLbl_Music_Title->setText(ui::toQString(slides::musicPlayingTitle(g, number)));
    RzLbl_Music_Size->setText(ui::toQString(slides::GetStrTime(length)));
    player.play();
    // play is checked as well, since a file can open yet still fail to start.
    if (player.mode() == MediaPlayer::Mode::NotReady) {
        tMr_MediaPlayer->stop();
        player.showMusic = 0;
        showTrackFailure(path);
        return;
    }
    RzBmpBtn_Play->setEnabled(false);
    RzBmpBtn_Stop->setEnabled(true);
}

// A track that exists but cannot be played: the panel names it and says why,
// with no position to move and nothing to play or pause.
void TFrm_Prj::showTrackFailure(const QString& path) {
    RzLbl_Music_Title->setText(QFileInfo(path).fileName());
    RzLbl_Music_Size->setText(QStringLiteral("无法播放: 文件打不开或不是 MP3"));
    RzTrckBr_Music->hide();
    RzBmpBtn_Play->setEnabled(false);
    RzBmpBtn_Stop->setEnabled(false);
}

// The slider follows the position in whole seconds. A length of 0 leaves the maximum alone. Once a
// length arrives that differs from the maximum, for example 0 after open and 61 later, the maximum
// and the size label are updated with signals blocked.
void TFrm_Prj::tMr_MediaPlayerTimer() {
    const MediaPlayer& player = *s_.player;
    const qint64 length = player.lengthMs();
    const int seconds = static_cast<int>(length / 1000);
    if (length > 0 && RzTrckBr_Music->maximum() != seconds) {
        // A back end that learns the length only while playing.
        const QSignalBlocker b(RzTrckBr_Music);
        RzTrckBr_Music->setMaximum(seconds);
        RzLbl_Music_Size->setText(ui::toQString(slides::GetStrTime(length)));
    }
    RzTrckBr_Music->setValue(static_cast<int>(player.positionMs() / 1000));
}

// sliderSeekTarget returns no target when there is nothing to seek, and then nothing happens. A
// playing or open player is paused, moved and played again. In any other mode it is only moved, so
// a paused track stays paused.
void TFrm_Prj::RzTrckBr_MusicChange() {
    MediaPlayer& player = *s_.player;
    const auto target = slides::sliderSeekTarget(player.positionMs(), RzTrckBr_Music->value());
    if (!target) return;
    const auto m = player.mode();
    if (m == MediaPlayer::Mode::Playing || m == MediaPlayer::Mode::Open) {
        player.pause();
        player.seek(*target);
        player.play();
    } else {
        player.seek(*target);
    }
}

// Resuming and the slider timer go together. Pause below stops both, and the two buttons swap
// their enabled states.
void TFrm_Prj::RzBmpBtn_PlayClick() {
    s_.player->play();
    tMr_MediaPlayer->setInterval(scaled(1000));
    tMr_MediaPlayer->start();
    RzBmpBtn_Play->setEnabled(false);
    RzBmpBtn_Stop->setEnabled(true);
}

void TFrm_Prj::RzBmpBtn_StopClick() {
    s_.player->pause();
    tMr_MediaPlayer->stop();
    RzBmpBtn_Play->setEnabled(true);
    RzBmpBtn_Stop->setEnabled(false);
}

// Confirms both choices and writes them as settings, then stops and hides the player and clears
// showMusic. It then gives back the banner and the slides tab, which RzSht_Ppt_Left_MusicShow and
// musicListen disabled.
void TFrm_Prj::RzBtBtn_Music_SaveClick() {
    setBannerButtonsEnabled(true);
    pSaveMusicSet();
    stopIfPlayingOrOpen(*s_.player);
    s_.player->showMusic = 0;
    tMr_MediaPlayer->stop();
    RzPnl_Music_MediaPlayer->hide();
    RzPgCtl_Ppt_Left->setTabEnabled(RzPgCtl_Ppt_Left->indexOf(RzSht_Ppt_Left_Ppt), true);
    RzPgCtl_Ppt_Left->setCurrentWidget(RzSht_Ppt_Left_Ppt);
}

void TFrm_Prj::pLoadMusicSet(const slides::MusicNumbers& numbers) {
    music_.setConfirmed(numbers);
}

// confirm returns the numbers now confirmed, and those are the ones written under the two keys.
void TFrm_Prj::pSaveMusicSet() {
    const slides::MusicNumbers n = music_.confirm();
    writeKey(slides::ShowKey::ShowMusic, n.show);
    writeKey(slides::ShowKey::DrawMusic, n.draw);
}

// Looks for a subfolder of the program folder whose name equals kMusicFolder ignoring case, so it
// is found whatever its case on disk; the first match is opened. Without one, a warning is shown
// and the program folder is opened instead.
void TFrm_Prj::RzLbl_PDblClick() {
    const QDir program(s_.programFolder);
    QString music;
    for (const QString& entry : program.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        if (entry.compare(QLatin1String(slides::kMusicFolder), Qt::CaseInsensitive) == 0) {
            music = program.filePath(entry);
            break;
        }
    }
    if (!music.isEmpty()) {
        s_.desktop->openFolder(music);
        return;
    }
    s_.prompter->message(
        this, {QMessageBox::Warning, ui::toQString(slides::missingFolderCaption()),
               ui::toQString(slides::missingFolderText()), QMessageBox::Ok, QMessageBox::Ok});
    s_.desktop->openFolder(s_.programFolder);
}

// The player's notice that a track has reached its end; also run by the
// slide show's tick. Not while the drawing's result is revealed.
void TFrm_Prj::Mp1Notify() {
    // Returning while revealStep_ is above 0 keeps the track from restarting once a reveal has
    // begun. With a known length, trackAtEnd decides, and a 0 length never loops. The restart is
    // pause, seek to 0, then play.
    if (revealStep_ > 0) return;
    MediaPlayer& player = *s_.player;
    const qint64 length = player.lengthMs();
    if (length > 0 && slides::trackAtEnd(player.positionMs(), length)) {
        player.pause();
        player.seek(0);
        player.play();
    }
}

}  // namespace orvane::hallshow
