// Files that are not what they seem: a link to a file on a USB stick, a
// read-only file, counts at the ends of int. Driven as a user would.

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <climits>

#include "rosterpad/document/jk_file.h"
#include "shared/atomic_file.h"
#include "tests/shell/window_fixture.h"

namespace orvane::rosterpad {
namespace {

using namespace editor_test;

QByteArray bytesOf(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

TEST_F(Window, SaveWritesThroughALinkAndRefusesAReadOnlyFile) {
    ASSERT_TRUE(QDir(dir.path()).mkdir("stick"));
    const QString onStick = path("stick/exam.jk");
    const QString link = path("exam.jk");

    newDocument();
    w<QLineEdit>("examNameEdit")->setText(u("2026年 秋季期末考试"));
    typeName(2, 1, u("张三"));
    prompter.setNextFileName(onStick);
    openPanel(4);
    click("saveButton");
    ASSERT_TRUE(QFileInfo::exists(onStick));
    ASSERT_TRUE(QFile::link(onStick, link));
    EXPECT_FALSE(window->close());

    // Opened through the link, edited and saved: the file on the stick changes.
    prompter.setNextFileName(link);
    click("openButton");
    ASSERT_EQ(window->activePage(), 1);
    typeName(3, 2, u("李四"));
    QTest::keyClicks(w<QLineEdit>("chiefExaminerEdit"), QStringLiteral("Wang"));
    openPanel(4);
    click("saveButton");
    EXPECT_TRUE(prompter.messages.isEmpty());
    EXPECT_FALSE(window->document().modified);
    EXPECT_TRUE(QFileInfo(link).isSymLink());
    EXPECT_FALSE(window->close());

    prompter.setNextFileName(onStick);
    click("openButton");
    ASSERT_EQ(window->activePage(), 1);
    EXPECT_EQ(cell(2, 1), u("张三"));
    EXPECT_EQ(cell(3, 2), u("李四"));
    EXPECT_EQ(w<QLineEdit>("examNameEdit")->text(), u("2026年 秋季期末考试"));
    EXPECT_EQ(w<QLineEdit>("chiefExaminerEdit")->text(), QStringLiteral("Wang"));

    // Made read-only: Save says why, the file stays as it was, the document
    // stays modified.
    ASSERT_EQ(::chmod(QFile::encodeName(onStick).constData(), 0444), 0);
    const QByteArray before = bytesOf(onStick);
    typeName(2, 3, u("赵六"));
    prompter.setNextAnswer(QMessageBox::Ok);
    openPanel(4);
    click("saveButton");
    ASSERT_FALSE(prompter.messages.isEmpty());
    EXPECT_EQ(lastCaption(), u("文件存盘失败"));
    EXPECT_TRUE(prompter.messages.last().text.contains(u("只读")))
        << prompter.messages.last().text.toStdString();
    EXPECT_EQ(bytesOf(onStick), before);
    EXPECT_TRUE(window->document().modified);
    EXPECT_TRUE(w<QPushButton>("saveButton")->isEnabled());
    EXPECT_EQ(QDir(path("stick")).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
              QStringList{u("exam.jk")});
}

// A file with the largest backup room count: the rows after the rooms are
// backup rooms (no count wraps around into idle groups), and the counts panel
// shows what its controls can hold, with no negative redundancy.
TEST_F(Window, HugeBackupRoomCountFromAFileNeitherWrapsNorShowsNegativeCounts) {
    ExamDocument doc = orvane::newDocument();
    doc.settings.backupRoomCount = INT_MAX;
    const QString file = path("huge.jk");
    ASSERT_FALSE(writeJkFile(doc, QFile::encodeName(file).toStdString(), "t"));

    prompter.setNextFileName(file);
    click("openButton");
    ASSERT_EQ(window->activePage(), 1);
    EXPECT_EQ(cell(1, 36), u("第 10116 考场"));
    EXPECT_EQ(cell(1, 37), u("□备用 1 考场"));
    const QString tip = w<QLabel>("countsTipLabel")->text();
    EXPECT_FALSE(tip.contains(QLatin1Char('-'))) << tip.toStdString();
    EXPECT_TRUE(tip.contains(u("另 10 个备用考场"))) << tip.toStdString();
}

}  // namespace
}  // namespace orvane::rosterpad
