#include <QGuiApplication>
#include <gtest/gtest.h>

// Shared main of this folder's test executables: a GUI application (offscreen unless a platform
// is named) so that the clipboard helpers have a clipboard.
int main(int argc, char** argv) {
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
