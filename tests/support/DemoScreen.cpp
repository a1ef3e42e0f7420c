/*
 * Gives each test a private copy of the demo installation, then drives the coverage screen on it
 * with mouse and key events. SetUp copies the tree, points the session at the copy and puts the
 * doubles in place; TearDown undoes this from the forms outwards. In between, a test opens the
 * screen, enters a customer and design rows, presses F8 and reads the labels. The database helpers
 * find their files through the same session, so they work only between SetUp and TearDown. Helpers
 * that return a value throw on failure, since gtest's ASSERT macros need a void function.
 */
#include "tests/support/DemoScreen.h"

#include "plan/screen/HosyouGlobals.h"
#include "shell/CLS_SYSTEM.h"
#include "shell/Session.h"

#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/Forms.h"
#include "platform/ui/TextBox.h"

#include <QApplication>
#include <QCloseEvent>
#include <QSpontaneKeyEvent>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include <algorithm>
#include <cmath>
#include <optional>
#include <stdexcept>

using platform::text::Money;
using platform::ui::ScopedSeam;

namespace {

// Stops at the first failure and leaves what was copied so far. The folder `to` must already
// exist, because only entries below `from` are created.
bool copyTree(const QString &from, const QString &to)
{
    // A folder is listed before its contents, so mkpath has run by the time its files are copied.
    QDirIterator it(from, QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString source = it.next();
        // The cut keeps the leading slash: with `from` "/a/demo", the entry "/a/demo/MDB/System"
        // becomes `to` + "/MDB/System".
        const QString target = to + source.mid(from.size());
        if (it.fileInfo().isDir()) {
            if (!QDir().mkpath(target))
                return false;
        } else if (!QFile::copy(source, target)) {
            return false;
        }
    }
    return true;
}

// The demo installation, templates included, is built once per build tree
// when the tests are built (tests/support/build_demo_installation) and copied
// for each test.
QString demoInstallation()
{
    const QString demo = QStringLiteral(PLENORA_TEST_DEMO_DIR);
    if (!QFileInfo::exists(demo + QStringLiteral("/MDB/System/System.mdb")))
        throw std::runtime_error("the tests' demo installation is not built: " + demo.toStdString());
    return demo;
}

} // namespace

void DemoScreen::SetUp()
{
    ASSERT_TRUE(m_dir.isValid());
    ASSERT_TRUE(copyTree(demoInstallation(), m_dir.path()));
    plenora::resetSession();
    plenora::session().folders = plenora::InstallFolders::fromRoot(m_dir.path());
    // The path rows follow the copy, as at every start of the program.
    ASSERT_TRUE(plenora::CLS_SYSTEM().ZOVFunc_SetFilePath());
    plenora::resetHosyouGlobals();
    m_messageSeam = std::make_unique<ScopedSeam<platform::ui::MessageBox>>(messages);
    m_clockSeam = std::make_unique<ScopedSeam<platform::ui::Clock>>(clock);
    m_launcherSeam = std::make_unique<ScopedSeam<platform::ui::ProcessLauncher>>(launcher);
    m_windowSeam = std::make_unique<ScopedSeam<platform::ui::WindowFinder>>(windows);
    m_shellSeam = std::make_unique<ScopedSeam<platform::ui::ShellOpen>>(shell);
}

// Also runs when an ASSERT ended SetUp early; resetting a seam pointer that is still empty does
// nothing.
void DemoScreen::TearDown()
{
    // The forms go first, while the doubles are still in place, so whatever a form asks for as it
    // closes still reaches them.
    platform::ui::Forms::destroyAll();
    plenora::resetHosyouGlobals();
    m_shellSeam.reset();
    m_windowSeam.reset();
    m_launcherSeam.reset();
    m_clockSeam.reset();
    m_messageSeam.reset();
    plenora::resetSession();
}

plenora::frmHosyou &DemoScreen::screen() { return platform::ui::Forms::instance<plenora::frmHosyou>(); }

plenora::frmHosyou &DemoScreen::open()
{
    plenora::frmHosyou &form = screen();
    form.showModeless();
    if (!QTest::qWaitForWindowActive(&form))
        throw std::runtime_error("the coverage screen did not become active");
    return form;
}

void choose(platform::ui::ComboBox *list, const QString &text)
{
    // The ASSERT returns from this function only; the caller carries on with the list unchanged.
    ASSERT_NE(list->findText(text), -1) << list->objectName().toStdString() << " does not offer " << text.toStdString();
    list->setText(text);
}

void typeInto(platform::ui::TextBox *box, const QString &text)
{
    QTest::mouseClick(box, Qt::LeftButton);
    // With everything selected, the first character typed replaces the old content. An empty
    // `text` sends no character, so the old content stays.
    box->selectAll();
    // Key events carry the characters; a Japanese text arrives as the input
    // method hands it over.
    for (const QChar c : text) {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
        QApplication::sendEvent(box, &press);
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QString(c));
        QApplication::sendEvent(box, &release);
    }
    QTest::keyClick(box, Qt::Key_Tab);
}

void DemoScreen::enterCustomer(const QString &era, const QString &year)
{
    plenora::frmHosyou &s = screen();
    typeInto(s.controls().txtOkyakuName, QStringLiteral("山田太郎"));
    choose(s.controls().cbYear, era);
    typeInto(s.controls().txtYear, year);
    typeInto(s.controls().txtMonth, QStringLiteral("1"));
    typeInto(s.controls().txtDay, QStringLiteral("1"));
}

void DemoScreen::enterDesign(const QList<DesignRow> &rows)
{
    plenora::frmHosyou &s = screen();
    for (int row = 0; row < rows.size(); ++row) {
        const DesignRow &r = rows.at(row);
        choose(s.controls().cbHokenSyu(row), r.product);
        // Each list is read only after the choices before it. One that already shows the wanted
        // text is left alone, so its reaction does not run again.
        if (s.controls().cbKei(row)->text() != r.kata)
            choose(s.controls().cbKei(row), r.kata);
        if (s.controls().cbHokenTerm(row)->text() != r.hokenTerm)
            choose(s.controls().cbHokenTerm(row), r.hokenTerm);
        if (s.controls().cbHaraiTerm(row)->text() != r.haraiTerm)
            choose(s.controls().cbHaraiTerm(row), r.haraiTerm);
        // An empty sum leaves the row's amount as the screen has it.
        if (!r.sum.isEmpty())
            typeInto(s.controls().txtHokenSum(row), r.sum);
    }
}

void DemoScreen::pressF8()
{
    QWidget *focus = QApplication::focusWidget();
    QTest::keyClick(focus ? focus : &screen(), Qt::Key_F8);
}

void DemoScreen::clickCloseBox(QWidget *window)
{
    QCloseEvent close;
    // Marks the event as coming from the window system. It then goes through notify, because
    // sendEvent would clear that mark. The window must have been shown, or it has no window
    // handle.
    QSpontaneKeyEvent::setSpontaneous(&close);
    qApp->notify(window->windowHandle(), &close);
}

void DemoScreen::click(QWidget *button) { QTest::mouseClick(button, Qt::LeftButton); }

QList<QVariantList> DemoScreen::workRows(const QString &sql, const QVariantList &params)
{
    std::optional<platform::db::Database> db;
    if (!plenora::CLS_SYSTEM().ZOVFunc_SetDatabase(db, QStringLiteral("WorkTable"), QString()))
        throw std::runtime_error("no work tables");
    QList<QVariantList> out;
    // The recordset lives inside the loop and is gone before `db` closes. A query without rows
    // gives an empty list.
    for (auto rs = db->openRecordset(sql, params); !rs.eof(); rs.moveNext()) {
        QVariantList row;
        for (int i = 0; i < rs.fieldCount(); ++i)
            row << rs.field(i);
        out << row;
    }
    return out;
}

void DemoScreen::executeOnRates(const QString &code, const QString &sql, const QVariantList &params)
{
    std::optional<platform::db::Database> db;
    if (!plenora::CLS_SYSTEM().ZOVFunc_SetDatabase(db, QStringLiteral("ShohinJyoho"), code))
        throw std::runtime_error("no rate database");
    db->execute(sql, params);
}

Money DemoScreen::premiumFromRates(const QString &code, const QString &kataCode, int hokenYears, int haraiYears,
                                   int age, qint64 sumYen, qint64 mainSumYen)
{
    std::optional<platform::db::Database> db;
    if (!plenora::CLS_SYSTEM().ZOVFunc_SetDatabase(db, QStringLiteral("ShohinJyoho"), code))
        throw std::runtime_error("no rate database");
    // A rider banded together with the main contract takes its band from both sums.
    auto flags = db->openRecordset(
        QStringLiteral("SELECT KogawariShuGassan FROM T_HyojiHokenshurui WHERE ShohinCode = ?"), {code});
    // A product without a row here counts as not banded together.
    const bool withMain = !flags.eof() && flags.field(0).toInt() != 0;
    // This sum only selects the band. For a rider of 5,000,000 with a main sum of 10,000,000 the
    // band is that of 15,000,000, yet the premium is still worked out on 5,000,000.
    const Money sum = Money::fromInteger(withMain ? sumYen + mainSumYen : sumYen);
    auto band = db->openRecordset(
        QStringLiteral("SELECT PritsuyouKataCode, Ritsutani FROM CMSTM0031 WHERE ShouhinCode = ? AND KataCode = ? "
                       "AND RyouritsuTokuyakuCode = '0' AND KowariHanteiSMin <= ? AND ? <= KowariHanteiSMax"),
        {code, kataCode, QVariant::fromValue(sum), QVariant::fromValue(sum)});
    if (band.eof())
        throw std::runtime_error("no size band");
    const QString rateKata = band.field(0).toString();
    const int ritsutani = band.field(1).toInt();
    auto rate =
        db->openRecordset(QStringLiteral("SELECT M_DantaiBTsukiBaraiPritsu FROM CMSTM0005 WHERE ShouhinCode = ? "
                                         "AND PritsuyouKataCode = ? AND RyouritsuTokuyakuCode = '0' AND HokenKikan = ? "
                                         "AND HaraikomiKikan = ? AND HihokenshaNenrei = ?"),
                          {code, rateKata, hokenYears, haraiYears, age});
    // An invalid value would convert to 0 and pass for a premium of nothing, so it is refused like
    // a missing row.
    if (rate.eof() || !rate.field(0).isValid())
        throw std::runtime_error("no rate");
    // With a rate of 3.21, a Ritsutani of 4 and a sum of 1,230,000: 3.21 / 10,000 * 1,230,000 =
    // 394.83, which the next line rounds to 395.
    const double premium = rate.field(0).toDouble() / std::pow(10.0, ritsutani) * double(sumYen);
    return Money::fromInteger(qint64(std::floor(premium + 0.5)));
}

QStringList DemoScreen::premiumLabels()
{
    plenora::frmHosyou &s = screen();
    QStringList out;
    // Row i sits at index i, so the three totals start at index RowCount.
    for (int i = 0; i < plenora::frmHosyou::RowCount; ++i)
        out << s.controls().lbKingaku(i)->text();
    out << s.controls().lbSyokaiSum->text() << s.controls().lbMaeSum->text() << s.controls().lbHokenSum->text();
    return out;
}
