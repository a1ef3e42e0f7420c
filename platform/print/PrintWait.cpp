/*
 * Hands out the wait in force: the replacement if one is set, otherwise one that sleeps in the
 * calling thread.
 */
#include "platform/print/PrintWait.h"

#include <QThread>

namespace platform::print {

namespace {

class BlockingWait final : public PrintWait
{
public:
    void begin(const QString &) override {}
    bool pass(int ms) override
    {
        QThread::msleep(ulong(ms));
        return true;
    }
    void end() override {}
};

// Not owned: whoever sets it must keep it alive until it is replaced.
PrintWait *g_wait = nullptr;

} // namespace

PrintWait &printWait()
{
    static BlockingWait blocking;
    return g_wait ? *g_wait : blocking;
}

PrintWait *replacePrintWait(PrintWait *wait)
{
    PrintWait *previous = g_wait;
    g_wait = wait;
    return previous;
}

} // namespace platform::print
