/*
 * Drives the program's forms one output step per method: the state a form reads is set first, then
 * the form is loaded and its button or key is pressed. Answers for the print, save and message
 * dialogs are scripted before the action that asks for them. The steps lean on process-wide state
 * (form instances, writer and hand-back registries, the hensyu slots, the print session), which
 * TearDown clears so that a test does not inherit what another one left.
 */
#include "tests/programs/Plenora2012/MainProgramRun.h"
#include "tests/support/frmHosyouTestPeer.h"

#include "applications/DI/CLS_MOUSIKOMIDI.h"
#include "applications/DI/CLS_MOUSIKOMIDIHENSYU.h"
#include "applications/common/CLS_TORIHO.h"
#include "applications/common/HensyuSlots.h"
#include "applications/printctrl/MousikomiWorkbook.h"
#include "applications/printctrl/frmMousikomi_PrintCtrl.h"
#include "applications/toriho/TorihoHandBack.h"
#include "applications/toriho/frmToriho.h"

#include "plan/design/CLS_HOSYOU_INFO.h"
#include "plan/screen/HosyouGlobals.h"

#include "shell/frmMain.h"
#include "shell/frmSetup.h"

#include "platform/print/PrintSession.h"
#include "platform/ui/CheckBox.h"
#include "platform/ui/Forms.h"
#include "platform/ui/TextBox.h"
#include "shell/ProductCatalogue.h"

#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QTest>

using namespace Qt::StringLiterals;
using platform::ui::Forms;
using platform::ui::MsgAnswer;

namespace {

const QString Queue = u"Office-Printer-On-The-Third-Floor-Queue"_s;
const QString kDI = u"生活障害保障型定期保険"_s;

} // namespace

void MainProgramRun::SetUp()
{
    // The fixture goes first here and last in TearDown, so its installation is there for the whole
    // run. The printer query and the print dialog get the same queue name, so the printer the
    // dialog offers is one the query knows.
    SelectionFixture::SetUp();
    platform::print::PrinterSettings printer;
    printer.deviceName = Queue;
    printers.addPrinter(printer);
    printDialog.setPrinters({Queue});
}

void MainProgramRun::TearDown()
{
    Forms::destroyAll();
    plenora::TorihoHandBack::reset();
    plenora::MousikomiWriters::reset();
    plenora::resetHensyuSlots();
    platform::print::PrintSession::instance().reset();
    SelectionFixture::TearDown();
}

void MainProgramRun::menuLoadAndLeave()
{
    auto &menu = Forms::instance<plenora::frmMain>();
    menu.setProgramFolder(root());
    menu.load();
    menu.F_SetInifileData();
}

void MainProgramRun::valueWorkbookHandOver()
{
    price(u"本人"_s, wholeLife());
    plenora::frmHosyouTestPeer(screen()).F_SetPlenoraInfoINIFile();
}

void MainProgramRun::settingsSaved()
{
    auto &setup = Forms::instance<plenora::frmSetup>();
    setup.load();
    // An empty file is enough to stand for an existing spreadsheet program. A failed ASSERT leaves
    // only this method, so the calling test goes on.
    QDir().mkpath(root() + u"/office"_s);
    QFile program(root() + u"/office/soffice"_s);
    ASSERT_TRUE(program.open(QIODevice::WriteOnly));
    program.close();
    setup.controls().txtExcelPath->setText(program.fileName());
    setup.controls().btnSetup->click();
}

void MainProgramRun::reportPrinted(bool commission)
{
    if (commission)
        companyDesignInComMode();
    else
        price(u"本人"_s, wholeLife());
    withDialog([&](plenora::frmHosyou_PrintCtrl &d) {
        if (commission)
            tick(d.controls().chkTesuryoshisansho);
        QTest::mouseClick(d.controls().cmdPrint, Qt::LeftButton);
    });
}

void MainProgramRun::reportCopied()
{
    price(u"本人"_s, wholeLife());
    // Queued before the key is sent, because the handler of Ctrl+E asks for the file name while
    // keyClick is still running.
    saveDialog.addAnswer(copy());
    withDialog([&](plenora::frmHosyou_PrintCtrl &d) {
        d.controls().cmdPrint->setFocus();
        QTest::keyClick(d.controls().cmdPrint, Qt::Key_E, Qt::ControlModifier);
    });
}

void MainProgramRun::applicationOutput(bool copied)
{
    // A test may call this method twice before TearDown resets the registry, so registering the
    // same product again has to answer true as well.
    ASSERT_TRUE(plenora::MousikomiWriters::registerWriter(kDI, plenora::diWriterFactory()));
    auto bag = std::make_shared<plenora::CLS_MOUSIKOMIDIHENSYU>();
    bag->cMkh().setKeiyakusyakankei(7);
    bag->cMkh().setKeiyakuhozinnm(u"株式会社みなと精機"_s);
    bag->cMkh().setKeiyakusyanm(u"湊太郎"_s);
    bag->cMkh().setKeiyakusyaseinen(2);
    // The birth date is held as separate texts, the month zero-padded: "58", "07", "23".
    // PersonalDataInLogs searches the log for joined forms such as "0723" and "07/23", so a change
    // here has to be made there too.
    bag->cMkh().setKeiyasyaseinen1(u"58"_s);
    bag->cMkh().setKeiyasyaseinen2(u"07"_s);
    bag->cMkh().setKeiyasyaseinen3(u"23"_s);
    *plenora::hensyuSlots().of(plenora::catalogue::DisabilityTerm) = bag;
    auto &control = Forms::instance<plenora::frmMousikomi_PrintCtrl>();
    control.setProduct(plenora::catalogue::DisabilityTerm);
    // A borrowed pointer: the global keeps ownership of the design.
    control.setDesign(plenora::hosyouGlobals().g_HosyouInfo.get());
    control.setWriterContext({});
    control.load();
    control.show();
    if (copied) {
        saveDialog.addAnswer(copy());
        control.controls().cmdPrint->setFocus();
        QTest::keyClick(control.controls().cmdPrint, Qt::Key_E, Qt::ControlModifier);
    } else {
        messages.addAnswer(MsgAnswer::OK);
        control.controls().cmdPrint->click();
    }
    control.unload();
}

void MainProgramRun::handlingReportPrinted()
{
    auto info = std::make_unique<plenora::CLS_HOSYOU_INFO>();
    info->setKeiyakushaName(u"ゾヴ商事株式会社"_s);
    info->setHihokenshaName(u"山田 太郎"_s);
    plenora::hosyouGlobals().g_HosyouInfo = std::move(info);
    // The hand-back does nothing, since this step is about the printing alone.
    plenora::TorihoHandBack::registerForm(kDI, [](std::shared_ptr<plenora::CLS_TORIHO>) {});
    auto report = std::make_shared<plenora::CLS_TORIHO>();
    report->setTxtContractor(u"ゾヴ商事株式会社"_s);
    report->setTxtInsured(u"山田 太郎"_s);
    auto &form = Forms::instance<plenora::frmToriho>();
    form.setToriho(kDI, report);
    form.load();
    form.show();
    messages.addAnswer(MsgAnswer::OK);
    form.controls().btnPrint->click();
    // One answer is queued for the print and another for the unload, each just before the action
    // it belongs to.
    messages.addAnswer(MsgAnswer::OK);
    form.unload();
}
