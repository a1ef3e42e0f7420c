#pragma once

#include <array>

namespace permset {

// Option flags of the command line.
enum OptionFlag : unsigned {
    OPT_TREE = 0x01,     // /T: walk the whole folder tree
    OPT_CONTINUE = 0x02, // /C: go on after an access-denied result
    OPT_YES = 0x04,      // /Y: no confirmation question
    OPT_REPLACE = 0x10,  // /P given
    OPT_REVOKE = 0x20,   // /R given
    OPT_DENY = 0x40,     // /D given
    OPT_GRANT = 0x80,    // /G given
};

// Working mode of a run.
enum Mode : int {
    MODE_DISPLAY = 0,
    MODE_REPLACE = 1,  // the new list holds the named accounts alone
    MODE_EDIT = 2,     // the named accounts are merged into the existing list
    MODE_EDIT_OWN = 3, // as MODE_EDIT, only accounts that already have an entry
};

// The user lists, in the order their users are collected.
enum UserList : int { LIST_REPLACE = 0, LIST_REVOKE = 1, LIST_DENY = 2, LIST_GRANT = 3 };

struct CmdLine
{
    unsigned flags = 0;
    Mode mode = MODE_DISPLAY;
    // For each user list: index of its first user argument in argv and the
    // index just behind its last one (both 0 when the list was not given).
    std::array<int, 4> start{};
    std::array<int, 4> end{};
};

// True when `arg` is "/" followed by one of the switch words (any case). Any
// other argument, "/srv" included, is a path or a user.
bool isSwitch(const char *arg);

// Parses the command line (argv[1] is the file argument). Returns 0, or 160
// on a syntax error; fills `cmd`.
int GetCmdLineArgs(int argc, const char *const *argv, CmdLine &cmd);

} // namespace permset
