/*
 * Builds the GBK text record of a drawing and the names proposed when saving it. drawingResultAt
 * turns the chosen first group into a DrawingResult holding each group's room label, the shown
 * time and a draw entry numbered 1. buildRecord writes the exam's header lines and then one
 * recordRow per group. It then appends verificationBlock, passing it everything written so far so
 * that the block's closing check sum covers the whole record before that line. fileNameSafe and
 * proposedName turn the exam name and a time into a save name.
 */
#include "hallshow/core/arrangement_record.h"

#include <cstdio>

#include "hallshow/core/drawing_rules.h"
#include "hallshow/core/list_layout.h"
#include "shared/gbk.h"
#include "shared/local_time.h"
#include "shared/roster_fingerprint.h"

namespace orvane::hallshow {

using gbk::lit;

// The shown time truncates to the second while draw.time keeps the milliseconds, so 1500 ms shows
// second 1 in resultTime and ".500" in draw.time; the draw number is fixed at 1 and discarded is
// left empty.
DrawingResult drawingResultAt(const ShowDocument& doc, int firstGroup, std::int64_t msSinceEpoch) {
    DrawingResult r;
    r.firstGroup = firstGroup;
    r.roomLabels = roomLabelsFor(firstGroup, doc.roomCount, doc.backupRoomCount, doc.groupCount);
    r.resultTime = formatLocalDateTime(static_cast<std::time_t>(msSinceEpoch / 1000));
    r.draw = {1, firstGroup, formatLocalMilliseconds(msSinceEpoch)};
    return r;
}

DrawingResult makeDrawingResult(const ShowDocument& doc, int firstGroup, std::time_t when) {
    // Seconds are scaled to milliseconds, so draw.time from this path always has a zero
    // millisecond part.
    return drawingResultAt(doc, firstGroup, std::int64_t{when} * 1000);
}

std::string recordRow(const ShowDocument& doc, const DrawingResult& result, int d) {
    // p is the position this group holds after the rotation, and it picks the last column instead
    // of d.
    const int p = positionOf(d, result.firstGroup, doc.groupCount);
    const std::string sep = "    ";
    std::string row = centredNumber(d, 10) + sep + centredText(result.roomLabels.at(d - 1), 16) +
                      sep + centredText(doc.namesText(d), 22) + sep;
    if (doc.startNumber != 0) {
        // With startNumber 101 and p 3 the column shows 103; the cast to long long keeps the sum
        // from overflowing int.
        row += centredNumber(static_cast<long long>(doc.startNumber) + p - 1, 22);
    } else {
        // A startNumber of 0 selects the custom name list; at() throws if the list holds fewer
        // than p names.
        row += centredText(doc.customRoomNames.at(p - 1), 22);
    }
    return row;
}

std::string buildRecord(const ShowDocument& doc, const DrawingResult& result) {
    // Every line goes through the lambda, so each one, empty lines included, ends in CR LF.
    std::string out;
    auto line = [&out](const std::string& s) {
        out += s;
        out += "\r\n";
    };
    const std::string hyphens(55, '-');
    line(lit("考试名称：") + doc.examName);
    line(hyphens);
    line("");
    line("");
    line(lit("监考数据文件：") + doc.filePath);
    line(lit("监考数据文件生成时间：") + doc.saveTime);
    line("");
    line("");
    line(lit("主考：") + doc.chiefExaminer + lit("    副主考：") + doc.deputyChiefExaminers);
    line(lit("考场数：") + std::to_string(doc.roomCount));
    line(lit("备用考场数：") + std::to_string(doc.backupRoomCount));
    line(lit("监考员组数：") + std::to_string(doc.groupCount));
    // The redundant group count is not clamped: 6 groups, 3 rooms and 1 backup give 2, and more
    // rooms than groups give a negative number.
    line(lit("监考员冗余组数：") +
         std::to_string(doc.groupCount - doc.roomCount - doc.backupRoomCount));
    line(lit("监考教师学校-甲校：") + doc.schoolAName);
    line(lit("监考教师学校-乙校：") + doc.schoolBName);
    line("");
    line("");
    line(std::string(14, '-') + lit("本次考试随机排布情况") + std::string(21, '-'));
    line(lit("随机结果产生时间：") + result.resultTime);
    line(lit("首考场的监考员组：") + groupOrdinal(result.firstGroup));
    line("");
    line("");
    line(lit("监考组序号  本次监考考场序号  监考员甲和监考员乙姓名  本次监考考场对应的编号"));
    // Rows follow group order 1..G, not room order.
    for (int d = 1; d <= doc.groupCount; ++d) line(recordRow(doc, result, d));
    for (int i = 0; i < 4; ++i) line("");
    line(lit("-----本数据由Orvane自动生成,感谢您的使用!-----"));
    // The block is computed from out as it stands here, so anything appended to out after this
    // call would fall outside the check sum.
    out += verificationBlock(doc, result, out);
    return out;
}

namespace record_block {
std::string title() {
    return std::string(10, '=') + lit("核验信息") + std::string(10, '=');
}
std::string fingerprint() {
    return lit("名单指纹");
}
std::string firstGroup() {
    return lit("首考场的监考员组");
}
std::string drawNumber() {
    return lit("抽签序号");
}
std::string drawTime() {
    return lit("抽签时间");
}
std::string discarded() {
    return lit("已作废");
}
std::string howToCheck() {
    return lit("核验方法");
}
std::string checkSum() {
    return lit("记录校验码");
}
}  // namespace record_block

// The index is 0-based, so firstGroup 4 prints group 5.
std::string groupOrdinal(int firstGroup) {
    return lit("第 ") + std::to_string(firstGroup + 1) + lit(" 号监考组");
}

std::string discardedText(const DrawEntry& entry) {
    return lit("第 ") + std::to_string(entry.number) + lit(" 次抽签，") + entry.time +
           lit("，首考场为") + groupOrdinal(entry.firstGroup);
}

std::string verificationBlock(const ShowDocument& doc, const DrawingResult& result,
                              std::string_view recordBefore) {
    namespace b = record_block;
    const std::string colon = lit("：");
    std::string out;
    auto line = [&out](const std::string& s) {
        out += s;
        out += "\r\n";
    };
    line("");
    line(b::title());
    line(b::fingerprint() + colon + rosterFingerprint(rosterFacts(doc)));
    line(b::firstGroup() + colon + groupOrdinal(result.firstGroup));
    line(b::drawNumber() + colon + std::to_string(result.draw.number));
    line(b::drawTime() + colon + result.draw.time);
    // With no discarded drawings a single line says so; otherwise there is one line per entry, in
    // vector order.
    if (result.discarded.empty()) line(b::discarded() + colon + lit("无"));
    for (const DrawEntry& e : result.discarded) line(b::discarded() + colon + discardedText(e));
    line(b::howToCheck() + colon + lit("orvane verify 本记录 监考数据文件"));
    // The check-sum input is the record before the block plus the block lines written so far, so
    // it stops just short of the check-sum line itself.
    std::string before(recordBefore);
    before += out;
    line(b::checkSum() + colon + sha256Hex(before));
    return out;
}

std::string fileNameSafe(std::string_view gbkText) {
    std::string out;
    out.reserve(gbkText.size());
    std::size_t i = 0;
    while (i < gbkText.size()) {
        // charWidth gives the byte width of the GBK character at i, so a lead byte and its trail
        // byte are taken together.
        const std::size_t n = gbk::charWidth(gbkText, i);
        // Only single bytes are looked at: the second byte of a Chinese
        // character may well be "\\" or "|".
        if (n == 1 && std::string_view("/\\:*?\"<>|").find(gbkText[i]) != std::string_view::npos) {
            out += '_';
        } else {
            // substr clamps a width that would run past the end, and the loop still stops because
            // i then reaches or passes the size.
            out.append(gbkText.substr(i, n));
        }
        i += n;
    }
    return out;
}

namespace {

std::string proposedName(const std::string& examName, std::time_t when, const char* what) {
    // The clock is built from localtime_r's fields as two-digit hour, minute and second, each
    // followed by its GBK unit character, in a 64-byte buffer.
    std::tm parts{};
    localtime_r(&when, &parts);
    char clock[64];
    std::snprintf(clock, sizeof clock, "%02d%s%02d%s%02d%s", parts.tm_hour, lit("时").c_str(),
                  parts.tm_min, lit("分").c_str(), parts.tm_sec, lit("秒").c_str());
    // The exam name is made safe, but the date comes from formatLocalDateForFileName, which
    // supplies its own file-name-safe form.
    return fileNameSafe(examName) + " (" + formatLocalDateForFileName(when) + " " + clock + ")" +
           lit(what);
}

}  // namespace

std::string proposedRecordName(const std::string& examName, std::time_t when) {
    // The two proposed names differ only in their GBK suffix.
    return proposedName(examName, when, " 随机排布的记录");
}

std::string proposedResultsSheetName(const std::string& examName, std::time_t when) {
    return proposedName(examName, when, " 抽签结果");
}

}  // namespace orvane::hallshow
