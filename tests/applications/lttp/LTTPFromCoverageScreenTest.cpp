// From the coverage screen of the demo installation through "申込書作成" to
// the whole-life and term form and back.
#include "tests/support/ApplicationDoor.h"

#include "applications/lttp/CLS_MOUSIKOMILTTP.h"
#include "applications/lttp/CLS_MOUSIKOMILTTPHENSYU.h"
#include "applications/lttp/frmMousikomi_LTTP.h"

#include "platform/ui/CheckBox.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/OptionButton.h"
#include "platform/ui/TextBox.h"
#include "shell/ProductCatalogue.h"

#include <QLabel>

using namespace plenora;

namespace {

// Both tests design on the coverage screen, price with F8 and look at the application form while
// it is open. The base class supplies the screen, the entry helpers and the passage through the
// door; this class adds the form and its bag slots.
class LTTPFromCoverageScreen : public ApplicationDoor
{
protected:
    void SetUp() override
    {
        // The override replaces the base's set-up, which would not run at all without this call.
        ApplicationDoor::SetUp();
        // Three bag slots go with the one form, since it serves more than one product: the two
        // tests below design different products and both arrive at frmMousikomi_LTTP.
        useForms(QStringLiteral("frmMousikomi_LTTP"),
                 {QStringLiteral("g_Hensyu_LTTP"), QStringLiteral("g_Hensyu_WL"), QStringLiteral("g_Hensyu_LCVWL")},
                 registerLTTP);
    }
    // Finds a box by its object name at any depth below the form. The answer is null if no TextBox
    // has that name, and the callers use it unchecked, so the name must match exactly.
    static platform::ui::TextBox *box(QWidget *form, const char16_t *name)
    {
        return form->findChild<platform::ui::TextBox *>(QString::fromUtf16(name));
    }
};

// A corporation's LTTP of the 60-year type with the living-disability rider.
TEST_F(LTTPFromCoverageScreen, aCorporateDesignFillsTheTypesAndRows_andEntriesSurviveBackAndReopen)
{
    frmHosyou &s = open();
    enterCustomer(QStringLiteral("昭和"), QStringLiteral("50"));
    choose(s.controls().cbZokugara, QStringLiteral("法人"));
    typeInto(s.controls().txtName, QStringLiteral("ゾヴ商事株式会社"));
    typeInto(s.controls().txtNameKana, QStringLiteral("ｿﾞｳﾞｼｮｳｼﾞ"));
    enterDesign({{QString::fromUtf16(LTTPProductName), QStringLiteral("60歳低CV型"), QStringLiteral("90歳"),
                  QStringLiteral("60歳"), QStringLiteral("1000")},
                 {QStringLiteral("生活障害保障型逓減定期保険特約"), QStringLiteral("基本型"), QStringLiteral("60歳"),
                  QStringLiteral("60歳"), QStringLiteral("500")}});
    pressF8();
    // A sum other than 0 shows that the design was priced; without that the checks on the form
    // would mean little. The messages are cleared next so that those of the pricing do not mix
    // with later ones.
    ASSERT_NE(s.controls().lbHokenSum->text(), QStringLiteral("0"));
    messages.clear();

    // Held outside the form so that it outlives each opening. As the object stays alive, its
    // address cannot be used again, and comparing pointers tells reliably whether a later opening
    // has the same report or a new one.
    std::shared_ptr<CLS_TORIHO> report;
    ASSERT_TRUE(throughDoor<frmMousikomi_LTTP>([&](frmMousikomi_LTTP &form) {
        const auto &ui = form.controls();
        const auto &lt = form.productControls();
        EXPECT_EQ(lt.cbLTTPType->listIndex(), 4);
        EXPECT_EQ(lt.cbInsuranceSelect->listIndex(), 5);
        // The main contract's amount arrives a hundredfold, 1000 as 100000, while the rider's 500
        // in row 04 is taken over unchanged. The ages lose their "歳".
        EXPECT_EQ(lt.txtContract01payMon->text(), QStringLiteral("100000"));
        EXPECT_EQ(lt.txtContract01term->text(), QStringLiteral("60"));
        EXPECT_EQ(lt.txtContract04age->text(), QStringLiteral("60"));
        EXPECT_EQ(lt.txtContract04payMon->text(), QStringLiteral("500"));
        EXPECT_EQ(ui.cbKankei->text(), QStringLiteral("法人"));
        // For a corporation the sex cannot be chosen. The pair of check boxes below is likewise
        // settled by the form: one is ticked and both are locked.
        EXPECT_FALSE(ui.cbSeibetu->isEnabled());
        EXPECT_EQ(lt.chkHukasinai->value(), 1);
        EXPECT_FALSE(lt.chkHukasuru->isEnabled());
        EXPECT_FALSE(lt.chkHukasinai->isEnabled());
        // From here on the entries are typed by hand; the design does not supply them, so the
        // second opening can show them only if they were saved.
        ui.txtYubin1->setText(QStringLiteral("100"));
        ui.txtName->setText(QStringLiteral("代表 一郎"));
        lt.cbBeneficiaryType->setListIndex(2);
        box(&form, u"txtBeneficiaryName")->setText(QStringLiteral("山田花子"));
        ui.cbSelectType->setListIndex(4);
        box(&form, u"txtKskanyusyabangou")->setText(QStringLiteral("98765432101"));
        report = form.toriho();
    }));
    // Once the form has closed, its entries must lie in the slot of this product as a bag of the
    // LTTP type; the test stops here if they do not.
    ASSERT_NE(savedBag<CLS_MOUSIKOMILTTPHENSYU>(*hensyuSlots().of(plenora::catalogue::LowSurrenderTerm)), nullptr);

    ASSERT_TRUE(throughDoor<frmMousikomi_LTTP>([&](frmMousikomi_LTTP &form) {
        EXPECT_EQ(form.controls().txtYubin1->text(), QStringLiteral("100"));
        EXPECT_EQ(form.controls().txtName->text(), QStringLiteral("代表 一郎"));
        EXPECT_EQ(box(&form, u"txtBeneficiaryName")->text(), QStringLiteral("山田花子"));
        EXPECT_EQ(form.controls().cbSelectType->listIndex(), 4);
        EXPECT_EQ(box(&form, u"txtKskanyusyabangou")->text(), QStringLiteral("98765432101"));
        // With the design untouched, the reopened form works on the very same report object, not
        // on an equal copy.
        EXPECT_EQ(form.toriho(), report);
    }));

    // A design edit: the next opening starts from the new design.
    repriceWith(QStringLiteral("2000"));
    // The new amount follows the same rule, 2000 as 200000, and the rider keeps its 500. The
    // postcode typed earlier is gone and the report is another object, so a changed design
    // discards the saved entries.
    ASSERT_TRUE(throughDoor<frmMousikomi_LTTP>([&](frmMousikomi_LTTP &form) {
        EXPECT_EQ(form.productControls().txtContract01payMon->text(), QStringLiteral("200000"));
        EXPECT_EQ(form.productControls().txtContract04payMon->text(), QStringLiteral("500"));
        EXPECT_EQ(form.controls().txtYubin1->text(), QString());
        EXPECT_NE(form.toriho(), report);
    }));
}

// The whole-life product with the low-surrender types that the demo data
// now offers beyond 65: its type list takes them.
TEST_F(LTTPFromCoverageScreen, theLowSurrenderWholeLifeTypesAboveSixtyFiveReachTheForm)
{
    frmHosyou &s = open();
    enterCustomer(QStringLiteral("昭和"), QStringLiteral("50"));
    enterDesign({{QString::fromUtf16(LCVWLProductName), QStringLiteral("80歳低CV型"), QStringLiteral("終身"),
                  QStringLiteral("65歳"), QStringLiteral("500")}});
    pressF8();
    ASSERT_NE(s.controls().lbHokenSum->text(), QStringLiteral("0"));
    messages.clear();
    ASSERT_TRUE(throughDoor<frmMousikomi_LTTP>([&](frmMousikomi_LTTP &form) {
        // The 80-year type stands at index 6 of this product's own type list, which is a different
        // control from the one the term product fills.
        EXPECT_EQ(form.productControls().cbLCVWLType->listIndex(), 6);
        // The same form selects the insurance by product: 7 here, 5 for the term design in the
        // test above.
        EXPECT_EQ(form.productControls().cbInsuranceSelect->listIndex(), 7);
    }));
}

} // namespace
