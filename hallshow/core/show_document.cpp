/*
 * Loads an invigilation data file into a ShowDocument, and turns its roster into facts and
 * messages. The lines after the first three are joined, unscrambled from hex and parsed as INI
 * text. The 参数 section gives the exam, the examiners and the counts; the 数据 section gives the two
 * teachers of each group; and either a start number or a custom name for each group names the
 * rooms. Each failed check returns early with Incomplete, Unreadable or TooManyGroups and a partly
 * filled document, so only an Ok status means every field was read.
 */
#include "hallshow/core/show_document.h"

#include "hallshow/core/slide_text.h"
#include "shared/atomic_file.h"
#include "shared/decimal.h"
#include "shared/gbk.h"
#include "shared/ini_text.h"
#include "shared/input_file.h"
#include "shared/scramble.h"

namespace orvane::hallshow {

using gbk::lit;

std::string ShowDocument::examinerLine() const {
    return hallshow::examinerLine(chiefExaminer, deputyChiefExaminers);
}

std::string ShowDocument::namesText(int d) const {
    // Joins both teachers of the 1-based group d with a bar; at throws for d outside
    // 1..groupCount.
    return teacherNamesA.at(d - 1) + "|" + teacherNamesB.at(d - 1);
}

std::string settingsSectionFor(const std::string& path) {
    // A GBK character's second byte may be a backslash: step over each
    // two-byte character whole, so that only real separators count.
    std::size_t start = 0;
    // A byte from 0x81 to 0xFE also takes the next byte, so a second byte equal to a backslash is
    // not taken for a separator. A lead byte that is the last byte of the path is tested on its
    // own.
    for (std::size_t i = 0; i < path.size(); ++i) {
        const auto byte = static_cast<unsigned char>(path[i]);
        if (byte >= 0x81 && byte <= 0xFE && i + 1 < path.size()) {
            ++i;
        } else if (byte == '/' || byte == '\\') {
            start = i + 1;
        }
    }
    // The section name is whatever follows the last separator; a path without one is used whole.
    return path.substr(start);
}

std::string missingItemMessage(std::string_view item) {
    return lit("　　此监考数据文件未包含:") + "\r\n\r\n" + lit("　　　　") + "\"" +
           std::string(item) + "\"" + lit("  信息!") + "\r\n\r\n" +
           lit("　　请用编辑端打开这个文件,完成缺失的项目.");
}

std::string tooManyGroupsMessage(int groupCount) {
    return lit("　　此监考数据文件有 ") + std::to_string(groupCount) + lit(" 个监考员组,") +
           "\r\n\r\n" + lit("　　名单页最多只能排下 ") + std::to_string(kMaxShowGroups) +
           lit(" 组.") + "\r\n\r\n" + lit("　　请用编辑端减少监考员组数后再打开.");
}

namespace {

// A count as the loader reads it: 0 when missing or not a number.
std::int32_t countOrZero(const IniText& ini, std::string_view key) {
    // Only the 参数 section is read. A value that does not parse gives 0, which the callers treat as
    // missing.
    if (auto s = ini.value(lit("参数"), key)) {
        if (auto v = parseDecimal(*s)) return *v;
    }
    return 0;
}

LoadResult incomplete(LoadResult& r, std::string item) {
    r.status = LoadStatus::Incomplete;
    r.missingItem = std::move(item);
    r.error = "missing or wrong item: " + gbk::toUtf8(r.missingItem);
    // Moves the partly filled result out, keeping the path and every field read so far.
    return std::move(r);
}

LoadResult unreadable(LoadResult& r, std::string why) {
    r.status = LoadStatus::Unreadable;
    r.error = std::move(why);
    return std::move(r);
}

}  // namespace

LoadResult loadShowDocument(std::string_view fileBytes, const std::string& gbkPath) {
    LoadResult r;
    ShowDocument& d = r.doc;
    d.filePath = gbkPath;
    d.settingsSection = settingsSectionFor(gbkPath);

    // The body follows the three notice lines; every line after them is
    // joined with CR LF as it was read. Without a body nothing is found.
    const std::vector<std::string_view> lines = splitLines(fileBytes);
    // With fewer than three lines the file is refused before unscrambling; exactly three lines
    // give an empty body.
    if (lines.size() < 3) return unreadable(r, "not an invigilation file (fewer than three lines)");
    std::string hex;
    for (std::size_t i = 3; i < lines.size(); ++i) {
        hex.append(lines[i]);
        // Every body line gets CR LF, the last one included, before the hex is unscrambled with
        // the file key.
        hex += "\r\n";
    }
    const IniText ini = IniText::parse(unscrambleFromHex(hex, kJkFileKey));
    const std::string params = lit("参数");

    d.examName = ini.valueOr(params, lit("考试名称"), "");
    if (d.examName.empty()) return incomplete(r, lit("考试名称"));
    d.chiefExaminer = ini.valueOr(params, lit("主考"), "");
    // The reported item is 主考姓名, while the key read is 主考.
    if (d.chiefExaminer.empty()) return incomplete(r, lit("主考姓名"));
    // The deputy is optional and may stay empty.
    d.deputyChiefExaminers = ini.valueOr(params, lit("副主考"), "");

    // Counts that cannot form a list are reported like missing ones.
    d.roomCount = countOrZero(ini, lit("考场数"));
    if (d.roomCount < 1) return incomplete(r, lit("考场数"));
    d.backupRoomCount = countOrZero(ini, lit("备用考场数"));
    // Zero backup rooms is allowed; only a negative number in the file fails here.
    if (d.backupRoomCount < 0) return incomplete(r, lit("备用考场数"));
    d.groupCount = countOrZero(ini, lit("监考员组数"));
    if (d.groupCount < 1) return incomplete(r, lit("监考员组数"));
    // Checked before the room sum, so a file with too many groups gets its own status instead of
    // Incomplete.
    if (d.groupCount > kMaxShowGroups) {
        // Present but too many for the list slide: not a missing item.
        r.status = LoadStatus::TooManyGroups;
        r.error = "too many invigilator groups for the list: " + std::to_string(d.groupCount) +
                  " (at most " + std::to_string(kMaxShowGroups) + ")";
        return r;
    }
    // Summed in 64 bits so that two large counts cannot overflow. Rooms plus backup rooms must fit
    // in the groups: 20 rooms and 3 backups need at least 23 groups.
    if (std::int64_t{d.roomCount} + d.backupRoomCount > d.groupCount) {
        return incomplete(r, lit("正确的考场数设置"));
    }

    d.schoolAName = ini.valueOr(params, lit("甲校名称"), lit("甲校监考教师"));
    d.schoolBName = ini.valueOr(params, lit("乙校名称"), lit("乙校监考教师"));
    d.saveTime = ini.valueOr(lit("文件"), lit("保存时间"), lit("未找到时间信息"));

    const std::string data = lit("数据");
    for (int i = 1; i <= d.groupCount; ++i) {
        for (const bool schoolA : {true, false}) {
            // The keys run 1J, 1Y, 2J, 2Y and so on, J for school A and Y for school B.
            const std::string key = std::to_string(i) + (schoolA ? "J" : "Y");
            const auto value = ini.value(data, key);
            if (!value) return unreadable(r, "data entry " + key + " is missing");
            // Splits at the last comma, so the name may itself contain commas; the text after that
            // comma is not used.
            const std::size_t comma = value->rfind(',');
            if (comma == std::string::npos)
                return unreadable(r, "data entry " + key + " has no comma");
            std::string name = value->substr(0, comma);
            // A name of blanks only counts as missing, but the untrimmed name is the one stored.
            if (gbk::trim(name).empty()) {
                return incomplete(r, lit(schoolA ? "甲校第" : "乙校第") + std::to_string(i) +
                                         lit("个监考教师的姓名"));
            }
            (schoolA ? d.teacherNamesA : d.teacherNamesB).push_back(std::move(name));
        }
    }

    // Consecutive numbering is the default when the key is missing; any value other than 是 selects
    // custom names.
    if (ini.valueOr(params, lit("连续序号吗"), lit("是")) == lit("是")) {
        // A missing start number reads as 0 and ends as Incomplete, while one that is not a number
        // is Unreadable.
        const std::string start = ini.valueOr(params, lit("连续序号考场起始序号"), "0");
        const std::optional<int> number = parseDecimal(start);
        if (!number) return unreadable(r, "the start room number is not an integer");
        // Rooms are numbered from 1: a start number below that counts as none.
        d.startNumber = *number < 1 ? 0 : *number;
        if (d.startNumber == 0) return incomplete(r, lit("起始考场序号"));
    } else {
        d.startNumber = 0;
        const std::string custom = lit("自定义考场名称");
        // Custom mode needs a name for every group, keys 1 to groupCount, not only for each room.
        for (int i = 1; i <= d.groupCount; ++i) {
            std::string name = ini.valueOr(custom, std::to_string(i), "");
            if (name.empty()) {
                return incomplete(r,
                                  lit("自定义考场的第") + std::to_string(i) + lit("个考场的名称"));
            }
            d.customRoomNames.push_back(std::move(name));
        }
    }
    r.status = LoadStatus::Ok;
    return r;
}

RosterFacts rosterFacts(const ShowDocument& doc) {
    RosterFacts f;
    f.examName = doc.examName;
    f.roomCount = doc.roomCount;
    f.backupRoomCount = doc.backupRoomCount;
    f.groupCount = doc.groupCount;
    // A startNumber of 0 marks custom names, so the facts carry either the start number or the
    // name list, never both.
    f.consecutiveNumbering = doc.startNumber != 0;
    if (f.consecutiveNumbering) {
        f.startNumber = doc.startNumber;
    } else {
        f.customRoomNames = doc.customRoomNames;
    }
    f.teacherNamesA = doc.teacherNamesA;
    f.teacherNamesB = doc.teacherNamesB;
    return f;
}

LoadResult loadShowDocumentFile(const std::string& path) {
    // The document keeps the path in GBK, while the file is opened by the path as given.
    const std::string gbkPath = gbk::fromUtf8(path).bytes;
    ReadResult file = readInputFile(path);
    // A read failure leaves the status as LoadResult starts it and carries the reader's message;
    // the path and section are still filled in.
    if (!file.ok()) {
        LoadResult r;
        r.doc.filePath = gbkPath;
        r.doc.settingsSection = settingsSectionFor(gbkPath);
        r.error = file.error.message;
        return r;
    }
    return loadShowDocument(*file.bytes, gbkPath);
}

}  // namespace orvane::hallshow
