/*
 * Two group boxes beside the table. StatisticsBox keeps four labels per school and fills them
 * either with texts built from the document's counts or with fixed zero texts. SearchBox holds a
 * reference to the document and a table::TeacherSearch: typing, the up and down buttons and the
 * clear button all go through that search object, and any cell it returns is passed on through the
 * found signal.
 */
#include "rosterpad/shell/side_boxes.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "rosterpad/shell/panel_parts.h"
#include "rosterpad/table/statistics.h"
#include "ui_common/qt_text.h"

namespace orvane::rosterpad {

StatisticsBox::StatisticsBox(QWidget* parent) : QGroupBox(uiText("监考员输入统计"), parent) {
    setObjectName(QStringLiteral("statisticsBox"));
    auto* info = new QVBoxLayout(this);
    // The labels start empty, so showCounts or showZero must run before the box shows any numbers.
    schoolA_ = {label("", this, "schoolATotalLabel"), label("", this, "schoolAMaleLabel"),
                label("", this, "schoolAFemaleLabel"), label("", this, "schoolAUnmarkedLabel")};
    schoolB_ = {label("", this, "schoolBTotalLabel"), label("", this, "schoolBMaleLabel"),
                label("", this, "schoolBFemaleLabel"), label("", this, "schoolBUnmarkedLabel")};
    for (const SchoolLabels* school : {&schoolA_, &schoolB_}) {
        // Only the second school gets the gap, which sets the two blocks of four labels apart.
        if (school == &schoolB_) info->addSpacing(8);
        for (QLabel* l : {school->total, school->male, school->female, school->unmarked})
            info->addWidget(l);
        // Only total, male and female get a style; the unmarked label keeps the default look.
        school->total->setStyleSheet(QStringLiteral("font-weight: bold;"));
        school->male->setStyleSheet(QStringLiteral("color: blue;"));
        school->female->setStyleSheet(QStringLiteral("color: rgb(255,53,7);"));
    }
}

void StatisticsBox::showCounts(ExamDocument& doc) {
    const table::StatisticsTexts texts = table::statisticsTexts(table::updateStatistics(doc));
    // The pairs hold references, so one loop writes the labels of each school from its own texts.
    const std::pair<const SchoolLabels&, const table::SchoolCountTexts&> schools[] = {
        {schoolA_, texts.schoolA}, {schoolB_, texts.schoolB}};
    for (const auto& [labels, text] : schools) {
        labels.total->setText(ui::toQString(text.total));
        labels.male->setText(ui::toQString(text.male));
        labels.female->setText(ui::toQString(text.female));
        labels.unmarked->setText(ui::toQString(text.unmarked));
    }
}

void StatisticsBox::showZero() {
    // Only the totals name the school; the other three zero texts are the same for both schools.
    schoolA_.total->setText(uiText("甲校教师 0 位:"));
    schoolB_.total->setText(uiText("乙校教师 0 位:"));
    for (const SchoolLabels* school : {&schoolA_, &schoolB_}) {
        school->male->setText(uiText("其中男教师 0 位"));
        school->female->setText(uiText("其中女教师 0 位"));
        school->unmarked->setText(uiText("未标明性别 0 位"));
    }
}

SearchBox::SearchBox(const ExamDocument& doc, QWidget* parent)
    : QGroupBox(uiText("监考员搜索"), parent), doc_(doc) {
    setObjectName(QStringLiteral("searchBox"));
    auto* grid = new QGridLayout(this);
    grid->addWidget(label("姓或名:", this), 0, 0);
    edit_ = named(new QLineEdit(this), "searchEdit");
    edit_->setMaxLength(14);
    edit_->setToolTip(uiText("支持全文模糊查找,无需全部输入"));
    grid->addWidget(edit_, 0, 1);
    clearButton_ = button("searchClearButton", "×", this, "清除 搜索的关键字");
    clearButton_->setFixedWidth(26);
    // Clear starts off; textChanged then follows the search's answer and clearText turns it off
    // again.
    clearButton_->setEnabled(false);
    grid->addWidget(clearButton_, 0, 2);
    auto* up = button("searchUpButton", "向上搜索", this, "自底向上搜索");
    auto* down = button("searchDownButton", "向下搜索", this, "自顶向下搜索");
    grid->addWidget(up, 1, 0, 1, 2);
    grid->addWidget(down, 2, 0, 1, 2);

    connect(up, &QPushButton::clicked, this, [this] {
        // searchUp and searchDown return an optional cell; when nothing matches, nothing is
        // emitted.
        if (auto cell = search_.searchUp(doc_)) emit found(*cell);
    });
    connect(down, &QPushButton::clicked, this, [this] {
        if (auto cell = search_.searchDown(doc_)) emit found(*cell);
    });
    connect(clearButton_, &QPushButton::clicked, this, &SearchBox::clearText);
    connect(edit_, &QLineEdit::textChanged, this, &SearchBox::textChanged);
}

void SearchBox::textChanged() {
    const table::TeacherSearch::Change change =
        search_.textChanged(doc_, ui::toGbk(edit_->text()).bytes);
    clearButton_->setEnabled(change.clearEnabled);
    if (change.found) emit found(*change.found);
}

void SearchBox::clearText() {
    // Clearing the edit also fires textChanged, so the search sees the empty text before the
    // button is switched off.
    edit_->clear();
    clearButton_->setEnabled(false);
}

void SearchBox::reset() {
    // The text is cleared first, which runs the search's own textChanged with empty text; the
    // reset after it makes the next search start from the beginning.
    clearText();
    search_.reset();
}

}  // namespace orvane::rosterpad
