// The slide editor, the show, the preview, the settings in config.ini and the
// music page, driven through the window's controls with a silent player.

#include <gtest/gtest.h>

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QStackedWidget>
#include <QStatusBar>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <memory>

#include "hallshow/shell/media_player.h"
#include "hallshow/shell/show_window.h"
#include "hallshow/shell/slide_widgets.h"
#include "shared/atomic_file.h"
#include "shared/gbk.h"
#include "tests/hallshow/show_window_test_support.h"
#include "tests/hallshow_core/show_test_files.h"
#include "ui_common/desktop.h"
#include "ui_common/qt_text.h"
#include "ui_common/scripted_prompter.h"

namespace orvane::hallshow {
namespace {

using hallshow::testing::iniLines;
using hallshow::testing::jkBytes;

using testing::FixedClock;

// A program folder with music and a config.ini, shared by the windows of
// one test (one window per run of the program).
struct ProgramFolder {
    QTemporaryDir dir;
    explicit ProgramFolder(bool music = true) {
        if (!music) return;
        QDir(dir.path()).mkpath(QStringLiteral("Music"));
        // Three empty files: the tests expect show track n as An.mp3 and drawing track n as
        // Bn.mp3. The case of the names differs on purpose, so that a lookup has to ignore case to
        // find track 1. The player is silent, so only the names matter.
        for (const char* f : {"Music/a1.MP3", "Music/A3.mp3", "Music/B2.mp3"}) {
            QFile file(dir.filePath(QLatin1String(f)));
            EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        }
    }
    // Ends with "/" because windowServices appends "config.ini" and the other folder names
    // straight onto this path.
    QString path() const { return dir.path() + QLatin1Char('/'); }
    QString config() const { return dir.filePath(QStringLiteral("config.ini")); }
    // The value on disk, read afresh.
    std::optional<std::string> stored(const char* section, const char* key) const {
        const ReadResult r = readWholeFile(QFile::encodeName(config()).toStdString());
        if (!r.ok()) return std::nullopt;
        return IniText::parse(*r.bytes).value(gbk::lit(section), gbk::lit(key));
    }
    // Writes a show file whose group count is given by groups. A failed write fails the test, but
    // the path is still returned.
    QString writeFile(const QString& name, int groups) const {
        const QString p = dir.filePath(name);
        EXPECT_FALSE(defaultFileWriter().write(QFile::encodeName(p).toStdString(),
                                               jkBytes(iniLines(3, 0, groups))));
        return p;
    }
};

// The base constructor opens the file through the cover's Open button; this one also checks that
// the file really opened.
struct Window : testing::OpenedWindow {
    Window(const ProgramFolder& folder, const QString& file) : OpenedWindow(folder.path(), file) {
        EXPECT_TRUE(w->fileOpen());
    }

    // The playback stack holds the four slides at 0 to 3, in thumbnail order, and the end panel at
    // 4.
    int playbackPage() { return find<QStackedWidget>("playbackSlides")->currentIndex(); }
    QString text(const char* label) { return find<QLabel>(label)->text(); }
    QSlider* slider(const char* name) { return find<QSlider>(name); }
    QComboBox* combo(const char* name) { return find<QComboBox>(name); }
    QTabWidget* leftTabs() { return find<QTabWidget>("workspaceTabs"); }
    void esc() { QTest::keyClick(find("playbackSlides"), Qt::Key_Escape); }
};

// Plays a four-slide cycle tick by tick with one slide switched off, then ends it by a click. It
// checks that the window leaves full screen and gets its frame and banner back, and that a second
// show starts again from tick zero.
TEST(SlideShow, PlaysTheCycleEndsByClickAndReturns) {
    ProgramFolder folder;
    Window f(folder, folder.writeFile(QStringLiteral("a.jk"), 4));
    // Remembered so the check after the show can see that the window gets back exactly the
    // workspace geometry it had.
    const QRect workspace = f.w->geometry();
    f.slider("titleDurationSlider")->setValue(4);
    f.slider("listDurationSlider")->setValue(10);
    f.click("picture1Thumbnail");
    // With picture 1 switched off, the cycle goes from the list straight to picture 2, which is
    // page 3.
    f.click("picture1OffButton");  // picture 1 not shown
    f.slider("picture2DurationSlider")->setValue(2);

    f.click("playShowButton");
    EXPECT_EQ(f.pageName(), QStringLiteral("playbackPage"));
    EXPECT_EQ(f.playbackPage(), 0);
    EXPECT_TRUE(f.find<QTimer>("slideTimer")->isActive());
    // The show takes the full 1024x768 of the fixed screen, not the 728-pixel height that is
    // available to ordinary windows.
    EXPECT_EQ(f.w->geometry(), QRect(0, 0, 1024, 768));
    EXPECT_TRUE(f.w->windowFlags().testFlag(Qt::FramelessWindowHint));
    EXPECT_TRUE(f.find("banner")->isHidden());
    EXPECT_TRUE(f.w->statusBar()->isHidden());
    // Track 1 found without regard to case, and marked as the show's music.
    ASSERT_EQ(f.player.played.size(), 1);
    EXPECT_TRUE(f.player.played[0].endsWith(QStringLiteral("Music/a1.MP3")));
    EXPECT_EQ(f.player.showMusic, 1);

    // Ticks 1-4 title, 5-14 list, 15-16 picture 2, 17 changes nothing, 18 the title.
    QString pages;
    // The test calls tick() itself instead of waiting for slideTimer, so each loop pass is exactly
    // one tick and its page is recorded as a single digit.
    for (int k = 1; k <= 21; ++k) {
        f.w->slideShow().tick();
        pages += QString::number(f.playbackPage());
    }
    EXPECT_EQ(pages, QStringLiteral("000011111111113330000"));

    // Ending the show moves to the end page and stops both the timer and the music, but the window
    // stays on the playback page until the end panel is clicked.
    f.click("playbackTitlePicture");
    EXPECT_EQ(f.playbackPage(), 4);
    EXPECT_EQ(f.text("playbackEndPanel"), QStringLiteral("播放结束，单击鼠标返回。"));
    EXPECT_FALSE(f.find<QTimer>("slideTimer")->isActive());
    EXPECT_EQ(f.player.mode(), MediaPlayer::Mode::Stopped);
    EXPECT_EQ(f.pageName(), QStringLiteral("playbackPage"));

    // Without this wait, the click below would count as the second click of a double-click and be
    // held back, so the window would stay on the end page.
    testing::waitPastDoubleClick();
    f.click("playbackEndPanel");
    EXPECT_EQ(f.pageName(), QStringLiteral("workspacePage"));
    EXPECT_EQ(f.w->geometry(), workspace);
    EXPECT_FALSE(f.w->windowFlags().testFlag(Qt::FramelessWindowHint));
    EXPECT_FALSE(f.find("banner")->isHidden());

    // A second show starts afresh; a click on a title line ends it too.
    f.click("playShowButton");
    // The tick counter is back at zero, so a new show starts from its first tick and not where the
    // last one stopped.
    EXPECT_EQ(f.w->slideShow().tickCounter(), 0);
    f.click("playbackExamNameLine");
    EXPECT_EQ(f.playbackPage(), 4);
}

TEST(SlideShow, EscReturnsAtOnceAndStopsTheMusic) {
    ProgramFolder folder;
    Window f(folder, folder.writeFile(QStringLiteral("a.jk"), 4));
    f.click("playShowButton");
    f.w->slideShow().tick();
    // Esc skips the end page altogether and goes straight back to the workspace.
    f.esc();
    EXPECT_EQ(f.pageName(), QStringLiteral("workspacePage"));
    EXPECT_EQ(f.player.mode(), MediaPlayer::Mode::Stopped);
    EXPECT_FALSE(f.find<QTimer>("slideTimer")->isActive());
    EXPECT_FALSE(f.w->windowFlags().testFlag(Qt::FramelessWindowHint));

    // Without its track the show runs silently, with no message.
    ProgramFolder quiet(false);
    // This folder has no Music subfolder, so track 1 cannot be found. The show must still start,
    // with nothing played and no message shown.
    Window g(quiet, quiet.writeFile(QStringLiteral("a.jk"), 4));
    g.click("playShowButton");
    EXPECT_EQ(g.pageName(), QStringLiteral("playbackPage"));
    EXPECT_TRUE(g.player.played.isEmpty());
    EXPECT_EQ(g.player.showMusic, 0);
    EXPECT_TRUE(g.prompter.messages.isEmpty());
}

TEST(SlideShow, CloseRequestEndsTheShowLikeAClickAndKeepsTheWindow) {
    ProgramFolder folder;
    Window f(folder, folder.writeFile(QStringLiteral("a.jk"), 4));
    f.click("playShowButton");
    f.w->slideShow().tick();
    // close() returns false because the close is refused while a show runs. The show ends the way
    // a click ends it, on the end page with no prompt.
    EXPECT_FALSE(f.w->close());
    EXPECT_EQ(f.pageName(), QStringLiteral("playbackPage"));
    EXPECT_EQ(f.playbackPage(), 4);
    EXPECT_FALSE(f.find<QTimer>("slideTimer")->isActive());
    EXPECT_EQ(f.player.mode(), MediaPlayer::Mode::Stopped);
    EXPECT_TRUE(f.prompter.messages.isEmpty());
}

TEST(SlideShow, TooSmallAScreenStopsTheShowAndThePreview) {
    ProgramFolder folder;
    Window f(folder, folder.writeFile(QStringLiteral("a.jk"), 4));
    // The services hold a pointer to the fixture's screen object, so assigning a new value here
    // changes the size the window sees, to one too small for either button.
    f.screen = ui::FixedScreen(QSize(800, 479));
    for (const char* button : {"playShowButton", "previewPageButton"}) {
        f.click(button);
        EXPECT_EQ(f.pageName(), QStringLiteral("workspacePage")) << button;
    }
    // Each refused button shows one message, two in all; only the first caption is checked.
    ASSERT_EQ(f.prompter.messages.size(), 2);
    EXPECT_EQ(f.prompter.messages[0].caption, QStringLiteral("分辨率"));
    EXPECT_TRUE(f.player.played.isEmpty());
}

TEST(SlideShow, PreviewsEachSlideUntilClickedOrEsc) {
    ProgramFolder folder;
    Window f(folder, folder.writeFile(QStringLiteral("a.jk"), 7));
    const char* thumbs[] = {"titleThumbnail", "listThumbnail", "picture1Thumbnail",
                            "picture2Thumbnail"};
    const char* pictures[] = {"playbackTitlePicture", "playbackListPicture", "playbackPicture1",
                              "playbackPicture2"};
    // Odd slides end by a click on their picture and even slides by Esc, so both ways out are
    // tried on both the text slides and the picture slides.
    for (int n = 1; n <= 4; ++n) {
        SCOPED_TRACE(n);
        f.click(thumbs[n - 1]);
        // The preview tag follows the chosen thumbnail, from 1 for the title to 4 for picture 2.
        EXPECT_EQ(f.w->previewTag(), n);
        f.click("previewPageButton");
        EXPECT_EQ(f.pageName(), QStringLiteral("playbackPage"));
        EXPECT_EQ(f.playbackPage(), n - 1);
        EXPECT_EQ(f.w->geometry(), QRect(0, 0, 1024, 768));
        // A preview shows one slide only, so the slide timer never starts.
        EXPECT_FALSE(f.find<QTimer>("slideTimer")->isActive());
        if (n % 2 == 1) {
            f.click(pictures[n - 1]);
            EXPECT_EQ(f.playbackPage(), 4);
            EXPECT_EQ(f.text("playbackEndPanel"), QStringLiteral("预览结束，单击鼠标返回。"));
            testing::waitPastDoubleClick();
            f.click("playbackEndPanel");
        } else {
            f.esc();
        }
        EXPECT_EQ(f.pageName(), QStringLiteral("workspacePage"));
    }
    EXPECT_TRUE(f.player.played.isEmpty());

    // The list preview renders afresh with the current settings.
    f.click("listThumbnail");
    // Index 0 of the columns box means one column. The canvas taken after this change must be the
    // very image the preview shows, which shows that the list is rendered again when it is
    // previewed.
    f.combo("listColumnsBox")->setCurrentIndex(0);
    const QImage oneColumn = f.w->listCanvas();
    f.click("previewPageButton");
    EXPECT_EQ(f.find<SlidePicture>("playbackListPicture")->image(), oneColumn);
    EXPECT_EQ(f.w->listStyle.columns, 1);
}

TEST(SlideShow, TitleLinesCopiedAtPlaybackSizeAndTheClockKeepsItsIndent) {
    ProgramFolder folder;
    Window f(folder, folder.writeFile(QStringLiteral("a.jk"), 4));
    f.click("titleDateLine");
    EXPECT_TRUE(f.find("titleIndentBox")->isEnabled());
    // The date line gets indent index 3 and the exam name index 4.
    f.combo("titleIndentBox")->setCurrentIndex(3);
    f.click("titleExamNameLine");
    f.combo("titleIndentBox")->setCurrentIndex(4);
    f.click("titleAlignLeftButton");
    // With left alignment, indent index 4 shows as four leading spaces.
    EXPECT_EQ(f.text("titleExamNameLine"), QStringLiteral("    期末考试"));

    // A clock tick rewrites the date line, and the new text keeps the three-space indent of index
    // 3.
    f.w->clockTick();
    EXPECT_TRUE(f.text("titleDateLine").startsWith(QStringLiteral("   当前时间: ")));
    EXPECT_TRUE(f.text("titleDateLine").endsWith(QStringLiteral("  ")));

    f.click("titleThumbnail");
    f.click("previewPageButton");
    const struct {
        const char* editor;
        const char* playback;
        // Worked values: the exam name at its starting size of 28 gives 44.8, truncated to 44,
        // then 44 × 96 / 72 = 58.67, so 59 pixels. The examiners at 14 give 22.4, so 22 and then
        // 29 pixels. The date at 12 gives 19.2, so 19 and then 25 pixels.
        int points;  // editor points x 1.6, truncated
    } lines[] = {{"titleDateLine", "playbackDateLine", 19},
                 {"titleExamNameLine", "playbackExamNameLine", 44},
                 {"titleExaminersLine", "playbackExaminersLine", 22}};
    for (const auto& l : lines) {
        SCOPED_TRACE(l.playback);
        auto* from = f.find<QLabel>(l.editor);
        auto* to = f.find<QLabel>(l.playback);
        EXPECT_EQ(to->text(), from->text());
        EXPECT_EQ(to->font().family(), from->font().family());
        EXPECT_EQ(to->font().pixelSize(), qRound(l.points * 96.0 / 72.0));
        EXPECT_EQ(to->font().bold(), from->font().bold());
        EXPECT_EQ(to->alignment(), from->alignment());
        EXPECT_EQ(to->palette().color(QPalette::WindowText),
                  from->palette().color(QPalette::WindowText));
    }
    EXPECT_EQ(f.find<QLabel>("playbackExamNameLine")->alignment() & Qt::AlignHorizontal_Mask,
              Qt::AlignLeft);
    // The playback exam-name box spans the full 1024-pixel width at top 208 and is 160 pixels
    // high, whatever the line's alignment.
    EXPECT_EQ(f.find("playbackExamNameLine")->geometry(), QRect(0, 208, 1024, 160));
    // The playback clock runs live too.
    f.clock.t += 60;
    f.w->clockTick();
    EXPECT_EQ(f.text("playbackDateLine"), f.text("titleDateLine"));
}

// An exam name or examiner line wider than the slide wraps, in the editor
// and at playback size, instead of being cut off at both sides.
TEST(SlideShow, LongTitleLinesWrapBelowTheirBoxTop) {
    ProgramFolder folder;
    auto lines = iniLines(3, 0, 4);
    // Entries 1 and 3 of the generated lines are replaced by an exam name and an examiner line,
    // both too wide to fit on one line.
    lines[1] = "考试名称=2026学年第一学期高三年级期末统一考试（南校区）";
    lines[3] = "副主考=李副主考、赵副主考、钱副主考、孙副主考、周副主考、吴副主考";
    const QString file = folder.dir.filePath(QStringLiteral("long.jk"));
    ASSERT_FALSE(defaultFileWriter().write(QFile::encodeName(file).toStdString(), jkBytes(lines)));
    Window f(folder, file);
    // The preview lays out the playback labels at their own size, so both the editor labels and
    // the playback labels can be measured.
    f.click("previewPageButton");
    const struct {
        const char* name;
        const char* below;
        int top;
    } labels[] = {{"titleExamNameLine", "titleExaminersLine", 130},
                  {"playbackExamNameLine", "playbackExaminersLine", 208},
                  {"titleExaminersLine", "titleEditorPicture", 270},
                  {"playbackExaminersLine", "playbackTitlePicture", 432}};
    // For each label: its text must be wider than its box on one line, it must wrap, its height
    // must be enough for the wrapped text, and its top must stay where it was.
    for (const auto& n : labels) {
        SCOPED_TRACE(n.name);
        auto* l = f.find<QLabel>(n.name);
        const int oneLine = QFontMetrics(l->font()).horizontalAdvance(l->text());
        ASSERT_GT(oneLine, l->width());  // the name does not fit on one line
        EXPECT_TRUE(l->wordWrap());
        EXPECT_LE(l->heightForWidth(l->width()), l->height());
        EXPECT_EQ(l->y(), n.top);
        const QWidget* below = f.find(n.below);
        // Above the next line, or inside the slide for the last one.
        EXPECT_LE(l->geometry().bottom(),
                  below->parent() == l->parent() ? below->y() : below->height());
    }
}

TEST(SlideEditor, PicturesFromTheImagesFolderWithBuiltInFallbacks) {
    ProgramFolder folder;
    QDir(folder.dir.path()).mkpath(QStringLiteral("IMAGES"));
    QImage own(1024, 768, QImage::Format_RGB32);
    own.fill(QColor(10, 200, 30));
    // An upper-case name and extension, to be found for picture 1. Next to it, ppt1.jpg cannot be
    // decoded and ppt2.jpg is a red list background. There is no ppt4 at all, so picture 2 must
    // use its built-in image.
    ASSERT_TRUE(own.save(folder.dir.filePath(QStringLiteral("IMAGES/PPT3.JPG")), "JPG"));
    QFile broken(folder.dir.filePath(QStringLiteral("IMAGES/ppt1.jpg")));
    ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
    broken.write("not a picture");
    broken.close();
    QImage listBackground(1024, 768, QImage::Format_RGB32);
    listBackground.fill(QColor(200, 30, 10));
    ASSERT_TRUE(listBackground.save(folder.dir.filePath(QStringLiteral("IMAGES/ppt2.jpg")), "JPG"));
    Window f(folder, folder.writeFile(QStringLiteral("a.jk"), 4));
    // The list is painted over its own background, looked for at every
    // render: without the file the built-in picture comes back.
    auto listCorner = [&] { return QColor(f.w->listCanvas().pixel(2, 2)); };
    // JPEG is lossy, so the saved red comes back only within a tolerance of 8.
    EXPECT_NEAR(listCorner().red(), 200, 8);
    ASSERT_TRUE(QFile::remove(folder.dir.filePath(QStringLiteral("IMAGES/ppt2.jpg"))));
    // Rendering again after the file is removed shows that the background is looked up on each
    // render; the corner must now match the built-in picture.
    f.w->renderListSlide();
    EXPECT_EQ(listCorner(), QColor(QImage(QStringLiteral(":/images/ppt2.jpg")).pixel(2, 2)));
    const QImage title = f.find<SlidePicture>("playbackTitlePicture")->image();
    EXPECT_EQ(title, QImage(QStringLiteral(":/images/ppt1.jpg")));  // undecodable: built-in
    EXPECT_EQ(f.find<SlidePicture>("playbackPicture2")->image(),
              QImage(QStringLiteral(":/images/ppt4.jpg")));
    const QImage picture1 = f.find<SlidePicture>("playbackPicture1")->image();
    // A green centre shows that the upper-case PPT3.JPG was loaded for picture 1.
    EXPECT_NEAR(QColor(picture1.pixel(500, 400)).green(), 200, 8);
    // The editor views and thumbnails show the same pictures.
    EXPECT_EQ(f.find<SlidePicture>("picture1EditorPicture")->image(), picture1);
    EXPECT_EQ(f.find<SlidePicture>("picture1Thumbnail")->image(), picture1);
    EXPECT_EQ(f.find<SlidePicture>("titleThumbnail")->image(), title);
}

TEST(SlideEditor, ChooserFramesAndScrollingTexts) {
    ProgramFolder folder;
    Window f(folder, folder.writeFile(QStringLiteral("a.jk"), 4));
    // chooserFrame gives the expected frame for slides 1 to 4.
    auto box = [](int slide) {
        const LabelBox b = chooserFrame(slide);
        return QRect(b.left, b.top, b.width, b.height);
    };
    EXPECT_EQ(f.find("thumbnailSelectedFrame")->geometry(), box(1));
    // The enter and leave events are sent straight to the thumbnail, so no real pointer has to
    // move over it.
    QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), QPointF(5, 5));
    QCoreApplication::sendEvent(f.find("picture2Thumbnail"), &enter);
    EXPECT_FALSE(f.find("thumbnailHoverFrame")->isHidden());
    EXPECT_EQ(f.find("thumbnailHoverFrame")->geometry(), box(4));
    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(f.find("picture2Thumbnail"), &leave);
    EXPECT_TRUE(f.find("thumbnailHoverFrame")->isHidden());

    // A click on the list thumbnail's caption chooses the list slide.
    f.click("listThumbnailCaption");
    EXPECT_EQ(f.find("thumbnailSelectedFrame")->geometry(), box(2));
    EXPECT_EQ(f.find<QStackedWidget>("editorPages")->currentWidget()->objectName(),
              QStringLiteral("listEditorPage"));
    auto* marquee = f.find<MarqueeLabel>("titleThumbnailMarquee");
    EXPECT_EQ(marquee->text(), ui::toQString(titleThumbnailMarquee()));
    // One step moves the text one pixel to the left.
    const int x = marquee->scrollPosition();
    marquee->step();
    EXPECT_EQ(marquee->scrollPosition(), x - 1);
    // It moves only while shown: not behind the drawing or any other page.
    EXPECT_TRUE(marquee->timer()->isActive());
    // Showing another main page stops the marquee timer, and showing the workspace again restarts
    // it.
    f.find<QStackedWidget>("mainPages")->setCurrentWidget(f.find("drawingPage"));
    EXPECT_FALSE(marquee->timer()->isActive());
    f.find<QStackedWidget>("mainPages")->setCurrentWidget(f.find("workspacePage"));
    EXPECT_TRUE(marquee->timer()->isActive());
}

// The text starts again at the right edge one step after it has left on the
// left, in the font the label has at that time.
TEST(SlideEditor, MarqueeWrapsAfterItsTextInTheCurrentFont) {
    MarqueeLabel marquee(QStringLiteral("监考 Orvane"), 1000);
    marquee.resize(120, 20);
    // The label has never been shown, so its timer has not started; steps happen only through
    // step().
    EXPECT_FALSE(marquee.timer()->isActive());  // never shown
    // Counts the steps until the text is back at the right edge, that is, until the position
    // equals the width. The 10000 limit ends the loop if that never happens.
    auto stepsToWrap = [&] {
        int steps = 0;
        do {
            marquee.step();
            ++steps;
        } while (marquee.scrollPosition() != marquee.width() && steps < 10000);
        return steps;
    };
    for (int pixels : {12, 30}) {
        QFont font = marquee.font();
        font.setPixelSize(pixels);
        marquee.setFont(font);
        stepsToWrap();  // from wherever it stands to the right edge
        // Example: width 120 and text 80 pixels wide. It takes 120 + 80 = 200 steps to go from x =
        // 120 to x = −80, fully off the left, and one more to return to the right edge, 201 in
        // all. The check runs for both font sizes, so the text width must be measured in the font
        // set just before.
        EXPECT_EQ(stepsToWrap(),
                  marquee.width() + marquee.fontMetrics().horizontalAdvance(marquee.text()) + 1)
            << pixels;
    }
}

// The colour menu: the twenty plain colours, brick red, and the dialog.
TEST(SlideEditor, ColourMenuOffersThePlainColoursByName) {
    ColourButton button(QStringLiteral("颜色"));
    QList<QColor> chosen;
    QObject::connect(&button, &ColourButton::colourChosen, [&](const QColor& c) { chosen << c; });
    const QList<QAction*> actions = button.menu()->actions();
    // The 21 colours take indices 0 to 20, the separator is at 21 and the dialog entry at 22.
    ASSERT_EQ(actions.size(), 23);  // 21 colours, a separator, "其他颜色..."
    const struct {
        int index;
        const char* name;
        QColor colour;
    } cases[] = {
        {0, "黑色", QColor(0, 0, 0)},        {1, "褐红", QColor(128, 0, 0)},
        {4, "藏青", QColor(0, 0, 128)},      {14, "浅青", QColor(0, 255, 255)},
        {17, "天蓝", QColor(166, 202, 240)}, {19, "中灰", QColor(160, 160, 164)},
        {20, "砖红", QColor(189, 62, 0)},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(actions[c.index]->text(), QString::fromUtf8(c.name));
        // Triggering an entry both emits colourChosen with its colour and makes that colour the
        // button's own.
        actions[c.index]->trigger();
        EXPECT_EQ(chosen.last(), c.colour) << c.name;
        EXPECT_EQ(button.colour(), c.colour) << c.name;
    }
    EXPECT_TRUE(actions[21]->isSeparator());
}

TEST(SlideEditor, TitleToolbarActsOnTheSelectedLineOnly) {
    ProgramFolder folder;
    Window f(folder, folder.writeFile(QStringLiteral("a.jk"), 4));
    EXPECT_FALSE(f.find("titleBoldButton")->isEnabled());
    // At the start no title line is selected, and the toolbar's buttons are disabled.
    EXPECT_FALSE(f.w->selectedTitleLine());
    f.click("titleExaminersLine");
    ASSERT_TRUE(f.w->selectedTitleLine());
    EXPECT_TRUE(f.find<ClickLabel>("titleExaminersLine")->isSelected());
    // The toolbar shows the line's look: 宋体 14 bold, centred.
    EXPECT_EQ(f.combo("titleFontBox")->currentText(), QStringLiteral("宋体"));
    EXPECT_EQ(f.combo("titleFontSizeBox")->currentText(), QStringLiteral("14"));
    EXPECT_TRUE(f.find<QToolButton>("titleBoldButton")->isChecked());
    EXPECT_TRUE(f.find<QToolButton>("titleAlignCentreButton")->isChecked());

    f.click("titleItalicButton");
    f.find<ColourButton>("titleColourButton")->chooseColour(QColor(0, 128, 0));
    EXPECT_TRUE(f.find("titleExaminersLine")->font().italic());
    EXPECT_FALSE(f.find("titleExamNameLine")->font().italic());
    // Every change is written at once to the file's own section, here a.jk. Only the selected
    // examiner line is marked italic; the exam-name key still holds 0. The colour (0, 128, 0) is
    // stored by its name, clGreen.
    EXPECT_EQ(folder.stored("a.jk", "标题页主考样式倾斜"), "1");
    EXPECT_EQ(folder.stored("a.jk", "标题页主考颜色"), "clGreen");
    EXPECT_EQ(folder.stored("a.jk", "标题页标题样式倾斜"), "0");

    // A click on the background deselects and disables the toolbar.
    f.click("titleEditorPicture");
    EXPECT_FALSE(f.find<ClickLabel>("titleExaminersLine")->isSelected());
    EXPECT_FALSE(f.find("titleItalicButton")->isEnabled());
    EXPECT_FALSE(f.w->selectedTitleLine());
}

TEST(SlideEditor, ListToolbarStepsSizesAndKeepsOrResetsTheOffset) {
    ProgramFolder folder;
    Window f(folder, folder.writeFile(QStringLiteral("a.jk"), 10));
    f.click("listThumbnail");
    EXPECT_EQ(f.w->statusBar()->findChild<QLabel*>(QStringLiteral("pageTipLabel"))->text(),
              ui::toQString(editorTip(EditorPage::List)));
    // At the start the offset is the centred value that the layout works out for ten groups. It
    // must be below 300, so that choosing 300 is a real change, and the offset box's index always
    // equals the offset.
    const int centred = f.w->listLayout().offset;
    ASSERT_LT(centred, 300);
    EXPECT_EQ(f.combo("listOffsetBox")->currentIndex(), centred);

    f.combo("listOffsetBox")->setCurrentIndex(300);
    EXPECT_EQ(f.w->listLayout().offset, 300);
    EXPECT_EQ(folder.stored("a.jk", "监考组页缩进"), "300");
    f.find<ColourButton>("listColourButton")->chooseColour(QColor(0, 0, 128));
    f.click("listColumnsRightButton");
    // A colour change and a change of side leave the chosen offset at 300.
    EXPECT_EQ(f.w->listLayout().offset, 300);  // colour and side keep it
    EXPECT_EQ(folder.stored("a.jk", "监考组页颜色"), "clNavy");
    EXPECT_EQ(folder.stored("a.jk", "监考组页余数左对齐"), "0");

    // A size change works out the centred offset again, and the box follows it. The ten and twenty
    // clicks after it check the sizes stored at the top, 28, and at the bottom, 6.
    f.click("listLargerButton");  // a size change centres again
    EXPECT_EQ(folder.stored("a.jk", "监考组页字号"), "14");
    EXPECT_LT(f.w->listLayout().offset, 300);
    EXPECT_EQ(f.combo("listOffsetBox")->currentIndex(), f.w->listLayout().offset);
    for (int i = 0; i < 10; ++i) f.click("listLargerButton");
    EXPECT_EQ(folder.stored("a.jk", "监考组页字号"), "28");
    for (int i = 0; i < 20; ++i) f.click("listSmallerButton");
    EXPECT_EQ(folder.stored("a.jk", "监考组页字号"), "6");
    // The box index is one less than the column count: index 4 means 5 columns.
    f.combo("listColumnsBox")->setCurrentIndex(4);
    EXPECT_EQ(folder.stored("a.jk", "监考组页列数"), "5");
    EXPECT_EQ(f.w->listStyle.columns, 5);
}

TEST(SlideEditor, PictureSlideButtonsAndDurationLabels) {
    ProgramFolder folder;
    Window f(folder, folder.writeFile(QStringLiteral("a.jk"), 4));
    f.slider("titleDurationSlider")->setValue(9);
    // Values below 10 are shown with a space on each side, "9 秒", while 12 is shown as "12秒".
    EXPECT_EQ(f.text("titleDurationLabel"), QStringLiteral("本页 持续\n显示 9 秒"));
    f.slider("titleDurationSlider")->setValue(12);
    EXPECT_EQ(f.text("titleDurationLabel"), QStringLiteral("本页 持续\n显示 12秒"));
    EXPECT_EQ(folder.stored("a.jk", "标题页持续时间"), "12");

    f.click("picture2Thumbnail");
    // A duration of 0 means the slide is not shown, and the Off button is checked to match.
    f.slider("picture2DurationSlider")->setValue(0);
    EXPECT_EQ(f.text("picture2DurationLabel"), QStringLiteral("本页不显示"));
    EXPECT_TRUE(f.find<QPushButton>("picture2OffButton")->isChecked());
    f.click("picture2OnButton");  // a slider at 0 gets 5 seconds
    EXPECT_EQ(f.slider("picture2DurationSlider")->value(), 5);
    EXPECT_EQ(f.text("picture2DurationLabel"), QStringLiteral("本页持续显示 5 秒"));
    EXPECT_EQ(folder.stored("a.jk", "依法治考页持续时间"), "5");
    // Off stores 0 for the slide and disables the slider, but the slider keeps 5. Switching back
    // on stores that kept 5 again.
    f.click("picture2OffButton");  // disabled, its value kept
    EXPECT_FALSE(f.slider("picture2DurationSlider")->isEnabled());
    EXPECT_EQ(f.slider("picture2DurationSlider")->value(), 5);
    EXPECT_EQ(folder.stored("a.jk", "依法治考页持续时间"), "0");
    f.click("picture2OnButton");
    EXPECT_EQ(folder.stored("a.jk", "依法治考页持续时间"), "5");
}

TEST(SlideSettings, ChangesAreWrittenAtOnceAndReloadedOnTheNextOpen) {
    ProgramFolder folder;
    const QString file = folder.writeFile(QStringLiteral("期末.jk"), 6);
    {
        Window first(folder, file);
        first.click("titleExamNameLine");
        first.combo("titleFontBox")->setCurrentText(QStringLiteral("宋体"));
        first.combo("titleFontSizeBox")->setCurrentText(QStringLiteral("36"));
        first.click("titleUnderlineButton");
        first.click("titleAlignRightButton");
        first.combo("titleIndentBox")->setCurrentIndex(2);
        EXPECT_EQ(folder.stored("期末.jk", "标题页标题字号"), "36");
        // Right alignment is stored as the value "y".
        EXPECT_EQ(folder.stored("期末.jk", "标题页标题对齐"), "y");
        first.click("listThumbnail");
        first.combo("listColumnsBox")->setCurrentIndex(1);
        first.click("picture1Thumbnail");
        first.click("picture1OffButton");
        EXPECT_EQ(folder.stored("期末.jk", "监考组页列数"), "2");
        EXPECT_EQ(folder.stored("期末.jk", "对号入座页持续时间"), "0");
    }
    // Another file keeps its own section and the start-up look.
    {
        Window other(folder, folder.writeFile(QStringLiteral("其他.jk"), 6));
        // A file with no section of its own starts from the start-up look: a title size of 28 and
        // 3 list columns.
        EXPECT_EQ(other.w->showLook().line(TitleLine::Title).size, 28);
        EXPECT_EQ(other.combo("listColumnsBox")->currentText(), QStringLiteral("3"));
    }
    Window again(folder, file);
    const TitleLineLook& title = again.w->showLook().line(TitleLine::Title);
    EXPECT_EQ(title.size, 36);
    EXPECT_TRUE(title.underline);
    EXPECT_EQ(title.align, Align::Right);
    // Indent index 2 with right alignment shows as two leading spaces.
    EXPECT_EQ(again.text("titleExamNameLine"), QStringLiteral("  期末考试"));
    EXPECT_TRUE(again.find("titleExamNameLine")->font().underline());
    EXPECT_EQ(again.combo("listColumnsBox")->currentText(), QStringLiteral("2"));
    EXPECT_EQ(again.w->listStyle.columns, 2);
    // The stored columns render the list while loading; its thumbnail shows it too.
    EXPECT_EQ(again.find<SlidePicture>("listThumbnail")->image(), again.w->listCanvas());
    EXPECT_EQ(again.slider("picture1DurationSlider")->value(), 0);
    EXPECT_EQ(again.text("picture1DurationLabel"), QStringLiteral("本页不显示"));
    EXPECT_TRUE(again.find<QPushButton>("picture1OffButton")->isChecked());
    EXPECT_EQ(again.w->showLook().durations().effectivePicture1(), 0);
}

TEST(SlideSettings, APerUserFileStartsFromTheProgramsConfig) {
    ProgramFolder folder;
    // A seed ini whose a.jk section sets 4 list columns. The program folder has no config.ini yet.
    const std::string seed = gbk::lit("[a.jk]\r\n监考组页列数=4\r\n");
    ASSERT_FALSE(defaultFileWriter().write(
        QFile::encodeName(folder.dir.filePath(QStringLiteral("seed.ini"))).toStdString(), seed));
    ui::ScriptedPrompter prompter;
    ui::RecordingDesktop desktop;
    ui::FixedScreen screen(QSize(1024, 768));
    FixedClock clock;
    SilentMediaPlayer player;
    ShowServices s =
        testing::windowServices(prompter, desktop, screen, player, clock, folder.path());
    // With a seed path set and no config.ini present, opening a.jk takes its settings from the
    // seed and stores them in the new config.ini.
    s.configSeedPath = folder.dir.filePath(QStringLiteral("seed.ini"));
    s.timerScale = 1e6;
    ShowWindow w(s);
    w.show();
    prompter.setNextFileName(folder.writeFile(QStringLiteral("a.jk"), 8));
    QTest::mouseClick(w.findChild<QWidget*>(QStringLiteral("openButton")), Qt::LeftButton);
    EXPECT_EQ(w.listStyle.columns, 4);
    EXPECT_EQ(folder.stored("a.jk", "监考组页列数"), "4");
}

TEST(SlideSettings, AConfigThatCannotBeWrittenIsShownInTheStatusBar) {
    ProgramFolder folder;
    // config.ini is a folder: nothing can be written there.
    ASSERT_TRUE(QDir(folder.dir.path()).mkpath(QStringLiteral("config.ini")));
    Window f(folder, folder.writeFile(QStringLiteral("a.jk"), 4));
    auto* pane = f.w->statusBar()->findChild<QLabel*>(QStringLiteral("settingsStateLabel"));
    EXPECT_EQ(pane->text(), QStringLiteral(" 设置未能存入 config.ini "));
    // The change is kept in memory for this run even though it cannot be saved, as both the look
    // and the in-memory ini show.
    f.slider("titleDurationSlider")->setValue(5);  // kept for this run
    EXPECT_EQ(f.w->showLook().titleDuration, 5);
    EXPECT_EQ(f.w->configIni().value(gbk::lit("a.jk"), gbk::lit("标题页持续时间")), "5");
}

TEST(MusicPage, PendingTracksAreDiscardedUnlessConfirmed) {
    ProgramFolder folder;
    Window f(folder, folder.writeFile(QStringLiteral("a.jk"), 4));
    f.leftTabs()->setCurrentWidget(f.find("musicChooserTab"));
    // While the music tab is shown, the Play Show button is disabled.
    EXPECT_FALSE(f.find("playShowButton")->isEnabled());
    EXPECT_EQ(f.find<QStackedWidget>("editorPages")->currentWidget()->objectName(),
              QStringLiteral("musicPage"));
    EXPECT_TRUE(f.find<QRadioButton>("showMusicRadio1")->isChecked());

    f.click("showMusicRadio3");
    // Choosing a track only loads it into the player and marks it as pending. Nothing plays until
    // the listen button is pressed.
    EXPECT_EQ(f.w->musicChoices().group(MusicGroup::Show).pending, 3);
    EXPECT_TRUE(f.player.fileName().endsWith(QStringLiteral("music/A3.mp3"), Qt::CaseInsensitive));
    EXPECT_EQ(f.text("playerTitle"), QStringLiteral("请单击[试听]按钮"));
    EXPECT_TRUE(f.player.played.isEmpty());  // only "试听" plays

    // Back to the slides without "确定": nothing is kept.
    f.leftTabs()->setCurrentWidget(f.find("slideChooserTab"));
    EXPECT_TRUE(f.find("playShowButton")->isEnabled());
    EXPECT_EQ(f.w->musicNumbers().show, 1);
    f.leftTabs()->setCurrentWidget(f.find("musicChooserTab"));
    EXPECT_TRUE(f.find<QRadioButton>("showMusicRadio1")->isChecked());

    // Listen, confirm: the show and the drawing then use the chosen tracks.
    f.click("showMusicRadio3");
    f.click("drawMusicRadio2");
    // A length of 65400 ms is shown as 1 minute 5 seconds, with the 400 ms dropped, and sets the
    // slider's maximum to 65.
    f.player.length = 65400;
    f.w->music().showMusicListenClicked();
    EXPECT_FALSE(f.find("playerPanel")->isHidden());
    EXPECT_EQ(f.text("playerTitle"), QStringLiteral("播放幻灯片时的背景音乐3"));
    EXPECT_EQ(f.text("playerTime"), QStringLiteral("长度:1分5秒"));
    EXPECT_EQ(f.slider("playerPositionSlider")->maximum(), 65);
    EXPECT_EQ(f.player.mode(), MediaPlayer::Mode::Playing);
    EXPECT_FALSE(f.find("playerPlayButton")->isEnabled());
    // The slides tab is refused while the player shows.
    f.leftTabs()->setCurrentWidget(f.find("slideChooserTab"));
    EXPECT_EQ(f.leftTabs()->currentWidget()->objectName(), QStringLiteral("musicChooserTab"));

    // Confirming stores both numbers, hides and stops the player, clears the show-music mark and
    // goes back to the slides tab.
    f.click("confirmMusicButton");
    EXPECT_EQ(f.w->musicNumbers(), (MusicNumbers{3, 2}));
    EXPECT_EQ(f.w->musicNumbers().draw, 2);
    EXPECT_EQ(folder.stored("a.jk", "幻灯片背景音乐"), "3");
    EXPECT_EQ(folder.stored("a.jk", "随机选择时的音乐"), "2");
    EXPECT_TRUE(f.find("playerPanel")->isHidden());
    EXPECT_EQ(f.player.mode(), MediaPlayer::Mode::Stopped);
    EXPECT_EQ(f.player.showMusic, 0);
    EXPECT_EQ(f.leftTabs()->currentWidget()->objectName(), QStringLiteral("slideChooserTab"));

    f.click("playShowButton");
    EXPECT_TRUE(f.player.played.last().endsWith(QStringLiteral("A3.mp3")));
}

TEST(MusicPage, PlayerControlsLoopAndMissingFiles) {
    ProgramFolder folder;
    Window f(folder, folder.writeFile(QStringLiteral("a.jk"), 4));
    f.leftTabs()->setCurrentWidget(f.find("musicChooserTab"));
    f.player.length = 20000;
    f.w->music().showMusicListenClicked();
    ASSERT_EQ(f.player.mode(), MediaPlayer::Mode::Playing);

    // The position shows in whole seconds; moving the slider seeks.
    f.player.position = 7400;
    f.w->music().playerTick();
    EXPECT_EQ(f.slider("playerPositionSlider")->value(), 7);
    EXPECT_EQ(f.player.position, 7400);  // the same second: no seek
    // Moving the slider by hand seeks to whole seconds: 12 becomes 12000 ms.
    f.slider("playerPositionSlider")->setValue(12);
    EXPECT_EQ(f.player.position, 12000);
    EXPECT_EQ(f.player.mode(), MediaPlayer::Mode::Playing);

    // Stop only pauses, keeping the position, so Play carries on from 12000 ms.
    f.click("playerStopButton");
    EXPECT_EQ(f.player.mode(), MediaPlayer::Mode::Paused);
    EXPECT_TRUE(f.find("playerPlayButton")->isEnabled());
    f.click("playerPlayButton");
    EXPECT_EQ(f.player.mode(), MediaPlayer::Mode::Playing);
    EXPECT_EQ(f.player.position, 12000);

    // At its end the track starts again.
    f.player.position = 20000;
    // When the track ends, it starts again from 0 and keeps playing.
    f.w->trackEnded();
    EXPECT_EQ(f.player.position, 0);
    EXPECT_EQ(f.player.mode(), MediaPlayer::Mode::Playing);

    // Clicking the selected button again does not stop the track.
    f.click("showMusicRadio1");
    EXPECT_EQ(f.player.mode(), MediaPlayer::Mode::Playing);

    // A track that is not there is reported with its full path.
    f.click("drawMusicRadio5");
    f.w->music().drawMusicListenClicked();
    ASSERT_EQ(f.prompter.messages.size(), 1);
    EXPECT_EQ(f.prompter.messages[0].caption, QStringLiteral("音乐文件"));
    EXPECT_TRUE(f.prompter.messages[0].text.contains(QStringLiteral("B5.mp3")));

    // Double-click on an explanation opens the music folder.
    QTest::mouseDClick(f.find("showMusicText"), Qt::LeftButton);
    ASSERT_EQ(f.desktop.openedFolders.size(), 1);
    EXPECT_TRUE(f.desktop.openedFolders[0].endsWith(QStringLiteral("Music")));
}

TEST(MusicPage, ListenButtonsFollowThePointer) {
    ProgramFolder folder;
    Window f(folder, folder.writeFile(QStringLiteral("a.jk"), 4));
    f.leftTabs()->setCurrentWidget(f.find("musicChooserTab"));
    auto enter = [&](const char* name) {
        QEnterEvent e(QPointF(5, 5), QPointF(5, 5), QPointF(5, 5));
        QCoreApplication::sendEvent(f.find(name), &e);
    };
    auto leave = [&](const char* name) {
        QEvent e(QEvent::Leave);
        QCoreApplication::sendEvent(f.find(name), &e);
    };
    QWidget* listen = f.find("showMusicListenButton");
    EXPECT_TRUE(listen->isHidden());
    // Entering an unchecked track shows the listen button at that track's height, and leaving
    // hides it again. For the checked track the button stays after the pointer leaves.
    enter("showMusicRadio4");  // not the selected one: shown, then hidden on leaving
    EXPECT_FALSE(listen->isHidden());
    EXPECT_EQ(listen->y(), f.find("showMusicRadio4")->y());
    leave("showMusicRadio4");
    EXPECT_TRUE(listen->isHidden());
    enter("showMusicRadio1");  // the selected one: it stays
    leave("showMusicRadio1");
    EXPECT_FALSE(listen->isHidden());
    enter("drawMusicBox");  // the other group hides it
    EXPECT_TRUE(listen->isHidden());

    // A button kept beside track 4 on one visit would play track 1 on the
    // next, where track 1 is checked again: each visit starts without it.
    enter("showMusicRadio4");
    f.click("showMusicRadio4");
    leave("showMusicRadio4");
    ASSERT_FALSE(listen->isHidden());
    QTabBar* tabs = f.leftTabs()->tabBar();
    // The tabs are switched by clicks on the real tab bar, the way a user switches them. The check
    // is that coming back finds track 1 checked and the listen button hidden.
    QTest::mouseClick(tabs, Qt::LeftButton, Qt::NoModifier, tabs->tabRect(0).center());
    ASSERT_EQ(f.leftTabs()->currentWidget(), f.find("slideChooserTab"));
    QTest::mouseClick(tabs, Qt::LeftButton, Qt::NoModifier, tabs->tabRect(1).center());
    EXPECT_TRUE(f.find<QRadioButton>("showMusicRadio1")->isChecked());
    EXPECT_TRUE(listen->isHidden());
}

TEST(MusicPage, MissingMusicFolderIsReportedAndTheProgramFolderOpened) {
    ProgramFolder folder(false);
    Window f(folder, folder.writeFile(QStringLiteral("a.jk"), 4));
    f.leftTabs()->setCurrentWidget(f.find("musicChooserTab"));
    // With no Music folder, the double-click reports the missing folder and then opens the program
    // folder, trailing slash included.
    QTest::mouseDClick(f.find("drawMusicText"), Qt::LeftButton);
    ASSERT_EQ(f.prompter.messages.size(), 1);
    EXPECT_EQ(f.prompter.messages[0].caption, QStringLiteral("音乐文件目录"));
    EXPECT_EQ(f.desktop.openedFolders, QStringList{folder.path()});
}

}  // namespace
}  // namespace orvane::hallshow
