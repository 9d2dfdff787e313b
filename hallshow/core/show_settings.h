#pragma once
// config.ini: the presentation settings of hallshow, one section per
// invigilation file (named after the file, extension included), 37 keys.
// Every change is written to disk the moment it is made; there is no save.
// The file is GBK text.

#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "hallshow/core/slide_look.h"
#include "shared/atomic_file.h"
#include "shared/ini_text.h"

namespace orvane::hallshow {

enum class ShowKey {
    TitleDuration,
    DateFont,
    DateSize,
    DateBold,
    DateItalic,
    DateUnderline,
    DateAlign,
    DateColour,
    DateIndent,
    TitleFont,
    TitleSize,
    TitleBold,
    TitleItalic,
    TitleUnderline,
    TitleAlign,
    TitleColour,
    TitleIndent,
    ExaminersFont,
    ExaminersSize,
    ExaminersBold,
    ExaminersItalic,
    ExaminersUnderline,
    ExaminersAlign,
    ExaminersColour,
    ExaminersIndent,
    ListDuration,
    ListFont,
    ListSize,
    ListBold,
    ListColour,
    ListColumns,
    ListRemainderLeft,
    ListOffset,
    Picture1Duration,
    Picture2Duration,
    ShowMusic,
    DrawMusic,
};
inline constexpr int kShowKeyCount = 37;

// The settings of one title line, in the order of the ShowKey sets above.
enum class TitleAttr { Font, Size, Bold, Italic, Underline, Align, Colour, Indent };
ShowKey titleKey(TitleLine line, TitleAttr attr);

// The key's name in the file ("标题页持续时间" ...) and the text a missing key
// reads as ("8", "宋体", "clBlue", "$00003EBD" ...), both GBK.
const std::string& keyName(ShowKey key);
const std::string& keyDefault(ShowKey key);

// The file itself. Lines that are not the program's own (comments, other
// sections, odd formatting) are kept as they are when a key is written.
class ConfigIni {
  public:
    explicit ConfigIni(std::string path, FileWriter& writer = defaultFileWriter());

    // Reads the file. A missing file reads as empty without an error; a file
    // that exists but cannot be read reads as empty, reports why, and is not
    // overwritten afterwards (set() then keeps values in memory only).
    // seedPath: where the file does not exist yet, its first content is read
    // from there (the config.ini beside a read-only program, when the file
    // lives in the per-user folder); the first write creates the file with it.
    std::optional<FileError> load(const std::string& seedPath = {});

    const std::string& path() const { return path_; }
    bool hasSection(std::string_view section) const { return ini_.hasSection(section); }
    std::optional<std::string> value(std::string_view section, std::string_view key) const {
        return ini_.value(section, key);
    }

    // Sets a key (creating its section) and writes the whole file at once,
    // unless the file already holds exactly that text. On a write failure the value is kept in
    // memory, the error is returned and kept in lastWriteError() until a later write succeeds.
    std::optional<FileError> set(std::string_view section, std::string_view key,
                                 std::string_view value);
    // Sets several keys of one section the same way, with one write.
    struct Entry {
        std::string_view key;
        std::string value;
    };
    std::optional<FileError> set(std::string_view section, const std::vector<Entry>& entries);
    const std::optional<FileError>& lastWriteError() const { return lastWriteError_; }

    std::string text() const;  // the file's content as it is written
    const IniText& ini() const { return ini_; }

  private:
    void putLine(std::string_view section, std::string_view key, std::string_view value);
    std::optional<FileError> writeOut(std::string_view section);

    std::string path_;
    FileWriter* writer_;
    std::vector<std::string> lines_;
    IniText ini_;
    std::optional<FileError> lastWriteError_;
    std::optional<FileError> readError_;
    std::optional<std::string> onDisk_;  // the file's text as last read or written
};

// The lines of onDisk with the first section of that name replaced by the
// one in mine (added at the end when onDisk has none): how a write keeps what
// another program wrote to the other sections meanwhile.
std::vector<std::string> mergeSection(std::vector<std::string> onDisk,
                                      const std::vector<std::string>& mine,
                                      std::string_view section);

// The two music numbers kept with the settings (start-up 1 and 1).
struct MusicNumbers {
    int show = 1;  // ShowMusicNo, 1-5
    int draw = 1;  // DrawMusicNo, 1-8
    friend bool operator==(const MusicNumbers&, const MusicNumbers&) = default;
};

// One invigilation file's section, with typed reads that fall back to the
// key's default and typed writes that go to disk at once.
class SettingsSection {
  public:
    SettingsSection(ConfigIni& file, std::string section)
        : file_(&file), section_(std::move(section)) {}

    const std::string& name() const { return section_; }
    bool exists() const { return file_->hasSection(section_); }

    std::string text(ShowKey key) const;            // missing -> default
    int integer(ShowKey key) const;                 // missing or not a decimal integer -> default
    bool boolean(ShowKey key) const;                // any integer but 0 is true
    Colour colour(ShowKey key) const;               // missing or unreadable -> default
    std::optional<Align> align(ShowKey key) const;  // "z", "c", "y"; else nothing

    std::optional<FileError> set(ShowKey key, std::string_view value);
    std::optional<FileError> set(ShowKey key, int value);
    std::optional<FileError> setBool(ShowKey key, bool value);  // "1" / "0"
    std::optional<FileError> set(ShowKey key, Colour value);
    std::optional<FileError> set(ShowKey key, Align value);

    // What every list render stores: font, bold, size, columns, remainder
    // side, colour and the offset used; one write.
    std::optional<FileError> storeListLook(const ListLook& list);
    // Every key of the section from the look as it stands, so that a section
    // never lacks a key (which would read as the key table's default, not as
    // the look the user saw); one write.
    std::optional<FileError> storeLook(const ShowLook& look, const MusicNumbers& music);
    // All eight keys of one title line; one write.
    std::optional<FileError> storeTitleLine(TitleLine line, const TitleLineLook& look);

  private:
    std::optional<FileError> setAll(std::initializer_list<std::pair<ShowKey, std::string>> values);

    ConfigIni* file_;
    std::string section_;
};

// A side effect of loading, in the order it happens: a slider's change action
// writes its key again, and a selector set to a different entry renders the
// list as the user's choice of that entry would.
struct SettingsEffect {
    enum class Kind { WriteKey, RenderList };
    Kind kind = Kind::WriteKey;
    ShowKey key = ShowKey::TitleDuration;  // WriteKey
    std::string value;                     // WriteKey
    int minimumOffset = 0;                 // RenderList
    friend bool operator==(const SettingsEffect&, const SettingsEffect&) = default;
};

struct LoadedSettings {
    MusicNumbers music;
    ShowLook look;
    // Effects for the window to carry out in order: WriteKey through
    // SettingsSection::set, RenderList by rendering with that minimum offset,
    // then listRendered() and storeListLook().
    std::vector<SettingsEffect> effects;
};

// Applies a file's stored settings over the current ones, in the loaders'
// order: music, title slide, list slide, picture slides. Nothing when the
// file has no section (the current look stays). Unreadable colours use the
// key's default instead of failing the load.
std::optional<LoadedSettings> loadShowSettings(const SettingsSection& section,
                                               const ShowLook& current,
                                               const MusicNumbers& currentMusic);

}  // namespace orvane::hallshow
