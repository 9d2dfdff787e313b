// One instance per program and user, checked with real processes; the
// limits of the running instance's channel, checked in this process.

#include "ui_common/single_instance.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <cerrno>
#include <csignal>
#include <future>
#include <vector>

#include "shared/local_channel.h"

namespace {

// Waits for one whole line of output.
std::string readLine(QProcess& p, int ms = 10000) {
    QElapsedTimer t;
    t.start();
    while (!p.canReadLine() && t.elapsed() < ms) p.waitForReadyRead(100);
    return QString::fromUtf8(p.readLine()).trimmed().toStdString();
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

QString socketIn(const QString& folder) {
    const QStringList found = QDir(folder).entryList({"*.sock"}, QDir::System | QDir::Files);
    return found.isEmpty() ? QString() : folder + QLatin1Char('/') + found.first();
}

// The running instance asks a modal question for each request: a request that
// comes while the question is open waits for it, each is asked exactly once,
// and bytes that are no request are dropped without an answer.
TEST(SingleInstance, RequestsReachAModalQuestionOnceEachAndJunkIsDropped) {
    QTemporaryDir dir;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("ORVANE_HELPER_QUESTION_MS", "3000");
    QProcess first;
    first.setProcessEnvironment(env);
    startHelper(first, dir.path());
    ASSERT_EQ(readLine(first), "first");
    const std::string socket = QFile::encodeName(socketIn(dir.path())).toStdString();

    QProcess second, third;
    startHelper(second, dir.path(), {"a.jk"});
    ASSERT_TRUE(second.waitForFinished(10000));
    EXPECT_EQ(second.exitCode(), 0);
    EXPECT_EQ(QString::fromUtf8(second.readAllStandardOutput()).trimmed(), "second");
    ASSERT_EQ(readLine(first), "question a.jk");

    // While the question is open.
    std::string junk(5000, '\0');
    for (std::size_t i = 0; i < junk.size(); ++i) junk[i] = static_cast<char>(i * 7919 % 251);
    for (const std::string& bytes : {junk, std::string(5000, 'x'), std::string("x\0y\0", 4)}) {
        EXPECT_NE(orvane::local_channel::request(socket, bytes, 2000),
                  std::optional<std::string>("ok"));
    }
    startHelper(third, dir.path(), {"b.jk"});
    ASSERT_TRUE(third.waitForFinished(10000));
    EXPECT_EQ(third.exitCode(), 0);
    EXPECT_EQ(QString::fromUtf8(third.readAllStandardOutput()).trimmed(), "second");

    EXPECT_EQ(readLine(first), "answered");
    EXPECT_EQ(readLine(first), "question b.jk");
    EXPECT_EQ(readLine(first), "answered");
    EXPECT_EQ(readLine(first, 1000), "");  // nothing asked twice, junk never asked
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

// A file passed by a later start that rosterpad cannot open puts up an error
// box in the running window; later starts are still answered meanwhile and the
// running window stays.
TEST(SingleInstance, RosterpadKeepsRunningWhileItsBoxForAPassedFileIsOpen) {
    QTemporaryDir runtime;
    QFile::setPermissions(runtime.path(),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    QProcess first;
    first.setProcessEnvironment(rosterpadEnvironment(runtime.path()));
    first.start(QStringLiteral(ORVANE_ROSTERPAD_EXE), {});
    ASSERT_TRUE(first.waitForStarted(5000));
    QElapsedTimer t;
    t.start();
    while (socketIn(runtime.path()).isEmpty() && t.elapsed() < 10000) QThread::msleep(50);

    for (const QString& file : {runtime.path() + "/missing.jk", runtime.path() + "/other.jk"}) {
        QProcess later;
        later.setProcessEnvironment(rosterpadEnvironment(runtime.path()));
        later.start(QStringLiteral(ORVANE_ROSTERPAD_EXE), {file});
        ASSERT_TRUE(later.waitForFinished(10000)) << qPrintable(file);
        EXPECT_EQ(later.exitCode(), 0);
    }
    QThread::msleep(500);
    EXPECT_EQ(first.state(), QProcess::Running);
    stop(first);
}

// Without a runtime folder rosterpad keeps its socket in a folder of its own
// in the temporary folder (temp), made private to the user.
QProcessEnvironment withoutRuntimeFolder(const QString& temp) {
    QProcessEnvironment env = rosterpadEnvironment(QString());
    env.remove("XDG_RUNTIME_DIR");
    env.insert("TMPDIR", temp);
    return env;
}

QString ownFolderIn(const QString& temp) {
    return temp + "/orvane-" + QString::number(::geteuid());
}

TEST(SingleInstance, RosterpadWithoutARuntimeFolderMakesAPrivateOne) {
    QTemporaryDir temp;
    const QString own = ownFolderIn(temp.path());
    QProcess first, second;
    first.setProcessEnvironment(withoutRuntimeFolder(temp.path()));
    second.setProcessEnvironment(withoutRuntimeFolder(temp.path()));
    first.start(QStringLiteral(ORVANE_ROSTERPAD_EXE), {});
    ASSERT_TRUE(first.waitForStarted(5000));
    QElapsedTimer t;
    t.start();
    while (socketIn(own).isEmpty() && t.elapsed() < 10000) QThread::msleep(50);
    ASSERT_FALSE(socketIn(own).isEmpty());
    const QFileDevice::Permissions groupAndOthers(0x0077);
    EXPECT_EQ(QFileInfo(own).permissions() & groupAndOthers, QFileDevice::Permissions());

    second.start(QStringLiteral(ORVANE_ROSTERPAD_EXE), {});
    ASSERT_TRUE(second.waitForFinished(10000));
    EXPECT_EQ(second.exitCode(), 0);
    EXPECT_EQ(first.state(), QProcess::Running);
    stop(first);
}

// A folder there that others may enter (or that another user made) is not
// used: rosterpad runs on its own, says so, and still starts.
TEST(SingleInstance, RosterpadRefusesAFolderOthersMayEnterAndRunsAlone) {
    QTemporaryDir temp;
    const QString own = ownFolderIn(temp.path());
    ASSERT_TRUE(QDir().mkdir(own));
    ASSERT_EQ(::chmod(QFile::encodeName(own).constData(), 0777), 0);
    QProcessEnvironment env = withoutRuntimeFolder(temp.path());
    env.insert("ORVANE_EXIT_AFTER_SHOWN", "1");
    QProcess p;
    p.setProcessEnvironment(env);
    p.start(QStringLiteral(ORVANE_ROSTERPAD_EXE), {});
    ASSERT_TRUE(p.waitForFinished(20000));
    EXPECT_EQ(p.exitCode(), 0);
    EXPECT_TRUE(QString::fromUtf8(p.readAllStandardError()).contains("single-instance"));
    EXPECT_TRUE(
        QDir(own)
            .entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System | QDir::Hidden)
            .isEmpty());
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

using orvane::local_channel::Socket;
using orvane::ui::SingleInstanceGuard;

const QString kLimitsName = QStringLiteral("{orvane-test-limits}");

// A connection that sends nothing.
Socket connectSilently(const QString& path) {
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    QFile::encodeName(path).toStdString().copy(address.sun_path, sizeof address.sun_path - 1);
    Socket socket(::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0));
    EXPECT_EQ(::connect(socket.fd(), reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    return socket;
}

bool closedByServer(const Socket& socket) {
    char c;
    const ssize_t n = ::recv(socket.fd(), &c, 1, MSG_DONTWAIT);
    return n == 0 || (n < 0 && errno != EAGAIN && errno != EWOULDBLOCK);
}

// A later start in another thread, so that this thread's event loop serves it.
std::future<bool> laterStart(const QString& folder, const QStringList& arguments) {
    return std::async(std::launch::async, [folder, arguments] {
        SingleInstanceGuard later(kLimitsName, folder);
        return later.claim(arguments, 10000);
    });
}

TEST(SingleInstanceLimits, SilentConnectionsAreDroppedInTime) {
    QTemporaryDir dir;
    SingleInstanceGuard guard(kLimitsName, dir.path(), {/*timeout*/ 300, /*connections*/ 8, 100});
    ASSERT_TRUE(guard.claim());
    std::vector<Socket> silent;
    for (int i = 0; i < 3; ++i) silent.push_back(connectSilently(guard.socketPath()));
    for (const Socket& s : silent) {
        ASSERT_TRUE(QTest::qWaitFor([&] { return closedByServer(s); }, 20000));
    }
    EXPECT_EQ(guard.connectionCount(), 0);
}

// Connections held open fill the instance only up to its cap; the oldest
// then gives way, so that a later start still gets through.
TEST(SingleInstanceLimits, AtTheCapTheOldestConnectionGivesWay) {
    QTemporaryDir dir;
    SingleInstanceGuard guard(kLimitsName, dir.path(),
                              {/*timeout*/ 600000, /*connections*/ 2, 100});
    ASSERT_TRUE(guard.claim());
    QStringList delivered;
    QObject::connect(&guard, &SingleInstanceGuard::activationRequested,
                     [&delivered](const QStringList& a) { delivered << a; });

    std::vector<Socket> silent;
    for (int i = 0; i < 3; ++i) silent.push_back(connectSilently(guard.socketPath()));
    ASSERT_TRUE(QTest::qWaitFor([&] { return closedByServer(silent[0]); }, 10000));
    EXPECT_EQ(guard.connectionCount(), 2);
    EXPECT_FALSE(closedByServer(silent[1]) || closedByServer(silent[2]));

    std::future<bool> later = laterStart(dir.path(), {"a.jk"});
    ASSERT_TRUE(QTest::qWaitFor([&] { return !delivered.isEmpty(); }, 10000));
    EXPECT_EQ(delivered, QStringList{"a.jk"});
    EXPECT_FALSE(later.get());
    EXPECT_LE(guard.connectionCount(), 2);
}

// A request that arrives while the user has a modal dialog open (Save As, a
// question) waits until the dialog is closed.
TEST(SingleInstanceLimits, RequestsWaitForTheUsersModalDialog) {
    QTemporaryDir dir;
    SingleInstanceGuard guard(kLimitsName, dir.path());
    ASSERT_TRUE(guard.claim());
    QStringList delivered;
    QObject::connect(&guard, &SingleInstanceGuard::activationRequested,
                     [&delivered](const QStringList& a) { delivered << a; });

    QDialog dialog;
    dialog.open();
    ASSERT_TRUE(QTest::qWaitFor([] { return QApplication::activeModalWidget() != nullptr; }, 5000));
    std::future<bool> later = laterStart(dir.path(), {"a.jk"});
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return later.wait_for(std::chrono::seconds(0)) == std::future_status::ready; },
        10000));
    EXPECT_FALSE(later.get());
    QTest::qWait(500);
    EXPECT_TRUE(delivered.isEmpty());

    dialog.close();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !delivered.isEmpty(); }, 10000));
    EXPECT_EQ(delivered, QStringList{"a.jk"});
}

// Descriptors this test takes until none is left, given back at its end.
class DescriptorsUsedUp {
  public:
    explicit DescriptorsUsedUp(int copied) {
        ::getrlimit(RLIMIT_NOFILE, &saved_);
        rlimit low = saved_;
        low.rlim_cur = std::min<rlim_t>(saved_.rlim_cur, 4096);
        ::setrlimit(RLIMIT_NOFILE, &low);
        for (int fd; (fd = ::dup(copied)) >= 0;) taken_.push_back(fd);
        exhausted_ = errno == EMFILE;
    }
    ~DescriptorsUsedUp() { giveBack(); }
    bool exhausted() const { return exhausted_; }
    void giveBack() {
        for (const int fd : taken_) ::close(fd);
        taken_.clear();
        ::setrlimit(RLIMIT_NOFILE, &saved_);
    }

  private:
    rlimit saved_{};
    std::vector<int> taken_;
    bool exhausted_ = false;
};

// Out of descriptors, a waiting connection cannot be taken: the instance
// rests instead of trying again at once, and serves it once descriptors are
// free again.
TEST(SingleInstanceLimits, OutOfDescriptorsTakingConnectionsRestsAndResumes) {
#if defined(__SANITIZE_ADDRESS__)
    // UBSan's check of a member call tests the object's memory through a pipe
    // it opens; with no descriptor left that fails and it reports every member
    // call as one on a bad object. The plain build runs this test.
    GTEST_SKIP() << "the sanitizers need descriptors of their own";
#endif
    QTemporaryDir dir;
    SingleInstanceGuard guard(kLimitsName, dir.path(), {/*timeout*/ 60000, 8, /*pause*/ 100});
    ASSERT_TRUE(guard.claim());
    Socket waiting = connectSilently(guard.socketPath());
    DescriptorsUsedUp used(waiting.fd());
    ASSERT_TRUE(used.exhausted());
    ASSERT_TRUE(QTest::qWaitFor([&] { return guard.acceptPaused(); }, 10000));
    EXPECT_EQ(guard.connectionCount(), 0);
    used.giveBack();
    ASSERT_TRUE(QTest::qWaitFor([&] { return guard.connectionCount() == 1; }, 10000));
}

}  // namespace
