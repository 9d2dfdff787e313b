#pragma once
// Every message box and file dialog goes through a Prompter, so tests can
// answer in advance and nothing blocks.

#include <QMessageBox>
#include <QString>

class QWidget;

namespace orvane::ui {

struct MessageRequest {
    QMessageBox::Icon icon = QMessageBox::Information;
    QString caption;
    QString text;
    QMessageBox::StandardButtons buttons = QMessageBox::Ok;
    QMessageBox::StandardButton defaultButton = QMessageBox::NoButton;
};

struct FileDialogRequest {
    QString title;
    QString filter;         // Qt form: "监考数据文件 (*.jk)"
    QString defaultSuffix;  // "jk"
    QString proposedPath;   // folder, or folder + proposed file name
    bool confirmOverwrite = false;
};

// A save dialog's answer: the path (empty on Cancel) and which of the
// filter's file types was chosen (0 for the first).
struct SaveChoice {
    QString path;
    int fileType = 0;
};

class Prompter {
  public:
    virtual ~Prompter() = default;
    virtual QMessageBox::StandardButton message(QWidget* parent, const MessageRequest& r) = 0;
    // The chosen path, or an empty string when the user cancels.
    virtual QString openFileName(QWidget* parent, const FileDialogRequest& r) = 0;
    virtual QString saveFileName(QWidget* parent, const FileDialogRequest& r) = 0;
    // For dialogs whose file types mean different contents (UTF-8 or GBK text).
    virtual SaveChoice saveFileChoice(QWidget* parent, const FileDialogRequest& r) {
        return {saveFileName(parent, r), 0};
    }
};

// Real dialogs.
class QtPrompter : public Prompter {
  public:
    QMessageBox::StandardButton message(QWidget* parent, const MessageRequest& r) override;
    QString openFileName(QWidget* parent, const FileDialogRequest& r) override;
    QString saveFileName(QWidget* parent, const FileDialogRequest& r) override;
    SaveChoice saveFileChoice(QWidget* parent, const FileDialogRequest& r) override;
};

}  // namespace orvane::ui
