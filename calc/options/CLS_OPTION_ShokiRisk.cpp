// Initial-risk trial: the design's first months beside a loan with level
// monthly repayments (元利均等返済) that finances the premiums paid at the start.
#include "calc/options/CLS_OPTION.h"

#include "calc/CalcError.h"
#include "calc/options/OptionSupport.h"

#include "platform/db/Recordset.h"
#include "platform/boundary/FailedOperation.h"

#include <cmath>
#include <exception>
#include <vector>

using platform::db::Database;
using platform::db::Recordset;
using platform::text::Money;

namespace plenora {

using platform::boundary::failedOperation;

namespace {

using options::lcOptions;

const QString EmptyTable = QStringLiteral("DELETE FROM T_ShokiRisk");
const QString SelectMonths =
    QStringLiteral("SELECT Year, Month, Hokenryoruikei, Mikeikahokenryo, Kaiyakujiuketorigaku, Henreiritsu "
                   "FROM T_SuiiJyoho WHERE Id_Tool = ? AND Id_Hihokensha = 1 AND Year <= ? ORDER BY Year, Month");
const QString SelectFirst =
    QStringLiteral("SELECT Hokenryoruikei FROM T_SuiiJyoho WHERE Id_Tool = ? AND Id_Hihokensha = 1 "
                   "ORDER BY Year, Month LIMIT 1");
const QString InsertRow =
    QStringLiteral("INSERT INTO T_ShokiRisk (Id_Tool, Id_Hihokensha, Id_Number, Year, Month, Hokenryoruikei, "
                   "Mikeikahokenryo, Kaiyakujiuketorigaku, Henreiritsu, Hensaigaku, Uchiwake_Kinri, "
                   "Uchiwake_Ganpon, Zansai, Dummy) VALUES (?, 1, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, NULL)");

const QString RoundDown = QStringLiteral("ROUNDDOWN");

} // namespace

bool CLS_OPTION::ZOVFunc_SetShokiRisk(const QString &strToolId, double dblKinri, qint32 lHensaiKaisu) const
{
    std::shared_ptr<Database> db = options::keptDatabase(QStringLiteral("WorkTable"));
    if (!db)
        return false;
    try {
        options::RowReplacement replace(*db);
        db->execute(EmptyTable);
        replace.beginRows();
        const qint32 n = lHensaiKaisu;
        if (n < 1) {
            qCWarning(lcOptions) << "initial-risk trial with" << n << "repayments";
            return false;
        }
        // A month row for every repayment: whole policy years, rounded up.
        const qint32 years = (n + 11) / 12;
        const double i = dblKinri / 12.0;

        Recordset first = db->openRecordset(SelectFirst, {strToolId});
        if (first.eof()) {
            qCWarning(lcOptions) << "initial-risk trial of" << strToolId << "finds no projection";
            return false;
        }
        const Money principal = options::moneyOrZero(first.field(0));
        const double p = principal.toDouble();

        // The level repayment that clears the loan in n months, cut to yen.
        const double exactPayment = i == 0 ? p / n : p * i / (1.0 - std::pow(1.0 + i, -double(n)));
        const Money payment = options::roundMoney(exactPayment, RoundDown, 0);

        // Interest of repayment k from the exact schedule: the monthly rate
        // times the exact balance after k - 1 exact repayments.
        std::vector<double> interest(size_t(n) + 1, 0.0);
        double exactBalance = p;
        for (qint32 k = 1; k <= n; ++k) {
            interest[size_t(k)] = i * exactBalance;
            exactBalance -= exactPayment - interest[size_t(k)];
        }

        db->execute(InsertRow, {strToolId, 0, 0, 0, options::money(Money::fromInteger(n)), options::money(principal),
                                options::money(payment), dblKinri, QVariant(), QVariant(), QVariant(), QVariant()});

        // The principal part and the balance follow the cut repayment, so the
        // balance after the last repayment is a small remainder, not 0.
        Money balance = principal;
        Recordset months = db->openRecordset(SelectMonths, {strToolId, years});
        for (; !months.eof(); months.moveNext()) {
            const qint32 year = options::intOrZero(months.field(0));
            const qint32 month = options::intOrZero(months.field(1));
            const qint32 k = (year - 1) * 12 + month;
            QVariantList row = {strToolId,      k, year, month, months.field(2), months.field(3), months.field(4),
                                months.field(5)};
            if (k >= 1 && k <= n) {
                const Money kinri = options::roundMoney(interest[size_t(k)], RoundDown, 0);
                const Money ganpon = payment - kinri;
                balance -= ganpon;
                row << QVariant::fromValue(payment) << QVariant::fromValue(kinri) << QVariant::fromValue(ganpon)
                    << QVariant::fromValue(balance);
            } else {
                row << QVariant() << QVariant() << QVariant() << QVariant();
            }
            db->execute(InsertRow, row);
        }
        replace.commit();
        return true;
    } catch (const std::exception &e) {
        return failedOperation(lcOptions, e, "initial-risk trial of", strToolId, "failed:");
    }
}

} // namespace plenora
