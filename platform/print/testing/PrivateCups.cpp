/*
 * Runs a cupsd out of a temporary folder and reads its jobs back over IPP. start() writes the
 * configuration, launches the process, points this process's print clients at the socket and polls
 * until the expected queues are listed. jobs() opens a connection of its own for each call, and
 * waitForJobs() polls it until the jobs settle. stop() ends the scheduler but leaves its folders,
 * so documentPath(), documentText() and log() still find their files until the object goes. The
 * destructor gives CUPS_SERVER its earlier value back.
 */
#include "platform/print/testing/PrivateCups.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QThread>

#include <cups/cups.h>

#include <csignal>
#include <cstdlib>
#include <unistd.h>

namespace platform::print::testing {

namespace {

// Looks in the two system folders, not in PATH, which for an ordinary user often lacks them. The
// result is empty when nothing is found, and installed() relies on that.
QString cupsd()
{
    return QStandardPaths::findExecutable(QStringLiteral("cupsd"),
                                          {QStringLiteral("/usr/sbin"), QStringLiteral("/sbin")});
}

bool writeText(const QString &path, const QString &text)
{
    // Truncating lets a later start() replace the configuration of an earlier one in full.
    QFile f(path);
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(text.toUtf8()) >= 0;
}

// Points this thread's libcups and the environment of later processes at `server`.
void pointClientsAt(const QByteArray &server)
{
    ::setenv("CUPS_SERVER", server.constData(), 1);
    // The variable alone is not enough: libcups keeps a server name per thread, and one already
    // set there would win.
    cupsSetServer(server.constData());
}

} // namespace

// Only chooses the folders and remembers the environment; nothing runs before start().
PrivateCups::PrivateCups(const QStringList &queues, bool withDefault)
    : m_queues(queues)
    , m_withDefault(withDefault)
    , m_root(QDir::temp().filePath(QStringLiteral("cups-XXXXXX")))
{
    // A socket's path is short (108 bytes): under a long temporary folder it
    // goes into a short folder of its own.
    if (QFile::encodeName(m_root.path()).size() < 80) {
        // "/cups.sock" adds 10 bytes, so a root of at most 79 gives a socket path of at most 89,
        // well below the limit.
        m_socketDir = m_root.path();
    } else {
        // mkdtemp() fills in the X's in place, hence a writable buffer. When it fails, m_socketDir
        // stays empty and start() reports the error.
        QByteArray shortDir("/tmp/pcups-XXXXXX");
        if (::mkdtemp(shortDir.data()))
            m_socketDir = QString::fromLocal8Bit(shortDir);
        m_ownSocketDir = true;
    }
    // Copied now, because start() overwrites the variable. A variable set to nothing is kept apart
    // from one that is not set, so that the destructor can restore either.
    if (const char *server = std::getenv("CUPS_SERVER")) {
        m_hadServer = true;
        m_previousServer = server;
    }
}

PrivateCups::~PrivateCups()
{
    // Comes first: the scheduler must be gone before m_root removes its folders, and stop() points
    // libcups at the dead socket, which the lines below undo.
    stop();
    if (m_hadServer) {
        ::setenv("CUPS_SERVER", m_previousServer.constData(), 1);
    } else {
        ::unsetenv("CUPS_SERVER");
    }
    // Null drops this thread's server name, so libcups falls back to its usual choice.
    cupsSetServer(nullptr);
    // The check for an empty name matters: QDir takes an empty path as the current directory,
    // which would then be removed with all it holds.
    if (m_ownSocketDir && !m_socketDir.isEmpty())
        QDir(m_socketDir).removeRecursively();
}

bool PrivateCups::installed() { return !cupsd().isEmpty(); }

QString PrivateCups::socketPath() const { return m_socketDir + QStringLiteral("/cups.sock"); }

// Runs on each start(), so a queue state set after stop() takes effect at the next start.
bool PrivateCups::writeConfiguration()
{
    const QDir root(m_root.path());
    // mkpath() also succeeds for a folder that exists, so a second start() passes here.
    for (const char *folder : {"conf", "spool", "spool/tmp", "cache", "state", "log"}) {
        if (!root.mkpath(QString::fromLatin1(folder)))
            return false;
    }
    const QString conf = root.filePath(QStringLiteral("conf"));
    // Anyone on the socket may print and read the jobs back; nothing is shared
    // or looked for on the network.
    const QString cupsdConf = QStringLiteral("Listen %1\n"
                                             "LogLevel warn\n"
                                             "WebInterface No\n"
                                             "Browsing Off\n"
                                             "PreserveJobFiles Yes\n"
                                             "PreserveJobHistory Yes\n"
                                             "MaxJobs 0\n"
                                             "<Location />\n  Order allow,deny\n  Allow all\n</Location>\n"
                                             "<Policy default>\n"
                                             "  JobPrivateAccess all\n  JobPrivateValues none\n"
                                             "  SubscriptionPrivateAccess all\n  SubscriptionPrivateValues none\n"
                                             "  <Limit All>\n    Order deny,allow\n  </Limit>\n"
                                             "</Policy>\n")
                                  .arg(socketPath());
    // ServerRoot is the folder where the scheduler finds printers.conf. FileDevice is needed
    // because the queues print to a file: device. The arguments go in together in one pass, so a
    // "%1" inside a path is not replaced again.
    const QString filesConf =
        QStringLiteral("ServerRoot %1\nRequestRoot %2\nTempDir %2/tmp\nCacheDir %3\n"
                       "StateDir %4\nErrorLog %5/error_log\nAccessLog %5/access_log\n"
                       "PageLog %5/page_log\nFileDevice Yes\nSandboxing Relaxed\n")
            .arg(conf, root.filePath(QStringLiteral("spool")), root.filePath(QStringLiteral("cache")),
                 root.filePath(QStringLiteral("state")), root.filePath(QStringLiteral("log")));
    QString printers;
    for (int i = 0; i < m_queues.size(); ++i) {
        // For the queues Office-A4 and Counter this writes <DefaultPrinter Office-A4> and <Printer
        // Counter>; without a default both are <Printer …>.
        const bool isDefault = i == 0 && m_withDefault;
        // A queue without an entry gets a default QueueState: idle and accepting jobs.
        const QueueState state = m_states.value(m_queues[i]);
        printers += QStringLiteral("<%1 %2>\nDeviceURI file:///dev/null\nState %3\nAccepting %4\nShared No\n</%1>\n")
                        .arg(isDefault ? QStringLiteral("DefaultPrinter") : QStringLiteral("Printer"), m_queues[i],
                             state.stopped ? QStringLiteral("Stopped") : QStringLiteral("Idle"),
                             state.accepting ? QStringLiteral("Yes") : QStringLiteral("No"));
    }
    return writeText(conf + QStringLiteral("/cupsd.conf"), cupsdConf)
           && writeText(conf + QStringLiteral("/cups-files.conf"), filesConf)
           && writeText(conf + QStringLiteral("/printers.conf"), printers);
}

bool PrivateCups::start()
{
    // An error of an earlier attempt must not outlast a start that succeeds.
    m_error.clear();
    if (!installed()) {
        m_error = QStringLiteral("cupsd is not installed (./go setup installs cups-daemon)");
        return false;
    }
    if (!m_root.isValid() || m_socketDir.isEmpty() || !writeConfiguration()) {
        m_error = QStringLiteral("cannot write the scheduler's folders under %1").arg(m_root.path());
        return false;
    }
    const QString conf = QDir(m_root.path()).filePath(QStringLiteral("conf"));
    m_process = std::make_unique<QProcess>();
    // Merged, so that readAll() below puts both output streams into the error text.
    m_process->setProcessChannelMode(QProcess::MergedChannels);
    // Runs in the child between fork and exec, where only async-signal-safe calls are allowed. The
    // child leads a group numbered like its process id: with id 4242, kill(-4242) in stop() also
    // reaches the helpers cupsd started.
    m_process->setChildProcessModifier([] { ::setpgid(0, 0); });
    // "-f" keeps cupsd in the foreground. If it went to the background, QProcess would see its
    // child end at once.
    m_process->start(cupsd(), {QStringLiteral("-f"), QStringLiteral("-c"), conf + QStringLiteral("/cupsd.conf"),
                               QStringLiteral("-s"), conf + QStringLiteral("/cups-files.conf")});
    if (!m_process->waitForStarted(5000)) {
        m_error = QStringLiteral("cupsd did not start: ") + m_process->errorString();
        m_process.reset();
        return false;
    }
    // Saved here because QProcess reports 0 once the process has ended.
    m_group = m_process->processId();
    // From here on the clients stay on this socket, even when the start fails, until the
    // destructor runs.
    pointClientsAt(QFile::encodeName(socketPath()));
    // Up once it lists its queues on the socket.
    const QDeadlineTimer deadline(10000);
    while (!deadline.hasExpired()) {
        // A scheduler that has already exited will not answer, so the rest of the ten seconds is
        // not waited out.
        if (m_process->state() == QProcess::NotRunning)
            break;
        if (QFile::exists(socketPath())) {
            // A host name that begins with "/" is a local socket to libcups; the port opens no
            // network connection. One attempt waits a second at most.
            http_t *http = httpConnect2(QFile::encodeName(socketPath()).constData(), 631, nullptr, AF_UNSPEC,
                                        HTTP_ENCRYPTION_NEVER, 1, 1000, nullptr);
            if (http) {
                cups_dest_t *dests = nullptr;
                const int count = cupsGetDests2(http, &dests);
                // With no queue the scheduler answers "not found".
                const bool answered =
                    cupsLastError() <= IPP_STATUS_OK_EVENTS_COMPLETE || cupsLastError() == IPP_STATUS_ERROR_NOT_FOUND;
                cupsFreeDests(count, dests);
                httpClose(http);
                // The count alone would not do: a failed request also gives 0, which with an empty
                // queue list would pass for an answer.
                if (answered && count == m_queues.size())
                    return true;
            }
        }
        QThread::msleep(50);
    }
    // Put together before stop(), which destroys m_process and its unread output.
    m_error = QStringLiteral("cupsd did not answer: ") + QString::fromLocal8Bit(m_process->readAll()) + log();
    stop();
    return false;
}

void PrivateCups::stop()
{
    // Makes a second call harmless, such as the destructor's after a test has stopped the
    // scheduler itself.
    if (!m_process)
        return;
    // Read before the wait, since it turns 0 when the process ends, and kill() with 0 signals the
    // caller's own group.
    const qint64 group = m_process->processId();
    if (m_process->state() != QProcess::NotRunning) {
        // cupsd gets five seconds to end by itself; after that the whole group is killed, and the
        // second wait collects the process.
        m_process->terminate();
        if (!m_process->waitForFinished(5000)) {
            ::kill(pid_t(-group), SIGKILL);
            m_process->waitForFinished(5000);
        }
    }
    m_process.reset();
    // The cached connection goes; the next request finds nothing on the socket.
    cupsSetServer(QFile::encodeName(socketPath()).constData());
}

bool PrivateCups::isRunning() const { return m_process && m_process->state() == QProcess::Running; }

namespace {

// The attributes of the job group(s) of a response, one map a job.
std::vector<QHash<QString, QString>> jobGroups(ipp_t *response)
{
    std::vector<QHash<QString, QString>> out;
    bool inJob = false;
    for (ipp_attribute_t *attr = ippFirstAttribute(response); attr; attr = ippNextAttribute(response)) {
        // An attribute without a name separates two groups. For job-id 1, separator, job-id 2 the
        // result is two maps; without this step the second job would overwrite the first one's
        // values.
        if (!ippGetName(attr)) {
            inJob = false;
            continue;
        }
        if (ippGetGroupTag(attr) != IPP_TAG_JOB)
            continue;
        // The map is added at the group's first attribute, so a group without attributes leaves no
        // empty entry.
        if (!inJob) {
            out.emplace_back();
            inJob = true;
        }
        // The value as text, several values joined by commas and enums as keywords ("completed").
        // Text beyond 2047 bytes is cut off.
        char value[2048];
        ippAttributeString(attr, value, sizeof value);
        out.back().insert(QString::fromUtf8(ippGetName(attr)), QString::fromUtf8(value));
    }
    return out;
}

// IPP names the target differently for the two operations: a list is asked of a printer,
// attributes of a job. The caller passes the request to cupsDoRequest(), which frees it.
ipp_t *jobRequest(ipp_op_t op, const char *uri)
{
    ipp_t *request = ippNewRequest(op);
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_URI, op == IPP_OP_GET_JOBS ? "printer-uri" : "job-uri", nullptr,
                 uri);
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_NAME, "requesting-user-name", nullptr, cupsUser());
    return request;
}

} // namespace

// An empty result means either no jobs or no connection; callers cannot tell the two apart.
std::vector<PrivateCups::Job> PrivateCups::jobs() const
{
    std::vector<Job> out;
    http_t *http = httpConnect2(QFile::encodeName(socketPath()).constData(), 631, nullptr, AF_UNSPEC,
                                HTTP_ENCRYPTION_NEVER, 1, 5000, nullptr);
    if (!http)
        return out;
    // The ids of every job, then each job's attributes by itself: the
    // scheduler lists finished jobs with few of them.
    ipp_t *list = jobRequest(IPP_OP_GET_JOBS, "ipp://localhost/");
    // Without this the scheduler lists only the jobs not yet completed.
    ippAddString(list, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "which-jobs", nullptr, "all");
    ippAddString(list, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes", nullptr, "job-id");
    std::vector<int> ids;
    // The request is freed by the call even when it fails; the response is freed here.
    if (ipp_t *response = cupsDoRequest(http, list, "/")) {
        for (const auto &group : jobGroups(response))
            ids.push_back(group.value(QStringLiteral("job-id")).toInt());
        ippDelete(response);
    }
    std::sort(ids.begin(), ids.end());
    for (const int id : ids) {
        const QByteArray uri = "ipp://localhost/jobs/" + QByteArray::number(id);
        ipp_t *request = jobRequest(IPP_OP_GET_JOB_ATTRIBUTES, uri.constData());
        ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes", nullptr, "all");
        ipp_t *response = cupsDoRequest(http, request, "/");
        // A job whose attributes cannot be fetched is left out, so the result may be shorter than
        // the list of ids.
        if (!response)
            continue;
        const std::vector<QHash<QString, QString>> groups = jobGroups(response);
        ippDelete(response);
        if (groups.empty())
            continue;
        Job j;
        j.attributes = groups.front();
        j.id = id;
        j.printer = j.attributes.value(QStringLiteral("job-printer-uri")).section(u'/', -1);
        j.title = j.attributes.value(QStringLiteral("job-name"));
        // The "1" stands in only when the job carries no such attribute.
        j.copies = j.attributes.value(QStringLiteral("copies"), QStringLiteral("1")).toInt();
        j.handling = j.attributes.value(QStringLiteral("multiple-document-handling"));
        j.state = j.attributes.value(QStringLiteral("job-state"));
        out.push_back(j);
    }
    httpClose(http);
    return out;
}

bool PrivateCups::waitForJobs(int count, int ms) const
{
    const QDeadlineTimer deadline(ms);
    // The jobs are looked at once even when `ms` is 0.
    do {
        const std::vector<Job> all = jobs();
        // Other states, such as "pending-held" or "aborted", count as settled, so success does not
        // mean that the jobs were printed. With no jobs this is true, and a `count` of 0 is met at
        // once.
        const bool settled = std::all_of(all.begin(), all.end(), [](const Job &j) {
            return j.state != QStringLiteral("pending") && j.state != QStringLiteral("processing");
        });
        // Too many settled jobs end the wait with false: with `count` 1 and two jobs there, more
        // waiting could not help.
        if (int(all.size()) >= count && settled)
            return int(all.size()) == count;
        QThread::msleep(50);
    } while (!deadline.hasExpired());
    return false;
}

QString PrivateCups::documentPath(const Job &job) const
{
    // Job 7 gives "spool/d00007-001", the job's first document. The file outlives the job because
    // the configuration sets PreserveJobFiles.
    return QDir(m_root.path()).filePath(QStringLiteral("spool/d%1-001").arg(job.id, 5, 10, QLatin1Char('0')));
}

QString PrivateCups::documentText(const Job &job) const
{
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {documentPath(job), QStringLiteral("-")});
    // Also false when pdftotext cannot be started, so an empty text may mean a failed conversion
    // as well as a page without text.
    if (!p.waitForFinished(30000))
        return {};
    return QString::fromUtf8(p.readAllStandardOutput());
}

QString PrivateCups::log() const
{
    QFile f(QDir(m_root.path()).filePath(QStringLiteral("log/error_log")));
    // Empty while the scheduler has not yet written a log.
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

} // namespace platform::print::testing
