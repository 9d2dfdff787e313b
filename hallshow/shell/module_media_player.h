#pragma once
// The media player of the running program. The real player (Qt Multimedia
// and its back ends) lives in the audio module beside the program, which is
// loaded when the first track is opened: loading Qt Multimedia with the
// program would delay every start, also the many that never play a track.
// A module that cannot be loaded leaves the program silent, as a track that
// cannot be played does.

#include <QString>
#include <memory>

#include "hallshow/shell/media_player.h"

namespace orvane::hallshow {

class ModuleMediaPlayer : public MediaPlayer {
  public:
    // modulePath: the audio module's file; loadWaitMs: passed to the real
    // player, how long opening waits for a track to load.
    explicit ModuleMediaPlayer(QString modulePath, int loadWaitMs = 2000);
    ~ModuleMediaPlayer() override;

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

    // Whether the module has been loaded and its player made.
    bool loaded() const { return player_ != nullptr; }
    // Why the module could not be loaded; empty while there is no failure.
    QString loadError() const { return loadError_; }

  private:
    bool load();

    QString modulePath_;
    int loadWaitMs_;
    QString file_;
    std::unique_ptr<MediaPlayer> player_;
    QString loadError_;
};

// The audio module's file: beside the program.
QString audioModulePath(const QString& programFolder);

}  // namespace orvane::hallshow
