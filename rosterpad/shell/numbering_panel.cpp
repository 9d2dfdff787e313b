/*
 * Builds the panel for room numbering and school names: radio buttons choose consecutive numbers
 * from a start value or custom room names, and two edits hold the school names, each group with
 * its own OK button. The panel holds no document state. showSettings fills the controls from
 * ExamSettings, and the window reads them back through consecutive, startNumberText and the school
 * name getters once the panel's signals fire. A radio click first updates which numbering controls
 * are enabled or visible and only then emits numberingKindClicked, so receivers find the panel
 * already switched.
 */
#include "rosterpad/shell/numbering_panel.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

#include "rosterpad/shell/panel_parts.h"
#include "ui_common/gbk_limit.h"
#include "ui_common/qt_text.h"

namespace orvane::rosterpad {

NumberingPanel::NumberingPanel(QWidget* parent) : QWidget(parent) {
    auto* v = new QVBoxLayout(this);

    auto* numbering = group("考场序号", this);
    auto* ng = new QGridLayout(numbering);
    consecutiveNumbersRadio_ =
        named(new QRadioButton(uiText("连续的数字序号"), numbering), "consecutiveNumbersRadio");
    customRoomNamesRadio_ =
        named(new QRadioButton(uiText("自定义考场序号或名称"), numbering), "customRoomNamesRadio");
    customRoomNamesRadio_->setToolTip(uiText("如 文史001,园林设计 等非数字序列的考场"));
    // Consecutive numbering stays checked until showSettings says otherwise.
    consecutiveNumbersRadio_->setChecked(true);
    ng->addWidget(consecutiveNumbersRadio_, 0, 0, 1, 2);
    ng->addWidget(label("起始考场序号:", numbering), 1, 0);
    startNumberEdit_ = named(new QLineEdit(numbering), "startNumberEdit");
    // Digits only, whether typed or pasted: a paste holding anything else is
    // refused whole, as the key of a non-digit is. Longer text is cut to nine.
    startNumberEdit_->setMaxLength(9);
    startNumberEdit_->setValidator(new QRegularExpressionValidator(
        QRegularExpression(QStringLiteral("[0-9]*")), startNumberEdit_));
    startNumberEdit_->setToolTip(uiText("请输入数值, 最大9位数"));
    ng->addWidget(startNumberEdit_, 1, 1);
    ng->addWidget(customRoomNamesRadio_, 2, 0, 1, 2);
    auto* nb = new QHBoxLayout;
    editRoomNamesButton_ = button("editRoomNamesButton", "编辑", numbering, "进入编辑界面");
    // Hidden while consecutive numbering is chosen; showNumberingKind shows it for custom names.
    editRoomNamesButton_->hide();
    numberingOkButton_ = button("numberingOkButton", "确定", numbering, "更新表格序号列");
    nb->addWidget(editRoomNamesButton_);
    nb->addStretch(1);
    nb->addWidget(numberingOkButton_);
    ng->addLayout(nb, 3, 0, 1, 2);
    v->addWidget(numbering);

    auto* schools = group("监考教师单位", this);
    auto* sg = new QGridLayout(schools);
    sg->addWidget(label("甲校:", schools), 0, 0);
    schoolANameEdit_ = named(new QLineEdit(schools), "schoolANameEdit");
    schoolANameEdit_->setToolTip(uiText("请输入学校名称 (此学校的教师一般为监考员甲)"));
    sg->addWidget(schoolANameEdit_, 0, 1);
    sg->addWidget(label("乙校:", schools), 1, 0);
    schoolBNameEdit_ = named(new QLineEdit(schools), "schoolBNameEdit");
    schoolBNameEdit_->setToolTip(uiText("请输入学校名称 (此学校的教师一般为监考员乙)"));
    sg->addWidget(schoolBNameEdit_, 1, 1);
    // Both school names' refusal tips show above school A, on the group's
    // title line: below either edit a tip would cover school B or 确定, and past
    // their end there is no room on the screen.
    for (QLineEdit* edit : {schoolANameEdit_, schoolBNameEdit_}) {
        // Both edits share the same limit and the same anchor, school A's rectangle on the screen,
        // which is read again each time a tip is shown.
        ui::limitGbkBytes(edit, static_cast<int>(kSchoolNameMaxBytes),
                          ui::GbkByteLimitValidator::TipPlace::Above,
                          [a = schoolANameEdit_] { return ui::rectOnScreen(a); });
    }
    schoolNamesOkButton_ = button("schoolNamesOkButton", "确定", schools, "更新表格标题行");
    sg->addWidget(schoolNamesOkButton_, 2, 1, Qt::AlignRight);
    v->addWidget(schools);
    v->addStretch(1);
    helpBox_ = rosterpad::helpBox(
        2,
        "\r1.绝大多数考试都是连续的数字序号, 您只需\r  填写起始考场的序号即可.\r\r2."
        "特殊情况,如\"文史一,文史二,...\",您可选\r  \"自定义考场序号或名称\", "
        "点编辑按钮\r  在出现的界面中编辑,保存,  再确定即可.");
    v->addWidget(helpBox_);

    for (QRadioButton* radio : {consecutiveNumbersRadio_, customRoomNamesRadio_}) {
        connect(radio, &QRadioButton::clicked, this, [this] {
            // The new kind is applied before the signal, so receivers can read it from
            // consecutive().
            showNumberingKind();
            emit numberingKindClicked();
        });
    }
    connect(numberingOkButton_, &QPushButton::clicked, this, &NumberingPanel::numberingOkClicked);
    connect(schoolNamesOkButton_, &QPushButton::clicked, this,
            &NumberingPanel::schoolNamesOkClicked);
    connect(editRoomNamesButton_, &QPushButton::clicked, this,
            &NumberingPanel::editRoomNamesClicked);
}

void NumberingPanel::showSettings(const ExamSettings& s) {
    // Unchecking the checked one of auto-exclusive radios is ignored, so when consecutiveNumbering
    // is false it is the second call that switches to custom names.
    consecutiveNumbersRadio_->setChecked(s.consecutiveNumbering);
    customRoomNamesRadio_->setChecked(!s.consecutiveNumbering);
    // setChecked emits no clicked signal, so the enabled and visible states are refreshed here by
    // hand.
    showNumberingKind();
    // The start number is filled in even in custom mode, where its edit is disabled.
    startNumberEdit_->setText(QString::number(s.startNumber));
    schoolANameEdit_->setText(ui::toQString(s.schoolAName));
    schoolBNameEdit_->setText(ui::toQString(s.schoolBName));
}

void NumberingPanel::showNumberingKind() {
    const bool on = consecutive();
    startNumberEdit_->setEnabled(on);
    // Consecutive mode enables the start edit and hides the edit button; custom mode disables the
    // edit and shows the button.
    editRoomNamesButton_->setVisible(!on);
}

bool NumberingPanel::consecutive() const {
    return consecutiveNumbersRadio_->isChecked();
}

QString NumberingPanel::startNumberText() const {
    return startNumberEdit_->text();
}

void NumberingPanel::setStartNumberText(const QString& text) {
    startNumberEdit_->setText(text);
}

std::string NumberingPanel::schoolAName() const {
    // Text that reaches this getter but runs over the byte limit is truncated here to
    // kSchoolNameMaxBytes of GBK.
    return ui::cutToGbkBytes(schoolANameEdit_->text(), kSchoolNameMaxBytes);
}

std::string NumberingPanel::schoolBName() const {
    return ui::cutToGbkBytes(schoolBNameEdit_->text(), kSchoolNameMaxBytes);
}

}  // namespace orvane::rosterpad
