// Journeys through the editor as a clerk makes them: clicks at the controls'
// places and typed keys through several commands, then save, close, reopen in
// a fresh window and compare everything that was typed.

#include <gtest/gtest.h>

#include <QFile>
#include <QLineEdit>
#include <QStackedWidget>
#include <QTableView>
#include <QTableWidget>
#include <QToolBox>
#include <QToolButton>
#include <vector>

#include "shared/gbk.h"
#include "tests/shell/journey_driver.h"
#include "tests/shell/window_fixture.h"
#include "ui_common/qt_text.h"

namespace orvane::rosterpad {
namespace {

using namespace editor_test;

// Converts a UTF-8 literal with gbk::lit, so that expected values can be compared with the
// document's strings, which are held in that form.
std::string g(const char* utf8) {
    return gbk::lit(utf8);
}

// Adds a Hands driver to the window fixture. Hands is built on one window, so it has to be rebuilt
// whenever window is replaced.
class Journey : public Window {
  public:
    void SetUp() override {
        Window::SetUp();
        // The driver can only be made after Window::SetUp, because the window it drives does not
        // exist before then.
        hands = std::make_unique<Hands>(window.get());
        hands->activate();
    }

    // Closes the window as the user does (main page, then cover) and opens the
    // file in a new one.
    void reopenInFreshWindow(const QString& file) {
        // The first close only leaves the main page for the cover and returns false. The assertion
        // checks that no question was asked on the way out. Only the second close really closes
        // the window.
        EXPECT_FALSE(window->close());
        ASSERT_EQ(window->activePage(), 0) << "closing asked a question";
        EXPECT_TRUE(window->close());
        // Assigning the new window destroys the closed one, so hands is rebuilt right after,
        // before any further click. The new window gets the same fake services and temporary
        // folder as before.
        window = std::make_unique<EditorWindow>(
            EditorServices{prompter, desktop, screen, clipboard, clock, seeds, dir.path()});
        window->show();
        hands = std::make_unique<Hands>(window.get());
        hands->activate();
        // The name has to be queued before openButton is clicked, so that the open dialog answers
        // with it.
        prompter.setNextFileName(file);
        hands->click("openButton");
        ASSERT_EQ(window->activePage(), 1);
        hands->activate();
    }

    // Page 1 is the editor page. Reaching it means the demo item was really opened.
    void openDemo(const char* item) {
        hands->click("demoButton");
        hands->click(item);
        ASSERT_EQ(window->activePage(), 1);
        hands->activate();
    }

    // Both teacher columns, names and marks.
    std::vector<GroupRow> teachers() { return window->document().rows; }
    // n must not be larger than the number of custom names. The two iterators are not checked.
    std::vector<std::string> firstCustomNames(std::size_t n) {
        const auto& names = window->document().customRoomNames;
        return {names.begin(), names.begin() + static_cast<std::ptrdiff_t>(n)};
    }

    QTableWidget* customGrid() { return w<QTableWidget>("roomNamesGrid"); }
    // Panel 4 of the navigation bar holds saveButton. For a document without a path, the caller
    // must queue a file name first.
    void saveFromPanel() {
        hands->openPanel("navigationBar", 4);
        hands->click("saveButton");
    }

    std::unique_ptr<Hands> hands;
};

TEST_F(Journey, NewDocumentTypedMarkedUndoneSavedAndReopened) {
    hands->click("newButton");
    ASSERT_EQ(window->activePage(), 1);
    hands->activate();

    hands->click("examNameEdit");
    hands->type(u("2026年秋季期末考试"));
    // The right half of the chief examiner's edit, next to the deputy's caption.
    auto* chief = w<QLineEdit>("chiefExaminerEdit");
    hands->click(chief, {chief->width() - 6, chief->height() / 2});
    hands->type(u("王主考"));
    hands->click("deputyExaminersEdit");
    hands->type(u("李副主考 赵副主考"));

    // Going by the checks below, Enter moves to the next row and leaves its cell current. The
    // first key then opens that cell's editor. So 李四 lands in row 1, column 2, and 赵六 in row 1,
    // column 3.
    hands->typeIntoCell(table(), 0, 2, u("张三"));
    hands->type(u("李四"));
    hands->key(Qt::Key_Return);
    hands->typeIntoCell(table(), 0, 3, u("王五"));
    hands->type(u("赵六"));
    hands->key(Qt::Key_Return);
    // Each mark button marks the cell that was clicked just before it: row 0, column 2 becomes
    // female and row 1, column 3 becomes male.
    hands->clickCell(table(), 0, 2);
    hands->click("markFemaleButton");
    hands->clickCell(table(), 1, 3);
    hands->click("markMaleButton");
    hands->typeIntoCell(table(), 2, 2, u("钱七"));

    // Undo takes back the last name typed, and only that; redo brings it back.
    const std::vector<GroupRow> typed = teachers();
    hands->click("undoButton");
    EXPECT_EQ(cell(2, 3), QString());
    EXPECT_EQ(cell(2, 1), u("张三"));
    EXPECT_EQ(cell(3, 2), u("赵六"));
    hands->click("redoButton");
    EXPECT_EQ(teachers(), typed);
    // Twice back and twice forward is the same table too.
    hands->click("undoButton");
    hands->click("undoButton");
    hands->click("redoButton");
    hands->click("redoButton");
    EXPECT_EQ(teachers(), typed);

    // A cell editor still open when the user clicks into the banner.
    hands->clickCell(table(), 3, 3);
    hands->type(u("孙八"));
    auto* deputy = w<QLineEdit>("deputyExaminersEdit");
    hands->click(deputy, {deputy->width() - 6, deputy->height() / 2});
    hands->type(u("等"));

    const QString file = path("journey.jk");
    prompter.setNextFileName(file);
    saveFromPanel();
    ASSERT_FALSE(window->document().modified);

    // The expected document is a fresh document with only the typed fields set. The custom room
    // names are therefore those of a new document.
    ExamDocument expected = orvane::newDocument();
    expected.settings.examName = g("2026年秋季期末考试");
    expected.settings.chiefExaminer = g("王主考");
    expected.settings.deputyChiefExaminers = g("李副主考 赵副主考等");
    expected.rows[0].teacherA = {g("张三"), SexMark::Female};
    expected.rows[1].teacherA = {g("李四"), SexMark::Unmarked};
    expected.rows[2].teacherA = {g("钱七"), SexMark::Unmarked};
    expected.rows[0].teacherB = {g("王五"), SexMark::Unmarked};
    expected.rows[1].teacherB = {g("赵六"), SexMark::Male};
    expected.rows[3].teacherB = {g("孙八"), SexMark::Unmarked};

    // reopenInFreshWindow stops at its own ASSERTs by returning from the helper.
    // ASSERT_NO_FATAL_FAILURE ends the test as well.
    ASSERT_NO_FATAL_FAILURE(reopenInFreshWindow(file));
    const ExamDocument& reopened = window->document();
    // The save time is stamped at save, so it is taken from the reopened file instead of being
    // predicted.
    expected.settings.saveTime = reopened.settings.saveTime;
    EXPECT_EQ(reopened.settings, expected.settings);
    EXPECT_EQ(reopened.rows, expected.rows);
    EXPECT_EQ(reopened.customRoomNames, expected.customRoomNames);
}

TEST_F(Journey, DemoWithCustomRoomNamesKeepsThemThroughBothNumberings) {
    ASSERT_NO_FATAL_FAILURE(openDemo("threeKingdomsDemoItem"));
    const ExamDocument demo = window->document();

    auto* chief = w<QLineEdit>("chiefExaminerEdit");
    hands->click(chief, {chief->width() - 6, chief->height() / 2});
    hands->type(u("甲"));

    hands->openPanel("navigationBar", 1);
    auto* start = w<QLineEdit>("startNumberEdit");
    hands->click(start, {start->width() - 4, start->height() / 2});
    // The click at the right end puts the caret after the last character. Then one backspace per
    // character empties the edit before 2001 is typed.
    for (qsizetype i = start->text().size(); i > 0; --i) hands->key(Qt::Key_Backspace);
    hands->type(u("2001"));
    hands->click("numberingOkButton");
    hands->click("customRoomNamesRadio");
    hands->click("editRoomNamesButton");
    // Index 1 of rightPages is the custom room names page that editRoomNamesButton opens.
    ASSERT_EQ(w<QStackedWidget>("rightPages")->currentIndex(), 1);

    hands->typeIntoCell(customGrid(), 0, 1, u("文史001"));
    hands->type(u("园林设计"));
    hands->key(Qt::Key_Return);
    hands->type(u("美术一"));
    hands->key(Qt::Key_Return);
    // The fourth name was never typed and stays empty. It shows that the three Enters moved down
    // by exactly one row each.
    const std::vector<std::string> typed{g("文史001"), g("园林设计"), g("美术一"), ""};
    ASSERT_EQ(firstCustomNames(4), typed);

    // Move the third name up, take the move back and do it again.
    hands->chooseFromCellMenu(customGrid(), 2, 1, "roomNamesMenu", "roomNamesMoveUpItem");
    const std::vector<std::string> moved{g("文史001"), g("美术一"), g("园林设计"), ""};
    EXPECT_EQ(firstCustomNames(4), moved);
    hands->click("undoButton");
    EXPECT_EQ(firstCustomNames(4), typed);
    hands->click("redoButton");
    EXPECT_EQ(firstCustomNames(4), moved);
    hands->click("undoButton");
    hands->click("undoButton");
    hands->click("redoButton");
    hands->click("redoButton");
    EXPECT_EQ(firstCustomNames(4), moved);
    // The grid must show the document's order after undo and redo, not only the document itself.
    for (int row = 0; row < 4; ++row) {
        EXPECT_EQ(customGrid()->item(row, 1)->text(),
                  ui::toQString(moved[static_cast<std::size_t>(row)]));
    }

    hands->click("saveRoomNamesButton");
    // Only after the names page is saved and the numbering confirmed does the table use them. The
    // second room, cell(1, 2), then shows the moved second name 美术一.
    hands->click("numberingOkButton");
    EXPECT_EQ(cell(1, 2), u("美术一"));
    saveFromPanel();
    ASSERT_FALSE(window->document().modified);
    // A demo already has a path, so the save panel writes there without a dialog. The reopen uses
    // that same path.
    const QString file = QFile::decodeName(window->document().filePath.c_str());

    ASSERT_NO_FATAL_FAILURE(reopenInFreshWindow(file));
    {
        const ExamSettings& s = window->document().settings;
        EXPECT_FALSE(s.consecutiveNumbering);
        EXPECT_EQ(s.startNumber, 2001);
        // The click at the edit's right end puts 甲 after the demo's own chief examiner name.
        EXPECT_EQ(s.chiefExaminer, demo.settings.chiefExaminer + g("甲"));
        EXPECT_EQ(firstCustomNames(4), moved);
        EXPECT_EQ(window->document().rows.size(), demo.rows.size());
        for (std::size_t i = 0; i < demo.rows.size(); ++i) {
            EXPECT_EQ(window->document().rows[i].teacherA, demo.rows[i].teacherA);
            EXPECT_EQ(window->document().rows[i].teacherB, demo.rows[i].teacherB);
        }
        EXPECT_EQ(w<QLineEdit>("startNumberEdit")->text(), u("2001"));
    }

    // Back to consecutive numbers: the custom names are kept for later.
    hands->openPanel("navigationBar", 1);
    hands->click("consecutiveNumbersRadio");
    hands->click("numberingOkButton");
    // With consecutive numbering from 2001, the first room is named from the start number.
    EXPECT_EQ(cell(1, 1), u("第 2001 考场"));
    saveFromPanel();
    ASSERT_FALSE(window->document().modified);

    ASSERT_NO_FATAL_FAILURE(reopenInFreshWindow(file));
    EXPECT_TRUE(window->document().settings.consecutiveNumbering);
    EXPECT_EQ(window->document().settings.startNumber, 2001);
    // The custom names survive a save and reopen while consecutive numbering is on.
    EXPECT_EQ(firstCustomNames(4), moved);
    // Switching back shows them again.
    hands->openPanel("navigationBar", 1);
    hands->click("customRoomNamesRadio");
    hands->click("numberingOkButton");
    EXPECT_EQ(cell(1, 1), u("文史001"));
}

TEST_F(Journey, ClosingWithEditsStillOpenAsksAndSavesThem) {
    ASSERT_NO_FATAL_FAILURE(openDemo("cartoonDemoItem"));
    ASSERT_FALSE(window->document().modified);
    const QString file = QFile::decodeName(window->document().filePath.c_str());

    // A name typed, its editor still open.
    hands->clickCell(table(), 0, 2);
    hands->type(u("张三"));
    prompter.setNextAnswer(QMessageBox::Yes);
    // Answering Yes does not save at once. The window stays on page 1 with the save panel (index
    // 4) open, and the user saves from there.
    EXPECT_FALSE(window->close());
    ASSERT_EQ(lastCaption(), u("保存文件"));
    EXPECT_EQ(window->activePage(), 1);
    EXPECT_EQ(w<QToolBox>("navigationBar")->currentIndex(), 4);
    hands->click("saveButton");
    EXPECT_FALSE(window->document().modified);

    // Room names typed on their page, the last one still in its editor.
    hands->openPanel("navigationBar", 1);
    hands->click("customRoomNamesRadio");
    hands->click("editRoomNamesButton");
    hands->typeIntoCell(customGrid(), 0, 1, u("文史001"));
    hands->type(u("园林"));
    // Counting the questions first checks that this close asks exactly one more.
    const int questions = static_cast<int>(prompter.messages.size());
    prompter.setNextAnswer(QMessageBox::Yes);
    EXPECT_FALSE(window->close());
    ASSERT_EQ(prompter.messages.size(), questions + 1);
    EXPECT_EQ(lastCaption(), u("保存文件"));
    EXPECT_EQ(w<QStackedWidget>("rightPages")->currentIndex(), 0) << "the save panel shows";
    EXPECT_EQ(w<QToolBox>("navigationBar")->currentIndex(), 4);
    hands->click("saveButton");
    EXPECT_FALSE(window->document().modified);

    ASSERT_NO_FATAL_FAILURE(reopenInFreshWindow(file));
    EXPECT_EQ(cell(2, 1), u("张三"));
    EXPECT_FALSE(window->document().settings.consecutiveNumbering);
    // The third name is empty because 园林 was left in the open editor of row 1 and nothing was
    // typed in row 2.
    EXPECT_EQ(firstCustomNames(3), (std::vector<std::string>{g("文史001"), g("园林"), ""}));
}

// School names and a start number typed without pressing 确定 are kept by the
// close question's save, as they are by a save from the panel.
TEST_F(Journey, SettingsTypedWithoutConfirmingAreSaved) {
    ASSERT_NO_FATAL_FAILURE(openDemo("cartoonDemoItem"));
    const QString file = QFile::decodeName(window->document().filePath.c_str());
    hands->openPanel("navigationBar", 1);
    hands->click("schoolANameEdit");
    // Ctrl+A selects the whole school name, so the typed text replaces it.
    hands->key(Qt::Key_A, Qt::ControlModifier);
    hands->type(u("第一中学"));
    hands->click("startNumberEdit");
    hands->key(Qt::Key_End);
    // End and then nine backspaces clear the start number, as long as its text has at most nine
    // characters.
    for (int i = 0; i < 9; ++i) hands->key(Qt::Key_Backspace);
    hands->type(QStringLiteral("301"));

    prompter.setNextAnswer(QMessageBox::Yes);
    EXPECT_FALSE(window->close());
    ASSERT_EQ(lastCaption(), u("保存文件"));
    hands->click("saveButton");
    EXPECT_FALSE(window->document().modified);

    ASSERT_NO_FATAL_FAILURE(reopenInFreshWindow(file));
    EXPECT_EQ(window->document().settings.schoolAName, g("第一中学"));
    EXPECT_EQ(window->document().settings.startNumber, 301);
}

TEST_F(Journey, EveryArrangementToolCanBeUndoneAndRedone) {
    ASSERT_NO_FATAL_FAILURE(openDemo("threeKingdomsDemoItem"));
    hands->openPanel("navigationBar", 3);
    hands->clickCell(table(), 0, 2);  // the tools act on school A
    // The arrangement remembered here is what restoreMemoryButton brings back last. Because the
    // sorts and shuffles changed the table before that, the restore is a real change.
    hands->click("rememberButton");

    struct Step {
        const char* radio;  // chosen before the run, or null
        const char* button;
    };
    const Step steps[] = {
        {nullptr, "sortAscendingButton"},
        {nullptr, "sortDescendingButton"},
        {"oppositeSexPairsRadio", "runRandomToolButton"},
        {"sameSexShuffleRadio", "runRandomToolButton"},
        {nullptr, "restoreMemoryButton"},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.button);
        if (step.radio) hands->click(step.radio);
        const std::vector<GroupRow> before = teachers();
        // Restoring asks a question first. It is answered with Ok before the click.
        if (QLatin1String(step.button) == QLatin1String("restoreMemoryButton")) {
            prompter.setNextAnswer(QMessageBox::Ok);
        }
        hands->click(step.button);
        const std::vector<GroupRow> after = teachers();
        // Without a change, the undo and redo checks that follow would prove nothing.
        ASSERT_NE(after, before) << "the tool changed nothing";
        ASSERT_TRUE(w<QToolButton>("undoButton")->isEnabled());
        hands->click("undoButton");
        EXPECT_EQ(teachers(), before);
        hands->click("redoButton");
        EXPECT_EQ(teachers(), after);
        // A school A cell is clicked again before the next step, so each tool acts on school A.
        hands->clickCell(table(), 0, 2);
    }
}

TEST_F(Journey, PinyinSortReadsSurnamesAsSurnamesAndTheOrderIsSaved) {
    hands->click("newButton");
    ASSERT_EQ(window->activePage(), 1);
    hands->activate();
    hands->click("examNameEdit");
    hands->type(u("2026年秋季期末考试"));
    // Typed in the everyday order of the characters: 陈 chén, 单 dān, 曾 céng.
    hands->typeIntoCell(table(), 0, 2, u("陈静"));
    hands->type(u("单丽"));
    hands->key(Qt::Key_Return);
    hands->type(u("曾国"));
    hands->key(Qt::Key_Return);
    hands->type(u("张伟"));
    hands->key(Qt::Key_Return);

    hands->openPanel("navigationBar", 3);
    hands->clickCell(table(), 0, 2);
    hands->click("sortRegardlessRadio");
    hands->click("sortDescendingButton");
    // Descending by surname: 张 Zhāng, 曾 Zēng, 单 Shàn, 陈 Chén, then the empty cells.
    const std::vector<QString> expected = {u("张伟"), u("曾国"), u("单丽"), u("陈静"), QString()};
    // Rows are counted from 1 here. The fifth row was never typed and sorts after the four names.
    for (int row = 1; row <= 5; ++row) EXPECT_EQ(cell(2, row), expected[row - 1]) << row;

    const QString file = path("surnames.jk");
    prompter.setNextFileName(file);
    saveFromPanel();
    ASSERT_FALSE(window->document().modified);
    ASSERT_NO_FATAL_FAILURE(reopenInFreshWindow(file));
    // The sorted order, not the typed one, must come back from the file.
    for (int row = 1; row <= 5; ++row) EXPECT_EQ(cell(2, row), expected[row - 1]) << row;
}

}  // namespace
}  // namespace orvane::rosterpad
