#pragma once

#include "platform/boundary/LayerError.h"

#include <QString>

namespace quorin {

// The one error type of the second program's libraries. Raised inside them;
// the operations the system answers with True or False catch it, log where
// and why, and answer False.
class QuorinError : public platform::boundary::LayerError
{
public:
    enum class Code {
        IniReadFailed,  // an INI file exists but cannot be read
        BadNumber,      // a text that must hold a number does not
        OutOfRange,     // a number outside its 16-bit or list range
        MissingPath,    // a file category of System.mdb does not resolve
        TemplateFailed, // a template did not open or lacks a sheet or shape
    };

    QuorinError(Code code, const QString &context);

    Code code() const { return m_code; }

private:
    Code m_code;
};

// A value that cannot go where it must: a hand-over value that the
// application form cannot carry (the start-up and the reset refuse the
// entries), or an entry that the workbook's hand-over file cannot carry (the
// closing does not write it back). `message()` names the value for the user;
// it is the error's context and, whole, its what(). Not a QuorinError: the
// operations that answer False on a QuorinError tell the user this one.
class EntryRefused : public platform::boundary::LayerError
{
public:
    explicit EntryRefused(const QString &message);

    const QString &message() const { return context(); }
};

// The entries themselves could not be saved (QUORINWORK.ini cannot be
// written where its category points, or the category does not resolve):
// `message()` says so and names the place, for the closing to offer the
// operator to stay and try again.
class EntriesNotSaved : public EntryRefused
{
public:
    explicit EntriesNotSaved(const QString &place);
};

} // namespace quorin
