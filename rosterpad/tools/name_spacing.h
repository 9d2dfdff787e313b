#pragma once
// Two-character name spacing ("姓名显示选项"): a full-width blank between the
// two characters of a two-character name, added or removed in every teacher
// cell at once.
//
// The window calls applyNameSpacing from onAddSpaceClicked (add) and
// onRemoveSpaceClicked (remove), without a question, then calls
// markModified (the document becomes modified even if no text changed).
// Nothing is recorded in the edit log: the change becomes part of the next
// recorded entry. Marks are not touched; the statistics need no refresh.

#include <string>
#include <string_view>

#include "rosterpad/document/exam_document.h"

namespace orvane::tools {

// Exactly 4 bytes forming 2 double-byte characters (GBK lead-byte rules).
bool isTwoCharacterName(std::string_view text);

// 张三 and 张 三 become 张　三; anything else is returned unchanged.
std::string addSpaceToName(std::string_view name);

// 张　三 becomes 张三; anything else (欧阳　修, 张 三) is returned unchanged.
std::string removeSpaceFromName(std::string_view name);

// Every teacher cell, row by row, column 2 then 3: the text with its leading
// and trailing blanks and control characters removed, then the rule applied.
// Returns whether any text changed.
bool applyNameSpacing(ExamDocument& doc, bool add);

}  // namespace orvane::tools
