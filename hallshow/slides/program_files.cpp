/*
 * Finds an existing file under a folder from a "/"-separated relative path, one part at a time.
 * Each part first tries the exact name, then the first entry whose name matches without regard to
 * case. The result is an empty string whenever a part cannot be found.
 */
#include "hallshow/slides/program_files.h"

#include <QDir>
#include <QFileInfo>

namespace orvane::hallshow {

QString findProgramFile(const QString& programFolder, const QString& relative) {
    if (programFolder.isEmpty()) return {};
    QString current = QDir(programFolder).absolutePath();
    // Empty parts are skipped, so "images//ppt2.jpg" resolves like "images/ppt2.jpg".
    const QStringList parts = relative.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    for (int i = 0; i < parts.size(); ++i) {
        const QString& part = parts[i];
        // "." and ".." are refused, so every step names an entry of the current directory.
        if (part == QLatin1String("..") || part == QLatin1String(".")) return {};
        const bool last = i == parts.size() - 1;
        QDir dir(current);
        QString exact = dir.filePath(part);
        QFileInfo info(exact);
        // Parts before the last must be directories and the last must be a file; a name of the
        // wrong kind falls through to the scan.
        if (!(info.exists() && (last ? info.isFile() : info.isDir()))) {
            exact.clear();
            const auto filter = last ? QDir::Files : QDir::Dirs | QDir::NoDotAndDotDot;
            // Hidden entries are included, and entries are scanned in name order, so the first
            // case-insensitive match in that order wins.
            for (const QString& entry : dir.entryList(filter | QDir::Hidden, QDir::Name)) {
                if (entry.compare(part, Qt::CaseInsensitive) == 0) {
                    exact = dir.filePath(entry);
                    break;
                }
            }
            if (exact.isEmpty()) return {};
        }
        current = exact;
    }
    // An empty or all-slash path gives an empty result rather than the folder itself.
    return parts.isEmpty() ? QString() : current;
}

}  // namespace orvane::hallshow
