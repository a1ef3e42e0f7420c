#!/bin/sh
# Runs one test command in a home of its own, so that no test reads or writes
# the user's: HOME, the XDG folders (configuration, cache, data, state and the
# 0700 runtime folder) all lie in a fresh folder under TMPDIR, removed when the
# command ends. The print clients then read no ~/.cups (lpoptions, client.conf)
# of the user, the spreadsheet program no profile of the user, Qt no settings
# file of the user, and the programs' lock files go into the private runtime
# folder. The default destination a user's environment names (LPDEST, PRINTER)
# is dropped too: a test prints to the queue it names. Python writes no
# compiled modules: the test scripts import their neighbours from the source
# tree, which a test run leaves as it found it.
#
#   private_home.sh <command> [arguments...]        a fresh home, removed after
#   private_home.sh --in <folder> <command> ...     the home at <folder>, kept
#                                                   (for a server that outlives
#                                                   the entry that starts it)
#
# The exit status is the command's. A command killed at its time-out leaves
# its home in TMPDIR, which ./go test removes after the run.
set -u
keep=
if [ "${1:-}" = --in ]; then
    home=$2
    keep=1
    shift 2
    mkdir -p "$home" || exit 125
else
    home=$(mktemp -d "${TMPDIR:-/tmp}/plenora-home.XXXXXX") || exit 125
fi
home=$(cd "$home" && pwd -P) || exit 125
mkdir -p "$home/.config" "$home/.cache" "$home/.local/share" "$home/.local/state" || exit 125
mkdir -p -m 700 "$home/.runtime" && chmod 700 "$home/.runtime" || exit 125

HOME=$home
XDG_CONFIG_HOME=$home/.config
XDG_CACHE_HOME=$home/.cache
XDG_DATA_HOME=$home/.local/share
XDG_STATE_HOME=$home/.local/state
XDG_RUNTIME_DIR=$home/.runtime
PYTHONDONTWRITEBYTECODE=1
export HOME XDG_CONFIG_HOME XDG_CACHE_HOME XDG_DATA_HOME XDG_STATE_HOME XDG_RUNTIME_DIR PYTHONDONTWRITEBYTECODE
unset LPDEST PRINTER

if [ -n "$keep" ]; then
    exec "$@"
fi
"$@"
status=$?
rm -rf "$home"
exit "$status"
