#pragma once

#include "platform/boundary/LayerError.h"

#include <QString>

namespace platform::db {

// The one exception type of the database layer. The code tells callers what
// kind of failure it was; the context names the file or the statement's purpose.
// A message never holds a password or a key.
class DbError : public platform::boundary::LayerError
{
public:
    enum class Code {
        NotFound,          // the database file does not exist (nothing was created)
        AlreadyExists,     // create() found a file at the path
        NotADatabase,      // wrong password, damaged or empty file
        Busy,              // locked by another connection longer than the wait
        Sql,               // a statement failed to prepare or to run
        InvalidIdentifier, // a table or column name built from data was refused
        NoCurrentRecord,   // field access or moveNext at the end of a recordset
        NoSuchField,       // a field name the recordset does not have
        InvalidParameter,  // a parameter value of a type the layer cannot store
        Closed,            // the database has been closed
    };

    DbError(Code code, const QString &context);

    Code code() const { return m_code; }

private:
    Code m_code;
};

} // namespace platform::db
