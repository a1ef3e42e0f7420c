// The workbooks the installation image carries for the menu to open (the multi-person
// designs, the single investment design, the agency registration) are workbook packages:
// LibreOffice opens them at once, where an HTML table named .xls first asks for import
// options.
#include "platform/excel/Application.h"
#include "platform/excel/Range.h"
#include "platform/excel/Workbook.h"
#include "platform/excel/Workbooks.h"
#include "platform/excel/Worksheet.h"

#include <QDirIterator>
#include <QFile>

#include <gtest/gtest.h>

using namespace platform::excel;

TEST(ImageWorkbooks, areWorkbookPackagesThatOpenWithTheirTitle)
{
    QDirIterator it(QStringLiteral(PLENORA_SOURCE_DIR "/install/image"),
                    {QStringLiteral("*.xls"), QStringLiteral("*.xlsx")}, QDir::Files, QDirIterator::Subdirectories);
    int workbooks = 0;
    while (it.hasNext()) {
        const QString path = it.next();
        SCOPED_TRACE(path.toStdString());
        ++workbooks;
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        // A package is a zip archive; an HTML table begins with "<".
        EXPECT_EQ(file.read(4), QByteArray("PK\x03\x04", 4));
        file.close();
        Application app;
        Workbook &book = app.Workbooks().Open(path);
        EXPECT_FALSE(book.Sheets(1).Range(QStringLiteral("A1")).Value().toString().isEmpty());
        book.Close(false);
    }
    // The multi-person designs of seven products, the single investment design, the agency registration.
    EXPECT_EQ(workbooks, 9);
}
