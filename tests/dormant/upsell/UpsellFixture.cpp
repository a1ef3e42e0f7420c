/*
 * Gives each test its own copy of a demo installation, so that changes made by one test don't
 * reach the next. The first call of templateRoot builds a shared template folder; SetUp copies it
 * into the fixture's temporary folder, then points the settings, session, clock and table links at
 * that copy. TearDown puts the session and settings back. The remaining helpers run on the
 * database that SetUp leaves open.
 */
#include "tests/dormant/upsell/UpsellFixture.h"

#include "dormant/upsell/demo/UpsellDemo.h"

#include "install/builder/InstallationBuilder.h"
#include "shell/Session.h"

#include "shell/CLS_SYSTEM.h"

#include "platform/db/Recordset.h"
#include "platform/settings/Settings.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>

#include <stdexcept>

using platform::settings::Settings;

namespace {

// The installation with the demo upsell folder, built once per test program
// (building it keys and syncs some twenty files); each test works on a copy.
const QString &templateRoot()
{
    static QTemporaryDir dir;
    // A throw in the lambda leaves the static uninitialised, so the next test's call tries the
    // build again.
    static const bool built = [] {
        if (!dir.isValid())
            throw std::runtime_error("no temporary folder");
        install::makeMinimalInstallation(dir.path());
        plenora::writeUpsellDemo(dir.filePath(QStringLiteral("OTHER/Upsell")), UpsellFixture::UpsellPassword,
                                 UpsellFixture::Today);
        return true;
    }();
    (void)built;
    static const QString path = dir.path();
    return path;
}

void copyTree(const QString &from, const QString &to)
{
    QDirIterator it(from, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString source = it.next();
        // The remainder keeps its leading slash: from "/tmp/a", the source "/tmp/a/OTHER/x"
        // becomes to + "/OTHER/x". QFile::copy doesn't overwrite, so the target tree must not hold
        // these files yet.
        const QString target = to + source.mid(from.size());
        if (it.fileInfo().isDir())
            QDir().mkpath(target);
        else if (!QFile::copy(source, target))
            throw std::runtime_error("cannot copy the test installation");
    }
}

} // namespace

void UpsellFixture::SetUp()
{
    ASSERT_TRUE(m_dir.isValid());
    QProcessEnvironment env;
    env.insert(QStringLiteral("PLENORA_UPSELL_MDB_PASSWORD"), UpsellPassword);
    // Must precede openUpsellDatabase, which reads the password from the current settings. The
    // environment is a local object, so the process's own variables stay untouched.
    Settings::setCurrent(Settings::loadFile(m_dir.filePath(QStringLiteral("no-secrets.ini")), env));
    copyTree(templateRoot(), m_dir.path());
    plenora::resetSession();
    plenora::session().folders = plenora::InstallFolders::fromRoot(m_dir.path());
    // The copied path rows and links still name the first installation.
    ASSERT_TRUE(plenora::CLS_SYSTEM().ZOVFunc_SetFilePath());
    m_clockSeam = std::make_unique<platform::ui::ScopedSeam<platform::ui::Clock>>(m_clock);
    db.emplace(plenora::openUpsellDatabase());
    const platform::db::Recordset links =
        db->openRecordset(QStringLiteral("SELECT Name, FilePath, SourceTable, Password FROM plenora_links"));
    // Swaps the template's root for this test's: "/tmp/a/OTHER/x" becomes m_dir + "/OTHER/x". This
    // relies on each FilePath starting with the template root.
    for (platform::db::Recordset rs = links; !rs.eof(); rs.moveNext())
        db->setLink(rs.field(0).toString(), m_dir.path() + rs.field(1).toString().mid(templateRoot().size()),
                    rs.field(2).toString(), rs.field(3).toString());
}

void UpsellFixture::TearDown()
{
    db.reset();
    m_clockSeam.reset();
    plenora::resetSession();
    Settings::setCurrent(Settings::defaults());
}

QString UpsellFixture::upsellFolder() const { return m_dir.filePath(QStringLiteral("OTHER/Upsell")); }

void UpsellFixture::linkDemoDataSet()
{
    // A failed ASSERT returns from this helper only; the calling test goes on.
    ASSERT_TRUE(upsell.ZOVFunc_ChangeLinkDir(*db, plenora::DemoDataSetName, QDateTime(Today, QTime(10, 0)),
                                             plenora::DemoStartPassword));
}

qint32 UpsellFixture::buildList(qint32 pageSize)
{
    qint32 rows = -1, pages = -1;
    // EXPECT rather than ASSERT, since ASSERT can't be used in a function that returns a value.
    EXPECT_TRUE(upsell.ZOVFunc_SetWorkTableDataSet(*db, pageSize, rows, pages));
    return rows;
}

QStringList UpsellFixture::listColumn(const QString &column)
{
    QStringList values;
    // The column goes into the SQL text unquoted.
    platform::db::Recordset rs =
        db->openRecordset(QStringLiteral("SELECT ") + column + QStringLiteral(" FROM W0001 ORDER BY W0001_ID"));
    for (; !rs.eof(); rs.moveNext())
        values.append(rs.field(0).toString());
    return values;
}
