/*
 * Builds the title slide's editor: a toolbar row of font, size, style, alignment, colour and
 * indent controls plus a duration slider, above a SlidePicture carrying the three title lines as
 * ClickLabels placed at editorTitleBox. The page keeps no look of its own. The controls only
 * report what the user picks, and showLineLook and showDuration load a chosen line's values back
 * into them, blocking signals where setting a value would echo it as a choice. The toolbar starts
 * disabled until enableToolbar(true), and the getters read the controls directly.
 */
#include "hallshow/shell/title_editor_page.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QSignalBlocker>
#include <QSlider>
#include <QToolButton>
#include <algorithm>

#include "hallshow/core/list_layout.h"
#include "hallshow/core/slide_editor.h"
#include "hallshow/core/slide_text.h"
#include "hallshow/shell/editor_parts.h"
#include "hallshow/shell/slide_widgets.h"
#include "ui_common/qt_text.h"

namespace orvane::hallshow {

TitleEditorPage::TitleEditorPage(QWidget* parent) : QWidget(parent) {
    QWidget* page = this;
    setObjectName(QStringLiteral("titleEditorPage"));
    // A plain QWidget subclass paints its style-sheet background only with WA_StyledBackground
    // set.
    setAttribute(Qt::WA_StyledBackground);
    setStyleSheet(
        QStringLiteral("QWidget#titleEditorPage { background: qlineargradient(x1:0, "
                       "y1:0, x2:0, y2:1, stop:0 #cfdae6, stop:1 #b9c8d8); }"));
    QFrame* bar = toolbarFrame(page, "titleToolbar", 44);
    auto* row = new QHBoxLayout(bar);
    row->setContentsMargins(8, 4, 8, 4);
    row->setSpacing(3);
    titleFontBox_ = named(new QComboBox(bar), "titleFontBox");
    titleFontBox_->addItems(fontChoices());
    titleFontBox_->setFixedWidth(104);
    titleFontBox_->setToolTip(QStringLiteral("字体"));
    titleFontSizeBox_ = named(new QComboBox(bar), "titleFontSizeBox");
    // A fixed list of sizes; a size outside it cannot be picked here.
    for (int size : {8, 9, 10, 11, 12, 14, 16, 18, 20, 22, 24, 26, 28, 32, 36, 40, 48, 56, 64, 72})
        titleFontSizeBox_->addItem(QString::number(size));
    titleFontSizeBox_->setFixedWidth(52);
    titleFontSizeBox_->setToolTip(QStringLiteral("字号"));
    titleBoldButton_ =
        toolButton(bar, "titleBoldButton", QStringLiteral("B"), QStringLiteral("加粗"), true);
    titleItalicButton_ =
        toolButton(bar, "titleItalicButton", QStringLiteral("I"), QStringLiteral("倾斜"), true);
    titleUnderlineButton_ = toolButton(bar, "titleUnderlineButton", QStringLiteral("U"),
                                       QStringLiteral("下划线"), true);
    titleBoldButton_->setStyleSheet(QStringLiteral("font-weight: bold;"));
    titleItalicButton_->setStyleSheet(QStringLiteral("font-style: italic;"));
    titleUnderlineButton_->setStyleSheet(QStringLiteral("text-decoration: underline;"));
    titleAlignLeftButton_ =
        toolButton(bar, "titleAlignLeftButton", QString(), QStringLiteral("左对齐"), true);
    titleAlignCentreButton_ =
        toolButton(bar, "titleAlignCentreButton", QString(), QStringLiteral("居中"), true);
    titleAlignRightButton_ =
        toolButton(bar, "titleAlignRightButton", QString(), QStringLiteral("右对齐"), true);
    titleAlignLeftButton_->setIcon(linesIcon(0));
    titleAlignCentreButton_->setIcon(linesIcon(1));
    titleAlignRightButton_->setIcon(linesIcon(2));
    // The exclusive group keeps one alignment checked, so showLineLook checks a single button and
    // the group clears the others.
    auto* aligns = new QButtonGroup(bar);
    aligns->setExclusive(true);
    for (QToolButton* b : {titleAlignLeftButton_, titleAlignCentreButton_, titleAlignRightButton_})
        aligns->addButton(b);
    titleColourButton_ = named(new ColourButton(QString(), bar), "titleColourButton");
    titleColourButton_->setToolTip(QStringLiteral("字体颜色"));
    titleIndentBox_ = named(new QComboBox(bar), "titleIndentBox");
    // Item i reads i, from 0 to kMaxIndent, so the index equals the indent and indent() returns it
    // directly.
    for (int i = 0; i <= kMaxIndent; ++i) titleIndentBox_->addItem(QString::number(i));
    titleIndentBox_->setFixedWidth(50);
    titleIndentBox_->setToolTip(QStringLiteral("左侧缩进的空格数"));
    row->addWidget(titleFontBox_);
    row->addWidget(titleFontSizeBox_);
    row->addSpacing(4);
    for (QToolButton* b : {titleBoldButton_, titleItalicButton_, titleUnderlineButton_})
        row->addWidget(b);
    row->addSpacing(4);
    for (QToolButton* b : {titleAlignLeftButton_, titleAlignCentreButton_, titleAlignRightButton_})
        row->addWidget(b);
    row->addSpacing(4);
    row->addWidget(stackedCaption(bar, QStringLiteral("字体"), QStringLiteral("颜色")));
    row->addWidget(titleColourButton_);
    row->addWidget(stackedCaption(bar, QStringLiteral("左侧"), QStringLiteral("缩进")));
    row->addWidget(titleIndentBox_);
    row->addStretch();
    titleDurationLabel_ = named(new QLabel(bar), "titleDurationLabel");
    titleDurationLabel_->setStyleSheet(QStringLiteral("font-size: 11px;"));
    titleDurationSlider_ = named(new QSlider(Qt::Horizontal, bar), "titleDurationSlider");
    // 4 to 16 seconds, starting at 8 until showDuration loads a stored value.
    titleDurationSlider_->setRange(4, 16);
    titleDurationSlider_->setValue(8);
    titleDurationSlider_->setFixedWidth(86);
    titleDurationSlider_->setToolTip(QStringLiteral("本页持续显示的秒数"));
    row->addWidget(titleDurationLabel_);
    row->addWidget(titleDurationSlider_);

    // currentIndexChanged also fires for changes made in code, not only by the user.
    connect(titleFontBox_, &QComboBox::currentIndexChanged, this, &TitleEditorPage::fontChosen);
    connect(titleFontSizeBox_, &QComboBox::currentIndexChanged, this,
            &TitleEditorPage::fontSizeChosen);
    connect(titleBoldButton_, &QToolButton::clicked, this, &TitleEditorPage::boldClicked);
    connect(titleItalicButton_, &QToolButton::clicked, this, &TitleEditorPage::italicClicked);
    connect(titleUnderlineButton_, &QToolButton::clicked, this, &TitleEditorPage::underlineClicked);
    // clicked fires only for user presses, not for setChecked, so loading a look never emits
    // alignChosen.
    connect(titleAlignLeftButton_, &QToolButton::clicked, this,
            [this] { emit alignChosen(Align::Left); });
    connect(titleAlignCentreButton_, &QToolButton::clicked, this,
            [this] { emit alignChosen(Align::Centre); });
    connect(titleAlignRightButton_, &QToolButton::clicked, this,
            [this] { emit alignChosen(Align::Right); });
    connect(titleColourButton_, &ColourButton::colourChosen, this, &TitleEditorPage::colourChosen);
    connect(titleIndentBox_, &QComboBox::currentIndexChanged, this, &TitleEditorPage::indentChosen);
    // valueChanged fires for every step while the slider is dragged.
    connect(titleDurationSlider_, &QSlider::valueChanged, this, &TitleEditorPage::durationChanged);

    picture_ = editorView(page, new SlidePicture, "titleEditorPicture");
    connect(picture_, &SlidePicture::clicked, this, &TitleEditorPage::pictureClicked);
    // The lines are children of the picture, so their boxes are in its coordinates and they are
    // drawn over its image.
    titleDateLine_ = named(new ClickLabel(QString(), picture_), "titleDateLine");
    titleExamNameLine_ = named(new ClickLabel(QString(), picture_), "titleExamNameLine");
    titleExaminersLine_ = named(new ClickLabel(QString(), picture_), "titleExaminersLine");
    // A name or examiner line wider than the slide wraps instead of being
    // cut off at both sides (fitExamNameBoxes makes room below).
    titleExamNameLine_->setWordWrap(true);
    titleExaminersLine_->setWordWrap(true);
    for (TitleLine line : kTitleLines) {
        ClickLabel* l = titleLine(line);
        const LabelBox b = editorTitleBox(line);
        l->setGeometry(b.left, b.top, b.width, b.height);
        l->setCursor(Qt::PointingHandCursor);
        l->setToolTip(QStringLiteral("单击后，可在上方定制字体、字号、样式、颜色和缩进"));
        // line is captured by value, and the signal carries its enum value as an int.
        connect(l, &ClickLabel::clicked, this,
                [this, line] { emit lineClicked(static_cast<int>(line)); });
    }
    enableToolbar(false);
}

ClickLabel* TitleEditorPage::titleLine(TitleLine line) const {
    // Every value other than Date or Title, Examiners included, falls through to the examiners
    // line, so a label is always returned.
    switch (line) {
        case TitleLine::Date:
            return titleDateLine_;
        case TitleLine::Title:
            return titleExamNameLine_;
        case TitleLine::Examiners:
            break;
    }
    return titleExaminersLine_;
}

void TitleEditorPage::enableToolbar(bool enabled) {
    for (QWidget* w : std::initializer_list<QWidget*>{
             titleFontBox_, titleFontSizeBox_, titleBoldButton_, titleItalicButton_,
             titleUnderlineButton_, titleAlignLeftButton_, titleAlignCentreButton_,
             titleAlignRightButton_, titleColourButton_, titleIndentBox_}) {
        w->setEnabled(enabled);
    }
}

void TitleEditorPage::showLineLook(const TitleLineLook& l, int indent) {
    showInList(titleFontBox_, ui::toQString(l.fontName));
    showInList(titleFontSizeBox_, QString::number(l.size));
    titleBoldButton_->setChecked(l.bold);
    titleItalicButton_->setChecked(l.italic);
    titleUnderlineButton_->setChecked(l.underline);
    (l.align == Align::Left    ? titleAlignLeftButton_
     : l.align == Align::Right ? titleAlignRightButton_
                               : titleAlignCentreButton_)
        ->setChecked(true);
    // The alignment above checks Centre for any value but Left or Right.
    titleColourButton_->setColour(toQColor(l.colour));
    // Without the blocker, currentIndexChanged would report the loaded indent back as a user
    // choice.
    const QSignalBlocker b(titleIndentBox_);
    // Example: an indent of -2 shows 0, and one above kMaxIndent shows kMaxIndent.
    titleIndentBox_->setCurrentIndex(std::clamp(indent, 0, kMaxIndent));
}

void TitleEditorPage::showDuration(int seconds) {
    {
        // The blocker is scoped so only setValue is silent; the label is updated after the block
        // ends.
        const QSignalBlocker b(titleDurationSlider_);
        titleDurationSlider_->setValue(seconds);
    }
    // The label is set here, since the blocked slider emits nothing that could update it.
    showDurationLabel(seconds);
}

void TitleEditorPage::showDurationLabel(int seconds) {
    titleDurationLabel_->setText(ui::toShownText(titleDurationLabel(seconds)));
}

int TitleEditorPage::duration() const {
    // Read from the slider, so the value is always 4 to 16.
    return titleDurationSlider_->value();
}

QString TitleEditorPage::fontName() const {
    return titleFontBox_->currentText();
}

QString TitleEditorPage::fontSizeText() const {
    // The size comes back as the box's text, such as "14", not as a parsed number.
    return titleFontSizeBox_->currentText();
}

bool TitleEditorPage::bold() const {
    return titleBoldButton_->isChecked();
}

bool TitleEditorPage::italic() const {
    return titleItalicButton_->isChecked();
}

bool TitleEditorPage::underline() const {
    return titleUnderlineButton_->isChecked();
}

int TitleEditorPage::indent() const {
    // The index is the indent, as the box lists 0 to kMaxIndent in order.
    return titleIndentBox_->currentIndex();
}

void TitleEditorPage::fitTitleLines() {
    const LabelBox examiners = editorTitleBox(TitleLine::Examiners);
    // The date and examiners lines may grow down to five eighths of the slide height; the exam
    // name line stops at the examiners line's top, so the two never overlap. With a kSlideHeight
    // of 480 the limit is 480 * 5 / 8 = 300; multiplying first avoids losing the fraction.
    fitTitleLabel(titleDateLine_, editorTitleBox(TitleLine::Date), kSlideHeight * 5 / 8);
    fitTitleLabel(titleExamNameLine_, editorTitleBox(TitleLine::Title), examiners.top);
    fitTitleLabel(titleExaminersLine_, examiners, kSlideHeight * 5 / 8);
}

}  // namespace orvane::hallshow
