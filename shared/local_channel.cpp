#include "shared/local_channel.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstring>

namespace orvane::local_channel {

namespace {

using Clock = std::chrono::steady_clock;

bool makeAddress(const std::string& path, sockaddr_un& address) {
    std::memset(&address, 0, sizeof address);
    address.sun_family = AF_UNIX;
    if (path.empty() || path.size() >= sizeof address.sun_path) return false;
    std::memcpy(address.sun_path, path.data(), path.size());
    return true;
}

Socket newSocket() {
    return Socket(::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0));
}

int millisecondsLeft(Clock::time_point deadline) {
    const auto left =
        std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
    return left > 0 ? static_cast<int>(left) : 0;
}

// Waits until fd is ready for events or the deadline passes.
bool waitFor(int fd, short events, Clock::time_point deadline) {
    for (;;) {
        pollfd p{fd, events, 0};
        const int n = ::poll(&p, 1, millisecondsLeft(deadline));
        if (n > 0) return true;
        if (n == 0 || errno != EINTR) return false;
    }
}

bool connectTo(const Socket& socket, const sockaddr_un& address, Clock::time_point deadline) {
    if (::connect(socket.fd(), reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0) {
        return true;
    }
    // A full backlog makes a non-blocking local connect report EAGAIN; try
    // again until the server takes connections or the wait is over.
    while ((errno == EAGAIN || errno == EINPROGRESS || errno == EINTR) &&
           millisecondsLeft(deadline) > 0) {
        waitFor(socket.fd(), POLLOUT,
                std::min(deadline, Clock::now() + std::chrono::milliseconds(20)));
        if (::connect(socket.fd(), reinterpret_cast<const sockaddr*>(&address), sizeof address) ==
                0 ||
            errno == EISCONN) {
            return true;
        }
    }
    return false;
}

bool writeAll(const Socket& socket, std::string_view data, Clock::time_point deadline) {
    while (!data.empty()) {
        const ssize_t n = ::send(socket.fd(), data.data(), data.size(), MSG_NOSIGNAL);
        if (n > 0) {
            data.remove_prefix(static_cast<std::size_t>(n));
        } else if (n < 0 && errno == EINTR) {
            continue;
        } else if (n < 0 && errno == EAGAIN) {
            if (!waitFor(socket.fd(), POLLOUT, deadline)) return false;
        } else {
            return false;
        }
    }
    return true;
}

// Whether the process at the other end of a connected socket runs as user.
// Both ends check: the server its clients, a client the server it reached.
bool peerIs(int fd, uid_t user) {
    ucred credentials{};
    socklen_t size = sizeof credentials;
    if (::getsockopt(fd, SOL_SOCKET, SO_PEERCRED, &credentials, &size) != 0) return false;
    return size == sizeof credentials && credentials.uid == user;
}

}  // namespace

Socket& Socket::operator=(Socket&& other) noexcept {
    if (this != &other) {
        Socket old(fd_);
        fd_ = other.release();
    }
    return *this;
}

Socket::~Socket() {
    if (fd_ >= 0) ::close(fd_);
}

int Socket::release() {
    const int fd = fd_;
    fd_ = -1;
    return fd;
}

Socket listenAt(const std::string& path) {
    sockaddr_un address;
    if (!makeAddress(path, address)) return {};
    Socket socket = newSocket();
    if (!socket.valid()) return {};
    int bound = ::bind(socket.fd(), reinterpret_cast<const sockaddr*>(&address), sizeof address);
    if (bound != 0 && errno == EADDRINUSE) {
        // The caller holds the instance lock, so whoever made this file has
        // ended or has been given up on.
        ::unlink(path.c_str());
        bound = ::bind(socket.fd(), reinterpret_cast<const sockaddr*>(&address), sizeof address);
    }
    if (bound != 0) return {};
    // Only the owner may connect. The folder should already keep others out,
    // and accepted connections are checked for the peer's user as well.
    ::chmod(path.c_str(), S_IRUSR | S_IWUSR);
    if (::listen(socket.fd(), 16) != 0) return {};
    return socket;
}

std::string privateFolderProblem(const std::string& folder, uid_t owner) {
    if (folder.empty()) return "no folder";
    if (::mkdir(folder.c_str(), S_IRWXU) != 0 && errno != EEXIST) {
        return "cannot be created: " + std::string(std::strerror(errno));
    }
    // lstat: a link could lead anywhere, whoever owns the link.
    struct stat status {};
    if (::lstat(folder.c_str(), &status) != 0) return std::strerror(errno);
    if (!S_ISDIR(status.st_mode)) return "not a folder";
    if (status.st_uid != owner) {
        return "owned by user " + std::to_string(status.st_uid) + ", not " + std::to_string(owner);
    }
    if ((status.st_mode & (S_IRWXG | S_IRWXO)) != 0) return "open to other users";
    return {};
}

Accepted acceptNext(const Socket& server, uid_t peer) {
    for (;;) {
        Socket connection(::accept4(server.fd(), nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK));
        if (!connection.valid()) {
            if (errno == EINTR || errno == ECONNABORTED) continue;
            if (errno == EAGAIN || errno == EWOULDBLOCK) return {};
            return {Socket(), errno};
        }
        if (peerIs(connection.fd(), peer)) return {std::move(connection), 0};
        // Another user's connection is dropped; look at the next one.
    }
}

Socket acceptFrom(const Socket& server) {
    return acceptNext(server).connection;
}

std::optional<std::string> request(const std::string& path, std::string_view message, int waitMs,
                                   std::size_t maxReply, uid_t serverOwner) {
    const Clock::time_point deadline = Clock::now() + std::chrono::milliseconds(waitMs);
    sockaddr_un address;
    if (!makeAddress(path, address)) return std::nullopt;
    Socket socket = newSocket();
    if (!socket.valid() || !connectTo(socket, address, deadline)) return std::nullopt;
    // Whoever made the socket file, only a server of the expected user hears the message.
    if (!peerIs(socket.fd(), serverOwner)) return std::nullopt;
    if (!writeAll(socket, message, deadline)) return std::nullopt;
    ::shutdown(socket.fd(), SHUT_WR);  // the end of the message
    std::string reply;
    for (;;) {
        switch (readAvailable(socket, reply, maxReply)) {
            case ReadState::Ended:
                return reply;
            case ReadState::Failed:
                return std::nullopt;
            case ReadState::More:
                if (!waitFor(socket.fd(), POLLIN, deadline)) return std::nullopt;
                break;
        }
    }
}

ReadState readAvailable(const Socket& connection, std::string& buffer, std::size_t limit) {
    char chunk[4096];
    for (;;) {
        if (buffer.size() > limit) return ReadState::Failed;
        const ssize_t n = ::recv(connection.fd(), chunk, sizeof chunk, 0);
        if (n > 0) {
            buffer.append(chunk, static_cast<std::size_t>(n));
        } else if (n == 0) {
            return ReadState::Ended;
        } else if (errno == EINTR) {
            continue;
        } else if (errno == EAGAIN || errno == EWOULDBLOCK) {
            return ReadState::More;
        } else {
            return ReadState::Failed;
        }
    }
}

bool writeReply(const Socket& connection, std::string_view reply) {
    return writeAll(connection, reply, Clock::now());
}

}  // namespace orvane::local_channel
