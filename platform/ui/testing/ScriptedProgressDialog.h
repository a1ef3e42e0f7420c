#pragma once

#include "platform/ui/ProgressDialog.h"

#include <QThread>

#include <functional>
#include <vector>

namespace platform::ui::doubles {

// Records each progress dialog and, when told, presses its cancel button
// after a number of passes. Every pass lets the time go by, as the real
// dialog does.
class ScriptedProgressDialog final : public ProgressDialog
{
public:
    // The cancel button is pressed on the pass after `passes` passes.
    void cancelAfter(int passes) { m_cancelAfter = passes; }
    // Runs at every pass while the dialog is open.
    void onPass(std::function<void()> hook) { m_hook = std::move(hook); }

    void open(const ProgressRequest &request) override
    {
        m_opened.push_back(request);
        m_open = true;
        m_passes = 0;
    }
    bool pass(int ms) override
    {
        ++m_passes;
        ++m_totalPasses;
        if (m_hook)
            m_hook();
        if (m_cancelAfter >= 0 && m_passes > m_cancelAfter)
            return false;
        QThread::msleep(ulong(ms));
        return true;
    }
    void close() override
    {
        m_open = false;
        ++m_closed;
    }

    const std::vector<ProgressRequest> &opened() const { return m_opened; }
    bool isOpen() const { return m_open; }
    int closedCount() const { return m_closed; }
    int passes() const { return m_totalPasses; }

private:
    std::vector<ProgressRequest> m_opened;
    std::function<void()> m_hook;
    int m_cancelAfter = -1;
    int m_passes = 0;
    int m_totalPasses = 0;
    int m_closed = 0;
    bool m_open = false;
};

} // namespace platform::ui::doubles
