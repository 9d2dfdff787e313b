// The yardstick for start-up: an empty Qt main window that, like the programs,
// quits after its first paint when ORVANE_EXIT_AFTER_SHOWN=1, printing the
// moment as they do (ui_common/startup_probe.h is header-only: the yardstick
// links nothing but Qt Widgets). With --label it
// shows one line of Chinese text, which costs the font set-up every program
// with a Chinese interface pays.

#include <QApplication>
#include <QEvent>
#include <QLabel>
#include <QMainWindow>

#include "ui_common/startup_probe.h"

namespace {

class BareWindow : public QMainWindow {
  public:
    bool exitAfterShown = false;

  protected:
    bool event(QEvent* e) override {
        if (e->type() == QEvent::Paint && exitAfterShown && !painted_) {
            painted_ = true;
            orvane::ui::reportReadyAndQuit();
        }
        return QMainWindow::event(e);
    }

  private:
    bool painted_ = false;
};

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    BareWindow window;
    window.exitAfterShown = orvane::ui::exitAfterShownMode() == 1;
    window.setWindowTitle(QStringLiteral("bare"));
    window.resize(1024, 700);
    if (QApplication::arguments().contains(QStringLiteral("--label"))) {
        window.setCentralWidget(new QLabel(QStringLiteral("监考安排 · 放映端")));
    }
    window.show();
    return QApplication::exec();
}
