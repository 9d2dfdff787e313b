#pragma once
// The statistics box "监考员输入统计": teachers entered per school and sex.
//
// The window calls updateStatistics(doc) (refreshStatistics) after cut, clear,
// paste, a mark that applied, moves left/right, the grid's changed-block
// notification and opening a file, always before the edit log records; then
// writes statisticsLabels(stats) into the eight labels by objectName. A new
// document shows statisticsLabels(Statistics{}) (all counts 0).

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "rosterpad/document/exam_document.h"

namespace orvane::table {

struct SchoolCounts {
    int teachers = 0;  // non-empty cells
    int male = 0;
    int female = 0;
    int unmarked = 0;
    friend bool operator==(const SchoolCounts&, const SchoolCounts&) = default;
};

struct Statistics {
    SchoolCounts schoolA;
    SchoolCounts schoolB;
    friend bool operator==(const Statistics&, const Statistics&) = default;
};

// A teacher cell is empty when its text is empty after trimming blanks and
// control characters (the full-width blank is text).
bool isEmptyName(std::string_view name);

// Counts the teachers without changing anything.
Statistics countTeachers(const ExamDocument& doc);

// refreshStatistics: gives every empty teacher cell the mark Unmarked, then counts.
Statistics updateStatistics(ExamDocument& doc);

// The eight labels in their order, as (objectName, GBK text):
// schoolATotalLabel_ "甲校教师 n 位:", schoolAMaleLabel_ "其中男教师 n 位", schoolAFemaleLabel_
// "其中女教师 n 位", schoolAUnmarkedLabel_ "未标明性别 n 位", then schoolBTotalLabel_ "乙校教师 n
// 位:", schoolBMaleLabel_, schoolBFemaleLabel_, schoolBUnmarkedLabel_. The school words are always
// 甲校 and 乙校.
std::vector<std::pair<std::string_view, std::string>> statisticsLabels(const Statistics& stats);

}  // namespace orvane::table
