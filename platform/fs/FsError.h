#pragma once

#include "platform/boundary/LayerError.h"

#include <QString>

namespace platform::fs {

// The one exception type of the file layer: what failed, the file concerned
// (its context) and the operating system's answer (errno, 0 when there is
// none).
class FsError : public platform::boundary::LayerError
{
public:
    enum class Code {
        ReadFailed,     // a regular file exists but cannot be opened or read
        WriteFailed,    // the new content could not be written, flushed or put in place
        NotRegularFile, // the path names a folder, FIFO, device or socket
        SymbolicLink,   // the path is a symbolic link, which is never followed
        TooLarge,       // the file is larger than the reader accepts
        Unfinished,     // a commit of several files stopped half-way; its journal undoes it (FileSetCommit.h)
    };

    FsError(Code code, const QString &path, int error);

    Code code() const { return m_code; }
    const QString &path() const { return context(); }
    int error() const { return m_error; }

private:
    Code m_code;
    int m_error;
};

} // namespace platform::fs
