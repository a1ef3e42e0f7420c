#pragma once

#include <QString>

#include <stdexcept>

namespace platform::fs {

// The one exception type of the file layer: what failed, the file concerned
// and the operating system's answer (errno, 0 when there is none).
class FsError : public std::runtime_error
{
public:
    enum class Code {
        ReadFailed,     // a regular file exists but cannot be opened or read
        WriteFailed,    // the new content could not be written, flushed or put in place
        NotRegularFile, // the path names a folder, FIFO, device or socket
        SymbolicLink,   // the path is a symbolic link, which is never followed
        TooLarge,       // the file is larger than the reader accepts
    };

    FsError(Code code, const QString &path, int error);

    Code code() const { return m_code; }
    const QString &path() const { return m_path; }
    int error() const { return m_error; }

private:
    Code m_code;
    QString m_path;
    int m_error;
};

} // namespace platform::fs
