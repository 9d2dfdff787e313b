/*
 * Lays out a sheet (title, head lines, a grid of rows, notes, signature lines and a footer) on A4
 * pages and renders it as PDF bytes. paintSheet measures the fonts on the device, paginate splits
 * the rows into page ranges with the tail after the last row, and one PagePainter draws each page,
 * the tail only on the last. sheetPdf paints into an in-memory PDF writer, then patches its text
 * maps so glyphs shared by a radical and an ideograph are read as the ideograph.
 */
#include "ui_common/sheet/sheet_painter.h"

#include <QBuffer>
#include <QFontMetricsF>
#include <QPageLayout>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>
#include <QRawFont>
#include <algorithm>
#include <cctype>
#include <numeric>
#include <unordered_map>

#include "shared/gbk.h"

namespace orvane::ui {

namespace {

// Sheet text is held as GBK; Qt takes it as UTF-8.
QString shown(const std::string& gbkText) {
    return QString::fromStdString(gbk::toUtf8(gbkText));
}

QFont sheetFont(double points, bool bold = false) {
    QFont f;
    // Qt uses the first of these families that is installed.
    f.setFamilies({QStringLiteral("Noto Sans CJK SC"), QStringLiteral("Noto Serif CJK SC"),
                   QStringLiteral("宋体"), QStringLiteral("黑体")});
    f.setPointSizeF(points);
    f.setBold(bold);
    // Shaped runs of Latin letters and digits lose their digits in the PDF's
    // text layer (the glyphs print, the text does not); unshaped they keep them.
    f.setStyleStrategy(QFont::PreferNoShaping);
    return f;
}

// Fonts and the heights of the blocks of a page, in device pixels.
struct Metrics {
    // The fonts come from these initialisers; measure fills in the heights, which depend on the
    // device.
    QFont title = sheetFont(18, true);
    QFont head = sheetFont(11);
    QFont heading = sheetFont(12, true);
    QFont cell = sheetFont(12);
    QFont mark = sheetFont(9);
    QFont note = sheetFont(10);
    QFont foot = sheetFont(9);
    double titleLine = 0, headLine = 0, rowHeight = 0, noteLine = 0, footLine = 0;
    double gap = 0;        // between blocks
    double signature = 0;  // the signature block
};

// Each height is the font's line height on this device times a spacing factor, so every height
// scales with the device's resolution.
Metrics measure(QPaintDevice& device) {
    Metrics m;
    const auto line = [&](const QFont& f) { return QFontMetricsF(f, &device).height(); };
    m.titleLine = line(m.title) * 1.4;
    m.headLine = line(m.head) * 1.3;
    m.rowHeight = line(m.cell) * 1.45;
    m.noteLine = line(m.note) * 1.3;
    m.footLine = line(m.foot) * 1.2;
    m.gap = line(m.head) * 0.6;
    m.signature = line(m.cell) * 3.0;
    return m;
}

// Title line, one line for each head line, and the gap before the grid.
double titleBlockHeight(const sheet::Sheet& s, const Metrics& m) {
    return m.titleLine + static_cast<double>(s.headLines.size()) * m.headLine + m.gap;
}

// The gap, one line for each note, and the signature block only when there are signature labels.
double tailHeight(const sheet::Sheet& s, const Metrics& m) {
    double h = m.gap + static_cast<double>(s.notes.size()) * m.noteLine;
    if (!s.signatureLabels.empty()) h += m.signature;
    return h;
}

// The rows of every page: [first, last) ranges. The tail (notes, signatures)
// goes after the last row; when it does not fit there, the last rows of that
// page move to a new one with it, so the signatures never stand alone.
std::vector<std::pair<std::size_t, std::size_t>> paginate(const sheet::Sheet& s, const Metrics& m,
                                                          double pageHeight) {
    // The room left for the grid once the title block, the footer and one gap are taken off.
    const double body = pageHeight - titleBlockHeight(s, m) - m.footLine - m.gap;
    // One row is reserved for the heading: a body of 1000 px and rows of 60 px give (1000 - 60) /
    // 60 = 15.67, so 15 rows a page; never fewer than 1, even when a row does not fit.
    const std::size_t perPage =
        std::max<std::size_t>(1, static_cast<std::size_t>((body - m.rowHeight) / m.rowHeight));
    std::vector<std::pair<std::size_t, std::size_t>> pages;
    for (std::size_t first = 0; first < s.rows.size(); first += perPage) {
        pages.emplace_back(first, std::min(s.rows.size(), first + perPage));
    }
    // A sheet without rows still gets one empty page, so its title, heading and tail are painted.
    if (pages.empty()) {
        pages.emplace_back(0, 0);
        return pages;
    }
    const std::size_t lastCount = pages.back().second - pages.back().first;
    // The +1 counts the heading row of the last page.
    const double used = static_cast<double>(lastCount + 1) * m.rowHeight;
    if (used + tailHeight(s, m) > body) {
        constexpr std::size_t kRowsWithTail = 3;
        // Up to three rows move, but at least one always stays: with 2 rows on the last page one
        // moves; with 1 none move and the new page holds only the tail.
        const std::size_t moved = lastCount > 1 ? std::min(kRowsWithTail, lastCount - 1) : 0;
        pages.back().second -= moved;
        // This page runs from the new end of the previous page to the last row.
        pages.emplace_back(pages.back().second, s.rows.size());
    }
    return pages;
}

class PagePainter {
  public:
    // Column widths are shares of the area's width, each share at least 1: shares 2, 1, 1 over 800
    // px give 400, 200 and 200 px.
    PagePainter(const sheet::Sheet& s, QPainter& p, const Metrics& m, QRectF area)
        : s_(s), p_(p), m_(m), area_(area) {
        const int shares = std::accumulate(
            s.columns.begin(), s.columns.end(), 0,
            [](int sum, const sheet::Column& c) { return sum + std::max(1, c.widthShare); });
        double x = area.left();
        for (const sheet::Column& c : s.columns) {
            const double w = area.width() * std::max(1, c.widthShare) / std::max(1, shares);
            columnLeft_.push_back(x);
            columnWidth_.push_back(w);
            x += w;
        }
    }

    void paint(int page, int pageCount, std::size_t first, std::size_t last, bool withTail) {
        double y = area_.top();
        y = titleBlock(y);
        // A page without rows that carries the tail skips the heading, unless the sheet has no
        // rows at all, in which case the empty heading still shows.
        if (first < last || !withTail || s_.rows.empty()) {
            y = headingRow(y);
            for (std::size_t r = first; r < last; ++r) y = row(s_.rows[r], y);
        }
        // The tail starts just below the last drawn row, so it needs the y returned by the rows.
        if (withTail) tail(y);
        footer(page, pageCount);
    }

  private:
    double titleBlock(double y) {
        p_.setPen(Qt::black);
        p_.setFont(m_.title);
        p_.drawText(QRectF(area_.left(), y, area_.width(), m_.titleLine), Qt::AlignCenter,
                    shown(s_.title));
        y += m_.titleLine;
        p_.setFont(m_.head);
        for (const std::string& line : s_.headLines) {
            p_.drawText(QRectF(area_.left(), y, area_.width(), m_.headLine), Qt::AlignCenter,
                        shown(line));
            y += m_.headLine;
        }
        return y + m_.gap;
    }

    // A grey band with a heavier grid (1.6 pt against 0.6 pt for rows) marks the heading.
    double headingRow(double y) {
        const QRectF band(area_.left(), y, area_.width(), m_.rowHeight);
        p_.fillRect(band, QColor(0xE6, 0xE6, 0xE6));
        p_.setFont(m_.heading);
        p_.setPen(Qt::black);
        for (std::size_t c = 0; c < s_.columns.size(); ++c) {
            p_.drawText(cellRect(c, y), Qt::AlignCenter, shown(s_.columns[c].heading));
        }
        grid(y, 1.6);
        return y + m_.rowHeight;
    }

    double row(const sheet::Row& cells, double y) {
        // A row with fewer cells than columns leaves the rest blank; cells beyond the last column
        // are not drawn.
        for (std::size_t c = 0; c < s_.columns.size() && c < cells.size(); ++c) {
            const sheet::Cell& cell = cells[c];
            const QRectF rect = cellRect(c, y).adjusted(padding(), 0, -padding(), 0);
            const bool centre = s_.columns[c].align == sheet::Align::Centre;
            p_.setFont(m_.cell);
            // The cell's colour is read as a QRgb value.
            p_.setPen(QColor::fromRgb(static_cast<QRgb>(cell.textColour)));
            const QString text = shown(cell.text);
            p_.drawText(rect, Qt::AlignVCenter | (centre ? Qt::AlignHCenter : Qt::AlignLeft), text);
            // The mark goes one padding past the end of the text: centred text ends at the centre
            // plus half its width, left-aligned text at the left edge plus its width.
            if (!cell.mark.empty()) {
                const double textWidth =
                    QFontMetricsF(m_.cell, p_.device()).horizontalAdvance(text);
                const double x =
                    centre ? rect.center().x() + textWidth / 2 : rect.left() + textWidth;
                markBox(shown(cell.mark), x + padding(), y);
            }
        }
        grid(y, 0.6);
        return y + m_.rowHeight;
    }

    // The mark in a thin frame after the name: reads the same in black and white.
    void markBox(const QString& mark, double x, double y) {
        const QFontMetricsF fm(m_.mark, p_.device());
        const double w = fm.horizontalAdvance(mark) + fm.height() * 0.5;
        const double h = fm.height() * 1.1;
        const QRectF box(x, y + (m_.rowHeight - h) / 2, w, h);
        p_.setPen(QPen(Qt::black, points(0.5)));
        p_.setFont(m_.mark);
        p_.drawRect(box);
        p_.drawText(box, Qt::AlignCenter, mark);
    }

    // Lines above and below the band, one at each column's left edge and one at the right edge;
    // weight is in points.
    void grid(double y, double weight) {
        p_.setPen(QPen(QColor(0x40, 0x40, 0x40), points(weight)));
        p_.drawLine(QPointF(area_.left(), y), QPointF(area_.right(), y));
        p_.drawLine(QPointF(area_.left(), y + m_.rowHeight),
                    QPointF(area_.right(), y + m_.rowHeight));
        for (std::size_t c = 0; c < columnLeft_.size(); ++c) {
            p_.drawLine(QPointF(columnLeft_[c], y), QPointF(columnLeft_[c], y + m_.rowHeight));
        }
        p_.drawLine(QPointF(area_.right(), y), QPointF(area_.right(), y + m_.rowHeight));
    }

    void tail(double y) {
        y += m_.gap;
        p_.setPen(Qt::black);
        p_.setFont(m_.note);
        for (const std::string& note : s_.notes) {
            p_.drawText(QRectF(area_.left(), y, area_.width(), m_.noteLine),
                        Qt::AlignLeft | Qt::AlignVCenter, shown(note));
            y += m_.noteLine;
        }
        if (s_.signatureLabels.empty()) return;
        // The labels share the width evenly; each line runs from a padding after its label to four
        // paddings before its slot ends.
        const double slot = area_.width() / static_cast<double>(s_.signatureLabels.size());
        // The labels sit at 70 percent of the signature block's height, and their lines lie on the
        // descent below them.
        const double baseline = y + m_.signature * 0.7;
        p_.setFont(m_.cell);
        const QFontMetricsF fm(m_.cell, p_.device());
        for (std::size_t i = 0; i < s_.signatureLabels.size(); ++i) {
            const QString label = shown(s_.signatureLabels[i]) + QStringLiteral("：");
            const double x = area_.left() + slot * static_cast<double>(i);
            p_.setPen(Qt::black);
            p_.drawText(QPointF(x, baseline), label);
            const double lineStart = x + fm.horizontalAdvance(label) + padding();
            p_.setPen(QPen(Qt::black, points(0.8)));
            p_.drawLine(QPointF(lineStart, baseline + fm.descent()),
                        QPointF(x + slot - 4 * padding(), baseline + fm.descent()));
        }
    }

    void footer(int page, int pageCount) {
        // The footer sits at the bottom of the area on every page, wherever the rows end.
        const double y = area_.bottom() - m_.footLine;
        p_.setPen(QPen(QColor(0x80, 0x80, 0x80), points(0.5)));
        p_.drawLine(QPointF(area_.left(), y), QPointF(area_.right(), y));
        p_.setPen(Qt::black);
        p_.setFont(m_.foot);
        const QRectF band(area_.left(), y, area_.width(), m_.footLine);
        p_.drawText(band, Qt::AlignLeft | Qt::AlignBottom, shown(s_.footer));
        p_.drawText(band, Qt::AlignRight | Qt::AlignBottom,
                    shown(sheet::pageNumberText(page, pageCount)));
    }

    QRectF cellRect(std::size_t c, double y) const {
        return {columnLeft_[c], y, columnWidth_[c], m_.rowHeight};
    }
    // Points to device pixels through the vertical resolution: 0.5 pt at 300 dpi is 300 * 0.5 /
    // 72, about 2.08 px.
    double points(double pt) const { return pt * p_.device()->logicalDpiY() / 72.0; }
    double padding() const { return points(4); }

    const sheet::Sheet& s_;
    QPainter& p_;
    const Metrics& m_;
    QRectF area_;
    std::vector<double> columnLeft_, columnWidth_;
};

// Fonts such as Noto CJK draw a Kangxi radical (U+2F00...) and the ideograph
// it looks like (U+9AD8 高) with one glyph. Qt's PDF writer names each glyph's
// text by the lowest character that maps to it, so 高, 女, 人, 页 ... would be
// found in the file as radicals, and a search for a name would miss it. The
// ideograph each radical of the font shares a glyph with:
const std::unordered_map<char16_t, char16_t>& ideographOfRadical() {
    // Built once, on first use, for the whole run of the program.
    static const std::unordered_map<char16_t, char16_t> map = [] {
        std::unordered_map<char16_t, char16_t> out;
        const QRawFont raw = QRawFont::fromFont(sheetFont(12));
        // With no raw form of the font, the map is empty and the PDF is left unchanged.
        if (!raw.isValid()) return out;
        QString radicals, ideographs;
        // The radical blocks, and the unified ideographs to match them against.
        for (char16_t c = 0x2E80; c <= 0x2FDF; ++c) radicals.append(QChar(c));
        for (char16_t c = 0x4E00; c <= 0x9FFF; ++c) ideographs.append(QChar(c));
        const QList<quint32> ideographGlyphs = raw.glyphIndexesForString(ideographs);
        std::unordered_map<quint32, char16_t> ideographOfGlyph;
        for (qsizetype i = 0; i < ideographGlyphs.size(); ++i) {
            // Glyph 0 means no glyph, so characters the font lacks are left out; emplace keeps the
            // lowest ideograph when several share a glyph.
            if (ideographGlyphs[i] != 0) {
                ideographOfGlyph.emplace(ideographGlyphs[i], static_cast<char16_t>(0x4E00 + i));
            }
        }
        const QList<quint32> radicalGlyphs = raw.glyphIndexesForString(radicals);
        for (qsizetype i = 0; i < radicalGlyphs.size(); ++i) {
            const auto found = ideographOfGlyph.find(radicalGlyphs[i]);
            // Only radicals whose glyph is also an ideograph's get an entry.
            if (radicalGlyphs[i] != 0 && found != ideographOfGlyph.end()) {
                out.emplace(static_cast<char16_t>(0x2E80 + i), found->second);
            }
        }
        return out;
    }();
    return map;
}

// Rewrites the text maps (ToUnicode CMaps) of a PDF written by Qt so that
// glyphs shared by a radical and an ideograph read as the ideograph. Only the
// target characters change, each by four hex digits for four, so no offset
// in the file moves.
void nameSharedGlyphsAsIdeographs(QByteArray& pdf) {
    const auto& map = ideographOfRadical();
    if (map.empty()) return;
    const auto isHex = [](char c) { return std::isxdigit(static_cast<unsigned char>(c)) != 0; };
    // Each cmap runs from begincmap to endcmap; the next search starts at the end of this one.
    for (qsizetype begin = pdf.indexOf("begincmap"); begin >= 0;
         begin = pdf.indexOf("begincmap", begin)) {
        const qsizetype end = pdf.indexOf("endcmap", begin);
        // A cmap without its end stops the rewrite; the maps before it are already changed.
        if (end < 0) return;
        int sourceCodes = 0;  // per line: 2 in a bfrange, 1 in a bfchar section
        qsizetype lineStart = begin;
        while (lineStart < end) {
            qsizetype lineEnd = pdf.indexOf('\n', lineStart);
            // The last line of a cmap ends at endcmap, not at a newline past it.
            if (lineEnd < 0 || lineEnd > end) lineEnd = end;
            const QByteArray line = pdf.mid(lineStart, lineEnd - lineStart);
            if (line.contains("beginbfrange")) {
                sourceCodes = 2;
            } else if (line.contains("beginbfchar")) {
                sourceCodes = 1;
            } else if (line.contains("endbfrange") || line.contains("endbfchar")) {
                sourceCodes = 0;
            } else if (sourceCodes > 0) {
                int token = 0;
                for (qsizetype i = lineStart; i < lineEnd; ++i) {
                    // Only tokens of the form <XXXX> with four hex digits count.
                    if (pdf[i] != '<') continue;
                    const bool four = i + 5 < lineEnd && pdf[i + 5] == '>' && isHex(pdf[i + 1]) &&
                                      isHex(pdf[i + 2]) && isHex(pdf[i + 3]) && isHex(pdf[i + 4]);
                    // The first tokens of a line are source codes and stay as they are; only later
                    // ones, the target characters, are looked up: in a bfrange line of three such
                    // tokens only the third is.
                    if (four && token++ >= sourceCodes) {
                        const auto found =
                            map.find(static_cast<char16_t>(pdf.mid(i + 1, 4).toUInt(nullptr, 16)));
                        if (found != map.end()) {
                            // A char16_t needs at most four hex digits and rightJustified pads to
                            // four, so the replacement is exactly as long as the digits it
                            // overwrites.
                            const QByteArray hex = QByteArray::number(found->second, 16)
                                                       .toUpper()
                                                       .rightJustified(4, '0');
                            pdf.replace(i + 1, 4, hex);
                        }
                    }
                }
            }
            // The next line starts past the newline; at endcmap this ends the loop.
            lineStart = lineEnd + 1;
        }
        begin = end;
    }
}

}  // namespace

int paintSheet(const sheet::Sheet& sheet, QPagedPaintDevice& device) {
    // A4 portrait with 15 mm margins; the paint rectangle is taken in device pixels at the
    // device's horizontal resolution.
    device.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                     QMarginsF(15, 15, 15, 15), QPageLayout::Millimeter));
    const QRect paintRect = device.pageLayout().paintRectPixels(device.logicalDpiX());
    const QRectF area(0, 0, paintRect.width(), paintRect.height());
    // Measured before pagination, which needs the row heights on this device.
    const Metrics metrics = measure(device);
    const auto pages = paginate(sheet, metrics, area.height());
    QPainter painter(&device);
    painter.setRenderHint(QPainter::Antialiasing);
    PagePainter pagePainter(sheet, painter, metrics, area);
    const int pageCount = static_cast<int>(pages.size());
    for (int i = 0; i < pageCount; ++i) {
        // Every page after the first starts with newPage; the first is already open.
        if (i > 0) device.newPage();
        const auto [first, last] = pages[static_cast<std::size_t>(i)];
        // Page numbers start at 1, and only the last page gets the tail.
        pagePainter.paint(i + 1, pageCount, first, last, i + 1 == pageCount);
    }
    // Ending the painter finishes the document before the caller reads it.
    painter.end();
    return pageCount;
}

std::string sheetPdf(const sheet::Sheet& sheet) {
    QByteArray bytes;
    {
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        QPdfWriter writer(&buffer);
        // At 300 dpi a device pixel is 1/300 inch, and every height above is measured at that
        // size.
        writer.setResolution(300);
        writer.setTitle(shown(sheet.title));
        writer.setCreator(QStringLiteral("Orvane"));
        paintSheet(sheet, writer);
    }
    nameSharedGlyphsAsIdeographs(bytes);
    return bytes.toStdString();
}

std::optional<FileError> writeSheetPdf(const sheet::Sheet& sheet, const std::string& path,
                                       FileWriter& writer) {
    // The PDF is built wholly in memory and handed to writer in one call, whose result is returned
    // as it is.
    return writer.write(path, sheetPdf(sheet));
}

}  // namespace orvane::ui
