// A product joined to the program through its catalogue row only: one row,
// one form and one registerApplicationForm line reach the coverage screen's
// door, the saved entries, the handling report's hand-back and the print
// control's writer; a form left unregistered stops the start.
#include "applications/frame/ApplicationRegistration.h"

#include "applications/common/ApplicationBag.h"
#include "applications/common/CLS_TORIHO.h"
#include "applications/common/HensyuSlots.h"
#include "applications/printctrl/MousikomiWorkbook.h"
#include "applications/toriho/TorihoHandBack.h"

#include "tests/shell/TestInstallation.h"

#include "plan/design/HosyouForms.h"
#include "plan/screen/frmHosyou.h"

#include "shell/ProductCatalogue.h"

#include "platform/excel/Application.h"
#include "platform/excel/Workbook.h"
#include "platform/excel/Workbooks.h"
#include "platform/excel/Worksheet.h"
#include "platform/settings/Settings.h"
#include "platform/ui/Form.h"
#include "platform/ui/Forms.h"
#include "platform/ui/Seams.h"
#include "platform/ui/testing/ScriptedMessageBox.h"

#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace plenora;
namespace excel = platform::excel;

namespace {

// The test product's row: a life product whose form the door opens, with its
// own slot, a handling report and the print control's row after the shipped ones.
constexpr catalogue::Product TestProduct{u"試験用定期保険",
                                         catalogue::ProductList::Life,
                                         u"TST",
                                         u"frmMousikomi_TST",
                                         catalogue::ApplicationDoor::OpensForm,
                                         u"g_Hensyu_TST",
                                         true,
                                         17};

class TestBag final : public ApplicationBag
{
};

// What registerApplicationForm asks of a form; showing it "saves" a bag into
// the product's slot, as an entry form's save does, without waiting.
class frmMousikomi_TST final : public platform::ui::Form
{
public:
    void setScreen(const HosyouScreenState *) {}
    int showModal()
    {
        ++shown;
        *hensyuSlots().of(TestProduct) = std::make_shared<TestBag>();
        return 0;
    }
    void setToriho(std::shared_ptr<CLS_TORIHO> report) { toriho = std::move(report); }

    int shown = 0;
    std::shared_ptr<CLS_TORIHO> toriho;

protected:
    void createControls() override {}
};

// The test product's writer: one sheet named after the product in the output workbook.
class TestWriter final : public MousikomiWriter
{
public:
    bool ZOVFunc_TransMousikomi(excel::Application &app, const QString &strSaveFileName, ApplicationBag &bag) override
    {
        if (!dynamic_cast<TestBag *>(&bag))
            return false;
        app.Workbooks().Item(strSaveFileName).Sheets(1).setName(QStringLiteral("TST"));
        return true;
    }
};

void registerTST()
{
    registerApplicationForm<frmMousikomi_TST>(TestProduct,
                                              [](const WriterContext &) { return std::make_unique<TestWriter>(); });
}

class ProductRegistration : public testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        install.useAsSession();
        forget();
    }
    void TearDown() override
    {
        forget();
        platform::ui::Forms::destroyAll();
        resetSession();
    }
    static void forget()
    {
        HosyouForms::registerForm(TestProduct.form.toString(), {});
        HosyouForms::registerSavedEntries(TestProduct.slot.toString(), {});
        TorihoHandBack::reset();
        MousikomiWriters::reset();
        resetHensyuSlots();
        resetApplicationRegistrationProblems();
    }
    // The problems of the test product's row alone (the shipped forms are not
    // registered in this test).
    static QStringList problemsOfTheTestProduct()
    {
        return applicationRegistrationProblems().filter(TestProduct.name.toString());
    }

    catalogue::ExtraProduct row{TestProduct};
    QTemporaryDir dir;
    TestInstallation install{dir.filePath(QStringLiteral("Plenora"))};
    platform::ui::doubles::ScriptedMessageBox messages;
    platform::ui::ScopedSeam<platform::ui::MessageBox> messageSeam{messages};
};

TEST_F(ProductRegistration, aCatalogueRowAndOneRegistrationReachDoorSlotHandBackAndWriter)
{
    // The catalogue's lists take the row in.
    EXPECT_TRUE(catalogue::lifeProducts().contains(TestProduct.name.toString()));
    EXPECT_TRUE(TorihoHandBack::productNames().contains(TestProduct.name.toString()));
    ASSERT_EQ(MousikomiWriters::table().back().productName, TestProduct.name.toString());
    EXPECT_TRUE(HensyuSlots::names().contains(TestProduct.slot.toString()));
    // The coverage screen reads the product lists when it asks, not at its
    // start: a design of the row is a life design (分野 "1").
    EXPECT_EQ(frmHosyou::F_GetBunya(TestProduct.name.toString()), QStringLiteral("1"));

    registerTST();
    EXPECT_TRUE(problemsOfTheTestProduct().isEmpty()) << problemsOfTheTestProduct().join(u'\n').toStdString();

    // The coverage screen's door shows the form, which saves its entries.
    ASSERT_TRUE(HosyouForms::show(TestProduct.form.toString(), nullptr));
    auto &form = platform::ui::Forms::instance<frmMousikomi_TST>();
    EXPECT_EQ(form.shown, 1);
    ASSERT_NE(MousikomiWriters::savedEntries(TestProduct.name.toString()), nullptr);

    // The handling report hands its report back to the form under the name.
    auto report = std::make_shared<CLS_TORIHO>();
    EXPECT_TRUE(TorihoHandBack::handBack(TestProduct.name.toString(), report));
    EXPECT_EQ(form.toriho, report);

    // The print control writes the saved entries with the product's writer.
    MousikomiChoice choice;
    ASSERT_TRUE(MakeMousikomiWorkbook(TestProduct.name.toString(), choice, {}, {}));
    excel::Application app;
    excel::Workbook &book = app.Workbooks().Open(mousikomiWorkFile(), platform::settings::workbookPassword());
    EXPECT_EQ(book.Sheets(1).Name(), QStringLiteral("TST"));
    app.Quit();

    // Leaving the coverage screen empties the slot.
    HosyouForms::releaseSavedEntries();
    EXPECT_EQ(MousikomiWriters::savedEntries(TestProduct.name.toString()), nullptr);
}

TEST_F(ProductRegistration, anUnregisteredFormStopsTheStartWithItsMessage)
{
    const QStringList problems = problemsOfTheTestProduct();
    // Door, slot, hand-back and writer: each is named.
    ASSERT_EQ(problems.size(), 4) << problems.join(u'\n').toStdString();
    EXPECT_TRUE(problems[0].contains(QStringLiteral("frmMousikomi_TST")));
    EXPECT_TRUE(problems[1].contains(QStringLiteral("g_Hensyu_TST")));

    EXPECT_FALSE(checkApplicationRegistrations());
    ASSERT_EQ(messages.count(), 1u);
    EXPECT_EQ(messages.last().title, QStringLiteral("登録エラー"));
    EXPECT_EQ(messages.last().icon, platform::ui::MsgIcon::Critical);
    EXPECT_TRUE(messages.last().text.startsWith(QStringLiteral("起動できません。")));
    EXPECT_TRUE(
        messages.last().text.contains(TestProduct.name.toString() + QStringLiteral(": 申込書画面 frmMousikomi_TST")));
}

// A registration whose row lacks what it registers is a problem of its own,
// even when nothing else is missing.
TEST_F(ProductRegistration, aRegistrationAgainstARowWithoutTheColumnIsReported)
{
    constexpr catalogue::Product NoForm{
        u"試験用終身保険", catalogue::ProductList::Life, u"", u"", catalogue::ApplicationDoor::None, u"", false, 0};
    constexpr catalogue::Product NoPrintRow{u"試験用医療保険",
                                            catalogue::ProductList::ThirdSector,
                                            u"",
                                            u"frmMousikomi_TST2",
                                            catalogue::ApplicationDoor::NotSupported,
                                            u"g_Hensyu_TST2",
                                            false,
                                            0};
    constexpr catalogue::Product Outside{u"一覧にない保険",
                                         catalogue::ProductList::Life,
                                         u"",
                                         u"frmMousikomi_TST3",
                                         catalogue::ApplicationDoor::OpensForm,
                                         u"g_Hensyu_TST3",
                                         false,
                                         18};
    const catalogue::ExtraProduct noForm{NoForm};
    const catalogue::ExtraProduct noPrintRow{NoPrintRow};
    const auto writer = [](const WriterContext &) { return std::make_unique<TestWriter>(); };
    registerApplicationForm<frmMousikomi_TST>(NoForm, writer);
    registerApplicationForm<frmMousikomi_TST>(NoPrintRow, writer);
    registerApplicationForm<frmMousikomi_TST>(Outside, writer);

    const QStringList problems = applicationRegistrationProblems();
    EXPECT_EQ(problems.filter(NoForm.name.toString()).size(), 1) << problems.join(u'\n').toStdString();
    EXPECT_EQ(problems.filter(NoPrintRow.name.toString()).size(), 1) << problems.join(u'\n').toStdString();
    EXPECT_EQ(problems.filter(Outside.name.toString()).size(), 1) << problems.join(u'\n').toStdString();
    // A row outside the catalogue registers nothing.
    EXPECT_FALSE(HosyouForms::isRegistered(Outside.form.toString()));
    HosyouForms::registerSavedEntries(NoPrintRow.slot.toString(), {});
}

} // namespace
