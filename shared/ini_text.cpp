/*
 * Parses INI text into an ordered list of sections and entries, answers lookups through a hash
 * index, and writes the list back out. parse() fills sections_ line by line and builds index_ once
 * at the end. value() reads only index_, so every change to sections_ must keep index_ in step:
 * set() updates it itself, and eraseSection() rebuilds it. Names are compared with
 * equalsIgnoringLatinCase and index keys are built with foldLatinCase, so the scans and the index
 * agree on which names match.
 */
#include "shared/ini_text.h"

#include "shared/gbk.h"

namespace orvane {

std::vector<std::string_view> splitLines(std::string_view text) {
    std::vector<std::string_view> lines;
    std::size_t start = 0;
    std::size_t i = 0;
    while (i < text.size()) {
        const char c = text[i];
        if (c == '\r' || c == '\n') {
            lines.push_back(text.substr(start, i - start));
            // CR LF is one line end, and a lone CR or LF is one too, so "a\r\n\nb" gives "a", "",
            // "b".
            i += (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ? 2 : 1;
            start = i;
        } else {
            ++i;
        }
    }
    // A last line without a line end is still kept, and a text that ends in a line end adds no
    // empty line after it.
    if (start < text.size()) lines.push_back(text.substr(start));
    return lines;
}

bool equalsIgnoringLatinCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    auto lower = [](unsigned char c) { return (c >= 'A' && c <= 'Z') ? c - 'A' + 'a' : c; };
    for (std::size_t i = 0; i < a.size(); ++i) {
        const auto ca = static_cast<unsigned char>(a[i]);
        const auto cb = static_cast<unsigned char>(b[i]);
        // charWidth looks only at a; with equal sizes, a double-byte character at i means i+1 is
        // in range for b as well. Stepping over the second byte keeps a trail byte such as 0x41
        // ('A') from being case-folded as a letter.
        if (gbk::charWidth(a, i) == 2) {
            // A double-byte character compares exactly, both bytes.
            if (ca != cb || a[i + 1] != b[i + 1]) return false;
            ++i;
        } else if (lower(ca) != lower(cb)) {
            return false;
        }
    }
    return true;
}

std::string foldLatinCase(std::string_view s) {
    return gbk::latinLower(s);
}

namespace {

// The index key of a section and a key; the length keeps the two apart.
std::string indexKey(std::string_view section, std::string_view key) {
    // Without the length prefix, section "ab" with key "c" and section "a" with key "bc" would
    // both give "abc"; with it they give "2:abc" and "1:abc".
    std::string k = std::to_string(section.size());
    k += ':';
    k += foldLatinCase(section);
    k += foldLatinCase(key);
    return k;
}

}  // namespace

void IniText::rebuildIndex() {
    index_.clear();
    for (std::size_t si = 0; si < sections_.size(); ++si) {
        const Section& s = sections_[si];
        for (std::size_t ei = 0; ei < s.entries.size(); ++ei) {
            // try_emplace leaves an existing mapping alone, so the first entry of a key in reading
            // order wins, even across two sections of the same name.
            index_.try_emplace(indexKey(s.name, s.entries[ei].key), si, ei);
        }
    }
}

IniText IniText::parse(std::string_view text) {
    IniText ini;
    Section* current = nullptr;
    for (std::string_view raw : splitLines(text)) {
        const std::string_view line = gbk::trim(raw);
        if (line.empty() || line.front() == ';') continue;
        // Both brackets are required; "[]" opens a section with an empty name.
        if (line.size() >= 2 && line.front() == '[' && line.back() == ']') {
            ini.sections_.push_back({std::string(gbk::trim(line.substr(1, line.size() - 2))), {}});
            // current is taken again after each push_back, because growing sections_ can move the
            // sections it holds.
            current = &ini.sections_.back();
            continue;
        }
        // Entries before the first section header are dropped.
        if (!current) continue;
        // Only the first "=" splits the line, so "a=b=c" gives key "a" and value "b=c".
        const std::size_t eq = line.find('=');
        if (eq == std::string_view::npos) continue;
        current->entries.push_back({std::string(gbk::trim(line.substr(0, eq))),
                                    std::string(gbk::trim(line.substr(eq + 1)))});
    }
    ini.rebuildIndex();
    return ini;
}

const IniText::Section* IniText::findSection(std::string_view name) const {
    for (const auto& s : sections_) {
        // The first section of a matching name is returned; set() relies on this.
        if (equalsIgnoringLatinCase(s.name, name)) return &s;
    }
    return nullptr;
}

IniText::Section* IniText::findSection(std::string_view name) {
    // Casting away const is allowed here because this overload is only called on a non-const
    // object.
    return const_cast<Section*>(static_cast<const IniText*>(this)->findSection(name));
}

bool IniText::hasSection(std::string_view section) const {
    return findSection(section);
}

std::optional<std::string> IniText::value(std::string_view section, std::string_view key) const {
    // A section that appears twice is one section: its entries are read in order.
    const auto it = index_.find(indexKey(section, key));
    if (it == index_.end()) return std::nullopt;
    return sections_[it->second.first].entries[it->second.second].value;
}

std::string IniText::valueOr(std::string_view section, std::string_view key,
                             std::string_view fallback) const {
    auto v = value(section, key);
    return v ? *v : std::string(fallback);
}

void IniText::set(std::string_view section, std::string_view key, std::string_view value) {
    Section* s = findSection(section);
    if (!s) {
        // A new section keeps the name exactly as given; index_ holds positions rather than
        // pointers, so moving sections_ does not break it.
        sections_.push_back({std::string(section), {}});
        s = &sections_.back();
    }
    for (auto& e : s->entries) {
        if (equalsIgnoringLatinCase(e.key, key)) {
            // Changing a value in place keeps the entry's position, so index_ needs no update.
            e.value = value;
            return;
        }
    }
    s->entries.push_back({std::string(key), std::string(value)});
    // s is the first section of its name, so the new entry comes before any
    // entry of the same key in a later section of that name.
    index_.insert_or_assign(
        indexKey(section, key),
        std::pair{static_cast<std::size_t>(s - sections_.data()), s->entries.size() - 1});
}

void IniText::eraseSection(std::string_view section) {
    // Every section of that name is removed; the sections after it shift down, so all positions in
    // index_ must be rebuilt.
    std::erase_if(sections_,
                  [&](const Section& s) { return equalsIgnoringLatinCase(s.name, section); });
    rebuildIndex();
}

// Comments and blank lines dropped by parse() are not written, so parse() followed by text() does
// not give back the input byte for byte.
std::string IniText::text() const {
    std::string out;
    for (const auto& s : sections_) {
        out += '[';
        out += s.name;
        out += "]\r\n";
        for (const auto& e : s.entries) {
            out += e.key;
            out += '=';
            out += e.value;
            out += "\r\n";
        }
    }
    return out;
}

}  // namespace orvane
