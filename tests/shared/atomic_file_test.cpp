/*
 * Tests AtomicFileWriter together with readWholeFile and readInputFile. A failed or refused write
 * must keep the old file and leave no temporary in its folder, a replaced file keeps its
 * permissions, and writes go through symbolic links to their target. A leftover temporary from a
 * killed save of the same file is removed on the next save. Reads must refuse pipes, devices,
 * folders, missing files and files over a size bound, and must not block on a pipe.
 */
#include "shared/atomic_file.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <thread>

#include "shared/input_file.h"
#include "tests/support/scratch_folder.h"

namespace orvane {
namespace {

namespace fs = std::filesystem;

class AtomicFileTest : public ::testing::Test {
  protected:
    std::string path(const char* name) const { return scratch.file(name); }
    std::size_t fileCount() const {
        // Counts every entry in the scratch folder, dot-named temporaries included, so a count of
        // one shows only the target file is there.
        return static_cast<std::size_t>(std::distance(fs::directory_iterator(dir), {}));
    }
    test_support::ScratchFolder scratch{"atomic"};
    // Declared after scratch, so the reference binds to a folder that already exists; swapping the
    // two declarations would bind it to a member not yet constructed.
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
    // The injected write call writes half of what it is given the first time, then fails every
    // later call with ENOSPC, so the save stops partway.
    AtomicFileWriter failing([&](int fd, const char* data, std::size_t n) -> long {
        if (++calls > 1) {
            errno = ENOSPC;
            return -1;
        }
        return static_cast<long>(::write(fd, data, n / 2));
    });
    const auto err = failing.write(path("a.jk"), "new contents that do not fit");
    ASSERT_TRUE(err.has_value());
    // The error message carries the system's text for ENOSPC.
    EXPECT_NE(err->message.find("No space"), std::string::npos);
    // The old bytes survive, and the count of one shows the half-written temporary was removed.
    EXPECT_EQ(readWholeFile(path("a.jk")).bytes, "old contents");
    EXPECT_EQ(fileCount(), 1u);
}

TEST_F(AtomicFileTest, KeepsThePermissionsOfTheReplacedFile) {
    AtomicFileWriter w;
    ASSERT_FALSE(w.write(path("a.jk"), "x"));
    // Mode 0640; the second write must give the replacement this same mode.
    fs::permissions(path("a.jk"),
                    fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    ASSERT_FALSE(w.write(path("a.jk"), "y"));
    EXPECT_EQ(fs::status(path("a.jk")).permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
}

TEST_F(AtomicFileTest, ReportsMissingFolderAndFolderTargets) {
    AtomicFileWriter w;
    EXPECT_TRUE(w.write(path("no/such/folder.jk"), "x").has_value());
    fs::create_directories(dir / "sub");
    // A folder at the target path is refused and left in place.
    EXPECT_TRUE(w.write(path("sub"), "x").has_value());
    EXPECT_TRUE(fs::is_directory(dir / "sub"));
    EXPECT_FALSE(readWholeFile(path("sub")).ok());
    EXPECT_FALSE(readWholeFile(path("missing")).ok());
}

TEST_F(AtomicFileTest, RefusesFilesOverTheLimit) {
    AtomicFileWriter w;
    ASSERT_FALSE(w.write(path("big"), std::string(1000, 'x')));
    // The second argument is a byte limit a file may reach but not exceed: the 1000-byte file
    // fails at 999 and passes at 1000.
    EXPECT_FALSE(readWholeFile(path("big"), 999).ok());
    EXPECT_TRUE(readWholeFile(path("big"), 1000).ok());
}

// Runs work in a child process; true when it ends within the time. A read
// that blocks shows as a child still running, which is then killed.
bool finishesWithin(std::chrono::milliseconds limit, const std::function<void()>& work) {
    const pid_t child = ::fork();
    // The child ends with _exit, so it runs no atexit handlers or static destructors that belong
    // to the parent's test run.
    if (child == 0) {
        work();
        ::_exit(0);
    }
    const auto until = std::chrono::steady_clock::now() + limit;
    while (std::chrono::steady_clock::now() < until) {
        int status = 0;
        // With WNOHANG, waitpid returns the child's pid only once the child has ended; otherwise
        // the loop sleeps 10 ms and asks again until the limit.
        if (::waitpid(child, &status, WNOHANG) == child) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    ::kill(child, SIGKILL);
    ::waitpid(child, nullptr, 0);
    // The child is killed and reaped before false is returned, so no blocked process or zombie
    // outlives the test.
    return false;
}

TEST_F(AtomicFileTest, ReadsOnlyRegularFilesAndNeverBlocks) {
    // The pipe has no writer, so opening it for reading in blocking mode would wait forever; the
    // child must end within 5 s.
    ASSERT_EQ(::mkfifo(path("pipe.jk").c_str(), 0600), 0);
    EXPECT_TRUE(
        finishesWithin(std::chrono::seconds(5), [&] { (void)readInputFile(path("pipe.jk")); }));
    struct Case {
        std::string path;
        FileProblem problem;
    };
    fs::create_directories(dir / "folder.jk");
    for (const Case& c : {Case{path("pipe.jk"), FileProblem::NotRegularFile},
                          Case{"/dev/null", FileProblem::NotRegularFile},
                          Case{path("folder.jk"), FileProblem::NotRegularFile},
                          Case{path("missing.jk"), FileProblem::SystemError}}) {
        const ReadResult r = readInputFile(c.path);
        EXPECT_FALSE(r.ok()) << c.path;
        EXPECT_EQ(r.error.problem, c.problem) << c.path;
        // An explanatory text is expected for every problem except SystemError, which gets none.
        EXPECT_EQ(fileProblemText(r.error).empty(), c.problem == FileProblem::SystemError)
            << c.path;
    }
}

TEST_F(AtomicFileTest, InputFilesOverTheBoundAreRefusedUnread) {
    AtomicFileWriter w;
    // maxInputFileBytes is inclusive: a file of exactly that size is read, and one byte more gives
    // TooLarge.
    ASSERT_FALSE(w.write(path("at.jk"), std::string(maxInputFileBytes, '\n')));
    ASSERT_FALSE(w.write(path("over.jk"), std::string(maxInputFileBytes + 1, '\n')));
    EXPECT_TRUE(readInputFile(path("at.jk")).ok());
    const ReadResult over = readInputFile(path("over.jk"));
    EXPECT_FALSE(over.ok());
    EXPECT_EQ(over.error.problem, FileProblem::TooLarge);
}

// Every refusal leaves the file as it was, byte for byte, and no temporary.
TEST_F(AtomicFileTest, RefusesFilesItMayNotReplace) {
    struct Case {
        const char* name;
        std::function<bool(const std::string&)> prepare;  // false: cannot be set up here
        FileProblem problem;
    };
    const auto writeOld = [](const std::string& p) {
        std::ofstream(p, std::ios::binary) << "old bytes";
    };
    const Case cases[] = {
        {"read-only",
         [&](const std::string& p) {
             writeOld(p);
             // 0444 makes the file read-only for everyone, the owner included.
             return ::chmod(p.c_str(), 0444) == 0;
         },
         FileProblem::ReadOnly},
        {"another user's",
         [&](const std::string& p) {
             writeOld(p);
             // Hands the file to an owner id other than the test's own; only root succeeds, and
             // for anyone else prepare returns false and the case is skipped.
             return ::chown(p.c_str(), ::geteuid() + 4242, static_cast<gid_t>(-1)) == 0;
         },
         FileProblem::OwnedByAnotherUser},
        {"a pipe", [](const std::string& p) { return ::mkfifo(p.c_str(), 0600) == 0; },
         FileProblem::NotRegularFile},
        {"a link to a read-only file",
         [&](const std::string& p) {
             writeOld(p + ".real");
             // The link itself is a writable path but its target is not, so the refusal has to
             // look through the link to the real file.
             return ::chmod((p + ".real").c_str(), 0444) == 0 &&
                    ::symlink((p + ".real").c_str(), p.c_str()) == 0;
         },
         FileProblem::ReadOnly},
    };
    AtomicFileWriter w;
    for (const Case& c : cases) {
        test_support::ScratchFolder folder{"refuse"};
        const std::string target = folder.file("a.jk");
        if (!c.prepare(target)) {
            // Only root may give a file to another user.
            if (::geteuid() == 0) ADD_FAILURE() << c.name << ": cannot be set up";
            continue;
        }
        // Entries before the write, to show afterwards that no temporary stays behind.
        const auto before = std::distance(fs::directory_iterator(folder.path()), {});
        struct stat old {};
        // lstat examines the path itself, so a link is compared as a link rather than as its
        // target.
        ASSERT_EQ(::lstat(target.c_str(), &old), 0);
        const auto err = w.write(target, "new bytes");
        ASSERT_TRUE(err.has_value()) << c.name;
        EXPECT_EQ(err->problem, c.problem) << c.name;
        EXPECT_FALSE(fileProblemText(*err).empty()) << c.name;
        struct stat now {};
        ASSERT_EQ(::lstat(target.c_str(), &now), 0);
        // The same inode and mode show that nothing was renamed over the path.
        EXPECT_EQ(now.st_ino, old.st_ino) << c.name;
        EXPECT_EQ(now.st_mode, old.st_mode) << c.name;
        // Contents are read back only for regular files and links; reading the pipe would wait for
        // a writer.
        if (S_ISREG(old.st_mode) || S_ISLNK(old.st_mode)) {
            std::ifstream in(target, std::ios::binary);
            EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "old bytes") << c.name;
        }
        EXPECT_EQ(std::distance(fs::directory_iterator(folder.path()), {}), before) << c.name;
    }
}

// A link (say to a file on a USB stick) keeps pointing at its file, which gets
// the new bytes; a link to a file not yet there creates it.
TEST_F(AtomicFileTest, WritesThroughLinks) {
    test_support::ScratchFolder stick{"stick"};
    fs::create_directories(stick.path() / "exams");
    const std::string real = stick.file("exams/a.jk");
    std::ofstream(real, std::ios::binary) << "old";
    ::chmod(real.c_str(), 0640);
    struct Case {
        const char* link;
        std::string to;
    };
    // A folder link in the scratch folder points at the stick's exams folder, for the last case
    // and the dangling link.
    fs::create_directory_symlink(stick.path() / "exams", dir / "exams");
    // Four ways to reach the same real file: an absolute link, a relative one, a link to another
    // link, and a link through the folder link.
    const Case cases[] = {
        {"absolute.jk", real},
        {"relative.jk", fs::relative(real, dir).string()},
        {"chain.jk", "absolute.jk"},
        {"through-folder-link.jk", "exams/a.jk"},
    };
    AtomicFileWriter w;
    for (const Case& c : cases) {
        ASSERT_EQ(::symlink(c.to.c_str(), path(c.link).c_str()), 0) << c.link;
        const std::string bytes = std::string("via ") + c.link;
        ASSERT_FALSE(w.write(path(c.link), bytes)) << c.link;
        // The link stays a link and is not replaced by a regular file.
        EXPECT_TRUE(fs::is_symlink(path(c.link))) << c.link;
        EXPECT_EQ(readInputFile(real).bytes, bytes) << c.link;
        // The real file's 0640 mode survives every write.
        EXPECT_EQ(fs::status(real).permissions() & fs::perms::all,
                  fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    }
    // The dangling link resolves through the folder link, and writing to it must create its
    // missing target on the stick.
    ASSERT_EQ(::symlink("exams/new.jk", path("dangling.jk").c_str()), 0);
    ASSERT_FALSE(w.write(path("dangling.jk"), "fresh"));
    EXPECT_EQ(readInputFile(stick.file("exams/new.jk")).bytes, "fresh");
    // Only the real files and the links: no temporary left in either folder.
    EXPECT_EQ(std::distance(fs::directory_iterator(stick.path() / "exams"), {}), 2);
}

TEST_F(AtomicFileTest, ASaveRemovesTheTemporaryLeftByAKilledSaveOfTheSameFile) {
    AtomicFileWriter w;
    ASSERT_FALSE(w.write(path("a.jk"), "old"));
    // Two leftover temporaries, one named for a.jk and one for b.jk; the save of a.jk must remove
    // only its own.
    std::ofstream(path(".a.jk.orvane-tmp-k1ll3d"), std::ios::binary) << "half";
    std::ofstream(path(".b.jk.orvane-tmp-k1ll3d"), std::ios::binary) << "another file's";
    ASSERT_FALSE(w.write(path("a.jk"), "new"));
    EXPECT_FALSE(fs::exists(path(".a.jk.orvane-tmp-k1ll3d")));
    EXPECT_TRUE(fs::exists(path(".b.jk.orvane-tmp-k1ll3d")));
    EXPECT_EQ(readInputFile(path("a.jk")).bytes, "new");
}

}  // namespace
}  // namespace orvane
