#pragma once
// The search box "监考员搜索": finds a cell of columns 1..3 (room labels
// included) whose text contains the search text, Latin case ignored.
//
// How the window uses it (one TeacherSearch beside the document):
//  onSearchTextChanged:        r = search.textChanged(doc, toGbk(edit text));
//                            searchClearButton_->setEnabled(r.clearEnabled);
//                            if (r.found) make *r.found current and scroll to it.
//  onSearchDown:   if (auto c = search.searchDown(doc)) make *c current.
//  onSearchUp:     if (auto c = search.searchUp(doc)) make *c current.
//  onSearchClear:  clear the edit (its change handler then runs) and
//                            disable searchClearButton_.
//  New and Open:             clear the edit; search.reset().
// When nothing is found the selection stays where it is.
// Cells are visited row by row, and within a row columns 1, 2, 3. A search
// with no last match starts at the first cell (down) or the last cell (up).

#include <optional>
#include <string>
#include <string_view>

#include "rosterpad/document/exam_document.h"
#include "rosterpad/table/table_geometry.h"

namespace orvane::table {

// text contains needle (both GBK), Latin letters compared without case, and
// the match starts on a character of text (never inside a double-byte one).
bool containsIgnoringLatinCase(std::string_view text, std::string_view needle);

class TeacherSearch {
  public:
    struct Change {
        bool clearEnabled = false;  // searchClearButton_
        std::optional<Cell> found;  // the first matching cell
    };
    // The edit changed: the search text is its text without leading and
    // trailing blanks; a non-empty one is searched from the beginning.
    Change textChanged(const ExamDocument& doc, std::string_view editText);
    // Next match after (before) the last match; nullopt when there is none in
    // that direction, which forgets the last match so the next search starts
    // again from the beginning (end).
    std::optional<Cell> searchDown(const ExamDocument& doc);
    std::optional<Cell> searchUp(const ExamDocument& doc);
    void reset();

    const std::string& searchText() const { return text_; }
    std::optional<Cell> lastMatch() const { return last_; }

  private:
    std::string text_;
    std::string loweredText_;  // text_ with its Latin letters made small
    std::optional<Cell> last_;
};

}  // namespace orvane::table
