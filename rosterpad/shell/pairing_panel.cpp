/*
 * Builds the pairing panel: pinyin surname sorting with a choice of sex order, a random tool that
 * either shuffles within one sex or pairs opposite sexes, and a memory box that stores and
 * restores the table. The panel keeps only widget state and turns clicks into signals that carry
 * the chosen options. The window does the work and reports back through showTarget, which enables
 * the sort and random controls only when there is a target, and showMemory, which sets the memory
 * text and whether restoring is allowed. showRandomMode swaps the random box's sub-panels, button
 * caption and title to match the chosen mode, and reset returns every choice to its default and
 * runs it again.
 */
#include "rosterpad/shell/pairing_panel.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QRadioButton>
#include <QVBoxLayout>

#include "rosterpad/shell/panel_parts.h"
#include "ui_common/qt_text.h"

namespace orvane::rosterpad {

PairingPanel::PairingPanel(QWidget* parent) : QWidget(parent) {
    auto* v = new QVBoxLayout(this);

    auto* sort = group("姓氏拼音排序 <光标所在列>", this, "pinyinSortBox");
    auto* sl = new QGridLayout(sort);
    pinyinSortTargetLabel_ = label("作用于:", sort, "pinyinSortTargetLabel");
    sl->addWidget(pinyinSortTargetLabel_, 0, 0, 1, 2);
    sortWomenFirstRadio_ = named(new QRadioButton(uiText("女士前置"), sort), "sortWomenFirstRadio");
    sortMenFirstRadio_ = named(new QRadioButton(uiText("男士前置"), sort), "sortMenFirstRadio");
    sortRegardlessRadio_ = named(new QRadioButton(uiText("无关性别"), sort), "sortRegardlessRadio");
    // Women-first sorting is the default, and reset checks it again.
    sortWomenFirstRadio_->setChecked(true);
    sl->addWidget(sortWomenFirstRadio_, 1, 0);
    sl->addWidget(sortMenFirstRadio_, 1, 1);
    sl->addWidget(sortRegardlessRadio_, 2, 0);
    sortAscendingButton_ = button("sortAscendingButton", "↑升序", sort);
    sortDescendingButton_ = button("sortDescendingButton", "降序↓", sort);
    sl->addWidget(sortAscendingButton_, 3, 0);
    sl->addWidget(sortDescendingButton_, 3, 1);
    v->addWidget(sort);

    randomToolBox_ = group("随机智能排序", this, "randomToolBox");
    auto* rl = new QGridLayout(randomToolBox_);
    sameSexShuffleRadio_ =
        named(new QRadioButton(uiText("同性随机排序"), randomToolBox_), "sameSexShuffleRadio");
    oppositeSexPairsRadio_ =
        named(new QRadioButton(uiText("异性随机搭配"), randomToolBox_), "oppositeSexPairsRadio");
    // Opposite-sex pairing is the default mode, so the shuffle order panel and the target label
    // start hidden while the pairing note shows.
    oppositeSexPairsRadio_->setChecked(true);
    rl->addWidget(sameSexShuffleRadio_, 0, 0);
    rl->addWidget(oppositeSexPairsRadio_, 0, 1);
    randomToolTargetLabel_ = label("作用于:", randomToolBox_, "randomToolTargetLabel");
    randomToolTargetLabel_->hide();
    rl->addWidget(randomToolTargetLabel_, 1, 0, 1, 2);
    shuffleOrderPanel_ = named(new QWidget(randomToolBox_), "shuffleOrderPanel");
    auto* wl = new QHBoxLayout(shuffleOrderPanel_);
    wl->setContentsMargins(0, 0, 0, 0);
    shuffleWomenFirstRadio_ =
        named(new QRadioButton(uiText("女士前置"), shuffleOrderPanel_), "shuffleWomenFirstRadio");
    // The men-first shuffle radio is kept in no member; whether a shuffle puts women first is read
    // only from shuffleWomenFirstRadio_.
    auto* menFirst =
        named(new QRadioButton(uiText("男士前置"), shuffleOrderPanel_), "shuffleMenFirstRadio");
    shuffleWomenFirstRadio_->setChecked(true);
    wl->addWidget(shuffleWomenFirstRadio_);
    wl->addWidget(menFirst);
    // Shown only in same-sex mode, by showRandomMode, and also toggled by showTarget.
    shuffleOrderPanel_->hide();
    rl->addWidget(shuffleOrderPanel_, 2, 0, 1, 2);
    pairingNotePanel_ = named(new QWidget(randomToolBox_), "pairingNotePanel");
    auto* xl = new QVBoxLayout(pairingNotePanel_);
    xl->setContentsMargins(0, 0, 0, 0);
    xl->addWidget(label("甲校人员次序固定\r\n乙校人员随机搭配", pairingNotePanel_));
    rl->addWidget(pairingNotePanel_, 3, 0, 1, 2);
    // This caption fits the default mode; showRandomMode replaces it from randomToolButtonCaption.
    runRandomToolButton_ = button("runRandomToolButton", "异性随机搭配", randomToolBox_);
    rl->addWidget(runRandomToolButton_, 4, 0, 1, 2);
    v->addWidget(randomToolBox_);
    // The controls start disabled until the window calls showTarget(true, ...) with a target.
    showTarget(false, uiText("作用于:"));

    auto* memory = group("记忆功能--方便您尝试更多排布!", this, "memoryBox");
    auto* ml = new QGridLayout(memory);
    memoryLabel_ = label("尚无记忆", memory, "memoryLabel");
    ml->addWidget(memoryLabel_, 0, 0, 1, 2);
    rememberButton_ = button("rememberButton", "存为记忆", memory, "记忆  当前表格的状态");
    ml->addWidget(rememberButton_, 1, 0);
    restoreMemoryButton_ =
        button("restoreMemoryButton", "恢复记忆", memory, "将表格恢复到记忆状态");
    // Nothing can be restored until showMemory allows it.
    restoreMemoryButton_->setEnabled(false);
    ml->addWidget(restoreMemoryButton_, 1, 1);
    v->addWidget(memory);
    v->addStretch(1);
    helpBox_ = rosterpad::helpBox(
        4,
        "1.配伍 --- 将两所学校的各1位监考教师,\r  搭配成1个监考组.   需要注意: 这并\r"
        "  不是最终的监考顺序,而只是监考组配伍.\r\r2.本栏的选项可方便您灵活配伍."
        "请尽情尝试,\r会发现这些选项组合正与您的实际需求相通.\r\r3."
        "记忆和还原记忆功能,会使您的工作更惬意.");
    v->addWidget(helpBox_);

    connect(sortAscendingButton_, &QPushButton::clicked, this, [this] { requestSort(true); });
    connect(sortDescendingButton_, &QPushButton::clicked, this, [this] { requestSort(false); });
    connect(sameSexShuffleRadio_, &QRadioButton::clicked, this, &PairingPanel::showRandomMode);
    connect(oppositeSexPairsRadio_, &QRadioButton::clicked, this, &PairingPanel::showRandomMode);
    connect(runRandomToolButton_, &QPushButton::clicked, this, [this] {
        // The women-first flag is sent in both modes, although its choice is visible only in
        // same-sex mode.
        emit randomToolRequested(oppositeSexPairsRadio_->isChecked()
                                     ? tools::RandomMode::OppositeSexPairs
                                     : tools::RandomMode::SameSex,
                                 shuffleWomenFirstRadio_->isChecked());
    });
    connect(rememberButton_, &QPushButton::clicked, this, &PairingPanel::rememberRequested);
    connect(restoreMemoryButton_, &QPushButton::clicked, this,
            &PairingPanel::restoreMemoryRequested);
}

void PairingPanel::requestSort(bool ascending) {
    // Regardless is tested first, then MenFirst, and WomenFirst is the fallback; since the three
    // radios are exclusive, the checked one decides.
    emit sortRequested(ascending, sortRegardlessRadio_->isChecked() ? tools::SexBlocks::Regardless
                                  : sortMenFirstRadio_->isChecked() ? tools::SexBlocks::MenFirst
                                                                    : tools::SexBlocks::WomenFirst);
}

void PairingPanel::showTarget(bool on, const QString& targetLabel) {
    pinyinSortTargetLabel_->setText(targetLabel);
    randomToolTargetLabel_->setText(targetLabel);
    // The memory buttons and the shuffle-order radios are not in this list, so they stay enabled
    // without a target.
    for (QWidget* control : std::initializer_list<QWidget*>{
             sortWomenFirstRadio_, sortMenFirstRadio_, sortRegardlessRadio_, sortAscendingButton_,
             sortDescendingButton_, sameSexShuffleRadio_, oppositeSexPairsRadio_,
             runRandomToolButton_}) {
        control->setEnabled(on);
    }
    // The shuffle order panel follows the target state only in same-sex mode; in opposite-sex mode
    // it keeps the hidden state that showRandomMode gave it.
    if (sameSexShuffleRadio_->isChecked()) shuffleOrderPanel_->setVisible(on);
}

void PairingPanel::showRandomMode() {
    const bool sameSex = sameSexShuffleRadio_->isChecked();
    const tools::RandomMode mode =
        sameSex ? tools::RandomMode::SameSex : tools::RandomMode::OppositeSexPairs;
    // Same-sex mode shows the order choice and the target label and hides the pairing note;
    // opposite-sex mode does the reverse.
    shuffleOrderPanel_->setVisible(sameSex);
    pairingNotePanel_->setVisible(!sameSex);
    randomToolTargetLabel_->setVisible(sameSex);
    // The button text and the box title both come from the tools captions for the same mode, so
    // they stay in step.
    runRandomToolButton_->setText(ui::toQString(tools::randomToolButtonCaption(mode)));
    randomToolBox_->setTitle(ui::toQString(tools::randomToolGroupCaption(mode)));
}

void PairingPanel::showMemory(const QString& text, bool canRestore) {
    memoryLabel_->setText(text);
    restoreMemoryButton_->setEnabled(canRestore);
}

QString PairingPanel::memoryText() const {
    // Returns the label as shown: the last text given to showMemory, or the initial one.
    return memoryLabel_->text();
}

void PairingPanel::reset() {
    sortWomenFirstRadio_->setChecked(true);
    oppositeSexPairsRadio_->setChecked(true);
    shuffleWomenFirstRadio_->setChecked(true);
    // setChecked emits no clicked signal, so showRandomMode is called by hand to put back the
    // opposite-sex sub-panels; the enabled state and the memory box are left as they were.
    showRandomMode();
}

}  // namespace orvane::rosterpad
