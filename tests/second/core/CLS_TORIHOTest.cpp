/*
 * Tests the writing of a handling report record into a workbook as a filled, protected sheet
 * copied from a template. The fixture installs the template and opens a target workbook with a
 * single sheet; MakeExcelToriho then either adds the report behind it or fails and leaves the
 * target as it was. Results are read from the named shapes: texts from their characters, circles
 * and marks from the visibility of their outline. The last two fixtures save the workbook with its
 * password and let installed external programs open and render it, and their tests skip where
 * those are missing.
 */
#include "second/core/CLS_TORIHO.h"

#include "QuorinFixture.h"

#include "tests/support/ShapeLayout.h"

#include "shell/CLS_SYSTEM.h"

#include "platform/excel/Application.h"
#include "platform/excel/Shape.h"
#include "platform/excel/Workbook.h"
#include "platform/excel/Worksheet.h"
#include "platform/excel/testing/HostilePackages.h"
#include "platform/excel/testing/RealClient.h"
#include "platform/settings/Settings.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <iostream>

using namespace quorin;
namespace excel = platform::excel;

namespace {

// Names the sheet in the template and in the target; reportSheet() finds the result by it.
const QString kSheet = QStringLiteral("一括契約取扱者報告書");

CLS_TORIHO filledRecord()
{
    CLS_TORIHO r;
    r.txtContractor = QStringLiteral("有限会社さくら食品");
    // The highest position of this row, which has four circles; the test for a choice out of range
    // raises it to 5.
    r.cbInsuredRange = 4;
    r.txtInsuredCount = QStringLiteral("3");
    r.cbInsuredOpinion = 2;
    r.txtRefDocCode = QStringLiteral("0");
    r.txtInterviewYY = QStringLiteral("8");
    r.txtInterviewMM = QStringLiteral("12");
    r.txtInterviewDD = QStringLiteral("1");
    r.cbApplicationRoute = 8;
    r.chkContactType1Yes = true;
    r.chkContactType2No = true;
    // Holds CR LF as the record stores it, so the tests can follow a line break into the shape and
    // the rendered page.
    r.txtContactTypeEtc = QStringLiteral("社内説明会で説明\r\n捺印は後日");
    r.txtContractorJobContents = QStringLiteral("惣菜の製造販売");
    // Position 4 prints the era name 令和.
    r.cbContractorCorpNengo = 4;
    r.txtContractorCorpYear = QStringLiteral("2");
    r.txtContractorCorpMonth = QStringLiteral("4");
    r.txtContractorCapital = QStringLiteral("30");
    r.cbContractorOfficeCheck = 1;
    r.txtContractorAccountYY = QStringLiteral("7");
    r.txtContractorAccountAmount = QStringLiteral("45000");
    r.txtContractorBenefitAmount = QStringLiteral("2100");
    r.txtEmployeeCount = QStringLiteral("48");
    r.txtDirectorCount = QStringLiteral("3");
    r.cbSignaturePuspose = 3;
    r.cbDicisionStandard = 4;
    r.cbBisinessOwnerCheck = 2;
    r.chkOthersIsYes = true;
    r.txtJOthersIsOwner1 = QStringLiteral("社長");
    r.txtLlifeInsuranceAmount1 = QStringLiteral("5000");
    r.txtDisasterAmount4 = QStringLiteral("300");
    r.txtEnterHospitalAmount2 = QStringLiteral("10");
    r.chkHuhoNo = true;
    r.chkNensyu5OverNo = true;
    // A position, not the printed code: position 3 prints 4.
    r.txtFATCA = QStringLiteral("3");
    return r;
}

class HandlingReportWorkbook : public testing::Test
{
protected:
    void SetUp() override
    {
        m_inst.useAsSession();
        // QFile::copy refuses to overwrite, so a template already in the installation has to go
        // first.
        QFile::remove(templatePath());
        ASSERT_TRUE(QFile::copy(QStringLiteral(PLENORA_BIN_DIR "/TEMPLATE/一括契約取扱者報告書.xlsx"), templatePath()));
        // With one sheet at the start, a count of 2 means that the report was added and a count of
        // 1 that the target was left alone.
        m_app.setSheetsInNewWorkbook(1);
        m_target = m_app.Workbooks().Add().Name();
    }
    QString templatePath() const { return m_inst.root() + QStringLiteral("/TEMPLATE/一括契約取扱者報告書.xlsx"); }
    // Looks the sheet up by name on each call, so it can be used only after the report has been
    // added.
    excel::Worksheet &reportSheet() { return m_app.Workbooks(m_target).Sheets(kSheet); }
    // A mark is a shape that is present in either state; only its outline tells whether it is
    // chosen.
    bool outline(const QString &shape) { return reportSheet().Shapes(shape).Line().Visible(); }
    QString text(const QString &shape) { return reportSheet().Shapes(shape).TextFrame().Characters().Text(); }

    QuorinInstallation m_inst;
    excel::Application m_app;
    QString m_target;
};

TEST_F(HandlingReportWorkbook, addsTheFilledProtectedSheetAfterTheLastOne)
{
    // Taken before the run, since the template is opened in the same application and must come out
    // byte for byte unchanged.
    const QByteArray templateBefore = readAll(templatePath());
    ASSERT_TRUE(filledRecord().MakeExcelToriho(m_app, m_target));
    excel::Workbook &book = m_app.Workbooks(m_target);
    // Has to stop the test on failure, because the sheet at index 2 is used next; sheet indexes
    // start at 1.
    ASSERT_EQ(book.Sheets().Count(), 2);
    EXPECT_EQ(book.Sheets(2).Name(), kSheet);
    EXPECT_TRUE(book.Sheets(2).ProtectContents());
    EXPECT_EQ(m_app.Workbooks().Count(), 1); // the template is closed
    EXPECT_EQ(readAll(templatePath()), templateBefore);

    EXPECT_EQ(text(QStringLiteral("txtContractor")), QStringLiteral("有限会社さくら食品"));
    // The CR LF of the record arrives in the shape as a single LF.
    EXPECT_EQ(text(QStringLiteral("txtContactTypeEtc")), QStringLiteral("社内説明会で説明\n捺印は後日"));
    EXPECT_EQ(text(QStringLiteral("cbContractorCorpNengo")), QStringLiteral("令和"));
    EXPECT_EQ(text(QStringLiteral("txtFATCA")), QStringLiteral("4"));
    // Only the chosen circle of each row shows, the highest position included.
    for (int i = 1; i <= 8; ++i)
        EXPECT_EQ(outline(QStringLiteral("cbApplicationRoute%1").arg(i)), i == 8) << i;
    for (int i = 1; i <= 4; ++i)
        EXPECT_EQ(outline(QStringLiteral("cbInsuredOpinion%1").arg(i)), i == 2) << i;
    EXPECT_TRUE(outline(QStringLiteral("chkContactType1Yes")));
    // Yes and No are separate marks with separate members, so ticking one has to leave the other
    // hidden.
    EXPECT_FALSE(outline(QStringLiteral("chkContactType1No")));
    EXPECT_FALSE(outline(QStringLiteral("chkHuhoYes")));
    EXPECT_TRUE(outline(QStringLiteral("chkHuhoNo")));
}

TEST_F(HandlingReportWorkbook, printsNothingForANewRecord)
{
    // Positions start at 0, which selects no circle, while circles are numbered from 1.
    ASSERT_TRUE(CLS_TORIHO{}.MakeExcelToriho(m_app, m_target));
    for (const TorihoMember &m : torihoMembers()) {
        const QString name = QString::fromUtf16(m.key);
        if (m.kind == TorihoKind::Choice) {
            // A choice has one shape per position, named by the key and the number, such as
            // cbInsuredRange1 to cbInsuredRange4; a mark or text shape bears the key alone.
            for (int i = 1; i <= m.choices; ++i)
                EXPECT_FALSE(outline(name + QString::number(i))) << name.toStdString();
        } else if (m.kind == TorihoKind::Mark) {
            EXPECT_FALSE(outline(name)) << name.toStdString();
        } else {
            // This also covers the era and the FATCA status, which must print nothing for a blank
            // record instead of a first entry.
            EXPECT_EQ(text(name), QString()) << name.toStdString();
        }
    }
}

struct FatcaCase
{
    const char16_t *stored, *printed;
};

TEST(CLS_TORIHO, printsTheFatcaStatusCodeOfTheStoredPosition)
{
    // The codes skip 3 and 5, so position 3 prints 4 and position 7 prints 9. The stored text must
    // match exactly: 0, 8, an empty text, a leading space or a leading zero all print nothing.
    const FatcaCase cases[] = {{u"1", u"1"}, {u"2", u"2"}, {u"3", u"4"}, {u"4", u"6"}, {u"5", u"7"}, {u"6", u"8"},
                               {u"7", u"9"}, {u"0", u""},  {u"", u""},   {u"8", u""},  {u" 3", u""}, {u"03", u""}};
    for (const FatcaCase &c : cases)
        EXPECT_EQ(fatcaCode(QString::fromUtf16(c.stored)), QString::fromUtf16(c.printed))
            << QString::fromUtf16(c.stored).toStdString();
}

TEST_F(HandlingReportWorkbook, failsForAChoiceBeyondItsCirclesLeavingTheTargetAlone)
{
    CLS_TORIHO r = filledRecord();
    // One more than the row's four circles. The writer has to refuse it instead of adding a sheet
    // on which no circle shows.
    r.cbInsuredRange = 5;
    EXPECT_FALSE(r.MakeExcelToriho(m_app, m_target));
    EXPECT_EQ(m_app.Workbooks(m_target).Sheets().Count(), 1);
    // Only the target is left open, so the template is closed on the failing path too.
    EXPECT_EQ(m_app.Workbooks().Count(), 1);
    EXPECT_FALSE(m_app.hasQuit()); // the caller's application keeps running
}

TEST_F(HandlingReportWorkbook, failsWithoutATemplateOrATarget)
{
    // An unknown target makes the writer return false instead of throwing to the caller, and no
    // template stays open.
    EXPECT_FALSE(filledRecord().MakeExcelToriho(m_app, QStringLiteral("NoSuchBook")));
    EXPECT_EQ(m_app.Workbooks().Count(), 1);
    // Removed only now, so that the first failure can come from the target's name alone.
    QFile::remove(templatePath());
    EXPECT_FALSE(filledRecord().MakeExcelToriho(m_app, m_target));
    EXPECT_EQ(m_app.Workbooks(m_target).Sheets().Count(), 1);
}

// A template in the report's place that the workbook limits let through but that
// costs the most they allow (anyone of a group-shared installation may write
// TEMPLATE): the writer fails at once, as its failure box then says, and leaves the
// target as it was.
class HandlingReportHostileTemplate : public HandlingReportWorkbook,
                                      public testing::WithParamInterface<excel::testing::HostilePackage>
{
};

TEST_P(HandlingReportHostileTemplate, failsTheWriterLeavingTheTargetAlone)
{
    {
        // The braces end the file's lifetime, which flushes and closes it before the writer opens
        // the template.
        QFile hostile(templatePath());
        ASSERT_TRUE(hostile.open(QIODevice::WriteOnly | QIODevice::Truncate));
        hostile.write(GetParam().make());
    }
    EXPECT_FALSE(filledRecord().MakeExcelToriho(m_app, m_target));
    EXPECT_EQ(m_app.Workbooks(m_target).Sheets().Count(), 1);
    EXPECT_EQ(m_app.Workbooks().Count(), 1); // the template is closed
}

// Takes the packages without an expected refusal. Those get past the opening of the workbook, so
// the failure has to come from the writer's own work on the template.
std::vector<excel::testing::HostilePackage> hostileTemplatesThatOpen()
{
    std::vector<excel::testing::HostilePackage> open;
    for (const excel::testing::HostilePackage &h : excel::testing::hostilePackages())
        if (!h.refusal)
            open.push_back(h);
    return open;
}

INSTANTIATE_TEST_SUITE_P(Kinds, HandlingReportHostileTemplate, testing::ValuesIn(hostileTemplatesThatOpen()),
                         [](const auto &info) { return std::string(info.param.name); });

// The real client: the saved workbook opens only with the workbook password,
// and LibreOffice's rendering shows the report's texts.
class HandlingReportRealClient : public HandlingReportWorkbook
{
};

TEST_F(HandlingReportRealClient, savedWithThePasswordOpensOnlyWithItAndPrintsItsTexts)
{
    // findExecutable returns an empty string for a program that is not on the search path, and the
    // test is then skipped.
    const QString soffice = QStandardPaths::findExecutable(QStringLiteral("soffice"));
    const QString pdftotext = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
    if (soffice.isEmpty() || pdftotext.isEmpty() || !QFile::exists(QStringLiteral("/usr/bin/python3")))
        GTEST_SKIP() << "LibreOffice, poppler or Debian's python3 missing";
    ASSERT_TRUE(filledRecord().MakeExcelToriho(m_app, m_target));
    excel::Workbook &book = m_app.Workbooks(m_target);
    // Drops the blank sheet the workbook began with. It comes after the report is added, since the
    // writer places its sheet behind the last one; the report's name does not match the pattern.
    book.deleteSheetsLike(QStringLiteral("Sheet*"));
    // The report is now the first sheet and is selected before saving.
    book.Sheets(1).Select();
    QTemporaryDir dir;
    const QString saved = dir.filePath(QStringLiteral("一括契約取扱者報告書.xlsx"));
    const QString password = platform::settings::workbookPassword();
    book.SaveAs(saved, password);

    // Returns the exit code of the Python process: 0 when the file was decrypted, and something
    // else when the script raises an error. With -c, sys.argv[0] is the option itself, so the
    // three values start at sys.argv[1].
    const auto decrypt = [&](const QString &pw, const QString &out) {
        return QProcess::execute(QStringLiteral("/usr/bin/python3"),
                                 {QStringLiteral("-c"),
                                  QStringLiteral("import sys,msoffcrypto\n"
                                                 "f=msoffcrypto.OfficeFile(open(sys.argv[1],'rb'))\n"
                                                 "f.load_key(password=sys.argv[2])\n"
                                                 "f.decrypt(open(sys.argv[3],'wb'))"),
                                  saved, pw, out});
    };
    const QString plain = dir.filePath(QStringLiteral("plain.xlsx"));
    // A wrong password has to fail. That alone could also come from a Python without the module,
    // so the next line matters as well: the same script succeeds with the right password.
    EXPECT_NE(decrypt(password + QStringLiteral("x"), dir.filePath(QStringLiteral("wrong.xlsx"))), 0);
    ASSERT_EQ(decrypt(password, plain), 0);

    QString error;
    // Rendering uses the decrypted copy, so LibreOffice needs no password here.
    const QString pdf = platform::excel::testing::officePdf(plain, dir.path(), &error);
    ASSERT_FALSE(pdf.isEmpty()) << error.toStdString();
    const QString pdfText = platform::excel::testing::pdfText(pdf, true);
    // One sample for each way of filling: the printed heading, plain texts, a number stored as
    // text, the era name and the second line of a multi-line text.
    for (const QString &expected : {QStringLiteral("一括契約取扱者報告書"), QStringLiteral("有限会社さくら食品"),
                                    QStringLiteral("惣菜の製造販売"), QStringLiteral("45000"), QStringLiteral("令和"),
                                    QStringLiteral("捺印は後日")})
        EXPECT_TRUE(pdfText.contains(expected)) << expected.toStdString();
    // The FATCA box prints status 4 for the stored position 3.
    EXPECT_TRUE(pdfText.contains(QRegularExpression(QStringLiteral("FATCA確認\\s+4"))));
    // Lets a developer keep the rendered page, which would vanish with the temporary folder.
    // QFile::copy does not replace an existing file, so an earlier copy at that path stays.
    if (qEnvironmentVariableIsSet("QUORIN_KEEP_PDF"))
        QFile::copy(pdf, qEnvironmentVariable("QUORIN_KEEP_PDF"));
}

// Where LibreOffice draws the report's marks and texts: every circle and frame (shown or
// not) and every filled text stands in the cells its template source places it by, and
// no text over a printed label.
class HandlingReportLayoutRealClient : public HandlingReportWorkbook
{
};

TEST_F(HandlingReportLayoutRealClient, everyMarkAndTextStandsInItsCells)
{
    if (!platform::excel::testing::realClientsInstalled())
        GTEST_SKIP() << "LibreOffice or the password tool missing";
    ASSERT_TRUE(filledRecord().MakeExcelToriho(m_app, m_target));
    excel::Workbook &book = m_app.Workbooks(m_target);
    // Only the report may remain, as the layout check compares the rendered workbook with a single
    // template source.
    book.deleteSheetsLike(QStringLiteral("Sheet*"));
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("一括契約取扱者報告書.xlsx"));
    book.SaveAs(path, platform::settings::workbookPassword());
    // Pairs the saved workbook and its password with the JSON source of the template, which says
    // in which cells each shape belongs.
    const LayoutCase cases[] = {{QStringLiteral("quorin-handling-report"),
                                 path,
                                 platform::settings::workbookPassword(),
                                 {templateSource(QStringLiteral("一括契約取扱者報告書.xlsx.json"))}}};
    for (const LayoutResult &r : checkLayouts(cases, dir.filePath(QStringLiteral("layout")))) {
        // Guards against an empty pass: with no shape checked, the list of faults would be empty
        // too.
        EXPECT_GT(r.checked, 0) << "no filled shape was checked";
        EXPECT_TRUE(r.faults.isEmpty()) << r.faults.size() << " faults\n" << r.faults.join(u'\n').toStdString();
        std::cout << r.checked << " filled shapes in their cells\n";
    }
}

} // namespace
