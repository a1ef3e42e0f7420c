// From the coverage screen of the demo installation through "申込書作成" to
// the hospital-benefit form and back.
#include "tests/support/ApplicationDoor.h"

#include "applications/09b/CLS_MOUSIKOMIIRYOUB.h"
#include "applications/09b/CLS_MOUSIKOMIIRYOUBHENSYU.h"
#include "applications/09b/frmMousikomi_IRyouB.h"

#include "plan/screen/HosyouGlobals.h"

#include "platform/ui/CheckBox.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/OptionButton.h"
#include "platform/ui/TextBox.h"
#include "shell/ProductCatalogue.h"

#include <QApplication>
#include <QLabel>

using namespace plenora;

namespace {

// Drives the screen, the door and the form as one path: a test enters and prices a design,
// throughDoor() runs the given callable on the opened form, and the entries are then looked for in
// the product's slot or on the next visit.
class IRyouBFromCoverageScreen : public ApplicationDoor
{
protected:
    void SetUp() override
    {
        ApplicationDoor::SetUp();
        useForms(QStringLiteral("frmMousikomi_IRyouB"), {QStringLiteral("g_Hensyu_09B")}, registerIRyouB);
    }
    // A corporation insuring a woman with 5,000 a day and the no-accident
    // discount, paid to 60, with the surgery rider the product asks for, the
    // advanced-treatment rider and `rider` (the screen refuses the lifestyle
    // rider beside the women's rider), priced with F8.
    void enterCorporateDesign(const DesignRow &rider)
    {
        frmHosyou &s = open();
        DemoScreen::enterCustomer(QStringLiteral("昭和"), QStringLiteral("55"));
        click(s.controls().optFemale);
        choose(s.controls().cbZokugara, QStringLiteral("法人"));
        typeInto(s.controls().txtOkyakuName, QStringLiteral("ゾヴ商事株式会社"));
        typeInto(s.controls().txtName, QStringLiteral("山田花子"));
        typeInto(s.controls().txtNameKana, QStringLiteral("ﾔﾏﾀﾞﾊﾅｺ"));
        DemoScreen::enterDesign(
            {{QString::fromUtf16(IRyouBProductName), QStringLiteral("無事故割引あり"), Life, To60,
              QStringLiteral("5000")},
             {QStringLiteral("手術給付特約(09)"), QStringLiteral("基本型"), Life, To60, QStringLiteral("5000")},
             rider,
             {QStringLiteral("先進医療給付特約(12)"), QStringLiteral("基本型"), QStringLiteral("10年"),
              QStringLiteral("10年"), QString()}});
        pressF8();
        // A sum other than "0" shows that the pricing went through; otherwise the screen's last
        // message explains the failure.
        ASSERT_NE(s.controls().lbHokenSum->text(), QStringLiteral("0"))
            << (messages.count() ? messages.last().text.toStdString() : "");
        // Messages from the pricing are dropped so that a test sees those of its own steps.
        messages.clear();
    }
    // Life and To60 must stay declared above the riders: members are initialised in order of
    // declaration, and the riders are built from both strings.
    const QString Life = QStringLiteral("終身");
    const QString To60 = QStringLiteral("60歳");
    const DesignRow Lifestyle180{QStringLiteral("生活習慣病入院給付特約（09）"), QStringLiteral("180日型"), Life, To60,
                                 QStringLiteral("5000")};
    const DesignRow WomenTypeTwo{QStringLiteral("女性疾病入院・手術給付特約（Ⅱ型）"), QStringLiteral("基本型"), Life,
                                 To60, QStringLiteral("5000")};
    static platform::ui::TextBox *box(QWidget *form, const char16_t *name)
    {
        // The name must match the control's object name exactly; findChild answers null otherwise.
        return form->findChild<platform::ui::TextBox *>(QString::fromUtf16(name));
    }
};

TEST_F(IRyouBFromCoverageScreen, theDesignFillsTheRows_andEntriesSurviveBackAndReopen)
{
    enterCorporateDesign(Lifestyle180);
    // Kept outside the callable so that the second visit can compare its report with this one by
    // pointer: equal means the same object came back.
    std::shared_ptr<CLS_TORIHO> report;
    ASSERT_TRUE(throughDoor<frmMousikomi_IRyouB>([&](frmMousikomi_IRyouB &form) {
        const auto &ui = form.controls();
        const auto &b = form.productControls();
        EXPECT_EQ(b.txtContract02age->text(), QStringLiteral("60"));
        // 5,000 a day reads as 5 in thousands on row 02 and as 50 in hundreds on row 03; row 05
        // stays empty because the women's rider is not in this design.
        EXPECT_EQ(b.txtContract02payMon->text(), QStringLiteral("5"));
        EXPECT_EQ(b.txtContract03payMon->text(), QStringLiteral("50"));
        EXPECT_EQ(b.txtContract05payMon->text(), QString());
        EXPECT_EQ(b.chkContract07returnMonChk->value(), 1);
        EXPECT_EQ(b.chkSpecialProvideChk2->value(), 1);
        EXPECT_TRUE(b.cbBeneficiaryType->isEnabled());
        EXPECT_EQ(ui.cbSeibetu->text(), QStringLiteral("法人"));
        EXPECT_FALSE(ui.cbSeibetu->isEnabled());
        EXPECT_EQ(ui.cbHihoukensyaSeibetu->text(), QStringLiteral("女"));
        EXPECT_FALSE(b.txtGoukeihoukenryou->text().isEmpty());
        QTest::mouseClick(ui.btnNext, Qt::LeftButton);
        // A corporation has no proxy claimant to choose, so page 2 starts at the contract-date
        // request.
        EXPECT_EQ(QApplication::focusWidget(), b.chkContractDateYes);
        ui.txtYubin1->setText(QStringLiteral("530"));
        b.cbBeneficiaryType->setListIndex(2);
        box(&form, u"txtBeneficiaryName")->setText(QStringLiteral("山田次郎"));
        QTest::mouseClick(b.chkContractDateYes, Qt::LeftButton);
        report = form.toriho();
    }));
    // Read after the form has closed, so this shows what the visit left in the product's slot.
    const auto saved = savedBag<CLS_MOUSIKOMIIRYOUBHENSYU>(*hensyuSlots().of(plenora::catalogue::HospitalWholeLife09));
    ASSERT_NE(saved, nullptr);
    EXPECT_EQ(saved->contractdateyes(), 1);

    // Nothing was repriced in between, so the form takes up the saved entries and does not start
    // from the design again.
    ASSERT_TRUE(throughDoor<frmMousikomi_IRyouB>([&](frmMousikomi_IRyouB &form) {
        EXPECT_EQ(form.controls().txtYubin1->text(), QStringLiteral("530"));
        EXPECT_EQ(form.productControls().cbBeneficiaryType->listIndex(), 2);
        EXPECT_EQ(box(&form, u"txtBeneficiaryName")->text(), QStringLiteral("山田次郎"));
        EXPECT_EQ(form.productControls().chkContractDateYes->value(), 1);
        EXPECT_EQ(form.productControls().txtContract03payMon->text(), QStringLiteral("50"));
        EXPECT_EQ(form.toriho(), report);
    }));
}

// Back on the coverage screen the operator changes the design and prices it
// again; the form then starts afresh from the new design.
TEST_F(IRyouBFromCoverageScreen, aDesignEditAfterTheFormClosedRefillsItsPages)
{
    enterCorporateDesign(WomenTypeTwo);
    std::shared_ptr<CLS_TORIHO> report;
    ASSERT_TRUE(throughDoor<frmMousikomi_IRyouB>([&](frmMousikomi_IRyouB &form) {
        EXPECT_EQ(form.productControls().txtContract05payMon->text(), QStringLiteral("50"));
        form.controls().txtYubin1->setText(QStringLiteral("530"));
        report = form.toriho();
    }));
    // Entries must have been saved here; otherwise the empty postal code further down would prove
    // nothing about the repricing.
    ASSERT_NE(*hensyuSlots().of(plenora::catalogue::HospitalWholeLife09), nullptr);

    // Repricing makes the saved entries stale. 10,000 a day shows as 10 on row 02, while the
    // women's rider keeps its 5,000 and its 50 on row 05.
    repriceWith(QStringLiteral("10000"));

    ASSERT_TRUE(throughDoor<frmMousikomi_IRyouB>([&](frmMousikomi_IRyouB &form) {
        EXPECT_EQ(form.productControls().txtContract02payMon->text(), QStringLiteral("10"));
        EXPECT_EQ(form.productControls().txtContract05payMon->text(), QStringLiteral("50"));
        EXPECT_EQ(form.controls().txtYubin1->text(), QString());
        // A different object, yet the contractor is there again, filled from the design.
        EXPECT_NE(form.toriho(), report);
        EXPECT_EQ(form.toriho()->txtContractor(), QStringLiteral("ゾヴ商事株式会社"));
    }));
}

} // namespace
