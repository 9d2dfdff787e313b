/*
 * Builds the small widgets the editor's panels share, each caption passed through uiText: push
 * buttons named with named(), with an optional tooltip and a pointing-hand cursor; plain-text
 * labels and group boxes, which get an objectName only when a name is given; and a panel's help
 * box, a group box holding one word-wrapped label.
 */
#include "rosterpad/shell/panel_parts.h"

#include <QVBoxLayout>

namespace orvane::rosterpad {

QPushButton* button(const char* name, const char* caption, QWidget* parent, const char* hint) {
    auto* b = named(new QPushButton(uiText(caption), parent), name);
    if (hint) b->setToolTip(uiText(hint));
    b->setCursor(Qt::PointingHandCursor);
    return b;
}

QLabel* label(const char* text, QWidget* parent, const char* name) {
    auto* l = new QLabel(uiText(text), parent);
    l->setTextFormat(Qt::PlainText);
    if (name) l->setObjectName(QString::fromLatin1(name));
    return l;
}

QGroupBox* group(const char* title, QWidget* parent, const char* name) {
    auto* g = new QGroupBox(uiText(title), parent);
    if (name) g->setObjectName(QString::fromLatin1(name));
    return g;
}

QGroupBox* helpBox(int panel, const char* text, const char* labelName) {
    auto* box = new QGroupBox(uiText("本栏简明帮助:"));
    // The objectName joins "helpBox" and the panel number, so panel 5 gives helpBox5.
    box->setObjectName(QStringLiteral("helpBox") + QString::number(panel));
    auto* l = new QVBoxLayout(box);
    auto* t = label(text, box, labelName);
    t->setWordWrap(true);
    t->setStyleSheet(QStringLiteral("color: #35506b; font-size: 11px;"));
    l->addWidget(t);
    return box;
}

}  // namespace orvane::rosterpad
