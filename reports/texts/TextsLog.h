#pragma once

#include <QLoggingCategory>

namespace plenora::reports {

// The logging category of the report texts and the illustration workbook run,
// "plenora.reports.texts": where and why an operation answered False is logged
// here (platform/boundary/FailedOperation.h); never a name or a birth date of
// the insured or the contractor.
Q_DECLARE_LOGGING_CATEGORY(lcReportsTexts)

} // namespace plenora::reports
