#pragma once

#include "permset/CommandLine.h"
#include "permset/Console.h"

namespace permset {

// The change modes: collects the named accounts (replace, revoke, deny, grant
// lists in this order), asks "Are you sure (Y/N)?" in the replace mode without
// /Y, then writes the new lists of every selected item and reports each on
// `console.out`. Returns 0 or the code that ended the run.
int ModifyAces(const char *argument, const CmdLine &cmd, const char *const *argv, Console &console);

} // namespace permset
