#pragma once
// A clerk's hands on the editor's window: the shared window driver, with the
// table's cells and the navigation bar's panels of the editor.

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QToolBox>
#include <algorithm>

#include "tests/support/window_driver.h"

namespace orvane::rosterpad::editor_test {

class Hands : public test_support::WindowDriver {
  public:
    explicit Hands(QWidget* window) : WindowDriver(window) {}

    // Cells of a table view, in model coordinates.
    QPoint cellPoint(QAbstractItemView* view, int row, int column) {
        const QModelIndex index = view->model()->index(row, column);
        view->scrollTo(index);
        return view->visualRect(index).center();
    }
    void clickCell(QAbstractItemView* view, int row, int column,
                   Qt::MouseButton button = Qt::LeftButton) {
        click(view->viewport(), cellPoint(view, row, column), button);
    }

    // Clicks a cell, types the name (the first key opens the editor) and ends
    // with Enter.
    void typeIntoCell(QAbstractItemView* view, int row, int column, const QString& text) {
        clickCell(view, row, column);
        type(text);
        key(Qt::Key_Return);
    }

    // The title button of a panel of the navigation bar.
    void openPanel(const char* toolBox, int index) {
        auto* box = find<QToolBox>(toolBox);
        ASSERT_NE(box, nullptr);
        QList<QAbstractButton*> titles;
        for (QAbstractButton* b : box->findChildren<QAbstractButton*>()) {
            if (b->objectName() == QLatin1String("qt_toolbox_toolboxbutton")) titles << b;
        }
        std::sort(titles.begin(), titles.end(),
                  [](QWidget* a, QWidget* b) { return a->y() < b->y(); });
        ASSERT_LT(index, titles.size());
        click(titles[index]);
        ASSERT_EQ(box->currentIndex(), index);
    }

    // A right click on a cell, then a click on the popup menu's item (the
    // menu shows the window's commands).
    void chooseFromCellMenu(QAbstractItemView* view, int row, int column, const char* menu,
                            const char* item) {
        chooseFromContextMenu(view->viewport(), cellPoint(view, row, column), menu, item);
    }
};

}  // namespace orvane::rosterpad::editor_test
