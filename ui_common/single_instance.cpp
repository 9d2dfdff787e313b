#include "ui_common/single_instance.h"

#include <unistd.h>

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLockFile>
#include <QPointer>
#include <QSocketNotifier>
#include <QStringDecoder>
#include <QThread>
#include <QTimer>
#include <QWidget>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <optional>

namespace orvane::ui {

namespace {

constexpr char kReply[] = "ok";
// The first field of every request; anything else reaching the socket is not
// from a start of ours and is dropped unanswered.
constexpr char kRequestTag[] = "orvane-instance-request";
// Far more than any command line; a longer message is not from us.
constexpr std::size_t kMaxMessage = 256u * 1024u;
// Requests waiting for an earlier one's handler to return; the starts beyond
// these are answered but their requests dropped.
constexpr std::size_t kMaxQueued = 16;
// How often waiting requests look again whether the user's modal dialog has closed.
constexpr int kModalRetryMs = 200;

// The folder named, or else the user's runtime folder, or else a folder of the
// user's own in the temporary folder: the first that is private to the user.
// Empty, with the reasons in problem, when none is.
QString privateFolder(const QString& named, QString& problem) {
    QStringList candidates;
    if (!named.isEmpty()) {
        candidates << named;
    } else {
        const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
        if (QDir::isAbsolutePath(runtime)) candidates << runtime;
        candidates << QDir::tempPath() + QStringLiteral("/orvane-") + QString::number(::geteuid());
    }
    QStringList problems;
    for (const QString& folder : candidates) {
        const std::string why =
            local_channel::privateFolderProblem(QFile::encodeName(folder).toStdString());
        if (why.empty()) return folder;
        problems << folder + QStringLiteral(": ") + QString::fromLocal8Bit(why);
    }
    problem = problems.join(QStringLiteral("; "));
    return {};
}

QString safeName(QString name) {
    for (QChar& c : name) {
        if (!c.isLetterOrNumber() && c != QLatin1Char('-')) c = QLatin1Char('_');
    }
    return name;
}

// The message is the tag and then the arguments in UTF-8, each ended by a zero byte.
std::string encodeArguments(const QStringList& arguments) {
    std::string message(kRequestTag, sizeof kRequestTag);  // with its zero byte
    for (const QString& argument : arguments) {
        message += argument.toUtf8().toStdString();
        message += '\0';
    }
    return message;
}

// Nothing unless the message is a request as encodeArguments writes it.
std::optional<QStringList> decodeArguments(const std::string& message) {
    const std::string_view tag(kRequestTag, sizeof kRequestTag);
    if (message.compare(0, tag.size(), tag) != 0 || message.back() != '\0') return std::nullopt;
    QStringList arguments;
    for (std::size_t begin = tag.size(), end; begin < message.size(); begin = end + 1) {
        end = message.find('\0', begin);
        QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
        QString argument =
            utf8(QByteArrayView(message.data() + begin, static_cast<qsizetype>(end - begin)));
        if (utf8.hasError()) return std::nullopt;
        arguments << argument;
    }
    return arguments;
}

// One connection from a later start: reads its message until the start
// half-closes, answers a well-formed request, closes, and hands the result
// on. A connection that sends too much, or not all of it in time, is closed
// unanswered.
class Connection : public QObject {
  public:
    using Finished = std::function<void(Connection*, std::optional<QStringList>)>;

    Connection(local_channel::Socket socket, int timeoutMs, QObject* parent, Finished finished)
        : QObject(parent),
          socket_(std::move(socket)),
          notifier_(socket_.fd(), QSocketNotifier::Read, this),
          finished_(std::move(finished)) {
        connect(&notifier_, &QSocketNotifier::activated, this, [this] { readMore(); });
        timer_.setSingleShot(true);
        connect(&timer_, &QTimer::timeout, this, [this] {
            // The event loop may have been busy: take what arrived meanwhile first.
            if (!readMore()) finish(std::nullopt);
        });
        timer_.start(timeoutMs);
    }

    // A start writes its request as soon as it is connected: most often it
    // is all there when the connection is taken.
    void readNow() { readMore(); }
    // Closes the connection unanswered unless it has finished.
    void drop() {
        if (socket_.valid()) finish(std::nullopt);
    }

  private:
    // False while more is to come.
    bool readMore() {
        if (!socket_.valid()) return true;
        switch (local_channel::readAvailable(socket_, message_, kMaxMessage)) {
            case local_channel::ReadState::More:
                return false;
            case local_channel::ReadState::Ended:
                finish(decodeArguments(message_));
                return true;
            case local_channel::ReadState::Failed:
                finish(std::nullopt);
                return true;
        }
        return true;
    }

    // Runs once: nothing of this connection is read or answered again.
    void finish(std::optional<QStringList> arguments) {
        notifier_.setEnabled(false);
        timer_.stop();
        if (arguments) local_channel::writeReply(socket_, kReply);
        socket_ = local_channel::Socket();  // the start sees the end of the reply now
        message_ = std::string();
        Finished finished = std::move(finished_);
        deleteLater();
        finished(this, std::move(arguments));
    }

    local_channel::Socket socket_;
    QSocketNotifier notifier_;
    QTimer timer_;
    std::string message_;
    Finished finished_;
};

}  // namespace

SingleInstanceGuard::SingleInstanceGuard(const QString& instanceName, const QString& folder,
                                         const ChannelLimits& limits, QObject* parent)
    : QObject(parent), limits_(limits) {
    const QString dir = privateFolder(folder, folderProblem_);
    if (dir.isEmpty()) return;
    const QString base = dir + QStringLiteral("/orvane-") + safeName(instanceName);
    socketPath_ = base + QStringLiteral(".sock");
    lock_ = std::make_unique<QLockFile>(base + QStringLiteral(".lock"));
    lock_->setStaleLockTime(0);  // a lock is stale only when its process is gone
}

SingleInstanceGuard::~SingleInstanceGuard() {
    if (server_.valid()) QFile::remove(socketPath_);
}

bool SingleInstanceGuard::claim(const QStringList& arguments, int waitMs) {
    if (!lock_) {
        // Another user could have made the folder to catch our requests:
        // rather run without the guard than talk through it.
        std::fprintf(stderr,
                     "%s: running without the single-instance guard, no private folder (%s)\n",
                     qPrintable(QCoreApplication::applicationName()), qPrintable(folderProblem_));
        return true;
    }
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
    acceptNotifier_ = new QSocketNotifier(server_.fd(), QSocketNotifier::Read, this);
    connect(acceptNotifier_, &QSocketNotifier::activated, this,
            &SingleInstanceGuard::acceptWaiting);
}

void SingleInstanceGuard::acceptWaiting() {
    // At most as many as may be open at once, then back to the event loop:
    // a flood of connections cannot hold up the window.
    for (int taken = 0; taken < limits_.maxConnections; ++taken) {
        local_channel::Accepted next = local_channel::acceptNext(server_);
        if (!next.connection.valid()) {
            if (next.error != 0) {
                // The connection stays waiting and the socket readable: rather
                // than trying again at once, rest a while (out of descriptors
                // or memory, most likely).
                acceptPaused_ = true;
                acceptNotifier_->setEnabled(false);
                QTimer::singleShot(limits_.acceptPauseMs, this, [this] {
                    acceptPaused_ = false;
                    acceptNotifier_->setEnabled(true);
                });
            }
            return;
        }
        // Full: the oldest connection, the one most likely held open for
        // nothing, gives way, so that starts still get through.
        if (connectionCount() >= limits_.maxConnections && !connections_.empty()) {
            static_cast<Connection*>(connections_.front())->drop();
        }
        auto* connection = new Connection(
            std::move(next.connection), limits_.connectionTimeoutMs, this,
            [this](Connection* ended, std::optional<QStringList> arguments) {
                const auto at = std::find(connections_.begin(), connections_.end(), ended);
                if (at != connections_.end()) connections_.erase(at);
                if (arguments) queueRequest(*arguments);
            });
        connections_.push_back(connection);
        connection->readNow();
    }
}

void SingleInstanceGuard::queueRequest(const QStringList& arguments) {
    // A request already waiting brings nothing new.
    if (std::find(queued_.begin(), queued_.end(), arguments) != queued_.end()) return;
    if (queued_.size() >= kMaxQueued) return;
    queued_.push_back(arguments);
    // Never from here: this may run inside the handler of an earlier request.
    QMetaObject::invokeMethod(this, &SingleInstanceGuard::deliverQueued, Qt::QueuedConnection);
}

void SingleInstanceGuard::deliverQueued() {
    // Inside a handler's modal loop: the delivery below carries on once it returns.
    if (delivering_) return;
    // A dialog the user has open (Save As, a question) answers first: a request
    // delivered into its modal loop would open its own box on top of it.
    if (qobject_cast<QApplication*>(QCoreApplication::instance()) &&
        QApplication::activeModalWidget()) {
        QTimer::singleShot(kModalRetryMs, this, &SingleInstanceGuard::deliverQueued);
        return;
    }
    delivering_ = true;
    QPointer<SingleInstanceGuard> alive(this);
    while (!queued_.empty()) {
        const QStringList arguments = std::move(queued_.front());
        queued_.pop_front();
        emit activationRequested(arguments);
        if (!alive) return;
    }
    delivering_ = false;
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
