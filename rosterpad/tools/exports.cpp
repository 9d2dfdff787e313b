/*
 * Turns the document into export forms: a grid of a header row plus one row per group, and from it
 * aligned text, CSV, tab-separated clipboard text and a web page built from two template parts
 * around a styled table. Text is assembled in GBK, with source literals passing through gbk::lit;
 * text and CSV files are re-encoded by encodeTextFile on the way out. The file helpers hand bytes
 * to a FileWriter, and the dialog helpers give each save dialog its caption and filters.
 */
#include "rosterpad/tools/exports.h"

#include <algorithm>
#include <filesystem>
#include <initializer_list>

#include "rosterpad/tools/gbk_search.h"
#include "shared/gbk.h"

namespace orvane::tools {

namespace {

constexpr const char* kCrLf = "\r\n";

// UTF-8 lines of source text to GBK, CR LF after every line.
std::string gbkLines(std::initializer_list<std::string_view> lines) {
    std::string out;
    for (std::string_view line : lines) {
        out += gbk::lit(line);
        out += kCrLf;
    }
    return out;
}

// Centres text in width bytes: a blank on each side while it is shorter; an
// odd difference leaves it one byte longer than width.
std::string centred(std::string_view text, std::size_t width) {
    std::string s(text);
    while (s.size() < width) s = " " + s + " ";
    return s;
}

std::string joinRow(const GridRow& row, std::string_view separator,
                    std::string (*field)(std::string_view)) {
    std::string line;
    // Fields are joined by separator with none after the last, and the row ends with CR LF;
    // field() does any quoting.
    for (std::size_t c = 0; c < row.size(); ++c) {
        if (c > 0) line += separator;
        line += field(row[c].text);
    }
    return line + kCrLf;
}

std::string asIs(std::string_view text) {
    return std::string(text);
}

// Style class of a cell in the page's table.
const char* cellClass(const GridCell& cell, std::size_t column) {
    // The header test comes first, so header cells of every column get hd; columns 0 and 1 are
    // number and room, and the rest take their class from the mark. These names must match the
    // style rules in tableSection.
    if (cell.header) return "hd";
    if (column == 0) return "no";
    if (column == 1) return "rm";
    switch (cell.mark) {
        case SexMark::Male:
            return "ml";
        case SexMark::Female:
            return "fm";
        case SexMark::Unmarked:
            break;
    }
    return "um";
}

std::string tableSection(const ExamDocument& doc) {
    std::string out = gbkLines({
        R"(<style type="text/css">)",
        R"(<!--)",
        R"(.hd, .no, .rm, .ml, .fm, .um {font-family: "宋体"; font-size: 15px; white-space: pre; border-color: #A0A0A0; })",
        R"(.hd {font-weight: bold; color: #000080; text-align: center; background-color: #F0F0F0; })",
        R"(.no {font-weight: normal; color: #000000; text-align: center; background-color: #F0F0F0; })",
        R"(.rm {font-weight: normal; color: #000000; text-align: center; })",
        R"(.ml {font-weight: normal; color: #0000FF; text-align: left; })",
        R"(.fm {font-weight: normal; color: #FF3507; text-align: left; })",
        R"(.um {font-weight: normal; color: #000000; text-align: left; })",
        R"(.ml:after {content: " \2642"; })",
        R"(.fm:after {content: " \2640"; })",
        R"(.lg {font-family: "宋体"; font-size: 13px; margin: 4px 0; })",
        R"(thead {display: table-header-group; })",
        R"(-->)",
        R"(</style>)",
        R"(<p class="lg">性别：<span class="ml">男 蓝色</span>　<span class="fm">女 红色</span>　<span class="um">未标记 黑色</span></p>)",
        R"(<table width="96%" border="1" cellspacing="0" cellpadding="0">)",
    });
    const std::vector<GridRow> grid = exportGrid(doc);
    for (std::size_t r = 0; r < grid.size(); ++r) {
        const GridRow& row = grid[r];
        // The header row in a head of its own, which printed pages repeat.
        if (r == 0) out += gbk::lit("<thead>") + kCrLf;
        // tbody opens at the second row and closes after the loop only when that row exists, so a
        // document with no groups gets a table with just its head.
        if (r == 1) out += gbk::lit("<tbody>") + kCrLf;
        out += "  <tr>";
        out += kCrLf;
        for (std::size_t c = 0; c < row.size(); ++c) {
            const std::string text = htmlEscape(row[c].text);
            out += "    <td class=\"";
            out += cellClass(row[c], c);
            out += "\">";
            // An empty cell gets &nbsp; so it still has content in the page.
            out += text.empty() ? "&nbsp;" : text;
            out += "</td>";
            out += kCrLf;
        }
        out += "  </tr>";
        out += kCrLf;
        if (r == 0) out += gbk::lit("</thead>") + kCrLf;
    }
    if (grid.size() > 1) out += gbk::lit("</tbody>") + kCrLf;
    out += "</table>";
    out += kCrLf;
    return out;
}

std::string fileDialogFilter(
    std::initializer_list<std::pair<std::string_view, std::string_view>> kinds, bool qt) {
    std::string out;
    for (const auto& [description, pattern] : kinds) {
        // The "|" form gives description|pattern pairs joined by "|"; the Qt form gives only the
        // descriptions joined by ";;", each carrying its pattern in parentheses. Example: the text
        // dialog's kinds give 文本文件(*.txt)|*.txt|GBK 文本 (旧版软件)(*.txt)|*.txt.
        if (!out.empty()) out += qt ? ";;" : "|";
        out += gbk::lit(description);
        if (!qt) {
            out += "|";
            out += pattern;
        }
    }
    return out;
}

}  // namespace

std::vector<GridRow> exportGrid(const ExamDocument& doc) {
    std::vector<GridRow> grid;
    grid.reserve(doc.rows.size() + 1);
    GridRow header;
    for (std::string text : {gbk::lit("序号"), gbk::lit("考场序号"), doc.settings.schoolAName,
                             doc.settings.schoolBName}) {
        // Header cells have every flag set and no mark; in the group rows the number cell sets the
        // first two flags, the room cell only the first, and teacher cells none but carry the
        // teacher's mark.
        header.push_back({std::move(text), true, true, true, SexMark::Unmarked});
    }
    grid.push_back(std::move(header));
    for (const GroupRow& r : doc.rows) {
        grid.push_back({
            {std::to_string(r.groupNumber), true, true, false, SexMark::Unmarked},
            {r.roomLabel, true, false, false, SexMark::Unmarked},
            {r.teacherA.name, false, false, false, r.teacherA.mark},
            {r.teacherB.name, false, false, false, r.teacherB.mark},
        });
    }
    return grid;
}

std::string exportText(const ExamDocument& doc) {
    const std::vector<GridRow> grid = exportGrid(doc);
    // Each column's width is its longest text in bytes over the header and every row; every grid
    // row has four cells.
    std::vector<std::size_t> width(4, 0);
    for (const GridRow& row : grid) {
        for (std::size_t c = 0; c < row.size(); ++c)
            width[c] = std::max(width[c], row[c].text.size());
    }
    std::string out;
    for (const GridRow& row : grid) {
        for (std::size_t c = 0; c < row.size(); ++c) {
            std::string cell = row[c].centred ? centred(row[c].text, width[c]) : row[c].text;
            // Padding to width + 1 leaves at least one blank after each column, and a centred text
            // that came out one byte over already has that length. Example: width 6, 张三 (4 bytes)
            // centres to 6 bytes, then pads to 7.
            cell.resize(std::max(cell.size(), width[c] + 1), ' ');
            out += cell;
        }
        out += kCrLf;
    }
    return out;
}

std::string csvField(std::string_view text) {
    if (text.empty()) return "\"\"";
    std::string doubled;
    // A cell that starts like a formula is taken as one by spreadsheets (and
    // may run commands or send data away): an apostrophe makes it text.
    if (std::string_view("=+-@\t\r").find(text.front()) != std::string_view::npos) doubled += '\'';
    // Quotes, commas and line ends are below 0x40, so no second byte of a
    // double-byte character is ever taken for one.
    for (char c : text) {
        doubled += c;
        if (c == '"') doubled += '"';
    }
    // Quoting is decided on the original text, so the added apostrophe never forces it. Examples:
    // -3 becomes '-3; a"b becomes "a""b".
    if (text.find_first_of(",\"\r\n") != std::string_view::npos) return "\"" + doubled + "\"";
    return doubled;
}

std::string exportCsv(const ExamDocument& doc) {
    std::string out;
    for (const GridRow& row : exportGrid(doc)) out += joinRow(row, ",", csvField);
    return out;
}

std::string exportTextFile(const ExamDocument& doc, TextEncoding encoding) {
    return encodeTextFile(exportText(doc), encoding);
}

std::string exportCsvFile(const ExamDocument& doc, TextEncoding encoding) {
    return encodeTextFile(exportCsv(doc), encoding);
}

std::string exportClipboardText(const ExamDocument& doc) {
    std::string out;
    // Cells go out unquoted, tab-separated, one CR LF line per row, header first.
    for (const GridRow& row : exportGrid(doc)) out += joinRow(row, "\t", asIs);
    return out;
}

std::string htmlEscape(std::string_view s) {
    std::string out;
    out.reserve(s.size() + s.size() / 4);
    for (std::size_t i = 0; i < s.size();) {
        // Double-byte characters are copied whole, so their second byte is never taken for a
        // markup character.
        if (gbk::charWidth(s, i) == 2) {
            out += s.substr(i, 2);
            i += 2;
            continue;
        }
        if (!gbk::isWholeCharacter(s, i)) {
            // A broken character: never let a lone lead byte reach the page,
            // where it could take the next byte with it.
            out += "&#65533;";
            ++i;
            continue;
        }
        switch (s[i]) {
            case '&':
                out += "&amp;";
                break;
            case '<':
                out += "&lt;";
                break;
            case '>':
                out += "&gt;";
                break;
            case '"':
                out += "&quot;";
                break;
            case '\'':
                out += "&#39;";
                break;
            default:
                out += s[i];
        }
        ++i;
    }
    return out;
}

std::string webPagePart(bool top) {
    // The top part carries two placeholders, *标题底图* for the banner image and *考试名称* for the exam
    // name, which buildWebPage fills in.
    if (top) {
        return gbkLines({
            R"(<!DOCTYPE html PUBLIC "-//W3C//DTD XHTML 1.0 Transitional//EN" "http://www.w3.org/TR/xhtml1/DTD/xhtml1-transitional.dtd">)",
            R"(<html xmlns="http://www.w3.org/1999/xhtml">)",
            R"(<head>)",
            R"(<meta http-equiv="Content-Type" content="text/html; charset=gbk" />)",
            R"(<title>监考人员名单</title>)",
            R"(<style type="text/css">)",
            R"(<!--)",
            R"(body, td, th {font-family: "宋体"; })",
            R"(.STYLE4 {font-size: 24px; })",
            R"(.STYLE5 {font-size: 24pt; font-weight: bold; font-family: "黑体"; color: #0000FF; })",
            R"(-->)",
            R"(</style>)",
            R"(</head>)",
            R"()",
            R"(<body>)",
            R"(<table width="96%" border="1" cellpadding="0" cellspacing="0" bordercolor="#CCCCCC">)",
            R"(  <tr>)",
            R"(    <td height="80" background="*标题底图*"><span class="STYLE4">　　　</span><span class="STYLE5">*考试名称*</span></td>)",
            R"(  </tr>)",
            R"(</table>)",
            R"(</body>)",
            R"(</html>)",
        });
    }
    return gbkLines({
        R"(<!DOCTYPE html PUBLIC "-//W3C//DTD XHTML 1.0 Transitional//EN" "http://www.w3.org/TR/xhtml1/DTD/xhtml1-transitional.dtd">)",
        R"(<html xmlns="http://www.w3.org/1999/xhtml">)",
        R"(<head>)",
        R"(<meta http-equiv="Content-Type" content="text/html; charset=gbk" />)",
        R"(<title>监考人员名单</title>)",
        R"(<style type="text/css">)",
        R"(<!--)",
        R"(.STYLE1 {color: #333333; })",
        R"(.STYLE2 {font-size: 12px; })",
        R"(-->)",
        R"(</style>)",
        R"(</head>)",
        R"()",
        R"(<body>)",
        R"(<table width="96%" border="0" cellspacing="0" cellpadding="0">)",
        R"(  <tr>)",
        R"(    <td><div align="right">)",
        R"(      <p>&nbsp;</p>)",
        R"(      <p class="STYLE1"><span class="STYLE2">本网页数据由 “Orvane V5.0” 编辑并生成.</span>  　</p>)",
        R"(      <p class="STYLE1">　</p>)",
        R"(    </div></td>)",
        R"(  </tr>)",
        R"(</table>)",
        R"(</body>)",
        R"(</html>)",
    });
}

std::string buildWebPage(const ExamDocument& doc) {
    // The banner first: an exam name may itself contain the banner placeholder.
    std::string top = replaceFirstGbk(webPagePart(true), gbk::lit("*标题底图*"), kBannerFileName);
    // The exam name is trimmed and escaped before it goes into the page.
    top =
        replaceFirstGbk(top, gbk::lit("*考试名称*"), htmlEscape(gbk::trim(doc.settings.examName)));
    // The footer names the product without a link: it has no web address.
    return top + tableSection(doc) + webPagePart(false);
}

std::string bannerPathBeside(const std::string& pagePath) {
    // A page path with no folder part gives just the banner file name.
    const std::filesystem::path folder = std::filesystem::path(pagePath).parent_path();
    return (folder / kBannerFileName).string();
}

std::optional<FileError> writeExport(const std::string& path, std::string_view bytes,
                                     FileWriter& writer) {
    return writer.write(path, bytes);
}

std::optional<FileError> writeWebPage(const ExamDocument& doc, const std::string& pagePath,
                                      std::string_view banner, FileWriter& writer) {
    // The banner is written first; if that fails, its error is returned and the page is not
    // written.
    if (auto error = writer.write(bannerPathBeside(pagePath), banner)) return error;
    return writer.write(pagePath, buildWebPage(doc));
}

ExportDialogTexts textExportDialog() {
    const auto kinds = {
        std::pair<std::string_view, std::string_view>{"文本文件(*.txt)", "*.txt"},
        std::pair<std::string_view, std::string_view>{"GBK 文本 (旧版软件)(*.txt)", "*.txt"}};
    return {gbk::lit("导出为TXT文本文件(可用记事本等直接打开)"), fileDialogFilter(kinds, false),
            fileDialogFilter(kinds, true), "*.txt", "txt"};
}

ExportDialogTexts csvExportDialog() {
    const auto kinds = {
        std::pair<std::string_view, std::string_view>{"CSV格式文件(*.csv)", "*.csv"},
        std::pair<std::string_view, std::string_view>{"GBK CSV格式文件 (旧版软件)(*.csv)",
                                                      "*.csv"}};
    return {gbk::lit("导出为CSV格式(逗号分隔值,可用excel直接打开)"), fileDialogFilter(kinds, false),
            fileDialogFilter(kinds, true), "*.csv", "csv"};
}

TextEncoding encodingOfFileType(int fileType) {
    // Only 1 selects GBK; any other value, 0 and negatives included, gives UTF-8 with a BOM. The
    // GBK kind is the second one listed in the text and CSV dialogs.
    return fileType == 1 ? TextEncoding::Gbk : TextEncoding::Utf8WithBom;
}

ExportDialogTexts webExportDialog() {
    const auto kinds = {
        std::pair<std::string_view, std::string_view>{"网页文件(*.htm)", "*.htm"},
        std::pair<std::string_view, std::string_view>{"网页文件(*.html)", "*.html"}};
    // The default pattern and extension are the .html ones, the second kind listed.
    return {gbk::lit("导出为网页类型文件 (*.htm,*.html)"), fileDialogFilter(kinds, false),
            fileDialogFilter(kinds, true), "*.html", "html"};
}

std::string proposedFileName(const ExamDocument& doc) {
    // The exam name as stored, neither trimmed nor checked; it may be empty.
    return doc.settings.examName;
}

std::string exportFailedCaption() {
    return gbk::lit("未能导出");
}

std::string exportFailedText() {
    // Blanks and CR LF lay the message out in its box.
    return gbk::lit(
        "\r\n    导出表格中的数据没有成功      \r\n\r\n      请查明原因后重新尝试                  "
        "\r\n");
}

}  // namespace orvane::tools
