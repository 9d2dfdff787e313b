/*
 * Runs orvane export in-process and compares the written files byte for byte with the editor's
 * exports of the same fixture documents. Text output is UTF-8 with a byte-order mark unless
 * --encoding gbk is given, and HTML output is a page with its banner image beside it. Usage errors
 * must exit with kExitUsage, print to standard error and write nothing. A missing or malformed
 * input, or an output folder that does not exist, must exit with kExitFailure. The PDF check is
 * built only with ORVANE_CLI_PDF and reads the sheet back through pdftotext.
 */
#include <gtest/gtest.h>

#include <cstdio>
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

// Every call writes the same exam.jk in the given folder, so a second call replaces the first
// file.
std::string saveJk(const std::string& dir, ExamDocument doc) {
    const std::string path = dir + "/exam.jk";
    EXPECT_FALSE(writeJkFile(doc, path, "2026/3/1 8:00:00"));
    return path;
}

TEST(CliExport, WritesWhatTheEditorExports) {
    const test_support::ScratchFolder scratch{"cli-export"};
    const std::string dir = scratch.string();
    const std::string jk = saveJk(dir, tools::fixtures::exportFixtureDoc());

    const std::string bom = "\xEF\xBB\xBF";
    ASSERT_EQ(run({"export", jk, "--format", "txt", "-o", dir + "/t.txt"}).code, kExitOk);
    // The fixtures hold GBK text, so the UTF-8 export must equal the byte-order mark plus their
    // conversion.
    EXPECT_EQ(readWholeFile(dir + "/t.txt").bytes, bom + gbk::toUtf8(expected("export.txt")));
    const CliRun csv = run({"export", "--format=csv", jk, "--output=" + dir + "/t.csv"});
    ASSERT_EQ(csv.code, kExitOk) << csv.err;
    EXPECT_EQ(readWholeFile(dir + "/t.csv").bytes, bom + gbk::toUtf8(expected("export.csv")));
    ASSERT_EQ(run({"export", jk, "-f", "txt", "--encoding", "gbk", "-o", dir + "/g.txt"}).code,
              kExitOk);
    EXPECT_EQ(readWholeFile(dir + "/g.txt").bytes, expected("export.txt"));
    // The encoding name is matched in any case.
    ASSERT_EQ(run({"export", jk, "-f", "csv", "--encoding=GBK", "-o", dir + "/g.csv"}).code,
              kExitOk);
    EXPECT_EQ(readWholeFile(dir + "/g.csv").bytes, expected("export.csv"));

    // A second, empty folder for the page: the export also writes WBanner.jpg next to it, and that
    // file is checked below.
    const test_support::ScratchFolder pageScratch{"cli-export"};
    const std::string pageDir = pageScratch.string();
    // This replaces exam.jk in dir, which the earlier exports have already read.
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
    // Each case lacks the file, the format or the output, names a value export does not know,
    // gives --encoding to html, repeats the file or the format, or adds an unknown option.
    const std::vector<std::vector<std::string>> usage = {
        {"export"},
        {"export", jk},
        {"export", jk, "-o", out},
        {"export", jk, "--format", "docx", "-o", out},
        {"export", jk, "--format", "txt", "--encoding", "big5", "-o", out},
        {"export", jk, "--format", "html", "--encoding", "gbk", "-o", out},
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
    EXPECT_NE(
        help.out.find(
            "Usage: orvane export FILE.jk --format txt|csv|html|pdf [--encoding utf8|gbk] -o OUT"),
        std::string::npos);

    const CliRun missing = run({"export", dir + "/missing.jk", "--format", "txt", "-o", out});
    EXPECT_EQ(missing.code, kExitFailure);
    // The failure message names the file that could not be read.
    EXPECT_NE(missing.err.find("missing.jk"), std::string::npos);

    ASSERT_FALSE(defaultFileWriter().write(dir + "/short.jk", "one\r\ntwo\r\n"));
    EXPECT_EQ(run({"export", dir + "/short.jk", "--format", "csv", "-o", out}).code, kExitFailure);

    EXPECT_EQ(run({"export", jk, "--format", "txt", "-o", dir + "/no/such/folder/out.txt"}).code,
              kExitFailure);
    EXPECT_FALSE(fs::exists(out));
}

#ifdef ORVANE_CLI_PDF
// The demo's arrangement sheet without a window: every teacher of the file is
// text in the PDF.
TEST(CliExport, PdfSheetHoldsEveryTeacher) {
    // With no pdftotext path compiled in, the test is skipped rather than failed.
    if (std::string(ORVANE_PDFTOTEXT).empty()) GTEST_SKIP() << "pdftotext (poppler-utils) missing";
    const test_support::ScratchFolder scratch{"cli-export"};
    const std::string jk =
        std::string(ORVANE_ASSETS) + "/rosterpad/demo/2069年 红楼高招 怡红院考点.jk";
    const auto parsed = parseJkFile(*readWholeFile(jk).bytes, ExamSettings{}.startNumber);
    ASSERT_TRUE(std::holds_alternative<ExamDocument>(parsed));
    const ExamDocument& doc = std::get<ExamDocument>(parsed);
    // The demo roster has over forty groups, so the sheet carries many teachers to look for.
    ASSERT_GT(doc.rows.size(), 40u);

    const std::string pdf = scratch.file("sheet.pdf");
    const CliRun r = run({"export", jk, "--format", "pdf", "-o", pdf});
    ASSERT_EQ(r.code, kExitOk) << r.err;
    const std::string command = std::string(ORVANE_PDFTOTEXT) + " '" + pdf + "' '" + pdf + ".txt'";
    // pdftotext writes the extracted text to sheet.pdf.txt as UTF-8, which is then searched for
    // each name converted from GBK.
    ASSERT_EQ(std::system(command.c_str()), 0);
    const std::string text = *readWholeFile(pdf + ".txt").bytes;
    for (const GroupRow& row : doc.rows) {
        for (const Teacher* t : {&row.teacherA, &row.teacherB}) {
            // Two-character names may be spaced with a full-width blank in the table.
            if (t->name.empty()) continue;
            EXPECT_NE(text.find(gbk::toUtf8(t->name)), std::string::npos) << gbk::toUtf8(t->name);
        }
    }
    EXPECT_NE(text.find(gbk::toUtf8(doc.settings.schoolAName)), std::string::npos);
    EXPECT_NE(text.find("主考"), std::string::npos);
}
#endif

}  // namespace
}  // namespace orvane::cli
