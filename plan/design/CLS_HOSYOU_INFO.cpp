#include "plan/design/CLS_HOSYOU_INFO.h"

#include "plan/design/DesignError.h"

#include "platform/text/Rounding.h"
#include "platform/text/TextError.h"

namespace plenora {

void CLS_HOSYOU_INFO::setCreditChk(const QString &value)
{
    // The flag is kept as a whole number, converted as the original runtime
    // converted a text to an Integer.
    try {
        m_creditChk = platform::text::cInt(value);
    } catch (const platform::text::TextError &) {
        throw DesignError(DesignError::Code::NotAnInteger, QStringLiteral("creditChk \"%1\"").arg(value));
    }
}

QString CLS_HOSYOU_INFO::creditChk() const { return QString::number(m_creditChk); }

void CLS_HOSYOU_INFO::checkRow(int row, const char *operation)
{
    if (row < 0 || row >= RowCount)
        throw DesignError(DesignError::Code::RowOutOfRange,
                          QStringLiteral("%1(%2)").arg(QLatin1String(operation)).arg(row));
}

void CLS_HOSYOU_INFO::write(Rows &rows, int row, const QString &value, const char *operation)
{
    checkRow(row, operation);
    rows[std::size_t(row)] = value;
}

QString CLS_HOSYOU_INFO::read(const Rows &rows, int row, const char *operation)
{
    checkRow(row, operation);
    return rows[std::size_t(row)];
}

void CLS_HOSYOU_INFO::setHokenKind(int row, const QString &value) { write(m_hokenKind, row, value, "setHokenKind"); }

QString CLS_HOSYOU_INFO::hokenKind(int row) const { return read(m_hokenKind, row, "hokenKind"); }

void CLS_HOSYOU_INFO::setHokenType(int row, const QString &value) { write(m_hokenType, row, value, "setHokenType"); }

QString CLS_HOSYOU_INFO::hokenType(int row) const { return read(m_hokenType, row, "hokenType"); }

void CLS_HOSYOU_INFO::setHokenTerm(int row, const QString &value) { write(m_hokenTerm, row, value, "setHokenTerm"); }

QString CLS_HOSYOU_INFO::hokenTerm(int row) const { return read(m_hokenTerm, row, "hokenTerm"); }

void CLS_HOSYOU_INFO::setHaraiTerm(int row, const QString &value) { write(m_haraiTerm, row, value, "setHaraiTerm"); }

QString CLS_HOSYOU_INFO::haraiTerm(int row) const { return read(m_haraiTerm, row, "haraiTerm"); }

void CLS_HOSYOU_INFO::setHokenSum(int row, const QString &value) { write(m_hokenSum, row, value, "setHokenSum"); }

QString CLS_HOSYOU_INFO::HokenSum(int row) const { return read(m_hokenSum, row, "HokenSum"); }

void CLS_HOSYOU_INFO::setKingaku(int row, const QString &value) { write(m_kingaku, row, value, "setKingaku"); }

QString CLS_HOSYOU_INFO::kingaku(int row) const { return read(m_kingaku, row, "kingaku"); }

} // namespace plenora
