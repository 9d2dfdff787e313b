/*
 * Caches the list slide's background and a scaled copy, keyed by a stamp of the found file's path,
 * modification time and size; current() decodes again only when that stamp changes, and at()
 * rescales only after a reload or for a new scale.
 */
#include "hallshow/shell/list_background.h"

#include <QDateTime>
#include <QFileInfo>

#include "hallshow/slides/list_render.h"
#include "hallshow/slides/program_files.h"

namespace orvane::hallshow {

const QImage& ListBackground::current() {
    const QString file = findProgramFile(programFolder_, QStringLiteral("images/ppt2.jpg"));
    const QFileInfo info(file);
    const QString stamp = file.isEmpty()
                              ? QString()
                              : file + QLatin1Char('|') +
                                    QString::number(info.lastModified().toMSecsSinceEpoch()) +
                                    QLatin1Char('|') + QString::number(info.size());
    // A null picture is never reused, so a failed load is tried again on every call.
    if (!picture_.isNull() && stamp == stamp_) return picture_;
    picture_ = loadListBackground(programFolder_);
    // Dropping the scaled copy here makes at() rebuild it from the new picture.
    scaled_ = QImage();
    stamp_ = stamp;
    return picture_;
}

const QImage& ListBackground::at(double pixelScale) {
    const QImage& picture = current();
    if (pixelScale == 1.0) return picture;
    if (scaled_.isNull() || scaled_.devicePixelRatio() != pixelScale) {
        scaled_ = scaledListBackground(picture, pixelScale);
    }
    return scaled_;
}

}  // namespace orvane::hallshow
