// hallshow's help page opens in the browser from the cover and from the
// workspace, always as the program carries it.

#include "hallshow/shell/help_page.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "shared/atomic_file.h"
#include "tests/hallshow/show_window_test_support.h"
#include "tests/hallshow_core/show_test_files.h"

namespace orvane::hallshow {
namespace {

struct HelpFolder {
    QTemporaryDir dir;
    QString path() const { return dir.path() + QLatin1Char('/'); }
    QString page() const { return dir.filePath(QLatin1String(kHelpPageFileName)); }
    QString jkFile() const {
        const QString p = dir.filePath(QStringLiteral("a.jk"));
        EXPECT_FALSE(defaultFileWriter().write(QFile::encodeName(p).toStdString(),
                                               testing::jkBytes(testing::iniLines(3, 1, 6))));
        return p;
    }
    QString readPage() const {
        QFile f(page());
        return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
    }
};

TEST(HelpPage, OpensFromTheCoverAndTheWorkspaceReplacingAnOlderPage) {
    HelpFolder folder;
    {
        testing::OpenedWindow cover(folder.path(), QString());  // Open cancelled
        ASSERT_EQ(cover.pageName(), QStringLiteral("coverPage"));
        cover.click("helpButton");
        EXPECT_EQ(cover.desktop.openedFiles, QStringList{folder.page()});
        EXPECT_TRUE(cover.prompter.messages.isEmpty());
    }
    // The page written from the cover is kept as the reference: the workspace must write the same
    // text again over the older page.
    const QString page = folder.readPage();
    for (const char* topic : {"考试当天", "放映屏幕", "hallshow --show", "幻灯片的设置",
                              "音乐文件夹", "文件被拒绝时"}) {
        EXPECT_TRUE(page.contains(QString::fromUtf8(topic))) << topic;
    }

    // The folder copy is replaced with different text, so the final equality shows the page was
    // written again and not merely reopened.
    QFile old(folder.page());
    ASSERT_TRUE(old.open(QIODevice::WriteOnly | QIODevice::Truncate));
    old.write("<p>an older page</p>");
    old.close();
    testing::OpenedWindow workspace(folder.path(), folder.jkFile());
    ASSERT_EQ(workspace.pageName(), QStringLiteral("workspacePage"));
    workspace.click("workspaceHelpButton");
    EXPECT_EQ(workspace.desktop.openedFiles, QStringList{folder.page()});
    EXPECT_EQ(folder.readPage(), page);
}

TEST(HelpPage, APageThatCannotBeWrittenIsReportedAndNotOpened) {
    HelpFolder folder;
    // A directory under the page's own name stands where the file would go, so writing the page
    // has to fail; the test then expects no browser open and one message.
    ASSERT_TRUE(QDir(folder.path()).mkdir(QLatin1String(kHelpPageFileName)));
    testing::OpenedWindow cover(folder.path(), QString());
    cover.click("helpButton");
    EXPECT_TRUE(cover.desktop.openedFiles.isEmpty());
    ASSERT_EQ(cover.prompter.messages.size(), 1);
    EXPECT_EQ(cover.prompter.messages[0].caption, QStringLiteral("使用帮助"));
    EXPECT_TRUE(cover.prompter.messages[0].text.contains(QStringLiteral("无法写入帮助页面")));
}

}  // namespace
}  // namespace orvane::hallshow
