#pragma once
// Texts of the window: line breaks written as CR LF or CR in the program's
// messages are shown as line breaks.

#include <QFileInfo>
#include <QRegularExpression>
#include <QString>

class QWidget;
namespace orvane::ui {
class Prompter;
}

namespace orvane::rosterpad {

inline QString uiText(const char* utf8) {
    QString s = QString::fromUtf8(utf8);
    s.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    s.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return s;
}

// The file type a save dialog asked for. The dialog itself adds its default suffix
// only to a name without any dot, so a name such as "2026.06 期末考试" chosen in it
// would lose its type; such a name gets the suffix here. filter holds the accepted
// patterns ("*.htm", "*.html"); suffix is the default, without the dot.
inline QString withFileType(const QString& path, const QString& filter, const QString& suffix) {
    const QString present = QFileInfo(path).suffix();
    static const QRegularExpression pattern(QStringLiteral("\\*\\.(\\w+)"));
    for (auto m = pattern.globalMatch(filter); m.hasNext();) {
        if (present.compare(m.next().captured(1), Qt::CaseInsensitive) == 0) return path;
    }
    return path + QLatin1Char('.') + suffix;
}

// The desktop's save dialogs ask before they replace a file, but about the name
// as typed; when the file type is added after the dialog, the question comes
// here, about the final name. True when the file may be written.
bool mayReplace(ui::Prompter& prompter, QWidget* parent, const QString& path);

}  // namespace orvane::rosterpad
