/*
 * Builds the message of an illustration error from a short text for its code and the caller's
 * context, and keeps the code itself for callers that branch on it.
 */
#include "reports/texts/ReportError.h"

namespace plenora::reports {

namespace {

const char *codeText(ReportError::Code code)
{
    switch (code) {
    case ReportError::Code::Path: return "path";
    case ReportError::Code::Database: return "database";
    case ReportError::Code::Template: return "template";
    case ReportError::Code::MissingData: return "missing data";
    case ReportError::Code::Layout: return "layout";
    case ReportError::Code::Input: return "input";
    }
    // Reached only by a value outside the enumerators.
    return "error";
}

} // namespace

ReportError::ReportError(Code code, const QString &context)
    : LayerError(QString::fromUtf8(codeText(code)), context)
    , m_code(code)
{
}

QString ReportError::description() const { return QString::fromUtf8(what()); }

} // namespace plenora::reports
