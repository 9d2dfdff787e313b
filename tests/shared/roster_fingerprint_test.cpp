/*
 * Checks the roster fingerprint: the uppercase hex SHA-256 of a canonical text built from
 * RosterFacts. twoGroups gives a baseline roster. The tests pin the exact canonical form, then
 * change one fact at a time to show which facts alter the fingerprint and which are ignored,
 * including the room names, which count only under custom numbering.
 */
#include "shared/roster_fingerprint.h"

#include <gtest/gtest.h>

#include <functional>

#include "shared/gbk.h"

namespace orvane {
namespace {

using gbk::lit;

// Two groups, each with one teacher in list A and one in list B; the last name is plain Latin
// text, so its byte count equals its letters.
RosterFacts twoGroups() {
    RosterFacts f;
    f.examName = lit("期末考试");
    f.roomCount = 1;
    f.backupRoomCount = 1;
    f.groupCount = 2;
    f.consecutiveNumbering = true;
    f.startNumber = 101;
    f.teacherNamesA = {lit("张三"), lit("王五")};
    f.teacherNamesB = {lit("李四"), "Li"};
    return f;
}

TEST(RosterFingerprint, HashesTheCanonicalTextWithSha256) {
    // The published test vector: the library is wired up right.
    EXPECT_EQ(sha256Hex("abc"), "BA7816BF8F01CFEA414140DE5DAE2223B00361A396177A9CB410FF61F20015AD");
    const RosterFacts f = twoGroups();
    // Texts carry their length in bytes, e.g. four GBK characters give "8:". The teachers follow
    // group by group, A before B.
    EXPECT_EQ(canonicalRosterText(f),
              "orvane-roster 1\n"
              "exam 8:" +
                  lit("期末考试") +
                  "\n"
                  "rooms 1\n"
                  "backup-rooms 1\n"
                  "groups 2\n"
                  "numbering consecutive\n"
                  "start-number 101\n"
                  "teacher-a 4:" +
                  lit("张三") +
                  "\n"
                  "teacher-b 4:" +
                  lit("李四") +
                  "\n"
                  "teacher-a 4:" +
                  lit("王五") +
                  "\n"
                  "teacher-b 2:Li\n");
    EXPECT_EQ(rosterFingerprint(f), sha256Hex(canonicalRosterText(f)));
    // The short form takes the first 12 hex digits in three groups of four joined by hyphens.
    EXPECT_EQ(shortFingerprint("BA7816BF8F01CFEA414140DE"), "BA78-16BF-8F01");
}

TEST(RosterFingerprint, EveryDecidingFactChangesItAndNothingElseDoes) {
    const std::string base = rosterFingerprint(twoGroups());
    struct Case {
        const char* what;
        std::function<void(RosterFacts&)> change;
        bool changes;
    };
    const Case cases[] = {
        {"exam name", [](RosterFacts& f) { f.examName += "2"; }, true},
        {"room count", [](RosterFacts& f) { f.roomCount = 2; }, true},
        {"backup rooms", [](RosterFacts& f) { f.backupRoomCount = 0; }, true},
        {"group count", [](RosterFacts& f) { f.groupCount = 3; }, true},
        {"start number", [](RosterFacts& f) { f.startNumber = 102; }, true},
        {"custom numbering", [](RosterFacts& f) { f.consecutiveNumbering = false; }, true},
        {"one teacher", [](RosterFacts& f) { f.teacherNamesB[1] = "Lu"; }, true},
        {"two names swapped", [](RosterFacts& f) { std::swap(f.teacherNamesA, f.teacherNamesB); },
         true},
        // A name moved across the boundary of two fields is another roster.
        {"text moved between fields",
         [](RosterFacts& f) {
             // Both fields still join to the same characters, but the byte counts change from 4
             // and 2 to 5 and 1, so the canonical text differs.
             f.teacherNamesA[1] = lit("王五L");
             f.teacherNamesB[1] = "i";
         },
         true},
        {"blanks around texts",
         [](RosterFacts& f) {
             // Leading and trailing blanks are trimmed before hashing, so padding does not alter
             // the fingerprint.
             f.examName = " " + f.examName + "  ";
             f.teacherNamesA[0] += " ";
         },
         false},
        {"custom names under consecutive numbering",
         [](RosterFacts& f) {
             // Room names are ignored while numbering is consecutive.
             f.customRoomNames = {"x", "y"};
         },
         false},
    };
    for (const Case& c : cases) {
        RosterFacts f = twoGroups();
        c.change(f);
        EXPECT_EQ(rosterFingerprint(f) != base, c.changes) << c.what;
    }

    // Custom numbering: the names decide, the start number does not.
    RosterFacts custom = twoGroups();
    custom.consecutiveNumbering = false;
    custom.customRoomNames = {"A101", "A102"};
    const std::string customBase = rosterFingerprint(custom);
    // Under custom numbering, changing the start number leaves the fingerprint alone, but changing
    // a room name does not.
    custom.startNumber = 5;
    EXPECT_EQ(rosterFingerprint(custom), customBase);
    custom.customRoomNames[1] = "A103";
    EXPECT_NE(rosterFingerprint(custom), customBase);
}

}  // namespace
}  // namespace orvane
