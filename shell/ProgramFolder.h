#pragma once

#include <QByteArray>
#include <QString>

namespace plenora {

// The folder of the running program, read from the executable's real path as the
// system gives it, in bytes (/proc/self/exe), not from Qt's application folder:
// for a folder whose name is not valid UTF-8 (an installation copied from another
// system) Qt names no folder at all, and would then look for the databases under
// "/" and for its plugins in the working folder. Both programs start so:
//
//   const plenora::ProgramFolder folder = plenora::ProgramFolder::ofThisProgram();
//   folder.prepareStart();               // before the application object
//   QApplication app(argc, argv);
//   if (!folder.named())
//       return folder.refuseStart();     // the box naming the folder; exit code 1
//   folder.keepPluginsAtHome();
//   ... folder.path() is the program's folder ...
class ProgramFolder
{
public:
    // The folder of the executable whose real path is `executable` (bytes).
    static ProgramFolder ofExecutable(const QByteArray &executable);
    // The folder of this process's executable; not named when it cannot be read.
    static ProgramFolder ofThisProgram();

    // Whether the folder's name is valid UTF-8 (the only names the programs can
    // open files under); path() is then the folder.
    bool named() const { return !m_path.isEmpty(); }
    QString path() const { return m_path; }
    // The folder as a box shows it: its name with each byte that is not UTF-8 as
    // "<HH>" ("/opt/インストール<FF>"; a backslash reads as a yen sign in Japanese fonts).
    QString shown() const;

    // Before the application object: where the folder cannot be named, the working
    // folder becomes the system's plugin folder, so that nothing Qt looks for beside
    // the working folder (its plugins) can come from a folder another account may
    // have filled.
    void prepareStart() const;
    // After it: the box "起動できません。" naming the folder; returns the exit code 1.
    int refuseStart() const;
    // After it: plugins are looked for only in the system's plugin folder and in
    // the program's own folder, whatever else the environment names.
    void keepPluginsAtHome() const;

private:
    QByteArray m_bytes;
    QString m_path;
};

} // namespace plenora
