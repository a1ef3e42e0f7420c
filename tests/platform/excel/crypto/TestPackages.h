#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace cryptotest {

// Deterministic bytes of the given size standing in for a package.
QByteArray patternBytes(qsizetype size, int seed = 1);

// A real one-sheet workbook package with the text in A1, written by the helper script.
QByteArray workbookWithText(const QString &directory, const QString &text);

struct ProcessResult
{
    int exitCode = -1;
    QByteArray output;
};

// Runs Debian's python with the arguments (timeout 540 s).
ProcessResult runPython(const QStringList &arguments);

QByteArray readFile(const QString &path);
void writeFile(const QString &path, const QByteArray &bytes);

} // namespace cryptotest
