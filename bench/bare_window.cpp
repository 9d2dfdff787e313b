// The yardstick for start-up: an empty Qt main window that, like the programs,
// quits after its first paint when ORVANE_EXIT_AFTER_SHOWN=1, printing the
// moment as they do (ui_common/startup_probe.h, not linked here so that the
// yardstick loads nothing but Qt Widgets). With --label it
// shows one line of Chinese text, which costs the font set-up every program
// with a Chinese interface pays.

#include <QApplication>
#include <QEvent>
#include <QLabel>
#include <QMainWindow>
#include <QTimer>
#include <chrono>
#include <cstdio>

namespace {

class BareWindow : public QMainWindow {
  public:
    bool exitAfterShown = false;

  protected:
    bool event(QEvent* e) override {
        if (e->type() == QEvent::Paint && exitAfterShown && !painted_) {
            painted_ = true;
            // Like the programs: print the moment once the paint is done, then quit.
            QMetaObject::invokeMethod(
                qApp,
                [] {
                    const auto ns = std::chrono::duration_cast<std::chrono::nanoseconds>(
                                        std::chrono::system_clock::now().time_since_epoch())
                                        .count();
                    std::printf("ready-ns %lld\n", static_cast<long long>(ns));
                    std::fflush(stdout);
                    QCoreApplication::exit(0);
                },
                Qt::QueuedConnection);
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
    window.exitAfterShown = qEnvironmentVariable("ORVANE_EXIT_AFTER_SHOWN") == QLatin1String("1");
    window.setWindowTitle(QStringLiteral("bare"));
    window.resize(1024, 700);
    if (QApplication::arguments().contains(QStringLiteral("--label"))) {
        window.setCentralWidget(new QLabel(QStringLiteral("监考安排 · 放映端")));
    }
    window.show();
    return QApplication::exec();
}
