#pragma once
// A clerk's hands on the editor's window: mouse clicks land on whatever widget
// lies at that spot of the window (a caption over an edit takes the click, as it
// would on the screen), and typed keys go to the widget that has the focus.

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QKeyEvent>
#include <QMenu>
#include <QRadioButton>
#include <QTest>
#include <QToolBox>
#include <algorithm>

namespace orvane::rosterpad::editor_test {

class Hands {
  public:
    explicit Hands(QWidget* window) : window_(window) {}

    void activate() {
        window_->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window_));
    }

    QWidget* widget(const char* name) const {
        auto* w = window_->findChild<QWidget*>(QString::fromLatin1(name));
        if (!w) ADD_FAILURE() << "no widget " << name;
        return w;
    }

    // A click at a point of target (its centre by default), delivered to the
    // widget that is really there.
    void click(QWidget* target, QPoint at = {}, Qt::MouseButton button = Qt::LeftButton) {
        ASSERT_NE(target, nullptr);
        ASSERT_TRUE(target->isVisible()) << target->objectName().toStdString() << " is hidden";
        if (at.isNull()) {
            // A check or radio button takes clicks on its box and caption only.
            const bool box =
                qobject_cast<QCheckBox*>(target) || qobject_cast<QRadioButton*>(target);
            at = box ? QPoint(8, target->height() / 2) : target->rect().center();
        }
        const QPoint global = target->mapToGlobal(at);
        QWidget* top = target->window();
        QWidget* hit = top->childAt(top->mapFromGlobal(global));
        if (!hit) hit = top;
        QTest::mouseClick(hit, button, Qt::NoModifier, hit->mapFromGlobal(global));
        QCoreApplication::processEvents();
    }
    void click(const char* name, QPoint at = {}) { click(widget(name), at); }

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

    // Text typed on the keyboard into the focused widget, one key a character.
    void type(const QString& text) {
        for (const QChar c : text) {
            QWidget* focus = QApplication::focusWidget();
            ASSERT_NE(focus, nullptr) << "nothing has the focus";
            QTest::sendKeyEvent(QTest::Click, focus, Qt::Key(0), QString(c), Qt::NoModifier);
        }
        QCoreApplication::processEvents();
    }
    void key(Qt::Key k, Qt::KeyboardModifiers mods = Qt::NoModifier) {
        QWidget* focus = QApplication::focusWidget();
        ASSERT_NE(focus, nullptr) << "nothing has the focus";
        QTest::keyClick(focus, k, mods);
        QCoreApplication::processEvents();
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
        auto* box = window_->findChild<QToolBox*>(QString::fromLatin1(toolBox));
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

    // A right click on a cell, then a click on the popup menu's item.
    void chooseFromCellMenu(QAbstractItemView* view, int row, int column, const char* menu,
                            const char* item) {
        clickCell(view, row, column, Qt::RightButton);
        auto* popup = window_->findChild<QMenu*>(QString::fromLatin1(menu));
        ASSERT_NE(popup, nullptr);
        if (!popup->isVisible()) {  // the platform shows menus on the context-menu event
            const QPoint at = cellPoint(view, row, column);
            QContextMenuEvent event(QContextMenuEvent::Mouse, at,
                                    view->viewport()->mapToGlobal(at));
            QApplication::sendEvent(view->viewport(), &event);
        }
        ASSERT_TRUE(popup->isVisible());
        QAction* action = nullptr;  // the menu shows the window's commands
        for (QAction* a : popup->actions()) {
            if (a->objectName() == QLatin1String(item)) action = a;
        }
        ASSERT_NE(action, nullptr);
        ASSERT_TRUE(action->isEnabled()) << item << " is disabled";
        QTest::mouseClick(popup, Qt::LeftButton, Qt::NoModifier,
                          popup->actionGeometry(action).center());
        QCoreApplication::processEvents();
    }

  private:
    QWidget* window_;
};

}  // namespace orvane::rosterpad::editor_test
