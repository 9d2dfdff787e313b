#pragma once
// The invigilator list painted onto the two 1024 x 768 canvases: the list
// slide (group number and names) and the drawing page's background (an empty
// number field and the names), with the positions the drawing reads.

#include <QColor>
#include <QFont>
#include <QImage>
#include <QRect>
#include <QString>
#include <string>
#include <vector>

#include "hallshow/core/list_layout.h"
#include "hallshow/core/show_document.h"

namespace orvane::hallshow {

// The list's look; these are the start-up values.
struct ListStyle {
    QString fontName = QStringLiteral("宋体");
    int pointSize = 12;
    bool bold = false;
    QColor colour = Qt::black;
    int columns = 3;
    bool remainderLeft = true;
    int minimumOffset = 0;
};

// The font at the fixed 96 dots per inch the slides are laid out in.
QFont listFont(const ListStyle& style);
// Character height in pixels: 12 points are 16 pixels.
int listCharHeight(const ListStyle& style);
// Width of the five-character number field in front of every entry. Blanks
// and digits take half an em each, as in the fonts the slides were designed
// for, so that a room label always fits the field; a quarter em keeps the
// label apart from the names.
int numberFieldWidth(const ListStyle& style);

// The pixels of a column's number fields, in device pixels, before the group
// numbers were painted.
struct FieldStrip {
    QRect rect;
    QImage pixels;
};

struct RenderedList {
    QImage listCanvas;
    ListLayout layout;
    // The drawing's canvas: the list with empty number fields. Most renders
    // (every change of the list's look) are never drawn on, so it is made
    // when asked for, from the list canvas and the fields' strips.
    QImage drawingCanvas() const;

    QImage wholeDrawingCanvas;            // when the render painted it whole
    std::vector<FieldStrip> fieldStrips;  // otherwise
};

// Paints the list over background (drawn unscaled at the top-left; a smaller
// picture leaves the rest white), keeps what the drawing's canvas is made
// from, and fills the layout.
//
// pixelScale: device pixels per slide pixel. The canvases get that many
// pixels per slide pixel and that device pixel ratio, so that everything
// painted on them (here and by drawRoomLabel) keeps the slide's 1024 x 768
// coordinates while text and lines are drawn at the screen's own resolution.
// A background made by scaledListBackground for the same scale is copied as
// it is; any other is scaled smoothly on every render.
RenderedList renderList(const ShowDocument& doc, const ListStyle& style, const QImage& background,
                        double pixelScale = 1.0);

// Keeps freed canvases in the process's heap for the next render instead of
// handing them back to the system: a canvas of a 4K screen is 25 MB, and
// faulting its pages in afresh cost more than painting the list. Called once
// at start (glibc; elsewhere it does nothing).
void keepCanvasesInHeap();

// The background at pixelScale, once per screen size rather than per render.
QImage scaledListBackground(const QImage& background, double pixelScale);

// "images/ppt2.jpg" beside the program when it exists and can be decoded,
// otherwise the built-in picture.
QImage loadListBackground(const QString& programFolder);

// Writes a room label (GBK) into group d's number field: bold, red, in the
// list's font.
void drawRoomLabel(QImage& canvas, const ListLayout& layout, int d, const std::string& gbkLabel,
                   const ListStyle& style);

}  // namespace orvane::hallshow
