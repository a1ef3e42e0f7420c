#pragma once

#include "platform/boundary/LayerError.h"

#include <QString>

namespace platform::ui {

// The one exception type of the user-interface layer: a code naming what went
// wrong and the context (a control name, an index). Never crosses a slot or
// the event loop: the form kit's public operations catch it where a handler
// could see it.
class UiError : public platform::boundary::LayerError
{
public:
    enum class Code {
        NoSuchControl,   // a control array or tab table names a control the form lacks
        BadArgument,     // an argument outside what the operation accepts
        SystemCall,      // an operating-system call failed
        BadControlTable, // a form's control table that cannot be built
    };

    UiError(Code code, const QString &context);

    Code code() const noexcept { return m_code; }

private:
    Code m_code;
};

} // namespace platform::ui
