/*
 * Forwards the MediaPlayer interface to a player made by the audio module, which open() loads on
 * its first call with a non-empty file name. Until then, and after a failed load, play, pause,
 * stop and seek do nothing, and the queries report NotReady and zero. The file name is kept here,
 * so a player made later still receives it, and the end-of-track callback is relayed through this
 * object.
 */
#include "hallshow/shell/module_media_player.h"

#include <QLibrary>

namespace orvane::hallshow {

namespace {
using MakePlayer = MediaPlayer* (*)(int loadWaitMs);
}

ModuleMediaPlayer::ModuleMediaPlayer(QString modulePath, int loadWaitMs)
    : modulePath_(std::move(modulePath)), loadWaitMs_(loadWaitMs) {}

ModuleMediaPlayer::~ModuleMediaPlayer() = default;

bool ModuleMediaPlayer::load() {
    if (player_) return true;
    if (!loadError_.isEmpty()) return false;  // tried once; stay silent
    // The module stays loaded for the rest of the run (QLibrary does not
    // unload it when this object goes).
    QLibrary module(modulePath_);
    auto make = reinterpret_cast<MakePlayer>(module.resolve("orvaneMakeMediaPlayer"));
    if (!make) {
        loadError_ = module.errorString();
        qWarning("hallshow: no music: %s", qPrintable(loadError_));
        return false;
    }
    player_.reset(make(loadWaitMs_));
    // The inner player's end callback calls this object's completed when it runs, so a completed
    // set before or after loading is honoured.
    player_->completed = [this] {
        if (completed) completed();
    };
    // Hands the player a file name that was set before the module was loaded.
    player_->setFileName(file_);
    return true;
}

void ModuleMediaPlayer::setFileName(const QString& path) {
    file_ = path;
    if (player_) player_->setFileName(path);
}

void ModuleMediaPlayer::open() {
    if (file_.isEmpty() || !load()) return;
    player_->open();
}

void ModuleMediaPlayer::play() {
    if (player_) player_->play();
}

void ModuleMediaPlayer::pause() {
    if (player_) player_->pause();
}

void ModuleMediaPlayer::stop() {
    if (player_) player_->stop();
}

void ModuleMediaPlayer::seek(qint64 ms) {
    if (player_) player_->seek(ms);
}

MediaPlayer::Mode ModuleMediaPlayer::mode() const {
    return player_ ? player_->mode() : Mode::NotReady;
}

qint64 ModuleMediaPlayer::lengthMs() const {
    return player_ ? player_->lengthMs() : 0;
}

qint64 ModuleMediaPlayer::positionMs() const {
    return player_ ? player_->positionMs() : 0;
}

QString audioModulePath(const QString& programFolder) {
    return programFolder + QStringLiteral(ORVANE_AUDIO_MODULE_FILE);
}

}  // namespace orvane::hallshow
