#pragma once

#include "platform/excel/PrintFolder.h"

#include <QDir>
#include <QFile>
#include <QStringList>
#include <QTemporaryDir>

namespace platform::excel::testing {

// TMPDIR pointed at a folder of the test's own while it lives, so that the
// print folders a test looks for are its own and not those of the tests that
// run beside it in the same temporary folder.
class ScopedPrivateTemp
{
public:
    ScopedPrivateTemp()
        : m_had(qEnvironmentVariableIsSet("TMPDIR"))
        , m_old(qgetenv("TMPDIR"))
    {
        qputenv("TMPDIR", QFile::encodeName(m_dir.path()));
    }
    ~ScopedPrivateTemp()
    {
        if (m_had)
            qputenv("TMPDIR", m_old);
        else
            qunsetenv("TMPDIR");
    }
    ScopedPrivateTemp(const ScopedPrivateTemp &) = delete;
    ScopedPrivateTemp &operator=(const ScopedPrivateTemp &) = delete;

    // The print folders in it now.
    QStringList printFolders() const
    {
        return QDir(m_dir.path()).entryList({printFolderPrefix() + u'*'}, QDir::Dirs | QDir::Hidden);
    }

private:
    QTemporaryDir m_dir;
    bool m_had;
    QByteArray m_old;
};

} // namespace platform::excel::testing
