#include "ui_common/app_paths.h"

#include <unistd.h>

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryFile>

namespace orvane::ui {

namespace {

QString withSlash(QString folder) {
    if (!folder.endsWith(QLatin1Char('/'))) folder += QLatin1Char('/');
    return folder;
}

// Whether a folder accepts new files.
bool isWritableFolder(const QString& folder) {
    QTemporaryFile probe(withSlash(folder) + QStringLiteral(".orvane-probe-XXXXXX"));
    return probe.open();
}

}  // namespace

QString programFolder() {
    return withSlash(QCoreApplication::applicationDirPath());
}

QString writableFolder(UserFolder kind) {
    // A portable copy (the user's own, writable folder) keeps its files beside
    // the program; an installed one, owned by someone else, keeps them per user
    // even when the user could write there (root).
    const QString program = programFolder();
    if (QFileInfo(program).ownerId() == ::getuid() && isWritableFolder(program)) return program;
    const QString user = QStandardPaths::writableLocation(kind == UserFolder::Data
                                                              ? QStandardPaths::AppDataLocation
                                                              : QStandardPaths::AppConfigLocation);
    QDir().mkpath(user);
    return withSlash(user);
}

QString userDataFolder(const QString& name) {
    const QString folder =
        withSlash(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)) + name;
    QDir().mkpath(folder);
    return withSlash(folder);
}

}  // namespace orvane::ui
