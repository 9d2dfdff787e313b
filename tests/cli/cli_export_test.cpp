#include <gtest/gtest.h>

#include <filesystem>

#include "cli/command_registry.h"
#include "rosterpad/document/jk_file.h"
#include "rosterpad/tools/exports.h"
#include "shared/atomic_file.h"
#include "tests/cli/cli_run.h"
#include "tests/support/scratch_folder.h"
#include "tests/tools/tool_fixtures.h"

namespace orvane::cli {
namespace {

namespace fs = std::filesystem;

using testing::CliRun;
using testing::run;

using tools::fixtures::expected;

std::string saveJk(const std::string& dir, ExamDocument doc) {
    const std::string path = dir + "/exam.jk";
    EXPECT_FALSE(writeJkFile(doc, path, "2026/3/1 8:00:00"));
    return path;
}

TEST(CliExport, WritesWhatTheEditorExports) {
    const test_support::ScratchFolder scratch{"cli-export"};
    const std::string dir = scratch.string();
    const std::string jk = saveJk(dir, tools::fixtures::exportFixtureDoc());

    ASSERT_EQ(run({"export", jk, "--format", "txt", "-o", dir + "/t.txt"}).code, kExitOk);
    EXPECT_EQ(readWholeFile(dir + "/t.txt").bytes, expected("export.txt"));
    const CliRun csv = run({"export", "--format=csv", jk, "--output=" + dir + "/t.csv"});
    ASSERT_EQ(csv.code, kExitOk) << csv.err;
    EXPECT_EQ(readWholeFile(dir + "/t.csv").bytes, expected("export.csv"));

    const test_support::ScratchFolder pageScratch{"cli-export"};
    const std::string pageDir = pageScratch.string();
    const std::string htmlJk = saveJk(dir, tools::fixtures::exportFixtureHtmlDoc());
    ASSERT_EQ(run({"export", htmlJk, "-f", "html", "-o", pageDir + "/list.html"}).code, kExitOk);
    EXPECT_EQ(readWholeFile(pageDir + "/list.html").bytes, expected("export.html"));
    EXPECT_EQ(readWholeFile(pageDir + "/WBanner.jpg").bytes, std::string(tools::bannerJpeg()));
}

TEST(CliExport, UsageErrorsAndFailures) {
    const test_support::ScratchFolder scratch{"cli-export"};
    const std::string dir = scratch.string();
    const std::string jk = saveJk(dir, tools::fixtures::exportFixtureDoc());
    const std::string out = dir + "/out.txt";
    const std::vector<std::vector<std::string>> usage = {
        {"export"},
        {"export", jk},
        {"export", jk, "-o", out},
        {"export", jk, "--format", "pdf", "-o", out},
        {"export", jk, "--format", "txt"},
        {"export", jk, "--format", "txt", "-o"},
        {"export", jk, jk, "--format", "txt", "-o", out},
        {"export", jk, "--format", "txt", "--format", "csv", "-o", out},
        {"export", jk, "--format", "txt", "-o", out, "--bogus"},
    };
    for (const auto& args : usage) {
        const CliRun r = run(args);
        EXPECT_EQ(r.code, kExitUsage) << args.size();
        EXPECT_FALSE(r.err.empty());
    }
    EXPECT_FALSE(fs::exists(out));

    const CliRun help = run({"export", "--help"});
    EXPECT_EQ(help.code, kExitOk);
    EXPECT_NE(help.out.find("Usage: orvane export FILE.jk --format txt|csv|html -o OUT"),
              std::string::npos);

    const CliRun missing = run({"export", dir + "/missing.jk", "--format", "txt", "-o", out});
    EXPECT_EQ(missing.code, kExitFailure);
    EXPECT_NE(missing.err.find("missing.jk"), std::string::npos);

    ASSERT_FALSE(defaultFileWriter().write(dir + "/short.jk", "one\r\ntwo\r\n"));
    EXPECT_EQ(run({"export", dir + "/short.jk", "--format", "csv", "-o", out}).code, kExitFailure);

    EXPECT_EQ(run({"export", jk, "--format", "txt", "-o", dir + "/no/such/folder/out.txt"}).code,
              kExitFailure);
    EXPECT_FALSE(fs::exists(out));
}

}  // namespace
}  // namespace orvane::cli
