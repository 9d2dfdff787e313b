// The demo files shipped with rosterpad must open in both programs: every
// name present, consistent counts, an exam name and consecutive numbering.

#include <gtest/gtest.h>

#include <filesystem>

#include "rosterpad/document/jk_file.h"
#include "shared/gbk.h"

namespace orvane {
namespace {

struct Demo {
    const char* file;
    int groups;
};

class DemoFile : public ::testing::TestWithParam<Demo> {};

TEST_P(DemoFile, IsCompleteAndConsistent) {
    // ORVANE_ASSETS comes from the build. The file names are used as raw bytes.
    const std::string path = std::string(ORVANE_ASSETS) + "/rosterpad/demo/" + GetParam().file;
    auto r = readJkFile(path, 10081);
    ASSERT_TRUE(std::holds_alternative<ExamDocument>(r)) << path;
    const ExamDocument& doc = std::get<ExamDocument>(r);
    const ExamSettings& s = doc.settings;
    EXPECT_EQ(s.groupCount, GetParam().groups);
    // At least 10 bytes after trimming; in GBK that is about five Chinese characters.
    EXPECT_GE(gbk::trim(s.examName).size(), 10u);
    EXPECT_FALSE(gbk::trim(s.chiefExaminer).empty());
    EXPECT_GT(s.roomCount, 0);
    // The same bounds the counts panel keeps: rooms + backup ≤ groups ≤ rooms + backup + 10.
    EXPECT_LE(s.roomCount + s.backupRoomCount, s.groupCount);
    EXPECT_LE(s.groupCount, s.roomCount + s.backupRoomCount + 10);
    EXPECT_TRUE(s.consecutiveNumbering);
    EXPECT_GT(s.startNumber, 0);
    for (const GroupRow& row : doc.rows) {
        for (const Teacher* t : {&row.teacherA, &row.teacherB}) {
            EXPECT_FALSE(gbk::trim(t->name).empty()) << "group " << row.groupNumber;
            EXPECT_LE(t->name.size(), kTeacherNameMaxBytes);
            // Every teacher must carry a male or female mark, not Unmarked.
            EXPECT_NE(t->mark, SexMark::Unmarked) << "group " << row.groupNumber;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Shipped, DemoFile,
                         ::testing::Values(Demo{"2688年 卡通学院招生考试.jk", 30},
                                           Demo{"2099年 三国新派精英技能大赛.jk", 40},
                                           Demo{"2188 武林争霸 南岳考区.jk", 60},
                                           Demo{"2069年 红楼高招 怡红院考点.jk", 120}));

}  // namespace
}  // namespace orvane
