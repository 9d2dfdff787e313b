#pragma once
// The public drawing as a whole, without a window: the lead panel, the
// jumping highlight, the stop, the reveal of the room labels one by one and
// the result that the record saves. The window forwards its clicks and timer
// ticks and shows what the session says.
//
//   enter:       any -> Lead (every label cleared)
//   start:       Lead -> Running from the first group (drawing timer on)
//   tick:        Running: re-seed and draw the highlighted group
//   click:       Running -> Revealing (labels fixed, reveal timer on), or
//                what a click on the picture means in the other states
//   revealTick:  Revealing: the next group to label; -> Shown after the last
//   again:       -> Off, reveal step 0 (the window enters again)
//   leave:       back to the workspace: the reveal stops, reveal step 0
//   halt:        both timers off (the program ends)

#include <ctime>
#include <optional>
#include <string>
#include <vector>

#include "hallshow/core/arrangement_record.h"
#include "shared/local_time.h"
#include "shared/random.h"

namespace orvane::hallshow {

// The counts of the open file the drawing uses.
struct DrawingCounts {
    int groups = 0;
    int rooms = 0;
    int backupRooms = 0;
};

class DrawingSession {
  public:
    enum class State { Off, Lead, Running, Revealing, Shown };
    // What a click (or a key) on the drawing picture asks of the window.
    enum class Click {
        Ignored,   // the lead panel is up, or a stop is under way
        OfferEnd,  // the result is shown or being revealed: the end panel
        Stopped,   // the drawing stopped: play the result's track, start the reveal
    };

    void enter(const DrawingCounts& counts);
    void start();
    void tick(SeedSource& seeds);
    Click click();
    // After the window has acted on Click::Stopped: the stop is complete, the
    // result is dated by the clock and kept as the run's next drawing.
    void settle(const Clock& clock);
    std::optional<int> revealTick();
    void again();
    void leave();
    void halt();
    // Forgets the labels and the drawings with the rest of the closed file.
    void releaseLabels() {
        roomLabels_.clear();
        draws_.clear();
    }

    State state() const { return state_; }
    bool drawingTimerOn() const { return state_ == State::Running; }
    bool revealTimerOn() const { return state_ == State::Revealing; }
    // Milliseconds between two labels of the reveal.
    int revealIntervalMs() const;
    // Index (0-based) of the highlighted group; the group of the first room
    // once stopped.
    int firstGroup() const { return firstGroup_; }
    // Labels painted so far by the reveal; past the group count once complete.
    int revealStep() const { return revealStep_; }
    bool busy() const { return busy_; }
    const std::vector<std::string>& roomLabels() const { return roomLabels_; }
    std::time_t resultTime() const { return resultTime_; }
    // The result as the record saves it: the run's latest drawing, the
    // earlier ones discarded.
    DrawingResult result() const;
    // Every completed drawing of this run, first first.
    const std::vector<DrawEntry>& draws() const { return draws_; }
    // Whether a drawing has stopped since the page was entered, so that
    // "再选一次" would discard its result.
    bool hasResult() const { return state_ == State::Revealing || state_ == State::Shown; }

  private:
    State state_ = State::Off;
    LcgRandom generator_;
    DrawingCounts counts_;
    std::vector<std::string> roomLabels_;
    int firstGroup_ = 0;
    int revealStep_ = 0;
    bool busy_ = false;
    std::time_t resultTime_ = 0;
    std::vector<DrawEntry> draws_;
};

}  // namespace orvane::hallshow
