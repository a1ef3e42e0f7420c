#pragma once

#include "platform/fs/FsError.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

// Replacing a whole set of files at once, all or nothing across a kill at any
// point: the files of an installation that an update puts in place.
//
//   platform::fs::commitFileSet(root, {{staged, target}, ...}, {obsolete, ...});
//   ...
//   platform::fs::recoverFileSet(root);   // at the next start: finish or undo
//
// The commit first writes a journal into `folder` (".commit-journal", flushed
// to disk with the folder) that lists every move and removal; then it keeps
// each file it replaces or removes under a second name beside it (a hard link,
// ".<name>.~before"; a copy where the file system has no hard links), moves the staged files into place, removes the
// obsolete files to their kept names, and records in the journal that the commit is complete. Only then are the kept
// files and the journal removed. So:
// - a kill before the record leaves the journal in its "prepared" state:
//   recoverFileSet() undoes the commit (every kept file back, every new file
//   that had no predecessor removed, every staged file removed) and the set is
//   as it was before;
// - a kill after the record leaves it "committed": recoverFileSet() removes
//   the kept files and the journal, and the set is the new one.
// Every path of the journal is relative to `folder`, so that a folder moved
// meanwhile is recovered all the same. The staged files, the targets and the
// removals must lie in `folder` or below it, on its file system, and no
// folder between (below `folder`) may be a symbolic link: a commit that
// would pass through one throws FsError(SymbolicLink) naming it before it
// changes anything, and a journal that names such a path is refused.

namespace platform::fs {

struct StagedFile
{
    QString staged; // a complete new file, written beside its target
    QString target;
};

// Moves every staged file over its target and removes the files of
// `removals`, all or nothing. Anything an interrupted commit left in `folder`
// is recovered first (recoverFileSet()). A step that fails undoes the steps
// before it and throws FsError(WriteFailed) naming the file and the operating
// system's answer: the set is then as it was. Where even the undo fails (the
// disk went away), throws FsError(Unfinished) naming the file that failed
// first: the journal and the kept files stay, and the next recoverFileSet()
// undoes the commit once the cause is mended.
//
// `beforeStep`, when given, is called with the number of each step (0, 1, …)
// before the step changes anything on disk: the seam by which the tests stop a
// commit at every step. What it throws fails the step (an FsError as the
// step's own failure) and is thrown on after the undo.
void commitFileSet(const QString &folder, const QList<StagedFile> &moves, const QStringList &removals,
                   const std::function<void(int step)> &beforeStep = {});

enum class Recovery {
    Nothing,   // no interrupted commit in the folder
    Undone,    // a commit stopped before it was complete: the set is as it was
    Completed, // a commit stopped after it was complete: its kept files are gone
};

// Finishes or undoes what a commit killed in `folder` left (see above).
// Throws FsError(Unfinished) naming the journal when it cannot be read or a
// step of the recovery fails (nothing is guessed; a later call tries again).
Recovery recoverFileSet(const QString &folder);

// The journal's path in `folder`.
QString fileSetJournal(const QString &folder);

} // namespace platform::fs
