#pragma once
// The invigilator table with everything around it: the toolbar of the table's
// commands, the table view over the document with its popup menu and keys,
// the statistics and the search box. It keeps the edit log and the command
// states of the selection, and tells the window through its signals what
// happened. While another page (the room-name page) takes over the toolbar,
// the edit commands go to that page and the table is locked.

#include <QPointer>
#include <QWidget>
#include <optional>
#include <string>
#include <vector>

#include "rosterpad/document/exam_document.h"
#include "rosterpad/shell/edit_commands.h"
#include "rosterpad/table/cell_operations.h"
#include "rosterpad/table/edit_log.h"
#include "rosterpad/table/selection_feedback.h"

class QAction;
class QKeyEvent;
class QLabel;
class QMenu;
class QTableView;
class QToolButton;

namespace orvane::rosterpad {

class InvigilatorModel;
class SearchBox;
class StatisticsBox;

class TableArea : public QWidget, private EditCommands {
    Q_OBJECT
  public:
    TableArea(ExamDocument& doc, ui::Prompter& prompter, ui::Clipboard& clipboard,
              QWidget* parent = nullptr);

    const TableCommands& commands() const { return commands_; }

    // A new document: the model, the search and the lock from the start.
    void startOver();
    // The first cell of school A current, at the top, with its feedback.
    void showFirstCell();
    // A fresh edit log whose first entry is the document as it is.
    void startLog();
    void resetStatistics();

    // Rows, labels or header changed: reload, keeping the current cell.
    void refresh();
    void reload();
    void headerChanged();
    std::optional<table::Cell> currentCell() const;
    void setCurrentCell(int column, int row);

    // Statistics and search show only on a wide screen.
    void showSideBoxes(bool shown);
    // The table takes the keyboard when it can; false when it cannot.
    bool takeFocus();

    // The page serves the edit commands and the table is locked, until takeBack.
    void handOver(EditCommands& page);
    void takeBack();

    // Whatever is being typed into a cell becomes part of the document.
    void finishEditing();
    // A command outside the table changed names or marks: one step of the log.
    void teachersEdited(table::TableCommand command);
    // A tool rewrote whole columns: as teachersEdited, with the feedback shown again.
    void teachersRewritten(table::TableCommand command);
    void finishCommand(table::TableCommand command);
    // The column the sort and random tools act on (table::CommandStates::targetCode).
    int targetCode() const { return states_.targetCode; }
    // The clipboard may have changed: Paste follows it.
    void refreshPasteState();

  signals:
    // The document changed (Save is enabled).
    void modified();
    // The column the arrangement tools act on, with its label.
    void targetChanged(bool on, const QString& label);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void createCommands();
    QWidget* buildToolBar();
    void buildTable();
    void buildMenu();
    void connectTable();
    EditCommands& editTarget();

    void undo() override;
    void redo() override;
    void cut() override;
    void copy() override;
    void paste() override;
    void clear() override;

    table::CellRect selection() const;
    int topRow() const;
    void selectRect(const table::CellRect& rect);
    void selectionChanged();
    void showSelectionFeedback(const table::CellRect& rect);
    void showFeedback();
    // The one place where the command states reach the controls.
    void applyCommandStates();
    bool clipboardHasText() const;
    void appendLogEntry();
    void recordLogEntry();
    void showUndoRedoStates();
    void showLogView(const table::LogView& view);
    void putCopiedCells(const std::string& text, const std::string& marksPayload);
    void markSelection(SexMark mark);
    void moveTeachers(int direction);
    bool keyPress(QKeyEvent* key, bool editorOpen);
    bool editorOpen() const;
    void showFoundCell(const table::Cell& cell);

    ExamDocument& doc_;
    ui::Prompter& prompter_;
    ui::Clipboard& clipboard_;
    EditCommands* otherPage_ = nullptr;  // the page that took the toolbar over

    table::EditLog log_;
    table::CommandStates states_;
    // The clipboard text (UTF-8) right after the program's own last copy or cut.
    std::string lastCopyText_;
    bool selectionFeedbackPaused_ = false;
    QPointer<QWidget> cellEditor_;

    TableCommands commands_;
    // A mark's toolbar button and popup item: after a mark command the button
    // of that mark is off while the item keeps its state.
    struct MarkCommand {
        SexMark mark;
        QToolButton* button;
        QAction* item;
    };
    std::vector<MarkCommand> marks_;
    QTableView* view_ = nullptr;
    InvigilatorModel* model_ = nullptr;
    QMenu* menu_ = nullptr;
    StatisticsBox* statistics_ = nullptr;
    SearchBox* search_ = nullptr;
    QLabel* lockedNotice_ = nullptr;
};

}  // namespace orvane::rosterpad
