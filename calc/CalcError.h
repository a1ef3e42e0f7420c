#pragma once

#include "platform/boundary/LayerError.h"

#include <QString>

#include <stdexcept>

namespace plenora {

// The one exception type of the calculation. It never leaves the library: the
// public operations catch it (and the faults of the layers below) and answer
// with False, zeros or a zero amount, as their callers expect.
class CalcError : public platform::boundary::LayerError
{
public:
    enum class Code {
        InvalidValue, // a work-table or rate value that is no number or no date
        MissingRow,   // a rate, band or product row that must exist is missing
        OutOfRange,   // a count or index beyond what its table holds
    };

    CalcError(Code code, const QString &context);

    Code code() const { return m_code; }

private:
    Code m_code;
};

} // namespace plenora
