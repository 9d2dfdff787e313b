// Building the table area: the toolbar with the table's commands, the table
// view with its popup menu, the statistics and the search box; and the steps
// the window asks of it when a document is made, read or changed elsewhere.

#include "rosterpad/shell/table_area.h"

#include <QAction>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QMenu>
#include <QPainter>
#include <QScrollBar>
#include <QTableView>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>
#include <iterator>
#include <numeric>

#include "rosterpad/shell/invigilator_model.h"
#include "rosterpad/shell/panel_parts.h"
#include "rosterpad/shell/side_boxes.h"

namespace orvane::rosterpad {

namespace {

// A small toolbar picture: a rounded tile with a glyph.
QIcon toolIcon(const QString& glyph, QColor colour) {
    // A 24 by 24 transparent picture: the tile is inset one pixel with corners of radius 5, and
    // the glyph is centred over the full square.
    QPixmap pm(24, 24);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xe4, 0xec, 0xf4));
    p.drawRoundedRect(QRectF(1, 1, 22, 22), 5, 5);
    // The font is asked for by family name; when it is not installed, Qt picks a substitute.
    QFont f(QStringLiteral("Noto Sans CJK SC"));
    f.setPixelSize(14);
    f.setBold(true);
    p.setFont(f);
    p.setPen(colour);
    p.drawText(QRect(0, 0, 24, 24), Qt::AlignCenter, glyph);
    return QIcon(pm);
}

// Used only for the three mark buttons, which have no QAction; each starts disabled until
// applyCommandStates enables it through marks_.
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
    // The four move commands pass no glyph and so get no icon; they show only in the popup's move
    // submenu.
    if (!glyph.isEmpty()) a->setIcon(toolIcon(glyph, colour));
    // Every command starts disabled; selection feedback and showUndoRedoStates switch them on.
    a->setEnabled(false);
    return a;
}

// A toolbar button that shows and runs the command.
QToolButton* toolButton(const char* name, QAction* command, QWidget* parent) {
    auto* b = named(new QToolButton(parent), name);
    // With the default action set, the button follows the command's text, icon and enabled state,
    // so enabling a command also enables its button.
    b->setDefaultAction(command);
    b->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    b->setAutoRaise(true);
    return b;
}

}  // namespace

TableArea::TableArea(ExamDocument& doc, ui::Prompter& prompter, ui::Clipboard& clipboard,
                     QWidget* parent)
    : QWidget(parent), doc_(doc), prompter_(prompter), clipboard_(clipboard) {
    auto* v = new QVBoxLayout(this);
    v->setContentsMargins(0, 0, 0, 0);
    v->setSpacing(0);
    // createCommands must run before buildToolBar and buildMenu, which read commands_.
    // buildToolBar fills marks_, which buildMenu then indexes. buildTable creates model_, which
    // connectTable needs along with search_.
    createCommands();
    v->addWidget(buildToolBar());

    auto* body = new QWidget(this);
    auto* h = new QHBoxLayout(body);
    h->setContentsMargins(4, 4, 4, 4);
    h->setSpacing(8);
    view_ = named(new QTableView(body), "invigilatorTable");
    buildTable();
    buildMenu();
    h->addWidget(view_);

    auto* side = new QWidget(body);
    auto* sv = new QVBoxLayout(side);
    sv->setContentsMargins(0, 0, 0, 0);
    sv->setSpacing(10);
    statistics_ = new StatisticsBox(side);
    sv->addWidget(statistics_);
    search_ = new SearchBox(doc_, side);
    sv->addWidget(search_);
    lockedNotice_ =
        label("在自定义考场序号期间,\r\n监考员表格暂不能编辑.", side, "roomNamesNotice");
    lockedNotice_->setStyleSheet(QStringLiteral("color: red; font-weight: bold;"));
    // The notice stays hidden until handOver shows it.
    lockedNotice_->hide();
    sv->addWidget(lockedNotice_);
    sv->addStretch(1);
    // The view has a fixed width, so any extra width goes to the side column through its stretch
    // of 1.
    h->addWidget(side, 1);
    v->addWidget(body, 1);
    connectTable();
}

void TableArea::createCommands() {
    const QColor history(0x1d, 0x5a, 0x8e), clipboard(0x44, 0x55, 0x66);
    TableCommands& c = commands_;
    c.undo = commandAction(this, "undoAction", "撤销", "撤销", "撤销  刚才的操作",
                           QStringLiteral("↶"), history);
    c.redo = commandAction(this, "redoAction", "恢复", "恢复", "恢复  刚才撤销的操作",
                           QStringLiteral("↷"), history);
    c.cut = commandAction(this, "cutAction", "剪切 (Ctrl+X)", "剪切", "剪切  选定的文本或单元格",
                          QStringLiteral("✂"), clipboard);
    c.copy = commandAction(this, "copyAction", "复制 (Ctrl+C)", "复制", "复制  选定的文本或单元格",
                           QStringLiteral("⧉"), clipboard);
    c.paste = commandAction(this, "pasteAction", "粘贴 (Ctrl+V)", "粘贴",
                            "粘贴  把剪贴板中的文本或单元格粘贴到当前位置", QStringLiteral("▤"),
                            clipboard);
    c.clear =
        commandAction(this, "clearAction", "清除单元格内容 (Del)", "清空", "清空  清空选定的单元格",
                      QStringLiteral("✕"), QColor(0xa0, 0x30, 0x30));
    c.moveUp = commandAction(this, "moveUpAction", "↑向上", "↑ 上移", "");
    c.moveDown = commandAction(this, "moveDownAction", "↓向下", "↓ 下移", "");
    c.moveLeft = commandAction(this, "moveLeftAction", "←向左", "← 左移", "");
    c.moveRight = commandAction(this, "moveRightAction", "向右→", "右移 →", "");

    // Undo and redo mark the document modified whichever page serves them.
    connect(c.undo, &QAction::triggered, this, [this] {
        editTarget().undo();
        emit modified();
    });
    connect(c.redo, &QAction::triggered, this, [this] {
        editTarget().redo();
        emit modified();
    });
    connect(c.cut, &QAction::triggered, this, [this] { editTarget().cut(); });
    connect(c.copy, &QAction::triggered, this, [this] { editTarget().copy(); });
    connect(c.paste, &QAction::triggered, this, [this] { editTarget().paste(); });
    connect(c.clear, &QAction::triggered, this, [this] { editTarget().clear(); });
    const QAction* moves[] = {c.moveUp, c.moveDown, c.moveLeft, c.moveRight};
    // The index follows the order of moves: 0 up, 1 down, 2 left, 3 right. This is the same order
    // as the Move enum that moveTeachers switches on.
    for (int direction = 0; direction < 4; ++direction) {
        connect(moves[direction], &QAction::triggered, this,
                [this, direction] { moveTeachers(direction); });
    }
}

QWidget* TableArea::buildToolBar() {
    auto* bar = named(new QToolBar(this), "tableToolBar");
    bar->setFixedHeight(45);
    bar->setIconSize(QSize(24, 24));
    const TableCommands& c = commands_;
    bar->addWidget(toolButton("undoButton", c.undo, bar));
    bar->addWidget(toolButton("redoButton", c.redo, bar));
    bar->addSeparator();
    bar->addWidget(toolButton("cutButton", c.cut, bar));
    bar->addWidget(toolButton("copyButton", c.copy, bar));
    bar->addWidget(toolButton("pasteButton", c.paste, bar));
    bar->addSeparator();
    auto* markMale = toolButton("markMaleButton", "男", "男  选定区域中的监考教师标注为男监考员",
                                QStringLiteral("♂"), QColor(0, 0, 255), bar);
    auto* markFemale =
        toolButton("markFemaleButton", "女", "女  选定区域中的监考教师标注为女监考员",
                   QStringLiteral("♀"), QColor(255, 53, 7), bar);
    auto* unmark =
        toolButton("unmarkButton", "不标明", "不标明性别  选定区域中的监考教师不标注性别信息",
                   QStringLiteral("?"), QColor(0, 0, 0), bar);
    // The order Male, Female, Unmarked matters: buildMenu pairs its items by index and reorders
    // them by index. The items stay null until buildMenu fills them.
    marks_ = {{SexMark::Male, markMale, nullptr},
              {SexMark::Female, markFemale, nullptr},
              {SexMark::Unmarked, unmark, nullptr}};
    for (QToolButton* b : {markMale, markFemale, unmark}) bar->addWidget(b);
    bar->addSeparator();
    bar->addWidget(toolButton("clearButton", c.clear, bar));
    return bar;
}

void TableArea::buildTable() {
    // The model reads and writes the same document this area edits.
    model_ = new InvigilatorModel(&doc_, this);
    view_->setModel(model_);
    // A refused character's tip shows over the row's numbers, before its
    // teachers: below or beside the edited cell it would cover the cell a user
    // clicks next.
    view_->setItemDelegate(new ByteLimitDelegate(static_cast<int>(kTeacherNameMaxBytes), view_, 2));
    QFont cellFont(QStringLiteral("宋体"));
    cellFont.setPixelSize(15);
    view_->setFont(cellFont);
    view_->verticalHeader()->hide();
    view_->verticalHeader()->setDefaultSectionSize(kRowHeight);
    view_->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    view_->horizontalHeader()->setFixedHeight(kRowHeight + 2);
    view_->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    view_->horizontalHeader()->setHighlightSections(false);
    view_->horizontalHeader()->setStyleSheet(QStringLiteral(
        "QHeaderView::section { background: #e8eef4; color: navy; font-weight: bold;"
        " border: 0; border-right: 1px solid #c5d3e0; border-bottom: 1px solid #c5d3e0; }"));
    // kColumnWidths gives the widths of the four columns, in order.
    for (int c = 0; c < 4; ++c) view_->setColumnWidth(c, kColumnWidths[c]);
    view_->setSelectionMode(QAbstractItemView::ContiguousSelection);
    // Any key typed on a cell starts editing, as in a spreadsheet. eventFilter catches Del and the
    // Ctrl shortcuts first.
    view_->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                           QAbstractItemView::AnyKeyPressed);
    // With the vertical bar always shown, the fixed width below always leaves room for it, and the
    // columns never need a horizontal bar.
    view_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    view_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    view_->setStyleSheet(
        QStringLiteral("QTableView { gridline-color: #c5d3e0; "
                       "selection-background-color: #cfe3f5; }"));
    // Width = the sum of the column widths + the scroll bar's size hint + 4.
    const int columnsWidth = std::accumulate(std::begin(kColumnWidths), std::end(kColumnWidths), 0);
    view_->setFixedWidth(columnsWidth + view_->verticalScrollBar()->sizeHint().width() + 4);
    // Through this filter, eventFilter swallows clicks into the number and room columns.
    view_->viewport()->installEventFilter(this);
    // With a custom policy the view only emits the request, and buildMenu's handler pops up menu_.
    view_->setContextMenuPolicy(Qt::CustomContextMenu);
}

void TableArea::buildMenu() {
    menu_ = named(new QMenu(view_), "tableMenu");
    const std::pair<const char*, const char*> items[] = {{"markMaleItem", "标为 男教师(蓝色)"},
                                                         {"markFemaleItem", "标为 女教师(红色)"},
                                                         {"unmarkItem", "标为 不明性别(黑色)"}};
    // items[i] is paired with marks_[i], so items must stay in the Male, Female, Unmarked order.
    for (std::size_t i = 0; i < marks_.size(); ++i) {
        marks_[i].item = named(new QAction(uiText(items[i].second), menu_), items[i].first);
        marks_[i].item->setEnabled(false);
    }
    // The menu offers female first.
    menu_->addActions({marks_[1].item, marks_[0].item, marks_[2].item});
    menu_->addSeparator();
    QMenu* move = menu_->addMenu(uiText("移动"));
    move->setObjectName(QStringLiteral("moveMenu"));
    const TableCommands& c = commands_;
    move->addActions({c.moveUp, c.moveDown, c.moveLeft, c.moveRight});
    menu_->addSeparator();
    menu_->addActions({c.cut, c.copy, c.paste});
    menu_->addSeparator();
    menu_->addAction(c.clear);
    // For a scroll area the position comes in viewport coordinates, so it is mapped from the
    // viewport.
    connect(view_, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& pos) { menu_->popup(view_->viewport()->mapToGlobal(pos)); });
    // Paste is checked again each time the menu opens, since the clipboard can change while the
    // selection stays.
    connect(menu_, &QMenu::aboutToShow, this, &TableArea::refreshPasteState);
    for (const MarkCommand& m : marks_) {
        const SexMark mark = m.mark;
        // The button and the menu item run the same markSelection.
        connect(m.button, &QToolButton::clicked, this, [this, mark] { markSelection(mark); });
        connect(m.item, &QAction::triggered, this, [this, mark] { markSelection(mark); });
    }
}

// ---------------------------------------------------------------- the window's requests

void TableArea::startOver() {
    model_->refresh();
    search_->reset();
    // The lock is dropped here directly rather than through takeBack, so no feedback or undo
    // states are shown.
    otherPage_ = nullptr;
    lockedNotice_->hide();
    view_->setEnabled(true);
}

void TableArea::showFirstCell() {
    view_->scrollToTop();
    // Column 2 is the first teacher column, and table row 1 is model row 0.
    setCurrentCell(2, 1);
    showSelectionFeedback(table::singleCell(2, 1));
}

void TableArea::startLog() {
    // The first entry is a snapshot of the document with the current selection and top row, giving
    // undo a base.
    log_.clear();
    appendLogEntry();
}

void TableArea::resetStatistics() {
    statistics_->showZero();
}

void TableArea::refresh() {
    // The current cell is read before the refresh and put back after it. Model row r becomes table
    // row r + 1 for setCurrentCell.
    const QModelIndex current = view_->currentIndex();
    model_->refresh();
    if (current.isValid()) setCurrentCell(current.column(), current.row() + 1);
}

void TableArea::reload() {
    // Unlike refresh, reload does not restore the current cell.
    model_->refresh();
}

void TableArea::headerChanged() {
    model_->headerChanged();
}

std::optional<table::Cell> TableArea::currentCell() const {
    const QModelIndex current = view_->currentIndex();
    if (!current.isValid()) return std::nullopt;
    // Table rows count from 1 and model rows from 0; columns are the same in both.
    return table::Cell{current.column(), current.row() + 1};
}

void TableArea::setCurrentCell(int column, int row) {
    // Rows outside 1..rowCount are ignored; for example, row 0 or any row of an empty table does
    // nothing. ClearAndSelect leaves that cell as the only selection.
    if (row < 1 || row > doc_.rowCount()) return;
    view_->selectionModel()->setCurrentIndex(model_->index(row - 1, column),
                                             QItemSelectionModel::ClearAndSelect);
}

void TableArea::showSideBoxes(bool shown) {
    statistics_->setVisible(shown);
    search_->setVisible(shown);
}

bool TableArea::takeFocus() {
    // The view is disabled while a page holds the toolbar, and it may be hidden within the window.
    if (!view_->isEnabled() || !view_->isVisibleTo(window())) return false;
    view_->setFocus(Qt::OtherFocusReason);
    return true;
}

// The toolbar serves the page: its clipboard commands all on, the marks off,
// the table locked with a notice.
void TableArea::handOver(EditCommands& page) {
    // otherPage_ is set first, so selectionChanged and refreshPasteState then skip the table's
    // feedback and do not overwrite the enables below.
    otherPage_ = &page;
    for (QAction* a : {commands_.cut, commands_.copy, commands_.paste, commands_.clear})
        a->setEnabled(true);
    for (const MarkCommand& m : marks_) m.button->setEnabled(false);
    view_->setEnabled(false);
    lockedNotice_->show();
}

void TableArea::takeBack() {
    // otherPage_ is cleared before showFeedback, so the commands follow the table's selection
    // again. The undo and redo states come back from the table's own log.
    otherPage_ = nullptr;
    showFeedback();
    showUndoRedoStates();
    view_->setEnabled(true);
    view_->setFocus();
    lockedNotice_->hide();
}

EditCommands& TableArea::editTarget() {
    // Without a page, the commands go to this area's private EditCommands overrides.
    if (otherPage_) return *otherPage_;
    return *this;
}

}  // namespace orvane::rosterpad
