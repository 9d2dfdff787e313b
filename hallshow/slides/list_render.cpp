#include "hallshow/slides/list_render.h"

#include <QColorSpace>
#include <QFontMetrics>
#include <QPainter>
#include <algorithm>
#include <cmath>
#include <cstring>
#include <numeric>
#include <vector>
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

// Rows of a picture in device pixels that a line of text at slide row top may
// ink, with a whole em to spare above and below.
struct RowSpan {
    int top = 0;
    int bottom = 0;  // one past the last
};

RowSpan inkRows(int top, int charHeight, double pixelScale, int height) {
    const int first = static_cast<int>(std::floor((top - charHeight) * pixelScale)) - 2;
    const int last = static_cast<int>(std::ceil((top + 2 * charHeight) * pixelScale)) + 2;
    return {std::clamp(first, 0, height), std::clamp(last, 0, height)};
}

// Copies whole rows of one picture into another, up to a row, from where the
// last copy ended.
class RowCopy {
  public:
    RowCopy(const QImage& from, QImage& to)
        : from_(from),
          to_(to.bits()),
          toLine_(to.bytesPerLine()),
          rowBytes_(to.width() * 4),
          height_(to.height()) {}
    void upTo(int row) {
        row = std::min(row, height_);
        for (; done_ < row; ++done_) {
            std::memcpy(to_ + toLine_ * done_, from_.constScanLine(done_),
                        static_cast<std::size_t>(rowBytes_));
        }
    }
    int done() const { return done_; }

  private:
    const QImage& from_;
    uchar* to_;
    qsizetype toLine_;
    int rowBytes_;
    int height_;
    int done_ = 0;
};

// One strip per column over its number fields, in device pixels, with two
// pixels to spare on either side.
std::vector<FieldStrip> fieldStripsOf(const ListLayout& layout, int fieldWidth, double pixelScale,
                                      QSize pixels) {
    std::vector<FieldStrip> strips;
    for (const ListPoint& a : layout.anchor) {
        const int x = layout.offset + a.x;
        const int left =
            std::clamp(static_cast<int>(std::floor(x * pixelScale)) - 2, 0, pixels.width());
        const int right = std::clamp(static_cast<int>(std::ceil((x + fieldWidth) * pixelScale)) + 2,
                                     0, pixels.width());
        if (right <= left) continue;
        const QRect rect(left, 0, right - left, pixels.height());
        if (!strips.empty() && strips.back().rect == rect) continue;
        strips.push_back({rect, QImage(rect.size(), QImage::Format_RGB32)});
    }
    return strips;
}

// Copies the strips' rows out of a picture, up to a row, from where the last
// copy ended.
class StripCopy {
  public:
    StripCopy(const QImage& from, std::vector<FieldStrip>& strips) : from_(from), strips_(strips) {}
    void upTo(int row) {
        row = std::min(row, from_.height());
        for (; done_ < row; ++done_) {
            const uchar* line = from_.constScanLine(done_);
            for (FieldStrip& s : strips_) {
                std::memcpy(s.pixels.scanLine(done_), line + s.rect.left() * 4,
                            static_cast<std::size_t>(s.rect.width()) * 4);
            }
        }
    }

  private:
    const QImage& from_;
    std::vector<FieldStrip>& strips_;
    int done_ = 0;
};

// Whether the entries of different columns, with an em to spare on either
// side, keep apart: then painting them row by row across the columns lays
// the same pixels as painting column after column.
bool columnsKeepApart(const ListLayout& layout, int fieldWidth, int charHeight) {
    std::vector<std::pair<int, int>> columns;  // left and right of each column
    for (std::size_t i = 0; i < layout.anchor.size(); ++i) {
        const int left = layout.offset + layout.anchor[i].x - charHeight;
        const int right = left + 2 * charHeight + fieldWidth + layout.nameWidth[i];
        if (!columns.empty() && columns.back().first == left) {
            columns.back().second = std::max(columns.back().second, right);
        } else {
            columns.emplace_back(left, right);
        }
    }
    std::sort(columns.begin(), columns.end());
    for (std::size_t c = 1; c < columns.size(); ++c) {
        if (columns[c].first < columns[c - 1].second) return false;
    }
    return true;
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
    if (pixelScale <= 0) pixelScale = 1.0;
    const QSize pixels(static_cast<int>(std::lround(kSlideWidth * pixelScale)),
                       static_cast<int>(std::lround(kSlideHeight * pixelScale)));

    const int n = doc.groupCount;
    const int h = listCharHeight(style);
    const int fieldWidth = numberFieldWidth(style);
    const QFont font = listFont(style);
    const QFontMetrics fm(font);
    ListLayout& layout = out.layout;
    auto anchorOf = [&](int b) { return groupAnchor(style.columns, n, b, h, style.remainderLeft); };
    const int sample = fm.horizontalAdvance(QStringLiteral("012345一二三四五六七"));
    const int offset = listOffset(sample, n > 0 ? anchorOf(n).x : 0, style.minimumOffset);
    layout.offset = std::min(offset, kMaxListOffset);
    layout.nameStart = fieldWidth + layout.offset;
    layout.markHeight = h + 4;
    const auto count = static_cast<std::size_t>(std::max(n, 0));
    layout.anchor.reserve(count);
    layout.nameWidth.reserve(count);
    std::vector<QString> names;
    names.reserve(count);
    for (int i = 1; i <= n; ++i) {
        layout.anchor.push_back(anchorOf(i));
        names.push_back(ui::toQString(doc.namesText(i)));
        layout.nameWidth.push_back(fm.horizontalAdvance(names.back()));
    }

    auto prepare = [&](QPainter& p) {
        p.setRenderHint(QPainter::TextAntialiasing);
        p.setFont(font);
        p.setPen(style.colour);
    };
    auto paintNames = [&](QPainter& p, std::size_t i) {
        const ListPoint a = layout.anchor[i];
        p.drawText(QPointF(layout.offset + a.x + fieldWidth, baselineFor(a.y, style)), names[i]);
    };
    auto paintNumber = [&](QPainter& p, std::size_t i) {
        const ListPoint a = layout.anchor[i];
        drawFieldText(p, layout.offset + a.x, a.y, centredNumber(static_cast<int>(i) + 1, 5),
                      style);
    };

    // A background made for this scale that covers the canvas is the start
    // of both canvases.
    const bool covering = background.devicePixelRatio() == pixelScale &&
                          background.width() >= pixels.width() &&
                          background.height() >= pixels.height() && !background.hasAlphaChannel();
    if (covering && background.format() == QImage::Format_RGB32 &&
        columnsKeepApart(layout, fieldWidth, h)) {
        // Both canvases in one pass from top to bottom, the entries row by
        // row: the background's rows are copied to the drawing canvas just
        // before names may be painted on them, and the drawing canvas's rows
        // to the list canvas once no name can reach them any more, just
        // before group numbers may be painted there. Every row is written
        // while it is still in the processor's cache, and nothing is copied
        // twice; the pixels are those of painting the drawing canvas whole and
        // then the list over a copy of it.
        out.listCanvas = QImage(pixels, QImage::Format_RGB32);
        out.listCanvas.setDevicePixelRatio(pixelScale);
        out.listCanvas.setDotsPerMeterX(background.dotsPerMeterX());
        out.listCanvas.setDotsPerMeterY(background.dotsPerMeterY());
        out.listCanvas.setColorSpace(background.colorSpace());
        std::vector<std::size_t> order(count);
        std::iota(order.begin(), order.end(), std::size_t{0});
        std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
            return layout.anchor[a].y < layout.anchor[b].y;
        });
        const int height = pixels.height();
        auto rowsOf = [&](std::size_t i) {
            return inkRows(layout.anchor[i].y, h, pixelScale, height);
        };
        out.fieldStrips = fieldStripsOf(layout, fieldWidth, pixelScale, pixels);
        QPainter list(&out.listCanvas);
        prepare(list);
        RowCopy fromBackground(background, out.listCanvas);
        StripCopy beforeNumbers(out.listCanvas, out.fieldStrips);
        std::size_t numbered = 0;
        for (std::size_t k = 0; k < count; ++k) {
            fromBackground.upTo(rowsOf(order[k]).bottom);
            paintNames(list, order[k]);
            // Rows above the next entry's reach have all their names.
            const int finished = k + 1 < count ? rowsOf(order[k + 1]).top : height;
            for (; numbered <= k && rowsOf(order[numbered]).bottom <= finished; ++numbered) {
                beforeNumbers.upTo(rowsOf(order[numbered]).bottom);
                paintNumber(list, order[numbered]);
            }
        }
        fromBackground.upTo(height);
        beforeNumbers.upTo(height);
        for (; numbered < count; ++numbered) paintNumber(list, order[numbered]);
        return out;
    }

    // Otherwise the names go onto the drawing's canvas, and the list is a
    // copy of it with the group numbers added.
    QImage& drawingCanvas = out.wholeDrawingCanvas;
    if (covering) {
        drawingCanvas =
            background.copy(QRect(QPoint(0, 0), pixels)).convertToFormat(QImage::Format_RGB32);
    } else {
        drawingCanvas = QImage(pixels, QImage::Format_RGB32);
        drawingCanvas.fill(Qt::white);
    }
    drawingCanvas.setDevicePixelRatio(pixelScale);
    {
        QPainter drawing(&drawingCanvas);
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
        for (std::size_t i = 0; i < count; ++i) paintNames(drawing, i);
    }
    out.listCanvas = drawingCanvas;
    QPainter list(&out.listCanvas);
    prepare(list);
    for (std::size_t i = 0; i < count; ++i) paintNumber(list, i);
    return out;
}

QImage RenderedList::drawingCanvas() const {
    if (fieldStrips.empty() && !wholeDrawingCanvas.isNull()) return wholeDrawingCanvas;
    QImage canvas = listCanvas.copy();
    for (const FieldStrip& s : fieldStrips) {
        for (int y = 0; y < s.rect.height(); ++y) {
            std::memcpy(canvas.scanLine(s.rect.top() + y) + s.rect.left() * 4,
                        s.pixels.constScanLine(y), static_cast<std::size_t>(s.rect.width()) * 4);
        }
    }
    return canvas;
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
