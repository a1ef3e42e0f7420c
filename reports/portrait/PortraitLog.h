#pragma once

#include <QLoggingCategory>

namespace plenora::reports {

// The logging category of the portrait illustration (its driver and sections),
// the commission estimate, the upsell workbooks and the batch application
// workbook, "plenora.reports.portrait": where and why an operation answered
// False is logged here (platform/boundary/FailedOperation.h); never a name or a
// birth date of the insured or the contractor.
Q_DECLARE_LOGGING_CATEGORY(lcReportsPortrait)

} // namespace plenora::reports
