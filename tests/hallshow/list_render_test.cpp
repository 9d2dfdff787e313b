#include "hallshow/slides/list_render.h"

#include <gtest/gtest.h>

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFontMetrics>
#include <QTemporaryDir>

#include "hallshow/core/drawing_rules.h"
#include "hallshow/slides/program_files.h"
#include "shared/gbk.h"

namespace orvane::hallshow {
namespace {

ShowDocument groups(int n) {
    ShowDocument d;
    d.groupCount = n;
    for (int i = 1; i <= n; ++i) {
        d.teacherNamesA.push_back(gbk::lit("张三") + std::to_string(i));
        d.teacherNamesB.push_back(gbk::lit("李四"));
    }
    return d;
}

QImage plain(QColor c) {
    QImage img(1024, 768, QImage::Format_RGB32);
    img.fill(c);
    return img;
}

// Whether two pictures differ inside r, and outside it.
std::pair<bool, bool> differences(const QImage& a, const QImage& b, const QRect& r) {
    bool inside = false, outside = false;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            if (a.pixel(x, y) == b.pixel(x, y)) continue;
            (r.contains(x, y) ? inside : outside) = true;
        }
    }
    return {inside, outside};
}

TEST(ListRender, LayoutFollowsTheGeometryAndCentresTheBlock) {
    const ListStyle style;
    const RenderedList r = renderList(groups(22), style, plain(Qt::white));
    ASSERT_EQ(r.layout.anchor.size(), 22u);
    for (int b = 1; b <= 22; ++b) {
        EXPECT_EQ(r.layout.anchor[b - 1], groupAnchor(3, 22, b, 16, true));
    }
    const QFontMetrics fm(listFont(style));
    EXPECT_EQ(fm.horizontalAdvance(QStringLiteral("张三1|李四")), r.layout.nameWidth[0]);
    const int sample = fm.horizontalAdvance(QStringLiteral("012345一二三四五六七"));
    EXPECT_EQ(r.layout.offset, std::max(0, (1024 - sample - 692) / 2));
    EXPECT_EQ(r.layout.nameStart, 44 + r.layout.offset);  // 2.5 em and a gap
    EXPECT_EQ(r.layout.markHeight, 20);
    EXPECT_EQ(r.listCanvas.size(), QSize(1024, 768));

    ListStyle right = style;
    right.minimumOffset = 300;
    right.columns = 2;
    right.remainderLeft = false;
    const RenderedList moved = renderList(groups(5), right, plain(Qt::white));
    EXPECT_EQ(moved.layout.offset, 300);
    EXPECT_EQ(moved.layout.anchor[2], groupAnchor(2, 5, 3, 16, false));
}

TEST(ListRender, NumbersOnlyOnTheListAndLabelsOnlyInTheirField) {
    const ListStyle style;
    const RenderedList r = renderList(groups(3), style, plain(Qt::white));
    const ListLayout& l = r.layout;
    // The two canvases differ in the number fields only.
    QRect fields;
    for (const ListPoint& a : l.anchor) {
        fields |= QRect(l.offset + a.x, a.y - 4, 44, 24);
    }
    EXPECT_EQ(differences(r.listCanvas, r.drawingCanvas(), fields), std::make_pair(true, false));

    // A label writes into group 2's field and nowhere else.
    QImage picture = r.drawingCanvas();
    drawRoomLabel(picture, l, 2, gbk::lit("备用1"), style);
    const QRect field(l.offset + l.anchor[1].x, l.anchor[1].y - 4, 44, 24);
    EXPECT_EQ(differences(picture, r.drawingCanvas(), field), std::make_pair(true, false));
    QImage same = r.drawingCanvas();
    drawRoomLabel(same, l, 4, "  4  ", style);  // no such group
    EXPECT_EQ(same, r.drawingCanvas());
}

TEST(ListRender, LabelsOfAnyLengthStayInTheirFieldAtEverySize) {
    ListLayout layout;
    layout.anchor = {ListPoint{20, 20}};
    layout.nameWidth = {0};
    for (int size = 6; size <= 28; ++size) {
        for (bool bold : {false, true}) {
            ListStyle style;
            style.pointSize = size;
            style.bold = bold;
            const int namesStart = 20 + numberFieldWidth(style);
            for (const char* label : {"备用10", "轮空12", "轮空100", "  1  "}) {
                QImage picture = plain(Qt::white);
                drawRoomLabel(picture, layout, 1, gbk::lit(label), style);
                int rightmost = -1;
                for (int y = 0; y < picture.height(); ++y) {
                    for (int x = 0; x < picture.width(); ++x) {
                        if (picture.pixel(x, y) != qRgb(255, 255, 255))
                            rightmost = std::max(rightmost, x);
                    }
                }
                EXPECT_GE(rightmost, 20) << label << " size " << size;  // drawn
                EXPECT_LT(rightmost, namesStart) << label << " size " << size << " bold " << bold;
            }
        }
    }
}

TEST(ListRender, BackgroundFromTheProgramFolderOrBuiltIn) {
    QTemporaryDir dir;
    const QString folder = dir.path() + QLatin1Char('/');
    const QImage builtIn = loadListBackground(folder);
    ASSERT_EQ(builtIn.size(), QSize(1024, 768));

    QDir(dir.path()).mkpath(QStringLiteral("IMAGES"));
    ASSERT_TRUE(
        plain(QColor(10, 200, 30)).save(dir.filePath(QStringLiteral("IMAGES/PPT2.JPG")), "JPG"));
    const QImage own = loadListBackground(folder);
    EXPECT_NEAR(qGreen(own.pixel(5, 5)), 200, 4);
    EXPECT_EQ(findProgramFile(folder, QStringLiteral("images/ppt2.jpg")),
              dir.filePath(QStringLiteral("IMAGES/PPT2.JPG")));
    EXPECT_TRUE(findProgramFile(folder, QStringLiteral("images/../IMAGES/PPT2.JPG")).isEmpty());
    EXPECT_TRUE(findProgramFile(folder, QStringLiteral("images")).isEmpty());  // a folder

    // A picture that cannot be decoded falls back to the built-in one.
    QFile broken(dir.filePath(QStringLiteral("IMAGES/PPT2.JPG")));
    ASSERT_TRUE(broken.open(QIODevice::WriteOnly | QIODevice::Truncate));
    broken.write("not a picture");
    broken.close();
    EXPECT_EQ(loadListBackground(folder), builtIn);
}

}  // namespace
}  // namespace orvane::hallshow

namespace orvane::hallshow {
namespace {

std::string hashOf(const QImage& image) {
    QCryptographicHash h(QCryptographicHash::Sha1);
    for (int y = 0; y < image.height(); ++y) {
        h.addData(QByteArrayView(reinterpret_cast<const char*>(image.constScanLine(y)),
                                 static_cast<qsizetype>(image.width()) * 4));
    }
    return h.result().toHex().left(16).toStdString();
}

// Both canvases over the built-in background at the design scale and at the
// scales of 1920 x 1080 and 3840 x 2160, the background scaled ahead as the
// window does or, once, by the render itself; the last render follows one at
// another scale, so that nothing of an earlier render shows through. The
// hashes were made from the renders before the render learnt to fill both
// canvases in one pass.
TEST(ListRender, ScaledRendersKeepTheirPixels) {
    const QImage design = loadListBackground(QStringLiteral("/nonexistent/"));
    ListStyle style;
    style.colour = QColor(20, 40, 160);
    struct Case {
        double scale;
        bool ahead;
        int pointSize;
        const char* list;
        const char* drawing;
    };
    // 210 groups in three columns: the rows of a column overlap. At 36 points
    // the names run into the next column.
    const Case cases[] = {
        {1.0, true, 12, "9db9c9a4063c44bd", "9cf47ff9c6e2418d"},
        {1.40625, true, 12, "fb5c9cf62d8d790f", "a34f7e521213a0a1"},
        {2.8125, true, 12, "2f0bbd468eb8c85a", "7ebb780d476c16ba"},
        {2.8125, false, 12, "2c86cd50e770370d", "756361972210ac8b"},
        {2.8125, true, 36, "876af5477d2e0c97", "5408b527aac7ec51"},
        {1.40625, true, 12, "fb5c9cf62d8d790f", "a34f7e521213a0a1"},
    };
    for (const Case& c : cases) {
        const QImage background = c.ahead ? scaledListBackground(design, c.scale) : design;
        style.pointSize = c.pointSize;
        const RenderedList r = renderList(groups(210), style, background, c.scale);
        EXPECT_EQ(r.listCanvas.format(), QImage::Format_RGB32);
        EXPECT_EQ(r.drawingCanvas().devicePixelRatio(), c.scale);
        EXPECT_EQ(hashOf(r.listCanvas), c.list) << c.scale << c.ahead;
        EXPECT_EQ(hashOf(r.drawingCanvas()), c.drawing) << c.scale << c.ahead;
    }
}

}  // namespace
}  // namespace orvane::hallshow
