#pragma once
// For the start-up benchmark (bench/startup.sh): with ORVANE_EXIT_AFTER_SHOWN
// set, a program quits right after its first paint (1) or once it has built
// the pages it builds after that paint (2), printing the moment as
// "ready-ns NANOSECONDS-SINCE-THE-EPOCH" so that the time to exit is not counted.

#include <QCoreApplication>
#include <QMetaObject>
#include <chrono>
#include <cstdio>

namespace orvane::ui {

inline int exitAfterShownMode() {
    return qEnvironmentVariableIntValue("ORVANE_EXIT_AFTER_SHOWN");
}

// Called from the paint (or the build) that makes the program ready: once the
// event being handled is done, prints the moment and quits.
inline void reportReadyAndQuit() {
    QMetaObject::invokeMethod(
        qApp,
        [] {
            const auto ns = std::chrono::duration_cast<std::chrono::nanoseconds>(
                                std::chrono::system_clock::now().time_since_epoch())
                                .count();
            std::printf("ready-ns %lld\n", static_cast<long long>(ns));
            std::fflush(stdout);
            QCoreApplication::exit(0);
        },
        Qt::QueuedConnection);
}

}  // namespace orvane::ui
