#include "permset/Console.h"

#include "permset/CommandLine.h"
#include "permset/DisplayAces.h"
#include "permset/Messages.h"
#include "permset/ModifyAces.h"

#include <new>

namespace permset {

int runPermset(int argc, const char *const *argv, Console &console)
{
    int rc = ERR_SUCCESS;
    try {
        CmdLine cmd;
        if (GetCmdLineArgs(argc, argv, cmd) != ERR_SUCCESS) {
            printUsage(console.out, console.in, console.outIsTerminal);
            return ERR_BAD_ARGUMENTS;
        }
        if (cmd.mode == MODE_DISPLAY)
            rc = DisplayAces(argv[1], cmd.flags, console.out);
        else
            rc = ModifyAces(argv[1], cmd, argv, console);
    } catch (const std::bad_alloc &) {
        rc = ERR_NOT_ENOUGH_MEMORY;
    }
    console.out.flush();
    if (rc != ERR_SUCCESS)
        printmessage(console.err, rc);
    return rc;
}

} // namespace permset
