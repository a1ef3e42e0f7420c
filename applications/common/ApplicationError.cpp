/*
 * Turns an error code into a short English reason and builds the error from it, passing the
 * context on both as a QString and as UTF-8 text.
 */
#include "applications/common/ApplicationError.h"

namespace plenora {

namespace {

QString reasonOf(ApplicationError::Code code)
{
    switch (code) {
    case ApplicationError::Code::TemplateMissing: return QStringLiteral("template missing");
    case ApplicationError::Code::FillFailed: return QStringLiteral("fill failed");
    case ApplicationError::Code::CopyFailed: return QStringLiteral("copy failed");
    case ApplicationError::Code::NoWriter: return QStringLiteral("no writer");
    case ApplicationError::Code::NoEntries: return QStringLiteral("no entries");
    case ApplicationError::Code::WorkFile: return QStringLiteral("work file failed");
    case ApplicationError::Code::AmountTooLong: return QStringLiteral("amount longer than its boxes");
    }
    // Reached only by a value outside the enumeration. Without a default label, compilers can warn
    // when a new code lacks its case.
    return QStringLiteral("error");
}

} // namespace

ApplicationError::ApplicationError(Code code, const QString &context)
    : LayerError(reasonOf(code), context, context.toStdString())
    , m_code(code)
{
}

} // namespace plenora
