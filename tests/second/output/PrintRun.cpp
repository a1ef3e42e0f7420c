/*
 * Runs the program in-process for a test by queuing the user's actions on the event loop before
 * making the call that blocks. SetUp fills the kind and door registries, then run() calls Main
 * with a zero timer pending; its callback finds the visible screen, passes it to the script and
 * unloads it. Scripts that open the print control queue a second zero timer in the same way. The
 * registries, forms and sessions outlive a test object, so TearDown empties them.
 */
#include "PrintRun.h"

#include "second/batch/BatchWriter.h"
#include "second/core/A_Main.h"
#include "second/core/QuorinDoors.h"
#include "second/core/QuorinKinds.h"
#include "second/core/QuorinSession.h"
#include "second/output/frmMousikomi_PrintCtrl.h"
#include "second/output/frmToriho.h"
#include "second/screens/RepresentativeScreen.h"
#include "second/screens/RepresentativeScreens.h"
#include "second/screens/ScreenKinds.h"
#include "second/testing/HandOver.h"
#include "second/writers/RepresentativeWriters.h"

#include "platform/ui/CheckBox.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/Forms.h"
#include "platform/ui/OptionButton.h"
#include "platform/ui/TextBox.h"

#include <QApplication>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <algorithm>

using namespace quorin;
using namespace Qt::StringLiterals;

namespace printrun {

namespace {

// Ticks all five outputs of the open print control.
frmMousikomi_PrintCtrl &tickAll()
{
    auto &control = platform::ui::Forms::instance<frmMousikomi_PrintCtrl>();
    const auto &c = control.controls();
    c.chkMousikomi->setValue(1);
    c.chkIkou->setValue(1);
    c.chkZeimu->setValue(1);
    c.chkIkkatsumoshikomi->setValue(1);
    c.chkIkkatsumoshikomiHikae->setValue(1);
    return control;
}

RepresentativeScreen *shownScreen()
{
    for (QWidget *w : QApplication::topLevelWidgets())
        if (auto *screen = qobject_cast<RepresentativeScreen *>(w); screen && screen->isVisible())
            return screen;
    return nullptr;
}

} // namespace

// The code doubles as the list index, so 1 selects index 1 of cbKankei. Each widget is optional
// and skipped when the page lacks it.
void Screen::setRelationship(qint16 code)
{
    // The contractor page, where the screen has it; its save writes the bag.
    if (auto *list = m_screen.findChild<platform::ui::ComboBox *>(u"cbKankei"_s))
        list->setListIndex(code);
    if (auto *corporation = m_screen.findChild<platform::ui::TextBox *>(u"txtHozinName"_s))
        corporation->setText(u"株式会社つばさ工業"_s);
    if (auto *name = m_screen.findChild<platform::ui::TextBox *>(u"txtName"_s))
        name->setText(u"代表　一郎"_s);
    // Written after the widgets, so a screen without the contractor page still carries these
    // values and they replace what change handlers may have stored.
    auto &mkh = m_screen.bag()->cMkh();
    mkh.setKeiyakusyakankei(code);
    mkh.setKeiyakuhozinnm(u"株式会社つばさ工業"_s);
    mkh.setKeiyakusyanm(u"代表　一郎"_s);
}

void Screen::printAll()
{
    session().g_PrintDlg = true;
    // Queued before the click, because click() does not return while the control runs its own
    // event loop; the callback fires inside that loop and closes the control.
    QTimer::singleShot(0, [] {
        frmMousikomi_PrintCtrl &control = tickAll();
        control.controls().cmdPrint->click();
        control.controls().cmdClose->click();
    });
    m_screen.controls().btnOutput->click();
}

void Screen::exportAll(bool over70)
{
    QTimer::singleShot(0, [over70] {
        frmMousikomi_PrintCtrl &control = tickAll();
        if (over70)
            control.controls().optKeiyaku70Up->setChecked(true);
        // keyClick delivers the key synchronously, so the export's key handling has run before the
        // control is closed. The age option has to be set earlier still.
        QTest::keyClick(&control, Qt::Key_E, Qt::ControlModifier);
        control.controls().cmdClose->click();
    });
    m_screen.controls().btnOutput->click();
}

void QuorinRun::SetUp()
{
    QuorinKinds::clear();
    QuorinDoors::clear();
    registerRepresentativeWriters();
    registerBatchWriters();
    registerRepresentativeScreens();
    // The kinds whose pages are not there yet run on the screen frame of their kind.
    for (const QString &kind : QuorinKinds::codes()) {
        const QuorinKinds::Entry *entry = QuorinKinds::find(kind);
        // Fills gaps only, so it must follow registerRepresentativeScreens. The factory captures
        // the kind by value because it outlives the loop variable.
        if ((!entry || !entry->screen) && screenKindOf(kind))
            QuorinKinds::registerKind(kind, {},
                                      [kind] { return std::make_unique<RepresentativeScreen>(*screenKindOf(kind)); });
    }
    registerPrintControl();
    registerHandlingReport();
}

void QuorinRun::TearDown()
{
    platform::ui::Forms::destroyAll();
    QuorinDoors::clear();
    QuorinKinds::clear();
    platform::print::PrintSession::instance().reset();
    resetSession();
}

Outcome QuorinRun::run(const QString &kind, const std::function<void(Screen &)> &script)
{
    const auto &inst = m_fx.installation();
    fixture::writeHandOver(inst.otherFile(u"APPMULTIPLE.ini"_s), inst.root(), kind);
    Outcome outcome;
    QTimer driver;
    driver.setSingleShot(true);
    // Single shot: with no visible screen the script never runs and screenShown stays false. The
    // captured references stay valid because driver is destroyed before outcome.
    QObject::connect(&driver, &QTimer::timeout, [&outcome, &script] {
        RepresentativeScreen *form = shownScreen();
        if (!form)
            return;
        outcome.screenShown = true;
        Screen screen(*form);
        screen.setRelationship(1);
        script(screen);
        form->unload();
    });
    driver.start(0);
    Main({u"/kind"_s, kind}, inst.root() + u"/OTHER"_s);
    const std::vector<int> &codes = m_exit.codes();
    // all_of is true for an empty list, hence the first check: no codes gives false, {0} gives
    // true, {0, 1} gives false.
    outcome.ended = !codes.empty() && std::all_of(codes.begin(), codes.end(), [](int code) { return code == 0; });
    return outcome;
}

// Call before run(); one call queues one dialog answer and one OK.
void QuorinRun::usePrinter(const QString &printer, int copies)
{
    platform::print::PrinterSettings settings;
    settings.deviceName = printer;
    m_printers.addPrinter(settings);
    m_printDialog.setPrinters({printer});
    m_printDialog.addAnswer({printer, copies, true});
    m_messages.addAnswer(platform::ui::MsgAnswer::OK);
}

QStringList QuorinRun::exportPaths()
{
    // The order matters: answers are queued in it, and callers index the returned list by it, with
    // hikae.xlsx at 2.
    const QStringList paths{m_out.filePath(u"daihyo.xlsx"_s), m_out.filePath(u"ikkatsu.xlsx"_s),
                            m_out.filePath(u"hikae.xlsx"_s)};
    for (const QString &path : paths)
        m_save.addAnswer(path);
    return paths;
}

} // namespace printrun
