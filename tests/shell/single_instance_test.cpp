// One instance per program and user, checked with real processes.

#include <gtest/gtest.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <csignal>

namespace {

// Waits for one whole line of output.
QString readLine(QProcess& p, int ms = 10000) {
    QElapsedTimer t;
    t.start();
    while (!p.canReadLine() && t.elapsed() < ms) p.waitForReadyRead(100);
    return QString::fromUtf8(p.readLine()).trimmed();
}

void startHelper(QProcess& p, const QString& folder, const QStringList& extra = {}) {
    p.start(QStringLiteral(ORVANE_INSTANCE_HELPER), QStringList{folder} + extra);
    ASSERT_TRUE(p.waitForStarted(5000));
}

void stop(QProcess& p) {
    if (p.state() != QProcess::NotRunning) {
        p.kill();
        p.waitForFinished(5000);
    }
}

TEST(SingleInstance, LaterStartAsksTheRunningOneAndExits) {
    QTemporaryDir dir;
    QProcess first, second;
    startHelper(first, dir.path());
    ASSERT_EQ(readLine(first), "first");

    startHelper(second, dir.path(), {"考场 a.jk", "b"});
    ASSERT_TRUE(second.waitForFinished(10000));
    EXPECT_EQ(second.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(second.exitCode(), 0);
    EXPECT_EQ(QString::fromUtf8(second.readAllStandardOutput()).trimmed(), "second");
    EXPECT_EQ(readLine(first), "activated 考场 a.jk,b");
    EXPECT_EQ(first.state(), QProcess::Running);
    stop(first);
}

TEST(SingleInstance, LockOfADeadInstanceDoesNotBlock) {
    QTemporaryDir dir;
    QProcess crashed;
    startHelper(crashed, dir.path());
    ASSERT_EQ(readLine(crashed), "first");
    crashed.kill();  // no clean-up: the lock file and the socket stay behind
    crashed.waitForFinished(5000);
    ASSERT_FALSE(QDir(dir.path()).entryList({"*.lock"}, QDir::Files | QDir::Hidden).isEmpty());

    QProcess next;
    startHelper(next, dir.path());
    EXPECT_EQ(readLine(next), "first");
    // And it serves later starts as the running instance.
    QProcess later;
    startHelper(later, dir.path());
    ASSERT_TRUE(later.waitForFinished(10000));
    EXPECT_EQ(QString::fromUtf8(later.readAllStandardOutput()).trimmed(), "second");
    stop(next);
}

TEST(SingleInstance, HolderThatDoesNotAnswerIsTakenForDead) {
    QTemporaryDir dir;
    QProcess hung, next;
    startHelper(hung, dir.path());
    ASSERT_EQ(readLine(hung), "first");
    ::kill(static_cast<pid_t>(hung.processId()), SIGSTOP);  // alive but deaf
    startHelper(next, dir.path());
    EXPECT_EQ(readLine(next), "first");
    ::kill(static_cast<pid_t>(hung.processId()), SIGCONT);
    stop(next);
    stop(hung);
}

QProcessEnvironment rosterpadEnvironment(const QString& runtimeDir) {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("XDG_RUNTIME_DIR", runtimeDir);
    env.insert("QT_QPA_PLATFORM", "offscreen");
    return env;
}

TEST(SingleInstance, RosterpadRunsOncePerUser) {
    QTemporaryDir runtime;
    QFile::setPermissions(runtime.path(),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    QProcess first, second;
    first.setProcessEnvironment(rosterpadEnvironment(runtime.path()));
    second.setProcessEnvironment(rosterpadEnvironment(runtime.path()));
    first.start(QStringLiteral(ORVANE_ROSTERPAD_EXE), {});
    ASSERT_TRUE(first.waitForStarted(5000));
    // The first instance listens once its socket exists.
    QElapsedTimer t;
    t.start();
    while (QDir(runtime.path()).entryList({"*.sock"}, QDir::System | QDir::Files).isEmpty() &&
           t.elapsed() < 10000) {
        QThread::msleep(50);
    }

    second.start(QStringLiteral(ORVANE_ROSTERPAD_EXE), {});
    ASSERT_TRUE(second.waitForFinished(10000));
    EXPECT_EQ(second.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(second.exitCode(), 0);
    EXPECT_EQ(first.state(), QProcess::Running);
    stop(first);
}

TEST(SingleInstance, ExitAfterShownEndsTheProgramAfterItsFirstPaint) {
    QTemporaryDir runtime;
    QFile::setPermissions(runtime.path(),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    QProcess p;
    QProcessEnvironment env = rosterpadEnvironment(runtime.path());
    env.insert("ORVANE_EXIT_AFTER_SHOWN", "1");
    p.setProcessEnvironment(env);
    p.start(QStringLiteral(ORVANE_ROSTERPAD_EXE), {});
    ASSERT_TRUE(p.waitForFinished(20000));
    EXPECT_EQ(p.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(p.exitCode(), 0);
}

}  // namespace
