/*
 * Checks the conversion between clipboard text and grids of cell strings, in both directions, and
 * the text encoding of a grid of sex marks that travels beside the text.
 */
#include "rosterpad/table/clipboard_text.h"

#include <gtest/gtest.h>

namespace orvane::table {
namespace {

TEST(ClipboardText, ParsesEditorAndSpreadsheetForms) {
    struct Case {
        const char* name;
        std::string_view text;
        ClipboardGrid grid;
    };
    // Rows end at CRLF, LF or CR, and a final line end adds no row. A field counts as quoted only
    // when it starts with a quote and the closing quote ends the field. Inside such a field,
    // doubled quotes become one quote and line breaks and TABs become blanks. Any other quote is
    // kept as a literal character.
    const Case cases[] = {
        {"empty", "", {}},
        {"one value", "abc", {{"abc"}}},
        {"crlf rows, final line end", "a\tb\r\nc\td\r\n", {{"a", "b"}, {"c", "d"}}},
        {"lf and cr line ends", "a\nb\rc", {{"a"}, {"b"}, {"c"}}},
        {"empty fields kept", "a\t\tb\r\n\tc", {{"a", "", "b"}, {"", "c"}}},
        {"lone line end", "\r\n", {{""}}},
        {"blank line inside", "a\r\n\r\nb", {{"a"}, {""}, {"b"}}},
        {"quoted cell with line break and quotes",
         "\"x \"\"y\"\"\r\nz\"\tw\r\n",
         {{"x \"y\" z", "w"}}},
        {"quoted cell with tab", "\"a\tb\"\tc", {{"a b", "c"}}},
        {"quote not closed is literal", "\"abc\tdef", {{"\"abc", "def"}}},
        {"quote in the middle is literal", "a\"b\"\tc", {{"a\"b\"", "c"}}},
        {"text after closing quote is literal", "\"ab\"cd\te", {{"\"ab\"cd", "e"}}},
        // A name cannot hold control characters: a NUL would not survive saving.
        {"control characters dropped", std::string_view("a\0b\x01\tc\x1f\r\n", 9), {{"ab", "c"}}},
        {"control characters dropped inside quotes", "\"x\x02y\"\tz", {{"xy", "z"}}},
    };
    for (const Case& c : cases) EXPECT_EQ(parseClipboardText(c.text), c.grid) << c.name;
}

TEST(ClipboardText, FormatJoinsWithTabsAndCrLfAndQuotesOnlyWhatNeedsIt) {
    const ClipboardGrid grid{{"张伟", "\"Q\" Li"}, {"", "a\tb"}};
    // Only fields holding a quote or a TAB are quoted, so the field with a leading quote starts
    // with three quotes in a row. No line end follows the last row.
    const std::string text = formatClipboardText(grid);
    EXPECT_EQ(text, "张伟\t\"\"\"Q\"\" Li\"\r\n\t\"a\tb\"");
    const ClipboardGrid back = parseClipboardText(text);
    EXPECT_EQ(back[0], grid[0]);   // a leading quote survives the round trip
    EXPECT_EQ(back[1][1], "a b");  // a TAB inside a name becomes a blank
    EXPECT_EQ(formatClipboardText({{"a"}, {"b"}}), "a\r\nb");
}

TEST(ClipboardText, PasteMultiCountsLinesNotLineEnds) {
    EXPECT_FALSE(isMultiLinePaste("abc"));
    // A single trailing line end, or a line break inside quotes, still counts as one line.
    EXPECT_FALSE(isMultiLinePaste("abc\r\n"));
    EXPECT_FALSE(isMultiLinePaste("\"two\nlines in one cell\""));
    EXPECT_TRUE(isMultiLinePaste("a\r\nb"));
    EXPECT_TRUE(isMultiLinePaste("a\nb\n"));
}

TEST(ClipboardText, MarksPayloadRoundTripsAndRejectsForeignData) {
    const MarkGrid marks{{SexMark::Male, SexMark::Female}, {SexMark::Unmarked, SexMark::Male}};
    const std::string payload = encodeMarks(marks);
    EXPECT_EQ(decodeMarks(payload), marks);
    EXPECT_EQ(decodeMarks(encodeMarks({})), MarkGrid{});
    // decodeMarks refuses empty input, text in a form it does not use, and any extra or
    // unterminated line after a valid payload.
    EXPECT_FALSE(decodeMarks(""));
    EXPECT_FALSE(decodeMarks("MF\n"));
    EXPECT_FALSE(decodeMarks(payload + "X\n"));
    EXPECT_FALSE(decodeMarks(payload + "M"));  // unterminated line
}

}  // namespace
}  // namespace orvane::table
