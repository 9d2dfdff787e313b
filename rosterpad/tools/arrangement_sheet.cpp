/*
 * Builds the print sheet for the arrangement from the document's settings and rows, one sheet row
 * per group in document order, and supplies the printed mark colours and the PDF save-dialog
 * texts.
 */
#include "rosterpad/tools/arrangement_sheet.h"

#include "shared/gbk.h"

namespace orvane::tools {

namespace {

sheet::Cell teacherCell(const Teacher& t) {
    // An unmarked teacher is a plain text cell; a marked one also carries the mark word and its
    // printed colour.
    if (t.mark == SexMark::Unmarked) return sheet::textCell(t.name);
    return {t.name, markWord(t.mark), printedMarkColour(t.mark)};
}

}  // namespace

unsigned printedMarkColour(SexMark mark) {
    switch (mark) {
        case SexMark::Male:
            return 0x0000B0;
        case SexMark::Female:
            return 0xB01800;
        case SexMark::Unmarked:
            // Unmarked, and any value outside the three enumerators, leaves the switch and gets
            // 0x000000.
            break;
    }
    return 0x000000;
}

sheet::Sheet arrangementSheet(const ExamDocument& doc) {
    const ExamSettings& s = doc.settings;
    sheet::Sheet out;
    const std::string_view exam = gbk::trim(s.examName);
    out.title =
        exam.empty() ? gbk::lit("监考安排表") : std::string(exam) + gbk::lit("  监考安排表");
    out.headLines.push_back(gbk::lit("主考：") + s.chiefExaminer + gbk::lit("    副主考：") +
                            s.deputyChiefExaminers);
    // The save-time line appears only when the time is not blank after trimming; the line itself
    // shows the untrimmed text.
    if (!gbk::trim(s.saveTime).empty()) {
        out.headLines.push_back(gbk::lit("保存时间：") + s.saveTime);
    }
    out.columns = {
        {gbk::lit("组号"), 2, sheet::Align::Centre},
        {gbk::lit("考场"), 4, sheet::Align::Centre},
        {s.schoolAName, 7, sheet::Align::Left},
        {s.schoolBName, 7, sheet::Align::Left},
    };
    out.rows.reserve(doc.rows.size());
    for (const GroupRow& r : doc.rows) {
        out.rows.push_back({sheet::textCell(std::to_string(r.groupNumber)),
                            sheet::textCell(r.roomLabel), teacherCell(r.teacherA),
                            teacherCell(r.teacherB)});
    }
    out.notes.push_back(
        gbk::lit("姓名后框中的“男”“女”为教师性别（彩色打印时男蓝女红）；未标性别的不加标记。"));
    out.signatureLabels = {gbk::lit("主考"), gbk::lit("制表")};
    out.footer = gbk::lit("Orvane V5.0");
    return out;
}

ExportDialogTexts pdfExportDialog() {
    // Caption, the "|" filter, the description-only filter, the default pattern and the extension,
    // in the same order as the other export dialogs, with a single file kind.
    return {gbk::lit("导出监考安排表为PDF文件(可直接打印)"), gbk::lit("PDF文件(*.pdf)|*.pdf"),
            gbk::lit("PDF文件(*.pdf)"), "*.pdf", "pdf"};
}

}  // namespace orvane::tools
