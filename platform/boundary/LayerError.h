#pragma once

#include <QString>

#include <stdexcept>
#include <string>

namespace platform::boundary {

// The one shape of the layers' error types (TextError, DbError, ShellError,
// ApplicationError, ReportError, QuorinError …). Each layer derives its own
// type from it and adds a code enum for callers that react to the kind of
// failure:
//
//     class IniError : public platform::boundary::LayerError
//     {
//     public:
//         enum class Code { ReadFailed, WriteFailed, … };
//         IniError(Code code, const QString &context);   // LayerError(reasonOf(code), context)
//         Code code() const noexcept { return m_code; }
//     private:
//         Code m_code;
//     };
//
// reason() is the code's one-line reason ("cannot read INI file"), context()
// what the failure concerns (a path, a table, a field, the offending input),
// and what() the message that the logs and the boundary of an operation that
// answers False (FailedOperation.h) write. None of them ever holds a password,
// a key or a customer's entry: a context that may hold one (a sheet named after
// the insured) is left out of the message, which says what it can without it.
class LayerError : public std::runtime_error
{
public:
    const QString &reason() const noexcept { return m_reason; }
    const QString &context() const noexcept { return m_context; }

protected:
    // The message reads "reason: context".
    LayerError(const QString &reason, const QString &context);
    // The message is given whole (UTF-8): the context alone where the context
    // is the whole sentence already, a message that leaves part of the context
    // out, or one that adds the operating system's answer.
    LayerError(const QString &reason, const QString &context, const std::string &message);

private:
    QString m_reason;
    QString m_context;
};

} // namespace platform::boundary
