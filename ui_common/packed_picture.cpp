/*
 * Converts a QImage to and from a flat byte form: a 24-byte header of magic, width, height, format
 * and line length, then the pixel rows with no padding between them. packPicture writes that form
 * at build time, and unpackPicture checks every header field against the byte count before copying
 * the rows back. loadPicture prefers a packed resource and falls back to the PNG when the packed
 * one is absent or rejected.
 */
#include "ui_common/packed_picture.h"

#include <QResource>
#include <cstdint>
#include <cstring>

namespace orvane::ui {

namespace {

constexpr char kMagic[8] = {'O', 'R', 'V', 'P', 'I', 'X', '1', '\n'};

struct Header {
    char magic[8];
    std::uint32_t width;
    std::uint32_t height;
    std::uint32_t format;
    std::uint32_t bytesPerLine;
};
// The header is read and written by a memcpy of the whole struct, so its layout must stay exactly
// these 24 bytes with no padding.
static_assert(sizeof(Header) == 24);

}  // namespace

QByteArray packPicture(const QImage& image) {
    const QImage pixels = image.convertToFormat(
        image.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32);
    Header h{};
    std::memcpy(h.magic, kMagic, sizeof kMagic);
    h.width = static_cast<std::uint32_t>(pixels.width());
    h.height = static_cast<std::uint32_t>(pixels.height());
    h.format = static_cast<std::uint32_t>(pixels.format());
    // Four bytes a pixel, as both allowed formats hold; only these bytes of each scan line are
    // copied.
    h.bytesPerLine = static_cast<std::uint32_t>(pixels.width()) * 4;
    QByteArray bytes(reinterpret_cast<const char*>(&h), sizeof h);
    for (int y = 0; y < pixels.height(); ++y) {
        bytes.append(reinterpret_cast<const char*>(pixels.constScanLine(y)), h.bytesPerLine);
    }
    return bytes;
}

QImage unpackPicture(const QByteArray& bytes) {
    Header h;
    if (static_cast<std::size_t>(bytes.size()) < sizeof h) return {};
    std::memcpy(&h, bytes.constData(), sizeof h);
    if (std::memcmp(h.magic, kMagic, sizeof kMagic) != 0) return {};
    const auto format = static_cast<QImage::Format>(h.format);
    if (format != QImage::Format_RGB32 && format != QImage::Format_ARGB32_Premultiplied) return {};
    // Checked in this order, width * 4 is computed only once width is at most 16384, so it cannot
    // wrap; the size test refuses both short and trailing bytes: a 2 by 3 picture must be exactly
    // 24 + 8 * 3 = 48 bytes.
    if (h.width == 0 || h.height == 0 || h.width > 16384 || h.height > 16384 ||
        h.bytesPerLine != h.width * 4 ||
        static_cast<std::uint64_t>(bytes.size()) !=
            sizeof h + static_cast<std::uint64_t>(h.bytesPerLine) * h.height) {
        return {};
    }
    // Copied line by line: the resource data need not be aligned as QImage wants.
    QImage image(static_cast<int>(h.width), static_cast<int>(h.height), format);
    const char* line = bytes.constData() + sizeof h;
    for (int y = 0; y < image.height(); ++y, line += h.bytesPerLine) {
        std::memcpy(image.scanLine(y), line, h.bytesPerLine);
    }
    return image;
}

QPixmap loadPicture(const QString& name) {
    const QResource packed(name + QStringLiteral(".pix"));
    if (packed.isValid()) {
        // Stored uncompressed, the resource's bytes are read in place.
        QImage image = unpackPicture(packed.uncompressedData());
        if (!image.isNull()) return QPixmap::fromImage(std::move(image));
        qWarning("not a packed picture: %s.pix", qPrintable(name));
    }
    return QPixmap(name + QStringLiteral(".png"));
}

}  // namespace orvane::ui
