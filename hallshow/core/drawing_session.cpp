/*
 * Runs the public drawing as a state machine over Off, Lead, Running, Revealing and Shown. enter
 * sets the counts and blanks the labels, start begins the jumping highlight, each tick redraws the
 * highlighted group, and click fixes the labels and starts the reveal. settle must follow a
 * Stopped click: it clears the busy flag and appends the dated drawing to draws_. result() reports
 * the last entry of draws_ as the drawing and the earlier ones as discarded.
 */
#include "hallshow/core/drawing_session.h"

#include "hallshow/core/drawing_rules.h"
#include "shared/local_time.h"

namespace orvane::hallshow {

void DrawingSession::enter(const DrawingCounts& counts) {
    counts_ = counts;
    // One empty label per group, so every group can be painted blank until a stop fills the
    // labels.
    roomLabels_.assign(static_cast<std::size_t>(counts.groups), std::string());
    state_ = State::Lead;
}

void DrawingSession::start() {
    firstGroup_ = 0;
    state_ = State::Running;
}

void DrawingSession::tick(SeedSource& seeds) {
    if (state_ != State::Running) return;
    // The group left here when click arrives is the one roomLabelsFor builds the labels on.
    firstGroup_ = drawFirstGroup(generator_, seeds, counts_.groups);
}

DrawingSession::Click DrawingSession::click() {
    // busy_ stays true from a stop until settle, so clicks in between are ignored instead of
    // stopping a second time.
    if (state_ == State::Lead || busy_) return Click::Ignored;
    if (state_ != State::Running) return Click::OfferEnd;
    busy_ = true;
    roomLabels_ = roomLabelsFor(firstGroup_, counts_.rooms, counts_.backupRooms, counts_.groups);
    revealStep_ = 0;
    state_ = State::Revealing;
    return Click::Stopped;
}

void DrawingSession::settle(const Clock& clock) {
    busy_ = false;
    const std::int64_t ms = clock.nowMilliseconds();
    // Whole seconds only; the milliseconds survive only in the draw entry's formatted time.
    resultTime_ = static_cast<std::time_t>(ms / 1000);
    // Drawings are numbered from 1 within the run, so the third settle stores number 3.
    draws_.push_back(
        {static_cast<int>(draws_.size()) + 1, firstGroup_, formatLocalMilliseconds(ms)});
}

std::optional<int> DrawingSession::revealTick() {
    if (state_ != State::Revealing) return std::nullopt;
    // Pre-increment: with 4 groups the ticks return 1 to 4, and the fifth tick switches to Shown,
    // returns nothing and leaves revealStep_ at 5.
    const int n = ++revealStep_;
    if (n > counts_.groups) {
        state_ = State::Shown;
        return std::nullopt;
    }
    return n;
}

void DrawingSession::again() {
    revealStep_ = 0;
    state_ = State::Off;
}

void DrawingSession::leave() {
    revealStep_ = 0;
    // A reveal that is cut short counts as finished, so hasResult stays true and the labels
    // remain.
    if (state_ == State::Revealing) state_ = State::Shown;
}

void DrawingSession::halt() {
    // Lead and Shown are left as they are; only the two timer states turn Off.
    if (state_ == State::Running || state_ == State::Revealing) state_ = State::Off;
}

int DrawingSession::revealIntervalMs() const {
    return hallshow::revealIntervalMs(counts_.groups);
}

DrawingResult DrawingSession::result() const {
    DrawingResult r{firstGroup_, roomLabels_, formatLocalDateTime(resultTime_), {}, {}};
    if (!draws_.empty()) {
        r.draw = draws_.back();
        // All entries but the last: with three drawings, numbers 1 and 2 are discarded.
        r.discarded.assign(draws_.begin(), draws_.end() - 1);
    }
    return r;
}

}  // namespace orvane::hallshow
