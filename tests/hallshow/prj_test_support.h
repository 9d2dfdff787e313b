#pragma once
// Helpers the hallshow window tests share.

#include <QDir>
#include <QProcess>
#include <QString>
#include <QTest>
#include <ctime>

#include "shared/local_time.h"

namespace orvane::hallshow::testing {

// A clock that stands still at a set moment.
class FixedClock : public Clock {
  public:
    std::time_t now() const override { return t; }
    std::time_t t = 1780000000;
};

// Screenshot of the whole X screen into dir/name.png, after the window settled
// (walk-throughs that run only when screenshots are asked for).
inline void shoot(const QString& dir, const QString& name, int settleMs = 300) {
    QTest::qWait(settleMs);
    QProcess::execute(QStringLiteral("import"),
                      {QStringLiteral("-window"), QStringLiteral("root"),
                       QDir(dir).filePath(name + QStringLiteral(".png"))});
}

}  // namespace orvane::hallshow::testing
