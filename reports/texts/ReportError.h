#pragma once

#include "platform/boundary/LayerError.h"

#include <QString>

namespace plenora::reports {

// The one exception type of the illustration writers. A section throws it
// where its procedure cannot go on (a template or sheet missing, a database
// that does not open, a row that does not fit its page); the drivers catch it,
// log it and answer False, keeping the description for the log.
class ReportError : public platform::boundary::LayerError
{
public:
    enum class Code {
        Path,        // a folder or file category does not resolve
        Database,    // a database cannot be opened or read
        Template,    // a template, a sheet, a name or a shape is missing
        MissingData, // a row the sheet needs is not in the work tables
        Layout,      // the rows do not fit the template's page
        Input,       // a value handed in is not one the writer knows
    };

    ReportError(Code code, const QString &context);

    Code code() const { return m_code; }
    // The error's text, for the log: the report selection tells the user
    // what stopped the run in its own words (reports::runFailureOf).
    QString description() const;

private:
    Code m_code;
};

} // namespace plenora::reports
