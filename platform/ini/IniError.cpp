/*
 * Builds the INI layer's exception: the code picks a fixed English text, which goes to the base
 * class with the caller's context.
 */
#include "platform/ini/IniError.h"

namespace platform::ini {

namespace {

const char *describe(IniError::Code code)
{
    switch (code) {
    case IniError::Code::ReadFailed: return "cannot read INI file";
    case IniError::Code::WriteFailed: return "cannot write INI file";
    case IniError::Code::InvalidName: return "invalid INI section or key name";
    case IniError::Code::InvalidValue: return "invalid INI value";
    case IniError::Code::Encoding: return "cannot decode INI file";
    case IniError::Code::NotInCodePage: return "characters the INI file's code page cannot carry";
    case IniError::Code::NotRegularFile: return "INI file is a link or not a regular file";
    }
    // Reached only by a value outside the cases above; without it the function would end returning
    // nothing.
    return "INI error";
}

} // namespace

// describe() takes the parameter, as m_code is not yet set while the base is constructed.
IniError::IniError(Code code, const QString &context)
    : LayerError(QString::fromUtf8(describe(code)), context)
    , m_code(code)
{
}

} // namespace platform::ini
