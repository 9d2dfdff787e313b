/*
 * Shuffles the teacher columns by mark, pairs school-B teachers with school-A rows by mark, builds
 * the captions of the random tool, and keeps one memory point of both teacher columns. All
 * randomness comes from the caller's SeedSource through shuffled. Columns are read with
 * columnEntries and written back with setColumnEntries, except that pairing assigns school-B cells
 * row by row. MemoryPoints holds at most one point: store replaces it, label and restoreQuestion
 * describe it, and restore writes it back.
 */
#include "rosterpad/tools/random_tools.h"

#include <cstdio>

#include "rosterpad/tools/column_entries.h"
#include "rosterpad/tools/gbk_search.h"
#include "shared/gbk.h"

namespace orvane::tools {

namespace {

// Takes the first entry of the first group in order that is not empty.
Teacher takeFirst(std::vector<Teacher>& a, std::vector<Teacher>& b, std::vector<Teacher>& c) {
    // The argument order is the order of preference, and the chosen entry is removed so that it is
    // handed out only once.
    for (std::vector<Teacher>* group : {&a, &b, &c}) {
        if (!group->empty()) {
            Teacher t = std::move(group->front());
            group->erase(group->begin());
            return t;
        }
    }
    return {};  // cannot happen: the groups hold one entry per row
}

}  // namespace

// Each mark group is shuffled on its own, so women stay in one block and men in another, with the
// others always last.
void shuffleColumn(ExamDocument& doc, int column, bool womenFirst, SeedSource& seeds) {
    const MarkGroups groups = splitByMark(columnEntries(doc, column));
    const std::vector<Teacher> women = shuffled(groups.women, seeds);
    const std::vector<Teacher> men = shuffled(groups.men, seeds);
    const std::vector<Teacher> others = shuffled(groups.others, seeds);
    setColumnEntries(doc, column,
                     joinMarkBlocks(womenFirst ? women : men, womenFirst ? men : women, others));
}

void pairRandomly(ExamDocument& doc, SeedSource& seeds) {
    MarkGroups b = splitByMark(columnEntries(doc, kSchoolBColumn));
    b.women = shuffled(std::move(b.women), seeds);
    b.men = shuffled(std::move(b.men), seeds);
    b.others = shuffled(std::move(b.others), seeds);
    // The school-A rows by mark. Marked rows are served before unmarked ones,
    // so that an unmarked row never takes a partner a marked row needed; each
    // class is served in a random order, so which of its rows gets a scarce
    // partner is left to chance too.
    std::vector<int> womenRows, menRows, otherRows;
    for (int row = 1; row <= doc.rowCount(); ++row) {
        switch (doc.teacher(row, kSchoolAColumn).mark) {
            case SexMark::Female:
                womenRows.push_back(row);
                break;
            case SexMark::Male:
                menRows.push_back(row);
                break;
            case SexMark::Unmarked:
                otherRows.push_back(row);
                break;
        }
    }
    // A school-A woman takes a school-B man first, then an unmarked entry, and a woman only when
    // none of those are left; men mirror this. With two female rows and one male partner, the row
    // shuffle decides which row gets him.
    for (int row : shuffled(std::move(womenRows), seeds))
        doc.teacher(row, kSchoolBColumn) = takeFirst(b.men, b.others, b.women);
    for (int row : shuffled(std::move(menRows), seeds))
        doc.teacher(row, kSchoolBColumn) = takeFirst(b.women, b.others, b.men);
    // Unmarked rows take whatever is left, unmarked entries first.
    for (int row : shuffled(std::move(otherRows), seeds))
        doc.teacher(row, kSchoolBColumn) = takeFirst(b.others, b.women, b.men);
}

bool runRandomTool(ExamDocument& doc, int targetCode, RandomMode mode, bool womenFirst,
                   SeedSource& seeds) {
    const std::vector<int> columns = targetColumns(targetCode);
    if (columns.empty()) return false;
    // Pairing ignores the target's columns and womenFirst: it only rewrites the school-B column
    // and leaves school A as it stands.
    if (mode == RandomMode::OppositeSexPairs) {
        pairRandomly(doc, seeds);
    } else {
        for (int column : columns) shuffleColumn(doc, column, womenFirst, seeds);
    }
    return true;
}

std::string randomToolButtonCaption(RandomMode mode) {
    return gbk::lit(mode == RandomMode::SameSex ? "同性随机排序" : "异性随机搭配");
}

std::string randomToolGroupCaption(RandomMode mode) {
    return gbk::lit(mode == RandomMode::SameSex ? "随机智能排序 <光标所在列>" : "随机智能排序");
}

// Local time as year.month.day hours:minutes:seconds, with the fields zero-padded to four and two
// digits.
std::string memoryPointTime(std::time_t t) {
    std::tm p{};
    localtime_r(&t, &p);
    char buf[40];
    std::snprintf(buf, sizeof buf, "%04d.%02d.%02d %02d:%02d:%02d", p.tm_year + 1900, p.tm_mon + 1,
                  p.tm_mday, p.tm_hour, p.tm_min, p.tm_sec);
    return buf;
}

void MemoryPoints::store(const ExamDocument& doc, std::time_t now) {
    point_ =
        MemoryPoint{columnEntries(doc, kSchoolAColumn), columnEntries(doc, kSchoolBColumn), now};
}

std::string MemoryPoints::label() const {
    if (!point_) return gbk::lit("尚无记忆");
    return gbk::lit("记忆点: ") + memoryPointTime(point_->taken);
}

// The point is kept after restoring, so the same point can be restored again.
bool MemoryPoints::restore(ExamDocument& doc) const {
    if (!point_) return false;
    setColumnEntries(doc, kSchoolAColumn, point_->schoolA);
    setColumnEntries(doc, kSchoolBColumn, point_->schoolB);
    return true;
}

std::string MemoryPoints::restoreCaption() {
    return gbk::lit("提醒,恢复到记忆点");
}

std::string MemoryPoints::restoreQuestion(std::string_view labelText) {
    // Strips the prefix that label() adds, leaving only the time; the blanks and CR LF pairs lay
    // out the message text.
    const std::string time = replaceAllGbk(labelText, gbk::lit("记忆点: "), "");
    return gbk::lit("甲乙两校的监考教师数据和顺序,将恢复到       ") + "\r\n\r\n           " + time +
           "\r\n\r\n" + gbk::lit("           这个记忆点当时的状态");
}

}  // namespace orvane::tools
