#pragma once
// Save and Save As of panel "五．　保存与导出": the exam-name check before a
// document's first save, the file dialog, the writing of the file and what
// the panel shows of it (buttons, file name, save time); a click on the file
// name opens its folder.

#include <QObject>
#include <QString>

#include "rosterpad/document/exam_document.h"
#include "shared/atomic_file.h"
#include "shared/local_time.h"

class QWidget;

namespace orvane::ui {
class Desktop;
class Prompter;
}  // namespace orvane::ui

namespace orvane::rosterpad {

class ExamBanner;
class SavePanel;

class SaveCommands : public QObject {
    Q_OBJECT
  public:
    struct Services {
        ui::Prompter& prompter;
        ui::Desktop& desktop;
        const Clock& clock;
    };
    // window: the parent of the dialogs and messages.
    SaveCommands(ExamDocument& doc, ExamBanner& banner, SavePanel& panel, Services services,
                 QWidget* window);

    // The panel for a new document, which has no file yet.
    void showNewDocument();
    // The panel for a document just read from its file.
    void showOpenedDocument();

  signals:
    // Before a save: whatever is still being typed becomes part of the document.
    void aboutToSave();

  private:
    // Save writes to the document's file when it has one; Save As, and Save of
    // a document without a file, ask for the name first.
    void save(bool askForName);
    bool examNameAllowsSaving();
    // Saves to path; a failure is reported and false returned.
    bool writeFile(const QString& path);
    void reportFailure(const FileError& error);
    void showSaveButtons();
    void showFingerprint();
    void showSavedFile();
    void openFolder();

    ExamDocument& doc_;
    ExamBanner& banner_;
    SavePanel& panel_;
    Services services_;
    QWidget* window_;
};

}  // namespace orvane::rosterpad
