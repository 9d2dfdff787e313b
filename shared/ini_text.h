#pragma once
// INI text as the programs read and write it.
//
// Reading: a line ends at CR LF, a lone CR or a lone LF; lines are trimmed of
// blanks and control characters; empty lines and lines starting with ";" are
// skipped; "[name]" opens a section; other lines are entries "key=value" of the
// current section (key before the first "=", both parts trimmed); lines before
// the first section and lines without "=" are ignored.
// Section and key names match without regard to the case of Latin letters,
// and of two entries with the same key the first counts.
//
// Writing keeps the order of sections and entries; set() changes the first
// entry of a key in place or appends one; text() ends every line with CR LF.

#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

namespace orvane {

class IniText {
  public:
    struct Entry {
        std::string key;
        std::string value;
    };
    struct Section {
        std::string name;
        std::vector<Entry> entries;
    };

    IniText() = default;
    static IniText parse(std::string_view text);

    std::optional<std::string> value(std::string_view section, std::string_view key) const;
    std::string valueOr(std::string_view section, std::string_view key,
                        std::string_view fallback) const;
    bool hasSection(std::string_view section) const;

    void set(std::string_view section, std::string_view key, std::string_view value);
    void eraseSection(std::string_view section);

    const std::vector<Section>& sections() const { return sections_; }
    std::string text() const;

  private:
    const Section* findSection(std::string_view name) const;
    Section* findSection(std::string_view name);
    void rebuildIndex();

    std::vector<Section> sections_;
    // Where value() finds each (section, key): the first entry in reading
    // order, as section and entry positions; names folded by foldLatinCase.
    // Files hold hundreds of keys, so a lookup must not scan them all.
    std::unordered_map<std::string, std::pair<std::size_t, std::size_t>> index_;
};

// Splits text into lines at CR LF, lone CR or lone LF; a last line without an
// end is a line, an empty text has none.
std::vector<std::string_view> splitLines(std::string_view text);

// Case-insensitive comparison of Latin letters in GBK text.
bool equalsIgnoringLatinCase(std::string_view a, std::string_view b);

// The text with its Latin capitals made small, double-byte characters kept
// whole: two texts are equalsIgnoringLatinCase exactly when their folds are equal.
std::string foldLatinCase(std::string_view s);

}  // namespace orvane
