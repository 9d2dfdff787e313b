// The frame of the editor: creation, the page switches with the size lock,
// closing, the banner edits, New, Open and the settings panels.

#include "rosterpad/shell/frm_edt_main.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QFile>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QStackedWidget>
#include <QTableView>
#include <QTableWidget>
#include <QToolBox>
#include <QToolButton>

#include "rosterpad/document/jk_file.h"
#include "rosterpad/document/room_labels.h"
#include "rosterpad/document/save_rules.h"
#include "rosterpad/shell/cover_widgets.h"
#include "rosterpad/shell/invigilator_model.h"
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

TFrmEdtMain::TFrmEdtMain(EditorServices services, QWidget* parent)
    : QWidget(parent), services_(services) {
    initResources();
    setObjectName(QStringLiteral("TFrmEdtMain"));
    setWindowTitle(QStringLiteral("Orvane V5.0"));
    // No maximise button: the window's size is the program's business.
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    FormCreate();
}

TFrmEdtMain::~TFrmEdtMain() {
    // A cell editor still open would commit when the closing window takes its
    // focus, into handlers whose members are gone by then: it commits now.
    if (mainPageBuilt()) {
        finishTableEditing();
        finishCustomEditing();
    }
}

void TFrmEdtMain::FormCreate() {
    RzPgCtl_EdtMain = new PageControl(this);
    RzPgCtl_EdtMain->setObjectName(QStringLiteral("RzPgCtl_EdtMain"));
    RzSht_EdtCover = buildCover();
    RzPgCtl_EdtMain->addPage(RzSht_EdtCover);
    mainPage_ = new ui::DeferredBuild(this, [this] { addMainPage(); });
    if (!services_.deferMainPage) ensureMainPage();
    pShowCover();
}

void TFrmEdtMain::ensureMainPage() {
    mainPage_->ensure();
}

bool TFrmEdtMain::mainPageBuilt() const {
    return mainPage_->built();
}

void TFrmEdtMain::addMainPage() {
    RzSht_EdtMain = buildMainPage();
    RzPgCtl_EdtMain->addPage(RzSht_EdtMain);
    connectTableCommands();
    connectToolCommands();
}

// A focused control that disappears with its panel or page, or is disabled by
// the command it just ran, hands the focus on to the next control in the chain:
// the first banner edit with its whole text selected, where the next key typed
// would replace the exam name. The table takes the focus instead. A click or
// Tab into any control never comes here with a lost control.
bool TFrmEdtMain::focusNextPrevChild(bool next) {
    QWidget* focused = focusWidget();
    const bool lost = focused && (!focused->isVisibleTo(this) || !focused->isEnabled());
    if (lost && activePage() == 1 && AdGrd_1->isEnabled() && AdGrd_1->isVisibleTo(this)) {
        AdGrd_1->setFocus(Qt::OtherFocusReason);
        return true;
    }
    return QWidget::focusNextPrevChild(next);
}

int TFrmEdtMain::activePage() const {
    return RzPgCtl_EdtMain->currentIndex();
}

QString TFrmEdtMain::dataFolder() const {
    QString folder = services_.dataFolder.isEmpty() ? ui::writableFolder(ui::UserFolder::Data)
                                                    : services_.dataFolder;
    if (!folder.endsWith(QLatin1Char('/'))) folder += QLatin1Char('/');
    return folder;
}

// ---------------------------------------------------------------- pages

void TFrmEdtMain::pShowCover() {
    sizeLock_ = true;
    RzPgCtl_EdtMain->setCurrentIndex(0);
    const QSize screen = services_.screen.size();
    // The outer size is 600 x 350; the page inside it is 592 x 322.
    setFixedSize(592, 322);
    move((screen.width() - 600) / 2, (screen.height() - 350) / 2);
    sizeLock_ = false;
}

void TFrmEdtMain::pShowMain() {
    ensureMainPage();
    sizeLock_ = true;
    RzPgCtl_EdtMain->setCurrentIndex(1);
    const QRect work = services_.screen.workArea();
    const QSize frame = isVisible() ? frameGeometry().size() - geometry().size() : QSize(0, 0);
    setFixedSize(work.size() - frame);
    move(work.topLeft());
    sizeLock_ = false;

    const bool wide = services_.screen.size().width() >= 1024;
    Rzgb_Info->setVisible(wide);
    Rzgb_Serch->setVisible(wide);
    for (QGroupBox* help : helpBoxes_) help->setVisible(wide);
    // The keyboard starts in the table; a click puts it anywhere else.
    if (AdGrd_1->isEnabled()) AdGrd_1->setFocus(Qt::OtherFocusReason);
}

void TFrmEdtMain::resizeEvent(QResizeEvent*) {
    RzPgCtl_EdtMain->setGeometry(rect());
}

void TFrmEdtMain::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::WindowStateChange && !sizeLock_ &&
        (windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen))) {
        setWindowState(windowState() & ~(Qt::WindowMaximized | Qt::WindowFullScreen));
    }
    // Back from another program, whose copy Paste may now serve.
    if (event->type() == QEvent::ActivationChange) refreshPasteState();
}

void TFrmEdtMain::closeEvent(QCloseEvent* event) {
    if (activePage() != 1) {
        event->accept();  // closing the cover ends the program
        return;
    }
    event->ignore();  // the main page never closes the window
    finishPendingEdits();
    if (!doc_.modified) {
        pShowCover();
        return;
    }
    if (askToLeaveUnsaved()) pShowCover();
}

bool TFrmEdtMain::askToLeaveUnsaved() {
    const auto answer = services_.prompter.message(
        this, {QMessageBox::Question, uiText("保存文件"),
               uiText("\r\n      文件中一些新更新可能尚未保存.            \r\n\r\n         "
                      "在退出前, 您愿意保存吗?\r\n"),
               QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, QMessageBox::Cancel});
    // Yes leads to the save panel, where the user saves; nothing is saved here.
    // The room-name page keeps its names as its "保存" does, and makes way.
    if (answer == QMessageBox::Yes) {
        if (customPageShowing()) {
            sBtBtn_Save_ZdyKcClick();
        } else if (RzPgCtl_Right->currentIndex() != 0) {
            sBtBtn_Found_ReturnClick();
        }
        AdNb_Main->setCurrentIndex(4);
    }
    return answer == QMessageBox::No;
}

void TFrmEdtMain::finishPendingEdits() {
    if (activePage() != 1) return;
    finishTableEditing();
    finishCustomEditing();
    commitTypedSettings();
}

// School names and a start number typed but not yet confirmed with 确定 are
// taken as if it had been pressed, so that a save or the close question keeps
// them. The counts stay pending: committing them may remove rows.
void TFrmEdtMain::commitTypedSettings() {
    const ExamSettings& s = doc_.settings;
    if (ui::cutToGbkBytes(RzEdt_JxName->text(), kSchoolNameMaxBytes) != s.schoolAName ||
        ui::cutToGbkBytes(RzEdt_YxName->text(), kSchoolNameMaxBytes) != s.schoolBName) {
        sBtBtn_22_OkClick();
    }
    if (AdOfRb_KcQsXh->isChecked() &&
        parseStartNumber(ui::toGbk(RzEdt_KcQsXh->text()).bytes) != s.startNumber) {
        sBtBtn_21_OKClick();
    }
}

bool TFrmEdtMain::openFileFromOutside(const QString& path) {
    finishPendingEdits();
    if (activePage() == 1 && doc_.modified && !askToLeaveUnsaved()) return false;
    return openAndShow(path);
}

void TFrmEdtMain::RzBmpBtn_QuitClick() {
    close();
}

bool TFrmEdtMain::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        if (watched == sEdit_KsMc) return sEdit_KsMcKeyPress(key);
        if (watched == RzEdt_KcQsXh) return RzEdt_KcQsXhKeyPress(key);
        if (watched == AdGrd_ZdyKc) return AdGrd_ZdyKcKeyDown(key);
        if (watched == AdGrd_1) {
            return AdGrd_1KeyDown(key, tableEditorOpen());
        }
        if (tableEditor_ && watched == tableEditor_.data()) return AdGrd_1KeyDown(key, true);
    }
    if (AdGrd_1 && watched == AdGrd_1->viewport() &&
        (event->type() == QEvent::MouseButtonPress ||
         event->type() == QEvent::MouseButtonDblClick)) {
        // The number and room columns cannot be clicked into.
        const auto* mouse = static_cast<QMouseEvent*>(event);
        const QModelIndex at = AdGrd_1->indexAt(mouse->position().toPoint());
        if (at.isValid() && at.column() < 2) return true;
    }
    if (watched == LblSaveFileName && event->type() == QEvent::MouseButtonRelease) {
        LblSaveFileNameClick();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

// ---------------------------------------------------------------- banner

bool TFrmEdtMain::sEdit_KsMcKeyPress(QKeyEvent* key) {
    const QString text = key->text();
    return text.size() == 1 && !examNameKeyAccepted(text.front().unicode());
}

void TFrmEdtMain::sEdit_KsMcChange() {
    if (loading_) return;  // the edits are being filled from the document
    doc_.settings.examName = ui::toGbk(sEdit_KsMc->text()).bytes;
    doc_.settings.chiefExaminer = ui::toGbk(sEdit_Zk->text()).bytes;
    doc_.settings.deputyChiefExaminers = ui::toGbk(sEdit_Fzk->text()).bytes;
    pEnableSaveBtn();
}

void TFrmEdtMain::pEnableSaveBtn() {
    doc_.modified = true;
    sBtBtn_Save->setEnabled(true);
}

void TFrmEdtMain::pShowSaveButtons() {
    sBtBtn_Save->setEnabled(doc_.modified);
    sBtBtn_SaveAs->setEnabled(doc_.saveAsAllowed);
}

// ---------------------------------------------------------------- New and Open

void TFrmEdtMain::refreshTable() {
    const QModelIndex current = AdGrd_1->currentIndex();
    model_->refresh();
    if (current.isValid()) setCurrentCell(current.column(), current.row() + 1);
}

void TFrmEdtMain::setCurrentCell(int column, int row) {
    ensureMainPage();  // the cover's commands start here
    if (row < 1 || row > doc_.rowCount()) return;
    const QModelIndex index = model_->index(row - 1, column);
    AdGrd_1->selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect);
}

void TFrmEdtMain::resetStatistics() {
    RzLbl_Jx->setText(uiText("甲校教师 0 位:"));
    RzLbl_Yx->setText(uiText("乙校教师 0 位:"));
    for (QLabel* l : {RzLbl_JxMan, RzLbl_Yx_Man}) l->setText(uiText("其中男教师 0 位"));
    for (QLabel* l : {RzLbl_JxWoman, RzLbl_Yx_Woman}) l->setText(uiText("其中女教师 0 位"));
    for (QLabel* l : {RzLbl_Jx_Un, RzLbl_Yx_Un}) l->setText(uiText("未标明性别 0 位"));
}

void TFrmEdtMain::resetToolPanels() {
    auto check = [this](const char* name, bool on) {
        if (auto* b = findChild<QAbstractButton*>(QLatin1String(name))) b->setChecked(on);
    };
    // Duplicate finder: both schools, sex option off, no report.
    finder_.reset();
    showFinderChecks();
    if (auto* memo = findChild<QPlainTextEdit*>(QStringLiteral("RzMmo_Found"))) memo->clear();
    // Pinyin sort: women first, no target.
    check("AdOfRb_41_Woman", true);
    // Random tools: opposite-sex pairing, women first for same-sex ordering.
    check("AdOfRb_43_Mix", true);
    check("AdOfRb_43_Woman", true);
    AdOfRb_43_SameClick();
    // Memory point: empty.
    memory_.clear();
    if (auto* l = findChild<QLabel*>(QStringLiteral("RzLbl_Sort_44")))
        l->setText(ui::toQString(memory_.label()));
    if (auto* b = findChild<QPushButton*>(QStringLiteral("sBtBtn_Sort_Load"))) b->setEnabled(false);
}

// Steps shared by New and Open once the document's values are in place.
void TFrmEdtMain::commonReset() {
    RzEdt_Serch->clear();
    sBtBtn_Seach_Clear->setEnabled(false);
    search_.reset();
    refreshCustomGrid();
    zdyKcNotice_->hide();
    AdGrd_1->setEnabled(true);
    AdUndoRedo_ZdyKc.clear();
    resetToolPanels();
    RzPgCtl_Right->setCurrentIndex(0);
    AdNb_Main->setCurrentIndex(0);
    AdGrd_1->scrollToTop();
    setCurrentCell(2, 1);
    AdGrd_1SelectionChanged(2, 1, 2, 1);
}

void TFrmEdtMain::showDocumentInControls() {
    const ExamSettings& s = doc_.settings;
    sEdit_KsMc->setText(ui::toQString(s.examName));
    sEdit_Zk->setText(ui::toQString(s.chiefExaminer));
    sEdit_Fzk->setText(ui::toQString(s.deputyChiefExaminers));
    pending_ = pendingFrom(s);
    syncCountControls();
    pShow_1_Tip();
    AdOfRb_KcQsXh->setChecked(s.consecutiveNumbering);
    AdOfRb_ZdyKcXh->setChecked(!s.consecutiveNumbering);
    AdOfRb_KcQsXhClick();
    RzEdt_KcQsXh->setText(QString::number(s.startNumber));
    RzEdt_JxName->setText(ui::toQString(s.schoolAName));
    RzEdt_YxName->setText(ui::toQString(s.schoolBName));
}

void TFrmEdtMain::pNew() {
    ensureMainPage();
    loading_ = true;
    doc_ = newDocument();
    resetStatistics();
    showDocumentInControls();
    // Build the number and room columns and the header as the two OK buttons do.
    applyNumbering();
    applySchoolNames();
    model_->refresh();
    commonReset();
    doc_.modified = false;
    doc_.saveAsAllowed = false;
    doc_.filePath.clear();
    LblSaveFileName->setText(uiText("   当前的文件尚未保存！"));
    LblSaveFileName->setToolTip(QString());
    RzPnl_SaveDetails->hide();
    pShowSaveButtons();
    pClearLog();
    pAppendLog();
    loading_ = false;
}

bool TFrmEdtMain::pOpen(const QString& path) {
    ensureMainPage();
    auto result = readJkFile(QFile::encodeName(path).toStdString(), doc_.settings.startNumber);
    if (!std::holds_alternative<ExamDocument>(result)) return false;
    loading_ = true;
    doc_ = std::get<ExamDocument>(std::move(result));
    showDocumentInControls();
    applyNumbering();
    applySchoolNames();
    model_->refresh();
    commonReset();
    doc_.modified = false;
    doc_.saveAsAllowed = true;
    pShowSaveButtons();
    pUpdateSaveFileCaption();
    LblSaveTime->setText(uiText("上次存盘时间:   ") + ui::toQString(doc_.settings.saveTime));
    RzPnl_SaveDetails->show();
    pUpdateStatInfo();
    pClearLog();
    pAppendLog();
    loading_ = false;
    return true;
}

// ---------------------------------------------------------------- counts panel

void TFrmEdtMain::syncCountControls() {
    syncingCounts_ = true;
    AdSpinEdt_Kcs->setValue(pending_.rooms);
    AdOfCk_ByKc->setChecked(pending_.backupChecked);
    AdSpinEdt_ByKcs->setEnabled(pending_.backupChecked);
    AdSpinEdt_ByKcs->setValue(pending_.backupRooms);
    AdSpinEdt_JkZs->setRange(std::max(pending_.groupsMin(), kMinGroups),
                             std::min(pending_.groupsMax(), kMaxGroups));
    AdSpinEdt_JkZs->setValue(pending_.groups);
    syncingCounts_ = false;
}

void TFrmEdtMain::pShow_1_Tip() {
    RzLbl_1_Tip->setText(ui::toShownText(countsTip(pending_)));
    const bool differ = countsDiffer(pending_, doc_.settings);
    sBtBtn_1_Ok->setEnabled(differ);
    sBtBtn_1_Cancel->setEnabled(differ);
}

void TFrmEdtMain::AdSpinEdt_KcsChange(int value) {
    if (syncingCounts_) return;
    pending_ = roomsChanged(pending_, value);
    syncCountControls();
    pShow_1_Tip();
}

void TFrmEdtMain::AdSpinEdt_ByKcsChange(int value) {
    if (syncingCounts_) return;
    pending_ = backupRoomsChanged(pending_, value);
    syncCountControls();
    pShow_1_Tip();
}

void TFrmEdtMain::AdSpinEdt_JkZsChange(int value) {
    if (syncingCounts_) return;
    pending_ = groupsChanged(pending_, value);
    syncCountControls();
    pShow_1_Tip();
}

void TFrmEdtMain::AdOfCk_ByKcClick(bool checked) {
    if (syncingCounts_) return;
    pending_ = backupCheckClicked(pending_, checked);
    syncCountControls();
    pShow_1_Tip();
}

void TFrmEdtMain::sBtBtn_1_CancelClick() {
    pending_ = pendingFrom(doc_.settings);
    syncCountControls();
    pShow_1_Tip();
}

bool TFrmEdtMain::fIgnoreDataInDeletingRows(int newGroupCount) {
    if (!rowsToDropHoldNames(doc_, newGroupCount)) return true;
    const auto answer = services_.prompter.message(
        this, {QMessageBox::Warning, uiText("确认删除"),
               uiText("　　表格将根据\"监考员组数\"删除表格中多余的行数,   \r\n\r\n    "
                      "而即将删除的行中尚有数据.\r\n\r\n    您确认要删除吗?"),
               QMessageBox::Ok | QMessageBox::Cancel, QMessageBox::Cancel});
    return answer == QMessageBox::Ok;
}

void TFrmEdtMain::sBtBtn_1_OkClick() {
    finishTableEditing();
    if (!fIgnoreDataInDeletingRows(pending_.groups)) return;
    const QModelIndex current = AdGrd_1->currentIndex();
    commitCounts(doc_, pending_);
    pShow_1_Tip();
    applyNumbering();
    model_->refresh();
    // The cursor stays where it was, or on the new last row.
    if (current.isValid())
        setCurrentCell(current.column(), std::min(current.row() + 1, doc_.rowCount()));
    refreshCustomGrid();
    pUpdateStatInfo();  // rows with names may have gone
    pClearLog();
    pAppendLog();
    pEnableSaveBtn();
}

// ---------------------------------------------------------------- numbering and schools

void TFrmEdtMain::AdOfRb_KcQsXhClick() {
    const bool consecutive = AdOfRb_KcQsXh->isChecked();
    doc_.settings.consecutiveNumbering = consecutive;
    RzEdt_KcQsXh->setEnabled(consecutive);
    sBtBtn_ZdyKcXh->setVisible(!consecutive);
}

bool TFrmEdtMain::RzEdt_KcQsXhKeyPress(QKeyEvent* key) {
    const QString text = key->text();
    if (text.size() != 1) return false;
    const char16_t c = text.front().unicode();
    if (c < 0x20 || c == 0x7F) return false;  // backspace and the editing shortcuts
    return !(c >= u'0' && c <= u'9');
}

void TFrmEdtMain::pSetNumKcQsXh() {
    const int start = parseStartNumber(ui::toGbk(RzEdt_KcQsXh->text()).bytes);
    doc_.settings.startNumber = start;
    if (start == 1) RzEdt_KcQsXh->setText(QStringLiteral("1"));
    applyConsecutiveLabels(doc_);
}

void TFrmEdtMain::pSetZdyKcXh() {
    applyCustomLabels(doc_);
}

// The number and room columns as the numbering panel sets them.
void TFrmEdtMain::applyNumbering() {
    if (AdOfRb_KcQsXh->isChecked()) {
        pSetNumKcQsXh();
    } else {
        pSetZdyKcXh();
    }
}

// The header's school names as the school-name panel gives them.
void TFrmEdtMain::applySchoolNames() {
    doc_.settings.schoolAName = ui::cutToGbkBytes(RzEdt_JxName->text(), kSchoolNameMaxBytes);
    doc_.settings.schoolBName = ui::cutToGbkBytes(RzEdt_YxName->text(), kSchoolNameMaxBytes);
}

void TFrmEdtMain::sBtBtn_21_OKClick() {
    applyNumbering();
    refreshTable();
    pEnableSaveBtn();
}

void TFrmEdtMain::sBtBtn_22_OkClick() {
    applySchoolNames();
    model_->headerChanged();
    pEnableSaveBtn();
}

}  // namespace orvane::rosterpad
