#pragma once

#include <QDebug>
#include <QLoggingCategory>

#include <exception>

namespace platform::boundary {

// The one boundary of an operation that answers False (or nothing, or a
// fallback value) on any failure, as the system's routines do. Every library
// that has such operations logs them in a category of its own
// ("plenora.applications.di", "plenora.reports.portrait", "quorin.writers"),
// declared with Q_DECLARE_LOGGING_CATEGORY in the library and passed here as
// qCWarning takes it:
//
//     } catch (const std::exception &error) {
//         return failedOperation(lcApplicationsDi, error, "opening", caption, "failed:");
//     }
//
// logs one warning line: the parts that say where it failed, written as QDebug
// writes them (a QString quoted, a literal as it stands, one space between),
// then the error's message; and answers false. Nothing else is logged and
// nothing is shown to the user: what the user is told stays with the caller.
//
// What is logged must never hold a secret or a customer's entry: the parts
// name the operation and what it works on (a product, a kind, a file
// category, a template's file name), and the layers' errors carry a code and
// their context (a path, a table, a field), never a password, a key, a name
// or a birth date.
template <typename... Where>
bool failedOperation(QMessageLogger::CategoryFunction category, const std::exception &error, const Where &...where)
{
    const QLoggingCategory &into = category();
    if (into.isWarningEnabled()) {
        QDebug line = QMessageLogger(nullptr, 0, nullptr).warning(into);
        ((line << where), ...);
        line << error.what();
    }
    return false;
}

} // namespace platform::boundary
