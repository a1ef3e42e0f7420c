#include "platform/ui/Forms.h"

#include <QApplication>

#include <gtest/gtest.h>

// The screen tests need a widget application; this main replaces gtest's.
int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    ::testing::InitGoogleTest(&argc, argv);
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Plenora2012"));
    const int result = RUN_ALL_TESTS();
    platform::ui::Forms::destroyAll();
    return result;
}
