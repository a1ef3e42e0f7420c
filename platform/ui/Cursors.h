#pragma once

class QWidget;

namespace platform::ui {

// The mouse pointers the system switches: the wait pointer over the whole
// program while a long action runs, and the hand pointer over some buttons.
class Cursors
{
public:
    virtual ~Cursors() = default;
    // Shows the wait pointer over every window; calls nest, the pointer
    // returns when every beginWait has its endWait. In a program without a
    // desktop application (no pointer) both do nothing.
    virtual void beginWait() = 0;
    virtual void endWait() = 0;
    // Shows the hand pointer while the mouse is over `widget`.
    virtual void setHandCursor(QWidget *widget) = 0;
};

class DesktopCursors final : public Cursors
{
public:
    void beginWait() override;
    void endWait() override;
    void setHandCursor(QWidget *widget) override;
};

// Wait pointer for the lifetime of the guard, on every path out of a scope:
//     WaitCursor wait;   // long action follows
class WaitCursor
{
public:
    WaitCursor();
    ~WaitCursor();
    WaitCursor(const WaitCursor &) = delete;
    WaitCursor &operator=(const WaitCursor &) = delete;
};

} // namespace platform::ui
