/*
 * Builds the list slide's editor page: a toolbar of font, bold, size, column, remainder-side,
 * colour, offset and duration controls above a slide picture. User actions on the controls are
 * forwarded as the page's own signals, turned from widget indices into values such as a column
 * count or a pixel offset. The show methods work the other way, pushing a stored look or duration
 * into the controls, and block a control's change signal where a programmatic set would fire it,
 * so showing a look does not come back as a user edit.
 */
#include "hallshow/shell/list_editor_page.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QSignalBlocker>
#include <QSlider>
#include <QToolButton>

#include "hallshow/core/list_layout.h"
#include "hallshow/core/slide_text.h"
#include "hallshow/shell/editor_parts.h"
#include "hallshow/shell/slide_widgets.h"
#include "ui_common/qt_text.h"

namespace orvane::hallshow {

ListEditorPage::ListEditorPage(QWidget* parent) : QWidget(parent) {
    QWidget* page = this;
    setObjectName(QStringLiteral("listEditorPage"));
    setAttribute(Qt::WA_StyledBackground);
    setStyleSheet(
        QStringLiteral("QWidget#listEditorPage { background: qlineargradient(x1:0, "
                       "y1:0, x2:0, y2:1, stop:0 #cfdae6, stop:1 #b9c8d8); }"));
    QFrame* bar = toolbarFrame(page, "listToolbar", 44);
    auto* row = new QHBoxLayout(bar);
    row->setContentsMargins(8, 4, 8, 4);
    row->setSpacing(3);
    listFontBox_ = named(new QComboBox(bar), "listFontBox");
    listFontBox_->addItems(fontChoices());
    listFontBox_->setFixedWidth(104);
    listFontBox_->setToolTip(QStringLiteral("名单的字体"));
    listBoldButton_ =
        toolButton(bar, "listBoldButton", QStringLiteral("B"), QStringLiteral("加粗"), true);
    listBoldButton_->setStyleSheet(QStringLiteral("font-weight: bold;"));
    listLargerButton_ = toolButton(bar, "listLargerButton", QStringLiteral("A+"),
                                   QStringLiteral("字号增大"), false);
    listSmallerButton_ = toolButton(bar, "listSmallerButton", QStringLiteral("A-"),
                                    QStringLiteral("字号减小"), false);
    listColumnsBox_ = named(new QComboBox(bar), "listColumnsBox");
    // Item i holds i columns, so a column count maps to index count-1 both here and in showLook
    // and columnsChosen.
    for (int i = 1; i <= 6; ++i) listColumnsBox_->addItem(QString::number(i));
    listColumnsBox_->setFixedWidth(42);
    listColumnsBox_->setToolTip(QStringLiteral("名单分几列显示"));
    listColumnsLeftButton_ =
        toolButton(bar, "listColumnsLeftButton", QString(),
                   QStringLiteral("不能平均分列时，多出的组排在左侧各列"), true);
    listColumnsRightButton_ =
        toolButton(bar, "listColumnsRightButton", QString(),
                   QStringLiteral("不能平均分列时，多出的组排在右侧各列"), true);
    listColumnsLeftButton_->setIcon(linesIcon(0));
    listColumnsRightButton_->setIcon(linesIcon(2));
    // Left is checked at start; the exclusive button group below keeps only one of the two side
    // buttons checked.
    listColumnsLeftButton_->setChecked(true);
    auto* sides = new QButtonGroup(bar);
    sides->addButton(listColumnsLeftButton_);
    sides->addButton(listColumnsRightButton_);
    listColourButton_ = named(new ColourButton(QString(), bar), "listColourButton");
    listColourButton_->setToolTip(QStringLiteral("名单的字体颜色"));
    listOffsetBox_ = named(new QComboBox(bar), "listOffsetBox");
    // Offsets 0 to kMaxListOffset are listed in order, so the index equals the offset in pixels,
    // which showOffset and offsetChosen rely on.
    for (int i = 0; i <= kMaxListOffset; ++i) listOffsetBox_->addItem(QString::number(i));
    listOffsetBox_->setFixedWidth(56);
    listOffsetBox_->setToolTip(QStringLiteral("整个名单向右移动的像素数"));
    row->addWidget(listFontBox_);
    for (QToolButton* b : {listBoldButton_, listLargerButton_, listSmallerButton_})
        row->addWidget(b);
    row->addSpacing(4);
    row->addWidget(stackedCaption(bar, QStringLiteral(" 分 "), QStringLiteral(" 列 ")));
    row->addWidget(listColumnsBox_);
    row->addWidget(listColumnsLeftButton_);
    row->addWidget(listColumnsRightButton_);
    row->addSpacing(4);
    row->addWidget(stackedCaption(bar, QStringLiteral("字体"), QStringLiteral("颜色")));
    row->addWidget(listColourButton_);
    row->addWidget(stackedCaption(bar, QStringLiteral("整体"), QStringLiteral("右移")));
    row->addWidget(listOffsetBox_);
    row->addStretch();
    durationLabel_ = named(new QLabel(bar), "listDurationLabel");
    durationLabel_->setStyleSheet(QStringLiteral("font-size: 11px;"));
    durationSlider_ = named(new QSlider(Qt::Horizontal, bar), "listDurationSlider");
    // Durations run from 10 to 30 seconds, starting at 20 until showDuration sets the slide's own
    // value.
    durationSlider_->setRange(10, 30);
    durationSlider_->setValue(20);
    durationSlider_->setFixedWidth(86);
    durationSlider_->setToolTip(QStringLiteral("本页持续显示的秒数"));
    row->addWidget(durationLabel_);
    row->addWidget(durationSlider_);

    connect(listFontBox_, &QComboBox::currentIndexChanged, this,
            [this] { emit fontChosen(listFontBox_->currentText()); });
    connect(listBoldButton_, &QToolButton::clicked, this,
            [this] { emit boldChosen(listBoldButton_->isChecked()); });
    // The size buttons only report the click; no size is worked out here.
    connect(listLargerButton_, &QToolButton::clicked, this, &ListEditorPage::largerClicked);
    connect(listSmallerButton_, &QToolButton::clicked, this, &ListEditorPage::smallerClicked);
    connect(listColumnsBox_, &QComboBox::currentIndexChanged, this,
            [this] { emit columnsChosen(listColumnsBox_->currentIndex() + 1); });
    // The side buttons report clicked rather than toggled, so only a user press emits
    // remainderSideChosen: true for left, false for right.
    connect(listColumnsLeftButton_, &QToolButton::clicked, this,
            [this] { emit remainderSideChosen(true); });
    connect(listColumnsRightButton_, &QToolButton::clicked, this,
            [this] { emit remainderSideChosen(false); });
    connect(listColourButton_, &ColourButton::colourChosen, this, &ListEditorPage::colourChosen);
    connect(listOffsetBox_, &QComboBox::currentIndexChanged, this,
            [this] { emit offsetChosen(listOffsetBox_->currentIndex()); });
    // The slider value goes out unchanged, in seconds; this connection does not refresh
    // durationLabel_, which is left to showDurationLabel.
    connect(durationSlider_, &QSlider::valueChanged, this, &ListEditorPage::durationChanged);

    picture_ = editorView(page, new SlidePicture, "listEditorPicture");
}

void ListEditorPage::showLook(const ListLook& list) {
    showInList(listFontBox_, ui::toQString(list.fontName));
    // setChecked does not emit clicked, so restoring bold here sends no boldChosen; the same holds
    // for the side buttons below.
    listBoldButton_->setChecked(list.bold);
    {
        // currentIndexChanged fires on programmatic changes too, so it is blocked to keep showLook
        // from emitting columnsChosen; list.columns must be 1 to 6 to name an item.
        const QSignalBlocker b(listColumnsBox_);
        listColumnsBox_->setCurrentIndex(list.columns - 1);
    }
    (list.remainderLeft ? listColumnsLeftButton_ : listColumnsRightButton_)->setChecked(true);
    listColourButton_->setColour(toQColor(list.colour));
    showOffset(list.offset);
}

void ListEditorPage::showOffset(int offset) {
    const QSignalBlocker b(listOffsetBox_);
    // Blocked for the same reason as the column box, so a shown offset does not return as
    // offsetChosen.
    listOffsetBox_->setCurrentIndex(offset);
}

void ListEditorPage::showDuration(int seconds) {
    {
        const QSignalBlocker b(durationSlider_);
        // QSlider clamps a value outside 10 to 30 into its range, while the label below still
        // shows the seconds passed in.
        durationSlider_->setValue(seconds);
    }
    showDurationLabel(seconds);
}

void ListEditorPage::showDurationLabel(int seconds) {
    durationLabel_->setText(ui::toShownText(listDurationLabel(seconds)));
}

int ListEditorPage::duration() const {
    // Reads the slider, so the result stays within 10 to 30.
    return durationSlider_->value();
}

}  // namespace orvane::hallshow
