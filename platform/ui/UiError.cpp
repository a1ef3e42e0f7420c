/*
 * Turns an error code into fixed English words for the LayerError base and keeps the code itself
 * for callers to test.
 */
#include "platform/ui/UiError.h"

namespace platform::ui {

namespace {
const char *codeName(UiError::Code code)
{
    switch (code) {
    case UiError::Code::NoSuchControl: return "no such control";
    case UiError::Code::BadArgument: return "bad argument";
    case UiError::Code::SystemCall: return "system call failed";
    case UiError::Code::BadControlTable: return "bad control table";
    }
    // Reached only for a value outside the four enumerators.
    return "error";
}
} // namespace

UiError::UiError(Code code, const QString &context)
    : LayerError(QString::fromUtf8(codeName(code)), context)
    , m_code(code)
{
}

} // namespace platform::ui
