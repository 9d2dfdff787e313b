#pragma once
// Surname pinyin sort of the teacher columns ("姓氏拼音排序").
//
// The window calls sortByPinyin from onSortRequested (the ascending or
// descending button) with the target code of the selection feedback and the
// choice of the three radio buttons. When it returns true the
// columns were rewritten and the window, with its cells-changed guard still
// set around the call, records the new order as one undo step and calls
// markModified (the document becomes modified even when the order happened
// not to change). When it returns false
// (target 0) nothing happened and the window does nothing further.

#include <vector>

#include "rosterpad/document/exam_document.h"

namespace orvane::tools {

// The radio buttons sortWomenFirstRadio (default), sortMenFirstRadio and sortRegardlessRadio.
enum class SexBlocks { WomenFirst, MenFirst, Regardless };

// The same list in reverse order.
std::vector<Teacher> reversedEntries(std::vector<Teacher> list);

// The sorted list of entries: one block with Regardless, otherwise women, men
// and others (unmarked and empty) each sorted on its own and joined in the
// chosen order, others last. Descending reverses each block. Names order by
// the surname sort key of the pinyin collation: the surname by its reading as
// a surname (曾 as Zēng, 单 as Shàn, compound surnames such as 尉迟 whole),
// the rest of the name by the everyday readings; equal names by mark,
// Female, Unmarked, Male.
std::vector<Teacher> sortEntries(const std::vector<Teacher>& entries, bool ascending,
                                 SexBlocks blocks);

// Sorts rows 1..N of one teacher column (2 or 3) in place.
void sortColumnByPinyin(ExamDocument& doc, int column, bool ascending, SexBlocks blocks);

// The command: target 2 sorts column 2, 3 column 3, 5 column 2 and then column
// 3 each on its own (the pairs of a row are broken up); 0 does nothing.
// Returns whether a column was sorted.
bool sortByPinyin(ExamDocument& doc, int targetCode, bool ascending, SexBlocks blocks);

}  // namespace orvane::tools
