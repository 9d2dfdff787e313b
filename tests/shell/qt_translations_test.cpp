// Qt's own texts in the programs' dialogs read in Chinese once the Chinese
// catalogs are installed, and stay English (the program still runs) when the
// catalogs are missing.

#include "ui_common/qt_translations.h"

#include <gtest/gtest.h>

#include <QAbstractFileIconProvider>
#include <QAbstractItemModel>
#include <QApplication>
#include <QDialogButtonBox>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTimer>
#include <QTranslator>
#include <QTreeView>
#include <functional>

#include "ui_common/prompter.h"

namespace orvane::ui {
namespace {

// A text a user must read, without its mnemonic ("是(&Y)", "&Open").
QString withoutMnemonic(QString text) {
    text.remove(QRegularExpression(QStringLiteral("\\(&.\\)")));
    return text.remove(QLatin1Char('&'));
}

bool hasLatinLetters(const QString& text) {
    return withoutMnemonic(text).contains(QRegularExpression(QStringLiteral("[A-Za-z]")));
}

// Runs `inspect` on the modal dialog the prompter call opens, then closes it.
void inspectModal(const std::function<void(QWidget*)>& inspect) {
    QTimer::singleShot(0, [inspect] {
        QWidget* modal = QApplication::activeModalWidget();
        ASSERT_NE(modal, nullptr);
        inspect(modal);
        if (auto* dialog = qobject_cast<QDialog*>(modal)) dialog->reject();
    });
}

class QtTranslations : public ::testing::Test {
  protected:
    // The catalogs belong to the application: take them away again so that
    // the other tests of this program run as they always do.
    void TearDown() override {
        for (QTranslator* t : qApp->findChildren<QTranslator*>(Qt::FindDirectChildrenOnly))
            delete t;
    }
    QtPrompter prompter;
};

TEST_F(QtTranslations, MessageBoxButtonsReadInChinese) {
    ASSERT_GE(installQtChineseTranslations(), 1) << qtTranslationsFolder().toStdString();
    QStringList texts;
    inspectModal([&texts](QWidget* modal) {
        auto* box = qobject_cast<QMessageBox*>(modal);
        ASSERT_NE(box, nullptr);
        for (auto b : {QMessageBox::Yes, QMessageBox::No, QMessageBox::Cancel}) {
            texts << withoutMnemonic(box->button(b)->text());
        }
    });
    prompter.message(nullptr, {QMessageBox::Question, QStringLiteral("保存文件"),
                               QStringLiteral("在退出前, 您愿意保存吗?"),
                               QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel});
    EXPECT_EQ(texts,
              (QStringList{QStringLiteral("是"), QStringLiteral("否"), QStringLiteral("取消")}));

    QString ok;
    inspectModal([&ok](QWidget* modal) {
        ok = withoutMnemonic(qobject_cast<QMessageBox*>(modal)->button(QMessageBox::Ok)->text());
    });
    prompter.message(nullptr,
                     {QMessageBox::Information, QStringLiteral("提示"), QStringLiteral("已保存")});
    EXPECT_EQ(ok, QStringLiteral("确定"));
}

// What the open and the save dialog show: the labels, the buttons and the
// headers of the file list.
QStringList fileDialogTexts(QWidget* modal) {
    auto* dialog = qobject_cast<QFileDialog*>(modal);
    if (!dialog) return {QStringLiteral("not a Qt file dialog")};
    QStringList texts;
    for (const char* label : {"lookInLabel", "fileNameLabel", "fileTypeLabel"}) {
        texts << dialog->findChild<QLabel*>(QLatin1String(label))->text();
    }
    for (QAbstractButton* b : dialog->findChild<QDialogButtonBox*>()->buttons()) {
        texts << b->text();
    }
    QAbstractItemModel* model = dialog->findChild<QTreeView*>()->model();
    for (int column = 0; column < model->columnCount(); ++column) {
        texts << model->headerData(column, Qt::Horizontal).toString();
    }
    return texts;
}

TEST_F(QtTranslations, FileDialogsReadInChinese) {
    ASSERT_GE(installQtChineseTranslations(), 1);
    QTemporaryDir dir;
    const FileDialogRequest request{QStringLiteral("打开监考数据文件 (*.jk)"),
                                    QStringLiteral("监考数据文件(*.jk)"), QStringLiteral("jk"),
                                    dir.path(), false};
    struct Case {
        const char* accept;
        std::function<void()> show;
    };
    const Case cases[] = {
        {"打开", [&] { prompter.openFileName(nullptr, request); }},
        {"保存", [&] { prompter.saveFileName(nullptr, request); }},
    };
    for (const Case& c : cases) {
        QStringList texts;
        inspectModal([&texts](QWidget* modal) { texts = fileDialogTexts(modal); });
        c.show();
        ASSERT_GE(texts.size(), 6) << texts.join(QLatin1Char('|')).toStdString();
        QStringList readable;
        for (const QString& text : texts) {
            EXPECT_FALSE(hasLatinLetters(text)) << text.toStdString();
            readable << withoutMnemonic(text);
        }
        EXPECT_TRUE(readable.contains(QString::fromUtf8(c.accept)))
            << readable.join(QLatin1Char('|')).toStdString();
        EXPECT_TRUE(readable.contains(QStringLiteral("取消")));
    }
}

// The file list's types: the catalogs lack a folder's; a file's comes from the
// system's file types in the default locale.
TEST_F(QtTranslations, FileTypesReadInChinese) {
    ASSERT_GE(installQtChineseTranslations(), 1);
    QTemporaryDir dir;
    QFile text(dir.filePath(QStringLiteral("名单.txt")));
    ASSERT_TRUE(text.open(QIODevice::WriteOnly));
    text.write("x\n");
    text.close();
    const QAbstractFileIconProvider icons;
    EXPECT_EQ(icons.type(QFileInfo(dir.path())), QStringLiteral("文件夹"));
    const QString fileType = icons.type(QFileInfo(text.fileName()));
    EXPECT_FALSE(hasLatinLetters(fileType)) << fileType.toStdString();
}

TEST_F(QtTranslations, MissingCatalogsLeaveQtsEnglishTexts) {
    QTemporaryDir empty;
    EXPECT_EQ(installQtChineseTranslations(empty.path()), 0);
    QString yes;
    inspectModal([&yes](QWidget* modal) {
        yes = qobject_cast<QMessageBox*>(modal)->button(QMessageBox::Yes)->text();
    });
    prompter.message(nullptr, {QMessageBox::Question, QStringLiteral("保存文件"),
                               QStringLiteral("?"), QMessageBox::Yes | QMessageBox::No});
    EXPECT_EQ(withoutMnemonic(yes), QStringLiteral("Yes"));
}

}  // namespace
}  // namespace orvane::ui
