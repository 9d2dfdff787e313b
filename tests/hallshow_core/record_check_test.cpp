/*
 * Builds a six-group roster and a drawing record with buildRecord, then runs checkRecord against
 * variants of that record. The saved record must match across encodings, line endings and a moved
 * file. Every edit must be reported at the first line that differs, with the text found, the text
 * expected and the roster fingerprint.
 */
#include "hallshow/core/record_check.h"

#include <gtest/gtest.h>

#include <functional>

#include "hallshow/core/arrangement_record.h"
#include "hallshow/core/drawing_rules.h"
#include "shared/gbk.h"

namespace orvane::hallshow {
namespace {

using gbk::lit;

// Three rooms plus one backup room leave two of the six groups without a room. The numbered names
// give every row distinct text.
ShowDocument roster() {
    ShowDocument d;
    d.filePath = "/media/usb/kaoshi.jk";
    d.examName = lit("期末考试");
    d.chiefExaminer = lit("王主考");
    d.roomCount = 3;
    d.backupRoomCount = 1;
    d.groupCount = 6;
    d.startNumber = 101;
    d.schoolAName = lit("一中");
    d.schoolBName = lit("二中");
    d.saveTime = "2026/6/1 8:00:00";
    for (int i = 1; i <= 6; ++i) {
        d.teacherNamesA.push_back(lit("甲") + std::to_string(i));
        d.teacherNamesB.push_back(lit("乙") + std::to_string(i));
    }
    return d;
}

// The record of the run's third drawing, on group 5, after two discarded ones.
std::string thirdDrawRecord(const ShowDocument& d) {
    // firstGroup 4 stands for group 5, so the index is zero-based. The draw is the run's third,
    // after the two discarded entries listed below it.
    DrawingResult r;
    r.firstGroup = 4;
    r.roomLabels = roomLabelsFor(4, d.roomCount, d.backupRoomCount, d.groupCount);
    r.resultTime = "2026/6/2 9:30:05";
    r.draw = {3, 4, "2026-06-02 09:30:05.123"};
    r.discarded = {{1, 0, "2026-06-02 09:28:00.007"}, {2, 1, "2026-06-02 09:29:10.500"}};
    return buildRecord(d, r);
}

// Replaces only the first occurrence. When from is absent it fails the test and returns the text
// unchanged, so the case still runs.
std::string replaced(std::string s, const std::string& from, const std::string& to) {
    const std::size_t at = s.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    if (at != std::string::npos) s.replace(at, from.size(), to);
    return s;
}

TEST(RecordCheck, TheSavedRecordMatchesInEveryEncoding) {
    const ShowDocument d = roster();
    const std::string record = thirdDrawRecord(d);
    std::string lfOnly;
    for (const char c : record) {
        if (c != '\r') lfOnly += c;
    }
    // Copied elsewhere and saved again unchanged: path and save time differ.
    ShowDocument moved = d;
    moved.filePath = "/home/office/kaoshi.jk";
    moved.saveTime = "2026/6/3 10:00:00";
    struct Case {
        const char* what;
        std::string bytes;
        const ShowDocument& doc;
    };
    // GBK, UTF-8 with or without a byte order mark, and LF-only line ends must all read back as
    // the same lines.
    for (const Case& c : {Case{"GBK", record, d}, Case{"UTF-8", gbk::toUtf8(record), d},
                          Case{"UTF-8 with BOM", "\xEF\xBB\xBF" + gbk::toUtf8(record), d},
                          Case{"LF line ends", lfOnly, d}, Case{"file moved", record, moved}}) {
        const RecordCheck check = checkRecord(c.bytes, c.doc);
        EXPECT_TRUE(check.matches)
            << c.what << ": line " << check.line << " " << gbk::toUtf8(check.found) << " / "
            << gbk::toUtf8(check.expected);
        // The fingerprint comes from the document passed in, which is the same roster in every
        // case.
        EXPECT_EQ(check.fingerprint, rosterFingerprint(rosterFacts(d)));
    }
}

TEST(RecordCheck, ReportsTheFirstLineThatDiffers) {
    const ShowDocument d = roster();
    const std::string record = thirdDrawRecord(d);
    const std::string fingerprint = rosterFingerprint(rosterFacts(d));
    const std::size_t blockAt = record.find(lit("\r\n==========核验信息"));
    // Lines: 20 the group of the first room, 24..29 the rows, 34 the end
    // line, 35 empty, 36 the block's title, 37 fingerprint, 38 first group, 39 draw
    // number, 40 time, 41 and 42 discarded, 43 how to check, 44 check sum.
    struct Case {
        const char* what;
        std::function<std::string(const std::string&)> tamper;
        int line;
    };
    const Case cases[] = {
        {"block removed", [&](const std::string& r) { return r.substr(0, blockAt); }, 35},
        {"check sum line removed",
         [&](const std::string& r) { return r.substr(0, r.find(lit("记录校验码"))); }, 44},
        {"fingerprint edited",
         [&](const std::string& r) { return replaced(r, fingerprint, std::string(64, 'A')); }, 37},
        {"first group edited in the block",
         [&](const std::string& r) {
             return replaced(r, lit("员组：第 5 号监考组\r\n抽签"),
                             lit("员组：第 2 号监考组\r\n抽签"));
         },
         20},
        {"first group edited in line 20",
         [&](const std::string& r) { return replaced(r, lit("第 5 号"), lit("第 2 号")); }, 20},
        {"draw number edited",
         [&](const std::string& r) { return replaced(r, lit("抽签序号：3"), lit("抽签序号：1")); },
         39},
        {"a discarded draw removed",
         [&](const std::string& r) {
             // Cuts the second discarded draw's whole line, including its line break.
             const std::size_t at = r.find(lit("已作废：第 2"));
             return r.substr(0, at) + r.substr(r.find("\r\n", at) + 2);
         },
         39},
        {"draw time edited",
         [&](const std::string& r) { return replaced(r, "09:30:05.123", "09:30:05.999"); }, 44},
        {"a room swapped in a row",
         [&](const std::string& r) { return replaced(r, lit("甲1|乙1"), lit("甲2|乙2")); }, 24},
        {"a line added at the end", [&](const std::string& r) { return r + "x\r\n"; }, 45},
    };
    for (const Case& c : cases) {
        const RecordCheck check = checkRecord(c.tamper(record), d);
        EXPECT_FALSE(check.matches) << c.what;
        EXPECT_EQ(check.line, c.line) << c.what << ": " << gbk::toUtf8(check.found);
    }
}

TEST(RecordCheck, ARosterWithOneChangedNameFails) {
    const ShowDocument d = roster();
    const std::string record = thirdDrawRecord(d);
    ShowDocument changed = d;
    changed.teacherNamesB[2] = lit("乙9");
    const RecordCheck check = checkRecord(record, changed);
    EXPECT_FALSE(check.matches);
    // teacherNamesB[2] belongs to group 3, whose row is 24 + 2 = 26. The expected text is that row
    // rebuilt from the changed roster.
    EXPECT_EQ(check.line, 26);  // group 3's row
    EXPECT_NE(check.expected.find(lit("甲3|乙9")), std::string::npos);
    // The fingerprint follows the changed names.
    EXPECT_NE(check.fingerprint, rosterFingerprint(rosterFacts(d)));
}

TEST(RecordCheck, NoRecordAtAll) {
    // An empty record fails at the first checked line, 20, and recordEnded is set because the text
    // ran out.
    const RecordCheck check = checkRecord("", roster());
    EXPECT_FALSE(check.matches);
    EXPECT_EQ(check.line, 20);
    EXPECT_TRUE(check.recordEnded);
}

}  // namespace
}  // namespace orvane::hallshow
