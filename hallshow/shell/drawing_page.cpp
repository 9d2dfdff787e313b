/*
 * Builds the full-screen drawing page: a picture widget filling the page with a highlight bar as
 * its child, a lead panel holding the start button and the roster fingerprint, and an end panel
 * with the record state and six buttons. prepare() resets picture, highlight, save button and
 * messages for a new drawing. Clicks on the picture and the panel buttons leave only as signals,
 * apart from "返 回", which the page handles itself. Every size is a design pixel of the 1024 x 768
 * slide run through px(), so resizeEvent restyles and repositions both panels when the fitted
 * scale changes.
 */
#include "hallshow/shell/drawing_page.h"

#include <QEvent>
#include <QFont>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpacerItem>
#include <QVBoxLayout>
#include <algorithm>

#include "hallshow/core/slide_fit.h"
#include "hallshow/shell/drawing_widgets.h"
#include "hallshow/shell/window_parts.h"

namespace orvane::hallshow {

namespace {

// Shown after each prepare() until showSaved() replaces it with the saved path.
const QString kNotSaved = QStringLiteral("当前的结果尚未保存， 请保存！ 以方便今后查看！");

}  // namespace

DrawingPage::DrawingPage(const ListLayout& layout, QWidget* parent)
    : QWidget(parent), layout_(layout) {
    drawingPicture_ = new DrawingPicture(this);
    drawingPicture_->setObjectName(QStringLiteral("drawingPicture"));
    // Strong focus lets focusPicture() and the "返 回" button hand the keyboard back to the picture.
    drawingPicture_->setFocusPolicy(Qt::StrongFocus);
    // Click, double-click and right press all become one pictureClicked; the page does not tell
    // them apart.
    connect(drawingPicture_, &DrawingPicture::clicked, this, &DrawingPage::pictureClicked);
    connect(drawingPicture_, &DrawingPicture::doubleClicked, this, &DrawingPage::pictureClicked);
    connect(drawingPicture_, &DrawingPicture::rightPressed, this, &DrawingPage::pictureClicked);
    // A child of the picture, so its geometry is in the picture's coordinates, as toControl gives
    // them; hidden until the first moveHighlight().
    highlight_ = new HighlightMark(drawingPicture_);
    highlight_->setObjectName(QStringLiteral("highlight"));
    highlight_->hide();

    buildLeadPanel();
    buildEndPanel();
    // Runs after both panels exist, since it styles widgets of each.
    applyScale(1.0);
}

void DrawingPage::buildLeadPanel() {
    leadPanel_ = new QFrame(this);
    leadPanel_->setObjectName(QStringLiteral("leadPanel"));
    auto* lead = new QVBoxLayout(leadPanel_);
    // Kept so applyScale() can reset margins and spacing.
    leadLayout_ = lead;
    leadTitle_ = makeLabel(leadPanel_, "leadTitle", QStringLiteral("Orvane"));
    leadTitle_->setStyleSheet(QStringLiteral("color: #d22020;"));
    leadTitle_->setAlignment(Qt::AlignCenter);
    leadEscapeTip_ =
        makeLabel(leadPanel_, "leadEscapeTip", QStringLiteral("由此页返回编辑界面，请按[ESC]键。"));
    leadEscapeTip_->setAlignment(Qt::AlignCenter);
    auto* tipRow = new QWidget(leadPanel_);  // keeps the place when the tip is hidden
    leadTipRow_ = tipRow;
    auto* tipLayout = new QHBoxLayout(tipRow);
    tipLayout->setContentsMargins(0, 0, 0, 0);
    tipLayout->addWidget(leadEscapeTip_);
    // Hidden until the pointer enters the title; eventFilter toggles it.
    leadEscapeTip_->hide();
    auto* l1 =
        makeLabel(leadPanel_, "leadLine1", QStringLiteral("  为确保考试的公开！公平！公正！"));
    auto* l2 =
        makeLabel(leadPanel_, "leadLine2", QStringLiteral("本场考试的监考顺序由电脑随机指定。"));
    auto* l3 = makeLabel(leadPanel_, "leadLine3",
                         QStringLiteral("请本次考试的 主考、副主考、巡视员、或相关人士，"
                                        "点击[开始按钮]进入随机选择状态。"));
    for (QLabel* l : {l1, l2, l3}) {
        l->setAlignment(Qt::AlignCenter);
        l->setWordWrap(true);
    }
    // Kept so applyScale() restyles the three lines alike.
    leadLines_ = {l1, l2, l3};
    leadHowTo_ = makeLabel(
        leadPanel_, "leadHowTo",
        QStringLiteral("进入随机选择状态后，单击鼠标，或空格键，将随机选定“首考场”的监考组，"
                       "由此依次排定全部监考顺序。"));
    leadHowTo_->setWordWrap(true);
    leadHowTo_->setAlignment(Qt::AlignCenter);
    // Read out by the office and photographed from the hall: it says which
    // roster this drawing is made from.
    leadFingerprint_ = makeLabel(leadPanel_, "leadFingerprint", QString());
    // Empty until showFingerprint() fills it.
    leadFingerprint_->setAlignment(Qt::AlignCenter);
    leadFingerprint_->setStyleSheet(QStringLiteral("color: #163666;"));
    leadFingerprint_->setToolTip(
        QStringLiteral("监考数据文件中名单的指纹，与编辑端保存后显示的指纹一致，即为同一份名单。"));
    startDrawingButton_ = makeButton(leadPanel_, "startDrawingButton", QStringLiteral("开 始"),
                                     QStringLiteral("每场考试开考前，随机排定监考考场！"));
    // Enter presses it while it has focus.
    startDrawingButton_->setAutoDefault(true);
    lead->addWidget(leadTitle_);
    lead->addWidget(tipRow);
    lead->addWidget(l1);
    lead->addWidget(l2);
    lead->addWidget(l3);
    // Three fixed gaps whose height applyScale() changes later; they must exist before the layout
    // takes them.
    for (QSpacerItem*& gap : leadGaps_)
        gap = new QSpacerItem(0, 4, QSizePolicy::Minimum, QSizePolicy::Fixed);
    lead->addSpacerItem(leadGaps_[0]);
    lead->addWidget(leadHowTo_);
    lead->addSpacerItem(leadGaps_[1]);
    lead->addWidget(leadFingerprint_);
    lead->addSpacerItem(leadGaps_[2]);
    lead->addWidget(startDrawingButton_, 0, Qt::AlignHCenter);
    connect(startDrawingButton_, &QPushButton::clicked, this, &DrawingPage::startClicked);
    // Hidden until showLead(); the two filters feed eventFilter's hover handling.
    leadPanel_->hide();
    leadTitle_->installEventFilter(this);
    startDrawingButton_->installEventFilter(this);
}

void DrawingPage::buildEndPanel() {
    endPanel_ = new QFrame(this);
    endPanel_->setObjectName(QStringLiteral("endPanel"));
    auto* end = new QVBoxLayout(endPanel_);
    endLayout_ = end;
    // A saved record's path may be longer than a line and have no blank in it.
    recordStateLabel_ = new WrapAnywhereLabel(endPanel_);
    recordStateLabel_->setObjectName(QStringLiteral("recordStateLabel"));
    recordStateLabel_->setTextFormat(Qt::PlainText);  // it shows the record's path
    recordStateLabel_->setAlignment(Qt::AlignCenter);
    // Stretch 1: the record label takes the panel's spare height, room for a path wrapped over
    // lines.
    end->addWidget(recordStateLabel_, 1);
    drawLogProblemLabel_ = makeLabel(endPanel_, "drawLogProblemLabel", QString());
    drawLogProblemLabel_->setTextFormat(Qt::PlainText);
    drawLogProblemLabel_->setWordWrap(true);
    drawLogProblemLabel_->setAlignment(Qt::AlignCenter);
    // Shown only while showDrawLogProblem() has a non-empty text.
    drawLogProblemLabel_->hide();
    end->addWidget(drawLogProblemLabel_);
    // The result's three outputs above, the page's commands below.
    auto* outputs = new QHBoxLayout;
    auto* buttons = new QHBoxLayout;
    // Kept so applyScale() can space both rows.
    endRows_ = {outputs, buttons};
    drawAgainButton_ = makeButton(endPanel_, "drawAgainButton", QStringLiteral("再选一次"),
                                  QStringLiteral("重新进行随机选择"));
    saveResultButton_ =
        makeButton(endPanel_, "saveResultButton", QStringLiteral("保存结果"),
                   QStringLiteral("将本次随机排布的结果保存成文本文件，以备今后查看。"));
    backToResultButton_ = makeButton(endPanel_, "backToResultButton", QStringLiteral("返 回"),
                                     QStringLiteral("返回刚才的页面，监考名随机排布后的页面。"));
    exitProgramButton_ = makeButton(endPanel_, "exitProgramButton", QStringLiteral("退出程序"),
                                    QStringLiteral("关闭程序"));
    printResultButton_ =
        makeButton(endPanel_, "printResultButton", QStringLiteral("打印结果…"),
                   QStringLiteral("打印抽签结果公示单：各考场的监考组、抽签时间与名单指纹。"));
    exportPdfButton_ = makeButton(endPanel_, "exportPdfButton", QStringLiteral("导出 PDF…"),
                                  QStringLiteral("将抽签结果公示单保存为 PDF 文件。"));
    // Outputs row: save, print, PDF; commands row: again, back, exit. autoDefault lets Enter press
    // whichever has focus.
    for (QPushButton* b : {saveResultButton_, printResultButton_, exportPdfButton_}) {
        b->setAutoDefault(true);
        outputs->addWidget(b);
    }
    for (QPushButton* b : {drawAgainButton_, backToResultButton_, exitProgramButton_}) {
        b->setAutoDefault(true);
        buttons->addWidget(b);
    }
    end->addLayout(outputs);
    end->addLayout(buttons);
    connect(drawAgainButton_, &QPushButton::clicked, this, &DrawingPage::againClicked);
    connect(saveResultButton_, &QPushButton::clicked, this, &DrawingPage::saveClicked);
    connect(printResultButton_, &QPushButton::clicked, this, &DrawingPage::printClicked);
    connect(exportPdfButton_, &QPushButton::clicked, this, &DrawingPage::exportPdfClicked);
    // "返 回" emits nothing: it only uncovers the result and returns the keyboard to the picture.
    connect(backToResultButton_, &QPushButton::clicked, this, [this] {
        endPanel_->hide();
        drawingPicture_->setFocus();
    });
    connect(exitProgramButton_, &QPushButton::clicked, this, &DrawingPage::exitClicked);
    endPanel_->hide();
}

int DrawingPage::px(int designPixels) const {
    return scaledPixels(designPixels, panelScale_);
}

// Everything the panels measure in pixels, at the slide's scale: on a
// 1024 x 768 screen the design's own sizes.
void DrawingPage::applyScale(double scale) {
    // Set first: every px() below reads it.
    panelScale_ = scale;
    const auto panelStyle = [this](const QString& frameName) {
        // %2 fills both plain borders (px(1)); %3 is the frame's radius, %4 the button font, %5
        // its radius, %6 and %7 its vertical and horizontal padding, %8 the thicker border of the
        // default button.
        return QStringLiteral(
                   "QFrame#%1 { background: rgba(255,255,255,238); border: %2px solid #9fb2c8; "
                   "border-radius: %3px; }"
                   "QPushButton { font-size: %4px; border-radius: %5px; padding: %6px %7px; "
                   "background: #eef3f9; color: #163666; border: %2px solid #b7c6d8; }"
                   "QPushButton:hover { background: #ffffff; border-color: #246896; }"
                   "QPushButton:default { border: %8px solid #246896; }"
                   "QPushButton:disabled { color: #9aa6b4; background: #e6e9ee; }")
            .arg(frameName)
            .arg(px(1))
            .arg(px(14))
            .arg(px(16))
            .arg(px(8))
            .arg(px(9))
            .arg(px(18))
            .arg(px(2));
    };
    leadPanel_->setStyleSheet(panelStyle(QStringLiteral("leadPanel")));
    endPanel_->setStyleSheet(panelStyle(QStringLiteral("endPanel")));

    leadLayout_->setContentsMargins(px(36), px(18), px(36), px(22));
    leadLayout_->setSpacing(px(6));
    for (QSpacerItem* gap : leadGaps_)
        gap->changeSize(0, px(4), QSizePolicy::Minimum, QSizePolicy::Fixed);
    // changeSize() alone does not relayout the spacers; invalidate() makes the layout take their
    // new heights.
    leadLayout_->invalidate();
    QFont title(QStringLiteral("黑体"));
    title.setPixelSize(px(40));
    title.setBold(true);
    title.setUnderline(true);
    leadTitle_->setFont(title);
    leadEscapeTip_->setStyleSheet(QStringLiteral("color: #6b7a8c; font-size: %1px;").arg(px(13)));
    leadTipRow_->setFixedHeight(px(20));
    for (QLabel* l : leadLines_)
        l->setStyleSheet(QStringLiteral("color: #1d2733; font-size: %1px;").arg(px(18)));
    // Keeps the red or blue the pointer has set, only at the new size.
    styleHowTo(startDrawingButton_->underMouse());
    QFont fingerprint(QStringLiteral("黑体"));
    fingerprint.setPixelSize(px(36));
    fingerprint.setBold(true);
    leadFingerprint_->setFont(fingerprint);
    startDrawingButton_->setStyleSheet(
        QStringLiteral(
            "QPushButton { font-size: %1px; font-weight: bold; color: white; background: "
            "qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #e0463c, stop:1 #b8231b); "
            "border: none; border-radius: %2px; padding: %3px %4px; }"
            "QPushButton:hover { background: qlineargradient(x1:0, y1:0, x2:0, y2:1, "
            "stop:0 #f0574c, stop:1 #c92c22); }")
            .arg(px(26))
            .arg(px(10))
            .arg(px(10))
            .arg(px(64)));

    endLayout_->setContentsMargins(px(28), px(22), px(28), px(22));
    endLayout_->setSpacing(px(16));
    for (QHBoxLayout* row : endRows_) row->setSpacing(px(12));
    recordStateLabel_->setStyleSheet(
        QStringLiteral("color: blue; font-weight: bold; font-size: %1px;").arg(px(15)));
    drawLogProblemLabel_->setStyleSheet(
        QStringLiteral("color: #c0261c; font-size: %1px;").arg(px(13)));
}

// The line below "开 始" turns red while the pointer is over the button.
void DrawingPage::styleHowTo(bool pointerOnStart) {
    leadHowTo_->setStyleSheet(
        QStringLiteral("color: %1; font-size: %2px;")
            .arg(pointerOnStart ? QStringLiteral("red") : QStringLiteral("blue"))
            .arg(px(15)));
}

const QImage& DrawingPage::picture() const {
    return drawingPicture_->image();
}

void DrawingPage::prepare(const QImage& canvas) {
    drawingPicture_->setImage(canvas);
    // What an earlier drawing left goes: end panel and highlight hidden, save enabled again after
    // showSaved() disabled it, record state back to kNotSaved.
    endPanel_->hide();
    highlight_->hide();
    saveResultButton_->setEnabled(true);
    recordStateLabel_->setText(kNotSaved);
    // An empty text also hides the problem label.
    showDrawLogProblem(QString());
}

void DrawingPage::showLead() {
    // The tip starts hidden on every showing; only hovering the title reveals it.
    leadEscapeTip_->hide();
    leadPanel_->show();
    // Raised over the picture, and with it over the highlight, its child.
    leadPanel_->raise();
}

void DrawingPage::hideLead() {
    leadPanel_->hide();
}

void DrawingPage::focusStartButton() {
    startDrawingButton_->setFocus();
}

void DrawingPage::focusPicture() {
    drawingPicture_->setFocus();
}

void DrawingPage::moveHighlight(int group) {
    // Moved while visible: hiding and showing it again would make Qt look up
    // the pointer (a round trip to the X server) at every tick.
    placeHighlight(group);
    if (highlight_->isHidden()) highlight_->show();
}

void DrawingPage::showHighlight() {
    highlight_->show();
}

void DrawingPage::placeHighlight(int group) {
    highlightedGroup_ = group;
    // The group is kept even when out of range, leaving the bar where it was; a resize re-places
    // it with this number.
    if (group < 1 || group > static_cast<int>(layout_.anchor.size())) return;
    const ListPoint a = layout_.anchor[group - 1];
    // In slide pixels: anchor (100, 200), nameStart 40, nameWidth 300 and markHeight 20 give a 300
    // x 24 box at (140, 197), 3 above the anchor and 1 past the mark's height below it; toControl
    // then scales it to the picture.
    const QRect picture(a.x + layout_.nameStart, a.y - 3, layout_.nameWidth[group - 1],
                        layout_.markHeight + 4);
    highlight_->setGeometry(drawingPicture_->toControl(picture));
}

void DrawingPage::drawLabel(int group, const std::string& label, const ListStyle& style) {
    drawRoomLabel(drawingPicture_->image(), layout_, group, label, style);
    // update() asks for a repaint so the new label shows.
    drawingPicture_->update();
}

void DrawingPage::offerEnd() {
    // Default and focus together make Enter go back to the result.
    backToResultButton_->setDefault(true);
    endPanel_->show();
    endPanel_->raise();
    backToResultButton_->setFocus();
}

void DrawingPage::showSaved(const QString& path) {
    // The line break puts the path on its own line; the label may break it anywhere.
    recordStateLabel_->setText(QStringLiteral("已保存为:\r\n") + path);
    // Disabled until the next prepare(), so one result is saved once.
    saveResultButton_->setEnabled(false);
}

void DrawingPage::showFingerprint(const QString& shortFingerprint) {
    leadFingerprint_->setText(QStringLiteral("名单指纹 ") + shortFingerprint);
}

void DrawingPage::showDrawLogProblem(const QString& problem) {
    drawLogProblemLabel_->setText(problem);
    drawLogProblemLabel_->setVisible(!problem.isEmpty());
}

void DrawingPage::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // The picture always fills the whole page; the panels lie over it.
    drawingPicture_->setGeometry(QRect(QPoint(0, 0), size()));
    // The panels sit on the slide, between the bars, and grow and shrink
    // with it: they cover the same part of it on every screen.
    const SlideFit fit = fitSlide(width(), height());
    // A scale of 0 or less leaves the panels as they were; an unchanged scale skips the full
    // restyle.
    if (fit.scale > 0 && fit.scale != panelScale_) applyScale(fit.scale);
    const QRect slide = drawingPicture_->slideArea();
    // Lead panel: 780 x 384 design pixels, no wider than the page, centred across the slide with
    // its bottom 48 above the slide's. At scale 1 on a slide from (0, 0) 1024 x 768 wide, x =
    // (1024 - 780) / 2 = 122 and y = 768 - 384 - 48 = 336.
    const QSize lead(std::min(px(780), width()), px(384));
    leadPanel_->setGeometry(slide.left() + (slide.width() - lead.width()) / 2,
                            slide.bottom() + 1 - lead.height() - px(48), lead.width(),
                            lead.height());
    // Room for a saved path over several lines.
    const QSize end(std::min(px(600), width()), px(290));
    // End panel: 600 x 290 design pixels, centred both ways on the slide.
    endPanel_->setGeometry(slide.left() + (slide.width() - end.width()) / 2,
                           slide.top() + (slide.height() - end.height()) / 2, end.width(),
                           end.height());
    // A visible bar is re-placed because the picture's mapping from slide pixels changed.
    if (!highlight_->isHidden()) placeHighlight(highlightedGroup_);
}

// The pointer over the title shows the way back; over "开 始" it turns the
// line below red. The events go on to the controls.
bool DrawingPage::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Enter || event->type() == QEvent::Leave) {
        const bool enter = event->type() == QEvent::Enter;
        // The tip shows only while the pointer is over the title.
        if (watched == leadTitle_) leadEscapeTip_->setVisible(enter);
        if (watched == startDrawingButton_) styleHowTo(enter);
    }
    return QWidget::eventFilter(watched, event);
}

}  // namespace orvane::hallshow
