/*
 * Puts a test in front of the report selection dialog, with a priced design on the coverage screen
 * and an installation the test may alter. SetUp brings in the built templates, keeps the bytes of
 * LASTAGBR.ini and registers the dialog. A test then calls price(), optionally switches the COM
 * mode, and passes its checks to withDialog(), which opens the dialog by a real click. The calls
 * need that order, because withDialog() works on the screen that price() filled. writeLastAgBr()
 * rebuilds the file from the kept bytes, so repeated calls do not pile up lines.
 */
#include "tests/reports/selection/SelectionFixture.h"

#include "plan/design/HosyouForms.h"

#include "shell/CLS_SYSTEM.h"
#include "shell/frmMain.h"

#include "platform/settings/Settings.h"
#include "platform/ui/Forms.h"
#include "platform/ui/TextBox.h"

#include <QLabel>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QTest>
#include <QTimer>

using namespace Qt::StringLiterals;
using platform::ui::Forms;

void SelectionFixture::SetUp()
{
    DemoScreen::SetUp();
    const QString source = QStringLiteral(PLENORA_BIN_DIR) + u"/TEMPLATE"_s;
    for (const QString &name : QDir(source).entryList(QDir::Files)) {
        // QFile::copy() does not overwrite, so a template of the same name has to go first.
        QFile::remove(root() + u"/TEMPLATE/"_s + name);
        ASSERT_TRUE(QFile::copy(source + u'/' + name, root() + u"/TEMPLATE/"_s + name));
    }
    QString lastAgBr;
    ASSERT_TRUE(plenora::CLS_SYSTEM().ZOVFunc_GetFilePath(u"IniFile"_s, lastAgBr));
    QFile installed(lastAgBr);
    ASSERT_TRUE(installed.open(QIODevice::ReadOnly));
    m_lastAgBr = installed.readAll();
    plenora::registerReportSelection();
}

void SelectionFixture::TearDown()
{
    // The forms go while the base fixture is still set up; its TearDown comes last.
    Forms::destroyAll();
    plenora::HosyouForms::registerForm(u"frmHosyou_PrintCtrl"_s, {});
    DemoScreen::TearDown();
}

void SelectionFixture::price(const QString &zokugara, const QList<DesignRow> &rows)
{
    plenora::frmHosyou &s = open();
    enterCustomer(u"平成"_s, u"8"_s);
    choose(s.controls().cbZokugara, zokugara);
    if (zokugara != u"本人") {
        typeInto(s.controls().txtName, u"山田花子"_s);
        typeInto(s.controls().txtNameKana, u"ﾔﾏﾀﾞﾊﾅｺ"_s);
    }
    enterDesign(rows);
    // Cleared so that the message quoted by a failing check below comes from F8 and not from the
    // typing before it.
    messages.clear();
    pressF8();
    // A notice about a small premium may come; the design must be priced.
    EXPECT_NE(s.controls().lbHokenSum->text(), u"0"_s) << (messages.count() ? messages.last().text.toStdString() : "");
    messages.clear();
}

void SelectionFixture::withDialog(const std::function<void(plenora::frmHosyou_PrintCtrl &)> &act)
{
    bool seen = false;
    // The click below returns only when the dialog has closed, so the work is queued first and
    // runs from the event loop while the dialog is open. The captured locals are still alive then
    // for the same reason.
    QTimer::singleShot(0, [&] {
        auto &dialog = Forms::instance<plenora::frmHosyou_PrintCtrl>();
        // The set-up runs when the dialog becomes the active window.
        if (!QTest::qWaitFor([&] { return QApplication::activeWindow() == &dialog; }))
            ADD_FAILURE() << "the report selection did not become active";
        seen = true;
        act(dialog);
        if (dialog.isLoaded())
            dialog.unload();
    });
    click(screen().controls().btnListMake);
    ASSERT_TRUE(seen) << (messages.count() ? messages.last().text.toStdString() : std::string("no dialog"));
}

void SelectionFixture::writeLastAgBr(const QStringList &lines)
{
    QString path;
    ASSERT_TRUE(plenora::CLS_SYSTEM().ZOVFunc_GetFilePath(u"IniFile"_s, path));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    // The installation's lines (agency, operator …) stay; the COM-mode lines are the test's.
    for (const QByteArray &line : m_lastAgBr.split('\n')) {
        // Splitting at LF leaves the CR on each piece, so adding LF restores the CR LF ending. The
        // empty piece after the last LF is dropped.
        if (!line.trimmed().isEmpty() && !line.startsWith("COMMODE"))
            file.write(line + '\n');
    }
    for (const QString &line : lines)
        file.write((line + u"\r\n"_s).toUtf8());
}

void SelectionFixture::setMenuComMode(bool on)
{
    auto &menu = Forms::instance<plenora::frmMain>();
    // The menu takes the installation from its program folder.
    menu.setProgramFolder(root());
    menu.load();
    menu.controls().txt_SosashaPassword->setText(on ? platform::settings::Settings::current().comModeAccessCode()
                                                    : u"PELMUG"_s);
}

void tick(QWidget *box)
{
    // A check box answers a click on its indicator or caption.
    QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(6, box->height() / 2));
}

QList<DesignRow> SelectionFixture::wholeLife()
{
    return {{u"終身保険"_s, u"基本型"_s, u"終身"_s, u"60歳"_s, u"1000"_s}};
}

QList<DesignRow> SelectionFixture::thirdSector()
{
    return {{u"終身医療(09)(CV有) <ルミエルプラス>"_s, u"120日型"_s, u"終身"_s, u"60歳"_s, u"10000"_s}};
}

QList<DesignRow> SelectionFixture::tf1()
{
    return {{u"無解約払いもどし金型定期保険<ﾌｫﾙﾃ>"_s, u"基本型"_s, u"60歳"_s, u"60歳"_s, u"3000"_s}};
}

void SelectionFixture::companyDesignInComMode()
{
    price(u"法人"_s, wholeLife());
    setMenuComMode(true);
    writeLastAgBr({u"COMMODE  :TRUE"_s});
}
