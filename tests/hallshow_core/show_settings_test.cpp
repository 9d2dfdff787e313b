/*
 * Exercises the settings layer: the ShowKey names and defaults, and colour text in both
 * directions. It covers ConfigIni, which keeps INI text in memory and writes the whole file
 * through a FileWriter on each change, and SettingsSection, which gives typed access to one data
 * file's section. It also tests loadShowSettings, which turns a section into a ShowLook, music
 * numbers and a list of effects (key writes and list renders) for the caller to apply.
 * MemoryWriter counts writes or fails on demand, and a scratch folder is used where real files
 * must be read.
 */
#include "hallshow/core/show_settings.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <set>

#include "shared/gbk.h"
#include "tests/support/scratch_folder.h"

namespace orvane::hallshow {
namespace {

using gbk::lit;

// Keeps what was written in memory; can be told to fail.
class MemoryWriter : public FileWriter {
  public:
    // Counts every call, failed ones too, and keeps the bytes by path only on success.
    std::optional<FileError> write(const std::string& path, std::string_view bytes) override {
        ++writes;
        if (fail) return FileError{"read-only folder"};
        files[path] = std::string(bytes);
        return std::nullopt;
    }
    std::map<std::string, std::string> files;
    int writes = 0;
    bool fail = false;
};

void writeFile(const std::string& path, std::string_view bytes) {
    // Binary mode keeps \r\n and every byte as given.
    std::ofstream(path, std::ios::binary) << bytes;
}

TEST(ShowKeys, ThirtySevenDistinctKeysWithTheirDefaults) {
    std::set<std::string> names;
    // Every ShowKey value from 0 to kShowKeyCount - 1 has its own name.
    for (int i = 0; i < kShowKeyCount; ++i) names.insert(keyName(static_cast<ShowKey>(i)));
    EXPECT_EQ(names.size(), 37u);

    const std::pair<ShowKey, std::pair<const char*, const char*>> cases[] = {
        {ShowKey::TitleDuration, {"标题页持续时间", "8"}},
        {ShowKey::DateFont, {"标题页时间字体", "宋体"}},
        {ShowKey::DateAlign, {"标题页时间对齐", "c"}},
        {ShowKey::DateColour, {"标题页时间颜色", "clBlue"}},
        {ShowKey::TitleSize, {"标题页标题字号", "28"}},
        {ShowKey::TitleUnderline, {"标题页标题样式下划线", "0"}},
        {ShowKey::ExaminersColour, {"标题页主考颜色", "$00003EBD"}},
        {ShowKey::ExaminersIndent, {"标题页主考缩进", "0"}},
        {ShowKey::ListRemainderLeft, {"监考组页余数左对齐", "1"}},
        {ShowKey::ListOffset, {"监考组页缩进", "0"}},
        {ShowKey::Picture2Duration, {"依法治考页持续时间", "3"}},
        {ShowKey::DrawMusic, {"随机选择时的音乐", "1"}},
    };
    for (const auto& [key, nd] : cases) {
        EXPECT_EQ(keyName(key), lit(nd.first));
        EXPECT_EQ(keyDefault(key), lit(nd.second)) << nd.first;
    }
    // titleKey picks the key for one attribute of one title line.
    EXPECT_EQ(titleKey(TitleLine::Examiners, TitleAttr::Italic), ShowKey::ExaminersItalic);
    EXPECT_EQ(titleKey(TitleLine::Date, TitleAttr::Font), ShowKey::DateFont);
}

TEST(Colours, TextAndBack) {
    // Colours are written as $00 followed by the blue, green and red bytes, so RGB 189, 62, 0
    // becomes $00003EBD, unless the value has a name such as clRed. 0xA6CAF0 has no name, while
    // 0xF0CAA6 is clSkyBlue.
    EXPECT_EQ(colourText(Colour::fromRgb(189, 62, 0)), "$00003EBD");
    EXPECT_EQ(colourText(Colour::fromRgb(255, 0, 0)), "clRed");
    EXPECT_EQ(colourText(Colour{0xA6CAF0}), "$00A6CAF0");
    EXPECT_EQ(colourText(Colour{0xF0CAA6}), "clSkyBlue");

    const std::pair<const char*, std::optional<Colour>> cases[] = {
        {"clBlue", Colour::fromRgb(0, 0, 255)},
        {"CLWHITE", Colour{0xFFFFFF}},
        {"clMedGray", Colour{0xA4A0A0}},
        {"$00003EBD", Colour::fromRgb(189, 62, 0)},
        {"$3ebd", Colour{0x3EBD}},
        {"0x0000FF", Colour{0xFF}},
        {"255", Colour{0xFF}},
        {"clWindowText", Colour{0}},
        {"$FF000000", std::nullopt},  // a system colour id
        {"-1", std::nullopt},
        {"blue", std::nullopt},
        {"", std::nullopt},
        {"$", std::nullopt},
    };
    // Parsing accepts names in any letter case, $ or 0x hex, and decimal. It rejects a set top
    // byte, negatives, unknown words, empty text and a bare $.
    for (const auto& [text, colour] : cases) EXPECT_EQ(parseColour(text), colour) << text;
    for (std::uint32_t v : {0u, 0x123456u, 0xFFFFFFu, 0x00003EBDu}) {
        // These values, named or not, parse back to themselves.
        EXPECT_EQ(parseColour(colourText(Colour{v})), Colour{v});
    }
}

TEST(ConfigIni, EverySetGoesToDiskAtOnceAndTwoFilesKeepTheirOwnSections) {
    MemoryWriter w;
    ConfigIni ini("/p/config.ini", w);
    // A missing file loads as an empty text without error.
    ASSERT_FALSE(ini.load().has_value());  // no file yet: empty, no error
    SettingsSection a(ini, lit("期末.jk"));
    SettingsSection b(ini, lit("期中.jk"));
    EXPECT_FALSE(a.exists());

    a.set(ShowKey::ListColumns, 4);
    // Each set writes the whole file at once, so this is already the first write.
    EXPECT_EQ(w.writes, 1);
    b.set(ShowKey::ListColumns, 2);
    a.set(titleKey(TitleLine::Title, TitleAttr::Colour), Colour::fromRgb(189, 62, 0));
    // The changed line stays where it was, above the colour line added after it, and sections stay
    // in the order they were created.
    a.set(ShowKey::ListColumns, 5);  // replaced in place
    EXPECT_EQ(w.writes, 4);
    a.set(ShowKey::ListColumns, 5);  // the same text again: nothing to write
    EXPECT_EQ(w.writes, 4);

    const std::string expected = "[" + lit("期末.jk") + "]\r\n" + lit("监考组页列数") + "=5\r\n" +
                                 lit("标题页标题颜色") + "=$00003EBD\r\n" + "[" + lit("期中.jk") +
                                 "]\r\n" + lit("监考组页列数") + "=2\r\n";
    EXPECT_EQ(w.files["/p/config.ini"], expected);

    // Read back by a new run of the program.
    test_support::ScratchFolder tmp{"show-settings"};
    const std::string path = tmp.file("config.ini");
    writeFile(path, w.files["/p/config.ini"]);
    ConfigIni fromDisk(path, w);
    ASSERT_FALSE(fromDisk.load().has_value());
    EXPECT_EQ(SettingsSection(fromDisk, lit("期末.jk")).integer(ShowKey::ListColumns), 5);
    EXPECT_EQ(SettingsSection(fromDisk, lit("期中.jk")).integer(ShowKey::ListColumns), 2);
    EXPECT_EQ(SettingsSection(fromDisk, lit("期中.jk")).colour(ShowKey::TitleColour),
              Colour::fromRgb(255, 0, 0));  // missing key: default clRed
}

TEST(ConfigIni, KeepsForeignLinesAndAddsKeysToTheirSection) {
    test_support::ScratchFolder tmp{"show-settings"};
    const std::string path = tmp.file("config.ini");
    writeFile(path, "; kept\r\n[a.jk]\r\nx=1\r\n\r\n[other]\r\nk = v\r\n");
    ConfigIni ini(path);
    ASSERT_FALSE(ini.load().has_value());
    ini.set("A.JK", "y", "2");  // section names ignore Latin case
    // The new key goes after the section's last key, before the blank line ahead of [other].
    EXPECT_EQ(ini.text(), "; kept\r\n[a.jk]\r\nx=1\r\ny=2\r\n\r\n[other]\r\nk = v\r\n");
    ini.set("other", "K", "w");
    // Keys also match ignoring case: k = v is rewritten as K=w, in the setter's spelling and
    // without the spaces.
    EXPECT_EQ(ini.text(), "; kept\r\n[a.jk]\r\nx=1\r\ny=2\r\n\r\n[other]\r\nK=w\r\n");
}

TEST(ConfigIni, WriteFailureKeepsTheValueAndReportsIt) {
    MemoryWriter w;
    w.fail = true;
    ConfigIni ini("/ro/config.ini", w);
    SettingsSection s(ini, "a.jk");
    // set returns the write error, lastWriteError keeps it, and the value stays readable from
    // memory.
    EXPECT_TRUE(s.set(ShowKey::ListSize, 16).has_value());
    EXPECT_TRUE(ini.lastWriteError().has_value());
    EXPECT_EQ(s.integer(ShowKey::ListSize), 16);
    w.fail = false;
    // The same value again is written: the file does not hold it yet.
    EXPECT_FALSE(s.set(ShowKey::ListSize, 16).has_value());
    // The retry reached the writer and created the file.
    EXPECT_EQ(w.files.count("/ro/config.ini"), 1u);
    EXPECT_FALSE(s.set(ShowKey::ListSize, 18).has_value());
    // A later successful write clears lastWriteError.
    EXPECT_FALSE(ini.lastWriteError().has_value());
}

TEST(ConfigIni, GarbageReadsAsNoSettings) {
    test_support::ScratchFolder tmp{"show-settings"};
    const std::string path = tmp.file("config.ini");
    // The length is given explicitly because the text starts with a NUL byte.
    writeFile(path, std::string("\x00\xff\x81garbage=\n[[[\n=\n", 17));
    MemoryWriter w;
    ConfigIni ini(path, w);
    // Unparsable text loads without error but holds no usable section, so no settings load.
    EXPECT_FALSE(ini.load().has_value());
    EXPECT_FALSE(loadShowSettings(SettingsSection(ini, "a.jk"), startupLook(), {}).has_value());

    // tmp.file("") names the scratch folder itself, which cannot be read as a file.
    ConfigIni folder(tmp.file(""), w);  // a folder where the file should be
    EXPECT_TRUE(folder.load().has_value());
    // What could not be read is never overwritten.
    EXPECT_TRUE(folder.set("a.jk", "k", "v").has_value());
    // The set reports an error without ever calling the writer, yet keeps the value in memory.
    EXPECT_EQ(w.writes, 0);
    EXPECT_EQ(folder.value("a.jk", "k"), "v");
}

TEST(ConfigIni, SeedFillsAFileThatDoesNotExistYet) {
    test_support::ScratchFolder tmp{"show-settings"};
    writeFile(tmp.file("seed.ini"), "[a.jk]\r\nx=1\r\n");
    MemoryWriter w;
    ConfigIni ini(tmp.file("user.ini"), w);
    // The seed is read only because user.ini does not exist yet. The first set then writes the
    // seed's content and the new section to user.ini.
    ASSERT_FALSE(ini.load(tmp.file("seed.ini")).has_value());
    EXPECT_EQ(ini.value("a.jk", "x"), "1");
    ini.set("b.jk", "y", "2");
    EXPECT_EQ(w.files[tmp.file("user.ini")], "[a.jk]\r\nx=1\r\n[b.jk]\r\ny=2\r\n");

    // Once the file exists, the seed is not read any more.
    writeFile(tmp.file("user.ini"), "[c.jk]\r\nz=3\r\n");
    ASSERT_FALSE(ini.load(tmp.file("seed.ini")).has_value());
    // The existing user.ini replaces what was loaded before, so the seed's section is gone.
    EXPECT_FALSE(ini.hasSection("a.jk"));
    EXPECT_TRUE(ini.hasSection("c.jk"));
}

// The effects a load asks for, without the rendering.
std::vector<SettingsEffect> writesOnly(const std::vector<SettingsEffect>& e) {
    // Keeps only the WriteKey effects, in their order.
    std::vector<SettingsEffect> out;
    for (const auto& x : e) {
        if (x.kind == SettingsEffect::Kind::WriteKey) out.push_back(x);
    }
    return out;
}

TEST(ConfigIni, TwoProgramsWritingOneFileKeepEachOthersSections) {
    test_support::ScratchFolder tmp{"show-settings"};
    const std::string path = tmp.file("config.ini");
    writeFile(path, "; kept\r\n[a.jk]\r\nx=0\r\n[c.jk]\r\nz=9\r\n");
    ConfigIni first(path);
    ConfigIni second(path);
    ASSERT_FALSE(first.load().has_value());
    ASSERT_FALSE(second.load().has_value());

    // Neither object sees the other's calls, yet the final file holds all four changes. So each
    // set works from the file's current text: it replaces x and z in place and appends b.jk.
    first.set("a.jk", "x", "1");
    second.set("b.jk", "y", "2");  // knows nothing of first's write
    first.set("a.jk", "x", "3");   // nor this one of second's
    second.set("c.jk", "z", "8");

    ConfigIni after(path);
    ASSERT_FALSE(after.load().has_value());
    EXPECT_EQ(after.text(), "; kept\r\n[a.jk]\r\nx=3\r\n[c.jk]\r\nz=8\r\n[b.jk]\r\ny=2\r\n");
    EXPECT_EQ(second.value("a.jk", "x"), "3");  // what it wrote last read back
}

TEST(LoadSettings, NoSectionKeepsTheStartupLook) {
    MemoryWriter w;
    ConfigIni ini("/p/config.ini", w);
    ini.set("other.jk", "a", "1");
    // With no section for the file, loadShowSettings returns nothing and the caller keeps
    // startupLook.
    EXPECT_FALSE(loadShowSettings(SettingsSection(ini, "new.jk"), startupLook(), {}).has_value());
}

TEST(LoadSettings, SectionLackingKeysUsesTheKeyDefaults) {
    MemoryWriter w;
    ConfigIni ini("/p/config.ini", w);
    SettingsSection s(ini, "a.jk");
    // Only ListColour is stored, so every other field comes from its key default.
    s.set(ShowKey::ListColour, Colour::fromRgb(0, 128, 0));
    const auto loaded = loadShowSettings(s, startupLook(), {});
    ASSERT_TRUE(loaded.has_value());
    const TitleLineLook& date = loaded->look.line(TitleLine::Date);
    // Key defaults differ from the start-up look: 宋体, centred, not bold.
    EXPECT_EQ(date.fontName, lit("宋体"));
    EXPECT_EQ(date.align, Align::Centre);
    EXPECT_EQ(date.colour, Colour::fromRgb(0, 0, 255));
    EXPECT_FALSE(loaded->look.line(TitleLine::Title).bold);
    EXPECT_FALSE(loaded->look.line(TitleLine::Examiners).bold);
    EXPECT_EQ(loaded->look.line(TitleLine::Examiners).colour, Colour::fromRgb(189, 62, 0));
    EXPECT_EQ(loaded->look.list.colour, Colour::fromRgb(0, 128, 0));
    // 34 is 8 + 20 + 3 + 3, the four durations written below.
    EXPECT_EQ(loaded->look.durations().cycleTotal(), 34);
    EXPECT_EQ(loaded->music, (MusicNumbers{1, 1}));
    // The slider change actions store the durations, in the loaders' order.
    const std::vector<SettingsEffect> expected{
        {SettingsEffect::Kind::WriteKey, ShowKey::TitleDuration, "8", 0},
        {SettingsEffect::Kind::WriteKey, ShowKey::ListDuration, "20", 0},
        {SettingsEffect::Kind::WriteKey, ShowKey::Picture1Duration, "3", 0},
        {SettingsEffect::Kind::WriteKey, ShowKey::Picture2Duration, "3", 0},
    };
    EXPECT_EQ(loaded->effects, expected);  // 3 columns and offset 0: no render
}

TEST(LoadSettings, StoredValuesRoundTripThroughTheFile) {
    MemoryWriter w;
    ConfigIni ini("/p/config.ini", w);
    SettingsSection s(ini, lit("期末.jk"));
    ShowLook look = startupLook();
    TitleLineLook& t = look.line(TitleLine::Title);
    t.fontName = lit("楷体");
    t.size = 36;
    t.italic = true;
    t.underline = true;
    t.align = Align::Right;
    t.colour = Colour{0x00123456};
    t.indent = 4;
    const int writesBefore = w.writes;
    for (TitleLine l : kTitleLines) s.storeTitleLine(l, look.line(l));
    look.list.fontName = lit("黑体");
    look.list.size = 16;
    look.list.bold = true;
    look.list.remainderLeft = false;
    look.list.offset = 77;
    s.storeListLook(look.list);
    // One write for each title line and one for the list's seven keys.
    EXPECT_EQ(w.writes - writesBefore, static_cast<int>(std::size(kTitleLines)) + 1);
    s.set(ShowKey::TitleDuration, 12);
    // Durations and music take plain integers; the 0 and the music 9 are checked below after the
    // reread.
    s.set(ShowKey::Picture1Duration, 0);
    s.set(ShowKey::ShowMusic, 4);
    s.set(ShowKey::DrawMusic, 9);

    test_support::ScratchFolder tmp{"show-settings"};
    writeFile(tmp.file("config.ini"), w.files["/p/config.ini"]);
    ConfigIni reread(tmp.file("config.ini"), w);
    ASSERT_FALSE(reread.load().has_value());
    const auto loaded =
        loadShowSettings(SettingsSection(reread, lit("期末.jk")), startupLook(), {});
    ASSERT_TRUE(loaded.has_value());
    // The title line compares equal field by field after the round trip, and the untouched date
    // line matches the stored look's.
    EXPECT_EQ(loaded->look.line(TitleLine::Title), t);
    EXPECT_EQ(loaded->look.line(TitleLine::Date), look.line(TitleLine::Date));
    EXPECT_EQ(loaded->look.titleDuration, 12);
    EXPECT_EQ(loaded->look.picture1.value, 0);
    EXPECT_EQ(loaded->look.durations().effectivePicture1(), 0);  // the show skips it
    EXPECT_EQ(loaded->music, (MusicNumbers{4, 9}));              // kept even outside 1-8
    const ListLook& list = loaded->look.list;
    EXPECT_EQ(list.fontName, lit("黑体"));
    EXPECT_EQ(list.size, 16);
    EXPECT_TRUE(list.bold);
    EXPECT_FALSE(list.remainderLeft);
    // Same columns as now, another offset: one render with the stored offset.
    EXPECT_EQ(list.offset, 77);
    // Five effects: the four duration writes, with the single render third among them.
    ASSERT_EQ(loaded->effects.size(), 5u);
    EXPECT_EQ(loaded->effects[2],
              (SettingsEffect{SettingsEffect::Kind::RenderList, ShowKey::ListOffset, {}, 77}));
}

TEST(LoadSettings, OtherColumnsKeepTheStoredOffsetInOneRender) {
    MemoryWriter w;
    ConfigIni ini("/p/config.ini", w);
    SettingsSection s(ini, "a.jk");
    // Four columns differ from the start-up three, so the columns and the stored offset must be
    // applied together.
    s.set(ShowKey::ListColumns, 4);
    s.set(ShowKey::ListOffset, 150);
    const auto loaded = loadShowSettings(s, startupLook(), {});
    ASSERT_TRUE(loaded.has_value());
    EXPECT_EQ(loaded->look.list.columns, 4);
    EXPECT_EQ(loaded->look.list.offset, 150);
    std::vector<SettingsEffect> renders;
    for (const auto& e : loaded->effects) {
        if (e.kind == SettingsEffect::Kind::RenderList) renders.push_back(e);
    }
    ASSERT_EQ(renders.size(), 1u);
    // The single render carries the stored 150 as its minimumOffset.
    EXPECT_EQ(renders[0].minimumOffset, 150);
    // Apart from the render, only the four duration writes remain.
    EXPECT_EQ(writesOnly(loaded->effects).size(), 4u);
}

TEST(LoadSettings, ANewSectionHoldsTheWholeLookAndReadsItBack) {
    // Every field away from its key default and from the start-up look.
    ShowLook look = startupLook();
    look.titleDuration = 11;
    TitleLineLook& date = look.line(TitleLine::Date);
    date.fontName = lit("楷体");
    date.size = 20;
    date.italic = true;
    date.align = Align::Right;
    date.indent = 3;
    look.line(TitleLine::Examiners).underline = true;
    look.list = {lit("黑体"), 16, true, Colour::fromRgb(0, 128, 0), 5, false, 120};
    look.listDuration = 25;
    look.picture1.value = 7;
    const MusicNumbers music{4, 6};

    MemoryWriter w;
    ConfigIni ini("/p/config.ini", w);
    SettingsSection s(ini, "a.jk");
    // storeLook puts every key of the look and the music into the section with a single write.
    ASSERT_FALSE(s.storeLook(look, music).has_value());
    EXPECT_EQ(w.writes, 1);
    for (int k = 0; k < kShowKeyCount; ++k) {
        // All kShowKeyCount keys now have a value in the section.
        EXPECT_TRUE(ini.value("a.jk", keyName(static_cast<ShowKey>(k)))) << k;
    }
    const auto loaded = loadShowSettings(s, startupLook(), {});
    ASSERT_TRUE(loaded.has_value());
    EXPECT_EQ(loaded->look, look);
    EXPECT_EQ(loaded->music, music);
    // And the start-up look comes back as itself, not as the key defaults.
    SettingsSection fresh(ini, "b.jk");
    fresh.storeLook(startupLook(), {});
    // Every key is written, so no key default applies and the stored start-up look reads back as
    // itself.
    EXPECT_EQ(loadShowSettings(fresh, startupLook(), {})->look, startupLook());
}

TEST(LoadSettings, OutOfRangeAndUnreadableValuesAreMended) {
    MemoryWriter w;
    ConfigIni ini("/p/config.ini", w);
    SettingsSection s(ini, "a.jk");
    // Strings and out-of-range integers are stored as given, and the load then mends them.
    s.set(ShowKey::TitleDuration, 99);
    s.set(ShowKey::ListDuration, "abc");
    s.set(ShowKey::Picture2Duration, -4);
    s.set(ShowKey::DateColour, "notacolour");
    s.set(ShowKey::ListColour, "$FF000010");
    s.set(ShowKey::DateAlign, "q");
    s.set(ShowKey::TitleSize, 0);
    s.set(ShowKey::ExaminersIndent, 300);
    s.set(ShowKey::ListSize, 60);
    s.set(ShowKey::ListColumns, 9);

    const auto loaded = loadShowSettings(s, startupLook(), {});
    ASSERT_TRUE(loaded.has_value());  // the file still opens
    const ShowLook& l = loaded->look;
    // 99 is brought down to 16, -4 up to 0, and the unreadable abc replaced by 20, the default
    // seen earlier.
    EXPECT_EQ(l.titleDuration, 16);
    EXPECT_EQ(l.listDuration, 20);
    EXPECT_EQ(l.picture2.value, 0);
    EXPECT_EQ(l.line(TitleLine::Date).colour, Colour::fromRgb(0, 0, 255));  // key default
    // The list colour stored with its top byte set loads as 0.
    EXPECT_EQ(l.list.colour, Colour{0});
    EXPECT_EQ(l.line(TitleLine::Date).align, Align::Left);  // unknown letter: unchanged
    EXPECT_EQ(l.line(TitleLine::Title).size, 28);
    // Indent 300 is cut to kMaxIndent, list size 60 comes back as 28, and 9 columns become 6.
    EXPECT_EQ(l.line(TitleLine::Examiners).indent, kMaxIndent);
    EXPECT_EQ(l.list.size, 28);
    EXPECT_EQ(l.list.columns, 6);
    const auto writes = writesOnly(loaded->effects);
    EXPECT_EQ(writes.front().value, "16");  // the slider stores the value it keeps
    EXPECT_EQ(writes[1].value, "20");
}

}  // namespace
}  // namespace orvane::hallshow
