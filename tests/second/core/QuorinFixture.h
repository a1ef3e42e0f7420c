#pragma once

#include <QString>
#include <QTemporaryDir>

#include <map>

// A small installation for the second program's tests: System.mdb with every
// category row, the work tables with the demo group designs, the agency list
// with agencies 12 (found), 13 (its name still "入力") and the files of OTHER
// (LASTAGBR.ini names agency 12; APPMULTIPLE.ini hands over the WU1 design).
// Building it once per test program and copying it keeps each test quick.
class QuorinInstallation
{
public:
    QuorinInstallation();

    const QString &root() const { return m_root; }
    QString other() const { return m_root + QStringLiteral("/OTHER"); }
    QString otherFile(const QString &name) const { return other() + QLatin1Char('/') + name; }

    // Sets the shell's installation folders and the second program's paths to
    // this installation, as the start-up does.
    void useAsSession() const;

    // Every file below the root with its content's hash, to show a run
    // changed nothing.
    std::map<QString, QByteArray> snapshot() const;

private:
    QTemporaryDir m_dir;
    QString m_root;
};

// Reads a whole file (empty when missing).
QByteArray readAll(const QString &path);
inline QString readAllText(const QString &path) { return QString::fromUtf8(readAll(path)); }
