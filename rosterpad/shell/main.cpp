// rosterpad: the editor of invigilation files.

#include <QApplication>
#include <QTimer>

#include "rosterpad/shell/frm_edt_main.h"
#include "ui_common/desktop.h"
#include "ui_common/prompter.h"
#include "ui_common/single_instance.h"

namespace {

// Quits right after the first paint of a window (ORVANE_EXIT_AFTER_SHOWN=1).
class QuitAfterPaint : public QObject {
  public:
    using QObject::QObject;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint && !done_) {
            done_ = true;
            QTimer::singleShot(0, qApp, &QCoreApplication::quit);
        }
        return QObject::eventFilter(watched, event);
    }

  private:
    bool done_ = false;
};

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setOrganizationName(QStringLiteral("Orvane"));
    QApplication::setApplicationName(QStringLiteral("rosterpad"));

    orvane::ui::SingleInstanceGuard guard(orvane::ui::kRosterpadInstanceName);
    if (!guard.claim(QApplication::arguments())) return 0;

    QApplication::setApplicationDisplayName(QStringLiteral("Orvane V5.0"));
    orvane::ui::QtPrompter prompter;
    orvane::ui::QtDesktop desktop;
    orvane::ui::QtScreen screen;
    orvane::ui::QtClipboard clipboard;
    orvane::rosterpad::TFrmEdtMain window({prompter, desktop, screen, clipboard,
                                           orvane::systemClock(), orvane::counterSeedSource(),
                                           QString()});
    QObject::connect(&guard, &orvane::ui::SingleInstanceGuard::activationRequested, &window,
                     [&window] { orvane::ui::bringToFront(&window); });

    QuitAfterPaint quitAfterPaint;
    if (qEnvironmentVariableIntValue("ORVANE_EXIT_AFTER_SHOWN") == 1) {
        window.installEventFilter(&quitAfterPaint);
    }
    window.show();
    return app.exec();
}
