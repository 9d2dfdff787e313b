// GUI tests run on the offscreen platform with a 1024 x 768 screen unless the
// environment names another platform (xvfb runs for screenshots).

#include <gtest/gtest.h>

#include <QApplication>

namespace {

// The offscreen platform warns about every window whose flags change.
void quietHandler(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (message.contains(QLatin1String("propagateSizeHints"))) return;
    qt_message_output(type, context, message);
}

}  // namespace

int main(int argc, char** argv) {
    qInstallMessageHandler(quietHandler);
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", QByteArray("offscreen:configfile=") + ORVANE_TEST_DATA
                                       "/../offscreen-1024x768.json");
    }
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
