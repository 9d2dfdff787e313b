#include "shared/atomic_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "tests/support/scratch_folder.h"

namespace orvane {
namespace {

namespace fs = std::filesystem;

class AtomicFileTest : public ::testing::Test {
protected:
    std::string path(const char* name) const { return scratch.file(name); }
    std::size_t fileCount() const {
        return static_cast<std::size_t>(std::distance(fs::directory_iterator(dir), {}));
    }
    test_support::ScratchFolder scratch{"atomic"};
    const fs::path& dir = scratch.path();
};

TEST_F(AtomicFileTest, WritesAndReplaces) {
    AtomicFileWriter w;
    ASSERT_FALSE(w.write(path("a.jk"), "first"));
    ASSERT_FALSE(w.write(path("a.jk"), "second"));
    EXPECT_EQ(readWholeFile(path("a.jk")).bytes, "second");
    EXPECT_EQ(fileCount(), 1u);
}

TEST_F(AtomicFileTest, FailingHalfwayKeepsTheOldFileAndLeavesNoTemporary) {
    AtomicFileWriter good;
    ASSERT_FALSE(good.write(path("a.jk"), "old contents"));
    int calls = 0;
    AtomicFileWriter failing([&](int fd, const char* data, std::size_t n) -> long {
        if (++calls > 1) {
            errno = ENOSPC;
            return -1;
        }
        return static_cast<long>(::write(fd, data, n / 2));
    });
    const auto err = failing.write(path("a.jk"), "new contents that do not fit");
    ASSERT_TRUE(err.has_value());
    EXPECT_NE(err->message.find("No space"), std::string::npos);
    EXPECT_EQ(readWholeFile(path("a.jk")).bytes, "old contents");
    EXPECT_EQ(fileCount(), 1u);
}

TEST_F(AtomicFileTest, KeepsThePermissionsOfTheReplacedFile) {
    AtomicFileWriter w;
    ASSERT_FALSE(w.write(path("a.jk"), "x"));
    fs::permissions(path("a.jk"), fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    ASSERT_FALSE(w.write(path("a.jk"), "y"));
    EXPECT_EQ(fs::status(path("a.jk")).permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
}

TEST_F(AtomicFileTest, ReportsMissingFolderAndFolderTargets) {
    AtomicFileWriter w;
    EXPECT_TRUE(w.write(path("no/such/folder.jk"), "x").has_value());
    fs::create_directories(dir / "sub");
    EXPECT_TRUE(w.write(path("sub"), "x").has_value());
    EXPECT_TRUE(fs::is_directory(dir / "sub"));
    EXPECT_FALSE(readWholeFile(path("sub")).ok());
    EXPECT_FALSE(readWholeFile(path("missing")).ok());
}

TEST_F(AtomicFileTest, RefusesFilesOverTheLimit) {
    AtomicFileWriter w;
    ASSERT_FALSE(w.write(path("big"), std::string(1000, 'x')));
    EXPECT_FALSE(readWholeFile(path("big"), 999).ok());
    EXPECT_TRUE(readWholeFile(path("big"), 1000).ok());
}

}  // namespace
}  // namespace orvane
