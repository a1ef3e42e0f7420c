/*
 * Supplies the tests with input bytes and runs Python for them. workbookWithText has the helper
 * script write a workbook and reads it back; a failed run or an unreadable file gives an empty
 * array, which callers have to check.
 */
#include "TestPackages.h"

#include <QFile>
#include <QProcess>

namespace cryptotest {

QByteArray patternBytes(qsizetype size, int seed)
{
    QByteArray out(size, Qt::Uninitialized);
    // A 32-bit xorshift generator: a state of zero would stay zero, and the default seed keeps it
    // nonzero.
    quint32 x = 2463534242u ^ static_cast<quint32>(seed);
    for (qsizetype i = 0; i < size; ++i) {
        x ^= x << 13;
        x ^= x >> 17;
        x ^= x << 5;
        out[i] = static_cast<char>(x & 0xff);
    }
    return out;
}

QByteArray workbookWithText(const QString &directory, const QString &text)
{
    const QString path = directory + QStringLiteral("/plain.xlsx");
    const ProcessResult r = runPython({QStringLiteral(OFFICE_CLIENT_SCRIPT), QStringLiteral("make"), path, text});
    if (r.exitCode != 0)
        return {};
    return readFile(path);
}

ProcessResult runPython(const QStringList &arguments)
{
    QProcess p;
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(QStringLiteral("/usr/bin/python3"), arguments);
    ProcessResult r;
    // On a timeout exitCode keeps its initial -1, the same value a crash gives below, so callers
    // need only compare with 0.
    if (!p.waitForFinished(540000)) {
        p.kill();
        p.waitForFinished();
        r.output = p.readAll();
        return r;
    }
    r.output = p.readAll();
    r.exitCode = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    return r;
}

QByteArray readFile(const QString &path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return f.readAll();
}

void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    if (f.open(QIODevice::WriteOnly))
        f.write(bytes);
}

} // namespace cryptotest
