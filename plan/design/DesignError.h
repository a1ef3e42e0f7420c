#pragma once

#include "platform/boundary/LayerError.h"

#include <QString>

namespace plenora {

// The one exception type of the design library (plan_design): the design
// record's refusals (a row outside the eleven product rows, a credit flag that
// is no 16-bit whole number) and a stored design that the screen refuses. The
// screen's own operations catch it and end as their failure paths say.
class DesignError : public platform::boundary::LayerError
{
public:
    enum class Code {
        RowOutOfRange, // a product row outside 0 to 10
        NotAnInteger,  // a text that does not convert to a 16-bit whole number
        RefusedValue,  // a stored value that a list of the screen does not offer
    };

    DesignError(Code code, const QString &context);

    Code code() const { return m_code; }

private:
    Code m_code;
};

} // namespace plenora
