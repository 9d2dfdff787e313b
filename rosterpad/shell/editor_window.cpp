// The frame of the editor: creation, the page switches with the size lock,
// closing, New, Open and the settings panels.

#include "rosterpad/shell/editor_window.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFile>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QToolBox>

#include "rosterpad/document/jk_file.h"
#include "rosterpad/document/room_labels.h"
#include "rosterpad/document/save_rules.h"
#include "rosterpad/shell/arrangement_tools.h"
#include "rosterpad/shell/counts_panel.h"
#include "rosterpad/shell/cover_widgets.h"
#include "rosterpad/shell/exam_banner.h"
#include "rosterpad/shell/numbering_panel.h"
#include "rosterpad/shell/pairing_panel.h"
#include "rosterpad/shell/room_names_page.h"
#include "rosterpad/shell/save_commands.h"
#include "rosterpad/shell/save_panel.h"
#include "rosterpad/shell/table_area.h"
#include "rosterpad/shell/teachers_panel.h"
#include "rosterpad/shell/ui_text.h"
#include "ui_common/app_paths.h"
#include "ui_common/deferred_build.h"
#include "ui_common/desktop.h"
#include "ui_common/gbk_limit.h"
#include "ui_common/prompter.h"
#include "ui_common/qt_text.h"

// The pictures, demo files and help page are compiled into the library.
static void initResources() {
    Q_INIT_RESOURCE(rosterpad);
}

namespace orvane::rosterpad {

EditorWindow::EditorWindow(EditorServices services, QWidget* parent)
    : QWidget(parent), services_(services) {
    initResources();
    setObjectName(QStringLiteral("editorWindow"));
    setWindowTitle(QStringLiteral("Orvane V5.0"));
    // No maximise button: the window's size is the program's business.
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    buildWindow();
}

EditorWindow::~EditorWindow() {
    // A cell editor still open would commit when the closing window takes its
    // focus, into handlers whose members are gone by then: it commits now.
    if (mainPageBuilt()) {
        table_->finishEditing();
        roomNames_->finishEditing();
    }
}

void EditorWindow::buildWindow() {
    pages_ = new PageControl(this);
    pages_->setObjectName(QStringLiteral("pages"));
    coverPage_ = new CoverPage;
    connect(coverPage_, &CoverPage::newRequested, this, &EditorWindow::onNewClicked);
    connect(coverPage_, &CoverPage::openRequested, this, &EditorWindow::onOpenClicked);
    connect(coverPage_, &CoverPage::demoRequested, this, &EditorWindow::openDemo);
    connect(coverPage_, &CoverPage::helpRequested, this, &EditorWindow::onHelpClicked);
    connect(coverPage_, &CoverPage::quitRequested, this, &QWidget::close);
    pages_->addPage(coverPage_);
    mainPageBuild_ = new ui::DeferredBuild(this, [this] { addMainPage(); });
    if (!services_.deferMainPage) ensureMainPage();
    showCover();
}

void EditorWindow::ensureMainPage() {
    mainPageBuild_->ensure();
}

bool EditorWindow::mainPageBuilt() const {
    return mainPageBuild_->built();
}

void EditorWindow::addMainPage() {
    mainPage_ = buildMainPage();
    pages_->addPage(mainPage_);
    connectPanels();
}

// A focused control that disappears with its panel or page, or is disabled by
// the command it just ran, hands the focus on to the next control in the chain:
// the first banner edit with its whole text selected, where the next key typed
// would replace the exam name. The table takes the focus instead. A click or
// Tab into any control never comes here with a lost control.
bool EditorWindow::focusNextPrevChild(bool next) {
    QWidget* focused = focusWidget();
    const bool lost = focused && (!focused->isVisibleTo(this) || !focused->isEnabled());
    if (lost && activePage() == 1 && table_->takeFocus()) return true;
    return QWidget::focusNextPrevChild(next);
}

int EditorWindow::activePage() const {
    return pages_->currentIndex();
}

QString EditorWindow::dataFolder() const {
    QString folder = services_.dataFolder.isEmpty() ? ui::writableFolder(ui::UserFolder::Data)
                                                    : services_.dataFolder;
    if (!folder.endsWith(QLatin1Char('/'))) folder += QLatin1Char('/');
    return folder;
}

// ---------------------------------------------------------------- pages

void EditorWindow::showCover() {
    sizeLock_ = true;
    pages_->setCurrentIndex(0);
    const QSize screen = services_.screen.size();
    // The outer size is 600 x 350; the page inside it is 592 x 322.
    setFixedSize(592, 322);
    move((screen.width() - 600) / 2, (screen.height() - 350) / 2);
    sizeLock_ = false;
}

void EditorWindow::showMainPage() {
    ensureMainPage();
    sizeLock_ = true;
    pages_->setCurrentIndex(1);
    const QRect work = services_.screen.workArea();
    const QSize frame = isVisible() ? frameGeometry().size() - geometry().size() : QSize(0, 0);
    setFixedSize(work.size() - frame);
    move(work.topLeft());
    sizeLock_ = false;

    const bool wide = services_.screen.size().width() >= 1024;
    table_->showSideBoxes(wide);
    for (QGroupBox* help : helpBoxes_) help->setVisible(wide);
    // The keyboard starts in the table; a click puts it anywhere else.
    table_->takeFocus();
}

void EditorWindow::resizeEvent(QResizeEvent*) {
    pages_->setGeometry(rect());
}

void EditorWindow::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::WindowStateChange && !sizeLock_ &&
        (windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen))) {
        setWindowState(windowState() & ~(Qt::WindowMaximized | Qt::WindowFullScreen));
    }
    // Back from another program, whose copy Paste may now serve.
    if (event->type() == QEvent::ActivationChange && activePage() == 1) table_->refreshPasteState();
}

void EditorWindow::closeEvent(QCloseEvent* event) {
    if (activePage() != 1) {
        event->accept();  // closing the cover ends the program
        return;
    }
    event->ignore();  // the main page never closes the window
    finishPendingEdits();
    if (!doc_.modified) {
        showCover();
        return;
    }
    if (askToLeaveUnsaved()) showCover();
}

bool EditorWindow::askToLeaveUnsaved() {
    const auto answer = services_.prompter.message(
        this, {QMessageBox::Question, uiText("保存文件"),
               uiText("\r\n      文件中一些新更新可能尚未保存.            \r\n\r\n         "
                      "在退出前, 您愿意保存吗?\r\n"),
               QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, QMessageBox::Cancel});
    // Yes leads to the save panel, where the user saves; nothing is saved here.
    // The room-name page keeps its names as its "保存" does, and makes way.
    if (answer == QMessageBox::Yes) {
        if (roomNames_->showing()) {
            roomNames_->save();
        } else if (rightPages_->currentIndex() != 0) {
            tools_->leaveDuplicates();
        }
        navigationBar_->setCurrentIndex(4);
    }
    return answer == QMessageBox::No;
}

void EditorWindow::finishPendingEdits() {
    if (activePage() != 1) return;
    table_->finishEditing();
    roomNames_->finishEditing();
    commitTypedSettings();
}

// School names and a start number typed but not yet confirmed with 确定 are
// taken as if it had been pressed, so that a save or the close question keeps
// them. The counts stay pending: committing them may remove rows.
void EditorWindow::commitTypedSettings() {
    const ExamSettings& s = doc_.settings;
    if (numbering_->schoolAName() != s.schoolAName || numbering_->schoolBName() != s.schoolBName) {
        onSchoolNamesOkClicked();
    }
    if (numbering_->consecutive() &&
        parseStartNumber(ui::toGbk(numbering_->startNumberText()).bytes) != s.startNumber) {
        onNumberingOkClicked();
    }
}

bool EditorWindow::openFileFromOutside(const QString& path) {
    finishPendingEdits();
    if (activePage() == 1 && doc_.modified && !askToLeaveUnsaved()) return false;
    return openAndShow(path);
}

// ---------------------------------------------------------------- modified state

void EditorWindow::markModified() {
    doc_.modified = true;
    save_->enableSave(true);
}

// ---------------------------------------------------------------- New and Open

void EditorWindow::setCurrentCell(int column, int row) {
    ensureMainPage();  // the cover's commands start here
    table_->setCurrentCell(column, row);
}

// A document just made or read, shown from scratch: its values in the controls,
// the number and room columns and the header built as the two OK buttons do,
// search, tools and pages back at their start, and nothing modified yet.
void EditorWindow::showFreshDocument() {
    showDocumentInControls();
    applyNumbering();
    applySchoolNames();
    table_->startOver();
    roomNames_->refresh();
    roomNames_->clearHistory();
    tools_->reset();
    rightPages_->setCurrentIndex(0);
    navigationBar_->setCurrentIndex(0);
    table_->showFirstCell();
    doc_.modified = false;
}

void EditorWindow::showDocumentInControls() {
    const ExamSettings& s = doc_.settings;
    banner_->showSettings(s);
    counts_->showCommittedCounts();
    numbering_->showSettings(s);
}

void EditorWindow::startNewDocument() {
    ensureMainPage();
    loading_ = true;
    doc_ = newDocument();
    table_->resetStatistics();
    showFreshDocument();
    doc_.saveAsAllowed = false;
    doc_.filePath.clear();
    saves_->showNewDocument();
    table_->startLog();
    loading_ = false;
}

bool EditorWindow::openFile(const QString& path) {
    ensureMainPage();
    auto result = readJkFile(QFile::encodeName(path).toStdString(), doc_.settings.startNumber);
    if (!std::holds_alternative<ExamDocument>(result)) return false;
    loading_ = true;
    doc_ = std::get<ExamDocument>(std::move(result));
    showFreshDocument();
    doc_.saveAsAllowed = true;
    saves_->showOpenedDocument();
    table_->finishCommand(table::TableCommand::OpenFile);
    loading_ = false;
    return true;
}

// ---------------------------------------------------------------- counts panel

bool EditorWindow::confirmDroppingRows(int newGroupCount) {
    if (!rowsToDropHoldNames(doc_, newGroupCount)) return true;
    const auto answer = services_.prompter.message(
        this, {QMessageBox::Warning, uiText("确认删除"),
               uiText("　　表格将根据\"监考员组数\"删除表格中多余的行数,   \r\n\r\n    "
                      "而即将删除的行中尚有数据.\r\n\r\n    您确认要删除吗?"),
               QMessageBox::Ok | QMessageBox::Cancel, QMessageBox::Cancel});
    return answer == QMessageBox::Ok;
}

void EditorWindow::onCountsCommitted(const PendingCounts& counts) {
    table_->finishEditing();
    if (!confirmDroppingRows(counts.groups)) return;
    const std::optional<table::Cell> current = table_->currentCell();
    commitCounts(doc_, counts);
    counts_->showTip();
    applyNumbering();
    table_->reload();
    // The cursor stays where it was, or on the new last row.
    if (current) table_->setCurrentCell(current->column, std::min(current->row, doc_.rowCount()));
    roomNames_->refresh();
    table_->finishCommand(table::TableCommand::GroupCountConfirmed);  // rows may have gone
}

// ---------------------------------------------------------------- numbering and schools

// The number and room columns as the numbering panel sets them.
void EditorWindow::applyNumbering() {
    if (!numbering_->consecutive()) {
        applyCustomLabels(doc_);
        return;
    }
    const int start = parseStartNumber(ui::toGbk(numbering_->startNumberText()).bytes);
    doc_.settings.startNumber = start;
    if (start == 1) numbering_->setStartNumberText(QStringLiteral("1"));
    applyConsecutiveLabels(doc_);
}

// The header's school names as the school-name panel gives them.
void EditorWindow::applySchoolNames() {
    doc_.settings.schoolAName = numbering_->schoolAName();
    doc_.settings.schoolBName = numbering_->schoolBName();
}

void EditorWindow::onNumberingOkClicked() {
    applyNumbering();
    table_->refresh();
    markModified();
}

void EditorWindow::onSchoolNamesOkClicked() {
    applySchoolNames();
    table_->headerChanged();
    markModified();
}

// The room-name page takes the toolbar over until its "保存" or "取消".
void EditorWindow::onEditRoomNamesClicked() {
    rightPages_->setCurrentIndex(1);
    table_->handOver(*roomNames_);
    roomNames_->enter();
}

void EditorWindow::onRoomNamesClosed() {
    rightPages_->setCurrentIndex(0);
    table_->takeBack();
    markModified();
}

}  // namespace orvane::rosterpad
