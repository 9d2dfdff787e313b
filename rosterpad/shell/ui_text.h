#pragma once
// Texts of the window: line breaks written as CR LF or CR in the program's
// messages are shown as line breaks.

#include <QString>

namespace orvane::rosterpad {

inline QString uiText(const char* utf8) {
    QString s = QString::fromUtf8(utf8);
    s.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    s.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return s;
}

}  // namespace orvane::rosterpad
