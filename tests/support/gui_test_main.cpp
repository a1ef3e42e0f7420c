#include "platform/ui/Forms.h"

#include <QApplication>

#include <gtest/gtest.h>

// The main of every test that drives forms: a widget application around
// GoogleTest (it replaces gtest's own main). The forms' single instances go
// before the application does.
int main(int argc, char **argv)
{
    // Listing the tests for CTest happens without a display too.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    ::testing::InitGoogleTest(&argc, argv);
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Plenora2012"));
    const int result = RUN_ALL_TESTS();
    platform::ui::Forms::destroyAll();
    return result;
}
