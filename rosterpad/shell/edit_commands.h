#pragma once
// The table's commands as the toolbar, the popup menus and the move buttons
// share them, and the interface of a page that serves the toolbar's edit
// commands (the table area itself, or the room-name page while it shows).

#include <vector>

#include "rosterpad/table/cell_operations.h"

class QAction;
class QWidget;

namespace orvane::ui {
class Clipboard;
class Prompter;
}  // namespace orvane::ui

namespace orvane::rosterpad {

// The toolbar's edit commands, served by the table or by the page that took it over.
class EditCommands {
  public:
    virtual void undo() = 0;
    virtual void redo() = 0;
    virtual void cut() = 0;
    virtual void copy() = 0;
    virtual void paste() = 0;
    virtual void clear() = 0;

  protected:
    ~EditCommands() = default;
};

// The table's commands, one QAction each, shared by the toolbar, the popup
// menus and the move buttons of the teachers panel.
struct TableCommands {
    QAction* undo = nullptr;
    QAction* redo = nullptr;
    QAction* cut = nullptr;
    QAction* copy = nullptr;
    QAction* paste = nullptr;
    QAction* clear = nullptr;
    QAction* moveUp = nullptr;
    QAction* moveDown = nullptr;
    QAction* moveLeft = nullptr;
    QAction* moveRight = nullptr;
};

// One message for all pasted cells that were left as they were.
void reportRefusedCells(ui::Prompter& prompter, QWidget* parent,
                        const std::vector<table::RefusedCell>& refused);

}  // namespace orvane::rosterpad
