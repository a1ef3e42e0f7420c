#pragma once

#include <QHash>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <memory>
#include <vector>

namespace platform::print::testing {

// A print system of a test's own: a CUPS scheduler started from Debian's
// cupsd with its configuration, spool, cache and logs in a temporary folder
// and one local socket (no network port, so test programs running side by
// side never meet), and raw queues whose device is /dev/null. The scheduler
// keeps every job's document and attributes, so a test reads back what the
// queue received. While it runs, this process's print clients (libcups, and
// the programs it starts, through CUPS_SERVER) talk to it alone.
//
//   PrivateCups cups({u"Office-A4"_s, u"Counter"_s});   // the first queue is the default
//   ASSERT_TRUE(cups.start()) << cups.error();
//   … print …
//   ASSERT_TRUE(cups.waitForJobs(1));
//   const PrivateCups::Job job = cups.jobs().front();
//   EXPECT_EQ(job.printer, u"Office-A4"_s);
//   EXPECT_TRUE(cups.documentText(job).contains(u"山田"_s));
class PrivateCups
{
public:
    // One job as the scheduler holds it.
    struct Job
    {
        int id = 0;
        QString printer;
        QString title;
        int copies = 1;
        // "multiple-document-handling": how copies of a job of several pages
        // are collated ("separate-documents-collated-copies" …), empty when unset.
        QString handling;
        QString state; // "completed", "pending" …
        QHash<QString, QString> attributes;
    };

    // The queues to set up; an empty list sets up none (a print system
    // without printers). The first queue is the default one unless
    // `withDefault` is false.
    explicit PrivateCups(const QStringList &queues = {QStringLiteral("Office-A4")}, bool withDefault = true);
    ~PrivateCups();
    PrivateCups(const PrivateCups &) = delete;
    PrivateCups &operator=(const PrivateCups &) = delete;

    // How a queue starts: stopped (it takes jobs and holds them) or not
    // accepting jobs (it refuses them). Set before start().
    struct QueueState
    {
        bool stopped = false;
        bool accepting = true;
    };
    void setQueueState(const QString &queue, QueueState state) { m_states.insert(queue, state); }

    // Whether Debian's scheduler is installed.
    static bool installed();

    // Starts the scheduler and waits (10 s at most) until it answers; false
    // with error() when it could not.
    bool start();
    // Ends the scheduler; the clients keep pointing at its socket, where
    // nothing answers any more.
    void stop();
    bool isRunning() const;
    // The scheduler's process group (its process id), kept after stop() so
    // that a test can check that nothing of it lives on; 0 before start().
    qint64 processGroup() const { return m_group; }
    QString error() const { return m_error; }
    QString socketPath() const;

    // Every job the scheduler took, in order of their ids.
    std::vector<Job> jobs() const;
    // Waits (30 s at most) until `count` jobs are there and none is pending
    // or processing any more.
    bool waitForJobs(int count, int ms = 30000) const;
    // The document of a job as the queue received it.
    QString documentPath(const Job &job) const;
    // Its text as pdftotext reads it.
    QString documentText(const Job &job) const;
    // The scheduler's error log.
    QString log() const;

private:
    bool writeConfiguration();

    QStringList m_queues;
    QHash<QString, QueueState> m_states;
    bool m_withDefault;
    QTemporaryDir m_root;
    QString m_socketDir;
    bool m_ownSocketDir = false;
    std::unique_ptr<QProcess> m_process;
    qint64 m_group = 0;
    QString m_error;
    QByteArray m_previousServer;
    bool m_hadServer = false;
};

} // namespace platform::print::testing
