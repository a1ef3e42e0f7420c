// From the coverage screen of the demo installation through "申込書作成" to
// the WLM12 form and back.
#include "tests/support/ApplicationDoor.h"

#include "applications/frame/Page2Blocks.h"
#include "applications/wlm12/CLS_MOUSIKOMIWLM12HENSYU.h"
#include "applications/wlm12/frmMousikomi_WLM12.h"

#include "platform/ui/CheckBox.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/OptionButton.h"
#include "platform/ui/TextBox.h"
#include "shell/ProductCatalogue.h"

#include <QLabel>

using namespace plenora;
using platform::ui::Forms;

namespace {

class WLM12FromCoverageScreen : public ApplicationDoor
{
protected:
    void SetUp() override
    {
        ApplicationDoor::SetUp();
        useForms(QStringLiteral("frmMousikomi_WLM12"), {QStringLiteral("g_Hensyu_WLM12")}, registerWLM12);
    }
    // The insured born on 1975/10/20, the spouse as contractor, paid to 65
    // with 10,000 a day and the two riders of the form.
    void enterWLM12Design()
    {
        // Opens the coverage screen, enters and prices the design and empties the message list, so
        // that a test can go straight on to the application form.
        frmHosyou &s = open();
        enterCustomer(QStringLiteral("昭和"), QStringLiteral("50"));
        click(s.controls().optFemale);
        typeInto(s.controls().txtMonth, QStringLiteral("10"));
        typeInto(s.controls().txtDay, QStringLiteral("20"));
        choose(s.controls().cbZokugara, QStringLiteral("配偶者"));
        typeInto(s.controls().txtName, QStringLiteral("山田花子"));
        typeInto(s.controls().txtNameKana, QStringLiteral("ﾔﾏﾀﾞﾊﾅｺ"));
        enterDesign({{QStringLiteral("無解約終身医療(12) <ヴェルナ>"), QStringLiteral("60日-生習"),
                      QStringLiteral("終身"), QStringLiteral("65歳"), QStringLiteral("10000")},
                     {QStringLiteral("先進医療給付特約(12)"), QStringLiteral("基本型"), QStringLiteral("10年"),
                      QStringLiteral("10年"), QString()},
                     {QStringLiteral("3大疾病保障終身保険特約(12)"), QStringLiteral("基本型"), QStringLiteral("終身"),
                      QStringLiteral("65歳"), QStringLiteral("200")}});
        pressF8();
        // A sum other than 0 shows that F8 has priced the design; the form's premium is later
        // compared with this label.
        ASSERT_NE(s.controls().lbHokenSum->text(), QStringLiteral("0"));
        messages.clear();
    }
};

// The first passage reads the filled pages and types new entries. Closing the form saves them in
// the product's slot, and the second passage has to find them there together with the same
// handling report.
TEST_F(WLM12FromCoverageScreen, theDesignFillsTheFormAndTypedEntriesSurviveBackAndReopen)
{
    enterWLM12Design();
    frmHosyou &s = screen();
    std::shared_ptr<CLS_TORIHO> report;
    ASSERT_TRUE(throughDoor<frmMousikomi_WLM12>([&](frmMousikomi_WLM12 &form) {
        const auto &ui = form.controls();
        const auto &w = form.productControls();
        // Finds a box by its object name. An unknown name gives null, which the callers
        // dereference at once, so the names must match the form's.
        const auto box = [&form](const char16_t *name) {
            return form.findChild<platform::ui::TextBox *>(QString::fromUtf16(name));
        };
        EXPECT_EQ(ui.cbHihoukensyaNengou->text(), QStringLiteral("昭和"));
        EXPECT_EQ(box(u"txtHihoukensyaBirthYear")->text(), QStringLiteral("50"));
        EXPECT_EQ(box(u"txtHihoukensyaBirthMonth")->text(), QStringLiteral("10"));
        EXPECT_EQ(box(u"txtHihoukensyaBirthDate")->text(), QStringLiteral("20"));
        EXPECT_EQ(w.txtContract02age->text(), QStringLiteral("65"));
        // Shown in thousands: the daily 10000 becomes 10.
        EXPECT_EQ(w.txtContract02payMon->text(), QStringLiteral("10"));
        // The rider's 200 is shown as a tenth of itself, 20.
        EXPECT_EQ(w.txtContract05payMon->text(), QStringLiteral("20"));
        EXPECT_EQ(w.chkContract06returnMonChk->value(), 1);
        EXPECT_EQ(w.chkContract03returnMonChk->value(), 1);
        // The label groups its digits with commas and the form's box does not, so they are removed
        // before comparing.
        EXPECT_EQ(w.txtGoukeihoukenryou->text(), s.controls().lbHokenSum->text().remove(u','));
        ui.txtYubin1->setText(QStringLiteral("530"));
        w.cbBeneficiaryType->setListIndex(2);
        box(u"txtBeneficiaryName")->setText(QStringLiteral("山田次郎"));
        // Kept outside the passage so that the second one can compare the object itself and not
        // just its contents.
        report = form.toriho();
    }));
    // The next opening restores the typed entries from this bag, so it must be in the slot once
    // the form has closed.
    ASSERT_NE(savedBag<CLS_MOUSIKOMIWLM12HENSYU>(*hensyuSlots().of(plenora::catalogue::MedicalWholeLife12)), nullptr);

    ASSERT_TRUE(throughDoor<frmMousikomi_WLM12>([&](frmMousikomi_WLM12 &form) {
        EXPECT_EQ(form.controls().txtYubin1->text(), QStringLiteral("530"));
        EXPECT_EQ(form.findChild<platform::ui::TextBox *>(QStringLiteral("txtBeneficiaryName"))->text(),
                  QStringLiteral("山田次郎"));
        EXPECT_EQ(form.toriho(), report);
    }));
}

// A design edit after the form closed: the next opening starts from the new
// design, with the typed entries gone and a new handling report.
TEST_F(WLM12FromCoverageScreen, aDesignEditAfterTheFormClosedRefillsItsPages)
{
    enterWLM12Design();
    std::shared_ptr<CLS_TORIHO> report;
    ASSERT_TRUE(throughDoor<frmMousikomi_WLM12>([&](frmMousikomi_WLM12 &form) {
        EXPECT_EQ(form.productControls().txtContract02payMon->text(), QStringLiteral("10"));
        form.controls().txtYubin1->setText(QStringLiteral("530"));
        // Holding the old report keeps it alive, so a new one cannot get the same address and pass
        // for it in the comparison below.
        report = form.toriho();
    }));
    // Only the daily amount changes: the main contract must follow, 5000 giving 5, while the rider
    // stays at 20.
    repriceWith(QStringLiteral("5000"));

    ASSERT_TRUE(throughDoor<frmMousikomi_WLM12>([&](frmMousikomi_WLM12 &form) {
        EXPECT_EQ(form.productControls().txtContract02payMon->text(), QStringLiteral("5"));
        EXPECT_EQ(form.productControls().txtContract05payMon->text(), QStringLiteral("20"));
        EXPECT_EQ(form.controls().txtYubin1->text(), QString());
        EXPECT_NE(form.toriho(), report);
    }));
}

} // namespace
