// What a user types or pastes comes back from the saved file: characters the
// file cannot hold are refused or dropped where they enter, Save As asks
// before it replaces a file, and labels show file names and times as text.

#include <gtest/gtest.h>

#include <QClipboard>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <QTextDocument>
#include <QTimer>
#include <QToolBox>
#include <QToolTip>

#include "rosterpad/document/jk_file.h"
#include "tests/shell/journey_driver.h"
#include "tests/shell/window_fixture.h"
#include "ui_common/prompter.h"
#include "ui_common/qt_text.h"

namespace orvane::rosterpad {
namespace {

using namespace editor_test;

const QString kNul(QChar(0));

class SavedInput : public Window {
  public:
    void SetUp() override {
        Window::SetUp();
        Hands(window.get()).activate();
    }

    // Clicks into an edit where it shows, as a user does, and types at its end
    // (over all of its text when replacing), one character, not one UTF-16
    // unit, per key.
    void typeInto(QLineEdit* edit, const QString& text, bool replacing = false) {
        Hands(window.get()).click(edit);
        ASSERT_TRUE(edit->hasFocus())
            << "the click did not land in " << edit->objectName().toStdString();
        if (replacing) {
            QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
        } else {
            QTest::keyClick(edit, Qt::Key_End);
        }
        for (char32_t c : text.toUcs4()) {
            QKeyEvent key(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier,
                          QString::fromUcs4(&c, 1));
            QApplication::sendEvent(edit, &key);
        }
    }
    void typeInto(const char* name, const QString& text) { typeInto(w<QLineEdit>(name), text); }
    // Pastes text from the system clipboard into an edit with Ctrl+V.
    void pasteInto(QWidget* edit, const QString& text) {
        QGuiApplication::clipboard()->setText(text);
        QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
    }
    QString text(const char* name) { return w<QLineEdit>(name)->text(); }
    void saveTo(const QString& file) {
        prompter.setNextFileName(file);
        openPanel(4);
        click("saveButton");
    }
    void reopen(const QString& file) {
        EXPECT_FALSE(window->close());  // back to the cover
        prompter.setNextFileName(file);
        click("openButton");
        ASSERT_EQ(window->activePage(), 1);
    }
};

TEST_F(SavedInput, TypedAndPastedTextComesBackFromTheFile) {
    newDocument();
    // Characters without a GBK form are refused where they are typed, with the
    // tooltip the table's cells show.
    typeInto("examNameEdit", u("2026年秋季😀期末考试"));
    EXPECT_EQ(text("examNameEdit"), u("2026年秋季期末考试"));
    EXPECT_TRUE(QToolTip::text().contains(u("无法保存的字符：😀")))
        << QToolTip::text().toStdString();
    typeInto("chiefExaminerEdit", u("王😀主考"));
    typeInto("deputyExaminersEdit", u("李副한主考"));
    EXPECT_EQ(text("chiefExaminerEdit"), u("王主考"));
    EXPECT_EQ(text("deputyExaminersEdit"), u("李副主考"));
    // Control characters in pasted text are dropped; a NUL would not survive saving.
    pasteInto(w<QLineEdit>("deputyExaminersEdit"), u("、赵") + kNul + u("六\t"));
    EXPECT_EQ(text("deputyExaminersEdit"), u("李副主考、赵六"));

    openPanel(1);
    QLineEdit* schoolA = w<QLineEdit>("schoolANameEdit");
    typeInto(schoolA, u("实验😀中学"), true);
    EXPECT_EQ(schoolA->text(), u("实验中学"));
    pasteInto(schoolA, kNul + u("一部"));
    EXPECT_EQ(schoolA->text(), u("实验中学一部"));
    click("schoolNamesOkButton");

    // Cells: a block pasted from elsewhere, then a name typed in place.
    clipboard.setText(u("王") + kNul + u("五\t李") + QChar(1) + u("四\r\n"));
    Hands hands(window.get());
    hands.clickCell(table(), 0, 2);
    QTest::keyClick(table(), Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(cell(2, 1), u("王五"));
    EXPECT_EQ(cell(3, 1), u("李四"));
    hands.doubleClick(table()->viewport(), hands.cellPoint(table(), 1, 2));
    auto* editor = table()->viewport()->findChild<QLineEdit*>();
    ASSERT_NE(editor, nullptr);
    typeInto(editor, u("赵😀"));
    pasteInto(editor, u("六") + kNul);
    QTest::keyClick(editor, Qt::Key_Return);
    QCoreApplication::processEvents();
    EXPECT_EQ(cell(2, 2), u("赵六"));

    const QString file = path("期末.jk");
    saveTo(file);
    ASSERT_TRUE(QFileInfo::exists(file));
    const ExamDocument saved = window->document();
    reopen(file);
    const ExamDocument& reopened = window->document();
    EXPECT_EQ(reopened.settings, saved.settings);
    EXPECT_EQ(reopened.rows, saved.rows);
    EXPECT_EQ(text("examNameEdit"), u("2026年秋季期末考试"));
    EXPECT_EQ(text("chiefExaminerEdit"), u("王主考"));
    EXPECT_EQ(text("deputyExaminersEdit"), u("李副主考、赵六"));
    EXPECT_EQ(text("schoolANameEdit"), u("实验中学一部"));
    EXPECT_EQ(header(2), u("实验中学一部"));
    EXPECT_EQ(cell(2, 1), u("王五"));
    EXPECT_EQ(cell(3, 1), u("李四"));
    EXPECT_EQ(cell(2, 2), u("赵六"));
}

TEST_F(SavedInput, SaveAsAsksBeforeReplacingAFile) {
    newDocument();
    typeInto("examNameEdit", u("2026年秋季期末考试"));
    saveTo(path("a.jk"));
    ASSERT_EQ(QFile::decodeName(window->document().filePath.c_str()), path("a.jk"));

    // A file of the name chosen (the dialog's name gets its type first).
    const QString other = path("<h1>B.jk");
    {
        QFile f(other);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("keep");
    }
    typeName(2, 1, u("张三"));

    // No: back to the dialog; cancelling it keeps everything.
    prompter.setNextFileName(path("<h1>B"));
    prompter.setNextAnswer(QMessageBox::No);
    prompter.setNextFileName(QString());
    click("saveAsButton");
    prompter.unanswered.clear();  // the cancelled dialog
    ASSERT_EQ(prompter.messages.size(), 1);
    const ui::MessageRequest question = prompter.messages.last();
    EXPECT_EQ(question.caption, u("确认另存为"));
    EXPECT_TRUE(question.text.contains(u("<h1>B.jk")));
    EXPECT_TRUE(question.text.contains(u("文件已存在，要替换它吗？")));
    EXPECT_EQ(question.buttons, QMessageBox::Yes | QMessageBox::No);
    EXPECT_EQ(question.defaultButton, QMessageBox::No);
    ASSERT_EQ(prompter.fileDialogs.size(), 3);
    EXPECT_EQ(prompter.fileDialogs[2].proposedPath, other) << "the dialog comes back at the name";
    QFile kept(other);
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    EXPECT_EQ(kept.readAll(), "keep");
    EXPECT_EQ(QFile::decodeName(window->document().filePath.c_str()), path("a.jk"));
    EXPECT_TRUE(window->document().modified);

    // Yes: replaced.
    prompter.setNextFileName(other);
    prompter.setNextAnswer(QMessageBox::Yes);
    click("saveAsButton");
    EXPECT_EQ(QFile::decodeName(window->document().filePath.c_str()), other);
    EXPECT_FALSE(window->document().modified);
    const auto written = readJkFile(QFile::encodeName(other).toStdString(), 10081);
    ASSERT_TRUE(std::holds_alternative<ExamDocument>(written));
    EXPECT_EQ(std::get<ExamDocument>(written).teacher(1, 2).name, ui::toGbk(u("张三")).bytes);

    // A name that looks like markup is shown as it is.
    auto* name = w<QLabel>("savedFileLabel");
    EXPECT_EQ(name->text(), u("文件名:<h1>B.jk\n"));
    EXPECT_EQ(name->textFormat(), Qt::PlainText);
    QTextDocument hint;
    hint.setHtml(name->toolTip());
    EXPECT_TRUE(hint.toPlainText().contains(u("<h1>B.jk"))) << name->toolTip().toStdString();
    EXPECT_EQ(w<QLabel>("saveTimeLabel")->textFormat(), Qt::PlainText);
}

TEST(Prompter, MessageBoxesShowTheirTextAsItIs) {
    ui::QtPrompter prompter;
    Qt::TextFormat format = Qt::AutoText;
    QTimer::singleShot(0, [&format] {
        for (QWidget* top : QApplication::topLevelWidgets()) {
            if (auto* box = qobject_cast<QMessageBox*>(top); box && box->isVisible()) {
                format = box->textFormat();
                box->done(QMessageBox::No);
            }
        }
    });
    prompter.message(nullptr,
                     {QMessageBox::Warning, QStringLiteral("x"), QStringLiteral("<h1>B.jk</h1>"),
                      QMessageBox::Yes | QMessageBox::No, QMessageBox::No});
    EXPECT_EQ(format, Qt::PlainText);
}

}  // namespace
}  // namespace orvane::rosterpad
