/*
 * Counts the non-empty teacher cells of each school by mark and formats the eight texts of the
 * statistics box. updateStatistics first gives every empty cell the Unmarked mark and then counts,
 * while countTeachers only reads. Each label joins a GBK literal, a decimal count and a GBK
 * literal.
 */
#include "rosterpad/table/statistics.h"

#include "shared/gbk.h"

namespace orvane::table {
namespace {

void count(SchoolCounts& c, const Teacher& t) {
    // Blank cells add nothing to any counter, whatever their mark.
    if (isEmptyName(t.name)) return;
    ++c.teachers;
    switch (t.mark) {
        case SexMark::Male:
            ++c.male;
            break;
        case SexMark::Female:
            ++c.female;
            break;
        case SexMark::Unmarked:
            ++c.unmarked;
            break;
    }
}

std::string numbered(std::string_view before, int n, std::string_view after) {
    return gbk::lit(before) + std::to_string(n) + gbk::lit(after);
}

}  // namespace

bool isEmptyName(std::string_view name) {
    return gbk::trim(name).empty();
}

Statistics countTeachers(const ExamDocument& doc) {
    Statistics s;
    for (const GroupRow& row : doc.rows) {
        count(s.schoolA, row.teacherA);
        count(s.schoolB, row.teacherB);
    }
    return s;
}

Statistics updateStatistics(ExamDocument& doc) {
    for (GroupRow& row : doc.rows) {
        // Resets the marks in the document itself, so a later snapshot does not keep a mark on a
        // blank cell.
        if (isEmptyName(row.teacherA.name)) row.teacherA.mark = SexMark::Unmarked;
        if (isEmptyName(row.teacherB.name)) row.teacherB.mark = SexMark::Unmarked;
    }
    return countTeachers(doc);
}

StatisticsTexts statisticsTexts(const Statistics& s) {
    return {{numbered("甲校教师 ", s.schoolA.teachers, " 位:"),
             numbered("其中男教师 ", s.schoolA.male, " 位"),
             numbered("其中女教师 ", s.schoolA.female, " 位"),
             numbered("未标明性别 ", s.schoolA.unmarked, " 位")},
            {numbered("乙校教师 ", s.schoolB.teachers, " 位:"),
             numbered("其中男教师 ", s.schoolB.male, " 位"),
             numbered("其中女教师 ", s.schoolB.female, " 位"),
             numbered("未标明性别 ", s.schoolB.unmarked, " 位")}};
}

}  // namespace orvane::table
