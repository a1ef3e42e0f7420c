#pragma once

#include <QString>
#include <QVariant>

namespace platform::excel {
class Application;
}

namespace plenora::reports::yoko {

// Rules the landscape pages share.

// The years a DR2 line covers from the contract age: "N年満了" is N years,
// "N歳満了" the end age less the contract age. ReportError(Input) for a
// period without a number of years or an age.
qint64 coveredYears(const QString &hoki, int contractAge);

// A period as the benefit boxes print it on three lines: "60歳", "まで", "保障".
QString coverUntil(const QString &hoki);

// A yen amount of the work tables (raw × 10 000) as yen; NULL as 0.
double yen(const QVariant &raw);

// "作成日：" today and "契約予定日：" the contract date (yyyymmdd) in the
// long era form; ReportError(Input) when the date is no date.
QString createdText();
QString contractText(const QString &kizyunbi);
// "作成日：…  契約予定日：…" in one cell.
QString createdAndContractText(const QString &kizyunbi);

// A product of a 32-bit amount and a whole factor; ReportError(Input) beyond 32 bits.
qint32 times32(qint64 value, qint64 factor);

} // namespace plenora::reports::yoko
