#pragma once
// The editor's main window. It owns the document, the edit log and the table's
// commands (one QAction each), the cover page (CoverPage), the main page with
// the banner, the invigilator table and the navigation bar of five panels
// (CountsPanel, NumberingPanel, TeachersPanel, PairingPanel, SavePanel), the
// duplicates page (DuplicatesPage) and the custom room-name page; the panels
// ask for commands through their signals and the window runs them.

#include <QPointer>
#include <QString>
#include <QWidget>
#include <vector>

#include "rosterpad/document/counts.h"
#include "rosterpad/document/exam_document.h"
#include "rosterpad/shell/cover_page.h"
#include "rosterpad/table/cell_operations.h"
#include "rosterpad/table/edit_log.h"
#include "rosterpad/table/selection_feedback.h"
#include "rosterpad/table/teacher_search.h"
#include "rosterpad/table/text_column_undo.h"
#include "rosterpad/tools/duplicate_finder.h"
#include "rosterpad/tools/pinyin_sort.h"
#include "rosterpad/tools/random_tools.h"
#include "shared/atomic_file.h"
#include "shared/local_time.h"
#include "shared/random.h"

class QAction;
class QKeyEvent;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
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
class CountsPanel;
class NumberingPanel;
class PairingPanel;
class SavePanel;
class TeachersPanel;
class DuplicatesPage;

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

class EditorWindow : public QWidget {
    Q_OBJECT
  public:
    explicit EditorWindow(EditorServices services, QWidget* parent = nullptr);
    ~EditorWindow() override;

    const ExamDocument& document() const { return doc_; }
    // 0 cover page, 1 main page.
    int activePage() const;
    // A size change is allowed only while the program itself sets the size.
    bool canResize() const { return sizeLock_; }
    // The file name a demo is written under.
    static QString demoFileName(DemoKind kind);
    QString dataFolder() const;

    // Builds the main page, once; every command that needs it calls this.
    void ensureMainPage();
    bool mainPageBuilt() const;

    // Page switches.
    void showCover();
    void showMainPage();

    // Document operations.
    void startNewDocument();
    bool openFile(const QString& path);
    void markModified();

    // A file handed to the program (command line, file manager, a second
    // start): asks about unsaved changes as closing does, then opens it.
    bool openFileFromOutside(const QString& path);

  public slots:
    // Cover page.
    void onNewClicked();
    void onOpenClicked();
    void onHelpClicked();
    void onQuitClicked();
    void openDemo(DemoKind kind);

    // Banner edits.
    void onBannerTextChanged();

    // Counts panel.
    void onCountsCommitted(const PendingCounts& counts);

    // Numbering and school names.
    void onNumberingKindClicked();
    void onNumberingOkClicked();
    void onSchoolNamesOkClicked();

    // Custom room-name page.
    void onEditRoomNamesClicked();
    void onSaveRoomNamesClicked();
    void onCancelRoomNamesClicked();
    void onRoomNamesMoveUp();
    void onRoomNamesMoveDown();

    // Toolbar: act on the custom room-name grid while its page shows, else on the table.
    void onUndo();
    void onRedo();
    void onCut();
    void onCopy();
    void onPaste();
    void onClear();
    void onMarkMale();
    void onMarkFemale();
    void onUnmark();

    // Moves of the selected teachers.
    void onMoveUp();
    void onMoveDown();
    void onMoveLeft();
    void onMoveRight();

    // Search box.
    void onSearchTextChanged();
    void onSearchUp();
    void onSearchDown();
    void onSearchClear();

    // Name spacing and the duplicate finder.
    void onAddSpaceClicked();
    void onRemoveSpaceClicked();
    void onFindSexOptionClicked();
    void onResultsSexOptionClicked();
    void onFindDuplicatesClicked();
    void onFindAgainClicked();
    void onDuplicatesBackClicked();

    // Pinyin sort, random tools and the memory point.
    void onSortRequested(bool ascending, tools::SexBlocks blocks);
    void onRandomToolRequested(tools::RandomMode mode, bool womenFirst);
    void onRememberRequested();
    void onRestoreMemoryRequested();

    // Exports.
    void onExportTextClicked();
    void onExportCsvClicked();
    void onExportWebPageClicked();
    void onExportClipboardClicked();

    // Save panel.
    void onSaveClicked();
    void onSaveAsClicked();
    void onSavedFileLabelClicked();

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
    void buildWindow();
    void addMainPage();

    QWidget* buildMainPage();
    QWidget* buildBanner();
    void createCommands();
    QWidget* buildTableArea();
    QWidget* buildRightPages();

    QWidget* buildCustomNamesPage();

    QGroupBox* helpBox(int panel, const char* text, const char* labelName = nullptr);

    bool examNameKeyPress(QKeyEvent* key);

    // Shared steps of New and Open.
    void showDocumentInControls();
    void showFreshDocument();
    void resetStatistics();
    void resetToolPanels();
    void refreshTable();
    void setCurrentCell(int column, int row);
    void showSaveButtons();

    bool confirmDroppingRows(int newGroupCount);

    // Numbering and school names: the document steps of the two OK buttons,
    // which New and Open run too.
    void applyNumbering();
    void applySchoolNames();
    void applyConsecutiveNumbering();
    void applyRoomNames();

    // Custom room-name grid.
    void refreshCustomGrid();
    // Column 1 of these grid rows (1-based) shows the stored names again.
    void showCustomNames(const std::vector<int>& rows);
    // A change already made to the names: shown in the grid and kept for undo.
    void recordCustomStep(table::TextStep step);
    void customUndoRedo(bool redo);
    void showRoomNamesUndoStates();
    void onRoomNamesSelectionChanged();
    void onRoomNameEdited(int row, int column);
    bool roomNamesKeyPress(QKeyEvent* key);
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
    void showSelectionFeedback(int left, int top, int right, int bottom);
    void tableSelectionChanged();
    table::CellRect tableSelection() const;
    int tableTopRow() const;
    void selectTableRect(const table::CellRect& rect);
    // The one place where the command states reach the controls.
    void applyCommandStates();
    void enableArrangementTools(bool on);
    bool clipboardHasText() const;
    void refreshPasteState();
    void refreshStatistics();
    void clearEditLog();
    void appendLogEntry();
    void recordLogEntry();
    void undoTableStep();
    void redoTableStep();
    void showLogView(const table::LogView& view);
    void tableCut();
    void tableCopy();
    void tablePaste();
    void tableClear();
    void reportRefusedCells(const std::vector<table::RefusedCell>& refused);
    void putCopiedCells(const std::string& text, const std::string& marksPayload);
    void markSelection(SexMark mark);
    void moveTeachers(int direction);
    void teachersRewritten(table::TableCommand command);
    void finishTableCommand(table::TableCommand command);
    bool tableKeyPress(QKeyEvent* key, bool editorOpen);
    bool tableEditorOpen() const;
    void finishTableEditing();
    // Whatever is still being typed into a cell becomes part of the document.
    void finishPendingEdits();
    void commitTypedSettings();
    void tableCellEdited();
    void showFoundCell(const table::Cell& cell);
    void showTableSelectionFeedback();
    void showUndoRedoStates();

    // Arrangement tools and exports.
    void connectToolCommands();
    void showFinderChecks();
    void readFinderChecks();
    void showFinderReport(const tools::FinderReport& report);

    QString exportPath(const std::string& dialogTitle, const std::string& qtFilter,
                       const std::string& suffix);
    void reportExportFailure(const FileError& error);

    // File commands.
    bool examNameAllowsSaving();
    // Saves to path; a failure is reported and false returned.
    bool writeFile(const QString& path);
    // The fingerprint of the roster as saved, beside the save time.
    void showSavedFingerprint();
    void updateSavedFileLabel();
    bool writeResourceIfMissing(const QString& resource, const QString& path);
    // Opens the file and shows it on the main page; a file that cannot be read
    // is reported and false returned.
    bool openAndShow(const QString& path);
    void save(bool askForName);
    void reportSaveFailure(const FileError& error);
    void reportOpenFailure();
    void reportGeneralError(const QString& text);

    EditorServices services_;
    ui::DeferredBuild* mainPageBuild_ = nullptr;  // builds the main page (addMainPage)
    ExamDocument doc_;

    bool sizeLock_ = false;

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

    // Arrangement tools.
    tools::MemoryPoints memory_;
    tools::FinderPanels finder_;
    QString lastExportFolder_;

    // Pages.
    PageControl* pages_ = nullptr;
    CoverPage* coverPage_ = nullptr;
    QWidget* mainPage_ = nullptr;
    QStackedWidget* rightPages_ = nullptr;
    QToolBox* navigationBar_ = nullptr;

    // Banner.
    QLineEdit* examNameEdit_ = nullptr;
    QLineEdit* chiefExaminerEdit_ = nullptr;
    QLineEdit* deputyExaminersEdit_ = nullptr;

    // The table's commands, shared by the toolbar, the menus and the move buttons.
    QAction* undoAction_ = nullptr;
    QAction* redoAction_ = nullptr;
    QAction* cutAction_ = nullptr;
    QAction* copyAction_ = nullptr;
    QAction* pasteAction_ = nullptr;
    QAction* clearAction_ = nullptr;
    QAction* moveUpAction_ = nullptr;
    QAction* moveDownAction_ = nullptr;
    QAction* moveLeftAction_ = nullptr;
    QAction* moveRightAction_ = nullptr;

    // Toolbar, table, popup menu.
    QToolButton* undoButton_ = nullptr;
    QToolButton* redoButton_ = nullptr;
    QToolButton* cutButton_ = nullptr;
    QToolButton* copyButton_ = nullptr;
    QToolButton* pasteButton_ = nullptr;
    QToolButton* markMaleButton_ = nullptr;
    QToolButton* markFemaleButton_ = nullptr;
    QToolButton* unmarkButton_ = nullptr;
    QToolButton* clearButton_ = nullptr;
    QTableView* invigilatorTable_ = nullptr;
    InvigilatorModel* model_ = nullptr;
    QMenu* tableMenu_ = nullptr;
    QAction* markFemaleItem_ = nullptr;
    QAction* markMaleItem_ = nullptr;
    QAction* unmarkItem_ = nullptr;

    QLabel* roomNamesNotice_ = nullptr;

    // Statistics and search.
    QGroupBox* statisticsBox_ = nullptr;
    QGroupBox* searchBox_ = nullptr;
    QLabel* schoolATotalLabel_ = nullptr;
    QLabel* schoolAMaleLabel_ = nullptr;
    QLabel* schoolAFemaleLabel_ = nullptr;
    QLabel* schoolAUnmarkedLabel_ = nullptr;
    QLabel* schoolBTotalLabel_ = nullptr;
    QLabel* schoolBMaleLabel_ = nullptr;
    QLabel* schoolBFemaleLabel_ = nullptr;
    QLabel* schoolBUnmarkedLabel_ = nullptr;
    QLineEdit* searchEdit_ = nullptr;
    QPushButton* searchClearButton_ = nullptr;
    QPushButton* searchUpButton_ = nullptr;
    QPushButton* searchDownButton_ = nullptr;
    std::vector<QGroupBox*> helpBoxes_;

    // Counts panel.
    CountsPanel* counts_ = nullptr;

    NumberingPanel* numbering_ = nullptr;

    TeachersPanel* teachers_ = nullptr;
    DuplicatesPage* duplicates_ = nullptr;
    PairingPanel* pairing_ = nullptr;

    // Custom room-name page.
    QTableWidget* roomNamesGrid_ = nullptr;
    QPointer<QWidget> roomNamesEditor_;    // the grid's cell editor while one is open
    table::TextColumnUndo roomNamesUndo_;  // the grid's own undo history
    QMenu* roomNamesMenu_ = nullptr;

    QAction* roomNamesClearItem_ = nullptr;
    QAction* roomNamesMoveUpItem_ = nullptr;
    QAction* roomNamesMoveDownItem_ = nullptr;

    SavePanel* save_ = nullptr;
};

}  // namespace orvane::rosterpad
