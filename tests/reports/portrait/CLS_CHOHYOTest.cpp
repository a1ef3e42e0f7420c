// The portrait driver: paths and the document number, the order of the
// sections, the saved work file and what a failure leaves behind.
#include "PortraitTest.h"

#include "reports/texts/ReportError.h"

#include <QFile>
#include <QFileInfo>

using namespace plenora::reports;
using namespace Qt::StringLiterals;
using plenora::testing::PortraitTest;

namespace {

// Runs the portrait driver on a small design and checks the work file it saves: which sheets it
// holds and in what order, how it is protected, and what is left after a failed run. The request's
// flags choose the sections. A driver made from the screen alone uses its own sections, while one
// that is also given the sections member calls the callbacks a test has put there. The design has
// to be built with fx.build() before the driver runs.
class Driver : public PortraitTest
{
protected:
    // Gives empty bytes when the file cannot be opened. Two missing files would compare as equal,
    // so a caller has to check first that the bytes are not empty.
    QByteArray workBytes() const
    {
        QFile file(fx.workFile());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
};

TEST_F(Driver, writesIntentionCoverAndIllustrationEncryptedForItsOwner)
{
    // 30 years need two illustration sheets, (1) and (2); the tests with 5 years get only the
    // first.
    wholeLife(30);
    fx.build();
    CLS_CHOHYO chohyo(fx.screen);
    ASSERT_TRUE(chohyo.ZOVFunc_SekkeishoShutsuryoku(request())) << chohyo.lastErrorDescription().toStdString();
    EXPECT_EQ(savedSheets(), (QStringList{u"法人"_s, u"表紙"_s, u"1_山田太郎_(1)"_s, u"1_山田太郎_(2)"_s}));
    // The mask covers the permission bits of the group (0x0070) and of others (0x0007), so nobody
    // but the owner may read, write or run the file.
    EXPECT_EQ(QFileInfo(fx.workFile()).permissions() & 0x0077, 0);

    platform::excel::Application reader;
    EXPECT_ANY_THROW(reader.Workbooks().Open(fx.workFile(), u"wrong"_s));
    platform::excel::Workbook &book = reader.Workbooks().Open(fx.workFile(), u"book-pw"_s);
    for (platform::excel::Worksheet *ws : book.Worksheets())
        EXPECT_TRUE(ws->ProtectContents()) << ws->Name().toStdString();
    // The first sheet has to be the active one, although the cover and illustrations are added
    // after it.
    EXPECT_EQ(book.ActiveSheet().Name(), u"法人"_s);
    EXPECT_EQ(book.Sheets(u"表紙"_s).Range(u"H61"_s).Value().toString(), u"MKT3001/Ver3.00.00 PLN-2026-0001 demo"_s);
}

TEST_F(Driver, documentNumberFileRules)
{
    wholeLife(5);
    // A file without any line gives an empty number, not an error.
    fx.bobunbango = QString();
    // The number is written by the build, so it has to be emptied before this call.
    fx.build();
    CLS_CHOHYO chohyo(fx.screen);
    ASSERT_TRUE(chohyo.ZOVFunc_SekkeishoShutsuryoku(request()));
    {
        platform::excel::Application reader;
        platform::excel::Workbook &book = reader.Workbooks().Open(fx.workFile(), u"book-pw"_s);
        // The two spaces are intended: the separators on both sides of the number stay when the
        // number is empty.
        EXPECT_EQ(book.Sheets(u"表紙"_s).Range(u"H61"_s).Value().toString(), u"MKT3001/Ver3.00.00  demo"_s);
    }
    // No file at all: False before any workbook exists.
    QFile::remove(fx.workFile());
    QFile::remove(fx.otherDir() + u"/BOBUNBANGO.ini"_s);
    EXPECT_FALSE(chohyo.ZOVFunc_SekkeishoShutsuryoku(request()));
    // The earlier run's file was removed above, so a file found here could only come from the
    // failed run.
    EXPECT_FALSE(QFileInfo::exists(fx.workFile()));
    EXPECT_FALSE(chohyo.lastErrorDescription().isEmpty());
}

TEST_F(Driver, withoutCoverAndIllustrationOnlyTheIntentionSheetRemains)
{
    wholeLife(5);
    fx.build();
    SekkeishoRequest r = request();
    r.bHyoshi = false;
    r.bKobetsu = false;
    ASSERT_TRUE(CLS_CHOHYO(fx.screen).ZOVFunc_SekkeishoShutsuryoku(r));
    EXPECT_EQ(savedSheets(), QStringList{u"法人"_s});
}

TEST_F(Driver, sectionsAppendInTheDriversOrder)
{
    wholeLife(5);
    fx.build();
    QStringList called;
    // called is captured by reference and name by value. Each callback outlives the recorder call
    // that made it, so a reference to name would dangle.
    const auto recorder = [&called](const QString &name) {
        return [&called, name](const PortraitSectionArgs &args) {
            called << name;
            // A stand-in section: one sheet behind the last, and a name that
            // the driver's clean-up must delete.
            platform::excel::Workbook &out = args.objExcel.Workbooks(args.strSaveFileName);
            out.insertSheet(name);
            out.insertSheet(u"Sheet_"_s + name);
            return true;
        };
    };
    sections.gokeiSuiihyo = recorder(u"合計表"_s);
    sections.keirishori = recorder(u"経理処理"_s);
    sections.haraizumi = recorder(u"払済"_s);
    sections.haraizumiWl = recorder(u"払済終身"_s);
    sections.haraikatahenko = recorder(u"払方変更"_s);
    sections.shokiRiskShisansho = recorder(u"初期リスク"_s);
    sections.haraizumiM = recorder(u"払済M"_s);
    sections.lttpShushinhenko = recorder(u"終身変更"_s);
    SekkeishoRequest r = request();
    r.bGokeihyo = r.bKeirishori = r.bHaraizumi = r.bHaraizumiWl = r.bHaraikataHenko = true;
    r.bShokiRisk = r.bHaraizumiM = r.bLttpShushinHenko = true;
    ASSERT_TRUE(CLS_CHOHYO(fx.screen, sections).ZOVFunc_SekkeishoShutsuryoku(r));
    // The totals table comes between the cover and the illustration, and the other options follow
    // the illustration. None of the "Sheet_" sheets may appear, which shows that the clean-up ran
    // for each section.
    EXPECT_EQ(savedSheets(),
              (QStringList{u"法人"_s, u"表紙"_s, u"合計表"_s, u"1_山田太郎_(1)"_s, u"経理処理"_s, u"払済"_s,
                           u"払済終身"_s, u"払方変更"_s, u"初期リスク"_s, u"払済M"_s, u"終身変更"_s}));
}

TEST_F(Driver, callsItsOwnOptionSheetsWithoutAnySetUp)
{
    wholeLife(5);
    fx.build();
    SekkeishoRequest r = request();
    r.bKeirishori = true;
    CLS_CHOHYO chohyo(fx.screen);
    ASSERT_TRUE(chohyo.ZOVFunc_SekkeishoShutsuryoku(r)) << chohyo.lastErrorDescription().toStdString();
    const QStringList sheets = savedSheets();
    // last() must not be called on an empty list, so this stops the test first.
    ASSERT_FALSE(sheets.isEmpty());
    EXPECT_EQ(sheets.last(), u"経理処理"_s) << sheets.join(u',').toStdString();

    // The initial-risk sheet of a design that no trial was run for has no rows.
    r.bKeirishori = false;
    r.bShokiRisk = true;
    EXPECT_FALSE(chohyo.ZOVFunc_SekkeishoShutsuryoku(r));
    EXPECT_FALSE(chohyo.lastErrorDescription().isEmpty());
}

TEST_F(Driver, aFailingSectionLeavesTheEarlierWorkFileByteForByte)
{
    wholeLife(5);
    fx.build();
    CLS_CHOHYO chohyo(fx.screen);
    ASSERT_TRUE(chohyo.ZOVFunc_SekkeishoShutsuryoku(request()));
    const QByteArray before = workBytes();
    ASSERT_FALSE(before.isEmpty());

    bool later = false;
    // The accounting section runs before the paid-up one, as the order test shows. If later stays
    // false, the driver stopped at the first failure.
    sections.keirishori = [](const PortraitSectionArgs &) { return false; };
    sections.haraizumi = [&later](const PortraitSectionArgs &) {
        later = true;
        return true;
    };
    SekkeishoRequest r = request();
    r.bKeirishori = r.bHaraizumi = true;
    EXPECT_FALSE(CLS_CHOHYO(fx.screen, sections).ZOVFunc_SekkeishoShutsuryoku(r));
    EXPECT_FALSE(later);
    // Comparing bytes also catches a file that was saved again with the same sheets.
    EXPECT_EQ(workBytes(), before);

    // So does a section that throws, and its error describes the run.
    sections.haraizumi = [](const PortraitSectionArgs &) -> bool {
        throw ReportError(ReportError::Code::MissingData, u"no rows"_s);
    };
    // With the accounting section off, the run gets as far as the section that throws. The driver
    // has to turn the exception into false and keep its text for lastErrorDescription().
    r.bKeirishori = false;
    CLS_CHOHYO throwing(fx.screen, sections);
    EXPECT_FALSE(throwing.ZOVFunc_SekkeishoShutsuryoku(r));
    EXPECT_TRUE(throwing.lastErrorDescription().contains(u"no rows"_s));
    EXPECT_EQ(workBytes(), before);
}

} // namespace
