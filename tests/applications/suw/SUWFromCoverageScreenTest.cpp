// From the coverage screen of the demo installation through "申込書作成" to
// the SUW form and its workbook.
#include "tests/support/ApplicationDoor.h"

#include "applications/suw/frmMousikomi_SUW.h"

#include "platform/excel/Application.h"
#include "platform/excel/Workbook.h"
#include "platform/excel/Workbooks.h"
#include "platform/excel/Worksheet.h"
#include "platform/settings/Settings.h"
#include "platform/ui/CheckBox.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/TextBox.h"
#include "platform/ui/testing/ScriptedSaveFileDialog.h"

#include <QFileInfo>
#include <QLabel>

using namespace plenora;

namespace {

// Adds a scripted save dialog to the door fixture, so that an export gets its file name without an
// operator.
class SUWFromCoverageScreen : public ApplicationDoor
{
protected:
    void SetUp() override
    {
        ApplicationDoor::SetUp();
        // Registers the form together with the slot that keeps its entries. The base has to be set
        // up before this.
        useForms(QStringLiteral("frmMousikomi_SUW"), {QStringLiteral("g_Hensyu_SUW")}, registerSUW);
    }
    platform::ui::doubles::ScriptedSaveFileDialog saveDialog{{}};
    platform::ui::ScopedSeam<platform::ui::SaveFileDialog> saveSeam{saveDialog};
};

// A child as contractor: the application, the contractor's copy, the back
// of the insured's copy and the disclosure form.
TEST_F(SUWFromCoverageScreen, aChildsApplicationIsWrittenWithTheBackAndTheDisclosureForm)
{
    frmHosyou &s = open();
    enterCustomer(QStringLiteral("昭和"), QStringLiteral("30"));
    // For a child the insured's copy is left out, which the sheet list at the end confirms.
    choose(s.controls().cbZokugara, QStringLiteral("子"));
    typeInto(s.controls().txtName, QStringLiteral("山田一郎"));
    typeInto(s.controls().txtNameKana, QStringLiteral("ﾔﾏﾀﾞｲﾁﾛｳ"));
    enterDesign({{QString::fromUtf16(u"限定告知型終身医療 <ピオニア(60日)>"), QStringLiteral("60日型"),
                  QStringLiteral("終身"), QStringLiteral("終身"), QStringLiteral("5000")},
                 {QStringLiteral("限定告知型終身保険特約"), QStringLiteral("基本型"), QStringLiteral("終身"),
                  QStringLiteral("終身"), QStringLiteral("100")}});
    pressF8();
    // A premium of zero would mean that the design was not priced, and opening the form would then
    // prove nothing.
    ASSERT_NE(s.controls().lbHokenSum->text(), QStringLiteral("0"));
    // Messages from pricing are dropped, so the text shown if the file is missing comes from the
    // form or the export.
    messages.clear();

    const QString target = root() + QStringLiteral("/SUW.xlsx");
    saveDialog.addAnswer(target);
    ASSERT_TRUE(throughDoor<frmMousikomi_SUW>([&](frmMousikomi_SUW &form) {
        const auto &w = form.productControls();
        EXPECT_EQ(form.controls().lbTitle->text(), QStringLiteral("限定告知型終身医療 <ピオニア(60日)>"));
        EXPECT_EQ(w.chkContract01payMonChk->value(), 1);
        // The two rows are scaled differently: the main contract's 5000 becomes 50, a hundredth,
        // while the rider's 100 becomes 10, a tenth.
        EXPECT_EQ(w.txtContract01payMon->text(), QStringLiteral("50"));
        EXPECT_EQ(w.chkContract03payMonChk->value(), 1);
        EXPECT_EQ(w.txtContract03payMon->text(), QStringLiteral("10"));
        // The life rider brings a death benefit: the beneficiary may be named.
        EXPECT_TRUE(w.cbBeneficiaryType->isEnabled());
        // This runs while the form is open. The save dialog takes the answer queued above.
        throughPrintControl(form, [](frmMousikomi_PrintCtrl &control) {
            QTest::keyClick(control.controls().cmdPrint, Qt::Key_E, Qt::ControlModifier);
        });
    }));
    ASSERT_TRUE(QFileInfo::exists(target)) << (messages.count() ? messages.last().text.toStdString() : "");

    platform::excel::Application app;
    platform::excel::Workbook &book = app.Workbooks().Open(target, platform::settings::workbookPassword());
    QStringList sheets;
    for (int i = 1; i <= book.Sheets().Count(); ++i)
        sheets << book.Sheets(i).Name();
    // The blank sheets of the writer's output workbook must not reach the exported file, so the
    // full list is compared here.
    EXPECT_EQ(sheets, (QStringList{QStringLiteral("限定告知型終身医療保険"), QStringLiteral("保険契約者控"),
                                   QStringLiteral("被保険控裏面"), QStringLiteral("告知書")}));
    book.Close(false);
}

} // namespace
