#pragma once

#include <QCoreApplication>
#include <QDir>
#include <QString>

namespace plenora::testing {

// Where a test writes a screenshot that the documentation shows (`name` is the
// file's name under docs/, "application-di.png"). A test run writes it into the
// build tree, beside the test program (<its folder>/screenshots), so that a run
// leaves the source tree as it found it; `./go screenshots` names a folder of
// its own in PLENORA_DOCS_SCREENSHOTS and copies what the tests wrote there into
// docs/. The folder is made when missing.
inline QString docsScreenshot(const QString &name)
{
    QString folder = qEnvironmentVariable("PLENORA_DOCS_SCREENSHOTS");
    if (folder.isEmpty())
        folder = QCoreApplication::applicationDirPath() + QStringLiteral("/screenshots");
    QDir().mkpath(folder);
    return QDir(folder).filePath(name);
}

} // namespace plenora::testing
