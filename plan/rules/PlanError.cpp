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
    : std::runtime_error(std::string(codeText(code)) + ": " + context.toStdString())
    , m_code(code)
    , m_context(context)
{
}

} // namespace plenora
