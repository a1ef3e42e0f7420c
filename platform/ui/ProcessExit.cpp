/*
 * Flushes the C output streams, then exits without unwinding the callers' stack.
 */
#include "platform/ui/ProcessExit.h"

#include <cstdio>
#include <cstdlib>

namespace platform::ui {

void SystemProcessExit::end(int exitCode)
{
    std::fflush(nullptr);
    std::exit(exitCode);
}

} // namespace platform::ui
