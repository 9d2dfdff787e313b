/*
 * Edits the room, backup-room and group counts as a pending copy beside the committed settings.
 * Each spin box or check change is turned into a new PendingCounts by a rule function;
 * showControls then writes it back into every control, and showTip updates the tip and enables OK
 * and Restore only when the pending counts differ from the committed ones. OK emits the pending
 * counts, and Restore reloads them from the committed settings.
 */
#include "rosterpad/shell/counts_panel.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>
#include <algorithm>

#include "rosterpad/shell/cover_widgets.h"
#include "rosterpad/shell/panel_parts.h"
#include "ui_common/qt_text.h"

namespace orvane::rosterpad {

CountsPanel::CountsPanel(const ExamSettings& committed, QWidget* parent)
    : QWidget(parent), committed_(committed) {
    auto* v = new QVBoxLayout(this);

    auto* rooms = group("考场数", this);
    auto* rg = new QGridLayout(rooms);
    rg->addWidget(label("正规考场数:", rooms), 0, 0);
    auto* roomCount = named(new ArrowSpinBox(rooms), "roomCountSpin");
    roomCount->setRange(kMinRooms, kMaxRooms);
    roomCount->setToolTip(uiText("上下方向键 或 翻页键  进行选择"));
    rg->addWidget(roomCount, 0, 1);
    backupRoomsCheck_ = named(new QCheckBox(uiText("备用考场"), rooms), "backupRoomsCheck");
    backupRoomsCheck_->setToolTip(uiText("为应对考生的特殊情况, 而预备的考场"));
    rg->addWidget(backupRoomsCheck_, 1, 0);
    auto* backupRoomCount = named(new ArrowSpinBox(rooms), "backupRoomCountSpin");
    backupRoomCount->setRange(0, kMaxBackupRooms);
    // The backup count starts disabled; showControls enables it only when backupChecked is set.
    backupRoomCount->setEnabled(false);
    rg->addWidget(backupRoomCount, 1, 1);
    v->addWidget(rooms);

    auto* groups = group("监考员组数", this);
    auto* gg = new QGridLayout(groups);
    gg->addWidget(label("请输入组数:", groups), 0, 0);
    auto* groupCount = named(new ArrowSpinBox(groups), "groupCountSpin");
    groupCount->setToolTip(uiText("上下方向键 或 翻页键  进行选择"));
    gg->addWidget(groupCount, 0, 1);
    gg->addWidget(label("(一个考场中的2名监考员为一组)", groups), 1, 0, 1, 2);
    v->addWidget(groups);

    for (ArrowSpinBox* s : {roomCount, backupRoomCount, groupCount}) {
        // Values change only by the arrows and the arrow and page keys.
        s->makeTextReadOnly();
        s->setMinimumWidth(70);
    }
    roomCountSpin_ = roomCount;
    backupRoomCountSpin_ = backupRoomCount;
    groupCountSpin_ = groupCount;

    countsTipLabel_ = label("", this, "countsTipLabel");
    countsTipLabel_->setStyleSheet(QStringLiteral("color: #1d5a8e;"));
    v->addWidget(countsTipLabel_);
    auto* buttons = new QHBoxLayout;
    countsOkButton_ = button("countsOkButton", "确定", this);
    countsRestoreButton_ = button("countsRestoreButton", "恢复", this, "恢复到-->被改动之前的数值");
    countsOkButton_->setEnabled(false);
    countsRestoreButton_->setEnabled(false);
    buttons->addWidget(countsOkButton_);
    buttons->addWidget(countsRestoreButton_);
    v->addLayout(buttons);
    v->addStretch(1);
    helpBox_ = rosterpad::helpBox(
        1,
        "1. 监考组数决定表格的行数.\r2. 监考组数=正规考场数+备用考场数+监考冗余组数.\r3. "
        "正规考场---正式设立的考场,有考场编号.\r4. "
        "备用考场---为应对考生可能出现的特殊情况而预设的备用考场.\r5. "
        "监考冗余组数---为应对监考员可能出现的特殊情况而多配置的监考组.");
    v->addWidget(helpBox_);

    // Each handler builds the next PendingCounts from pending_ and the new value; change then
    // redisplays every control from that result.
    connect(roomCountSpin_, &QSpinBox::valueChanged, this,
            [this](int value) { change(roomsChanged(pending_, value)); });
    connect(backupRoomCountSpin_, &QSpinBox::valueChanged, this,
            [this](int value) { change(backupRoomsChanged(pending_, value)); });
    connect(groupCountSpin_, &QSpinBox::valueChanged, this,
            [this](int value) { change(groupsChanged(pending_, value)); });
    connect(backupRoomsCheck_, &QCheckBox::clicked, this,
            [this](bool checked) { change(backupCheckClicked(pending_, checked)); });
    // OK only emits pending_; nothing in this class updates the committed settings or re-runs
    // showTip afterwards.
    connect(countsOkButton_, &QPushButton::clicked, this,
            [this] { emit countsCommitted(pending_); });
    connect(countsRestoreButton_, &QPushButton::clicked, this, &CountsPanel::showCommittedCounts);
}

void CountsPanel::change(PendingCounts counts) {
    // showing_ guards re-entry: the setValue calls inside showControls fire valueChanged, and
    // without the guard each one would overwrite pending_ with a half-updated value.
    if (showing_) return;
    pending_ = counts;
    showControls();
    showTip();
}

void CountsPanel::showCommittedCounts() {
    // pendingFrom rebuilds the pending counts from the committed settings; the handlers fired by
    // showControls are ignored because of showing_.
    pending_ = pendingFrom(committed_);
    showControls();
    showTip();
}

void CountsPanel::showControls() {
    showing_ = true;
    roomCountSpin_->setValue(pending_.rooms);
    backupRoomsCheck_->setChecked(pending_.backupChecked);
    backupRoomCountSpin_->setEnabled(pending_.backupChecked);
    backupRoomCountSpin_->setValue(pending_.backupRooms);
    // The group range follows the pending counts, clamped to kMinGroups..kMaxGroups. It is set
    // before the value so the value is not clamped against the old range.
    groupCountSpin_->setRange(std::max(pending_.groupsMin(), kMinGroups),
                              std::min(pending_.groupsMax(), kMaxGroups));
    groupCountSpin_->setValue(pending_.groups);
    showing_ = false;
}

void CountsPanel::showTip() {
    countsTipLabel_->setText(ui::toShownText(countsTip(pending_)));
    const bool differ = countsDiffer(pending_, committed_);
    countsOkButton_->setEnabled(differ);
    countsRestoreButton_->setEnabled(differ);
}

}  // namespace orvane::rosterpad
