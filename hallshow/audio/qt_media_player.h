#pragma once
// The real media player: Qt Multimedia's QMediaPlayer with an audio output.
// Opening waits briefly for the track to load so that its length is known at
// once, as the slide editor's player panel expects.
// It lives in the audio module, which the program loads with its first track
// (see ModuleMediaPlayer); Qt's player itself is made when the first track is
// opened: loading the media back end takes longer than building the window.

#include <QObject>
#include <memory>

#include "hallshow/shell/media_player.h"

class QAudioOutput;
class QMediaPlayer;

namespace orvane::hallshow {

class QtMediaPlayer : public QObject, public MediaPlayer {
    Q_OBJECT
  public:
    // loadWaitMs: how long open() waits for the track to load.
    explicit QtMediaPlayer(int loadWaitMs = 2000, QObject* parent = nullptr);
    ~QtMediaPlayer() override;

    void setFileName(const QString& path) override;
    QString fileName() const override { return file_; }
    void open() override;
    void play() override;
    void pause() override;
    void stop() override;
    void seek(qint64 ms) override;
    Mode mode() const override;
    qint64 lengthMs() const override;
    qint64 positionMs() const override;

    // Whether the track failed to load or play.
    bool failed() const { return failed_; }

  private:
    void makePlayer();

    QMediaPlayer* player_ = nullptr;  // made by the first open()
    QAudioOutput* output_ = nullptr;
    QString file_;
    int loadWaitMs_;
    bool opened_ = false;   // the current file has been opened
    bool stopped_ = false;  // stop() was called since it was opened
    bool failed_ = false;
    bool atEnd_ = false;
};

}  // namespace orvane::hallshow

// The module's entry: a new player, owned by the caller.
extern "C" orvane::hallshow::MediaPlayer* orvaneMakeMediaPlayer(int loadWaitMs);
