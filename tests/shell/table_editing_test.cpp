// Editing the invigilator table in the window: keys inside and outside the
// in-place editor, undo and redo, marks through the clipboard, spreadsheet
// paste, enabled states, statistics and search.

#include <gtest/gtest.h>

#include <QAbstractItemModelTester>
#include <QAction>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QPushButton>
#include <QSpinBox>
#include <QTableView>
#include <QTableWidget>
#include <QTest>
#include <QToolButton>
#include <functional>

#include "rosterpad/table/clipboard_text.h"
#include "tests/shell/window_fixture.h"

namespace orvane::rosterpad {
namespace {

using namespace editor_test;

// The tests compare cell colours against these: kBlue after markMaleButton, kRed after
// markFemaleButton, and kBlack for a cell left unmarked or pasted as plain text.
const QColor kBlue(0, 0, 255), kRed(255, 53, 7), kBlack(0, 0, 0);

// Adds helpers to the Window fixture that take table coordinates, column first and rows counted
// from 1, as the tests' cell() and typeName() calls do.
class TableWindow : public Window {
  public:
    // Converts to the model's order and base: index(3, 5) becomes model row 4, column 3, so row 1
    // of the table is model row 0.
    QModelIndex index(int column, int row) { return table()->model()->index(row - 1, column); }
    // Selects a block in table coordinates as the user would, cursor bottom-right.
    void select(int left, int top, int right, int bottom) {
        // Setting the current index with NoUpdate moves the cursor without touching the selection;
        // ClearAndSelect then replaces any earlier block, so the enabled states are computed for
        // exactly this block.
        QItemSelectionModel* sm = table()->selectionModel();
        sm->setCurrentIndex(index(right, bottom), QItemSelectionModel::NoUpdate);
        sm->select(QItemSelection(index(left, top), index(right, bottom)),
                   QItemSelectionModel::ClearAndSelect);
    }
    // A one-cell selection, with the cursor on that cell.
    void select(int column, int row) { select(column, row, column, row); }
    // Reads the brush of ForegroundRole, which the tests compare with kBlue, kRed and kBlack.
    QColor colour(int column, int row) {
        return index(column, row).data(Qt::ForegroundRole).value<QBrush>().color();
    }
    // Selecting the single cell first makes the clicked button act on that cell alone.
    void mark(int column, int row, const char* button) {
        select(column, row);
        click(button);
    }
    QString label(const char* name) { return w<QLabel>(name)->text(); }
    // Popup items are actions, not widgets, so an action of that name is looked for first; toolbar
    // and panel buttons fall through to the widget lookup.
    bool enabled(const char* name) {
        if (auto* a = window->findChild<QAction*>(QLatin1String(name))) return a->isEnabled();
        return w<QWidget>(name)->isEnabled();
    }
    QLineEdit* openEditor(int column, int row) {
        // Editors closed earlier are only deleted through posted DeferredDelete events; flushing
        // them keeps a stale editor from being returned below.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);  // closed editors
        table()->setCurrentIndex(index(column, row));
        table()->edit(index(column, row));
        // Returns the first visible line edit in the viewport, or nullptr when edit() opened none.
        for (QLineEdit* e : table()->viewport()->findChildren<QLineEdit*>()) {
            if (!e->isHidden()) return e;
        }
        return nullptr;
    }
};

// Outside the in-place editor, Ctrl+C, Ctrl+V, Ctrl+X and Del act on whole cells and go through
// the undo history.
TEST_F(TableWindow, KeysOutsideTheEditorRunTheCommands) {
    newDocument();
    typeName(2, 1, u("张三"));
    typeName(2, 2, u("李四"));
    select(2, 1, 2, 2);
    // The two selected rows reach the clipboard as two lines joined by CR LF.
    QTest::keyClick(table(), Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(clipboard.text(), u("张三\r\n李四"));
    // Copying adds no undo step, so this undo takes back the second typed name; redo restores it,
    // and the block is selected again for the paste below.
    click("undoButton");
    EXPECT_EQ(cell(2, 2), QString()) << "copy records nothing: undo takes back the last name";
    click("redoButton");
    select(2, 1, 2, 2);

    select(3, 5);
    // A two-line clipboard pasted at (3, 5) fills that cell and the one below it, (3, 6).
    QTest::keyClick(table(), Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(cell(3, 5), u("张三"));
    EXPECT_EQ(cell(3, 6), u("李四"));

    select(2, 1);
    QTest::keyClick(table(), Qt::Key_X, Qt::ControlModifier);
    EXPECT_EQ(cell(2, 1), QString());
    EXPECT_EQ(clipboard.text(), u("张三"));

    select(3, 5);
    // Only the selected cell is cleared; clearButton then turns off because the selection holds no
    // name.
    QTest::keyClick(table(), Qt::Key_Delete);
    EXPECT_EQ(cell(3, 5), QString());
    EXPECT_EQ(cell(3, 6), u("李四"));
    EXPECT_FALSE(w<QToolButton>("clearButton")->isEnabled());
    EXPECT_FALSE(table()->viewport()->findChild<QLineEdit*>()) << "Del opens no editor";

    // The room column offers nothing: Ctrl+C there leaves the clipboard alone.
    select(1, 2);
    // Ctrl+C on the room column copies nothing, so the clipboard still holds the name cut above.
    QTest::keyClick(table(), Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(clipboard.text(), u("张三"));
    EXPECT_TRUE(window->document().modified);
}

// Inside an open editor, keys change only the editor's text until it commits, except a paste of
// several lines, which goes to the table.
TEST_F(TableWindow, KeysInsideTheEditorEditTheTextUnlessSeveralLinesArePasted) {
    newDocument();
    typeName(3, 6, u("李四"));
    typeName(3, 7, u("赵六"));
    QLineEdit* editor = openEditor(3, 6);
    ASSERT_NE(editor, nullptr);
    editor->setCursorPosition(0);
    // Del at position 0 drops the first character in the editor; the cell keeps its value because
    // nothing has been committed.
    QTest::keyClick(editor, Qt::Key_Delete);
    EXPECT_EQ(editor->text(), u("四"));
    EXPECT_EQ(cell(3, 6), u("李四")) << "Del edits the text only";
    editor->selectAll();
    QTest::keyClick(editor, Qt::Key_X, Qt::ControlModifier);
    EXPECT_EQ(cell(3, 7), u("赵六")) << "Ctrl+X cuts the editor's text, not cells";

    // A character without a GBK form is refused as it is typed.
    QKeyEvent emoji(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, u("😀"));
    // The emoji arrives as a text key event, the way an input method delivers it; it is refused,
    // so the editor stays empty after the cut above.
    QApplication::sendEvent(editor, &emoji);
    EXPECT_EQ(editor->text(), QString());

    clipboard.setText(u("王五"));  // one line: the editor's own paste
    // A one-line clipboard is pasted into the editor's text, so neither cell changes.
    QTest::keyClick(editor, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(cell(3, 7), u("赵六"));
    EXPECT_EQ(cell(3, 6), u("李四"));

    clipboard.setText(u("王五\r\n钱七\r\n"));  // several lines: the table paste
    // A multi-line clipboard starts a table paste at the editor's cell, filling (3, 6) and (3, 7),
    // and records an undo step.
    QTest::keyClick(editor, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(cell(3, 6), u("王五"));
    EXPECT_EQ(cell(3, 7), u("钱七"));
    EXPECT_TRUE(w<QToolButton>("undoButton")->isEnabled());
}

TEST_F(TableWindow, EnterKeepsTheTypedNameAndGoesDown) {
    newDocument();
    select(2, 3);
    // Typing a name into the selected cell enables marking without moving the selection.
    typeName(2, 3, u("李强"));
    EXPECT_TRUE(w<QToolButton>("markMaleButton")->isEnabled())
        << "a typed name can be marked at once";
    QLineEdit* editor = openEditor(2, 4);
    ASSERT_NE(editor, nullptr);
    // One key event per character, each carrying its text, as an input method would send it.
    for (QChar c : u("王芳")) {  // typed one character at a time
        QKeyEvent key(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
        QApplication::sendEvent(editor, &key);
    }
    QTest::keyClick(editor, Qt::Key_Return);
    // The commit is handled after the Return key, so pending events must run before the cell is
    // read.
    QCoreApplication::processEvents();  // the editor commits after handling the key
    EXPECT_EQ(cell(2, 4), u("王芳"));
    EXPECT_EQ(table()->currentIndex(), index(2, 5));
    // Two names in column 2, rows 3 and 4, give school A a total of 2.
    EXPECT_EQ(label("schoolATotalLabel"), u("甲校教师 2 位:")) << "counted at once";
}

// Each typed name, mark and paste is one undo step, and undo and redo restore the names, colours,
// counts and cursor with it.
TEST_F(TableWindow, UndoAndRedoStepThroughRecordedChanges) {
    newDocument();
    typeName(2, 1, u("张三"));  // a step of its own
    mark(2, 1, "markMaleButton");
    ASSERT_TRUE(w<QToolButton>("undoButton")->isEnabled());
    clipboard.setText(u("李四\r\n王五"));
    select(3, 2);
    click("pasteButton");
    // Both pasted names land in column 3, so school B's count is 2.
    EXPECT_EQ(label("schoolBTotalLabel"), u("乙校教师 2 位:"));

    click("undoButton");
    EXPECT_EQ(cell(3, 2), QString());
    EXPECT_EQ(cell(3, 3), QString());
    EXPECT_EQ(colour(2, 1), kBlue);
    EXPECT_EQ(label("schoolBTotalLabel"), u("乙校教师 0 位:")) << "counts follow undo";
    // Undo puts the cursor back where the undone paste was made.
    EXPECT_EQ(table()->currentIndex(), index(3, 2)) << "the selection of the undone paste";
    EXPECT_TRUE(w<QToolButton>("undoButton")->isEnabled());
    EXPECT_TRUE(w<QToolButton>("redoButton")->isEnabled());

    click("undoButton");
    EXPECT_EQ(cell(2, 1), u("张三"));
    EXPECT_EQ(colour(2, 1), kBlack) << "the mark came after the name";
    click("undoButton");
    EXPECT_EQ(cell(2, 1), QString()) << "the typed name is a step too";
    EXPECT_FALSE(w<QToolButton>("undoButton")->isEnabled());

    click("redoButton");
    click("redoButton");
    EXPECT_EQ(cell(2, 1), u("张三"));
    EXPECT_EQ(colour(2, 1), kBlue);
    EXPECT_TRUE(w<QToolButton>("redoButton")->isEnabled());

    // A new change inside the history drops what could have been redone.
    select(2, 1);
    // Clearing after two redos, while the paste could still be redone, drops that redo; undoing
    // the clear brings back the name, and the paste stays undone.
    click("clearButton");
    EXPECT_FALSE(w<QToolButton>("redoButton")->isEnabled());
    click("undoButton");
    EXPECT_EQ(cell(2, 1), u("张三"));
    EXPECT_EQ(cell(3, 2), QString());
    EXPECT_EQ(header(2), u("甲校监考教师"));
    EXPECT_TRUE(w<QPushButton>("saveButton")->isEnabled());
}

// Copy puts the marks on the clipboard in their own format next to the text; a paste restores
// colours only when that format is there.
TEST_F(TableWindow, CopiedMarksTravelWithTheTextOnly) {
    newDocument();
    typeName(2, 1, u("张三"));
    typeName(2, 2, u("李芳"));
    mark(2, 1, "markMaleButton");
    mark(2, 2, "markFemaleButton");
    select(2, 1, 2, 2);
    click("copyButton");
    const QMimeData* data = clipboard.mimeData();
    ASSERT_NE(data, nullptr);
    // The marks format is what carries the colours; plain text with the same names below arrives
    // black.
    EXPECT_TRUE(data->hasFormat(QString::fromLatin1(table::kMarksMimeType.data())));

    select(3, 1);
    ASSERT_TRUE(w<QToolButton>("pasteButton")->isEnabled());
    click("pasteButton");
    EXPECT_EQ(cell(3, 1), u("张三"));
    EXPECT_EQ(colour(3, 1), kBlue);
    EXPECT_EQ(colour(3, 2), kRed);

    // The same names typed in a text editor arrive unmarked.
    clipboard.setText(u("张三\r\n李芳"));
    select(3, 4);
    click("pasteButton");
    EXPECT_EQ(cell(3, 5), u("李芳"));
    EXPECT_EQ(colour(3, 4), kBlack);
    EXPECT_EQ(colour(3, 5), kBlack);
}

// Tab separates columns and CR LF separates rows; a quoted field with a doubled quote pastes as
// one quote, so "钱""七" becomes 钱"七.
TEST_F(TableWindow, SpreadsheetBlockPastesAndRefusesCellsOutsideGbk) {
    newDocument();
    typeName(2, 2, u("原来的"));
    select(2, 1);
    // Copied in a spreadsheet; the window then becomes active again.
    clipboard.setText(u("王芳\t李强\r\n😀张\t陈静\r\n赵六\t\"钱\"\"七\"\r\n"));
    // The paste button reflects the clipboard only once the window receives ActivationChange, so
    // it stays off until that event is sent.
    ASSERT_FALSE(w<QToolButton>("pasteButton")->isEnabled());
    QEvent activation(QEvent::ActivationChange);
    QApplication::sendEvent(window.get(), &activation);
    prompter.setNextAnswer(QMessageBox::Ok);
    // The emoji cell is refused with a single warning and keeps 原来的; the other five cells are
    // pasted, three names per school.
    click("pasteButton");
    EXPECT_EQ(cell(2, 1), u("王芳"));
    EXPECT_EQ(cell(3, 1), u("李强"));
    EXPECT_EQ(cell(2, 2), u("原来的")) << "the refused cell stays as it was";
    EXPECT_EQ(cell(3, 2), u("陈静"));
    EXPECT_EQ(cell(3, 3), u("钱\"七"));
    ASSERT_EQ(prompter.messages.size(), 1);
    EXPECT_EQ(lastCaption(), u("粘贴"));
    EXPECT_EQ(prompter.messages.last().icon, QMessageBox::Warning);
    EXPECT_TRUE(prompter.messages.last().text.contains(u("😀")));
    EXPECT_EQ(label("schoolATotalLabel"), u("甲校教师 3 位:"));
    EXPECT_EQ(label("schoolBTotalLabel"), u("乙校教师 3 位:"));

    // A block of two columns with its top-left in column 3 keeps only the first field.
    clipboard.setText(u("甲\t乙\r\n"));
    // Column 3 is the last name column, so the second field of a block starting there is dropped
    // rather than wrapped.
    select(3, 10);
    click("pasteButton");
    EXPECT_EQ(cell(3, 10), u("甲"));
    EXPECT_EQ(cell(2, 10), QString());
}

TEST_F(TableWindow, RoomNamePasteRefusesLinesOutsideGbk) {
    newDocument();
    openPanel(1);
    click("customRoomNamesRadio");
    click("editRoomNamesButton");
    auto* grid = w<QTableWidget>("roomNamesGrid");
    grid->setCurrentCell(0, 1);
    clipboard.setText(u("文史😀\r\n园林设计\r\n"));
    prompter.setNextAnswer(QMessageBox::Ok);
    // In the room-name grid, the line with the emoji is refused and its row stays empty; the whole
    // paste is one undo step.
    click("pasteButton");
    EXPECT_EQ(grid->item(0, 1)->text(), QString());
    EXPECT_EQ(grid->item(1, 1)->text(), u("园林设计"));
    EXPECT_EQ(lastCaption(), u("粘贴"));
    click("undoButton");
    EXPECT_EQ(grid->item(1, 1)->text(), QString()) << "one step";
}

// The model keeps Qt's rules (row counts, indexes, the signals around a
// reset or a change) through typing, marks, cut, undo and new group counts.
TEST_F(TableWindow, TheTableModelKeepsQtsRulesThroughTheCommands) {
    // Fatal mode stops at the first broken model rule, checking every signal the later commands
    // emit.
    QAbstractItemModelTester tester(table()->model(),
                                    QAbstractItemModelTester::FailureReportingMode::Fatal);
    newDocument();
    typeName(2, 1, u("张三"));
    typeName(3, 2, u("李芳"));
    mark(2, 1, "markMaleButton");
    select(2, 1, 3, 2);
    click("cutButton");
    click("undoButton");
    // Raising the group count to 40 and then lowering it to 38 removes only empty rows, so the
    // name in row 1 survives.
    w<QSpinBox>("groupCountSpin")->setValue(40);
    click("countsOkButton");
    EXPECT_EQ(table()->model()->rowCount(), 40);
    w<QSpinBox>("groupCountSpin")->setValue(38);
    click("countsOkButton");
    EXPECT_EQ(table()->model()->rowCount(), 38);
    EXPECT_EQ(index(2, 1).data().toString(), u("张三"));
}

TEST_F(TableWindow, TheCellMenuListsItsCommandsInOrder) {
    QStringList names;
    // Recurses into submenus and skips separators, so the expected list is the menu's flattened
    // order.
    std::function<void(const QMenu*)> walk = [&](const QMenu* menu) {
        for (const QAction* a : menu->actions()) {
            if (a->menu()) {
                walk(a->menu());
            } else if (!a->isSeparator()) {
                names << a->objectName();
            }
        }
    };
    walk(w<QMenu>("tableMenu"));
    EXPECT_EQ(names, QStringList({"markFemaleItem", "markMaleItem", "unmarkItem", "moveUpAction",
                                  "moveDownAction", "moveLeftAction", "moveRightAction",
                                  "cutAction", "copyAction", "pasteAction", "clearAction"}));
}

// One parameterised case: a selection block, whether the clipboard holds text, and the expected
// button states and sort target.
struct StatesCase {
    const char* what;
    int left, top, right, bottom;
    bool clipboardText;
    // cutButton copyButton pasteButton markMaleButton markFemaleButton unmarkButton
    // clearButton moveUpButton moveDownButton moveLeftButton moveRightButton sortAscendingButton
    const char* flags;
    // The expected text of pinyinSortTargetLabel for this selection.
    const char* target;
};

class SelectionStates : public TableWindow, public ::testing::WithParamInterface<StatesCase> {};

TEST_P(SelectionStates, FollowTheSelection) {
    const StatesCase& c = GetParam();
    newDocument();
    typeName(2, 1, u("张三"));
    typeName(2, 2, u("李芳"));
    typeName(3, 1, u("王五"));
    typeName(3, 2, u("赵丽"));
    mark(2, 1, "markMaleButton");
    mark(2, 2, "markFemaleButton");
    mark(3, 2, "markFemaleButton");
    // Putting text on the clipboard is what enables pasteButton in these cases.
    if (c.clipboardText) clipboard.setText(u("x"));
    select(c.left, c.top, c.right, c.bottom);
    QString flags;
    for (const char* name :
         {"cutButton", "copyButton", "pasteButton", "markMaleButton", "markFemaleButton",
          "unmarkButton", "clearButton", "moveUpButton", "moveDownButton", "moveLeftButton",
          "moveRightButton", "sortAscendingButton"}) {
        flags += enabled(name) ? '1' : '0';
    }
    EXPECT_EQ(flags, QString::fromLatin1(c.flags));
    EXPECT_EQ(label("pinyinSortTargetLabel"), u(c.target));
    // The popup items mirror their buttons.
    EXPECT_EQ(enabled("markMaleItem"), enabled("markMaleButton"));
    EXPECT_EQ(enabled("pasteAction"), enabled("pasteButton"));
    EXPECT_EQ(enabled("clearAction"), enabled("clearButton"));
    EXPECT_EQ(enabled("moveLeftAction"), enabled("moveLeftButton"));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SelectionStates,
    ::testing::Values(
        StatesCase{"empty cell of column 2", 2, 3, 2, 3, false, "110000011011", "作用于:甲校"},
        StatesCase{"male and female", 2, 1, 2, 2, true, "111111101011", "作用于:甲校"},
        StatesCase{"all female", 3, 2, 3, 2, false, "110101111101", "作用于:乙校"},
        StatesCase{"both columns", 2, 1, 3, 1, false, "110111101001", "作用于:甲校、乙校"},
        StatesCase{"last row of column 3", 3, 37, 3, 37, true, "111000010101", "作用于:乙校"},
        StatesCase{"room column", 1, 3, 1, 3, true, "000000000000", "光标未在监考员列"}),
    [](const auto& test) {
        std::string name;
        // Builds the test name from the description, with '_' for each other character: "all
        // female" becomes all_female.
        for (const char* p = test.param.what; *p; ++p) name += std::isalnum(*p) ? *p : '_';
        return name;
    });

TEST_F(TableWindow, MarksMovesAndCountsKeepTheStatisticsRight) {
    newDocument();
    // Five names in column 2, rows 1 to 5.
    for (int r = 1; r <= 5; ++r) typeName(2, r, u("教师") + QString::number(r));
    select(2, 1, 2, 2);
    click("markMaleButton");
    // Once both selected names are male, markMaleButton turns off because there is nothing left to
    // mark male.
    EXPECT_FALSE(w<QToolButton>("markMaleButton")->isEnabled());
    EXPECT_TRUE(w<QToolButton>("markFemaleButton")->isEnabled());
    mark(2, 3, "markFemaleButton");
    // Two male, one female and two unmarked make up the five teachers of school A.
    EXPECT_EQ(label("schoolATotalLabel"), u("甲校教师 5 位:"));
    EXPECT_EQ(label("schoolAMaleLabel"), u("其中男教师 2 位"));
    EXPECT_EQ(label("schoolAFemaleLabel"), u("其中女教师 1 位"));
    EXPECT_EQ(label("schoolAUnmarkedLabel"), u("未标明性别 2 位"));

    // Move right: rows 1 and 2 go to school B, marks and counts with them.
    openPanel(2);
    select(2, 1, 2, 2);
    // After moving right, the names are in column 3, the last name column, so moveRight turns off
    // and moveLeft turns on.
    click("moveRightButton");
    EXPECT_EQ(cell(3, 1), u("教师1"));
    EXPECT_EQ(colour(3, 2), kBlue);
    EXPECT_EQ(label("schoolATotalLabel"), u("甲校教师 3 位:"));
    EXPECT_EQ(label("schoolBMaleLabel"), u("其中男教师 2 位"));
    EXPECT_TRUE(w<QPushButton>("moveLeftButton")->isEnabled());
    EXPECT_FALSE(w<QPushButton>("moveRightButton")->isEnabled());

    // Move up with rows 3 to 5 of column 2: row 2 (now empty) goes to row 5.
    select(2, 3, 2, 5);
    // Shifting rows 3 to 5 up by one moves the empty row 2 to row 5; the selection follows the
    // block to rows 2 to 4.
    click("moveUpButton");
    EXPECT_EQ(cell(2, 2), u("教师3"));
    EXPECT_EQ(cell(2, 4), u("教师5"));
    EXPECT_EQ(cell(2, 5), QString());
    EXPECT_EQ(colour(2, 2), kRed);
    EXPECT_TRUE(table()->selectionModel()->isSelected(index(2, 2)));
    EXPECT_FALSE(table()->selectionModel()->isSelected(index(2, 5)));

    // Lowering the group count drops rows with names: the counts follow.
    typeName(3, 37, u("末尾"));
    // Row 37 holds 末尾, so going down to 36 rows drops it once the prompt is answered Ok; school B
    // falls from 3 to 2, and the undo history is emptied.
    w<QSpinBox>("groupCountSpin")->setValue(36);
    prompter.setNextAnswer(QMessageBox::Ok);
    openPanel(0);
    click("countsOkButton");
    EXPECT_EQ(label("schoolBTotalLabel"), u("乙校教师 2 位:"));
    EXPECT_FALSE(w<QToolButton>("undoButton")->isEnabled());
}

TEST_F(TableWindow, SearchFindsWhileTypingAndWrapsAround) {
    newDocument();
    typeName(2, 3, u("张三"));
    typeName(3, 10, u("老张"));
    typeName(2, 20, u("Zhang"));
    select(3, 30);
    // Typing in the search box selects the first match, (2, 3), even though the cursor started at
    // (3, 30).
    w<QLineEdit>("searchEdit")->insert(u("张"));  // as typed
    EXPECT_EQ(table()->currentIndex(), index(2, 3));
    EXPECT_TRUE(w<QPushButton>("searchClearButton")->isEnabled());
    click("searchDownButton");
    EXPECT_EQ(table()->currentIndex(), index(3, 10));
    // With no further match the cursor stays put, and only the next press starts again from the
    // first match.
    click("searchDownButton");
    EXPECT_EQ(table()->currentIndex(), index(3, 10)) << "nothing further: the cursor stays";
    click("searchDownButton");
    EXPECT_EQ(table()->currentIndex(), index(2, 3)) << "and the next press starts again";
    // Going up from the first match finds nothing above it, so the cursor stays.
    click("searchUpButton");
    EXPECT_EQ(table()->currentIndex(), index(2, 3));

    // The search ignores case for Latin letters, so zHA matches Zhang at (2, 20).
    w<QLineEdit>("searchEdit")->setText(u("zHA"));
    EXPECT_EQ(table()->currentIndex(), index(2, 20)) << "Latin letters ignore case";
    click("searchClearButton");
    EXPECT_EQ(w<QLineEdit>("searchEdit")->text(), QString());
    EXPECT_FALSE(w<QPushButton>("searchClearButton")->isEnabled());
}

}  // namespace
}  // namespace orvane::rosterpad
