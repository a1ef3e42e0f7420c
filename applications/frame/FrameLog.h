#pragma once

#include <QLoggingCategory>

namespace plenora {

// The logging category of the application-form frame,
// "plenora.applications.frame": opening, initialising, saving and resetting a
// form log here why they failed (platform/boundary/FailedOperation.h), and the
// registration the forms that do not match the product catalogue; never an
// entry of the customer.
Q_DECLARE_LOGGING_CATEGORY(lcApplicationsFrame)

} // namespace plenora
