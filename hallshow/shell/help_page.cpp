/*
 * Makes sure the help page built into the program's resources exists byte for byte in the given
 * folder, rewriting the copy there whenever it differs, then asks the desktop to open it; a
 * failure to write or open is shown to the user as a warning box.
 */
#include "hallshow/shell/help_page.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>

#include "ui_common/desktop.h"
#include "ui_common/prompter.h"

namespace orvane::hallshow {

namespace {

// True when `path` holds exactly `content` (read no further than its size).
bool holds(const QString& path, const QByteArray& content) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) || file.size() != content.size()) return false;
    // Reading one byte past the expected size makes a file that grew after the size check compare
    // unequal.
    return file.read(content.size() + 1) == content;
}

}  // namespace

void showHelpPage(QWidget* parent, const QString& folder, ui::Desktop& desktop,
                  ui::Prompter& prompter) {
    auto report = [&](const QString& text) {
        prompter.message(parent, {QMessageBox::Warning, QStringLiteral("使用帮助"), text});
    };
    const QString path = folder + QLatin1String(kHelpPageFileName);
    QFile resource(QStringLiteral(":/help/hallshow-help.html"));
    if (!resource.open(QIODevice::ReadOnly)) return;  // built into the program
    const QByteArray page = resource.readAll();
    if (!holds(path, page)) {
        // QSaveFile writes to a temporary file and replaces the target only on commit, so a failed
        // write leaves any old copy in place.
        QSaveFile out(path);
        if (!out.open(QIODevice::WriteOnly) || out.write(page) != page.size() || !out.commit()) {
            report(QStringLiteral("无法写入帮助页面 ") + QDir::toNativeSeparators(path) +
                   QStringLiteral("\n") + out.errorString());
            return;
        }
    }
    if (!desktop.openFile(path)) {
        report(QStringLiteral("无法打开帮助页面 ") + QDir::toNativeSeparators(path));
    }
}

}  // namespace orvane::hallshow
