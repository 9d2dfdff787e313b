/*
 * Tests the .jk writer and reader. buildIniText turns a document into GBK INI text, encodeJkFile
 * wraps that text as three notice lines and a hex body scrambled with kJkFileKey, and parseJkFile
 * undoes both; writeJkFile and readJkFile add the disk. A parse returns either an ExamDocument or
 * a ReadFailure carrying a ReadError, which parseOk and parseError unwrap. The second argument of
 * parseJkFile is the editor's current start number, kept when a custom-mode file gives no usable
 * one. The tests cover exact text, round trips with the documented trimming, defaults for absent
 * keys, removal of control characters, failure kinds, failed saves and a first parse in a new
 * thread.
 */
#include "rosterpad/document/jk_file.h"

#include <gtest/gtest.h>

#include <thread>

#include "shared/gbk.h"
#include "shared/ini_text.h"
#include "shared/scramble.h"
#include "tests/support/scratch_folder.h"

namespace orvane {
namespace {

using gbk::lit;

// On failure, records describe(error) and the detail, then returns an empty document so the test
// continues; later expectations on it fail as well.
ExamDocument parseOk(std::string_view bytes, int previousStart = 10081) {
    auto r = parseJkFile(bytes, previousStart);
    if (auto* f = std::get_if<ReadFailure>(&r)) {
        ADD_FAILURE() << "read failed: " << describe(f->error) << " " << f->detail;
        return {};
    }
    return std::get<ExamDocument>(std::move(r));
}

ReadError parseError(std::string_view bytes) {
    auto r = parseJkFile(bytes, 10081);
    EXPECT_TRUE(std::holds_alternative<ReadFailure>(r));
    // If the parse unexpectedly succeeds, this returns Unreadable, a value no failure case below
    // expects, so the case fails with a mismatch.
    return std::holds_alternative<ReadFailure>(r) ? std::get<ReadFailure>(r).error
                                                  : ReadError::Unreadable;
}

// A file around an INI text given in UTF-8.
std::string fileOf(std::string_view iniUtf8) {
    // lit converts the UTF-8 literal to GBK before scrambling.
    return encodeJkFile(lit(iniUtf8));
}

TEST(JkWriter, NewDocumentGivesTheDocumentedIniText) {
    ExamDocument doc = newDocument();
    // The writer trims the blanks around the exam name.
    doc.settings.examName = lit("  2026年期末考试  ");
    std::string expected =
        "[参数]\r\n考试名称=2026年期末考试\r\n主考=\r\n副主考=\r\n考场数=36\r\n备用考场数=0\r\n"
        "监考员组数=37\r\n连续序号吗=是\r\n连续序号考场起始序号=10081\r\n甲校名称=甲校监考教师\r\n"
        "乙校名称=乙校监考教师\r\n[文件]\r\n保存时间=2026/12/12 9:05:07\r\n[数据]\r\n";
    // Empty teachers are written as ",未知", and a custom room name entry is written for every row
    // even in consecutive mode.
    for (int n = 1; n <= 37; ++n) {
        expected += std::to_string(n) + "J=,未知\r\n" + std::to_string(n) + "Y=,未知\r\n";
    }
    expected += "[自定义考场名称]\r\n";
    for (int n = 1; n <= 37; ++n) expected += std::to_string(n) + "=\r\n";
    // The save time is a caller argument, so the expected text is fixed.
    EXPECT_EQ(gbk::toUtf8(buildIniText(doc, lit("2026/12/12 9:05:07"))), expected);
}

TEST(JkWriter, FileIsThreeNoticeLinesAndAHexBody) {
    const std::string ini = buildIniText(newDocument(), "t");
    const std::string file = encodeJkFile(ini);
    const auto lines = splitLines(file);
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(gbk::toUtf8(lines[0]), "您现在看到的文件是由“Orvane V5.0”编辑生成的.");
    EXPECT_EQ(gbk::toUtf8(lines[1]), "您可通过“Orvane”系列软件编辑此文件中的信息.");
    EXPECT_EQ(gbk::toUtf8(lines[2]),
              "切勿使用其他编辑工具随意更改以下信息,那将造成此文件无法被正确读取!");
    // Two upper-case hex digits for each INI byte.
    EXPECT_EQ(lines[3].size(), 2 * ini.size());
    EXPECT_EQ(lines[3].find_first_not_of("0123456789ABCDEF"), std::string::npos);
    EXPECT_TRUE(file.ends_with("\r\n"));
    // Unscrambling the body with kJkFileKey gives the INI text back exactly.
    EXPECT_EQ(unscrambleFromHex(lines[3], kJkFileKey), ini);
}

TEST(JkRoundTrip, KeepsEverythingButTheDocumentedTrimming) {
    ExamDocument doc = newDocument();
    ExamSettings& s = doc.settings;
    s.examName = lit("2026年 春季 期中考试");
    s.chiefExaminer = lit("张校长");
    s.deputyChiefExaminers = lit("李, 王");
    s.roomCount = 200;
    s.backupRoomCount = 10;
    s.groupCount = 210;
    // Counts at the editor's caps and an unusual start number, to show none of them is altered on
    // the way back.
    s.startNumber = 95;
    s.schoolAName = lit(" 第一中学 ");
    s.schoolBName = lit("第二中学　");
    resizeRows(doc, 210);
    doc.teacher(1, 2) = {lit("王　芳"), SexMark::Female};
    doc.teacher(1, 3) = {lit("  张伟"), SexMark::Male};
    // The name itself holds a comma. It survives because the mark is split off after the last
    // comma, as "Smith, J" shows too.
    doc.teacher(2, 2) = {lit("李,强 "), SexMark::Male};
    doc.teacher(210, 3) = {lit("陈静"), SexMark::Female};
    doc.teacher(100, 2) = {"Smith, J", SexMark::Unmarked};

    const ExamDocument back = parseOk(encodeJkFile(buildIniText(doc, "now")));
    EXPECT_EQ(back.settings.examName, s.examName);
    EXPECT_EQ(back.settings.deputyChiefExaminers, s.deputyChiefExaminers);
    EXPECT_EQ(back.settings.roomCount, 200);
    EXPECT_EQ(back.settings.backupRoomCount, 10);
    EXPECT_EQ(back.settings.groupCount, 210);
    EXPECT_EQ(back.settings.startNumber, 95);
    EXPECT_EQ(back.settings.schoolAName, lit("第一中学"));    // ASCII blanks lost at both ends
    EXPECT_EQ(back.settings.schoolBName, lit("第二中学　"));  // full-width blank kept
    EXPECT_EQ(back.settings.saveTime, "now");
    EXPECT_EQ(back.teacher(1, 2), (Teacher{lit("王　芳"), SexMark::Female}));
    EXPECT_EQ(back.teacher(1, 3), (Teacher{lit("张伟"), SexMark::Male}));  // leading blanks lost
    EXPECT_EQ(back.teacher(2, 2),
              (Teacher{lit("李,强 "), SexMark::Male}));  // blank before comma kept
    EXPECT_EQ(back.teacher(100, 2), (Teacher{"Smith, J", SexMark::Unmarked}));
    EXPECT_EQ(back.teacher(210, 3), (Teacher{lit("陈静"), SexMark::Female}));
    // Row 200 is the 200th room counted from 95: 95 + 199 = 294.
    EXPECT_EQ(back.rows[199].roomLabel, lit("第 294 考场"));
    EXPECT_EQ(back.rows[200].roomLabel, lit("□备用 1 考场"));
    EXPECT_FALSE(back.modified);
    // A freshly read document is unmodified and may be saved under a new name.
    EXPECT_TRUE(back.saveAsAllowed);
}

TEST(JkRoundTrip, EveryNumberingValueWrittenIsReadBack) {
    struct Case {
        bool consecutive;
        const char* label1;  // room label of row 1 after reading
    };
    for (const Case c : {Case{false, "文史001"}, Case{true, "第 500 考场"}}) {
        ExamDocument doc = newDocument();
        doc.settings.consecutiveNumbering = c.consecutive;
        doc.settings.startNumber = 500;
        doc.customRoomNames[0] = lit(" 文史001 ");
        doc.customRoomNames[36] = lit("园林设计");
        // The previous start of 777 differs from the 500 written, so reading back 500 shows the
        // file's value wins in both modes.
        const ExamDocument back = parseOk(encodeJkFile(buildIniText(doc, "t")), 777);
        EXPECT_EQ(back.settings.consecutiveNumbering, c.consecutive);
        EXPECT_EQ(back.settings.startNumber, 500) << "the start number written";
        EXPECT_EQ(back.customRoomNames[0], lit("文史001"));  // the file's trimming
        EXPECT_EQ(back.customRoomNames[36], lit("园林设计"));
        EXPECT_EQ(back.rows[0].roomLabel, lit(c.label1));
    }
}

TEST(JkReader, CustomModeWithoutAUsableStartNumberKeepsTheEditorsOne) {
    // In custom mode, an absent or non-integer start number keeps the previous 42, unlike the
    // BadStartNumber case below, where the mode defaults to consecutive.
    for (const char* start : {"", "连续序号考场起始序号=abc\r\n"}) {
        const std::string ini = std::string("[参数]\r\n连续序号吗=否\r\n") + start +
                                "监考员组数=1\r\n[数据]\r\n1J=a,男\r\n1Y=b,女\r\n";
        EXPECT_EQ(parseOk(fileOf(ini), 42).settings.startNumber, 42) << start;
    }
}

// Group 2's first teacher is empty and unmarked, and the second carries the unknown mark word "?".
constexpr const char* kSmallIni =
    "[参数]\r\n考场数=2\r\n备用考场数=0\r\n监考员组数=2\r\n"
    "[数据]\r\n1J=甲一,男\r\n1Y=乙一,女\r\n2J=,未知\r\n2Y=乙二,?\r\n";

TEST(JkReader, DefaultsForAbsentKeys) {
    const ExamDocument doc = parseOk(fileOf(kSmallIni));
    EXPECT_EQ(doc.settings.examName, "");
    EXPECT_EQ(doc.settings.startNumber, 10081);
    EXPECT_TRUE(doc.settings.consecutiveNumbering);
    EXPECT_EQ(doc.settings.schoolAName, lit("甲校监考教师"));
    // Without a [文件] section the save time is this placeholder text.
    EXPECT_EQ(gbk::toUtf8(doc.settings.saveTime), "未找到时间信息");
    EXPECT_EQ(doc.teacher(2, 3), (Teacher{lit("乙二"), SexMark::Unmarked}));
}

TEST(JkReader, CountsThatAreNotIntegersGiveDefaults) {
    const ExamDocument doc =
        parseOk(fileOf("[参数]\r\n考场数=abc\r\n监考员组数=2\r\n[数据]\r\n1J=,未知\r\n1Y=,"
                       "未知\r\n2J=,未知\r\n2Y=,未知\r\n"));
    // A room count that is not an integer falls back to the default 36, while the valid group
    // count is kept.
    EXPECT_EQ(doc.settings.roomCount, 36);
    EXPECT_EQ(doc.settings.groupCount, 2);
}

TEST(JkReader, AnyNumberingValueButYesMeansCustom) {
    // Only the exact word 是 selects consecutive numbering; even "yes" means custom.
    for (const char* v : {"否", "", "yes"}) {
        const std::string ini =
            std::string("[参数]\r\n连续序号吗=") + v +
            "\r\n监考员组数=1\r\n[数据]\r\n1J=a,男\r\n1Y=b,女\r\n[自定义考场名称]\r\n1=X\r\n";
        const ExamDocument custom = parseOk(fileOf(ini), 42);
        EXPECT_FALSE(custom.settings.consecutiveNumbering) << v;
        EXPECT_EQ(custom.settings.startNumber, 42);
        // In custom mode the row label is the [自定义考场名称] entry.
        EXPECT_EQ(custom.rows[0].roomLabel, "X");
    }
}

TEST(JkReader, NoticeLinesMayHoldAnything) {
    std::string file = fileOf(kSmallIni);
    // Keeps everything after the third CRLF and puts new notice lines in front. The third of them
    // ends in a bare LF, which still counts as a line end.
    file = "x\r\n\r\nanything\n" +
           file.substr(file.find("\r\n", file.find("\r\n", file.find("\r\n") + 2) + 2) + 2);
    EXPECT_EQ(parseOk(file).settings.groupCount, 2);
}

TEST(JkReader, DropsControlCharactersFromEveryValue) {
    // A damaged or hand-edited body: control characters inside the values.
    const ExamDocument doc = parseOk(fileOf(
        "[参数]\r\n考试名称=期中\x01考试\r\n主考=张\x1f三\r\n副主考=李\t四\r\n监考员组数=2\r\n"
        "连续序号吗=否\r\n甲校名称=一\x02中\r\n乙校名称=二\x1b中\r\n[文件]\r\n保存时间=8\x03点\r\n"
        "[数据]\r\n1J=王\x04五,男\r\n1Y=,未知\r\n2J=,未知\r\n2Y=赵\x7f\x06六,女\r\n"
        "[自定义考场名称]\r\n1=文\x05史\r\n"));
    // Characters below 0x20, the tab included, are removed from every value; DEL (0x7f) stays.
    EXPECT_EQ(doc.settings.examName, lit("期中考试"));
    EXPECT_EQ(doc.settings.chiefExaminer, lit("张三"));
    EXPECT_EQ(doc.settings.deputyChiefExaminers, lit("李四"));
    EXPECT_EQ(doc.settings.schoolAName, lit("一中"));
    EXPECT_EQ(doc.settings.schoolBName, lit("二中"));
    EXPECT_EQ(doc.settings.saveTime, lit("8点"));
    EXPECT_EQ(doc.teacher(1, 2), (Teacher{lit("王五"), SexMark::Male}));
    EXPECT_EQ(doc.teacher(2, 3), (Teacher{lit("赵\x7f六"), SexMark::Female})) << "DEL is kept";
    EXPECT_EQ(doc.customRoomNames[0], lit("文史"));
}

struct BadFile {
    const char* what;
    std::string bytes;
    ReadError error;
};

class JkReaderFailure : public ::testing::TestWithParam<BadFile> {};

TEST_P(JkReaderFailure, FailsWithTheReadError) {
    EXPECT_EQ(parseError(GetParam().bytes), GetParam().error) << GetParam().what;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, JkReaderFailure,
    ::testing::Values(
        BadFile{"empty", "", ReadError::TooFewLines},
        BadFile{"three lines", "a\r\nb\r\nc\r\n", ReadError::TooFewLines},
        BadFile{"start number not an integer",
                encodeJkFile(lit("[参数]\r\n连续序号考场起始序号=12x\r\n")),
                ReadError::BadStartNumber},
        BadFile{"missing data entry",
                encodeJkFile(
                    lit("[参数]\r\n监考员组数=2\r\n[数据]\r\n1J=a,男\r\n1Y=b,女\r\n2J=c,男\r\n")),
                ReadError::MissingData},
        BadFile{"data without comma",
                encodeJkFile(lit("[参数]\r\n监考员组数=1\r\n[数据]\r\n1J=a男\r\n1Y=b,女\r\n")),
                ReadError::MissingData},
        BadFile{"zero groups", encodeJkFile(lit("[参数]\r\n监考员组数=0\r\n")),
                ReadError::BadCounts},
        BadFile{"negative rooms", encodeJkFile(lit("[参数]\r\n考场数=-1\r\n")),
                ReadError::BadCounts},
        BadFile{"negative backup rooms", encodeJkFile(lit("[参数]\r\n备用考场数=-3\r\n")),
                ReadError::BadCounts},
        BadFile{"huge group count", encodeJkFile(lit("[参数]\r\n监考员组数=2000000000\r\n")),
                ReadError::BadCounts},
        BadFile{"another key", "1\r\n2\r\n3\r\n" + scrambleToHex(lit(kSmallIni), 1234) + "\r\n",
                ReadError::MissingData},
        BadFile{"truncated body", encodeJkFile(lit(kSmallIni)).substr(0, 300),
                ReadError::MissingData},
        BadFile{"lower-case body",
                [] {
                    std::string f = encodeJkFile(lit(kSmallIni));
                    for (auto& c : f)
                        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
                    return f;
                }(),
                ReadError::MissingData}));

TEST(JkReader, CountsOutsideTheEditorsRangesAreTakenAsTheyAre) {
    // Room and backup counts above the editor's caps are accepted even with only three groups, and
    // the row count follows the group count.
    std::string ini = "[参数]\r\n考场数=300\r\n备用考场数=20\r\n监考员组数=3\r\n[数据]\r\n";
    for (int n = 1; n <= 3; ++n)
        ini += std::to_string(n) + "J=,\r\n" + std::to_string(n) + "Y=,\r\n";
    const ExamDocument doc = parseOk(fileOf(ini));
    EXPECT_EQ(doc.settings.roomCount, 300);
    EXPECT_EQ(doc.settings.backupRoomCount, 20);
    EXPECT_EQ(doc.rowCount(), 3);
}

// Fails every write without touching the disk, so only the document's handling of the error is
// tested.
class FailingWriter : public FileWriter {
  public:
    std::optional<FileError> write(const std::string&, std::string_view) override {
        return FileError{"disk full"};
    }
};

TEST(JkWriter, FailedWriteLeavesTheDocumentAsItWas) {
    ExamDocument doc = newDocument();
    doc.modified = true;
    doc.filePath = "/old/path.jk";
    doc.settings.saveTime = "before";
    FailingWriter writer;
    // The target path differs from filePath, so a change to filePath on failure would show.
    const auto err = writeJkFile(doc, "/new/path.jk", "after", writer);
    ASSERT_TRUE(err.has_value());
    EXPECT_EQ(doc.filePath, "/old/path.jk");
    EXPECT_EQ(doc.settings.saveTime, "before");
    EXPECT_TRUE(doc.modified);
    EXPECT_FALSE(doc.saveAsAllowed);
}

TEST(JkFile, WriteThenReadFromDisk) {
    const test_support::ScratchFolder scratch{"roundtrip"};
    const std::string path = scratch.file("roundtrip.jk");
    ExamDocument doc = newDocument();
    doc.modified = true;
    doc.teacher(3, 2) = {lit("关羽"), SexMark::Male};
    ASSERT_FALSE(writeJkFile(doc, path, "t"));
    // Only a successful save clears modified, allows save-as and records the path.
    EXPECT_FALSE(doc.modified);
    EXPECT_TRUE(doc.saveAsAllowed);
    EXPECT_EQ(doc.filePath, path);
    auto r = readJkFile(path, 10081);
    ASSERT_TRUE(std::holds_alternative<ExamDocument>(r));
    EXPECT_EQ(std::get<ExamDocument>(r).teacher(3, 2).name, lit("关羽"));
    EXPECT_EQ(std::get<ExamDocument>(r).filePath, path);
    // A path that does not exist reads as Unreadable.
    auto missing = readJkFile(path + ".missing", 10081);
    ASSERT_TRUE(std::holds_alternative<ReadFailure>(missing));
    EXPECT_EQ(std::get<ReadFailure>(missing).error, ReadError::Unreadable);
}

}  // namespace
}  // namespace orvane

namespace orvane {
namespace {

// Each thread converts the file's keys afresh; reading in a new thread must
// give the same document as reading in this one.
TEST(JkReader, FirstReadInAThreadIsLikeAnyOther) {
    // Custom numbering with a custom room name and a named teacher, so both the settings keys and
    // the data sections are read in each thread.
    ExamDocument doc = newDocument();
    doc.settings.examName = gbk::lit("2026年 秋季期末考试");
    doc.settings.consecutiveNumbering = false;
    doc.customRoomNames[0] = gbk::lit("文史001");
    doc.rows[0].teacherA = {gbk::lit("张三"), SexMark::Male};
    const std::string bytes = encodeJkFile(buildIniText(doc, "t"));
    const auto here = parseJkFile(bytes, 10081);
    // Starts as a failure, so a thread that never assigns fails the assertion below.
    std::variant<ExamDocument, ReadFailure> there = ReadFailure{ReadError::Unreadable, {}};
    // The lambda captures by reference, and join() finishes before there is read.
    std::thread([&] { there = parseJkFile(bytes, 10081); }).join();
    ASSERT_TRUE(std::holds_alternative<ExamDocument>(there));
    ASSERT_TRUE(std::holds_alternative<ExamDocument>(here));
    EXPECT_EQ(std::get<ExamDocument>(there).rows, std::get<ExamDocument>(here).rows);
    EXPECT_EQ(std::get<ExamDocument>(there).settings, std::get<ExamDocument>(here).settings);
    EXPECT_EQ(std::get<ExamDocument>(there).customRoomNames[0], gbk::lit("文史001"));
}

}  // namespace
}  // namespace orvane
