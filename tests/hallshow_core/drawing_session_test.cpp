#include "hallshow/core/drawing_session.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "hallshow/core/drawing_rules.h"
#include "shared/local_time.h"
#include "tests/support/fixed_clock.h"
#include "tests/support/seed_list.h"

namespace orvane::hallshow {
namespace {

using test_support::SeedList;
using State = DrawingSession::State;
using Click = DrawingSession::Click;

// The group a tick draws from one seed: a re-seed makes it independent of
// the generator's earlier state.
int groupFromSeed(std::uint32_t seed, int groups) {
    LcgRandom generator;
    SeedList one({seed});
    return drawFirstGroup(generator, one, groups);
}

// Runs the session's two timers on a virtual clock, as the window's timers
// do: the drawing tick every kDrawingTickMs while the drawing runs, the
// reveal tick every revealIntervalMs() while the reveal runs.
struct VirtualClock {
    DrawingSession& session;
    SeedSource& seeds;
    int now = 0;
    int nextDraw = 0;
    int nextReveal = 0;
    std::vector<std::pair<int, int>> revealed;  // (time, group)

    void armAfterChange() {
        if (session.drawingTimerOn()) nextDraw = now + kDrawingTickMs;
        if (session.revealTimerOn()) nextReveal = now + session.revealIntervalMs();
    }
    void run(int ms) {
        const int end = now + ms;
        for (now = now + 1; now <= end; ++now) {
            if (session.drawingTimerOn() && now == nextDraw) {
                session.tick(seeds);
                nextDraw += kDrawingTickMs;
            }
            if (session.revealTimerOn() && now == nextReveal) {
                if (const auto group = session.revealTick()) revealed.emplace_back(now, *group);
                nextReveal += session.revealIntervalMs();
            }
        }
        now = end;
    }
};

TEST(DrawingSession, WholeDrawingOnAVirtualClock) {
    // R = 3, B = 1, G = 6.
    const std::vector<std::uint32_t> seedValues = {11, 222, 3333, 44444};
    SeedList seeds(seedValues);
    DrawingSession s;
    VirtualClock clock{s, seeds, 0, 0, 0, {}};

    s.enter({6, 3, 1});
    EXPECT_EQ(s.state(), State::Lead);
    EXPECT_EQ(s.roomLabels(), std::vector<std::string>(6));
    EXPECT_EQ(s.click(), Click::Ignored);  // the lead panel is up
    EXPECT_FALSE(s.drawingTimerOn());
    clock.run(100);
    EXPECT_EQ(seeds.taken(), 0u);

    s.start();
    EXPECT_EQ(s.state(), State::Running);
    EXPECT_EQ(s.firstGroup(), 0);
    EXPECT_TRUE(s.drawingTimerOn());
    EXPECT_FALSE(s.revealTimerOn());
    clock.armAfterChange();
    clock.run(100);  // four ticks, one seed each
    EXPECT_EQ(seeds.taken(), 4u);
    const int first = groupFromSeed(seedValues[3], 6);
    EXPECT_EQ(s.firstGroup(), first);

    // The stop: busy until the window has acted on it.
    EXPECT_EQ(s.click(), Click::Stopped);
    EXPECT_TRUE(s.busy());
    EXPECT_EQ(s.click(), Click::Ignored);
    const std::time_t when = 1780000000;
    s.settle(test_support::FixedClock(when));
    EXPECT_FALSE(s.busy());
    EXPECT_EQ(s.state(), State::Revealing);
    EXPECT_FALSE(s.drawingTimerOn());
    EXPECT_TRUE(s.revealTimerOn());
    EXPECT_EQ(s.roomLabels(), roomLabelsFor(first, 3, 1, 6));
    EXPECT_EQ(s.revealIntervalMs(), 400);  // 2400 div 6

    // The reveal: group after group every 400 ms, then the result holds.
    clock.armAfterChange();
    const int stoppedAt = clock.now;
    clock.run(5000);
    ASSERT_EQ(clock.revealed.size(), 6u);
    for (int d = 1; d <= 6; ++d) {
        EXPECT_EQ(clock.revealed[d - 1], std::make_pair(stoppedAt + 400 * d, d));
    }
    EXPECT_EQ(s.state(), State::Shown);
    EXPECT_FALSE(s.revealTimerOn());
    EXPECT_EQ(s.revealStep(), 7);  // one tick past the last group ends the reveal
    EXPECT_EQ(seeds.taken(), 4u);  // no tick after the stop
    EXPECT_EQ(s.firstGroup(), first);

    const DrawingResult r = s.result();
    EXPECT_EQ(r.firstGroup, first);
    EXPECT_EQ(r.roomLabels, roomLabelsFor(first, 3, 1, 6));
    EXPECT_EQ(r.resultTime, formatLocalDateTime(when));
    EXPECT_EQ(s.resultTime(), when);
}

TEST(DrawingSession, WhatAClickMeansInEachState) {
    struct Case {
        const char* what;
        void (*reach)(DrawingSession&);
        Click click;
    };
    const Case cases[] = {
        {"never entered", [](DrawingSession&) {}, Click::OfferEnd},
        {"lead",
         [](DrawingSession& s) {
             s.enter({3, 2, 0});
         },
         Click::Ignored},
        {"running",
         [](DrawingSession& s) {
             s.enter({3, 2, 0}), s.start();
         },
         Click::Stopped},
        {"revealing",
         [](DrawingSession& s) {
             s.enter({3, 2, 0}), s.start(), s.click(), s.settle(test_support::FixedClock(0));
         },
         Click::OfferEnd},
        {"shown",
         [](DrawingSession& s) {
             s.enter({3, 2, 0}), s.start(), s.click(), s.settle(test_support::FixedClock(0));
             while (s.revealTick()) {
             }
         },
         Click::OfferEnd},
        {"again, not yet entered",
         [](DrawingSession& s) {
             s.enter({3, 2, 0}), s.start(), s.click(), s.settle(test_support::FixedClock(0)),
                 s.again();
         },
         Click::OfferEnd},
    };
    for (const Case& c : cases) {
        DrawingSession s;
        c.reach(s);
        EXPECT_EQ(s.click(), c.click) << c.what;
    }
}

TEST(DrawingSession, AgainLeaveAndHaltStopTheTimers) {
    SeedList seeds({5});
    const auto revealing = [&seeds] {
        DrawingSession s;
        s.enter({4, 4, 0});
        s.start();
        s.tick(seeds);
        s.click();
        s.settle(test_support::FixedClock(0));
        s.revealTick();
        s.revealTick();
        return s;
    };

    DrawingSession again = revealing();
    again.again();
    EXPECT_EQ(again.state(), State::Off);
    EXPECT_EQ(again.revealStep(), 0);
    EXPECT_FALSE(again.revealTimerOn());
    again.enter({4, 4, 0});  // a new drawing starts with blank labels
    EXPECT_EQ(again.roomLabels(), std::vector<std::string>(4));

    // Back to the workspace: the reveal stops where it was, the result stays.
    DrawingSession left = revealing();
    const auto labels = left.roomLabels();
    left.leave();
    EXPECT_EQ(left.state(), State::Shown);
    EXPECT_EQ(left.revealStep(), 0);
    EXPECT_FALSE(left.revealTimerOn());
    EXPECT_EQ(left.roomLabels(), labels);
    EXPECT_EQ(left.revealTick(), std::nullopt);

    DrawingSession running;
    running.enter({4, 4, 0});
    running.start();
    running.halt();
    EXPECT_FALSE(running.drawingTimerOn());
    running.tick(seeds);
    EXPECT_EQ(running.firstGroup(), 0);  // a late tick draws nothing
}

}  // namespace
}  // namespace orvane::hallshow

namespace orvane::hallshow {
namespace {

TEST(DrawingSession, EveryStoppedDrawingIsKeptAndTheLatestIsTheResult) {
    SeedList seeds({1, 2, 3});
    DrawingSession s;
    test_support::FixedClock clock(1780000000);
    const auto drawOnce = [&] {
        s.enter({5, 3, 1});
        EXPECT_FALSE(s.hasResult());
        s.start();
        s.tick(seeds);
        EXPECT_EQ(s.click(), DrawingSession::Click::Stopped);
        s.settle(clock);
        EXPECT_TRUE(s.hasResult());
        clock.t += 60;
        return s.firstGroup();
    };
    const int first = drawOnce();
    s.again();
    const int second = drawOnce();
    s.leave();  // back to the workspace and into the page again
    const int third = drawOnce();

    ASSERT_EQ(s.draws().size(), 3u);
    EXPECT_EQ(s.draws()[0], (DrawEntry{1, first, formatLocalMilliseconds(1780000000000)}));
    EXPECT_EQ(s.draws()[1], (DrawEntry{2, second, formatLocalMilliseconds(1780000060000)}));
    const DrawingResult r = s.result();
    EXPECT_EQ(r.draw, (DrawEntry{3, third, formatLocalMilliseconds(1780000120000)}));
    EXPECT_EQ(r.discarded, std::vector<DrawEntry>(s.draws().begin(), s.draws().begin() + 2));
    EXPECT_EQ(r.resultTime, formatLocalDateTime(1780000120));

    s.releaseLabels();  // the file is closed: its drawings go with it
    EXPECT_TRUE(s.draws().empty());
}

}  // namespace
}  // namespace orvane::hallshow
