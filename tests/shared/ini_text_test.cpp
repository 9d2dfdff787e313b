#include "shared/ini_text.h"

#include <gtest/gtest.h>

namespace orvane {
namespace {

TEST(IniText, ReadsWithTrimmingCommentsAndCaseInsensitiveNames) {
    const IniText ini = IniText::parse(
        "ignored=before any section\r\n"
        "  [ Main ]  \r\n"
        "; comment=1\r\n"
        "\r\n"
        "Key = first value \r"
        "key=second\n"
        "no equals sign\r\n"
        "empty=\r\n"
        "a=b=c\r\n");
    EXPECT_EQ(ini.value("main", "KEY"), "first value");
    EXPECT_EQ(ini.value("MAIN", "empty"), "");
    EXPECT_EQ(ini.value("Main", "a"), "b=c");
    EXPECT_FALSE(ini.value("Main", "comment").has_value());
    EXPECT_FALSE(ini.value("Main", "; comment").has_value());
    EXPECT_FALSE(ini.value("Main", "no equals sign").has_value());
    EXPECT_FALSE(ini.value("Main", "ignored").has_value());
    EXPECT_EQ(ini.valueOr("Other", "x", "dflt"), "dflt");
}

TEST(IniText, FullWidthBlanksAreNotTrimmed) {
    const IniText ini = IniText::parse("[s]\r\nk=\xA1\xA1v\xA1\xA1 \r\n");
    EXPECT_EQ(ini.value("s", "k"), "\xA1\xA1v\xA1\xA1");
}

TEST(IniText, SetKeepsOrderAndWritesCrLf) {
    IniText ini = IniText::parse("[b]\r\nx=1\r\n[a]\r\ny=2\r\n");
    ini.set("B", "X", "3");
    ini.set("a", "z", "4");
    ini.set("c", "w", "5");
    EXPECT_EQ(ini.text(), "[b]\r\nx=3\r\n[a]\r\ny=2\r\nz=4\r\n[c]\r\nw=5\r\n");
    ini.eraseSection("A");
    EXPECT_FALSE(ini.hasSection("a"));
}

TEST(SplitLines, CrLfLoneCrAndLoneLf) {
    EXPECT_EQ(splitLines("a\r\nb\rc\nd"), (std::vector<std::string_view>{"a", "b", "c", "d"}));
    EXPECT_EQ(splitLines("a\r\n"), (std::vector<std::string_view>{"a"}));
    EXPECT_EQ(splitLines("\r\n\r\n"), (std::vector<std::string_view>{"", ""}));
    EXPECT_TRUE(splitLines("").empty());
}

}  // namespace
}  // namespace orvane
