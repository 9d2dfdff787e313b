#pragma once
// The duplicate-name finder ("检查重复输入或重名的教师"): repeated names and
// empty teacher cells, as the lines of the read-only report duplicatesReport.
//
// The finder only reads the table: it changes no cell, records nothing in the
// edit log and does not enable Save.
//
// The window keeps one FinderChecks for the panel boxes (find...Check) and
// one for the result page (results...Check) in a FinderPanels value and shows
// them with sexOptionCaption / sexOptionTooltip; reset() on New and Open.
//  - onFindDuplicatesClicked: find(doc). nullopt: show emptyScopeCaption() /
//    emptyScopeText() (OK, information icon) and stop. Otherwise put
//    report.memoText() into duplicatesReport, show the result page and refresh both
//    sets of boxes (find() has copied the panel boxes to the result page).
//  - onFindAgainClicked: resultsToPanel(), then as onFindDuplicatesClicked.
//  - onDuplicatesBackClicked: resultsToPanel(), then show the navigation bar.
//  - onFindSexOptionClicked: panelSexOptionClicked(checked).
//  - onResultsSexOptionClicked: resultSexOptionClicked(checked).

#include <optional>
#include <string>
#include <vector>

#include "rosterpad/document/exam_document.h"

namespace orvane::tools {

// Scope: 1 school A (column 2), 2 school B (column 3), 3 both, A first.
enum class FinderScope { SchoolA = 1, SchoolB = 2, Both = 3 };

// nullopt when neither school is chosen.
std::optional<FinderScope> finderScope(bool schoolA, bool schoolB);

struct FinderReport {
    std::vector<std::string> repeatLines;  // "张三    乙5 = 甲3", in scan order
    std::vector<std::string> emptyLabels;  // "甲4", "乙2", in scan order

    // The memo's lines: the repeat lines or "  无重名！", then, when there are
    // empty cells, four empty lines, the heading
    // "    ----====以下单元格为空值====----", an empty line and the labels
    // joined by " , ".
    std::vector<std::string> memoLines() const;
    // The memo lines joined by CR LF.
    std::string memoText() const;
};

// Any repeated name is reported, whatever the marks ("性别无关" unchecked).
FinderReport findDuplicateNames(const ExamDocument& doc, FinderScope scope);

// Equal names of different sexes are allowed ("不同性别可以重名" checked): two
// namesakes clash when their marks are equal or either is unmarked, whichever
// comes first in the table.
//
// Both searches compare names trimmed and without the blanks inside them
// (张三 and 张　三 are one name), with the pinyin collation, case ignored;
// every teacher that clashes with an earlier one is reported once, against
// the first of them, in scan order (school A from the top, then school B).
FinderReport findDuplicateNamesOfSameSex(const ExamDocument& doc, FinderScope scope);

// One set of the three check boxes.
struct FinderChecks {
    bool differentSexMayShare = false;  // findSexOptionCheck / resultsSexOptionCheck
    bool schoolA = true;                // findSchoolACheck / resultsSchoolACheck
    bool schoolB = true;                // findSchoolBCheck / resultsSchoolBCheck
    friend bool operator==(const FinderChecks&, const FinderChecks&) = default;
};

// Caption and tooltip of a sex-option box in the given state:
// "性别无关" / "当前状态: 无论男女,只要有重名就报告" unchecked,
// "不同性别\r\n可以重名" / "当前状态: 允许名字相同,只要ta们的性别不同" checked.
std::string sexOptionCaption(bool checked);
std::string sexOptionTooltip(bool checked);

struct FinderPanels {
    FinderChecks panel;    // on the navigation-bar panel
    FinderChecks results;  // on the result page

    void reset() { *this = FinderPanels{}; }
    void panelSexOptionClicked(bool checked) { panel.differentSexMayShare = checked; }
    void resultSexOptionClicked(bool checked) {
        results.differentSexMayShare = checked;
        panel.differentSexMayShare = checked;
    }
    void resultsToPanel() { panel = results; }

    // Runs a search with the panel boxes; nullopt when no school is chosen
    // (the boxes stay as they are). On success the result page boxes take the
    // states of the panel boxes.
    std::optional<FinderReport> find(const ExamDocument& doc);
};

// The refusal for an empty scope: caption "友情提示" and its text.
std::string emptyScopeCaption();
std::string emptyScopeText();

}  // namespace orvane::tools
