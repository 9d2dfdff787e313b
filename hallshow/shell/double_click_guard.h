#pragma once
// Holds back the second click of a double-click that started something: a
// request within the system's double-click interval after arm() is not taken
// as a further click.

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QStyleHints>

namespace orvane::hallshow {

class DoubleClickGuard {
  public:
    void arm() { since_.start(); }
    void disarm() { since_.invalidate(); }
    bool holds() const {
        return since_.isValid() &&
               since_.elapsed() < QGuiApplication::styleHints()->mouseDoubleClickInterval();
    }

  private:
    QElapsedTimer since_;
};

}  // namespace orvane::hallshow
