/*
 * Checks file encoding. encodeTextFile turns GBK text into UTF-8 led by the byte-order mark, or
 * passes GBK through unchanged. textEncodingNamed maps a name to an encoding, ignoring case in the
 * cases shown.
 */
#include "shared/text_encoding.h"

#include <gtest/gtest.h>

#include "shared/gbk.h"

namespace orvane {
namespace {

TEST(TextEncoding, Utf8FileStartsWithTheMarkAndGbkStaysAsItIs) {
    const std::string gbkText = gbk::lit("序号,考场序号\r\n1,张　三\r\n");
    EXPECT_EQ(encodeTextFile(gbkText, TextEncoding::Utf8WithBom),
              "\xEF\xBB\xBF" + std::string("序号,考场序号\r\n1,张　三\r\n"));
    EXPECT_EQ(encodeTextFile(gbkText, TextEncoding::Gbk), gbkText);
    // A broken character cannot take the line end with it.
    EXPECT_EQ(encodeTextFile("a\x81\r\n", TextEncoding::Utf8WithBom),
              "\xEF\xBB\xBF"
              "a\xEF\xBF\xBD\r\n");
    // Even empty text gets the mark.
    EXPECT_EQ(encodeTextFile("", TextEncoding::Utf8WithBom), "\xEF\xBB\xBF");
}

TEST(TextEncoding, Names) {
    // Only the two shown spellings of each name are accepted; gb2312 and the empty name give no
    // encoding.
    const std::pair<const char*, std::optional<TextEncoding>> cases[] = {
        {"utf8", TextEncoding::Utf8WithBom},
        {"UTF-8", TextEncoding::Utf8WithBom},
        {"gbk", TextEncoding::Gbk},
        {"GBK", TextEncoding::Gbk},
        {"gb2312", std::nullopt},
        {"", std::nullopt},
    };
    for (const auto& [name, expected] : cases) EXPECT_EQ(textEncodingNamed(name), expected) << name;
}

}  // namespace
}  // namespace orvane
