#pragma once
// hallshow's copy of an opened invigilation file and the checks that decide
// whether it can be shown. Texts are GBK bytes.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "shared/roster_fingerprint.h"

namespace orvane::hallshow {

// Largest group count the list slide and the drawing can hold (the editor's
// own limit); more would no longer fit on the 768-pixel slide.
inline constexpr int kMaxShowGroups = 210;

struct ShowDocument {
    std::string filePath;
    std::string settingsSection;  // file name with extension: the file's config.ini section
    std::string examName;
    std::string chiefExaminer;
    std::string deputyChiefExaminers;
    std::int32_t roomCount = 0;        // R
    std::int32_t backupRoomCount = 0;  // B
    std::int32_t groupCount = 0;       // G
    std::int32_t startNumber = 0;      // 0: custom room names
    std::string schoolAName;
    std::string schoolBName;
    std::string saveTime;
    std::vector<std::string> teacherNamesA;
    std::vector<std::string> teacherNamesB;
    std::vector<std::string> customRoomNames;

    // "主考: " + chief, followed by "     副主考: " + deputies when there are any.
    std::string examinerLine() const;
    // School-A name, "|", school-B name of group d (1..G).
    std::string namesText(int d) const;
};

// The facts of the opened file that decide a drawing, for its fingerprint.
RosterFacts rosterFacts(const ShowDocument& doc);

enum class LoadStatus {
    Ok,
    Incomplete,     // a required item is missing or wrong: missingItem names it
    Unreadable,     // the file cannot be read or interpreted: error describes why
    TooManyGroups,  // more groups than the list can hold (kMaxShowGroups); doc.groupCount says how
                    // many
};

struct LoadResult {
    LoadStatus status = LoadStatus::Unreadable;
    std::string missingItem;  // GBK, the item the "数据不完整" message names
    std::string error;        // UTF-8, for logs and the command-line tool
    ShowDocument doc;         // the fields read so far
    bool ok() const { return status == LoadStatus::Ok; }
};

// Reads and checks the bytes of an invigilation file, step by step; the first
// failing step ends the load. gbkPath, the file's path in GBK, becomes
// filePath and names the section.
LoadResult loadShowDocument(std::string_view fileBytes, const std::string& gbkPath);

// Reads the file at path (a UTF-8 file-system path) and loads it.
LoadResult loadShowDocumentFile(const std::string& path);

// The section name for a path: the file name without its folder, extension kept.
std::string settingsSectionFor(const std::string& path);

// The text of the message for a file with more groups than the list holds (GBK).
std::string tooManyGroupsMessage(int groupCount);

// The text of the "数据不完整" message for an item (GBK).
std::string missingItemMessage(std::string_view item);

}  // namespace orvane::hallshow
