#include <QApplication>

#include <gtest/gtest.h>

// The form tests need a widget application; its own main replaces gtest's.
int main(int argc, char **argv)
{
    // Listing the tests for CTest happens without a display too.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    ::testing::InitGoogleTest(&argc, argv);
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Plenora2012"));
    return RUN_ALL_TESTS();
}
