// Files as they arrive on USB sticks: damaged, edited by hand, or not files at
// all. Each either opens or fails with the read error; none crashes, and a
// failed save leaves the previous file intact.

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>

#include "rosterpad/document/jk_file.h"
#include "shared/gbk.h"
#include "shared/input_file.h"
#include "shared/scramble.h"
#include "tests/support/scratch_folder.h"

namespace orvane {
namespace {

namespace fs = std::filesystem;
using gbk::lit;

// Builds plain GBK INI text with a group count and one J and one Y entry for each group. Only
// group 1's J name comes from firstName; the others are "x" and "y". Callers scramble it with
// encodeJkFile.
std::string iniWithGroups(int groups, const std::string& firstName = "a") {
    std::string ini =
        lit("[参数]\r\n监考员组数=") + std::to_string(groups) + "\r\n" + lit("[数据]\r\n");
    for (int n = 1; n <= groups; ++n) {
        ini += std::to_string(n) + "J=" + (n == 1 ? firstName : "x") + "," + lit("男") + "\r\n";
        ini += std::to_string(n) + "Y=y," + lit("女") + "\r\n";
    }
    return ini;
}

// Expected result of one table row. error is compared only when opens is false.
struct Outcome {
    bool opens;
    ReadError error = ReadError::Unreadable;
};

struct BadInput {
    const char* what;
    std::string bytes;
    Outcome expected;
};

class BadInputTable : public ::testing::TestWithParam<BadInput> {};

// Each row must end in one of the two variant alternatives; a crash would take down the whole test
// process instead.
TEST_P(BadInputTable, OpensOrFailsCleanly) {
    const BadInput& c = GetParam();
    auto r = parseJkFile(c.bytes, 10081);
    if (c.expected.opens) {
        EXPECT_TRUE(std::holds_alternative<ExamDocument>(r)) << c.what;
    } else {
        ASSERT_TRUE(std::holds_alternative<ReadFailure>(r)) << c.what;
        EXPECT_EQ(std::get<ReadFailure>(r).error, c.expected.error) << c.what;
    }
}

// Skips three CRLF-ended lines and returns the fourth line without its closing CRLF. The file must
// end in CRLF.
std::string body(const std::string& file) {  // the fourth line
    std::size_t pos = 0;
    for (int i = 0; i < 3; ++i) pos = file.find("\r\n", pos) + 2;
    return file.substr(pos, file.size() - pos - 2);
}

// The notice lines are placeholders; the reader accepts any text there.
std::string withBody(const std::string& b) {
    return "1\r\n2\r\n3\r\n" + b + "\r\n";
}

// A valid three-group file, built once at namespace scope and shared by several rows.
const std::string kGood = encodeJkFile(iniWithGroups(3));

INSTANTIATE_TEST_SUITE_P(
    Files, BadInputTable,
    ::testing::Values(
        BadInput{"empty file", "", {false, ReadError::TooFewLines}},
        BadInput{"fewer than three lines", "a\r\nb", {false, ReadError::TooFewLines}},
        BadInput{"body of odd length: its last character is ignored",
                 withBody(body(kGood) + "F"),
                 {true}},
        BadInput{"lower-case body",
                 withBody([] {
                     // Lower-casing the hex body makes it unreadable as data, so hex digits must
                     // be upper case.
                     std::string b = body(kGood);
                     for (auto& ch : b)
                         ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
                     return b;
                 }()),
                 {false, ReadError::MissingData}},
        BadInput{"body that is not hex",
                 withBody("This is not hex at all, just words."),
                 {false, ReadError::MissingData}},
        BadInput{"body scrambled with another key",
                 withBody(scrambleToHex(iniWithGroups(3), 1)),
                 {false, ReadError::MissingData}},
        BadInput{"truncated body",
                 withBody(body(kGood).substr(0, body(kGood).size() - 40)),
                 {false, ReadError::MissingData}},
        BadInput{"huge counts",
                 encodeJkFile(lit("[参数]\r\n监考员组数=99999999\r\n考场数=2147483647\r\n")),
                 {false, ReadError::BadCounts}},
        BadInput{"count beyond int",
                 encodeJkFile(lit("[参数]\r\n监考员组数=99999999999999999999\r\n") +
                              iniWithGroups(37).substr(iniWithGroups(37).find("\r\n") + 2)),
                 {true}},  // not an integer: the default 37 applies
        BadInput{"negative counts",
                 encodeJkFile(lit("[参数]\r\n监考员组数=-5\r\n")),
                 {false, ReadError::BadCounts}},
        BadInput{"invalid GBK sequences in names",
                 encodeJkFile(iniWithGroups(2, "\xFF\x81\x20\x80")),
                 {true}},
        BadInput{"binary noise",
                 std::string("\0\x01\x02\r\n\xFF\xFE\r\n\r\n\x00\x00", 13),
                 {false, ReadError::MissingData}}));

// Not a row of the table: its 5 MB input would be built by every test process
// of this program, whichever test it runs.
TEST(BadInput, FiveMegabyteNameIsKeptWhole) {
    // 5u << 20 is 5,242,880 bytes of 'n' for group 1's first teacher; the length check below shows
    // none of it is cut.
    auto r = parseJkFile(encodeJkFile(iniWithGroups(2, std::string(5u << 20, 'n'))), 10081);
    ASSERT_TRUE(std::holds_alternative<ExamDocument>(r));
    EXPECT_EQ(std::get<ExamDocument>(r).teacher(1, 2).name.size(), 5u << 20);
}

class BadInputOnDisk : public ::testing::Test {
  protected:
    // scratch must stay declared before dir. Members are built in declaration order, so dir binds
    // to the path of an already constructed scratch.
    test_support::ScratchFolder scratch{"bad"};
    const fs::path& dir = scratch.path();
};

TEST_F(BadInputOnDisk, AFolderIsUnreadable) {
    // A directory is refused as Unreadable before any line count is tried.
    auto r = readJkFile(dir.string(), 10081);
    ASSERT_TRUE(std::holds_alternative<ReadFailure>(r));
    EXPECT_EQ(std::get<ReadFailure>(r).error, ReadError::Unreadable);
}

TEST_F(BadInputOnDisk, AFileWithoutReadPermissionIsUnreadable) {
    // The effective user 0 can read the file despite mode 0, so the test would not show anything.
    if (::geteuid() == 0) GTEST_SKIP() << "permissions do not bind root";
    const auto path = (dir / "locked.jk").string();
    ExamDocument doc = newDocument();
    ASSERT_FALSE(writeJkFile(doc, path, "t"));
    ::chmod(path.c_str(), 0);
    auto r = readJkFile(path, 10081);
    ASSERT_TRUE(std::holds_alternative<ReadFailure>(r));
    EXPECT_EQ(std::get<ReadFailure>(r).error, ReadError::Unreadable);
}

TEST_F(BadInputOnDisk, SavingWhereNoFileCanBeCreatedFailsAndKeepsTheDocument) {
    // /proc takes no new files, not even from root.
    ExamDocument doc = newDocument();
    doc.modified = true;
    // On failure the document is left as it was: still modified and still without a file path.
    const auto err = writeJkFile(doc, "/proc/orvane-test.jk", "t");
    ASSERT_TRUE(err.has_value());
    EXPECT_FALSE(err->message.empty());
    EXPECT_TRUE(doc.modified);
    EXPECT_TRUE(doc.filePath.empty());
}

TEST_F(BadInputOnDisk, ADiskThatFillsUpHalfwayKeepsTheOldFile) {
    const auto path = (dir / "exam.jk").string();
    ExamDocument doc = newDocument();
    doc.teacher(1, 2).name = lit("王芳");
    ASSERT_FALSE(writeJkFile(doc, path, "first"));
    const auto before = readWholeFile(path).bytes;

    doc.teacher(1, 2).name = lit("张伟");
    doc.modified = true;
    std::size_t written = 0;
    // Lets at most 100 bytes through in total, then fails with ENOSPC. For example, a 300-byte
    // write passes 100 bytes, and the next call returns -1. The save fails partway.
    AtomicFileWriter fullDisk([&](int fd, const char* data, std::size_t n) -> long {
        if (written >= 100) {
            errno = ENOSPC;
            return -1;
        }
        const std::size_t chunk = std::min<std::size_t>(n, 100 - written);
        written += chunk;
        return static_cast<long>(::write(fd, data, chunk));
    });
    // The failed save returns an error and leaves modified set and the save time unchanged.
    ASSERT_TRUE(writeJkFile(doc, path, "second", fullDisk).has_value());
    EXPECT_TRUE(doc.modified);
    EXPECT_EQ(doc.settings.saveTime, "first");
    // The file on disk is byte for byte what the first save wrote.
    EXPECT_EQ(readWholeFile(path).bytes, before);
    // Exactly one entry remains in the folder, so no partial temporary file is left behind.
    EXPECT_EQ(std::distance(fs::directory_iterator(dir), {}), 1);
}

// Not files, or files far too large to be invigilation files, are refused
// without being read; a pipe does not wait for a writer (the alarm turns a
// hang into a failure).
TEST_F(BadInputOnDisk, PipesAndOversizedFilesAreRefusedUnread) {
    const auto pipe = (dir / "pipe.jk").string();
    // A FIFO with no writer: a plain blocking open or read on it would wait.
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    const auto lines = (dir / "lines.jk").string();
    // One byte over maxInputFileBytes, all newlines, so only the size can reject it.
    ASSERT_FALSE(defaultFileWriter().write(lines, std::string(maxInputFileBytes + 1, '\n')));
    // /dev/zero never ends, so it must be refused without reading it to the end.
    for (const std::string& path : {pipe, lines, std::string("/dev/zero")}) {
        ::alarm(10);
        // The alarm set just before this call turns a hang into the process's default SIGALRM
        // exit, which fails the run. alarm(0) after it cancels the timer.
        auto r = readJkFile(path, 10081);
        ::alarm(0);
        ASSERT_TRUE(std::holds_alternative<ReadFailure>(r)) << path;
        EXPECT_EQ(std::get<ReadFailure>(r).error, ReadError::Unreadable) << path;
    }
}

// The bound leaves room for the largest table the reader takes: every group,
// every name and room name at its length limit.
TEST_F(BadInputOnDisk, TheLargestValidFileIsWithinTheBound) {
    ExamDocument doc = newDocument();
    // Every group, the exam name, each custom room name and each teacher name are set at their
    // maximum byte lengths.
    doc.settings.groupCount = kMaxGroupsInFile;
    doc.settings.consecutiveNumbering = false;
    doc.settings.examName = std::string(kExamNameMaxBytes, 'e');
    resizeRows(doc, kMaxGroupsInFile);
    doc.customRoomNames.assign(kMaxGroupsInFile, std::string(kCustomRoomNameMaxBytes, 'r'));
    for (int row = 1; row <= kMaxGroupsInFile; ++row) {
        doc.teacher(row, kSchoolAColumn) = {std::string(kTeacherNameMaxBytes, 'a'),
                                            SexMark::Female};
        doc.teacher(row, kSchoolBColumn) = {std::string(kTeacherNameMaxBytes, 'b'), SexMark::Male};
    }
    const auto path = (dir / "largest.jk").string();
    ASSERT_FALSE(writeJkFile(doc, path, "t"));
    // The largest valid file must stay under half the input bound.
    EXPECT_LT(fs::file_size(path), maxInputFileBytes / 2);
    auto r = readJkFile(path, 10081);
    ASSERT_TRUE(std::holds_alternative<ExamDocument>(r));
    // The last cell read back whole shows the reader takes the full table.
    EXPECT_EQ(std::get<ExamDocument>(r).teacher(kMaxGroupsInFile, kSchoolBColumn).name,
              std::string(kTeacherNameMaxBytes, 'b'));
}

}  // namespace
}  // namespace orvane
