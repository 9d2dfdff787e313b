#pragma once
// Pinyin order of names, as the editor's sort and duplicate finder use it.
//
// The window never calls this directly; the sort (pinyin_sort.h) and the
// duplicate finder (duplicate_finder.h) do. Texts are GBK bytes.
//
// Whole strings are compared with the Chinese (PRC) collation: Chinese
// characters order by their pinyin, digits and Latin letters come before
// Chinese characters, the case of letters is ignored, other differences (a
// full-width blank against an ordinary one, for instance) count. An empty text
// orders before every other text and a text orders before any longer text it
// begins. The surname sort key reads the surname as a surname first.

#include <memory>
#include <string>
#include <string_view>

namespace orvane::tools {

class PinyinCollation {
  public:
    // The one shared instance (opening a collator is costly).
    static const PinyinCollation& instance();

    ~PinyinCollation();
    PinyinCollation(const PinyinCollation&) = delete;
    PinyinCollation& operator=(const PinyinCollation&) = delete;

    // < 0, 0 or > 0 as a orders before, equal to or after b.
    int compare(std::string_view a, std::string_view b) const;

    // A byte string whose plain byte order is the collation order of the text;
    // equal keys mean equal texts. Cheaper when one text is compared often.
    std::string sortKey(std::string_view gbkText) const;

    // The key of the surname sort: a name orders by its surname reading
    // (surnameSortText, surname_readings.h), then by the rest of the name as
    // sortKey orders it; names that tie that way order by sortKey of their own
    // text, so equal keys still mean equal texts.
    std::string surnameSortKey(std::string_view gbkName) const;

  private:
    PinyinCollation();
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace orvane::tools
