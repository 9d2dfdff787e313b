#pragma once
// The custom room-name page: a grid of one name per group row, edited in
// place or with the toolbar's commands (which it serves while it shows, see
// TableArea::handOver), with its own undo history; "保存" keeps the names,
// "取消" puts back the names it found.

#include <QPointer>
#include <QWidget>
#include <string>
#include <vector>

#include "rosterpad/document/exam_document.h"
#include "rosterpad/shell/table_area.h"
#include "rosterpad/table/text_column_undo.h"

class QAction;
class QKeyEvent;
class QMenu;
class QTableWidget;

namespace orvane::rosterpad {

class RoomNamesPage : public QWidget, public EditCommands {
    Q_OBJECT
  public:
    RoomNamesPage(ExamDocument& doc, const TableCommands& toolbar, ui::Prompter& prompter,
                  ui::Clipboard& clipboard, QWidget* parent = nullptr);

    // The page is the current one of its stack.
    bool showing() const;
    // The grid shows the document's names; its history starts empty with clearHistory.
    void refresh();
    void clearHistory();
    // Just shown: the names as they are now are what "取消" goes back to.
    void enter();
    // Commits the room name in an open cell editor.
    void finishEditing();
    // "保存": the names are kept and the page makes way.
    void save();

    void undo() override;
    void redo() override;
    void cut() override;
    void copy() override;
    void paste() override;
    void clear() override;

  signals:
    // The names changed (Save is enabled).
    void modified();
    // "保存" or "取消" ended the editing.
    void closed();

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    struct Rows {
        int top, bottom, left, right;
    };
    Rows selectedRows() const;
    // Column 1 of these grid rows (1-based) shows the stored names again.
    void showNames(const std::vector<int>& rows);
    // A change already made to the names: shown in the grid and kept for undo.
    void recordStep(table::TextStep step);
    void undoOrRedo(bool redo);
    void showUndoStates();
    void selectionChanged();
    void nameEdited(int row, int column);
    bool keyPress(QKeyEvent* key);
    void moveUp();
    void moveDown();
    void cancel();

    ExamDocument& doc_;
    TableCommands toolbar_;
    ui::Prompter& prompter_;
    ui::Clipboard& clipboard_;
    bool updatingGrid_ = false;
    std::vector<std::string> namesOnEntry_;
    table::TextColumnUndo history_;  // the grid's own undo history

    QTableWidget* grid_ = nullptr;
    QPointer<QWidget> cellEditor_;  // the grid's cell editor while one is open
    QMenu* menu_ = nullptr;
    QAction* clearItem_ = nullptr;
    QAction* moveUpItem_ = nullptr;
    QAction* moveDownItem_ = nullptr;
};

}  // namespace orvane::rosterpad
