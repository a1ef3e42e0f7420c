/*
 * Turns an error code into a fixed reason text and hands it with the caller's context to
 * LayerError, keeping the code for later queries.
 */
#include "calc/CalcError.h"

namespace plenora {

namespace {

QString reasonOf(CalcError::Code code)
{
    switch (code) {
    case CalcError::Code::InvalidValue: return QStringLiteral("invalid value");
    case CalcError::Code::MissingRow: return QStringLiteral("missing row");
    case CalcError::Code::OutOfRange: return QStringLiteral("out of range");
    }
    // Reached only by a value outside the enumerators.
    return QStringLiteral("error");
}

} // namespace

CalcError::CalcError(Code code, const QString &context)
    : LayerError(reasonOf(code), context, context.toStdString())
    , m_code(code)
{
}

} // namespace plenora
