/*
 * Drives the check, draw and verify commands through run() on roster files written into a scratch
 * folder, and checks their exit codes and printed text. writeJk turns INI lines from the hallshow
 * test helpers into .jk bytes on disk; each command then reads that path. Expected fingerprints
 * come from hallshow's own loader rather than fixed strings, so the command output must use the
 * same fingerprint hallshow computes. Records produced by draw feed the verify test, and the PDF
 * test exists only in builds with ORVANE_CLI_PDF and an external pdftotext.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "cli/command_registry.h"
#include "hallshow/core/show_document.h"
#include "shared/atomic_file.h"
#include "shared/gbk.h"
#include "shared/roster_fingerprint.h"
#include "tests/cli/cli_run.h"
#include "tests/hallshow_core/show_test_files.h"
#include "tests/support/scratch_folder.h"

namespace orvane::cli {
namespace {

using hallshow::testing::iniLines;
using hallshow::testing::jkBytes;

using testing::CliRun;
using testing::run;

using test_support::ScratchFolder;

// Writes the scrambled .jk bytes for lines to name in the scratch folder. A write error only marks
// the test failed, not aborted, and the path is returned either way.
std::string writeJk(const ScratchFolder& scratch, const std::string& name,
                    const std::vector<std::string>& lines) {
    const std::string path = scratch.file(name);
    EXPECT_FALSE(defaultFileWriter().write(path, jkBytes(lines)));
    return path;
}

TEST(CheckCommand, ReportsOkIncompleteAndUnreadable) {
    const ScratchFolder scratch{"show"};
    // A roster the check accepts: the command exits with kExitOk and prints the group count and a
    // short fingerprint.
    const std::string ok = writeJk(scratch, "ok.jk", iniLines(3, 1, 6));
    CliRun r = run({"check", ok});
    EXPECT_EQ(r.code, kExitOk);
    // The expected text is built from hallshow's loader and shortFingerprint of the full
    // fingerprint. The check command must therefore agree with hallshow on every roster fact.
    const auto loaded = hallshow::loadShowDocumentFile(ok);
    EXPECT_EQ(r.out, "ok: 6 groups, fingerprint " +
                         shortFingerprint(rosterFingerprint(hallshow::rosterFacts(loaded.doc))) +
                         "\n");

    // These counts do not fit together. The file still opens, but check reports "incomplete" with
    // the reason and exits with kExitFailure, not the usage code.
    r = run({"check", writeJk(scratch, "sum.jk", iniLines(6, 1, 6))});
    EXPECT_EQ(r.code, kExitFailure);
    EXPECT_EQ(r.out, "incomplete: 正确的考场数设置\n");

    // Only the prefix is checked because the detail after "unreadable: " comes from the reader's
    // failure text.
    r = run({"check", writeJk(scratch, "abc.jk", iniLines(1, 0, 2, "abc"))});
    EXPECT_EQ(r.code, kExitFailure);
    EXPECT_TRUE(r.out.starts_with("unreadable: ")) << r.out;

    // A file that does not exist takes the same path as a damaged one: an "unreadable" line and
    // kExitFailure.
    r = run({"check", scratch.file("none.jk")});
    EXPECT_EQ(r.code, kExitFailure);
    EXPECT_TRUE(r.out.starts_with("unreadable: ")) << r.out;

    // A missing path argument is a usage error, kept apart from a failure on a real file.
    EXPECT_EQ(run({"check"}).code, kExitUsage);
}

TEST(DrawCommand, FirstGroupTakesTheFirstRoom) {
    const ScratchFolder scratch{"show"};
    const std::string jk = writeJk(scratch, "draw.jk", iniLines(3, 1, 6));
    // --first names the group that takes the first room.
    const CliRun r = run({"draw", jk, "--first", "5"});
    ASSERT_EQ(r.code, kExitOk) << r.err;
    // Draw output uses CRLF line ends, like the record files written with -o.
    EXPECT_NE(r.out.find("首考场的监考员组：第 5 号监考组\r\n"), std::string::npos);
    // The record names the data file by its absolute, lexically normalised path, so the relative
    // scratch path is expanded the same way here.
    EXPECT_NE(r.out.find("监考数据文件：" +
                         std::filesystem::absolute(jk).lexically_normal().string() + "\r\n"),
              std::string::npos);
    // Group 5 sits on room 1 (number 101), group 1 on room 3 (103).
    EXPECT_NE(r.out.find("    5" + std::string(14, ' ') + "1" + std::string(20, ' ') + "A5|B5"),
              std::string::npos);
    // Group 1 must still be placed somewhere in the record.
    EXPECT_NE(r.out.find("A1|B1"), std::string::npos);
    // The verification block follows the record's last line.
    EXPECT_NE(
        r.out.find("-----本数据由Orvane自动生成,感谢您的使用!-----\r\n\r\n==========核验信息"),
        std::string::npos);
}

TEST(DrawCommand, WritesAUtf8OrGbkRecordFileAndDrawsWithoutFirst) {
    const ScratchFolder scratch{"show"};
    const std::string jk = writeJk(scratch, "draw2.jk", iniLines(2, 0, 3));
    const std::string out = scratch.file("record.txt");
    // Removed first so that a file left by an earlier run cannot satisfy the read below.
    std::filesystem::remove(out);
    CliRun r = run({"draw", jk, "-o", out, "--first", "1"});
    ASSERT_EQ(r.code, kExitOk) << r.err;
    // With -o the record goes only to the file; stdout stays empty.
    EXPECT_TRUE(r.out.empty());
    const auto utf8 = readWholeFile(out).bytes;
    ASSERT_TRUE(utf8);
    // The default encoding is UTF-8 and starts with a byte-order mark.
    EXPECT_TRUE(utf8->starts_with("\xEF\xBB\xBF考试名称：期末考试\r\n"));

    // The same output path is overwritten, this time in GBK and without a byte-order mark.
    r = run({"draw", jk, "--encoding", "gbk", "-o", out, "--first", "1"});
    ASSERT_EQ(r.code, kExitOk) << r.err;
    const auto bytes = readWholeFile(out).bytes;
    ASSERT_TRUE(bytes);
    EXPECT_TRUE(bytes->starts_with(gbk::lit("考试名称：期末考试\r\n")));
    // The same record but for the moment of the draw, which the two runs do
    // not share to the millisecond (nor the check sum over it).
    const auto withoutMoments = [](const std::string& text) {
        // Keeps every line together with its line end, except those that start with the draw-time,
        // draw-moment or check-code labels.
        std::string kept;
        std::size_t start = 0;
        while (start < text.size()) {
            // end is one past the next '\n'. When none is left, npos is cut to size()-1, so end
            // becomes size(): for "ab" with no newline, min(npos, 1) + 1 = 2 and the whole tail is
            // kept as one line.
            const std::size_t end = std::min(text.find('\n', start), text.size() - 1) + 1;
            const std::string line = text.substr(start, end - start);
            if (!line.starts_with("随机结果产生时间") && !line.starts_with("抽签时间") &&
                !line.starts_with("记录校验码"))
                kept += line;
            start = end;
        }
        return kept;
    };
    // The GBK record is converted to UTF-8 and given the same mark, so both sides compare as one
    // text once the moments are dropped.
    EXPECT_EQ(withoutMoments("\xEF\xBB\xBF" + gbk::toUtf8(*bytes)), withoutMoments(*utf8));

    // Without --first the command still succeeds; only the heading is checked because the
    // arguments do not fix which group comes first.
    r = run({"draw", jk});
    EXPECT_EQ(r.code, kExitOk);
    EXPECT_NE(r.out.find("号监考组"), std::string::npos);
}

TEST(DrawCommand, RefusesBadInput) {
    const ScratchFolder scratch{"show"};
    const std::string jk = writeJk(scratch, "draw3.jk", iniLines(2, 0, 3));
    // Each list is malformed: no path, --first missing, zero, four or not a number for this
    // roster, an unknown option, an unknown or missing encoding, or a second path. Every one must
    // give kExitUsage.
    for (const auto& args :
         std::vector<std::vector<std::string>>{{"draw"},
                                               {"draw", jk, "--first"},
                                               {"draw", jk, "--first", "0"},
                                               {"draw", jk, "--first", "4"},
                                               {"draw", jk, "--first", "x"},
                                               {"draw", jk, "--bogus"},
                                               {"draw", jk, "--encoding", "latin1"},
                                               {"draw", jk, "--encoding"},
                                               {"draw", jk, jk}}) {
        // args.back() names the failing case in the message.
        EXPECT_EQ(run(args).code, kExitUsage) << args.back();
    }
    // A roster that fails the completeness check is a failure, not a usage error. Unlike check,
    // draw reports it on stderr.
    const CliRun r = run({"draw", writeJk(scratch, "bad.jk", iniLines(0, 0, 3))});
    EXPECT_EQ(r.code, kExitFailure);
    EXPECT_EQ(r.err, "incomplete: 考场数\n");
    // An output path in a folder that does not exist makes the write fail, and the command fails
    // with it.
    EXPECT_EQ(run({"draw", jk, "-o", scratch.file("no/such/dir/r.txt")}).code, kExitFailure);
}

TEST(VerifyCommand, AcceptsTheDrawnRecordAndRefusesATamperedOneOrRoster) {
    const ScratchFolder scratch{"show"};
    const std::string jk = writeJk(scratch, "verify.jk", iniLines(3, 1, 6));
    const std::string record = scratch.file("record.txt");
    // This GBK record with group 5 first is the reference that every verify below works from.
    ASSERT_EQ(run({"draw", jk, "--first", "5", "--encoding", "gbk", "-o", record}).code, kExitOk);
    const std::string fingerprint =
        rosterFingerprint(hallshow::rosterFacts(hallshow::loadShowDocumentFile(jk).doc));

    // verify takes the record first and the roster second, and on success prints the full
    // fingerprint, not the short one shown by check.
    CliRun r = run({"verify", record, jk});
    EXPECT_EQ(r.code, kExitOk) << r.out;
    EXPECT_EQ(r.out, "ok: record matches " + jk + " (fingerprint " + fingerprint + ")\n");

    // The record as UTF-8 with a byte-order mark (the default) or without one
    // (a text editor's save) matches too.
    const std::string gbkRecord = *readWholeFile(record).bytes;
    const std::string utf8 = scratch.file("utf8.txt");
    // A second record drawn with another first group must also verify against the same roster.
    ASSERT_EQ(run({"draw", jk, "--first", "2", "-o", utf8}).code, kExitOk);
    EXPECT_EQ(run({"verify", utf8, jk}).code, kExitOk);
    // gbk::toUtf8 adds no byte-order mark, which makes this the mark-less UTF-8 case.
    ASSERT_FALSE(defaultFileWriter().write(utf8, gbk::toUtf8(gbkRecord)));
    EXPECT_EQ(run({"verify", utf8, jk}).code, kExitOk);

    // The verification block cut off.
    const std::string cut = scratch.file("cut.txt");
    // Cuts the record just before the CRLF that opens the verification block.
    ASSERT_FALSE(defaultFileWriter().write(
        cut, gbkRecord.substr(0, gbkRecord.find(gbk::lit("\r\n==========核验信息")))));
    // verify names the first line that differs. The end of the record and an empty expected line
    // are shown as words in brackets, not as blank text.
    r = run({"verify", cut, jk});
    EXPECT_EQ(r.code, kExitFailure);
    EXPECT_EQ(r.out,
              "differs at line 35:\n  record:   (the record ends here)\n"
              "  expected: (an empty line)\n");

    // One teacher renamed in the roster.
    std::vector<std::string> lines = iniLines(3, 1, 6);
    // Only the roster changes: group 2's second teacher gets a new name, while the record still
    // holds the drawn names.
    for (std::string& l : lines) {
        if (l == "2Y=B2,女") l = "2Y=B9,女";
    }
    const std::string renamed = writeJk(scratch, "renamed.jk", lines);
    r = run({"verify", record, renamed});
    EXPECT_EQ(r.code, kExitFailure);
    // The record is compared line by line with the text rebuilt from the changed roster. The
    // reported line shows the new name on the expected side.
    EXPECT_TRUE(r.out.starts_with("differs at line 25:\n  record:   ")) << r.out;
    EXPECT_NE(r.out.find("A2|B9"), std::string::npos) << r.out;

    // verify needs both paths; one alone is a usage error.
    EXPECT_EQ(run({"verify", record}).code, kExitUsage);
    // A record file that does not exist is a failure, not a usage error.
    EXPECT_EQ(run({"verify", scratch.file("none.txt"), jk}).code, kExitFailure);
}

#ifdef ORVANE_CLI_PDF
// The results sheet without a window: rooms, groups, teachers, the draw and
// the signature lines are text in the PDF, in room order.
TEST(DrawCommand, WritesTheResultsSheetAsPdf) {
    // An empty ORVANE_PDFTOTEXT means the tool was not found when the build was configured.
    if (std::string(ORVANE_PDFTOTEXT).empty()) GTEST_SKIP() << "pdftotext (poppler-utils) missing";
    const ScratchFolder scratch{"show"};
    // Chinese names: the painter's PDF text loses digits inside Latin words.
    std::vector<std::string> lines = iniLines(3, 1, 6);
    // Only the first teacher of each group is renamed, by matching the exact "nJ=An,男" line.
    const char* names[] = {"甲一", "甲二", "甲三", "甲四", "甲五", "甲六"};
    for (std::string& l : lines) {
        for (int i = 1; i <= 6; ++i) {
            if (l == std::to_string(i) + "J=A" + std::to_string(i) + ",男") {
                l = std::to_string(i) + "J=" + names[i - 1] + ",男";
            }
        }
    }
    const std::string jk = writeJk(scratch, "sheet.jk", lines);
    const std::string pdf = scratch.file("sheet.pdf");
    const CliRun r = run({"draw", jk, "--first", "5", "--pdf", pdf, "-o", scratch.file("r.txt")});
    ASSERT_EQ(r.code, kExitOk) << r.err;
    // -layout keeps each table row on one text line, so the search below finds names in room
    // order. The text goes next to the PDF with a .txt suffix.
    const std::string command =
        std::string(ORVANE_PDFTOTEXT) + " -layout '" + pdf + "' '" + pdf + ".txt'";
    ASSERT_EQ(std::system(command.c_str()), 0);
    const std::string text = *readWholeFile(pdf + ".txt").bytes;
    for (const char* expected :
         {"期末考试", "第101考场", "备用1", "轮空2", "甲五", "甲四", "监督员", "副主考",
          "本次运行第 1 次抽签", "首考场：第 5 号监考组"}) {
        // Each string must appear somewhere in the extracted text; the message names any that is
        // missing.
        EXPECT_NE(text.find(expected), std::string::npos) << expected;
    }
    // Room order: the first room's group 5 comes first, group 1 on room 3 later.
    EXPECT_LT(text.find("甲五"), text.find("甲一"));
    // --pdf without a path is a usage error.
    EXPECT_EQ(run({"draw", jk, "--pdf"}).code, kExitUsage);
    // An unwritable PDF path is a failure.
    EXPECT_EQ(run({"draw", jk, "--pdf", scratch.file("no/such/dir/s.pdf")}).code, kExitFailure);
}
#endif

}  // namespace
}  // namespace orvane::cli
