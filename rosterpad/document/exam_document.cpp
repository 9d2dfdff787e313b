/*
 * Maps sex marks to their colours and file words, builds a default document, and keeps its two
 * parallel per-row vectors, rows and customRoomNames, sized together. newDocument sets the school
 * names, sizes the table to the default group count and lets applyNumbering fill the labels.
 * rosterFacts copies the settings and each row's teacher names, plus either the start number or
 * the custom names depending on the numbering mode.
 */
#include "rosterpad/document/exam_document.h"

#include "rosterpad/document/room_labels.h"
#include "shared/gbk.h"

namespace orvane {

unsigned markColour(SexMark mark) {
    switch (mark) {
        case SexMark::Male:
            return kMaleColour;
        case SexMark::Female:
            return kFemaleColour;
        case SexMark::Unmarked:
            break;
    }
    // Unmarked, and any value outside the enum, falls out of the switch and gets the unmarked
    // colour.
    return kUnmarkedColour;
}

std::string markWord(SexMark mark) {
    switch (mark) {
        case SexMark::Male:
            return gbk::lit("男");
        case SexMark::Female:
            return gbk::lit("女");
        case SexMark::Unmarked:
            break;
    }
    return gbk::lit("未知");
}

SexMark markFromWord(const std::string& word) {
    static const std::string male = gbk::lit("男");
    static const std::string female = gbk::lit("女");
    if (word == male) return SexMark::Male;
    if (word == female) return SexMark::Female;
    return SexMark::Unmarked;
}

std::string defaultSchoolAName() {
    return gbk::lit("甲校监考教师");
}
std::string defaultSchoolBName() {
    return gbk::lit("乙校监考教师");
}

Teacher& ExamDocument::teacher(int row, int column) {
    // row is 1-based, so row 1 reads rows[0]; row 0 becomes a huge size_t index and at() throws
    // std::out_of_range. Any column other than kSchoolAColumn yields teacherB.
    GroupRow& r = rows.at(static_cast<std::size_t>(row - 1));
    return column == kSchoolAColumn ? r.teacherA : r.teacherB;
}

const Teacher& ExamDocument::teacher(int row, int column) const {
    const GroupRow& r = rows.at(static_cast<std::size_t>(row - 1));
    return column == kSchoolAColumn ? r.teacherA : r.teacherB;
}

void resizeRows(ExamDocument& doc, int n) {
    // A negative count gives an empty table. Both vectors are resized together so that
    // customRoomNames[n-1] stays aligned with row n; only group numbers are renumbered, so labels
    // need applyNumbering afterwards.
    const auto size = static_cast<std::size_t>(n < 0 ? 0 : n);
    doc.rows.resize(size);
    doc.customRoomNames.resize(size);
    for (std::size_t i = 0; i < size; ++i) doc.rows[i].groupNumber = static_cast<int>(i) + 1;
}

ExamDocument newDocument() {
    ExamDocument doc;
    doc.settings.schoolAName = defaultSchoolAName();
    doc.settings.schoolBName = defaultSchoolBName();
    resizeRows(doc, doc.settings.groupCount);
    applyNumbering(doc);
    return doc;
}

RosterFacts rosterFacts(const ExamDocument& doc) {
    const ExamSettings& s = doc.settings;
    RosterFacts f;
    f.examName = s.examName;
    f.roomCount = s.roomCount;
    f.backupRoomCount = s.backupRoomCount;
    f.groupCount = s.groupCount;
    f.consecutiveNumbering = s.consecutiveNumbering;
    // Only the field that decides labels in the current mode is copied, so editing the other one
    // leaves the facts unchanged.
    if (s.consecutiveNumbering) {
        f.startNumber = s.startNumber;
    } else {
        f.customRoomNames = doc.customRoomNames;
    }
    for (const GroupRow& row : doc.rows) {
        f.teacherNamesA.push_back(row.teacherA.name);
        f.teacherNamesB.push_back(row.teacherB.name);
    }
    return f;
}

}  // namespace orvane
