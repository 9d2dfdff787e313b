#include "hallshow/audio/qt_media_player.h"

#include <QAudioDevice>
#include <QAudioOutput>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QMediaDevices>
#include <QMediaPlayer>
#include <QTimer>
#include <QUrl>

namespace orvane::hallshow {

QtMediaPlayer::QtMediaPlayer(int loadWaitMs, QObject* parent)
    : QObject(parent), loadWaitMs_(loadWaitMs) {}

QtMediaPlayer::~QtMediaPlayer() {
    if (player_) player_->stop();
}

void QtMediaPlayer::makePlayer() {
    // Qt's GStreamer media back end cannot play the MP3 tracks on every
    // system; FFmpeg can. Qt reads the choice when its first player is made;
    // a back end the user chose stays.
    if (qEnvironmentVariableIsEmpty("QT_MEDIA_BACKEND")) qputenv("QT_MEDIA_BACKEND", "ffmpeg");
    player_ = new QMediaPlayer(this);
    output_ = new QAudioOutput(this);
    // Without any audio device Qt's FFmpeg back end crashes in its audio
    // thread; the track then plays without an output, keeping its position.
    if (!QMediaDevices::audioOutputs().isEmpty()) {
        player_->setAudioOutput(output_);
        output_->setVolume(1.0f);
    }
    connect(player_, &QMediaPlayer::errorOccurred, this,
            [this](QMediaPlayer::Error e, const QString&) {
                if (e != QMediaPlayer::NoError) failed_ = true;
            });
    connect(player_, &QMediaPlayer::mediaStatusChanged, this, [this](QMediaPlayer::MediaStatus s) {
        if (s == QMediaPlayer::InvalidMedia) failed_ = true;
        if (s == QMediaPlayer::EndOfMedia) {
            atEnd_ = true;
            if (completed) completed();
        }
    });
}

void QtMediaPlayer::setFileName(const QString& path) {
    if (path == file_) return;
    if (player_) {
        player_->stop();
        player_->setSource(QUrl());
    }
    file_ = path;
    opened_ = false;
    stopped_ = false;
    failed_ = false;
    atEnd_ = false;
}

void QtMediaPlayer::open() {
    if (file_.isEmpty()) return;
    if (!player_) makePlayer();
    failed_ = false;
    atEnd_ = false;
    stopped_ = false;
    const QUrl url = QUrl::fromLocalFile(file_);
    if (player_->source() == url && player_->mediaStatus() != QMediaPlayer::InvalidMedia) {
        // The same track again: from its start, without loading it anew.
        player_->stop();
        player_->setPosition(0);
    } else {
        player_->setSource(url);
    }
    opened_ = true;
    // Wait for the track to load; the window's input waits meanwhile.
    QElapsedTimer clock;
    clock.start();
    while (!failed_ && clock.elapsed() < loadWaitMs_) {
        const auto s = player_->mediaStatus();
        if (s == QMediaPlayer::LoadedMedia || s == QMediaPlayer::BufferedMedia ||
            s == QMediaPlayer::EndOfMedia || s == QMediaPlayer::InvalidMedia)
            break;
        QEventLoop loop;
        QTimer::singleShot(10, &loop, &QEventLoop::quit);
        loop.exec(QEventLoop::ExcludeUserInputEvents);
    }
}

void QtMediaPlayer::play() {
    if (!opened_ || failed_) return;
    if (atEnd_) {
        atEnd_ = false;
        player_->setPosition(0);
    }
    stopped_ = false;
    player_->play();
}

void QtMediaPlayer::pause() {
    if (!player_) return;
    // A toggle: pauses while playing, resumes while paused.
    if (player_->playbackState() == QMediaPlayer::PlayingState) {
        player_->pause();
    } else if (player_->playbackState() == QMediaPlayer::PausedState) {
        player_->play();
    }
}

void QtMediaPlayer::stop() {
    if (!opened_) return;
    player_->stop();
    stopped_ = true;
}

void QtMediaPlayer::seek(qint64 ms) {
    if (!opened_) return;
    atEnd_ = false;
    player_->setPosition(ms);
}

MediaPlayer::Mode QtMediaPlayer::mode() const {
    if (!opened_ || failed_) return Mode::NotReady;
    switch (player_->playbackState()) {
        case QMediaPlayer::PlayingState:
            return Mode::Playing;
        case QMediaPlayer::PausedState:
            return Mode::Paused;
        case QMediaPlayer::StoppedState:
            break;
    }
    return stopped_ || atEnd_ ? Mode::Stopped : Mode::Open;
}

qint64 QtMediaPlayer::lengthMs() const {
    return opened_ ? player_->duration() : 0;
}

qint64 QtMediaPlayer::positionMs() const {
    if (!opened_) return 0;
    // At the end the track stands at its length, whatever the back end reports.
    return atEnd_ ? player_->duration() : player_->position();
}

}  // namespace orvane::hallshow

extern "C" orvane::hallshow::MediaPlayer* orvaneMakeMediaPlayer(int loadWaitMs) {
    return new orvane::hallshow::QtMediaPlayer(loadWaitMs);
}
