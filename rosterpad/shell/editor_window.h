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
#include "shared/atomic_file.h"
#include "shared/local_time.h"
#include "shared/random.h"

class QKeyEvent;
class QGroupBox;
class QLineEdit;
class QStackedWidget;
class QToolBox;

namespace orvane::ui {
class Clipboard;
class DeferredBuild;
class Desktop;
class Prompter;
class Screen;
}  // namespace orvane::ui

namespace orvane::rosterpad {

class PageControl;
class ArrangementTools;
class CountsPanel;
class ExamBanner;
class ExportCommands;
class NumberingPanel;
class PairingPanel;
class SaveCommands;
class SavePanel;
class TeachersPanel;
class DuplicatesPage;
class RoomNamesPage;
class TableArea;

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

    // Counts panel.
    void onCountsCommitted(const PendingCounts& counts);

    // Numbering and school names.
    void onNumberingKindClicked();
    void onNumberingOkClicked();
    void onSchoolNamesOkClicked();
    void onEditRoomNamesClicked();
    void onRoomNamesClosed();

  protected:
    void closeEvent(QCloseEvent* event) override;
    // The save question before unsaved changes are left: true to go on.
    bool askToLeaveUnsaved();
    void changeEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    // A focused control that is hidden or disabled hands the focus on through here.
    bool focusNextPrevChild(bool next) override;

  private:
    // Building the window.
    void buildWindow();
    void addMainPage();

    QWidget* buildMainPage();
    QWidget* buildRightPages();

    // Shared steps of New and Open.
    void showDocumentInControls();
    void showFreshDocument();
    void setCurrentCell(int column, int row);

    bool confirmDroppingRows(int newGroupCount);

    // Numbering and school names: the document steps of the two OK buttons,
    // which New and Open run too.
    void applyNumbering();
    void applySchoolNames();
    void applyConsecutiveNumbering();
    void applyRoomNames();
    // Whatever is still being typed becomes part of the document.
    void finishPendingEdits();
    void commitTypedSettings();

    void connectPanels();

    // File commands.
    bool writeResourceIfMissing(const QString& resource, const QString& path);
    // Opens the file and shows it on the main page; a file that cannot be read
    // is reported and false returned.
    bool openAndShow(const QString& path);
    void reportOpenFailure();
    void reportGeneralError(const QString& text);

    EditorServices services_;
    ui::DeferredBuild* mainPageBuild_ = nullptr;  // builds the main page (addMainPage)
    ExamDocument doc_;

    bool sizeLock_ = false;

    bool loading_ = false;

    // Pages.
    PageControl* pages_ = nullptr;
    CoverPage* coverPage_ = nullptr;
    QWidget* mainPage_ = nullptr;
    QStackedWidget* rightPages_ = nullptr;
    QToolBox* navigationBar_ = nullptr;

    TableArea* table_ = nullptr;
    RoomNamesPage* roomNames_ = nullptr;

    ExamBanner* banner_ = nullptr;

    std::vector<QGroupBox*> helpBoxes_;

    // Counts panel.
    CountsPanel* counts_ = nullptr;

    NumberingPanel* numbering_ = nullptr;

    TeachersPanel* teachers_ = nullptr;
    DuplicatesPage* duplicates_ = nullptr;
    PairingPanel* pairing_ = nullptr;
    SavePanel* save_ = nullptr;
    ExportCommands* exports_ = nullptr;
    ArrangementTools* tools_ = nullptr;
    SaveCommands* saves_ = nullptr;
};

}  // namespace orvane::rosterpad
