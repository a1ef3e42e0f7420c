#pragma once

#include "platform/ui/ProcessExit.h"

#include <vector>

namespace platform::ui::doubles {

// Records the exit codes instead of ending the test program.
class RecordingProcessExit final : public ProcessExit
{
public:
    void end(int exitCode) override { m_codes.push_back(exitCode); }
    bool ended() const { return !m_codes.empty(); }
    const std::vector<int> &codes() const { return m_codes; }

private:
    std::vector<int> m_codes;
};

} // namespace platform::ui::doubles
