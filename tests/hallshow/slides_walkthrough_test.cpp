// A walk through the slide editor and the show with real timers on a real
// display, taking screenshots of the whole screen at each stage. Runs only
// when asked:
//   ORVANE_SCREENSHOT_DIR=/tmp/shots ORVANE_SCREENSHOT_FILE=demo.jk
//   ORVANE_PROGRAM_DIR=build/bin
//   xvfb-run -a -s "-screen 0 1024x768x24" env QT_QPA_PLATFORM=xcb
//   build/tests/hallshow_tests --gtest_filter='SlidesWalkthrough.*'

#include <gtest/gtest.h>

#include <QComboBox>
#include <QDir>
#include <QProcess>
#include <QPushButton>
#include <QSlider>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>

#include "hallshow/shell/frm_prj.h"
#include "hallshow/shell/module_media_player.h"
#include "hallshow/shell/slide_widgets.h"
#include "tests/hallshow/prj_test_support.h"
#include "ui_common/desktop.h"
#include "ui_common/scripted_prompter.h"

namespace orvane::hallshow {
namespace {

void shoot(const QString& dir, const QString& name) {
    testing::shoot(dir, name, 400);
}

TEST(SlidesWalkthrough, StyleTheSlidesPreviewAndPlayTheShow) {
    const QString dir = qEnvironmentVariable("ORVANE_SCREENSHOT_DIR");
    const QString file = qEnvironmentVariable("ORVANE_SCREENSHOT_FILE");
    if (dir.isEmpty() || file.isEmpty()) GTEST_SKIP() << "screenshots not asked for";
    QDir().mkpath(dir);

    ui::ScriptedPrompter prompter;
    ui::RecordingDesktop desktop;
    ui::QtScreen screen;
    ModuleMediaPlayer player(QStringLiteral(ORVANE_AUDIO_MODULE));
    PrjServices s = testing::windowServices(
        prompter, desktop, screen, player, systemClock(),
        QDir(qEnvironmentVariable("ORVANE_PROGRAM_DIR")).absolutePath() + '/');
    s.configPath = QDir(dir).filePath(QStringLiteral("config.ini"));
    TFrm_Prj w(s);
    w.show();
    auto find = [&](const char* name) {
        QWidget* c = w.findChild<QWidget*>(QLatin1String(name));
        EXPECT_TRUE(c) << name;
        return c;
    };
    auto click = [&](const char* name) { QTest::mouseClick(find(name), Qt::LeftButton); };

    prompter.setNextFileName(file);
    click("RzBtBtn_Open");
    ASSERT_TRUE(w.fileOpen());
    shoot(dir, QStringLiteral("01-title-editor"));

    // Style the exam name: bigger, another colour, left indent.
    click("RzLbl_1_Title");
    qobject_cast<QComboBox*>(find("AdFntSzSlctr_1"))->setCurrentText(QStringLiteral("32"));
    qobject_cast<ColourButton*>(find("sClrSlct_1"))->chooseColour(QColor(176, 20, 30));
    click("RzLbl_1_Date");
    click("AdTlBtn_1_C");
    shoot(dir, QStringLiteral("02-title-styled"));
    click("Img_1");

    // The list: two columns, another font, bigger and bold.
    click("Img_Ppt_2s");
    qobject_cast<QComboBox*>(find("AdOfCbb_2_Cols"))->setCurrentIndex(1);
    qobject_cast<QComboBox*>(find("AdFntSlctr_2"))->setCurrentText(QStringLiteral("黑体"));
    click("AdTlBtn_2_Big");
    click("AdTlBtn_2_B");
    shoot(dir, QStringLiteral("03-list-editor"));
    click("Img_Ppt_3s");
    shoot(dir, QStringLiteral("04-picture1-editor"));

    // Preview each slide.
    for (int n = 1; n <= 4; ++n) {
        click(n == 1 ? "Img_Ppt_1s" : n == 2 ? "Img_Ppt_2s" : n == 3 ? "Img_Ppt_3s" : "Img_Ppt_4s");
        click("RzBtBtn_Preview_This");
        shoot(dir, QStringLiteral("05-preview-%1").arg(n));
        QTest::keyClick(find("RzPgCtl_Prd"), Qt::Key_Escape);
    }

    // The music page while a track plays.
    auto* tabs = qobject_cast<QTabWidget*>(find("RzPgCtl_Ppt_Left"));
    tabs->setCurrentIndex(1);
    click("RzRb_Music_P_2");
    click("RzBtBtn_MusicListen_P");
    QTest::qWait(1500);
    shoot(dir, QStringLiteral("06-music"));
    click("RzBtBtn_Music_Save");

    // The show with short durations, a whole cycle, then the end page.
    tabs->setCurrentIndex(0);
    qobject_cast<QSlider*>(find("AdTrckBr_1"))->setValue(4);
    qobject_cast<QSlider*>(find("AdTrckBr_2"))->setValue(10);
    click("Img_Ppt_3s");
    qobject_cast<QSlider*>(find("AdTrckBr_3"))->setValue(2);
    click("Img_Ppt_4s");
    qobject_cast<QSlider*>(find("AdTrckBr_4"))->setValue(2);
    click("RzBtBtn_PPT");
    shoot(dir, QStringLiteral("07-show-title"));
    QTest::qWait(5000);
    shoot(dir, QStringLiteral("08-show-list"));
    QTest::qWait(10000);
    shoot(dir, QStringLiteral("09-show-picture1"));
    QTest::qWait(2000);
    shoot(dir, QStringLiteral("10-show-picture2"));
    QTest::qWait(2500);
    shoot(dir, QStringLiteral("11-show-title-again"));
    click("Img_Prd_1");
    shoot(dir, QStringLiteral("12-end-page"));
    click("RzPnl_Prd_End");
    shoot(dir, QStringLiteral("13-back"));
    EXPECT_EQ(qobject_cast<QStackedWidget*>(find("RzPgCtl_Main"))->currentWidget(),
              find("RzSht_Ppt"));
}

}  // namespace
}  // namespace orvane::hallshow
