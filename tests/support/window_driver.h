#pragma once
// A person's hands on a window of either program: mouse clicks land on
// whatever widget lies at that spot of the window (a caption over an edit
// takes the click, as it would on the screen), typed keys go to the widget
// that has the focus, and popup menus are chosen from as shown. The programs'
// own fixtures open their windows and add what only they have.

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QMenu>
#include <QRadioButton>
#include <QStyleHints>
#include <QTest>

namespace orvane::test_support {

class WindowDriver {
  public:
    explicit WindowDriver(QWidget* window = nullptr) : window_(window) {}

    QWidget* window() const { return window_; }

    void activate() {
        window_->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window_));
    }

    // The control of that objectName (a failure when there is none).
    template <class T = QWidget>
    T* find(const char* name) const {
        T* c = window_->findChild<T*>(QString::fromLatin1(name));
        if (!c) ADD_FAILURE() << "no control " << name;
        return c;
    }
    QWidget* widget(const char* name) const { return find(name); }

    // A click at a point of target (its centre by default; the box of a check
    // or radio button), delivered to the widget that is really there.
    void click(QWidget* target, QPoint at = {}, Qt::MouseButton button = Qt::LeftButton) {
        QWidget* hit = widgetAt(target, at);
        if (!hit) return;
        QTest::mouseClick(hit, button, Qt::NoModifier, hit->mapFromGlobal(globalPoint(target, at)));
        QCoreApplication::processEvents();
    }
    void click(const char* name, QPoint at = {}) { click(find(name), at); }

    // A double-click there, as a mouse sends it: a click, then the second
    // press (a double-click) and its release.
    void doubleClick(QWidget* target, QPoint at = {}) {
        click(target, at);
        secondClick(target, at);
    }
    void doubleClick(const char* name, QPoint at = {}) { doubleClick(find(name), at); }
    // The second click of a double-click whose first click is already in
    // (and may have changed what lies there).
    void secondClick(QWidget* target, QPoint at = {}) {
        QWidget* hit = widgetAt(target, at);
        if (!hit) return;
        const QPoint local = hit->mapFromGlobal(globalPoint(target, at));
        QTest::mouseDClick(hit, Qt::LeftButton, Qt::NoModifier, local);
        QTest::mouseRelease(hit, Qt::LeftButton, Qt::NoModifier, local);
        QCoreApplication::processEvents();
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
    // Text typed into the named control.
    void type(const char* name, const QString& text) { QTest::keyClicks(find(name), text); }
    // A key on the focused widget, or on the named one.
    void key(Qt::Key k, Qt::KeyboardModifiers mods = Qt::NoModifier) {
        QWidget* focus = QApplication::focusWidget();
        ASSERT_NE(focus, nullptr) << "nothing has the focus";
        QTest::keyClick(focus, k, mods);
        QCoreApplication::processEvents();
    }
    void key(const char* name, Qt::Key k, int times = 1) {
        for (int i = 0; i < times; ++i) QTest::keyClick(find(name), k);
    }

    // A right click at a point of target, then a click on the item (an
    // action's objectName) of the popup menu of that objectName.
    void chooseFromContextMenu(QWidget* target, QPoint at, const char* menu, const char* item) {
        click(target, at, Qt::RightButton);
        auto* popup = find<QMenu>(menu);
        ASSERT_NE(popup, nullptr);
        if (!popup->isVisible()) {  // the platform shows menus on the context-menu event
            QContextMenuEvent event(QContextMenuEvent::Mouse, at, target->mapToGlobal(at));
            QApplication::sendEvent(target, &event);
        }
        ASSERT_TRUE(popup->isVisible());
        QAction* action = nullptr;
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
    static QPoint globalPoint(QWidget* target, QPoint at) {
        return target->mapToGlobal(at.isNull() ? defaultPoint(target) : at);
    }
    static QPoint defaultPoint(QWidget* target) {
        // A check or radio button takes clicks on its box and caption only.
        const bool box = qobject_cast<QCheckBox*>(target) || qobject_cast<QRadioButton*>(target);
        return box ? QPoint(8, target->height() / 2) : target->rect().center();
    }
    // The widget that lies at that point of target on the screen.
    static QWidget* widgetAt(QWidget* target, QPoint at) {
        if (!target) {
            ADD_FAILURE() << "no control to click";
            return nullptr;
        }
        if (!target->isVisible()) {
            ADD_FAILURE() << target->objectName().toStdString() << " is hidden";
            return nullptr;
        }
        const QPoint global = globalPoint(target, at);
        QWidget* top = target->window();
        QWidget* hit = top->childAt(top->mapFromGlobal(global));
        return hit ? hit : top;
    }

    QWidget* window_;
};

// Waits until a click can no longer be the second click of a double-click.
inline void waitPastDoubleClick() {
    QTest::qWait(QGuiApplication::styleHints()->mouseDoubleClickInterval() + 60);
}

}  // namespace orvane::test_support
