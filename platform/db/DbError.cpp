/*
 * Turns each failure code into a fixed English text, which the constructor hands to the base class
 * with the caller's context while keeping the code for code().
 */
#include "platform/db/DbError.h"

namespace platform::db {

namespace {

const char *codeText(DbError::Code code)
{
    switch (code) {
    case DbError::Code::NotFound: return "database file not found";
    case DbError::Code::AlreadyExists: return "database file already exists";
    case DbError::Code::NotADatabase: return "wrong password, or not a database file";
    case DbError::Code::Busy: return "database is locked";
    case DbError::Code::Sql: return "statement failed";
    case DbError::Code::InvalidIdentifier: return "invalid table or column name";
    case DbError::Code::NoCurrentRecord: return "no current record";
    case DbError::Code::NoSuchField: return "no such field";
    case DbError::Code::InvalidParameter: return "invalid parameter";
    case DbError::Code::Closed: return "database is closed";
    }
    // Reached only by a value outside the enumerators, since the switch has no default; the base
    // class thus always gets a text.
    return "database error";
}

} // namespace

DbError::DbError(Code code, const QString &context)
    : LayerError(QString::fromUtf8(codeText(code)), context)
    , m_code(code)
{
}

} // namespace platform::db
