/*
 * Runs the writers of the intention and tax confirmation sheets against real templates and
 * inspects the shapes they leave in an output workbook. The fixture makes a temporary installation
 * the current session, registers the template folder in it and adds a blank workbook; each test
 * then calls a writer with the workbook's name and reads sheet names, visible ticks and texts
 * back. The session must be in place before a writer runs, since the template folder is found
 * through it. A separate test covers the splitting of agency entries.
 */
#include "applications/confirmation/ConfirmationSheets.h"

#include "shell/Session.h"
#include "tests/shell/TestInstallation.h"

#include "platform/excel/Application.h"
#include "platform/excel/Shape.h"
#include "platform/excel/Workbook.h"
#include "platform/excel/Workbooks.h"
#include "platform/excel/Worksheet.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace excel = platform::excel;
namespace confirmation = plenora::confirmation;

namespace {

// Fixture with one session and one spreadsheet application for each test. The session is global
// state, so TearDown resets it even after a failed test.
class ConfirmationSheets : public testing::Test
{
protected:
    void SetUp() override
    {
        // A fatal failure in SetUp keeps the test body from running, so no test works with an
        // unusable folder.
        ASSERT_TRUE(dir.isValid());
        install.useAsSession();
        // The writers look up their templates through this row; the test of the missing folder
        // deletes it again.
        install.addFileRow(QStringLiteral("Template"), QStringLiteral(PLENORA_BIN_DIR "/TEMPLATE"));
        out = &app.Workbooks().Add();
    }
    void TearDown() override { plenora::resetSession(); }

    // Sheets are numbered from 1. The new workbook starts with three blank sheets, so the tests
    // skip these with mid(3) and compare only what the writers added.
    QStringList names()
    {
        QStringList list;
        for (int i = 1; i <= out->Sheets().Count(); ++i)
            list << out->Sheets(i).Name();
        return list;
    }
    excel::Shape shape(const QString &sheet, const QString &name) { return out->Sheets(sheet).Shapes(name); }
    QString text(const QString &sheet, const QString &name)
    {
        return shape(sheet, name).TextFrame().Characters().Text();
    }

    // Complete inputs for a customer under the given relationship. The corporate, contractor and
    // design names all differ, so a signature shows which one was used. The guardian's name stays
    // unset.
    static confirmation::IkouInputs ikou(const QString &relationship)
    {
        confirmation::IkouInputs in;
        in.productName = QStringLiteral("生活障害保障型定期保険");
        in.relationship = relationship;
        in.designContractorName = QStringLiteral("山田太郎");
        in.corporateName = QStringLiteral("ゾヴ商事株式会社");
        in.contractorName = QStringLiteral("代表 一郎");
        // Entry 0 belongs to txtCheck1, so ticks 1, 3 and 6 are on and 2, 4 and 5 are off.
        in.checks = {true, false, true, false, false, true};
        in.agencyName = QStringLiteral("ゾヴ代理店");
        in.managerName = QStringLiteral(" 担当 花子 ");
        return in;
    }

    // Members are built in this order: the installation takes its path from the temporary folder,
    // so the folder has to come first and is removed last.
    QTemporaryDir dir;
    TestInstallation install{dir.filePath(QStringLiteral("Plenora"))};
    excel::Application app;
    // Borrowed from the application, which owns the workbook. A test may point it at a further
    // workbook, and the helpers above then read from that one.
    excel::Workbook *out = nullptr;
};

const QString kInsurer = QStringLiteral("意向確認書_保険社用");
const QString kContractor = QStringLiteral("意向確認書_契約者控");

TEST_F(ConfirmationSheets, corporationShowsItemSevenAndSignsWithTheApplicationNames)
{
    ASSERT_TRUE(confirmation::writeIkouSheets(app, out->Name(), ikou(QStringLiteral("法人"))));
    EXPECT_EQ(names().mid(3), (QStringList{kInsurer, kContractor}));
    for (const QString &sheet : {kInsurer, kContractor}) {
        EXPECT_TRUE(shape(sheet, QStringLiteral("txtCheck1")).Visible());
        EXPECT_FALSE(shape(sheet, QStringLiteral("txtCheck2")).Visible());
        EXPECT_TRUE(shape(sheet, QStringLiteral("txtCheck6")).Visible());
        // There is no seventh entry in the checks; this tick follows from the relationship, and
        // the test for the individual expects it hidden.
        EXPECT_TRUE(shape(sheet, QStringLiteral("txtCheck7")).Visible());
        EXPECT_EQ(text(sheet, QStringLiteral("txtSyukeiyaku")), QStringLiteral("生活障害保障型定期保険"));
        EXPECT_EQ(text(sheet, QStringLiteral("txtManagerName")), QStringLiteral("担当 花子"));
        EXPECT_EQ(text(sheet, QStringLiteral("txtplenoraver")), QStringLiteral("3.00.00"));
        EXPECT_TRUE(out->Sheets(sheet).ProtectContents());
    }
    EXPECT_EQ(text(kContractor, QStringLiteral("txtSignatureH")), QStringLiteral("ゾヴ商事株式会社"));
    EXPECT_EQ(text(kContractor, QStringLiteral("txtSignatureC")), QStringLiteral("代表 一郎"));
    EXPECT_EQ(text(kContractor, QStringLiteral("txtSignatureG")), QString());
    // The template has been closed again, which leaves the output workbook alone.
    EXPECT_EQ(app.Workbooks().Count(), 1);
}

TEST_F(ConfirmationSheets, individualSignsWithTheDesignName_seventyAndOverAddsTheExplanation)
{
    confirmation::IkouInputs in = ikou(QStringLiteral("本人"));
    // Clearing this flag is what adds the two explanation sheets after the two intention sheets.
    in.under70 = false;
    // This is the prompt text of the entry field, not an agency; it must print as an empty name.
    in.agencyName = QStringLiteral("代理店を入力してください");
    ASSERT_TRUE(confirmation::writeIkouSheets(app, out->Name(), in));
    EXPECT_EQ(names().mid(3), (QStringList{kInsurer, kContractor, QStringLiteral("保険商品ご説明_保険社用"),
                                           QStringLiteral("保険商品ご説明_契約者控")}));
    EXPECT_FALSE(shape(kInsurer, QStringLiteral("txtCheck7")).Visible());
    EXPECT_EQ(text(kInsurer, QStringLiteral("txtEigyoTenName")), QString());
    EXPECT_EQ(text(kContractor, QStringLiteral("txtSignatureH")), QString());
    // The individual signs with the design's name, although the inputs also hold a different
    // contractor name.
    EXPECT_EQ(text(kContractor, QStringLiteral("txtSignatureC")), QStringLiteral("山田太郎"));
    EXPECT_EQ(text(QStringLiteral("保険商品ご説明_契約者控"), QStringLiteral("txtSignatureC")),
              QStringLiteral("山田太郎"));
}

// The handling agent's name loses its half-width blanks around it only: a
// full-width blank or a tab is part of what was entered.
TEST_F(ConfirmationSheets, managerNameIsTrimmedOfHalfWidthBlanksOnly)
{
    struct Case
    {
        const char16_t *entered;
        const char16_t *shown;
    };
    // The last case is the field's prompt with blanks around it. It has to be trimmed before it is
    // recognised as a prompt, and then prints empty.
    for (const Case &c : {Case{u" 担当 花子 ", u"担当 花子"}, Case{u"　担当 花子　", u"　担当 花子　"},
                          Case{u" \t担当 花子", u"\t担当 花子"}, Case{u" 担当者を入力 ", u""}}) {
        confirmation::IkouInputs in = ikou(QStringLiteral("法人"));
        in.managerName = QString::fromUtf16(c.entered);
        // Each case gets a workbook of its own, since the sheets it writes have the same names
        // every time.
        out = &app.Workbooks().Add();
        ASSERT_TRUE(confirmation::writeIkouSheets(app, out->Name(), in));
        EXPECT_EQ(text(kInsurer, QStringLiteral("txtManagerName")), QString::fromUtf16(c.shown))
            << QString::fromUtf16(c.entered).toStdString();
    }
}

TEST_F(ConfirmationSheets, taxSheetsFollowTheRelationship)
{
    // The values follow the declaration order of the struct: relationship, corporate name,
    // contractor name, design name. All are texts, so the compiler would not notice a swap.
    confirmation::ZeimuInputs in{QStringLiteral("法人"), QStringLiteral("ゾヴ商事株式会社"),
                                 QStringLiteral("代表 一郎"), QStringLiteral("ゾヴ商事株式会社")};
    ASSERT_TRUE(confirmation::writeZeimuSheets(app, out->Name(), in));
    // The corporate and contractor names of the first run stay set on purpose. The sole
    // proprietor's sheet must ignore them, leaving its first signature empty and putting the
    // design name in the second.
    in.relationship = QStringLiteral("雇用主（個人事業主）");
    in.designContractorName = QStringLiteral("山田商店 山田太郎");
    ASSERT_TRUE(confirmation::writeZeimuSheets(app, out->Name(), in));
    EXPECT_EQ(names().mid(3),
              (QStringList{QStringLiteral("税務確認書_法人"), QStringLiteral("税務確認書_法人2"),
                           QStringLiteral("税務確認書_個人事業主"), QStringLiteral("税務確認書_個人事業主2")}));
    EXPECT_EQ(text(QStringLiteral("税務確認書_法人2"), QStringLiteral("txtSignatureC1")),
              QStringLiteral("ゾヴ商事株式会社"));
    EXPECT_EQ(text(QStringLiteral("税務確認書_法人2"), QStringLiteral("txtSignatureC2")), QStringLiteral("代表 一郎"));
    EXPECT_EQ(text(QStringLiteral("税務確認書_個人事業主2"), QStringLiteral("txtSignatureC1")), QString());
    EXPECT_EQ(text(QStringLiteral("税務確認書_個人事業主2"), QStringLiteral("txtSignatureC2")),
              QStringLiteral("山田商店 山田太郎"));
}

TEST_F(ConfirmationSheets, missingTemplateFolderGivesFalseAndLeavesTheApplicationRunning)
{
    // Removes the folder row that SetUp added, so neither writer can find a template.
    install.executeOnSystem(QStringLiteral("DELETE FROM T_FILEDIR"));
    EXPECT_FALSE(confirmation::writeIkouSheets(app, out->Name(), ikou(QStringLiteral("法人"))));
    EXPECT_FALSE(confirmation::writeZeimuSheets(app, out->Name(), {}));
    EXPECT_FALSE(app.hasQuit());
    // Still the three blank sheets: a writer that fails must not leave a partial result in the
    // workbook.
    EXPECT_EQ(out->Sheets().Count(), 3);
}

TEST(AgencyName, isTheEntryAfterItsSecondUnderscore)
{
    // Only the first two underscores separate; later ones belong to the name, so "012_345_A_B"
    // gives "A_B". An entry without underscores is returned whole.
    EXPECT_EQ(confirmation::agencyNameOf(QStringLiteral("012_345_ゾヴ代理店")), QStringLiteral("ゾヴ代理店"));
    EXPECT_EQ(confirmation::agencyNameOf(QStringLiteral("012_345_A_B")), QStringLiteral("A_B"));
    EXPECT_EQ(confirmation::agencyNameOf(QStringLiteral("代理店")), QStringLiteral("代理店"));
}

} // namespace
