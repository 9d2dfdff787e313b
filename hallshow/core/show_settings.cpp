/*
 * Maps each of the 37 settings keys to its GBK name and default text, and keeps config.ini as a
 * list of raw lines so that a write only rewrites this program's own entries. SettingsSection
 * gives typed reads and writes for one section through ConfigIni. Each ConfigIni::set runs putLine
 * to edit lines_, then writeOut re-reads the disk, merges other writers' changes and writes the
 * whole text. loadShowSettings reads a section over the current look and returns the slider writes
 * and list render the window must then carry out, in order.
 */
#include "hallshow/core/show_settings.h"

#include <algorithm>
#include <filesystem>

#include "shared/decimal.h"
#include "shared/gbk.h"
#include "shared/input_file.h"

namespace orvane::slides {
namespace {

// One row of the key table: the GBK key name and the text a missing key reads as.
struct KeySpec {
    std::string name;
    std::string fallback;
};

// Builds the table in ShowKey order, since spec() indexes it by the enum value: one title
// duration, 8 attributes for each of the 3 title lines, 8 list keys, 2 picture durations and 2
// music numbers, 37 in all.
std::vector<KeySpec> buildKeys() {
    std::vector<KeySpec> keys;
    auto add = [&](std::string_view name, std::string_view fallback) {
        keys.push_back({gbk::lit(name), gbk::lit(fallback)});
    };
    add("标题页持续时间", "8");
    struct Line {
        std::string_view word, font, size, colour;
    };
    // The 8 attributes per line are added in TitleAttr order, which titleKey's arithmetic relies
    // on.
    for (const Line& l : {Line{"时间", "宋体", "12", "clBlue"}, Line{"标题", "黑体", "28", "clRed"},
                          Line{"主考", "宋体", "14", "$00003EBD"}}) {
        const std::string p = "标题页" + std::string(l.word);
        add(p + "字体", l.font);
        add(p + "字号", l.size);
        add(p + "样式加粗", "0");
        add(p + "样式倾斜", "0");
        add(p + "样式下划线", "0");
        add(p + "对齐", "c");
        add(p + "颜色", l.colour);
        add(p + "缩进", "0");
    }
    add("监考组页持续时间", "20");
    add("监考组页字体", "宋体");
    add("监考组页字号", "12");
    add("监考组页加粗", "0");
    add("监考组页颜色", "clBlack");
    add("监考组页列数", "3");
    add("监考组页余数左对齐", "1");
    add("监考组页缩进", "0");
    add("对号入座页持续时间", "3");
    add("依法治考页持续时间", "3");
    add("幻灯片背景音乐", "1");
    add("随机选择时的音乐", "1");
    return keys;
}

// The table is built once, on first use; at() throws std::out_of_range for a value outside the 37
// entries.
const KeySpec& spec(ShowKey key) {
    static const std::vector<KeySpec> keys = buildKeys();
    return keys.at(static_cast<std::size_t>(key));
}

// Surrounding whitespace is ignored, so " 12 " reads as 12.
std::optional<int> parseInt(std::string_view s) {
    return parseDecimal(gbk::trim(s));
}

// "[]" also counts as a header, with an empty name.
bool isSectionHeader(std::string_view trimmed) {
    return trimmed.size() >= 2 && trimmed.front() == '[' && trimmed.back() == ']';
}

}  // namespace

// Each title line owns 8 consecutive keys after TitleDuration (index 0). For example, a line with
// enum value 1 and Colour (6) gives 1 + 8 + 6 = 15, which is TitleColour.
ShowKey titleKey(TitleLine line, TitleAttr attr) {
    return static_cast<ShowKey>(1 + 8 * static_cast<int>(line) + static_cast<int>(attr));
}

const std::string& keyName(ShowKey key) {
    return spec(key).name;
}
const std::string& keyDefault(ShowKey key) {
    return spec(key).fallback;
}

// ---- ConfigIni ----

ConfigIni::ConfigIni(std::string path, FileWriter& writer)
    : path_(std::move(path)), writer_(&writer) {}

// Clears all state first, so a failed or empty load never leaves the previous file's lines behind.
std::optional<FileError> ConfigIni::load(const std::string& seedPath) {
    lines_.clear();
    ini_ = IniText();
    readError_.reset();
    onDisk_.reset();
    std::error_code ec;
    std::string source = path_;
    if (!std::filesystem::exists(path_, ec)) {
        // Not there yet: the normal first start, possibly with a seed to copy.
        if (seedPath.empty() || !std::filesystem::exists(seedPath, ec)) return std::nullopt;
        // A seed supplies the lines, but onDisk_ stays empty, so the first writeOut sees a
        // difference and creates the file.
        source = seedPath;
    }
    ReadResult r = readInputFile(source);
    if (!r.ok()) {
        // Only a failure on the real file blocks later writes; a seed that cannot be read just
        // reports its error.
        if (source == path_) readError_ = r.error;
        return r.error;
    }
    // lines_ holds the text for rewriting and ini_ holds it for lookups; both come from the same
    // bytes.
    for (std::string_view line : splitLines(*r.bytes)) lines_.emplace_back(line);
    ini_ = IniText::parse(*r.bytes);
    if (source == path_) onDisk_ = std::move(*r.bytes);
    return std::nullopt;
}

// Every line, the last included, ends in CRLF, so a file without a final line break gains one on
// its first write.
std::string ConfigIni::text() const {
    std::string out;
    for (const auto& l : lines_) {
        out += l;
        out += "\r\n";
    }
    return out;
}

std::optional<FileError> ConfigIni::set(std::string_view section, std::string_view key,
                                        std::string_view value) {
    putLine(section, key, value);
    return writeOut(section);
}

std::optional<FileError> ConfigIni::set(std::string_view section,
                                        const std::vector<Entry>& entries) {
    for (const Entry& e : entries) putLine(section, e.key, e.value);
    return writeOut(section);
}

// Only the first section with that name (ASCII letters compared case-insensitively) is edited.
// Within it, only the first entry with the key is edited.
void ConfigIni::putLine(std::string_view section, std::string_view key, std::string_view value) {
    std::string entry = std::string(key) + "=" + std::string(value);
    // Find the first section of that name and, in it, the first entry of the key.
    std::size_t i = 0;
    for (; i < lines_.size(); ++i) {
        const std::string_view t = gbk::trim(lines_[i]);
        if (isSectionHeader(t) &&
            equalsIgnoringLatinCase(gbk::trim(t.substr(1, t.size() - 2)), section)) {
            break;
        }
    }
    // If there is no such section, a new header and the entry go at the end of the file.
    if (i == lines_.size()) {
        lines_.push_back("[" + std::string(section) + "]");
        lines_.push_back(std::move(entry));
        return;
    }
    // lastEntry tracks the last non-blank, non-comment line of the section. A new key goes after
    // it, so blank lines and comments before the next header stay after the new entry.
    std::size_t lastEntry = i;
    for (std::size_t j = i + 1; j < lines_.size(); ++j) {
        const std::string_view t = gbk::trim(lines_[j]);
        if (isSectionHeader(t)) break;
        // Comment lines starting with ';' are never matched as keys.
        if (t.empty() || t.front() == ';') continue;
        lastEntry = j;
        const std::size_t eq = t.find('=');
        if (eq != std::string_view::npos &&
            equalsIgnoringLatinCase(gbk::trim(t.substr(0, eq)), key)) {
            lines_[j] = std::move(entry);
            return;
        }
    }
    lines_.insert(lines_.begin() + static_cast<std::ptrdiff_t>(lastEntry) + 1, std::move(entry));
}

namespace {

// Same header test as in putLine: the trimmed name between the brackets, compared
// case-insensitively for ASCII letters.
bool isHeaderOf(std::string_view line, std::string_view section) {
    const std::string_view t = gbk::trim(line);
    return isSectionHeader(t) &&
           equalsIgnoringLatinCase(gbk::trim(t.substr(1, t.size() - 2)), section);
}

// The lines [begin, end) of the first section of that name; begin == end
// when there is none.
std::pair<std::size_t, std::size_t> sectionBlock(const std::vector<std::string>& lines,
                                                 std::string_view section) {
    std::size_t begin = 0;
    while (begin < lines.size() && !isHeaderOf(lines[begin], section)) ++begin;
    if (begin == lines.size()) return {begin, begin};
    std::size_t end = begin + 1;
    while (end < lines.size() && !isSectionHeader(gbk::trim(lines[end]))) ++end;
    return {begin, end};
}

}  // namespace

// If mine lacks the section, the block is empty and onDisk's section is removed. writeOut always
// calls this after putLine has added the section to lines_.
std::vector<std::string> mergeSection(std::vector<std::string> onDisk,
                                      const std::vector<std::string>& mine,
                                      std::string_view section) {
    const auto [mineBegin, mineEnd] = sectionBlock(mine, section);
    const auto [diskBegin, diskEnd] = sectionBlock(onDisk, section);
    std::vector<std::string> block(mine.begin() + static_cast<std::ptrdiff_t>(mineBegin),
                                   mine.begin() + static_cast<std::ptrdiff_t>(mineEnd));
    // If disk has no such section, mine's block is appended at the end. If neither has it, onDisk
    // comes back unchanged.
    if (diskBegin == diskEnd) {
        onDisk.insert(onDisk.end(), block.begin(), block.end());
        return onDisk;
    }
    // The disk block is erased and mine is put in its place, so other sections keep both their
    // position and their content.
    onDisk.erase(onDisk.begin() + static_cast<std::ptrdiff_t>(diskBegin),
                 onDisk.begin() + static_cast<std::ptrdiff_t>(diskEnd));
    onDisk.insert(onDisk.begin() + static_cast<std::ptrdiff_t>(diskBegin), block.begin(),
                  block.end());
    return onDisk;
}

// Every path re-parses ini_ from the held lines, so value() reflects the new setting even when
// nothing reaches the disk.
std::optional<FileError> ConfigIni::writeOut(std::string_view section) {
    if (readError_) {
        // Never replace a file whose content could not be read: that would
        // drop the other files' sections.
        ini_ = IniText::parse(text());
        lastWriteError_ =
            FileError{"config.ini was not read, so it is not overwritten: " + readError_->message};
        return lastWriteError_;
    }
    // Another hallshow may have written the file since it was read here: its
    // sections are taken as they are on disk now, and only this file's
    // section is replaced by the one held here.
    std::error_code ec;
    // If the file has vanished since it was read, nothing is merged and the held lines recreate
    // it.
    if (std::filesystem::exists(path_, ec)) {
        ReadResult r = readWholeFile(path_);
        if (!r.ok()) {
            ini_ = IniText::parse(text());
            lastWriteError_ = r.error;
            return lastWriteError_;
        }
        // When onDisk_ is empty (the file was absent at load, or the last write failed), any bytes
        // on disk count as changed and are merged.
        if (*r.bytes != onDisk_) {
            std::vector<std::string> disk;
            for (std::string_view line : splitLines(*r.bytes)) disk.emplace_back(line);
            lines_ = mergeSection(std::move(disk), lines_, section);
            onDisk_ = std::move(*r.bytes);
        }
    }
    const std::string content = text();
    ini_ = IniText::parse(content);
    // Comparing against the last known disk text avoids a write when a value is set again to what
    // it already was.
    if (content != onDisk_) {
        // A value set again as it was leaves the file alone.
        lastWriteError_ = writer_->write(path_, content);
        if (lastWriteError_) {
            // After a failed write the disk state is unknown. Clearing onDisk_ forces the next
            // writeOut to merge and write again.
            onDisk_.reset();
        } else {
            onDisk_ = content;
        }
    } else {
        lastWriteError_.reset();
    }
    return lastWriteError_;
}

// ---- SettingsSection ----

namespace {
std::string flag(bool on) {
    return on ? "1" : "0";
}
}  // namespace

// Returns the stored text as it is, with no check, and only falls back when the key is absent.
std::string SettingsSection::text(ShowKey key) const {
    return file_->value(section_, keyName(key)).value_or(keyDefault(key));
}

// The stored value is used only if it parses. Otherwise the default's number is used, and 0 if
// even that does not parse; for example, ListColumns stored as "abc" reads as 3.
int SettingsSection::integer(ShowKey key) const {
    if (auto v = file_->value(section_, keyName(key))) {
        if (auto n = parseInt(*v)) return *n;
    }
    return parseInt(keyDefault(key)).value_or(0);
}

bool SettingsSection::boolean(ShowKey key) const {
    return integer(key) != 0;
}

// If neither the stored value nor the default parses, the result is a default-constructed Colour.
Colour SettingsSection::colour(ShowKey key) const {
    if (auto v = file_->value(section_, keyName(key))) {
        if (auto c = parseColour(*v)) return *c;
    }
    return parseColour(keyDefault(key)).value_or(Colour{});
}

// A missing key reads as its default "c". A stored value that is not an alignment gives nothing,
// and the caller keeps its current alignment.
std::optional<Align> SettingsSection::align(ShowKey key) const {
    return parseAlign(text(key));
}

std::optional<FileError> SettingsSection::set(ShowKey key, std::string_view value) {
    return file_->set(section_, keyName(key), value);
}
std::optional<FileError> SettingsSection::set(ShowKey key, int value) {
    return set(key, std::string_view(std::to_string(value)));
}
std::optional<FileError> SettingsSection::setBool(ShowKey key, bool value) {
    return set(key, std::string_view(flag(value)));
}
std::optional<FileError> SettingsSection::set(ShowKey key, Colour value) {
    return set(key, std::string_view(colourText(value)));
}
std::optional<FileError> SettingsSection::set(ShowKey key, Align value) {
    return set(key, std::string_view(alignText(value)));
}

// Every pair goes into one ConfigIni::set call, which produces one disk write.
std::optional<FileError> SettingsSection::setAll(
    std::initializer_list<std::pair<ShowKey, std::string>> values) {
    std::vector<ConfigIni::Entry> entries;
    entries.reserve(values.size());
    for (const auto& [key, value] : values) entries.push_back({keyName(key), value});
    return file_->set(section_, entries);
}

// Does not write the list duration, which has its own key.
std::optional<FileError> SettingsSection::storeListLook(const ListLook& list) {
    return setAll({{ShowKey::ListFont, list.fontName},
                   {ShowKey::ListBold, flag(list.bold)},
                   {ShowKey::ListSize, std::to_string(list.size)},
                   {ShowKey::ListColumns, std::to_string(list.columns)},
                   {ShowKey::ListRemainderLeft, flag(list.remainderLeft)},
                   {ShowKey::ListColour, colourText(list.colour)},
                   {ShowKey::ListOffset, std::to_string(list.offset)}});
}

std::optional<FileError> SettingsSection::storeTitleLine(TitleLine line, const TitleLineLook& l) {
    return setAll({{titleKey(line, TitleAttr::Font), l.fontName},
                   {titleKey(line, TitleAttr::Size), std::to_string(l.size)},
                   {titleKey(line, TitleAttr::Bold), flag(l.bold)},
                   {titleKey(line, TitleAttr::Italic), flag(l.italic)},
                   {titleKey(line, TitleAttr::Underline), flag(l.underline)},
                   {titleKey(line, TitleAttr::Align), alignText(l.align)},
                   {titleKey(line, TitleAttr::Colour), colourText(l.colour)},
                   {titleKey(line, TitleAttr::Indent), std::to_string(l.indent)}});
}

// Writes each of the 37 keys exactly once, in one write.
std::optional<FileError> SettingsSection::storeLook(const ShowLook& look,
                                                    const MusicNumbers& music) {
    std::vector<ConfigIni::Entry> entries;
    auto add = [&](ShowKey key, std::string value) {
        entries.push_back({keyName(key), std::move(value)});
    };
    add(ShowKey::TitleDuration, std::to_string(look.titleDuration));
    for (TitleLine line : kTitleLines) {
        const TitleLineLook& l = look.line(line);
        add(titleKey(line, TitleAttr::Font), l.fontName);
        add(titleKey(line, TitleAttr::Size), std::to_string(l.size));
        add(titleKey(line, TitleAttr::Bold), flag(l.bold));
        add(titleKey(line, TitleAttr::Italic), flag(l.italic));
        add(titleKey(line, TitleAttr::Underline), flag(l.underline));
        add(titleKey(line, TitleAttr::Align), alignText(l.align));
        add(titleKey(line, TitleAttr::Colour), colourText(l.colour));
        add(titleKey(line, TitleAttr::Indent), std::to_string(l.indent));
    }
    const ListLook& list = look.list;
    add(ShowKey::ListDuration, std::to_string(look.listDuration));
    add(ShowKey::ListFont, list.fontName);
    add(ShowKey::ListSize, std::to_string(list.size));
    add(ShowKey::ListBold, flag(list.bold));
    add(ShowKey::ListColour, colourText(list.colour));
    add(ShowKey::ListColumns, std::to_string(list.columns));
    add(ShowKey::ListRemainderLeft, flag(list.remainderLeft));
    add(ShowKey::ListOffset, std::to_string(list.offset));
    // A picture slide that is not used is stored as 0 seconds.
    add(ShowKey::Picture1Duration, std::to_string(look.picture1.enabled ? look.picture1.value : 0));
    add(ShowKey::Picture2Duration, std::to_string(look.picture2.enabled ? look.picture2.value : 0));
    add(ShowKey::ShowMusic, std::to_string(music.show));
    add(ShowKey::DrawMusic, std::to_string(music.draw));
    return file_->set(section_, entries);
}

// ---- loading ----

std::optional<LoadedSettings> loadShowSettings(const SettingsSection& s, const ShowLook& current,
                                               const MusicNumbers& currentMusic) {
    // A file seen for the first time returns nothing, so the current look is neither changed nor
    // stored.
    if (!s.exists()) return std::nullopt;
    LoadedSettings out;
    out.look = current;
    out.music = currentMusic;
    ShowLook& look = out.look;
    // Records a WriteKey effect even when the value is unchanged, matching a slider change action
    // that stores its key again.
    auto write = [&](ShowKey key, int value) {
        out.effects.push_back({SettingsEffect::Kind::WriteKey, key, std::to_string(value), 0});
    };

    // Music numbers stay as stored, even outside their ranges: the music page
    // then selects the last button, and listening looks for that file.
    out.music.show = s.integer(ShowKey::ShowMusic);
    out.music.draw = s.integer(ShowKey::DrawMusic);

    // Title slide: the slider keeps its range and its change action stores it.
    look.titleDuration = clampTitleDuration(s.integer(ShowKey::TitleDuration));
    write(ShowKey::TitleDuration, look.titleDuration);
    for (TitleLine line : kTitleLines) {
        TitleLineLook& l = look.line(line);
        l.fontName = s.text(titleKey(line, TitleAttr::Font));
        const int size = s.integer(titleKey(line, TitleAttr::Size));
        // A size that cannot be a font size falls back to the key's default.
        l.size =
            size > 0 ? size : parseInt(keyDefault(titleKey(line, TitleAttr::Size))).value_or(12);
        l.bold = s.boolean(titleKey(line, TitleAttr::Bold));
        l.italic = s.boolean(titleKey(line, TitleAttr::Italic));
        l.underline = s.boolean(titleKey(line, TitleAttr::Underline));
        if (auto a = s.align(titleKey(line, TitleAttr::Align))) l.align = *a;
        l.colour = s.colour(titleKey(line, TitleAttr::Colour));
        // Indents outside 0..kMaxIndent are clamped. Unlike the durations, no write effect is
        // recorded for them.
        l.indent = std::clamp(s.integer(titleKey(line, TitleAttr::Indent)), 0, kMaxIndent);
    }

    // List slide.
    ListLook& list = look.list;
    list.remainderLeft = s.boolean(ShowKey::ListRemainderLeft);
    look.listDuration = clampListDuration(s.integer(ShowKey::ListDuration));
    write(ShowKey::ListDuration, look.listDuration);
    list.fontName = s.text(ShowKey::ListFont);
    // The list font size is clamped to its range. No effect writes the clamped value back.
    list.size = std::clamp(s.integer(ShowKey::ListSize), kMinListFontSize, kMaxListFontSize);
    list.bold = s.boolean(ShowKey::ListBold);
    list.colour = s.colour(ShowKey::ListColour);
    // Every stored list value is read before the list is rendered, once: a
    // render in between (for a changed column count) would store its own
    // offset over the stored one before it is read.
    const int columns = std::clamp(s.integer(ShowKey::ListColumns), 1, 6);
    const int offset = std::clamp(s.integer(ShowKey::ListOffset), 0, kMaxListOffset);
    // A list render is requested only if the clamped columns or offset differ from the current
    // look. When it is, the stored offset travels as the render's minimum offset.
    if (columns != list.columns || offset != list.offset) {
        list.columns = columns;
        list.offset = offset;
        out.effects.push_back({SettingsEffect::Kind::RenderList, ShowKey::ListOffset, {}, offset});
    }

    // Picture slides: the sliders keep 0-10; their change actions store them.
    look.picture1.value = clampPictureDuration(s.integer(ShowKey::Picture1Duration));
    write(ShowKey::Picture1Duration, look.picture1.value);
    look.picture2.value = clampPictureDuration(s.integer(ShowKey::Picture2Duration));
    write(ShowKey::Picture2Duration, look.picture2.value);
    return out;
}

}  // namespace orvane::slides
