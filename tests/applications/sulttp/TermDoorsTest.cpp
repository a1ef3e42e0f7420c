// The two term products' applications from the real coverage screen on the demo
// installation: a design entered and priced with F8, "申込書作成", the entry form
// as the design fills it, back and reopened, then printed to a file through the
// print control and read by the real clients.
#include "tests/support/DemoScreen.h"

#include "applications/0cv/frmMousikomi_0CV.h"
#include "applications/common/HensyuSlots.h"
#include "applications/printctrl/frmMousikomi_PrintCtrl.h"
#include "applications/sulttp/frmMousikomi_SULTTP.h"
#include "applications/toriho/TorihoHandBack.h"

#include "plan/screen/HosyouGlobals.h"

#include "platform/excel/Application.h"
#include "platform/excel/Shape.h"
#include "platform/excel/Workbook.h"
#include "platform/excel/Workbooks.h"
#include "platform/excel/Worksheet.h"
#include "platform/excel/testing/RealClient.h"
#include "platform/settings/Settings.h"
#include "platform/ui/CheckBox.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/Forms.h"
#include "platform/ui/TextBox.h"
#include "platform/ui/testing/ScriptedSaveFileDialog.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>
#include <QTimer>

#include <functional>

using namespace Qt::StringLiterals;
using namespace plenora;
namespace client = platform::excel::testing;

namespace {

// Tests here go in a fixed order: price() fills the coverage screen, throughDoor() opens the
// application form on that design, exportTo() writes the workbook from inside the open form, and
// rendered() turns the file into text.
class TermDoorsRealClient : public DemoScreen
{
protected:
    void SetUp() override
    {
        // The base comes first because the copying below writes into root().
        DemoScreen::SetUp();
        const QString source = QStringLiteral(PLENORA_BIN_DIR) + u"/TEMPLATE"_s;
        for (const QString &name : QDir(source).entryList(QDir::Files)) {
            // QFile::copy refuses to overwrite, so a template of the same name has to go first.
            // The result is ignored, since the file may not be there yet.
            QFile::remove(root() + u"/TEMPLATE/"_s + name);
            // A failed copy ends SetUp here, with neither form registered. GoogleTest then skips
            // the test body but still runs TearDown.
            ASSERT_TRUE(QFile::copy(source + u'/' + name, root() + u"/TEMPLATE/"_s + name));
        }
        register0CV();
        registerSULTTP();
    }
    void TearDown() override
    {
        // The forms go first, then the state shared between tests (hand-back, writers, slots), and
        // the base last. Leftovers would let one test's entries show up in the next.
        platform::ui::Forms::destroyAll();
        TorihoHandBack::reset();
        MousikomiWriters::reset();
        resetHensyuSlots();
        DemoScreen::TearDown();
    }

    // Enters and prices the design; no message may stop it.
    void price(const QString &era, const QString &year, const QString &zokugara, const QList<DesignRow> &rows,
               const QString &annuity = {})
    {
        plenora::frmHosyou &s = open();
        enterCustomer(era, year);
        choose(s.controls().cbZokugara, zokugara);
        enterDesign(rows);
        // Without an annuity the rider list is left untouched rather than set to a blank entry.
        if (!annuity.isEmpty())
            choose(s.controls().cbYearTokuyaku, annuity);
        // Boxes raised while the design was being entered are dropped, so what is left in the list
        // after F8 comes from pricing.
        messages.clear();
        pressF8();
        // ADD_FAILURE does not stop the test, so one run reports each box with its title and text.
        for (const auto &box : messages.shown())
            ADD_FAILURE() << "box: " << box.title.toStdString() << ": " << box.text.toStdString();
    }
    // "申込書作成" with `act` run on the open form of type Form; `act` closes it.
    template <class Form>
    void throughDoor(std::function<void(Form &)> act)
    {
        bool ran = false;
        // The click below does not return until the form is closed, so `act` has to be queued
        // beforehand. The zero timer fires in the event loop that runs while the form is open.
        QTimer::singleShot(0, [&] {
            auto &form = platform::ui::Forms::instance<Form>();
            ran = true;
            act(form);
        });
        click(screen().controls().btnAppMake);
        // If no form's event loop ran during the click, the timer never fired and the checks
        // inside `act` were silently missed. This assert turns that into a failure.
        ASSERT_TRUE(ran);
    }
    // "申込書印刷", then Ctrl+E in the print control with the intention sheets, to `target`.
    void exportTo(QPushButton *chkOutput, const QString &target)
    {
        // The answer is queued before the click because the save dialog asks for it during Ctrl+E.
        saveDialog.addAnswer(target);
        QTimer::singleShot(0, [] {
            auto &control = platform::ui::Forms::instance<frmMousikomi_PrintCtrl>();
            // The ticked box adds the intention sheets to the export, so a caller that lists the
            // sheets finds more than the application's own.
            control.controls().chkIkou->setValue(1);
            QTest::keyClick(control.controls().cmdPrint, Qt::Key_E, Qt::ControlModifier);
            // Unloading the control lets the click below return. The key press has finished the
            // export by then.
            control.unload();
        });
        click(chkOutput);
    }

    // The PDF's text of the decrypted file with its layout kept, so that a row
    // of boxes reads as one line.
    QString rendered(const QString &path)
    {
        const QByteArray bytes = client::clientDecrypt(path, platform::settings::workbookPassword());
        const QString plain = root() + u"/plain.xlsx"_s;
        QFile file(plain);
        // A failed decryption, an unopened file or a short write gives an empty string, as does a
        // missing PDF below. Callers assert that the text is not empty before searching it.
        if (bytes.isEmpty() || !file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
            return {};
        // Closing flushes the bytes to disk before the office program opens the file.
        file.close();
        const QString pdf = client::officePdf(plain, root());
        return pdf.isEmpty() ? QString() : client::pdfText(pdf, true);
    }

    // The dialog is declared before the seam that refers to it. Members are destroyed in reverse
    // order, so the seam is lifted while the dialog still exists.
    platform::ui::doubles::ScriptedSaveFileDialog saveDialog{{}};
    platform::ui::ScopedSeam<platform::ui::SaveFileDialog> saveSeam{saveDialog};
};

TEST_F(TermDoorsRealClient, tf1WithAFiveYearAnnuityAndTheDr2Rider)
{
    if (!client::realClientsInstalled())
        GTEST_SKIP() << "LibreOffice, pdftotext or msoffcrypto missing";
    price(u"平成"_s, u"8"_s, u"本人"_s,
          {{u"無解約払いもどし金型定期保険<ﾌｫﾙﾃ>"_s, u"基本型"_s, u"60歳"_s, u"60歳"_s, u"2000"_s},
           {u"生活障害保障型逓減定期保険特約"_s, u"基本型"_s, u"60歳"_s, u"60歳"_s, u"100"_s}},
          u"5年確定型"_s);
    // The form splits this single text at the bracket: 月払 goes to the term list and 口座振替 to the
    // type list, as checked below.
    ASSERT_EQ(screen().controls().cbHaraikomihouhou->text(), u"月払（口座振替）"_s);
    throughDoor<frmMousikomi_0CV>([](frmMousikomi_0CV &form) {
        const auto &w = form.productControls();
        EXPECT_EQ(w.chkNenkinTokuyauHuka->value(), 1);
        EXPECT_EQ(w.txtNenkinKikan->text(), u"5年"_s);
        EXPECT_EQ(w.cbBeneficiaryType->text(), u"保険契約者様"_s);
        // With the annuity rider the contractor is the beneficiary, and the list is locked on that
        // entry.
        EXPECT_FALSE(w.cbBeneficiaryType->isEnabled());
        EXPECT_EQ(w.cbPaymentTerm->text(), u"月払"_s);
        EXPECT_EQ(w.cbPaymentType->text(), u"口座振替"_s);
        // The design counts in 万 and the form in 十万円, so 2000 becomes 200 and the rider's 100
        // becomes 10.
        EXPECT_EQ(w.txtContract01payMon->text(), u"200"_s);
        EXPECT_EQ(w.txtContract02Term->text(), u"60"_s);
        EXPECT_EQ(w.txtContract02payMon->text(), u"10"_s);
        // The postal code is no part of the design. It shows whether entries typed by hand survive
        // closing the form and later reach the PDF.
        form.controls().txtYubin1->setText(u"530"_s);
        form.controls().txtYubin2->setText(u"0001"_s);
        click(form.controls().btnEnd);
    });
    const QString target = root() + u"/0CV.xlsx"_s;
    throughDoor<frmMousikomi_0CV>([&](frmMousikomi_0CV &form) {
        // The entries came back, the lock with them.
        EXPECT_EQ(form.controls().txtYubin1->text(), u"530"_s);
        EXPECT_FALSE(form.productControls().cbBeneficiaryType->isEnabled());
        // The export runs to its end inside the open form, and the form is closed after it.
        exportTo(form.controls().chkOutput, target);
        click(form.controls().btnEnd);
    });
    ASSERT_TRUE(QFileInfo::exists(target));
    {
        // The inner scope ends the reader before the real clients open the same file.
        platform::excel::Application reader;
        platform::excel::Workbook &book = reader.Workbooks().Open(target, platform::settings::workbookPassword());
        platform::excel::Worksheet &sheet = book.Sheets(u"申込書_0CV"_s);
        QStringList shown;
        // Four shapes stand for the annuity periods and a visible outline marks the chosen one.
        // Five years is the third, so the list must hold "3" and nothing else.
        for (int i = 1; i <= 4; ++i)
            if (sheet.Shapes(u"picNenkinKikan%1"_s.arg(i)).Line().Visible())
                shown << QString::number(i);
        EXPECT_EQ(shown, QStringList{u"3"_s});
        book.Close(false);
    }
    // A refused wrong password shows that the export is really encrypted, which a successful
    // opening alone would not.
    EXPECT_FALSE(client::clientOpens(target, u"wrong"_s));
    const QString text = rendered(target);
    ASSERT_FALSE(text.isEmpty());
    // Each digit has a box of its own, so the layout text has gaps between them: 530 reads "5  3
    // 0", and the sum of 200 likewise.
    EXPECT_TRUE(text.contains(QRegularExpression(u"5\\s+3\\s+0"_s)));
    EXPECT_TRUE(text.contains(QRegularExpression(u"2\\s+0\\s+0\\s+十万円"_s)));
    EXPECT_TRUE(text.contains(u"意向確認書"_s));
}

TEST_F(TermDoorsRealClient, lu1OfACorporationWithTheSixtyFiveYearLowCvType)
{
    if (!client::realClientsInstalled())
        GTEST_SKIP() << "LibreOffice, pdftotext or msoffcrypto missing";
    price(u"昭和"_s, u"50"_s, u"法人"_s,
          {{u"限定告知型定期保険<ｸﾚｱﾄ>"_s, u"65歳低CV型"_s, u"80歳"_s, u"80歳"_s, u"1000"_s}});
    const QString target = root() + u"/SULTTP.xlsx"_s;
    throughDoor<frmMousikomi_SULTTP>([&](frmMousikomi_SULTTP &form) {
        // The design's name 65歳低CV型 differs from the form's name for the same type. On the sheet
        // it is mark number 6, checked below.
        EXPECT_EQ(form.productControls().cbSULTTPType->text(), u"65歳低払いもどし期間型"_s);
        EXPECT_EQ(form.productControls().txtContract01age->text(), u"80"_s);
        exportTo(form.controls().chkOutput, target);
        click(form.controls().btnEnd);
    });
    ASSERT_TRUE(QFileInfo::exists(target));
    QStringList names;
    {
        platform::excel::Application reader;
        platform::excel::Workbook &book = reader.Workbooks().Open(target, platform::settings::workbookPassword());
        for (int i = 1; i <= book.Sheets().Count(); ++i)
            names << book.Sheets(i).Name();
        EXPECT_EQ(book.Sheets(1).Shapes(u"txtSULTTPType6"_s).TextFrame().Characters().Text(), u"●"_s);
        book.Close(false);
    }
    // exportTo() ticked the intention sheets, so just the first four names are compared. The
    // insured's copy 被保険控 is among them for this corporate contractor.
    EXPECT_EQ(names.mid(0, 4), (QStringList{u"限定告知型終身医療保険(低払いもどし金型)"_s, u"保険契約者控"_s,
                                            u"被保険控"_s, u"被保険控裏面"_s}));
    const QString text = rendered(target);
    ASSERT_FALSE(text.isEmpty());
    EXPECT_TRUE(text.contains(QRegularExpression(u"8\\s+0\\s+歳払済"_s)));
    EXPECT_TRUE(text.contains(u"ご契約についての大切なお知らせ"_s));
}

} // namespace
