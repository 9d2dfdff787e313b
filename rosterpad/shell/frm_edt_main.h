#pragma once
// The editor's main window: the cover page, the main page with the banner, the
// invigilator table and the navigation bar of five panels, the settings panels,
// the custom room-name page and the file commands.

#include <QPointer>
#include <QString>
#include <QWidget>
#include <vector>

#include "rosterpad/document/counts.h"
#include "rosterpad/document/exam_document.h"
#include "shared/local_time.h"

class QAction;
class QKeyEvent;
class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QSpinBox;
class QStackedWidget;
class QTableView;
class QTableWidget;
class QToolBox;
class QToolButton;
class QUndoStack;

namespace orvane::ui {
class Clipboard;
class Desktop;
class Prompter;
class Screen;
}  // namespace orvane::ui

namespace orvane::rosterpad {

class InvigilatorModel;
class PageControl;
class PictureButton;
class DemoItem;

// The outside world the window talks to; main() passes the real ones, tests fakes.
struct EditorServices {
    ui::Prompter& prompter;
    ui::Desktop& desktop;
    const ui::Screen& screen;
    ui::Clipboard& clipboard;
    const Clock& clock;
    // Where the demo files and the help page are written; empty for
    // ui::writableFolder(UserFolder::Data).
    QString dataFolder;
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

  private:
    friend class CustomNamesCommand;

    // Building the window.
    void FormCreate();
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

    // Numbering.
    void pSetNumKcQsXh();
    void pSetZdyKcXh();

    // Custom room-name grid.
    void refreshCustomGrid();
    void setCustomNames(const std::vector<int>& rows, const std::vector<std::string>& names);
    void pushCustomNames(const std::vector<int>& rows, std::vector<std::string> names);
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
    bool customPageShowing() const;

    // Main table hooks; the table-editing commands fill them in.
    void AdGrd_1SelectionChanged(int left, int top, int right, int bottom);
    void pUpdateStatInfo();
    void pClearLog();
    void pAppendLog();
    void pUndo();
    void pRedo();
    void tableCut();
    void tableCopy();
    void tablePaste();
    void tableClear();
    void showTableSelectionFeedback();
    void pShowLogButtons();

    // File commands.
    bool fCheckFileName();
    bool pWriteToIni(const QString& path);
    void pUpdateSaveFileCaption();
    bool writeResourceIfMissing(const QString& resource, const QString& path);
    void reportOpenFailure();
    void reportGeneralError(const QString& text);

    EditorServices services_;
    ExamDocument doc_;
    PendingCounts pending_;
    bool sizeLock_ = false;
    bool syncingCounts_ = false;
    bool loading_ = false;
    bool saveAs_ = false;
    bool updatingCustomGrid_ = false;
    std::vector<std::string> rememberedCustomNames_;
    // Stand-in for the edit log's entry count and position until the table's
    // edit log takes over.
    int logCount_ = 0;
    int logPosition_ = 0;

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
    QUndoStack* AdUndoRedo_ZdyKc = nullptr;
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
