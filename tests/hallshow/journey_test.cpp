// Journeys through hallshow as a person makes them: clicks at the controls'
// places and typed keys over several commands, quitting and opening the same
// file again in a new window; and the rough edges met on the way.

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QComboBox>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QSlider>
#include <QStackedWidget>
#include <QStatusBar>
#include <QStyleHints>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <memory>

#include "hallshow/core/record_check.h"
#include "hallshow/shell/media_player.h"
#include "hallshow/shell/show_window.h"
#include "shared/atomic_file.h"
#include "tests/hallshow/show_window_test_support.h"
#include "tests/hallshow_core/show_test_files.h"
#include "ui_common/desktop.h"
#include "ui_common/scripted_prompter.h"

namespace orvane::hallshow {
namespace {

using testing::FixedClock;

// The program folder of the runs, with music and the invigilation files.
struct Folder {
    QTemporaryDir dir;
    Folder() {
        QDir(dir.path()).mkpath(QStringLiteral("music"));
        for (const char* f : {"music/A1.mp3", "music/A3.mp3", "music/Going.mp3", "music/B1.mp3",
                              "music/Done.mp3"}) {
            QFile file(dir.filePath(QLatin1String(f)));
            EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        }
    }
    QString path() const { return dir.path() + QLatin1Char('/'); }
    QString file(const QString& name, const std::vector<std::string>& lines) const {
        const QString p = dir.filePath(name);
        EXPECT_FALSE(defaultFileWriter().write(QFile::encodeName(p).toStdString(),
                                               hallshow::testing::jkBytes(lines)));
        return p;
    }
};

// One run of hallshow: the window opened on a file through the cover.
struct ProgramRun : testing::OpenedWindow {
    ProgramRun(const Folder& folder, const QString& file) : OpenedWindow(folder.path(), file) {}

    void keys(const char* name, Qt::Key key, int times = 1) { hands.key(name, key, times); }
    void type(const char* name, const char* text) { hands.type(name, QLatin1String(text)); }
    void clickTab(const QString& caption) {
        auto* tabs = find<QTabWidget>("workspaceTabs");
        for (int i = 0; i < tabs->count(); ++i) {
            if (tabs->tabText(i) == caption) {
                hands.click(tabs->tabBar(), tabs->tabBar()->tabRect(i).center());
            }
        }
    }
    // Quits from the workspace as the user does: the close button and "是".
    void quit() {
        prompter.setNextAnswer(QMessageBox::Yes);
        w->close();
        EXPECT_FALSE(w->isVisible());
        w.reset();
    }
};

// Everything the slides show, as rendered.
struct RenderedSlides {
    QImage titleView, titlePlayback, listView, listCanvas, drawingCanvas, thumbnails;
    ShowLook look;
    MusicNumbers music;
};

RenderedSlides render(ProgramRun& r) {
    RenderedSlides s;
    r.click("titleThumbnail");
    r.click("titleEditorPicture", QPoint(8, 470));  // on the background: no line selected
    s.titleView = r.find("titleEditorPicture")->grab().toImage();
    r.click("previewPageButton");
    EXPECT_EQ(r.pageName(), QStringLiteral("playbackPage"));
    s.titlePlayback = r.find("playbackTitleSlide")->grab().toImage();
    r.hands.key("playbackSlides", Qt::Key_Escape);
    r.click("listThumbnail");
    s.listView = r.find("listEditorPicture")->grab().toImage();
    s.listCanvas = r.w->listCanvas();
    s.drawingCanvas = r.w->drawingCanvas();
    s.thumbnails = r.find("slideChooserTab")->grab().toImage();
    s.look = r.w->showLook();
    s.music = r.w->musicNumbers();
    return s;
}

// The look as a file keeps it: a picture slide that is not used comes back
// at 0 seconds.
ShowLook asStored(ShowLook look) {
    for (PictureSlider* p : {&look.picture1, &look.picture2}) {
        *p = {p->enabled ? p->value : 0, true};
    }
    return look;
}

void expectSameSlides(const RenderedSlides& a, const RenderedSlides& b, const std::string& what) {
    EXPECT_TRUE(asStored(a.look) == asStored(b.look)) << what;
    EXPECT_EQ(a.music, b.music) << what;
    EXPECT_TRUE(a.titleView == b.titleView) << what << ": title slide";
    EXPECT_TRUE(a.titlePlayback == b.titlePlayback) << what << ": title slide, full screen";
    EXPECT_TRUE(a.listView == b.listView) << what << ": list slide";
    EXPECT_TRUE(a.listCanvas == b.listCanvas) << what << ": list picture";
    EXPECT_TRUE(a.drawingCanvas == b.drawingCanvas) << what << ": drawing picture";
    EXPECT_TRUE(a.thumbnails == b.thumbnails) << what << ": chooser";
}

// Changes the looks of every slide and the music through the controls.
void changeEveryLook(ProgramRun& r, int columns) {
    r.click("titleThumbnail");
    r.click("titleDateLine");
    r.keys("titleFontSizeBox", Qt::Key_Down, 2);  // 12 -> 16
    r.click("titleBoldButton");
    r.click("titleAlignCentreButton");
    r.click("titleExamNameLine");
    r.click("titleItalicButton");
    r.keys("titleIndentBox", Qt::Key_Down, 3);  // three blanks before the name
    r.click("titleExaminersLine");
    r.click("titleAlignLeftButton");
    r.click("titleUnderlineButton");
    r.keys("titleDurationSlider", Qt::Key_Right);

    r.click("listThumbnail");
    r.keys("listColumnsBox", Qt::Key_Home);
    r.keys("listColumnsBox", Qt::Key_Down, columns - 1);
    EXPECT_EQ(r.w->listStyle.columns, columns);
    r.click("listBoldButton");
    r.click("listLargerButton");
    r.click("listColumnsRightButton");
    r.type("listOffsetBox", "480");  // shifts the whole list to the right
    EXPECT_EQ(r.w->listLayout().offset, 480);
    r.keys("listDurationSlider", Qt::Key_Left);

    r.click("picture1Thumbnail");
    r.click("picture1OffButton");
    r.click("picture2Thumbnail");
    r.keys("picture2DurationSlider", Qt::Key_Right, 2);

    r.clickTab(QStringLiteral(" 音乐选项 "));
    r.click("showMusicRadio3", QPoint(10, 11));
    r.click("confirmMusicButton");
    EXPECT_EQ(r.w->musicNumbers().show, 3);
}

TEST(Journey, LooksChangedOnEverySlideComeBackAtEveryColumnCount) {
    for (int columns = 1; columns <= 6; ++columns) {
        Folder folder;
        const QString file =
            folder.file(QStringLiteral("期末.jk"), hallshow::testing::iniLines(30, 2, 37));
        RenderedSlides before;
        {
            ProgramRun first(folder, file);
            ASSERT_EQ(first.pageName(), QStringLiteral("workspacePage"));
            changeEveryLook(first, columns);
            before = render(first);
            first.quit();
        }
        ProgramRun again(folder, file);
        ASSERT_EQ(again.pageName(), QStringLiteral("workspacePage"));
        expectSameSlides(before, render(again), std::to_string(columns) + " columns");
        EXPECT_EQ(again.w->listLayout().offset, 480);
    }
}

TEST(Journey, AFileOpenedTwiceWithoutChangesLooksTheSame) {
    Folder folder;
    const QString file = folder.file(QStringLiteral("a.jk"), hallshow::testing::iniLines(3, 1, 6));
    RenderedSlides first;
    {
        ProgramRun r(folder, file);
        first = render(r);
        r.quit();
    }
    for (int open = 2; open <= 3; ++open) {
        ProgramRun r(folder, file);
        expectSameSlides(first, render(r), "open " + std::to_string(open));
        r.quit();
    }
    // The start-up look: clock line 黑体 on the left, exam name bold.
    EXPECT_EQ(first.look.line(TitleLine::Date).align, Align::Left);
    EXPECT_TRUE(first.look.line(TitleLine::Title).bold);
}

TEST(Journey, DoubleClicksOnStartAndOnASlide) {
    Folder folder;
    std::vector<std::string> lines = hallshow::testing::iniLines(3, 1, 6);
    for (std::string& l : lines) {
        if (l.starts_with("考试名称=")) l = "考试名称=2024/2025学年 期末";
    }
    const QString file = folder.file(QStringLiteral("期末.jk"), lines);
    ProgramRun r(folder, file);
    r.click("drawRoomsButton");
    ASSERT_EQ(r.pageName(), QStringLiteral("drawingPage"));
    auto* go = r.find("startDrawingButton");
    auto* picture = r.find("drawingPicture");
    const QPoint onGo = picture->mapFromGlobal(go->mapToGlobal(go->rect().center()));

    // A double-click on "开 始": the button goes at the first click, the
    // second lands on the picture below it.
    r.hands.click(go);
    r.hands.secondClick(picture, onGo);
    EXPECT_TRUE(r.find<QTimer>("drawingTimer")->isActive()) << "the drawing stopped at once";
    // Nor does the Enter key that started it, repeated while held.
    r.hands.key("drawingPicture", Qt::Key_Return);
    EXPECT_TRUE(r.find<QTimer>("drawingTimer")->isActive()) << "stopped by a repeated key";
    r.w->drawing().tick();

    // A click a moment later stops it; the reveal runs to its end.
    testing::waitPastDoubleClick();
    r.hands.click(picture, onGo);
    ASSERT_FALSE(r.find<QTimer>("drawingTimer")->isActive());
    const int chosen = r.w->drawing().firstGroup() + 1;
    for (int i = 0; i <= 12; ++i) r.w->drawing().revealTick();
    EXPECT_FALSE(r.find<QTimer>("revealTimer")->isActive());
    // The result holds: the highlight stays on the group of the first room.
    auto* mark = r.find("highlight");
    EXPECT_TRUE(mark->isVisible());
    const ListPoint a = r.w->listLayout().anchor[static_cast<std::size_t>(chosen - 1)];
    EXPECT_EQ(mark->geometry().left(), a.x + r.w->listLayout().nameStart);

    // A click opens the end panel; the record is proposed beside the file
    // under a name that can stand in the folder.
    r.hands.click(picture);
    ASSERT_TRUE(r.find("endPanel")->isVisible());
    r.click("saveResultButton");  // the dialog is cancelled
    ASSERT_EQ(r.prompter.fileDialogs.size(), 2);
    const QFileInfo proposed(r.prompter.fileDialogs[1].proposedPath);
    EXPECT_EQ(proposed.absolutePath(), QFileInfo(file).absolutePath());
    EXPECT_TRUE(proposed.fileName().startsWith(QStringLiteral("2024_2025学年 期末 (")))
        << proposed.fileName().toStdString();
    r.prompter.unanswered.clear();
    r.prompter.setNextAnswer(QMessageBox::Yes);  // this result is discarded
    r.click("drawAgainButton");
    r.hands.key("startDrawingButton", Qt::Key_Escape);
    ASSERT_EQ(r.pageName(), QStringLiteral("workspacePage"));

    // A double-click on a playing slide ends the show and stays on the end page.
    r.click("playShowButton");
    ASSERT_EQ(r.pageName(), QStringLiteral("playbackPage"));
    auto* slide = r.find("playbackTitlePicture");
    r.hands.click(slide, QPoint(500, 600));
    auto* end = r.find("playbackEndPanel");
    r.hands.secondClick(end, QPoint(500, 600));
    EXPECT_EQ(r.pageName(), QStringLiteral("playbackPage"));
    EXPECT_EQ(r.find<QStackedWidget>("playbackSlides")->currentIndex(), 4);
    testing::waitPastDoubleClick();
    r.hands.click(end, QPoint(500, 600));
    EXPECT_EQ(r.pageName(), QStringLiteral("workspacePage"));
}

// A 1024 x 768 picture of one colour as images/ppt2.jpg, with its time.
void writeListBackground(const Folder& folder, QColor colour, const QDateTime& time) {
    QDir(folder.dir.path()).mkpath(QStringLiteral("images"));
    const QString path = folder.dir.filePath(QStringLiteral("images/ppt2.jpg"));
    QImage img(1024, 768, QImage::Format_RGB32);
    img.fill(colour);
    ASSERT_TRUE(img.save(path, "JPG"));
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadWrite));
    ASSERT_TRUE(f.setFileTime(time, QFileDevice::FileModificationTime));
}

TEST(RoughEdges, AListBackgroundReplacedWhileRunningShowsAtTheNextRender) {
    Folder folder;
    ProgramRun r(folder, folder.file(QStringLiteral("a.jk"), hallshow::testing::iniLines(3, 1, 6)));
    const QDateTime t0 = QDateTime::currentDateTime().addSecs(-100);
    writeListBackground(folder, Qt::red, t0);
    r.click("listThumbnail");
    EXPECT_EQ(QColor(r.w->listCanvas().pixel(2, 2)).red() > 200, true);
    EXPECT_LT(QColor(r.w->listCanvas().pixel(2, 2)).green(), 60);
    // Replaced by another picture: the next render (the preview) shows it.
    writeListBackground(folder, Qt::blue, t0.addSecs(5));
    r.click("previewPageButton");
    EXPECT_GT(QColor(r.w->listCanvas().pixel(2, 2)).blue(), 200);
    EXPECT_LT(QColor(r.w->listCanvas().pixel(2, 2)).red(), 60);
}

TEST(RoughEdges, TheClockLineBoxGrowsWithItsFont) {
    Folder folder;
    ProgramRun r(folder, folder.file(QStringLiteral("a.jk"), hallshow::testing::iniLines(3, 1, 6)));
    r.click("titleDateLine");
    r.keys("titleFontSizeBox", Qt::Key_End);  // the largest size
    auto* editor = r.find<QLabel>("titleDateLine");
    EXPECT_GE(editor->height(), editor->sizeHint().height());
    r.click("previewPageButton");
    auto* playback = r.find<QLabel>("playbackDateLine");
    EXPECT_GE(playback->height(), playback->sizeHint().height());
}

TEST(RoughEdges, TheWorkspaceWindowFitsTheWorkAreaFrameIncluded) {
    Folder folder;
    ProgramRun r(folder, folder.file(QStringLiteral("a.jk"), hallshow::testing::iniLines(3, 1, 6)));
    const QRect work(0, 0, 1024, 728);
    EXPECT_TRUE(work.contains(r.w->frameGeometry())) << r.w->frameGeometry().height();
    const QStatusBar* status = r.w->statusBar();
    EXPECT_LE(status->mapToGlobal(QPoint(0, status->height())).y(), work.bottom() + 1);
    // And again after a full-screen show.
    r.click("previewPageButton");
    r.hands.key("playbackSlides", Qt::Key_Escape);
    EXPECT_TRUE(work.contains(r.w->frameGeometry()));
}

// A player that finds every track unplayable.
class BrokenPlayer : public SilentMediaPlayer {
  public:
    void open() override {}
    void play() override {}
};

TEST(RoughEdges, ATrackThatCannotBeOpenedIsNamedWithAReason) {
    Folder folder;
    ui::ScriptedPrompter prompter;
    ui::RecordingDesktop desktop;
    ui::FixedScreen screen(QSize(1024, 768));
    FixedClock clock;
    BrokenPlayer player;
    ShowServices s =
        testing::windowServices(prompter, desktop, screen, player, clock, folder.path());
    s.timerScale = 1e6;
    ShowWindow w(s);
    w.show();
    prompter.setNextFileName(
        folder.file(QStringLiteral("a.jk"), hallshow::testing::iniLines(3, 1, 6)));
    test_support::WindowDriver(&w).click("openButton");
    auto* tabs = w.findChild<QTabWidget*>(QStringLiteral("workspaceTabs"));
    tabs->setCurrentIndex(1);
    w.music().showMusicListenClicked();
    EXPECT_TRUE(prompter.messages.isEmpty());
    EXPECT_EQ(w.findChild<QLabel*>(QStringLiteral("playerTitle"))->text(),
              QStringLiteral("A1.mp3"));
    EXPECT_FALSE(w.findChild<QLabel*>(QStringLiteral("playerTime"))->text().isEmpty());
    EXPECT_TRUE(w.findChild<QWidget*>(QStringLiteral("playerPositionSlider"))->isHidden());
    // The two buttons keep their size beside the hidden slider.
    auto* play = w.findChild<QWidget*>(QStringLiteral("playerPlayButton"));
    EXPECT_LT(play->width(), 80);
}

TEST(RoughEdges, AFileWithTooManyGroupsSaysSo) {
    Folder folder;
    std::vector<std::string> lines = hallshow::testing::iniLines(3, 1, 6);
    for (std::string& l : lines) {
        if (l.starts_with("监考员组数=")) l = "监考员组数=250";
    }
    ProgramRun r(folder, folder.file(QStringLiteral("a.jk"), lines));
    EXPECT_EQ(r.pageName(), QStringLiteral("coverPage"));
    ASSERT_EQ(r.prompter.messages.size(), 1);
    EXPECT_EQ(r.prompter.messages[0].caption, QStringLiteral("监考员组数过多"));
    EXPECT_TRUE(r.prompter.messages[0].text.contains(QStringLiteral("250")));
    EXPECT_TRUE(r.prompter.messages[0].text.contains(QStringLiteral("210")));
}

// Two drawings in one run, the first discarded with "再选一次"; the record of
// the second names both and checks out against the file; a later run of the
// program numbers its drawings from 1 again, in the same log.
TEST(Journey, RedrawSaveTheRecordAndDrawAgainInANewRun) {
    Folder folder;
    const QString file =
        folder.file(QStringLiteral("期末.jk"), hallshow::testing::iniLines(3, 1, 6));
    const std::string log =
        QFile::encodeName(folder.path() + QStringLiteral("draw-logs/期末.jk.draws.log"))
            .toStdString();
    const auto drawOnce = [](ProgramRun& r) {
        r.click("startDrawingButton");
        r.w->drawing().tick();
        testing::waitPastDoubleClick();
        auto* picture = r.find("drawingPicture");
        QTest::mouseClick(picture, Qt::LeftButton, Qt::NoModifier, QPoint(500, 100));
        for (int i = 0; i <= 12; ++i) r.w->drawing().revealTick();
        QTest::mouseClick(picture, Qt::LeftButton, Qt::NoModifier, QPoint(500, 100));
        ASSERT_TRUE(r.find("endPanel")->isVisible());
    };
    const QString record = folder.path() + QStringLiteral("记录.txt");
    {
        ProgramRun r(folder, file);
        r.click("drawRoomsButton");
        EXPECT_TRUE(
            r.find<QLabel>("leadFingerprint")->text().startsWith(QStringLiteral("名单指纹 ")));
        drawOnce(r);
        r.prompter.setNextAnswer(QMessageBox::Yes);
        r.click("drawAgainButton");
        ASSERT_TRUE(r.find("leadPanel")->isVisible());
        drawOnce(r);
        r.prompter.setNextFileName(record);
        r.click("saveResultButton");
        EXPECT_TRUE(r.prompter.unanswered.isEmpty());
        r.click("backToResultButton");
        QTest::mouseClick(r.find("drawingPicture"), Qt::LeftButton);
        r.click("exitProgramButton");
    }
    const auto saved = readWholeFile(QFile::encodeName(record).toStdString()).bytes;
    ASSERT_TRUE(saved);
    const LoadResult loaded = loadShowDocumentFile(QFile::encodeName(file).toStdString());
    ASSERT_TRUE(loaded.ok());
    const RecordCheck check = checkRecord(*saved, loaded.doc);
    EXPECT_TRUE(check.matches) << check.line << " " << gbk::toUtf8(check.found);
    EXPECT_NE(recordTextAsGbk(*saved).find(gbk::lit("抽签序号：2\r\n")), std::string::npos);
    EXPECT_NE(recordTextAsGbk(*saved).find(gbk::lit("已作废：第 1 次抽签，")), std::string::npos);

    {
        ProgramRun r(folder, file);
        r.click("drawRoomsButton");
        drawOnce(r);
        r.click("exitProgramButton");
    }
    const std::string lines = *readWholeFile(log).bytes;
    EXPECT_EQ(std::count(lines.begin(), lines.end(), '\n'), 3);
    const std::size_t third = lines.rfind('\n', lines.size() - 2);
    EXPECT_NE(lines.find("\tdraw 1\t", third), std::string::npos) << lines;
}

}  // namespace
}  // namespace orvane::hallshow
