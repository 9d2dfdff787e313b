// Runs hallshow's window through one public drawing on the real event loop
// and prints what the drawing timing probe measured; or, with --memory, opens
// the file, shows the workspace for a moment and prints the peak resident
// memory, then plays the slide show for a while and prints it again. Needs a display of at least
// 640 x 480 (Xvfb) for the drawing page.
//
//   drawing_driver FILE.jk [--ticks N] [--append OUT] [--memory]

#include <sys/resource.h>

#include <QApplication>
#include <QDir>
#include <QTemporaryDir>
#include <QTimer>
#include <cstdio>
#include <cstring>

#include "hallshow/shell/drawing_run.h"
#include "hallshow/shell/drawing_timing.h"
#include "hallshow/shell/media_player.h"
#include "hallshow/shell/show_window.h"
#include "shared/local_time.h"
#include "shared/random.h"
#include "ui_common/desktop.h"
#include "ui_common/scripted_prompter.h"

namespace {

long peakResidentKb() {
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return u.ru_maxrss;
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr,
                     "usage: drawing_driver FILE.jk [--ticks N] [--append OUT] [--memory]\n");
        return 2;
    }
    int ticks = 400;
    bool memoryOnly = false;
    QString appendTo;
    for (int i = 2; i < argc; ++i) {
        if (!std::strcmp(argv[i], "--ticks") && i + 1 < argc)
            ticks = std::atoi(argv[++i]);
        else if (!std::strcmp(argv[i], "--append") && i + 1 < argc)
            appendTo = QString::fromLocal8Bit(argv[++i]);
        else if (!std::strcmp(argv[i], "--memory"))
            memoryOnly = true;
    }

    using namespace orvane;
    QTemporaryDir folder;
    ui::ScriptedPrompter prompter;
    ui::RecordingDesktop desktop;
    ui::QtScreen screen;
    hallshow::SilentMediaPlayer player;
    hallshow::ShowServices s;
    s.prompter = &prompter;
    s.desktop = &desktop;
    s.screen = &screen;
    s.clock = &systemClock();
    s.seeds = &counterSeedSource();
    s.player = &player;
    s.programFolder = folder.path() + QLatin1Char('/');
    s.configPath = folder.filePath(QStringLiteral("config.ini"));
    if (memoryOnly) s.timerScale = 0.05;
    int status = 0;
    s.quit = [] { QCoreApplication::exit(0); };
    hallshow::ShowWindow window(s);
    auto* probe = new hallshow::DrawingTimingProbe(&window, ticks);
    window.show();

    prompter.setNextFileName(QString::fromLocal8Bit(argv[1]));
    QTimer::singleShot(200, &window, [&] {
        window.openClicked();
        if (!window.fileOpen()) {
            std::fprintf(stderr, "drawing_driver: the file did not open\n");
            status = 1;
            QCoreApplication::exit(1);
            return;
        }
        if (memoryOnly) {
            QTimer::singleShot(1000, &window, [&] {
                std::printf("groups %d, peak resident memory %ld KiB\n",
                            window.showDocument().groupCount, peakResidentKb());
                // Then the slide show, its timers twenty times as fast, for
                // long enough to pass through every slide more than once.
                window.playShowClicked();
                QTimer::singleShot(4000, &window, [&] {
                    std::printf("after the slide show, peak resident memory %ld KiB\n",
                                peakResidentKb());
                    QCoreApplication::exit(0);
                });
            });
            return;
        }
        window.drawRoomsClicked();
        QTimer::singleShot(300, &window, [&] {
            if (!prompter.unanswered.isEmpty() || !window.drawingPicture().width()) {
                std::fprintf(stderr,
                             "drawing_driver: the drawing page did not open (a screen of at least "
                             "640x480?)\n");
                status = 1;
                QCoreApplication::exit(1);
                return;
            }
            window.drawing().startClicked();
        });
    });
    QObject::connect(probe, &hallshow::DrawingTimingProbe::ticksRecorded, &window, [&] {
        probe->markStop();
        window.drawing().pictureClicked();
    });
    QObject::connect(probe, &hallshow::DrawingTimingProbe::revealFinished, &window, [&] {
        const QByteArray text = probe->report().toUtf8();
        std::fputs(text.constData(), stdout);
        std::printf("peak resident memory %ld KiB\n", peakResidentKb());
        if (!appendTo.isEmpty()) {
            QFile out(appendTo);
            if (out.open(QIODevice::WriteOnly | QIODevice::Append)) out.write(text);
        }
        QCoreApplication::exit(0);
    });
    const int rc = QApplication::exec();
    return status ? status : rc;
}
