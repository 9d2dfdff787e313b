#include "ui_common/qt_translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

namespace orvane::ui {

QString qtTranslationsFolder() {
    return QLibraryInfo::path(QLibraryInfo::TranslationsPath);
}

int installQtChineseTranslations(const QString& folder) {
    // qtbase holds the dialogs and buttons; qtmultimedia the player's messages.
    static constexpr const char* kCatalogs[] = {"qtbase", "qtmultimedia"};
    int installed = 0;
    for (const char* catalog : kCatalogs) {
        // Owned by the application, so it lives as long as the texts it gives.
        auto* translator = new QTranslator(QCoreApplication::instance());
        if (translator->load(QLatin1String(catalog) + QStringLiteral("_zh_CN"), folder) &&
            QCoreApplication::installTranslator(translator)) {
            ++installed;
        } else {
            delete translator;
        }
    }
    return installed;
}

}  // namespace orvane::ui
