#pragma once
// Buttons and labels as the window and its pages make them: named for tests
// and style sheets, with a pointing hand over buttons.

#include <QLabel>
#include <QPushButton>
#include <QString>

namespace orvane::hallshow {

inline QPushButton* makeButton(QWidget* parent, const char* name, const QString& caption,
                               const QString& hint) {
    auto* b = new QPushButton(caption, parent);
    b->setObjectName(QLatin1String(name));
    b->setToolTip(hint);
    b->setCursor(Qt::PointingHandCursor);
    return b;
}

inline QLabel* makeLabel(QWidget* parent, const char* name, const QString& text) {
    auto* l = new QLabel(text, parent);
    l->setObjectName(QLatin1String(name));
    return l;
}

}  // namespace orvane::hallshow
