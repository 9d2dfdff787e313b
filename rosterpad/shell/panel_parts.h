#pragma once
// The small building blocks of the editor's pages and panels: named
// controls, plain-text labels, group boxes and the help box of a panel.

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QString>

#include "rosterpad/shell/ui_text.h"

namespace orvane::rosterpad {

// The control with its objectName, which the tests find it by.
template <typename W>
W* named(W* w, const char* name) {
    w->setObjectName(QString::fromLatin1(name));
    return w;
}

QPushButton* button(const char* name, const char* caption, QWidget* parent,
                    const char* hint = nullptr);

// Labels show their text as it is: a file name or a school name such as
// "<h1>X" is not markup.
QLabel* label(const char* text, QWidget* parent, const char* name = nullptr);

QGroupBox* group(const char* title, QWidget* parent, const char* name = nullptr);

// "本栏简明帮助:" with the text of panel number `panel` (objectName helpBoxN);
// shown only on a wide screen.
QGroupBox* helpBox(int panel, const char* text, const char* labelName = nullptr);

}  // namespace orvane::rosterpad
