// The real player plays a generated MP3 for a moment. Machines without any
// audio back end skip it.

#include "hallshow/audio/qt_media_player.h"

#include <gtest/gtest.h>

#include <QAudioDevice>
#include <QFile>
#include <QMediaDevices>
#include <QMediaPlayer>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include "hallshow/shell/module_media_player.h"

namespace orvane::hallshow {
namespace {

// A four-second tone as MP3, made with sox and lame; empty when they are missing.
QString makeMp3(const QTemporaryDir& dir) {
    const QString wav = dir.filePath(QStringLiteral("tone.wav"));
    const QString mp3 = dir.filePath(QStringLiteral("tone.mp3"));
    if (QStandardPaths::findExecutable(QStringLiteral("sox")).isEmpty() ||
        QStandardPaths::findExecutable(QStringLiteral("lame")).isEmpty())
        return {};
    if (QProcess::execute(QStringLiteral("sox"),
                          {QStringLiteral("-n"), QStringLiteral("-r"), QStringLiteral("44100"),
                           QStringLiteral("-c"), QStringLiteral("2"), wav, QStringLiteral("synth"),
                           QStringLiteral("4"), QStringLiteral("sine"), QStringLiteral("440"),
                           QStringLiteral("vol"), QStringLiteral("0.2")}) != 0)
        return {};
    if (QProcess::execute(QStringLiteral("lame"), {QStringLiteral("--quiet"), wav, mp3}) != 0)
        return {};
    return QFile::exists(mp3) ? mp3 : QString();
}

TEST(QtMediaPlayer, LoadsTheMediaBackEndOnlyForTheFirstTrack) {
    QtMediaPlayer player;
    // Before any track: nothing loaded, and every command is harmless.
    player.setFileName(QStringLiteral("/nowhere/a.mp3"));
    player.play();
    player.pause();
    player.seek(100);
    player.stop();
    EXPECT_EQ(player.mode(), MediaPlayer::Mode::NotReady);
    EXPECT_EQ(player.lengthMs(), 0);
    EXPECT_EQ(player.positionMs(), 0);
    EXPECT_EQ(player.findChild<QMediaPlayer*>(), nullptr);
    player.setFileName(QString());
    player.open();  // no file: still nothing to load
    EXPECT_EQ(player.findChild<QMediaPlayer*>(), nullptr);
}

TEST(QtMediaPlayer, PlaysAGeneratedMp3) {
    QTemporaryDir dir;
    const QString mp3 = makeMp3(dir);
    if (mp3.isEmpty()) GTEST_SKIP() << "sox or lame is missing: no MP3 to play";

    QtMediaPlayer player(5000);
    player.setFileName(mp3);
    EXPECT_EQ(player.mode(), MediaPlayer::Mode::NotReady);
    player.open();
    if (player.failed() || player.mode() == MediaPlayer::Mode::NotReady)
        GTEST_SKIP() << "the media back end cannot open an MP3 here";
    EXPECT_EQ(player.mode(), MediaPlayer::Mode::Open);
    EXPECT_NEAR(static_cast<double>(player.lengthMs()), 4000.0, 200.0);
    // Opening the same track again keeps it ready with its length.
    player.open();
    EXPECT_EQ(player.mode(), MediaPlayer::Mode::Open);
    EXPECT_NEAR(static_cast<double>(player.lengthMs()), 4000.0, 200.0);
    // Qt's FFmpeg back end keeps time by its audio output: without a sound
    // card or sound server (as on a build machine) the track never advances.
    if (QMediaDevices::audioOutputs().isEmpty())
        GTEST_SKIP() << "the track opens and its length is known, but there is no audio output "
                        "device here, so it cannot be played";

    bool ended = false;
    player.completed = [&] { ended = true; };
    player.play();
    EXPECT_EQ(player.mode(), MediaPlayer::Mode::Playing);
    QTRY_VERIFY_WITH_TIMEOUT(player.positionMs() > 300, 5000);

    player.pause();
    EXPECT_EQ(player.mode(), MediaPlayer::Mode::Paused);
    player.pause();  // a toggle: resumes
    EXPECT_EQ(player.mode(), MediaPlayer::Mode::Playing);

    // Near the end the track completes and reports its length as position.
    player.seek(3500);
    QTRY_VERIFY_WITH_TIMEOUT(ended, 5000);
    EXPECT_EQ(player.positionMs(), player.lengthMs());
    player.seek(0);
    player.play();
    EXPECT_EQ(player.mode(), MediaPlayer::Mode::Playing);
    player.stop();
    EXPECT_EQ(player.mode(), MediaPlayer::Mode::Stopped);
}

TEST(QtMediaPlayer, AMissingOrBrokenFileIsSilence) {
    QTemporaryDir dir;
    const QString broken = dir.filePath(QStringLiteral("broken.mp3"));
    QFile f(broken);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("not an mp3 at all");
    f.close();
    QtMediaPlayer player(3000);
    for (const QString& file : {broken, dir.filePath(QStringLiteral("none.mp3"))}) {
        player.setFileName(file);
        player.open();
        player.play();
        EXPECT_EQ(player.mode(), MediaPlayer::Mode::NotReady) << file.toStdString();
        EXPECT_EQ(player.positionMs(), 0);
    }
}

// The program's player: the module is loaded with the first track, and the
// real player's answers and its end-of-track call come through.
TEST(ModuleMediaPlayer, LoadsTheAudioModuleWithTheFirstTrack) {
    QTemporaryDir dir;
    ModuleMediaPlayer player(QStringLiteral(ORVANE_AUDIO_MODULE), 3000);
    player.setFileName(dir.filePath(QStringLiteral("none.mp3")));
    player.play();
    player.stop();
    EXPECT_FALSE(player.loaded());
    EXPECT_EQ(player.mode(), MediaPlayer::Mode::NotReady);

    player.open();
    ASSERT_TRUE(player.loaded()) << player.loadError().toStdString();
    EXPECT_EQ(player.fileName(), dir.filePath(QStringLiteral("none.mp3")));
    EXPECT_EQ(player.mode(), MediaPlayer::Mode::NotReady);  // the file is missing

    const QString mp3 = makeMp3(dir);
    if (mp3.isEmpty()) GTEST_SKIP() << "sox or lame is missing: no MP3 to play";
    player.setFileName(mp3);
    player.open();
    if (player.mode() == MediaPlayer::Mode::NotReady)
        GTEST_SKIP() << "the media back end cannot open an MP3 here";
    EXPECT_EQ(player.mode(), MediaPlayer::Mode::Open);
    EXPECT_NEAR(static_cast<double>(player.lengthMs()), 4000.0, 200.0);
    if (QMediaDevices::audioOutputs().isEmpty())
        GTEST_SKIP() << "no audio output device here: the track cannot be played";
    bool ended = false;
    player.completed = [&] { ended = true; };
    player.play();
    player.seek(3700);
    QTRY_VERIFY_WITH_TIMEOUT(ended, 5000);
}

TEST(ModuleMediaPlayer, AModuleThatCannotBeLoadedIsSilence) {
    QTemporaryDir dir;
    QFile notALibrary(dir.filePath(QStringLiteral("audio.so")));
    ASSERT_TRUE(notALibrary.open(QIODevice::WriteOnly));
    notALibrary.write("not a library");
    notALibrary.close();
    for (const QString& module :
         {notALibrary.fileName(), dir.filePath(QStringLiteral("none.so"))}) {
        ModuleMediaPlayer player(module);
        player.setFileName(QStringLiteral(ORVANE_TEST_DATA "/none.mp3"));
        player.open();
        player.play();
        player.seek(10);
        EXPECT_FALSE(player.loaded());
        EXPECT_FALSE(player.loadError().isEmpty()) << module.toStdString();
        EXPECT_EQ(player.mode(), MediaPlayer::Mode::NotReady);
        EXPECT_EQ(player.lengthMs(), 0);
        EXPECT_EQ(player.positionMs(), 0);
    }
}

}  // namespace
}  // namespace orvane::hallshow
