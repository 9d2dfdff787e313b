#include "ui_common/single_instance.h"

#include <unistd.h>

#include <QDataStream>
#include <QDir>
#include <QElapsedTimer>
#include <QLocalServer>
#include <QLocalSocket>
#include <QLockFile>
#include <QStandardPaths>
#include <QThread>
#include <QWidget>
#include <algorithm>

namespace orvane::ui {

namespace {

constexpr char kReply[] = "ok";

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
    if (server_) server_->close();
}

bool SingleInstanceGuard::claim(const QStringList& arguments, int waitMs) {
    // A lock left by a crashed instance is recognised (its process is gone) and taken over.
    if (lock_->tryLock(0)) {
        listen();
        return true;
    }
    QElapsedTimer timer;
    timer.start();
    do {
        const int left = std::max(waitMs - static_cast<int>(timer.elapsed()), 1);
        if (askRunningInstance(arguments, left)) return false;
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

bool SingleInstanceGuard::askRunningInstance(const QStringList& arguments, int waitMs) {
    QLocalSocket socket;
    socket.connectToServer(socketPath_);
    if (!socket.waitForConnected(waitMs)) return false;
    QByteArray message;
    QDataStream out(&message, QIODevice::WriteOnly);
    out << arguments;
    socket.write(message);
    if (!socket.waitForBytesWritten(waitMs)) return false;
    if (!socket.waitForReadyRead(waitMs)) return false;
    return socket.readAll().startsWith(kReply);
}

void SingleInstanceGuard::listen() {
    server_ = new QLocalServer(this);
    server_->setSocketOptions(QLocalServer::UserAccessOption);
    if (!server_->listen(socketPath_)) {
        // Remove a leftover socket only when nobody answers on it.
        QLocalSocket probe;
        probe.connectToServer(socketPath_);
        if (!probe.waitForConnected(200)) {
            QLocalServer::removeServer(socketPath_);
            server_->listen(socketPath_);
        }
    }
    connect(server_, &QLocalServer::newConnection, this, [this] {
        while (QLocalSocket* s = server_->nextPendingConnection()) {
            connect(s, &QLocalSocket::disconnected, s, &QObject::deleteLater);
            connect(s, &QLocalSocket::readyRead, this, [this, s] {
                QStringList args;
                QDataStream in(s->readAll());
                in >> args;
                s->write(kReply);
                s->flush();
                emit activationRequested(args);
            });
        }
    });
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
