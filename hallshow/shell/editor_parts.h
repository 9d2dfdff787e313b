#pragma once
// The parts every slide editor page is made of: the page with its
// background, the toolbar over the editor view, and the 640 x 480 editor
// view with its shadow.

#include <QColor>
#include <QFont>
#include <QFrame>
#include <QIcon>
#include <QStringList>
#include <QWidget>

#include "hallshow/core/slide_colour.h"
#include "hallshow/core/slide_look.h"

class QComboBox;
class QLabel;
class QToolButton;

namespace orvane::hallshow {

inline constexpr int kViewLeft = 86;
inline constexpr int kViewTop = 86;
inline constexpr int kViewWidth = 640;
inline constexpr int kViewHeight = 480;

// Gives w its objectName and returns it.
template <class W>
W* named(W* w, const char* name) {
    w->setObjectName(QLatin1String(name));
    return w;
}

// Pixels of a font size in points on the 96 dots-per-inch slides.
int pointsToPixels(int points);
QColor toQColor(Colour c);
Colour fromQColor(const QColor& c);
Qt::Alignment toQtAlign(Align a);
QFont titleFont(const TitleLineLook& l, int points);
QToolButton* toolButton(QWidget* parent, const char* name, const QString& text, const QString& hint,
                        bool checkable);
// Three or four short lines in the manner of an alignment symbol.
QIcon linesIcon(int kind);
// Two-line caption of a toolbar control ("字体" over "颜色").
QLabel* stackedCaption(QWidget* parent, const QString& top, const QString& bottom);
QStringList fontChoices();
// Shows text in a non-editable list, adding it when the list lacks it.
void showInList(QComboBox* box, const QString& text);

// A page of the editor, named, on the editor's background.
QWidget* slidePage(const char* name);

// The toolbar frame over the editor view of page.
QFrame* toolbarFrame(QWidget* page, const char* name, int height);

// The 640 x 480 editor view with its black shadow, on the page's background.
template <class V>
V* editorView(QWidget* page, V* view, const char* name) {
    auto* shadow = new QFrame(page);
    shadow->setStyleSheet(QStringLiteral("background: #10161e;"));
    shadow->setGeometry(kViewLeft + 4, kViewTop + 4, kViewWidth, kViewHeight);
    view->setParent(page);
    view->setObjectName(QLatin1String(name));
    view->setGeometry(kViewLeft, kViewTop, kViewWidth, kViewHeight);
    view->raise();
    return view;
}

}  // namespace orvane::hallshow
