// From the coverage screen of the demo installation through the DI form and
// the print control to the saved copy of the application workbook.
#include "tests/support/DemoScreen.h"

#include "applications/DI/frmMousikomi_DI.h"
#include "applications/DI/CLS_MOUSIKOMIDIHENSYU.h"
#include "applications/common/HensyuSlots.h"
#include "applications/printctrl/MousikomiWorkbook.h"
#include "applications/printctrl/frmMousikomi_PrintCtrl.h"
#include "applications/toriho/TorihoHandBack.h"

#include "plan/design/HosyouForms.h"
#include "plan/screen/HosyouGlobals.h"

#include "platform/excel/Application.h"
#include "platform/excel/ExcelError.h"
#include "platform/excel/Workbook.h"
#include "platform/excel/Workbooks.h"
#include "platform/excel/Worksheet.h"
#include "platform/settings/Settings.h"
#include "platform/ui/CheckBox.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/Forms.h"
#include "platform/ui/OptionButton.h"
#include "platform/ui/TextBox.h"
#include "platform/ui/testing/ScriptedSaveFileDialog.h"
#include "shell/ProductCatalogue.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>

using namespace plenora;
using platform::ui::Forms;
using platform::ui::MsgAnswer;

namespace {

struct DoorCase
{
    const char *name;
    const char16_t *relationship;
    // Counts the application with its copies, not the confirmation sheets: 2 is the application
    // and the policyholder's copy, 3 adds the insured's copy.
    int applicationSheets;
};
void PrintTo(const DoorCase &c, std::ostream *os) { *os << c.name; }

class DIFromCoverageScreen : public DemoScreen, public ::testing::WithParamInterface<DoorCase>
{
protected:
    void SetUp() override
    {
        // The base comes first because the lines below copy into root(), the installation it sets
        // up.
        DemoScreen::SetUp();
        // The built templates, as the installation ships them.
        const QDir built(QStringLiteral(PLENORA_BIN_DIR "/TEMPLATE"));
        for (const QString &name : built.entryList(QDir::Files))
            QFile::copy(built.filePath(name), root() + QStringLiteral("/TEMPLATE/") + name);
        // The saved entries, the report handed back and the writers outlive a single test. They
        // are emptied before registerDI(), since a reset after it would take away what it has just
        // registered.
        resetHensyuSlots();
        TorihoHandBack::reset();
        MousikomiWriters::reset();
        registerDI();
    }
    void TearDown() override
    {
        // The forms go before the registrations they were opened through, and the base's
        // installation goes last, in the reverse order of SetUp().
        Forms::destroyAll();
        // Registering an empty entry under the same name takes back what registerDI() put there.
        HosyouForms::registerForm(QStringLiteral("frmMousikomi_DI"), {});
        HosyouForms::registerSavedEntries(QStringLiteral("g_Hensyu_DI"), {});
        TorihoHandBack::reset();
        MousikomiWriters::reset();
        resetHensyuSlots();
        DemoScreen::TearDown();
    }
    // Starts without answers; the test adds its path later. It must be declared before the seam
    // that refers to it, so that the seam is undone first on destruction.
    platform::ui::doubles::ScriptedSaveFileDialog saveDialog{{}};
    platform::ui::ScopedSeam<platform::ui::SaveFileDialog> saveSeam{saveDialog};
};

TEST_P(DIFromCoverageScreen, aPricedDesignIsWrittenWithTheSheetsItsRelationshipAsksFor)
{
    const DoorCase &c = GetParam();
    frmHosyou &s = open();
    enterCustomer(QStringLiteral("昭和"), QStringLiteral("50"));
    choose(s.controls().cbZokugara, QString::fromUtf16(c.relationship));
    // The string_view makes this a comparison of the characters and not of two pointers. For 本人
    // the insured is the customer already entered, so no second name is typed.
    if (c.relationship != std::u16string_view(u"本人")) {
        typeInto(s.controls().txtName, QStringLiteral("山田花子"));
        typeInto(s.controls().txtNameKana, QStringLiteral("ﾔﾏﾀﾞﾊﾅｺ"));
    }
    enterDesign({{QStringLiteral("生活障害保障型定期保険"), QStringLiteral("定額型"), QStringLiteral("10年"),
                  QStringLiteral("10年"), QStringLiteral("1000")}});
    pressF8();
    // An unpriced design would make the premium comparison in the form meaningless, so the test
    // stops here.
    ASSERT_NE(s.controls().lbHokenSum->text(), QStringLiteral("0"));
    messages.clear();

    const QString target = root() + QStringLiteral("/DI.xlsx");
    saveDialog.addAnswer(target);
    bool formSeen = false;
    // The click on btnAppMake further down does not return until the form closes. The timer is
    // queued beforehand and runs in the form's own event loop; formSeen proves that it did.
    QTimer::singleShot(0, [&] {
        auto &form = Forms::instance<frmMousikomi_DI>();
        const auto &ui = form.controls();
        const auto &di = form.productControls();
        formSeen = true;
        // The pages as the design leaves them.
        EXPECT_EQ(ui.cbKankei->text(), QString::fromUtf16(c.relationship));
        EXPECT_EQ(ui.lbTitle->text(), QStringLiteral("生活障害保障型定期保険"));
        EXPECT_EQ(di.txtContract01age->text(), QStringLiteral("10"));
        EXPECT_EQ(di.txtContract01payMon->text(), QStringLiteral("100000"));
        // The screen shows the premium with thousands separators and the form without, so 12,345
        // has to match 12345.
        EXPECT_EQ(di.txtGoukeihoukenryou->text(), s.controls().lbHokenSum->text().remove(u','));
        // Entries on all three pages.
        ui.txtYubin1->setText(QStringLiteral("100"));
        ui.txtYubin2->setText(QStringLiteral("0005"));
        QTest::mouseClick(ui.btnNext, Qt::LeftButton);
        di.cbBeneficiaryType->setListIndex(1);
        QTest::mouseClick(ui.btnNext, Qt::LeftButton);
        ui.cbSelectType->setListIndex(3);
        // Queued before the click on chkOutput for the same reason: that click returns when the
        // print control is unloaded.
        QTimer::singleShot(0, [] {
            auto &control = Forms::instance<frmMousikomi_PrintCtrl>();
            control.controls().chkIkou->setValue(1);
            control.controls().optKeiyaku70Up->setChecked(true);
            // Ctrl+E on the print button saves a copy through the file dialog instead of printing.
            QTest::keyClick(control.controls().cmdPrint, Qt::Key_E, Qt::ControlModifier);
            control.unload();
        });
        QTest::mouseClick(ui.chkOutput, Qt::LeftButton);
        // Leaving by this button saves the entries, which the test reads from the slot afterwards.
        QTest::mouseClick(ui.btnEnd, Qt::LeftButton);
    });
    click(s.controls().btnAppMake);
    ASSERT_TRUE(formSeen);
    EXPECT_FALSE(Forms::instance<frmMousikomi_DI>().isLoaded());
    ASSERT_TRUE(QFileInfo::exists(target)) << (messages.count() ? messages.last().text.toStdString() : "");
    EXPECT_EQ(messages.last().text, QStringLiteral("帳票を出力しました。"));
    auto saved = savedBag<CLS_MOUSIKOMIDIHENSYU>(*hensyuSlots().of(plenora::catalogue::DisabilityTerm));
    ASSERT_NE(saved, nullptr);
    // The list index 3 chosen on the last page, carried into the bag.
    EXPECT_EQ(saved->cMkh().kskokutichk(), 3);

    platform::excel::Application app;
    // The copy is protected: opening it without the password has to fail before the next line
    // opens it with the password.
    EXPECT_THROW(app.Workbooks().Open(target), platform::excel::ExcelError);
    platform::excel::Workbook &book = app.Workbooks().Open(target, platform::settings::workbookPassword());
    QStringList sheets;
    for (int i = 1; i <= book.Sheets().Count(); ++i)
        sheets << book.Sheets(i).Name();
    // The workbook's own Sheet1 to Sheet3 are not in the saved copy; the application now stands
    // first.
    QStringList expected = {QStringLiteral("申込書_生活障害保障型定期保険"), QStringLiteral("保険契約者控")};
    if (c.applicationSheets == 3)
        expected << QStringLiteral("被保険控");
    expected << QStringLiteral("意向確認書_保険社用") << QStringLiteral("意向確認書_契約者控")
             << QStringLiteral("保険商品ご説明_保険社用") << QStringLiteral("保険商品ご説明_契約者控");
    EXPECT_EQ(sheets, expected);
    // Closes without saving, so the copy is left as it was written.
    book.Close(false);
}

INSTANTIATE_TEST_SUITE_P(Cases, DIFromCoverageScreen,
                         ::testing::Values(DoorCase{"self", u"本人", 2}, DoorCase{"corporation", u"法人", 3},
                                           DoorCase{"employer", u"雇用主（個人事業主）", 3}),
                         [](const auto &c) { return std::string(c.param.name); });

} // namespace
