/*
 * Checks the export formats built from a document. Plain text, CSV and clipboard text are compared
 * with worked files, and the file exports must give the same text as bytes, either in GBK or in
 * UTF-8 after a byte-order mark. The web page must escape every text from the document. csvField
 * and htmlEscape are tested on single fields, including broken GBK pairs and cells a spreadsheet
 * would run as formulas. writeWebPage writes the banner picture first and the page second through
 * a FileWriter and stops at the first write that fails; the export dialogs' texts and file-type
 * order are checked last.
 */
#include "rosterpad/tools/exports.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "tests/support/scratch_folder.h"
#include "tool_fixtures.h"

namespace orvane::tools {
namespace {

using namespace fixtures;
namespace fs = std::filesystem;

TEST(Exports, TextCsvAndClipboardMatchTheWorkedFiles) {
    const ExamDocument doc = exportFixtureDoc();
    EXPECT_EQ(exportText(doc), expected("export.txt"));
    EXPECT_EQ(exportCsv(doc), expected("export.csv"));
    EXPECT_EQ(exportClipboardText(doc), expected("export-clipboard.txt"));
    // The proposed file name is the exam name with its blanks kept.
    EXPECT_EQ(proposedFileName(doc), gbk::lit("  期末考试 "));
}

// The files keep the layout of the GBK text: the UTF-8 file is the same text
// after its byte-order mark.
TEST(Exports, FilesAreUtf8WithAByteOrderMarkOrGbk) {
    const ExamDocument doc = exportFixtureDoc();
    EXPECT_EQ(exportTextFile(doc, TextEncoding::Gbk), expected("export.txt"));
    EXPECT_EQ(exportCsvFile(doc, TextEncoding::Gbk), expected("export.csv"));
    // The UTF-8 file is the byte-order mark followed by the GBK text turned into UTF-8.
    EXPECT_EQ(exportTextFile(doc, TextEncoding::Utf8WithBom),
              "\xEF\xBB\xBF" + gbk::toUtf8(expected("export.txt")));
    const std::string csv = exportCsvFile(doc, TextEncoding::Utf8WithBom);
    EXPECT_EQ(csv, "\xEF\xBB\xBF" + gbk::toUtf8(expected("export.csv")));
    // This source literal is UTF-8, so finding it shows the header row was converted.
    EXPECT_NE(csv.find("序号,考场序号"), std::string::npos);
}

TEST(Exports, WebPageMatchesTheWorkedFileWithEveryTextEscaped) {
    EXPECT_EQ(buildWebPage(exportFixtureHtmlDoc()), expected("export.html"));
}

TEST(Exports, AMarkChangesOnlyTheWebPage) {
    const ExamDocument before = exportFixtureDoc();
    ExamDocument after = before;
    // Marks show only on the web page, so changing one leaves the three text exports byte for byte
    // the same.
    after.teacher(1, 3).mark = SexMark::Male;
    EXPECT_EQ(exportText(after), exportText(before));
    EXPECT_EQ(exportCsv(after), exportCsv(before));
    EXPECT_EQ(exportClipboardText(after), exportClipboardText(before));
    EXPECT_NE(buildWebPage(after), buildWebPage(before));
}

TEST(Exports, CsvFields) {
    // A field with a comma, a quote or a line break is wrapped in quotes, with inner quotes
    // doubled, and an empty field becomes a pair of quotes; blanks alone cause no quoting. The
    // apostrophe goes in first and the quoting then applies to the result, as the CR and HYPERLINK
    // cases show. Only the first character decides, so a=1 stays as it is.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"", "\"\""},
        {"a", "a"},
        {"a,b", "\"a,b\""},
        {"a\"b", "\"a\"\"b\""},
        {"\"", "\"\"\"\""},
        {" a ", " a "},
        {"a\r\nb", "\"a\r\nb\""},  // a line break inside a cell keeps the row whole
        // Cells a spreadsheet would run as formulas get a leading apostrophe.
        {"=1+1", "'=1+1"},
        {"+1", "'+1"},
        {"-1", "'-1"},
        {"@SUM(A1)", "'@SUM(A1)"},
        {"\tx", "'\tx"},
        {"\rx", "\"'\rx\""},
        {"=HYPERLINK(\"http://x\",\"y\")", "\"'=HYPERLINK(\"\"http://x\"\",\"\"y\"\")\""},
        {"a=1", "a=1"},
        {"\x81\"", "\"\x81\"\"\""},  // a quote after a lead byte is still a quote
    };
    // The input is printed with each failure.
    for (const auto& [in, out] : cases) EXPECT_EQ(csvField(in), out) << in;
}

TEST(Exports, HtmlEscapeKeepsDoubleByteCharactersWhole) {
    // All five markup characters are escaped, and GBK characters pass through.
    EXPECT_EQ(htmlEscape("<b>&'\""), "&lt;b&gt;&amp;&#39;&quot;");
    const std::string chinese = gbk::lit("张三");
    EXPECT_EQ(htmlEscape(chinese), chinese);
}

// A lead byte that no valid second byte follows must not carry the next byte
// past the escaping: it becomes a replacement character and the byte after it
// is escaped as any other.
TEST(Exports, HtmlEscapeReplacesBrokenPairsAndEscapesWhatFollows) {
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"\x81<script>", "&#65533;&lt;script&gt;"},
        {"\xFE\"", "&#65533;&quot;"},
        {"\x81&\x81'", "&#65533;&amp;&#65533;&#39;"},
        {"a\x81", "a&#65533;"},  // a lead byte that ends the text
        {"\xFF>", "&#65533;&gt;"},
        {"\x81\x40<", "\x81\x40&lt;"},
        {"\x80<", "\x80&lt;"},  // 0x80 is a character of its own (the euro sign)
    };
    // PrintToString shows the input's bytes, which may not print as text.
    for (const auto& [in, out] : cases)
        EXPECT_EQ(htmlEscape(in), out) << testing::PrintToString(in);
}

TEST(Exports, WebPageCarriesNoMarkupFromTheDocument) {
    ExamDocument doc = newDocument();
    // Each text starts with a lone lead byte followed directly by markup characters.
    doc.settings.examName = "\x81<img src=x onerror=alert(1)>";
    doc.settings.schoolAName = "\x81\"><script>";
    doc.teacher(1, kSchoolAColumn).name = "\xD5<b>";
    ExamDocument plain = newDocument();
    plain.settings.examName = "x";
    plain.settings.schoolAName = "x";
    plain.teacher(1, kSchoolAColumn).name = "x";
    const std::string page = gbk::toUtf8(buildWebPage(doc));
    const std::string reference = gbk::toUtf8(buildWebPage(plain));
    // The plain document has the same shape, so an extra angle bracket or quote on the page could
    // only come from the document's text.
    for (char c : {'<', '>', '"'}) {
        EXPECT_EQ(std::count(page.begin(), page.end(), c),
                  std::count(reference.begin(), reference.end(), c))
            << c;
    }
}

TEST(Exports, WebPageWritesTheBannerBesideItAndLeavesOtherFilesAlone) {
    const test_support::ScratchFolder scratch{"exports"};
    const std::string dir = scratch.string();
    // write returns an error only when it fails, so a false result means the file was written.
    ASSERT_FALSE(defaultFileWriter().write(dir + "/top.html", "mine"));
    ASSERT_FALSE(defaultFileWriter().write(dir + "/WBanner.jpg", "old"));
    const ExamDocument doc = exportFixtureDoc();
    // writeWebPage overwrites the banner beside the page but leaves other files in the folder
    // alone and creates nothing besides the two.
    ASSERT_FALSE(writeWebPage(doc, dir + "/list.html", bannerJpeg()));
    EXPECT_EQ(readWholeFile(dir + "/list.html").bytes, buildWebPage(doc));
    EXPECT_EQ(readWholeFile(dir + "/WBanner.jpg").bytes, std::string(bannerJpeg()));
    EXPECT_EQ(readWholeFile(dir + "/top.html").bytes, "mine");
    EXPECT_FALSE(fs::exists(dir + "/bottom.html"));
    // The banner path keeps the page's folder, so a bare page name gives a bare banner name.
    EXPECT_EQ(bannerPathBeside("page.html"), "WBanner.jpg");
}

// Refuses only the file whose name equals failOn_, records the name of every other file it writes
// and passes those writes on to the default writer.
class FailingWriter : public FileWriter {
  public:
    explicit FailingWriter(std::string failOn) : failOn_(std::move(failOn)) {}
    std::optional<FileError> write(const std::string& path, std::string_view bytes) override {
        // Only the file name is compared, so the scratch folder's path does not matter.
        if (fs::path(path).filename() == failOn_) return FileError{"disk full"};
        written.push_back(fs::path(path).filename().string());
        return defaultFileWriter().write(path, bytes);
    }
    std::vector<std::string> written;

  private:
    std::string failOn_;
};

TEST(Exports, WebPageStopsAtTheFirstFailedWrite) {
    const test_support::ScratchFolder scratch{"exports"};
    const std::string dir = scratch.string();
    FailingWriter bannerFails("WBanner.jpg");
    // The banner is written first, so its failure stops the export before anything is written.
    const auto e1 = writeWebPage(exportFixtureDoc(), dir + "/a.html", bannerJpeg(), bannerFails);
    ASSERT_TRUE(e1);
    EXPECT_EQ(e1->message, "disk full");
    EXPECT_TRUE(bannerFails.written.empty());

    FailingWriter pageFails("b.html");
    // When the page is refused, the banner has already been written and the page never comes to
    // exist.
    EXPECT_TRUE(writeWebPage(exportFixtureDoc(), dir + "/b.html", bannerJpeg(), pageFails));
    EXPECT_EQ(pageFails.written, std::vector<std::string>{"WBanner.jpg"});
    EXPECT_FALSE(fs::exists(dir + "/b.html"));
    // writeExport reports the writer's failure in the same way.
    EXPECT_TRUE(writeExport(dir + "/b.html", "x", pageFails));
}

TEST(Exports, BannerIsA924By80Jpeg) {
    const std::string_view jpeg = bannerJpeg();
    ASSERT_GT(jpeg.size(), 4u);
    // A JPEG starts with the start-of-image marker FF D8.
    ASSERT_EQ(jpeg.substr(0, 2), "\xFF\xD8");
    // Walk the segments to the frame header, which holds height and width.
    std::size_t i = 2;
    // Each segment is FF, a marker byte and a two-byte big-endian length that counts itself but
    // not the marker; the guard keeps bytes up to i plus 8 in range.
    while (i + 9 < jpeg.size() && static_cast<unsigned char>(jpeg[i]) == 0xFF) {
        const auto marker = static_cast<unsigned char>(jpeg[i + 1]);
        const auto length =
            static_cast<std::size_t>((static_cast<unsigned char>(jpeg[i + 2]) << 8) |
                                     static_cast<unsigned char>(jpeg[i + 3]));
        // C0 to C2 are frame headers: after the length come one precision byte, then the height
        // and the width, two bytes each.
        if (marker >= 0xC0 && marker <= 0xC2) {
            const auto byte = [&](std::size_t k) {
                return static_cast<unsigned char>(jpeg[i + k]);
            };
            EXPECT_EQ((byte(5) << 8) | byte(6), 80);
            EXPECT_EQ((byte(7) << 8) | byte(8), 924);
            return;
        }
        // Skips the marker's two bytes plus the segment length to reach the next marker.
        i += 2 + length;
    }
    FAIL() << "no frame header";
}

TEST(Exports, DialogAndFailureTexts) {
    const ExportDialogTexts txt = textExportDialog();
    EXPECT_EQ(gbk::toUtf8(txt.title), "导出为TXT文本文件(可用记事本等直接打开)");
    EXPECT_EQ(gbk::toUtf8(txt.filter), "文本文件(*.txt)|*.txt|GBK 文本 (旧版软件)(*.txt)|*.txt");
    EXPECT_EQ(gbk::toUtf8(txt.qtFilter), "文本文件(*.txt);;GBK 文本 (旧版软件)(*.txt)");
    EXPECT_EQ(txt.defaultExtension, "*.txt");
    const ExportDialogTexts csv = csvExportDialog();
    EXPECT_EQ(gbk::toUtf8(csv.title), "导出为CSV格式(逗号分隔值,可用excel直接打开)");
    EXPECT_EQ(gbk::toUtf8(csv.filter),
              "CSV格式文件(*.csv)|*.csv|GBK CSV格式文件 (旧版软件)(*.csv)|*.csv");
    // File type 0 is the first entry of each filter, the UTF-8 one, and type 1 is the GBK one.
    EXPECT_EQ(encodingOfFileType(0), TextEncoding::Utf8WithBom);
    EXPECT_EQ(encodingOfFileType(1), TextEncoding::Gbk);
    // defaultExtension carries the wildcard pattern, defaultSuffix only the suffix.
    EXPECT_EQ(csv.defaultSuffix, "csv");
    const ExportDialogTexts web = webExportDialog();
    EXPECT_EQ(gbk::toUtf8(web.title), "导出为网页类型文件 (*.htm,*.html)");
    EXPECT_EQ(gbk::toUtf8(web.filter), "网页文件(*.htm)|*.htm|网页文件(*.html)|*.html");
    EXPECT_EQ(gbk::toUtf8(web.qtFilter), "网页文件(*.htm);;网页文件(*.html)");
    EXPECT_EQ(web.defaultExtension, "*.html");
    EXPECT_EQ(web.defaultSuffix, "html");
    EXPECT_EQ(gbk::toUtf8(exportFailedCaption()), "未能导出");
    EXPECT_EQ(gbk::toUtf8(exportFailedText()),
              "\r\n    导出表格中的数据没有成功      \r\n\r\n      请查明原因后重新尝试            "
              "      \r\n");
}

}  // namespace
}  // namespace orvane::tools
