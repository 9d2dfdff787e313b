// The drawing page of ShowWindow: the lead panel, the jumping highlight, the
// reveal of the room labels, the end panel and the record; with the keys,
// pointer events and close requests that reach the window.

#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QFile>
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

#include "hallshow/core/draw_log.h"
#include "hallshow/core/drawing_rules.h"
#include "hallshow/shell/cover_page.h"
#include "hallshow/shell/drawing_page.h"
#include "hallshow/shell/media_player.h"
#include "hallshow/shell/playback_view.h"
#include "hallshow/shell/show_window.h"
#include "ui_common/desktop.h"
#include "ui_common/prompter.h"
#include "ui_common/qt_text.h"

namespace orvane::hallshow {

void ShowWindow::drawRoomsClicked() {
    if (!fileOpen_) return;
    stopIfPlayingOrOpen(*s_.player);
    if (!screenCheck()) return;
    // The page is prepared from the list render's canvas, so a file that has not been rendered yet
    // is rendered first; an existing render is reused as it stands.
    if (!rendered_) renderListSlide();
    drawingPage_->prepare(drawingCanvas_);
    drawingPage_->showFingerprint(
        ui::toQString(shortFingerprint(rosterFingerprint(rosterFacts(doc_)))));
    // The session starts from the file's counts of groups, rooms and backup rooms.
    drawing_.enter({doc_.groupCount, doc_.roomCount, doc_.backupRoomCount});
    // What playTrack returns is kept in showMusic, which drawingTick later compares with 1.
    s_.player->showMusic = playTrack(*s_.player, s_.programFolder, QLatin1String(kGoingTrackFile));
    // The page is made current before the window goes full screen, and the start button takes
    // focus last so that keys reach it.
    mainPages_->setCurrentWidget(drawingPage_);
    enterFullScreen();
    drawingPage_->showLead();
    drawingPage_->focusStartButton();
}

void ShowWindow::startDrawingClicked() {
    stopIfPlayingOrOpen(*s_.player);
    if (!screenCheck()) return;
    // The confirmed draw track is held to 1..8: a stored 0 plays track 1 and a stored 12 plays
    // track 8.
    const int track = std::clamp(music_->choices().confirmed().draw, 1, 8);
    s_.player->showMusic = playTrack(*s_.player, s_.programFolder,
                                     ui::toQString(musicTrackFile(MusicGroup::Draw, track)));
    drawingPage_->hideLead();
    // The session starts before the highlight moves to group 1 and the picture takes focus, so key
    // presses go to the drawing from now on.
    drawing_.start();
    drawingPage_->moveHighlight(1);
    drawingPage_->focusPicture();
    // Starts whichever timers the new session state asks for.
    syncDrawingTimers();
    // Armed so that keyPressed, while this holds, does not treat a key repeated from the starting
    // press as a stop.
    afterStart_.arm();
}

void ShowWindow::drawingTick() {
    // While showMusic is 1 and no reveal step has run, restartAtEnd is called on every tick.
    if (s_.player->showMusic == 1 && drawing_.revealStep() == 0) restartAtEnd(*s_.player);
    drawing_.tick(*s_.seeds);
    // firstGroup() gets one added because moveHighlight counts groups from 1, as the start's
    // moveHighlight(1) shows.
    drawingPage_->moveHighlight(drawing_.firstGroup() + 1);
}

void ShowWindow::drawingPictureClicked() {
    switch (drawing_.click()) {
        case DrawingSession::Click::Ignored:
            return;
        case DrawingSession::Click::OfferEnd:
            drawingPage_->offerEnd();
            return;
        case DrawingSession::Click::Stopped:
            break;
    }
    // Only a Stopped click gets here: the drawing timer and the music stop, and the done track
    // plays.
    drawingTimer_->stop();
    stopIfPlayingOrOpen(*s_.player);
    playTrack(*s_.player, s_.programFolder, QLatin1String(kDoneTrackFile));
    // The interval is set before syncDrawingTimers starts the reveal timer, so the first step
    // already uses it.
    revealTimer_->setInterval(scaled(drawing_.revealIntervalMs()));
    syncDrawingTimers();  // the reveal starts
    // settle runs after the reveal timer has started, and the log takes the last entry of draws().
    drawing_.settle(*s_.clock);
    logDrawing();
}

// Every completed drawing goes to the file's draw log, so that one thrown
// away with "再选一次" still leaves a trace. The drawing goes on without it.
void ShowWindow::logDrawing() {
    // Nothing is written when no log folder is set or no draw is complete; mkpath also creates any
    // missing parent folders.
    if (s_.drawLogFolder.isEmpty() || drawing_.draws().empty()) return;
    QDir().mkpath(s_.drawLogFolder);
    const auto error = appendDrawLog(QFile::encodeName(s_.drawLogFolder).toStdString(), doc_,
                                     drawing_.draws().back());
    // A failed append is only reported on the drawing page and the drawing carries on.
    if (error) {
        drawingPage_->showDrawLogProblem(QStringLiteral("抽签记录未能写入：") +
                                         QString::fromStdString(error->message));
    }
}

void ShowWindow::revealTick() {
    // The highlight stays on the group of the first room after the reveal:
    // the result is held on the screen until the next drawing.
    const std::optional<int> group = drawing_.revealTick();
    // The timers are synced after every step, so the reveal timer stops as soon as the session no
    // longer wants it.
    syncDrawingTimers();
    if (!group) return;
    // Groups count from 1, so group 3 takes roomLabels().at(2); at() throws when the group is out
    // of range.
    drawingPage_->drawLabel(*group, drawing_.roomLabels().at(*group - 1), listStyle);
}

void ShowWindow::syncDrawingTimers() {
    // A timer is touched only when its state differs, because calling start() on a running QTimer
    // restarts its countdown.
    const auto sync = [](QTimer* timer, bool on) {
        if (on && !timer->isActive()) timer->start();
        if (!on && timer->isActive()) timer->stop();
    };
    sync(drawingTimer_, drawing_.drawingTimerOn());
    sync(revealTimer_, drawing_.revealTimerOn());
}

void ShowWindow::drawAgainClicked() {
    // The question is asked only when a result exists; No is the default, and any answer but Yes
    // keeps the result.
    if (drawing_.hasResult()) {
        const auto answer =
            s_.prompter->message(this, {QMessageBox::Question, QStringLiteral("再选一次"),
                                        QStringLiteral("本次结果将作废，但会保留在抽签记录中"),
                                        QMessageBox::Yes | QMessageBox::No, QMessageBox::No});
        if (answer != QMessageBox::Yes) return;
    }
    drawing_.again();
    syncDrawingTimers();
    // Enters the drawing again from the lead; drawRoomsClicked returns early if no file is open or
    // the screen check fails.
    drawRoomsClicked();
}

void ShowWindow::exitProgramClicked() {
    // The session is halted before the timers are synced so that both timers stop before the music
    // stops and the program quits.
    drawing_.halt();
    syncDrawingTimers();
    stopIfPlayingOrOpen(*s_.player);
    s_.quit();
}

// ---------------------------------------------------------------- record

void ShowWindow::saveResultClicked() {
    const std::string name = proposedRecordName(doc_.examName, drawing_.resultTime());
    ui::FileDialogRequest request;
    request.title = QStringLiteral("将随机排布的结果，保存成文本文件");
    request.filter = QStringLiteral("文本文件 (*.txt)");
    request.defaultSuffix = QStringLiteral("txt");
    // The proposed file goes in the open file's folder, named from the exam name and the result
    // time.
    const QString folder = QFileInfo(ui::toQString(doc_.filePath)).absolutePath();
    request.proposedPath = folder + QLatin1Char('/') + ui::toQString(name) + QStringLiteral(".txt");
    request.confirmOverwrite = true;
    const QString path = s_.prompter->saveFileName(this, request);
    // An empty path means the dialog was cancelled.
    if (path.isEmpty()) return;
    QString error;
    if (!writeRecord(path, &error)) {
        s_.prompter->message(this, {QMessageBox::Critical, windowTitle(),
                                    QStringLiteral("无法写入文件 %1：\n%2").arg(path, error),
                                    QMessageBox::Ok, QMessageBox::Ok});
        return;
    }
    // After a successful save the page shows the path and the file is opened on the desktop.
    drawingPage_->showSaved(path);
    s_.desktop->openFile(path);
}

bool ShowWindow::writeRecord(const QString& path, QString* error) {
    const std::string record = buildRecord(doc_, drawing_.result());
    // QSaveFile replaces the target only on commit(), so a failed open, a short write or a failed
    // commit leaves any existing file as it was.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) ||
        file.write(record.data(), static_cast<qint64>(record.size())) !=
            static_cast<qint64>(record.size()) ||
        !file.commit()) {
        // error may be null, in which case only false is returned.
        if (error) *error = file.errorString();
        return false;
    }
    return true;
}

// ---------------------------------------------------------------- keys, pointer, close

bool ShowWindow::keyPressed(int key, const QString& text) {
    const bool esc = key == Qt::Key_Escape;
    if (esc && mainPages_->currentWidget() == playbackPage_) {
        // Straight back from the show or the preview, without the end page.
        session_.escape();
        stopIfPlayingOrOpen(*s_.player);
        endSlideClicked();
        return true;
    }
    // Esc or any key with text counts; keys without text, such as arrows or modifiers, are never
    // taken here.
    const bool character = esc || !text.isEmpty();
    if (!character || !onDrawingPage()) return false;
    // Esc on the lead panel leaves the drawing page through the end slide.
    if (esc && drawing_.state() == DrawingSession::State::Lead) {
        stopIfPlayingOrOpen(*s_.player);
        endSlideClicked();
        return true;
    }
    // While the drawing runs every character key is taken, but it stops the drawing only once
    // afterStart_ no longer holds.
    if (drawing_.drawingTimerOn()) {
        // Nor is a key repeated from the press that started the drawing.
        if (!afterStart_.holds()) drawingPictureClicked();
        return true;
    }
    return false;
}

bool ShowWindow::eventFilter(QObject* watched, QEvent* event) {
    // A frame that a window manager reports after the window was shown.
    if (watched == this && framedBounds_ &&
        (event->type() == QEvent::Move || event->type() == QEvent::Resize) && windowHandle() &&
        windowHandle()->frameMargins() != fittedFrame_) {
        fitFrame();
    }
    // Until the pages are built only the cover exists, and it handles its own events.
    if (!pagesBuilt()) return QMainWindow::eventFilter(watched, event);
    if (event->type() == QEvent::KeyPress) {
        auto* w = qobject_cast<QWidget*>(watched);
        // Only key presses for widgets inside this window are handled; other windows' keys pass
        // on.
        if (w && w->window() == this) {
            auto* ke = static_cast<QKeyEvent*>(event);
            if (keyPressed(ke->key(), ke->text())) return true;
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

void ShowWindow::closeEvent(QCloseEvent* event) {
    QWidget* page = mainPages_->currentWidget();
    // On the cover the window closes at once after releasing the document; on the workspace only a
    // Yes closes it.
    if (page == coverPage_) {
        releaseDocument();
        event->accept();
        return;
    }
    if (page == workspacePage_) {
        const auto answer = s_.prompter->message(
            this, {QMessageBox::Question, QStringLiteral("退出吗?"),
                   QStringLiteral("  当前状态已被自动存储, 以方便您下次使用.    \r\n"
                                  "  即,下次打开时的效果如同现在所设定的一样.\r\n\r\n\r\n"
                                  "  现在,您可以安全地退出程序.  需要退出吗?\r\n\r\n"),
                   QMessageBox::Yes | QMessageBox::No, QMessageBox::No});
        if (answer == QMessageBox::Yes) {
            releaseDocument();
            event->accept();
        } else {
            event->ignore();
        }
        return;
    }
    // The full-screen pages treat a close request as a click on their picture.
    if (page == playbackPage_) playbackTitleClicked();
    if (page == drawingPage_) drawingPictureClicked();
    // The full-screen pages always refuse the close itself.
    event->ignore();
}

}  // namespace orvane::hallshow
