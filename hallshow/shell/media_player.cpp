/*
 * Small helpers that drive any MediaPlayer through its interface: stopping only a track that is
 * open or playing, starting a track looked up in the program folder, and replaying a finished
 * track from its start.
 */
#include "hallshow/shell/media_player.h"

#include "hallshow/slides/program_files.h"

namespace orvane::hallshow {

void stopIfPlayingOrOpen(MediaPlayer& player) {
    const auto m = player.mode();
    if (m == MediaPlayer::Mode::Playing || m == MediaPlayer::Mode::Open) player.stop();
}

bool playTrack(MediaPlayer& player, const QString& programFolder, const QString& relative) {
    const QString path = findProgramFile(programFolder, relative);
    if (path.isEmpty()) return false;
    player.setFileName(path);
    player.open();
    player.play();
    return true;
}

void restartAtEnd(MediaPlayer& player) {
    if (player.lengthMs() > 0 && player.positionMs() >= player.lengthMs()) {
        player.seek(0);
        player.play();
    }
}

}  // namespace orvane::hallshow
