/*
 * Writes hand-over files for tests, taking the content from the installer's demo designs and
 * reporting a failed write as an exception.
 */
#include "second/testing/HandOver.h"

#include "install/generator/GroupDesigns.h"

#include <QSaveFile>

#include <stdexcept>

namespace quorin::fixture {

void writeTextFile(const QString &path, const QString &text)
{
    // QSaveFile replaces the target only at commit, so a failed write leaves an existing file as
    // it was.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(text.toUtf8()) < 0 || !file.commit())
        throw std::runtime_error("cannot write " + path.toStdString());
}

void writeHandOver(const QString &path, const QString &root, const QString &kind, const QString &changeFlag,
                   const QString &tcount)
{
    writeTextFile(path,
                  install::handOverText(install::groupDesign(kind), install::Folders::of(root), changeFlag, tcount));
}

} // namespace quorin::fixture
