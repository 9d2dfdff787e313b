#pragma once
// The editor's main window: the cover page, the main page with the banner, the
// invigilator table and the navigation bar of five panels, the settings panels,
// the custom room-name page and the file commands.

#include <QHash>
#include <QPointer>
#include <QString>
#include <QWidget>
#include <string_view>
#include <vector>

#include "rosterpad/document/counts.h"
#include "rosterpad/document/exam_document.h"
#include "rosterpad/table/cell_operations.h"
#include "rosterpad/table/edit_log.h"
#include "rosterpad/table/selection_feedback.h"
#include "rosterpad/table/teacher_search.h"
#include "rosterpad/table/text_column_undo.h"
#include "rosterpad/tools/duplicate_finder.h"
#include "rosterpad/tools/random_tools.h"
#include "shared/atomic_file.h"
#include "shared/local_time.h"
#include "shared/random.h"

class QAction;
class QKeyEvent;
class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QRadioButton;
class QSpinBox;
class QStackedWidget;
class QTableView;
class QTableWidget;
class QToolBox;
class QToolButton;

namespace orvane::ui {
class Clipboard;
class DeferredBuild;
class Desktop;
class Prompter;
class Screen;
}  // namespace orvane::ui

namespace orvane::rosterpad {

class InvigilatorModel;
class PageControl;
class DemoItem;

// The outside world the window talks to; main() passes the real ones, tests fakes.
struct EditorServices {
    ui::Prompter& prompter;
    ui::Desktop& desktop;
    const ui::Screen& screen;
    ui::Clipboard& clipboard;
    const Clock& clock;
    // Seeds of the random tools' shuffles.
    SeedSource& seeds;
    // Where the demo files and the help page are written; empty for
    // ui::writableFolder(UserFolder::Data).
    QString dataFolder;
    // Build only the cover at first and the main page right after the
    // window's first paint (or when first needed), so that the window shows
    // at once. Off by default: tests get both pages from the constructor.
    bool deferMainPage = false;
};

enum class DemoKind { KT, SG, WX, HL };

class TFrmEdtMain : public QWidget {
    Q_OBJECT
  public:
    explicit TFrmEdtMain(EditorServices services, QWidget* parent = nullptr);
    ~TFrmEdtMain() override;

    const ExamDocument& document() const { return doc_; }
    // 0 cover page, 1 main page.
    int activePage() const;
    // A size change is allowed only while the program itself sets the size.
    bool FormCanResize() const { return sizeLock_; }
    // The file name a demo is written under.
    static QString demoFileName(DemoKind kind);
    QString dataFolder() const;

    // Builds the main page, once; every command that needs it calls this.
    void ensureMainPage();
    bool mainPageBuilt() const;

    // Page switches.
    void pShowCover();
    void pShowMain();

    // Document operations.
    void pNew();
    bool pOpen(const QString& path);
    void pEnableSaveBtn();

    // A file handed to the program (command line, file manager, a second
    // start): asks about unsaved changes as closing does, then opens it.
    bool openFileFromOutside(const QString& path);

  public slots:
    // Cover page.
    void RzBmpBtn_NewClick();
    void RzBmpBtn_OpenClick();
    void RzBmpBtn_HelpClick();
    void RzBmpBtn_QuitClick();
    void openDemo(DemoKind kind);

    // Banner edits.
    void sEdit_KsMcChange();

    // Counts panel.
    void AdSpinEdt_KcsChange(int value);
    void AdSpinEdt_ByKcsChange(int value);
    void AdSpinEdt_JkZsChange(int value);
    void AdOfCk_ByKcClick(bool checked);
    void sBtBtn_1_OkClick();
    void sBtBtn_1_CancelClick();

    // Numbering and school names.
    void AdOfRb_KcQsXhClick();
    void sBtBtn_21_OKClick();
    void sBtBtn_22_OkClick();

    // Custom room-name page.
    void sBtBtn_ZdyKcXhClick();
    void sBtBtn_Save_ZdyKcClick();
    void sBtBtn_Cancel_ZdyKcClick();
    void Mni_Zdy_UpClick();
    void Mni_Zdy_DownClick();

    // Toolbar: act on the custom room-name grid while its page shows, else on the table.
    void Sb_UndoClick();
    void Sb_RedoClick();
    void Sb_CutClick();
    void Sb_CopyClick();
    void Sb_PasteClick();
    void Sb_ClearClick();
    void Sb_ManClick();
    void Sb_WomanClick();
    void Sb_PeopleClick();

    // Moves of the selected teachers.
    void sBtBtn_UpClick();
    void sBtBtn_DownClick();
    void sBtBtn_LeftClick();
    void sBtBtn_RightClick();

    // Search box.
    void RzEdt_SerchChange();
    void sBtBtn_Serch_UpClick();
    void sBtBtn_Serch_DownClick();
    void sBtBtn_Seach_ClearClick();

    // Name spacing and the duplicate finder.
    void sBtBtn_AddSpaceClick();
    void sBtBtn_NoAddSpaceClick();
    void AdOfCk_Find_NoSexClick();
    void AdOfCk_Found_NoSexClick();
    void sBtBtn_FindClick();
    void sBtBtn_Found_FindClick();
    void sBtBtn_Found_ReturnClick();

    // Pinyin sort, random tools and the memory point.
    void sBtBtn_Sort_PY_UpClick();
    void sBtBtn_Sort_PY_DownClick();
    void AdOfRb_43_SameClick();
    void sBtBtn_Sort_SameOrMixClick();
    void sBtBtn_Sort_SaveClick();
    void sBtBtn_Sort_LoadClick();

    // Exports.
    void sBtBtn_To_TxtClick();
    void sBtBtn_To_CSVClick();
    void sBtBtn_To_HtmlClick();
    void sBtBtn_To_ClipClick();

    // Save panel.
    void sBtBtn_SaveClick();
    void sBtBtn_SaveAsClick();
    void LblSaveFileNameClick();

  protected:
    void closeEvent(QCloseEvent* event) override;
    // The save question before unsaved changes are left: true to go on.
    bool askToLeaveUnsaved();
    void changeEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    // A focused control that is hidden or disabled hands the focus on through here.
    bool focusNextPrevChild(bool next) override;

  private:
    // Building the window.
    void FormCreate();
    void addMainPage();
    QWidget* buildCover();
    QWidget* buildMainPage();
    QWidget* buildBanner();
    QWidget* buildTableArea();
    QWidget* buildRightPages();
    QWidget* buildPanelCounts();
    QWidget* buildPanelNumbering();
    QWidget* buildPanelTeachers();
    QWidget* buildPanelPairing();
    QWidget* buildPanelSave();
    QWidget* buildCustomNamesPage();
    QWidget* buildFindPage();
    QGroupBox* helpBox(int panel, const char* text, const char* labelName = nullptr);

    bool sEdit_KsMcKeyPress(QKeyEvent* key);
    bool RzEdt_KcQsXhKeyPress(QKeyEvent* key);

    // Shared steps of New and Open.
    void showDocumentInControls();
    void commonReset();
    void resetStatistics();
    void resetToolPanels();
    void refreshTable();
    void setCurrentCell(int column, int row);
    void pShowSaveButtons();

    // Counts panel.
    void syncCountControls();
    void pShow_1_Tip();
    bool fIgnoreDataInDeletingRows(int newGroupCount);

    // Numbering and school names: the document steps of the two OK buttons,
    // which New and Open run too.
    void applyNumbering();
    void applySchoolNames();
    void pSetNumKcQsXh();
    void pSetZdyKcXh();

    // Custom room-name grid.
    void refreshCustomGrid();
    // Column 1 of these grid rows (1-based) shows the stored names again.
    void showCustomNames(const std::vector<int>& rows);
    // A change already made to the names: shown in the grid and kept for undo.
    void recordCustomStep(table::TextStep step);
    void customUndoRedo(bool redo);
    void pZdyKcUndoRedo();
    void AdGrd_ZdyKcSelectionChanged();
    void AdGrd_ZdyKcCellChanged(int row, int column);
    bool AdGrd_ZdyKcKeyDown(QKeyEvent* key);
    void customSelectionRows(int& top, int& bottom, int& left, int& right) const;
    void customCopy();
    void customCut();
    void customPaste();
    void customClear();
    void leaveCustomPage();
    // Commits the room name in an open cell editor of the page.
    void finishCustomEditing();
    bool customPageShowing() const;

    // Main table: selection feedback, statistics, edit log and cell commands.
    void connectTableCommands();
    void AdGrd_1SelectionChanged(int left, int top, int right, int bottom);
    void tableSelectionChanged();
    table::CellRect tableSelection() const;
    int tableTopRow() const;
    void selectTableRect(const table::CellRect& rect);
    // The window's control of that objectName, found once and then kept.
    QObject* control(std::string_view name);
    void setControlEnabled(std::string_view name, bool on);
    void applyCommandStates();
    void applyMoveStates();
    void pSetSortUi(bool on);
    bool clipboardHasText() const;
    void refreshPasteState();
    void pUpdateStatInfo();
    void pClearLog();
    void pAppendLog();
    void pAppeOrModiLog();
    void pUndo();
    void pRedo();
    void showLogView(const table::LogView& view);
    void tableCut();
    void tableCopy();
    void tablePaste();
    void tableClear();
    void reportRefusedCells(const std::vector<table::RefusedCell>& refused);
    void putCopiedCells(const std::string& text, const std::string& marksPayload);
    void pSetSelectionColor(SexMark mark);
    void moveTeachers(int direction);
    void teachersRewritten();
    bool AdGrd_1KeyDown(QKeyEvent* key, bool editorOpen);
    bool tableEditorOpen() const;
    void finishTableEditing();
    // Whatever is still being typed into a cell becomes part of the document.
    void finishPendingEdits();
    void commitTypedSettings();
    void tableCellEdited();
    void showFoundCell(const table::Cell& cell);
    void showTableSelectionFeedback();
    void pShowLogButtons();

    // Arrangement tools and exports.
    void connectToolCommands();
    void showFinderChecks();
    void readFinderChecks();
    void showFinderReport(const tools::FinderReport& report);
    void sortByPinyin(bool ascending);
    QString exportPath(const std::string& dialogTitle, const std::string& qtFilter,
                       const std::string& suffix);
    void reportExportFailure(const FileError& error);

    // File commands.
    bool fCheckFileName();
    // Saves to path; a failure is reported and false returned.
    bool pWriteToIni(const QString& path);
    void pUpdateSaveFileCaption();
    bool writeResourceIfMissing(const QString& resource, const QString& path);
    // Opens the file and shows it on the main page; a file that cannot be read
    // is reported and false returned.
    bool openAndShow(const QString& path);
    void save(bool askForName);
    void reportSaveFailure(const FileError& error);
    void reportOpenFailure();
    void reportGeneralError(const QString& text);

    EditorServices services_;
    ui::DeferredBuild* mainPage_ = nullptr;  // builds the main page (addMainPage)
    ExamDocument doc_;
    PendingCounts pending_;
    bool sizeLock_ = false;
    bool syncingCounts_ = false;
    bool loading_ = false;
    bool updatingCustomGrid_ = false;
    std::vector<std::string> rememberedCustomNames_;

    // Table editing.
    table::EditLog log_;
    table::CommandStates states_;
    table::TeacherSearch search_;
    // The clipboard text (UTF-8) right after the program's own last copy or cut.
    std::string lastCopyText_;
    bool selectionFeedbackPaused_ = false;
    QPointer<QWidget> tableEditor_;
    // Controls set by name on every selection change (control()).
    QHash<QString, QPointer<QObject>> controls_;

    // Arrangement tools.
    tools::MemoryPoints memory_;
    tools::FinderPanels finder_;
    QString lastExportFolder_;

    // Pages.
    PageControl* RzPgCtl_EdtMain = nullptr;
    QWidget* RzSht_EdtCover = nullptr;
    QWidget* RzSht_EdtMain = nullptr;
    QStackedWidget* RzPgCtl_Right = nullptr;
    QToolBox* AdNb_Main = nullptr;

    // Cover.
    QWidget* RzPnl_Demo = nullptr;

    // Banner.
    QLineEdit* sEdit_KsMc = nullptr;
    QLineEdit* sEdit_Zk = nullptr;
    QLineEdit* sEdit_Fzk = nullptr;

    // Toolbar, table, popup menu.
    QToolButton* Sb_Undo = nullptr;
    QToolButton* Sb_Redo = nullptr;
    QToolButton* Sb_Cut = nullptr;
    QToolButton* Sb_Copy = nullptr;
    QToolButton* Sb_Paste = nullptr;
    QToolButton* Sb_Man = nullptr;
    QToolButton* Sb_Woman = nullptr;
    QToolButton* Sb_People = nullptr;
    QToolButton* Sb_Clear = nullptr;
    QTableView* AdGrd_1 = nullptr;
    InvigilatorModel* model_ = nullptr;
    QMenu* Pm_Table = nullptr;
    QLabel* zdyKcNotice_ = nullptr;

    // Statistics and search.
    QGroupBox* Rzgb_Info = nullptr;
    QGroupBox* Rzgb_Serch = nullptr;
    QLabel* RzLbl_Jx = nullptr;
    QLabel* RzLbl_JxMan = nullptr;
    QLabel* RzLbl_JxWoman = nullptr;
    QLabel* RzLbl_Jx_Un = nullptr;
    QLabel* RzLbl_Yx = nullptr;
    QLabel* RzLbl_Yx_Man = nullptr;
    QLabel* RzLbl_Yx_Woman = nullptr;
    QLabel* RzLbl_Yx_Un = nullptr;
    QLineEdit* RzEdt_Serch = nullptr;
    QPushButton* sBtBtn_Seach_Clear = nullptr;
    std::vector<QGroupBox*> helpBoxes_;

    // Counts panel.
    QSpinBox* AdSpinEdt_Kcs = nullptr;
    QCheckBox* AdOfCk_ByKc = nullptr;
    QSpinBox* AdSpinEdt_ByKcs = nullptr;
    QSpinBox* AdSpinEdt_JkZs = nullptr;
    QPushButton* sBtBtn_1_Ok = nullptr;
    QPushButton* sBtBtn_1_Cancel = nullptr;
    QLabel* RzLbl_1_Tip = nullptr;

    // Numbering panel.
    QRadioButton* AdOfRb_KcQsXh = nullptr;
    QRadioButton* AdOfRb_ZdyKcXh = nullptr;
    QLineEdit* RzEdt_KcQsXh = nullptr;
    QPushButton* sBtBtn_21_OK = nullptr;
    QPushButton* sBtBtn_ZdyKcXh = nullptr;
    QLineEdit* RzEdt_JxName = nullptr;
    QLineEdit* RzEdt_YxName = nullptr;
    QPushButton* sBtBtn_22_Ok = nullptr;

    // Custom room-name page.
    QTableWidget* AdGrd_ZdyKc = nullptr;
    table::TextColumnUndo AdUndoRedo_ZdyKc;  // the grid's own undo history
    QMenu* Pm_ZdyKc = nullptr;
    QAction* Mni_Zdy_Cut = nullptr;
    QAction* Mni_Zdy_Copy = nullptr;
    QAction* Mni_Zdy_Paste = nullptr;
    QAction* Mni_Zdy_Clear = nullptr;
    QAction* Mni_Zdy_Up = nullptr;
    QAction* Mni_Zdy_Down = nullptr;

    // Save panel.
    QPushButton* sBtBtn_Save = nullptr;
    QPushButton* sBtBtn_SaveAs = nullptr;
    QLabel* LblSaveFileName = nullptr;
    QWidget* RzPnl_SaveDetails = nullptr;
    QLabel* LblSaveTime = nullptr;
};

}  // namespace orvane::rosterpad
