#pragma once
// The roster fingerprint: a SHA-256 over the facts of an invigilation file
// that decide the result of a drawing, so that the office and the hall can
// compare the roster they hold by reading out a few characters. The file's
// bytes do not enter (the save time and the scrambling would change them on
// every save); the canonical text below does. docs/file-formats.md spells it
// out for anyone who wants to recompute it by hand.

#include <string>
#include <string_view>
#include <vector>

namespace orvane {

// What decides which group takes which room. Texts are GBK bytes as stored;
// the canonical text trims blanks and control characters from both ends of
// each, as the file's reader does.
struct RosterFacts {
    std::string examName;
    int roomCount = 0;
    int backupRoomCount = 0;
    int groupCount = 0;
    bool consecutiveNumbering = true;
    int startNumber = 0;                       // consecutive numbering only
    std::vector<std::string> customRoomNames;  // custom numbering only: rooms 1..G
    std::vector<std::string> teacherNamesA;    // group 1 first
    std::vector<std::string> teacherNamesB;
};

// The bytes the fingerprint hashes: one field a line, "key value\n"; a text
// is written as its byte length, ":" and its bytes. Rooms and teachers are
// written for groups 1..G exactly (a missing one as empty text).
std::string canonicalRosterText(const RosterFacts& facts);

// SHA-256 of the canonical text, 64 upper-case hex digits.
std::string rosterFingerprint(const RosterFacts& facts);

// The first twelve hex digits in three groups of four: "3F7A-92C1-0B5E".
std::string shortFingerprint(std::string_view fullFingerprint);

// SHA-256 of any bytes, 64 upper-case hex digits.
std::string sha256Hex(std::string_view bytes);

}  // namespace orvane
