/*
 * Builds the teachers panel and the duplicate finder's result page, each with its own set of three
 * finder check boxes. Neither widget runs a search. Their buttons and the sex-option box only
 * re-emit signals, and the four move buttons drive the window's QActions directly.
 * FinderCheckBoxes hands its states out through checks() and takes them back through show(), which
 * also rewrites the sex option's caption and tooltip, so the window can mirror both sets after any
 * click. The sexOptionFirst flag changes only the order in which the boxes are created, and so
 * their default focus order, not where they sit in the grid.
 */
#include "rosterpad/shell/teachers_panel.h"

#include <QAction>
#include <QCheckBox>
#include <QGridLayout>
#include <QPlainTextEdit>
#include <QVBoxLayout>

#include "rosterpad/shell/panel_parts.h"
#include "ui_common/qt_text.h"

namespace orvane::rosterpad {

namespace {

// The object name is prefix plus what, so "find" and "SchoolACheck" give "findSchoolACheck". This
// keeps the panel's boxes and the result page's boxes under distinct names.
QCheckBox* check(const char* prefix, const char* what, const char* text, QWidget* parent) {
    auto* box = new QCheckBox(uiText(text), parent);
    box->setObjectName(QLatin1String(prefix) + QLatin1String(what));
    return box;
}

// A push button with its own caption that runs the command and is enabled with it.
void runCommand(QPushButton* button, QAction* command) {
    // The button copies the action's current state first, because enabledChanged reports only
    // later changes. Without this line, a button whose command starts disabled would start
    // enabled.
    button->setEnabled(command->isEnabled());
    QObject::connect(command, &QAction::enabledChanged, button, &QWidget::setEnabled);
    QObject::connect(button, &QPushButton::clicked, command, &QAction::trigger);
}

}  // namespace

FinderCheckBoxes::FinderCheckBoxes(const char* prefix, bool sexOptionFirst, QWidget* parent,
                                   QGridLayout* grid) {
    // Only one of this line and the matching one below runs, so sexOption_ is always set before
    // the tooltip call uses it.
    if (sexOptionFirst) sexOption_ = check(prefix, "SexOptionCheck", "性别无关", parent);
    schoolA_ = check(prefix, "SchoolACheck", "甲校", parent);
    schoolB_ = check(prefix, "SchoolBCheck", "乙校", parent);
    if (!sexOptionFirst) sexOption_ = check(prefix, "SexOptionCheck", "性别无关", parent);
    sexOption_->setToolTip(uiText("当前状态: 无论男女,只要有重名就报告"));
    schoolA_->setToolTip(uiText("在甲校(表格第2列)内查找"));
    // The boxes start with both schools checked and the sex option unchecked.
    schoolA_->setChecked(true);
    schoolB_->setToolTip(uiText("在乙校(表格第3列)内查找"));
    schoolB_->setChecked(true);
    // The grid cells are the same whichever creation order was chosen: the schools share row 0 and
    // the sex option sits at row 1, column 0.
    grid->addWidget(schoolA_, 0, 0);
    grid->addWidget(schoolB_, 0, 1);
    grid->addWidget(sexOption_, 1, 0);
}

tools::FinderChecks FinderCheckBoxes::checks() const {
    // The braces fill FinderChecks in its declaration order, so the sex option, school A and
    // school B must stay in the order of its fields.
    return {sexOption_->isChecked(), schoolA_->isChecked(), schoolB_->isChecked()};
}

// The caption and tooltip follow the option's new state, so calling show() with a changed
// differentSexMayShare also relabels the box.
void FinderCheckBoxes::show(const tools::FinderChecks& c) {
    sexOption_->setChecked(c.differentSexMayShare);
    sexOption_->setText(ui::toShownText(tools::sexOptionCaption(c.differentSexMayShare)));
    sexOption_->setToolTip(ui::toShownText(tools::sexOptionTooltip(c.differentSexMayShare)));
    schoolA_->setChecked(c.schoolA);
    schoolB_->setChecked(c.schoolB);
}

TeachersPanel::TeachersPanel(QAction* moveUp, QAction* moveDown, QAction* moveLeft,
                             QAction* moveRight, QWidget* parent)
    : QWidget(parent) {
    auto* v = new QVBoxLayout(this);

    auto* spacing = group("姓名显示选项", this);
    auto* sl = new QGridLayout(spacing);
    auto* q = label("为美观起见, 往往会在两字姓名的中间添加全角空格.  需要添加吗?", spacing);
    q->setWordWrap(true);
    sl->addWidget(q, 0, 0, 1, 2);
    auto* addSpace = button("addSpaceButton", "添加", spacing);
    auto* removeSpace = button("removeSpaceButton", "去除", spacing);
    sl->addWidget(addSpace, 1, 0);
    sl->addWidget(removeSpace, 1, 1);
    v->addWidget(spacing);

    auto* find = group("检查重复输入或重名的教师", this, "duplicatesBox");
    auto* fl = new QGridLayout(find);
    // The finder boxes fill rows 0 and 1 of fl. The find button then takes the free cell at row 1,
    // column 1, beside the sex option.
    finderChecks_ = std::make_unique<FinderCheckBoxes>("find", true, find, fl);
    auto* findButton = button("findDuplicatesButton", "查找", find);
    fl->addWidget(findButton, 1, 1);
    v->addWidget(find);

    auto* moves = group("调整位置", this);
    auto* ml = new QGridLayout(moves);
    const char* names[] = {"moveUpButton", "moveDownButton", "moveLeftButton", "moveRightButton"};
    const char* captions[] = {"↑ 上移", "↓ 下移", "← 左移", "右移 →"};
    QAction* commands[] = {moveUp, moveDown, moveLeft, moveRight};
    // i / 2 and i % 2 lay the four buttons out two by two: up at (0,0), down at (0,1), left at
    // (1,0) and right at (1,1).
    for (int i = 0; i < 4; ++i) {
        auto* b = button(names[i], captions[i], moves);
        runCommand(b, commands[i]);
        ml->addWidget(b, i / 2, i % 2);
    }
    v->addWidget(moves);
    v->addStretch(1);
    helpBox_ = rosterpad::helpBox(
        3,
        "1.两字姓名中间添加或去除全角空格\r  既要智能又要为灵活留出余地,所以约定\r"
        "  如\"张三\"添加,\"张 三\"视为不必填加\r\r2.检查重名时的\"性别无关\"选项\r"
        "  当不勾选,无论男女,只要有重名就报告. \r  当勾选时,变为\"不同性别可以重名\","
        "\r  即若存在男女两个张三并不视为重名.",
        "duplicatesHelpLabel");
    v->addWidget(helpBox_);

    connect(addSpace, &QPushButton::clicked, this, &TeachersPanel::addSpaceRequested);
    connect(removeSpace, &QPushButton::clicked, this, &TeachersPanel::removeSpaceRequested);
    // This uses clicked rather than toggled: setChecked, as called by show(), does not emit
    // clicked, so mirroring the states back never re-enters the window's handler.
    connect(finderChecks_->sexOption(), &QCheckBox::clicked, this,
            &TeachersPanel::sexOptionClicked);
    connect(findButton, &QPushButton::clicked, this, &TeachersPanel::findRequested);
}

DuplicatesPage::DuplicatesPage(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("duplicatesPage"));
    auto* v = new QVBoxLayout(this);
    auto* box = group("重名的监考教师名单如下:", this, "duplicatesReportBox");
    auto* bl = new QVBoxLayout(box);
    duplicatesReport_ = named(new QPlainTextEdit(box), "duplicatesReport");
    duplicatesReport_->setReadOnly(true);
    duplicatesReport_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    bl->addWidget(duplicatesReport_);
    v->addWidget(box, 1);
    // opts has no parent here; the addLayout call at the end of the block adopts it into v.
    auto* opts = new QGridLayout;
    // The "results" prefix keeps these names apart from the panel's, and here the sex option is
    // created last.
    finderChecks_ = std::make_unique<FinderCheckBoxes>("results", false, this, opts);
    auto* findAgain = button("findAgainButton", "查找", this);
    auto* back = button("duplicatesBackButton", "返回", this);
    opts->addWidget(findAgain, 1, 1);
    // The back button spans both columns of row 2, under the finder boxes and the find-again
    // button.
    opts->addWidget(back, 2, 0, 1, 2);
    v->addLayout(opts);

    connect(finderChecks_->sexOption(), &QCheckBox::clicked, this,
            &DuplicatesPage::sexOptionClicked);
    connect(findAgain, &QPushButton::clicked, this, &DuplicatesPage::findAgainRequested);
    connect(back, &QPushButton::clicked, this, &DuplicatesPage::backRequested);
}

void DuplicatesPage::showReport(const QString& text) {
    duplicatesReport_->setPlainText(text);
}

void DuplicatesPage::clearReport() {
    duplicatesReport_->clear();
}

}  // namespace orvane::rosterpad
