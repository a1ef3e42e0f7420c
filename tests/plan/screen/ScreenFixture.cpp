/*
 * Sets up and tears down the surroundings of the coverage screen, and writes the product rows the
 * screen reads. The constructor resets the shared globals, registers the path of LASTAGBR.ini in
 * the system database and writes a default file. The add methods then insert into two places: the
 * product list of a group, and the product's own tables, addressed by its code. Products, and any
 * change to LASTAGBR.ini, have to be in place before open(), which shows the screen and waits for
 * it. The destructor removes the screen before the members it relies on go away.
 */
#include "ScreenFixture.h"

#include "plan/screen/HosyouGlobals.h"

#include "shell/Session.h"

#include "platform/db/Database.h"
#include "platform/settings/Settings.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/Forms.h"

#include <QDir>
#include <QFile>
#include <QTest>

#include <stdexcept>

using platform::db::Database;

namespace {

// Any group other than "1" lands in the second list, so a mistyped group is not reported here.
QString productListCategory(const QString &group)
{
    return group == QLatin1String("1") ? QStringLiteral("Tansu1st") : QStringLiteral("Tansu3rd");
}

} // namespace

// Members are built in the order of their declaration, so each guard is created after the clock or
// message box it installs, and is destroyed before it.
ScreenFixture::ScreenFixture()
    : m_clock(QDate(2026, 6, 15))
    , m_clockGuard(m_clock)
    , m_messageGuard(m_messages)
{
    // The globals outlive a single test, so values left by an earlier one are cleared before the
    // screen can read them.
    plenora::resetHosyouGlobals();
    // Opening a file for writing does not create its folder, so the folder has to exist before
    // writeLastAgBr runs below.
    QDir().mkpath(otherDir());
    Database system = Database::open(plenora::session().folders.g_SystemDir + QStringLiteral("/System.mdb"),
                                     platform::settings::Settings::current().systemMdbPassword());
    // The registered path must stay the same as the one writeLastAgBr and removeLastAgBr build, or
    // a test would change a file other than the one registered.
    system.execute(QStringLiteral("INSERT INTO T_FILEDIR (Category, FileDir) VALUES ('IniFile', ?)"),
                   {otherDir() + QStringLiteral("/LASTAGBR.ini")});
    writeLastAgBr({QStringLiteral("SOSASHA  :demo"), QStringLiteral("CHANEL   :AG")});
}

ScreenFixture::~ScreenFixture()
{
    // The destructor body runs before the members are destroyed, so the screen closes while the
    // fixed clock and scripted message box are still installed. The globals are reset afterwards,
    // which also clears what the closing screen leaves in them.
    platform::ui::Forms::destroyAll();
    plenora::resetHosyouGlobals();
}

QString ScreenFixture::otherDir() const { return plenora::session().folders.g_OtherDir; }

void ScreenFixture::writeLastAgBr(const QStringList &lines)
{
    // Truncating drops the earlier lines. An empty list therefore leaves an empty file, which is a
    // different case from a removed one.
    QFile file(otherDir() + QStringLiteral("/LASTAGBR.ini"));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        throw std::runtime_error("cannot write LASTAGBR.ini");
    for (const QString &line : lines)
        file.write(line.toUtf8() + "\r\n");
}

void ScreenFixture::removeLastAgBr() { QFile::remove(otherDir() + QStringLiteral("/LASTAGBR.ini")); }

void ScreenFixture::addMainProduct(const QString &group, const QString &code, const QString &name, int order, int unit)
{
    // ShutokuKubun '1' with an empty ShuShohinCode marks a main product; addRider writes '2' and
    // the main product's code instead.
    m_plan.execute(productListCategory(group),
                   QStringLiteral("INSERT INTO T_Hyoji (ShohinMeisho, ShohinCode, ShutokuKubun, ShuShohinCode, "
                                  "HyojiJyun, AG, Set1) VALUES (?, ?, '1', '', ?, 1, 1)"),
                   {name, code, order});
    // Comes before the next insert, which addresses the product's own tables by this code.
    m_plan.addProduct(code);
    // The unit is stored times 10000: 1 becomes 10,000 and 10000 becomes 100,000,000. It is
    // widened to qint64 first, because an int product would overflow for units above 214,748.
    m_plan.execute(QStringLiteral("ShohinJyoho"),
                   QStringLiteral("INSERT INTO T_HyojiHokenshurui (ShohinCode, Name_Hyoji, Name_Seishikimeisho, "
                                  "Hyoji_Tani, AG) VALUES (?, ?, ?, ?, 1)"),
                   {code, name, name, qint64(unit) * 10000}, code);
}

void ScreenFixture::addRider(const QString &group, const QString &mainCode, const QString &code, const QString &name,
                             int order, int unit)
{
    m_plan.execute(productListCategory(group),
                   QStringLiteral("INSERT INTO T_Hyoji (ShohinMeisho, ShohinCode, ShutokuKubun, ShuShohinCode, "
                                  "HyojiJyun, AG, Set1) VALUES (?, ?, '2', ?, ?, 1, 1)"),
                   {name, code, mainCode, order});
    // One rider may be listed under several main products. The list row is added on every call,
    // but the rider's own database just once, so the name and unit of the first call stay in its
    // display row.
    if (!QFile::exists(plenora::session().folders.g_RateDir + u'/' + code + QStringLiteral(".mdb"))) {
        m_plan.addProduct(code);
        m_plan.execute(QStringLiteral("ShohinJyoho"),
                       QStringLiteral("INSERT INTO T_HyojiHokenshurui (ShohinCode, Name_Hyoji, "
                                      "Name_Seishikimeisho, Hyoji_Tani, AG) VALUES (?, ?, ?, ?, 1)"),
                       {code, name, name, qint64(unit) * 10000}, code);
    }
}

void ScreenFixture::addKata(const QString &code, const QString &kataCode, const QString &name, int order)
{
    m_plan.execute(QStringLiteral("ShohinJyoho"),
                   QStringLiteral("INSERT INTO T_HyojiKata (ShohinCode, KataCode, Name_Hyoji, Hyojijyun, AG) "
                                  "VALUES (?, ?, ?, ?, 1)"),
                   {code, kataCode, name, order}, code);
}

void ScreenFixture::addMainTerms(const QString &code, const QString &kataCode, const QString &hoki, const QString &hara,
                                 int order)
{
    // Main terms share the table of the rider terms; the four empty strings leave the
    // main-contract columns without a condition.
    addRiderTerms(QString(), QString(), QString(), QString(), code, kataCode, hoki, hara, order);
}

void ScreenFixture::addRiderTerms(const QString &mainCode, const QString &mainKata, const QString &mainHoki,
                                  const QString &mainHara, const QString &code, const QString &kataCode,
                                  const QString &hoki, const QString &hara, int order)
{
    m_plan.execute(QStringLiteral("ShohinJyoho"),
                   QStringLiteral("INSERT INTO T_NaikiHokenkikan (Shu_ShohinCode, Shu_KataCode, Shu_Hokenkikan, "
                                  "Shu_Haraikomikikan, ShohinCode, KataCode, Hokenkikan, Haraikomikikan, "
                                  "Hyojijyun, AG) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, 1)"),
                   {mainCode, mainKata, mainHoki, mainHara, code, kataCode, hoki, hara, order}, code);
}

plenora::frmHosyou &ScreenFixture::screen() { return platform::ui::Forms::instance<plenora::frmHosyou>(); }

plenora::frmHosyou &ScreenFixture::open()
{
    plenora::frmHosyou &form = screen();
    form.showModeless();
    // Focus and key presses need an active window, so a test that went on without one would fail
    // later in a less obvious place. The exception ends it here.
    if (!QTest::qWaitForWindowActive(&form))
        throw std::runtime_error("the coverage screen did not become active");
    return form;
}

// Keeps the order of the box and its duplicates, so a comparison also notices a list that was
// filled twice. The box must not be null.
QStringList entriesOf(const platform::ui::ComboBox *box)
{
    QStringList out;
    for (int i = 0; i < box->listCount(); ++i)
        out.append(box->list(i));
    return out;
}
