/*
 * Turns the texts of a design into the keys of the rate tables and reads the rates. The first
 * three functions give a date, a payment code and a table name; a rate read by storedRate is then
 * divided by rateUnit of the number that readRitsutani finds. Unusable data ends in a CalcError,
 * whereas a payment label or a term outside the tables gives an empty text that the caller has to
 * expect.
 */
#include "dormant/toshisei/ToshiseiRates.h"

#include "calc/CalcError.h"
#include "shell/PaymentMethods.h"

#include <cmath>

namespace plenora::toshisei {

using platform::db::Database;
using platform::db::Recordset;

namespace {

const QString SelectRitsutani =
    QStringLiteral("SELECT Ritsutani FROM CMSTM0031 WHERE ShouhinCode = ? AND WritsuyouKataCode = ? "
                   "AND FamilyTokusokuCode = '0' AND RyouritsuTokuyakuCode = '0' "
                   "AND TekiyouKaishibi <= ? AND TekiyouShuuryoubi >= ?");

} // namespace

QDate rateDate(const QString &yyyymmdd)
{
    bool yearOk = false;
    bool monthOk = false;
    bool dayOk = false;
    const QDate date(yyyymmdd.mid(0, 4).toInt(&yearOk), yyyymmdd.mid(4, 2).toInt(&monthOk),
                     yyyymmdd.mid(6, 2).toInt(&dayOk));
    // toInt answers 0 for a text it cannot read, so its flags are tested as well as the date. The
    // calendar check refuses 20230229 and accepts 20240229.
    if (!yearOk || !monthOk || !dayOk || !date.isValid())
        throw CalcError(CalcError::Code::InvalidValue, QStringLiteral("calculation date \"%1\"").arg(yyyymmdd));
    return date;
}

QString paymentMethodCode(const QString &haraikomihouhou)
{
    const PaymentMethod *method = findPaymentMethod(haraikomihouhou);
    if (method == nullptr)
        return QString();
    switch (method->cycle) {
    case PaymentCycle::Yearly: return QStringLiteral("01");
    case PaymentCycle::HalfYearly: return QStringLiteral("03");
    case PaymentCycle::Monthly: return QStringLiteral("08");
    case PaymentCycle::Single: break;
    }
    return QString();
}

QString valueTable(int years)
{
    // The upper end of each band of insurance years and its table.
    static const int tops[] = {10, 15, 20, 25, 30, 40, 50, 60, 70, 80};
    // The first band whose upper end reaches the term is taken: 35 years stop at 40, index 5, and
    // give CMSTM0212. A term of 0 or less falls into the first band.
    for (int i = 0; i < 10; ++i)
        if (years <= tops[i])
            return QStringLiteral("CMSTM%1").arg(207 + i, 4, 10, QLatin1Char('0'));
    return QString();
}

int readRitsutani(Database &rate, const QString &shohinCode, const QString &kataCode, const QDate &date)
{
    const Recordset rs = rate.openRecordset(SelectRitsutani, {shohinCode, kataCode, date, date});
    if (rs.eof())
        throw CalcError(
            CalcError::Code::MissingRow,
            QStringLiteral("CMSTM0031 of %1/%2 on %3").arg(shohinCode, kataCode, date.toString(Qt::ISODate)));
    bool ok = false;
    const int ritsutani = rs.field(0).toInt(&ok);
    if (!ok)
        throw CalcError(CalcError::Code::InvalidValue, QStringLiteral("CMSTM0031.Ritsutani"));
    return ritsutani;
}

double rateUnit(int ritsutani) { return std::pow(10.0, ritsutani); }

double storedRate(const Recordset &row, const QString &column)
{
    const QVariant value = row.field(column);
    bool ok = false;
    const double rate = value.isNull() ? 0.0 : value.toDouble(&ok);
    if (!ok || value.typeId() == QMetaType::QString)
        throw CalcError(CalcError::Code::InvalidValue, column);
    return rate;
}

} // namespace plenora::toshisei
