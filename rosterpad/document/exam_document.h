#pragma once
// The exam document the editor holds open: settings, the invigilator table and
// the custom room names. Plain values; all text is GBK bytes.

#include <string>
#include <vector>

#include "shared/roster_fingerprint.h"

namespace orvane {

enum class SexMark { Unmarked, Male, Female };

// Font colours of the marks, as 0xRRGGBB.
inline constexpr unsigned kMaleColour = 0x0000FF;
inline constexpr unsigned kFemaleColour = 0xFF3507;
inline constexpr unsigned kUnmarkedColour = 0x000000;
unsigned markColour(SexMark mark);

// The word for a mark in the invigilation file: "男", "女" or "未知".
std::string markWord(SexMark mark);
// "男" is Male, "女" Female, anything else Unmarked.
SexMark markFromWord(const std::string& word);

inline constexpr std::size_t kTeacherNameMaxBytes = 16;
inline constexpr std::size_t kExamNameMaxBytes = 50;
inline constexpr std::size_t kChiefExaminerMaxBytes = 12;
inline constexpr std::size_t kDeputyChiefExaminersMaxBytes = 30;
inline constexpr std::size_t kSchoolNameMaxBytes = 16;
inline constexpr std::size_t kCustomRoomNameMaxBytes = 16;

struct Teacher {
    std::string name;
    SexMark mark = SexMark::Unmarked;
    friend bool operator==(const Teacher&, const Teacher&) = default;
};

struct GroupRow {
    int groupNumber = 0;
    std::string roomLabel;  // derived from the settings; never stored
    Teacher teacherA;
    Teacher teacherB;
    friend bool operator==(const GroupRow&, const GroupRow&) = default;
};

struct ExamSettings {
    std::string examName;
    std::string chiefExaminer;
    std::string deputyChiefExaminers;
    int roomCount = 36;
    int backupRoomCount = 0;
    int groupCount = 37;
    bool consecutiveNumbering = true;
    int startNumber = 10081;
    std::string schoolAName;  // set by newDocument() / the reader
    std::string schoolBName;
    std::string saveTime;
    friend bool operator==(const ExamSettings&, const ExamSettings&) = default;
};

std::string defaultSchoolAName();  // "甲校监考教师"
std::string defaultSchoolBName();  // "乙校监考教师"

// Table columns of the two schools' teachers (column 0 is the group number,
// 1 the room label).
inline constexpr int kSchoolAColumn = 2;
inline constexpr int kSchoolBColumn = 3;

struct ExamDocument {
    ExamSettings settings;
    std::vector<GroupRow> rows;                // rows[n - 1] is group n
    std::vector<std::string> customRoomNames;  // customRoomNames[n - 1] names row n's room
    std::string filePath;
    bool modified = false;
    bool saveAsAllowed = false;

    // Table coordinates: row n (1-based), column kSchoolAColumn or kSchoolBColumn.
    Teacher& teacher(int row, int column);
    const Teacher& teacher(int row, int column) const;
    int rowCount() const { return static_cast<int>(rows.size()); }
};

// A new document with every default: 36 rooms, no backup room, 37 groups,
// start number 10081, the default school names, an empty table labelled.
ExamDocument newDocument();

// The facts of the document that decide a drawing, for its fingerprint: the
// custom room names in custom numbering, the start number otherwise.
RosterFacts rosterFacts(const ExamDocument& doc);

// Gives the table and the custom names n rows: rows beyond are dropped, new
// rows are empty and Unmarked. Group numbers follow; labels are not touched.
void resizeRows(ExamDocument& doc, int n);

}  // namespace orvane
