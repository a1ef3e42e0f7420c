/*
 * Checks that a job CupsPrintSink cannot place raises a PrintError instead of returning, and that
 * ScopedPrintSink replaces the shared sink only during its own lifetime.
 */
#include "platform/print/PrintSink.h"

#include "platform/print/PrintError.h"
#include "platform/print/testing/RecordingPrintSink.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace platform::print;

TEST(CupsPrintSink, refusedJobIsAnErrorNeverASuccess)
{
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("doc.pdf"));
    QFile f(pdf);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("%PDF-1.4\n%%EOF\n");
    f.close();

    PrintJob job{pdf, QStringLiteral("plenora-test-queue-that-does-not-exist"), 2, true, QStringLiteral("test")};
    // Only the type is checked: the code depends on whether the machine runs a scheduler.
    EXPECT_THROW(CupsPrintSink().print(job), PrintError);

    // The queue is still the unknown one, yet FileError is expected: a missing document is
    // reported ahead of a bad destination.
    job.pdfPath = dir.filePath(QStringLiteral("missing.pdf"));
    try {
        CupsPrintSink().print(job);
        FAIL() << "no error";
    } catch (const PrintError &e) {
        EXPECT_EQ(e.code(), PrintError::Code::FileError);
    }
}

TEST(PrintSinkSeam, scopedSinkTakesTheJobsAndGivesThePlaceBack)
{
    doubles::RecordingPrintSink recorder;
    PrintSink *before = &printSink();
    {
        ScopedPrintSink guard(recorder);
        EXPECT_EQ(&printSink(), &recorder);
    }
    EXPECT_EQ(&printSink(), before);
}
