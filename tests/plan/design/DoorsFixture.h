#pragma once

#include <QString>
#include <QTemporaryDir>

// A minimal installation (every category row, every database empty, the files
// of OTHER) in a temporary folder; the session points at it while the fixture
// lives. For the doors' look-ups of files and programs.
class DoorsInstallation
{
public:
    DoorsInstallation();
    ~DoorsInstallation();

    const QString &root() const { return m_root; }
    QString otherDir() const;
    QString templateDir() const;

    // Removes a file category, so that its look-up fails.
    void dropFileCategory(const QString &category);
    // Points a file category at another path.
    void setFilePath(const QString &category, const QString &path);

private:
    QTemporaryDir m_dir;
    QString m_root;
};
