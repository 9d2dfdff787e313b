// The show and the drawing on the offscreen screens this program runs on
// (1920 x 1080, 1366 x 768, or an operator's screen of 1366 x 768 with a
// projector of 1920 x 1080 beside it), through the real screens (QtScreen):
// the slides take the largest size that fits, between black bars, drawn at
// the screen's resolution, and clicks and the highlight map through the same
// fit.

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QScreen>

#include "hallshow/core/slide_fit.h"
#include "hallshow/shell/drawing_page.h"
#include "hallshow/shell/drawing_widgets.h"
#include "hallshow/shell/show_screens.h"
#include "tests/hallshow/show_on_screens.h"

namespace orvane::hallshow {
namespace {

using testing::ShowOnScreens;

std::unique_ptr<ui::Screen> realScreens() {
    return std::make_unique<ui::QtScreen>();
}

// The screen the show goes on: the projector when there are two.
QRect projector() {
    const QList<QScreen*> all = QGuiApplication::screens();
    return all.size() >= 2 ? all[1]->geometry() : all[0]->geometry();
}

QRect slideArea(const QRect& screen) {
    const SlideRect a = fitSlide(screen.width(), screen.height()).area;
    return QRect(a.left, a.top, a.width, a.height);
}

// The slide area each screen of the offscreen configurations gets.
TEST(ScaledScreens, SlideAreaOfTheShowScreen) {
    const QRect screen = projector();
    const QRect expected =
        screen.size() == QSize(1920, 1080) ? QRect(240, 0, 1440, 1080) : QRect(171, 0, 1024, 768);
    EXPECT_EQ(slideArea(screen), expected);
}

TEST(ScaledScreens, ShowFillsTheShowScreenWithTheSlideBetweenBlackBars) {
    ShowOnScreens o(realScreens());
    ASSERT_EQ(o.pageName(), QStringLiteral("workspacePage"));
    const QRect workspace = o.w->geometry();
    o.click("playShowButton");
    ASSERT_EQ(o.pageName(), QStringLiteral("playbackPage"));
    EXPECT_EQ(o.w->geometry(), projector());
    const QRect slide = slideArea(projector());
    EXPECT_EQ(o.find("playbackSlides")->geometry(), slide);

    const QImage shot = o.grabPage();
    ASSERT_EQ(shot.size(), projector().size());
    EXPECT_EQ(shot.pixelColor(slide.left() / 2, shot.height() / 2), QColor(Qt::black));
    EXPECT_EQ(shot.pixelColor(shot.width() - 1 - slide.left() / 2, shot.height() / 2),
              QColor(Qt::black));
    EXPECT_NE(shot.pixelColor(slide.center()), QColor(Qt::black));

    // The title lines are laid out and lettered at the slide's size.
    const double scale = fitSlide(projector().width(), projector().height()).scale;
    const LabelBox box = playbackTitleBox(TitleLine::Title);
    auto* title = o.find<QLabel>("playbackExamNameLine");
    EXPECT_EQ(title->geometry().topLeft(),
              QPoint(static_cast<int>(box.left * scale), static_cast<int>(box.top * scale)));
    EXPECT_EQ(title->width(), static_cast<int>(std::ceil(box.width * scale - 1e-9)));
    EXPECT_EQ(title->text(), QStringLiteral("期末考试"));
    auto* design = o.find<QLabel>("titleExamNameLine");
    EXPECT_GE(title->font().pixelSize(), design->font().pixelSize());

    // Esc: back to the workspace where it was.
    QTest::keyClick(o.find("playbackTitlePicture"), Qt::Key_Escape);
    EXPECT_EQ(o.pageName(), QStringLiteral("workspacePage"));
    EXPECT_EQ(o.w->geometry(), workspace);
}

TEST(ScaledScreens, ListIsRenderedAtTheScreensResolution) {
    ShowOnScreens o(realScreens());
    o.click("drawRoomsButton");
    ASSERT_EQ(o.pageName(), QStringLiteral("drawingPage"));
    const QRect slide = slideArea(projector());
    EXPECT_EQ(o.w->drawingCanvas().size(), slide.size());
    EXPECT_EQ(o.w->listCanvas().size(), slide.size());
    EXPECT_EQ(o.w->drawingCanvas().deviceIndependentSize(), QSizeF(1024, 768));
    EXPECT_EQ(o.find<DrawingPicture>("drawingPicture")->slideArea(), slide);
}

TEST(ScaledScreens, HighlightLandsOnTheGroupsNamesAndAClickStopsOnThatGroup) {
    ShowOnScreens o(realScreens());
    o.click("drawRoomsButton");
    o.click("startDrawingButton");
    auto* picture = o.find<DrawingPicture>("drawingPicture");
    const SlideFit fit = fitSlide(picture->width(), picture->height());
    const ListLayout& l = o.w->listLayout();
    for (int tick = 0; tick < 4; ++tick) {
        o.w->drawing().tick();
        const int k = o.w->drawing().firstGroup();
        SCOPED_TRACE(k);
        const QRect mark = o.find("highlight")->geometry();
        // The group's names on the slide, mapped onto the screen.
        const ListPoint a = l.anchor[static_cast<std::size_t>(k)];
        const SlideRect names{a.x + l.nameStart, a.y, l.nameWidth[static_cast<std::size_t>(k)],
                              l.markHeight};
        const SlideRect onScreen = fit.toScreen(names);
        EXPECT_TRUE(
            mark.contains(QRect(onScreen.left, onScreen.top, onScreen.width, onScreen.height)))
            << mark.x() << "," << mark.y() << " " << mark.width() << "x" << mark.height();
        // And back: the highlight's centre lies on that group's names.
        const SlidePoint centre =
            fit.toSlide(SlidePoint{mark.center().x() + 0.5, mark.center().y() + 0.5});
        EXPECT_GE(centre.x, names.left);
        EXPECT_LE(centre.x, names.left + names.width);
        EXPECT_GE(centre.y, names.top - 3);
        EXPECT_LE(centre.y, names.top + names.height + 1);
    }
    const int chosen = o.w->drawing().firstGroup();
    testing::waitPastDoubleClick();
    // A click on the bar beside the slide stops the drawing as well.
    o.hands.click(picture, QPoint(2, picture->height() / 2));
    EXPECT_FALSE(o.w->drawing().busy());
    EXPECT_EQ(o.w->drawing().firstGroup(), chosen);
    for (int i = 0; i < 20; ++i) o.w->drawing().revealTick();
    // The room labels are painted in red at the screen's resolution.
    const QImage& shown = o.w->drawingPicture();
    EXPECT_EQ(shown.size(), picture->slideArea().size());
    const ListPoint a = l.anchor[static_cast<std::size_t>(chosen)];
    const SlideRect field =
        fit.toScreen(SlideRect{a.x + l.offset, a.y, l.nameStart - l.offset, l.markHeight - 4});
    int red = 0;
    for (int y = field.top; y < field.top + field.height; ++y) {
        for (int x = field.left; x < field.left + field.width; ++x) {
            const QColor c = shown.pixelColor(x - fit.area.left, y - fit.area.top);
            if (c.red() > 200 && c.green() < 80 && c.blue() < 80) ++red;
        }
    }
    EXPECT_GT(red, 10);
}

// Where a control lies on the slide, in 1024 x 768 design pixels.
QRectF onDesign(const QWidget* control, const QWidget* page, const SlideFit& fit) {
    const QPoint at = control->mapTo(page, QPoint(0, 0));
    const SlidePoint topLeft = fit.toSlide(SlidePoint{double(at.x()), double(at.y())});
    return QRectF(topLeft.x, topLeft.y, control->width() / fit.scale,
                  control->height() / fit.scale);
}

// The panel and the controls on it that must cover the same part of the
// slide on every screen.
const char* const kLeadPanelParts[] = {"leadPanel",         "leadTitle", "leadLine1",
                                       "leadLine3",         "leadHowTo", "leadFingerprint",
                                       "startDrawingButton"};
const char* const kEndPanelParts[] = {"endPanel",        "recordStateLabel", "saveResultButton",
                                      "exportPdfButton", "drawAgainButton",  "exitProgramButton"};

// The drawing page as it is on a 1024 x 768 screen, with both panels shown.
struct DesignDrawingPage {
    DrawingPage page;
    explicit DesignDrawingPage(const ListLayout& layout, const QString& fingerprint)
        : page(layout) {
        page.resize(1024, 768);
        page.showFingerprint(fingerprint);
        page.showLead();
        page.offerEnd();
        page.show();
        QApplication::processEvents();
    }
    QRectF part(const char* name) {
        return onDesign(page.findChild<QWidget*>(QLatin1String(name)), &page, fitSlide(1024, 768));
    }
};

void expectSamePlaceOnTheSlide(const QRectF& shown, const QRectF& design, const char* name) {
    // In design pixels: fonts rounded to whole pixels and their line heights
    // do not grow quite in step with the slide.
    const double pixel = 2.5;
    EXPECT_NEAR(shown.left(), design.left(), pixel) << name;
    EXPECT_NEAR(shown.top(), design.top(), pixel) << name;
    EXPECT_NEAR(shown.width(), design.width(), pixel) << name;
    EXPECT_NEAR(shown.height(), design.height(), pixel) << name;
}

TEST(ScaledScreens, DrawingPanelsCoverTheSamePartOfTheSlideAsInTheDesign) {
    ShowOnScreens o(realScreens());
    o.click("drawRoomsButton");
    ASSERT_EQ(o.pageName(), QStringLiteral("drawingPage"));
    QWidget* page = o.page();
    const SlideFit fit = fitSlide(page->width(), page->height());
    auto* fingerprint = o.find<QLabel>("leadFingerprint");
    DesignDrawingPage design(o.w->listLayout(), fingerprint->text());
    ASSERT_TRUE(fingerprint->text().startsWith(QStringLiteral("名单指纹 ")));

    ASSERT_TRUE(o.find("leadPanel")->isVisible());
    for (const char* name : kLeadPanelParts)
        expectSamePlaceOnTheSlide(onDesign(o.find(name), page, fit), design.part(name), name);
    // Photographed from the hall: its letters grow with the slide.
    const int designFont =
        design.page.findChild<QLabel*>(QStringLiteral("leadFingerprint"))->font().pixelSize();
    EXPECT_EQ(designFont, 36);
    EXPECT_EQ(fingerprint->font().pixelSize(), scaledPixels(designFont, fit.scale));
    EXPECT_LE(fingerprint->sizeHint().width(), fingerprint->width());

    // "开 始" where the design puts it, mapped onto this screen.
    const QRectF start = design.part("startDrawingButton");
    const SlidePoint centre = fit.toScreen(SlidePoint{start.center().x(), start.center().y()});
    o.hands.click(page, QPoint(static_cast<int>(centre.x), static_cast<int>(centre.y)));
    EXPECT_FALSE(o.find("leadPanel")->isVisible());
    EXPECT_TRUE(o.w->drawing().session().drawingTimerOn());

    // A click stops the drawing; one during the reveal brings the end panel.
    testing::waitPastDoubleClick();
    o.hands.click(page, page->rect().center());
    ASSERT_TRUE(o.w->drawing().session().revealTimerOn());
    testing::waitPastDoubleClick();
    o.hands.click(page, page->rect().center());
    ASSERT_TRUE(o.find("endPanel")->isVisible());
    for (const char* name : kEndPanelParts)
        expectSamePlaceOnTheSlide(onDesign(o.find(name), page, fit), design.part(name), name);
    const QPushButton* save = o.find<QPushButton>("saveResultButton");
    EXPECT_EQ(save->font().pixelSize(), scaledPixels(16, fit.scale));
}

TEST(ScaledScreens, AClickOnTheScaledTitleLineEndsTheShowAndTheEndPageLeadsBack) {
    ShowOnScreens o(realScreens());
    o.click("playShowButton");
    QWidget* page = o.page();
    const double scale = fitSlide(page->width(), page->height()).scale;
    const QRect slide = slideArea(projector());
    const LabelBox box = playbackTitleBox(TitleLine::Title);
    const QPoint onTitle(slide.left() + static_cast<int>((box.left + box.width / 2) * scale),
                         slide.top() + static_cast<int>((box.top + box.height / 2) * scale));
    QWidget* hit = page->childAt(onTitle);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->objectName(), QStringLiteral("playbackExamNameLine"));
    o.hands.click(page, onTitle);  // lands on the line that lies there
    EXPECT_EQ(o.find<QStackedWidget>("playbackSlides")->currentWidget()->objectName(),
              QStringLiteral("playbackEndSlide"));
    testing::waitPastDoubleClick();
    o.hands.click(page, QPoint(2, page->height() / 2));  // on the bar beside the end page
    EXPECT_EQ(o.pageName(), QStringLiteral("workspacePage"));
}

TEST(ScaledScreens, TheShowsScreenIsChosenInTheWorkspaceAndRemembered) {
    const bool two = QGuiApplication::screens().size() >= 2;
    ShowOnScreens o(realScreens());
    auto* box = o.find<QComboBox>("showScreenBox");
    EXPECT_EQ(!box->isHidden(), two);
    // The workspace stays on the operator's screen.
    EXPECT_TRUE(QGuiApplication::primaryScreen()->geometry().contains(o.w->geometry()));
    if (!two) return;
    ASSERT_EQ(box->count(), 3);
    EXPECT_EQ(box->itemText(2), QStringLiteral("屏幕2  1920×1080"));
    box->setCurrentIndex(1);
    emit box->activated(1);  // the operator's own screen
    o.click("drawRoomsButton");
    EXPECT_EQ(o.w->geometry(), QGuiApplication::primaryScreen()->geometry());
    EXPECT_EQ(o.w->drawingCanvas().size(), QSize(1024, 768));
    QTest::keyClick(o.find("drawingPicture"), Qt::Key_Escape);
    EXPECT_EQ(o.pageName(), QStringLiteral("workspacePage"));

    // Remembered for this computer: a later run reads it from its settings.
    const ShowScreens later(*o.screen, o.folder.filePath(QStringLiteral("hallshow.ini")));
    EXPECT_EQ(later.chosen(), 1);
    EXPECT_EQ(later.showArea(o.w->geometry()), QGuiApplication::primaryScreen()->geometry());
}

}  // namespace
}  // namespace orvane::hallshow
