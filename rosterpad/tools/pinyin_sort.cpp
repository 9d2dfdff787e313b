/*
 * Sorts teacher lists by the surname pinyin key and writes them back into the teacher columns.
 * sortByPinyin turns the target code into columns with targetColumns. Each of those columns is
 * read with columnEntries, sorted by sortEntries and written back with setColumnEntries. With mark
 * blocks, splitByMark separates the entries and joinMarkBlocks puts the sorted blocks back
 * together.
 */
#include "rosterpad/tools/pinyin_sort.h"

#include <algorithm>
#include <string>

#include "rosterpad/tools/column_entries.h"
#include "rosterpad/tools/pinyin_collation.h"

namespace orvane::tools {

namespace {

int markRank(SexMark mark) {
    switch (mark) {
        case SexMark::Female:
            return 0;
        case SexMark::Unmarked:
            return 1;
        case SexMark::Male:
            return 2;
    }
    // Reached only for a value outside the three named marks, which then ties with Unmarked.
    return 1;
}

// Sorts one list ascending: texts by the surname sort key of the pinyin collation, then equal texts
// by mark, Female, Unmarked, Male. Each text's sort key is made once.
std::vector<Teacher> sortedAscending(const std::vector<Teacher>& entries) {
    const PinyinCollation& collation = PinyinCollation::instance();
    struct Keyed {
        std::string key;
        int rank;
        const Teacher* entry;
    };
    std::vector<Keyed> keyed;
    keyed.reserve(entries.size());
    // The stored pointers stay valid because entries is not touched until the copies are made.
    for (const Teacher& t : entries)
        keyed.push_back({collation.surnameSortKey(t.name), markRank(t.mark), &t});
    std::stable_sort(keyed.begin(), keyed.end(), [](const Keyed& a, const Keyed& b) {
        // std::string compares bytes as unsigned char, which is the plain byte order the sort keys
        // are built for.
        if (a.key != b.key) return a.key < b.key;
        return a.rank < b.rank;
    });
    std::vector<Teacher> out;
    out.reserve(entries.size());
    for (const Keyed& k : keyed) out.push_back(*k.entry);
    return out;
}

std::vector<Teacher> sortedBlock(const std::vector<Teacher>& entries, bool ascending) {
    std::vector<Teacher> sorted = sortedAscending(entries);
    // Descending reverses the whole ascending block, so equal names come Male, Unmarked, Female.
    return ascending ? sorted : reversedEntries(std::move(sorted));
}

}  // namespace

std::vector<Teacher> reversedEntries(std::vector<Teacher> list) {
    std::reverse(list.begin(), list.end());
    return list;
}

std::vector<Teacher> sortEntries(const std::vector<Teacher>& entries, bool ascending,
                                 SexBlocks blocks) {
    if (blocks == SexBlocks::Regardless) return sortedBlock(entries, ascending);
    const MarkGroups groups = splitByMark(entries);
    const std::vector<Teacher> women = sortedBlock(groups.women, ascending);
    const std::vector<Teacher> men = sortedBlock(groups.men, ascending);
    const bool womenFirst = blocks == SexBlocks::WomenFirst;
    // MenFirst only swaps the first two blocks; others always come last.
    return joinMarkBlocks(womenFirst ? women : men, womenFirst ? men : women,
                          sortedBlock(groups.others, ascending));
}

void sortColumnByPinyin(ExamDocument& doc, int column, bool ascending, SexBlocks blocks) {
    setColumnEntries(doc, column, sortEntries(columnEntries(doc, column), ascending, blocks));
}

bool sortByPinyin(ExamDocument& doc, int targetCode, bool ascending, SexBlocks blocks) {
    const std::vector<int> columns = targetColumns(targetCode);
    for (int column : columns) sortColumnByPinyin(doc, column, ascending, blocks);
    // False only when targetColumns yields no column, as for target 0, and then nothing is
    // changed.
    return !columns.empty();
}

}  // namespace orvane::tools
