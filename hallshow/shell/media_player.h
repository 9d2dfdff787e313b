#pragma once
// The one media player of hallshow, behind an interface: the drawing and the
// slide show play their tracks through it, tests replace it.

#include <QString>
#include <QStringList>
#include <functional>

namespace orvane::hallshow {

class MediaPlayer {
  public:
    enum class Mode { NotReady, Open, Playing, Paused, Stopped };

    virtual ~MediaPlayer() = default;
    virtual void setFileName(const QString& path) = 0;
    virtual QString fileName() const = 0;
    // Each of these ignores its own errors: a track that cannot be played is silence.
    virtual void open() = 0;
    virtual void play() = 0;
    virtual void pause() = 0;
    virtual void stop() = 0;
    virtual void seek(qint64 ms) = 0;
    virtual Mode mode() const = 0;
    virtual qint64 lengthMs() const = 0;
    virtual qint64 positionMs() const = 0;

    // 1 while a track started by the show, the drawing or the listening
    // player is current and should repeat at its end.
    int showMusic = 0;
    // Called when the current track has played to its end.
    std::function<void()> completed;
};

// Stops the player if it is playing or open.
void stopIfPlayingOrOpen(MediaPlayer& player);

// Plays programFolder + relative (matched without regard to case) when that
// file exists; returns whether it exists. Nothing is reported when it does not.
bool playTrack(MediaPlayer& player, const QString& programFolder, const QString& relative);

// At the end of the current track, rewinds and plays again.
void restartAtEnd(MediaPlayer& player);

// A player without sound: it keeps the mode and remembers what it was asked
// to play. Used until the real player is available, and by tests.
class SilentMediaPlayer : public MediaPlayer {
  public:
    void setFileName(const QString& path) override { file_ = path; }
    QString fileName() const override { return file_; }
    void open() override { mode_ = Mode::Open; }
    void play() override {
        mode_ = Mode::Playing;
        played << file_;
    }
    void pause() override { mode_ = Mode::Paused; }
    void stop() override {
        if (mode_ != Mode::NotReady) mode_ = Mode::Stopped;
        ++stops;
    }
    void seek(qint64 ms) override { position = ms; }
    Mode mode() const override { return mode_; }
    qint64 lengthMs() const override { return length; }
    qint64 positionMs() const override { return position; }

    QStringList played;  // every file played, in order
    int stops = 0;
    qint64 length = 0;
    qint64 position = 0;

  private:
    QString file_;
    Mode mode_ = Mode::NotReady;
};

}  // namespace orvane::hallshow
