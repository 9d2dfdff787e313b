#include "shared/local_channel.h"

#include <gtest/gtest.h>
#include <poll.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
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
        pollfd p{server.fd(), POLLIN, 0};
        EXPECT_EQ(::poll(&p, 1, 5000), 1);
        Socket connection = acceptFrom(server);
        EXPECT_TRUE(connection.valid());
        for (;;) {
            pollfd c{connection.fd(), POLLIN, 0};
            ::poll(&c, 1, 5000);
            const ReadState state = readAvailable(connection, message, limit);
            if (state == ReadState::Ended) writeReply(connection, "ok");
            if (state != ReadState::More) return state;
        }
    }

    test_support::ScratchFolder scratch{"channel"};
    const fs::path& dir = scratch.path();
    std::string path = scratch.file("s.sock");
};

TEST_F(LocalChannelTest, MessageArrivesWholeAndTheReplyComesBack) {
    Socket server = listenAt(path);
    ASSERT_TRUE(server.valid());
    EXPECT_EQ(fs::status(path).permissions() & (fs::perms::group_all | fs::perms::others_all),
              fs::perms::none);
    // Larger than one socket buffer, with zero bytes and GBK text inside.
    std::string sent(300000, 'x');
    sent += std::string("\0\xbf\xbc\xb3\xa1.jk\0", 8);
    auto reply = std::async(std::launch::async, [&] { return request(path, sent, 5000); });
    std::string received;
    EXPECT_EQ(serveOne(server, received, 1u << 20), ReadState::Ended);
    EXPECT_EQ(received, sent);
    EXPECT_EQ(reply.get(), std::optional<std::string>("ok"));
}

TEST_F(LocalChannelTest, MessageOverTheLimitFailsAndGetsNoReply) {
    Socket server = listenAt(path);
    auto reply = std::async(std::launch::async,
                            [&] { return request(path, std::string(100000, 'x'), 5000); });
    std::string received;
    EXPECT_EQ(serveOne(server, received, 1000), ReadState::Failed);
    server = Socket();
    EXPECT_EQ(reply.get(), std::nullopt);
}

TEST_F(LocalChannelTest, NobodyListeningOrAnsweringGivesNothing) {
    EXPECT_EQ(request(path, "a", 2000), std::nullopt);  // no socket file
    {
        Socket ended = listenAt(path);  // its file stays behind when it closes
    }
    ASSERT_TRUE(fs::exists(path));
    EXPECT_EQ(request(path, "a", 2000), std::nullopt);
    Socket deaf = listenAt(path);  // the leftover file is replaced
    ASSERT_TRUE(deaf.valid());
    EXPECT_EQ(request(path, "a", 100), std::nullopt);  // connected, never answered
}

TEST_F(LocalChannelTest, PathTooLongForASocketIsRefused) {
    const std::string tooLong = (dir / std::string(200, 'n')).string();
    EXPECT_FALSE(listenAt(tooLong).valid());
    EXPECT_EQ(request(tooLong, "a", 100), std::nullopt);
}

}  // namespace
}  // namespace orvane::local_channel
