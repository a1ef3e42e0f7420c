/*
 * Turns a failure code, a path and an errno value into the texts an FsError hands to its
 * LayerError base: the bare reason, the path as context, and a full message joining them.
 */
#include "platform/fs/FsError.h"

#include <cstring>

namespace platform::fs {

namespace {

const char *describe(FsError::Code code)
{
    switch (code) {
    case FsError::Code::ReadFailed: return "cannot read file";
    case FsError::Code::WriteFailed: return "cannot save file";
    case FsError::Code::NotRegularFile: return "not a regular file";
    case FsError::Code::SymbolicLink: return "a symbolic link, not followed";
    case FsError::Code::TooLarge: return "file too large";
    case FsError::Code::Unfinished: return "files replaced half-way";
    }
    // Reached only by a value outside the enumeration; without a default label, compilers can warn
    // about a new code lacking its text.
    return "file error";
}

std::string message(FsError::Code code, const QString &path, int error)
{
    std::string text = std::string(describe(code)) + ": " + path.toStdString();
    // With 0 the message ends at the path, as in "file too large: /a/b".
    if (error != 0)
        text += std::string(": ") + std::strerror(error);
    return text;
}

} // namespace

FsError::FsError(Code code, const QString &path, int error)
    : LayerError(QString::fromUtf8(describe(code)), path, message(code, path, error))
    , m_code(code)
    , m_error(error)
{
}

} // namespace platform::fs
