/*
 * Gives LayerError a short text for the code together with the context, and keeps the code for
 * handlers to tell failures apart.
 */
#include "plan/rules/PlanError.h"

namespace plenora {

namespace {

const char *codeText(PlanError::Code code)
{
    switch (code) {
    case PlanError::Code::Database: return "database";
    case PlanError::Code::InvalidValue: return "invalid value";
    }
    return "error";
}

} // namespace

PlanError::PlanError(Code code, const QString &context)
    : LayerError(QString::fromUtf8(codeText(code)), context)
    , m_code(code)
{
}

} // namespace plenora
