// Hostile packages: a small file that claims to inflate to hundreds of megabytes is
// refused at once, and so is one whose content would cost hundreds of megabytes to
// hold; parts that nothing refers to are never inflated.
#include "platform/excel/Application.h"
#include "platform/excel/ExcelError.h"
#include "platform/excel/Workbook.h"
#include "platform/excel/Worksheet.h"
#include "platform/excel/ZipArchive.h"
#include "platform/excel/testing/HostilePackages.h"

#include <QElapsedTimer>
#include <QRandomGenerator>

#include <gtest/gtest.h>

using namespace platform::excel;

namespace {

QByteArray smallWorkbook()
{
    Application app;
    Workbook &book = app.Workbooks().Add();
    book.Sheets(1).Range(QStringLiteral("A1")).setValue(QStringLiteral("中身"));
    return book.toPackageBytes();
}

TEST(PackageLimits, aPackageInflatingFarBeyondItsSizeIsRefusedAtOnce)
{
    ZipArchive zip = ZipArchive::fromBytes(smallWorkbook());
    // 64 MB of one byte deflate to about 64 KB: a thousand times their size.
    zip.setEntry(QStringLiteral("xl/bomb.xml"), QByteArray(64 * 1024 * 1024, 'a'));
    const QByteArray bomb = zip.toBytes();
    ASSERT_LT(bomb.size(), 1024 * 1024);

    QElapsedTimer timer;
    timer.start();
    Application app;
    try {
        app.Workbooks().OpenBytes(bomb, QStringLiteral("bomb.xlsx"));
        ADD_FAILURE() << "the bomb opened";
    } catch (const ExcelError &e) {
        EXPECT_EQ(e.code(), ExcelErrorCode::BadPackage);
        EXPECT_TRUE(e.context().contains(QStringLiteral("times"))) << e.context().toStdString();
    }
    EXPECT_LT(timer.elapsed(), 1000);
    EXPECT_EQ(app.Workbooks().Count(), 0);
}

// Each kind of workbook that inflates within the zip limits is refused by the limit
// on what its content would cost, before the sheet model holds it, or, when the
// limits let it through, opens, each part read once however many sheets name it.
class HostilePackageTest : public ::testing::TestWithParam<platform::excel::testing::HostilePackage>
{
};

TEST_P(HostilePackageTest, isRefusedByWhatItsContentWouldCostOrOpens)
{
    const platform::excel::testing::HostilePackage &hostile = GetParam();
    const QByteArray bytes = hostile.make();
    ASSERT_LT(bytes.size(), 24 * 1024 * 1024) << "a file far smaller than what it inflates to";
    Application app;
    if (!hostile.refusal) {
        try {
            Workbook &book = app.Workbooks().OpenBytes(bytes, QStringLiteral("hostile.xlsx"));
            EXPECT_GE(book.Sheets().Count(), 1);
        } catch (const ExcelError &e) {
            ADD_FAILURE() << hostile.name << " refused: " << e.context().toStdString();
        }
        return;
    }
    try {
        app.Workbooks().OpenBytes(bytes, QStringLiteral("hostile.xlsx"));
        ADD_FAILURE() << hostile.name << " opened";
    } catch (const ExcelError &e) {
        EXPECT_EQ(e.code(), ExcelErrorCode::BadPackage);
        EXPECT_TRUE(e.context().contains(QLatin1String(hostile.refusal))) << e.context().toStdString();
        EXPECT_TRUE(e.context().startsWith(QLatin1String("xl/"))) << "names the part: " << e.context().toStdString();
    }
    EXPECT_EQ(app.Workbooks().Count(), 0);
}

INSTANTIATE_TEST_SUITE_P(Kinds, HostilePackageTest, ::testing::ValuesIn(platform::excel::testing::hostilePackages()),
                         [](const auto &info) { return std::string(info.param.name); });

// The limits leave room: a sheet of a hundred thousand cells, some hundred times
// what the largest template holds, opens whole.
TEST(PackageLimits, aLargeSheetWithinTheLimitsOpens)
{
    Application app;
    Workbook &book =
        app.Workbooks().OpenBytes(platform::excel::testing::workbookOfCells(100'000), QStringLiteral("large.xlsx"));
    EXPECT_EQ(book.Sheets(1).Cells(1000, 100).Value().toInt(), 1000 * 100 + 99);
}

TEST(PackageLimits, partsNothingRefersToAreNotInflated)
{
    ZipArchive zip = ZipArchive::fromBytes(smallWorkbook());
    // Random bytes deflate to themselves, so they can be found and damaged in the zip.
    QByteArray noise(8192, Qt::Uninitialized);
    QRandomGenerator rng(7);
    for (char &c : noise)
        c = char(rng.bounded(256));
    zip.setEntry(QStringLiteral("xl/unreferenced.bin"), noise);
    QByteArray bytes = zip.toBytes();
    const qsizetype at = bytes.indexOf(noise.mid(4000, 32));
    ASSERT_GT(at, 0);
    bytes[at + 8] = char(bytes[at + 8] ^ 0x5A);

    Application app;
    Workbook &book = app.Workbooks().OpenBytes(bytes, QStringLiteral("damaged-extra.xlsx"));
    EXPECT_EQ(book.Sheets(1).Range(QStringLiteral("A1")).Value().toString(), QStringLiteral("中身"));
    // Asking for the damaged part finds the damage.
    EXPECT_THROW(ZipArchive::fromBytes(bytes).entry(QStringLiteral("xl/unreferenced.bin")), ExcelError);
}

} // namespace
