// File commands of the cover page: New, Open, the demo documents and Help,
// and the question before a file is replaced.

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
#include "rosterpad/shell/exam_banner.h"
#include "rosterpad/shell/save_panel.h"
#include "rosterpad/shell/ui_text.h"
#include "shared/gbk.h"
#include "shared/local_time.h"
#include "ui_common/desktop.h"
#include "ui_common/prompter.h"
#include "ui_common/qt_text.h"

namespace orvane::rosterpad {

namespace {

// Pairs the Qt resource path compiled into the program with the file name the demo is written
// under in the data folder.
struct DemoInfo {
    const char* resource;
    const char* fileName;
};

// Every kind but RedChamber returns inside the switch; RedChamber breaks out to the line after it,
// and so does any value the switch does not list.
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

// True when nothing exists at path, or when the user answers Yes. No is the default button, so
// pressing Enter keeps the existing file.
bool mayReplace(ui::Prompter& prompter, QWidget* parent, const QString& path) {
    if (!QFileInfo::exists(path)) return true;
    const auto answer =
        prompter.message(parent, {QMessageBox::Warning, uiText("确认另存为"),
                                  uiText("\r\n      “") + QFileInfo(path).fileName() +
                                      uiText("” 文件已存在，要替换它吗？     \r\n"),
                                  QMessageBox::Yes | QMessageBox::No, QMessageBox::No});
    return answer == QMessageBox::Yes;
}

// The names are UTF-8 literals and are converted with fromUtf8 to match.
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

// A file already at path is kept as it is, so a demo or help page the user changed is not
// overwritten. QSaveFile replaces the target only on commit, so a read, open or write that fails
// leaves no partial file behind.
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
    // The cursor goes to cell (1, 1) before the new document is made and the main page is shown.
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
    // An empty path means the dialog was cancelled, so nothing changes.
    if (path.isEmpty()) return;
    openAndShow(path);
}

void EditorWindow::openDemo(DemoKind kind) {
    const DemoInfo info = demoInfo(kind);
    // Only the first open copies the resource. Later opens read the copy in the data folder,
    // including any changes saved to it.
    const QString path = dataFolder() + QString::fromUtf8(info.fileName);
    if (!writeResourceIfMissing(QString::fromLatin1(info.resource), path)) return;
    openAndShow(path);
}

bool EditorWindow::openAndShow(const QString& path) {
    // On a failed read the user gets the error and the current page stays as it is.
    setCurrentCell(1, 1);
    if (!openFile(path)) {
        reportOpenFailure();
        return false;
    }
    showMainPage();
    return true;
}

void EditorWindow::onHelpClicked() {
    // The desktop opener needs a real file, not a Qt resource path, so the help page is copied out
    // first.
    const QString path = dataFolder() + QStringLiteral("help.html");
    if (!writeResourceIfMissing(QStringLiteral(":/help/help.html"), path)) return;
    if (!services_.desktop.openFile(path)) {
        reportGeneralError(uiText("无法打开帮助页面 ") + QDir::toNativeSeparators(path));
    }
}

}  // namespace orvane::rosterpad
