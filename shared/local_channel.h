#pragma once
// A message channel between processes of one user on one machine, over a
// local (Unix domain) stream socket named by a path. A client connects, sends
// one message, half-closes and reads the reply; the server answers each
// connection once. The calls here never block for longer than the wait they
// are given; the server side is meant to be driven by an event loop that
// watches the descriptors for reading.

#include <sys/types.h>
#include <unistd.h>

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace orvane::local_channel {

// Owns a socket descriptor and closes it.
class Socket {
  public:
    Socket() = default;
    explicit Socket(int fd) : fd_(fd) {}
    Socket(Socket&& other) noexcept : fd_(other.release()) {}
    Socket& operator=(Socket&& other) noexcept;
    Socket(const Socket&) = delete;
    Socket& operator=(const Socket&) = delete;
    ~Socket();

    int fd() const { return fd_; }
    bool valid() const { return fd_ >= 0; }
    explicit operator bool() const { return valid(); }
    int release();

  private:
    int fd_ = -1;
};

// Starts listening at path, readable and writable by this user only. A socket
// file left at path by an ended process is replaced. Gives an invalid socket
// when the path is too long or the folder refuses it.
Socket listenAt(const std::string& path);

// Why folder cannot hold channels private to the user owner: empty when it is
// a real folder (not a link) owned by owner that no group or other user may
// enter or change. A missing folder (its parent must exist) is first created
// with access for its owner only.
std::string privateFolderProblem(const std::string& folder, uid_t owner = ::geteuid());

// Takes one waiting connection from a listening socket, non-blocking; an
// invalid socket when none waits or the peer is another user.
Socket acceptFrom(const Socket& server);

// What taking one waiting connection gave: a connection from the user peer, or
// nobody waiting (error 0), or the failure's errno (for example EMFILE when
// this process has no descriptor left; the connection keeps waiting). Other
// users' connections are closed and passed over.
struct Accepted {
    Socket connection;
    int error = 0;
};
Accepted acceptNext(const Socket& server, uid_t peer = ::geteuid());

// Sends message to the server at path and waits at most waitMs in all for its
// reply (read until the server closes; a longer reply than maxReply counts as none). Nothing when
// nobody listens, the server does not answer in time, the path is unusable or
// the listening process is not the user serverOwner.
std::optional<std::string> request(const std::string& path, std::string_view message, int waitMs,
                                   std::size_t maxReply = 64, uid_t serverOwner = ::geteuid());

// Reads what a connection has ready without blocking and appends it to
// buffer. Failed also when the buffer grows past limit.
enum class ReadState { More, Ended, Failed };
ReadState readAvailable(const Socket& connection, std::string& buffer, std::size_t limit);

// Writes a short reply to a connection (best effort, without blocking).
bool writeReply(const Socket& connection, std::string_view reply);

}  // namespace orvane::local_channel
