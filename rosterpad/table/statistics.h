#pragma once
// The statistics box "监考员输入统计": teachers entered per school and sex.
//
// The window calls updateStatistics(doc) (refreshStatistics) after cut, clear,
// paste, a mark that applied, moves left/right, the grid's changed-block
// notification and opening a file, always before the edit log records; then
// shows statisticsTexts(stats) in the eight labels of the statistics box. A new
// document shows statisticsTexts(Statistics{}) (all counts 0).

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

// The texts of the statistics box (GBK), one per label.
struct SchoolCountTexts {
    std::string total;
    std::string male;
    std::string female;
    std::string unmarked;
    friend bool operator==(const SchoolCountTexts&, const SchoolCountTexts&) = default;
};

struct StatisticsTexts {
    SchoolCountTexts schoolA;
    SchoolCountTexts schoolB;
    friend bool operator==(const StatisticsTexts&, const StatisticsTexts&) = default;
};

StatisticsTexts statisticsTexts(const Statistics& stats);

}  // namespace orvane::table
