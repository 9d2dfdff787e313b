// The arrangement tools and the exports in the window: sort, pairing, memory
// point, duplicate finder, name spacing and the four exports.

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QFile>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTableView>
#include <QToolButton>

#include "rosterpad/tools/arrangement_sheet.h"
#include "rosterpad/tools/exports.h"
#include "rosterpad/tools/random_tools.h"
#include "shared/gbk.h"
#include "tests/shell/window_fixture.h"
#include "ui_common/qt_text.h"

namespace orvane::rosterpad {
namespace {

using namespace editor_test;

// Adds helpers that address the table by (column, row) with rows counted from 1, like the base
// fixture's cell and typeName. They also read the window's document directly, so tests can compare
// teachers, marks and written files with what the core tools produce.
class ToolsWindow : public Window {
  public:
    // Turns the 1-based row into the model's 0-based index. For example, select(2, 4) makes model
    // row 3 of column 2 current, and the tools read that column as their target.
    void select(int column, int row) {
        table()->setCurrentIndex(table()->model()->index(row - 1, column));
    }
    // When a mark button is named, the cell just typed is made current before the click, so the
    // mark lands on that teacher. Without a button the teacher stays unmarked.
    void name(int column, int row, const char* text, const char* markButton = nullptr) {
        typeName(column, row, u(text));
        if (markButton) {
            select(column, row);
            click(markButton);
        }
    }
    // The document takes (row, column), the reverse of the helpers' (column, row).
    Teacher teacher(int column, int row) { return window->document().teacher(row, column); }
    // An unreadable or missing file gives an empty array, so a failed export compares unequal to
    // any non-empty expected content.
    QByteArray fileBytes(const QString& p) {
        QFile f(p);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    // Copies by data and size rather than as a C string, so zero bytes inside the core's output
    // are kept.
    static QByteArray bytes(const std::string& s) {
        return QByteArray(s.data(), static_cast<qsizetype>(s.size()));
    }
    QStackedWidget* rightPages() { return w<QStackedWidget>("rightPages"); }
};

TEST_F(ToolsWindow, PinyinSortRewritesTheTargetColumnAsOneStep) {
    newDocument();
    name(2, 1, "王芳", "markFemaleButton");
    name(2, 2, "张伟", "markMaleButton");
    name(2, 3, "李强", "markMaleButton");
    name(2, 5, "陈静");
    name(3, 1, "乙校不动");
    ASSERT_TRUE(w<QToolButton>("undoButton")->isEnabled());
    // Row 4 of column 2 is empty, yet the sort still targets school A: the target is chosen by
    // column alone.
    select(2, 4);
    EXPECT_EQ(w<QLabel>("pinyinSortTargetLabel")->text(), u("作用于:甲校"));
    // Rows 1 to 3 end up as the woman, then the men in pinyin order (李 before 张). The empty cells
    // follow, and the unmarked 陈静 goes to the last row, 37.
    click("sortAscendingButton");
    EXPECT_EQ(cell(2, 1), u("王芳"));
    EXPECT_EQ(cell(2, 2), u("李强"));
    EXPECT_EQ(cell(2, 3), u("张伟"));
    EXPECT_EQ(teacher(2, 3).mark, SexMark::Male);
    EXPECT_EQ(cell(2, 4), QString());
    EXPECT_EQ(cell(2, 37), u("陈静")) << "unmarked after the empty cells";
    EXPECT_EQ(cell(3, 1), u("乙校不动"));
    EXPECT_TRUE(w<QPushButton>("saveButton")->isEnabled());
    // One undo restores the order and also empties row 37 again, so the whole rewrite was recorded
    // as a single step.
    click("undoButton");
    EXPECT_EQ(cell(2, 2), u("张伟")) << "one undo brings the order back";
    EXPECT_EQ(cell(2, 37), QString());
    click("redoButton");
    EXPECT_EQ(cell(2, 2), u("李强"));

    // Outside the teacher columns the sort is not offered.
    select(1, 4);
    // Column 1 holds the room labels; the sort button is disabled there and the label says so.
    EXPECT_FALSE(w<QPushButton>("sortAscendingButton")->isEnabled());
    EXPECT_EQ(w<QLabel>("pinyinSortTargetLabel")->text(), u("光标未在监考员列"));
}

TEST_F(ToolsWindow, PairingGivesOppositeSexPartnersWithTheInjectedSeeds) {
    newDocument();
    name(2, 1, "甲女一", "markFemaleButton");
    name(2, 2, "甲男一", "markMaleButton");
    name(2, 3, "甲女二", "markFemaleButton");
    name(2, 4, "甲未知");
    name(3, 5, "乙男一", "markMaleButton");
    name(3, 6, "乙男二", "markMaleButton");
    name(3, 7, "乙女一", "markFemaleButton");
    name(3, 8, "乙未知");
    select(3, 1);
    // Copies the document as it stands and runs the core pairing on the copy with a replay of the
    // seeds. The click is then checked cell by cell against that result instead of a hard-coded
    // random outcome.
    ExamDocument expected = window->document();
    // The replay counts on from the fixture's last seed, so the core call is expected to draw the
    // numbers that the window's click draws next.
    auto replay = test_support::SeedList::countingFrom(seeds.last());
    tools::pairRandomly(expected, replay);

    EXPECT_TRUE(w<QRadioButton>("oppositeSexPairsRadio")->isChecked());
    EXPECT_EQ(w<QPushButton>("runRandomToolButton")->text(), u("异性随机搭配"));
    click("runRandomToolButton");
    for (int r = 1; r <= rows(); ++r) {
        EXPECT_EQ(teacher(3, r), expected.teacher(r, 3)) << r;
        EXPECT_EQ(teacher(2, r), expected.teacher(r, 2)) << r;
    }
    // Column 2 holds 女, 男, 女 in rows 1 to 3, so column 3 must hold 男, 女, 男 beside them. 乙女一 is
    // school B's only woman, so she must land in row 2.
    EXPECT_EQ(teacher(3, 1).mark, SexMark::Male);
    EXPECT_EQ(teacher(3, 2), (Teacher{gbk::lit("乙女一"), SexMark::Female}));
    EXPECT_EQ(teacher(3, 3).mark, SexMark::Male);

    // Same-sex mode shows its own options and caption.
    click("sameSexShuffleRadio");
    EXPECT_EQ(w<QPushButton>("runRandomToolButton")->text(), u("同性随机排序"));
    EXPECT_FALSE(w<QWidget>("shuffleOrderPanel")->isHidden());
    EXPECT_TRUE(w<QWidget>("pairingNotePanel")->isHidden());
    EXPECT_EQ(w<QLabel>("randomToolTargetLabel")->text(), u("作用于:乙校"));
    click("runRandomToolButton");
    // The same-sex shuffle of column 3 puts school B's one woman first and the men after her.
    EXPECT_EQ(teacher(3, 1).mark, SexMark::Female) << "women first";
    EXPECT_EQ(teacher(3, 2).mark, SexMark::Male);
    EXPECT_EQ(teacher(3, 3).mark, SexMark::Male);

    // New puts the panel back to pairing.
    click("newButton");
    // The new document brings back the pairing radio and hides the shuffle options that were left
    // open above.
    EXPECT_TRUE(w<QRadioButton>("oppositeSexPairsRadio")->isChecked());
    EXPECT_TRUE(w<QWidget>("shuffleOrderPanel")->isHidden());
}

TEST_F(ToolsWindow, MemoryPointIsRestoredAfterTheQuestion) {
    newDocument();
    name(2, 1, "张三", "markMaleButton");
    name(3, 1, "李芳", "markFemaleButton");
    EXPECT_FALSE(w<QPushButton>("restoreMemoryButton")->isEnabled());
    click("rememberButton");
    // The expected label is built by the core's formatter from the fixture's fixed clock, so it
    // does not depend on the real time.
    const QString time = ui::toQString(tools::memoryPointTime(clock.now()));
    EXPECT_EQ(w<QLabel>("memoryLabel")->text(), u("记忆点: ") + time);
    EXPECT_TRUE(w<QPushButton>("restoreMemoryButton")->isEnabled());
    EXPECT_TRUE(w<QToolButton>("undoButton")->isEnabled()) << "storing leaves the log alone";

    // Two changes after storing the point: 张三 moves to column 3 and 王五 is typed. The restore must
    // undo both.
    select(2, 1);
    click("moveRightButton");
    name(2, 2, "王五");
    // Cancel is scripted first: the question is asked, and 张三 stays where the move put him.
    prompter.setNextAnswer(QMessageBox::Cancel);
    click("restoreMemoryButton");
    EXPECT_EQ(lastCaption(), u("提醒,恢复到记忆点"));
    // The question quotes the stored time, so the user can see which point is restored.
    EXPECT_TRUE(prompter.messages.last().text.contains(time));
    EXPECT_EQ(cell(3, 1), u("张三")) << "Cancel changes nothing";

    prompter.setNextAnswer(QMessageBox::Ok);
    click("restoreMemoryButton");
    // After OK, both teachers return with their marks, and 王五's cell is empty again.
    EXPECT_EQ(teacher(2, 1), (Teacher{gbk::lit("张三"), SexMark::Male}));
    EXPECT_EQ(teacher(3, 1), (Teacher{gbk::lit("李芳"), SexMark::Female}));
    EXPECT_EQ(cell(2, 2), QString());
    // School A's unmarked count reads 0, which shows the counters were refreshed after the
    // restore.
    EXPECT_EQ(w<QLabel>("schoolAUnmarkedLabel")->text(), u("未标明性别 0 位"));
    EXPECT_TRUE(w<QPushButton>("restoreMemoryButton")->isEnabled()) << "it can be restored again";
    // One undo goes back to the state before the restore, 王五 included, so the restore was one
    // step.
    click("undoButton");
    EXPECT_EQ(cell(2, 2), u("王五")) << "the restore is one step";

    click("newButton");
    EXPECT_EQ(w<QLabel>("memoryLabel")->text(), u("尚无记忆"));
    EXPECT_FALSE(w<QPushButton>("restoreMemoryButton")->isEnabled());
}

TEST_F(ToolsWindow, FinderShowsItsReportAndReturnsWithTheBoxesInStep) {
    newDocument();
    // Every cell gets a distinct name, so the only duplicate and the only empty cell are the ones
    // made below.
    for (int r = 1; r <= rows(); ++r) {  // distinct names, no empty cell
        typeName(2, r, u("甲") + QString::number(r));
        typeName(3, r, u("乙") + QString::number(r));
    }
    name(2, 1, "张三", "markMaleButton");
    // The same name is used in both schools, once marked male and once female.
    name(3, 3, "张三", "markFemaleButton");
    // Clearing B7 leaves exactly one empty cell. It is listed last in the report, as 乙7.
    name(3, 7, "");
    // Recorded so the search can be shown to leave the modified flag as it was.
    const bool modified = window->document().modified;

    click("findDuplicatesButton");
    // Index 2 of the right-hand stack is the duplicates report.
    EXPECT_EQ(rightPages()->currentIndex(), 2);
    const QString memo = w<QPlainTextEdit>("duplicatesReport")->toPlainText();
    // A duplicate line gives the name, four spaces, then the cells holding it joined by " = ".
    // Here school B's cell comes before school A's.
    EXPECT_TRUE(memo.startsWith(u("张三    乙3 = 甲1\n"))) << memo.toStdString();
    EXPECT_TRUE(memo.endsWith(u("----====以下单元格为空值====----\n\n乙7"))) << memo.toStdString();
    EXPECT_EQ(window->document().modified, modified);

    // The result page's own boxes: equal names of different sexes are allowed.
    w<QCheckBox>("resultsSexOptionCheck")->click();
    EXPECT_EQ(w<QCheckBox>("findSexOptionCheck")->text(), u("不同性别\n可以重名"));
    click("findAgainButton");
    EXPECT_FALSE(w<QPlainTextEdit>("duplicatesReport")->toPlainText().contains(u("张三")));

    // School A is unticked on the result page. Going back shows the main page's boxes now match
    // the result page's.
    w<QCheckBox>("resultsSchoolACheck")->click();
    click("duplicatesBackButton");
    EXPECT_EQ(rightPages()->currentIndex(), 0);
    EXPECT_FALSE(w<QCheckBox>("findSchoolACheck")->isChecked());
    EXPECT_TRUE(w<QCheckBox>("findSexOptionCheck")->isChecked());

    // School A was unticked above, and this click unticks school B. With no school to search, a
    // notice appears and the right-hand stack stays at page 0.
    w<QCheckBox>("findSchoolBCheck")->click();
    prompter.setNextAnswer(QMessageBox::Ok);
    click("findDuplicatesButton");
    EXPECT_EQ(lastCaption(), u("友情提示"));
    EXPECT_EQ(rightPages()->currentIndex(), 0);
}

TEST_F(ToolsWindow, NameSpacingIsAddedAndRemovedAsSteps) {
    newDocument();
    name(2, 1, "张三", "markMaleButton");
    // One name has half-width spaces around it; the next has one between its characters.
    name(3, 1, " 欧阳修 ");
    name(3, 2, "张 三");
    // Adding spacing puts a full-width space inside the two-character names and keeps 张三's mark.
    // It drops the outer spaces of the three-character 欧阳修 and replaces 张 三's half-width space.
    click("addSpaceButton");
    EXPECT_EQ(cell(2, 1), u("张　三"));
    EXPECT_EQ(teacher(2, 1).mark, SexMark::Male);
    EXPECT_EQ(cell(3, 1), u("欧阳修"));
    EXPECT_EQ(cell(3, 2), u("张　三"));
    // Removing takes the full-width space out of both two-character names.
    click("removeSpaceButton");
    EXPECT_EQ(cell(2, 1), u("张三"));
    EXPECT_EQ(cell(3, 2), u("张三"));
    // Two undos: the first reverses the removal, the second the addition, which brings back even
    // the outer spaces of 欧阳修.
    click("undoButton");
    EXPECT_EQ(cell(2, 1), u("张　三")) << "removing the spacing is one step";
    click("undoButton");
    EXPECT_EQ(cell(2, 1), u("张三"));
    EXPECT_EQ(cell(3, 1), u(" 欧阳修 "));
}

TEST_F(ToolsWindow, ExportsWriteWhatTheCoreMakesAndReportFailures) {
    newDocument();
    w<QLineEdit>("examNameEdit")->setText(u("期末考试"));
    name(2, 1, "张三", "markMaleButton");
    // A name with a comma and quotes gives the CSV writer something to quote. The test only checks
    // that the file matches the core's own output.
    name(3, 1, "李,\"芳\"", "markFemaleButton");
    const ExamDocument& doc = window->document();

    // Each queued file name answers the next file dialog the window opens.
    prompter.setNextFileName(path("list.txt"));
    click("exportTextButton");
    EXPECT_EQ(prompter.fileDialogs.last().title, u("导出为TXT文本文件(可用记事本等直接打开)"));
    // The dialog proposes a path ending in the exam name.
    EXPECT_TRUE(prompter.fileDialogs.last().proposedPath.endsWith(u("/期末考试")));
    EXPECT_EQ(prompter.fileDialogs.last().filter, u("文本文件(*.txt);;GBK 文本 (旧版软件)(*.txt)"));
    // The UTF-8 file type is written as a byte-order mark followed by the core's GBK text
    // converted to UTF-8, so the expected bytes are built the same way.
    const auto utf8 = [](const std::string& gbkText) {
        return bytes("\xEF\xBB\xBF" + gbk::toUtf8(gbkText));
    };
    EXPECT_EQ(fileBytes(path("list.txt")), utf8(tools::exportText(doc)));
    // Index 1 picks the dialog's second filter, the GBK type, where the core's bytes are written
    // unchanged.
    prompter.setNextFileName(path("old.txt"), 1);  // the second file type: GBK
    click("exportTextButton");
    EXPECT_EQ(fileBytes(path("old.txt")), bytes(tools::exportText(doc)));
    prompter.setNextFileName(path("old.csv"), 1);
    click("exportCsvButton");
    EXPECT_EQ(fileBytes(path("old.csv")), bytes(tools::exportCsv(doc)));

    // A name without a type gets .csv added, giving list.csv.
    prompter.setNextFileName(path("list"));  // the extension is added
    click("exportCsvButton");
    EXPECT_EQ(fileBytes(path("list.csv")), utf8(tools::exportCsv(doc)));
    // A dot inside the name is no file type; a type the dialog offers is kept.
    prompter.setNextFileName(path("2026.06 list"));
    click("exportCsvButton");
    EXPECT_TRUE(QFileInfo::exists(path("2026.06 list.csv")));
    // The dialog asked about "2026.06 list" only: the file it becomes is asked
    // about before it is replaced, and No leads back to the dialog.
    QFile::resize(path("2026.06 list.csv"), 0);
    // Two answers are queued. The first is a name without a type, which turns into an existing
    // file. The second is an empty name, which cancels the dialog that reopens after No.
    prompter.setNextFileName(path("2026.06 list"));
    prompter.setNextAnswer(QMessageBox::No);
    prompter.setNextFileName(QString());
    click("exportCsvButton");
    EXPECT_EQ(lastCaption(), u("确认另存为"));
    // The file emptied above is still 0 bytes, so No left it untouched.
    EXPECT_EQ(QFileInfo(path("2026.06 list.csv")).size(), 0);
    prompter.setNextFileName(path("2026.06 list"));
    // Yes lets the file be replaced with the full CSV.
    prompter.setNextAnswer(QMessageBox::Yes);
    click("exportCsvButton");
    EXPECT_EQ(fileBytes(path("2026.06 list.csv")), utf8(tools::exportCsv(doc)));
    // Earlier messages are cleared so that the count taken after the cancelled export below sees
    // only new messages.
    prompter.messages.clear();
    // An upper-case .HTM that the dialog offers is kept as the file type.
    prompter.setNextFileName(path("2026.06 page.HTM"));
    click("exportWebPageButton");
    EXPECT_TRUE(QFileInfo::exists(path("2026.06 page.HTM")));
    // Cleared so the next check sees only the page opened by the next export.
    desktop.openedFiles.clear();

    prompter.setNextFileName(path("page.html"));
    click("exportWebPageButton");
    EXPECT_EQ(fileBytes(path("page.html")), bytes(tools::buildWebPage(doc)));
    // The page export also writes the banner image beside the page, with the core's bytes.
    EXPECT_EQ(fileBytes(path("WBanner.jpg")), bytes(std::string(tools::bannerJpeg())));
    // The exported page is then opened through the desktop service.
    EXPECT_EQ(desktop.openedFiles, QStringList{path("page.html")});

    click("exportClipboardButton");
    EXPECT_EQ(clipboard.text(), ui::toQString(tools::exportClipboardText(doc)));

    // An empty name means the dialog was cancelled: no file and no message follow.
    prompter.setNextFileName(QString());  // cancelled: nothing written, nothing said
    click("exportTextButton");
    const qsizetype said = prompter.messages.size();
    EXPECT_EQ(said, 0);

    // Writing into a folder that does not exist fails. A critical message is shown, and no file
    // appears.
    prompter.setNextFileName(path("missing/folder/list.csv"));
    prompter.setNextAnswer(QMessageBox::Ok);
    click("exportCsvButton");
    EXPECT_EQ(lastCaption(), u("未能导出"));
    EXPECT_EQ(prompter.messages.last().icon, QMessageBox::Critical);
    EXPECT_FALSE(QFile::exists(path("missing/folder/list.csv")));
}

// "打印…" shows the arrangement sheet of the table as it stands; "导出 PDF…"
// writes the same sheet as a PDF file. Neither changes the document.
TEST_F(ToolsWindow, PrintShowsTheSheetAndPdfExportWritesIt) {
    newDocument();
    w<QLineEdit>("examNameEdit")->setText(u("期末考试"));
    name(2, 1, "张三", "markMaleButton");
    name(3, 1, "李芳", "markFemaleButton");
    // Copied before printing so the document can be compared at the end.
    const ExamDocument before = window->document();

    click("printButton");
    // The recording preview keeps each sheet instead of opening a dialog; one click gives exactly
    // one sheet.
    ASSERT_EQ(sheetPreview.shown.size(), 1u);
    const sheet::Sheet& shown = sheetPreview.shown.back();
    // The title is the exam name, two spaces, then the sheet caption.
    EXPECT_EQ(gbk::toUtf8(shown.title), "期末考试  监考安排表");
    // The sheet has one row per table row. Its cells 2 and 3 are the teacher columns, and each
    // carries the mark text beside the name.
    ASSERT_EQ(shown.rows.size(), static_cast<std::size_t>(rows()));
    EXPECT_EQ(gbk::toUtf8(shown.rows[0][2].text), "张三");
    EXPECT_EQ(gbk::toUtf8(shown.rows[0][2].mark), "男");
    EXPECT_EQ(gbk::toUtf8(shown.rows[0][3].text), "李芳");
    EXPECT_EQ(gbk::toUtf8(shown.rows[0][3].mark), "女");

    prompter.setNextFileName(path("sheet"));
    click("exportPdfButton");
    EXPECT_EQ(prompter.fileDialogs.last().filter, u("PDF文件(*.pdf)"));
    EXPECT_TRUE(prompter.fileDialogs.last().proposedPath.endsWith(u("/期末考试")));
    // A name without a type gets .pdf added, and the file begins with the PDF header.
    EXPECT_TRUE(fileBytes(path("sheet.pdf")).startsWith("%PDF-"));
    EXPECT_TRUE(prompter.messages.isEmpty());

    prompter.setNextFileName(path("missing/folder/sheet.pdf"));
    prompter.setNextAnswer(QMessageBox::Ok);
    click("exportPdfButton");
    EXPECT_EQ(lastCaption(), u("未能导出"));
    EXPECT_FALSE(QFile::exists(path("missing/folder/sheet.pdf")));
    // Printing, the PDF export and the failed export leave the rows and the modified flag as they
    // were.
    EXPECT_EQ(window->document().rows, before.rows);
    EXPECT_EQ(window->document().modified, before.modified);
}

}  // namespace
}  // namespace orvane::rosterpad
