#pragma once

#include "platform/boundary/LayerError.h"

#include <QString>

namespace plenora {

// The one exception type of the plan rules. Most members catch their own
// failures and answer with their miss value; the few that the callers' error
// handling must see (the recommended-setting look-up and the rules) throw this.
class PlanError : public platform::boundary::LayerError
{
public:
    enum class Code {
        Database,     // a database of the design could not be read or written
        InvalidValue, // a stored or given value is missing or not of its kind
    };

    PlanError(Code code, const QString &context);

    Code code() const { return m_code; }

private:
    Code m_code;
};

} // namespace plenora
