// The editor's window driven through its controls' names, as a user would.

#include <gtest/gtest.h>

#include <QAction>
#include <QCheckBox>
#include <QClipboard>
#include <QDir>
#include <QEnterEvent>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QStackedWidget>
#include <QTableView>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QToolBox>
#include <QToolButton>
#include <QToolTip>
#include <functional>
#include <memory>

#include "rosterpad/shell/cover_widgets.h"
#include "rosterpad/shell/editor_window.h"
#include "shared/gbk.h"
#include "shared/local_time.h"
#include "tests/shell/journey_driver.h"
#include "tests/shell/window_fixture.h"
#include "ui_common/desktop.h"
#include "ui_common/qt_text.h"
#include "ui_common/scripted_prompter.h"

namespace orvane::rosterpad {
namespace {

using namespace editor_test;

TEST_F(Window, StartsOnTheCentredCover) {
    EXPECT_EQ(window->activePage(), 0);
    EXPECT_EQ(window->windowTitle(), "Orvane V5.0");
    // Centred as a 600 by 350 frame: x = (1024 − 600) / 2 = 212 and y = (768 − 350) / 2 = 209. The
    // window's own size, checked next, is smaller.
    EXPECT_EQ(window->pos(), QPoint((1024 - 600) / 2, (768 - 350) / 2));
    EXPECT_EQ(window->size(), QSize(592, 322));
    EXPECT_TRUE(w<QWidget>("demoMenu")->isHidden());
}

TEST_F(Window, NewShowsThirtySevenLabelledRowsUnmodified) {
    newDocument();
    // A new document fills the whole screen frame.
    EXPECT_EQ(window->frameGeometry(), QRect(0, 0, 1024, 768));
    // 36 rooms plus one spare group make the 37 rows the counts tip reports.
    ASSERT_EQ(rows(), 37);
    EXPECT_EQ(header(0), u("序号"));
    EXPECT_EQ(header(1), u("考场序号"));
    EXPECT_EQ(header(2), u("甲校监考教师"));
    EXPECT_EQ(header(3), u("乙校监考教师"));
    EXPECT_EQ(cell(0, 1), "1");
    // Rooms count from the start number 10081, so room 36 is 10081 + 35 = 10116.
    EXPECT_EQ(cell(1, 1), u("第 10081 考场"));
    EXPECT_EQ(cell(1, 36), u("第 10116 考场"));
    EXPECT_EQ(cell(0, 37), "37");
    // Row 37 lies past the 36 rooms and is labelled as the first spare group.
    EXPECT_EQ(cell(1, 37), u("·监考轮空组1"));
    for (int r = 1; r <= 37; ++r) {
        EXPECT_TRUE(cell(2, r).isEmpty() && cell(3, r).isEmpty()) << r;
    }
    EXPECT_FALSE(window->document().modified);
    EXPECT_FALSE(w<QPushButton>("saveButton")->isEnabled());
    EXPECT_FALSE(w<QPushButton>("saveAsButton")->isEnabled());
    EXPECT_FALSE(w<QToolButton>("undoButton")->isEnabled());
    EXPECT_FALSE(w<QToolButton>("redoButton")->isEnabled());
    EXPECT_EQ(w<QLabel>("savedFileLabel")->text(), u("   当前的文件尚未保存！"));
    EXPECT_EQ(w<QLabel>("countsTipLabel")->text(),
              u("36 个考场, 另 0 个备用考场\n37 组监考, 冗余量为 1 组"));
    EXPECT_EQ(w<QLabel>("schoolATotalLabel")->text(), u("甲校教师 0 位:"));
    EXPECT_EQ(w<QLineEdit>("startNumberEdit")->text(), "10081");
    EXPECT_EQ(w<QToolBox>("navigationBar")->currentIndex(), 0);
    EXPECT_EQ(table()->currentIndex().column(), 2);
    EXPECT_EQ(table()->currentIndex().row(), 0);

    // Not modified: closing asks nothing and returns to the cover; closing the cover ends.
    EXPECT_FALSE(window->close());
    EXPECT_EQ(window->activePage(), 0);
    EXPECT_TRUE(prompter.messages.isEmpty());
    EXPECT_TRUE(window->close());
}

TEST_F(Window, SizeChangesOnlyWithThePage) {
    EXPECT_FALSE(window->canResize());
    // The maximise request is refused, and the cover keeps its fixed size.
    window->setWindowState(Qt::WindowMaximized);
    EXPECT_FALSE(window->windowState() & Qt::WindowMaximized);
    EXPECT_EQ(window->size(), QSize(592, 322));
}

class NarrowWindow : public Window {
  protected:
    // One pixel narrower than the default screen: this is the width at which the side boxes must
    // hide.
    NarrowWindow() : Window({1023, 768}) {}
};

TEST_F(Window, WideScreenShowsTheBoxesBesideTheTable) {
    newDocument();
    for (const char* name : {"statisticsBox", "searchBox", "helpBox1", "helpBox5"}) {
        EXPECT_FALSE(w<QWidget>(name)->isHidden()) << name;
    }
}

TEST_F(NarrowWindow, NarrowScreenHidesTheBoxesBesideTheTable) {
    newDocument();
    for (const char* name : {"statisticsBox", "searchBox", "helpBox1", "helpBox2", "helpBox3",
                             "helpBox4", "helpBox5"}) {
        EXPECT_TRUE(w<QWidget>(name)->isHidden()) << name;
    }
}

TEST_F(Window, DemoListFollowsThePointer) {
    // Sends a synthetic enter event, as the offscreen platform has no real pointer to move.
    auto enter = [this](const char* name) {
        QWidget* target = w<QWidget>(name);
        QEnterEvent e(QPointF(5, 5), QPointF(5, 5), QPointF(5, 5));
        QApplication::sendEvent(target, &e);
    };
    QWidget* list = w<QWidget>("demoMenu");
    enter("demoButton");
    EXPECT_TRUE(list->isVisible());
    enter("threeKingdomsDemoItem");
    EXPECT_TRUE(w<DemoItem>("threeKingdomsDemoItem")->highlighted());
    // A leave event clears the highlight again.
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(w<QWidget>("threeKingdomsDemoItem"), &leave);
    EXPECT_FALSE(w<DemoItem>("threeKingdomsDemoItem")->highlighted());
    // Entering another cover button hides the demo list.
    enter("helpButton");
    EXPECT_FALSE(list->isVisible());
}

TEST_F(Window, DemoItemsStartTheirSeriesNamesInOneColumn) {
    const QString first = w<QWidget>("cartoonDemoItem")->accessibleName();
    // The position of the series name in the first caption sets the column. Each other caption's
    // trimmed text must start at that same position, which is how the leading blanks line them up.
    const int indent = int(first.indexOf(u("卡通")));
    EXPECT_GT(indent, 0) << "the caption keeps a blank before the name";
    for (const char* name :
         {"threeKingdomsDemoItem", "martialArtsDemoItem", "redChamberDemoItem"}) {
        const QString caption = w<QWidget>(name)->accessibleName();
        EXPECT_EQ(caption.indexOf(caption.trimmed()), indent) << caption.toStdString();
    }
}

TEST_F(Window, ExamNameDropsTheNinePunctuationMarksAsTyped) {
    newDocument();
    // The colon, question mark and bar are among the refused marks and vanish as they are typed.
    // The chief examiner's edit keeps its colon.
    QTest::keyClicks(w<QLineEdit>("examNameEdit"), "ab:c?d|e");
    QTest::keyClicks(w<QLineEdit>("chiefExaminerEdit"), "x:y");
    EXPECT_EQ(w<QLineEdit>("examNameEdit")->text(), "abcde");
    EXPECT_EQ(w<QLineEdit>("chiefExaminerEdit")->text(), "x:y");
    EXPECT_TRUE(window->document().modified);
    EXPECT_TRUE(w<QPushButton>("saveButton")->isEnabled());
}

// The tooltip naming a refused character leaves the banner's edits free: the
// next click meant for 主考 lands there.
TEST_F(Window, ExamNameRefusalTipLeavesTheOtherEditsFree) {
    newDocument();
    Hands hands(window.get());
    hands.activate();
    hands.click("examNameEdit");
    // 한 cannot be held in GBK, so it is refused with a tooltip, and the exam name keeps 期末.
    hands.type(u("期末한"));
    ASSERT_TRUE(QToolTip::isVisible());
    QWidget* tip = nullptr;
    // Takes the visible top-level tooltip window as the tip.
    for (QWidget* top : QApplication::topLevelWidgets()) {
        if (top->isVisible() && top->windowType() == Qt::ToolTip) tip = top;
    }
    ASSERT_NE(tip, nullptr);
    for (const QLineEdit* edit : w<QWidget>("banner")->findChildren<QLineEdit*>()) {
        // Maps each edit's rectangle to screen coordinates, so it can be compared with the tip's
        // frame.
        const QRect onScreen(edit->mapToGlobal(QPoint(0, 0)), edit->size());
        EXPECT_FALSE(tip->frameGeometry().intersects(onScreen))
            << "the tip covers " << edit->objectName().toStdString();
    }
    hands.click("chiefExaminerEdit");
    hands.type(u("王"));
    EXPECT_EQ(w<QLineEdit>("chiefExaminerEdit")->text(), u("王"));
    EXPECT_EQ(w<QLineEdit>("examNameEdit")->text(), u("期末"));
}

// The refusal tooltip shown now (none when no tooltip shows).
QWidget* shownTip() {
    for (QWidget* top : QApplication::topLevelWidgets()) {
        if (top->isVisible() && top->windowType() == Qt::ToolTip) return top;
    }
    return nullptr;
}

// A shown refusal tip lies wholly on the screen and covers no edit a user can
// click, the refusing one included.
void expectTipLeavesEditsFree(QWidget* window) {
    QWidget* tip = shownTip();
    ASSERT_NE(tip, nullptr) << "no tip shown";
    EXPECT_TRUE(QRect(0, 0, 1024, 768).contains(tip->frameGeometry()))
        << "the tip runs off the screen at " << tip->frameGeometry().x() << ","
        << tip->frameGeometry().y() << " " << tip->width() << "x" << tip->height();
    for (const QLineEdit* edit : window->findChildren<QLineEdit*>()) {
        if (!edit->isVisible()) continue;
        const QRect onScreen(edit->mapToGlobal(QPoint(0, 0)), edit->size());
        EXPECT_FALSE(tip->frameGeometry().intersects(onScreen))
            << "the tip covers " << edit->objectName().toStdString();
    }
}

// Each edit's refusal tip leaves the edits free: the next click, meant for the
// edit a user fills next, lands there.
TEST_F(Window, RefusalTipsLeaveTheNextEditFree) {
    struct Case {
        int panel;  // of the navigation bar, or -1 for the banner alone
        const char* refusing;
        const char* next;
    };
    for (const Case& c : {Case{-1, "chiefExaminerEdit", "deputyExaminersEdit"},
                          Case{-1, "deputyExaminersEdit", "examNameEdit"},
                          Case{1, "schoolANameEdit", "schoolBNameEdit"},
                          Case{1, "schoolBNameEdit", "schoolANameEdit"}}) {
        SCOPED_TRACE(c.refusing);
        // Each case builds a new window from the same services. Assigning to window destroys the
        // last one, so no tip or text carries over.
        window = std::make_unique<EditorWindow>(EditorServices{
            prompter, desktop, screen, clipboard, clock, seeds, dir.path(), false, &sheetPreview});
        window->show();
        newDocument();
        // Panel 1 of the navigation bar holds the school name edits.
        if (c.panel >= 0) openPanel(c.panel);
        Hands hands(window.get());
        hands.activate();
        hands.click(c.refusing);
        const QString before = w<QLineEdit>(c.refusing)->text();
        hands.type(u("한"));
        expectTipLeavesEditsFree(window.get());
        hands.click(c.next);
        // Ctrl+A selects what the edit already holds, so the typed 王 replaces it and the expected
        // text is exactly 王.
        hands.key(Qt::Key_A, Qt::ControlModifier);
        hands.type(u("王"));
        EXPECT_EQ(w<QLineEdit>(c.next)->text(), u("王"));
        EXPECT_EQ(w<QLineEdit>(c.refusing)->text(), before);
        // The tip is hidden before the next case, so each case sees only its own tip.
        QToolTip::hideText();
    }
}

// A paste of many characters GBK cannot hold names them in a tip that still
// fits on the screen beside its edit, rather than one flipped over the edits.
TEST_F(Window, LongRefusalListsKeepTheirTipOnTheScreen) {
    newDocument();
    QString refused;
    // 80 consecutive Hangul syllables, none of which GBK holds, make a list long enough that the
    // tip cuts it short.
    for (char16_t c = u'가'; c < u'가' + 80; ++c) refused += QChar(c);
    for (const char* name : {"examNameEdit", "deputyExaminersEdit"}) {
        SCOPED_TRACE(name);
        QGuiApplication::clipboard()->setText(refused);
        QTest::keyClick(w<QLineEdit>(name), Qt::Key_V, Qt::ControlModifier);
        // The tip names the first refused characters and ends with ", …" instead of listing all
        // 80.
        EXPECT_TRUE(QToolTip::text().startsWith(u("无法保存的字符：가, 각")) &&
                    QToolTip::text().endsWith(u(", …")))
            << QToolTip::text().toStdString();
        expectTipLeavesEditsFree(window.get());
        QToolTip::hideText();
    }
    openPanel(1);
    QGuiApplication::clipboard()->setText(refused);
    // The school A edit on panel 1 gets the same paste.
    QTest::keyClick(w<QLineEdit>("schoolANameEdit"), Qt::Key_V, Qt::ControlModifier);
    expectTipLeavesEditsFree(window.get());
}

// The cell editor's refusal tip leaves the neighbouring cells free: a click on
// the next row, or on the other teacher of the row, lands on that cell.
TEST_F(Window, CellRefusalTipLeavesTheNeighbouringCellsFree) {
    newDocument();
    Hands hands(window.get());
    hands.activate();
    // Rows here are 0-based model rows, as the +1 in the final check shows. From the edited cell
    // at row 1, column 2, {2, 2} is the cell below and {1, 3} is school B's teacher in the same
    // row.
    const struct { int row, column; } neighbours[] = {{2, 2}, {1, 3}};
    for (const auto& n : neighbours) {
        hands.clickCell(table(), 1, 2);
        hands.type(u("张한"));  // the first key opens the editor
        ASSERT_NE(shownTip(), nullptr);
        const QRect cellOnScreen(
            table()->viewport()->mapToGlobal(
                table()->visualRect(table()->model()->index(n.row, n.column)).topLeft()),
            table()->visualRect(table()->model()->index(n.row, n.column)).size());
        EXPECT_FALSE(shownTip()->frameGeometry().intersects(cellOnScreen))
            << "the tip covers row " << n.row << " column " << n.column;
        expectTipLeavesEditsFree(window.get());
        // Escape drops the edit. The wait that follows keeps the next click from pairing with the
        // last one as a double click.
        hands.key(Qt::Key_Escape);
        test_support::waitPastDoubleClick();
        hands.typeIntoCell(table(), n.row, n.column, u("王"));
        EXPECT_EQ(cell(n.column, n.row + 1), u("王"));
        QToolTip::hideText();
    }
}

// The custom room names' cell editor shows its refusal tip beside the grid:
// the grid's rows and its edited cell stay free for the next click.
TEST_F(Window, RoomNameRefusalTipLeavesTheGridFree) {
    newDocument();
    openPanel(1);
    click("customRoomNamesRadio");
    click("editRoomNamesButton");
    auto* grid = w<QTableWidget>("roomNamesGrid");
    Hands hands(window.get());
    hands.activate();
    hands.clickCell(grid, 1, 1);
    hands.type(u("文한"));  // the first key opens the editor
    expectTipLeavesEditsFree(window.get());
    const QRect gridOnScreen(grid->mapToGlobal(QPoint(0, 0)), grid->size());
    EXPECT_FALSE(shownTip()->frameGeometry().intersects(gridOnScreen));
    // Return commits 文 without the refused character; the next cell then takes 园林.
    hands.key(Qt::Key_Return);
    hands.typeIntoCell(grid, 2, 1, u("园林"));
    EXPECT_EQ(grid->item(1, 1)->text(), u("文"));
    EXPECT_EQ(grid->item(2, 1)->text(), u("园林"));
}

TEST_F(Window, BannerCaptionsLeaveEveryEditFree) {
    newDocument();
    QWidget* banner = w<QWidget>("banner");
    for (const QLabel* caption : banner->findChildren<QLabel*>()) {
        for (const QLineEdit* edit : banner->findChildren<QLineEdit*>()) {
            EXPECT_FALSE(caption->geometry().intersects(edit->geometry()))
                << caption->text().toStdString() << " covers " << edit->objectName().toStdString();
        }
    }
}

// Each of these characters takes two bytes in GBK. The first eight fill the 16 bytes, so 钱七 are
// refused key by key.
TEST_F(Window, TeacherCellsTakeSixteenBytesWhileTyping) {
    newDocument();
    const QModelIndex index = table()->model()->index(0, 2);
    table()->setCurrentIndex(index);
    table()->edit(index);
    auto* editor = table()->viewport()->findChild<QLineEdit*>();
    ASSERT_NE(editor, nullptr);
    for (QChar c : u("张三李四王五赵六钱七")) {  // typed one character at a time
        // Each key carries its text, so the editor's length limit applies to every character as it
        // comes.
        QKeyEvent key(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
        QApplication::sendEvent(editor, &key);
    }
    EXPECT_EQ(editor->text(), u("张三李四王五赵六"));
    // Moving the current index away from the cell commits the editor's text.
    table()->setCurrentIndex(table()->model()->index(1, 2));  // leaving the cell commits it
    EXPECT_EQ(cell(2, 1), u("张三李四王五赵六"));
    EXPECT_TRUE(window->document().modified);
}

TEST_F(Window, NumberAndRoomColumnsCannotBeClickedOrEdited) {
    newDocument();
    const QModelIndex before = table()->currentIndex();
    const QRect room = table()->visualRect(table()->model()->index(2, 1));
    // A double click on a room cell leaves the current cell unchanged.
    Hands(window.get()).doubleClick(table()->viewport(), room.center());
    EXPECT_EQ(table()->currentIndex(), before);
    EXPECT_FALSE(table()->model()->flags(table()->model()->index(2, 0)) & Qt::ItemIsEditable);
    EXPECT_FALSE(table()->model()->flags(table()->model()->index(2, 1)) & Qt::ItemIsEditable);
}

TEST_F(Window, QuitEndsTheProgramFromTheCover) {
    click("quitButton");
    // Quit from the cover hides the window.
    EXPECT_FALSE(window->isVisible());
}

// ---------------------------------------------------------------- counts panel

struct CountsCase {
    // Names the case, for reading the list of cases.
    const char* what;
    // Changes the panel before the checks.
    std::function<void(Window&)> act;
    // The spin values expected afterwards.
    int rooms, backup, groups;
    // backupEnabled covers both the backup spin and its tick box; changed covers both OK and
    // Restore.
    bool backupEnabled, changed;
    // The counts tip expected afterwards.
    const char* tip;
};

class CountsPanel : public Window, public ::testing::WithParamInterface<CountsCase> {};

TEST_P(CountsPanel, ClampsShowsTheTipAndEnablesTheButtons) {
    newDocument();
    const CountsCase& c = GetParam();
    c.act(*this);
    EXPECT_EQ(w<QSpinBox>("roomCountSpin")->value(), c.rooms);
    EXPECT_EQ(w<QSpinBox>("backupRoomCountSpin")->value(), c.backup);
    EXPECT_EQ(w<QSpinBox>("groupCountSpin")->value(), c.groups);
    EXPECT_EQ(w<QSpinBox>("backupRoomCountSpin")->isEnabled(), c.backupEnabled);
    EXPECT_EQ(w<QCheckBox>("backupRoomsCheck")->isChecked(), c.backupEnabled);
    EXPECT_EQ(w<QPushButton>("countsOkButton")->isEnabled(), c.changed);
    EXPECT_EQ(w<QPushButton>("countsRestoreButton")->isEnabled(), c.changed);
    EXPECT_EQ(w<QLabel>("countsTipLabel")->text(), u(c.tip));
    // The panel only edits pending values; the table keeps 37 rows until OK.
    EXPECT_EQ(rows(), 37) << "nothing reaches the table before OK";
}

void setSpin(Window& win, const char* name, int v) {
    // Goes through setValue, so the spin box's own range clamps the value, e.g. 500 rooms become
    // 200.
    win.window->findChild<QSpinBox*>(QString::fromLatin1(name))->setValue(v);
}

// Groups must lie between rooms plus backup rooms and ten more than that. With 36 rooms, 60 groups
// clamp to 46 and 3 clamp to 36. The spare count in the tip is groups − rooms − backups, e.g. 37 −
// 30 − 0 = 7.
INSTANTIATE_TEST_SUITE_P(
    Cases, CountsPanel,
    ::testing::Values(
        CountsCase{"fewer rooms keep the groups in range",
                   [](Window& w) { setSpin(w, "roomCountSpin", 30); }, 30, 0, 37, false, true,
                   "30 个考场, 另 0 个备用考场\n37 组监考, 冗余量为 7 组"},
        CountsCase{"more rooms raise the groups",
                   [](Window& w) { setSpin(w, "roomCountSpin", 40); }, 40, 0, 40, false, true,
                   "40 个考场, 另 0 个备用考场\n40 组监考, 冗余量为 0 组"},
        CountsCase{"ticking backup rooms gives one", [](Window& w) { w.click("backupRoomsCheck"); },
                   36, 1, 37, true, true, "36 个考场, 另 1 个备用考场\n37 组监考, 冗余量为 0 组"},
        CountsCase{"backup rooms raise the groups minimum",
                   [](Window& w) {
                       w.click("backupRoomsCheck");
                       setSpin(w, "backupRoomCountSpin", 5);
                   },
                   36, 5, 41, true, true, "36 个考场, 另 5 个备用考场\n41 组监考, 冗余量为 0 组"},
        CountsCase{"clearing the box drops the backup rooms",
                   [](Window& w) {
                       // Ticking and then unticking returns to the committed values, so OK and
                       // Restore stay off.
                       w.click("backupRoomsCheck");
                       w.click("backupRoomsCheck");
                   },
                   36, 0, 37, false, false, "36 个考场, 另 0 个备用考场\n37 组监考, 冗余量为 1 组"},
        CountsCase{"groups stop at ten spare", [](Window& w) { setSpin(w, "groupCountSpin", 60); },
                   36, 0, 46, false, true, "36 个考场, 另 0 个备用考场\n46 组监考, 冗余量为 10 组"},
        CountsCase{"groups cannot go below the rooms",
                   [](Window& w) { setSpin(w, "groupCountSpin", 3); }, 36, 0, 36, false, true,
                   "36 个考场, 另 0 个备用考场\n36 组监考, 冗余量为 0 组"},
        CountsCase{"rooms stop at 200", [](Window& w) { setSpin(w, "roomCountSpin", 500); }, 200, 0,
                   200, false, true, "200 个考场, 另 0 个备用考场\n200 组监考, 冗余量为 0 组"},
        CountsCase{"restore brings the committed values back",
                   [](Window& w) {
                       // Restore throws away the pending 20 rooms.
                       setSpin(w, "roomCountSpin", 20);
                       w.click("countsRestoreButton");
                   },
                   36, 0, 37, false, false,
                   "36 个考场, 另 0 个备用考场\n37 组监考, 冗余量为 1 组"}));

TEST_F(Window, CountsOkResizesAndRelabelsTheTable) {
    newDocument();
    typeName(2, 1, u("张三"));
    setSpin(*this, "roomCountSpin", 30);
    click("backupRoomsCheck");
    setSpin(*this, "backupRoomCountSpin", 2);
    setSpin(*this, "groupCountSpin", 35);
    click("countsOkButton");
    ASSERT_EQ(rows(), 35);
    // Rooms 1 to 30 run from 10081 to 10110. Rows 31 and 32 are the two backup rooms, and rows 33
    // to 35 are spare groups 1 to 3.
    EXPECT_EQ(cell(1, 30), u("第 10110 考场"));
    EXPECT_EQ(cell(1, 31), u("□备用 1 考场"));
    EXPECT_EQ(cell(1, 32), u("□备用 2 考场"));
    EXPECT_EQ(cell(1, 33), u("·监考轮空组1"));
    EXPECT_EQ(cell(1, 35), u("·监考轮空组3"));
    EXPECT_EQ(cell(2, 1), u("张三"));
    // The custom room names grid gets the new row count too.
    EXPECT_EQ(w<QTableWidget>("roomNamesGrid")->rowCount(), 35);
    EXPECT_FALSE(w<QPushButton>("countsOkButton")->isEnabled());
    EXPECT_TRUE(window->document().modified);
    EXPECT_EQ(window->document().settings.groupCount, 35);
    // The undo button is off after the counts change.
    EXPECT_FALSE(w<QToolButton>("undoButton")->isEnabled());
}

TEST_F(Window, DroppingRowsWithNamesAsksFirst) {
    newDocument();
    setSpin(*this, "groupCountSpin", 40);
    click("countsOkButton");
    ASSERT_EQ(rows(), 40);
    // A name in row 39 means going from 40 to 38 groups drops a named row.
    typeName(3, 39, u("李四"));
    setSpin(*this, "groupCountSpin", 38);

    // Cancel keeps the 40 rows and the pending 38, and OK stays enabled.
    prompter.setNextAnswer(QMessageBox::Cancel);
    click("countsOkButton");
    EXPECT_EQ(lastCaption(), u("确认删除"));
    EXPECT_EQ(prompter.messages.last().icon, QMessageBox::Warning);
    EXPECT_EQ(prompter.messages.last().defaultButton, QMessageBox::Cancel);
    EXPECT_EQ(rows(), 40);
    EXPECT_EQ(w<QSpinBox>("groupCountSpin")->value(), 38);
    EXPECT_TRUE(w<QPushButton>("countsOkButton")->isEnabled());

    prompter.setNextAnswer(QMessageBox::Ok);
    click("countsOkButton");
    EXPECT_EQ(rows(), 38);
    // Two questions so far: the cancelled one and the accepted one.
    EXPECT_EQ(prompter.messages.size(), 2);

    // Rows without names go without a question.
    setSpin(*this, "groupCountSpin", 37);
    click("countsOkButton");
    EXPECT_EQ(rows(), 37);
    EXPECT_EQ(prompter.messages.size(), 2);
}

// ---------------------------------------------------------------- numbering

TEST_F(Window, StartNumberAcceptsDigitsOnlyAndPastedTextGivesOne) {
    newDocument();
    QLineEdit* start = w<QLineEdit>("startNumberEdit");
    start->clear();
    // Letters and the minus sign are refused key by key, leaving 95.
    QTest::keyClicks(start, "9a5-");
    EXPECT_EQ(start->text(), "95");
    setSpin(*this, "roomCountSpin", 10);
    click("countsOkButton");
    // Ten rooms from 95 run to 104, so row 6 is 100. Numbers are padded to the widest one, giving
    // two spaces before 95 and one before 100.
    EXPECT_EQ(cell(1, 1), u("第  95 考场"));
    EXPECT_EQ(cell(1, 6), u("第 100 考场"));

    // Set directly to a non-digit. OK on the numbering panel turns it into 1 and relabels from
    // there.
    start->setText(u("十"));  // set from outside: neither keys nor paste give it
    openPanel(1);
    click("numberingOkButton");
    EXPECT_EQ(start->text(), "1");
    EXPECT_EQ(cell(1, 1), u("第  1 考场"));
    EXPECT_EQ(window->document().settings.startNumber, 1);
}

// Pasted text goes by the rule of typed keys, by either route of pasting:
// digits only (anything else refuses the whole paste), nine at most.
TEST_F(Window, StartNumberTakesPastedDigitsOnly) {
    newDocument();
    Hands hands(window.get());
    hands.activate();
    hands.openPanel("navigationBar", 1);
    auto* start = w<QLineEdit>("startNumberEdit");
    // The same cases go through both ways of pasting: the key and the edit menu.
    const std::pair<const char*, std::function<void()>> routes[] = {
        {"Ctrl+V", [&] { hands.key(Qt::Key_V, Qt::ControlModifier); }},
        {"menu",
         [&] { hands.chooseFromEditMenu(start, start->rect().center(), QKeySequence::Paste); }},
    };
    // Any character that is not an ASCII digit refuses the whole paste, leaving 10081. Ten digits
    // are cut to nine.
    const std::pair<const char*, const char*> cases[] = {
        {"301", "301"},
        {"3a1", "10081"},
        {"-5", "10081"},
        {" 42", "10081"},
        {"１２", "10081"},  // full-width digits
        {"1234567890", "123456789"},
    };
    for (const auto& [route, paste] : routes) {
        for (const auto& [pasted, after] : cases) {
            // Every round starts from 10081, and Ctrl+A selects it so the paste replaces the text.
            start->setText(QStringLiteral("10081"));
            hands.click(start);
            hands.key(Qt::Key_A, Qt::ControlModifier);
            QGuiApplication::clipboard()->setText(u(pasted));
            paste();
            EXPECT_EQ(start->text(), u(after)) << route << " " << pasted;
        }
    }
}

TEST_F(Window, SchoolNamesReachTheHeaderOnOk) {
    newDocument();
    w<QLineEdit>("schoolANameEdit")->setText(u("第一中学"));
    // Text in the edit alone does not reach the header; OK on panel 1 does.
    EXPECT_EQ(header(2), u("甲校监考教师"));
    openPanel(1);
    click("schoolNamesOkButton");
    EXPECT_EQ(header(2), u("第一中学"));
    EXPECT_EQ(window->document().settings.schoolAName, gbk::lit("第一中学"));
    EXPECT_TRUE(window->document().modified);
}

TEST_F(Window, CustomRoomNamesAreEditedSavedAndCancelled) {
    newDocument();
    openPanel(1);
    // Custom names switch off consecutive numbering, disable the start number and show the edit
    // button.
    click("customRoomNamesRadio");
    EXPECT_FALSE(window->document().settings.consecutiveNumbering);
    EXPECT_FALSE(w<QLineEdit>("startNumberEdit")->isEnabled());
    EXPECT_FALSE(w<QWidget>("editRoomNamesButton")->isHidden());

    click("editRoomNamesButton");
    auto* right = w<QStackedWidget>("rightPages");
    auto* grid = w<QTableWidget>("roomNamesGrid");
    // Index 1 of the right-hand stack is the grid. While it shows, the table is disabled, mark
    // buttons are off and the undo log starts empty.
    ASSERT_EQ(right->currentIndex(), 1);
    EXPECT_FALSE(table()->isEnabled());
    EXPECT_FALSE(w<QWidget>("roomNamesNotice")->isHidden());
    EXPECT_TRUE(w<QToolButton>("pasteButton")->isEnabled());
    EXPECT_FALSE(w<QToolButton>("markMaleButton")->isEnabled());
    EXPECT_FALSE(w<QToolButton>("undoButton")->isEnabled());

    // A change to the item counts as one typed step for undo.
    grid->item(0, 1)->setText(u("文史001"));  // typed into the cell
    EXPECT_TRUE(w<QToolButton>("undoButton")->isEnabled());
    click("undoButton");
    EXPECT_TRUE(grid->item(0, 1)->text().isEmpty());
    EXPECT_TRUE(w<QToolButton>("redoButton")->isEnabled());
    click("redoButton");
    EXPECT_EQ(grid->item(0, 1)->text(), u("文史001"));

    // A paste of two lines is one step.
    clipboard.setText(u("园林设计\r\n美术一\r\n"));
    grid->setCurrentCell(1, 1);
    click("pasteButton");
    EXPECT_EQ(grid->item(1, 1)->text(), u("园林设计"));
    EXPECT_EQ(grid->item(2, 1)->text(), u("美术一"));
    click("undoButton");
    EXPECT_TRUE(grid->item(1, 1)->text().isEmpty() && grid->item(2, 1)->text().isEmpty());
    click("redoButton");

    // Move row 3 up: rows 2 and 3 exchange.
    grid->setCurrentCell(2, 1);
    EXPECT_TRUE(w<QAction>("roomNamesMoveUpItem")->isEnabled());
    w<QAction>("roomNamesMoveUpItem")->trigger();
    EXPECT_EQ(grid->item(1, 1)->text(), u("美术一"));
    EXPECT_EQ(grid->item(2, 1)->text(), u("园林设计"));

    click("saveRoomNamesButton");
    EXPECT_EQ(right->currentIndex(), 0);
    EXPECT_TRUE(table()->isEnabled());
    EXPECT_TRUE(w<QWidget>("roomNamesNotice")->isHidden());
    EXPECT_TRUE(window->document().modified);
    // Saving the grid marks the document modified, but the table's labels change only on numbering
    // OK.
    EXPECT_EQ(cell(1, 1), u("第 10081 考场")) << "labels wait for OK";

    click("numberingOkButton");
    EXPECT_EQ(cell(1, 1), u("文史001"));
    EXPECT_EQ(cell(1, 2), u("美术一"));
    // Row 37 has no custom name, so its label is empty.
    EXPECT_EQ(cell(1, 37), QString()) << "an empty custom name is an empty label";

    // Cancel puts the names back and still marks the document modified.
    click("editRoomNamesButton");
    grid->item(0, 1)->setText(u("改过的名字"));
    grid->setCurrentCell(1, 1);
    click("clearButton");
    EXPECT_TRUE(grid->item(1, 1)->text().isEmpty());
    click("cancelRoomNamesButton");
    EXPECT_EQ(grid->item(0, 1)->text(), u("文史001"));
    EXPECT_EQ(grid->item(1, 1)->text(), u("美术一"));
    EXPECT_EQ(window->document().customRoomNames[0], gbk::lit("文史001"));
    EXPECT_EQ(right->currentIndex(), 0);
}

TEST_F(Window, CustomGridStartsInTheNameColumnAndEnterGoesDown) {
    newDocument();
    openPanel(1);
    click("customRoomNamesRadio");
    click("editRoomNamesButton");
    auto* grid = w<QTableWidget>("roomNamesGrid");
    // The grid opens with its current cell in the name column 1.
    ASSERT_EQ(grid->currentColumn(), 1);
    for (const char* name : {"wenshi1", "wenshi2"}) {
        // F2 opens the editor. The visible one is taken, as hidden editors may also sit in the
        // viewport.
        QTest::keyClick(grid, Qt::Key_F2);
        QLineEdit* editor = nullptr;
        for (QLineEdit* e : grid->viewport()->findChildren<QLineEdit*>()) {
            if (e->isVisible()) editor = e;
        }
        ASSERT_NE(editor, nullptr);
        editor->setText(QString::fromLatin1(name));
        QTest::keyClick(editor, Qt::Key_Return);
        // Lets the move to the next row finish before the next F2.
        QCoreApplication::processEvents();
    }
    EXPECT_EQ(grid->item(0, 1)->text(), u("wenshi1"));
    EXPECT_EQ(grid->item(1, 1)->text(), u("wenshi2"));
    // Return moved down once per name, so two names leave row 2 current.
    EXPECT_EQ(grid->currentRow(), 2);
    EXPECT_EQ(grid->currentColumn(), 1);
}

TEST_F(Window, CustomGridKeysCopyPasteAndClear) {
    newDocument();
    openPanel(1);
    click("customRoomNamesRadio");
    click("editRoomNamesButton");
    auto* grid = w<QTableWidget>("roomNamesGrid");
    grid->item(0, 1)->setText(u("文史001"));
    grid->setCurrentCell(0, 1);
    QTest::keyClick(grid, Qt::Key_C, Qt::ControlModifier);
    // Ctrl+C copies the current cell to the fake clipboard.
    EXPECT_EQ(clipboard.text(), u("文史001"));
    grid->setCurrentCell(4, 1);
    QTest::keyClick(grid, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(grid->item(4, 1)->text(), u("文史001"));
    EXPECT_TRUE(w<QToolButton>("clearButton")->isEnabled());
    QTest::keyClick(grid, Qt::Key_Delete);
    EXPECT_TRUE(grid->item(4, 1)->text().isEmpty());
    // The clear button turns off once the current cell is empty.
    EXPECT_FALSE(w<QToolButton>("clearButton")->isEnabled());
    // Typed, pasted and cleared: three steps back to the start.
    for (int i = 0; i < 3; ++i) click("undoButton");
    EXPECT_TRUE(grid->item(0, 1)->text().isEmpty());
    EXPECT_FALSE(w<QToolButton>("undoButton")->isEnabled());
}

// ---------------------------------------------------------------- saving

struct RefusedName {
    // Set into the exam name edit.
    const char* name;
    // The warning caption expected.
    const char* caption;
    // The edit's text after the refusal.
    const char* editAfter;
};

class RefusedExamName : public Window, public ::testing::WithParamInterface<RefusedName> {};

TEST_P(RefusedExamName, SaveStopsBeforeTheDialog) {
    newDocument();
    w<QLineEdit>("examNameEdit")->setText(u(GetParam().name));
    prompter.setNextAnswer(QMessageBox::Ok);
    // Panel 4 is the save panel.
    openPanel(4);
    click("saveButton");
    EXPECT_EQ(lastCaption(), u(GetParam().caption));
    EXPECT_EQ(prompter.messages.last().icon, QMessageBox::Warning);
    // The refusal comes before any file dialog, and the document gets no path.
    EXPECT_TRUE(prompter.fileDialogs.isEmpty());
    EXPECT_EQ(w<QLineEdit>("examNameEdit")->text(), u(GetParam().editAfter));
    EXPECT_TRUE(window->document().filePath.empty());
}

// Spaces around the name are trimmed in the edit, yet the name is still refused for its length. A
// half-width / or : is refused, and the text is kept.
INSTANTIATE_TEST_SUITE_P(
    Cases, RefusedExamName,
    ::testing::Values(
        RefusedName{"  期末考试 ", "考试名称长度", "期末考试"},
        RefusedName{"期末考试/初三年级", "考试名称中包含有半角标点", "期末考试/初三年级"},
        RefusedName{"期末考试:初三年级", "考试名称中包含有半角标点", "期末考试:初三年级"}));

TEST_F(Window, SavedFileReopensIdentically) {
    newDocument();
    w<QLineEdit>("examNameEdit")->setText(u("2026年 秋季期末考试"));
    w<QLineEdit>("chiefExaminerEdit")->setText(u("王主考"));
    typeName(2, 1, u("张　三"));
    typeName(3, 37, u("李四"));
    w<QLineEdit>("schoolBNameEdit")->setText(u("实验中学"));
    openPanel(1);
    click("schoolNamesOkButton");

    // The dialog's default suffix turns the chosen name into 期末.jk.
    const QString file = path("期末.jk");
    prompter.setNextFileName(path("期末"));  // the suffix comes from the dialog's default
    openPanel(4);
    click("saveButton");
    ASSERT_EQ(prompter.fileDialogs.size(), 1);
    EXPECT_EQ(prompter.fileDialogs[0].title, u("存为监考文件 (*.jk)"));
    EXPECT_TRUE(prompter.fileDialogs[0].proposedPath.endsWith(u("/2026年 秋季期末考试")));
    ASSERT_TRUE(QFileInfo::exists(file));
    const ExamDocument saved = window->document();
    EXPECT_FALSE(saved.modified);
    // The save time comes from the fixed clock.
    EXPECT_EQ(saved.settings.saveTime, formatLocalDateTime(clock.now()));
    EXPECT_FALSE(w<QPushButton>("saveButton")->isEnabled());
    EXPECT_TRUE(w<QPushButton>("saveAsButton")->isEnabled());
    EXPECT_EQ(w<QLabel>("savedFileLabel")->text(), u("文件名:期末.jk\n"));
    EXPECT_EQ(w<QLabel>("saveTimeLabel")->text(),
              u("上次存盘时间:   ") + ui::toQString(formatLocalDateTime(clock.now())));
    EXPECT_FALSE(w<QWidget>("saveDetailsPanel")->isHidden());
    // The fingerprint label is built from the roster facts, so it changes when a name changes.
    const auto fingerprintText = [](const ExamDocument& d) {
        return u("名单指纹 ") + ui::toQString(shortFingerprint(rosterFingerprint(rosterFacts(d))));
    };
    EXPECT_EQ(w<QLabel>("rosterFingerprintLabel")->text(), fingerprintText(saved));

    click("savedFileLabel");
    // Clicking the file label opens its folder through the desktop service.
    EXPECT_EQ(desktop.openedFolders, QStringList{dir.path() + "/"});

    EXPECT_FALSE(window->close());  // back to the cover, nothing to ask
    newDocument();                  // another document in between
    // A second close returns to the cover again, so the open below starts from there.
    EXPECT_FALSE(window->close());
    prompter.setNextFileName(file);
    click("openButton");
    ASSERT_EQ(window->activePage(), 1);
    const ExamDocument& reopened = window->document();
    // Settings, rows, custom names and path all match what was saved.
    EXPECT_EQ(reopened.settings, saved.settings);
    EXPECT_EQ(reopened.rows, saved.rows);
    EXPECT_EQ(reopened.customRoomNames, saved.customRoomNames);
    EXPECT_EQ(reopened.filePath, saved.filePath);
    EXPECT_FALSE(reopened.modified);
    EXPECT_EQ(cell(2, 1), u("张　三"));
    EXPECT_EQ(header(3), u("实验中学"));
    EXPECT_EQ(w<QLineEdit>("examNameEdit")->text(), u("2026年 秋季期末考试"));
    EXPECT_EQ(w<QLineEdit>("chiefExaminerEdit")->text(), u("王主考"));
    EXPECT_FALSE(w<QPushButton>("saveButton")->isEnabled());
    EXPECT_TRUE(w<QPushButton>("saveAsButton")->isEnabled());
    EXPECT_EQ(w<QLabel>("rosterFingerprintLabel")->text(), fingerprintText(saved));

    // Save on a document with a file writes without a dialog; a changed name
    // is another roster.
    typeName(2, 2, u("赵六"));
    openPanel(4);
    click("saveButton");
    // Two dialogs so far, from the first save and the open; this save added none.
    EXPECT_EQ(prompter.fileDialogs.size(), 2);
    EXPECT_FALSE(window->document().modified);
    EXPECT_EQ(w<QLabel>("rosterFingerprintLabel")->text(), fingerprintText(window->document()));
    // The changed name gives a fingerprint different from the first save's.
    EXPECT_NE(fingerprintText(window->document()), fingerprintText(saved));

    // A name with a dot in it still gets the file type.
    prompter.setNextFileName(path("2026.06 期末"));
    click("saveAsButton");
    // The dot inside the name is not taken as a file type, so .jk is still added.
    EXPECT_TRUE(QFileInfo::exists(path("2026.06 期末.jk")));
    EXPECT_EQ(QFile::decodeName(window->document().filePath.c_str()), path("2026.06 期末.jk"));
}

TEST_F(Window, FailedSavesKeepTheDocumentModified) {
    newDocument();
    w<QLineEdit>("examNameEdit")->setText(u("2026年 秋季期末考试"));
    // The sub folder exists only so that it can be removed after the first save.
    ASSERT_TRUE(QDir(dir.path()).mkdir("sub"));
    prompter.setNextFileName(path("sub/a.jk"));
    openPanel(4);
    click("saveButton");
    ASSERT_FALSE(window->document().modified);

    // The file's folder disappears: Save without the dialog fails and says so.
    ASSERT_TRUE(QDir(path("sub")).removeRecursively());
    typeName(2, 1, u("张三"));
    prompter.setNextAnswer(QMessageBox::Ok);
    click("saveButton");
    // Save without a dialog into the removed folder fails with a critical message, and the
    // document stays modified.
    EXPECT_EQ(lastCaption(), u("文件存盘失败"));
    EXPECT_EQ(prompter.messages.last().icon, QMessageBox::Critical);
    EXPECT_TRUE(window->document().modified);
    EXPECT_TRUE(w<QPushButton>("saveButton")->isEnabled());

    // Save As into a missing folder: the document keeps its file.
    prompter.setNextFileName(path("missing/b.jk"));
    prompter.setNextAnswer(QMessageBox::Ok);
    click("saveAsButton");
    EXPECT_EQ(lastCaption(), u("文件存盘失败"));
    // A failed Save As keeps the document's earlier path.
    EXPECT_EQ(QFile::decodeName(window->document().filePath.c_str()), path("sub/a.jk"));
    EXPECT_TRUE(window->document().modified);

    // A cancelled dialog hides the save details.
    click("saveAsButton");
    // No name was queued, so the dialog was cancelled and listed as unanswered. Clearing the list
    // lets TearDown pass.
    prompter.unanswered.clear();  // the cancelled dialog
    EXPECT_TRUE(w<QWidget>("saveDetailsPanel")->isHidden());
    EXPECT_TRUE(window->document().modified);
}

struct CloseCase {
    // The scripted answer to the save question.
    QMessageBox::StandardButton answer;
    // The page expected after the answer.
    int page;
    // The navigation panel expected when the page is 1.
    int panel;
};

class CloseQuestion : public Window, public ::testing::WithParamInterface<CloseCase> {};

TEST_P(CloseQuestion, AnswersDecideThePage) {
    newDocument();
    w<QLineEdit>("chiefExaminerEdit")->setText(u("王"));
    prompter.setNextAnswer(GetParam().answer);
    // close returns false for all three answers. Cancel stays on panel 0, Yes moves to save panel
    // 4 without saving, and No returns to the cover. The document stays modified in every case.
    EXPECT_FALSE(window->close());
    ASSERT_EQ(prompter.messages.size(), 1);
    const ui::MessageRequest& m = prompter.messages[0];
    EXPECT_EQ(m.caption, u("保存文件"));
    EXPECT_EQ(m.icon, QMessageBox::Question);
    EXPECT_EQ(m.buttons, QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
    EXPECT_EQ(m.defaultButton, QMessageBox::Cancel);
    EXPECT_EQ(window->activePage(), GetParam().page);
    if (GetParam().page == 1) {
        EXPECT_EQ(w<QToolBox>("navigationBar")->currentIndex(), GetParam().panel);
    }
    EXPECT_TRUE(window->document().modified);
    EXPECT_TRUE(window->isVisible());
}

INSTANTIATE_TEST_SUITE_P(Answers, CloseQuestion,
                         ::testing::Values(CloseCase{QMessageBox::Cancel, 1, 0},
                                           CloseCase{QMessageBox::Yes, 1, 4},
                                           CloseCase{QMessageBox::No, 0, 0}));

// ---------------------------------------------------------------- demos, open, help

struct DemoCase {
    const char* item;
    // The demo expected for the item.
    DemoKind kind;
    // The row count expected for the demo.
    int groups;
};

class DemoDocument : public Window, public ::testing::WithParamInterface<DemoCase> {};

TEST_P(DemoDocument, OpensFromTheCover) {
    openDemo(GetParam().item);
    ASSERT_EQ(window->activePage(), 1);
    // Each demo is written into the working folder and opened from there, as a saved, unmodified
    // document.
    const QString file = path(EditorWindow::demoFileName(GetParam().kind));
    EXPECT_TRUE(QFileInfo::exists(file));
    EXPECT_EQ(rows(), GetParam().groups);
    EXPECT_EQ(QFile::decodeName(window->document().filePath.c_str()), file);
    EXPECT_FALSE(w<QLineEdit>("examNameEdit")->text().isEmpty());
    EXPECT_FALSE(w<QLineEdit>("chiefExaminerEdit")->text().isEmpty());
    EXPECT_FALSE(window->document().settings.chiefExaminer.empty());
    // Every teacher cell of a demo is filled.
    for (int r = 1; r <= rows(); ++r)
        EXPECT_FALSE(cell(2, r).isEmpty() || cell(3, r).isEmpty()) << r;
    EXPECT_FALSE(w<QPushButton>("saveButton")->isEnabled());
    EXPECT_TRUE(w<QPushButton>("saveAsButton")->isEnabled());
    EXPECT_FALSE(w<QWidget>("saveDetailsPanel")->isHidden());
    EXPECT_EQ(w<QLabel>("saveTimeLabel")->text(), u("上次存盘时间:   2026/12/01 9:00:00"));
}

INSTANTIATE_TEST_SUITE_P(
    Shipped, DemoDocument,
    ::testing::Values(DemoCase{"cartoonDemoItem", DemoKind::Cartoon, 30},
                      DemoCase{"threeKingdomsDemoItem", DemoKind::ThreeKingdoms, 40},
                      DemoCase{"martialArtsDemoItem", DemoKind::MartialArts, 60},
                      DemoCase{"redChamberDemoItem", DemoKind::RedChamber, 120}));

TEST_F(Window, ADemoFileChangedByTheUserIsKept) {
    // The user's own copy (here: the three-kingdoms demo under the cartoon name) wins.
    openDemo("threeKingdomsDemoItem");
    ASSERT_EQ(rows(), 40);
    EXPECT_FALSE(window->close());
    // QFile::copy does not overwrite an existing file. It succeeds here because the cartoon demo
    // has not been written yet.
    ASSERT_TRUE(QFile::copy(path(EditorWindow::demoFileName(DemoKind::ThreeKingdoms)),
                            path(EditorWindow::demoFileName(DemoKind::Cartoon))));
    openDemo("cartoonDemoItem");
    // The 40 rows show that the existing file was opened, not replaced by the cartoon demo.
    EXPECT_EQ(rows(), 40);
}

TEST_F(Window, FileThatIsNotAnInvigilationFileLeavesTheCover) {
    newDocument();
    EXPECT_FALSE(window->close());
    const ExamDocument before = window->document();
    QFile f(path("notes.jk"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // A file with lines but not in the invigilation format.
    f.write("just\r\nsome\r\nnotes\r\n0011\r\n");
    f.close();
    prompter.setNextFileName(path("notes.jk"));
    prompter.setNextAnswer(QMessageBox::Ok);
    click("openButton");
    EXPECT_EQ(lastCaption(), u("文件读写错误"));
    EXPECT_EQ(prompter.messages.last().text, u("\n      该文件无法正确地被解读.     \n"));
    // Reading fails, the window stays on the cover, and the document is unchanged.
    EXPECT_EQ(window->activePage(), 0);
    EXPECT_EQ(window->document().rows, before.rows);

    // A cancelled dialog does nothing.
    click("openButton");
    // The cancelled dialog is listed as unanswered; clearing it lets TearDown pass.
    prompter.unanswered.clear();
    EXPECT_EQ(window->activePage(), 0);
}

TEST_F(Window, HelpPageIsWrittenOnceAndShownInTheBrowser) {
    click("helpButton");
    const QString help = path("help.html");
    ASSERT_TRUE(QFileInfo::exists(help));
    // The help page is written into the working folder and opened through the desktop service.
    EXPECT_EQ(desktop.openedFiles, QStringList{help});
    QFile shipped(help);
    ASSERT_TRUE(shipped.open(QIODevice::ReadOnly));
    const QString page = QString::fromUtf8(shipped.readAll());
    shipped.close();
    for (const char* task : {"新建或打开文件", "填写考试信息", "基本设置", "考场序号与两所学校",
                             "输入监考教师名单", "检查名单", "监考员配伍", "保存", "导出名单"}) {
        EXPECT_TRUE(page.contains(u(task))) << task;
    }
    EXPECT_FALSE(page.contains(QStringLiteral(".mht"))) << "a note about a file format of old";
    // The page is overwritten with other content; the next click must keep it, as the page is
    // written only when missing.
    QFile f(help);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write("mine");
    f.close();
    click("helpButton");
    QFile again(help);
    ASSERT_TRUE(again.open(QIODevice::ReadOnly));
    EXPECT_EQ(again.readAll(), "mine");
}

TEST_F(Window, AFileHandedToTheProgramAsksAboutUnsavedChangesThenOpens) {
    openDemo("threeKingdomsDemoItem");
    const QString demo = path(EditorWindow::demoFileName(DemoKind::ThreeKingdoms));
    EXPECT_FALSE(window->close());  // back to the cover
    newDocument();
    typeName(2, 1, u("王芳"));
    ASSERT_TRUE(window->document().modified);

    prompter.setNextAnswer(QMessageBox::Cancel);
    // With unsaved changes, Cancel refuses the outside file and the 37 rows stay.
    EXPECT_FALSE(window->openFileFromOutside(demo));
    EXPECT_EQ(rows(), 37);
    prompter.setNextAnswer(QMessageBox::Yes);  // go to the save panel instead
    // Yes moves to the save panel instead of opening, so the call returns false and the changes
    // remain.
    EXPECT_FALSE(window->openFileFromOutside(demo));
    EXPECT_TRUE(window->document().modified);

    prompter.setNextAnswer(QMessageBox::No);
    // No discards the changes and opens the 40-row demo.
    EXPECT_TRUE(window->openFileFromOutside(demo));
    EXPECT_EQ(rows(), 40);
    EXPECT_EQ(window->activePage(), 1);
    EXPECT_FALSE(window->document().modified);

    // From the cover nothing is asked; a file that cannot be read is reported.
    EXPECT_FALSE(window->close());
    prompter.setNextAnswer(QMessageBox::Ok);
    // From the cover no question is asked; a missing file is reported and the cover stays.
    EXPECT_FALSE(window->openFileFromOutside(path("missing.jk")));
    EXPECT_EQ(lastCaption(), u("文件读写错误"));
    EXPECT_EQ(window->activePage(), 0);
}

// The session ends, or the program is stopped, while a name is still in its editor.
TEST_F(Window, GoingAwayWithACellEditorOpenIsSafe) {
    for (const bool onCover : {false, true}) {
        // The first pass resets window, so SetUp is run again to build a new one.
        if (!window) SetUp();
        newDocument();
        window->activateWindow();
        // The editor needs an active window to take real focus.
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
        const QModelIndex first = table()->model()->index(0, 2);
        table()->setCurrentIndex(first);
        table()->edit(first);
        QLineEdit* editor = nullptr;
        for (QLineEdit* e : table()->viewport()->findChildren<QLineEdit*>()) {
            if (!e->isHidden()) editor = e;
        }
        ASSERT_NE(editor, nullptr);
        editor->setFocus();
        editor->setText(u("张三"));
        if (onCover) window->showCover();
        // The window is destroyed while the cell editor still holds uncommitted text, once from
        // the table page and once after the cover is shown.
        window.reset();
    }
}

TEST_F(Window, LosingTheFocusedControlLeavesTheExamNameAlone) {
    newDocument();
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    auto* panels = w<QToolBox>("navigationBar");
    auto* name = w<QLineEdit>("examNameEdit");
    name->setText(u("期末考试"));
    // Panel 2 holds the focused button. Switching to panel 4 hides it, and focus must go to the
    // table, not the exam name edit.
    panels->setCurrentIndex(2);
    w<QWidget>("findDuplicatesButton")->setFocus();
    ASSERT_TRUE(w<QWidget>("findDuplicatesButton")->hasFocus());
    panels->setCurrentIndex(4);
    EXPECT_FALSE(name->hasFocus());
    EXPECT_TRUE(table()->hasFocus());

    // The same when the duplicate report goes away with its focused button.
    openPanel(2);
    click("findDuplicatesButton");
    w<QWidget>("duplicatesBackButton")->setFocus();
    // Going back hides the report's focused button; focus again goes to the table.
    click("duplicatesBackButton");
    EXPECT_FALSE(name->hasFocus());
    EXPECT_TRUE(table()->hasFocus());

    // And when a move disables its own button.
    panels->setCurrentIndex(2);
    typeName(2, 1, u("张三"));
    table()->setCurrentIndex(table()->model()->index(0, 2));
    auto* right = w<QWidget>("moveRightButton");
    ASSERT_TRUE(right->isEnabled());
    right->setFocus();
    // Moving 张三 fills school B's cell and disables the focused move button, which sends focus to
    // the table.
    click("moveRightButton");
    ASSERT_EQ(cell(3, 1), u("张三"));
    ASSERT_FALSE(right->isEnabled());
    EXPECT_FALSE(name->hasFocus());
    EXPECT_TRUE(table()->hasFocus());
}

}  // namespace
}  // namespace orvane::rosterpad
