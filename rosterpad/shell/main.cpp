// rosterpad: the editor of invigilation files.

#include <QApplication>
#include <QFileInfo>
#include <QTimer>

#include "rosterpad/shell/editor_window.h"
#include "ui_common/desktop.h"
#include "ui_common/prompter.h"
#include "ui_common/qt_translations.h"
#include "ui_common/single_instance.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setOrganizationName(QStringLiteral("Orvane"));
    QApplication::setApplicationName(QStringLiteral("rosterpad"));
    QGuiApplication::setDesktopFileName(QStringLiteral("org.orvane.rosterpad"));

    // Only one instance claims this name; a later start hands its arguments to the running one and
    // exits.
    orvane::ui::SingleInstanceGuard guard(orvane::ui::kRosterpadInstanceName);
    // The running instance may have another working folder: pass the file absolute.
    QStringList arguments = QApplication::arguments();
    // Only the first argument is taken as a file, and only when it does not begin with a dash.
    if (arguments.size() > 1 && !arguments.at(1).startsWith(QLatin1Char('-'))) {
        arguments[1] = QFileInfo(arguments.at(1)).absoluteFilePath();
    }
    // claim returns false when another instance already runs; that instance receives the arguments
    // and this process exits with status 0.
    if (!guard.claim(arguments)) return 0;

    orvane::ui::installQtChineseTranslations();
    orvane::ui::QtPrompter prompter;
    orvane::ui::QtDesktop desktop;
    orvane::ui::QtScreen screen;
    orvane::ui::QtClipboard clipboard;
    orvane::rosterpad::EditorWindow window({prompter, desktop, screen, clipboard,
                                            orvane::systemClock(), orvane::counterSeedSource(),
                                            QString(), /*deferMainPage=*/true});
    // A file named on the command line opens at start; one named by a later
    // start opens in this window.
    auto openArgument = [&window](const QStringList& args) {
        // The same dash rule as at startup decides whether the argument is a file.
        const QString file = args.size() > 1 ? args.at(1) : QString();
        if (!file.isEmpty() && !file.startsWith(QLatin1Char('-'))) window.openFileFromOutside(file);
    };
    // A later start raises this window and then opens the file it named.
    QObject::connect(&guard, &orvane::ui::SingleInstanceGuard::activationRequested, &window,
                     [&window, openArgument](const QStringList& args) {
                         orvane::ui::bringToFront(&window);
                         openArgument(args);
                     });

    window.show();
    // A zero-delay timer opens the startup file from inside the event loop, after the window is
    // shown.
    QTimer::singleShot(0, &window, [openArgument, arguments] { openArgument(arguments); });
    return app.exec();
}
