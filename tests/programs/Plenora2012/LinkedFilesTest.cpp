// Every file the main program replaces, with a symbolic link planted in its
// place that names a file outside the installation: the program never writes
// (nor, for the agency file, reads) through it, the outside file stays as it
// was, and the user is told which file was left alone and why.
#include "tests/reports/selection/SelectionFixture.h"

#include "applications/DI/CLS_MOUSIKOMIDI.h"
#include "applications/common/CLS_MOUSIKOMIDIHENSYU.h"
#include "applications/common/CLS_TORIHO.h"
#include "applications/common/HensyuSlots.h"
#include "applications/printctrl/MousikomiWorkbook.h"
#include "applications/printctrl/frmMousikomi_PrintCtrl.h"
#include "applications/toriho/MakeExcelToriho.h"
#include "applications/toriho/TorihoHandBack.h"
#include "applications/toriho/frmToriho.h"

#include "plan/design/CLS_HOSYOU_INFO.h"
#include "plan/screen/HosyouGlobals.h"

#include "shell/CLS_SYSTEM.h"
#include "shell/frmMain.h"
#include "shell/frmSetup.h"

#include "platform/excel/testing/FakeRenderer.h"
#include "platform/print/PrintSession.h"
#include "platform/print/PrinterQuery.h"
#include "platform/print/testing/RecordingPrintSink.h"
#include "platform/print/testing/ScriptedPrinterQuery.h"
#include "platform/ui/CheckBox.h"
#include "platform/ui/Forms.h"
#include "platform/ui/TextBox.h"
#include "platform/ui/testing/ScriptedPrintDialog.h"
#include "platform/ui/testing/ScriptedSaveFileDialog.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <functional>

using namespace Qt::StringLiterals;
using platform::ui::Forms;
using platform::ui::MsgAnswer;
using platform::ui::ScopedSeam;

namespace {

const QString Queue = u"Office-Printer-On-The-Third-Floor-Queue"_s;
const QString kDI = u"生活障害保障型定期保険"_s;
// Why the file was left alone, in every refusal that names it.
const QString NotFollowed = u"シンボリックリンクか通常のファイルでないため、"_s;

class LinkedFiles;

struct LinkCase
{
    const char *name;
    // The file the step replaces, below the installation's root.
    QString file;
    // The program's step that replaces it.
    std::function<void(LinkedFiles &)> run;
    // The first line of the message, where the screen has its own.
    QString firstLine;
    // What was not done, after why, one box each.
    QStringList told = {u"書き込んでいません。"_s};
    // The print jobs of the outputs before the refused one.
    std::size_t printed = 0;
};

void PrintTo(const LinkCase &c, std::ostream *os) { *os << c.name; }

class LinkedFiles : public SelectionFixture, public testing::WithParamInterface<LinkCase>
{
protected:
    void SetUp() override
    {
        SelectionFixture::SetUp();
        platform::print::PrinterSettings printer;
        printer.deviceName = Queue;
        printers.addPrinter(printer);
        printDialog.setPrinters({Queue});
    }
    void TearDown() override
    {
        Forms::destroyAll();
        plenora::TorihoHandBack::reset();
        plenora::MousikomiWriters::reset();
        plenora::resetHensyuSlots();
        platform::print::PrintSession::instance().reset();
        SelectionFixture::TearDown();
    }

public:
    // The copy that the save dialog is answered with.
    QString copy() const { return root() + u"/copies/写し.xlsx"_s; }

    void menuLoadAndLeave()
    {
        auto &menu = Forms::instance<plenora::frmMain>();
        menu.setProgramFolder(root());
        menu.load();
        menu.F_SetInifileData();
    }
    void valueWorkbookHandOver()
    {
        price(u"本人"_s, wholeLife());
        screen().F_SetPlenoraInfoINIFile();
    }
    void settingsSaved()
    {
        auto &setup = Forms::instance<plenora::frmSetup>();
        setup.load();
        QDir().mkpath(root() + u"/office"_s);
        QFile program(root() + u"/office/soffice"_s);
        ASSERT_TRUE(program.open(QIODevice::WriteOnly));
        program.close();
        setup.controls().txtExcelPath->setText(program.fileName());
        setup.controls().btnSetup->click();
    }
    void reportPrinted(bool commission)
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
    void reportCopied()
    {
        price(u"本人"_s, wholeLife());
        saveDialog.addAnswer(copy());
        withDialog([&](plenora::frmHosyou_PrintCtrl &d) {
            d.controls().cmdPrint->setFocus();
            QTest::keyClick(d.controls().cmdPrint, Qt::Key_E, Qt::ControlModifier);
        });
    }
    // The application print control of DI over the saved entries of a
    // corporate contractor: printed, or copied with Ctrl+E.
    void applicationOutput(bool copied)
    {
        ASSERT_TRUE(plenora::MousikomiWriters::registerWriter(kDI, plenora::diWriterFactory()));
        auto bag = std::make_shared<plenora::CLS_MOUSIKOMIDIHENSYU>();
        bag->cMkh().setKeiyakusyakankei(7);
        bag->cMkh().setKeiyakuhozinnm(u"ゾヴ商事株式会社"_s);
        plenora::hensyuSlots().g_Hensyu_DI = bag;
        auto &control = Forms::instance<plenora::frmMousikomi_PrintCtrl>();
        control.setCnstInsName(kDI);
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
    void handlingReportPrinted()
    {
        auto info = std::make_unique<plenora::CLS_HOSYOU_INFO>();
        info->setKeiyakushaName(u"ゾヴ商事株式会社"_s);
        info->setHihokenshaName(u"山田 太郎"_s);
        plenora::hosyouGlobals().g_HosyouInfo = std::move(info);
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
        messages.addAnswer(MsgAnswer::OK);
        form.unload();
    }

protected:
    platform::excel::testing::ScopedFakeRenderer renderer;
    platform::print::doubles::RecordingPrintSink sink;
    platform::print::ScopedPrintSink sinkGuard{sink};
    platform::print::doubles::ScriptedPrinterQuery printers;
    platform::print::ScopedPrinterQuery printerGuard{printers};
    platform::ui::doubles::ScriptedPrintDialog printDialog;
    ScopedSeam<platform::ui::PrintDialog> printSeam{printDialog};
    platform::ui::doubles::ScriptedSaveFileDialog saveDialog;
    ScopedSeam<platform::ui::SaveFileDialog> saveSeam{saveDialog};
};

QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

TEST_P(LinkedFiles, aLinkInTheFilesPlaceIsNeverFollowedAndTheUserIsToldWhichFile)
{
    const LinkCase &c = GetParam();
    const QString place = root() + u'/' + c.file;
    ASSERT_TRUE(QDir().mkpath(QFileInfo(place).absolutePath()));
    // The outside file: another account's, or one of the same user's own
    // files outside the installation.
    QTemporaryDir outsideDir;
    const QString outside = outsideDir.filePath(u"theirs"_s);
    const QByteArray theirs = QFileInfo::exists(place) ? readAll(place) : QByteArray("their own content\n");
    {
        QFile file(outside);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(theirs);
    }
    QFile::remove(place);
    ASSERT_TRUE(QFile::link(outside, place));
    messages.clear();

    c.run(*this);

    EXPECT_EQ(readAll(outside), theirs);
    EXPECT_TRUE(QFileInfo(place).isSymLink());
    QStringList shown;
    for (const auto &box : messages.shown())
        shown << box.text;
    for (const QString &what : c.told) {
        const QString text = NotFollowed + what;
        EXPECT_TRUE(std::any_of(shown.cbegin(), shown.cend(),
                                [&](const QString &box) {
                                    return box.startsWith(c.firstLine) && box.contains(text) && box.contains(place);
                                }))
            << text.toStdString() << "\nshown:\n"
            << shown.join(u"\n---\n"_s).toStdString();
    }
    EXPECT_EQ(sink.jobs().size(), c.printed) << "nothing printed from a file that was not written";
}

// clang-format off
const LinkCase Cases[] = {
    {"AgencyFileAtTheMenu", u"OTHER/LASTAGBR.ini"_s, &LinkedFiles::menuLoadAndLeave, {},
     {u"読み込んでいません。"_s, u"書き込んでいません。"_s}},
    {"ValueWorkbooksFile", u"OTHER/PLENORAINFO.ini"_s, &LinkedFiles::valueWorkbookHandOver, {}},
    {"SettingsFile", u"OTHER/PlenoraSetupINIFile.ini"_s, &LinkedFiles::settingsSaved, u"設定に失敗しました。\n"_s},
    {"Illustration", u"OTHER/設計書.xlsx"_s, [](LinkedFiles &f) { f.reportPrinted(false); },
     u"帳票の出力に失敗しました。\n"_s},
    {"CommissionEstimate", u"OTHER/手数料試算書.xlsx"_s, [](LinkedFiles &f) { f.reportPrinted(true); },
     u"帳票の出力に失敗しました。\n"_s, {u"書き込んでいません。"_s}, 1},
    {"IllustrationCopy", u"copies/写し.xlsx"_s, &LinkedFiles::reportCopied, u"帳票の出力に失敗しました。\n"_s},
    {"Application", u"OTHER/申込書.xlsx"_s, [](LinkedFiles &f) { f.applicationOutput(false); },
     u"帳票の出力に失敗しました。\n"_s},
    {"ApplicationCopy", u"copies/写し.xlsx"_s, [](LinkedFiles &f) { f.applicationOutput(true); },
     u"帳票の出力に失敗しました。\n"_s},
    {"HandlingReport", u"OTHER/取扱者報告書.xlsx"_s, &LinkedFiles::handlingReportPrinted,
     u"取扱者報告書の出力に失敗しました。\n"_s},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(MainProgram, LinkedFiles, testing::ValuesIn(Cases),
                         [](const auto &info) { return std::string(info.param.name); });

} // namespace
