#pragma once
// Pictures stored ready to show. A window's first paint should not wait for
// PNG decoding (and Qt's image reader loads every image-format plugin on its
// first use), so the pictures of the first paint are packed at build time:
// their pixels as Qt holds them in memory, behind a small header, stored
// uncompressed in the resources. Showing one is a copy.
//
// A packed picture: "ORVPIX1\n", then width, height, QImage::Format and bytes
// per line as 32-bit numbers in the byte order of the machine that built it
// (the same as the one that runs it), then the lines.

#include <QByteArray>
#include <QImage>
#include <QPixmap>
#include <QString>

namespace orvane::ui {

// The packed form of image: RGB32 when opaque, premultiplied ARGB32 otherwise.
QByteArray packPicture(const QImage& image);

// The picture in packed bytes; a null image when they are not one.
QImage unpackPicture(const QByteArray& bytes);

// The picture NAME (a resource path without its ending): the packed NAME.pix
// when the resources hold it, else NAME.png.
QPixmap loadPicture(const QString& name);

}  // namespace orvane::ui
