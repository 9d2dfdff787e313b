/*
 * Runs one public drawing on the drawing page. enter prepares the page and the session, showLead
 * shows the lead panel, and startClicked starts the session and the drawing timer, whose ticks
 * move the highlight group by group. A click or key stops the drawing through pictureClicked,
 * which swaps the drawing timer for the reveal timer and then settles and logs the result.
 * revealTick then paints the room labels one group at a time. The timers follow the DrawingSession
 * through syncTimers, which runs after each session change. The record, the results sheet and its
 * PDF are each built from session_.result() when asked for.
 */
#include "hallshow/shell/drawing_run.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QTimer>
#include <QWidget>
#include <algorithm>

#include "hallshow/core/arrangement_record.h"
#include "hallshow/core/draw_log.h"
#include "hallshow/core/drawing_rules.h"
#include "hallshow/core/results_sheet.h"
#include "hallshow/core/show_document.h"
#include "hallshow/shell/drawing_page.h"
#include "hallshow/shell/media_player.h"
#include "hallshow/shell/music_page.h"
#include "hallshow/slides/list_render.h"
#include "ui_common/desktop.h"
#include "ui_common/prompter.h"
#include "ui_common/qt_text.h"
#include "ui_common/sheet/sheet_painter.h"
#include "ui_common/sheet_preview.h"

namespace orvane::hallshow {

DrawingRun::DrawingRun(const ShowServices& services, const ShowDocument& doc,
                       const MusicPage& music, const ListStyle& style, WindowHooks hooks,
                       QWidget* window)
    : QObject(window),
      s_(services),
      doc_(doc),
      music_(music),
      style_(style),
      hooks_(std::move(hooks)),
      window_(window) {
    // Both timers are children of this object, so they are deleted with it. The drawing timer's
    // interval is set once here; the reveal timer's is set in pictureClicked, once the session
    // gives its pace.
    drawingTimer_ = new QTimer(this);
    drawingTimer_->setObjectName(QStringLiteral("drawingTimer"));
    drawingTimer_->setInterval(scaledInterval(s_, kDrawingTickMs));
    connect(drawingTimer_, &QTimer::timeout, this, &DrawingRun::tick);
    revealTimer_ = new QTimer(this);
    revealTimer_->setObjectName(QStringLiteral("revealTimer"));
    connect(revealTimer_, &QTimer::timeout, this, &DrawingRun::revealTick);
}

// buildPage must run before enter, showLead or any handler that touches page_, which is null until
// then. The page is returned to the caller without a parent.
DrawingPage* DrawingRun::buildPage(const ListLayout& layout) {
    page_ = new DrawingPage(layout);
    page_->setObjectName(QStringLiteral("drawingPage"));
    // Right after "开 始" a click on the picture is the rest of a double-click
    // on the button (which has gone), not a request to stop.
    connect(page_, &DrawingPage::pictureClicked, this, [this] {
        // Only the picture's click is filtered. The other page signals go straight to their
        // handlers.
        if (session_.drawingTimerOn() && afterStart_.holds()) return;
        pictureClicked();
    });
    connect(page_, &DrawingPage::startClicked, this, &DrawingRun::startClicked);
    connect(page_, &DrawingPage::againClicked, this, &DrawingRun::againClicked);
    connect(page_, &DrawingPage::saveClicked, this, &DrawingRun::saveResultClicked);
    connect(page_, &DrawingPage::printClicked, this, &DrawingRun::printResultClicked);
    connect(page_, &DrawingPage::exportPdfClicked, this, &DrawingRun::exportPdfClicked);
    connect(page_, &DrawingPage::exitClicked, this, &DrawingRun::exitClicked);
    return page_;
}

// The page is prepared before the fingerprint is shown on it. session_.enter gets the group, room
// and backup room counts. showMusic takes the result of starting the lead track.
void DrawingRun::enter(const QImage& background) {
    page_->prepare(background);
    page_->showFingerprint(ui::toQString(shortFingerprint(rosterFingerprint(rosterFacts(doc_)))));
    session_.enter({doc_.groupCount, doc_.roomCount, doc_.backupRoomCount});
    s_.player->showMusic = playTrack(*s_.player, s_.programFolder, QLatin1String(kGoingTrackFile));
}

void DrawingRun::showLead() {
    page_->showLead();
    page_->focusStartButton();
}

// After the session leaves, the timers are brought in line with it, so neither keeps firing unless
// the session still asks for it.
void DrawingRun::leave() {
    session_.leave();
    syncTimers();
}

void DrawingRun::startClicked() {
    stopIfPlayingOrOpen(*s_.player);
    // A failed screen check leaves the lead panel up and the session unstarted; only the music has
    // been stopped.
    if (!hooks_.screenCheck()) return;
    // The confirmed draw track is held to 1..8. For example, a setting of 0 plays track 1 and a
    // setting of 12 plays track 8.
    const int track = std::clamp(music_.choices().confirmed().draw, 1, 8);
    s_.player->showMusic = playTrack(*s_.player, s_.programFolder,
                                     ui::toQString(musicTrackFile(MusicGroup::Draw, track)));
    page_->hideLead();
    // The session starts before syncTimers, so the session then asks for the drawing timer and
    // syncTimers starts it. Group 1 is highlighted at once rather than at the first tick.
    // afterStart_ is armed last, so the double-click's second click and a repeated key are
    // ignored.
    session_.start();
    page_->moveHighlight(1);
    page_->focusPicture();
    syncTimers();
    afterStart_.arm();
}

void DrawingRun::tick() {
    if (s_.player->showMusic == 1 && session_.revealStep() == 0) restartAtEnd(*s_.player);
    session_.tick(*s_.seeds);
    // moveHighlight counts from 1 while firstGroup counts from 0, as the start's moveHighlight(1)
    // shows. So first group 0 highlights group 1.
    page_->moveHighlight(session_.firstGroup() + 1);
}

// The session decides what a click means. Ignored changes nothing, OfferEnd only shows the end
// panel with the timers untouched, and Stopped goes on to the reveal below.
void DrawingRun::pictureClicked() {
    switch (session_.click()) {
        case DrawingSession::Click::Ignored:
            return;
        case DrawingSession::Click::OfferEnd:
            page_->offerEnd();
            return;
        case DrawingSession::Click::Stopped:
            break;
    }
    // The drawing timer is stopped before the done track starts, so no later tick moves the
    // highlight. The reveal interval is set before syncTimers starts the reveal timer.
    drawingTimer_->stop();
    stopIfPlayingOrOpen(*s_.player);
    playTrack(*s_.player, s_.programFolder, QLatin1String(kDoneTrackFile));
    revealTimer_->setInterval(scaledInterval(s_, session_.revealIntervalMs()));
    syncTimers();  // the reveal starts
    // logDrawing writes session_.draws().back(), so it runs after settle.
    session_.settle(*s_.clock);
    logDrawing();
}

// Every completed drawing goes to the file's draw log, so that one thrown
// away with "再选一次" still leaves a trace. The drawing goes on without it.
void DrawingRun::logDrawing() {
    // An empty log folder setting turns logging off, and a session with no draws has nothing to
    // append.
    if (s_.drawLogFolder.isEmpty() || session_.draws().empty()) return;
    QDir().mkpath(s_.drawLogFolder);
    // The folder is passed as a local 8-bit file name, since appendDrawLog takes a std::string
    // path.
    const auto error = appendDrawLog(QFile::encodeName(s_.drawLogFolder).toStdString(), doc_,
                                     session_.draws().back());
    // A failure is reported on the page, not in a dialog, so the reveal is not held up.
    if (error) {
        page_->showDrawLogProblem(QStringLiteral("抽签记录未能写入：") +
                                  QString::fromStdString(error->message));
    }
}

void DrawingRun::revealTick() {
    // The highlight stays on the group of the first room after the reveal:
    // the result is held on the screen until the next drawing.
    const std::optional<int> group = session_.revealTick();
    // syncTimers follows each reveal step, so the session can stop the reveal timer on its last
    // step. A step without a group returns after that without drawing.
    syncTimers();
    if (!group) return;
    // Groups from revealTick count from 1. For example, group 3 draws roomLabels()[2].
    page_->drawLabel(*group, session_.roomLabels().at(*group - 1), style_);
}

void DrawingRun::syncTimers() {
    const auto sync = [](QTimer* timer, bool on) {
        // start() on an active QTimer restarts its interval, so only an inactive timer is started
        // and a running tick keeps its pace.
        if (on && !timer->isActive()) timer->start();
        if (!on && timer->isActive()) timer->stop();
    };
    sync(drawingTimer_, session_.drawingTimerOn());
    sync(revealTimer_, session_.revealTimerOn());
}

void DrawingRun::againClicked() {
    // Only a drawing with a result asks first. The default button is No, so pressing Enter keeps
    // the result.
    if (session_.hasResult()) {
        const auto answer =
            s_.prompter->message(window_, {QMessageBox::Question, QStringLiteral("再选一次"),
                                           QStringLiteral("本次结果将作废，但会保留在抽签记录中"),
                                           QMessageBox::Yes | QMessageBox::No, QMessageBox::No});
        if (answer != QMessageBox::Yes) return;
    }
    // After the session resets, the timers follow it, and then the window shows the lead panel of
    // a new drawing.
    session_.again();
    syncTimers();
    hooks_.drawAgain();
}

void DrawingRun::exitClicked() {
    // The session halts and the timers stop before the music and the quit, so no tick reaches the
    // page while the program ends.
    session_.halt();
    syncTimers();
    stopIfPlayingOrOpen(*s_.player);
    s_.quit();
}

bool DrawingRun::keyPressed() {
    // While the drawing timer is off, the key is left to the caller. While it runs, every key is
    // consumed, but it stops the drawing only once afterStart_ no longer holds.
    if (!session_.drawingTimerOn()) return false;
    // Nor is a key repeated from the press that started the drawing.
    if (!afterStart_.holds()) pictureClicked();
    return true;
}

// ---------------------------------------------------------------- record

void DrawingRun::saveResultClicked() {
    // The proposed name comes from the exam name and the result's time. It goes in the folder of
    // the show's file.
    const std::string name = proposedRecordName(doc_.examName, session_.resultTime());
    ui::FileDialogRequest request;
    request.title = QStringLiteral("将随机排布的结果，保存成文本文件");
    request.filter = QStringLiteral("文本文件 (*.txt);;GBK 文本 (旧版软件) (*.txt)");
    request.defaultSuffix = QStringLiteral("txt");
    const QString folder = QFileInfo(ui::toQString(doc_.filePath)).absolutePath();
    request.proposedPath = folder + QLatin1Char('/') + ui::toQString(name) + QStringLiteral(".txt");
    request.confirmOverwrite = true;
    const ui::SaveChoice choice = s_.prompter->saveFileChoice(window_, request);
    const QString& path = choice.path;
    // An empty path means the dialog was cancelled.
    if (path.isEmpty()) return;
    QString error;
    // fileType 1 picks GBK, and any other value picks UTF-8 with a BOM.
    const auto encoding = choice.fileType == 1 ? TextEncoding::Gbk : TextEncoding::Utf8WithBom;
    if (!writeRecord(path, encoding, &error)) {
        s_.prompter->message(window_, {QMessageBox::Critical, window_->windowTitle(),
                                       QStringLiteral("无法写入文件 %1：\n%2").arg(path, error),
                                       QMessageBox::Ok, QMessageBox::Ok});
        return;
    }
    // On success the page shows the path and the file is opened on the desktop.
    page_->showSaved(path);
    s_.desktop->openFile(path);
}

// ---------------------------------------------------------------- results sheet

void DrawingRun::printResultClicked() {
    // The sheet is built anew from the session's result at each request. A sheetPreview service,
    // when set, takes the place of Qt's print preview.
    const sheet::Sheet sheet = resultsSheet(doc_, session_.result());
    if (s_.sheetPreview) {
        s_.sheetPreview->show(window_, sheet);
    } else {
        ui::PrintPreviewSheet().show(window_, sheet);
    }
}

void DrawingRun::exportPdfClicked() {
    ui::FileDialogRequest request;
    request.title = QStringLiteral("将抽签结果公示单导出为 PDF 文件（可直接打印）");
    request.filter = QStringLiteral("PDF 文件 (*.pdf)");
    request.defaultSuffix = QStringLiteral("pdf");
    const QString folder = QFileInfo(ui::toQString(doc_.filePath)).absolutePath();
    request.proposedPath =
        folder + QLatin1Char('/') +
        ui::toQString(proposedResultsSheetName(doc_.examName, session_.resultTime())) +
        QStringLiteral(".pdf");
    request.confirmOverwrite = true;
    const QString path = s_.prompter->saveFileName(window_, request);
    if (path.isEmpty()) return;
    // The sheet is built only after a path is chosen. A returned error carries the message shown
    // in the dialog.
    if (auto error = ui::writeSheetPdf(resultsSheet(doc_, session_.result()),
                                       QFile::encodeName(path).toStdString())) {
        s_.prompter->message(window_, {QMessageBox::Critical, window_->windowTitle(),
                                       QStringLiteral("无法写入文件 %1：\n%2")
                                           .arg(path, QString::fromStdString(error->message)),
                                       QMessageBox::Ok, QMessageBox::Ok});
        return;
    }
    s_.desktop->openFile(path);
}

bool DrawingRun::writeRecord(const QString& path, TextEncoding encoding, QString* error) {
    const std::string record = encodeTextFile(buildRecord(doc_, session_.result()), encoding);
    // QSaveFile writes to a temporary file and replaces the target only on commit, so a failed
    // write leaves any existing file as it was.
    QSaveFile file(path);
    // A short write also counts as failure; commit is then skipped and QSaveFile discards the
    // temporary file.
    if (!file.open(QIODevice::WriteOnly) ||
        file.write(record.data(), static_cast<qint64>(record.size())) !=
            static_cast<qint64>(record.size()) ||
        !file.commit()) {
        // error may be null when the caller only needs the result.
        if (error) *error = file.errorString();
        return false;
    }
    return true;
}

}  // namespace orvane::hallshow
