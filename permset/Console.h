#pragma once

#include <istream>
#include <ostream>

namespace permset {

// The streams a run reads and writes; main hands in the process's own.
struct Console
{
    std::istream &in;
    std::ostream &out;
    std::ostream &err;
    // Standard output is a terminal: the usage text is then paged.
    bool outIsTerminal = false;
};

// Runs the tool on a command line (argv[0] the program name) and returns its
// result code: 0, 160 for a syntax error (after the usage on `out`), or the
// code of the first failure, whose text has gone to `err`.
int runPermset(int argc, const char *const *argv, Console &console);

} // namespace permset
