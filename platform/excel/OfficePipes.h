#pragma once

#include <QString>

// The pipes a LibreOffice makes: its single-instance pipe, named from the
// profile's path, and the UNO pipe a service listens on (--accept). Both are
// sockets named OSL_PIPE_<uid>_<name> in the first of /tmp and /var/tmp the
// account may write to, a folder every account can list. A LibreOffice that
// is killed leaves them there; one that starts while another listens on its
// single-instance pipe hands that one its arguments and ends. So the profile's
// path holds a part only this account knows (privateProfileFolder), and what a
// killed one left is removed here.
//
//   const QString pipe = officePipePath(singleInstancePipeName(officeProfileUrl(profile)));
//   ... LibreOffice killed ...
//   removeDeadPipe(pipe);
namespace platform::excel {

// The folder LibreOffice puts its pipes in, or an empty text when it can put
// them nowhere.
QString officePipeFolder();

// The socket of LibreOffice's pipe `name` for this account.
QString officePipePath(const QString &name);

// The name of the single-instance pipe of the LibreOffice whose profile is at
// the file URL `profileUrl` ("SingleOfficeIPC_" and a digest of the URL).
QString singleInstancePipeName(const QString &profileUrl);

// Removes `path` when it is a socket of this account that nothing listens on
// any more; never follows a link. True when it removed it.
bool removeDeadPipe(const QString &path);

// Removes the UNO pipes of the program's services ("plenora_…") that killed
// LibreOffices left; returns how many.
int removeDeadServicePipes();

// A new folder in `parent` (owner-only) named `prefix` and 32 random hex
// digits: a profile in it has a path nobody else can compute, as long as
// `parent` lists to nobody else. Empty when it could not be made.
QString privateProfileFolder(const QString &parent, const QString &prefix = {});

} // namespace platform::excel
