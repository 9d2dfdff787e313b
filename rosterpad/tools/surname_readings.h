#pragma once
// Surname readings for the pinyin sort. A character read one way in everyday
// words is often read another way as a surname (曾 is céng in 曾经 but Zēng
// as a surname; 单 is dān but Shàn), and the Chinese collation only knows the
// everyday reading. The sort therefore looks the surname up here first and,
// when it is listed, collates the name as if it began with characters whose
// everyday reading is the surname reading.

#include <span>
#include <string>
#include <string_view>

namespace orvane::tools {

// One listed surname, all three texts UTF-8.
struct SurnameReading {
    std::string_view surname;  // "尉迟"
    std::string_view reading;  // "yù chí": the reading as a surname, one syllable per character
    std::string_view sortsAs;  // "域迟": characters whose everyday reading is reading
};

// Compound surnames, looked for first (单于 is Chányú, not Shàn followed by 于).
std::span<const SurnameReading> compoundSurnames();

// Single-character surnames whose surname reading differs from the everyday one.
std::span<const SurnameReading> singleSurnames();

// The text the collation should see for a GBK name: the name with its surname
// replaced by the surname's sortsAs characters, or the name unchanged when its
// surname is not listed. Leading blanks are skipped when looking for the
// surname and kept. A compound surname counts only when something follows it
// (a two-character name 单于 is Shàn Yú).
std::string surnameSortText(std::string_view gbkName);

}  // namespace orvane::tools
