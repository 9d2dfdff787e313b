#include "shared/stored_text.h"

#include <gtest/gtest.h>

namespace orvane {
namespace {

using namespace std::string_view_literals;

TEST(StoredText, DropsEveryControlCharacterAndKeepsTheRest) {
    struct Case {
        std::string_view text;
        std::string kept;
        std::size_t firstRefused;
    };
    const Case cases[] = {
        {"", "", std::string_view::npos},
        {"a\0b"sv, "ab", 1},
        {"\r\nx\t"sv, "x", 0},
        {"\x1f \x7f~"sv, " \x7f~", 0},  // blank and DEL are kept
        // GBK and UTF-8 never use these bytes inside a character.
        {"\xCD\xF5\x01\xB7\xBC"sv, "\xCD\xF5\xB7\xBC", 2},
        {"\xE7\x8E\x8B\x02"sv, "\xE7\x8E\x8B", 3},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(withoutUnstorable(c.text), c.kept);
        EXPECT_EQ(findUnstorableByte(c.text), c.firstRefused);
    }
}

}  // namespace
}  // namespace orvane
