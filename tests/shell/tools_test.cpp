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

#include "rosterpad/tools/exports.h"
#include "rosterpad/tools/random_tools.h"
#include "shared/gbk.h"
#include "tests/shell/editor_window.h"
#include "ui_common/qt_text.h"

namespace orvane::rosterpad {
namespace {

using namespace editor_test;

class ToolsWindow : public Window {
  public:
    void select(int column, int row) {
        table()->setCurrentIndex(table()->model()->index(row - 1, column));
    }
    void name(int column, int row, const char* text, const char* markButton = nullptr) {
        typeName(column, row, u(text));
        if (markButton) {
            select(column, row);
            click(markButton);
        }
    }
    Teacher teacher(int column, int row) { return window->document().teacher(row, column); }
    QByteArray fileBytes(const QString& p) {
        QFile f(p);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    static QByteArray bytes(const std::string& s) {
        return QByteArray(s.data(), static_cast<qsizetype>(s.size()));
    }
    QStackedWidget* rightPages() { return w<QStackedWidget>("RzPgCtl_Right"); }
};

TEST_F(ToolsWindow, PinyinSortRewritesTheTargetColumnAsOneStep) {
    newDocument();
    name(2, 1, "王芳", "Sb_Woman");
    name(2, 2, "张伟", "Sb_Man");
    name(2, 3, "李强", "Sb_Man");
    name(2, 5, "陈静");
    name(3, 1, "乙校不动");
    ASSERT_TRUE(w<QToolButton>("Sb_Undo")->isEnabled());
    select(2, 4);
    EXPECT_EQ(w<QLabel>("RzLbl_Sort_41")->text(), u("作用于:甲校"));
    click("sBtBtn_Sort_PY_Up");
    EXPECT_EQ(cell(2, 1), u("王芳"));
    EXPECT_EQ(cell(2, 2), u("李强"));
    EXPECT_EQ(cell(2, 3), u("张伟"));
    EXPECT_EQ(teacher(2, 3).mark, SexMark::Male);
    EXPECT_EQ(cell(2, 4), QString());
    EXPECT_EQ(cell(2, 37), u("陈静")) << "unmarked after the empty cells";
    EXPECT_EQ(cell(3, 1), u("乙校不动"));
    EXPECT_TRUE(w<QPushButton>("sBtBtn_Save")->isEnabled());
    click("Sb_Undo");
    EXPECT_EQ(cell(2, 2), u("张伟")) << "one undo brings the order back";
    EXPECT_EQ(cell(2, 37), QString());
    click("Sb_Redo");
    EXPECT_EQ(cell(2, 2), u("李强"));

    // Outside the teacher columns the sort is not offered.
    select(1, 4);
    EXPECT_FALSE(w<QPushButton>("sBtBtn_Sort_PY_Up")->isEnabled());
    EXPECT_EQ(w<QLabel>("RzLbl_Sort_41")->text(), u("光标未在监考员列"));
}

// Seeds that repeat a fixed sequence, to replay a draw.
class ReplaySeeds : public SeedSource {
  public:
    explicit ReplaySeeds(std::uint32_t after) : seed_(after) {}
    std::uint32_t next() override { return ++seed_; }

  private:
    std::uint32_t seed_;
};

TEST_F(ToolsWindow, PairingGivesOppositeSexPartnersWithTheInjectedSeeds) {
    newDocument();
    name(2, 1, "甲女一", "Sb_Woman");
    name(2, 2, "甲男一", "Sb_Man");
    name(2, 3, "甲女二", "Sb_Woman");
    name(2, 4, "甲未知");
    name(3, 5, "乙男一", "Sb_Man");
    name(3, 6, "乙男二", "Sb_Man");
    name(3, 7, "乙女一", "Sb_Woman");
    name(3, 8, "乙未知");
    select(3, 1);
    ExamDocument expected = window->document();
    ReplaySeeds replay(seeds.seed);
    tools::pSortRandomPairs(expected, replay);

    EXPECT_TRUE(w<QRadioButton>("AdOfRb_43_Mix")->isChecked());
    EXPECT_EQ(w<QPushButton>("sBtBtn_Sort_SameOrMix")->text(), u("异性随机搭配"));
    click("sBtBtn_Sort_SameOrMix");
    for (int r = 1; r <= rows(); ++r) {
        EXPECT_EQ(teacher(3, r), expected.teacher(r, 3)) << r;
        EXPECT_EQ(teacher(2, r), expected.teacher(r, 2)) << r;
    }
    EXPECT_EQ(teacher(3, 1).mark, SexMark::Male);
    EXPECT_EQ(teacher(3, 2), (Teacher{gbk::lit("乙女一"), SexMark::Female}));
    EXPECT_EQ(teacher(3, 3).mark, SexMark::Male);

    // Same-sex mode shows its own options and caption.
    click("AdOfRb_43_Same");
    EXPECT_EQ(w<QPushButton>("sBtBtn_Sort_SameOrMix")->text(), u("同性随机排序"));
    EXPECT_FALSE(w<QWidget>("RzPnl_43_WomanMan")->isHidden());
    EXPECT_TRUE(w<QWidget>("RzPnl_43_Mix")->isHidden());
    EXPECT_EQ(w<QLabel>("RzLbl_Sort_43")->text(), u("作用于:乙校"));
    click("sBtBtn_Sort_SameOrMix");
    EXPECT_EQ(teacher(3, 1).mark, SexMark::Female) << "women first";
    EXPECT_EQ(teacher(3, 2).mark, SexMark::Male);
    EXPECT_EQ(teacher(3, 3).mark, SexMark::Male);

    // New puts the panel back to pairing.
    click("RzBmpBtn_New");
    EXPECT_TRUE(w<QRadioButton>("AdOfRb_43_Mix")->isChecked());
    EXPECT_TRUE(w<QWidget>("RzPnl_43_WomanMan")->isHidden());
}

TEST_F(ToolsWindow, MemoryPointIsRestoredAfterTheQuestion) {
    newDocument();
    name(2, 1, "张三", "Sb_Man");
    name(3, 1, "李芳", "Sb_Woman");
    EXPECT_FALSE(w<QPushButton>("sBtBtn_Sort_Load")->isEnabled());
    click("sBtBtn_Sort_Save");
    const QString time = ui::toQString(tools::memoryPointTime(clock.now()));
    EXPECT_EQ(w<QLabel>("RzLbl_Sort_44")->text(), u("记忆点: ") + time);
    EXPECT_TRUE(w<QPushButton>("sBtBtn_Sort_Load")->isEnabled());
    EXPECT_TRUE(w<QToolButton>("Sb_Undo")->isEnabled()) << "storing leaves the log alone";

    select(2, 1);
    click("sBtBtn_Right");
    name(2, 2, "王五");
    prompter.setNextAnswer(QMessageBox::Cancel);
    click("sBtBtn_Sort_Load");
    EXPECT_EQ(lastCaption(), u("提醒,恢复到记忆点"));
    EXPECT_TRUE(prompter.messages.last().text.contains(time));
    EXPECT_EQ(cell(3, 1), u("张三")) << "Cancel changes nothing";

    prompter.setNextAnswer(QMessageBox::Ok);
    click("sBtBtn_Sort_Load");
    EXPECT_EQ(teacher(2, 1), (Teacher{gbk::lit("张三"), SexMark::Male}));
    EXPECT_EQ(teacher(3, 1), (Teacher{gbk::lit("李芳"), SexMark::Female}));
    EXPECT_EQ(cell(2, 2), QString());
    EXPECT_EQ(w<QLabel>("RzLbl_Jx_Un")->text(), u("未标明性别 0 位"));
    EXPECT_TRUE(w<QPushButton>("sBtBtn_Sort_Load")->isEnabled()) << "it can be restored again";
    click("Sb_Undo");
    EXPECT_EQ(cell(2, 2), u("王五")) << "the restore is one step";

    click("RzBmpBtn_New");
    EXPECT_EQ(w<QLabel>("RzLbl_Sort_44")->text(), u("尚无记忆"));
    EXPECT_FALSE(w<QPushButton>("sBtBtn_Sort_Load")->isEnabled());
}

TEST_F(ToolsWindow, FinderShowsItsReportAndReturnsWithTheBoxesInStep) {
    newDocument();
    for (int r = 1; r <= rows(); ++r) {  // distinct names, no empty cell
        typeName(2, r, u("甲") + QString::number(r));
        typeName(3, r, u("乙") + QString::number(r));
    }
    name(2, 1, "张三", "Sb_Man");
    name(3, 3, "张三", "Sb_Woman");
    name(3, 7, "");
    const bool modified = window->document().modified;

    click("sBtBtn_Find");
    EXPECT_EQ(rightPages()->currentIndex(), 2);
    const QString memo = w<QPlainTextEdit>("RzMmo_Found")->toPlainText();
    EXPECT_TRUE(memo.startsWith(u("张三    乙3 = 甲1\n"))) << memo.toStdString();
    EXPECT_TRUE(memo.endsWith(u("----====以下单元格为空值====----\n\n乙7"))) << memo.toStdString();
    EXPECT_EQ(window->document().modified, modified);

    // The result page's own boxes: equal names of different sexes are allowed.
    w<QCheckBox>("AdOfCk_Found_NoSex")->click();
    EXPECT_EQ(w<QCheckBox>("AdOfCk_Find_NoSex")->text(), u("不同性别\n可以重名"));
    click("sBtBtn_Found_Find");
    EXPECT_FALSE(w<QPlainTextEdit>("RzMmo_Found")->toPlainText().contains(u("张三")));

    w<QCheckBox>("AdOfCk_Found_J")->click();
    click("sBtBtn_Found_Return");
    EXPECT_EQ(rightPages()->currentIndex(), 0);
    EXPECT_FALSE(w<QCheckBox>("AdOfCk_Find_J")->isChecked());
    EXPECT_TRUE(w<QCheckBox>("AdOfCk_Find_NoSex")->isChecked());

    w<QCheckBox>("AdOfCk_Find_Y")->click();
    prompter.setNextAnswer(QMessageBox::Ok);
    click("sBtBtn_Find");
    EXPECT_EQ(lastCaption(), u("友情提示"));
    EXPECT_EQ(rightPages()->currentIndex(), 0);
}

TEST_F(ToolsWindow, NameSpacingIsAddedAndRemovedAsSteps) {
    newDocument();
    name(2, 1, "张三", "Sb_Man");
    name(3, 1, " 欧阳修 ");
    name(3, 2, "张 三");
    click("sBtBtn_AddSpace");
    EXPECT_EQ(cell(2, 1), u("张　三"));
    EXPECT_EQ(teacher(2, 1).mark, SexMark::Male);
    EXPECT_EQ(cell(3, 1), u("欧阳修"));
    EXPECT_EQ(cell(3, 2), u("张　三"));
    click("sBtBtn_NoAddSpace");
    EXPECT_EQ(cell(2, 1), u("张三"));
    EXPECT_EQ(cell(3, 2), u("张三"));
    click("Sb_Undo");
    EXPECT_EQ(cell(2, 1), u("张　三")) << "removing the spacing is one step";
    click("Sb_Undo");
    EXPECT_EQ(cell(2, 1), u("张三"));
    EXPECT_EQ(cell(3, 1), u(" 欧阳修 "));
}

TEST_F(ToolsWindow, ExportsWriteWhatTheCoreMakesAndReportFailures) {
    newDocument();
    w<QLineEdit>("sEdit_KsMc")->setText(u("期末考试"));
    name(2, 1, "张三", "Sb_Man");
    name(3, 1, "李,\"芳\"", "Sb_Woman");
    const ExamDocument& doc = window->document();

    prompter.setNextFileName(path("list.txt"));
    click("sBtBtn_To_Txt");
    EXPECT_EQ(prompter.fileDialogs.last().title, u("导出为TXT文本文件(可用记事本等直接打开)"));
    EXPECT_TRUE(prompter.fileDialogs.last().proposedPath.endsWith(u("/期末考试")));
    EXPECT_EQ(fileBytes(path("list.txt")), bytes(tools::exportText(doc)));

    prompter.setNextFileName(path("list"));  // the extension is added
    click("sBtBtn_To_CSV");
    EXPECT_EQ(fileBytes(path("list.csv")), bytes(tools::exportCsv(doc)));
    // A dot inside the name is no file type; a type the dialog offers is kept.
    prompter.setNextFileName(path("2026.06 list"));
    click("sBtBtn_To_CSV");
    EXPECT_TRUE(QFileInfo::exists(path("2026.06 list.csv")));
    // The dialog asked about "2026.06 list" only: the file it becomes is asked
    // about before it is replaced, and No leads back to the dialog.
    QFile::resize(path("2026.06 list.csv"), 0);
    prompter.setNextFileName(path("2026.06 list"));
    prompter.setNextAnswer(QMessageBox::No);
    prompter.setNextFileName(QString());
    click("sBtBtn_To_CSV");
    EXPECT_EQ(lastCaption(), u("确认另存为"));
    EXPECT_EQ(QFileInfo(path("2026.06 list.csv")).size(), 0);
    prompter.setNextFileName(path("2026.06 list"));
    prompter.setNextAnswer(QMessageBox::Yes);
    click("sBtBtn_To_CSV");
    EXPECT_EQ(fileBytes(path("2026.06 list.csv")), bytes(tools::exportCsv(doc)));
    prompter.messages.clear();
    prompter.setNextFileName(path("2026.06 page.HTM"));
    click("sBtBtn_To_Html");
    EXPECT_TRUE(QFileInfo::exists(path("2026.06 page.HTM")));
    desktop.openedFiles.clear();

    prompter.setNextFileName(path("page.html"));
    click("sBtBtn_To_Html");
    EXPECT_EQ(fileBytes(path("page.html")), bytes(tools::buildWebPage(doc)));
    EXPECT_EQ(fileBytes(path("WBanner.jpg")), bytes(std::string(tools::bannerJpeg())));
    EXPECT_EQ(desktop.openedFiles, QStringList{path("page.html")});

    click("sBtBtn_To_Clip");
    EXPECT_EQ(clipboard.text(), ui::toQString(tools::exportClipboardText(doc)));

    prompter.setNextFileName(QString());  // cancelled: nothing written, nothing said
    click("sBtBtn_To_Txt");
    const qsizetype said = prompter.messages.size();
    EXPECT_EQ(said, 0);

    prompter.setNextFileName(path("missing/folder/list.csv"));
    prompter.setNextAnswer(QMessageBox::Ok);
    click("sBtBtn_To_CSV");
    EXPECT_EQ(lastCaption(), u("未能导出"));
    EXPECT_EQ(prompter.messages.last().icon, QMessageBox::Critical);
    EXPECT_FALSE(QFile::exists(path("missing/folder/list.csv")));
}

}  // namespace
}  // namespace orvane::rosterpad
