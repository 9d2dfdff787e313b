/*
 * Builds the editor page of one picture slide: a toolbar holding the title, the duration label and
 * slider, and the "启用" / "不启用" pair, with the slide's picture below it. User actions leave the
 * page only as signals. Moving the slider emits durationChanged, and pressing a button of the pair
 * emits switched. The window sends state back through setSlider and showState. Neither of those
 * emits anything, so the window's own updates never come back to it as user changes.
 */
#include "hallshow/shell/picture_editor_page.h"

#include <QButtonGroup>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSlider>

#include "hallshow/core/slide_text.h"
#include "hallshow/shell/editor_parts.h"
#include "hallshow/shell/slide_widgets.h"
#include "ui_common/qt_text.h"

namespace orvane::hallshow {

PictureEditorPage::PictureEditorPage(int n, QWidget* parent) : QWidget(parent) {
    // Only n == 3 gives the first page. Any other value builds the second page's names and title.
    const bool first = n == 3;
    QWidget* page = this;
    const char* pageName = first ? "picture1EditorPage" : "picture2EditorPage";
    setObjectName(QLatin1String(pageName));
    setAttribute(Qt::WA_StyledBackground);
    // The ID selector limits the gradient to this page; a bare "QWidget" rule would spread to
    // every child. WA_StyledBackground is what lets a plain QWidget paint a stylesheet background
    // at all.
    setStyleSheet(QStringLiteral("QWidget#%1 { background: qlineargradient(x1:0, y1:0, "
                                 "x2:0, y2:1, stop:0 #cfdae6, stop:1 #b9c8d8); }")
                      .arg(QLatin1String(pageName)));
    QFrame* bar = toolbarFrame(page, first ? "picture1Toolbar" : "picture2Toolbar", 44);
    // The button rules are appended, so the style toolbarFrame already gave the bar is kept.
    bar->setStyleSheet(bar->styleSheet() +
                       QStringLiteral("QPushButton { padding: 4px 14px; border-radius: 4px; "
                                      "border: 1px solid #b7c6d8; background: #f4f7fb; }"
                                      "QPushButton:checked { background: #246896; color: white; "
                                      "border-color: #163666; }"));
    auto* row = new QHBoxLayout(bar);
    row->setContentsMargins(12, 4, 12, 4);
    row->setSpacing(10);
    auto* title =
        new QLabel(first ? QStringLiteral("对号入座页") : QStringLiteral("依法治考页"), bar);
    title->setStyleSheet(QStringLiteral("font-weight: bold; color: #163666;"));
    durationLabel_ =
        named(new QLabel(bar), first ? "picture1DurationLabel" : "picture2DurationLabel");
    durationLabel_->setMinimumWidth(120);
    durationSlider_ = named(new QSlider(Qt::Horizontal, bar),
                            first ? "picture1DurationSlider" : "picture2DurationSlider");
    // The slider is in whole seconds, 0 to 10, starting at 3. As the tooltip says, 0 means the
    // slide is not shown.
    durationSlider_->setRange(0, 10);
    durationSlider_->setValue(3);
    durationSlider_->setFixedWidth(180);
    durationSlider_->setToolTip(QStringLiteral("本页持续显示的秒数; 0 = 不显示"));
    onButton_ = named(new QPushButton(QStringLiteral("启用"), bar),
                      first ? "picture1OnButton" : "picture2OnButton");
    offButton_ = named(new QPushButton(QStringLiteral("不启用"), bar),
                       first ? "picture1OffButton" : "picture2OffButton");
    onButton_->setCheckable(true);
    offButton_->setCheckable(true);
    // A QButtonGroup is exclusive by default, so checking one button unchecks the other. showState
    // relies on this and only ever checks one of them.
    auto* pair = new QButtonGroup(bar);
    pair->addButton(onButton_);
    pair->addButton(offButton_);
    row->addWidget(title);
    row->addWidget(durationLabel_);
    row->addWidget(durationSlider_);
    row->addStretch();
    row->addWidget(onButton_);
    row->addWidget(offButton_);
    // valueChanged also fires on setValue from code, which is why setSlider blocks the slider's
    // signals while it sets the value.
    connect(durationSlider_, &QSlider::valueChanged, this, &PictureEditorPage::durationChanged);
    // clicked, not toggled, is used, so the setChecked in showState does not report a switch.
    connect(onButton_, &QPushButton::clicked, this, [this] { emit switched(true); });
    connect(offButton_, &QPushButton::clicked, this, [this] { emit switched(false); });
    picture_ = editorView(page, new SlidePicture,
                          first ? "picture1EditorPicture" : "picture2EditorPicture");
}

int PictureEditorPage::sliderValue() const {
    return durationSlider_->value();
}

void PictureEditorPage::setSlider(int value, bool enabled) {
    {
        // The blocker lives only in this inner scope, so just the setValue is silenced. The
        // window's own update therefore never re-enters as durationChanged.
        const QSignalBlocker b(durationSlider_);
        durationSlider_->setValue(value);
    }
    durationSlider_->setEnabled(enabled);
}

void PictureEditorPage::showState(int seconds, bool on) {
    // The label text comes from pictureDurationLabel(seconds) rather than from the slider, so the
    // label can show a value the slider does not.
    durationLabel_->setText(ui::toQString(pictureDurationLabel(seconds)));
    (on ? onButton_ : offButton_)->setChecked(true);
}

}  // namespace orvane::hallshow
