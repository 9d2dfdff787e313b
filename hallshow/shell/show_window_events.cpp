// The way into the drawing page of ShowWindow (the drawing itself runs in
// DrawingRun), and the keys, frame events and close requests that reach the
// window.

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QStackedWidget>

#include "hallshow/shell/cover_page.h"
#include "hallshow/shell/drawing_page.h"
#include "hallshow/shell/drawing_run.h"
#include "hallshow/shell/media_player.h"
#include "hallshow/shell/playback_view.h"
#include "hallshow/shell/show_window.h"
#include "hallshow/shell/slide_show.h"
#include "ui_common/prompter.h"

namespace orvane::hallshow {

void ShowWindow::drawRoomsClicked() {
    if (!fileOpen_) return;
    stopIfPlayingOrOpen(*s_.player);
    if (!screenCheck()) return;
    renderForShowScreen();
    drawing_->enter(drawingCanvas());
    mainPages_->setCurrentWidget(drawingPage_);
    enterFullScreen();
    drawing_->showLead();
}

// ---------------------------------------------------------------- keys, pointer, close

bool ShowWindow::keyPressed(int key, const QString& text) {
    const bool esc = key == Qt::Key_Escape;
    if (esc && mainPages_->currentWidget() == playbackPage_) {
        // Straight back from the show or the preview, without the end page.
        slideShow_->escape();
        stopIfPlayingOrOpen(*s_.player);
        endSlideClicked();
        return true;
    }
    const bool character = esc || !text.isEmpty();
    if (!character || !onDrawingPage()) return false;
    if (esc && drawing_->session().state() == DrawingSession::State::Lead) {
        stopIfPlayingOrOpen(*s_.player);
        endSlideClicked();
        return true;
    }
    return drawing_->keyPressed();
}

bool ShowWindow::eventFilter(QObject* watched, QEvent* event) {
    // A frame that a window manager reports after the window was shown.
    if (watched == this) frame_.windowEvent(*event);
    // Until the pages are built only the cover exists, and it handles its own events.
    if (!pagesBuilt()) return QMainWindow::eventFilter(watched, event);
    if (event->type() == QEvent::KeyPress) {
        auto* w = qobject_cast<QWidget*>(watched);
        if (w && w->window() == this) {
            auto* ke = static_cast<QKeyEvent*>(event);
            if (keyPressed(ke->key(), ke->text())) return true;
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

void ShowWindow::closeEvent(QCloseEvent* event) {
    QWidget* page = mainPages_->currentWidget();
    if (page == coverPage_) {
        releaseDocument();
        event->accept();
        return;
    }
    if (page == workspace_) {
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
    if (page == playbackPage_) slideShow_->slideClicked();
    if (page == drawingPage_) drawing_->pictureClicked();
    event->ignore();
}

}  // namespace orvane::hallshow
