#pragma once

#include "platform/excel/PrintFolder.h"
#include "platform/excel/SpreadsheetProgram.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QThread>

#include <vector>

namespace platform::excel::testing {

// A stand-in for LibreOffice while it lives: its conversion writes an empty
// PDF at once (or after `delayMs`, as a slow render), so that printing a
// workbook reaches the print sink without rendering it (for tests of print
// runs, not of what is printed).
class ScopedFakeRenderer
{
public:
    explicit ScopedFakeRenderer(int delayMs = 0)
    {
        const QString script = m_dir.filePath(QStringLiteral("soffice"));
        QFile f(script);
        if (f.open(QIODevice::WriteOnly)) {
            if (delayMs > 0)
                f.write(QStringLiteral("#!/bin/sh\nsleep %1\n").arg(delayMs / 1000.0, 0, 'f', 3).toUtf8());
            else
                f.write("#!/bin/sh\n");
            f.write("out=; for a; do [ \"$prev\" = --outdir ] && out=$a; prev=$a; last=$a; done\n"
                    "name=$(basename \"$last\" .xlsx)\nprintf '%%PDF-1.4\\n%%%%EOF\\n' > \"$out/$name.pdf\"\n");
            f.close();
            f.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        }
        SpreadsheetProgram::setExecutable(script);
    }
    ~ScopedFakeRenderer() { SpreadsheetProgram::setExecutable(QString()); }
    ScopedFakeRenderer(const ScopedFakeRenderer &) = delete;
    ScopedFakeRenderer &operator=(const ScopedFakeRenderer &) = delete;

private:
    QTemporaryDir m_dir;
};

// A stand-in for LibreOffice that hangs, as a LibreOffice waiting on a
// dialog nobody sees does: it starts a child of its own and waits for it.
// Both write their process ids, so that a test can check that nothing of it
// lives on after the print gave up.
class ScopedHangingRenderer
{
public:
    ScopedHangingRenderer()
    {
        const QString script = m_dir.filePath(QStringLiteral("soffice"));
        QFile f(script);
        if (f.open(QIODevice::WriteOnly)) {
            // Its folder by its own path: it may run with a /tmp of its own.
            f.write("#!/bin/sh\nhere=$(dirname \"$0\")\necho $$ > \"$here/leader\"\nsleep 600 &\n"
                    "echo $! > \"$here/child\"\nwait\n");
            f.close();
            f.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        }
        SpreadsheetProgram::setExecutable(script);
    }
    ~ScopedHangingRenderer() { SpreadsheetProgram::setExecutable(QString()); }
    ScopedHangingRenderer(const ScopedHangingRenderer &) = delete;
    ScopedHangingRenderer &operator=(const ScopedHangingRenderer &) = delete;

    // The process ids of the stand-in and its child, once it ran.
    std::vector<qint64> processes() const
    {
        std::vector<qint64> pids;
        for (const char *name : {"leader", "child"}) {
            QFile f(m_dir.filePath(QString::fromLatin1(name)));
            if (f.open(QIODevice::ReadOnly))
                pids.push_back(f.readAll().trimmed().toLongLong());
        }
        return pids;
    }
    // Whether it ran (both ids written) and every one of them has ended (a
    // zombie left to its parent counts as ended), waiting up to 3 s for a
    // killed one to finish dying. A stand-in that never ran has nothing to
    // show and answers false.
    bool allEnded() const
    {
        if (processes().size() != 2)
            return false;
        QDeadlineTimer deadline(3000);
        while (!ended()) {
            if (deadline.hasExpired())
                return false;
            QThread::msleep(20);
        }
        return true;
    }

private:
    bool ended() const
    {
        for (const qint64 pid : processes()) {
            QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
            if (!stat.open(QIODevice::ReadOnly))
                continue;
            const QByteArray line = stat.readAll();
            const qsizetype close = line.lastIndexOf(')');
            if (close < 0 || line.mid(close + 2, 1) != "Z")
                return false;
        }
        return true;
    }

    QTemporaryDir m_dir;
};

// The render wait of a test that prints with the real LibreOffice: a machine
// running the whole test suite is far busier than a user's, and a cold
// LibreOffice there may take minutes. The wait's own bound is tested with a
// hanging stand-in.
class ScopedRenderTimeout
{
public:
    explicit ScopedRenderTimeout(int ms = 240000) { setRenderTimeoutMs(ms); }
    ~ScopedRenderTimeout() { setRenderTimeoutMs(0); }
    ScopedRenderTimeout(const ScopedRenderTimeout &) = delete;
    ScopedRenderTimeout &operator=(const ScopedRenderTimeout &) = delete;
};

} // namespace platform::excel::testing
