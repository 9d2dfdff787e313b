/*
 * Checks appendLine, which adds one newline-ended line to a file and creates the file with
 * owner-only permissions. It refuses text that is not exactly one such line, and paths that are
 * links, pipes or empty; each refusal shown leaves the file's bytes as they were.
 */
#include "shared/append_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>

#include "tests/support/scratch_folder.h"

namespace orvane {
namespace {

TEST(AppendLine, AppendsWholeLinesToAPrivateFile) {
    const test_support::ScratchFolder scratch{"append"};
    const std::string log = scratch.file("draws.log");
    // A false result means success; an error carries a FileProblem.
    ASSERT_FALSE(appendLine(log, "one\n"));
    ASSERT_FALSE(appendLine(log, "two\n"));
    EXPECT_EQ(readWholeFile(log).bytes, "one\ntwo\n");
    struct stat st {};
    ASSERT_EQ(::stat(log.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u);

    // An empty text, a text with no final newline and a text of two lines are all refused, and the
    // file keeps its two lines.
    for (const char* notALine : {"", "no end", "two\nlines\n"}) {
        EXPECT_TRUE(appendLine(log, notALine)) << notALine;
    }
    EXPECT_EQ(readWholeFile(log).bytes, "one\ntwo\n");
}

TEST(AppendLine, RefusesLinksFoldersAndPipes) {
    const test_support::ScratchFolder scratch{"append"};
    const std::string target = scratch.file("target");
    ASSERT_FALSE(appendLine(target, "kept\n"));
    std::filesystem::create_symlink(target, scratch.file("link"));
    ASSERT_EQ(::mkfifo(scratch.file("pipe").c_str(), 0600), 0);
    for (const char* name : {"link", "pipe", ""}) {
        const auto error = appendLine(scratch.file(name), "x\n");
        ASSERT_TRUE(error) << name;
    }
    EXPECT_EQ(appendLine(scratch.file("pipe"), "x\n")->problem, FileProblem::NotRegularFile);
    EXPECT_EQ(readWholeFile(target).bytes, "kept\n");
}

}  // namespace
}  // namespace orvane
