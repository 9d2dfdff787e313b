#pragma once
// The parts every slide editor page is made of: the page with its
// background, the toolbar over the editor view, and the 640 x 480 editor
// view with its shadow.

#include <QFrame>
#include <QWidget>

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
