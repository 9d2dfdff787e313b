/*
 * Checks the local channel over Unix-domain sockets. listenAt creates a socket file that only its
 * owner may use. request sends a whole message and waits a limited time for the reply. On the
 * server side, poll, acceptFrom, readAvailable and writeReply are driven the way an event loop
 * would drive them. Further tests cover the size limit, missing or silent servers, over-long
 * paths, the owner-only folder check and the refusal of peers run by another user. Each test gets
 * its own scratch folder and socket path from the fixture.
 */
#include "shared/local_channel.h"

#include <gtest/gtest.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <future>

#include "tests/support/scratch_folder.h"

namespace orvane::local_channel {
namespace {

namespace fs = std::filesystem;

class LocalChannelTest : public ::testing::Test {
  protected:
    // Serves one connection the way an event loop would: waits for it, reads
    // until the peer half-closes (or the limit fails it) and answers "ok".
    ReadState serveOne(const Socket& server, std::string& message, std::size_t limit) {
        // Waits up to 5 s for a pending connection; a failed EXPECT only records the failure, and
        // the accept is still attempted.
        pollfd p{server.fd(), POLLIN, 0};
        EXPECT_EQ(::poll(&p, 1, 5000), 1);
        Socket connection = acceptFrom(server);
        EXPECT_TRUE(connection.valid());
        // readAvailable appends what has arrived. More means keep waiting, Ended means the peer
        // half-closed and gets "ok", and Failed returns with no reply.
        for (;;) {
            pollfd c{connection.fd(), POLLIN, 0};
            ::poll(&c, 1, 5000);
            const ReadState state = readAvailable(connection, message, limit);
            if (state == ReadState::Ended) writeReply(connection, "ok");
            if (state != ReadState::More) return state;
        }
    }

    // Members are initialized in declaration order, so scratch must stay first: dir refers into it
    // and path is built from it.
    test_support::ScratchFolder scratch{"channel"};
    const fs::path& dir = scratch.path();
    std::string path = scratch.file("s.sock");
};

TEST_F(LocalChannelTest, MessageArrivesWholeAndTheReplyComesBack) {
    Socket server = listenAt(path);
    ASSERT_TRUE(server.valid());
    // The socket file carries no group or other permission bits.
    EXPECT_EQ(fs::status(path).permissions() & (fs::perms::group_all | fs::perms::others_all),
              fs::perms::none);
    // Larger than one socket buffer, with zero bytes and GBK text inside.
    std::string sent(300000, 'x');
    // The explicit length of 8 is needed because the literal holds zero bytes that would otherwise
    // end it.
    sent += std::string("\0\xbf\xbc\xb3\xa1.jk\0", 8);
    // The client runs on another thread because serveOne blocks this one.
    auto reply = std::async(std::launch::async, [&] { return request(path, sent, 5000); });
    std::string received;
    // The 1 MiB limit (1048576 bytes) is above the 300008 bytes sent.
    EXPECT_EQ(serveOne(server, received, 1u << 20), ReadState::Ended);
    EXPECT_EQ(received, sent);
    EXPECT_EQ(reply.get(), std::optional<std::string>("ok"));
}

TEST_F(LocalChannelTest, MessageOverTheLimitFailsAndGetsNoReply) {
    Socket server = listenAt(path);
    auto reply = std::async(std::launch::async,
                            [&] { return request(path, std::string(100000, 'x'), 5000); });
    std::string received;
    // 100000 bytes against a limit of 1000 gives Failed, and serveOne writes no reply.
    EXPECT_EQ(serveOne(server, received, 1000), ReadState::Failed);
    // The listening socket is closed before the client's result is awaited.
    server = Socket();
    EXPECT_EQ(reply.get(), std::nullopt);
}

TEST_F(LocalChannelTest, NobodyListeningOrAnsweringGivesNothing) {
    EXPECT_EQ(request(path, "a", 2000), std::nullopt);  // no socket file
    {
        // The listener closes at the end of the block, but its socket file remains, so the next
        // request finds a file that nobody listens on.
        Socket ended = listenAt(path);  // its file stays behind when it closes
    }
    ASSERT_TRUE(fs::exists(path));
    EXPECT_EQ(request(path, "a", 2000), std::nullopt);
    Socket deaf = listenAt(path);  // the leftover file is replaced
    ASSERT_TRUE(deaf.valid());
    // This one connects, but nothing accepts or answers it, so the 100 ms timeout returns nothing.
    EXPECT_EQ(request(path, "a", 100), std::nullopt);  // connected, never answered
}

TEST_F(LocalChannelTest, PathTooLongForASocketIsRefused) {
    // 200 characters of file name alone exceed the fixed sun_path field of sockaddr_un.
    const std::string tooLong = (dir / std::string(200, 'n')).string();
    EXPECT_FALSE(listenAt(tooLong).valid());
    EXPECT_EQ(request(tooLong, "a", 100), std::nullopt);
}

TEST_F(LocalChannelTest, OnlyAFolderPrivateToItsOwnerHoldsChannels) {
    const uid_t me = ::geteuid();
    const fs::path mine = dir / "mine";
    fs::create_directory(mine);
    fs::permissions(mine, fs::perms::owner_all);
    fs::create_directory_symlink(mine, dir / "link");
    std::ofstream(dir / "plain");
    struct Case {
        const char* name;
        fs::path folder;
        // A mode of none means the loop does not create the folder; the case uses what is already
        // there or nothing at all.
        fs::perms mode;  // set first unless none
        uid_t owner;
        bool usable;
    };
    const fs::perms keep = fs::perms::none;
    const Case cases[] = {
        {"private", mine, keep, me, true},
        {"missing, made private", dir / "new", keep, me, true},
        {"someone else's", mine, keep, me + 1, false},
        {"group may enter", dir / "g", fs::perms::owner_all | fs::perms::group_exec, me, false},
        {"anyone may write", dir / "o", fs::perms::all, me, false},
        {"link to a private one", dir / "link", keep, me, false},
        {"a file", dir / "plain", keep, me, false},
        {"parent missing", dir / "none" / "sub", keep, me, false},
    };
    for (const Case& c : cases) {
        if (c.mode != keep) {
            fs::create_directory(c.folder);
            fs::permissions(c.folder, c.mode);
        }
        const std::string problem = privateFolderProblem(c.folder.string(), c.owner);
        EXPECT_EQ(problem.empty(), c.usable) << c.name << ": " << problem;
    }
    // The "missing, made private" case must have created the folder with owner-only permissions.
    EXPECT_EQ(fs::status(dir / "new").permissions(), fs::perms::owner_all);
}

// A server of another user is not told the message, and another user's
// client is not served.
TEST_F(LocalChannelTest, EachEndRefusesAPeerOfAnotherUser) {
    // A uid one above our own stands for another user; nothing here has to run under it.
    const uid_t someoneElse = ::geteuid() + 1;
    Socket server = listenAt(path);
    auto refused = std::async(std::launch::async,
                              [&] { return request(path, "secret", 5000, 64, someoneElse); });
    std::string received;
    // The client refuses to send to a server it does not take to belong to someoneElse, so the
    // server sees the connection end with nothing read.
    EXPECT_EQ(serveOne(server, received, 1000), ReadState::Ended);
    EXPECT_EQ(received, "");
    EXPECT_EQ(refused.get(), std::nullopt);

    for (const uid_t peer : {::geteuid(), someoneElse}) {
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        // Copying one byte less than the field keeps its last byte zero from the
        // value-initialization, so the path stays terminated.
        path.copy(address.sun_path, sizeof address.sun_path - 1);
        Socket client(::socket(AF_UNIX, SOCK_STREAM, 0));
        ASSERT_EQ(::connect(client.fd(), reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
        Accepted accepted = acceptNext(server, peer);
        // A client of another user gets no connection, yet error stays 0: the refusal is not
        // reported as an accept error.
        EXPECT_EQ(accepted.connection.valid(), peer == ::geteuid());
        EXPECT_EQ(accepted.error, 0);
    }
}

}  // namespace
}  // namespace orvane::local_channel
