/*
 * Tests loadShowDocument on files built by iniLines and jkBytes, changing one line at a time. A
 * complete file yields a ShowDocument. Each fault yields a LoadStatus plus a missingItem naming
 * what to complete. The checks run in a fixed order and only the first failure is reported, and
 * unreadable input, too many groups and the message texts are covered as well.
 */
#include "hallshow/core/show_document.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "show_test_files.h"

namespace orvane::hallshow {
namespace {

using gbk::lit;
using testing::iniLines;
using testing::jkBytes;

// Changes the first line that starts with prefix, or removes it when with is empty. A missing line
// fails the test and leaves the list as it was.
std::vector<std::string> replaced(std::vector<std::string> lines, const std::string& prefix,
                                  const std::string& with) {
    auto it = std::find_if(lines.begin(), lines.end(),
                           [&](const std::string& l) { return l.starts_with(prefix); });
    if (it == lines.end()) {
        ADD_FAILURE() << "no line " << prefix;
        return lines;
    }
    if (with.empty()) {
        lines.erase(it);
    } else {
        *it = with;
    }
    return lines;
}

LoadResult load(const std::vector<std::string>& lines) {
    // The path passed in becomes filePath, and its file name becomes the settings section.
    return loadShowDocument(jkBytes(lines), lit("/srv/考务/期末.jk"));
}

TEST(ShowDocument, LoadsACompleteFile) {
    auto lines = iniLines(3, 1, 6);
    lines = replaced(lines, "2J=", "2J=张 三,男");
    lines = replaced(lines, "3Y=", "3Y=张,三,女");
    const LoadResult r = load(lines);
    ASSERT_TRUE(r.ok()) << r.error;
    const ShowDocument& d = r.doc;
    EXPECT_EQ(d.settingsSection, lit("期末.jk"));
    EXPECT_EQ(d.filePath, lit("/srv/考务/期末.jk"));
    EXPECT_EQ(d.examName, lit("期末考试"));
    EXPECT_EQ(d.examinerLine(), lit("主考: 王主考     副主考: 李副"));
    EXPECT_EQ(d.roomCount, 3);
    EXPECT_EQ(d.backupRoomCount, 1);
    EXPECT_EQ(d.groupCount, 6);
    EXPECT_EQ(d.startNumber, 101);
    EXPECT_EQ(d.schoolAName, lit("一中"));
    EXPECT_EQ(d.saveTime, "2026/6/1 8:00:00");
    ASSERT_EQ(d.teacherNamesA.size(), 6u);
    EXPECT_EQ(d.teacherNamesA[1], lit("张 三"));  // blanks inside a name stay
    EXPECT_EQ(d.teacherNamesB[2], lit("张,三"));  // split at the last comma
    // namesText takes a group number counted from 1, so 1 gives group 1's names, unlike index 1 of
    // the vectors, which is group 2.
    EXPECT_EQ(d.namesText(1), "A1|B1");
    EXPECT_TRUE(d.customRoomNames.empty());
}

// The settings are kept per file name: the part after the last separator,
// where a GBK character whose second byte is a backslash is no separator.
TEST(ShowDocument, SettingsSectionIsTheWholeFileName) {
    // Besides the slash paths, a backslash path and a bare file name each yield the file name
    // itself.
    const struct {
        const char* path;
        const char* section;
    } cases[] = {
        {"/srv/考务/期末.jk", "期末.jk"}, {"/srv/考务/乗务表.jk", "乗务表.jk"},
        {"/srv/圽/塡奬.jk", "塡奬.jk"},   {"D:\\考务\\期末.jk", "期末.jk"},
        {"期末.jk", "期末.jk"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(settingsSectionFor(lit(c.path)), lit(c.section)) << c.path;
    }
}

TEST(ShowDocument, DefaultsForOptionalKeys) {
    auto lines = iniLines(2, 0, 2);
    // The file still loads without these five keys. Their values take the defaults below, and
    // examinerLine drops the deputy part.
    for (const char* key : {"副主考=", "备用考场数=", "甲校名称=", "乙校名称=", "保存时间="}) {
        lines = replaced(lines, key, "");
    }
    const LoadResult r = load(lines);
    ASSERT_TRUE(r.ok()) << r.error;
    EXPECT_EQ(r.doc.backupRoomCount, 0);
    EXPECT_EQ(r.doc.schoolAName, lit("甲校监考教师"));
    EXPECT_EQ(r.doc.schoolBName, lit("乙校监考教师"));
    EXPECT_EQ(r.doc.saveTime, lit("未找到时间信息"));
    EXPECT_EQ(r.doc.examinerLine(), lit("主考: 王主考"));
}

TEST(ShowDocument, CustomRoomNames) {
    // Answering the numbering key with 否 switches to custom names. These are read by number from
    // their own section, keep inner blanks, and leave startNumber at 0.
    auto lines = replaced(iniLines(1, 0, 3), "连续序号吗=", "连续序号吗=否");
    lines.push_back("[自定义考场名称]");
    for (const char* n : {"1=实验楼101", "2=实验楼 102", "3=操场"}) lines.push_back(n);
    LoadResult r = load(lines);
    ASSERT_TRUE(r.ok()) << r.error;
    EXPECT_EQ(r.doc.startNumber, 0);
    EXPECT_EQ(r.doc.customRoomNames,
              (std::vector<std::string>{lit("实验楼101"), lit("实验楼 102"), lit("操场")}));

    // Only names 1 and 2 remain, so the third is reported.
    lines.pop_back();  // name 3 missing
    r = load(lines);
    EXPECT_EQ(r.status, LoadStatus::Incomplete);
    EXPECT_EQ(r.missingItem, lit("自定义考场的第3个考场的名称"));
}

// One parameter row: the line to change, and the status and missing item expected, the item being
// empty when there is none.
struct Case {
    const char* what;
    const char* prefix;  // line to replace ("" = none)
    const char* with;    // replacement ("" = drop the line)
    LoadStatus status;
    const char* item;  // UTF-8
};

class LoadChecks : public ::testing::TestWithParam<Case> {};

TEST_P(LoadChecks, ReportsTheFirstMissingOrWrongItem) {
    const Case& c = GetParam();
    auto lines = iniLines(3, 1, 6);
    // An empty prefix leaves the file complete.
    if (*c.prefix) lines = replaced(lines, c.prefix, c.with);
    const LoadResult r = load(lines);
    EXPECT_EQ(r.status, c.status) << c.what << ": " << r.error;
    // The cases set the group limit at 210. Rooms plus backup may equal the group count but not
    // exceed it, and a backup count of INT_MAX is reported as a wrong room setting. A full-width
    // blank counts as a name but a lone tab does not. A non-integer start number is unreadable,
    // while 0 or a negative one is incomplete.
    EXPECT_EQ(r.missingItem, lit(c.item)) << c.what;
}

INSTANTIATE_TEST_SUITE_P(
    Items, LoadChecks,
    ::testing::Values(
        Case{"complete", "", "", LoadStatus::Ok, ""},
        Case{"no exam name", "考试名称=", "考试名称=", LoadStatus::Incomplete, "考试名称"},
        Case{"no chief", "主考=", "", LoadStatus::Incomplete, "主考姓名"},
        Case{"rooms 0", "考场数=", "考场数=0", LoadStatus::Incomplete, "考场数"},
        Case{"no rooms key", "考场数=", "", LoadStatus::Incomplete, "考场数"},
        Case{"rooms not a number", "考场数=", "考场数=x", LoadStatus::Incomplete, "考场数"},
        Case{"rooms negative", "考场数=", "考场数=-3", LoadStatus::Incomplete, "考场数"},
        Case{"backup negative", "备用考场数=", "备用考场数=-1", LoadStatus::Incomplete,
             "备用考场数"},
        Case{"backup not a number is 0", "备用考场数=", "备用考场数=abc", LoadStatus::Ok, ""},
        Case{"groups 0", "监考员组数=", "监考员组数=0", LoadStatus::Incomplete, "监考员组数"},
        Case{"groups negative", "监考员组数=", "监考员组数=-6", LoadStatus::Incomplete,
             "监考员组数"},
        Case{"groups beyond the list", "监考员组数=", "监考员组数=211", LoadStatus::TooManyGroups,
             ""},
        Case{"groups beyond any list", "监考员组数=", "监考员组数=2147483647",
             LoadStatus::TooManyGroups, ""},
        Case{"rooms + backup = groups", "考场数=", "考场数=5", LoadStatus::Ok, ""},
        Case{"rooms + backup > groups", "考场数=", "考场数=6", LoadStatus::Incomplete,
             "正确的考场数设置"},
        Case{"sum overflows", "备用考场数=", "备用考场数=2147483647", LoadStatus::Incomplete,
             "正确的考场数设置"},
        Case{"empty name", "5J=", "5J=,未知", LoadStatus::Incomplete, "甲校第5个监考教师的姓名"},
        Case{"blank name", "2Y=", "2Y=　 ,男", LoadStatus::Ok, ""},
        Case{"control-only name", "2Y=", "2Y=\t,男", LoadStatus::Incomplete,
             "乙校第2个监考教师的姓名"},
        Case{"missing data key", "5J=", "", LoadStatus::Unreadable, ""},
        Case{"data without comma", "5J=", "5J=张三", LoadStatus::Unreadable, ""},
        Case{"start number 0", "连续序号考场起始序号=", "连续序号考场起始序号=0",
             LoadStatus::Incomplete, "起始考场序号"},
        Case{"no start number", "连续序号考场起始序号=", "", LoadStatus::Incomplete,
             "起始考场序号"},
        Case{"start number abc", "连续序号考场起始序号=", "连续序号考场起始序号=abc",
             LoadStatus::Unreadable, ""},
        Case{"start number 1.5", "连续序号考场起始序号=", "连续序号考场起始序号=1.5",
             LoadStatus::Unreadable, ""},
        Case{"start number negative", "连续序号考场起始序号=", "连续序号考场起始序号=-7",
             LoadStatus::Incomplete, "起始考场序号"},
        Case{"start number 1", "连续序号考场起始序号=", "连续序号考场起始序号=1", LoadStatus::Ok,
             ""},
        Case{"custom mode without names", "连续序号吗=", "连续序号吗=", LoadStatus::Incomplete,
             "自定义考场的第1个考场的名称"}),
    [](const auto& test) { return "case" + std::to_string(test.index); });

TEST(ShowDocument, ChecksRunInOrder) {
    // Several faults at once: the earliest step names its item.
    auto lines = iniLines(3, 1, 6);
    // With both a name and the start number wrong, the name wins. Each later edit adds an earlier
    // fault, giving the order chief, groups, room counts, names, start number.
    lines = replaced(lines, "5J=", "5J=,未知");
    lines = replaced(lines, "连续序号考场起始序号=", "连续序号考场起始序号=0");
    EXPECT_EQ(load(lines).missingItem, lit("甲校第5个监考教师的姓名"));
    lines = replaced(lines, "考场数=", "考场数=7");
    EXPECT_EQ(load(lines).missingItem, lit("正确的考场数设置"));
    lines = replaced(lines, "监考员组数=", "监考员组数=0");
    EXPECT_EQ(load(lines).missingItem, lit("监考员组数"));
    lines = replaced(lines, "主考=", "主考=");
    EXPECT_EQ(load(lines).missingItem, lit("主考姓名"));
    // Group 2's school-B name is checked before group 3's school-A name.
    auto names = iniLines(1, 0, 3);
    // Names are checked group by group, school A then school B within each group.
    names = replaced(names, "3J=", "3J=,男");
    names = replaced(names, "2Y=", "2Y=,男");
    EXPECT_EQ(load(names).missingItem, lit("乙校第2个监考教师的姓名"));
}

TEST(ShowDocument, UnreadableFiles) {
    // Two lines are too few to read. Three lines are read, but with nothing after them the first
    // item, the exam name, is reported missing.
    EXPECT_EQ(loadShowDocument("a\r\nb", "x.jk").status, LoadStatus::Unreadable);
    EXPECT_EQ(loadShowDocument("a\r\nb\r\nc\r\n", "x.jk").missingItem, lit("考试名称"));
    // Another key unscrambles to garbage: nothing is found.
    std::string other = "1\r\n2\r\n3\r\n" + scrambleToHex(lit("[参数]\r\n考试名称=x\r\n"), 1234);
    EXPECT_EQ(loadShowDocument(other, "x.jk").missingItem, lit("考试名称"));
    const LoadResult missing = loadShowDocumentFile(::testing::TempDir() + "/no-such.jk");
    EXPECT_EQ(missing.status, LoadStatus::Unreadable);
    EXPECT_FALSE(missing.error.empty());
}

TEST(ShowDocument, TooManyGroupsSaysHowManyAndTheLimit) {
    const LoadResult r = load(replaced(iniLines(3, 1, 6), "监考员组数=", "监考员组数=250"));
    EXPECT_EQ(r.status, LoadStatus::TooManyGroups);
    // The document still carries the group count, so the message can name it.
    EXPECT_EQ(r.doc.groupCount, 250);
    EXPECT_EQ(r.error, "too many invigilator groups for the list: 250 (at most 210)");
    EXPECT_EQ(
        tooManyGroupsMessage(250),
        lit("　　此监考数据文件有 250 个监考员组,\r\n\r\n　　名单页最多只能排下 210 组.\r\n\r\n"
            "　　请用编辑端减少监考员组数后再打开."));
}

TEST(ShowDocument, MissingItemMessageText) {
    EXPECT_EQ(missingItemMessage(lit("考场数")),
              lit("　　此监考数据文件未包含:\r\n\r\n　　　　\"考场数\"  信息!\r\n\r\n"
                  "　　请用编辑端打开这个文件,完成缺失的项目."));
}

}  // namespace
}  // namespace orvane::hallshow
