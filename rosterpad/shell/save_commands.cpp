/*
 * Ties the save panel to the document. The panel's Save and Save As clicks run save(): it emits
 * aboutToSave so pending typing reaches the document, checks the exam name when there is no file
 * yet, asks for a path when needed, writes the .jk file and then updates what the panel shows. The
 * panel's buttons follow doc_.modified and doc_.saveAsAllowed, and its details show the save time
 * and the roster fingerprint.
 */
#include "rosterpad/shell/save_commands.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTextDocument>

#include "rosterpad/document/jk_file.h"
#include "rosterpad/document/save_rules.h"
#include "rosterpad/shell/exam_banner.h"
#include "rosterpad/shell/save_panel.h"
#include "rosterpad/shell/ui_text.h"
#include "shared/gbk.h"
#include "ui_common/desktop.h"
#include "ui_common/prompter.h"
#include "ui_common/qt_text.h"

namespace orvane::rosterpad {

SaveCommands::SaveCommands(ExamDocument& doc, ExamBanner& banner, SavePanel& panel,
                           Services services, QWidget* window)
    : QObject(window),
      doc_(doc),
      banner_(banner),
      panel_(panel),
      services_(services),
      window_(window) {
    connect(&panel_, &SavePanel::saveRequested, this, [this] { save(false); });
    connect(&panel_, &SavePanel::saveAsRequested, this, [this] { save(true); });
    connect(&panel_, &SavePanel::savedFileClicked, this, &SaveCommands::openFolder);
}

void SaveCommands::showNewDocument() {
    panel_.showUnsaved();
    showSaveButtons();
}

void SaveCommands::showOpenedDocument() {
    showSaveButtons();
    showSavedFile();
    panel_.showSaveTime(uiText("上次存盘时间:   ") + ui::toQString(doc_.settings.saveTime));
    showFingerprint();
    panel_.showSaveDetails(true);
}

// The fingerprint of the roster as saved, beside the save time, for the
// office to compare with the one the drawing shows.
void SaveCommands::showFingerprint() {
    panel_.showFingerprint(ui::toQString(shortFingerprint(rosterFingerprint(rosterFacts(doc_)))));
}

void SaveCommands::showSaveButtons() {
    panel_.enableSave(doc_.modified);
    panel_.enableSaveAs(doc_.saveAsAllowed);
}

// ---------------------------------------------------------------- saving

bool SaveCommands::examNameAllowsSaving() {
    // The name is checked as GBK bytes. Too short gives a warning and puts the trimmed name back
    // into the banner; half-width punctuation gives a warning only. Either way the save stops.
    const ExamNameVerdict v = checkExamNameForSave(ui::toGbk(banner_.examName()).bytes);
    switch (v.check) {
        case ExamNameCheck::TooShort:
            services_.prompter.message(
                window_, {QMessageBox::Warning, uiText("考试名称长度"),
                          uiText("考试名称需填入10个字符 \r\n\r\n\r\n            或5个汉字的长度"),
                          QMessageBox::Ok, QMessageBox::Ok});
            banner_.setExamName(ui::toQString(v.trimmed));
            return false;
        case ExamNameCheck::Punctuation:
            services_.prompter.message(
                window_,
                {QMessageBox::Warning, uiText("考试名称中包含有半角标点"),
                 uiText("考试名称中不能包含有 < > ? > | : * | \" 这些半角的英文符号\r\n\r\n"
                        "      如果您确实有必要在名称中使用符号,请用全角符号 "),
                 QMessageBox::Ok, QMessageBox::Ok});
            return false;
        case ExamNameCheck::Ok:
            break;
    }
    return true;
}

bool SaveCommands::writeFile(const QString& path) {
    // The time is taken once, so the file and the panel show the same save time.
    const std::string saveTime = formatLocalDateTime(services_.clock.now());
    if (auto error = writeJkFile(doc_, QFile::encodeName(path).toStdString(), saveTime)) {
        // Nothing was written and the document stays modified; say so.
        reportFailure(*error);
        return false;
    }
    panel_.showSaveTime(uiText("上次存盘时间:   ") + ui::toQString(saveTime));
    showFingerprint();
    showSaveButtons();
    return true;
}

void SaveCommands::reportFailure(const FileError& error) {
    // The paragraph with the reason is left out when fileProblemText returns nothing.
    const std::string reason = fileProblemText(error);
    services_.prompter.message(
        window_,
        {QMessageBox::Critical, uiText("文件存盘失败"),
         uiText("\r\n        保存文件没有成功      \r\n\r\n      ") +
             (reason.empty() ? QString() : ui::toShownText(reason) + uiText("\r\n\r\n      ")) +
             uiText("请查明原因后重新尝试                  \r\n"),
         QMessageBox::Ok, QMessageBox::Ok});
}

// The exam-name check runs only for a document without a file; Save of a document with a file
// writes in place with no dialog.
void SaveCommands::save(bool askForName) {
    emit aboutToSave();
    if (doc_.filePath.empty() && !examNameAllowsSaving()) return;
    if (!askForName && !doc_.filePath.empty()) {
        if (!writeFile(QFile::decodeName(doc_.filePath.c_str()))) return;
        panel_.showSaveDetails(true);
        return;
    }
    const QString current = QFile::decodeName(doc_.filePath.c_str());
    // The dialog opens in the current file's folder, or the home folder for a new document, with
    // the trimmed exam name as the proposed file name.
    const QString folder = current.isEmpty() ? QDir::homePath() : QFileInfo(current).absolutePath();
    const QString proposed = ui::toQString(gbk::trim(ui::toGbk(banner_.examName()).bytes));
    QString path = folder + QLatin1Char('/') + proposed;
    do {
        // No to the question leads back to the dialog, at the name chosen.
        path = services_.prompter.saveFileName(
            window_, {uiText("存为监考文件 (*.jk)"), uiText("监考文件(*.jk)"), QStringLiteral("jk"),
                      path, false});
        // Cancelling the dialog hides the save details and writes nothing.
        if (path.isEmpty()) {
            panel_.showSaveDetails(false);
            return;
        }
        // The chosen path passes through withFileType with the jk filter and suffix before the
        // replace question is asked about it.
        path = withFileType(path, QStringLiteral("*.jk"), QStringLiteral("jk"));
    } while (!mayReplace(services_.prompter, window_, path));
    if (!writeFile(path)) return;  // reported; the document keeps its previous file
    showSavedFile();
    panel_.showSaveDetails(true);
}

void SaveCommands::showSavedFile() {
    const QString path = QFile::decodeName(doc_.filePath.c_str());
    const QString tooltip = Qt::convertFromPlainText(QDir::toNativeSeparators(path) +
                                                     uiText("\r\n\r\n单击, 打开所在的文件夹."));
    // The caption is made from the file name's GBK bytes; its CRLF line breaks become \n for the
    // label.
    const std::string name = ui::toGbk(QFileInfo(path).fileName()).bytes;
    QString caption = ui::toQString(saveFileCaption(name));
    caption.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    panel_.showSavedFile(caption, tooltip);
}

// The folder path ends with a slash; with no file, an empty path is passed on.
void SaveCommands::openFolder() {
    const QString path = QFile::decodeName(doc_.filePath.c_str());
    services_.desktop.openFolder(
        path.isEmpty() ? QString() : QFileInfo(path).absolutePath() + QLatin1Char('/'));
}

}  // namespace orvane::rosterpad
