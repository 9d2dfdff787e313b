/*
 * Writes and reads the invigilation file: three fixed notice lines, then one line holding the INI
 * body scrambled to hex with kJkFileKey. buildIniText lays out the parameter, file, data and
 * custom-room sections, encodeJkFile wraps them, and writeJkFile hands the bytes to a FileWriter
 * before marking the document saved. parseJkFile reverses this: it unscrambles line four, strips
 * unstorable bytes, parses the INI, checks the counts before sizing the table, then fills
 * settings, custom names and labels before reading the teacher entries.
 */
#include "rosterpad/document/jk_file.h"

#include <deque>

#include "rosterpad/document/room_labels.h"
#include "shared/decimal.h"
#include "shared/gbk.h"
#include "shared/ini_text.h"
#include "shared/input_file.h"
#include "shared/scramble.h"
#include "shared/stored_text.h"

namespace orvane {

namespace {

// Lookup compares pointers, not text, so each distinct literal address gets its own entry; the
// list grows by one entry per literal per thread and is searched linearly.
const std::string& key(const char* utf8) {
    // Keys and section names are fixed texts; convert each once. A deque keeps
    // the references handed out valid as it grows.
    thread_local std::deque<std::pair<const char*, std::string>> cache;
    for (const auto& [k, v] : cache) {
        if (k == utf8) return v;
    }
    cache.emplace_back(utf8, gbk::lit(utf8));
    return cache.back().second;
}

int intOr(const IniText& ini, const std::string& section, const std::string& k, int fallback) {
    const auto v = ini.value(section, k);
    if (!v) return fallback;
    // A value that is present but not a decimal integer also yields fallback; for example, a room
    // count of "abc" reads as 36.
    return parseDecimal(*v).value_or(fallback);
}

// The unscrambled body without the control characters no value may hold
// (a damaged file may carry any byte); the line ends stay.
std::string storableBody(std::string body) {
    std::erase_if(body, [](char c) {
        return c != '\r' && c != '\n' && !isStorableCharacter(static_cast<unsigned char>(c));
    });
    return body;
}

// Reads one "name,word" data entry; false when it is missing or has no comma.
bool readTeacher(const IniText& ini, const std::string& section, const std::string& k,
                 Teacher& out) {
    const auto v = ini.value(section, k);
    if (!v) return false;
    // rfind splits at the last comma, so a name that holds commas stays whole: "A,B,女" gives the
    // name "A,B" and Female; an unknown word after the comma gives Unmarked.
    const std::size_t comma = v->rfind(',');
    if (comma == std::string::npos) return false;
    out.name = v->substr(0, comma);
    out.mark = markFromWord(v->substr(comma + 1));
    return true;
}

}  // namespace

std::string jkNoticeLine(int n) {
    switch (n) {
        case 1:
            return key("您现在看到的文件是由“Orvane V5.0”编辑生成的.");
        case 2:
            return key("您可通过“Orvane”系列软件编辑此文件中的信息.");
        default:
            return key("切勿使用其他编辑工具随意更改以下信息,那将造成此文件无法被正确读取!");
    }
}

std::string buildIniText(const ExamDocument& doc, std::string_view saveTime) {
    const ExamSettings& s = doc.settings;
    std::string out;
    auto line = [&out](std::string_view a, std::string_view b = {}) {
        out += a;
        out += b;
        out += "\r\n";
    };
    line(key("[参数]"));
    line(key("考试名称="), gbk::trim(s.examName));
    line(key("主考="), gbk::trim(s.chiefExaminer));
    line(key("副主考="), gbk::trim(s.deputyChiefExaminers));
    line(key("考场数="), std::to_string(s.roomCount));
    line(key("备用考场数="), std::to_string(s.backupRoomCount));
    line(key("监考员组数="), std::to_string(s.groupCount));
    // The whole key=value line is one literal, so it goes through key() as a whole to get its GBK
    // form.
    line(key(s.consecutiveNumbering ? "连续序号吗=是" : "连续序号吗=否"));
    line(key("连续序号考场起始序号="), std::to_string(s.startNumber));
    line(key("甲校名称="), s.schoolAName);
    line(key("乙校名称="), s.schoolBName);
    line(key("[文件]"));
    line(key("保存时间="), saveTime);
    line(key("[数据]"));
    // Entries are keyed 1J/1Y, 2J/2Y and so on by position, not by groupNumber; each value is the
    // name, a comma and the mark word, which is the shape readTeacher expects.
    for (std::size_t i = 0; i < doc.rows.size(); ++i) {
        const std::string n = std::to_string(i + 1);
        const GroupRow& r = doc.rows[i];
        line(n + "J=" + r.teacherA.name + ",", markWord(r.teacherA.mark));
        line(n + "Y=" + r.teacherB.name + ",", markWord(r.teacherB.mark));
    }
    line(key("[自定义考场名称]"));
    // Custom names are written for every row in both numbering modes; rows beyond customRoomNames
    // get an empty value.
    for (std::size_t i = 0; i < doc.rows.size(); ++i) {
        line(std::to_string(i + 1) + "=",
             i < doc.customRoomNames.size() ? std::string_view(doc.customRoomNames[i]) : "");
    }
    return out;
}

std::string encodeJkFile(std::string_view iniText) {
    std::string out;
    // The body must be the fourth line, because decodeJkBody and parseJkFile take lines[3].
    for (int n = 1; n <= 3; ++n) out += jkNoticeLine(n) + "\r\n";
    out += scrambleToHex(iniText, kJkFileKey);
    out += "\r\n";
    return out;
}

std::optional<std::string> decodeJkBody(std::string_view fileBytes) {
    const auto lines = splitLines(fileBytes);
    if (lines.size() < 4) return std::nullopt;
    return unscrambleFromHex(lines[3], kJkFileKey);
}

std::optional<FileError> writeJkFile(ExamDocument& doc, const std::string& path,
                                     std::string_view saveTime, FileWriter& writer) {
    const std::string bytes = encodeJkFile(buildIniText(doc, saveTime));
    if (auto err = writer.write(path, bytes)) return err;
    doc.filePath = path;
    doc.settings.saveTime = saveTime;
    doc.modified = false;
    doc.saveAsAllowed = true;
    return std::nullopt;
}

std::string describe(ReadError e) {
    switch (e) {
        case ReadError::Unreadable:
            return "the file cannot be read";
        case ReadError::TooFewLines:
            return "the file has no body line";
        case ReadError::BadStartNumber:
            return "the start number is not an integer";
        case ReadError::BadCounts:
            return "the counts cannot form a table";
        case ReadError::MissingData:
            return "a data entry is missing or has no comma";
    }
    return "unknown error";
}

std::variant<ExamDocument, ReadFailure> parseJkFile(std::string_view fileBytes,
                                                    int previousStartNumber) {
    const auto lines = splitLines(fileBytes);
    if (lines.size() < 4) return ReadFailure{ReadError::TooFewLines, {}};
    const IniText ini = IniText::parse(storableBody(unscrambleFromHex(lines[3], kJkFileKey)));

    const std::string& params = key("参数");
    ExamDocument doc;
    ExamSettings& s = doc.settings;
    s.examName = ini.valueOr(params, key("考试名称"), "");
    s.chiefExaminer = ini.valueOr(params, key("主考"), "");
    s.deputyChiefExaminers = ini.valueOr(params, key("副主考"), "");
    s.roomCount = intOr(ini, params, key("考场数"), 36);
    s.backupRoomCount = intOr(ini, params, key("备用考场数"), 0);
    s.groupCount = intOr(ini, params, key("监考员组数"), 37);
    // Counts are checked before resizeRows, so a group count of 0 or above kMaxGroupsInFile never
    // sizes the table. Room and backup counts only need to be non-negative and may exceed the
    // group count.
    if (s.groupCount < 1 || s.groupCount > kMaxGroupsInFile || s.roomCount < 0 ||
        s.backupRoomCount < 0) {
        return ReadFailure{ReadError::BadCounts, {}};
    }
    resizeRows(doc, s.groupCount);

    // A missing numbering entry counts as consecutive; any value other than 是 means custom
    // numbering.
    s.consecutiveNumbering = ini.valueOr(params, key("连续序号吗"), key("是")) == key("是");
    const auto start = parseDecimal(ini.valueOr(params, key("连续序号考场起始序号"), "10081"));
    if (s.consecutiveNumbering && !start) return ReadFailure{ReadError::BadStartNumber, {}};
    // The writer stores the start number and the custom names in both modes, so
    // that switching the numbering later finds them again.
    const bool startStored = ini.value(params, key("连续序号考场起始序号")).has_value();
    // In consecutive mode a parsed start always wins. In custom mode a stored, parsable entry is
    // kept; when the entry is absent, start holds the parsed default 10081, but
    // previousStartNumber is used instead. For example, custom mode with no entry and a previous
    // number of 20001 gives 20001.
    s.startNumber = start && (s.consecutiveNumbering || startStored) ? *start : previousStartNumber;
    const std::string& custom = key("自定义考场名称");
    for (int m = 1; m <= s.groupCount; ++m) {
        doc.customRoomNames[static_cast<std::size_t>(m - 1)] =
            ini.valueOr(custom, std::to_string(m), "");
    }
    s.schoolAName = ini.valueOr(params, key("甲校名称"), defaultSchoolAName());
    s.schoolBName = ini.valueOr(params, key("乙校名称"), defaultSchoolBName());
    // Labels derive from the counts, mode, start number and custom names, so they are applied only
    // after all of these are set.
    applyNumbering(doc);
    s.saveTime = ini.valueOr(key("文件"), key("保存时间"), key("未找到时间信息"));

    const std::string& data = key("数据");
    // Every group from 1 to groupCount needs both a J and a Y entry; the first one missing or
    // without a comma aborts the read, with its key, such as "3Y", as the detail.
    for (int n = 1; n <= s.groupCount; ++n) {
        GroupRow& r = doc.rows[static_cast<std::size_t>(n - 1)];
        const std::string number = std::to_string(n);
        if (!readTeacher(ini, data, number + "J", r.teacherA)) {
            return ReadFailure{ReadError::MissingData, number + "J"};
        }
        if (!readTeacher(ini, data, number + "Y", r.teacherB)) {
            return ReadFailure{ReadError::MissingData, number + "Y"};
        }
    }
    doc.modified = false;
    doc.saveAsAllowed = true;
    return doc;
}

std::variant<ExamDocument, ReadFailure> readJkFile(const std::string& path,
                                                   int previousStartNumber) {
    const ReadResult file = readInputFile(path);
    if (!file.ok()) return ReadFailure{ReadError::Unreadable, file.error.message};
    auto result = parseJkFile(*file.bytes, previousStartNumber);
    // filePath is set only on success; parseJkFile sees bytes only and leaves it empty.
    if (auto* doc = std::get_if<ExamDocument>(&result)) doc->filePath = path;
    return result;
}

}  // namespace orvane
