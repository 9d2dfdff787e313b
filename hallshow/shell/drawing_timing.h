#pragma once
// A measurement of the drawing's timers in the running window: the actual
// interval between drawing ticks, the time each tick's handler takes, and the
// time from the stop to the last label of the reveal. It only watches the
// window's timers "drawingTimer" and "revealTimer"; the drawing does not know it.
//
// hallshow turns it on with ORVANE_MEASURE_DRAWING=FILE: after every reveal
// the figures of that drawing are appended to FILE and printed on stderr.

#include <QElapsedTimer>
#include <QObject>
#include <QString>
#include <vector>

class QTimer;

namespace orvane::hallshow {

class ShowWindow;

// Median, 99th percentile and extremes of a list of milliseconds.
struct TimingSummary {
    std::size_t count = 0;
    double median = 0;
    double p99 = 0;
    double min = 0;
    double max = 0;
};
// Percentiles by the nearest rank; an empty list gives all zeros.
TimingSummary summarize(std::vector<double> ms);

class DrawingTimingProbe : public QObject {
    Q_OBJECT
  public:
    // Records at most maxTicks drawing ticks per drawing.
    explicit DrawingTimingProbe(ShowWindow* window, int maxTicks = 400);

    // The moment the drawing was stopped; the reveal's total counts from here.
    // A click or key that reaches the window while the drawing runs marks it
    // by itself; a caller that stops the drawing directly calls this first.
    void markStop();

    const std::vector<double>& tickIntervalsMs() const { return intervals_; }
    const std::vector<double>& tickWorkMs() const { return work_; }
    // The processor time of the same span (less than the work's wall time
    // when the thread waited for the processor or the memory).
    const std::vector<double>& tickCpuMs() const { return cpu_; }
    // From the stop to the tick that drew the last label; < 0 before the end.
    double revealTotalMs() const { return revealTotal_; }
    int revealGroups() const { return revealGroups_; }
    int revealIntervalMs() const { return revealInterval_; }  // as the timer was set

    // The figures of the last drawing as text, one item per line.
    QString report() const;

  signals:
    void ticksRecorded();   // maxTicks intervals are in
    void revealFinished();  // the last label is drawn

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void drawingTimeout();
    void revealTimeout();

    ShowWindow* window_;
    QTimer* drawTimer_ = nullptr;
    QTimer* revealTimer_ = nullptr;
    int maxTicks_;
    QElapsedTimer clock_;
    qint64 lastTickStart_ = -1;  // nanoseconds on clock_
    qint64 tickStart_ = -1;
    qint64 tickCpuStart_ = -1;  // nanoseconds of thread time
    qint64 stopAt_ = -1;
    int revealTicks_ = 0;
    std::vector<double> intervals_, work_, cpu_;
    double revealTotal_ = -1;
    int revealGroups_ = 0;
    int revealInterval_ = 0;
};

// Installs a probe on window when ORVANE_MEASURE_DRAWING names a file.
void installDrawingTimingFromEnvironment(ShowWindow* window);

}  // namespace orvane::hallshow
