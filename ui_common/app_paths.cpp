#include "ui_common/app_paths.h"

#include <QCoreApplication>
#include <QDir>
#include <QStandardPaths>
#include <QTemporaryFile>

namespace orvane::ui {

namespace {

QString withSlash(QString folder) {
    if (!folder.endsWith(QLatin1Char('/'))) folder += QLatin1Char('/');
    return folder;
}

}  // namespace

QString programFolder() { return withSlash(QCoreApplication::applicationDirPath()); }

bool isWritableFolder(const QString& folder) {
    QTemporaryFile probe(withSlash(folder) + QStringLiteral(".orvane-probe-XXXXXX"));
    return probe.open();
}

QString writableFolder(UserFolder kind) {
    const QString program = programFolder();
    if (isWritableFolder(program)) return program;
    const QString user = QStandardPaths::writableLocation(
        kind == UserFolder::Data ? QStandardPaths::AppDataLocation : QStandardPaths::AppConfigLocation);
    QDir().mkpath(user);
    return withSlash(user);
}

}  // namespace orvane::ui
