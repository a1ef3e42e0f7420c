/*
 * Builds the work file through MakeMousikomiWorkbook and reopens it to see which sheets it holds,
 * in what order and behind which protection. The product name selects a registered writer, the
 * product's slot supplies the saved entries, and the callbacks from steps() add the confirmation
 * sheets. Writers, slots and session are shared by the whole process, so the fixture sets them up
 * before each of its tests and resets them afterwards. The failing runs check that an earlier work
 * file survives or that none appears.
 */
#include "applications/printctrl/MousikomiWorkbook.h"

#include "applications/DI/CLS_MOUSIKOMIDI.h"
#include "applications/DI/CLS_MOUSIKOMIDIHENSYU.h"
#include "applications/common/HensyuSlots.h"
#include "applications/confirmation/ConfirmationSheets.h"

#include "shell/Session.h"
#include "tests/shell/TestInstallation.h"

#include "platform/excel/Application.h"
#include "platform/excel/ExcelError.h"
#include "platform/excel/Workbook.h"
#include "platform/excel/Workbooks.h"
#include "platform/excel/Worksheet.h"
#include "platform/settings/Settings.h"
#include "shell/ProductCatalogue.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace plenora;
namespace excel = platform::excel;

namespace {

const QString kDI = QString::fromUtf16(DIProductName);

// The confirmation steps on the plain core, with a corporate design.
ConfirmationSteps steps()
{
    ConfirmationSteps s;
    // The callback works in the application that is already open and adds to the target workbook.
    // The names come from the saved bag, but the relationship is fixed to 法人, which is why the tax
    // sheets expected below are the corporate ones.
    s.ikou = [](excel::Application &app, const ApplicationBag &bag, const QString &product, const QString &target,
                bool under70) {
        confirmation::IkouInputs in;
        in.productName = product;
        in.relationship = QStringLiteral("法人");
        in.corporateName = bag.cMkh().keiyakuhozinnm();
        in.contractorName = bag.cMkh().keiyakusyanm();
        in.under70 = under70;
        return confirmation::writeIkouSheets(app, target, in);
    };
    s.zeimu = [](excel::Application &app, const ApplicationBag &bag, const QString &target) {
        return confirmation::writeZeimuSheets(
            app, target, {QStringLiteral("法人"), bag.cMkh().keiyakuhozinnm(), bag.cMkh().keiyakusyanm(), {}});
    };
    return s;
}

class MousikomiWorkbook : public testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        // The session has to exist before the rest: the template folder is looked up in it, and
        // the work file is reached through it.
        install.useAsSession();
        install.addFileRow(QStringLiteral("Template"), QStringLiteral(PLENORA_BIN_DIR "/TEMPLATE"));
        // The table outlives a single test, so it is cleared before the writer of this product is
        // registered.
        MousikomiWriters::reset();
        ASSERT_TRUE(MousikomiWriters::registerWriter(kDI, diWriterFactory()));
        // The bag stands for entries saved by the form. With an empty slot nothing would be
        // written at all.
        auto bag = std::make_shared<CLS_MOUSIKOMIDIHENSYU>();
        bag->cMkh().setKeiyakusyakankei(7);
        bag->cMkh().setKeiyakuhozinnm(QStringLiteral("ゾヴ商事株式会社"));
        *hensyuSlots().of(plenora::catalogue::DisabilityTerm) = bag;
    }
    void TearDown() override
    {
        resetHensyuSlots();
        MousikomiWriters::reset();
        resetSession();
    }
    QStringList savedSheets()
    {
        excel::Application app;
        // Opening with the password is part of the check: a work file protected by another one
        // could not be listed.
        excel::Workbook &book = app.Workbooks().Open(mousikomiWorkFile(), platform::settings::workbookPassword());
        QStringList names;
        // Sheets are numbered from 1, as in Excel.
        for (int i = 1; i <= book.Sheets().Count(); ++i)
            names << book.Sheets(i).Name();
        return names;
    }

    // Must stay ahead of install, whose initialiser takes its path from this directory.
    QTemporaryDir dir;
    TestInstallation install{dir.filePath(QStringLiteral("Plenora"))};
};

TEST(MousikomiWriters, onlyTheRowsWithAWriterTakeOne)
{
    MousikomiWriters::reset();
    ASSERT_EQ(MousikomiWriters::table().size(), 16u);
    EXPECT_EQ(MousikomiWriters::table()[13].productName, QStringLiteral("生活障害保障型定期保険"));
    EXPECT_EQ(MousikomiWriters::table()[13].slot, QStringLiteral("g_Hensyu_DI"));
    const auto factory = diWriterFactory();
    // A refusal can have two grounds: the product's row takes no writer, or no row carries exactly
    // that name. The trailing blank further down shows that names are not trimmed.
    EXPECT_FALSE(MousikomiWriters::registerWriter(QStringLiteral("介護終身保険"), factory));
    EXPECT_FALSE(MousikomiWriters::registerWriter(QStringLiteral("非更新型定期保険"), factory));
    EXPECT_FALSE(MousikomiWriters::registerWriter(QStringLiteral("生活障害保障型定期保険 "), factory));
    // A row that accepts a writer still yields null until one is registered.
    EXPECT_EQ(MousikomiWriters::create(QStringLiteral("生活障害保障型定期保険"), {}), nullptr);
    EXPECT_TRUE(MousikomiWriters::registerWriter(QStringLiteral("生活障害保障型定期保険"), factory));
    EXPECT_NE(MousikomiWriters::create(QStringLiteral("生活障害保障型定期保険"), {}), nullptr);
    // This test runs without the fixture, so it has to clear the shared table itself.
    MousikomiWriters::reset();
}

TEST_F(MousikomiWorkbook, holdsTheApplicationThenTheIntentionThenTheTaxSheets)
{
    MousikomiChoice choice;
    choice.ikou = true;
    choice.under70 = false;
    choice.zeimu = true;
    ASSERT_TRUE(MakeMousikomiWorkbook(kDI, choice, {}, steps()));
    EXPECT_EQ(savedSheets(),
              (QStringList{QStringLiteral("申込書_生活障害保障型定期保険"), QStringLiteral("保険契約者控"),
                           QStringLiteral("被保険控"), QStringLiteral("意向確認書_保険社用"),
                           QStringLiteral("意向確認書_契約者控"), QStringLiteral("保険商品ご説明_保険社用"),
                           QStringLiteral("保険商品ご説明_契約者控"), QStringLiteral("税務確認書_法人"),
                           QStringLiteral("税務確認書_法人2")}));
    // Masks out the read rights of group and others and requires that neither is left.
    EXPECT_EQ(QFileInfo(mousikomiWorkFile()).permissions() & (QFileDevice::ReadGroup | QFileDevice::ReadOther),
              QFileDevice::Permissions());
    excel::Application app;
    // Without the password the file must not open at all.
    EXPECT_THROW(app.Workbooks().Open(mousikomiWorkFile()), excel::ExcelError);
}

TEST_F(MousikomiWorkbook, intentionSheetsAloneWithoutTheApplication)
{
    MousikomiChoice choice;
    choice.mousikomi = false;
    choice.ikou = true;
    ASSERT_TRUE(MakeMousikomiWorkbook(kDI, choice, {}, steps()));
    EXPECT_EQ(savedSheets(),
              (QStringList{QStringLiteral("意向確認書_保険社用"), QStringLiteral("意向確認書_契約者控")}));
}

TEST_F(MousikomiWorkbook, aFailedRunKeepsThePreviousWorkFile)
{
    QFile previous(mousikomiWorkFile());
    ASSERT_TRUE(previous.open(QIODevice::WriteOnly));
    // Plain bytes rather than a workbook, so any rewriting of the file would show in the
    // comparison.
    previous.write("earlier run");
    previous.close();
    // The writer fails on a missing template folder after quitting nothing; a
    // product without a writer fails before anything is written.
    install.executeOnSystem(QStringLiteral("DELETE FROM T_FILEDIR"));
    EXPECT_FALSE(MakeMousikomiWorkbook(kDI, {}, {}, steps()));
    // Two different ways to have no writer: this product is known but takes none, the next name is
    // not in the table.
    EXPECT_FALSE(MakeMousikomiWorkbook(QStringLiteral("介護終身保険"), {}, {}, steps()));
    EXPECT_FALSE(MakeMousikomiWorkbook(QStringLiteral("どこにもない保険"), {}, {}, steps()));
    ASSERT_TRUE(previous.open(QIODevice::ReadOnly));
    EXPECT_EQ(previous.readAll(), QByteArray("earlier run"));
}

// A writer that quits the application itself, as failing writers do.
class QuittingWriter final : public MousikomiWriter
{
public:
    bool ZOVFunc_TransMousikomi(excel::Application &app, const QString &, ApplicationBag &) override
    {
        // The caller's clean-up afterwards meets an application that has already quit and still
        // has to end with a plain false.
        app.Quit();
        return false;
    }
};

TEST_F(MousikomiWorkbook, aWriterThatQuitsCannotBreakTheCleanUp)
{
    // Takes the place of the writer registered in SetUp, which would otherwise succeed.
    MousikomiWriters::registerWriter(kDI, [](const WriterContext &) { return std::make_unique<QuittingWriter>(); });
    EXPECT_FALSE(MakeMousikomiWorkbook(kDI, {}, {}, steps()));
    EXPECT_FALSE(QFileInfo::exists(mousikomiWorkFile()));
}

TEST_F(MousikomiWorkbook, withoutSavedEntriesNothingIsWritten)
{
    // The application sheets are switched off below, yet the run must still fail: the confirmation
    // steps read their names from the saved bag too.
    resetHensyuSlots();
    MousikomiChoice choice;
    choice.mousikomi = false;
    choice.ikou = true;
    EXPECT_FALSE(MakeMousikomiWorkbook(kDI, choice, {}, steps()));
    EXPECT_FALSE(QFileInfo::exists(mousikomiWorkFile()));
}

} // namespace
