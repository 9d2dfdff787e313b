#include "hallshow/core/draw_log.h"

#include <gtest/gtest.h>

#include "shared/gbk.h"
#include "shared/roster_fingerprint.h"
#include "tests/support/scratch_folder.h"

namespace orvane::hallshow {
namespace {

using gbk::lit;

TEST(DrawLog, OneWholeLinePerDrawingOfTheRun) {
    const test_support::ScratchFolder scratch{"drawlog"};
    ShowDocument d;
    d.filePath = lit("/media/u盘/期末\t考试.jk");
    d.examName = lit("期末考试");
    d.roomCount = 1;
    d.groupCount = 2;
    d.startNumber = 101;
    d.teacherNamesA = {"a1", "a2"};
    d.teacherNamesB = {"b1", "b2"};
    const std::string fingerprint = rosterFingerprint(rosterFacts(d));

    ASSERT_FALSE(appendDrawLog(scratch.string(), d, {1, 0, "2026-06-02 09:28:00.007"}));
    ASSERT_FALSE(appendDrawLog(scratch.string(), d, {2, 1, "2026-06-02 09:29:10.500"}));
    EXPECT_EQ(drawLogFileName(d.filePath), "期末\t考试.jk.draws.log");
    const auto log = readWholeFile(scratch.file("期末\t考试.jk.draws.log")).bytes;
    ASSERT_TRUE(log);
    // The path's tab cannot split the line's fields.
    EXPECT_EQ(*log, "2026-06-02 09:28:00.007\tdraw 1\tfirst group 1\tfingerprint " + fingerprint +
                        "\tfile /media/u盘/期末?考试.jk\n"
                        "2026-06-02 09:29:10.500\tdraw 2\tfirst group 2\tfingerprint " +
                        fingerprint + "\tfile /media/u盘/期末?考试.jk\n");
    // A file name that cannot stand as one.
    EXPECT_EQ(drawLogFileName("/x/a:b.jk"), "a_b.jk.draws.log");
    // No folder to write to: the error is reported, nothing thrown.
    EXPECT_TRUE(appendDrawLog(scratch.file("missing"), d, {1, 0, "t"}));
}

}  // namespace
}  // namespace orvane::hallshow
