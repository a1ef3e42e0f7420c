#include "applications/toriho/MakeExcelToriho.h"

#include "applications/common/CLS_TORIHO.h"

#include "shell/Session.h"
#include "tests/shell/TestInstallation.h"

#include "platform/excel/Application.h"
#include "platform/excel/ExcelError.h"
#include "platform/excel/Shape.h"
#include "platform/excel/Workbook.h"
#include "platform/excel/Workbooks.h"
#include "platform/excel/Worksheet.h"
#include "platform/settings/Settings.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <ostream>

namespace excel = platform::excel;
using plenora::CLS_TORIHO;

namespace {

const QString kTemplates = QStringLiteral(PLENORA_BIN_DIR "/TEMPLATE");

// An installation whose Template folder is the demo installation's, and an
// output workbook of three blank sheets.
class MakeExcelToriho : public testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        install.useAsSession();
        app.setSheetsInNewWorkbook(3);
        out = &app.Workbooks().Add();
    }
    void TearDown() override { plenora::resetSession(); }

    void useTemplates(const QString &folder = kTemplates) { install.addFileRow(QStringLiteral("Template"), folder); }
    excel::Worksheet &written() { return out->Sheets(out->Sheets().Count()); }
    QString shape(const QString &name) { return written().Shapes(name).TextFrame().Characters().Text(); }
    QStringList boxes(const QString &base, int count)
    {
        QStringList texts;
        for (int i = 1; i <= count; ++i)
            texts << shape(base + QString::number(i));
        return texts;
    }

    QTemporaryDir dir;
    TestInstallation install{dir.filePath(QStringLiteral("Plenora"))};
    excel::Application app;
    excel::Workbook *out = nullptr;
};

TEST_F(MakeExcelToriho, newReportGivesAnEmptyProtectedFourthSheet)
{
    useTemplates();
    const CLS_TORIHO report;
    ASSERT_TRUE(plenora::MakeExcelToriho(report, app, out->Name()));
    ASSERT_EQ(out->Sheets().Count(), 4);
    excel::Worksheet &sheet = written();
    EXPECT_EQ(sheet.Name(), QStringLiteral("取扱者報告書"));
    EXPECT_TRUE(sheet.ProtectContents());
    EXPECT_NO_THROW(sheet.Unprotect(platform::settings::sheetPassword()));
    int textBoxes = 0;
    for (int i = 1; i <= sheet.Shapes().Count(); ++i) {
        EXPECT_EQ(sheet.Shapes().Item(i).TextFrame().Characters().Text(), QString())
            << sheet.Shapes().Item(i).Name().toStdString();
        ++textBoxes;
    }
    EXPECT_EQ(textBoxes, 92);
    // The template is closed again; the application keeps running.
    EXPECT_EQ(app.Workbooks().Count(), 1);
    EXPECT_FALSE(app.hasQuit());
}

TEST_F(MakeExcelToriho, writesTextsMarksAndTheShapesNamedApart)
{
    useTemplates();
    CLS_TORIHO report;
    report.setTxtContractor(QStringLiteral(" 山田太郎 "));
    report.setOptHuhoYes(-1);
    report.setOptHuhoNo(-1);
    report.setOptJizen(0);
    report.setTxtOthersEnterHospitalAmountByDay2(QStringLiteral("5"));
    report.setTxtWithOthersEnterHospitalAmountByDay1(QStringLiteral("10"));
    report.setTxtSyouken2(QStringLiteral("A-123"));
    ASSERT_TRUE(plenora::MakeExcelToriho(report, app, out->Name()));
    EXPECT_EQ(shape(QStringLiteral("txtContractor")), QStringLiteral(" 山田太郎 "));
    // Both marks of a pair stay ticked: the record does not keep them exclusive.
    EXPECT_EQ(shape(QStringLiteral("optHuhoYes")), QStringLiteral("●"));
    EXPECT_EQ(shape(QStringLiteral("optHuhoNo")), QStringLiteral("●"));
    EXPECT_EQ(shape(QStringLiteral("optJizen")), QString());
    EXPECT_EQ(shape(QStringLiteral("txtOthersEnterHospitalAmount2")), QStringLiteral("5"));
    EXPECT_EQ(shape(QStringLiteral("txtWithOthersEnterHospitalAmou1")), QStringLiteral("10"));
    EXPECT_EQ(shape(QStringLiteral("txtSyokenNo2")), QStringLiteral("A-123"));
}

struct BoxCase
{
    const char *name;
    void (CLS_TORIHO::*set)(const QString &);
    const char16_t *base;
    int count;
    const char16_t *value;
    const char16_t *expected; // "|" between the boxes
};

void PrintTo(const BoxCase &c, std::ostream *os) { *os << c.name; }

class TorihoBoxes : public MakeExcelToriho, public testing::WithParamInterface<BoxCase>
{
};

TEST_P(TorihoBoxes, fillDigitsFromTheRight)
{
    const BoxCase &c = GetParam();
    useTemplates();
    CLS_TORIHO report;
    (report.*c.set)(QString::fromUtf16(c.value));
    ASSERT_TRUE(plenora::MakeExcelToriho(report, app, out->Name()));
    EXPECT_EQ(boxes(QString::fromUtf16(c.base), c.count), QString::fromUtf16(c.expected).split(u'|'));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TorihoBoxes,
    testing::Values(BoxCase{"oneDigitYear", &CLS_TORIHO::setTxtInterviewYY, u"txtInterviewYY", 2, u"5", u"|5"},
                    BoxCase{"twoDigitYear", &CLS_TORIHO::setTxtInterviewYY, u"txtInterviewYY", 2, u"25", u"2|5"},
                    BoxCase{"capitalRightAligned", &CLS_TORIHO::setTxtContractorCapital, u"txtContractorCapital", 7,
                            u"1200", u"|||1|2|0|0"},
                    BoxCase{"payLongerThanItsBoxes", &CLS_TORIHO::setTxtYearPay, u"txtYearPay", 5, u"123456",
                            u"1|3|4|5|6"},
                    BoxCase{"emptyEmployees", &CLS_TORIHO::setTxtEmployeeCount, u"txtEmployeeCount", 5, u"", u"||||"}),
    [](const auto &c) { return std::string(c.param.name); });

struct FatcaCase
{
    const char *name;
    const char16_t *position;
    const char16_t *code;
};

void PrintTo(const FatcaCase &c, std::ostream *os) { *os << c.name; }

class TorihoFatca : public MakeExcelToriho, public testing::WithParamInterface<FatcaCase>
{
};

TEST_P(TorihoFatca, printsTheCodeThatHeadsTheEntry)
{
    const FatcaCase &c = GetParam();
    useTemplates();
    CLS_TORIHO report;
    report.setTxtFATCA(QString::fromUtf16(c.position));
    ASSERT_TRUE(plenora::MakeExcelToriho(report, app, out->Name()));
    EXPECT_EQ(shape(QStringLiteral("txtFATCA")), QString::fromUtf16(c.code));
}

INSTANTIATE_TEST_SUITE_P(Cases, TorihoFatca,
                         testing::Values(FatcaCase{"firstEntry", u"1", u"1"}, FatcaCase{"w9", u"2", u"2"},
                                         FatcaCase{"w8ben", u"3", u"4"}, FatcaCase{"refused", u"7", u"9"},
                                         FatcaCase{"blankEntry", u"0", u""}, FatcaCase{"newReport", u"", u""},
                                         FatcaCase{"beyondTheList", u"8", u""}, FatcaCase{"leadingZero", u"03", u""}),
                         [](const auto &c) { return std::string(c.param.name); });

TEST_F(MakeExcelToriho, missingShapeGivesFalse_targetUnchanged_templateClosed)
{
    // A template without the FATCA box, the last shape the writer fills.
    const QString folder = dir.filePath(QStringLiteral("BrokenTemplates"));
    ASSERT_TRUE(QDir().mkpath(folder));
    {
        excel::Application builder;
        excel::Workbook &tpl = builder.Workbooks().Open(kTemplates + QStringLiteral("/取扱者報告書.xlt"));
        tpl.Sheets(1).Shapes(QStringLiteral("txtFATCA")).setName(QStringLiteral("txtOther"));
        tpl.SaveAs(folder + QStringLiteral("/取扱者報告書.xltx"), excel::FileFormat::OpenXMLTemplate);
        tpl.Close(false);
    }
    useTemplates(folder);
    CLS_TORIHO report;
    report.setTxtReferNo(QStringLiteral("X1"));
    EXPECT_FALSE(plenora::MakeExcelToriho(report, app, out->Name()));
    EXPECT_EQ(out->Sheets().Count(), 3);
    EXPECT_EQ(app.Workbooks().Count(), 1);
    EXPECT_FALSE(app.hasQuit());
}

TEST_F(MakeExcelToriho, missingTemplateFolderOrTargetGivesFalse)
{
    const CLS_TORIHO report;
    EXPECT_FALSE(plenora::MakeExcelToriho(report, app, out->Name()));
    useTemplates();
    EXPECT_FALSE(plenora::MakeExcelToriho(report, app, QStringLiteral("NoSuchBook")));
    EXPECT_EQ(out->Sheets().Count(), 3);
    EXPECT_EQ(app.Workbooks().Count(), 1);
}

TEST_F(MakeExcelToriho, workbookHoldsTheOneSheetAndOpensOnlyWithTheWorkbookPassword)
{
    useTemplates();
    CLS_TORIHO report;
    report.setTxtInsured(QStringLiteral("山田花子"));
    ASSERT_TRUE(plenora::MakeTorihoWorkbook(report));
    const QString file = plenora::torihoWorkFile();
    ASSERT_TRUE(QFileInfo::exists(file));
    EXPECT_EQ(QFileInfo(file).permissions() & (QFileDevice::ReadOther | QFileDevice::ReadGroup),
              QFileDevice::Permissions());
    excel::Application reader;
    EXPECT_THROW(reader.Workbooks().Open(file), excel::ExcelError);
    EXPECT_THROW(reader.Workbooks().Open(file, QStringLiteral("wrong")), excel::ExcelError);
    excel::Workbook &book = reader.Workbooks().Open(file, platform::settings::workbookPassword());
    ASSERT_EQ(book.Sheets().Count(), 1);
    EXPECT_EQ(book.Sheets(1).Name(), QStringLiteral("取扱者報告書"));
    EXPECT_TRUE(book.Sheets(1).ProtectContents());
    EXPECT_EQ(book.Sheets(1).Shapes(QStringLiteral("txtInsured")).TextFrame().Characters().Text(),
              QStringLiteral("山田花子"));
}

TEST_F(MakeExcelToriho, failedWorkbookKeepsThePreviousWorkFile)
{
    QFile previous(plenora::torihoWorkFile());
    ASSERT_TRUE(previous.open(QIODevice::WriteOnly));
    previous.write("earlier run");
    previous.close();
    const CLS_TORIHO report;
    EXPECT_FALSE(plenora::MakeTorihoWorkbook(report)); // no template folder
    ASSERT_TRUE(previous.open(QIODevice::ReadOnly));
    EXPECT_EQ(previous.readAll(), QByteArray("earlier run"));
}

} // namespace
