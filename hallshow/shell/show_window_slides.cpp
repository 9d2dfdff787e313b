// The slide show of ShowWindow: the slide pictures, the workspace that edits
// the slides' look, the list render, and the full-screen playback page with
// its show, preview, end page and live clock.

#include <QStackedWidget>
#include <QTimer>
#include <QVBoxLayout>

#include "hallshow/core/slide_text.h"
#include "hallshow/shell/editor_parts.h"
#include "hallshow/shell/media_player.h"
#include "hallshow/shell/playback_view.h"
#include "hallshow/shell/show_banner.h"
#include "hallshow/shell/show_screens.h"
#include "hallshow/shell/show_window.h"
#include "hallshow/shell/slide_show.h"
#include "hallshow/shell/slide_widgets.h"
#include "hallshow/shell/status_line.h"
#include "hallshow/slides/slide_pictures.h"
#include "ui_common/qt_text.h"

namespace orvane::hallshow {

// ---------------------------------------------------------------- pictures

void ShowWindow::loadSlidePictures() {
    // Pictures 1, 3 and 4 are loaded from the program folder; the list background is taken from
    // listBackground_ between them.
    pictures_.title = loadSlidePicture(s_.programFolder, 1);
    listBackground_.current();
    pictures_.picture1 = loadSlidePicture(s_.programFolder, 3);
    pictures_.picture2 = loadSlidePicture(s_.programFolder, 4);
}

// ---------------------------------------------------------------- building

// The workspace with the banner over the pages and the status bar under them;
// both show with the workspace only.
void ShowWindow::buildWorkspace() {
    // The workspace gets a callback that renders the list and returns the new canvas, and one that
    // reports whether a file is open.
    workspace_ = new Workspace(
        config_, doc_, *music_, pictures_, scaled(kMarqueeStepMs),
        [this] {
            renderListSlide();
            return listCanvas_;
        },
        [this] { return fileOpen_; }, mainPages_);
    ShowBanner* banner = workspace_->banner();
    connect(banner, &ShowBanner::drawRoomsClicked, this, &ShowWindow::drawRoomsClicked);
    connect(banner, &ShowBanner::playShowClicked, this, &ShowWindow::playShowClicked);
    connect(banner, &ShowBanner::helpClicked, this, &ShowWindow::helpClicked);
    connect(banner, &ShowBanner::previewPageClicked, this, &ShowWindow::previewPageClicked);
    connect(banner, &ShowBanner::showScreenChosen, this,
            [this](int chosen) { screens_->choose(chosen); });
    connect(workspace_, &Workspace::titleLinesFitted, this, [this] {
        if (playbackPage_) playbackPage_->fitTitleLines();  // built after the workspace
    });
    // The central widget's layout is taken to be a QVBoxLayout; index 0 puts the banner above the
    // pages.
    static_cast<QVBoxLayout*>(centralWidget()->layout())->insertWidget(0, banner);
    setStatusBar(workspace_->statusLine());
    // The workspace is not yet among the pages here, so this call hides the bars until the
    // workspace is shown.
    workspace_->showBars(mainPages_->currentWidget() == workspace_);
    mainPages_->addWidget(workspace_);
}

void ShowWindow::buildPlaybackPage() {
    SlideShow::WindowHooks hooks;
    hooks.renderList = [this] { renderListSlide(); };
    hooks.leave = [this] { endSlideClicked(); };
    // The show renders the list and leaves the playback page only through these hooks into the
    // window.
    slideShow_ = new SlideShow(s_, *workspace_, *mainPages_, pictures_, std::move(hooks), this);
    playbackPage_ = slideShow_->page();
}

// ---------------------------------------------------------------- list

void ShowWindow::renderListSlide() {
    const ListLook& list = workspace_->look().list;
    // These seven fields are overwritten from the workspace's look on every render, so changes
    // made to them directly last only until the next render.
    listStyle.fontName = ui::toQString(list.fontName);
    listStyle.pointSize = list.size;
    listStyle.bold = list.bold;
    listStyle.colour = toQColor(list.colour);
    listStyle.columns = list.columns;
    listStyle.remainderLeft = list.remainderLeft;
    listStyle.minimumOffset = list.offset;
    // At the size the show's screen shows it; the background is scaled once
    // per size.
    const double scale = screens_->pixelScale(operatorArea());
    RenderedList r = renderList(doc_, listStyle, listBackground_.at(scale), scale);
    // Kept so that renderForShowScreen can tell whether the show's screen now needs another size.
    renderedScale_ = scale;
    listCanvas_ = r.listCanvas;
    // Cleared so that drawingCanvas() builds it again from lastRender_ the first time it is next
    // asked for.
    drawingCanvas_ = QImage();
    layout_ = r.layout;
    lastRender_ = std::move(r);
    workspace_->showRenderedList(layout_.offset, listCanvas_);
    // The playback page must already exist here, since it gets the new list picture too.
    playbackPage_->setListPicture(listCanvas_);
    rendered_ = true;
}

const QImage& ShowWindow::drawingCanvas() const {
    if (drawingCanvas_.isNull()) drawingCanvas_ = lastRender_.drawingCanvas();
    return drawingCanvas_;
}

void ShowWindow::renderForShowScreen() {
    // The scales are compared exactly: a render at 1.0 followed by a screen at 1.5 renders again,
    // while an unchanged scale reuses the render.
    if (!rendered_ || renderedScale_ != screens_->pixelScale(operatorArea())) renderListSlide();
}

// ---------------------------------------------------------------- playback

void ShowWindow::playShowClicked() {
    if (!fileOpen_) return;
    stopIfPlayingOrOpen(*s_.player);
    if (!screenCheck()) return;
    renderForShowScreen();
    slideShow_->startShow();
    const QString track =
        ui::toQString(musicTrackFile(MusicGroup::Show, music_->choices().confirmed().show));
    // showMusic is 1 only when the show's track started, and 0 otherwise.
    s_.player->showMusic = playTrack(*s_.player, s_.programFolder, track) ? 1 : 0;
    enterFullScreen();
    mainPages_->setCurrentWidget(playbackPage_);
    slideShow_->showCurrentSlide();
}

void ShowWindow::previewPageClicked() {
    if (!fileOpen_) return;
    if (!screenCheck()) return;
    renderForShowScreen();
    // Unlike the show, the preview plays no music, and it goes full screen only after its first
    // slide is shown.
    slideShow_->startPreview(workspace_->previewTag());
    mainPages_->setCurrentWidget(playbackPage_);
    slideShow_->showCurrentSlide();
    enterFullScreen();
}

void ShowWindow::clockTick() {
    // The new text is built from the date line's current text, in GBK, and the clock's time, then
    // set on both the workspace's and the playback page's date lines.
    const std::string text = clockLineText(
        ui::toGbk(workspace_->titleLine(TitleLine::Date)->text()).bytes, s_.clock->now());
    const QString q = ui::toQString(text);
    workspace_->titleLine(TitleLine::Date)->setText(q);
    playbackPage_->titleLine(TitleLine::Date)->setText(q);
}

}  // namespace orvane::hallshow
