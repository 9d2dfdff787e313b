// Drives the single-instance guard for the tests: prints "first" or "second";
// a first instance stays and prints "activated <arguments>" for each request.
// With ORVANE_HELPER_QUESTION_MS set, each request instead opens a modal
// question, as an editor with unsaved work does: it prints "question
// <arguments>", closes the question after that many milliseconds and prints
// "answered".
// Usage: single_instance_helper FOLDER [ARGUMENT...]

#include <QApplication>
#include <QGuiApplication>
#include <QMessageBox>
#include <QStringList>
#include <QTimer>
#include <cstdio>
#include <memory>

#include "ui_common/single_instance.h"

namespace {

void say(const QString& line) {
    std::printf("%s\n", qPrintable(line));
    std::fflush(stdout);
}

}  // namespace

int main(int argc, char** argv) {
    const int questionMs = qEnvironmentVariableIntValue("ORVANE_HELPER_QUESTION_MS");
    std::unique_ptr<QCoreApplication> app = questionMs > 0
                                                ? std::make_unique<QApplication>(argc, argv)
                                                : std::make_unique<QCoreApplication>(argc, argv);
    // The question is its only window; closing it must not end the helper.
    QGuiApplication::setQuitOnLastWindowClosed(false);
    const QStringList args = QCoreApplication::arguments();
    if (args.size() < 2) return 2;
    orvane::ui::SingleInstanceGuard guard(QStringLiteral("{orvane-test-instance}"), args[1]);
    if (!guard.claim(args.mid(2), 2000)) {
        say(QStringLiteral("second"));
        return 0;
    }
    QObject::connect(&guard, &orvane::ui::SingleInstanceGuard::activationRequested,
                     [questionMs](const QStringList& a) {
                         const QString joined = a.join(QLatin1Char(','));
                         if (questionMs <= 0) {
                             say(QStringLiteral("activated ") + joined);
                             return;
                         }
                         QMessageBox box(QMessageBox::Question, QStringLiteral("question"), joined,
                                         QMessageBox::Yes | QMessageBox::No);
                         QTimer::singleShot(questionMs, &box,
                                            [&box] { box.done(QMessageBox::Yes); });
                         say(QStringLiteral("question ") + joined);
                         box.exec();
                         say(QStringLiteral("answered"));
                     });
    say(QStringLiteral("first"));
    return QCoreApplication::exec();
}
