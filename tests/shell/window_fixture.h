/*
 * Builds a fresh editor window for each test from fake services: a scripted prompter, a recording
 * desktop, a fixed screen, a memory clipboard, a fixed clock, counted seeds and a recording sheet
 * preview, with a temporary folder as the working folder. Tests drive it through controls found by
 * object name, as a user would, and read cells with rows counted from 1. TearDown fails a test if
 * the window asked the prompter something the test gave no answer for. Replacing window destroys
 * the old one, since it is held by unique_ptr.
 */
#pragma once
// The editor's window with fake services, driven through its controls' names.

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

#include "rosterpad/shell/editor_window.h"
#include "shared/gbk.h"
#include "shared/local_time.h"
#include "shared/random.h"
#include "tests/support/fixed_clock.h"
#include "tests/support/seed_list.h"
#include "ui_common/desktop.h"
#include "ui_common/scripted_prompter.h"
#include "ui_common/sheet_preview.h"

namespace orvane {

// Failures name the teachers in readable text. Every test of the window sees
// this, so that the program holds one printer of a row.
inline void PrintTo(const GroupRow& row, std::ostream* os) {
    // Male prints as M, Female as F, and any other mark prints nothing.
    auto mark = [](SexMark m) {
        return m == SexMark::Male ? "M" : m == SexMark::Female ? "F" : "";
    };
    *os << row.groupNumber << ":" << gbk::toUtf8(row.teacherA.name) << mark(row.teacherA.mark)
        << "|" << gbk::toUtf8(row.teacherB.name) << mark(row.teacherB.mark);
}

}  // namespace orvane

namespace orvane::rosterpad::editor_test {

// Test sources hold UTF-8 literals, so every expected text goes through here.
inline QString u(const char* utf8) {
    return QString::fromUtf8(utf8);
}

using test_support::FixedClock;

// Printing without a dialog: the sheets the window asked to show.
class RecordingSheetPreview : public ui::SheetPreview {
  public:
    // Keeps a copy of every sheet the window asks to show, in order.
    void show(QWidget*, const sheet::Sheet& sheet) override { shown.push_back(sheet); }
    std::vector<sheet::Sheet> shown;
};

class Window : public ::testing::Test {
  public:
    // A 1024 by 768 screen by default; a subclass passes another size to test the layout.
    explicit Window(QSize screenSize = {1024, 768}) : screen(screenSize) {}

    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        window = std::make_unique<EditorWindow>(EditorServices{
            prompter, desktop, screen, clipboard, clock, seeds, dir.path(), false, &sheetPreview});
        window->show();
    }

    void TearDown() override {
        // A request with no scripted answer is listed in unanswered. A test that expects one
        // clears the list itself.
        EXPECT_TRUE(prompter.unanswered.isEmpty())
            << "unanswered: " << prompter.unanswered.join(", ").toStdString();
    }

    template <typename T>
    T* w(const char* name) {
        // A missing control adds a failure and returns null, so a wrong name is reported, not
        // silently skipped.
        T* p = window->findChild<T*>(QString::fromLatin1(name));
        if (!p) ADD_FAILURE() << "no control " << name;
        return p;
    }
    // A real mouse event goes through Qt, so a disabled button ignores the click as it would for a
    // user.
    void click(const char* name) { QTest::mouseClick(w<QAbstractButton>(name), Qt::LeftButton); }
    void clickItem(const char* name) { QTest::mouseClick(w<QWidget>(name), Qt::LeftButton); }

    QTableView* table() { return w<QTableView>("invigilatorTable"); }
    int rows() { return table()->model()->rowCount(); }
    // Table coordinates: column 0..3, row 1..G.
    QString cell(int column, int row) {
        return table()->model()->index(row - 1, column).data().toString();
    }
    void typeName(int column, int row, const QString& name) {
        // Sets the model directly, bypassing the cell editor and its limits while typing.
        table()->model()->setData(table()->model()->index(row - 1, column), name);
    }
    QString header(int column) {
        return table()->model()->headerData(column, Qt::Horizontal).toString();
    }
    QString lastCaption() {
        return prompter.messages.isEmpty() ? QString() : prompter.messages.last().caption;
    }
    QString path(const QString& name) { return dir.path() + "/" + name; }

    void newDocument() {
        click("newButton");
        // Page 1 is the editor; page 0 is the cover.
        ASSERT_EQ(window->activePage(), 1);
    }

    QTemporaryDir dir;
    ui::ScriptedPrompter prompter;
    ui::RecordingDesktop desktop;
    ui::FixedScreen screen;
    ui::MemoryClipboard clipboard;
    FixedClock clock{1796000000};
    test_support::SeedList seeds;  // 1, 2, 3, ... for the random tools
    RecordingSheetPreview sheetPreview;
    std::unique_ptr<EditorWindow> window;
};

}  // namespace orvane::rosterpad::editor_test
