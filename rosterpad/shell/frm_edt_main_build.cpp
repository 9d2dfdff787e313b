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

#include "rosterpad/shell/cover_widgets.h"
#include "rosterpad/shell/frm_edt_main.h"
#include "rosterpad/shell/invigilator_model.h"
#include "rosterpad/shell/ui_text.h"
#include "ui_common/gbk_limit.h"
#include "ui_common/packed_picture.h"

namespace orvane::rosterpad {

namespace {

template <typename W>
W* named(W* w, const char* name) {
    // Object names are what later lookups by name rely on, as `findChild` does in `buildCover`;
    // the pointer comes back with its own type, so the call can wrap a `new` expression directly.
    w->setObjectName(QString::fromLatin1(name));
    return w;
}

// Passing no hint leaves the button without a tooltip; the caption and any hint both go through
// `uiText`.
QPushButton* button(const char* name, const char* caption, QWidget* parent,
                    const char* hint = nullptr) {
    auto* b = named(new QPushButton(uiText(caption), parent), name);
    if (hint) b->setToolTip(uiText(hint));
    b->setCursor(Qt::PointingHandCursor);
    return b;
}

// Labels show their text as it is: a file name or a school name such as
// "<h1>X" is not markup.
QLabel* label(const char* text, QWidget* parent, const char* name = nullptr) {
    auto* l = new QLabel(uiText(text), parent);
    l->setTextFormat(Qt::PlainText);
    // Unnamed labels keep an empty object name, so they cannot be reached by a lookup by name.
    if (name) l->setObjectName(QString::fromLatin1(name));
    return l;
}

// The title goes through `uiText`; the object name is set only when one is given.
QGroupBox* group(const char* title, QWidget* parent, const char* name = nullptr) {
    auto* g = new QGroupBox(uiText(title), parent);
    if (name) g->setObjectName(QString::fromLatin1(name));
    return g;
}

// A small toolbar picture: a rounded tile with a glyph.
QIcon toolIcon(const QString& glyph, QColor colour) {
    // The pixmap starts transparent so the corners outside the rounded tile stay see-through; the
    // tile is inset by one pixel (22 by 22 at 1,1) with a 5-pixel corner radius.
    QPixmap pm(24, 24);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    // No pen while the tile is filled, so it has no outline; the pen is set again below because
    // `drawText` paints with the pen, not the brush.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xe4, 0xec, 0xf4));
    p.drawRoundedRect(QRectF(1, 1, 22, 22), 5, 5);
    QFont f(QStringLiteral("Noto Sans CJK SC"));
    f.setPixelSize(14);
    f.setBold(true);
    p.setFont(f);
    p.setPen(colour);
    // The glyph is centred over the full 24 by 24 square, not the inset tile; only the glyph
    // colour differs from button to button.
    p.drawText(QRect(0, 0, 24, 24), Qt::AlignCenter, glyph);
    return QIcon(pm);
}

// Icons are made at 24 pixels, matching the toolbar icon size set in `buildTableArea`, so they are
// not scaled.
QToolButton* toolButton(const char* name, const char* text, const char* hint, const QString& glyph,
                        QColor colour, QWidget* parent) {
    auto* b = named(new QToolButton(parent), name);
    b->setText(uiText(text));
    b->setToolTip(uiText(hint));
    b->setIcon(toolIcon(glyph, colour));
    b->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    b->setAutoRaise(true);
    // Every tool button made here starts disabled.
    b->setEnabled(false);
    return b;
}

// The action starts disabled and is returned so a caller can keep and connect it; callers that
// drop the result can still reach it through its object name.
QAction* menuItem(QMenu* menu, const char* name, const char* text) {
    auto* a = menu->addAction(uiText(text));
    a->setObjectName(QString::fromLatin1(name));
    a->setEnabled(false);
    return a;
}

}  // namespace

// The page has a fixed 592 by 322 size, and the background label covers all of it at the origin.
QWidget* TFrmEdtMain::buildCover() {
    auto* page = named(new QWidget, "RzSht_EdtCover");
    page->setFixedSize(592, 322);
    // Created before the buttons, so later siblings are stacked above it and stay visible and
    // clickable.
    auto* bg = named(new QLabel(page), "aoiAoi_Cover_Bg");
    bg->setPixmap(ui::loadPicture(QStringLiteral(":/ui/cover_bg")));
    bg->setGeometry(0, 0, 592, 322);

    // `left` is the x position; every button sits at y 112, and the table spaces them 95 pixels
    // apart (84, 179, 274, 369, 464).
    struct Btn {
        const char* name;
        const char* picture;
        int left;
        const char* hint;
    };
    const Btn buttons[] = {{"RzBmpBtn_New", "new", 84, "新建一个监考文件"},
                           {"RzBmpBtn_Open", "open", 179, "打开监考文件 (*.jk)"},
                           {"RzBmpBtn_Demo", "demo", 274, "演示文件"},
                           {"RzBmpBtn_Help", "help", 369, "使用说明"},
                           {"RzBmpBtn_Quit", "quit", 464, "退出程序"}};
    for (const Btn& b : buttons) {
        // The picture resource is `:/ui/btn_` plus the table's picture name, e.g. `:/ui/btn_new`
        // for the first entry.
        auto* pb =
            named(new PictureButton(QStringLiteral(":/ui/btn_") + QLatin1String(b.picture), page),
                  b.name);
        pb->move(b.left, 112);
        pb->setToolTip(uiText(b.hint));
        // Hovering the demo button shows the demo panel, and hovering any other cover button hides
        // it again; the flag is captured by value, so each lambda keeps its own button's answer.
        const bool isDemo = QLatin1String(b.name) == QLatin1String("RzBmpBtn_Demo");
        connect(pb, &PictureButton::pointerEntered, this, [this, isDemo] {
            // `RzPnl_Demo` is assigned only further down, but the lambda runs on later pointer
            // events, after this method has returned and set it.
            RzPnl_Demo->setVisible(isDemo);
            if (isDemo) RzPnl_Demo->raise();
        });
    }
    // These lookups depend on the names in the table above; a renamed entry would find nothing,
    // and that button would be left unconnected.
    connect(page->findChild<PictureButton*>("RzBmpBtn_New"), &QAbstractButton::clicked, this,
            &TFrmEdtMain::RzBmpBtn_NewClick);
    connect(page->findChild<PictureButton*>("RzBmpBtn_Open"), &QAbstractButton::clicked, this,
            &TFrmEdtMain::RzBmpBtn_OpenClick);
    // Clicking the demo button opens the same panel that hovering it does, and raises it above its
    // siblings.
    connect(page->findChild<PictureButton*>("RzBmpBtn_Demo"), &QAbstractButton::clicked, this,
            [this] {
                RzPnl_Demo->show();
                RzPnl_Demo->raise();
            });
    connect(page->findChild<PictureButton*>("RzBmpBtn_Help"), &QAbstractButton::clicked, this,
            &TFrmEdtMain::RzBmpBtn_HelpClick);
    connect(page->findChild<PictureButton*>("RzBmpBtn_Quit"), &QAbstractButton::clicked, this,
            &TFrmEdtMain::RzBmpBtn_QuitClick);

    // Placed under the row of buttons (y 206, below the buttons at y 112) and created after them,
    // so it stacks above them where they overlap.
    RzPnl_Demo = named(new GradientPanel(page), "RzPnl_Demo");
    RzPnl_Demo->setGeometry(246, 206, 191, 104);
    struct Item {
        const char* name;
        const char* caption;
        int top;
        DemoKind kind;
    };
    // Items sit about 25 pixels apart (tops 2, 28, 53, 78) inside the 104-pixel-high panel; each
    // item carries the demo kind passed to `openDemo`.
    const Item items[] = {{"RzPnl_Demo_KT", " 卡通系列 (30组)", 2, DemoKind::KT},
                          {"RzPnl_Demo_SG", " 三国系列 (40组)", 28, DemoKind::SG},
                          {"RzPnl_Demo_WX", "  武侠系列 (60组)", 53, DemoKind::WX},
                          {"RzPnl_Demo_HL", "  红楼系列 (120组)", 78, DemoKind::HL}};
    for (const Item& it : items) {
        auto* item = named(new DemoItem(QString::fromUtf8(it.caption), RzPnl_Demo), it.name);
        item->move(7, it.top);
        const DemoKind kind = it.kind;
        // The kind is copied into a local before capture, so each item's lambda opens its own
        // demo.
        connect(item, &DemoItem::clicked, this, [this, kind] { openDemo(kind); });
    }
    // Hidden at start; only the demo button's hover or click shows it.
    RzPnl_Demo->hide();
    return page;
}

QWidget* TFrmEdtMain::buildBanner() {
    // Built without a parent; the page's layout in `buildMainPage` adopts it.
    auto* banner =
        named(new PicturePanel(QStringLiteral(":/ui/banner.png"), nullptr), "RzPnl_Main_Banner");
    banner->setFixedHeight(80);
    struct Field {
        const char* caption;
        const char* name;
        int left, top, width, maxBytes;
        const char* hint;
        // Points at the member that should receive the created edit, so the loop can fill
        // `sEdit_KsMc`, `sEdit_Zk` and `sEdit_Fzk` in one pass.
        QLineEdit** edit;
    };
    // Each byte limit is twice the character count in its hint, e.g. 50 bytes for 25 Chinese
    // characters, since GBK stores such a character in two bytes.
    const Field fields[] = {
        {"考试名称：", "sEdit_KsMc", 134, 16, 366, 50, "必填.  最大25个汉字字符宽度", &sEdit_KsMc},
        {"主考：", "sEdit_Zk", 134, 46, 92, 12, "选填.  最大6个汉字字符宽度", &sEdit_Zk},
        {"副主考：", "sEdit_Fzk", 295, 46, 204, 30, "选填.  最大15个汉字字符宽度", &sEdit_Fzk},
    };
    QFont captionFont(QStringLiteral("Noto Sans CJK SC"));
    captionFont.setPixelSize(14);
    captionFont.setBold(true);
    for (const Field& f : fields) {
        auto* edit = named(new QLineEdit(banner), f.name);
        edit->setGeometry(f.left, f.top, f.width, 24);
        edit->setToolTip(uiText(f.hint));
        // The limit is counted in GBK bytes, so a line of ASCII letters can hold twice as many
        // characters as a line of Chinese ones.
        ui::limitGbkBytes(edit, f.maxBytes);
        *f.edit = edit;
        auto* cap = new QLabel(uiText(f.caption), banner);
        cap->setFont(captionFont);
        cap->setStyleSheet(QStringLiteral("color: white;"));
        cap->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        // Exactly as wide as its text, ending just before its edit: a caption
        // over the edit to its left would take that edit's clicks.
        const int width = QFontMetrics(captionFont).horizontalAdvance(cap->text()) + 2;
        // The caption ends 4 pixels left of its edit; for the deputy field at x 295, a text
        // measuring 56 pixels gives width 58 and x 233, ending at 291, clear of the chief's edit,
        // which spans 134 to 226.
        cap->setGeometry(f.left - 4 - width, f.top, width, 24);
    }
    // Only the exam-name edit gets the window's event filter; the other two banner edits get none
    // here.
    sEdit_KsMc->installEventFilter(this);
    // All three banner edits share one change handler; the lambda drops the new text, so the
    // handler must read the edits itself.
    for (QLineEdit* e : {sEdit_KsMc, sEdit_Zk, sEdit_Fzk}) {
        connect(e, &QLineEdit::textChanged, this, [this] { sEdit_KsMcChange(); });
    }
    return banner;
}

// The area stacks the toolbar above a row holding the fixed-width table and a side column of
// statistics and search.
QWidget* TFrmEdtMain::buildTableArea() {
    auto* area = new QWidget;
    auto* v = new QVBoxLayout(area);
    v->setContentsMargins(0, 0, 0, 0);
    v->setSpacing(0);

    auto* bar = named(new QToolBar(area), "TsTlBr_Jk");
    bar->setFixedHeight(45);
    bar->setIconSize(QSize(24, 24));
    // All nine tool buttons start disabled through `toolButton`.
    Sb_Undo = toolButton("Sb_Undo", "撤销", "撤销  刚才的操作", QStringLiteral("↶"),
                         QColor(0x1d, 0x5a, 0x8e), bar);
    Sb_Redo = toolButton("Sb_Redo", "恢复", "恢复  刚才撤销的操作", QStringLiteral("↷"),
                         QColor(0x1d, 0x5a, 0x8e), bar);
    Sb_Cut = toolButton("Sb_Cut", "剪切", "剪切  选定的文本或单元格", QStringLiteral("✂"),
                        QColor(0x44, 0x55, 0x66), bar);
    Sb_Copy = toolButton("Sb_Copy", "复制", "复制  选定的文本或单元格", QStringLiteral("⧉"),
                         QColor(0x44, 0x55, 0x66), bar);
    Sb_Paste = toolButton("Sb_Paste", "粘贴", "粘贴  把剪贴板中的文本或单元格粘贴到当前位置",
                          QStringLiteral("▤"), QColor(0x44, 0x55, 0x66), bar);
    // The male and female glyph colours here match the colours of the statistics labels further
    // down.
    Sb_Man = toolButton("Sb_Man", "男", "男  选定区域中的监考教师标注为男监考员",
                        QStringLiteral("♂"), QColor(0, 0, 255), bar);
    Sb_Woman = toolButton("Sb_Woman", "女", "女  选定区域中的监考教师标注为女监考员",
                          QStringLiteral("♀"), QColor(255, 53, 7), bar);
    Sb_People = toolButton("Sb_People", "不标明", "不标明性别  选定区域中的监考教师不标注性别信息",
                           QStringLiteral("?"), QColor(0, 0, 0), bar);
    Sb_Clear = toolButton("Sb_Clear", "清空", "清空  清空选定的单元格", QStringLiteral("✕"),
                          QColor(0xa0, 0x30, 0x30), bar);
    // The order of `addWidget` calls is the toolbar order; the separators split undo/redo,
    // clipboard, sex marks and clear.
    bar->addWidget(Sb_Undo);
    bar->addWidget(Sb_Redo);
    bar->addSeparator();
    bar->addWidget(Sb_Cut);
    bar->addWidget(Sb_Copy);
    bar->addWidget(Sb_Paste);
    bar->addSeparator();
    bar->addWidget(Sb_Man);
    bar->addWidget(Sb_Woman);
    bar->addWidget(Sb_People);
    bar->addSeparator();
    bar->addWidget(Sb_Clear);
    connect(Sb_Undo, &QToolButton::clicked, this, &TFrmEdtMain::Sb_UndoClick);
    connect(Sb_Redo, &QToolButton::clicked, this, &TFrmEdtMain::Sb_RedoClick);
    connect(Sb_Cut, &QToolButton::clicked, this, &TFrmEdtMain::Sb_CutClick);
    connect(Sb_Copy, &QToolButton::clicked, this, &TFrmEdtMain::Sb_CopyClick);
    connect(Sb_Paste, &QToolButton::clicked, this, &TFrmEdtMain::Sb_PasteClick);
    connect(Sb_Clear, &QToolButton::clicked, this, &TFrmEdtMain::Sb_ClearClick);
    v->addWidget(bar);

    auto* body = new QWidget(area);
    auto* h = new QHBoxLayout(body);
    h->setContentsMargins(4, 4, 4, 4);
    h->setSpacing(8);

    AdGrd_1 = named(new QTableView(body), "AdGrd_1");
    // The model is given the window's document and is parented to the window, so it lives as long
    // as the window.
    model_ = new InvigilatorModel(&doc_, this);
    AdGrd_1->setModel(model_);
    // Teacher names typed into cells are held to `kTeacherNameMaxBytes` by the delegate, which the
    // table owns.
    AdGrd_1->setItemDelegate(
        new ByteLimitDelegate(static_cast<int>(kTeacherNameMaxBytes), AdGrd_1));
    QFont cellFont(QStringLiteral("宋体"));
    cellFont.setPixelSize(15);
    AdGrd_1->setFont(cellFont);
    AdGrd_1->verticalHeader()->hide();
    // Rows have a fixed height of `kRowHeight`; the header is two pixels taller.
    AdGrd_1->verticalHeader()->setDefaultSectionSize(kRowHeight);
    AdGrd_1->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    AdGrd_1->horizontalHeader()->setFixedHeight(kRowHeight + 2);
    AdGrd_1->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    AdGrd_1->horizontalHeader()->setHighlightSections(false);
    AdGrd_1->horizontalHeader()->setStyleSheet(QStringLiteral(
        "QHeaderView::section { background: #e8eef4; color: navy; font-weight: bold;"
        " border: 0; border-right: 1px solid #c5d3e0; border-bottom: 1px solid #c5d3e0; }"));
    // The loop sets the first four columns, while the fixed width below sums every entry of
    // `kColumnWidths`.
    for (int c = 0; c < 4; ++c) AdGrd_1->setColumnWidth(c, kColumnWidths[c]);
    // `ContiguousSelection` keeps a mouse or shift selection to one rectangular block.
    AdGrd_1->setSelectionMode(QAbstractItemView::ContiguousSelection);
    // With `AnyKeyPressed`, typing on a selected cell starts editing it straight away.
    AdGrd_1->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                             QAbstractItemView::AnyKeyPressed);
    // The vertical scroll bar is always shown so its width is always taken, which the fixed width
    // below counts on; horizontal scrolling is off because the width fits the columns.
    AdGrd_1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    AdGrd_1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    AdGrd_1->setStyleSheet(
        QStringLiteral("QTableView { gridline-color: #c5d3e0; "
                       "selection-background-color: #cfe3f5; }"));
    const int columnsWidth = std::accumulate(std::begin(kColumnWidths), std::end(kColumnWidths), 0);
    // For example, columns summing to 400 and a scroll bar hint of 16 give a fixed width of 420.
    AdGrd_1->setFixedWidth(columnsWidth + AdGrd_1->verticalScrollBar()->sizeHint().width() + 4);
    // Mouse events on cells arrive at the viewport, not the view, so the filter is installed
    // there.
    AdGrd_1->viewport()->installEventFilter(this);
    // Right-clicks emit `customContextMenuRequested` instead of a default menu; the connection
    // below shows `Pm_Table`.
    AdGrd_1->setContextMenuPolicy(Qt::CustomContextMenu);

    // Every item in this menu starts disabled and none is connected here; the items are reached
    // through their object names.
    Pm_Table = named(new QMenu(AdGrd_1), "Pm_Table");
    menuItem(Pm_Table, "Mni_Woman", "标为 女教师(红色)");
    menuItem(Pm_Table, "Mni_Man", "标为 男教师(蓝色)");
    menuItem(Pm_Table, "Mni_People", "标为 不明性别(黑色)");
    Pm_Table->addSeparator();
    QMenu* move = Pm_Table->addMenu(uiText("移动"));
    move->setObjectName(QStringLiteral("Mni_Move"));
    menuItem(move, "Mni_Up", "↑向上");
    menuItem(move, "Mni_Down", "↓向下");
    menuItem(move, "Mni_Left", "←向左");
    menuItem(move, "Mni_Right", "向右→");
    Pm_Table->addSeparator();
    menuItem(Pm_Table, "Mni_Cut", "剪切 (Ctrl+X)");
    menuItem(Pm_Table, "Mni_Copy", "复制 (Ctrl+C)");
    menuItem(Pm_Table, "Mni_Paste", "粘贴 (Ctrl+V)");
    Pm_Table->addSeparator();
    menuItem(Pm_Table, "Mni_Clear", "清除单元格内容 (Del)");
    // For a scroll area, the requested position is in viewport coordinates, so it is mapped to
    // global through the viewport.
    connect(AdGrd_1, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& pos) { Pm_Table->popup(AdGrd_1->viewport()->mapToGlobal(pos)); });
    h->addWidget(AdGrd_1);

    auto* side = new QWidget(body);
    auto* sv = new QVBoxLayout(side);
    sv->setContentsMargins(0, 0, 0, 0);
    sv->setSpacing(10);

    // Two blocks of four labels, one for each school: a bold total, then male (blue), female (the
    // same red as `Sb_Woman`) and unmarked; all start empty.
    Rzgb_Info = group("监考员输入统计", side, "Rzgb_Info");
    auto* info = new QVBoxLayout(Rzgb_Info);
    RzLbl_Jx = label("", Rzgb_Info, "RzLbl_Jx");
    RzLbl_JxMan = label("", Rzgb_Info, "RzLbl_JxMan");
    RzLbl_JxWoman = label("", Rzgb_Info, "RzLbl_JxWoman");
    RzLbl_Jx_Un = label("", Rzgb_Info, "RzLbl_Jx_Un");
    RzLbl_Yx = label("", Rzgb_Info, "RzLbl_Yx");
    RzLbl_Yx_Man = label("", Rzgb_Info, "RzLbl_Yx_Man");
    RzLbl_Yx_Woman = label("", Rzgb_Info, "RzLbl_Yx_Woman");
    RzLbl_Yx_Un = label("", Rzgb_Info, "RzLbl_Yx_Un");
    for (QLabel* l : {RzLbl_Jx, RzLbl_JxMan, RzLbl_JxWoman, RzLbl_Jx_Un}) info->addWidget(l);
    info->addSpacing(8);
    for (QLabel* l : {RzLbl_Yx, RzLbl_Yx_Man, RzLbl_Yx_Woman, RzLbl_Yx_Un}) info->addWidget(l);
    RzLbl_Jx->setStyleSheet(QStringLiteral("font-weight: bold;"));
    RzLbl_Yx->setStyleSheet(QStringLiteral("font-weight: bold;"));
    RzLbl_JxMan->setStyleSheet(QStringLiteral("color: blue;"));
    RzLbl_Yx_Man->setStyleSheet(QStringLiteral("color: blue;"));
    RzLbl_JxWoman->setStyleSheet(QStringLiteral("color: rgb(255,53,7);"));
    RzLbl_Yx_Woman->setStyleSheet(QStringLiteral("color: rgb(255,53,7);"));
    sv->addWidget(Rzgb_Info);

    Rzgb_Serch = group("监考员搜索", side, "Rzgb_Serch");
    auto* search = new QGridLayout(Rzgb_Serch);
    search->addWidget(label("姓或名:", Rzgb_Serch), 0, 0);
    RzEdt_Serch = named(new QLineEdit(Rzgb_Serch), "RzEdt_Serch");
    // Search text is capped at 14 characters; the clear button starts disabled.
    RzEdt_Serch->setMaxLength(14);
    RzEdt_Serch->setToolTip(uiText("支持全文模糊查找,无需全部输入"));
    search->addWidget(RzEdt_Serch, 0, 1);
    sBtBtn_Seach_Clear = button("sBtBtn_Seach_Clear", "×", Rzgb_Serch, "清除 搜索的关键字");
    sBtBtn_Seach_Clear->setFixedWidth(26);
    sBtBtn_Seach_Clear->setEnabled(false);
    search->addWidget(sBtBtn_Seach_Clear, 0, 2);
    // The up and down search buttons each span two grid columns and are not connected here.
    search->addWidget(button("sBtBtn_Serch_Up", "向上搜索", Rzgb_Serch, "自底向上搜索"), 1, 0, 1,
                      2);
    search->addWidget(button("sBtBtn_Serch_Down", "向下搜索", Rzgb_Serch, "自顶向下搜索"), 2, 0, 1,
                      2);
    sv->addWidget(Rzgb_Serch);

    // Hidden at start, as a red bold notice under the search group.
    zdyKcNotice_ =
        label("在自定义考场序号期间,\r\n监考员表格暂不能编辑.", side, "RzLbl_ZdyKc_Notice");
    zdyKcNotice_->setStyleSheet(QStringLiteral("color: red; font-weight: bold;"));
    zdyKcNotice_->hide();
    sv->addWidget(zdyKcNotice_);
    // The stretch keeps the groups packed at the top of the side column.
    sv->addStretch(1);
    // Stretch factor 1 gives the side column the width the fixed-width table leaves over.
    h->addWidget(side, 1);
    v->addWidget(body, 1);
    return area;
}

// The box is named `RzPnl_<panel>_Help`, e.g. `RzPnl_3_Help` for panel 3; it has no parent until
// the caller adds it to a layout.
QGroupBox* TFrmEdtMain::helpBox(int panel, const char* text, const char* labelName) {
    const QByteArray name = "RzPnl_" + QByteArray::number(panel) + "_Help";
    auto* box = new QGroupBox(uiText("本栏简明帮助:"));
    box->setObjectName(QString::fromLatin1(name));
    auto* l = new QVBoxLayout(box);
    auto* t = label(text, box, labelName);
    t->setWordWrap(true);
    t->setStyleSheet(QStringLiteral("color: #35506b; font-size: 11px;"));
    l->addWidget(t);
    // Each help box is kept in `helpBoxes_` in build order, so `buildRightPages` stores them as
    // panels 1 to 5.
    helpBoxes_.push_back(box);
    return box;
}

QWidget* TFrmEdtMain::buildPanelCounts() {
    auto* panel = new QWidget;
    auto* v = new QVBoxLayout(panel);

    auto* rooms = group("考场数", panel);
    auto* rg = new QGridLayout(rooms);
    rg->addWidget(label("正规考场数:", rooms), 0, 0);
    AdSpinEdt_Kcs = named(new QSpinBox(rooms), "AdSpinEdt_Kcs");
    // The regular room count is held between `kMinRooms` and `kMaxRooms`; the backup count runs
    // from 0 and starts disabled.
    AdSpinEdt_Kcs->setRange(kMinRooms, kMaxRooms);
    AdSpinEdt_Kcs->setToolTip(uiText("上下方向键 或 翻页键  进行选择"));
    rg->addWidget(AdSpinEdt_Kcs, 0, 1);
    AdOfCk_ByKc = named(new QCheckBox(uiText("备用考场"), rooms), "AdOfCk_ByKc");
    AdOfCk_ByKc->setToolTip(uiText("为应对考生的特殊情况, 而预备的考场"));
    rg->addWidget(AdOfCk_ByKc, 1, 0);
    AdSpinEdt_ByKcs = named(new QSpinBox(rooms), "AdSpinEdt_ByKcs");
    AdSpinEdt_ByKcs->setRange(0, kMaxBackupRooms);
    AdSpinEdt_ByKcs->setEnabled(false);
    rg->addWidget(AdSpinEdt_ByKcs, 1, 1);
    v->addWidget(rooms);

    auto* groups = group("监考员组数", panel);
    auto* gg = new QGridLayout(groups);
    gg->addWidget(label("请输入组数:", groups), 0, 0);
    // No range is set here for the group count, so it keeps the default `QSpinBox` range of 0 to
    // 99 unless other code changes it.
    AdSpinEdt_JkZs = named(new QSpinBox(groups), "AdSpinEdt_JkZs");
    AdSpinEdt_JkZs->setToolTip(uiText("上下方向键 或 翻页键  进行选择"));
    gg->addWidget(AdSpinEdt_JkZs, 0, 1);
    gg->addWidget(label("(一个考场中的2名监考员为一组)", groups), 1, 0, 1, 2);
    v->addWidget(groups);

    for (QSpinBox* s : {AdSpinEdt_Kcs, AdSpinEdt_ByKcs, AdSpinEdt_JkZs}) {
        // Values change only by the arrows and the arrow and page keys.
        if (auto* text = s->findChild<QLineEdit*>()) text->setReadOnly(true);
        // The `if` skips a spin box that has no inner line edit; each of the three spin boxes gets
        // a minimum width of 70.
        s->setMinimumWidth(70);
    }

    RzLbl_1_Tip = label("", panel, "RzLbl_1_Tip");
    RzLbl_1_Tip->setStyleSheet(QStringLiteral("color: #1d5a8e;"));
    v->addWidget(RzLbl_1_Tip);
    auto* buttons = new QHBoxLayout;
    sBtBtn_1_Ok = button("sBtBtn_1_Ok", "确定", panel);
    sBtBtn_1_Cancel = button("sBtBtn_1_Cancel", "恢复", panel, "恢复到-->被改动之前的数值");
    // The confirm and restore buttons both start disabled.
    sBtBtn_1_Ok->setEnabled(false);
    sBtBtn_1_Cancel->setEnabled(false);
    buttons->addWidget(sBtBtn_1_Ok);
    buttons->addWidget(sBtBtn_1_Cancel);
    v->addLayout(buttons);
    v->addStretch(1);
    v->addWidget(
        helpBox(1,
                "1. 监考组数决定表格的行数.\r2. 监考组数=正规考场数+备用考场数+监考冗余组数.\r3. "
                "正规考场---正式设立的考场,有考场编号.\r4. "
                "备用考场---为应对考生可能出现的特殊情况而预设的备用考场.\r5. "
                "监考冗余组数---为应对监考员可能出现的特殊情况而多配置的监考组."));

    // `valueChanged` also fires when code calls `setValue`, so setting these boxes from code runs
    // the same handlers as the user does.
    connect(AdSpinEdt_Kcs, &QSpinBox::valueChanged, this, &TFrmEdtMain::AdSpinEdt_KcsChange);
    connect(AdSpinEdt_ByKcs, &QSpinBox::valueChanged, this, &TFrmEdtMain::AdSpinEdt_ByKcsChange);
    connect(AdSpinEdt_JkZs, &QSpinBox::valueChanged, this, &TFrmEdtMain::AdSpinEdt_JkZsChange);
    // `clicked` fires for user clicks and `click()`, but not for `setChecked`, so checking the box
    // from code does not run the handler.
    connect(AdOfCk_ByKc, &QCheckBox::clicked, this, &TFrmEdtMain::AdOfCk_ByKcClick);
    connect(sBtBtn_1_Ok, &QPushButton::clicked, this, &TFrmEdtMain::sBtBtn_1_OkClick);
    connect(sBtBtn_1_Cancel, &QPushButton::clicked, this, &TFrmEdtMain::sBtBtn_1_CancelClick);
    return panel;
}

QWidget* TFrmEdtMain::buildPanelNumbering() {
    auto* panel = new QWidget;
    auto* v = new QVBoxLayout(panel);

    auto* numbering = group("考场序号", panel);
    auto* ng = new QGridLayout(numbering);
    // Both radio buttons share the group box as parent, which makes them mutually exclusive; the
    // consecutive-number option starts checked.
    AdOfRb_KcQsXh = named(new QRadioButton(uiText("连续的数字序号"), numbering), "AdOfRb_KcQsXh");
    AdOfRb_ZdyKcXh =
        named(new QRadioButton(uiText("自定义考场序号或名称"), numbering), "AdOfRb_ZdyKcXh");
    AdOfRb_ZdyKcXh->setToolTip(uiText("如 文史001,园林设计 等非数字序列的考场"));
    AdOfRb_KcQsXh->setChecked(true);
    ng->addWidget(AdOfRb_KcQsXh, 0, 0, 1, 2);
    ng->addWidget(label("起始考场序号:", numbering), 1, 0);
    RzEdt_KcQsXh = named(new QLineEdit(numbering), "RzEdt_KcQsXh");
    // At most 9 characters, matching the tooltip's nine-digit limit; the window's event filter
    // also watches this edit.
    RzEdt_KcQsXh->setMaxLength(9);
    RzEdt_KcQsXh->setToolTip(uiText("请输入数值, 最大9位数"));
    RzEdt_KcQsXh->installEventFilter(this);
    ng->addWidget(RzEdt_KcQsXh, 1, 1);
    ng->addWidget(AdOfRb_ZdyKcXh, 2, 0, 1, 2);
    auto* nb = new QHBoxLayout;
    sBtBtn_ZdyKcXh = button("sBtBtn_ZdyKcXh", "编辑", numbering, "进入编辑界面");
    // The edit button for custom room names starts hidden.
    sBtBtn_ZdyKcXh->hide();
    sBtBtn_21_OK = button("sBtBtn_21_OK", "确定", numbering, "更新表格序号列");
    nb->addWidget(sBtBtn_ZdyKcXh);
    nb->addStretch(1);
    nb->addWidget(sBtBtn_21_OK);
    ng->addLayout(nb, 3, 0, 1, 2);
    v->addWidget(numbering);

    auto* schools = group("监考教师单位", panel);
    auto* sg = new QGridLayout(schools);
    sg->addWidget(label("甲校:", schools), 0, 0);
    RzEdt_JxName = named(new QLineEdit(schools), "RzEdt_JxName");
    RzEdt_JxName->setToolTip(uiText("请输入学校名称 (此学校的教师一般为监考员甲)"));
    sg->addWidget(RzEdt_JxName, 0, 1);
    sg->addWidget(label("乙校:", schools), 1, 0);
    RzEdt_YxName = named(new QLineEdit(schools), "RzEdt_YxName");
    RzEdt_YxName->setToolTip(uiText("请输入学校名称 (此学校的教师一般为监考员乙)"));
    sg->addWidget(RzEdt_YxName, 1, 1);
    // Both school names are held to `kSchoolNameMaxBytes` GBK bytes.
    ui::limitGbkBytes(RzEdt_JxName, static_cast<int>(kSchoolNameMaxBytes));
    ui::limitGbkBytes(RzEdt_YxName, static_cast<int>(kSchoolNameMaxBytes));
    sBtBtn_22_Ok = button("sBtBtn_22_Ok", "确定", schools, "更新表格标题行");
    sg->addWidget(sBtBtn_22_Ok, 2, 1, Qt::AlignRight);
    v->addWidget(schools);
    v->addStretch(1);
    v->addWidget(
        helpBox(2,
                "\r1.绝大多数考试都是连续的数字序号, 您只需\r  填写起始考场的序号即可.\r\r2."
                "特殊情况,如\"文史一,文史二,...\",您可选\r  \"自定义考场序号或名称\", "
                "点编辑按钮\r  在出现的界面中编辑,保存,  再确定即可."));

    // Both radio buttons go to the same handler, which has to check which one is now checked.
    connect(AdOfRb_KcQsXh, &QRadioButton::clicked, this, &TFrmEdtMain::AdOfRb_KcQsXhClick);
    connect(AdOfRb_ZdyKcXh, &QRadioButton::clicked, this, &TFrmEdtMain::AdOfRb_KcQsXhClick);
    connect(sBtBtn_21_OK, &QPushButton::clicked, this, &TFrmEdtMain::sBtBtn_21_OKClick);
    connect(sBtBtn_22_Ok, &QPushButton::clicked, this, &TFrmEdtMain::sBtBtn_22_OkClick);
    connect(sBtBtn_ZdyKcXh, &QPushButton::clicked, this, &TFrmEdtMain::sBtBtn_ZdyKcXhClick);
    return panel;
}

QWidget* TFrmEdtMain::buildPanelTeachers() {
    auto* panel = new QWidget;
    auto* v = new QVBoxLayout(panel);

    auto* spacing = group("姓名显示选项", panel);
    auto* sl = new QGridLayout(spacing);
    // Word wrap lets the long question fit the narrow panel.
    auto* q = label("为美观起见, 往往会在两字姓名的中间添加全角空格.  需要添加吗?", spacing);
    q->setWordWrap(true);
    sl->addWidget(q, 0, 0, 1, 2);
    sl->addWidget(button("sBtBtn_AddSpace", "添加", spacing), 1, 0);
    sl->addWidget(button("sBtBtn_NoAddSpace", "去除", spacing), 1, 1);
    v->addWidget(spacing);

    // The duplicate-check checkboxes are locals reached only through their object names; both
    // schools start checked.
    auto* find = group("检查重复输入或重名的教师", panel, "RzGbRzgb_32");
    auto* fl = new QGridLayout(find);
    auto* noSex = named(new QCheckBox(uiText("性别无关"), find), "AdOfCk_Find_NoSex");
    noSex->setToolTip(uiText("当前状态: 无论男女,只要有重名就报告"));
    auto* j = named(new QCheckBox(uiText("甲校"), find), "AdOfCk_Find_J");
    j->setToolTip(uiText("在甲校(表格第2列)内查找"));
    j->setChecked(true);
    auto* y = named(new QCheckBox(uiText("乙校"), find), "AdOfCk_Find_Y");
    y->setToolTip(uiText("在乙校(表格第3列)内查找"));
    y->setChecked(true);
    fl->addWidget(j, 0, 0);
    fl->addWidget(y, 0, 1);
    fl->addWidget(noSex, 1, 0);
    fl->addWidget(button("sBtBtn_Find", "查找", find), 1, 1);
    v->addWidget(find);

    auto* moves = group("调整位置", panel);
    auto* ml = new QGridLayout(moves);
    // The names and captions are parallel arrays in up, down, left, right order.
    const char* names[] = {"sBtBtn_Up", "sBtBtn_Down", "sBtBtn_Left", "sBtBtn_Right"};
    const char* captions[] = {"↑ 上移", "↓ 下移", "← 左移", "右移 →"};
    for (int i = 0; i < 4; ++i) {
        auto* b = button(names[i], captions[i], moves);
        b->setEnabled(false);
        // `i / 2` picks the row and `i % 2` the column, so Left (index 2) lands at row 1, column 0
        // in a 2 by 2 grid.
        ml->addWidget(b, i / 2, i % 2);
    }
    v->addWidget(moves);
    v->addStretch(1);
    v->addWidget(
        helpBox(3,
                "1.两字姓名中间添加或去除全角空格\r  既要智能又要为灵活留出余地,所以约定\r"
                "  如\"张三\"添加,\"张 三\"视为不必填加\r\r2.检查重名时的\"性别无关\"选项\r"
                "  当不勾选,无论男女,只要有重名就报告. \r  当勾选时,变为\"不同性别可以重名\","
                "\r  即若存在男女两个张三并不视为重名.",
                "RzLbl12"));
    return panel;
}

QWidget* TFrmEdtMain::buildPanelPairing() {
    auto* panel = new QWidget;
    auto* v = new QVBoxLayout(panel);

    // The three radio buttons share this group box as parent, so exactly one of them can be
    // checked; women-first starts checked.
    auto* sort = group("姓氏拼音排序 <光标所在列>", panel, "RzGb_41");
    auto* sl = new QGridLayout(sort);
    sl->addWidget(label("作用于:", sort, "RzLbl_Sort_41"), 0, 0, 1, 2);
    auto* w = named(new QRadioButton(uiText("女士前置"), sort), "AdOfRb_41_Woman");
    auto* m = named(new QRadioButton(uiText("男士前置"), sort), "AdOfRb_41_Man");
    auto* u = named(new QRadioButton(uiText("无关性别"), sort), "AdOfRb_41_Un");
    w->setChecked(true);
    sl->addWidget(w, 1, 0);
    sl->addWidget(m, 1, 1);
    sl->addWidget(u, 2, 0);
    auto* up = button("sBtBtn_Sort_PY_Up", "↑升序", sort);
    auto* down = button("sBtBtn_Sort_PY_Down", "降序↓", sort);
    sl->addWidget(up, 3, 0);
    sl->addWidget(down, 3, 1);
    // The list is typed as `QWidget*` explicitly because it mixes radio and push buttons, whose
    // common type cannot be deduced.
    for (QWidget* c : std::initializer_list<QWidget*>{w, m, u, up, down}) c->setEnabled(false);
    v->addWidget(sort);

    auto* random = group("随机智能排序", panel, "RzGb_43");
    auto* rl = new QGridLayout(random);
    // Same-sex and mixed are exclusive with each other, but not with the women/men pair below,
    // which sits in a widget of its own.
    auto* same = named(new QRadioButton(uiText("同性随机排序"), random), "AdOfRb_43_Same");
    auto* mix = named(new QRadioButton(uiText("异性随机搭配"), random), "AdOfRb_43_Mix");
    mix->setChecked(true);
    rl->addWidget(same, 0, 0);
    rl->addWidget(mix, 0, 1);
    auto* target = label("作用于:", random, "RzLbl_Sort_43");
    // The target label and the women/men choice start hidden, while the mixed-pairing note stays
    // visible, matching the default checked mixed option and the run button's caption.
    target->hide();
    rl->addWidget(target, 1, 0, 1, 2);
    auto* womanMan = named(new QWidget(random), "RzPnl_43_WomanMan");
    auto* wl = new QHBoxLayout(womanMan);
    wl->setContentsMargins(0, 0, 0, 0);
    auto* rw = named(new QRadioButton(uiText("女士前置"), womanMan), "AdOfRb_43_Woman");
    auto* rm = named(new QRadioButton(uiText("男士前置"), womanMan), "AdOfRb_43_Man");
    rw->setChecked(true);
    wl->addWidget(rw);
    wl->addWidget(rm);
    womanMan->hide();
    rl->addWidget(womanMan, 2, 0, 1, 2);
    auto* mixPanel = named(new QWidget(random), "RzPnl_43_Mix");
    auto* xl = new QVBoxLayout(mixPanel);
    xl->setContentsMargins(0, 0, 0, 0);
    xl->addWidget(label("甲校人员次序固定\r\n乙校人员随机搭配", mixPanel));
    rl->addWidget(mixPanel, 3, 0, 1, 2);
    auto* run = button("sBtBtn_Sort_SameOrMix", "异性随机搭配", random);
    rl->addWidget(run, 4, 0, 1, 2);
    for (QWidget* c : std::initializer_list<QWidget*>{same, mix, run}) c->setEnabled(false);
    v->addWidget(random);

    auto* memory = group("记忆功能--方便您尝试更多排布!", panel, "RzGb_44");
    auto* ml = new QGridLayout(memory);
    // Starts with the no-memory text; the restore button starts disabled.
    ml->addWidget(label("尚无记忆", memory, "RzLbl_Sort_44"), 0, 0, 1, 2);
    ml->addWidget(button("sBtBtn_Sort_Save", "存为记忆", memory, "记忆  当前表格的状态"), 1, 0);
    auto* load = button("sBtBtn_Sort_Load", "恢复记忆", memory, "将表格恢复到记忆状态");
    load->setEnabled(false);
    ml->addWidget(load, 1, 1);
    v->addWidget(memory);
    v->addStretch(1);
    v->addWidget(
        helpBox(4,
                "1.配伍 --- 将两所学校的各1位监考教师,\r  搭配成1个监考组.   需要注意: 这并\r"
                "  不是最终的监考顺序,而只是监考组配伍.\r\r2.本栏的选项可方便您灵活配伍."
                "请尽情尝试,\r会发现这些选项组合正与您的实际需求相通.\r\r3."
                "记忆和还原记忆功能,会使您的工作更惬意."));
    return panel;
}

QWidget* TFrmEdtMain::buildPanelSave() {
    auto* panel = new QWidget;
    auto* v = new QVBoxLayout(panel);

    auto* save = group("保存", panel);
    auto* sl = new QVBoxLayout(save);
    auto* bl = new QHBoxLayout;
    sBtBtn_Save = button("sBtBtn_Save", "保存", save);
    sBtBtn_SaveAs = button("sBtBtn_SaveAs", "另存为", save);
    // Save and Save As both start disabled.
    sBtBtn_Save->setEnabled(false);
    sBtBtn_SaveAs->setEnabled(false);
    bl->addWidget(sBtBtn_Save);
    bl->addWidget(sBtBtn_SaveAs);
    sl->addLayout(bl);
    LblSaveFileName = label("   当前的文件尚未保存！", save, "LblSaveFileName");
    LblSaveFileName->setAlignment(Qt::AlignCenter);
    LblSaveFileName->setWordWrap(true);
    LblSaveFileName->setCursor(Qt::PointingHandCursor);
    LblSaveFileName->setStyleSheet(QStringLiteral("color: navy;"));
    // The label has a hand cursor and the window's event filter, which is where its clicks are
    // handled.
    LblSaveFileName->installEventFilter(this);
    sl->addWidget(LblSaveFileName);
    RzPnl_SaveDetails = named(new QWidget(save), "RzPnl_SaveDetails");
    auto* dl = new QVBoxLayout(RzPnl_SaveDetails);
    dl->setContentsMargins(0, 0, 0, 0);
    auto* line = new QFrame(RzPnl_SaveDetails);
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    dl->addWidget(line);
    LblSaveTime = label("", RzPnl_SaveDetails, "LblSaveTime");
    LblSaveTime->setAlignment(Qt::AlignCenter);
    dl->addWidget(LblSaveTime);
    // The line and save-time label start hidden.
    RzPnl_SaveDetails->hide();
    sl->addWidget(RzPnl_SaveDetails);
    v->addWidget(save);
    connect(sBtBtn_Save, &QPushButton::clicked, this, &TFrmEdtMain::sBtBtn_SaveClick);
    connect(sBtBtn_SaveAs, &QPushButton::clicked, this, &TFrmEdtMain::sBtBtn_SaveAsClick);

    auto* exports = group("导出数据  <表格中的名单>", panel);
    auto* el = new QGridLayout(exports);
    // The four export buttons are not connected here.
    el->addWidget(button("sBtBtn_To_Txt", "到 记事本", exports), 0, 0);
    el->addWidget(button("sBtBtn_To_CSV", "到 CSV", exports, "Excel 可直接打开"), 0, 1);
    el->addWidget(button("sBtBtn_To_Html", "到 网页", exports, "有助于您发布到网站中"), 1, 0);
    el->addWidget(button("sBtBtn_To_Clip", "到 剪切板", exports), 1, 1);
    v->addWidget(exports);
    v->addStretch(1);
    v->addWidget(
        helpBox(5,
                "1. 保存,或另存为     方便您保存工作进度.\r2. 须是完整的内容保存后才能被公映端调用!"
                "\r   (考试名称/ 考场设置/ 监考人员无空缺)\r\r3. 导出功能\r   cvs格式可以被"
                "excel直接打开\r   网页文件方便您发布信息到学校的网站\r   当然,您也可以利用剪"
                "贴板拷贝,粘贴."));
    return panel;
}

// The page edits custom room names in a two-column table that starts with no rows.
QWidget* TFrmEdtMain::buildCustomNamesPage() {
    auto* page = named(new QWidget, "RzSht_ZdyKc");
    auto* v = new QVBoxLayout(page);
    auto* band = label("自定义考场序号或名称编辑中...", page);
    band->setAlignment(Qt::AlignCenter);
    band->setStyleSheet(QStringLiteral(
        "background: #1d5a8e; color: white; font-weight: bold; padding: 6px; border-radius: 4px;"));
    v->addWidget(band);

    AdGrd_ZdyKc = named(new QTableWidget(0, 2, page), "AdGrd_ZdyKc");
    AdGrd_ZdyKc->setHorizontalHeaderLabels({uiText("序号"), uiText("考场序号或名称")});
    AdGrd_ZdyKc->verticalHeader()->hide();
    AdGrd_ZdyKc->verticalHeader()->setDefaultSectionSize(kRowHeight);
    AdGrd_ZdyKc->setColumnWidth(0, 55);
    AdGrd_ZdyKc->setColumnWidth(1, 174);
    AdGrd_ZdyKc->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    AdGrd_ZdyKc->setSelectionMode(QAbstractItemView::ContiguousSelection);
    // Cell text is held to `kCustomRoomNameMaxBytes` bytes; the filter is installed on the table
    // itself, not its viewport.
    AdGrd_ZdyKc->setItemDelegate(
        new ByteLimitDelegate(static_cast<int>(kCustomRoomNameMaxBytes), AdGrd_ZdyKc));
    AdGrd_ZdyKc->setContextMenuPolicy(Qt::CustomContextMenu);
    AdGrd_ZdyKc->installEventFilter(this);
    v->addWidget(AdGrd_ZdyKc, 1);

    Pm_ZdyKc = named(new QMenu(AdGrd_ZdyKc), "Pm_ZdyKc");
    // The actions are kept as members and start disabled; cut, copy, paste and clear reuse the
    // main toolbar's handlers, so those handlers serve both tables.
    Mni_Zdy_Cut = menuItem(Pm_ZdyKc, "Mni_Zdy_Cut", "剪切 (Ctrl+X)");
    Mni_Zdy_Copy = menuItem(Pm_ZdyKc, "Mni_Zdy_Copy", "复制 (Ctrl+C)");
    Mni_Zdy_Paste = menuItem(Pm_ZdyKc, "Mni_Zdy_Paste", "粘贴 (Ctrl+V)");
    Mni_Zdy_Clear = menuItem(Pm_ZdyKc, "Mni_Zdy_Clear", "清除单元格内容 (Del)");
    Pm_ZdyKc->addSeparator();
    Mni_Zdy_Up = menuItem(Pm_ZdyKc, "Mni_Zdy_Up", "↑向上移动");
    Mni_Zdy_Down = menuItem(Pm_ZdyKc, "Mni_Zdy_Down", "↓向下移动");
    connect(Mni_Zdy_Cut, &QAction::triggered, this, &TFrmEdtMain::Sb_CutClick);
    connect(Mni_Zdy_Copy, &QAction::triggered, this, &TFrmEdtMain::Sb_CopyClick);
    connect(Mni_Zdy_Paste, &QAction::triggered, this, &TFrmEdtMain::Sb_PasteClick);
    connect(Mni_Zdy_Clear, &QAction::triggered, this, &TFrmEdtMain::Sb_ClearClick);
    connect(Mni_Zdy_Up, &QAction::triggered, this, &TFrmEdtMain::Mni_Zdy_UpClick);
    connect(Mni_Zdy_Down, &QAction::triggered, this, &TFrmEdtMain::Mni_Zdy_DownClick);
    connect(AdGrd_ZdyKc, &QWidget::customContextMenuRequested, this, [this](const QPoint& pos) {
        Pm_ZdyKc->popup(AdGrd_ZdyKc->viewport()->mapToGlobal(pos));
    });
    connect(AdGrd_ZdyKc, &QTableWidget::cellChanged, this, &TFrmEdtMain::AdGrd_ZdyKcCellChanged);
    connect(AdGrd_ZdyKc, &QTableWidget::itemSelectionChanged, this,
            &TFrmEdtMain::AdGrd_ZdyKcSelectionChanged);
    // Enter keeps the typed name and goes on to the row below, as in the main table.
    connect(AdGrd_ZdyKc->itemDelegate(), &QAbstractItemDelegate::closeEditor, this,
            [this](QWidget*, QAbstractItemDelegate::EndEditHint hint) {
                // Enter closes the editor with `SubmitModelCache`; Tab and Escape close it with
                // other hints, which are left alone.
                if (hint != QAbstractItemDelegate::SubmitModelCache) return;
                const int row = AdGrd_ZdyKc->currentRow();
                // The current cell moves one row down only if that row exists; with 5 rows,
                // leaving row 4 stays on row 4, and row -1 (no current cell) moves nothing.
                if (row >= 0 && row + 1 < AdGrd_ZdyKc->rowCount()) {
                    AdGrd_ZdyKc->setCurrentCell(row + 1, 1);
                }
            });

    auto* buttons = new QHBoxLayout;
    auto* save = button("sBtBtn_Save_ZdyKc", "保存", page);
    auto* cancel = button("sBtBtn_Cancel_ZdyKc", "取消", page, "不保存修改, 返回");
    buttons->addWidget(save);
    buttons->addWidget(cancel);
    v->addLayout(buttons);
    connect(save, &QPushButton::clicked, this, &TFrmEdtMain::sBtBtn_Save_ZdyKcClick);
    connect(cancel, &QPushButton::clicked, this, &TFrmEdtMain::sBtBtn_Cancel_ZdyKcClick);
    return page;
}

QWidget* TFrmEdtMain::buildFindPage() {
    auto* page = named(new QWidget, "RzSht_Find");
    auto* v = new QVBoxLayout(page);
    auto* box = group("重名的监考教师名单如下:", page, "RzGb1");
    auto* bl = new QVBoxLayout(box);
    auto* memo = named(new QPlainTextEdit(box), "RzMmo_Found");
    // The duplicate list is read-only and always shows its vertical scroll bar.
    memo->setReadOnly(true);
    memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    bl->addWidget(memo);
    v->addWidget(box, 1);
    auto* opts = new QGridLayout;
    // These options mirror the checkboxes in panel three under different object names; both
    // schools start checked.
    auto* j = named(new QCheckBox(uiText("甲校"), page), "AdOfCk_Found_J");
    j->setToolTip(uiText("在甲校(表格第2列)内查找"));
    j->setChecked(true);
    auto* y = named(new QCheckBox(uiText("乙校"), page), "AdOfCk_Found_Y");
    y->setToolTip(uiText("在乙校(表格第3列)内查找"));
    y->setChecked(true);
    auto* noSex = named(new QCheckBox(uiText("性别无关"), page), "AdOfCk_Found_NoSex");
    noSex->setToolTip(uiText("当前状态: 无论男女,只要有重名就报告"));
    opts->addWidget(j, 0, 0);
    opts->addWidget(y, 0, 1);
    opts->addWidget(noSex, 1, 0);
    opts->addWidget(button("sBtBtn_Found_Find", "查找", page), 1, 1);
    opts->addWidget(button("sBtBtn_Found_Return", "返回", page), 2, 0, 1, 2);
    v->addLayout(opts);
    return page;
}

// Tight margins so that a panel fits the height of a 768-pixel screen.
static QWidget* compact(QWidget* panel) {
    for (QLayout* l : panel->findChildren<QLayout*>()) {
        l->setContentsMargins(6, 4, 6, 4);
        l->setSpacing(4);
    }
    // The panel's own layout is also among the children found, so its margins must be overridden
    // after the loop; it ends with 4,2,4,2 margins and spacing 4.
    if (QLayout* top = panel->layout()) top->setContentsMargins(4, 2, 4, 2);
    return panel;
}

QWidget* TFrmEdtMain::buildRightPages() {
    RzPgCtl_Right = named(new QStackedWidget, "RzPgCtl_Right");
    // The right column has a fixed width of 258 pixels.
    RzPgCtl_Right->setFixedWidth(258);

    AdNb_Main = named(new QToolBox, "AdNb_Main");
    AdNb_Main->setStyleSheet(QStringLiteral(
        "QToolBox::tab { background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #2f7bbf, "
        "stop:1 #1d5a8e); color: white; font-weight: bold; border-radius: 3px; min-height: 28px; "
        "padding-left: 6px; }"
        "QToolBox::tab:selected { background: qlineargradient(x1:0, y1:0, x2:0, y2:1, "
        "stop:0 #f5c453, stop:1 #e9a91f); color: #23405c; }"));
    // Build order fixes the toolbox indexes 0 to 4 and the help box numbers 1 to 5.
    AdNb_Main->addItem(compact(buildPanelCounts()), uiText("一．　基本设置"));
    AdNb_Main->addItem(compact(buildPanelNumbering()), uiText("二．　考场序号与监考单位"));
    AdNb_Main->addItem(compact(buildPanelTeachers()), uiText("三．　监考教师名单编辑"));
    AdNb_Main->addItem(compact(buildPanelPairing()), uiText("四．　监考员配伍"));
    AdNb_Main->addItem(compact(buildPanelSave()), uiText("五．　保存与导出"));

    // Page indexes follow the order they are added: 0 the navigation toolbox (shown first), 1 the
    // custom-name editor, 2 the duplicate list.
    RzPgCtl_Right->addWidget(AdNb_Main);
    RzPgCtl_Right->addWidget(buildCustomNamesPage());
    RzPgCtl_Right->addWidget(buildFindPage());
    return RzPgCtl_Right;
}

QWidget* TFrmEdtMain::buildMainPage() {
    auto* page = named(new QWidget, "RzSht_EdtMain");
    auto* v = new QVBoxLayout(page);
    v->setContentsMargins(0, 0, 0, 0);
    v->setSpacing(0);
    // The banner sits on top; below it the table area takes the spare width and the right pages
    // keep their fixed width.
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
