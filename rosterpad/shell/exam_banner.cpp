#include "rosterpad/shell/exam_banner.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>

#include "rosterpad/document/save_rules.h"
#include "rosterpad/shell/panel_parts.h"
#include "ui_common/gbk_limit.h"
#include "ui_common/qt_text.h"

namespace orvane::rosterpad {

ExamBanner::ExamBanner(QWidget* parent) : PicturePanel(QStringLiteral(":/ui/banner.png"), parent) {
    setObjectName(QStringLiteral("banner"));
    setFixedHeight(80);
    struct Field {
        const char* caption;
        const char* name;
        int left, top, width, maxBytes;
        const char* hint;
        QLineEdit** edit;
    };
    const Field fields[] = {
        {"考试名称：", "examNameEdit", 134, 16, 366, 50, "必填.  最大25个汉字字符宽度",
         &examNameEdit_},
        {"主考：", "chiefExaminerEdit", 134, 46, 92, 12, "选填.  最大6个汉字字符宽度",
         &chiefExaminerEdit_},
        {"副主考：", "deputyExaminersEdit", 295, 46, 204, 30, "选填.  最大15个汉字字符宽度",
         &deputyExaminersEdit_},
    };
    QFont captionFont(QStringLiteral("Noto Sans CJK SC"));
    captionFont.setPixelSize(14);
    captionFont.setBold(true);
    for (const Field& f : fields) {
        auto* edit = named(new QLineEdit(this), f.name);
        edit->setGeometry(f.left, f.top, f.width, 24);
        edit->setToolTip(uiText(f.hint));
        *f.edit = edit;
        auto* cap = new QLabel(uiText(f.caption), this);
        cap->setFont(captionFont);
        cap->setStyleSheet(QStringLiteral("color: white;"));
        cap->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        // Exactly as wide as its text, ending just before its edit: a caption
        // over the edit to its left would take that edit's clicks.
        const int width = QFontMetrics(captionFont).horizontalAdvance(cap->text()) + 2;
        cap->setGeometry(f.left - 4 - width, f.top, width, 24);
    }
    // A refusal tip shows past the end of its line of edits, over the banner's
    // title: below or between them, it would cover the next edit (or the
    // toolbar) and take the click meant for it.
    using Tip = ui::GbkByteLimitValidator::TipPlace;
    for (const Field& f : fields) {
        QLineEdit* lineEnd = f.edit == &chiefExaminerEdit_ ? deputyExaminersEdit_ : *f.edit;
        ui::limitGbkBytes(*f.edit, f.maxBytes, Tip::PastTheEnd,
                          [lineEnd] { return ui::rectOnScreen(lineEnd); });
    }
    examNameEdit_->installEventFilter(this);
    for (QLineEdit* e : {examNameEdit_, chiefExaminerEdit_, deputyExaminersEdit_}) {
        connect(e, &QLineEdit::textChanged, this, &ExamBanner::edited);
    }
}

void ExamBanner::showSettings(const ExamSettings& s) {
    examNameEdit_->setText(ui::toQString(s.examName));
    chiefExaminerEdit_->setText(ui::toQString(s.chiefExaminer));
    deputyExaminersEdit_->setText(ui::toQString(s.deputyChiefExaminers));
}

void ExamBanner::readSettings(ExamSettings& s) const {
    s.examName = ui::toGbk(examNameEdit_->text()).bytes;
    s.chiefExaminer = ui::toGbk(chiefExaminerEdit_->text()).bytes;
    s.deputyChiefExaminers = ui::toGbk(deputyExaminersEdit_->text()).bytes;
}

QString ExamBanner::examName() const {
    return examNameEdit_->text();
}

void ExamBanner::setExamName(const QString& name) {
    examNameEdit_->setText(name);
}

// A character the exam name may not hold is refused as it is typed.
bool ExamBanner::eventFilter(QObject* watched, QEvent* event) {
    if (watched == examNameEdit_ && event->type() == QEvent::KeyPress) {
        const QString text = static_cast<QKeyEvent*>(event)->text();
        return text.size() == 1 && !examNameKeyAccepted(text.front().unicode());
    }
    return PicturePanel::eventFilter(watched, event);
}

}  // namespace orvane::rosterpad
