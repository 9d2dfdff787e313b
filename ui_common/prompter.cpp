/*
 * Serves Prompter requests with real modal Qt dialogs that return only when the user answers.
 * saveFileName goes through saveFileChoice and keeps only its path.
 */
#include "ui_common/prompter.h"

#include <QFileDialog>
#include <algorithm>

namespace orvane::ui {

QMessageBox::StandardButton QtPrompter::message(QWidget* parent, const MessageRequest& r) {
    QMessageBox box(r.icon, r.caption, r.text, r.buttons, parent);
    box.setTextFormat(Qt::PlainText);  // file names and typed names are not markup
    if (r.defaultButton != QMessageBox::NoButton) box.setDefaultButton(r.defaultButton);
    return static_cast<QMessageBox::StandardButton>(box.exec());
}

QString QtPrompter::openFileName(QWidget* parent, const FileDialogRequest& r) {
    return QFileDialog::getOpenFileName(parent, r.title, r.proposedPath, r.filter);
}

QString QtPrompter::saveFileName(QWidget* parent, const FileDialogRequest& r) {
    return saveFileChoice(parent, r).path;
}

SaveChoice QtPrompter::saveFileChoice(QWidget* parent, const FileDialogRequest& r) {
    QFileDialog dialog(parent, r.title, r.proposedPath, r.filter);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setDefaultSuffix(r.defaultSuffix);
    if (!r.confirmOverwrite) dialog.setOption(QFileDialog::DontConfirmOverwrite);
    // Cancel, or an accept with no file selected, gives an empty path and file type 0.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
    // The filter's types are separated by ";;", so the chosen filter's index among them is the
    // file type; a filter not found there (index -1) counts as the first.
    const QStringList types = r.filter.split(QStringLiteral(";;"));
    return {dialog.selectedFiles().constFirst(),
            static_cast<int>(std::max<qsizetype>(0, types.indexOf(dialog.selectedNameFilter())))};
}

}  // namespace orvane::ui
