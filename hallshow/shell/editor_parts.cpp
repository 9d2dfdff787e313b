/*
 * Provides free helpers for the editor pages. They convert the core's colours, alignments and
 * title looks to Qt types and back. They also build toolbar buttons, alignment icons, captions,
 * font lists, and the gradient page backgrounds with their styled toolbar frames placed from the
 * view constants.
 */
#include "hallshow/shell/editor_parts.h"

#include <QComboBox>
#include <QFontDatabase>
#include <QLabel>
#include <QPainter>
#include <QSignalBlocker>
#include <QToolButton>
#include <algorithm>
#include <cmath>

#include "ui_common/qt_text.h"

namespace orvane::hallshow {

// Pixels of a font size in points on the 96 dots-per-inch slides.
int pointsToPixels(int points) {
    // For example, 12 points give 16 pixels and 1 point gives lround(1.33) = 1. Zero or negative
    // sizes are held at 1.
    return std::max(1, static_cast<int>(std::lround(points * 96.0 / 72.0)));
}

QColor toQColor(Colour c) {
    return QColor(c.red(), c.green(), c.blue());
}

Colour fromQColor(const QColor& c) {
    return Colour::fromRgb(c.red(), c.green(), c.blue());
}

Qt::Alignment toQtAlign(Align a) {
    switch (a) {
        case Align::Left:
            return Qt::AlignLeft;
        case Align::Right:
            return Qt::AlignRight;
        case Align::Centre:
            break;
    }
    // Centre, and any value not listed, gives horizontal centring.
    return Qt::AlignHCenter;
}

QFont titleFont(const TitleLineLook& l, int points) {
    QFont f(ui::toQString(l.fontName));
    // The size is set in pixels, so the text matches the slide's pixels whatever the screen's
    // resolution.
    f.setPixelSize(pointsToPixels(points));
    f.setBold(l.bold);
    f.setItalic(l.italic);
    f.setUnderline(l.underline);
    f.setStyleStrategy(QFont::PreferAntialias);
    return f;
}

QToolButton* toolButton(QWidget* parent, const char* name, const QString& text, const QString& hint,
                        bool checkable) {
    auto* b = named(new QToolButton(parent), name);
    b->setText(text);
    b->setToolTip(hint);
    b->setCheckable(checkable);
    b->setFixedSize(28, 28);
    b->setCursor(Qt::PointingHandCursor);
    return b;
}

// Three or four short lines in the manner of an alignment symbol.
QIcon linesIcon(int kind) {
    QPixmap pm(18, 18);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setPen(QPen(QColor(40, 52, 70), 2));
    const int widths[] = {14, 9, 14, 9};
    for (int i = 0; i < 4; ++i) {
        const int w = widths[i];
        const int y = 3 + i * 4;
        int x = 2;
        // Kind 0 starts the lines at x = 2, kind 1 centres them (a 9-wide line starts at 4), and
        // kind 2 ends them at 16. The lines lie at y = 3, 7, 11 and 15.
        if (kind == 1) x = (18 - w) / 2;
        if (kind == 2) x = 16 - w;
        p.drawLine(x, y, x + w, y);
    }
    return QIcon(pm);
}

// Two-line caption of a toolbar control ("字体" over "颜色").
QLabel* stackedCaption(QWidget* parent, const QString& top, const QString& bottom) {
    auto* l = new QLabel(top + QLatin1Char('\n') + bottom, parent);
    l->setAlignment(Qt::AlignCenter);
    l->setStyleSheet(QStringLiteral("color: #44546a; font-size: 10px;"));
    return l;
}

QStringList fontChoices() {
    // 宋体 and 黑体 always come first. The other simplified Chinese families follow in the database's
    // order, without duplicates or private families.
    QStringList names = {QStringLiteral("宋体"), QStringLiteral("黑体")};
    for (const QString& f : QFontDatabase::families(QFontDatabase::SimplifiedChinese)) {
        if (!names.contains(f) && !QFontDatabase::isPrivateFamily(f)) names << f;
    }
    return names;
}

// Shows text in a non-editable list, adding it when the list lacks it.
void showInList(QComboBox* box, const QString& text) {
    // Signals are blocked, so showing a value does not emit a change and feed it back into the
    // editor.
    const QSignalBlocker block(box);
    int i = box->findText(text);
    if (i < 0) {
        box->addItem(text);
        i = box->count() - 1;
    }
    box->setCurrentIndex(i);
}

QWidget* slidePage(const char* name) {
    auto* page = named(new QWidget, name);
    page->setAttribute(Qt::WA_StyledBackground);
    // The selector names the page, so the gradient stays on the page and does not reach its child
    // widgets.
    page->setStyleSheet(QStringLiteral("QWidget#%1 { background: qlineargradient(x1:0, y1:0, "
                                       "x2:0, y2:1, stop:0 #cfdae6, stop:1 #b9c8d8); }")
                            .arg(QLatin1String(name)));
    return page;
}

QFrame* toolbarFrame(QWidget* page, const char* name, int height) {
    auto* bar = named(new QFrame(page), name);
    // The bar's bottom edge sits 14 px above the view's top, and it is 4 px wider than the view.
    bar->setGeometry(kViewLeft, kViewTop - height - 14, kViewWidth + 4, height);
    bar->setStyleSheet(
        QStringLiteral(
            "QFrame#%1 { background: #ffffff; border: 1px solid #b7c6d8; border-radius: 6px; }"
            "QToolButton { border: 1px solid transparent; border-radius: 4px; background: "
            "transparent; font-size: 14px; color: #1d2733; }"
            "QToolButton:hover { border-color: #9fb2c8; background: #eef3f9; }"
            "QToolButton:checked { border-color: #246896; background: #d6e6f5; }"
            "QToolButton:disabled { color: #b0b8c4; }"
            "QLabel { color: #1d2733; }")
            .arg(QLatin1String(name)));
    return bar;
}

}  // namespace orvane::hallshow
