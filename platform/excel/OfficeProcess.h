#pragma once

#include <QString>
#include <QStringList>

#include <sys/types.h>

// Starting a LibreOffice (or the service's helper, which starts one and talks
// to its pipes) with a /tmp of its own.
//
// LibreOffice puts its pipes (the single-instance pipe and the UNO pipe a
// service listens on) in /tmp whenever it may write there, and its command
// line, which every account can read, names the UNO pipe: in the shared /tmp
// another account could learn a name before LibreOffice binds it and take it.
// So each one runs in a user and mount namespace of its own (the user keeps
// its own ids in it) whose /tmp is an owner-only folder of the slot or the
// print folder: its pipes are made there, where no other account can list or
// reach them, and what talks to them by name (the helper) runs inside too.
// The shared /tmp stays reachable inside under "/tmp/.outside-tmp", so the
// program's paths under /tmp (a print folder in a temporary folder that is
// /tmp) are handed over as insideOffice() gives them: the arguments and the
// environment given to launchOffice() are, the helper's setup line is the
// caller's to translate.
//
// Where the namespace cannot be made (a kernel or a container that refuses
// unprivileged user namespaces), the process starts as it always did, in the
// shared /tmp, with one line in the log; the session does not try again.
//
//   OfficeLaunch launch{program, {"--headless", "--outdir", folder, book}};
//   launch.privateTmp = folder + "/tmp";     // owner-only (ensurePrivateFolder)
//   const LaunchedOffice office = launchOffice(launch);
//   if (office.pid == 0) ... office.error ...
namespace platform::excel {

struct OfficeLaunch
{
    QString program;         // an absolute path
    QStringList arguments;   // after the program's name
    QStringList environment; // "NAME=value"; empty: the program's own
    // The folder the process starts in (as the program sees it); empty: "/".
    QString workingFolder;
    // An owner-only folder that becomes the process's /tmp; empty: the shared one.
    QString privateTmp;
    // Descriptors for its standard input, and for its output and errors; -1:
    // /dev/null for the input, the program's own for the output and errors.
    int input = -1;
    int output = -1;
    int errors = -1;
};

struct LaunchedOffice
{
    pid_t pid = 0;           // the process, which leads a process group of its own; 0: not started
    bool privateTmp = false; // whether it runs with the /tmp of its own
    int error = 0;           // errno when it could not start
};

// Starts the process as the leader of a new process group, its signals as a
// shell leaves them, in a /tmp of its own when one is asked and can be made.
LaunchedOffice launchOffice(const OfficeLaunch &launch);

// The path by which a process started with a /tmp of its own reaches `path`
// (an absolute path of the program's, or a file URL): unchanged unless it
// lies, links followed, in the shared /tmp.
QString insideOffice(const QString &path);

// Where the socket of LibreOffice's pipe `name` lies for a LibreOffice started
// with `launched`: in its private /tmp `privateTmp`, or where the shared
// folders put it (officePipePath).
QString launchedOfficePipePath(const LaunchedOffice &launched, const QString &privateTmp, const QString &name);

// Whether the session still asks for a /tmp of its own (false once the kernel
// refused one). Tests set `refused` to play a kernel that refuses, and false
// to try again.
bool privateOfficeTmpAvailable();
void setPrivateOfficeTmpRefused(bool refused);

} // namespace platform::excel
