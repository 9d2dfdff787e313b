// File commands: New, Open, the demo documents, Help, Save and Save As, the
// exam-name check before the first save and the file-name label.

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QSaveFile>
#include <QTextDocument>

#include "rosterpad/document/jk_file.h"
#include "rosterpad/document/save_rules.h"
#include "rosterpad/shell/editor_window.h"
#include "rosterpad/shell/save_panel.h"
#include "rosterpad/shell/ui_text.h"
#include "shared/gbk.h"
#include "shared/local_time.h"
#include "ui_common/desktop.h"
#include "ui_common/prompter.h"
#include "ui_common/qt_text.h"

namespace orvane::rosterpad {

namespace {

struct DemoInfo {
    const char* resource;
    const char* fileName;
};

DemoInfo demoInfo(DemoKind kind) {
    switch (kind) {
        case DemoKind::Cartoon:
            return {":/demo/DemoKT.jk", "2688年 卡通学院招生考试.jk"};
        case DemoKind::ThreeKingdoms:
            return {":/demo/DemoSG.jk", "2099年 三国新派精英技能大赛.jk"};
        case DemoKind::MartialArts:
            return {":/demo/DemoWX.jk", "2188 武林争霸 南岳考区.jk"};
        case DemoKind::RedChamber:
            break;
    }
    return {":/demo/DemoHL.jk", "2069年 红楼高招 怡红院考点.jk"};
}

}  // namespace

bool mayReplace(ui::Prompter& prompter, QWidget* parent, const QString& path) {
    if (!QFileInfo::exists(path)) return true;
    const auto answer =
        prompter.message(parent, {QMessageBox::Warning, uiText("确认另存为"),
                                  uiText("\r\n      “") + QFileInfo(path).fileName() +
                                      uiText("” 文件已存在，要替换它吗？     \r\n"),
                                  QMessageBox::Yes | QMessageBox::No, QMessageBox::No});
    return answer == QMessageBox::Yes;
}

QString EditorWindow::demoFileName(DemoKind kind) {
    return QString::fromUtf8(demoInfo(kind).fileName);
}

void EditorWindow::reportOpenFailure() {
    services_.prompter.message(this, {QMessageBox::Critical, uiText("文件读写错误"),
                                      uiText("\r\n      该文件无法正确地被解读.     \r\n"),
                                      QMessageBox::Ok, QMessageBox::Ok});
}

void EditorWindow::reportGeneralError(const QString& text) {
    services_.prompter.message(this, {QMessageBox::Critical, QStringLiteral("Orvane V5.0"), text,
                                      QMessageBox::Ok, QMessageBox::Ok});
}

bool EditorWindow::writeResourceIfMissing(const QString& resource, const QString& path) {
    if (QFileInfo::exists(path)) return true;
    QFile in(resource);
    QSaveFile out(path);
    if (!in.open(QIODevice::ReadOnly) || !out.open(QIODevice::WriteOnly) ||
        out.write(in.readAll()) < 0 || !out.commit()) {
        reportGeneralError(uiText("无法写入文件 ") + QDir::toNativeSeparators(path) +
                           QStringLiteral("\n") + out.errorString());
        return false;
    }
    return true;
}

// ---------------------------------------------------------------- cover commands

void EditorWindow::onNewClicked() {
    setCurrentCell(1, 1);
    startNewDocument();
    showMainPage();
}

void EditorWindow::onOpenClicked() {
    // Start where the last file was, else in the home folder.
    const QString last = QFile::decodeName(doc_.filePath.c_str());
    const QString start = last.isEmpty() ? QDir::homePath() : QFileInfo(last).absolutePath();
    const QString path = services_.prompter.openFileName(
        this, {uiText("打开监考数据文件 (*.jk)"), uiText("监考数据文件(*.jk)"),
               QStringLiteral("jk"), start, false});
    if (path.isEmpty()) return;
    openAndShow(path);
}

void EditorWindow::openDemo(DemoKind kind) {
    const DemoInfo info = demoInfo(kind);
    const QString path = dataFolder() + QString::fromUtf8(info.fileName);
    if (!writeResourceIfMissing(QString::fromLatin1(info.resource), path)) return;
    openAndShow(path);
}

bool EditorWindow::openAndShow(const QString& path) {
    setCurrentCell(1, 1);
    if (!openFile(path)) {
        reportOpenFailure();
        return false;
    }
    showMainPage();
    return true;
}

void EditorWindow::onHelpClicked() {
    const QString path = dataFolder() + QStringLiteral("help.html");
    if (!writeResourceIfMissing(QStringLiteral(":/help/help.html"), path)) return;
    if (!services_.desktop.openFile(path)) {
        reportGeneralError(uiText("无法打开帮助页面 ") + QDir::toNativeSeparators(path));
    }
}

// ---------------------------------------------------------------- saving

bool EditorWindow::examNameAllowsSaving() {
    const ExamNameVerdict v = checkExamNameForSave(ui::toGbk(examNameEdit_->text()).bytes);
    switch (v.check) {
        case ExamNameCheck::TooShort:
            services_.prompter.message(
                this, {QMessageBox::Warning, uiText("考试名称长度"),
                       uiText("考试名称需填入10个字符 \r\n\r\n\r\n            或5个汉字的长度"),
                       QMessageBox::Ok, QMessageBox::Ok});
            examNameEdit_->setText(ui::toQString(v.trimmed));
            return false;
        case ExamNameCheck::Punctuation:
            services_.prompter.message(
                this, {QMessageBox::Warning, uiText("考试名称中包含有半角标点"),
                       uiText("考试名称中不能包含有 < > ? > | : * | \" 这些半角的英文符号\r\n\r\n"
                              "      如果您确实有必要在名称中使用符号,请用全角符号 "),
                       QMessageBox::Ok, QMessageBox::Ok});
            return false;
        case ExamNameCheck::Ok:
            break;
    }
    return true;
}

bool EditorWindow::writeFile(const QString& path) {
    const std::string saveTime = formatLocalDateTime(services_.clock.now());
    if (auto error = writeJkFile(doc_, QFile::encodeName(path).toStdString(), saveTime)) {
        // Nothing was written and the document stays modified; say so.
        reportSaveFailure(*error);
        return false;
    }
    save_->showSaveTime(uiText("上次存盘时间:   ") + ui::toQString(saveTime));
    showSavedFingerprint();
    showSaveButtons();
    return true;
}

void EditorWindow::reportSaveFailure(const FileError& error) {
    const std::string reason = fileProblemText(error);
    services_.prompter.message(
        this,
        {QMessageBox::Critical, uiText("文件存盘失败"),
         uiText("\r\n        保存文件没有成功      \r\n\r\n      ") +
             (reason.empty() ? QString() : ui::toShownText(reason) + uiText("\r\n\r\n      ")) +
             uiText("请查明原因后重新尝试                  \r\n"),
         QMessageBox::Ok, QMessageBox::Ok});
}

void EditorWindow::onSaveClicked() {
    save(false);
}

void EditorWindow::onSaveAsClicked() {
    save(true);
}

// Save writes to the document's file when it has one; Save As, and Save of a
// document without a file, ask for the name first.
void EditorWindow::save(bool askForName) {
    commitTypedSettings();
    if (doc_.filePath.empty() && !examNameAllowsSaving()) return;
    if (!askForName && !doc_.filePath.empty()) {
        if (!writeFile(QFile::decodeName(doc_.filePath.c_str()))) return;
        save_->showSaveDetails(true);
        return;
    }
    const QString current = QFile::decodeName(doc_.filePath.c_str());
    const QString folder = current.isEmpty() ? QDir::homePath() : QFileInfo(current).absolutePath();
    const QString proposed = ui::toQString(gbk::trim(ui::toGbk(examNameEdit_->text()).bytes));
    QString path = folder + QLatin1Char('/') + proposed;
    do {
        // No to the question leads back to the dialog, at the name chosen.
        path = services_.prompter.saveFileName(
            this, {uiText("存为监考文件 (*.jk)"), uiText("监考文件(*.jk)"), QStringLiteral("jk"),
                   path, false});
        if (path.isEmpty()) {
            save_->showSaveDetails(false);
            return;
        }
        path = withFileType(path, QStringLiteral("*.jk"), QStringLiteral("jk"));
    } while (!mayReplace(services_.prompter, this, path));
    if (!writeFile(path)) return;  // reported; the document keeps its previous file
    updateSavedFileLabel();
    save_->showSaveDetails(true);
}

void EditorWindow::updateSavedFileLabel() {
    const QString path = QFile::decodeName(doc_.filePath.c_str());
    const QString tooltip = Qt::convertFromPlainText(QDir::toNativeSeparators(path) +
                                                     uiText("\r\n\r\n单击, 打开所在的文件夹."));
    const std::string name = ui::toGbk(QFileInfo(path).fileName()).bytes;
    QString caption = ui::toQString(saveFileCaption(name));
    caption.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    save_->showSavedFile(caption, tooltip);
}

void EditorWindow::onSavedFileLabelClicked() {
    const QString path = QFile::decodeName(doc_.filePath.c_str());
    services_.desktop.openFolder(
        path.isEmpty() ? QString() : QFileInfo(path).absolutePath() + QLatin1Char('/'));
}

void EditorWindow::showSavedFingerprint() {
    save_->showFingerprint(ui::toQString(shortFingerprint(rosterFingerprint(rosterFacts(doc_)))));
}

}  // namespace orvane::rosterpad
