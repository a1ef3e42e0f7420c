#include <QApplication>

#include <gtest/gtest.h>

// The application-form tests drive real forms: they need a widget application.
int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
        // The real-client tests (suites named …RealClient: LibreOffice, the password
        // tool) form executables of their own with the label real-client.
#ifdef PLENORA_REAL_CLIENT_TESTS
    ::testing::GTEST_FLAG(filter) = "*RealClient*";
#else
    ::testing::GTEST_FLAG(filter) = "-*RealClient*";
#endif
    ::testing::InitGoogleTest(&argc, argv);
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Plenora2012"));
    return RUN_ALL_TESTS();
}
