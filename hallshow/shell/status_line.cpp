/*
 * Sets up the status bar with a stretching page-tip label on the left and a permanent
 * settings-state label on the right that shows the version text. showSettingsState switches that
 * label to an error text, with the message as its tooltip, and back after a successful write.
 * addSettingsControl inserts further permanent widgets between the two.
 */
#include "hallshow/shell/status_line.h"

#include <QLabel>

#include "hallshow/shell/window_parts.h"

namespace orvane::hallshow {

namespace {

const QString kVersionText = QStringLiteral(" Orvane  V5.0 ");

}  // namespace

StatusLine::StatusLine(QWidget* parent) : QStatusBar(parent) {
    setObjectName(QStringLiteral("statusLine"));
    pageTipLabel_ = makeLabel(this, "pageTipLabel", QString());
    settingsStateLabel_ = makeLabel(this, "settingsStateLabel", kVersionText);
    addWidget(pageTipLabel_, 1);
    addPermanentWidget(settingsStateLabel_);
}

void StatusLine::showPageTip(const QString& tip) {
    pageTipLabel_->setText(tip);
}

void StatusLine::showSettingsState(const std::optional<FileError>& lastWriteError) {
    if (lastWriteError) {
        settingsStateLabel_->setText(QStringLiteral(" 设置未能存入 config.ini "));
        // fromLocal8Bit reads the message in the system's local encoding.
        settingsStateLabel_->setToolTip(QString::fromLocal8Bit(lastWriteError->message.c_str()));
        settingsStateLabel_->setStyleSheet(QStringLiteral("color: #c0392b;"));
    } else if (!settingsStateLabel_->toolTip().isEmpty()) {
        settingsStateLabel_->setText(kVersionText);
        settingsStateLabel_->setToolTip(QString());
        settingsStateLabel_->setStyleSheet(QString());
    }
}

void StatusLine::addSettingsControl(QWidget* control) {
    // The page tip comes first, then the controls in the order added, then
    // the settings state.
    insertPermanentWidget(1 + settingsControls_++, control);
}

}  // namespace orvane::hallshow
