#pragma once

#include "platform/print/PrintError.h"
#include "platform/print/PrintSink.h"

#include <QFile>
#include <QFileInfo>

#include <vector>

namespace platform::print::doubles {

// Records each job with the bytes of its document (read while print() runs, as
// the print system would) instead of printing. Can be told to refuse jobs.
class RecordingPrintSink final : public PrintSink
{
public:
    struct Recorded
    {
        PrintJob job;
        QByteArray pdf;
        // The document's permissions at the time it was handed over.
        QFileDevice::Permissions permissions;
    };

    void refuseJobs(bool refuse) { m_refuse = refuse; }

    void print(const PrintJob &job) override
    {
        if (m_refuse)
            throw PrintError(PrintError::Code::JobRejected, job.printer);
        QFile file(job.pdfPath);
        if (!file.open(QIODevice::ReadOnly))
            throw PrintError(PrintError::Code::FileError, job.pdfPath);
        m_jobs.push_back({job, file.readAll(), QFileInfo(job.pdfPath).permissions()});
    }

    const std::vector<Recorded> &jobs() const { return m_jobs; }

private:
    std::vector<Recorded> m_jobs;
    bool m_refuse = false;
};

} // namespace platform::print::doubles
