/*
 * Checks the INI reader and editor. Parsing trims ASCII blanks, skips comments and stray lines,
 * and matches section and key names without regard to Latin case. Edits keep the existing order
 * and write CR LF line ends. A randomized run checks that value() gives the same answer as a plain
 * scan of sections(), after edits and in copies. Further tests cover Latin case folding around
 * double-byte characters and how splitLines treats CR, LF and CR LF.
 */
#include "shared/ini_text.h"

#include <gtest/gtest.h>

#include <random>

namespace orvane {
namespace {

TEST(IniText, ReadsWithTrimmingCommentsAndCaseInsensitiveNames) {
    // The entry before the first header is dropped, "Key" and "key" name the same entry, and a
    // lone CR ends the "Key = first value" line.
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
    // Of the two spellings of the key, the first entry wins, and its trailing blank is trimmed.
    EXPECT_EQ(ini.value("main", "KEY"), "first value");
    EXPECT_EQ(ini.value("MAIN", "empty"), "");
    // Only the first '=' splits the line, so the value keeps the second one.
    EXPECT_EQ(ini.value("Main", "a"), "b=c");
    EXPECT_FALSE(ini.value("Main", "comment").has_value());
    // A line starting with ';' is a comment and gives no entry under any name.
    EXPECT_FALSE(ini.value("Main", "; comment").has_value());
    EXPECT_FALSE(ini.value("Main", "no equals sign").has_value());
    EXPECT_FALSE(ini.value("Main", "ignored").has_value());
    // A missing section falls back to the given default.
    EXPECT_EQ(ini.valueOr("Other", "x", "dflt"), "dflt");
}

TEST(IniText, FullWidthBlanksAreNotTrimmed) {
    const IniText ini = IniText::parse("[s]\r\nk=\xA1\xA1v\xA1\xA1 \r\n");
    // Only the trailing ASCII space is trimmed; the \xA1 bytes on both sides of v stay.
    EXPECT_EQ(ini.value("s", "k"), "\xA1\xA1v\xA1\xA1");
}

TEST(IniText, SetKeepsOrderAndWritesCrLf) {
    IniText ini = IniText::parse("[b]\r\nx=1\r\n[a]\r\ny=2\r\n");
    // Existing names are matched ignoring case, and their stored spelling is kept, so the output
    // still reads "[b]" and "x".
    ini.set("B", "X", "3");
    ini.set("a", "z", "4");
    ini.set("c", "w", "5");
    // A new key goes to the end of its section and a new section to the end of the text, each line
    // closed by CR LF.
    EXPECT_EQ(ini.text(), "[b]\r\nx=3\r\n[a]\r\ny=2\r\nz=4\r\n[c]\r\nw=5\r\n");
    ini.eraseSection("A");
    EXPECT_FALSE(ini.hasSection("a"));
}

// The lookup as the reading rules state it: sections of the name in order,
// the first entry of the key in them.
std::optional<std::string> scanValue(const IniText& ini, std::string_view section,
                                     std::string_view key) {
    // Reference model for the lookup: if the first section of a repeated name lacks the key, the
    // later ones are searched.
    for (const auto& s : ini.sections()) {
        if (!equalsIgnoringLatinCase(s.name, section)) continue;
        for (const auto& e : s.entries) {
            if (equalsIgnoringLatinCase(e.key, key)) return e.value;
        }
    }
    return std::nullopt;
}

// The pairs \x81\x41 and \x81\x61 differ only in a trail byte that would be a Latin letter if read
// alone, so a fold that split characters would merge them. "x\x81" ends in a lone lead byte.
TEST(IniText, LookupAgreesWithScanningThroughEditsAndCopies) {
    // Names from a small alphabet: case variants, and double-byte characters
    // whose second byte is a Latin capital or small letter.
    const std::vector<std::string> names = {"a",
                                            "A",
                                            "ab",
                                            "Ab",
                                            "aB",
                                            "\x81\x41",
                                            "\x81\x61",
                                            "\x81\x41"
                                            "a",
                                            "\x81\x61"
                                            "A",
                                            "x\x81"};
    // A fixed seed keeps each failing case reproducible.
    std::mt19937 rng(7);
    auto pick = [&] { return names[rng() % names.size()]; };
    for (int round = 0; round < 200; ++round) {
        std::string text;
        for (int line = 0; line < 12; ++line) {
            // One line in four is a header on average; the values encode round and line, so every
            // entry can be told apart.
            text += rng() % 4 == 0 ? "[" + pick() + "]\r\n"
                                   : pick() + "=" + std::to_string(round * 100 + line) + "\r\n";
        }
        IniText ini = IniText::parse(text);
        for (int edit = 0; edit < 4; ++edit) {
            if (edit == 3) {
                ini.eraseSection(pick());
            } else {
                ini.set(pick(), pick(), "set" + std::to_string(edit));
            }
            // The copy must answer like a scan of the original, so whatever value() relies on has
            // to survive copying.
            const IniText copy = ini;
            for (const auto& s : names) {
                for (const auto& k : names) {
                    ASSERT_EQ(ini.value(s, k), scanValue(ini, s, k))
                        << text << " / " << s << " " << k;
                    ASSERT_EQ(copy.value(s, k), scanValue(ini, s, k));
                }
            }
        }
    }
}

TEST(IniText, FoldKeepsDoubleByteCharactersWhole) {
    EXPECT_EQ(foldLatinCase("AbC"), "abc");
    // The trail byte after \x81 is left as it is, while the separate Z is folded.
    EXPECT_EQ(foldLatinCase("\x81\x41Z"), "\x81\x41z");  // trail byte 'A' stays
    // A lead byte at the very end is kept, and the letter before it is still folded.
    EXPECT_EQ(foldLatinCase("Z\x81"), "z\x81");          // a lone lead byte at the end
    EXPECT_FALSE(equalsIgnoringLatinCase("\x81\x41", "\x81\x61"));
}

TEST(SplitLines, CrLfLoneCrAndLoneLf) {
    // CR LF counts as one break, and a lone CR or a lone LF each count as one.
    EXPECT_EQ(splitLines("a\r\nb\rc\nd"), (std::vector<std::string_view>{"a", "b", "c", "d"}));
    // A final line end does not add an empty last line.
    EXPECT_EQ(splitLines("a\r\n"), (std::vector<std::string_view>{"a"}));
    EXPECT_EQ(splitLines("\r\n\r\n"), (std::vector<std::string_view>{"", ""}));
    EXPECT_TRUE(splitLines("").empty());
}

}  // namespace
}  // namespace orvane
