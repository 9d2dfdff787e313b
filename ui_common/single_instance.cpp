#include "ui_common/single_instance.h"

#include <unistd.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLockFile>
#include <QSocketNotifier>
#include <QStandardPaths>
#include <QThread>
#include <QWidget>
#include <algorithm>
#include <functional>

namespace orvane::ui {

namespace {

constexpr char kReply[] = "ok";
// Far more than any command line; a longer message is not from us.
constexpr std::size_t kMaxMessage = 1u << 20;

QString defaultFolder() {
    QString dir = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (dir.isEmpty()) {
        // No runtime folder: a per-user folder of our own in the temporary folder.
        dir = QDir::tempPath() + QStringLiteral("/orvane-") + QString::number(::getuid());
    }
    QDir().mkpath(dir);
    QFile::setPermissions(dir,
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    return dir;
}

QString safeName(QString name) {
    for (QChar& c : name) {
        if (!c.isLetterOrNumber() && c != QLatin1Char('-')) c = QLatin1Char('_');
    }
    return name;
}

// The message is the arguments in UTF-8, each ended by a zero byte.
std::string encodeArguments(const QStringList& arguments) {
    std::string message;
    for (const QString& argument : arguments) {
        message += argument.toUtf8().toStdString();
        message += '\0';
    }
    return message;
}

QStringList decodeArguments(const std::string& message) {
    QStringList arguments;
    std::size_t begin = 0;
    for (std::size_t end; (end = message.find('\0', begin)) != std::string::npos; begin = end + 1) {
        arguments << QString::fromUtf8(message.data() + begin, static_cast<qsizetype>(end - begin));
    }
    return arguments;
}

// One connection from a later start: reads its message, answers, and hands
// the arguments on.
class Request : public QObject {
public:
    Request(local_channel::Socket connection, SingleInstanceGuard* guard,
            std::function<void(const QStringList&)> deliver)
        : QObject(guard),
          connection_(std::move(connection)),
          notifier_(connection_.fd(), QSocketNotifier::Read, this),
          deliver_(std::move(deliver)) {
        connect(&notifier_, &QSocketNotifier::activated, this, &Request::readMore);
    }

private:
    void readMore() {
        switch (local_channel::readAvailable(connection_, message_, kMaxMessage)) {
            case local_channel::ReadState::More:
                return;
            case local_channel::ReadState::Ended:
                local_channel::writeReply(connection_, kReply);
                deliver_(decodeArguments(message_));
                break;
            case local_channel::ReadState::Failed:
                break;
        }
        notifier_.setEnabled(false);
        deleteLater();
    }

    local_channel::Socket connection_;
    QSocketNotifier notifier_;
    std::string message_;
    std::function<void(const QStringList&)> deliver_;
};

}  // namespace

SingleInstanceGuard::SingleInstanceGuard(const QString& instanceName, const QString& folder,
                                         QObject* parent)
    : QObject(parent) {
    const QString dir = folder.isEmpty() ? defaultFolder() : folder;
    const QString base = dir + QStringLiteral("/orvane-") + safeName(instanceName);
    socketPath_ = base + QStringLiteral(".sock");
    lock_ = std::make_unique<QLockFile>(base + QStringLiteral(".lock"));
    lock_->setStaleLockTime(0);  // a lock is stale only when its process is gone
}

SingleInstanceGuard::~SingleInstanceGuard() {
    if (server_.valid()) QFile::remove(socketPath_);
}

bool SingleInstanceGuard::claim(const QStringList& arguments, int waitMs) {
    // A lock left by a crashed instance is recognised (its process is gone) and taken over.
    if (lock_->tryLock(0)) {
        listen();
        return true;
    }
    const std::string path = QFile::encodeName(socketPath_).toStdString();
    const std::string message = encodeArguments(arguments);
    QElapsedTimer timer;
    timer.start();
    do {
        const int left = std::max(waitMs - static_cast<int>(timer.elapsed()), 1);
        if (local_channel::request(path, message, left) == kReply) return false;
        // The holder may have taken the lock but not be listening yet, or may
        // just have ended: ask again until the wait is over.
        if (lock_->tryLock(0)) {
            listen();
            return true;
        }
        QThread::msleep(50);
    } while (timer.elapsed() < waitMs);
    // The holder does not answer: take over.
    lock_->removeStaleLockFile();
    lock_->tryLock(0);
    listen();
    return true;
}

void SingleInstanceGuard::listen() {
    server_ = local_channel::listenAt(QFile::encodeName(socketPath_).toStdString());
    // Without a socket this instance still runs; later starts then cannot reach it.
    if (!server_.valid()) return;
    auto* notifier = new QSocketNotifier(server_.fd(), QSocketNotifier::Read, this);
    connect(notifier, &QSocketNotifier::activated, this, &SingleInstanceGuard::acceptWaiting);
}

void SingleInstanceGuard::acceptWaiting() {
    while (local_channel::Socket connection = local_channel::acceptFrom(server_)) {
        new Request(std::move(connection), this,
                    [this](const QStringList& arguments) { emit activationRequested(arguments); });
    }
}

void bringToFront(QWidget* window) {
    if (!window) return;
    if (window->isMinimized()) {
        window->showNormal();
    } else {
        window->show();
    }
    window->raise();
    window->activateWindow();
}

}  // namespace orvane::ui
