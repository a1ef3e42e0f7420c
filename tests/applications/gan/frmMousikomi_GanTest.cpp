// The Gan form on the demo installation, from its design record and from the
// coverage screen's door to the saved workbook.
#include "tests/support/DemoScreen.h"
#include "tests/support/TabChain.h"
#include "tests/support/WindowMouse.h"

#include "applications/common/HensyuSlots.h"
#include "applications/gan/CLS_MOUSIKOMIHENSYUGAN.h"
#include "applications/gan/frmMousikomi_Gan.h"
#include "applications/printctrl/MousikomiWorkbook.h"
#include "applications/printctrl/frmMousikomi_PrintCtrl.h"
#include "applications/toriho/TorihoHandBack.h"

#include "plan/design/CLS_HOSYOU_INFO.h"
#include "plan/design/HosyouForms.h"
#include "plan/screen/HosyouGlobals.h"

#include "platform/excel/Application.h"
#include "platform/excel/ExcelError.h"
#include "platform/excel/Shape.h"
#include "platform/excel/Workbook.h"
#include "platform/excel/Workbooks.h"
#include "platform/excel/Worksheet.h"
#include "platform/excel/testing/FakeRenderer.h"
#include "platform/print/PrintSession.h"
#include "platform/print/testing/RecordingPrintSink.h"
#include "platform/settings/Settings.h"
#include "platform/ui/CheckBox.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/Forms.h"
#include "platform/ui/Screenshot.h"
#include "platform/ui/TextBox.h"
#include "platform/ui/testing/ScriptedSaveFileDialog.h"
#include "tests/support/DocsScreenshot.h"
#include "shell/ProductCatalogue.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFrame>
#include <QLabel>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>
#include <QTimer>

using namespace plenora;
using platform::ui::Forms;
using platform::ui::MsgAnswer;

namespace {

const QString kProduct = QStringLiteral("ガン治療保険");

// A priced Gan design as the coverage screen leaves it in g_HosyouInfo: the
// employer as contractor, 500,000 yen of basic benefit, the hospital rider
// at 15,000 a day in row 2 and the advanced-treatment rider in row 1.
std::unique_ptr<CLS_HOSYOU_INFO> design(const QString &relationship = QStringLiteral("雇用主（個人事業主）"))
{
    // Row 0 is the main product and rows 1 and 2 are riders. Sums and premiums keep their
    // thousands separators here, and the form shows them without: "2,345" becomes "2345".
    auto info = std::make_unique<CLS_HOSYOU_INFO>();
    info->setZokugara(relationship);
    info->setKeiyakushaName(QStringLiteral("山田太郎"));
    info->setKeiyakushaNameKana(QStringLiteral("ﾔﾏﾀﾞﾀﾛｳ"));
    info->setHihokenshaName(QStringLiteral("山田花子"));
    info->setHihokenshaNameKana(QStringLiteral("ﾔﾏﾀﾞﾊﾅｺ"));
    info->setSex(2);
    info->setBirthday(QStringLiteral("1980/03/01"));
    // The age fits the two dates beside it: from 1980/03/01 to 2026/07/01 is 46 full years.
    // Nothing here calculates it, so change the three values together.
    info->setYearsOld(46);
    info->setCalDate(QStringLiteral("2026/07/01"));
    info->setHokenKind(0, kProduct);
    info->setHokenType(0, QStringLiteral("基本型"));
    info->setHokenSum(0, QStringLiteral("50"));
    // The name has a blank on either side, and the form is still expected to tick chkTuika for it.
    // Finding the rider must therefore not hang on the exact string.
    info->setHokenKind(1, QStringLiteral(" ガン先進医療給付特約(12) "));
    info->setHokenKind(2, QStringLiteral("ガン入院給付特約"));
    info->setHokenSum(2, QStringLiteral("15,000"));
    // The form's payment list shows this as 年払, without the part in brackets.
    info->setHaraikomihouhou(QStringLiteral("年払（前納）"));
    info->setSyokaiSum(QStringLiteral("2,345"));
    info->setHokenTot(QStringLiteral("2,345"));
    info->setMaeSum(QStringLiteral("0"));
    return info;
}

// Runs the form on the demo installation with the built templates. Forms, slots, writers and the
// hand-back are shared by the whole process, so both SetUp and TearDown clear them; otherwise one
// test's saved entries would turn up in the next.
class GanForm : public DemoScreen
{
protected:
    void SetUp() override
    {
        // The base goes first because the copying below needs root().
        DemoScreen::SetUp();
        // The built templates, as the installation ships them.
        const QDir built(QStringLiteral(PLENORA_BIN_DIR "/TEMPLATE"));
        // QFile::copy creates no folder and overwrites no file, and its result is not looked at.
        // The TEMPLATE folder has to exist under root() by now, and a template already there under
        // the same name stays.
        for (const QString &name : built.entryList(QDir::Files))
            QFile::copy(built.filePath(name), root() + QStringLiteral("/TEMPLATE/") + name);
        resetHensyuSlots();
        TorihoHandBack::reset();
        MousikomiWriters::reset();
        // Registers after the resets; the other way round they could wipe what was just
        // registered.
        registerGan();
    }
    void TearDown() override
    {
        // The forms go first, while the registries, the slots and the installation they may use
        // still stand.
        Forms::destroyAll();
        // The form and its saved entries are taken back by registering an empty value under the
        // same names, so a name changed in the registration has to change here too.
        HosyouForms::registerForm(QStringLiteral("frmMousikomi_Gan"), {});
        HosyouForms::registerSavedEntries(QStringLiteral("g_Hensyu_CT"), {});
        TorihoHandBack::reset();
        MousikomiWriters::reset();
        resetHensyuSlots();
        DemoScreen::TearDown();
    }

    frmMousikomi_Gan &form() { return Forms::instance<frmMousikomi_Gan>(); }
    // Hands the design over to the global, which owns it from then on, and only then loads the
    // form, because the form takes its contents from there. Calling it again with a new design
    // reopens the form as the operator would after saving.
    frmMousikomi_Gan &openFor(std::unique_ptr<CLS_HOSYOU_INFO> info)
    {
        hosyouGlobals().g_HosyouInfo = std::move(info);
        form().load();
        form().show();
        form().activateWindow();
        // Focus and real mouse clicks need an active window. This is an EXPECT because an ASSERT
        // returns without a value and would not compile in a function that returns a reference.
        EXPECT_TRUE(QTest::qWaitForWindowActive(&form()));
        return form();
    }
    // Looks into the product's slot at each call, so it shows the latest save. Before the first
    // save there may be no bag, which is why the first use is guarded by ASSERT_NE.
    std::shared_ptr<CLS_MOUSIKOMIHENSYUGAN> saved()
    {
        return savedBag<CLS_MOUSIKOMIHENSYUGAN>(*hensyuSlots().of(plenora::catalogue::CancerTreatment));
    }
};

// Page 1 asks for the contractor's sex and birth date before the
// relationship, as the paper form does: with the relationship その他 its box
// follows the birth date.
TEST_F(GanForm, tabRunsThroughTheContractorsBirthDateBeforeTheRelationship)
{
    openFor(design(QStringLiteral("その他")));
    expectBirthDateBeforeRelationship(form().controls());
}

// Follows design() into the boxes: "15,000" a day is shown as 15, "年払（前納）" as 年払 and "2,345" as
// 2345.
TEST_F(GanForm, opensWithTheDesignsBenefitsRiderAndPaymentAndTheProxyPairOpen)
{
    openFor(design());
    const auto &ui = form().controls();
    const auto &w = form().productControls();
    EXPECT_EQ(form().windowTitle(), QStringLiteral("申込書_ガン治療保険"));
    EXPECT_EQ(ui.lbTitle->text(), QStringLiteral("ガン治療保険（無解約払いもどし金型）"));
    EXPECT_EQ(ui.Frame1[1]->height(), 379);
    EXPECT_EQ(ui.btnReadClipboard->pos(), QPoint(646, 0));
    EXPECT_EQ(w.txtKihonkyuhukingaku->text(), QStringLiteral("50"));
    EXPECT_EQ(w.txtKannyuuinkyuhukingaku->text(), QStringLiteral("15"));
    EXPECT_EQ(w.chkTuika->value(), 1);
    EXPECT_EQ(w.cbPaymentTerm->text(), QStringLiteral("年払"));
    EXPECT_EQ(w.cbSiharaikeiro->text(), QStringLiteral("集金"));
    EXPECT_EQ(w.txtGoukeihoukenryou->text(), QStringLiteral("2345"));
    EXPECT_TRUE(w.chkHukasuru->isEnabled());
    // The proxy question can be answered but has no answer yet, so the name box stays shut until
    // chkHukasuru is ticked.
    EXPECT_FALSE(w.txtTairisseukyuunm->isEnabled());
    windowMouse::click(ui.btnNext, Qt::LeftButton);
    // focusWidget() is null while no window of the application is active, so this check leans on
    // the wait in openFor.
    EXPECT_EQ(QApplication::focusWidget(), w.chkHukasuru);
    EXPECT_TRUE(
        platform::ui::saveScreenshot(&form(), plenora::testing::docsScreenshot(QStringLiteral("application-gan.png"))));
}

// The printed unit beside each benefit box is the unit of the value the box
// holds: the basic benefit is the main sum in 万円 ("50" is 50万, not 500万),
// the daily hospital benefit the thousands of yen.
TEST_F(GanForm, theUnitPrintedBesideEachBenefitIsTheUnitOfItsValue)
{
    openFor(design());
    const auto &w = form().productControls();
    // Gives the first text in the paper's table that is printed in the Codes ink, on the same y as
    // the box and starting at or beyond its right edge. The table's order decides, not the
    // distance. With no such text the result is empty and the comparison fails, so moving a box
    // without its unit shows up here.
    const auto unitBeside = [](const QWidget *box) {
        for (const kit::PrintedText &p : ganPage2Paper()) {
            if (p.ink == kit::Ink::Codes && p.y == box->y() && p.x >= box->x() + box->width())
                return QString::fromUtf16(p.text);
        }
        return QString();
    };
    EXPECT_EQ(unitBeside(w.txtKihonkyuhukingaku), QStringLiteral("万円"));
    EXPECT_EQ(unitBeside(w.txtKannyuuinkyuhukingaku), QStringLiteral("千円"));
}

struct RiderCase
{
    const char *name;
    const char16_t *sum;
    const char16_t *expected;
};
// Without this GoogleTest would print a case as raw bytes. It is found by the argument's type, so
// it has to stay in the same namespace as the struct.
void PrintTo(const RiderCase &c, std::ostream *os) { *os << c.name; }

class GanHospitalRider : public GanForm, public ::testing::WithParamInterface<RiderCase>
{
};

// The daily hospital benefit in thousands: the amount's digits but the last three.
TEST_P(GanHospitalRider, takesTheThousandsOfTheDailyBenefit)
{
    auto info = design();
    // Row 2 holds the hospital rider, so this replaces the 15,000 of design().
    info->setHokenSum(2, QString::fromUtf16(GetParam().sum));
    openFor(std::move(info));
    EXPECT_EQ(form().productControls().txtKannyuuinkyuhukingaku->text(), QString::fromUtf16(GetParam().expected));
}

// 12,000 loses its separator and then its last three digits, which leaves 12. 900 has just three
// digits, so nothing is left and the box is empty rather than 0. 5000 shows that the separator is
// not needed.
INSTANTIATE_TEST_SUITE_P(Cases, GanHospitalRider,
                         ::testing::Values(RiderCase{"twelveThousand", u"12,000", u"12"},
                                           RiderCase{"nineHundred", u"900", u""},
                                           RiderCase{"fiveThousand", u"5000", u"5"}),
                         [](const auto &c) { return std::string(c.param.name); });

// Saves with the proxy claimant attached, reopens the form on a new design to see the entries come
// back, then saves again without the claimant.
TEST_F(GanForm, keepsTheProxyClaimantOnlyWhenAttachedAndNeverPageThreesLists)
{
    openFor(design());
    const auto &ui = form().controls();
    const auto &w = form().productControls();
    w.chkHukasuru->setValue(1);
    // The blanks around the name are gone from the saved entries and from the reopened box.
    w.txtTairisseukyuunm->setText(QStringLiteral(" 山田一郎 "));
    ui.txtBirthMonth->setText(QStringLiteral("5"));
    // The report is compared by pointer, not by content: the saved bag has to hold the form's own
    // report, and the reopened form has to take up that same one.
    const auto report = form().toriho();
    windowMouse::click(ui.btnEnd, Qt::LeftButton);
    ASSERT_NE(saved(), nullptr);
    EXPECT_EQ(saved()->tairiseikyuuchk(), 1);
    EXPECT_EQ(saved()->tairiseikyuunm(), QStringLiteral("山田一郎"));
    EXPECT_EQ(saved()->kannyuinkyuuhukingaku(), QStringLiteral("15"));
    EXPECT_EQ(saved()->tuikachk(), 1);
    EXPECT_EQ(saved()->cMkh().kskokutichk(), 0);
    EXPECT_EQ(saved()->cTor(), report);

    // ui and w still refer to the controls of the first opening. The test therefore relies on
    // btnEnd leaving the form instance alive; a form built anew would leave both references
    // dangling.
    openFor(design());
    EXPECT_EQ(w.chkHukasuru->value(), 1);
    EXPECT_EQ(w.txtTairisseukyuunm->text(), QStringLiteral("山田一郎"));
    EXPECT_TRUE(w.txtTairisseukyuunm->isEnabled());
    EXPECT_EQ(ui.cbSelectType->listIndex(), 0);
    EXPECT_EQ(ui.cbKshoukenryokubunchk->listIndex(), 0);
    EXPECT_EQ(form().toriho(), report);

    // "付加しない" keeps the texts in the boxes but not in the entries.
    w.chkHukasinai->setValue(1);
    EXPECT_FALSE(w.txtTairisseukyuunm->isEnabled());
    EXPECT_EQ(w.txtTairisseukyuunm->text(), QStringLiteral("山田一郎"));
    windowMouse::click(ui.btnEnd, Qt::LeftButton);
    // The saved answer is 1 for chkHukasuru and 2 for chkHukasinai. With 2 the name is saved empty
    // although the box still shows it.
    EXPECT_EQ(saved()->tairiseikyuuchk(), 2);
    EXPECT_EQ(saved()->tairiseikyuunm(), QString());
}

TEST_F(GanForm, aResetEmptiesTheAmountsAndTakesThemFromTheDesignAgain)
{
    openFor(design());
    const auto &w = form().productControls();
    // 99 differs from the design's 50, so finding 50 again proves that the box was filled anew and
    // not just left alone.
    w.txtKihonkyuhukingaku->setText(QStringLiteral("99"));
    // The answer has to be waiting before the click, because the question is asked while click()
    // is still running.
    messages.addAnswer(MsgAnswer::OK);
    form().controls().btnClear->click();
    EXPECT_EQ(w.txtKihonkyuhukingaku->text(), QStringLiteral("50"));
    EXPECT_TRUE(form().isInitialised());
}

// From the coverage screen's door through the print control, as the operator works.
class GanFromCoverageScreen : public GanForm
{
protected:
    // Enters the customer and four coverage rows on the coverage screen and has it calculate the
    // premium. The sum is the main product's, in 万円.
    frmHosyou &priced(const QString &relationship, const QString &sum = QStringLiteral("50"))
    {
        frmHosyou &s = open();
        enterCustomer(QStringLiteral("昭和"), QStringLiteral("50"));
        choose(s.controls().cbZokugara, relationship);
        typeInto(s.controls().txtName, QStringLiteral("山田花子"));
        typeInto(s.controls().txtNameKana, QStringLiteral("ﾔﾏﾀﾞﾊﾅｺ"));
        // The hospital rider is third here as in design(), but the advanced-treatment rider is
        // fourth instead of second. chkTuika is expected ticked either way, so its row must not
        // matter.
        enterDesign({{kProduct, QStringLiteral("基本型"), QStringLiteral("10年"), QStringLiteral("10年"), sum},
                     // The product asks for its carcinoma-in-situ rider.
                     {QStringLiteral("上皮内新生物治療給付特約"), QStringLiteral("基本型"), QStringLiteral("10年"),
                      QStringLiteral("10年"), QStringLiteral("50")},
                     {QStringLiteral("ガン入院給付特約"), QStringLiteral("基本型"), QStringLiteral("10年"),
                      QStringLiteral("10年"), QStringLiteral("15000")},
                     {QStringLiteral("ガン先進医療給付特約(12)"), QStringLiteral("基本型"), QStringLiteral("10年"),
                      QStringLiteral("10年"), QStringLiteral("10000")}});
        pressF8();
        // A premium still at 0 means that the calculation was refused; the last message then goes
        // into the failure text to say why.
        EXPECT_NE(s.controls().lbHokenSum->text(), QStringLiteral("0"))
            << (messages.count() ? messages.last().text.toStdString() : std::string());
        // Drops the messages of the pricing so that a test sees only those of its own steps.
        messages.clear();
        return s;
    }
    // The click on btnAppMake is expected to stay in the entry form's event loop until the form
    // closes. The work is therefore queued first and runs inside that loop, and its last step,
    // btnEnd, lets the click return. The captures by reference hold only because this function is
    // still waiting meanwhile. An ASSERT that fails here leaves this helper, not the test.
    void throughTheDoor(frmHosyou &s, std::function<void(frmMousikomi_Gan &)> act)
    {
        bool seen = false;
        QTimer::singleShot(0, [&] {
            seen = true;
            act(form());
            windowMouse::click(form().controls().btnEnd, Qt::LeftButton);
        });
        click(s.controls().btnAppMake);
        ASSERT_TRUE(seen);
    }
    // Queues work for the print control, so call it before the click on chkOutput that opens the
    // control. It returns before the timer fires, so act is captured by value; a reference would
    // dangle.
    static void printControl(std::function<void(frmMousikomi_PrintCtrl &)> act)
    {
        QTimer::singleShot(0, [act] {
            auto &control = Forms::instance<frmMousikomi_PrintCtrl>();
            act(control);
            // Closes the control when the work is done, so that the click which opened it can
            // return.
            control.unload();
        });
    }
    // Has no answers at the start; a test that saves to a file adds its target first. It is
    // declared before the seam, so the seam, which refers to it, is destroyed first.
    platform::ui::doubles::ScriptedSaveFileDialog saveDialog{{}};
    platform::ui::ScopedSeam<platform::ui::SaveFileDialog> saveSeam{saveDialog};
};

using GanRealClient = GanFromCoverageScreen;

// The alias exists for its name: the filter in gui_main.cpp picks tests by RealClient, so this one
// runs only in the executable built for the real clients.
TEST_F(GanRealClient, anEmployerApplicationWithTheTaxSheetIsReadByTheRealClients)
{
    frmHosyou &s = priced(QStringLiteral("雇用主（個人事業主）"));
    const QString target = root() + QStringLiteral("/Gan.xlsx");
    saveDialog.addAnswer(target);
    throughTheDoor(s, [](frmMousikomi_Gan &f) {
        const auto &w = f.productControls();
        EXPECT_EQ(w.txtKannyuuinkyuhukingaku->text(), QStringLiteral("15"));
        EXPECT_EQ(w.chkTuika->value(), 1);
        EXPECT_TRUE(w.chkHukasuru->isEnabled());
        printControl([](frmMousikomi_PrintCtrl &control) {
            control.controls().chkZeimu->setValue(1);
            // Ctrl+E on the print button leads to the save dialog and a file, where a plain click
            // in the tests below ends in a print job.
            QTest::keyClick(control.controls().cmdPrint, Qt::Key_E, Qt::ControlModifier);
        });
        windowMouse::click(f.controls().chkOutput, Qt::LeftButton);
    });
    ASSERT_TRUE(QFileInfo::exists(target)) << (messages.count() ? messages.last().text.toStdString() : "");
    // This is the name the dialog proposes. The file is written under the name the scripted answer
    // gave, Gan.xlsx.
    EXPECT_EQ(saveDialog.requests().back().fileName, QStringLiteral("20260615_CT_申込書.xlsx"));
    QProcess client;
    client.start(QStringLiteral("/usr/bin/python3"),
                 {QStringLiteral(PLENORA_SOURCE_DIR "/tests/applications/real_client.py"), target,
                  platform::settings::workbookPassword(), root() + QStringLiteral("/pdf")});
    // Waits up to 240,000 ms, four minutes, instead of Qt's default of 30 seconds. The result is
    // also false when the program could not be started.
    ASSERT_TRUE(client.waitForFinished(240000));
    const QString out = QString::fromUtf8(client.readAllStandardOutput());
    ASSERT_EQ(client.exitCode(), 0) << client.readAllStandardError().toStdString();
    EXPECT_TRUE(out.contains(QStringLiteral("WRONG-PASSWORD-REFUSED")));
    // The tax sheet comes last because chkZeimu was ticked. Together with the insured's copy that
    // makes six sheets; the child's application below, printed without the tax sheet, has four.
    EXPECT_TRUE(out.contains(QStringLiteral("SHEETS=ガン治療保険,保険契約者控,被保険者控,告知書,告知書2,税務確認書")))
        << out.left(300).toStdString();
    // The hospital benefit's digits and the rider's mark, one a box.
    EXPECT_TRUE(out.contains(QRegularExpression(QStringLiteral("1\\s+5"))));
    EXPECT_TRUE(out.contains(QStringLiteral("●")));
}

TEST_F(GanFromCoverageScreen, aChildsApplicationIsPrintedAsOneJobOfFourSheets)
{
    // The sink is declared before its guard, so it outlives the time in which print jobs are sent
    // to it.
    platform::print::doubles::RecordingPrintSink sink;
    platform::print::ScopedPrintSink sinkGuard{sink};
    platform::excel::testing::ScopedFakeRenderer renderer;
    frmHosyou &s = priced(QStringLiteral("子"));
    throughTheDoor(s, [this](frmMousikomi_Gan &f) {
        messages.addAnswer(MsgAnswer::OK);
        printControl([](frmMousikomi_PrintCtrl &control) { control.controls().cmdPrint->click(); });
        windowMouse::click(f.controls().chkOutput, Qt::LeftButton);
    });
    // The four sheets have to arrive as one job, not as a job for each sheet.
    ASSERT_EQ(sink.jobs().size(), 1u);
    EXPECT_EQ(messages.shown().back().text, QStringLiteral("帳票を出力しました。"));
    platform::excel::Application app;
    // Reads back the work file that the print run left behind, which opens with the workbook
    // password.
    platform::excel::Workbook &book = app.Workbooks().Open(mousikomiWorkFile(), platform::settings::workbookPassword());
    EXPECT_EQ(book.Sheets().Count(), 4);
    book.Close(false);
}

// The product's largest basic benefit, 100万, is entered on the coverage
// screen, shows whole on the entry form and prints one digit a box in the
// application's three boxes.
TEST_F(GanFromCoverageScreen, theLargestBasicBenefitPrintsInItsThreeBoxes)
{
    platform::print::doubles::RecordingPrintSink sink;
    platform::print::ScopedPrintSink sinkGuard{sink};
    platform::excel::testing::ScopedFakeRenderer renderer;
    frmHosyou &s = priced(QStringLiteral("子"), QStringLiteral("100"));
    throughTheDoor(s, [this](frmMousikomi_Gan &f) {
        EXPECT_EQ(f.productControls().txtKihonkyuhukingaku->text(), QStringLiteral("100"));
        messages.addAnswer(MsgAnswer::OK);
        printControl([](frmMousikomi_PrintCtrl &control) { control.controls().cmdPrint->click(); });
        windowMouse::click(f.controls().chkOutput, Qt::LeftButton);
    });
    ASSERT_EQ(sink.jobs().size(), 1u);
    EXPECT_EQ(messages.shown().back().text, QStringLiteral("帳票を出力しました。"));
    platform::excel::Application app;
    platform::excel::Workbook &book = app.Workbooks().Open(mousikomiWorkFile(), platform::settings::workbookPassword());
    // The amount stands on the main sheet and on the contractor's copy, so both are read. The
    // shapes end in 1 to 3 from left to right, and 100 gives 1, 0 and 0.
    for (const QString &sheet : {QStringLiteral("ガン治療保険"), QStringLiteral("保険契約者控")}) {
        QStringList boxes;
        for (int box = 1; box <= 3; ++box)
            boxes << book.Sheets(sheet)
                         .Shapes(QStringLiteral("txtkihonkyuuhukingaku%1").arg(box))
                         .TextFrame()
                         .Characters()
                         .Text();
        EXPECT_EQ(boxes, (QStringList{QStringLiteral("1"), QStringLiteral("0"), QStringLiteral("0")}))
            << sheet.toStdString();
    }
    book.Close(false);
}

// An amount longer than the boxes the paper has for it is told by name when
// the operator prints, and nothing is printed or written.
struct RefusedCase
{
    const char *name;
    const char16_t *sum;
    // Goes into both the first premium and the total, so that the two agree.
    const char16_t *total;
    const char16_t *refusal;
};
void PrintTo(const RefusedCase &c, std::ostream *os) { *os << c.name; }

class GanRefusedAmount : public GanFromCoverageScreen, public ::testing::WithParamInterface<RefusedCase>
{
};

// Starts from design() instead of the coverage screen, because 1,000 is above the product's
// largest basic benefit and could not be priced there.
TEST_P(GanRefusedAmount, isToldByNameAndNothingIsPrinted)
{
    const RefusedCase &c = GetParam();
    platform::print::doubles::RecordingPrintSink sink;
    platform::print::ScopedPrintSink sinkGuard{sink};
    platform::excel::testing::ScopedFakeRenderer renderer;
    auto info = design();
    info->setHokenSum(0, QString::fromUtf16(c.sum));
    info->setSyokaiSum(QString::fromUtf16(c.total));
    info->setHokenTot(QString::fromUtf16(c.total));
    openFor(std::move(info));
    printControl([](frmMousikomi_PrintCtrl &control) { control.controls().cmdPrint->click(); });
    windowMouse::click(form().controls().chkOutput, Qt::LeftButton);
    // One message and no more: the refusal must not be followed by the message that the forms were
    // printed. The ASSERT also keeps back() off an empty list.
    ASSERT_EQ(messages.shown().size(), 1u);
    EXPECT_EQ(messages.shown().back().text, QString::fromUtf16(c.refusal));
    EXPECT_EQ(messages.shown().back().title, QStringLiteral("帳票出力失敗"));
    EXPECT_TRUE(sink.jobs().empty());
    // The refusal comes before the workbook is written, so no work file is left behind.
    EXPECT_FALSE(QFileInfo::exists(mousikomiWorkFile()));
}

// One amount in each case is a digit too long and the other fits. 1,000 has four digits for three
// boxes while 2,345 fits into nine; 1,234,567,890 has ten digits for nine boxes while 50 fits into
// three. The separators are not counted.
INSTANTIATE_TEST_SUITE_P(
    Cases, GanRefusedAmount,
    ::testing::Values(
        RefusedCase{
            "aBasicBenefitOfFourDigits", u"1,000", u"2,345",
            u"基本給付金額「1000」は申込書の3桁の欄に記入できません。\n申込書はハンド申込書を使用してください。"},
        RefusedCase{
            "aPremiumOfTenDigits", u"50", u"1,234,567,890",
            u"合計保険料「1234567890」は申込書の9桁の欄に記入できません。\n申込書はハンド申込書を使用してください。"}),
    [](const auto &c) { return std::string(c.param.name); });

} // namespace
