// From the coverage screen of the demo installation through "申込書作成" to
// the whole-life medical (09) form and back.
#include "tests/support/ApplicationDoor.h"

#include "applications/09a/CLS_MOUSIKOMIIRYOUA1.h"
#include "applications/09a/CLS_MOUSIKOMIIRYOUA1HENSYU.h"
#include "applications/09a/frmMousikomi_IRyouA1.h"
#include "applications/frame/Page2Blocks.h"

#include "platform/ui/CheckBox.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/OptionButton.h"
#include "platform/ui/TextBox.h"
#include "shell/ProductCatalogue.h"

#include <QLabel>

using namespace plenora;

namespace {

// Drives the coverage screen and then the application form it leads to. enterCustomer() comes
// first because it opens the screen that enterDesign() goes on with; throughDoor() then runs a
// test's checks on the opened form.
class IRyouA1FromCoverageScreen : public ApplicationDoor
{
protected:
    void SetUp() override
    {
        ApplicationDoor::SetUp();
        // One form serves both products, but each has a slot of its own for saved entries, hence
        // two names beside a single registration.
        useForms(QStringLiteral("frmMousikomi_IRyouA1"),
                 {QStringLiteral("g_Hensyu_09A1"), QStringLiteral("g_Hensyu_09A2")}, registerIRyouA1);
    }
    // A woman insured by her employer, paid to 60 with 5,000 a day, with the
    // rider of row 03 and those of special provisions 1 and 2 (the screen
    // refuses row 02's rider beside row 03's).
    void enterCustomer()
    {
        frmHosyou &s = open();
        // The base class enters the birth date, here Showa 55, which is 1980; the lines after it
        // add what this form needs, the sex and the employer as contractor.
        DemoScreen::enterCustomer(QStringLiteral("昭和"), QStringLiteral("55"));
        click(s.controls().optFemale);
        choose(s.controls().cbZokugara, QStringLiteral("雇用主（個人事業主）"));
        typeInto(s.controls().txtName, QStringLiteral("山田商店"));
        typeInto(s.controls().txtNameKana, QStringLiteral("ﾔﾏﾀﾞｼｮｳﾃﾝ"));
    }
    void enterDesign(const QString &product)
    {
        frmHosyou &s = screen();
        const QString life = QStringLiteral("終身");
        const QString to60 = QStringLiteral("60歳");
        const QString base = QStringLiteral("基本型");
        // The first row is the main product and the others are riders. The last rider is entered
        // without an amount.
        DemoScreen::enterDesign(
            {{product, QStringLiteral("60日型"), life, to60, QStringLiteral("5000")},
             {QStringLiteral("女性疾病入院・手術給付特約(Ⅰ型)"), base, life, to60, QStringLiteral("5000")},
             {QStringLiteral("退院後療養給付特約"), base, life, to60, QStringLiteral("5000")},
             {QStringLiteral("先進医療給付特約(12)"), base, QStringLiteral("10年"), QStringLiteral("10年"),
              QString()}});
        pressF8();
        // A sum still at 0 means the design was not priced. The last message on the screen is then
        // printed as the likely reason.
        ASSERT_NE(s.controls().lbHokenSum->text(), QStringLiteral("0"))
            << (messages.count() ? messages.last().text.toStdString() : "");
        // Drops what the design step showed, so that later messages belong to the application
        // form.
        messages.clear();
    }
    static platform::ui::TextBox *box(QWidget *form, const char16_t *name)
    {
        return form->findChild<platform::ui::TextBox *>(QString::fromUtf16(name));
    }
};

TEST_F(IRyouA1FromCoverageScreen, theDesignFillsTheRows_andEntriesSurviveBackAndReopen)
{
    enterCustomer();
    enterDesign(QString::fromUtf16(IRyouA2ProductName));
    std::shared_ptr<CLS_TORIHO> report;
    ASSERT_TRUE(throughDoor<frmMousikomi_IRyouA1>([&](frmMousikomi_IRyouA1 &form) {
        const auto &a = form.productControls();
        EXPECT_EQ(a.cbInsuranceSelect->listIndex(), 2);
        EXPECT_TRUE(a.cbBeneficiaryType->isEnabled());
        // 5,000 a day is shown in hundreds of yen, so 50. Row 02 below stays empty because the
        // design has no rider for it, while row 03 gets its own 50.
        EXPECT_EQ(a.txtContract01payMon->text(), QStringLiteral("50"));
        EXPECT_EQ(a.txtContract01age->text(), QStringLiteral("60"));
        EXPECT_EQ(a.txtContract02payMon->text(), QString());
        EXPECT_EQ(a.txtContract03payMon->text(), QStringLiteral("50"));
        EXPECT_EQ(a.chkSpecialProvideChk1->value(), 1);
        EXPECT_EQ(a.chkSpecialProvideChk2->value(), 1);
        EXPECT_EQ(form.controls().cbHihoukensyaSeibetu->text(), QStringLiteral("女"));
        form.controls().txtYubin1->setText(QStringLiteral("530"));
        a.cbBeneficiaryType->setListIndex(2);
        box(&form, u"txtBeneficiaryName")->setText(QStringLiteral("山田次郎"));
        QTest::mouseClick(a.chkHukasuru, Qt::LeftButton);
        box(&form, u"txtSubstituteName")->setText(QStringLiteral("山田一郎"));
        // Keeps the pointer itself. The comparison in the second visit is between shared pointers,
        // so it asks for the same report object and not for one with equal contents.
        report = form.toriho();
    }));
    // The entries must lie in the slot of the product without cash value, the one the design was
    // made with.
    const auto saved =
        savedBag<CLS_MOUSIKOMIIRYOUA1HENSYU>(*hensyuSlots().of(plenora::catalogue::MedicalWholeLife09NoCv));
    ASSERT_NE(saved, nullptr);

    // The design is not touched between the two visits, so the form comes back with the saved
    // entries instead of filling its pages from the design again.
    ASSERT_TRUE(throughDoor<frmMousikomi_IRyouA1>([&](frmMousikomi_IRyouA1 &form) {
        EXPECT_EQ(form.controls().txtYubin1->text(), QStringLiteral("530"));
        EXPECT_EQ(box(&form, u"txtBeneficiaryName")->text(), QStringLiteral("山田次郎"));
        EXPECT_EQ(box(&form, u"txtSubstituteName")->text(), QStringLiteral("山田一郎"));
        EXPECT_EQ(form.productControls().chkHukasuru->value(), 1);
        EXPECT_EQ(form.toriho(), report);
    }));
}

// The product with cash value names no beneficiary and keeps entries of its own.
TEST_F(IRyouA1FromCoverageScreen, theProductWithCashValueLocksTheBeneficiary)
{
    enterCustomer();
    enterDesign(QString::fromUtf16(IRyouA1ProductName));
    ASSERT_TRUE(throughDoor<frmMousikomi_IRyouA1>([&](frmMousikomi_IRyouA1 &form) {
        // Index 1 is the product with cash value, index 2 the one without. The riders still tick
        // their special provisions here; only the beneficiary is closed.
        EXPECT_EQ(form.productControls().cbInsuranceSelect->listIndex(), 1);
        EXPECT_FALSE(form.productControls().cbBeneficiaryType->isEnabled());
        EXPECT_EQ(form.productControls().chkSpecialProvideChk1->value(), 1);
    }));
    EXPECT_NE(savedBag<CLS_MOUSIKOMIIRYOUA1HENSYU>(*hensyuSlots().of(plenora::catalogue::MedicalWholeLife09Cv)),
              nullptr);
    // The other product's slot stays null, which shows that closing the form wrote to one slot
    // only.
    EXPECT_EQ(*hensyuSlots().of(plenora::catalogue::MedicalWholeLife09NoCv), nullptr);
}

} // namespace
