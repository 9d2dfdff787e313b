#pragma once
// A Prompter for tests: answers are queued before the click; every request is
// recorded; a request nobody answered is recorded as unanswered and gets
// Cancel / an empty path, so a test fails instead of blocking.

#include <QList>
#include <QStringList>
#include <deque>

#include "ui_common/prompter.h"

namespace orvane::ui {

class ScriptedPrompter : public Prompter {
  public:
    void setNextAnswer(QMessageBox::StandardButton b) { answers_.push_back(b); }
    // fileType: the file type chosen in a save dialog (0 for the first).
    void setNextFileName(const QString& path, int fileType = 0) {
        files_.push_back({path, fileType});
    }

    QMessageBox::StandardButton message(QWidget*, const MessageRequest& r) override {
        messages.append(r);
        if (answers_.empty()) {
            unanswered << r.caption;
            return QMessageBox::Cancel;
        }
        const auto b = answers_.front();
        answers_.pop_front();
        return b;
    }
    QString openFileName(QWidget*, const FileDialogRequest& r) override { return nextFile(r).path; }
    QString saveFileName(QWidget*, const FileDialogRequest& r) override { return nextFile(r).path; }
    SaveChoice saveFileChoice(QWidget*, const FileDialogRequest& r) override { return nextFile(r); }

    QList<MessageRequest> messages;
    QList<FileDialogRequest> fileDialogs;
    QStringList unanswered;  // captions or titles of requests without an answer

  private:
    SaveChoice nextFile(const FileDialogRequest& r) {
        fileDialogs.append(r);
        if (files_.empty()) {
            unanswered << r.title;
            return {};
        }
        const SaveChoice f = files_.front();
        files_.pop_front();
        return f;
    }
    std::deque<QMessageBox::StandardButton> answers_;
    std::deque<SaveChoice> files_;
};

}  // namespace orvane::ui
