#pragma once
// Reading and writing one teacher column as a list of entries, and the target
// code that says which columns a tool acts on. Shared by the sort and the
// random tools; the window passes the target code kept by the selection
// feedback.

#include <vector>

#include "rosterpad/document/exam_document.h"

namespace orvane::tools {

// Target codes: 0 none, 2 school A, 3 school B, 5 both.
inline constexpr int kTargetNone = 0;
inline constexpr int kTargetSchoolA = 2;
inline constexpr int kTargetSchoolB = 3;
inline constexpr int kTargetBoth = 5;

// The columns a target code stands for, in the order a tool treats them:
// {}, {2}, {3} or {2, 3}. An unknown code stands for none.
std::vector<int> targetColumns(int targetCode);

// Rows 1..N of a teacher column, text and mark together.
std::vector<Teacher> columnEntries(const ExamDocument& doc, int column);

// Writes entries back into rows 1..entries.size() of the column (at most the
// rows the table has).
void setColumnEntries(ExamDocument& doc, int column, const std::vector<Teacher>& entries);

// Entries split by mark, each group in table order.
struct MarkGroups {
    std::vector<Teacher> women;
    std::vector<Teacher> men;
    std::vector<Teacher> others;  // unmarked, empty cells included
};
MarkGroups splitByMark(const std::vector<Teacher>& entries);

// The three blocks joined: first, then second, then others. first and second
// are the women and the men, in the order the tool was asked for.
std::vector<Teacher> joinMarkBlocks(const std::vector<Teacher>& first,
                                    const std::vector<Teacher>& second,
                                    const std::vector<Teacher>& others);

}  // namespace orvane::tools
