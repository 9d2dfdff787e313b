#include "ui_common/desktop.h"

#include <QClipboard>
#include <QDesktopServices>
#include <QDir>
#include <QGuiApplication>
#include <QScreen>
#include <QUrl>

namespace orvane::ui {

bool QtDesktop::openFile(const QString& path) {
    return QDesktopServices::openUrl(QUrl::fromLocalFile(path));
}

bool QtDesktop::openFolder(const QString& path) {
    // An empty path opens the home folder.
    return QDesktopServices::openUrl(QUrl::fromLocalFile(path.isEmpty() ? QDir::homePath() : path));
}

QSize QtScreen::size() const {
    const QScreen* s = QGuiApplication::primaryScreen();
    // Without a primary screen a fixed 1024x768 size is reported, matching workArea and screens.
    return s ? s->size() : QSize(1024, 768);
}

QRect QtScreen::workArea() const {
    const QScreen* s = QGuiApplication::primaryScreen();
    return s ? s->availableGeometry() : QRect(0, 0, 1024, 768);
}

QList<QRect> QtScreen::screens() const {
    const QScreen* primary = QGuiApplication::primaryScreen();
    if (!primary) return {QRect(0, 0, 1024, 768)};
    // The primary screen comes first and the others follow in Qt's order, so index 0 is the
    // primary screen here and in pixelRatio.
    QList<QRect> out{primary->geometry()};
    for (const QScreen* s : QGuiApplication::screens()) {
        if (s != primary) out << s->geometry();
    }
    return out;
}

double QtScreen::pixelRatio(int i) const {
    const QScreen* primary = QGuiApplication::primaryScreen();
    if (!primary) return 1.0;
    if (i == 0) return primary->devicePixelRatio();
    for (const QScreen* s : QGuiApplication::screens()) {
        // Counts down through the non-primary screens: i = 2 returns the second of them, matching
        // index 2 of screens(); an index past the end gives 1.0.
        if (s != primary && --i == 0) return s->devicePixelRatio();
    }
    return 1.0;
}

void Clipboard::setText(const QString& text) {
    auto data = std::make_unique<QMimeData>();
    data->setText(text);
    setMimeData(std::move(data));
}

QString QtClipboard::text() const {
    return QGuiApplication::clipboard()->text();
}

const QMimeData* QtClipboard::mimeData() const {
    return QGuiApplication::clipboard()->mimeData();
}

void QtClipboard::setMimeData(std::unique_ptr<QMimeData> data) {
    // Qt's clipboard takes ownership of the object it is given, so release() hands the pointer
    // over and the unique_ptr does not delete it.
    QGuiApplication::clipboard()->setMimeData(data.release());
}

}  // namespace orvane::ui
