#pragma once
// Qt's own texts (the standard buttons of message boxes, the file dialogs,
// the context menus of edits) in Chinese, so that no English shows beside
// the programs' Chinese texts.

#include <QString>

namespace orvane::ui {

// The folder of Qt's translation catalogs on this system.
QString qtTranslationsFolder();

// Installs Qt's Simplified Chinese catalogs found in `folder` into the running
// application, with the few texts they lack, makes Chinese the default
// locale, and returns how many catalogs were installed. A missing catalog is
// skipped: the program then runs with Qt's English texts for that part (and
// with none found, nothing changes).
int installQtChineseTranslations(const QString& folder = qtTranslationsFolder());

}  // namespace orvane::ui
