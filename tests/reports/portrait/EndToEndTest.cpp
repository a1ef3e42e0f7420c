// The portrait illustration from the real coverage screen on the demo
// installation: a design entered and priced with F8, projected as the report
// selection does, then the driver with the report selection's flags; the work
// file as real clients see it.
#include "tests/support/DemoScreen.h"

#include "reports/portrait/CLS_CHOHYO.h"

#include "calc/CLS_CALCSUII.h"

#include "platform/excel/Application.h"
#include "platform/excel/Workbook.h"
#include "platform/excel/Worksheet.h"
#include "platform/excel/testing/RealClient.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/TextBox.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

// An empty optional stands for a failed start, a timeout after four minutes, a crash or a nonzero
// exit code. A successful tool that prints nothing gives an empty string instead, so callers test
// has_value() and not the text.
std::optional<QString> runTool(const QString &program, const QStringList &arguments)
{
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(240000) || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
        return std::nullopt;
    return QString::fromUtf8(process.readAllStandardOutput());
}

bool decrypt(const QString &in, const QString &out, const QString &password)
{
    const QString script = u"import sys, msoffcrypto\n"
                           u"f = msoffcrypto.OfficeFile(open(sys.argv[1], 'rb'))\n"
                           u"f.load_key(password=sys.argv[3])\n"
                           u"with open(sys.argv[2], 'wb') as out:\n"
                           u"    f.decrypt(out)\n"_s;
    // The script prints nothing on success, so the result rests on the exit code alone. The
    // arguments are input, output and password, in the order the script indexes them.
    return runTool(u"/usr/bin/python3"_s, {u"-c"_s, script, in, out, password}).has_value();
}

// Both a missing soffice and a failed conversion give an empty optional, but only the failed
// conversion records its own error text.
std::optional<QString> pdfText(const QString &xlsx, const QTemporaryDir &dir)
{
    if (QStandardPaths::findExecutable(u"soffice"_s).isEmpty())
        return std::nullopt;
    QString error;
    const QString pdf = platform::excel::testing::officePdf(xlsx, dir.path(), &error);
    if (pdf.isEmpty()) {
        ADD_FAILURE() << error.toStdString();
        return std::nullopt;
    }
    return platform::excel::testing::pdfText(pdf);
}

// clang-format off
const QList<DesignRow> kWholeLifeWithTwoRiders = {
    {u"終身保険"_s, u"基本型"_s, u"終身"_s, u"60歳"_s, u"1000"_s},
    {u"非更新型定期保険特約"_s, u"基本型"_s, u"10年"_s, u"10年"_s, u"2000"_s},
    {u"災害割増特約"_s, u"基本型"_s, u"終身"_s, u"60歳"_s, u"1000"_s},
};
// clang-format on

class PortraitEndToEnd : public DemoScreen
{
protected:
    void SetUp() override
    {
        // The base class goes first because the loop below replaces files under root().
        DemoScreen::SetUp();
        // The templates the build made for the demo installation.
        const QString source = QStringLiteral(PLENORA_BIN_DIR) + u"/TEMPLATE"_s;
        for (const QString &name : QDir(source).entryList(QDir::Files)) {
            // QFile::copy refuses to overwrite, so a template of the same name has to go first.
            // The result of remove() is ignored because the file may not be there yet.
            QFile::remove(root() + u"/TEMPLATE/"_s + name);
            ASSERT_TRUE(QFile::copy(source + u'/' + name, root() + u"/TEMPLATE/"_s + name));
        }
    }

    // Rewrites the channel in LASTAGBR.ini, so that "CHANEL   :AG" becomes, say, "CHANEL   :LA".
    // It matches the AG value only: once the channel has been changed, a second call finds nothing
    // to replace. The tests call it before priceDesign() opens the screen.
    void setChannel(const QString &channel)
    {
        const QString path = root() + u"/OTHER/LASTAGBR.ini"_s;
        QFile file(path);
        // A failing ASSERT returns from this helper only, and the calling test goes on.
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        QString text = QString::fromUtf8(file.readAll());
        file.close();
        text.replace(u"CHANEL   :AG"_s, u"CHANEL   :"_s + channel);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(text.toUtf8());
    }

    // Opens the screen, enters a corporate design and prices it with F8.
    void priceDesign(const QString &insuredName)
    {
        plenora::frmHosyou &s = open();
        enterCustomer(u"平成"_s, u"8"_s);
        choose(s.controls().cbZokugara, u"法人"_s);
        typeInto(s.controls().txtName, insuredName);
        enterDesign(kWholeLifeWithTwoRiders);
        // Boxes shown while the design was being entered are dropped, so the loop below reports
        // those of the F8 pricing alone.
        messages.clear();
        pressF8();
        for (const auto &box : messages.shown())
            ADD_FAILURE() << "box: " << box.title.toStdString() << ": " << box.text.toStdString();
    }

    // Flags not set here keep the defaults of SekkeishoRequest, and tests switch on further ones
    // in their own copy. `step` has to agree with the step given to ZOVFunc_SetSuii beforehand,
    // YEAR or MONTH. The file password is the one that sheetsOf() and decrypt() use.
    plenora::reports::SekkeishoRequest request(const QString &extent, const QString &step) const
    {
        plenora::reports::SekkeishoRequest r;
        r.strToolId = u"MKT1101"_s;
        r.strSosasha = u"demo"_s;
        r.strVersion = u"Ver3.00.00"_s;
        r.strFilePassword = u"book-pw"_s;
        r.strSheetPassword = u"sheet-pw"_s;
        r.strKeikaType = extent;
        r.strHyojiType = step;
        r.bTaxtype = true;
        return r;
    }

    // Answers the sheet names in workbook order, which the tests rely on for positions, and checks
    // on the way that each sheet is protected. The reader is local, so the workbook is no longer
    // open when a later run replaces the file.
    QStringList sheetsOf(const QString &path)
    {
        platform::excel::Application reader;
        QStringList names;
        platform::excel::Workbook &book = reader.Workbooks().Open(path, u"book-pw"_s);
        for (platform::excel::Worksheet *ws : book.Worksheets()) {
            EXPECT_TRUE(ws->ProtectContents()) << ws->Name().toStdString();
            names << ws->Name();
        }
        return names;
    }
};

TEST_F(PortraitEndToEnd, yearlyCorporateDesignOpensOnlyWithItsPasswordAndShowsItsValues)
{
    priceDesign(u"鈴木一郎"_s);
    plenora::frmHosyou &s = screen();
    // The driver reports on the projection made here, so this call comes between pricing and
    // output.
    ASSERT_TRUE(plenora::CLS_CALCSUII(s).ZOVFunc_SetSuii(u"MKT1101"_s, u"YEAR"_s, u"SHINKEIYAKU"_s, 0));
    plenora::reports::CLS_CHOHYO chohyo(s);
    ASSERT_TRUE(chohyo.ZOVFunc_SekkeishoShutsuryoku(request(u"ALL"_s, u"YEAR"_s)))
        << chohyo.lastErrorDescription().toStdString();
    const QString work = root() + u"/OTHER/設計書.xlsx"_s;
    const QStringList sheets = sheetsOf(work);
    // An ASSERT, because the fixed indexes below would run past the end of a shorter list.
    ASSERT_GE(sheets.size(), 3);
    EXPECT_EQ(sheets[0], u"法人"_s);
    EXPECT_EQ(sheets[1], u"表紙"_s);
    EXPECT_EQ(sheets[2], u"1_鈴木一郎_(1)"_s);
    for (const QString &name : sheets)
        EXPECT_FALSE(name.startsWith(u"Sheet"_s));

    QTemporaryDir dir;
    // The refused attempt writes to a file of its own, so it cannot pass for the decrypted copy
    // used below.
    EXPECT_FALSE(decrypt(work, dir.filePath(u"x.xlsx"_s), u"wrong"_s));
    ASSERT_TRUE(decrypt(work, dir.filePath(u"illustration.xlsx"_s), u"book-pw"_s));
    const std::optional<QString> text = pdfText(dir.filePath(u"illustration.xlsx"_s), dir);
    ASSERT_TRUE(text.has_value());
    // Text taken from a PDF can have blanks wherever the layout left gaps. They are removed here,
    // so the expected strings are written without any: version, document number and the user
    // "demo" run together as one string.
    const QString compact = QString(*text).remove(u' ');
    // The 1000 entered in the design is expected in print as 10,000,000.
    for (const QString &expected : {u"山田太郎様"_s, u"終身保険"_s, u"非更新型定期保険特約"_s, u"令和8年6月15日"_s,
                                    u"MKT3001/Ver3.00.00PLN-2026-0001demo"_s, u"10,000,000"_s, u"法人税実効税率"_s}) {
        EXPECT_TRUE(compact.contains(expected)) << expected.toStdString();
    }
}

TEST_F(PortraitEndToEnd, monthlyOnTheBranchChannelWithASlashInTheName)
{
    // Comes before priceDesign(), so that the screen opens with the branch channel already in the
    // file.
    setChannel(u"LA"_s);
    priceDesign(u"A/B"_s);
    plenora::frmHosyou &s = screen();
    ASSERT_TRUE(plenora::CLS_CALCSUII(s).ZOVFunc_SetSuii(u"MKT1101"_s, u"MONTH"_s, u"SHINKEIYAKU"_s, 0));
    plenora::reports::CLS_CHOHYO chohyo(s);
    ASSERT_TRUE(chohyo.ZOVFunc_SekkeishoShutsuryoku(request(u"ALL"_s, u"MONTH"_s)))
        << chohyo.lastErrorDescription().toStdString();
    const QStringList sheets = sheetsOf(root() + u"/OTHER/設計書.xlsx"_s);
    ASSERT_GE(sheets.size(), 4);
    // Excel does not allow a slash in a sheet name, so "A/B" appears as "A_B" between the leading
    // number and the page number.
    EXPECT_EQ(sheets[2], u"1_A_B_(1)"_s);
    platform::excel::Application reader;
    platform::excel::Workbook &book = reader.Workbooks().Open(root() + u"/OTHER/設計書.xlsx"_s, u"book-pw"_s);
    EXPECT_EQ(book.Sheets(u"表紙"_s).Range(u"D40"_s).Value().toString(), u"  取扱営業店"_s);
    // In monthly steps the first row is labelled with year and month, "1-01", not with a year
    // alone.
    EXPECT_EQ(book.Sheets(u"1_A_B_(1)"_s).Range(u"B29"_s).Value().toString(), u"1-01"_s);

    // A failing run leaves this file as it is.
    QFile file(root() + u"/OTHER/設計書.xlsx"_s);
    // The bytes are taken after the successful run, so the comparison at the end covers the whole
    // file and not just its existence.
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray before = file.readAll();
    file.close();
    plenora::reports::SekkeishoRequest failing = request(u"ALL"_s, u"MONTH"_s);
    // No initial-risk trial ran, so its sheet has no rows to show.
    failing.bShokiRisk = true;
    EXPECT_FALSE(chohyo.ZOVFunc_SekkeishoShutsuryoku(failing));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), before);
}

// One page of the table's years instead of every year, with the contract
// overview and details through their flags; the overview comes last.
TEST_F(PortraitEndToEnd, onePageWithTheOverviewAndTheDetails)
{
    setChannel(u"LA"_s);
    priceDesign(u"A/B"_s);
    plenora::frmHosyou &s = screen();
    ASSERT_TRUE(plenora::CLS_CALCSUII(s).ZOVFunc_SetSuii(u"MKT1101"_s, u"MONTH"_s, u"SHINKEIYAKU"_s, 0));
    plenora::reports::CLS_CHOHYO chohyo(s);

    ASSERT_TRUE(chohyo.ZOVFunc_SekkeishoShutsuryoku(request(u"ALL"_s, u"MONTH"_s)))
        << chohyo.lastErrorDescription().toStdString();
    // Counts "1_A_B" and the numbered "1_A_B_(1)", "1_A_B_(2)" and so on. The bracket in the
    // prefix keeps out other sheets whose names merely begin with the insured's name.
    const auto individualPages = [](const QStringList &names) {
        return std::count_if(names.begin(), names.end(),
                             [](const QString &n) { return n == u"1_A_B"_s || n.startsWith(u"1_A_B_("_s); });
    };
    const QStringList allYears = sheetsOf(root() + u"/OTHER/設計書.xlsx"_s);
    // The design has to fill more than one page here, or the single page expected below would
    // prove nothing about ICHIMAI.
    ASSERT_GT(individualPages(allYears), 1) << allYears.join(u',').toStdString();

    plenora::reports::SekkeishoRequest one = request(u"ICHIMAI"_s, u"MONTH"_s);
    one.bKeiyakugaiyo = one.bMeisai = true;
    ASSERT_TRUE(chohyo.ZOVFunc_SekkeishoShutsuryoku(one)) << chohyo.lastErrorDescription().toStdString();
    const QStringList sheets = sheetsOf(root() + u"/OTHER/設計書.xlsx"_s);
    const std::string names = sheets.join(u',').toStdString();
    // One page, named without a page number; the details between the cover
    // and the individual page; the overview (one sheet per rider of the
    // whole-life overview) after everything else.
    EXPECT_EQ(individualPages(sheets), 1) << names;
    const qsizetype cover = sheets.indexOf(u"表紙"_s);
    const qsizetype details = sheets.indexOf(u"ご契約明細"_s);
    const qsizetype individual = sheets.indexOf(u"1_A_B"_s);
    // indexOf() gives -1 for a missing sheet. Without this check a missing cover would go
    // unnoticed if the details stood at index 0, since -1 + 1 is 0.
    ASSERT_GE(cover, 0) << names;
    EXPECT_EQ(details, cover + 1) << names;
    EXPECT_EQ(individual, details + 1) << names;
    // The individual page and two overview sheets end the workbook: with the page at index 3, the
    // size is 6. The check also keeps the two index reads below in range.
    ASSERT_EQ(sheets.size(), individual + 3) << names;
    EXPECT_EQ(sheets[individual + 1], u"T契約概要WL6TW1"_s) << names;
    EXPECT_EQ(sheets[individual + 2], u"T契約概要WL6AD2"_s) << names;
}

// Without the document-number file the run stops before any workbook exists.
TEST_F(PortraitEndToEnd, missingDocumentNumberFileWritesNothing)
{
    priceDesign(u"鈴木一郎"_s);
    plenora::frmHosyou &s = screen();
    ASSERT_TRUE(plenora::CLS_CALCSUII(s).ZOVFunc_SetSuii(u"MKT1101"_s, u"YEAR"_s, u"SHINKEIYAKU"_s, 0));
    // Removed beforehand, so that a work file found at the end could only come from the run under
    // test.
    QFile::remove(root() + u"/OTHER/設計書.xlsx"_s);
    const QString bobunbango = root() + u"/OTHER/BOBUNBANGO.ini"_s;
    // Confirms that the file was there to begin with, so the failure below comes from its removal
    // and not from a wrong path.
    ASSERT_TRUE(QFile::exists(bobunbango));
    ASSERT_TRUE(QFile::remove(bobunbango));
    plenora::reports::CLS_CHOHYO chohyo(s);
    EXPECT_FALSE(chohyo.ZOVFunc_SekkeishoShutsuryoku(request(u"ALL"_s, u"YEAR"_s)));
    // A refused run has to give a reason as well as return false.
    EXPECT_FALSE(chohyo.lastErrorDescription().isEmpty());
    EXPECT_FALSE(QFile::exists(root() + u"/OTHER/設計書.xlsx"_s));
}

} // namespace
