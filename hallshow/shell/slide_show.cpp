/*
 * Drives the playback page. A timer, scaled by scaledInterval, calls tick, and the PlaybackSession
 * decides whether the show moves to another page; showSlide then puts that page on the
 * PlaybackView. Each time the title page appears, every title line's text, alignment and colour
 * are copied from the workspace, with the font set at playback size; the list page comes from the
 * window's renderList hook. A click on a slide stops the player and the timer and jumps to the end
 * page, whose next click calls leave unless the guard is still holding.
 */
#include "hallshow/shell/slide_show.h"

#include <QStackedWidget>
#include <QTimer>

#include "hallshow/shell/editor_parts.h"
#include "hallshow/shell/media_player.h"
#include "hallshow/shell/playback_view.h"
#include "hallshow/shell/slide_widgets.h"
#include "hallshow/shell/workspace.h"
#include "ui_common/qt_text.h"

namespace orvane::hallshow {

SlideShow::SlideShow(const ShowServices& services, Workspace& workspace, QStackedWidget& pages,
                     const SlidePictures& pictures, WindowHooks hooks, QObject* parent)
    : QObject(parent),
      s_(services),
      workspace_(workspace),
      pages_(pages),
      hooks_(std::move(hooks)) {
    slideTimer_ = new QTimer(this);
    slideTimer_->setObjectName(QStringLiteral("slideTimer"));
    slideTimer_->setInterval(scaledInterval(s_, 1000));
    connect(slideTimer_, &QTimer::timeout, this, &SlideShow::tick);
    // The view is created without a parent; addWidget below makes the stack its owner.
    page_ = new PlaybackView(pictures.title, pictures.picture1, pictures.picture2);
    connect(page_, &PlaybackView::slideClicked, this, &SlideShow::slideClicked);
    // The second click of a double-click on a slide is not the click that
    // leaves the end page.
    connect(page_, &PlaybackView::endClicked, this, [this] {
        // While the guard armed by showSlide still holds, the click is ignored and the end page
        // stays.
        if (afterEndPage_.holds()) return;
        hooks_.leave();
    });
    pages_.addWidget(page_);
}

void SlideShow::startShow() {
    session_.startShow();
    // The interval is read again on every start, so a scale that changed after construction is
    // used.
    slideTimer_->setInterval(scaledInterval(s_, 1000));
    slideTimer_->start();
}

void SlideShow::startPreview(int slide) {
    session_.startPreview(slide);
}

void SlideShow::showCurrentSlide() {
    showSlide(session_.page());
}

void SlideShow::showSlide(PlaybackPage page) {
    page_->setSlide(page);
    // The title lines are copied each time the page appears, so edits since the last show are
    // carried over.
    if (page == PlaybackPage::Title) titleShown();
    if (page == PlaybackPage::List) hooks_.renderList();
    if (page == PlaybackPage::End) {
        page_->setEndCaption(ui::toQString(session_.endCaption()));
        // Armed when the end page appears, before any of the clicks it is to filter.
        afterEndPage_.arm();
    }
    page_->focusSlide();
}

void SlideShow::tick() {
    // With showMusic equal to 1, restartAtEnd runs on every tick, before the session decides on
    // the page.
    if (s_.player->showMusic == 1) restartAtEnd(*s_.player);
    // A page only when the show moves on to another one.
    const std::optional<PlaybackPage> page = session_.tick(workspace_.look().durations());
    if (!page) return;
    // Brings the playback page to the front of the stack before the new slide is drawn, in case
    // another page is current.
    pages_.setCurrentWidget(page_);
    showSlide(*page);
}

void SlideShow::slideClicked() {
    // Clicks that arrive while the playback page is not the current page are ignored.
    if (pages_.currentWidget() != page_) return;
    // The player and the timer are stopped before the session moves, so no later tick can advance
    // past the end page.
    stopIfPlayingOrOpen(*s_.player);
    slideTimer_->stop();
    session_.clickSlide();
    showSlide(PlaybackPage::End);
}

void SlideShow::titleShown() {
    for (TitleLine line : kTitleLines) {
        const TitleLineLook& l = workspace_.look().line(line);
        ClickLabel* from = workspace_.titleLine(line);
        ClickLabel* to = page_->titleLine(line);
        to->setText(from->text());
        page_->setTitleFont(line, titleFont(l, playbackFontSize(l.size)));
        to->setAlignment(from->alignment());
        to->setTextColour(toQColor(l.colour));
    }
    workspace_.fitTitleLines();
}

void SlideShow::escape() {
    session_.escape();
}

void SlideShow::end() {
    session_.clickEnd();
    // The session is told first, then the timer is stopped so no further tick reaches it.
    slideTimer_->stop();
}

}  // namespace orvane::hallshow
