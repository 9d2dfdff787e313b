#include "hallshow/shell/editor_parts.h"

namespace orvane::hallshow {

QWidget* slidePage(const char* name) {
    auto* page = named(new QWidget, name);
    page->setAttribute(Qt::WA_StyledBackground);
    page->setStyleSheet(QStringLiteral("QWidget#%1 { background: qlineargradient(x1:0, y1:0, "
                                       "x2:0, y2:1, stop:0 #cfdae6, stop:1 #b9c8d8); }")
                            .arg(QLatin1String(name)));
    return page;
}

QFrame* toolbarFrame(QWidget* page, const char* name, int height) {
    auto* bar = named(new QFrame(page), name);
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
