#pragma once
// The editor's main window. It owns the document, the cover page (CoverPage)
// and the main page with the banner, the table area (TableArea) and the right
// pages: the navigation bar of five panels (CountsPanel, NumberingPanel,
// TeachersPanel, PairingPanel, SavePanel), the room-name page (RoomNamesPage)
// and the duplicates page (DuplicatesPage). The pages and panels ask for
// commands through their signals and the window runs them.

#include <QString>
#include <QWidget>
#include <vector>

#include "rosterpad/document/counts.h"
#include "rosterpad/document/exam_document.h"
#include "rosterpad/shell/cover_page.h"
#include "rosterpad/shell/editor_services.h"

class QGroupBox;
class QStackedWidget;
class QToolBox;

namespace orvane::ui {
class DeferredBuild;
}

namespace orvane::rosterpad {

class ArrangementTools;
class CountsPanel;
class DuplicatesPage;
class ExamBanner;
class ExportCommands;
class NumberingPanel;
class PageControl;
class PairingPanel;
class RoomNamesPage;
class SaveCommands;
class SavePanel;
class TableArea;
class TeachersPanel;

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

    void showCover();
    void showMainPage();
    void startNewDocument();
    bool openFile(const QString& path);
    // A file handed to the program (command line, file manager, a second
    // start): asks about unsaved changes as closing does, then opens it.
    bool openFileFromOutside(const QString& path);

  protected:
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    // A focused control that is hidden or disabled hands the focus on through here.
    bool focusNextPrevChild(bool next) override;

  private:
    // Building the window (editor_window_build.cpp).
    void buildWindow();
    void addMainPage();
    QWidget* buildMainPage();
    QWidget* buildRightPages();
    void connectPanels();

    // The cover's commands (file_commands.cpp).
    void onNewClicked();
    void onOpenClicked();
    void onHelpClicked();
    void openDemo(DemoKind kind);
    // Opens the file and shows it on the main page; a file that cannot be read
    // is reported and false returned.
    bool openAndShow(const QString& path);
    bool writeResourceIfMissing(const QString& resource, const QString& path);
    void reportOpenFailure();
    void reportGeneralError(const QString& text);

    // Shared steps of New and Open.
    void showDocumentInControls();
    void showFreshDocument();
    void setCurrentCell(int column, int row);
    void markModified();
    // The save question before unsaved changes are left: true to go on.
    bool askToLeaveUnsaved();
    // Whatever is still being typed becomes part of the document.
    void finishPendingEdits();
    void commitTypedSettings();

    // The settings panels and the room-name page.
    void onCountsCommitted(const PendingCounts& counts);
    bool confirmDroppingRows(int newGroupCount);
    void onNumberingOkClicked();
    void onSchoolNamesOkClicked();
    void onEditRoomNamesClicked();
    void onRoomNamesClosed();
    // The number and room columns and the header's school names as the
    // numbering panel sets them: the steps of its OK buttons, run by New and Open too.
    void applyNumbering();
    void applySchoolNames();

    EditorServices services_;
    ui::DeferredBuild* mainPageBuild_ = nullptr;  // builds the main page (addMainPage)
    ExamDocument doc_;
    bool sizeLock_ = false;
    bool loading_ = false;  // the controls are being filled from the document

    PageControl* pages_ = nullptr;
    CoverPage* coverPage_ = nullptr;
    QWidget* mainPage_ = nullptr;
    ExamBanner* banner_ = nullptr;
    TableArea* table_ = nullptr;
    QStackedWidget* rightPages_ = nullptr;  // navigation bar, room names, duplicates
    QToolBox* navigationBar_ = nullptr;
    CountsPanel* counts_ = nullptr;
    NumberingPanel* numbering_ = nullptr;
    TeachersPanel* teachers_ = nullptr;
    PairingPanel* pairing_ = nullptr;
    SavePanel* save_ = nullptr;
    RoomNamesPage* roomNames_ = nullptr;
    DuplicatesPage* duplicates_ = nullptr;
    std::vector<QGroupBox*> helpBoxes_;  // shown only on a wide screen

    ExportCommands* exports_ = nullptr;
    ArrangementTools* tools_ = nullptr;
    SaveCommands* saves_ = nullptr;
};

}  // namespace orvane::rosterpad
