/*
 * Converts between a teacher column and a list of Teacher entries, and splits and rejoins such
 * lists by mark, so a tool can read a column, reorder the list and write it back with
 * setColumnEntries.
 */
#include "rosterpad/tools/column_entries.h"

#include <algorithm>

namespace orvane::tools {

std::vector<int> targetColumns(int targetCode) {
    switch (targetCode) {
        case kTargetSchoolA:
            return {kSchoolAColumn};
        case kTargetSchoolB:
            return {kSchoolBColumn};
        case kTargetBoth:
            return {kSchoolAColumn, kSchoolBColumn};
        default:
            // Codes other than 2, 3 and 5 give no columns, so a tool given one acts on nothing.
            return {};
    }
}

std::vector<Teacher> columnEntries(const ExamDocument& doc, int column) {
    std::vector<Teacher> entries;
    entries.reserve(doc.rows.size());
    for (int row = 1; row <= doc.rowCount(); ++row) entries.push_back(doc.teacher(row, column));
    return entries;
}

void setColumnEntries(ExamDocument& doc, int column, const std::vector<Teacher>& entries) {
    // The shorter of table and list decides: extra entries are ignored, and rows past the list
    // keep their teachers.
    const int n = std::min(doc.rowCount(), static_cast<int>(entries.size()));
    for (int row = 1; row <= n; ++row) doc.teacher(row, column) = entries[row - 1];
}

MarkGroups splitByMark(const std::vector<Teacher>& entries) {
    MarkGroups groups;
    for (const Teacher& t : entries) {
        // Each entry goes to exactly one group and keeps its relative order, so joining the three
        // groups again gives a list as long as entries.
        switch (t.mark) {
            case SexMark::Female:
                groups.women.push_back(t);
                break;
            case SexMark::Male:
                groups.men.push_back(t);
                break;
            case SexMark::Unmarked:
                groups.others.push_back(t);
                break;
        }
    }
    return groups;
}

std::vector<Teacher> joinMarkBlocks(const std::vector<Teacher>& first,
                                    const std::vector<Teacher>& second,
                                    const std::vector<Teacher>& others) {
    std::vector<Teacher> out;
    out.reserve(first.size() + second.size() + others.size());
    out.insert(out.end(), first.begin(), first.end());
    out.insert(out.end(), second.begin(), second.end());
    out.insert(out.end(), others.begin(), others.end());
    return out;
}

}  // namespace orvane::tools
