// The rounds of the workbook and sheet passwords that the main program's
// start makes ahead (deriveKeysAhead): begun once the program's first window
// is painted, they serve the saves after it, which derive nothing again.
#include "programs/Plenora2012/start/ProgramStart.h"

#include "platform/excel/Application.h"
#include "platform/excel/Workbook.h"
#include "platform/excel/crypto/PasswordKeyEncryptor.h"
#include "platform/settings/Settings.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QWidget>

#include <gtest/gtest.h>

namespace {

namespace crypto = platform::excel::crypto;

TEST(Plenora2012WorkbookRounds, madeAfterTheFirstPaintTheyServeTheSavesAfterIt)
{
    const platform::settings::Settings &settings = platform::settings::Settings::current();
    QTemporaryDir root;
    ASSERT_TRUE(root.isValid());
    const int before = crypto::PasswordKeyEncryptor::derivations();
    plenora::deriveKeysAhead(root.path());
    QWidget window;
    window.resize(200, 100);
    window.show();
    QElapsedTimer waited;
    waited.start();
    while (crypto::PasswordKeyEncryptor::derivations() == before && waited.elapsed() < 60000)
        QApplication::processEvents(QEventLoop::AllEvents, 20);
    ASSERT_EQ(crypto::PasswordKeyEncryptor::derivations() - before, 1) << "the rounds were not made after the paint";

    platform::excel::Application app;
    app.setDisplayAlerts(false);
    platform::excel::Workbook &book = app.Workbooks().Add();
    book.SaveAs(root.filePath(QStringLiteral("saved.xlsx")), settings.workbookPassword());
    book.Close(false);
    EXPECT_EQ(crypto::PasswordKeyEncryptor::derivations() - before, 1) << "the save derived its password again";
}

} // namespace
