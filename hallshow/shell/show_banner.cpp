/*
 * Builds the banner's row and forwards its buttons and the screen box as the banner's own signals.
 * The screen caption and box start hidden, and only setScreens shows them, and only when it is
 * given two or more names. setButtonsEnabled leaves the help button alone, so help stays usable
 * whatever the state of the other three.
 */
#include "hallshow/shell/show_banner.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QKeySequence>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>

#include "hallshow/shell/window_parts.h"

namespace orvane::hallshow {

ShowBanner::ShowBanner(QWidget* parent) : QFrame(parent) {
    setObjectName(QStringLiteral("banner"));
    setFixedHeight(64);
    // Each rule is prefixed with #banner, so it reaches only this frame and the widgets inside it.
    setStyleSheet(QStringLiteral(
        "#banner { background: qlineargradient(x1:0, y1:0, x2:1, y2:0, stop:0 #163666, "
        "stop:1 #246896); }"
        "#banner QLabel { color: white; }"
        "#banner QPushButton { color: #163666; background: #f4f7fb; border: none; "
        "border-radius: 6px; padding: 8px 18px; font-size: 15px; }"
        "#banner QPushButton:hover { background: #ffffff; }"
        "#banner QPushButton:disabled { color: #8a99ad; background: #c9d3e0; }"));
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(18, 8, 18, 8);
    auto* title = makeLabel(this, "bannerTitle", QStringLiteral("Orvane  放映端"));
    QFont titleFont(QStringLiteral("黑体"));
    titleFont.setPixelSize(24);
    titleFont.setBold(true);
    title->setFont(titleFont);
    row->addWidget(title);
    row->addStretch();
    showScreenCaption_ = makeLabel(this, "showScreenCaption", QStringLiteral("放映屏幕"));
    showScreenBox_ = new QComboBox(this);
    showScreenBox_->setObjectName(QStringLiteral("showScreenBox"));
    showScreenBox_->setToolTip(QStringLiteral("放映和随机排定考场时全屏显示在哪个屏幕上"));
    row->addWidget(showScreenCaption_);
    row->addWidget(showScreenBox_);
    // Both stay hidden until setScreens is given at least two screen names.
    showScreenCaption_->hide();
    showScreenBox_->hide();
    // activated fires only on a user's choice, never on setCurrentIndex. The index it passes
    // follows the box: 0 is automatic, i is the i-th screen.
    connect(showScreenBox_, &QComboBox::activated, this, &ShowBanner::showScreenChosen);
    previewPageButton_ = makeButton(this, "previewPageButton", QStringLiteral("预览当前页"),
                                    QStringLiteral("全屏预览 本页的排版效果"));
    playShowButton_ = makeButton(this, "playShowButton", QStringLiteral("播放幻灯片"),
                                 QStringLiteral("考前准备会议时，观看放映 (F5)"));
    drawRoomsButton_ = makeButton(this, "drawRoomsButton", QStringLiteral("随机排定考场"),
                                  QStringLiteral("每场考试开考前，随机排定监考考场！"));
    auto* helpButton = makeButton(this, "workspaceHelpButton", QStringLiteral("使用帮助"),
                                  QStringLiteral("考试当天的步骤、屏幕与幻灯片的设置 (F1)"));
    // HelpContents is the platform's standard help key, F1 on Windows.
    helpButton->setShortcut(QKeySequence::HelpContents);
    connect(helpButton, &QPushButton::clicked, this, &ShowBanner::helpClicked);
    // The help button is laid out together with the other three but is left out of
    // setButtonsEnabled.
    for (QPushButton* b : {previewPageButton_, playShowButton_, drawRoomsButton_, helpButton}) {
        row->addSpacing(8);
        row->addWidget(b);
    }
    connect(drawRoomsButton_, &QPushButton::clicked, this, &ShowBanner::drawRoomsClicked);
    connect(playShowButton_, &QPushButton::clicked, this, &ShowBanner::playShowClicked);
    connect(previewPageButton_, &QPushButton::clicked, this, &ShowBanner::previewPageClicked);
}

void ShowBanner::setButtonsEnabled(bool enabled) {
    // help is not in this list, so help stays available when the commands are disabled.
    for (QPushButton* b : {previewPageButton_, playShowButton_, drawRoomsButton_})
        b->setEnabled(enabled);
}

void ShowBanner::setScreens(const QStringList& names, int chosen) {
    // The blocker keeps the clear and refill from emitting the box's index-change signals.
    const QSignalBlocker quiet(showScreenBox_);
    showScreenBox_->clear();
    // Entry 0 is always "automatic", so screen i (1 based) lands at index i, matching the numbers
    // ShowScreens uses.
    showScreenBox_->addItem(QStringLiteral("自动 (另一个屏幕)"));
    showScreenBox_->addItems(names);
    // Valid choices run from 0 to names.size(). For example, with two names a chosen value of 3
    // falls back to 0, automatic.
    showScreenBox_->setCurrentIndex(chosen >= 0 && chosen <= names.size() ? chosen : 0);
    // With a single screen the box stays hidden, although its index has still been set above.
    const bool choice = names.size() >= 2;
    showScreenCaption_->setVisible(choice);
    showScreenBox_->setVisible(choice);
}

}  // namespace orvane::hallshow
