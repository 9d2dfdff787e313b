// Building the window: the main page with the banner, the table area and the
// right-hand pages with the five panels of the navigation bar.

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QStackedWidget>
#include <QToolBox>
#include <QVBoxLayout>

#include "rosterpad/shell/arrangement_tools.h"
#include "rosterpad/shell/counts_panel.h"
#include "rosterpad/shell/cover_widgets.h"
#include "rosterpad/shell/editor_window.h"
#include "rosterpad/shell/exam_banner.h"
#include "rosterpad/shell/export_commands.h"
#include "rosterpad/shell/numbering_panel.h"
#include "rosterpad/shell/pairing_panel.h"
#include "rosterpad/shell/panel_parts.h"
#include "rosterpad/shell/room_names_page.h"
#include "rosterpad/shell/save_commands.h"
#include "rosterpad/shell/save_panel.h"
#include "rosterpad/shell/table_area.h"
#include "rosterpad/shell/teachers_panel.h"
#include "rosterpad/shell/ui_text.h"
#include "ui_common/gbk_limit.h"
#include "ui_common/packed_picture.h"

namespace orvane::rosterpad {

// Every layout of the widget and of the widgets inside it, with tight margins.
static void compactLayouts(QWidget* widget) {
    // Walks the layout tree with an explicit stack: layouts nested inside a layout are pushed and
    // handled in this loop, while each widget held by an item gets its own layout tree compacted
    // by a recursive call, so every level ends with margins 6/4 and spacing 4.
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
    // This must come after compactLayouts, which has just given the top layout the looser 6/4
    // margins; only the panel's outermost layout is tightened further to 4/2.
    if (QLayout* top = panel->layout()) top->setContentsMargins(4, 2, 4, 2);
    return panel;
}

QWidget* EditorWindow::buildRightPages() {
    // The order of addWidget below fixes the page indices: 0 is the navigation bar, 1 the
    // room-name page, 2 the duplicates page; connectPanels switches pages by these numbers, so
    // adding a page in between would break it.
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
    // Each panel's help box is collected here so that the window can handle all of them together
    // rather than reaching into every panel.
    helpBoxes_.push_back(counts_->helpBox());
    connect(counts_, &CountsPanel::countsCommitted, this, &EditorWindow::onCountsCommitted);
    navigationBar_->addItem(compact(counts_), uiText("一．　基本设置"));
    numbering_ = new NumberingPanel;
    helpBoxes_.push_back(numbering_->helpBox());
    // The numbering kind goes into the document's settings as soon as it is clicked, with no OK
    // needed and without markModified being called.
    connect(numbering_, &NumberingPanel::numberingKindClicked, this,
            [this] { doc_.settings.consecutiveNumbering = numbering_->consecutive(); });
    connect(numbering_, &NumberingPanel::numberingOkClicked, this,
            &EditorWindow::onNumberingOkClicked);
    connect(numbering_, &NumberingPanel::schoolNamesOkClicked, this,
            &EditorWindow::onSchoolNamesOkClicked);
    connect(numbering_, &NumberingPanel::editRoomNamesClicked, this,
            &EditorWindow::onEditRoomNamesClicked);
    navigationBar_->addItem(compact(numbering_), uiText("二．　考场序号与监考单位"));
    // table_ must exist already: buildMainPage creates it before calling buildRightPages. The
    // teachers panel's four move buttons run the table's own move commands.
    const TableCommands& moves = table_->commands();
    teachers_ = new TeachersPanel(moves.moveUp, moves.moveDown, moves.moveLeft, moves.moveRight);
    helpBoxes_.push_back(teachers_->helpBox());
    navigationBar_->addItem(compact(teachers_), uiText("三．　监考教师名单编辑"));
    pairing_ = new PairingPanel;
    helpBoxes_.push_back(pairing_->helpBox());
    navigationBar_->addItem(compact(pairing_), uiText("四．　监考员配伍"));
    save_ = new SavePanel;
    helpBoxes_.push_back(save_->helpBox());
    navigationBar_->addItem(compact(save_), uiText("五．　保存与导出"));

    rightPages_->addWidget(navigationBar_);
    // The room-name page edits doc_ directly and reports its changes through modified, which goes
    // to markModified just as the table's edits do.
    roomNames_ =
        new RoomNamesPage(doc_, table_->commands(), services_.prompter, services_.clipboard);
    connect(roomNames_, &RoomNamesPage::modified, this, &EditorWindow::markModified);
    connect(roomNames_, &RoomNamesPage::closed, this, &EditorWindow::onRoomNamesClosed);
    rightPages_->addWidget(roomNames_);
    duplicates_ = new DuplicatesPage;
    rightPages_->addWidget(duplicates_);
    return rightPages_;
}

QWidget* EditorWindow::buildMainPage() {
    auto* page = named(new QWidget, "mainPage");
    auto* v = new QVBoxLayout(page);
    v->setContentsMargins(0, 0, 0, 0);
    v->setSpacing(0);
    banner_ = new ExamBanner;
    // Whenever any of the three names changes, all three are read back into doc_.settings. While
    // loading_ is set, the text comes from the document itself, so nothing is read back and the
    // document is not marked as modified.
    connect(banner_, &ExamBanner::edited, this, [this] {
        if (loading_) return;  // the edits are being filled from the document
        banner_->readSettings(doc_.settings);
        markModified();
    });
    v->addWidget(banner_);
    auto* h = new QHBoxLayout;
    h->setContentsMargins(0, 0, 0, 0);
    h->setSpacing(0);
    // Created before buildRightPages is called below, because that function reads
    // table_->commands().
    table_ = new TableArea(doc_, services_.prompter, services_.clipboard);
    connect(table_, &TableArea::modified, this, &EditorWindow::markModified);
    h->addWidget(table_, 1);
    h->addWidget(buildRightPages());
    v->addLayout(h, 1);
    return page;
}

// The panels' commands that other classes run: saving here, the exports and
// the arrangement tools in their own classes.
void EditorWindow::connectPanels() {
    // Needs banner_, save_, table_, teachers_, duplicates_ and pairing_, so it can run only after
    // buildMainPage. Each command object has this window as its QObject parent and is deleted
    // along with it.
    saves_ = new SaveCommands(doc_, *banner_, *save_,
                              {services_.prompter, services_.desktop, services_.clock}, this);
    // Before a save, the settings still being typed are committed so that the saved file holds
    // them.
    connect(saves_, &SaveCommands::aboutToSave, this, &EditorWindow::commitTypedSettings);
    exports_ = new ExportCommands(
        doc_, *banner_, *table_,
        {services_.prompter, services_.desktop, services_.clipboard, services_.sheetPreview}, this);
    connect(save_, &SavePanel::exportTextRequested, exports_, &ExportCommands::exportText);
    connect(save_, &SavePanel::exportCsvRequested, exports_, &ExportCommands::exportCsv);
    connect(save_, &SavePanel::exportWebPageRequested, exports_, &ExportCommands::exportWebPage);
    connect(save_, &SavePanel::exportClipboardRequested, exports_,
            &ExportCommands::exportToClipboard);
    connect(save_, &SavePanel::printRequested, exports_, &ExportCommands::print);
    connect(save_, &SavePanel::exportPdfRequested, exports_, &ExportCommands::exportPdf);
    tools_ = new ArrangementTools(doc_, *table_, {*teachers_, *duplicates_, *pairing_},
                                  {services_.prompter, services_.clock, services_.seeds}, this);
    // Index 2 is the duplicates page; leaving it returns to index 0, the navigation bar.
    connect(tools_, &ArrangementTools::duplicatesShown, this,
            [this] { rightPages_->setCurrentIndex(2); });
    connect(tools_, &ArrangementTools::duplicatesLeft, this, [this] {
        rightPages_->setCurrentIndex(0);
        table_->takeFocus();  // not a control of a panel that may be folded away
    });
}

}  // namespace orvane::rosterpad
