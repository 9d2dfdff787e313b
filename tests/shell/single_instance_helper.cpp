// Drives the single-instance guard for the tests: prints "first" or "second";
// a first instance stays and prints "activated <arguments>" for each request.
// Usage: single_instance_helper FOLDER [ARGUMENT...]

#include <QCoreApplication>
#include <QStringList>
#include <cstdio>

#include "ui_common/single_instance.h"

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() < 2) return 2;
    orvane::ui::SingleInstanceGuard guard(QStringLiteral("{orvane-test-instance}"), args[1]);
    if (!guard.claim(args.mid(2), 2000)) {
        std::printf("second\n");
        return 0;
    }
    QObject::connect(&guard, &orvane::ui::SingleInstanceGuard::activationRequested,
                     [](const QStringList& a) {
                         std::printf("activated %s\n", qPrintable(a.join(QLatin1Char(','))));
                         std::fflush(stdout);
                     });
    std::printf("first\n");
    std::fflush(stdout);
    return app.exec();
}
