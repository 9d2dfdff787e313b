/*
 * Runs the orvane command line in-process for help, usage errors, encode and decode, and checks
 * their exit codes and messages. encode must turn a UTF-8 INI text into exactly the bytes the
 * editor writes, and decode must give that text back. Text with no GBK form, a control character,
 * an unreadable input, a standard output that refuses writes, or a file that is not a regular file
 * must each end with kExitFailure. Where an output is named, it must be left unwritten.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <ostream>
#include <streambuf>

#include "cli/command_registry.h"
#include "rosterpad/document/jk_file.h"
#include "shared/atomic_file.h"
#include "shared/gbk.h"
#include "tests/cli/cli_run.h"
#include "tests/support/scratch_folder.h"

namespace orvane::cli {
namespace {

using testing::CliRun;
using testing::run;

// defaultFileWriter().write returns a false value on success.
void writeText(const std::string& path, std::string_view text) {
    ASSERT_FALSE(defaultFileWriter().write(path, text));
}

TEST(Cli, HelpAndUsageErrors) {
    EXPECT_EQ(run({"--help"}).code, kExitOk);
    EXPECT_NE(run({"--help"}).out.find("decode"), std::string::npos);
    EXPECT_EQ(run({}).code, kExitUsage);
    EXPECT_EQ(run({"frobnicate"}).code, kExitUsage);
    EXPECT_EQ(run({"decode"}).code, kExitUsage);
    EXPECT_EQ(run({"decode", "a", "b"}).code, kExitUsage);
    EXPECT_EQ(run({"encode", "--bogus", "a", "b"}).code, kExitUsage);
    const CliRun help = run({"encode", "--help"});
    EXPECT_EQ(help.code, kExitOk);
    EXPECT_NE(help.out.find("Usage: orvane encode INI OUT.jk"), std::string::npos);
}

TEST(Cli, EncodeWritesWhatTheEditorWritesAndDecodeReadsItBack) {
    // A GBK exam name, a teacher whose name holds a full-width blank, and custom numbering give an
    // INI text with non-ASCII values and a changed numbering setting.
    ExamDocument doc = newDocument();
    doc.settings.examName = gbk::lit("二〇二六年春季期中考试");
    doc.teacher(1, 2) = {gbk::lit("王　芳"), SexMark::Female};
    doc.settings.consecutiveNumbering = false;
    const std::string ini = buildIniText(doc, gbk::lit("2026/3/1 8:00:00"));
    const std::string iniUtf8 = gbk::toUtf8(ini);
    const test_support::ScratchFolder scratch{"cli"};

    // LF line ends and no last line end: encode turns them into the editor's CR LF.
    std::string lf;
    // Drops every CR and then the final LF that the text from buildIniText ends with.
    for (char c : iniUtf8)
        if (c != '\r') lf += c;
    lf.pop_back();
    writeText(scratch.file("in.ini"), lf);
    const CliRun enc = run({"encode", scratch.file("in.ini"), scratch.file("out.jk")});
    ASSERT_EQ(enc.code, kExitOk) << enc.err;
    // encode reads UTF-8 and stores GBK, so its output must equal encodeJkFile of the original GBK
    // text with CR LF line ends.
    EXPECT_EQ(readWholeFile(scratch.file("out.jk")).bytes, encodeJkFile(ini));

    const CliRun dec = run({"decode", scratch.file("out.jk")});
    ASSERT_EQ(dec.code, kExitOk) << dec.err;
    // decode prints the body as UTF-8, with the CR LF line ends the editor wrote.
    EXPECT_EQ(dec.out, iniUtf8);
}

TEST(Cli, ReportsUnreadableFilesAndTextWithoutGbkForm) {
    const test_support::ScratchFolder scratch{"cli"};
    const CliRun missing = run({"decode", scratch.file("missing.jk")});
    EXPECT_EQ(missing.code, kExitFailure);
    EXPECT_NE(missing.err.find("missing.jk"), std::string::npos);

    writeText(scratch.file("short.jk"), "one\r\ntwo\r\n");
    EXPECT_EQ(run({"decode", scratch.file("short.jk")}).code, kExitFailure);

    writeText(scratch.file("emoji.ini"), "[参数]\n考试名称=😀\n");
    const CliRun enc = run({"encode", scratch.file("emoji.ini"), scratch.file("emoji.jk")});
    EXPECT_EQ(enc.code, kExitFailure);
    // The message names the character that has no GBK form, with its code point in lower-case hex.
    EXPECT_NE(enc.err.find("U+1f600"), std::string::npos);
    EXPECT_FALSE(std::filesystem::exists(scratch.file("emoji.jk")));
}

TEST(Cli, EncodeRefusesControlCharactersAFileCannotKeep) {
    const test_support::ScratchFolder scratch{"cli"};
    struct Case {
        const char* what;
        std::string_view text;
        const char* said;
    };
    using namespace std::string_view_literals;
    const Case cases[] = {
        {"NUL in a name", "[数据]\n1J=王\0五,男\n"sv, "line 2: U+0000"},
        {"TAB in a value", "[参数]\r\n考试名称=a\tb\r\n"sv, "line 2: U+0009"},
    };
    for (const Case& c : cases) {
        writeText(scratch.file("in.ini"), c.text);
        const CliRun enc = run({"encode", scratch.file("in.ini"), scratch.file("out.jk")});
        EXPECT_EQ(enc.code, kExitFailure) << c.what;
        EXPECT_NE(enc.err.find(c.said), std::string::npos) << c.what << ": " << enc.err;
        EXPECT_FALSE(std::filesystem::exists(scratch.file("out.jk"))) << c.what;
    }
}

// Standard output on a full disk (as "> /dev/full"): every write fails.
class FullOutput : public std::streambuf {
  protected:
    int overflow(int) override { return traits_type::eof(); }
    std::streamsize xsputn(const char*, std::streamsize) override { return 0; }
};

TEST(Cli, FailsWhenStandardOutputCannotBeWritten) {
    const test_support::ScratchFolder scratch{"cli"};
    ExamDocument doc = newDocument();
    ASSERT_FALSE(writeJkFile(doc, scratch.file("a.jk"), "t"));
    const std::vector<std::vector<std::string>> commands = {
        {"--help"},
        {"decode", scratch.file("a.jk")},
        {"check", scratch.file("a.jk")},
        {"decode", "--help"},
    };
    for (const auto& args : commands) {
        FullOutput full;
        std::ostream out(&full);
        std::ostringstream err;
        // Even --help must report a failed write to standard output instead of exiting with
        // kExitOk.
        EXPECT_EQ(runCli(args, {out, err}), kExitFailure) << args[0];
        EXPECT_NE(err.str().find("standard output"), std::string::npos) << args[0];
    }
}

// A pipe or a device given as the file is refused at once, never waited on.
TEST(Cli, RefusesFilesThatAreNotRegularFiles) {
    const test_support::ScratchFolder scratch{"cli"};
    const std::string pipe = scratch.file("pipe.jk");
    // Opening a named pipe with no writer blocks, and /dev/zero never ends, so both must be
    // refused before any read.
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    for (const std::string& file : {pipe, std::string("/dev/zero")}) {
        for (const std::vector<std::string>& args :
             {std::vector<std::string>{"decode", file},
              {"check", file},
              {"draw", file},
              {"export", file, "--format", "txt", "-o", scratch.file("out.txt")},
              {"encode", file, scratch.file("out.jk")}}) {
            ::alarm(10);  // a read that blocks fails the test instead of hanging it
            const CliRun r = run(args);
            ::alarm(0);
            EXPECT_EQ(r.code, kExitFailure) << args[0] << " " << file;
            // The message may go to either stream, so both are searched.
            EXPECT_NE((r.err + r.out).find("not a regular file"), std::string::npos) << args[0];
        }
    }
}

}  // namespace
}  // namespace orvane::cli
