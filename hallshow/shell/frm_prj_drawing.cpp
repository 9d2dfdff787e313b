// The drawing page of TFrm_Prj: the lead panel, the jumping highlight, the
// reveal of the room labels, the end panel and the record; with the keys,
// pointer events and close requests that reach the window.

#include <QApplication>
#include <QCloseEvent>
#include <QFileInfo>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QSaveFile>
#include <QStackedWidget>
#include <QTimer>
#include <QWindow>
#include <algorithm>

#include "hallshow/core/drawing_rules.h"
#include "hallshow/shell/drawing_widgets.h"
#include "hallshow/shell/frm_prj.h"
#include "hallshow/shell/media_player.h"
#include "ui_common/desktop.h"
#include "ui_common/prompter.h"
#include "ui_common/qt_text.h"

namespace orvane::hallshow {

namespace {

// Shown on the save label each time a drawing is prepared; a successful save replaces it with the
// saved path.
const QString kNotSaved = QStringLiteral("当前的结果尚未保存， 请保存！ 以方便今后查看！");

}  // namespace

// Prepares a drawing without starting it. Nothing happens without an open file, and the player is
// stopped before screenCheck, so the music stops even when that check fails. Setting
// drawingCanvas_ wipes any labels a previous reveal drew into Img_Opt's image. The lead panel then
// waits over the full-screen page with Go focused.
void TFrm_Prj::RzBtBtn_OptantClick() {
    if (!fileOpen_) return;
    stopIfPlayingOrOpen(*s_.player);
    if (!screenCheck()) return;
    if (!rendered_) pWritePersonToPpt2_Prd();
    Img_Opt->setImage(drawingCanvas_);
    pClear_sL_Optant_Xh();
    RzPnl_Opt_End->hide();
    aoiImg_Mark->hide();
    RzBtBtn_Save->setEnabled(true);
    RzLbl_Save->setText(kNotSaved);
    s_.player->showMusic =
        playTrack(*s_.player, s_.programFolder, QLatin1String(slides::kGoingTrackFile));
    RzPgCtl_Main->setCurrentWidget(RzSht_Opt);
    pEnterFullScreen();
    RzLbl_Lead_Tip->hide();
    RzPnl_Opt_Lead->show();
    RzPnl_Opt_Lead->raise();
    RzBtBtn_Go->setFocus();
}

// Starts the highlight on group 1 and then the timer that moves it. afterStart_ is armed last,
// which opens the span in which FormKeyPress ignores keys.
void TFrm_Prj::RzBtBtn_GoClick() {
    stopIfPlayingOrOpen(*s_.player);
    if (!screenCheck()) return;
    // The saved draw track is forced into 1..8: a stored 0 plays track 1, and a stored 12 plays
    // track 8.
    const int track = std::clamp(music_.confirmed().draw, 1, 8);
    s_.player->showMusic =
        playTrack(*s_.player, s_.programFolder,
                  ui::toQString(slides::musicTrackFile(slides::MusicGroup::Draw, track)));
    RzPnl_Opt_Lead->hide();
    firstGroup_ = 0;
    placeHighlight(1);
    aoiImg_Mark->show();
    Img_Opt->setFocus();
    tMr_Opt->start();
    afterStart_.arm();
}

// Each tick draws a new zero-based first group and moves the highlight there; firstGroup_ 4 puts
// it on the fifth group's name.
void TFrm_Prj::tMr_OptTimer() {
    if (s_.player->showMusic == 1 && revealStep_ == 0) restartAtEnd(*s_.player);
    firstGroup_ = drawFirstGroup(generator_, *s_.seeds, doc_.groupCount);
    // Moved while visible: hiding and showing it again would make Qt look up
    // the pointer (a round trip to the X server) at every tick.
    placeHighlight(firstGroup_ + 1);
    if (aoiImg_Mark->isHidden()) aoiImg_Mark->show();
}

// d is one-based, and any value outside 1..anchor count leaves the highlight where it is. The box
// starts nameStart to the right of the anchor and 3 pixels above it, is as wide as that group's
// name, and is markHeight + 4 high. Anchor (100, 200), nameStart 40, name width 120 and markHeight
// 20 give (140, 197, 120, 24) in picture coordinates, which toControl maps onto the widget.
void TFrm_Prj::placeHighlight(int d) {
    if (d < 1 || d > static_cast<int>(layout_.anchor.size())) return;
    const ListPoint a = layout_.anchor[d - 1];
    const QRect picture(a.x + layout_.nameStart, a.y - 3, layout_.nameWidth[d - 1],
                        layout_.markHeight + 4);
    aoiImg_Mark->setGeometry(Img_Opt->toControl(picture));
}

// Clicks are ignored while the lead panel shows. With the timer stopped, a click only offers the
// end panel. With it running, a click stops the jumping and the music and starts the reveal. busy_
// drops clicks that arrive while pShowTheTrue runs. resultTime_ is read after the reveal has
// started, and it names and dates the saved record.
void TFrm_Prj::Img_OptClick() {
    if (!RzPnl_Opt_Lead->isHidden()) return;
    if (busy_) return;
    if (!tMr_Opt->isActive()) {
        // The result is shown or being revealed: offer the end panel.
        RzBtBtn_Return->setDefault(true);
        RzPnl_Opt_End->show();
        RzPnl_Opt_End->raise();
        RzBtBtn_Return->setFocus();
        return;
    }
    busy_ = true;
    tMr_Opt->stop();
    stopIfPlayingOrOpen(*s_.player);
    pShowTheTrue();
    busy_ = false;
    resultTime_ = s_.clock->now();
}

// Labels are computed before the reveal timer starts, because each tick reads roomLabels_;
// revealStep_ 0 makes the first tick draw group 1.
void TFrm_Prj::pShowTheTrue() {
    pCreateTheTrue();
    playTrack(*s_.player, s_.programFolder, QLatin1String(slides::kDoneTrackFile));
    tMr_TheEnd->setInterval(scaled(revealIntervalMs(doc_.groupCount)));
    revealStep_ = 0;
    tMr_TheEnd->start();
}

void TFrm_Prj::pCreateTheTrue() {
    roomLabels_ = roomLabelsFor(firstGroup_, doc_.roomCount, doc_.backupRoomCount, doc_.groupCount);
}

void TFrm_Prj::pClear_sL_Optant_Xh() {
    roomLabels_.assign(static_cast<std::size_t>(doc_.groupCount), std::string());
}

// With groupCount 5, ticks one to five draw labels 1 to 5 and the sixth stops the timer.
// revealStep_ is left at 6, above 0, so Mp1Notify leaves the music alone until Again or a new
// reveal resets it.
void TFrm_Prj::tMr_TheEndTimer() {
    // The highlight stays on the group of the first room after the reveal:
    // the result is held on the screen until the next drawing.
    const int n = ++revealStep_;
    if (n > doc_.groupCount) {
        tMr_TheEnd->stop();
        return;
    }
    drawRoomLabel(Img_Opt->image(), layout_, n, roomLabels_.at(n - 1), listStyle);
    Img_Opt->update();
}

// Both timers stop and revealStep_ returns to 0 before the drawing is prepared again. This way no
// reveal tick can draw onto the fresh canvas, and the draw music may loop again.
void TFrm_Prj::RzBtBtn_AgainClick() {
    tMr_TheEnd->stop();
    revealStep_ = 0;
    tMr_Opt->stop();
    RzBtBtn_OptantClick();
}

void TFrm_Prj::RzBtBtn_ReturnClick() {
    RzPnl_Opt_End->hide();
    Img_Opt->setFocus();
}

void TFrm_Prj::RzBtBtn_ExitClick() {
    tMr_Opt->stop();
    tMr_TheEnd->stop();
    stopIfPlayingOrOpen(*s_.player);
    s_.quit();
}

// ---------------------------------------------------------------- record

void TFrm_Prj::RzBtBtn_SaveClick() {
    // The proposed file takes its name from the exam name and resultTime_ and sits in the open
    // document's folder. A cancelled dialog changes nothing. A failed write reports the error and
    // leaves Save enabled. A good write shows the path, disables Save until the next drawing and
    // opens the file.
    const std::string name = proposedRecordName(doc_.examName, resultTime_);
    ui::FileDialogRequest request;
    request.title = QStringLiteral("将随机排布的结果，保存成文本文件");
    request.filter = QStringLiteral("文本文件 (*.txt)");
    request.defaultSuffix = QStringLiteral("txt");
    const QString folder = QFileInfo(ui::toQString(doc_.filePath)).absolutePath();
    request.proposedPath = folder + QLatin1Char('/') + ui::toQString(name) + QStringLiteral(".txt");
    request.confirmOverwrite = true;
    const QString path = s_.prompter->saveFileName(this, request);
    if (path.isEmpty()) return;
    QString error;
    if (!pSaveOptant(path, &error)) {
        s_.prompter->message(this, {QMessageBox::Critical, windowTitle(),
                                    QStringLiteral("无法写入文件 %1：\n%2").arg(path, error),
                                    QMessageBox::Ok, QMessageBox::Ok});
        return;
    }
    RzLbl_Save->setText(QStringLiteral("已保存为:\r\n") + path);
    RzBtBtn_Save->setEnabled(false);
    s_.desktop->openFile(path);
}

// QSaveFile replaces the target only on commit. A failed open, a short write or a failed commit
// therefore leaves any existing file as it was. error may be null.
bool TFrm_Prj::pSaveOptant(const QString& path, QString* error) {
    const DrawingResult result{firstGroup_, roomLabels_, formatLocalDateTime(resultTime_)};
    const std::string record = buildRecord(doc_, result);
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) ||
        file.write(record.data(), static_cast<qint64>(record.size())) !=
            static_cast<qint64>(record.size()) ||
        !file.commit()) {
        if (error) *error = file.errorString();
        return false;
    }
    return true;
}

// ---------------------------------------------------------------- keys, pointer, close

bool TFrm_Prj::FormKeyPress(int key, const QString& text) {
    // Escape on the show page is handled before anything else. Beyond that, only Escape and keys
    // that produce text count, and only on the drawing page; keys without text, such as arrows,
    // fall through. Returning true consumes the key.
    const bool esc = key == Qt::Key_Escape;
    if (esc && RzPgCtl_Main->currentWidget() == RzSht_Prd) {
        // Straight back from the show or the preview, without the end page.
        session_.escape();
        stopIfPlayingOrOpen(*s_.player);
        RzPnl_Prd_EndClick();
        return true;
    }
    const bool character = esc || !text.isEmpty();
    if (!character || !onDrawingPage()) return false;
    if (esc && !RzPnl_Opt_Lead->isHidden()) {
        stopIfPlayingOrOpen(*s_.player);
        RzPnl_Prd_EndClick();
        return true;
    }
    // While the highlight jumps, any counted key, Escape included, acts as a click on the picture
    // and is consumed.
    if (tMr_Opt->isActive()) {
        // Nor is a key repeated from the press that started the drawing.
        if (!afterStart_.holds()) Img_OptClick();
        return true;
    }
    return false;
}

bool TFrm_Prj::eventFilter(QObject* watched, QEvent* event) {
    // A frame that a window manager reports after the window was shown.
    if (watched == this && framedBounds_ &&
        (event->type() == QEvent::Move || event->type() == QEvent::Resize) && windowHandle() &&
        windowHandle()->frameMargins() != fittedFrame_) {
        fitFrame();
    }
    // Until the pages are built only the cover exists, and it handles its own events.
    if (!pagesBuilt()) return QMainWindow::eventFilter(watched, event);
    // A true from musicEventFilter only means it moved the listen buttons; returning false still
    // lets the radio or group box get its own Enter or Leave.
    if (musicEventFilter(watched, event)) return false;
    switch (event->type()) {
        case QEvent::KeyPress: {
            auto* w = qobject_cast<QWidget*>(watched);
            if (w && w->window() == this) {
                auto* ke = static_cast<QKeyEvent*>(event);
                if (FormKeyPress(ke->key(), ke->text())) return true;
            }
            break;
        }
        case QEvent::Enter:
        case QEvent::Leave: {
            const bool enter = event->type() == QEvent::Enter;
            if (watched == RzLbl13) RzLbl_Lead_Tip->setVisible(enter);
            if (watched == RzBtBtn_Go) {
                RzLbl_LeadBottom->setStyleSheet(
                    QStringLiteral("color: %1; font-size: 15px;").arg(enter ? "red" : "blue"));
            }
            break;
        }
        case QEvent::Resize:
            if (watched == RzSht_Opt) layoutDrawingPage();
            break;
        default:
            break;
    }
    return QMainWindow::eventFilter(watched, event);
}

// The picture fills the page, and the 780 by 330 lead panel sits centred 48 pixels above the
// bottom. On a 1920 by 1080 page the lead panel lands at (570, 702) and the end panel at (660,
// 425).
void TFrm_Prj::layoutDrawingPage() {
    const QSize page = RzSht_Opt->size();
    Img_Opt->setGeometry(QRect(QPoint(0, 0), page));
    const QSize lead(780, 330);
    RzPnl_Opt_Lead->setGeometry((page.width() - lead.width()) / 2,
                                page.height() - lead.height() - 48, lead.width(), lead.height());
    const QSize end(600, 230);  // room for a saved path over several lines
    RzPnl_Opt_End->setGeometry((page.width() - end.width()) / 2, (page.height() - end.height()) / 2,
                               end.width(), end.height());
    if (!aoiImg_Mark->isHidden()) placeHighlight(firstGroup_ + 1);
}

// The cover closes at once and the options page asks first, with No as the default; each unloads
// before accepting. Every other page ignores the request, so the window never closes from a
// full-screen page.
void TFrm_Prj::closeEvent(QCloseEvent* event) {
    QWidget* page = RzPgCtl_Main->currentWidget();
    if (page == RzSht_Cover) {
        pUnLoadQvar();
        event->accept();
        return;
    }
    if (page == RzSht_Ppt) {
        const auto answer = s_.prompter->message(
            this, {QMessageBox::Question, QStringLiteral("退出吗?"),
                   QStringLiteral("  当前状态已被自动存储, 以方便您下次使用.    \r\n"
                                  "  即,下次打开时的效果如同现在所设定的一样.\r\n\r\n\r\n"
                                  "  现在,您可以安全地退出程序.  需要退出吗?\r\n\r\n"),
                   QMessageBox::Yes | QMessageBox::No, QMessageBox::No});
        if (answer == QMessageBox::Yes) {
            pUnLoadQvar();
            event->accept();
        } else {
            event->ignore();
        }
        return;
    }
    // The full-screen pages treat a close request as a click on their picture.
    if (page == RzSht_Prd) Img_Prd_1Click();
    if (page == RzSht_Opt) Img_OptClick();
    event->ignore();
}

}  // namespace orvane::hallshow
