/*
 * Measures a ShowWindow's drawing from outside it. An application event filter stamps the start of
 * each drawing-timer event and each mouse press or key on the window. Timeout connections made
 * after the window's own stamp the end of each tick's handler and count reveal ticks. The first
 * drawing tick after a reveal clears the lists, so each report covers the latest drawing. When the
 * reveal step reaches the group count, the time since the stop is stored and revealFinished is
 * emitted. report reduces the lists to nearest-rank summaries.
 */
#include "hallshow/shell/drawing_timing.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFile>
#include <QTimer>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <ctime>

#include "hallshow/core/drawing_rules.h"
#include "hallshow/shell/drawing_run.h"
#include "hallshow/shell/show_window.h"

namespace orvane::hallshow {

namespace {

// Processor time of the calling thread in nanoseconds; 0 where unknown.
qint64 threadCpuNs() {
#if defined(CLOCK_THREAD_CPUTIME_ID)
    timespec t{};
    if (clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t) == 0) {
        // Seconds times 1e9 plus nanoseconds. Where the clock is missing or fails, both ends read
        // 0 and each processor time comes out 0.
        return static_cast<qint64>(t.tv_sec) * 1000000000 + t.tv_nsec;
    }
#endif
    return 0;
}

}  // namespace

// The list is taken by value, so sorting leaves the caller's list alone.
TimingSummary summarize(std::vector<double> ms) {
    TimingSummary s;
    s.count = ms.size();
    if (ms.empty()) return s;
    std::sort(ms.begin(), ms.end());
    // Nearest rank is ceil(p × n), held to 1..n. For example, with n = 10 the median is ms[4] and
    // p99 is ms[9]; with n = 1 both are ms[0].
    const auto rank = [&](double p) {
        const auto r = static_cast<std::size_t>(std::ceil(p * static_cast<double>(ms.size())));
        return ms[std::clamp<std::size_t>(r, 1, ms.size()) - 1];
    };
    s.median = rank(0.5);
    s.p99 = rank(0.99);
    s.min = ms.front();
    s.max = ms.back();
    return s;
}

DrawingTimingProbe::DrawingTimingProbe(ShowWindow* window, int maxTicks)
    : QObject(window), window_(window), maxTicks_(maxTicks) {
    drawTimer_ = window->drawing().drawingTimer();
    revealTimer_ = window->drawing().revealTimer();
    // Without both timers the clock is never started and nothing is connected or filtered, so
    // every list stays empty.
    if (!drawTimer_ || !revealTimer_) return;
    clock_.start();
    // The application's filter sees a timer's event before its handler runs
    // (and every click or key); the timeout connections, made after the
    // window's own, run after the handler.
    connect(drawTimer_, &QTimer::timeout, this, &DrawingTimingProbe::drawingTimeout);
    connect(revealTimer_, &QTimer::timeout, this, &DrawingTimingProbe::revealTimeout);
    // A filter on the application sees the events of every object in the main thread before they
    // are delivered.
    qApp->installEventFilter(this);
}

void DrawingTimingProbe::markStop() {
    // Only a stop while the drawing timer runs is marked, so later clicks during the reveal or on
    // the end panel leave stopAt_ alone.
    if (drawTimer_ && drawTimer_->isActive()) stopAt_ = clock_.nsecsElapsed();
}

// The filter always returns false, so it only watches and every event is delivered as usual.
bool DrawingTimingProbe::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
        case QEvent::Timer:
            if (watched == drawTimer_) {
                tickStart_ = clock_.nsecsElapsed();
                tickCpuStart_ = threadCpuNs();
                revealTicks_ = 0;          // a reveal cut short by a new drawing ends here
                // The first tick of a drawing has no predecessor, so it records no interval. It
                // only clears the previous drawing's figures.
                if (lastTickStart_ < 0) {  // the first tick of a drawing
                    intervals_.clear();
                    work_.clear();
                    cpu_.clear();
                    revealTotal_ = -1;
                } else if (static_cast<int>(intervals_.size()) < maxTicks_) {
                    intervals_.push_back(static_cast<double>(tickStart_ - lastTickStart_) / 1e6);
                    // ticksRecorded fires once per drawing, when the cap is reached; later
                    // intervals are dropped.
                    if (static_cast<int>(intervals_.size()) == maxTicks_) emit ticksRecorded();
                }
                lastTickStart_ = tickStart_;
            }
            break;
        case QEvent::MouseButtonPress:
        case QEvent::KeyPress:
            // Only presses on widgets whose top-level window is the show window count as a stop;
            // presses in other windows do not.
            if (auto* w = qobject_cast<QWidget*>(watched); w && w->window() == window_) markStop();
            break;
        default:
            break;
    }
    return false;
}

void DrawingTimingProbe::drawingTimeout() {
    // A timeout without a stamped event start is skipped. tickStart_ is then reset, so each stamp
    // is used once.
    if (tickStart_ >= 0 && static_cast<int>(work_.size()) < maxTicks_) {
        work_.push_back(static_cast<double>(clock_.nsecsElapsed() - tickStart_) / 1e6);
        cpu_.push_back(static_cast<double>(threadCpuNs() - tickCpuStart_) / 1e6);
    }
    tickStart_ = -1;
}

void DrawingTimingProbe::revealTimeout() {
    const int groups = window_->showDocument().groupCount;
    // The first reveal tick of a drawing keeps the group count and interval the report needs, and
    // marks the next drawing tick as a new drawing's first.
    if (++revealTicks_ == 1) {
        // The drawing has ended: the next tick starts a new one.
        lastTickStart_ = -1;
        revealGroups_ = groups;
        revealInterval_ = revealTimer_->interval();
    }
    if (window_->drawing().revealStep() != groups) return;
    const qint64 now = clock_.nsecsElapsed();
    // Without a marked stop the total stays -1, and report then leaves out the reveal line.
    revealTotal_ = stopAt_ >= 0 ? static_cast<double>(now - stopAt_) / 1e6 : -1;
    stopAt_ = -1;
    revealTicks_ = 0;
    emit revealFinished();
}

// Jitter is the distance from the timer's nominal interval; for example, 47.5 ms against 50 ms
// gives 2.5. The reveal's specified time is groups × interval; for example, 12 × 300 = 3600 ms, so
// a total of 3690 ms reads 2.5 % over.
QString DrawingTimingProbe::report() const {
    const TimingSummary iv = summarize(intervals_);
    std::vector<double> jitter;
    jitter.reserve(intervals_.size());
    const double nominal = drawTimer_ ? drawTimer_->interval() : kDrawingTickMs;
    for (double v : intervals_) jitter.push_back(std::abs(v - nominal));
    const TimingSummary ji = summarize(jitter);
    const TimingSummary wk = summarize(work_);
    const TimingSummary cpu = summarize(cpu_);
    const double specified = static_cast<double>(revealGroups_) * revealInterval_;
    QString out;
    out += QStringLiteral("tick intervals: %1, median %2 ms, p99 %3 ms, min %4 ms, max %5 ms\n")
               .arg(iv.count)
               .arg(iv.median, 0, 'f', 2)
               .arg(iv.p99, 0, 'f', 2)
               .arg(iv.min, 0, 'f', 2)
               .arg(iv.max, 0, 'f', 2);
    out += QStringLiteral("tick jitter |interval - %1 ms|: median %2 ms, p99 %3 ms\n")
               .arg(nominal)
               .arg(ji.median, 0, 'f', 2)
               .arg(ji.p99, 0, 'f', 2);
    out += QStringLiteral("tick work: median %1 ms, p99 %2 ms, max %3 ms\n")
               .arg(wk.median, 0, 'f', 3)
               .arg(wk.p99, 0, 'f', 3)
               .arg(wk.max, 0, 'f', 3);
    out += QStringLiteral("tick processor time: median %1 ms, p99 %2 ms, max %3 ms\n")
               .arg(cpu.median, 0, 'f', 3)
               .arg(cpu.p99, 0, 'f', 3)
               .arg(cpu.max, 0, 'f', 3);
    if (revealTotal_ >= 0 && specified > 0) {
        out += QStringLiteral("reveal: %1 groups every %2 ms, total %3 ms of %4 ms (%5 %)\n")
                   .arg(revealGroups_)
                   .arg(revealInterval_)
                   .arg(revealTotal_, 0, 'f', 1)
                   .arg(specified, 0, 'f', 0)
                   .arg(100.0 * (revealTotal_ - specified) / specified, 0, 'f', 1);
    }
    return out;
}

void installDrawingTimingFromEnvironment(ShowWindow* window) {
    // An unset or empty variable leaves the window unmeasured.
    const QString file = qEnvironmentVariable("ORVANE_MEASURE_DRAWING");
    if (file.isEmpty()) return;
    // The probe is a child of the window and lives as long as it does.
    auto* probe = new DrawingTimingProbe(window);
    // Each finished reveal prints the report to stderr and appends it to the file. If the file
    // cannot be opened, only the stderr copy is made.
    QObject::connect(probe, &DrawingTimingProbe::revealFinished, probe, [probe, file] {
        const QByteArray text = probe->report().toUtf8();
        std::fputs(text.constData(), stderr);
        QFile out(file);
        if (out.open(QIODevice::WriteOnly | QIODevice::Append)) out.write(text);
    });
}

}  // namespace orvane::hallshow
