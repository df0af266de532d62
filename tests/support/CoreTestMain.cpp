#include <QCoreApplication>
#include <gtest/gtest.h>

// Shared main of the logic tests: the libraries need an application object (program folder,
// temporary folder, process launch) but no display.
int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
