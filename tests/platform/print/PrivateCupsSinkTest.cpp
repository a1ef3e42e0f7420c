// The print sink against a print system of the test's own: what the queue
// receives, and what the program is told when there is no queue or no
// print system.
#include "platform/print/PrintError.h"
#include "platform/print/PrintSession.h"
#include "platform/print/PrintSink.h"
#include "platform/print/testing/PrivateCups.h"

#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>
#include <optional>

using namespace platform::print;
using platform::print::testing::PrivateCups;

namespace {

// A one-page PDF with the given text (ASCII, in a standard font).
QString writePdf(const QString &path, const QString &text)
{
    // The text lands unescaped between the parentheses of a PDF string, so it must hold no
    // parentheses or backslashes.
    const QByteArray content = "BT /F1 24 Tf 72 720 Td (" + text.toLatin1() + ") Tj ET";
    // The position in this list fixes the object number: entry i is written as object i + 1.
    // References such as "4 0 R" rely on that, so reordering the list breaks them.
    const QList<QByteArray> objects = {
        "<< /Type /Catalog /Pages 2 0 R >>",
        "<< /Type /Pages /Kids [3 0 R] /Count 1 >>",
        "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 595 842] /Contents 4 0 R"
        " /Resources << /Font << /F1 5 0 R >> >> >>",
        "<< /Length " + QByteArray::number(content.size()) + " >>\nstream\n" + content + "\nendstream",
        "<< /Type /Font /Subtype /Type1 /BaseFont /Helvetica >>",
    };
    QByteArray pdf = "%PDF-1.4\n";
    QList<qsizetype> offsets;
    for (qsizetype i = 0; i < objects.size(); ++i) {
        // Noted before the object is appended, so it is the byte at which the object starts. The
        // first one is 9, the length of the header line with its newline.
        offsets << pdf.size();
        pdf += QByteArray::number(i + 1) + " 0 obj\n" + objects[i] + "\nendobj\n";
    }
    const qsizetype xref = pdf.size();
    // The table counts the reserved entry 0 too: five objects give 6, here and in /Size below.
    pdf += "xref\n0 " + QByteArray::number(objects.size() + 1) + "\n0000000000 65535 f \n";
    // A cross-reference entry is exactly 20 bytes, which is why the offset is padded to ten digits
    // and a space stands before the newline. Offset 9 becomes "0000000009 00000 n ".
    for (const qsizetype offset : offsets)
        pdf += QByteArray::number(offset).rightJustified(10, '0') + " 00000 n \n";
    pdf += "trailer\n<< /Size " + QByteArray::number(objects.size() + 1) + " /Root 1 0 R >>\nstartxref\n"
           + QByteArray::number(xref) + "\n%%EOF\n";
    QFile f(path);
    if (f.open(QIODevice::WriteOnly))
        f.write(pdf);
    return path;
}

// The code of the PrintError that `print` raises, and how long it took.
std::optional<PrintError::Code> errorOf(const std::function<void()> &print, qint64 *ms)
{
    QElapsedTimer clock;
    clock.start();
    // Stays empty when print() returns normally. An exception of another type is not caught here;
    // it leaves the function before *ms is written.
    std::optional<PrintError::Code> code;
    try {
        print();
    } catch (const PrintError &e) {
        code = e.code();
    }
    *ms = clock.elapsed();
    return code;
}

} // namespace

TEST(PrivateCupsSink, theQueueReceivesTheDocumentWithItsCopiesAndCollation)
{
    // The first queue named is the one where a job without a printer is expected to arrive.
    PrivateCups cups({QStringLiteral("Office-A4"), QStringLiteral("Counter-Colour")});
    ASSERT_TRUE(cups.start()) << cups.error().toStdString();
    QTemporaryDir dir;
    const QString pdf = writePdf(dir.filePath(QStringLiteral("doc.pdf")), QStringLiteral("CUPS JOB TEXT"));

    CupsPrintSink sink;
    // No printer, no copy count and no collation: the queue must still record a single copy under
    // the job's title.
    sink.print({pdf, QString(), std::nullopt, std::nullopt, QStringLiteral("設計書")});
    sink.print({pdf, QStringLiteral("Counter-Colour"), 3, true, QStringLiteral("手数料試算書")});
    sink.print({pdf, QStringLiteral("Counter-Colour"), 2, false, QStringLiteral("申込書")});
    // print() only hands a job over and the scheduler works through it on its own, so reading
    // jobs() without this wait could find too few of them.
    ASSERT_TRUE(cups.waitForJobs(3)) << cups.log().toStdString();

    const std::vector<PrivateCups::Job> jobs = cups.jobs();
    // An ASSERT, because the lines below index three entries and would read past the end of a
    // shorter list. They also rely on the jobs being in the order of submission.
    ASSERT_EQ(jobs.size(), 3u);
    EXPECT_EQ(jobs[0].printer, QStringLiteral("Office-A4")) << "no printer: the default queue";
    EXPECT_EQ(jobs[0].title, QStringLiteral("設計書"));
    EXPECT_EQ(jobs[0].copies, 1);
    EXPECT_EQ(jobs[1].printer, QStringLiteral("Counter-Colour"));
    EXPECT_EQ(jobs[1].copies, 3);
    // The collate flag arrives as an IPP keyword: true as collated copies, false as uncollated
    // ones. The first job set no flag, so its handling is not compared.
    EXPECT_EQ(jobs[1].handling, QStringLiteral("separate-documents-collated-copies"));
    EXPECT_EQ(jobs[2].copies, 2);
    EXPECT_EQ(jobs[2].handling, QStringLiteral("separate-documents-uncollated-copies"));
    for (const auto &job : jobs) {
        EXPECT_EQ(job.state, QStringLiteral("completed"));
        EXPECT_TRUE(cups.documentText(job).contains(QStringLiteral("CUPS JOB TEXT")));
    }
}

// Each way the print system can fail is its own error, told at once.
TEST(PrivateCupsSink, noQueueAnUnknownQueueAndAStoppedSchedulerAreToldApart)
{
    QTemporaryDir dir;
    const QString pdf = writePdf(dir.filePath(QStringLiteral("doc.pdf")), QStringLiteral("X"));
    CupsPrintSink sink;
    qint64 ms = 0;
    {
        // A running scheduler without queues. It separates the two answers below: with no printer
        // named there is no default to fall back on, while a named one is simply not there.
        PrivateCups none(QStringList{});
        ASSERT_TRUE(none.start()) << none.error().toStdString();
        EXPECT_EQ(errorOf(
                      [&] {
                          sink.print({pdf, QString(), 1, true, QStringLiteral("t")});
                      },
                      &ms),
                  PrintError::Code::NoCurrentPrinter);
        EXPECT_EQ(errorOf(
                      [&] {
                          sink.print({pdf, QStringLiteral("Gone"), 1, true, QStringLiteral("t")});
                      },
                      &ms),
                  PrintError::Code::PrinterUnavailable);
        // Each errorOf() call overwrites ms, so this limit applies to the call just above it.
        EXPECT_LT(ms, 5000);
    }
    PrivateCups cups;
    ASSERT_TRUE(cups.start()) << cups.error().toStdString();
    // With the scheduler stopped, naming a printer makes no difference: both calls below must give
    // ServiceDown, not NoCurrentPrinter or PrinterUnavailable.
    cups.stop();
    EXPECT_EQ(errorOf(
                  [&] {
                      sink.print({pdf, QString(), 1, true, QStringLiteral("t")});
                  },
                  &ms),
              PrintError::Code::ServiceDown);
    EXPECT_LT(ms, 5000);
    EXPECT_EQ(errorOf(
                  [&] {
                      sink.print({pdf, QStringLiteral("Office-A4"), 1, true, QStringLiteral("t")});
                  },
                  &ms),
              PrintError::Code::ServiceDown);
    EXPECT_LT(ms, 5000);
}

// What print() would say of a destination, check() says before any document
// exists: no printer, a printer that is gone, a stopped scheduler, and a queue
// refusing jobs; a stopped queue takes the job, which print() notes for the
// print control.
TEST(PrivateCupsSink, theDestinationIsCheckedBeforeAnyDocumentAndAStoppedQueueIsNoted)
{
    QTemporaryDir dir;
    const QString pdf = writePdf(dir.filePath(QStringLiteral("doc.pdf")), QStringLiteral("HELD"));
    CupsPrintSink sink;
    qint64 ms = 0;
    // Passes an empty document path, which check() has to accept because it judges the destination
    // alone. Each call also leaves its duration in ms.
    const auto check = [&](const QString &printer) {
        return errorOf([&] { sink.check({QString(), printer, 1, true, QStringLiteral("t")}); }, &ms);
    };
    // The session is shared by the whole process, so a stopped queue noted by an earlier test
    // would otherwise turn up in takeStoppedQueue() below.
    PrintSession::instance().reset();
    {
        PrivateCups none(QStringList{});
        ASSERT_TRUE(none.start()) << none.error().toStdString();
        EXPECT_EQ(check(QString()), PrintError::Code::NoCurrentPrinter);
        EXPECT_EQ(check(QStringLiteral("Gone")), PrintError::Code::PrinterUnavailable);
    }
    {
        PrivateCups cups({QStringLiteral("Office-A4"), QStringLiteral("Refusing"), QStringLiteral("Paused")});
        // What counts for check() is whether a queue takes jobs, not whether it prints them:
        // Refusing gives JobRejected, while Paused passes and merely holds the job.
        cups.setQueueState(QStringLiteral("Refusing"), {false, false});
        cups.setQueueState(QStringLiteral("Paused"), {true, true});
        ASSERT_TRUE(cups.start()) << cups.error().toStdString();
        EXPECT_EQ(check(QString()), std::nullopt);
        EXPECT_EQ(check(QStringLiteral("Office-A4")), std::nullopt);
        EXPECT_EQ(check(QStringLiteral("Refusing")), PrintError::Code::JobRejected);
        EXPECT_EQ(check(QStringLiteral("Paused")), std::nullopt) << "a stopped queue takes jobs";

        sink.print({pdf, QStringLiteral("Office-A4"), 1, true, QStringLiteral("t")});
        // Taking the name also clears it: empty after the job to the running queue, "Paused" after
        // the next job, empty again on a second call.
        EXPECT_EQ(PrintSession::instance().takeStoppedQueue(), QString());
        sink.print({pdf, QStringLiteral("Paused"), 1, true, QStringLiteral("t")});
        EXPECT_EQ(PrintSession::instance().takeStoppedQueue(), QStringLiteral("Paused"));
        EXPECT_EQ(PrintSession::instance().takeStoppedQueue(), QString()) << "told once";
        cups.stop();
        // The same queue passed the check before stop(), so the answer has to come from asking
        // again and not from a remembered result.
        EXPECT_EQ(check(QStringLiteral("Office-A4")), PrintError::Code::ServiceDown);
        EXPECT_LT(ms, 5000);
    }
}
