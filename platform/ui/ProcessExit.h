#pragma once

namespace platform::ui {

// Ends the program at once with an exit code, without closing its windows.
// The test double records the code and returns, so a caller writes
//     seams().processExit().end(0);
//     return;
class ProcessExit
{
public:
    virtual ~ProcessExit() = default;
    virtual void end(int exitCode) = 0;
};

class SystemProcessExit final : public ProcessExit
{
public:
    [[noreturn]] void end(int exitCode) override;
};

} // namespace platform::ui
