/*
 * Lays out the save and export panel and turns its clicks into signals: the Save and Save As
 * buttons, a clickable saved-file label, a hidden details block with the save time and
 * fingerprint, six export buttons and the help box. It only shows what it is told through its
 * enable and show methods; the deciding is left to whoever listens to its signals.
 */
#include "rosterpad/shell/save_panel.h"

#include <QEvent>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include "rosterpad/shell/panel_parts.h"

namespace orvane::rosterpad {

SavePanel::SavePanel(QWidget* parent) : QWidget(parent) {
    auto* v = new QVBoxLayout(this);

    auto* save = group("保存", this);
    auto* sl = new QVBoxLayout(save);
    auto* bl = new QHBoxLayout;
    saveButton_ = button("saveButton", "保存", save);
    saveAsButton_ = button("saveAsButton", "另存为", save);
    // Both buttons stay off until enableSave and enableSaveAs turn them on.
    saveButton_->setEnabled(false);
    saveAsButton_->setEnabled(false);
    bl->addWidget(saveButton_);
    bl->addWidget(saveAsButton_);
    sl->addLayout(bl);
    // The label shows the saved file and works as a link: the event filter turns a click on it
    // into savedFileClicked.
    savedFileLabel_ = label("   当前的文件尚未保存！", save, "savedFileLabel");
    savedFileLabel_->setAlignment(Qt::AlignCenter);
    savedFileLabel_->setWordWrap(true);
    savedFileLabel_->setCursor(Qt::PointingHandCursor);
    savedFileLabel_->setStyleSheet(QStringLiteral("color: navy;"));
    savedFileLabel_->installEventFilter(this);
    sl->addWidget(savedFileLabel_);
    saveDetailsPanel_ = named(new QWidget(save), "saveDetailsPanel");
    auto* dl = new QVBoxLayout(saveDetailsPanel_);
    dl->setContentsMargins(0, 0, 0, 0);
    auto* line = new QFrame(saveDetailsPanel_);
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    dl->addWidget(line);
    saveTimeLabel_ = label("", saveDetailsPanel_, "saveTimeLabel");
    saveTimeLabel_->setAlignment(Qt::AlignCenter);
    dl->addWidget(saveTimeLabel_);
    fingerprintLabel_ = label("", saveDetailsPanel_, "rosterFingerprintLabel");
    fingerprintLabel_->setAlignment(Qt::AlignCenter);
    // Selectable, so the fingerprint can be copied to compare it with the one shown elsewhere.
    fingerprintLabel_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    fingerprintLabel_->setStyleSheet(QStringLiteral("color: navy; font-weight: bold;"));
    fingerprintLabel_->setToolTip(
        uiText("名单指纹: 放映端随机排定考场前显示同样的指纹, 即为同一份名单."));
    dl->addWidget(fingerprintLabel_);
    // Hidden until showSaveDetails(true); showUnsaved hides it again.
    saveDetailsPanel_->hide();
    sl->addWidget(saveDetailsPanel_);
    v->addWidget(save);
    connect(saveButton_, &QPushButton::clicked, this, &SavePanel::saveRequested);
    connect(saveAsButton_, &QPushButton::clicked, this, &SavePanel::saveAsRequested);

    // The exports run on the names in the table; the panel only passes on which one was asked for.
    auto* exports = group("导出数据  <表格中的名单>", this);
    auto* el = new QGridLayout(exports);
    auto* text = button("exportTextButton", "到 记事本", exports);
    auto* csv = button("exportCsvButton", "到 CSV", exports, "Excel 可直接打开");
    auto* webPage = button("exportWebPageButton", "到 网页", exports, "有助于您发布到网站中");
    auto* clipboard = button("exportClipboardButton", "到 剪切板", exports);
    el->addWidget(text, 0, 0);
    el->addWidget(csv, 0, 1);
    el->addWidget(webPage, 1, 0);
    el->addWidget(clipboard, 1, 1);
    // Print and PDF share the third row of the grid.
    auto* print = button("printButton", "打印…", exports, "打印监考安排表(A4),可先预览");
    auto* pdf = button("exportPdfButton", "导出 PDF…", exports, "监考安排表存为 PDF 文件");
    el->addWidget(print, 2, 0);
    el->addWidget(pdf, 2, 1);
    v->addWidget(exports);
    v->addStretch(1);
    // Panel number 5 gives the box the objectName helpBox5.
    helpBox_ = rosterpad::helpBox(
        5,
        "1. 保存,或另存为     方便您保存工作进度.\r2. 须是完整的内容保存后才能被公映端调用!"
        "\r   (考试名称/ 考场设置/ 监考人员无空缺)\r\r3. 导出功能\r   cvs格式可以被"
        "excel直接打开\r   网页文件方便您发布信息到学校的网站\r   当然,您也可以利用剪"
        "贴板拷贝,粘贴.");
    v->addWidget(helpBox_);
    connect(text, &QPushButton::clicked, this, &SavePanel::exportTextRequested);
    connect(csv, &QPushButton::clicked, this, &SavePanel::exportCsvRequested);
    connect(webPage, &QPushButton::clicked, this, &SavePanel::exportWebPageRequested);
    connect(clipboard, &QPushButton::clicked, this, &SavePanel::exportClipboardRequested);
    connect(print, &QPushButton::clicked, this, &SavePanel::printRequested);
    connect(pdf, &QPushButton::clicked, this, &SavePanel::exportPdfRequested);
}

void SavePanel::enableSave(bool on) {
    saveButton_->setEnabled(on);
}

void SavePanel::enableSaveAs(bool on) {
    saveAsButton_->setEnabled(on);
}

// Resets the label for a document without a file: unsaved text, no tooltip, details hidden.
void SavePanel::showUnsaved() {
    savedFileLabel_->setText(uiText("   当前的文件尚未保存！"));
    savedFileLabel_->setToolTip(QString());
    saveDetailsPanel_->hide();
}

void SavePanel::showSavedFile(const QString& caption, const QString& tooltip) {
    savedFileLabel_->setToolTip(tooltip);
    savedFileLabel_->setText(caption);
}

void SavePanel::showSaveTime(const QString& text) {
    saveTimeLabel_->setText(text);
}

void SavePanel::showFingerprint(const QString& shortFingerprint) {
    fingerprintLabel_->setText(uiText("名单指纹 ") + shortFingerprint);
}

void SavePanel::showSaveDetails(bool on) {
    saveDetailsPanel_->setVisible(on);
}

// A release on the label counts as the click and is consumed; other events go on as usual.
bool SavePanel::eventFilter(QObject* watched, QEvent* event) {
    if (watched == savedFileLabel_ && event->type() == QEvent::MouseButtonRelease) {
        emit savedFileClicked();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

}  // namespace orvane::rosterpad
