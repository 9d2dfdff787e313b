// Building the window: cover page, main page, banner, toolbar, table, the
// right-hand pages and the five panels of the navigation bar.

#include <QAction>
#include <QCheckBox>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSpinBox>
#include <QStackedWidget>
#include <QTableView>
#include <QTableWidget>
#include <QToolBar>
#include <QToolBox>
#include <QToolButton>
#include <QVBoxLayout>
#include <iterator>
#include <numeric>

#include "rosterpad/shell/counts_panel.h"
#include "rosterpad/shell/cover_widgets.h"
#include "rosterpad/shell/editor_window.h"
#include "rosterpad/shell/invigilator_model.h"
#include "rosterpad/shell/numbering_panel.h"
#include "rosterpad/shell/pairing_panel.h"
#include "rosterpad/shell/panel_parts.h"
#include "rosterpad/shell/save_panel.h"
#include "rosterpad/shell/teachers_panel.h"
#include "rosterpad/shell/ui_text.h"
#include "ui_common/gbk_limit.h"
#include "ui_common/packed_picture.h"

namespace orvane::rosterpad {

namespace {

// A small toolbar picture: a rounded tile with a glyph.
QIcon toolIcon(const QString& glyph, QColor colour) {
    QPixmap pm(24, 24);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xe4, 0xec, 0xf4));
    p.drawRoundedRect(QRectF(1, 1, 22, 22), 5, 5);
    QFont f(QStringLiteral("Noto Sans CJK SC"));
    f.setPixelSize(14);
    f.setBold(true);
    p.setFont(f);
    p.setPen(colour);
    p.drawText(QRect(0, 0, 24, 24), Qt::AlignCenter, glyph);
    return QIcon(pm);
}

QToolButton* toolButton(const char* name, const char* text, const char* hint, const QString& glyph,
                        QColor colour, QWidget* parent) {
    auto* b = named(new QToolButton(parent), name);
    b->setText(uiText(text));
    b->setToolTip(uiText(hint));
    b->setIcon(toolIcon(glyph, colour));
    b->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    b->setAutoRaise(true);
    b->setEnabled(false);
    return b;
}

// A command: the text is the menu's, the icon text the toolbar's.
QAction* commandAction(QObject* parent, const char* name, const char* text, const char* iconText,
                       const char* hint, const QString& glyph = {}, QColor colour = {}) {
    auto* a = named(new QAction(uiText(text), parent), name);
    a->setIconText(uiText(iconText));
    a->setToolTip(uiText(hint));
    if (!glyph.isEmpty()) a->setIcon(toolIcon(glyph, colour));
    a->setEnabled(false);
    return a;
}

// A toolbar button that shows and runs the command.
QToolButton* toolButton(const char* name, QAction* command, QWidget* parent) {
    auto* b = named(new QToolButton(parent), name);
    b->setDefaultAction(command);
    b->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    b->setAutoRaise(true);
    return b;
}

QAction* menuItem(QMenu* menu, const char* name, const char* text) {
    auto* a = menu->addAction(uiText(text));
    a->setObjectName(QString::fromLatin1(name));
    a->setEnabled(false);
    return a;
}

}  // namespace

QWidget* EditorWindow::buildBanner() {
    auto* banner = named(new PicturePanel(QStringLiteral(":/ui/banner.png"), nullptr), "banner");
    banner->setFixedHeight(80);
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
        auto* edit = named(new QLineEdit(banner), f.name);
        edit->setGeometry(f.left, f.top, f.width, 24);
        edit->setToolTip(uiText(f.hint));
        ui::limitGbkBytes(edit, f.maxBytes);
        *f.edit = edit;
        auto* cap = new QLabel(uiText(f.caption), banner);
        cap->setFont(captionFont);
        cap->setStyleSheet(QStringLiteral("color: white;"));
        cap->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        // Exactly as wide as its text, ending just before its edit: a caption
        // over the edit to its left would take that edit's clicks.
        const int width = QFontMetrics(captionFont).horizontalAdvance(cap->text()) + 2;
        cap->setGeometry(f.left - 4 - width, f.top, width, 24);
    }
    examNameEdit_->installEventFilter(this);
    for (QLineEdit* e : {examNameEdit_, chiefExaminerEdit_, deputyExaminersEdit_}) {
        connect(e, &QLineEdit::textChanged, this, [this] { onBannerTextChanged(); });
    }
    return banner;
}

void EditorWindow::createCommands() {
    const QColor history(0x1d, 0x5a, 0x8e), clipboard(0x44, 0x55, 0x66);
    undoAction_ = commandAction(this, "undoAction", "撤销", "撤销", "撤销  刚才的操作",
                                QStringLiteral("↶"), history);
    redoAction_ = commandAction(this, "redoAction", "恢复", "恢复", "恢复  刚才撤销的操作",
                                QStringLiteral("↷"), history);
    cutAction_ = commandAction(this, "cutAction", "剪切 (Ctrl+X)", "剪切",
                               "剪切  选定的文本或单元格", QStringLiteral("✂"), clipboard);
    copyAction_ = commandAction(this, "copyAction", "复制 (Ctrl+C)", "复制",
                                "复制  选定的文本或单元格", QStringLiteral("⧉"), clipboard);
    pasteAction_ = commandAction(this, "pasteAction", "粘贴 (Ctrl+V)", "粘贴",
                                 "粘贴  把剪贴板中的文本或单元格粘贴到当前位置",
                                 QStringLiteral("▤"), clipboard);
    clearAction_ =
        commandAction(this, "clearAction", "清除单元格内容 (Del)", "清空", "清空  清空选定的单元格",
                      QStringLiteral("✕"), QColor(0xa0, 0x30, 0x30));
    moveUpAction_ = commandAction(this, "moveUpAction", "↑向上", "↑ 上移", "");
    moveDownAction_ = commandAction(this, "moveDownAction", "↓向下", "↓ 下移", "");
    moveLeftAction_ = commandAction(this, "moveLeftAction", "←向左", "← 左移", "");
    moveRightAction_ = commandAction(this, "moveRightAction", "向右→", "右移 →", "");
    const std::pair<QAction*, void (EditorWindow::*)()> commands[] = {
        {undoAction_, &EditorWindow::onUndo},
        {redoAction_, &EditorWindow::onRedo},
        {cutAction_, &EditorWindow::onCut},
        {copyAction_, &EditorWindow::onCopy},
        {pasteAction_, &EditorWindow::onPaste},
        {clearAction_, &EditorWindow::onClear},
        {moveUpAction_, &EditorWindow::onMoveUp},
        {moveDownAction_, &EditorWindow::onMoveDown},
        {moveLeftAction_, &EditorWindow::onMoveLeft},
        {moveRightAction_, &EditorWindow::onMoveRight},
    };
    for (const auto& [command, handler] : commands) {
        connect(command, &QAction::triggered, this, handler);
    }
}

QWidget* EditorWindow::buildTableArea() {
    auto* area = new QWidget;
    auto* v = new QVBoxLayout(area);
    v->setContentsMargins(0, 0, 0, 0);
    v->setSpacing(0);

    createCommands();
    auto* bar = named(new QToolBar(area), "tableToolBar");
    bar->setFixedHeight(45);
    bar->setIconSize(QSize(24, 24));
    undoButton_ = toolButton("undoButton", undoAction_, bar);
    redoButton_ = toolButton("redoButton", redoAction_, bar);
    cutButton_ = toolButton("cutButton", cutAction_, bar);
    copyButton_ = toolButton("copyButton", copyAction_, bar);
    pasteButton_ = toolButton("pasteButton", pasteAction_, bar);
    markMaleButton_ = toolButton("markMaleButton", "男", "男  选定区域中的监考教师标注为男监考员",
                                 QStringLiteral("♂"), QColor(0, 0, 255), bar);
    markFemaleButton_ =
        toolButton("markFemaleButton", "女", "女  选定区域中的监考教师标注为女监考员",
                   QStringLiteral("♀"), QColor(255, 53, 7), bar);
    unmarkButton_ =
        toolButton("unmarkButton", "不标明", "不标明性别  选定区域中的监考教师不标注性别信息",
                   QStringLiteral("?"), QColor(0, 0, 0), bar);
    clearButton_ = toolButton("clearButton", clearAction_, bar);
    bar->addWidget(undoButton_);
    bar->addWidget(redoButton_);
    bar->addSeparator();
    bar->addWidget(cutButton_);
    bar->addWidget(copyButton_);
    bar->addWidget(pasteButton_);
    bar->addSeparator();
    bar->addWidget(markMaleButton_);
    bar->addWidget(markFemaleButton_);
    bar->addWidget(unmarkButton_);
    bar->addSeparator();
    bar->addWidget(clearButton_);
    v->addWidget(bar);

    auto* body = new QWidget(area);
    auto* h = new QHBoxLayout(body);
    h->setContentsMargins(4, 4, 4, 4);
    h->setSpacing(8);

    invigilatorTable_ = named(new QTableView(body), "invigilatorTable");
    model_ = new InvigilatorModel(&doc_, this);
    invigilatorTable_->setModel(model_);
    invigilatorTable_->setItemDelegate(
        new ByteLimitDelegate(static_cast<int>(kTeacherNameMaxBytes), invigilatorTable_));
    QFont cellFont(QStringLiteral("宋体"));
    cellFont.setPixelSize(15);
    invigilatorTable_->setFont(cellFont);
    invigilatorTable_->verticalHeader()->hide();
    invigilatorTable_->verticalHeader()->setDefaultSectionSize(kRowHeight);
    invigilatorTable_->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    invigilatorTable_->horizontalHeader()->setFixedHeight(kRowHeight + 2);
    invigilatorTable_->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    invigilatorTable_->horizontalHeader()->setHighlightSections(false);
    invigilatorTable_->horizontalHeader()->setStyleSheet(QStringLiteral(
        "QHeaderView::section { background: #e8eef4; color: navy; font-weight: bold;"
        " border: 0; border-right: 1px solid #c5d3e0; border-bottom: 1px solid #c5d3e0; }"));
    for (int c = 0; c < 4; ++c) invigilatorTable_->setColumnWidth(c, kColumnWidths[c]);
    invigilatorTable_->setSelectionMode(QAbstractItemView::ContiguousSelection);
    invigilatorTable_->setEditTriggers(QAbstractItemView::DoubleClicked |
                                       QAbstractItemView::EditKeyPressed |
                                       QAbstractItemView::AnyKeyPressed);
    invigilatorTable_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    invigilatorTable_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    invigilatorTable_->setStyleSheet(
        QStringLiteral("QTableView { gridline-color: #c5d3e0; "
                       "selection-background-color: #cfe3f5; }"));
    const int columnsWidth = std::accumulate(std::begin(kColumnWidths), std::end(kColumnWidths), 0);
    invigilatorTable_->setFixedWidth(
        columnsWidth + invigilatorTable_->verticalScrollBar()->sizeHint().width() + 4);
    invigilatorTable_->viewport()->installEventFilter(this);
    invigilatorTable_->setContextMenuPolicy(Qt::CustomContextMenu);

    tableMenu_ = named(new QMenu(invigilatorTable_), "tableMenu");
    markFemaleItem_ = menuItem(tableMenu_, "markFemaleItem", "标为 女教师(红色)");
    markMaleItem_ = menuItem(tableMenu_, "markMaleItem", "标为 男教师(蓝色)");
    unmarkItem_ = menuItem(tableMenu_, "unmarkItem", "标为 不明性别(黑色)");
    tableMenu_->addSeparator();
    QMenu* move = tableMenu_->addMenu(uiText("移动"));
    move->setObjectName(QStringLiteral("moveMenu"));
    move->addActions({moveUpAction_, moveDownAction_, moveLeftAction_, moveRightAction_});
    tableMenu_->addSeparator();
    tableMenu_->addActions({cutAction_, copyAction_, pasteAction_});
    tableMenu_->addSeparator();
    tableMenu_->addAction(clearAction_);
    connect(invigilatorTable_, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& pos) {
                tableMenu_->popup(invigilatorTable_->viewport()->mapToGlobal(pos));
            });
    h->addWidget(invigilatorTable_);

    auto* side = new QWidget(body);
    auto* sv = new QVBoxLayout(side);
    sv->setContentsMargins(0, 0, 0, 0);
    sv->setSpacing(10);

    statisticsBox_ = group("监考员输入统计", side, "statisticsBox");
    auto* info = new QVBoxLayout(statisticsBox_);
    schoolATotalLabel_ = label("", statisticsBox_, "schoolATotalLabel");
    schoolAMaleLabel_ = label("", statisticsBox_, "schoolAMaleLabel");
    schoolAFemaleLabel_ = label("", statisticsBox_, "schoolAFemaleLabel");
    schoolAUnmarkedLabel_ = label("", statisticsBox_, "schoolAUnmarkedLabel");
    schoolBTotalLabel_ = label("", statisticsBox_, "schoolBTotalLabel");
    schoolBMaleLabel_ = label("", statisticsBox_, "schoolBMaleLabel");
    schoolBFemaleLabel_ = label("", statisticsBox_, "schoolBFemaleLabel");
    schoolBUnmarkedLabel_ = label("", statisticsBox_, "schoolBUnmarkedLabel");
    for (QLabel* l :
         {schoolATotalLabel_, schoolAMaleLabel_, schoolAFemaleLabel_, schoolAUnmarkedLabel_})
        info->addWidget(l);
    info->addSpacing(8);
    for (QLabel* l :
         {schoolBTotalLabel_, schoolBMaleLabel_, schoolBFemaleLabel_, schoolBUnmarkedLabel_})
        info->addWidget(l);
    schoolATotalLabel_->setStyleSheet(QStringLiteral("font-weight: bold;"));
    schoolBTotalLabel_->setStyleSheet(QStringLiteral("font-weight: bold;"));
    schoolAMaleLabel_->setStyleSheet(QStringLiteral("color: blue;"));
    schoolBMaleLabel_->setStyleSheet(QStringLiteral("color: blue;"));
    schoolAFemaleLabel_->setStyleSheet(QStringLiteral("color: rgb(255,53,7);"));
    schoolBFemaleLabel_->setStyleSheet(QStringLiteral("color: rgb(255,53,7);"));
    sv->addWidget(statisticsBox_);

    searchBox_ = group("监考员搜索", side, "searchBox");
    auto* search = new QGridLayout(searchBox_);
    search->addWidget(label("姓或名:", searchBox_), 0, 0);
    searchEdit_ = named(new QLineEdit(searchBox_), "searchEdit");
    searchEdit_->setMaxLength(14);
    searchEdit_->setToolTip(uiText("支持全文模糊查找,无需全部输入"));
    search->addWidget(searchEdit_, 0, 1);
    searchClearButton_ = button("searchClearButton", "×", searchBox_, "清除 搜索的关键字");
    searchClearButton_->setFixedWidth(26);
    searchClearButton_->setEnabled(false);
    search->addWidget(searchClearButton_, 0, 2);
    searchUpButton_ = button("searchUpButton", "向上搜索", searchBox_, "自底向上搜索");
    searchDownButton_ = button("searchDownButton", "向下搜索", searchBox_, "自顶向下搜索");
    search->addWidget(searchUpButton_, 1, 0, 1, 2);
    search->addWidget(searchDownButton_, 2, 0, 1, 2);
    sv->addWidget(searchBox_);

    roomNamesNotice_ =
        label("在自定义考场序号期间,\r\n监考员表格暂不能编辑.", side, "roomNamesNotice");
    roomNamesNotice_->setStyleSheet(QStringLiteral("color: red; font-weight: bold;"));
    roomNamesNotice_->hide();
    sv->addWidget(roomNamesNotice_);
    sv->addStretch(1);
    h->addWidget(side, 1);
    v->addWidget(body, 1);
    return area;
}

QGroupBox* EditorWindow::helpBox(int panel, const char* text, const char* labelName) {
    QGroupBox* box = rosterpad::helpBox(panel, text, labelName);
    helpBoxes_.push_back(box);
    return box;
}

QWidget* EditorWindow::buildCustomNamesPage() {
    auto* page = named(new QWidget, "roomNamesPage");
    auto* v = new QVBoxLayout(page);
    auto* band = label("自定义考场序号或名称编辑中...", page);
    band->setAlignment(Qt::AlignCenter);
    band->setStyleSheet(QStringLiteral(
        "background: #1d5a8e; color: white; font-weight: bold; padding: 6px; border-radius: 4px;"));
    v->addWidget(band);

    roomNamesGrid_ = named(new QTableWidget(0, 2, page), "roomNamesGrid");
    roomNamesGrid_->setHorizontalHeaderLabels({uiText("序号"), uiText("考场序号或名称")});
    roomNamesGrid_->verticalHeader()->hide();
    roomNamesGrid_->verticalHeader()->setDefaultSectionSize(kRowHeight);
    roomNamesGrid_->setColumnWidth(0, 55);
    roomNamesGrid_->setColumnWidth(1, 174);
    roomNamesGrid_->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    roomNamesGrid_->setSelectionMode(QAbstractItemView::ContiguousSelection);
    roomNamesGrid_->setItemDelegate(
        new ByteLimitDelegate(static_cast<int>(kCustomRoomNameMaxBytes), roomNamesGrid_));
    roomNamesGrid_->setContextMenuPolicy(Qt::CustomContextMenu);
    roomNamesGrid_->installEventFilter(this);
    v->addWidget(roomNamesGrid_, 1);

    roomNamesMenu_ = named(new QMenu(roomNamesGrid_), "roomNamesMenu");
    roomNamesMenu_->addActions({cutAction_, copyAction_, pasteAction_});
    roomNamesClearItem_ = menuItem(roomNamesMenu_, "roomNamesClearItem", "清除单元格内容 (Del)");
    roomNamesMenu_->addSeparator();
    roomNamesMoveUpItem_ = menuItem(roomNamesMenu_, "roomNamesMoveUpItem", "↑向上移动");
    roomNamesMoveDownItem_ = menuItem(roomNamesMenu_, "roomNamesMoveDownItem", "↓向下移动");

    connect(roomNamesClearItem_, &QAction::triggered, this, &EditorWindow::onClear);
    connect(roomNamesMoveUpItem_, &QAction::triggered, this, &EditorWindow::onRoomNamesMoveUp);
    connect(roomNamesMoveDownItem_, &QAction::triggered, this, &EditorWindow::onRoomNamesMoveDown);
    connect(roomNamesGrid_, &QWidget::customContextMenuRequested, this, [this](const QPoint& pos) {
        roomNamesMenu_->popup(roomNamesGrid_->viewport()->mapToGlobal(pos));
    });
    connect(roomNamesGrid_, &QTableWidget::cellChanged, this, &EditorWindow::onRoomNameEdited);
    connect(roomNamesGrid_, &QTableWidget::itemSelectionChanged, this,
            &EditorWindow::onRoomNamesSelectionChanged);
    connect(qobject_cast<ByteLimitDelegate*>(roomNamesGrid_->itemDelegate()),
            &ByteLimitDelegate::editorCreated, this,
            [this](QWidget* editor) { roomNamesEditor_ = editor; });
    // Enter keeps the typed name and goes on to the row below, as in the main table.
    connect(roomNamesGrid_->itemDelegate(), &QAbstractItemDelegate::closeEditor, this,
            [this](QWidget*, QAbstractItemDelegate::EndEditHint hint) {
                if (hint != QAbstractItemDelegate::SubmitModelCache) return;
                const int row = roomNamesGrid_->currentRow();
                if (row >= 0 && row + 1 < roomNamesGrid_->rowCount()) {
                    roomNamesGrid_->setCurrentCell(row + 1, 1);
                }
            });

    auto* buttons = new QHBoxLayout;
    auto* save = button("saveRoomNamesButton", "保存", page);
    auto* cancel = button("cancelRoomNamesButton", "取消", page, "不保存修改, 返回");
    buttons->addWidget(save);
    buttons->addWidget(cancel);
    v->addLayout(buttons);
    connect(save, &QPushButton::clicked, this, &EditorWindow::onSaveRoomNamesClicked);
    connect(cancel, &QPushButton::clicked, this, &EditorWindow::onCancelRoomNamesClicked);
    return page;
}

// Every layout of the widget and of the widgets inside it, with tight margins.
static void compactLayouts(QWidget* widget) {
    std::vector<QLayout*> layouts;
    if (widget->layout()) layouts.push_back(widget->layout());
    while (!layouts.empty()) {
        QLayout* l = layouts.back();
        layouts.pop_back();
        l->setContentsMargins(6, 4, 6, 4);
        l->setSpacing(4);
        for (int i = 0; i < l->count(); ++i) {
            QLayoutItem* item = l->itemAt(i);
            if (QLayout* inner = item->layout()) layouts.push_back(inner);
            if (QWidget* w = item->widget()) compactLayouts(w);
        }
    }
}

// Tight margins so that a panel fits the height of a 768-pixel screen.
static QWidget* compact(QWidget* panel) {
    compactLayouts(panel);
    if (QLayout* top = panel->layout()) top->setContentsMargins(4, 2, 4, 2);
    return panel;
}

QWidget* EditorWindow::buildRightPages() {
    rightPages_ = named(new QStackedWidget, "rightPages");
    rightPages_->setFixedWidth(258);

    navigationBar_ = named(new QToolBox, "navigationBar");
    navigationBar_->setStyleSheet(QStringLiteral(
        "QToolBox::tab { background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #2f7bbf, "
        "stop:1 #1d5a8e); color: white; font-weight: bold; border-radius: 3px; min-height: 28px; "
        "padding-left: 6px; }"
        "QToolBox::tab:selected { background: qlineargradient(x1:0, y1:0, x2:0, y2:1, "
        "stop:0 #f5c453, stop:1 #e9a91f); color: #23405c; }"));
    counts_ = new CountsPanel(doc_.settings);
    helpBoxes_.push_back(counts_->helpBox());
    connect(counts_, &CountsPanel::countsCommitted, this, &EditorWindow::onCountsCommitted);
    navigationBar_->addItem(compact(counts_), uiText("一．　基本设置"));
    numbering_ = new NumberingPanel;
    helpBoxes_.push_back(numbering_->helpBox());
    connect(numbering_, &NumberingPanel::numberingKindClicked, this,
            &EditorWindow::onNumberingKindClicked);
    connect(numbering_, &NumberingPanel::numberingOkClicked, this,
            &EditorWindow::onNumberingOkClicked);
    connect(numbering_, &NumberingPanel::schoolNamesOkClicked, this,
            &EditorWindow::onSchoolNamesOkClicked);
    connect(numbering_, &NumberingPanel::editRoomNamesClicked, this,
            &EditorWindow::onEditRoomNamesClicked);
    navigationBar_->addItem(compact(numbering_), uiText("二．　考场序号与监考单位"));
    teachers_ =
        new TeachersPanel(moveUpAction_, moveDownAction_, moveLeftAction_, moveRightAction_);
    helpBoxes_.push_back(teachers_->helpBox());
    navigationBar_->addItem(compact(teachers_), uiText("三．　监考教师名单编辑"));
    pairing_ = new PairingPanel;
    helpBoxes_.push_back(pairing_->helpBox());
    navigationBar_->addItem(compact(pairing_), uiText("四．　监考员配伍"));
    save_ = new SavePanel;
    helpBoxes_.push_back(save_->helpBox());
    navigationBar_->addItem(compact(save_), uiText("五．　保存与导出"));

    rightPages_->addWidget(navigationBar_);
    rightPages_->addWidget(buildCustomNamesPage());
    duplicates_ = new DuplicatesPage;
    rightPages_->addWidget(duplicates_);
    return rightPages_;
}

QWidget* EditorWindow::buildMainPage() {
    auto* page = named(new QWidget, "mainPage");
    auto* v = new QVBoxLayout(page);
    v->setContentsMargins(0, 0, 0, 0);
    v->setSpacing(0);
    v->addWidget(buildBanner());
    auto* h = new QHBoxLayout;
    h->setContentsMargins(0, 0, 0, 0);
    h->setSpacing(0);
    h->addWidget(buildTableArea(), 1);
    h->addWidget(buildRightPages());
    v->addLayout(h, 1);
    return page;
}

}  // namespace orvane::rosterpad
