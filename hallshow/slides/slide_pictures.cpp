#include "hallshow/slides/slide_pictures.h"

#include "hallshow/slides/program_files.h"

namespace orvane::hallshow {

QImage builtInSlidePicture(int n) {
    QImage img(QStringLiteral(":/images/ppt%1.jpg").arg(n));
    if (img.isNull()) {
        // Only a broken build lacks the resources; a plain field keeps the
        // slides usable.
        img = QImage(1024, 768, QImage::Format_RGB32);
        img.fill(QColor(0xdf, 0xe6, 0xee));
    }
    return img;
}

QImage loadSlidePicture(const QString& programFolder, int n) {
    const QString file = findProgramFile(programFolder, QStringLiteral("images/ppt%1.jpg").arg(n));
    QImage img;
    if (!file.isEmpty() && img.load(file) && !img.isNull()) return img;
    return builtInSlidePicture(n);
}

}  // namespace orvane::hallshow
