#include "ui_common/sheet/sheet_painter.h"

#include <gtest/gtest.h>

#include <QProcess>
#include <QRegularExpression>
#include <QStringList>
#include <fstream>

#include "shared/gbk.h"
#include "tests/support/scratch_folder.h"

namespace orvane::ui {
namespace {

std::string g(const char* utf8) {
    return gbk::lit(utf8);
}

// Distinct names, none part of another.
std::string teacherName(std::size_t i, const char* school) {
    // 高, 马 and 黄 share their glyphs with radicals in CJK fonts.
    static const char* surnames[] = {"赵", "钱", "高", "李", "周", "马", "郑", "王", "黄", "陈"};
    return g(surnames[i % 10]) + g(school) + std::to_string(i) + g("号");
}

sheet::Sheet sheetOf(std::size_t rows) {
    sheet::Sheet s;
    s.title = g("期末考试  监考安排表");
    s.headLines = {g("主考：周主考    副主考：吴副"), g("保存时间：2026-06-01 08:30:00")};
    s.columns = {{g("组号"), 2, sheet::Align::Centre},
                 {g("考场"), 4, sheet::Align::Centre},
                 {g("第一中学"), 7, sheet::Align::Left},
                 {g("第二中学"), 7, sheet::Align::Left}};
    for (std::size_t i = 0; i < rows; ++i) {
        s.rows.push_back({sheet::textCell(std::to_string(i + 1)),
                          sheet::textCell(g("第") + std::to_string(i + 1) + g("考场")),
                          {teacherName(i, "甲"), g("男"), 0x0000FF},
                          {teacherName(i, "乙"), i % 3 == 0 ? "" : g("女"), 0xFF3507}});
    }
    s.notes = {g("姓名后的 [男] [女] 为教师性别。")};
    s.signatureLabels = {g("主考"), g("制表")};
    s.footer = g("Orvane V5.0");
    return s;
}

// The text of every page, as pdftotext reads it, without blanks (which it
// places after the layout).
QStringList pageTexts(const std::string& pdfPath) {
    QProcess p;
    p.start(QStringLiteral(ORVANE_PDFTOTEXT),
            {QString::fromStdString(pdfPath), QStringLiteral("-")});
    EXPECT_TRUE(p.waitForFinished(60000));
    QStringList pages = QString::fromUtf8(p.readAllStandardOutput()).split(QLatin1Char('\f'));
    if (!pages.isEmpty() && pages.last().trimmed().isEmpty()) pages.removeLast();
    static const QRegularExpression blanks(QStringLiteral("\\s"));
    for (QString& page : pages) page.remove(blanks);
    return pages;
}

class SheetPainter : public ::testing::Test {
  protected:
    void SetUp() override {
        if (std::string(ORVANE_PDFTOTEXT).empty())
            GTEST_SKIP() << "pdftotext (poppler-utils) missing";
    }
    test_support::ScratchFolder folder_{"sheet"};
};

// Every name is real text on the pages; the title block and the column
// headings open every page; the pages are counted; the notes and signatures
// close the last page only.
TEST_F(SheetPainter, EveryNameIsTextAndEveryPageHasTheHeaderAndItsNumber) {
    for (const std::size_t rows : {std::size_t{0}, std::size_t{1}, std::size_t{23}, std::size_t{24},
                                   std::size_t{25}, std::size_t{120}}) {
        SCOPED_TRACE(rows);
        const sheet::Sheet s = sheetOf(rows);
        const std::string path = folder_.file("sheet" + std::to_string(rows) + ".pdf");
        ASSERT_FALSE(writeSheetPdf(s, path).has_value());
        const QStringList pages = pageTexts(path);
        ASSERT_FALSE(pages.isEmpty());
        const int m = static_cast<int>(pages.size());
        QString all;
        for (int n = 1; n <= m; ++n) {
            const QString& page = pages[n - 1];
            all += page;
            EXPECT_TRUE(page.contains(QStringLiteral("期末考试"))) << n;
            EXPECT_TRUE(page.contains(QStringLiteral("主考：周主考"))) << n;
            EXPECT_TRUE(page.contains(QStringLiteral("第%1页共%2页").arg(n).arg(m))) << n;
            const bool last = n == m;
            EXPECT_EQ(page.contains(QStringLiteral("制表")), last) << n;
            // A page of rows carries the column headings.
            if (page.contains(QStringLiteral("考场")) && !last) {
                EXPECT_TRUE(page.contains(QStringLiteral("第一中学"))) << n;
            }
        }
        if (rows > 0) {
            EXPECT_TRUE(pages.first().contains(QStringLiteral("第二中学")));
            // The signatures never stand on a page without rows.
            EXPECT_TRUE(pages.last().contains(
                QString::fromStdString(gbk::toUtf8(teacherName(rows - 1, "甲")))));
        }
        for (std::size_t i = 0; i < rows; ++i) {
            for (const char* school : {"甲", "乙"}) {
                const QString name = QString::fromStdString(gbk::toUtf8(teacherName(i, school)));
                EXPECT_EQ(all.count(name), 1) << name.toStdString();
            }
        }
        if (rows == 120) {
            EXPECT_GE(m, 3);
        }
    }
}

// Letters and digits in one run (a fingerprint, a room such as A5) stay
// whole in the text layer, in every block of the page.
TEST_F(SheetPainter, RunsOfLettersAndDigitsAreTextAsPrinted) {
    sheet::Sheet s = sheetOf(1);
    s.headLines.push_back(g("名单指纹：461A82226F4B0C9D"));
    s.rows.front()[1] = sheet::textCell("A5");
    s.notes.push_back("SHA-256 3F7A-92C1-0B5E");
    const std::string path = folder_.file("mixed.pdf");
    ASSERT_FALSE(writeSheetPdf(s, path).has_value());
    const QStringList pages = pageTexts(path);
    ASSERT_EQ(pages.size(), 1);
    for (const char* text : {"名单指纹：461A82226F4B0C9D", "A5", "SHA-2563F7A-92C1-0B5E", "V5.0"}) {
        EXPECT_TRUE(pages.first().contains(QString::fromUtf8(text))) << text;
    }
}

TEST_F(SheetPainter, EmbedsItsFonts) {
    if (std::string(ORVANE_PDFFONTS).empty()) GTEST_SKIP() << "pdffonts missing";
    const std::string path = folder_.file("fonts.pdf");
    ASSERT_FALSE(writeSheetPdf(sheetOf(3), path).has_value());
    QProcess p;
    p.start(QStringLiteral(ORVANE_PDFFONTS), {QString::fromStdString(path)});
    ASSERT_TRUE(p.waitForFinished(60000));
    const QStringList lines = QString::fromUtf8(p.readAllStandardOutput()).split(QLatin1Char('\n'));
    ASSERT_GT(lines.size(), 2);  // the two heading lines, then one per font
    int fonts = 0;
    for (qsizetype i = 2; i < lines.size(); ++i) {
        if (lines[i].trimmed().isEmpty()) continue;
        ++fonts;
        // Columns: name type... encoding emb sub uni object ID
        const QStringList columns = lines[i].simplified().split(QLatin1Char(' '));
        ASSERT_GE(columns.size(), 7) << lines[i].toStdString();
        EXPECT_EQ(columns[columns.size() - 5], QStringLiteral("yes")) << "embedded";
        EXPECT_EQ(columns[columns.size() - 3], QStringLiteral("yes")) << "with a Unicode map";
    }
    EXPECT_GT(fonts, 0);
}

TEST_F(SheetPainter, AFailedWriteIsReportedAndLeavesNoFile) {
    const std::string path = folder_.file("no-such-folder/sheet.pdf");
    EXPECT_TRUE(writeSheetPdf(sheetOf(1), path).has_value());
    EXPECT_FALSE(std::ifstream(path).good());
}

}  // namespace
}  // namespace orvane::ui
