// The window as the program builds it: the cover first, the main page right
// after the first paint, or at once when a command needs it before that.

#include <QFile>
#include <QLineEdit>
#include <QPushButton>

#include "rosterpad/document/jk_file.h"
#include "tests/shell/window_fixture.h"

namespace orvane::rosterpad::editor_test {
namespace {

class DeferredWindow : public Window {
  public:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        EditorServices services{prompter, desktop, screen, clipboard, clock, seeds, dir.path()};
        services.deferMainPage = true;
        window = std::make_unique<EditorWindow>(services);
    }
    int tables() {
        return window->findChildren<QTableView*>(QStringLiteral("invigilatorTable")).size();
    }
};

TEST_F(DeferredWindow, BuildsTheMainPageOnceRightAfterTheFirstPaint) {
    EXPECT_FALSE(window->mainPageBuilt());
    EXPECT_EQ(tables(), 0);
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    EXPECT_EQ(window->activePage(), 0);
    ASSERT_TRUE(QTest::qWaitFor([&] { return window->mainPageBuilt(); }));
    EXPECT_EQ(tables(), 1);
    EXPECT_EQ(window->activePage(), 0);  // the cover stays
    EXPECT_EQ(window->size(), QSize(592, 322));
    window->ensureMainPage();
    EXPECT_EQ(tables(), 1);
    newDocument();
    EXPECT_EQ(rows(), 37);
}

// Commands that lead to the main page before it was built: each builds it first.
struct EarlyCommand {
    const char* name;
    std::function<void(DeferredWindow&)> run;
    int rows;
};

class EarlyCommands : public DeferredWindow, public ::testing::WithParamInterface<EarlyCommand> {};

TEST_P(EarlyCommands, BuildTheMainPageFirst) {
    GetParam().run(*this);
    ASSERT_EQ(window->activePage(), 1);
    EXPECT_EQ(tables(), 1);
    EXPECT_EQ(rows(), GetParam().rows);
    EXPECT_FALSE(window->document().modified);
    // The banner edits work as on a page built at start.
    w<QLineEdit>("examNameEdit")->setText(u("期末考试"));
    EXPECT_TRUE(window->document().modified);
    EXPECT_TRUE(w<QPushButton>("saveButton")->isEnabled());
}

INSTANTIATE_TEST_SUITE_P(
    FromTheCover, EarlyCommands,
    ::testing::Values(
        // Clicks that reach the cover's controls before it was ever painted:
        // straight to the control, since nothing shows on the screen yet.
        EarlyCommand{
            "New",
            [](DeferredWindow& w) { QTest::mouseClick(w.w<QWidget>("newButton"), Qt::LeftButton); },
            37},
        EarlyCommand{"Demo",
                     [](DeferredWindow& w) {
                         QTest::mouseClick(w.w<QWidget>("threeKingdomsDemoItem"), Qt::LeftButton);
                     },
                     40},
        EarlyCommand{"FileFromOutside",
                     [](DeferredWindow& w) {
                         // A file named on the command line, opened before the first
                         // paint.
                         ExamDocument doc = newDocument();
                         const QString file = w.path(QStringLiteral("given.jk"));
                         ASSERT_FALSE(writeJkFile(doc, QFile::encodeName(file).toStdString(),
                                                  "2026/12/01 9:00:00"));
                         ASSERT_TRUE(w.window->openFileFromOutside(file));
                     },
                     37}),
    [](const auto& test) { return std::string(test.param.name); });

}  // namespace
}  // namespace orvane::rosterpad::editor_test
