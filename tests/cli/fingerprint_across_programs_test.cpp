// The editor and the presentation program read a roster through different
// documents; both must give the same fingerprint for the same saved file.

#include <gtest/gtest.h>

#include <functional>

#include "hallshow/core/show_document.h"
#include "rosterpad/document/exam_document.h"
#include "rosterpad/document/jk_file.h"
#include "shared/gbk.h"
#include "shared/roster_fingerprint.h"
#include "tests/support/scratch_folder.h"

namespace orvane {
namespace {

using gbk::lit;

// Builds a four-group roster with two rooms, one backup room, start number 10081 and blanks around
// the exam name. Each group gets a Chinese or Latin name pair and a custom room name, so both
// numbering modes have facts to fingerprint.
ExamDocument smallRoster() {
    ExamDocument doc = newDocument();
    doc.settings.examName = lit(" 期末考试 ");
    doc.settings.chiefExaminer = lit("王主考");
    doc.settings.roomCount = 2;
    doc.settings.backupRoomCount = 1;
    doc.settings.groupCount = 4;
    doc.settings.startNumber = 10081;
    // rows and customRoomNames must hold four entries before the loop indexes them from 0 to 3.
    resizeRows(doc, 4);
    const char* a[] = {"张三", "王五", "欧阳修", "Li Lei"};
    const char* b[] = {"李四", "赵六", "司马光", "Han Meimei"};
    for (int i = 0; i < 4; ++i) {
        doc.rows[i].teacherA = {lit(a[i]), SexMark::Male};
        doc.rows[i].teacherB = {lit(b[i]), SexMark::Female};
        // Gives the room names 楼1 to 楼4: GBK bytes followed by ASCII digits.
        doc.customRoomNames[i] = lit("楼") + std::to_string(i + 1);
    }
    return doc;
}

// Saves doc as the editor does and loads the file as hallshow does.
std::string savedAndLoaded(ExamDocument doc, const std::string& path, const char* saveTime) {
    // writeJkFile returns an empty optional on success. The same path is overwritten on every
    // call, so each load sees only the latest save.
    EXPECT_FALSE(writeJkFile(doc, path, saveTime));
    const hallshow::LoadResult loaded = hallshow::loadShowDocumentFile(path);
    EXPECT_TRUE(loaded.ok()) << loaded.error;
    // hallshow's loaded document is checked against the editor's in-memory document, not just
    // against an earlier save. A field that either side reads differently fails here.
    const std::string shown = rosterFingerprint(hallshow::rosterFacts(loaded.doc));
    EXPECT_EQ(shown, rosterFingerprint(rosterFacts(doc))) << "editor and hallshow disagree";
    return shown;
}

TEST(FingerprintAcrossPrograms, SavedFileGivesTheEditorsFingerprintAndResavingKeepsIt) {
    const test_support::ScratchFolder scratch{"fingerprint"};
    const std::string path = scratch.file("roster.jk");
    // Both numbering modes run because the last change below depends on the mode: the start number
    // in consecutive mode, a custom room name in custom mode.
    for (const bool consecutive : {true, false}) {
        ExamDocument doc = smallRoster();
        doc.settings.consecutiveNumbering = consecutive;
        // The second save below uses a later save time, a changed sex mark and a new chief
        // examiner. It must still give this fingerprint, so none of those three may feed into it.
        const std::string first = savedAndLoaded(doc, path, "2026/6/1 8:00:00");
        // Saved again later, with a mark and the examiner changed: the same roster.
        doc.rows[0].teacherA.mark = SexMark::Female;
        doc.settings.chiefExaminer = lit("新主考");
        EXPECT_EQ(savedAndLoaded(doc, path, "2026/6/2 9:30:00"), first) << consecutive;

        struct Change {
            const char* what;
            std::function<void(ExamDocument&)> apply;
        };
        // Each change alters one fact the fingerprint is expected to cover. The resave must then
        // differ from first after any single one of them.
        const Change changes[] = {
            {"exam name", [](ExamDocument& d) { d.settings.examName = lit("期中考试"); }},
            {"rooms", [](ExamDocument& d) { d.settings.roomCount = 3; }},
            {"backup rooms", [](ExamDocument& d) { d.settings.backupRoomCount = 0; }},
            {"numbering",
             [](ExamDocument& d) {
                 d.settings.consecutiveNumbering = !d.settings.consecutiveNumbering;
             }},
            {"one name", [](ExamDocument& d) { d.rows[2].teacherB.name = lit("司马迁"); }},
            {"group count",
             [](ExamDocument& d) {
                 // Raising the group count alone would leave rows and customRoomNames at four
                 // entries, and index 4 below would be out of range. resizeRows adds the fifth
                 // entry, which is then filled.
                 d.settings.groupCount = 5;
                 resizeRows(d, 5);
                 d.rows[4].teacherA.name = "x";
                 d.rows[4].teacherB.name = "y";
                 d.customRoomNames[4] = "z";
             }},
            {consecutive ? "start number" : "custom room name",
             [consecutive](ExamDocument& d) {
                 if (consecutive) {
                     d.settings.startNumber = 10082;
                 } else {
                     d.customRoomNames[3] = lit("楼9");
                 }
             }},
        };
        for (const Change& c : changes) {
            // Each change goes to a fresh copy of doc, so changes never pile up and each is
            // compared with first on its own.
            ExamDocument changed = doc;
            c.apply(changed);
            // The first save time is reused so that only the applied change separates this
            // fingerprint from first.
            EXPECT_NE(savedAndLoaded(changed, path, "2026/6/1 8:00:00"), first)
                << c.what << (consecutive ? " (consecutive)" : " (custom)");
        }
    }
}

}  // namespace
}  // namespace orvane
