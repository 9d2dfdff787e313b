// Pictures packed for the first paint: the format, and the build's packed
// copies of the cover against the pictures they were made from.

#include "ui_common/packed_picture.h"

#include <gtest/gtest.h>

#include <QResource>
#include <cstring>
#include <string>

namespace orvane::ui {
namespace {

// The pixels as one string (QImage's == also compares colour spaces, which a
// PNG may name and a packed picture does not keep: widgets draw without them).
std::string pixels(const QImage& image) {
    const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
    std::string bytes = std::to_string(argb.width()) + 'x' + std::to_string(argb.height()) + ':';
    for (int y = 0; y < argb.height(); ++y) {
        bytes.append(reinterpret_cast<const char*>(argb.constScanLine(y)),
                     static_cast<std::size_t>(argb.width()) * 4);
    }
    return bytes;
}

TEST(PackedPicture, KeepsEveryPixelOfOpaqueAndTranslucentPictures) {
    QImage opaque(7, 3, QImage::Format_RGB888);
    opaque.fill(QColor(10, 200, 30));
    opaque.setPixelColor(6, 2, QColor(1, 2, 3));
    QImage translucent(5, 4, QImage::Format_ARGB32);
    translucent.fill(Qt::transparent);
    translucent.setPixelColor(1, 1, QColor(255, 0, 0, 255));
    translucent.setPixelColor(2, 3, QColor(0, 0, 255, 0x80));  // exact when premultiplied
    for (const QImage& original : {opaque, translucent}) {
        const QImage back = unpackPicture(packPicture(original));
        ASSERT_FALSE(back.isNull());
        EXPECT_EQ(back.hasAlphaChannel(), original.hasAlphaChannel());
        EXPECT_TRUE(pixels(back) == pixels(original));
    }
}

TEST(PackedPicture, RefusesWhatIsNotOne) {
    QImage image(4, 2, QImage::Format_RGB32);
    image.fill(Qt::white);
    const QByteArray good = packPicture(image);
    auto withWord = [&good](int offset, quint32 value) {
        QByteArray bytes = good;
        std::memcpy(bytes.data() + offset, &value, sizeof value);
        return bytes;
    };
    const QByteArray cases[] = {
        QByteArray(),
        good.left(20),                          // a header cut short
        good.left(good.size() - 1),             // a line cut short
        good + 'x',                             // more than the lines
        QByteArray("PNG").append(good.mid(3)),  // another magic
        withWord(8, 0),                         // no width
        withWord(12, 100000),                   // an absurd height
        withWord(16, QImage::Format_Indexed8),  // a format it never writes
        withWord(20, 4 * 4 + 4),                // lines of another length
    };
    for (const QByteArray& bytes : cases) {
        EXPECT_TRUE(unpackPicture(bytes).isNull()) << bytes.left(24).toHex().toStdString();
    }
    EXPECT_FALSE(unpackPicture(good).isNull());
}

// Each picture of the cover's first paint is in the resources packed and
// uncompressed (showing it is a copy) and shows the same as its PNG.
TEST(PackedPicture, TheCoverPicturesArePackedFromTheirPngs) {
    for (const char* name : {"cover_bg", "btn_new_normal", "btn_open_normal", "btn_demo_normal",
                             "btn_help_normal", "btn_quit_normal"}) {
        SCOPED_TRACE(name);
        const QString resource = QStringLiteral(":/ui/") + QLatin1String(name);
        const QResource packed(resource + QStringLiteral(".pix"));
        ASSERT_TRUE(packed.isValid());
        EXPECT_EQ(packed.compressionAlgorithm(), QResource::NoCompression);
        const QImage png(QStringLiteral(ORVANE_SOURCE_DIR "/assets/rosterpad/ui/") +
                         QLatin1String(name) + QStringLiteral(".png"));
        ASSERT_FALSE(png.isNull());
        // As shown: a pixmap holds translucent pixels premultiplied either way.
        EXPECT_TRUE(pixels(loadPicture(resource).toImage()) ==
                    pixels(QPixmap::fromImage(png).toImage()));
    }
    // A picture only stored as PNG is read as such.
    EXPECT_FALSE(QResource(QStringLiteral(":/ui/btn_new_hot.pix")).isValid());
    EXPECT_EQ(loadPicture(QStringLiteral(":/ui/btn_new_hot")).size(), QSize(85, 95));
    EXPECT_TRUE(loadPicture(QStringLiteral(":/ui/nothing")).isNull());
}

}  // namespace
}  // namespace orvane::ui
