// The music options tab and the music page of the workspace.

#include "hallshow/shell/music_page.h"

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

#include "hallshow/shell/media_player.h"
#include "hallshow/shell/slide_widgets.h"
#include "hallshow/slides/program_files.h"
#include "ui_common/desktop.h"
#include "ui_common/prompter.h"
#include "ui_common/qt_text.h"

namespace orvane::hallshow {

namespace {

// Radios are placed by hand inside their group box. The first sits at y 26 and each next one 27
// pixels lower; the listen buttons use the same rows. Button 3, for example, sits at y 26 + 2 × 27
// = 80.
constexpr int kRadioTop = 26;
constexpr int kRadioPitch = 27;

// Numerals for the radio labels, indexed by button number minus one; musicButtonCount must not
// exceed these eight entries.
const char* const kNumbers[] = {"一", "二", "三", "四", "五", "六", "七", "八"};

// The page texts use \r as their line break, which QLabel does not break on. Each \r becomes \n,
// so \r\r gives an empty line.
QString crToLines(QString text) {
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return text;
}

}  // namespace

// The timer refreshes the listening panel's time slider while a track plays. Its one-second
// interval goes through scaledInterval, and it is set again each time the timer starts.
MusicPage::MusicPage(const ShowServices& services, QObject* parent)
    : QObject(parent), s_(services) {
    playerTimer_ = new QTimer(this);
    playerTimer_->setObjectName(QStringLiteral("playerTimer"));
    playerTimer_->setInterval(scaledInterval(s_, 1000));
    connect(playerTimer_, &QTimer::timeout, this, &MusicPage::playerTick);
}

// Message boxes are parented to the window holding the chooser, or to none before buildChooser has
// run.
QWidget* MusicPage::dialogParent() const {
    return chooser_ ? chooser_->window() : nullptr;
}

// True from musicListen until confirmMusicClicked hides the panel; false before buildPage has made
// the panel.
bool MusicPage::listening() const {
    return playerPanel_ && !playerPanel_->isHidden();
}

// Builds the chooser tab: for each group a box of hand-placed radios and one hidden listen button,
// which syncListenButtons later moves beside a row. A confirm button follows below both boxes.
QWidget* MusicPage::buildChooser() {
    auto* page = new QWidget;
    chooser_ = page;
    page->setObjectName(QStringLiteral("musicChooserTab"));
    page->setStyleSheet(QStringLiteral(
        "QGroupBox { font-weight: bold; color: #163666; border: 1px solid #b7c6d8; "
        "border-radius: 6px; margin-top: 10px; background: #ffffff; }"
        "QGroupBox::title { subcontrol-origin: margin; left: 10px; padding: 0 4px; }"
        "QRadioButton { font-weight: normal; color: #1d2733; font-size: 13px; }"
        "QPushButton#showMusicListenButton, QPushButton#drawMusicListenButton { font-size: 12px; "
        "padding: 1px 8px; border-radius: 4px; background: #246896; color: white; border: none; }"
        "QPushButton#confirmMusicButton { font-size: 15px; padding: 7px; border-radius: 6px; "
        "background: #163666; color: white; border: none; }"
        "QPushButton#confirmMusicButton:hover { background: #246896; }"));
    auto* column = new QVBoxLayout(page);
    column->setContentsMargins(10, 10, 10, 12);
    column->setSpacing(10);
    for (MusicGroup g : {MusicGroup::Show, MusicGroup::Draw}) {
        const bool show = g == MusicGroup::Show;
        auto* box = new QGroupBox(
            show ? QStringLiteral("幻灯片背景音乐") : QStringLiteral("随机选择时的音乐"), page);
        box->setObjectName(show ? QStringLiteral("showMusicBox") : QStringLiteral("drawMusicBox"));
        // The box is watched for Enter so that eventFilter can tell the music state when the
        // pointer is over the group but not over a radio.
        box->installEventFilter(this);
        const int count = musicButtonCount(g);
        // The box is sized to its radios, because no layout does it. With 5 radios it is 26 + 5 ×
        // 27 + 6 = 167 pixels high.
        box->setFixedHeight(kRadioTop + count * kRadioPitch + 6);
        std::vector<QRadioButton*>& radios = show ? showMusicRadios_ : drawMusicRadios_;
        for (int n = 1; n <= count; ++n) {
            auto* rb = new QRadioButton(
                QStringLiteral(" 背景音乐 ") + QString::fromUtf8(kNumbers[n - 1]), box);
            rb->setObjectName(QStringLiteral("%1MusicRadio%2")
                                  .arg(show ? QLatin1String("show") : QLatin1String("draw"))
                                  .arg(n));
            rb->setGeometry(14, kRadioTop + (n - 1) * kRadioPitch, 180, 22);
            // Each radio carries its group and 1-based number into the click handler, so one
            // lambda shape serves both groups.
            connect(rb, &QRadioButton::clicked, this, [this, show, n] {
                show ? showMusicRadioClicked(n) : drawMusicRadioClicked(n);
            });
            rb->installEventFilter(this);
            radios.push_back(rb);
        }
        auto* listen = new QPushButton(QStringLiteral("试听"), box);
        listen->setObjectName(show ? QStringLiteral("showMusicListenButton")
                                   : QStringLiteral("drawMusicListenButton"));
        listen->setToolTip(
            show ? QStringLiteral("试听选中的音乐, 用于考务会上,幻灯播放时的背景音乐")
                 : QStringLiteral("试听选中的音乐, 用于每场考试前,随机排布监考时的快节奏音乐"));
        listen->setCursor(Qt::PointingHandCursor);
        // Listen buttons start hidden; only syncListenButtons shows them, as the music state says.
        listen->hide();
        connect(listen, &QPushButton::clicked, this,
                show ? &MusicPage::showMusicListenClicked : &MusicPage::drawMusicListenClicked);
        (show ? showMusicBox_ : drawMusicBox_) = box;
        (show ? showMusicListenButton_ : drawMusicListenButton_) = listen;
        column->addWidget(box);
    }
    confirmMusicButton_ = new QPushButton(QStringLiteral("确定"), page);
    confirmMusicButton_->setObjectName(QStringLiteral("confirmMusicButton"));
    confirmMusicButton_->setCursor(Qt::PointingHandCursor);
    connect(confirmMusicButton_, &QPushButton::clicked, this, &MusicPage::confirmMusicClicked);
    column->addWidget(confirmMusicButton_);
    column->addStretch();
    return page;
}

// Builds the workspace page: a heading and a double-clickable text for each group, a hint, and the
// player panel, which stays hidden until a listen button plays a track.
QWidget* MusicPage::buildPage() {
    auto* page = new QWidget;
    page->setObjectName(QStringLiteral("musicPage"));
    page->setAttribute(Qt::WA_StyledBackground);
    page->setStyleSheet(QStringLiteral(
        "#musicPage { background: #f4f7fb; }"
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
    // Index 0 is the show group and index 1 the draw group, matching the object names set below.
    for (int i = 0; i < 2; ++i) {
        auto* heading = new QLabel(headings[i], page);
        heading->setProperty("role", QStringLiteral("heading"));
        auto* text = new ClickLabel(crToLines(texts[i]), page);
        text->setObjectName(i == 0 ? QStringLiteral("showMusicText")
                                   : QStringLiteral("drawMusicText"));
        text->setProperty("role", QStringLiteral("text"));
        text->setWordWrap(true);
        text->setToolTip(QStringLiteral("双击打开音乐文件目录"));
        // Both texts open the music folder on a double click.
        connect(text, &ClickLabel::doubleClicked, this, &MusicPage::musicTextDoubleClicked);
        column->addWidget(heading);
        column->addWidget(text);
        column->addSpacing(6);
    }
    auto* choose =
        new QLabel(QStringLiteral("请在列表中选择音乐, 可单击音乐名称右侧的 [试听] 按钮. "), page);
    choose->setStyleSheet(QStringLiteral("color: #163666; font-size: 13px;"));
    column->addWidget(choose);

    playerPanel_ = new QFrame(page);
    playerPanel_->setObjectName(QStringLiteral("playerPanel"));
    playerPanel_->setFixedSize(520, 104);
    playerPanel_->setStyleSheet(QStringLiteral(
        "#playerPanel { border-radius: 10px; background: qlineargradient(x1:0, y1:0, "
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
    auto* panel = new QVBoxLayout(playerPanel_);
    panel->setContentsMargins(18, 12, 18, 12);
    auto* top = new QHBoxLayout;
    playerTitle_ = new QLabel(playerPanel_);
    playerTitle_->setObjectName(QStringLiteral("playerTitle"));
    playerTitle_->setStyleSheet(QStringLiteral("font-weight: bold; font-size: 14px;"));
    playerTime_ = new QLabel(playerPanel_);
    playerTime_->setObjectName(QStringLiteral("playerTime"));
    playerTime_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    top->addWidget(playerTitle_, 1);
    top->addWidget(playerTime_);
    panel->addLayout(top);
    auto* bottom = new QHBoxLayout;
    playerPlayButton_ = new QPushButton(QStringLiteral("▶"), playerPanel_);
    playerPlayButton_->setObjectName(QStringLiteral("playerPlayButton"));
    playerPlayButton_->setToolTip(QStringLiteral("播放"));
    playerStopButton_ = new QPushButton(QStringLiteral("❚❚"), playerPanel_);
    playerStopButton_->setObjectName(QStringLiteral("playerStopButton"));
    playerStopButton_->setToolTip(QStringLiteral("暂停"));
    // Both buttons stay disabled and the slider hidden, with range 0..0, until musicListen has
    // started a track.
    playerPlayButton_->setEnabled(false);
    playerStopButton_->setEnabled(false);
    playerPositionSlider_ = new QSlider(Qt::Horizontal, playerPanel_);
    playerPositionSlider_->setObjectName(QStringLiteral("playerPositionSlider"));
    playerPositionSlider_->setRange(0, 0);
    playerPositionSlider_->hide();
    bottom->addWidget(playerPlayButton_);
    bottom->addWidget(playerStopButton_);
    bottom->addSpacing(8);
    bottom->addWidget(playerPositionSlider_, 1);
    bottom->addStretch();  // the buttons keep their size while the slider is hidden
    panel->addLayout(bottom);
    connect(playerPlayButton_, &QPushButton::clicked, this, &MusicPage::playerPlayClicked);
    connect(playerStopButton_, &QPushButton::clicked, this, &MusicPage::playerStopClicked);
    // valueChanged fires both for user drags and for playerTick's unblocked updates. Whether
    // either leads to a seek is left to sliderSeekTarget, which gets the player's position and the
    // new value.
    connect(playerPositionSlider_, &QSlider::valueChanged, this, &MusicPage::playerPositionChanged);
    playerPanel_->hide();
    column->addWidget(playerPanel_);
    column->addStretch();
    return page;
}

// ---------------------------------------------------------------- the page

void MusicPage::chooserShown() {
    // Puts the music state into its page mode. Each group's selected radio is then checked with
    // signals blocked, so showing the tab does not run musicRadioClick. selectedButton is 1-based,
    // and at() throws if it is out of range.
    music_.showPage();
    for (MusicGroup g : {MusicGroup::Show, MusicGroup::Draw}) {
        auto& radios = g == MusicGroup::Show ? showMusicRadios_ : drawMusicRadios_;
        QRadioButton* rb = radios.at(static_cast<std::size_t>(music_.group(g).selectedButton - 1));
        const QSignalBlocker b(rb);
        rb->setChecked(true);
    }
    syncListenButtons();
}

// Places each group's listen button at x 140, on the row the state names; row 2 gives y 26 + 27 =
// 53. raise() keeps the button above the radio on that row, whose 180-pixel width reaches under
// it.
void MusicPage::syncListenButtons() {
    for (MusicGroup g : {MusicGroup::Show, MusicGroup::Draw}) {
        const auto& s = music_.group(g);
        QPushButton* listen =
            g == MusicGroup::Show ? showMusicListenButton_ : drawMusicListenButton_;
        listen->setGeometry(140, kRadioTop + (s.listenButtonRow - 1) * kRadioPitch, 50, 22);
        listen->setVisible(s.listenButtonVisible);
        listen->raise();
    }
}

// The pointer over a radio or a group box moves the "试听" buttons; the
// events go on to the controls.
bool MusicPage::eventFilter(QObject* watched, QEvent* event) {
    // Any other event type returns at once. Radios are matched before boxes, and Leave is passed
    // to the music state only for radios.
    const bool enter = event->type() == QEvent::Enter;
    if (!enter && event->type() != QEvent::Leave) return false;
    for (MusicGroup g : {MusicGroup::Show, MusicGroup::Draw}) {
        const auto& radios = g == MusicGroup::Show ? showMusicRadios_ : drawMusicRadios_;
        for (std::size_t i = 0; i < radios.size(); ++i) {
            if (watched != radios[i]) continue;
            if (enter) {
                music_.pointerEntersButton(g, static_cast<int>(i) + 1);
            } else {
                music_.pointerLeavesButton(g);
            }
            syncListenButtons();
            return false;
        }
        // Only Enter on a box reaches the music state; leaving a box changes nothing.
        if (enter && watched == (g == MusicGroup::Show ? showMusicBox_ : drawMusicBox_)) {
            music_.pointerEntersGroupBox(g);
            syncListenButtons();
            return false;
        }
    }
    return false;
}

void MusicPage::showMusicRadioClicked(int number) {
    musicRadioClick(MusicGroup::Show, number);
}

void MusicPage::drawMusicRadioClicked(int number) {
    musicRadioClick(MusicGroup::Draw, number);
}

void MusicPage::musicRadioClick(MusicGroup g, int number) {
    // clickButton tells whether the click changed the choice. Only then is the current track
    // stopped, the slider reset without a seek and the new file handed to the player, unopened.
    if (music_.clickButton(g, number)) {
        stopIfPlayingOrOpen(*s_.player);
        {
            const QSignalBlocker b(playerPositionSlider_);
            playerPositionSlider_->setValue(0);
        }
        const QString rel = ui::toQString(musicTrackFile(g, number));
        const QString found = findProgramFile(s_.programFolder, rel);
        // A track missing from the folder still gets its expected path, so the player always holds
        // the chosen track's name.
        s_.player->setFileName(found.isEmpty() ? s_.programFolder + rel : found);
        playerPlayButton_->setEnabled(false);
        playerStopButton_->setEnabled(false);
        // The panel waits with a title and no time; the buttons stay off until listening starts.
        playerTitle_->setText(ui::toQString(musicWaitingTitle()));
        playerTime_->clear();
    }
    // Resynced whether or not the choice changed, so the buttons follow the state after every
    // click.
    syncListenButtons();
}

void MusicPage::showMusicListenClicked() {
    musicListen(MusicGroup::Show);
}

void MusicPage::drawMusicListenClicked() {
    musicListen(MusicGroup::Draw);
}

void MusicPage::musicListen(MusicGroup g) {
    // pending is the number shown in the panel title; listenTrackFile gives the file to play.
    const int number = music_.group(g).pending;
    const QString rel = ui::toQString(music_.listenTrackFile(g));
    const QString path = findProgramFile(s_.programFolder, rel);
    // A missing file gives a warning naming the full native path, passed as GBK bytes, and leaves
    // the panel and the player as they were.
    if (path.isEmpty()) {
        const QString full = QDir::toNativeSeparators(s_.programFolder + rel);
        s_.prompter->message(dialogParent(),
                             {QMessageBox::Warning, ui::toQString(missingTrackCaption()),
                              ui::toQString(missingTrackText(ui::toGbk(full).bytes)),
                              QMessageBox::Ok, QMessageBox::Ok});
        return;
    }
    // Stops the ticks of any earlier listening; the timer restarts only once open has succeeded.
    playerTimer_->stop();
    playerPanel_->show();
    // The slides tab waits for "确定" while the player shows.
    emit listeningStarted();
    MediaPlayer& player = *s_.player;
    player.setFileName(path);
    player.open();
    // NotReady after open means nothing could take the track; for ModuleMediaPlayer that includes
    // a module that failed to load. showMusic is cleared and the panel reports the failure, but it
    // stays shown, and listeningStarted has already been emitted.
    if (player.mode() == MediaPlayer::Mode::NotReady) {
        playerTimer_->stop();
        player.showMusic = 0;
        showTrackFailure(path);
        return;
    }
    // 1 marks the track as one that repeats at its end, as MediaPlayer describes showMusic.
    player.showMusic = 1;
    playerTimer_->setInterval(scaledInterval(s_, 1000));
    playerTimer_->start();
    const qint64 length = player.lengthMs();
    {
        const QSignalBlocker b(playerPositionSlider_);
        playerPositionSlider_->setValue(0);
        // The slider counts whole seconds: a 65 500 ms track gives maximum 65. A length not yet
        // known gives 0, which playerTick corrects later.
        playerPositionSlider_->setMaximum(static_cast<int>(length / 1000));
    }
    playerPositionSlider_->show();
    playerTitle_->setText(ui::toQString(musicPlayingTitle(g, number)));
    playerTime_->setText(ui::toQString(trackLengthText(length)));
    player.play();
    // Checked again, since a track may open but fail to start.
    if (player.mode() == MediaPlayer::Mode::NotReady) {
        playerTimer_->stop();
        player.showMusic = 0;
        showTrackFailure(path);
        return;
    }
    playerPlayButton_->setEnabled(false);
    playerStopButton_->setEnabled(true);
}

// A track that exists but cannot be played: the panel names it and says why,
// with no position to move and nothing to play or pause.
void MusicPage::showTrackFailure(const QString& path) {
    playerTitle_->setText(QFileInfo(path).fileName());
    playerTime_->setText(QStringLiteral("无法播放: 文件打不开或不是 MP3"));
    playerPositionSlider_->hide();
    playerPlayButton_->setEnabled(false);
    playerStopButton_->setEnabled(false);
}

void MusicPage::playerTick() {
    const MediaPlayer& player = *s_.player;
    const qint64 length = player.lengthMs();
    // Truncated to whole seconds: 125 900 ms gives 125.
    const int seconds = static_cast<int>(length / 1000);
    if (length > 0 && playerPositionSlider_->maximum() != seconds) {
        // A back end that learns the length only while playing.
        const QSignalBlocker b(playerPositionSlider_);
        playerPositionSlider_->setMaximum(seconds);
        playerTime_->setText(ui::toQString(trackLengthText(length)));
    }
    // Not blocked, so this runs playerPositionChanged, where sliderSeekTarget decides whether
    // anything moves.
    playerPositionSlider_->setValue(static_cast<int>(player.positionMs() / 1000));
}

void MusicPage::playerPositionChanged() {
    MediaPlayer& player = *s_.player;
    // An empty target means no seek is wanted.
    const auto target = sliderSeekTarget(player.positionMs(), playerPositionSlider_->value());
    if (!target) return;
    const auto m = player.mode();
    // An open or playing track is paused around the seek and resumed. A paused or stopped one only
    // seeks and keeps its mode.
    if (m == MediaPlayer::Mode::Playing || m == MediaPlayer::Mode::Open) {
        player.pause();
        player.seek(*target);
        player.play();
    } else {
        player.seek(*target);
    }
}

void MusicPage::playerPlayClicked() {
    // Resumes, and the ticks start again at the scaled interval.
    s_.player->play();
    playerTimer_->setInterval(scaledInterval(s_, 1000));
    playerTimer_->start();
    playerPlayButton_->setEnabled(false);
    playerStopButton_->setEnabled(true);
}

void MusicPage::playerStopClicked() {
    // Pauses rather than stops, and stops the ticks so the slider holds its place.
    s_.player->pause();
    playerTimer_->stop();
    playerPlayButton_->setEnabled(true);
    playerStopButton_->setEnabled(false);
}

void MusicPage::confirmMusicClicked() {
    // confirm gives the chosen numbers. The track is stopped, showMusic cleared so it no longer
    // repeats, and the panel hidden before confirmed is emitted, so listening() is already false
    // for its receivers.
    const MusicNumbers numbers = music_.confirm();
    stopIfPlayingOrOpen(*s_.player);
    s_.player->showMusic = 0;
    playerTimer_->stop();
    playerPanel_->hide();
    emit confirmed(numbers);
}

void MusicPage::musicTextDoubleClicked() {
    const QDir program(s_.programFolder);
    QString music;
    // The music folder is the first subfolder of the program folder whose name matches
    // kMusicFolder, ignoring case.
    for (const QString& entry : program.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        if (entry.compare(QLatin1String(kMusicFolder), Qt::CaseInsensitive) == 0) {
            music = program.filePath(entry);
            break;
        }
    }
    if (!music.isEmpty()) {
        s_.desktop->openFolder(music);
        return;
    }
    // With no such folder, a warning is shown and the program folder is opened instead.
    s_.prompter->message(dialogParent(),
                         {QMessageBox::Warning, ui::toQString(missingFolderCaption()),
                          ui::toQString(missingFolderText()), QMessageBox::Ok, QMessageBox::Ok});
    s_.desktop->openFolder(s_.programFolder);
}

}  // namespace orvane::hallshow
