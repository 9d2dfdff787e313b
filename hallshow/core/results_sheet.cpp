/*
 * Builds the printable results sheet from a loaded file and a drawing result. It holds a title;
 * head lines with the examiners, the draw time and number, and the roster fingerprint; one row per
 * group position; notes for the first group, each discarded drawing and the verify command;
 * signature labels; and a footer. Room names come from the start number or from the custom names.
 */
#include "hallshow/core/results_sheet.h"

#include "hallshow/core/drawing_rules.h"
#include "shared/gbk.h"
#include "shared/roster_fingerprint.h"

namespace orvane::hallshow {

using gbk::lit;

std::string roomName(const ShowDocument& doc, int p) {
    // A nonzero start number means consecutive numbering: with start 10081, position 3 is
    // 第10083考场. The sum is done in long long, so a large start cannot overflow int.
    if (doc.startNumber != 0) {
        return lit("第") + std::to_string(static_cast<long long>(doc.startNumber) + p - 1) +
               lit("考场");
    }
    // at throws when p falls outside the custom names, for example p = 0.
    return doc.customRoomNames.at(static_cast<std::size_t>(p - 1));
}

sheet::Sheet resultsSheet(const ShowDocument& doc, const DrawingResult& result) {
    const int groups = doc.groupCount;
    // The same fingerprint is printed in a head line and in the footer, so either can be compared
    // against a record check.
    const std::string fingerprint = rosterFingerprint(rosterFacts(doc));
    sheet::Sheet out;
    out.title = std::string(gbk::trim(doc.examName)) + lit("  监考考场抽签结果");
    out.headLines = {
        lit("主考：") + doc.chiefExaminer + lit("    副主考：") + doc.deputyChiefExaminers,
        lit("抽签时间：") + result.draw.time + lit("    本次运行第 ") +
            std::to_string(result.draw.number) + lit(" 次抽签    首考场：") +
            groupOrdinal(result.firstGroup),
        lit("名单指纹：") + fingerprint,
    };
    out.columns = {
        {lit("考场"), 5, sheet::Align::Centre},
        {lit("监考组"), 2, sheet::Align::Centre},
        {doc.schoolAName, 6, sheet::Align::Left},
        {doc.schoolBName, 6, sheet::Align::Left},
    };
    // Position p is taken by the group p - 1 places after the first one.
    for (int p = 1; p <= groups; ++p) {
        // The positions rotate through the groups: with 6 groups and first group index 4,
        // positions 1 to 6 take groups 5, 6, 1, 2, 3 and 4.
        const int d = (result.firstGroup + p - 1) % groups + 1;
        // Positions up to the room count are real rooms; later ones take the backup or idle labels
        // from positionLabel.
        const std::string room = p <= doc.roomCount
                                     ? roomName(doc, p)
                                     : positionLabel(p, doc.roomCount, doc.backupRoomCount);
        // Teacher names are indexed by the 1-based group number, so both name lists need
        // groupCount entries, or at throws.
        out.rows.push_back(
            {sheet::textCell(room), sheet::textCell(std::to_string(d)),
             sheet::textCell(doc.teacherNamesA.at(static_cast<std::size_t>(d - 1))),
             sheet::textCell(doc.teacherNamesB.at(static_cast<std::size_t>(d - 1)))});
    }
    out.notes.push_back(lit("首考场由公开抽签选定的") + groupOrdinal(result.firstGroup) +
                        lit("担任，其后各组按名单顺序依次排定（推磨式）。"));
    // One note per discarded drawing, in the order the result holds them.
    for (const DrawEntry& e : result.discarded)
        out.notes.push_back(lit("已作废：") + discardedText(e));
    out.notes.push_back(lit("核验：orvane verify 抽签记录 监考数据文件（名单指纹须与上方一致）。"));
    out.signatureLabels = {lit("主考"), lit("副主考"), lit("监督员")};
    out.footer = lit("名单指纹 ") + fingerprint;
    return out;
}

}  // namespace orvane::hallshow
