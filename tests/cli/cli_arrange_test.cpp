/*
 * Runs orvane arrange and orvane duplicates in-process against invigilation files saved in a
 * scratch folder. It reads the written files back and compares their columns with fixed orders, or
 * with what the editor's random tools give for the same seed. Usage errors must exit with
 * kExitUsage and write nothing. The duplicates report and its exit codes are pinned: 1 when a name
 * repeats, 0 when none does, and 2 for usage or trouble.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <streambuf>
#include <variant>

#include "cli/command_registry.h"
#include "rosterpad/document/jk_file.h"
#include "rosterpad/tools/random_tools.h"
#include "shared/atomic_file.h"
#include "tests/cli/cli_run.h"
#include "tests/support/scratch_folder.h"
#include "tests/tools/tool_fixtures.h"

namespace orvane::cli {
namespace {

namespace fs = std::filesystem;

using testing::CliRun;
using testing::run;
using namespace tools::fixtures;

// The fixed save time lets the tests see whether arrange stamps its own time on the file it
// writes; writeJkFile returns a false value on success.
std::string saveJk(const std::string& path, ExamDocument doc) {
    EXPECT_FALSE(writeJkFile(doc, path, "2026/3/1 8:00:00"));
    return path;
}

// A file that does not parse records a failure and yields an empty document, so the comparisons
// after it fail instead of reading a variant that holds no document.
ExamDocument readBack(const std::string& path) {
    auto parsed = readJkFile(path, ExamSettings{}.startNumber);
    EXPECT_TRUE(std::holds_alternative<ExamDocument>(parsed)) << path;
    return std::holds_alternative<ExamDocument>(parsed) ? std::get<ExamDocument>(parsed)
                                                        : ExamDocument{};
}

// Five names a column with every sex mark, so both sorting by surname reading and grouping by sex
// change the order.
const std::vector<Entry> kSchoolA = {
    {"张三", M}, {"曾伟", U}, {"陈静", F}, {"单丽", U}, {"李强", M}};
const std::vector<Entry> kSchoolB = {
    {"王芳", F}, {"赵六", M}, {"钱七", U}, {"孙八", F}, {"周九", M}};

TEST(CliArrange, SortsBySurnameReadingAndSavesAsTheEditor) {
    const test_support::ScratchFolder scratch{"cli-arrange"};
    const std::string jk = saveJk(scratch.file("in.jk"), docWithColumns(kSchoolA, kSchoolB));
    const auto before = readWholeFile(jk).bytes;

    const CliRun r = run({"arrange", jk, "--sort", "pinyin", "--column", "a", "--sex", "none", "-o",
                          scratch.file("out.jk")});
    ASSERT_EQ(r.code, kExitOk) << r.err;
    EXPECT_EQ(readWholeFile(jk).bytes, before);
    const ExamDocument out = readBack(scratch.file("out.jk"));
    // 陈 Chén, 李 Lǐ, 单 Shàn, 曾 Zēng, 张 Zhāng.
    EXPECT_EQ(
        column(out, 2),
        (std::vector<Entry>{{"陈静", F}, {"李强", M}, {"单丽", U}, {"曾伟", U}, {"张三", M}}));
    // Only column a (index 2) is sorted; column b (index 3) keeps its input order.
    EXPECT_EQ(column(out, 3), kSchoolB);
    EXPECT_NE(out.settings.saveTime, "2026/3/1 8:00:00");

    // Women first, descending, both columns each on its own, into the file itself.
    ASSERT_EQ(run({"arrange", jk, "--sort=pinyin", "--order", "desc", "-o", jk}).code, kExitOk);
    const ExamDocument same = readBack(jk);
    // Each column is grouped women, men, unknown, and each group descends by reading: 张 Zhāng
    // before 李 Lǐ and 曾 Zēng before 单 Shàn; in column b, 王 comes before 孙 and 周 Zhōu before 赵
    // Zhào.
    EXPECT_EQ(
        column(same, 2),
        (std::vector<Entry>{{"陈静", F}, {"张三", M}, {"李强", M}, {"曾伟", U}, {"单丽", U}}));
    EXPECT_EQ(
        column(same, 3),
        (std::vector<Entry>{{"王芳", F}, {"孙八", F}, {"周九", M}, {"赵六", M}, {"钱七", U}}));
}

TEST(CliArrange, ASeedRepeatsTheEditorsRandomToolsExactly) {
    const test_support::ScratchFolder scratch{"cli-arrange"};
    const ExamDocument original = docWithColumns(kSchoolA, kSchoolB);
    const std::string jk = saveJk(scratch.file("in.jk"), original);
    // target and mode are what runRandomTool takes for the case's options; womenFirst is false
    // only for --sex men-first.
    struct Case {
        std::vector<std::string> options;
        int target;
        tools::RandomMode mode;
        bool womenFirst;
    };
    const std::vector<Case> cases = {
        {{"--shuffle", "--column", "b", "--sex", "men-first"},
         3,
         tools::RandomMode::SameSex,
         false},
        {{"--shuffle"}, 5, tools::RandomMode::SameSex, true},
        {{"--pair"}, 5, tools::RandomMode::OppositeSexPairs, true},
    };
    for (const Case& c : cases) {
        // 4000000000 lies between 2^31 and 2^32, so the seed must be read as an unsigned 32-bit
        // value.
        std::vector<std::string> args = {"arrange", jk,          "-o", scratch.file("out.jk"),
                                         "--seed",  "4000000000"};
        args.insert(args.end(), c.options.begin(), c.options.end());
        ASSERT_EQ(run(args).code, kExitOk) << c.options[0];
        // The expectation runs the editor's tool on a fresh copy of the document with a
        // SteppedSeedSource from the same start, so equal columns show that the command draws the
        // same seeds in the same order.
        ExamDocument expected = original;
        SteppedSeedSource seeds(4000000000u);
        ASSERT_TRUE(tools::runRandomTool(expected, c.target, c.mode, c.womenFirst, seeds));
        const ExamDocument out = readBack(scratch.file("out.jk"));
        EXPECT_EQ(column(out, 2), column(expected, 2)) << c.options[0];
        EXPECT_EQ(column(out, 3), column(expected, 3)) << c.options[0];
    }
}

TEST(CliArrange, UsageErrorsAndFailuresWriteNothing) {
    const test_support::ScratchFolder scratch{"cli-arrange"};
    const std::string jk = saveJk(scratch.file("in.jk"), docWithColumns(kSchoolA, kSchoolB));
    const std::string out = scratch.file("out.jk");
    // These cover a missing action, output or file, two files or actions, and unknown values. They
    // also cover options that do not fit the action, seeds outside 0..4294967295 or not whole, a
    // repeated --seed and an unknown option.
    const std::vector<std::vector<std::string>> usage = {
        {"arrange", jk, "-o", out},
        {"arrange", jk, "--shuffle"},
        {"arrange", "--pair", "-o", out},
        {"arrange", jk, jk, "--pair", "-o", out},
        {"arrange", jk, "--shuffle", "--pair", "-o", out},
        {"arrange", jk, "--sort", "stroke", "-o", out},
        {"arrange", jk, "--sort", "-o", out},
        {"arrange", jk, "--shuffle=yes", "-o", out},
        {"arrange", jk, "--shuffle", "--column", "c", "-o", out},
        {"arrange", jk, "--shuffle", "--order", "asc", "-o", out},
        {"arrange", jk, "--sort", "pinyin", "--order", "up", "-o", out},
        {"arrange", jk, "--shuffle", "--sex", "none", "-o", out},
        {"arrange", jk, "--pair", "--sex", "women-first", "-o", out},
        {"arrange", jk, "--sort", "pinyin", "--seed", "1", "-o", out},
        {"arrange", jk, "--pair", "--seed", "-1", "-o", out},
        {"arrange", jk, "--pair", "--seed", "4294967296", "-o", out},
        {"arrange", jk, "--pair", "--seed", "12x", "-o", out},
        {"arrange", jk, "--pair", "--seed", "1", "--seed", "2", "-o", out},
        {"arrange", jk, "--pair", "--bogus", "-o", out},
    };
    for (const auto& args : usage) {
        const CliRun r = run(args);
        EXPECT_EQ(r.code, kExitUsage) << ::testing::PrintToString(args);
        EXPECT_NE(r.err.find("orvane arrange: "), std::string::npos);
    }
    EXPECT_FALSE(fs::exists(out));

    const CliRun help = run({"arrange", "--help"});
    EXPECT_EQ(help.code, kExitOk);
    EXPECT_NE(help.out.find("--seed N"), std::string::npos);

    EXPECT_EQ(run({"arrange", scratch.file("missing.jk"), "--pair", "-o", out}).code, kExitFailure);
    // A two-line file is not a readable invigilation file, so arrange must fail before writing.
    ASSERT_FALSE(defaultFileWriter().write(scratch.file("short.jk"), "one\r\ntwo\r\n"));
    EXPECT_EQ(run({"arrange", scratch.file("short.jk"), "--pair", "-o", out}).code, kExitFailure);
    EXPECT_FALSE(fs::exists(out));
    EXPECT_EQ(run({"arrange", jk, "--pair", "-o", scratch.file("no/such/folder/out.jk")}).code,
              kExitFailure);
}

TEST(CliDuplicates, PrintsTheFindersReportAndSaysByItsStatusWhetherANameRepeats) {
    const test_support::ScratchFolder scratch{"cli-duplicates"};
    const std::string jk =
        saveJk(scratch.file("in.jk"), docWithColumns({{"张三", M}, {"李四", U}, {"", U}},
                                                     {{"张　三", F}, {"李四", F}, {"王五", M}}));
    struct Case {
        std::vector<std::string> options;
        int code;
        std::string out;
    };
    // The report line, four empty lines, the heading, an empty line, the cells.
    const std::string empties = "\n\n\n\n\n    ----====以下单元格为空值====----\n\n甲3\n";
    const std::vector<Case> cases = {
        {{}, 1, "张　三    乙1 = 甲1\n李四    乙2 = 甲2" + empties},
        {{"--sex-aware"}, 1, "李四    乙2 = 甲2" + empties},
        {{"--sex-aware", "--scope", "b"}, 0, "  无重名！\n"},
        {{"--scope=a"}, 0, "  无重名！" + empties},
    };
    for (const Case& c : cases) {
        std::vector<std::string> args = {"duplicates", jk};
        args.insert(args.end(), c.options.begin(), c.options.end());
        const CliRun r = run(args);
        EXPECT_EQ(r.code, c.code) << ::testing::PrintToString(c.options) << r.err;
        EXPECT_EQ(r.out, c.out) << ::testing::PrintToString(c.options);
    }
    for (const std::vector<std::string>& args :
         std::vector<std::vector<std::string>>{{"duplicates"},
                                               {"duplicates", jk, jk},
                                               {"duplicates", jk, "--scope", "c"},
                                               {"duplicates", jk, "--sex-aware=yes"},
                                               {"duplicates", scratch.file("missing.jk")}}) {
        const CliRun r = run(args);
        // Usage errors and a missing file both exit with 2 and print nothing to standard output.
        EXPECT_EQ(r.code, 2) << ::testing::PrintToString(args);
        EXPECT_TRUE(r.out.empty());
        EXPECT_FALSE(r.err.empty());
    }
}

// Standard output on a full disk: the report is lost, which is trouble, not
// an answer about duplicates.
class FullOutput : public std::streambuf {
  protected:
    int overflow(int) override { return traits_type::eof(); }
    std::streamsize xsputn(const char*, std::streamsize) override { return 0; }
};

TEST(CliDuplicates, AReportThatCannotBeWrittenIsTrouble) {
    const test_support::ScratchFolder scratch{"cli-duplicates"};
    const std::string jk = saveJk(scratch.file("in.jk"), docWithColumns({{"张三", M}}));
    FullOutput full;
    std::ostream out(&full);
    std::ostringstream err;
    // The lone name has no duplicate, yet the run must end with 2 and name standard output.
    EXPECT_EQ(runCli({"duplicates", jk}, {out, err}), 2);
    EXPECT_NE(err.str().find("standard output"), std::string::npos);
}

}  // namespace
}  // namespace orvane::cli
