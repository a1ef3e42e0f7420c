#pragma once

#include <QString>

class QWidget;

namespace platform::ui {

// The icons a message box of the original shows.
enum class MsgIcon { None, Critical, Question, Exclamation, Information };

// The button sets, in the order of the original's constants.
enum class MsgButtons { OK, OKCancel, AbortRetryIgnore, YesNoCancel, YesNo, RetryCancel };

// Which of the shown buttons has the focus when the box opens, counted from the left.
enum class MsgDefault { First, Second, Third };

// The answer: the button the user pressed (values as the original's constants).
enum class MsgAnswer { OK = 1, Cancel = 2, Abort = 3, Retry = 4, Ignore = 5, Yes = 6, No = 7 };

struct MessageRequest
{
    QString text;
    // An empty title shows the application's name, as the original did.
    QString title;
    MsgIcon icon = MsgIcon::None;
    MsgButtons buttons = MsgButtons::OK;
    MsgDefault defaultButton = MsgDefault::First;
};

// Every message box of the system goes through this seam, so that tests can
// script the answers and read what was shown.
class MessageBox
{
public:
    virtual ~MessageBox() = default;
    // Shows the box modally over the active window and returns the answer.
    // A box whose buttons include Cancel answers Cancel to Esc; the others
    // ignore Esc (the original offered no way out but a button).
    virtual MsgAnswer show(const MessageRequest &request) = 0;
};

// The real message box on Qt Widgets.
class DesktopMessageBox final : public MessageBox
{
public:
    MsgAnswer show(const MessageRequest &request) override;
};

// Shorthand in the original's argument order: msgBox(text, buttons, icon, title).
MsgAnswer msgBox(const QString &text, MsgButtons buttons = MsgButtons::OK, MsgIcon icon = MsgIcon::None,
                 const QString &title = {}, MsgDefault defaultButton = MsgDefault::First);

} // namespace platform::ui
