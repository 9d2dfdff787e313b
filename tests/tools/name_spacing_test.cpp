#include "rosterpad/tools/name_spacing.h"

#include <gtest/gtest.h>

#include "tool_fixtures.h"

namespace orvane::tools {
namespace {

using namespace fixtures;

struct SpacingCase {
    const char* name;
    const char* added;
    const char* removed;
};

TEST(NameSpacing, AddAndRemoveOneName) {
    const std::vector<SpacingCase> cases = {
        {"张三", "张　三", "张三"},
        {"张 三", "张　三", "张 三"},
        {" 张三 ", "张　三", " 张三 "},
        {"张　三", "张　三", "张三"},
        {"　张三", "　张三", "张三"},
        {"欧阳修", "欧阳修", "欧阳修"},
        {"欧阳　修", "欧阳　修", "欧阳　修"},
        {"张", "张", "张"},
        {"", "", ""},
        {"ab张", "ab张", "ab张"},
        {"a张b", "a张b", "a张b"},
        {"abcd", "abcd", "abcd"},
    };
    for (const SpacingCase& c : cases) {
        const std::string name = gbk::lit(c.name);
        EXPECT_EQ(gbk::toUtf8(addSpaceToName(name)), c.added) << c.name;
        EXPECT_EQ(gbk::toUtf8(removeSpaceFromName(name)), c.removed) << c.name;
    }
    // A full-width blank is only removed where it stands as a character: the
    // bytes A1 A1 here are the second byte of one character and the first of
    // the next, and removing them would leave a two-character name.
    // Lead bytes without valid second bytes are no characters.
    const std::string broken = "\x81<\x81>";
    EXPECT_EQ(addSpaceToName(broken), broken);
    const std::string straddling = "\xC4\xA1\xA1\xA3\xB0\xA1";
    EXPECT_EQ(gbk::characterStarts(straddling).size(), 3u);
    EXPECT_EQ(removeSpaceFromName(straddling), straddling);
}

TEST(NameSpacing, WholeTableTrimsEveryCellAndAddingTwiceEqualsOnce) {
    ExamDocument doc = docWithColumns({{" 张三 ", F}, {"欧阳修  ", M}, {"", U}},
                                      {{"李 四", M}, {"\t王五", U}, {"  ", F}});
    ASSERT_TRUE(applyNameSpacing(doc, true));
    const std::vector<Entry> a = {{"张　三", F}, {"欧阳修", M}, {"", U}};
    const std::vector<Entry> b = {{"李　四", M}, {"王　五", U}, {"", F}};
    EXPECT_EQ(column(doc, 2), a);
    EXPECT_EQ(column(doc, 3), b);
    EXPECT_FALSE(applyNameSpacing(doc, true));
    EXPECT_EQ(column(doc, 2), a);

    ASSERT_TRUE(applyNameSpacing(doc, false));
    EXPECT_EQ(column(doc, 2), (std::vector<Entry>{{"张三", F}, {"欧阳修", M}, {"", U}}));
    EXPECT_EQ(column(doc, 3), (std::vector<Entry>{{"李四", M}, {"王五", U}, {"", F}}));
}

}  // namespace
}  // namespace orvane::tools
