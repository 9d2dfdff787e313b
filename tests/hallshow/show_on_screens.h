#pragma once
// A hallshow window on given screens with a file of 14 groups opened through
// the cover, fixed seeds and a fixed clock: the same renders every run. The
// test gives every timer tick itself.

#include <QCryptographicHash>
#include <QFile>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

#include "hallshow/shell/drawing_run.h"
#include "shared/atomic_file.h"
#include "tests/hallshow/show_window_test_support.h"
#include "tests/hallshow_core/show_test_files.h"
#include "tests/support/seed_list.h"
#include "tests/support/window_driver.h"

namespace orvane::hallshow::testing {

struct ShowOnScreens {
    QTemporaryDir folder;
    ui::ScriptedPrompter prompter;
    ui::RecordingDesktop desktop;
    std::unique_ptr<ui::Screen> screen;
    FixedClock clock;
    test_support::SeedList seeds{{7, 1234, 99, 5, 31337}};
    SilentMediaPlayer player;
    std::unique_ptr<ShowWindow> w;
    test_support::WindowDriver hands;

    explicit ShowOnScreens(std::unique_ptr<ui::Screen> screens, bool open = true)
        : screen(std::move(screens)) {
        start();
        if (open) openFile();
    }
    void start() {
        ShowServices s = windowServices(prompter, desktop, *screen, player, clock,
                                        folder.path() + QLatin1Char('/'));
        s.seeds = &seeds;
        s.timerScale = 1e6;
        s.computerSettingsPath = folder.filePath(QStringLiteral("hallshow.ini"));
        w = std::make_unique<ShowWindow>(s);
        w->show();
        hands = test_support::WindowDriver(w.get());
    }
    QString writeFile() {
        const QString path = folder.filePath(QStringLiteral("期末.jk"));
        EXPECT_FALSE(defaultFileWriter().write(QFile::encodeName(path).toStdString(),
                                               jkBytes(iniLines(10, 2, 14))));
        return path;
    }
    void openFile() {
        prompter.setNextFileName(writeFile());
        click("openButton");
    }

    template <class T = QWidget>
    T* find(const char* name) {
        return hands.find<T>(name);
    }
    // A click where the control lies (its centre when no point is given),
    // landing on whatever widget is there.
    void click(const char* name, QPoint at = {}) { hands.click(name, at); }
    QWidget* page() { return find<QStackedWidget>("mainPages")->currentWidget(); }
    QString pageName() { return page()->objectName(); }
    QImage grabPage() { return page()->grab().toImage(); }
    // Where a widget lies in the page's coordinates.
    QRect inPage(const QWidget* widget) {
        return QRect(widget->mapTo(page(), QPoint(0, 0)), widget->size());
    }
};

// A short hash of an image's pixels and its size.
inline QString pixelHash(const QImage& image) {
    const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
    QCryptographicHash h(QCryptographicHash::Sha1);
    for (int y = 0; y < rgb.height(); ++y) {
        h.addData(QByteArrayView(reinterpret_cast<const char*>(rgb.constScanLine(y)),
                                 static_cast<qsizetype>(rgb.width()) * 4));
    }
    return QString::fromLatin1(h.result().toHex().left(16)) +
           QStringLiteral(" %1x%2").arg(rgb.width()).arg(rgb.height());
}

}  // namespace orvane::hallshow::testing
