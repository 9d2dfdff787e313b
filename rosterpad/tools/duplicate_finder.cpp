/*
 * Scans the chosen teacher columns, school A before school B and each from row 1, and reports
 * empty cells and names that clash with an earlier namesake. scan() does the walk and labelling;
 * findClashes() keeps, per collation key, the first occurrence with each mark and decides clashes
 * with a predicate, which is all that separates the two public searches. FinderPanels carries the
 * two check-box sets between the panel and the result page.
 */
#include "rosterpad/tools/duplicate_finder.h"

#include <string_view>
#include <unordered_map>

#include "rosterpad/tools/pinyin_collation.h"
#include "shared/gbk.h"

namespace orvane::tools {

namespace {

// The first occurrence of one name with each mark, by scan position.
struct FirstOccurrences {
    struct Occurrence {
        std::size_t position;
        std::string label;
    };
    std::optional<Occurrence> byMark[3];  // indexed by SexMark
};

// The earlier occurrences of each name, by collation key.
using SeenNames = std::unordered_map<std::string, FirstOccurrences>;

// The name as the finder compares it: without the blanks inside it, ordinary
// or full-width (the name-spacing tool puts a full-width blank into 张三).
std::string withoutBlanks(std::string_view name) {
    std::string out;
    out.reserve(name.size());
    // Stepping by character width means a full-width blank is removed only as a whole character,
    // never matched across the bytes of two characters.
    for (std::size_t i = 0; i < name.size();) {
        const std::size_t width = gbk::charWidth(name, i);
        const std::string_view ch = name.substr(i, width);
        if (ch != " " && ch != gbk::kFullWidthBlank) out += ch;
        i += width;
    }
    return out;
}

std::vector<int> scopeColumns(FinderScope scope) {
    switch (scope) {
        case FinderScope::SchoolA:
            return {kSchoolAColumn};
        case FinderScope::SchoolB:
            return {kSchoolBColumn};
        case FinderScope::Both:
            return {kSchoolAColumn, kSchoolBColumn};
    }
    return {};
}

std::string cellLabel(int column, int row) {
    return gbk::lit(column == kSchoolAColumn ? "甲" : "乙") + std::to_string(row);
}

// Walks the scope; for every non-empty name calls check(name, key, mark, label),
// which returns the label of an earlier occurrence it clashes with, if any.
template <class Check>
FinderReport scan(const ExamDocument& doc, FinderScope scope, Check check) {
    const PinyinCollation& collation = PinyinCollation::instance();
    FinderReport report;
    for (int column : scopeColumns(scope)) {
        for (int row = 1; row <= doc.rowCount(); ++row) {
            const Teacher& t = doc.teacher(row, column);
            const std::string_view name = gbk::trim(t.name);
            const std::string label = cellLabel(column, row);
            // A name that is blank after trimming is only listed as empty and never reaches the
            // clash check, so empty cells clash with nothing.
            if (name.empty()) {
                report.emptyLabels.push_back(label);
                continue;
            }
            const std::optional<std::string> earlier =
                check(collation.sortKey(withoutBlanks(name)), t.mark, label);
            if (earlier) {
                report.repeatLines.push_back(std::string(name) + "    " + label + " = " + *earlier);
            }
        }
    }
    return report;
}

}  // namespace

std::optional<FinderScope> finderScope(bool schoolA, bool schoolB) {
    if (schoolA && schoolB) return FinderScope::Both;
    if (schoolA) return FinderScope::SchoolA;
    if (schoolB) return FinderScope::SchoolB;
    return std::nullopt;
}

std::vector<std::string> FinderReport::memoLines() const {
    std::vector<std::string> lines = repeatLines;
    if (lines.empty()) lines.push_back(gbk::lit("  无重名！"));
    if (!emptyLabels.empty()) {
        // Four blank lines separate the repeat lines from the empty-cell section.
        for (int i = 0; i < 4; ++i) lines.emplace_back();
        lines.push_back(gbk::lit("    ----====以下单元格为空值====----"));
        lines.emplace_back();
        std::string joined;
        for (const std::string& label : emptyLabels) {
            if (!joined.empty()) joined += " , ";
            joined += label;
        }
        lines.push_back(joined);
    }
    return lines;
}

std::string FinderReport::memoText() const {
    std::string text;
    for (const std::string& line : memoLines()) {
        // CR LF goes only between lines, so the text has no trailing line end; the first line is
        // never empty, so no separator is skipped.
        if (!text.empty()) text += "\r\n";
        text += line;
    }
    return text;
}

namespace {

// Reports every teacher against the first earlier namesake it clashes with.
template <class Clash>
FinderReport findClashes(const ExamDocument& doc, FinderScope scope, Clash clash) {
    SeenNames seen;
    // position counts only the non-empty names passed to check, in scan order across both columns,
    // and decides which earlier occurrence is the first.
    std::size_t position = 0;
    return scan(doc, scope,
                [&](const std::string& key, SexMark mark,
                    const std::string& label) -> std::optional<std::string> {
                    // operator[] creates an empty entry for a new key, so a name's first
                    // occurrence finds nothing to clash with.
                    FirstOccurrences& earlier = seen[key];
                    const FirstOccurrences::Occurrence* first = nullptr;
                    // Of the first occurrences with each mark, the earliest one the predicate
                    // accepts wins. Same-sex example: 甲1 张三 male, 甲2 张三 female, 甲3 张三 unmarked; 甲2
                    // clashes with nothing, 甲3 clashes with both and is reported against 甲1.
                    for (SexMark other : {SexMark::Unmarked, SexMark::Male, SexMark::Female}) {
                        const auto& o = earlier.byMark[static_cast<int>(other)];
                        if (o && clash(other, mark) && (!first || o->position < first->position))
                            first = &*o;
                    }
                    std::optional<std::string> result;
                    if (first) result = first->label;
                    auto& own = earlier.byMark[static_cast<int>(mark)];
                    // Only the first occurrence per mark is kept, so later namesakes are reported
                    // against an early one rather than against each other in a chain.
                    if (!own) own = FirstOccurrences::Occurrence{position, label};
                    ++position;
                    return result;
                });
}

}  // namespace

FinderReport findDuplicateNames(const ExamDocument& doc, FinderScope scope) {
    return findClashes(doc, scope, [](SexMark, SexMark) { return true; });
}

FinderReport findDuplicateNamesOfSameSex(const ExamDocument& doc, FinderScope scope) {
    return findClashes(doc, scope, [](SexMark a, SexMark b) {
        // The predicate gets (earlier mark, current mark): equal marks clash, an unmarked name
        // clashes with any mark, and male and female never clash.
        return a == b || a == SexMark::Unmarked || b == SexMark::Unmarked;
    });
}

std::string sexOptionCaption(bool checked) {
    return gbk::lit(checked ? "不同性别\r\n可以重名" : "性别无关");
}

std::string sexOptionTooltip(bool checked) {
    return gbk::lit(checked ? "当前状态: 允许名字相同,只要ta们的性别不同"
                            : "当前状态: 无论男女,只要有重名就报告");
}

std::optional<FinderReport> FinderPanels::find(const ExamDocument& doc) {
    const std::optional<FinderScope> scope = finderScope(panel.schoolA, panel.schoolB);
    // With no school chosen nothing is searched and results keeps its boxes.
    if (!scope) return std::nullopt;
    FinderReport report = panel.differentSexMayShare ? findDuplicateNamesOfSameSex(doc, *scope)
                                                     : findDuplicateNames(doc, *scope);
    results = panel;
    return report;
}

std::string emptyScopeCaption() {
    return gbk::lit("友情提示");
}

std::string emptyScopeText() {
    std::string fullWidth12;
    // The message is laid out with full-width blanks and plain spaces.
    for (int i = 0; i < 12; ++i) fullWidth12 += gbk::kFullWidthBlank;
    return std::string(gbk::kFullWidthBlank) + std::string(gbk::kFullWidthBlank) +
           gbk::lit("您还未选择查找的范围.") + fullWidth12 + "\r\n\r\n" + "    " +
           gbk::lit("请至少选择 甲校 或 乙校") + "\r\n\r\n" + std::string(13, ' ') +
           gbk::lit("或  两校都选择") + "\r\n";
}

}  // namespace orvane::tools
