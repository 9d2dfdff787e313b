// hallshow: the presentation program. One instance per user; a second start
// brings the running window to the front (the file it serves stays the same).
// `hallshow FILE.jk` opens the file at start, `hallshow --show FILE.jk` also
// starts the slide show.

#include <QApplication>
#include <QFile>
#include <QLinearGradient>
#include <QPainter>
#include <QTimer>
#include <cstdio>

#include "hallshow/core/start_arguments.h"
#include "hallshow/shell/drawing_timing.h"
#include "hallshow/shell/module_media_player.h"
#include "hallshow/shell/show_window.h"
#include "hallshow/slides/list_render.h"
#include "shared/local_time.h"
#include "shared/random.h"
#include "ui_common/app_paths.h"
#include "ui_common/desktop.h"
#include "ui_common/prompter.h"
#include "ui_common/qt_translations.h"
#include "ui_common/single_instance.h"

namespace {

QIcon programIcon() {
    QPixmap pm(64, 64);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient g(0, 0, 64, 64);
    g.setColorAt(0, QColor(22, 54, 102));
    g.setColorAt(1, QColor(36, 104, 150));
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawRoundedRect(QRectF(2, 2, 60, 60), 12, 12);
    p.setBrush(QColor(230, 70, 60));
    p.drawRoundedRect(QRectF(12, 26, 40, 12), 4, 4);
    p.setBrush(QColor(255, 255, 255, 200));
    p.drawRect(QRectF(12, 14, 40, 4));
    p.drawRect(QRectF(12, 46, 40, 4));
    return QIcon(pm);
}

}  // namespace

int main(int argc, char** argv) {
    orvane::hallshow::keepCanvasesInHeap();
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("hallshow"));
    QGuiApplication::setDesktopFileName(QStringLiteral("org.orvane.hallshow"));
    QApplication::setOrganizationName(QStringLiteral("Orvane"));
    QApplication::setWindowIcon(programIcon());

    std::vector<std::string> args;
    for (const QString& a : QApplication::arguments().mid(1)) {
        args.push_back(QFile::encodeName(a).toStdString());
    }
    const orvane::hallshow::StartArguments start = orvane::hallshow::parseStartArguments(args);
    if (start.help || !start.error.empty()) {
        if (!start.error.empty()) std::fprintf(stderr, "hallshow: %s\n", start.error.c_str());
        std::fputs(orvane::hallshow::startUsage().c_str(), start.help ? stdout : stderr);
        return start.help ? 0 : 2;
    }

    orvane::ui::SingleInstanceGuard guard(orvane::ui::kHallshowInstanceName);
    if (!guard.claim(QApplication::arguments())) return 0;
    orvane::ui::installQtChineseTranslations();

    orvane::ui::QtPrompter prompter;
    orvane::ui::QtDesktop desktop;
    orvane::ui::QtScreen screen;
    const QString programFolder = orvane::ui::programFolder();
    orvane::hallshow::ModuleMediaPlayer player(orvane::hallshow::audioModulePath(programFolder));

    orvane::hallshow::ShowServices services;
    services.prompter = &prompter;
    services.desktop = &desktop;
    services.screen = &screen;
    services.clock = &orvane::systemClock();
    services.seeds = &orvane::counterSeedSource();
    services.player = &player;
    services.deferPages = true;
    services.programFolder = programFolder;
    const QString configFolder = orvane::ui::writableFolder(orvane::ui::UserFolder::Config);
    services.configPath = configFolder + QStringLiteral("config.ini");
    services.computerSettingsPath = configFolder + QStringLiteral("hallshow.ini");
    // A per-user config.ini starts as a copy of the one beside the program.
    if (configFolder != services.programFolder) {
        services.configSeedPath = services.programFolder + QStringLiteral("config.ini");
    }

    services.drawLogFolder = orvane::ui::userDataFolder(QStringLiteral("draw-logs"));

    orvane::hallshow::ShowWindow window(services);
    // The program's name goes in the main window's title only: as the
    // application's display name Qt would append it to every caption.
    window.setWindowTitle(QStringLiteral(" Orvane  V5.0"));
    // A later start only asks for the window; the file it was given, if any,
    // is not opened: one run serves one file.
    QObject::connect(&guard, &orvane::ui::SingleInstanceGuard::activationRequested, &window,
                     [&window](const QStringList&) { orvane::ui::bringToFront(&window); });
    orvane::hallshow::installDrawingTimingFromEnvironment(&window);
    window.show();
    if (!start.file.empty()) {
        // Once the window is on the screen, with the open command's checks.
        const QString file = QFile::decodeName(QByteArray::fromStdString(start.file));
        QTimer::singleShot(0, &window,
                           [&window, file, &start] { window.openAtStart(file, start.showAtOnce); });
    }
    return QApplication::exec();
}
