// GoogleTest inside a QApplication. The tests run on the offscreen platform
// with a 1024 x 768 screen unless the environment names another platform
// (xvfb runs for screenshots); ctest sets the same platform for every test.

#include <gtest/gtest.h>

#include <QApplication>

namespace {

QtMessageHandler previousHandler = nullptr;

// The offscreen platform warns about every window whose size hints change;
// nothing to act on. Everything else goes on to the handler before this one
// (Qt's default handler when none was installed).
void quietHandler(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (message.contains(QLatin1String("propagateSizeHints"))) return;
    if (previousHandler) previousHandler(type, context, message);
}

}  // namespace

int main(int argc, char** argv) {
    previousHandler = qInstallMessageHandler(quietHandler);
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", QByteArray("offscreen:configfile=") + ORVANE_OFFSCREEN_CONFIG);
    }
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
