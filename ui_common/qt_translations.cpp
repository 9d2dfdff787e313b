#include "ui_common/qt_translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>
#include <cstring>

namespace orvane::ui {

namespace {

// Texts Qt shows that its Chinese catalogs of this Qt version lack: the
// file dialog's type of a folder or a drive.
class MissingQtTexts : public QTranslator {
  public:
    using QTranslator::QTranslator;
    bool isEmpty() const override { return false; }
    QString translate(const char* context, const char* sourceText, const char*,
                      int) const override {
        struct Text {
            const char* context;
            const char* source;
            const char* chinese;
        };
        static constexpr Text kTexts[] = {
            {"QAbstractFileIconProvider", "Folder", "文件夹"},
            {"QAbstractFileIconProvider", "Drive", "驱动器"},
        };
        if (!context || !sourceText) return {};
        for (const Text& t : kTexts) {
            if (std::strcmp(context, t.context) == 0 && std::strcmp(sourceText, t.source) == 0) {
                return QString::fromUtf8(t.chinese);
            }
        }
        return {};
    }
};

}  // namespace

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
    if (installed > 0) {
        // Asked before the catalogs, it answers only what they lack.
        QCoreApplication::installTranslator(new MissingQtTexts(QCoreApplication::instance()));
        // Texts Qt takes from the locale (the types of files in the file
        // dialogs) in Chinese too.
        QLocale::setDefault(QLocale(QLocale::Chinese, QLocale::China));
    }
    return installed;
}

}  // namespace orvane::ui
