#include "hallshow/slides/list_render.h"

#include <QFontMetrics>
#include <QPainter>
#include <cmath>
#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include "hallshow/slides/slide_pictures.h"
#include "ui_common/qt_text.h"

namespace orvane::hallshow {

namespace {

// Baseline of a text whose em box starts at top: CJK fonts put the ideographic
// em box 0.88 em above the baseline.
int baselineFor(int top, const ListStyle& style) {
    return top + static_cast<int>(std::lround(listCharHeight(style) * 0.88));
}

// Draws a text of the fixed five-character field: every byte of the GBK text
// takes half an em, a double-byte character a whole one; a glyph wider than
// its cells is squeezed into them. A text longer than five bytes (备用10,
// 轮空12) is squeezed as a whole into the five cells, and nothing is drawn
// beyond the field, so that a label never runs into the names after it.
void drawFieldText(QPainter& p, int x, int top, const std::string& gbkText,
                   const ListStyle& style) {
    const double room = listCharHeight(style) / 2.0 * 5;
    const double bytes = static_cast<double>(std::max<std::size_t>(gbkText.size(), 5));
    const double half = room / bytes;
    const int baseline = baselineFor(top, style);
    const QFontMetricsF fm(p.font());
    p.save();
    p.setClipRect(QRect(x, 0, numberFieldWidth(style) - 1, p.device()->height()));
    std::size_t i = 0;
    while (i < gbkText.size()) {
        const auto byte = static_cast<unsigned char>(gbkText[i]);
        const std::size_t n = gbk::charWidth(gbkText, i);
        const bool wide = n == 2;
        const double cell = half * static_cast<double>(n);
        const double cellX = x + half * static_cast<double>(i);
        i += n;
        if (!wide && byte == ' ') continue;
        // Digits and blanks, the most of every field, need no conversion.
        const QString ch = !wide && byte < 0x80
                               ? QString(QLatin1Char(static_cast<char>(byte)))
                               : ui::toQString(std::string_view(gbkText).substr(i - n, n));
        const double w = fm.horizontalAdvance(ch);
        if (w > cell) {
            p.save();
            p.translate(cellX, baseline);
            p.scale(cell / w, 1.0);
            p.drawText(QPointF(0, 0), ch);
            p.restore();
        } else {
            p.drawText(QPointF(cellX + (cell - w) / 2, baseline), ch);
        }
    }
    p.restore();
}

}  // namespace

QFont listFont(const ListStyle& style) {
    QFont f(style.fontName);
    f.setPixelSize(listCharHeight(style));
    f.setBold(style.bold);
    f.setStyleStrategy(QFont::PreferAntialias);
    return f;
}

int listCharHeight(const ListStyle& style) {
    return static_cast<int>(std::lround(style.pointSize * 96.0 / 72.0));
}

int numberFieldWidth(const ListStyle& style) {
    const int h = listCharHeight(style);
    return h * 5 / 2 + h / 4;
}

void keepCanvasesInHeap() {
#if defined(__GLIBC__)
    mallopt(M_MMAP_THRESHOLD, 256 * 1024 * 1024);
    mallopt(M_TRIM_THRESHOLD, 512 * 1024 * 1024);
#endif
}

QImage scaledListBackground(const QImage& background, double pixelScale) {
    if (background.isNull() || pixelScale == 1.0) return background;
    QImage out = background.scaled(static_cast<int>(std::lround(background.width() * pixelScale)),
                                   static_cast<int>(std::lround(background.height() * pixelScale)),
                                   Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    out.setDevicePixelRatio(pixelScale);
    return out;
}

RenderedList renderList(const ShowDocument& doc, const ListStyle& style, const QImage& background,
                        double pixelScale) {
    RenderedList out;
    // The names go onto the drawing's canvas; the list is a copy of it with
    // the group numbers added, so every name is shaped and painted once.
    if (pixelScale <= 0) pixelScale = 1.0;
    const QSize pixels(static_cast<int>(std::lround(kSlideWidth * pixelScale)),
                       static_cast<int>(std::lround(kSlideHeight * pixelScale)));
    // A background made for this scale that covers the canvas is the canvas's
    // start, copied once; anything else is painted over white.
    const bool covering = background.devicePixelRatio() == pixelScale &&
                          background.width() >= pixels.width() &&
                          background.height() >= pixels.height() && !background.hasAlphaChannel();
    if (covering) {
        out.drawingCanvas =
            background.copy(QRect(QPoint(0, 0), pixels)).convertToFormat(QImage::Format_RGB32);
    } else {
        out.drawingCanvas = QImage(pixels, QImage::Format_RGB32);
        out.drawingCanvas.fill(Qt::white);
    }
    out.drawingCanvas.setDevicePixelRatio(pixelScale);

    const int n = doc.groupCount;
    const int h = listCharHeight(style);
    const QFont font = listFont(style);
    const QFontMetrics fm(font);
    ListLayout& layout = out.layout;
    auto anchorOf = [&](int b) { return groupAnchor(style.columns, n, b, h, style.remainderLeft); };
    const int sample = fm.horizontalAdvance(QStringLiteral("012345一二三四五六七"));
    const int offset = listOffset(sample, n > 0 ? anchorOf(n).x : 0, style.minimumOffset);
    layout.offset = std::min(offset, kMaxListOffset);
    layout.nameStart = numberFieldWidth(style) + layout.offset;
    layout.markHeight = h + 4;
    layout.anchor.reserve(static_cast<std::size_t>(std::max(n, 0)));
    layout.nameWidth.reserve(static_cast<std::size_t>(std::max(n, 0)));

    auto prepare = [&](QPainter& p) {
        p.setRenderHint(QPainter::TextAntialiasing);
        p.setFont(font);
        p.setPen(style.colour);
    };
    {
        QPainter drawing(&out.drawingCanvas);
        if (covering) {
            // The background is there already.
        } else if (background.devicePixelRatio() == pixelScale) {
            // Already at the canvas's resolution: copied pixel for pixel.
            drawing.drawImage(QPointF(0, 0), background);
        } else {
            drawing.setRenderHint(QPainter::SmoothPixmapTransform);
            drawing.drawImage(QRectF(QPointF(0, 0), background.deviceIndependentSize()),
                              background);
        }
        prepare(drawing);
        for (int i = 1; i <= n; ++i) {
            const ListPoint a = anchorOf(i);
            layout.anchor.push_back(a);
            const QString names = ui::toQString(doc.namesText(i));
            layout.nameWidth.push_back(fm.horizontalAdvance(names));
            const int x = layout.offset + a.x;
            drawing.drawText(QPointF(x + numberFieldWidth(style), baselineFor(a.y, style)), names);
        }
    }
    out.listCanvas = out.drawingCanvas;
    QPainter list(&out.listCanvas);
    prepare(list);
    for (int i = 1; i <= n; ++i) {
        const ListPoint a = layout.anchor[static_cast<std::size_t>(i - 1)];
        drawFieldText(list, layout.offset + a.x, a.y, centredNumber(i, 5), style);
    }
    return out;
}

QImage loadListBackground(const QString& programFolder) {
    return loadSlidePicture(programFolder, 2);
}

void drawRoomLabel(QImage& canvas, const ListLayout& layout, int d, const std::string& gbkLabel,
                   const ListStyle& style) {
    if (d < 1 || d > static_cast<int>(layout.anchor.size())) return;
    QPainter p(&canvas);
    p.setRenderHint(QPainter::TextAntialiasing);
    QFont font = listFont(style);
    font.setBold(true);
    p.setFont(font);
    p.setPen(QColor(255, 0, 0));
    const ListPoint a = layout.anchor[d - 1];
    drawFieldText(p, layout.offset + a.x, a.y, gbkLabel, style);
}

}  // namespace orvane::hallshow
