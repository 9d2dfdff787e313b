// hallshow: the presentation program. One instance per user; a second start
// brings the running window to the front (the file it serves stays the same).

#include <QApplication>
#include <QLinearGradient>
#include <QPainter>

#include "hallshow/shell/drawing_timing.h"
#include "hallshow/shell/module_media_player.h"
#include "hallshow/shell/show_window.h"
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
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("hallshow"));
    QGuiApplication::setDesktopFileName(QStringLiteral("org.orvane.hallshow"));
    QApplication::setOrganizationName(QStringLiteral("Orvane"));
    QApplication::setWindowIcon(programIcon());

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
    return QApplication::exec();
}
