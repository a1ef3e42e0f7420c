#include "platform/excel/Application.h"
#include "platform/excel/ExcelError.h"
#include "platform/excel/OfficeProcess.h"
#include "platform/excel/OfficeProfile.h"
#include "platform/excel/PrintFolder.h"
#include "platform/excel/ServiceSlot.h"
#include "platform/excel/SpreadsheetProgram.h"
#include "platform/excel/SpreadsheetService.h"
#include "platform/excel/Workbook.h"
#include "platform/excel/Worksheet.h"
#include "platform/excel/testing/FakeRenderer.h"
#include "platform/print/PrintSink.h"
#include "platform/print/PrintWait.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTemporaryFile>
#include <QThread>

#include <gtest/gtest.h>

#include <csignal>
#include <functional>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>

using namespace platform::excel;
namespace print = platform::print;

namespace {

// Takes the jobs and keeps the text of each PDF.
class TextSink final : public print::PrintSink
{
public:
    QStringList texts;
    void print(const print::PrintJob &job) override
    {
        QProcess p;
        p.start(QStringLiteral("pdftotext"), {job.pdfPath, QStringLiteral("-")});
        p.waitForFinished(60000);
        texts << QString::fromUtf8(p.readAllStandardOutput());
    }
};

class StoppingWait final : public print::PrintWait
{
public:
    void begin(const QString &) override {}
    bool pass(int) override { return false; }
    void end() override {}
};

// The processes of a process group, by their ids ("/proc/<pid>/stat" field 5),
// zombies left out.
QList<qint64> groupMembers(qint64 group)
{
    QList<qint64> members;
    if (group <= 0)
        return members;
    for (const QString &name : QDir(QStringLiteral("/proc")).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile stat(QStringLiteral("/proc/%1/stat").arg(name));
        if (!stat.open(QIODevice::ReadOnly))
            continue;
        const QByteArray line = stat.readAll();
        const QList<QByteArray> fields = line.mid(line.lastIndexOf(')') + 2).split(' ');
        if (fields.size() > 2 && fields[2].toLongLong() == group && fields[0] != "Z")
            members << name.toLongLong();
    }
    return members;
}

bool groupEnds(qint64 group)
{
    QDeadlineTimer deadline(5000);
    while (!groupMembers(group).isEmpty()) {
        if (deadline.hasExpired())
            return false;
        QThread::msleep(20);
    }
    return true;
}

// LibreOffice's temporary folders ("lu*.tmp") in a folder.
QStringList officeTemporaries(const QString &folder)
{
    return QDir(folder).entryList({QStringLiteral("lu*.tmp")}, QDir::Dirs | QDir::Hidden);
}

// The UNO pipe a process of the group was told to listen on (its command line
// shows it), or an empty text.
QString servicePipeName(qint64 group)
{
    for (const qint64 pid : groupMembers(group)) {
        QFile cmdline(QStringLiteral("/proc/%1/cmdline").arg(pid));
        if (cmdline.open(QIODevice::ReadOnly)) {
            const QByteArray line = cmdline.readAll();
            if (const qsizetype at = line.indexOf("--accept=pipe,name="); at >= 0)
                return QString::fromUtf8(line.mid(at + 19, line.indexOf(';', at) - at - 19));
        }
    }
    return {};
}

// The pipes the slot's lock file records.
QStringList recordedPipes(const QString &office)
{
    QFile lock(office + QStringLiteral("/slot-0.lock"));
    QStringList pipes;
    if (lock.open(QIODevice::ReadOnly)) {
        for (const QByteArray &line : lock.readAll().split('\n'))
            if (line.startsWith("pipe "))
                pipes << QString::fromUtf8(line.mid(5));
    }
    return pipes;
}

// A socket of this account at `path`.
bool ownSocket(const QString &path)
{
    struct stat st
    {
    };
    return ::lstat(QFile::encodeName(path).constData(), &st) == 0 && S_ISSOCK(st.st_mode) && st.st_uid == ::geteuid();
}

// Whether this machine lets an account make a user and mount namespace of its
// own (a container may refuse it): then every LibreOffice gets a /tmp of its own.
bool userNamespacesWork()
{
    static const bool work =
        QProcess::execute(QStringLiteral("unshare"),
                          {QStringLiteral("--map-current-user"), QStringLiteral("--mount"), QStringLiteral("true")})
        == 0;
    return work;
}

bool officeInstalled()
{
    return !QStandardPaths::findExecutable(QStringLiteral("soffice")).isEmpty()
           && QFileInfo(QStringLiteral("/usr/bin/python3")).isExecutable()
           && QProcess::execute(QStringLiteral("/usr/bin/python3"),
                                {QStringLiteral("-c"), QStringLiteral("import uno")})
                  == 0;
}

// A throw-away local account, made for the test and removed after it (the
// test runs as root), that runs a script of the test's.
class SecondAccount
{
public:
    SecondAccount()
        : m_name(QStringLiteral("plenora-t%1").arg(::getpid()))
    {
        if (::geteuid() != 0) {
            m_why = QStringLiteral("a second account needs the test to run as root");
            return;
        }
        if (QStandardPaths::findExecutable(QStringLiteral("useradd")).isEmpty()
            || QStandardPaths::findExecutable(QStringLiteral("runuser")).isEmpty()) {
            m_why = QStringLiteral("useradd or runuser is not installed");
            return;
        }
        if (QProcess::execute(QStringLiteral("useradd"),
                              {QStringLiteral("--system"), QStringLiteral("--no-create-home"),
                               QStringLiteral("--shell"), QStringLiteral("/usr/sbin/nologin"), m_name})
            != 0) {
            m_why = QStringLiteral("useradd failed");
            return;
        }
        m_made = true;
    }
    ~SecondAccount()
    {
        if (m_made)
            QProcess::execute(QStringLiteral("userdel"), {m_name});
    }
    const QString &why() const { return m_why; }
    bool made() const { return m_made; }

    // Starts `script` (python, given on its input) as the account.
    void run(QProcess &process, const QString &script, const QStringList &arguments) const
    {
        process.setWorkingDirectory(QStringLiteral("/"));
        process.start(QStringLiteral("runuser"), QStringList{QStringLiteral("-u"), m_name, QStringLiteral("--"),
                                                             QStringLiteral("/usr/bin/python3"), QStringLiteral("-")}
                                                     + arguments);
        QFile source(script);
        if (process.waitForStarted() && source.open(QIODevice::ReadOnly))
            process.write(source.readAll());
        process.closeWriteChannel();
    }

private:
    QString m_name;
    QString m_why;
    bool m_made = false;
};

// A session's service in a cache folder of the test's own, with the temporary
// folder of the test's own, and a workbook of two sheets to print.
class Service : public ::testing::Test
{
protected:
    Service()
        : m_sink_guard(m_sink)
        , m_hadTmp(qEnvironmentVariableIsSet("TMPDIR"))
        , m_oldTmp(qgetenv("TMPDIR"))
    {
        qputenv("TMPDIR", QFile::encodeName(m_tmp.path()));
        SpreadsheetService::setFolder(m_cache.filePath(QStringLiteral("office")));
        m_app.setDisplayAlerts(false);
        Workbook &wb = m_app.Workbooks().Add();
        wb.Sheets(1).Range(QStringLiteral("A1")).setValue(QStringLiteral("SERVICE FIRST"));
        wb.Sheets(2).Range(QStringLiteral("A1")).setValue(QStringLiteral("SERVICE SECOND"));
        wb.Sheets(1).Select();
    }
    ~Service() override
    {
        SpreadsheetService::stop();
        SpreadsheetService::setFolder(QString());
        SpreadsheetProgram::setExecutable(QString());
        setRenderTimeoutMs(0);
        if (m_hadTmp)
            qputenv("TMPDIR", m_oldTmp);
        else
            qunsetenv("TMPDIR");
    }
    void SetUp() override
    {
        if (!officeInstalled())
            GTEST_SKIP() << "LibreOffice or python3-uno is not installed";
    }

    void print() { m_app.ActiveWorkbook().PrintOut(); }
    QString slot() const { return m_cache.filePath(QStringLiteral("office/slot-0")); }
    // The slot's profile, in its folder of a random name.
    QString slotProfile() const
    {
        const QStringList found = QDir(slot()).entryList({QStringLiteral("profile-*")}, QDir::Dirs);
        return found.size() == 1 ? slot() + u'/' + found[0] + QStringLiteral("/profile") : QString();
    }

    QTemporaryDir m_cache;
    QTemporaryDir m_tmp;
    TextSink m_sink;
    print::ScopedPrintSink m_sink_guard;
    bool m_hadTmp;
    QByteArray m_oldTmp;
    Application m_app;
};

} // namespace

TEST_F(Service, printsThroughOneLibreOfficeInAPrivateSeededProfileAndEndsWithTheSession)
{
    const platform::excel::testing::ScopedRenderTimeout busyMachine;
    SpreadsheetService::start();
    ASSERT_TRUE(SpreadsheetService::running());
    ASSERT_TRUE(SpreadsheetService::waitUntilReady(120000));
    const qint64 group = SpreadsheetService::processGroup();
    print();
    print();
    ASSERT_EQ(m_sink.texts.size(), 2);
    EXPECT_TRUE(m_sink.texts[0].contains(QStringLiteral("SERVICE FIRST")));
    EXPECT_FALSE(m_sink.texts[0].contains(QStringLiteral("SERVICE SECOND")));
    EXPECT_EQ(SpreadsheetService::processGroup(), group) << "both prints went to the same service";
    EXPECT_GE(groupMembers(group).size(), 2) << "the helper and LibreOffice";

    // Owner-only and seeded: LibreOffice found the product version it runs.
    const QString profile = slotProfile();
    ASSERT_FALSE(profile.isEmpty());
    for (const QString &folder : {m_cache.filePath(QStringLiteral("office")), slot(), profile})
        EXPECT_EQ(QFileInfo(folder).permissions().toInt() & 0x0077, 0) << qPrintable(folder);
    QFile settings(profile + QStringLiteral("/user/registrymodifications.xcu"));
    ASSERT_TRUE(settings.open(QIODevice::ReadOnly));
    EXPECT_TRUE(settings.readAll().contains("ooSetupLastVersion"));

    // LibreOffice's pipes: a random name, reachable by this account only, in
    // the slot's temporary folder, which is its /tmp: none of them in the shared one.
    const QString pipe = servicePipeName(group);
    ASSERT_TRUE(pipe.startsWith(QStringLiteral("plenora_")));
    EXPECT_GE(pipe.size(), 8 + 32);
    const QString shared = QStringLiteral("/tmp/OSL_PIPE_%1_").arg(::geteuid());
    const QString folder = userNamespacesWork() ? slot() + QStringLiteral("/tmp") : QStringLiteral("/tmp");
    struct stat st
    {
    };
    const QByteArray socket = QFile::encodeName(folder + QStringLiteral("/OSL_PIPE_%1_").arg(::geteuid()) + pipe);
    ASSERT_EQ(::stat(socket.constData(), &st), 0) << socket.constData();
    EXPECT_EQ(st.st_mode & 0077, 0u);
    EXPECT_EQ(st.st_uid, ::geteuid());
    const QStringList pipes = recordedPipes(m_cache.filePath(QStringLiteral("office")));
    ASSERT_EQ(pipes.size(), 2);
    for (const QString &recorded : pipes) {
        EXPECT_TRUE(recorded.startsWith(folder + u'/')) << qPrintable(recorded);
        if (userNamespacesWork())
            EXPECT_FALSE(QFileInfo::exists(QStringLiteral("/tmp/") + QFileInfo(recorded).fileName()));
    }
    if (userNamespacesWork()) {
        EXPECT_FALSE(QFileInfo::exists(shared + pipe));
        EXPECT_EQ(QFileInfo(slot() + QStringLiteral("/tmp")).permissions().toInt() & 0x0077, 0);
    }

    SpreadsheetService::stop();
    EXPECT_TRUE(groupEnds(group));
    EXPECT_FALSE(QFileInfo::exists(slot() + QStringLiteral("/tmp")));
    EXPECT_TRUE(officeTemporaries(m_tmp.path()).isEmpty());
}

// The program starts its service a while after its start; a print that comes
// first starts it at once, and does not wait for it: it takes the plain
// command while the service starts. The next print goes through the service.
TEST_F(Service, aPrintBeforeTheDelayedStartStartsTheServiceAndDoesNotWaitForIt)
{
    const platform::excel::testing::ScopedRenderTimeout busyMachine;
    SpreadsheetService::startAfter(600000);
    EXPECT_EQ(SpreadsheetService::processGroup(), 0);
    print();
    EXPECT_TRUE(SpreadsheetService::running());
    const qint64 group = SpreadsheetService::processGroup();
    EXPECT_GT(group, 0);
    EXPECT_EQ(m_sink.texts.size(), 1);
    ASSERT_TRUE(SpreadsheetService::waitUntilReady(120000));
    print();
    EXPECT_EQ(SpreadsheetService::processGroup(), group);
    ASSERT_EQ(m_sink.texts.size(), 2);
    EXPECT_TRUE(m_sink.texts[1].contains(QStringLiteral("SERVICE FIRST")));
}

// LibreOffice dying under the service: the print that finds it dead takes the
// plain command at once and the service starts once more; a second death
// leaves the session to the plain command, which still prints.
TEST_F(Service, aServiceThatDiedIsStartedOnceMoreThenThePlainCommandPrints)
{
    const platform::excel::testing::ScopedRenderTimeout busyMachine;
    SpreadsheetService::start();
    ASSERT_TRUE(SpreadsheetService::waitUntilReady(120000));
    print();
    for (int death = 1; death <= 2; ++death) {
        const qint64 group = SpreadsheetService::processGroup();
        ASSERT_GT(group, 0);
        ::kill(pid_t(-group), SIGKILL);
        ASSERT_TRUE(groupEnds(group));
        print();
        EXPECT_EQ(SpreadsheetService::running(), death == 1) << "after death " << death;
        if (death == 1) {
            ASSERT_TRUE(SpreadsheetService::waitUntilReady(120000));
        }
    }
    ASSERT_EQ(m_sink.texts.size(), 3);
    for (const QString &text : m_sink.texts)
        EXPECT_TRUE(text.contains(QStringLiteral("SERVICE FIRST")));
    EXPECT_TRUE(officeTemporaries(m_tmp.path()).isEmpty());
}

// A cancelled print ends the conversion and the LibreOffice doing it; the
// service is there again for the next print. Nothing is left in the
// temporary folder, of the service's print or of the plain command's.
TEST_F(Service, aCancelledPrintLeavesNothingBehindAndTheNextOnePrints)
{
    const platform::excel::testing::ScopedRenderTimeout busyMachine;
    SpreadsheetService::start();
    ASSERT_TRUE(SpreadsheetService::waitUntilReady(120000));
    print();
    const qint64 group = SpreadsheetService::processGroup();
    {
        StoppingWait stop;
        const print::ScopedPrintWait guard(stop);
        try {
            print();
            ADD_FAILURE() << "the print was not stopped";
        } catch (const ExcelError &e) {
            EXPECT_EQ(e.code(), ExcelErrorCode::PrintCancelled);
        }
    }
    EXPECT_TRUE(groupEnds(group));
    EXPECT_TRUE(SpreadsheetService::running());
    EXPECT_NE(SpreadsheetService::processGroup(), group);
    ASSERT_TRUE(SpreadsheetService::waitUntilReady(120000));
    print();
    EXPECT_EQ(m_sink.texts.size(), 2);

    // The plain command stopped while LibreOffice starts up.
    SpreadsheetService::stop();
    setRenderTimeoutMs(300);
    EXPECT_THROW(print(), ExcelError);
    EXPECT_TRUE(officeTemporaries(m_tmp.path()).isEmpty()) << qPrintable(officeTemporaries(m_tmp.path()).join(' '));
    EXPECT_TRUE(stalePrintFolders().isEmpty());
}

// A service that cannot start (here a LibreOffice that ends at once) leaves
// the prints to the plain command.
TEST_F(Service, aServiceThatCannotStartLeavesThePrintsToThePlainCommand)
{
    const platform::excel::testing::ScopedFakeRenderer renderer;
    SpreadsheetService::start();
    m_app.ActiveWorkbook().PrintOut();
    EXPECT_EQ(m_sink.texts.size(), 1);
    EXPECT_FALSE(SpreadsheetService::waitUntilReady(60000));
    EXPECT_FALSE(SpreadsheetService::running());
    m_app.ActiveWorkbook().PrintOut();
    EXPECT_EQ(m_sink.texts.size(), 2);
}

// Another local account that sees what any account may see (the command
// lines, the names in a temporary folder anyone can list, the slot paths it
// can compute from the home folder) and binds a listener that never answers
// under the name of every LibreOffice pipe it can learn or compute, the UNO
// pipe named on LibreOffice's command line among them: the service starts all
// the same and prints, the plain command prints, and the account could neither
// list the private folders nor reach the service's pipes, which are in none
// of the shared folders. The temporary folder is one in /tmp, as a user's is.
TEST_F(Service, anotherAccountCanNeitherSwitchTheServiceOffNorStallAPrint)
{
    const SecondAccount other;
    if (!other.made())
        GTEST_SKIP() << qPrintable(other.why());
    QTemporaryDir shared(QStringLiteral("/tmp/plenora-shared-XXXXXX"));
    ASSERT_TRUE(QFile::setPermissions(shared.path(), QFileDevice::Permissions(0x7755)));
    qputenv("TMPDIR", QFile::encodeName(shared.path()));
    const QString office = m_cache.filePath(QStringLiteral("office"));
    QStringList predicted;
    for (int n = 0; n < 8; ++n)
        predicted << office + QStringLiteral("/slot-%1").arg(n);
    const QString stop = shared.filePath(QStringLiteral("stop"));
    const QString probe = shared.filePath(QStringLiteral("probe"));
    QProcess attacker;
    other.run(attacker, QStringLiteral(PLENORA_TEST_SECOND_ACCOUNT_SCRIPT),
              {QString::number(::geteuid()), stop, shared.path(), predicted.join(u':'),
               QStringList{office, slot(), slot() + QStringLiteral("/tmp")}.join(u':'), probe});
    // A whole line of what it says (it may come in pieces).
    const auto nextLine = [&attacker] {
        QDeadlineTimer deadline(30000);
        while (!attacker.canReadLine() && !deadline.hasExpired() && attacker.state() == QProcess::Running)
            attacker.waitForReadyRead(100);
        return attacker.readLine();
    };
    ASSERT_TRUE(nextLine().startsWith("watching")) << attacker.readAllStandardError().constData();

    const platform::excel::testing::ScopedRenderTimeout busyMachine;
    SpreadsheetService::start();
    EXPECT_TRUE(SpreadsheetService::waitUntilReady(120000)) << "the service was switched off";
    const qint64 group = SpreadsheetService::processGroup();
    const QString pipe = servicePipeName(group);
    print();
    EXPECT_EQ(SpreadsheetService::processGroup(), group);
    EXPECT_TRUE(SpreadsheetService::ready());

    // While the service is up, none of its pipes is in the shared /tmp, and the
    // account can reach neither them nor their folder.
    const QStringList pipes = recordedPipes(office);
    EXPECT_EQ(pipes.size(), 2);
    if (userNamespacesWork()) {
        for (const QString &path : pipes)
            EXPECT_FALSE(ownSocket(QStringLiteral("/tmp/") + QFileInfo(path).fileName())) << qPrintable(path);
    }
    {
        QFile targets(probe + QStringLiteral(".part"));
        ASSERT_TRUE(targets.open(QIODevice::WriteOnly));
        targets.write(QFile::encodeName((pipes + QStringList{slot() + QStringLiteral("/tmp")}).join(u'\n')));
        targets.close();
        ASSERT_TRUE(QFile::setPermissions(targets.fileName(), QFileDevice::Permissions(0x6644)));
        ASSERT_TRUE(QFile::rename(targets.fileName(), probe));
    }
    EXPECT_TRUE(nextLine().startsWith("probed"));

    SpreadsheetService::stop();
    print(); // the plain command
    ASSERT_EQ(m_sink.texts.size(), 2);
    for (const QString &text : m_sink.texts)
        EXPECT_TRUE(text.contains(QStringLiteral("SERVICE FIRST")));

    QFile(stop).open(QIODevice::WriteOnly);
    ASSERT_TRUE(attacker.waitForFinished(30000));
    const QList<QByteArray> lines = attacker.readAllStandardOutput().trimmed().split('\n');
    const QJsonObject seen = QJsonDocument::fromJson(lines.last()).object();
    ASSERT_FALSE(seen.isEmpty()) << lines.last().constData();
    const QJsonArray bound = seen.value(QStringLiteral("bound")).toArray();
    EXPECT_FALSE(bound.isEmpty()) << "it held the names it could compute";
    if (userNamespacesWork()) {
        // It even held the name LibreOffice's command line showed, and it changed nothing.
        EXPECT_TRUE(bound.contains(QStringLiteral("/tmp/OSL_PIPE_%1_").arg(::geteuid()) + pipe))
            << lines.last().constData();
    }
    EXPECT_TRUE(seen.value(QStringLiteral("listed")).toArray().isEmpty()) << lines.last().constData();
    EXPECT_TRUE(seen.value(QStringLiteral("connected")).toArray().isEmpty()) << lines.last().constData();
    EXPECT_TRUE(seen.value(QStringLiteral("reached")).toArray().isEmpty()) << lines.last().constData();
}

// Takes the jobs and keeps each PDF's bytes.
class BytesSink final : public print::PrintSink
{
public:
    QList<QByteArray> files;
    void print(const print::PrintJob &job) override
    {
        QFile f(job.pdfPath);
        files << (f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray());
    }
};

// What the plain command's LibreOffice finds in /tmp, with a /tmp of its own
// and where the kernel refuses one, its print folder in the shared /tmp or
// elsewhere: a stand-in writes the names it sees in /tmp into the PDF it makes
// where its arguments say. With a /tmp of its own it sees nothing of the
// shared one's (a file the test put there), and still reaches the print
// folder and its profile; refused, it runs as before, and the log says
// so once.
TEST_F(Service, thePlainCommandRunsWithATmpOfItsOwnOrAsBeforeWhereTheKernelRefusesOne)
{
    QTemporaryDir tools;
    const QString script = tools.filePath(QStringLiteral("soffice"));
    {
        QFile f(script);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("#!/bin/sh\nout=; for a; do [ \"$prev\" = --outdir ] && out=$a; prev=$a; last=$a; done\n"
                "name=$(basename \"$last\" .xlsx)\nprofile=${UserInstallation#file://}\n"
                "{ printf '%%PDF-1.4\\n'; ls -A /tmp; [ -d \"$(dirname \"$profile\")\" ] && echo PROFILE-FOUND; } "
                "> \"$out/$name.pdf\"\nexit 0\n");
        f.close();
        f.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    SpreadsheetProgram::setExecutable(script);
    QTemporaryFile marker(QStringLiteral("/tmp/plenora-marker-XXXXXX"));
    ASSERT_TRUE(marker.open());
    const QByteArray markerName = QFileInfo(marker.fileName()).fileName().toUtf8();

    struct Case
    {
        const char *name;
        bool refused;
        bool printFolderInSharedTmp;
    };
    for (const Case &c : {Case{"a tmp of its own, the print folder elsewhere", false, false},
                          Case{"a tmp of its own, the print folder in the shared tmp", false, true},
                          Case{"refused, the print folder elsewhere", true, false},
                          Case{"refused, the print folder in the shared tmp", true, true}}) {
        SCOPED_TRACE(c.name);
        setPrivateOfficeTmpRefused(c.refused);
        QTemporaryDir inShared(QStringLiteral("/tmp/plenora-service-test-XXXXXX"));
        qputenv("TMPDIR", QFile::encodeName(c.printFolderInSharedTmp ? inShared.path() : m_tmp.path()));
        BytesSink sink;
        const print::ScopedPrintSink sinkGuard(sink);
        static QStringList logged;
        logged.clear();
        const QtMessageHandler previous =
            qInstallMessageHandler([](QtMsgType, const QMessageLogContext &, const QString &text) { logged << text; });
        print();
        print();
        qInstallMessageHandler(previous);

        const bool privateTmp = !c.refused && userNamespacesWork();
        ASSERT_EQ(sink.files.size(), 2);
        for (const QByteArray &pdf : sink.files) {
            EXPECT_TRUE(pdf.startsWith("%PDF"));
            EXPECT_EQ(pdf.contains(markerName), !privateTmp) << pdf.constData();
            EXPECT_EQ(pdf.contains(".outside-tmp"), privateTmp) << pdf.constData();
            EXPECT_TRUE(pdf.contains("PROFILE-FOUND")) << "it found its profile's folder";
        }
        EXPECT_EQ(logged.filter(QStringLiteral("no /tmp of its own")).size(), privateTmp ? 0 : 1)
            << qPrintable(logged.join(u'\n'));
        EXPECT_TRUE(stalePrintFolders().isEmpty());
    }
    setPrivateOfficeTmpRefused(false);
}

// The service with a /tmp of its own while the print folders are in the
// shared one (as a user's are), and, where the kernel refuses a /tmp of its
// own, as before: its pipes in the shared /tmp, the name held for LibreOffice.
// Both print.
TEST_F(Service, theServicePrintsWithATmpOfItsOwnAndWhereTheKernelRefusesOne)
{
    const platform::excel::testing::ScopedRenderTimeout busyMachine;
    for (const bool refused : {false, true}) {
        SCOPED_TRACE(refused ? "refused" : "a tmp of its own");
        setPrivateOfficeTmpRefused(refused);
        QTemporaryDir inShared(QStringLiteral("/tmp/plenora-service-test-XXXXXX"));
        qputenv("TMPDIR", QFile::encodeName(refused ? m_tmp.path() : inShared.path()));
        m_sink.texts.clear();
        SpreadsheetService::start();
        ASSERT_TRUE(SpreadsheetService::waitUntilReady(120000));
        const qint64 group = SpreadsheetService::processGroup();
        print();
        EXPECT_EQ(SpreadsheetService::processGroup(), group) << "the service printed";
        ASSERT_EQ(m_sink.texts.size(), 1);
        EXPECT_TRUE(m_sink.texts[0].contains(QStringLiteral("SERVICE FIRST")));
        const bool privateTmp = !refused && userNamespacesWork();
        const QString folder = privateTmp ? slot() + QStringLiteral("/tmp") : QStringLiteral("/tmp");
        const QString pipe = servicePipeName(group);
        EXPECT_TRUE(ownSocket(folder + QStringLiteral("/OSL_PIPE_%1_").arg(::geteuid()) + pipe)) << qPrintable(folder);
        SpreadsheetService::stop();
        EXPECT_TRUE(groupEnds(group));
    }
    setPrivateOfficeTmpRefused(false);
}

// The half of the next tests that plays the program: started as a process of
// its own, it starts its service, prints, and ends as PLENORA_TEST_SESSION_END
// says: "exit" (the program's own way out), "killed" (the program killed) or
// "killed-with-helper" (the program and the service's helper killed, which
// leaves LibreOffice running).
TEST_F(Service, sessionChild)
{
    const QByteArray folder = qgetenv("PLENORA_TEST_SESSION_FOLDER");
    const QByteArray end = qgetenv("PLENORA_TEST_SESSION_END");
    if (folder.isEmpty())
        GTEST_SKIP() << "run by theServiceEndsWithTheProgramHoweverItEnds";
    SpreadsheetService::setFolder(QFile::decodeName(folder));
    const platform::excel::testing::ScopedRenderTimeout busyMachine;
    SpreadsheetService::start();
    ASSERT_TRUE(SpreadsheetService::waitUntilReady(120000));
    print();
    const qint64 group = SpreadsheetService::processGroup();
    std::printf("group %lld\n", static_cast<long long>(group));
    std::fflush(stdout);
    if (end == "exit")
        std::exit(0);
    if (end == "killed-with-helper")
        ::kill(pid_t(group), SIGKILL);
    ::kill(::getpid(), SIGKILL);
}

// Whatever way the program ends, nothing of its service runs on and none of
// LibreOffice's pipes stays in /tmp: its exit ends it, its helper ends it when
// the program is killed, the helper's guard when the helper was killed too;
// the next start removes what the killed ones left in the slot.
TEST_F(Service, theServiceEndsWithTheProgramHoweverItEnds)
{
    for (const char *end : {"exit", "killed", "killed-with-helper"}) {
        SCOPED_TRACE(end);
        const QString office = m_cache.filePath(QStringLiteral("office-") + QLatin1String(end));
        QProcess child;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("PLENORA_TEST_SESSION_FOLDER"), office);
        environment.insert(QStringLiteral("PLENORA_TEST_SESSION_END"), QLatin1String(end));
        child.setProcessEnvironment(environment);
        child.start(QFile::symLinkTarget(QStringLiteral("/proc/self/exe")),
                    {QStringLiteral("--gtest_filter=Service.sessionChild")});
        ASSERT_TRUE(child.waitForFinished(300000));
        const QByteArray output = child.readAllStandardOutput();
        const qsizetype at = output.indexOf("group ");
        ASSERT_GE(at, 0) << output.constData();
        const qint64 group = output.mid(at + 6, output.indexOf('\n', at) - at - 6).toLongLong();
        ASSERT_GT(group, 0);
        EXPECT_TRUE(groupEnds(group));
        if (qstrcmp(end, "exit") == 0)
            continue;
        // The pipes go with LibreOffice however it ends (the helper or its guard
        // removes them); the slot's temporary folder is the next start's to remove.
        QFile lock(office + QStringLiteral("/slot-0.lock"));
        ASSERT_TRUE(lock.open(QIODevice::ReadOnly));
        QStringList pipes;
        for (const QByteArray &line : lock.readAll().split('\n'))
            if (line.startsWith("pipe "))
                pipes << QString::fromUtf8(line.mid(5));
        ASSERT_EQ(pipes.size(), 2) << "the service's pipe and the single-instance one are recorded";
        for (const QString &pipe : pipes) {
            EXPECT_FALSE(QFileInfo(pipe).exists()) << qPrintable(pipe);
        }
        ASSERT_TRUE(QFileInfo::exists(office + QStringLiteral("/slot-0/tmp")));
        SpreadsheetService::setFolder(office);
        EXPECT_EQ(SpreadsheetService::endStaleServices(), 1);
        EXPECT_FALSE(QFileInfo::exists(office + QStringLiteral("/slot-0/tmp")));
    }
}

// What the start finds in a slot is not trusted: a link is never followed (what
// it points to stays whole), a slot of the wrong mode is repaired and told in
// the log, and processes are ended only when the slot's lock records them (by
// id and start time), never because their command line names the slot.
TEST_F(Service, aSlotIsCheckedAndCleanedWithoutFollowingLinksOrGuessingProcesses)
{
    const platform::excel::testing::ScopedFakeRenderer renderer;
    const QString office = m_cache.filePath(QStringLiteral("office"));
    ASSERT_TRUE(QDir().mkpath(office));
    ASSERT_TRUE(
        QFile::setPermissions(office, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner));
    // What a link must not lead to: a folder holding a "group" file and a "tmp" folder.
    const QString target = m_cache.filePath(QStringLiteral("elsewhere"));
    ASSERT_TRUE(QDir().mkpath(target + QStringLiteral("/tmp")));
    for (const QString &name : {QStringLiteral("group"), QStringLiteral("tmp/kept")}) {
        QFile f(target + u'/' + name);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    // An unrelated process whose command line names the slot.
    QProcess unrelated;
    unrelated.setChildProcessModifier([] { ::setpgid(0, 0); });
    unrelated.start(QStringLiteral("/bin/sh"),
                    {QStringLiteral("-c"), QStringLiteral("sleep 60"), slot() + QStringLiteral("/profile")});
    ASSERT_TRUE(unrelated.waitForStarted());
    // A stale service the lock records, in a group of its own, and one whose
    // recorded start time is not that of the process with its id.
    QProcess stale;
    stale.setChildProcessModifier([] { ::setpgid(0, 0); });
    stale.start(QStringLiteral("/bin/sh"), {QStringLiteral("-c"), QStringLiteral("sleep 60 & wait")});
    ASSERT_TRUE(stale.waitForStarted());
    QThread::msleep(100);
    const RecordedProcess staleHelper = recordedProcess(pid_t(stale.processId()));
    const qint64 staleGroup = stale.processId();

    struct Case
    {
        const char *name;
        std::function<void()> arrange;
        QByteArray record;
        bool staleEnds;
        const char *logged;
    };
    const QByteArray recordStale =
        QStringLiteral("helper %1 %2\n").arg(staleHelper.pid).arg(staleHelper.start).toUtf8();
    const QByteArray recordWrongStart =
        QStringLiteral("helper %1 %2\n").arg(staleHelper.pid).arg(staleHelper.start + 1).toUtf8();
    const std::vector<Case> cases{
        {"a link in the slot's place", [&] { ASSERT_TRUE(QFile::link(target, slot())); }, {}, false, "not a folder"},
        {"a slot anyone can list",
         [&] {
             ASSERT_TRUE(QDir().mkpath(slot()));
             ASSERT_TRUE(QFile::setPermissions(slot(), QFileDevice::Permissions(0x7755)));
         },
         {},
         false,
         "mode 0755"},
        {"a link in the slot's temporary folder's place",
         [&] {
             ASSERT_TRUE(QDir().mkpath(slot()));
             ASSERT_TRUE(QFile::link(target + QStringLiteral("/tmp"), slot() + QStringLiteral("/tmp")));
         },
         {},
         false,
         nullptr},
        {"a record whose start time is another process's", [&] { ASSERT_TRUE(QDir().mkpath(slot())); },
         recordWrongStart, false, nullptr},
        {"a stale service the lock records", [&] { ASSERT_TRUE(QDir().mkpath(slot())); }, recordStale, true, nullptr},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        removeInPlace(slot());
        c.arrange();
        QFile lock(office + QStringLiteral("/slot-0.lock"));
        ASSERT_TRUE(lock.open(QIODevice::WriteOnly | QIODevice::Truncate));
        lock.write(c.record);
        lock.close();
        static QStringList logged;
        logged.clear();
        const QtMessageHandler previous =
            qInstallMessageHandler([](QtMsgType, const QMessageLogContext &, const QString &text) { logged << text; });
        SpreadsheetService::start();
        qInstallMessageHandler(previous);
        SpreadsheetService::stop();

        EXPECT_TRUE(QFileInfo::exists(target + QStringLiteral("/group")));
        EXPECT_TRUE(QFileInfo::exists(target + QStringLiteral("/tmp/kept")));
        const QFileInfo folder(slot());
        EXPECT_TRUE(folder.isDir() && !folder.isSymLink());
        EXPECT_EQ(folder.permissions().toInt() & 0x0077, 0);
        if (c.logged) {
            EXPECT_TRUE(logged.join(u'\n').contains(QLatin1String(c.logged))) << qPrintable(logged.join(u'\n'));
        }
        EXPECT_EQ(unrelated.state(), QProcess::Running) << "an unrelated process was ended";
        EXPECT_EQ(groupMembers(staleGroup).isEmpty(), c.staleEnds);
    }
    ::kill(pid_t(-unrelated.processId()), SIGKILL);
    unrelated.waitForFinished();
    ::kill(pid_t(-staleGroup), SIGKILL); // the stale service's sleep with it
    stale.waitForFinished();
}

// A program ended with SIGTERM while it prints removes its print folder first
// (the customer's print copy and its PDF), then ends as the signal says.
TEST_F(Service, terminatedChild)
{
    if (qgetenv("PLENORA_TEST_TERMINATED").isEmpty())
        GTEST_SKIP() << "run by aProgramEndedWithSigtermWhilePrintingLeavesNoPrintFolder";
    const platform::excel::testing::ScopedFakeRenderer slowRenderer(20000);
    print();
}

TEST_F(Service, aProgramEndedWithSigtermWhilePrintingLeavesNoPrintFolder)
{
    QProcess child;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("PLENORA_TEST_TERMINATED"), QStringLiteral("1"));
    environment.insert(QStringLiteral("TMPDIR"), m_tmp.path());
    child.setProcessEnvironment(environment);
    child.start(QFile::symLinkTarget(QStringLiteral("/proc/self/exe")),
                {QStringLiteral("--gtest_filter=Service.terminatedChild")});
    ASSERT_TRUE(child.waitForStarted());
    // The child's temporary folder is one of its own inside ours.
    const auto folders = [&] {
        QStringList found;
        for (const QFileInfo &own : QDir(m_tmp.path()).entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot))
            found << QDir(own.filePath()).entryList({printFolderPrefix() + u'*'}, QDir::Dirs | QDir::Hidden);
        return found;
    };
    QDeadlineTimer deadline(60000);
    while (folders().isEmpty() && !deadline.hasExpired())
        QThread::msleep(20);
    ASSERT_FALSE(folders().isEmpty()) << "the print began";
    QThread::msleep(300); // the render runs
    ::kill(pid_t(child.processId()), SIGTERM);
    ASSERT_TRUE(child.waitForFinished(30000));
    EXPECT_EQ(child.exitStatus(), QProcess::CrashExit) << "it ended by the signal";
    EXPECT_TRUE(folders().isEmpty()) << qPrintable(folders().join(u' '));
}

// The seed: the version of the LibreOffice beside the executable, in a profile
// of the owner's only; a profile with settings of its own is kept.
TEST(OfficeProfile, seedsTheInstalledVersionAndKeepsAProfileInUse)
{
    QTemporaryDir dir;
    const QString installation = dir.filePath(QStringLiteral("office"));
    ASSERT_TRUE(QDir().mkpath(installation + QStringLiteral("/program")));
    ASSERT_TRUE(QDir().mkpath(installation + QStringLiteral("/share/registry")));
    QFile layer(installation + QStringLiteral("/share/registry/main.xcd"));
    ASSERT_TRUE(layer.open(QIODevice::WriteOnly));
    layer.write("<oor:data><prop oor:name=\"ooSetupVersion\" oor:type=\"xs:string\"><value/></prop>"
                "<prop oor:name=\"ooName\"><value>X</value></prop><prop oor:name=\"ooSetupVersion\">\n"
                "  <value>9.3</value></prop></oor:data>");
    layer.close();
    const QString executable = installation + QStringLiteral("/program/soffice");
    EXPECT_EQ(installedOfficeVersion(executable), QStringLiteral("9.3"));
    EXPECT_EQ(installedOfficeVersion(dir.filePath(QStringLiteral("none/program/soffice"))), QString());

    const QString profile = dir.filePath(QStringLiteral("cache/profile"));
    ASSERT_TRUE(seedOfficeProfile(profile, executable));
    QFile settings(profile + QStringLiteral("/user/registrymodifications.xcu"));
    ASSERT_TRUE(settings.open(QIODevice::ReadOnly));
    EXPECT_TRUE(
        settings.readAll().contains("<prop oor:name=\"ooSetupLastVersion\" oor:op=\"fuse\"><value>9.3</value></prop>"));
    settings.close();
    EXPECT_EQ(QFileInfo(profile).permissions().toInt() & 0x0077, 0);
    EXPECT_EQ(QFileInfo(profile + QStringLiteral("/user")).permissions().toInt() & 0x0077, 0);

    ASSERT_TRUE(settings.open(QIODevice::WriteOnly | QIODevice::Truncate));
    settings.write("<oor:items/>");
    settings.close();
    EXPECT_TRUE(seedOfficeProfile(profile, executable));
    ASSERT_TRUE(settings.open(QIODevice::ReadOnly));
    EXPECT_EQ(settings.readAll(), QByteArray("<oor:items/>"));

    EXPECT_FALSE(seedOfficeProfile(dir.filePath(QStringLiteral("other")), dir.filePath(QStringLiteral("soffice"))))
        << "no version to seed";
}
