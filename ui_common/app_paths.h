#pragma once
// Where a program finds and keeps its files.

#include <QString>

namespace orvane::ui {

// The folder of the running program file, ending in "/".
QString programFolder();

// Folder for files the program writes beside itself (demo files, help page,
// config.ini): the program folder when it can be written (a portable copy),
// otherwise (or when someone else owns it, as for an installed program) the
// per-user folder of the given kind, created on demand.
enum class UserFolder { Data, Config };
QString writableFolder(UserFolder kind);

// The per-user data folder's subfolder `name` (the draw logs), always the
// user's own even for a portable copy, created on demand; ends in "/".
QString userDataFolder(const QString& name);

}  // namespace orvane::ui
