// The year-by-year projection of a unit-linked design (T_SuiiJyohoT).

#include "dormant/toshisei/CLS_TOSHISEI.h"

#include "dormant/toshisei/DetachedScreen.h"

#include "calc/CLS_CALCSUII.h"
#include "calc/CalcError.h"
#include "calc/options/OptionSupport.h"
#include "shell/Boundary.h"
#include "shell/CLS_COMMON.h"
#include "shell/CLS_SYSTEM.h"

#include <array>
#include <optional>

namespace plenora {

using platform::db::Database;
using platform::db::Recordset;
using platform::text::Money;

namespace {

// The projection table has exactly this many Haraimodoshikin and Unyoritsu column pairs, so the
// constant, the arrays sized by it and the column list of InsertYear have to change together.
constexpr int kReturns = 5;

const QString DeleteProjection = QStringLiteral("DELETE FROM T_SuiiJyohoT WHERE Id_Tool = ?");
// readInsured reads these columns by position, so a column added or moved here must be moved there
// too.
const QString SelectInsured =
    QStringLiteral("SELECT Id_Hihokensha, KeisanKijyunbi, Haraikomihouhou, HaraikomihouhouKeisu, Hihokensha_Age, "
                   "Hihokensha_SeibetsuCode, Zennokaisu, Hokenryo_Shokai FROM T_HihokenshaJyoho "
                   "WHERE Id_Tool = ? ORDER BY Id_Hihokensha");
// ZOVFunc_SetSuiiT reads the columns by position, 0 to 8 in this order.
const QString SelectLines =
    QStringLiteral("SELECT Id_Shohin, Hoken_ShohinCode, Hoken_KataCode, Hoken_Hokenkikan_Hyoji, Hoken_Hokenkikan_Year, "
                   "Hoken_Haraikomikikan_Year, Hoken_Hokenkingaku, Hoken_Hokenryo, UnyoriritsuCount "
                   "FROM T_SekkeiJyoho WHERE Id_Tool = ? AND Id_Hihokensha = ?");
const QString SelectReturns = QStringLiteral(
    "SELECT Year1, Unyoritsu FROM T_Unyoritsu WHERE Id_Tool = ? AND Id_Hihokensha = ? AND Id_Unyoritsu = ?");
// Month is the literal 12, since a row describes the end of a policy year. The other 18 columns
// are bound by position in the order in which ZOVFunc_SetSuiiT builds its row: eight leading
// values, five surrender values, five returns.
const QString InsertYear = QStringLiteral(
    "INSERT INTO T_SuiiJyohoT (Id_Tool, Id_Hihokensha, Id_Shohin, Year, Month, Hokenkingaku, Hokenryo, "
    "Hokenryoruikei, Mikeikahokenryo, Haraimodoshikin01, Haraimodoshikin02, Haraimodoshikin03, Haraimodoshikin04, "
    "Haraimodoshikin05, Unyoritsu01, Unyoritsu02, Unyoritsu03, Unyoritsu04, Unyoritsu05) "
    "VALUES (?, ?, ?, ?, 12, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)");

struct Insured
{
    qint32 id = 0;
    QString kijyunbi;
    QString haraikata;
    qint64 keisu = 0; // modal premiums in a year's premium
    qint16 age = 0;
    QString sex;
    qint32 zennokaisu = 0;
    Money shokai;
};

// Turns one row of SelectInsured into plain values. The numeric columns other than the premium
// multiplier go through helpers that give zero for a missing value.
Insured readInsured(const Recordset &rs, const CLS_COMMON &common)
{
    Insured in;
    in.id = options::intOrZero(rs.field(0));
    in.kijyunbi = rs.field(1).toString();
    in.haraikata = rs.field(2).toString();
    bool ok = false;
    // The multiplier must parse as a whole number. Anything else throws and ends the whole run,
    // because every regular yearly premium is a product with it.
    in.keisu = common.ZOVFunc_ChgNull(rs.field(3), QStringLiteral("ZERO")).toLongLong(&ok);
    if (!ok)
        throw CalcError(CalcError::Code::InvalidValue, QStringLiteral("HaraikomihouhouKeisu"));
    in.age = qint16(options::intOrZero(rs.field(4)));
    in.sex = rs.field(5).toString();
    in.zennokaisu = options::intOrZero(rs.field(6));
    in.shokai = options::moneyOrZero(rs.field(7));
    return in;
}

// Leaves the nested loops in one step: the exception reaches the catch block of ZOVFunc_SetSuiiT,
// passing the commit by.
void fail(const QString &why) { throw CalcError(CalcError::Code::MissingRow, why); }

} // namespace

// Walks insured, then lines, then policy years. For each line it first loads the returns and has
// ZOVFunc_CalcCvUL fill the surrender values, then fetches the death-benefit factors, and only
// then writes the yearly rows from those arrays. The insured, design and return rows must
// therefore be in the work tables before the call.
bool CLS_TOSHISEI::ZOVFunc_SetSuiiT(const QString &strToolId) const
{
    try {
        std::shared_ptr<Database> work = options::keptDatabase(QStringLiteral("WorkTable"));
        if (!work)
            return false;
        // Only checks that this database can be opened; the handle itself is not needed in this
        // method.
        if (!options::keptDatabase(QStringLiteral("Kyotsu")))
            return false;

        // The earlier rows go whatever the outcome; the new ones only come
        // with a run that succeeds for every insured and line.
        options::RowReplacement replacement(*work);
        // The deletion has to run before beginRows. Inside the replacement it would be undone
        // together with the new rows when a run fails, and the earlier projection would reappear.
        work->execute(DeleteProjection, {strToolId});
        replacement.beginRows();

        const toshisei::DetachedScreen screen;
        const CLS_CALCSUII suii(screen);
        const CLS_COMMON common;
        // The returns of each return number, by policy year; they carry over
        // from line to line and are only replaced where a line reads them.
        std::array<YearValues, kReturns> returns;
        // A hundred elements give the indexes 0 to 99, so policy year and index are the same
        // number. The checks on the year count and on Year1 below rest on this size.
        returns.fill(YearValues(100));

        Recordset insuredRows = work->openRecordset(SelectInsured, {strToolId});
        if (insuredRows.eof())
            fail(QStringLiteral("no insured of %1").arg(strToolId));
        for (; !insuredRows.eof(); insuredRows.moveNext()) {
            const Insured in = readInsured(insuredRows, common);
            Recordset lines = work->openRecordset(SelectLines, {strToolId, in.id});
            if (lines.eof())
                fail(QStringLiteral("no product line of insured %1").arg(in.id));
            for (; !lines.eof(); lines.moveNext()) {
                const qint32 idShohin = options::intOrZero(lines.field(0));
                const QString shohinCode = lines.field(1).toString();
                const QString kataCode = lines.field(2).toString();
                const QString hokiHyoji = lines.field(3).toString();
                const qint16 hokiYears = qint16(options::intOrZero(lines.field(4)));
                const qint16 haraYears = qint16(options::intOrZero(lines.field(5)));
                const Money sum = options::moneyOrZero(lines.field(6));
                const Money premium = options::moneyOrZero(lines.field(7));
                const qint32 count = options::intOrZero(lines.field(8));

                std::array<YearValues, kReturns> values;
                // Unlike the returns, the surrender values start at zero for every line. Returns
                // beyond the line's count and years beyond its term are therefore written as zero.
                values.fill(YearValues(100));
                RateTable factors{};
                Money cumulative;

                if (!options::keptDatabase(QStringLiteral("ShohinJyoho"), shohinCode))
                    fail(QStringLiteral("rate database of %1").arg(shohinCode));
                const qint16 years = common.ZOVFunc_GetHokiHaraYr(in.age, hokiHyoji, QStringLiteral("99-AGE"));
                // The year loop indexes the 100-element arrays directly, so 99 is the highest year
                // they can hold. A result of zero or less is accepted and writes no rows for the
                // line.
                if (years > 99)
                    throw CalcError(CalcError::Code::OutOfRange, QStringLiteral("%1 policy years").arg(years));

                // Return numbers start at 1 and array positions at 0, hence k - 1 throughout. A
                // count above five is cut to the five columns available.
                for (int k = 1; k <= kReturns && k <= count; ++k) {
                    Recordset rs = work->openRecordset(SelectReturns, {strToolId, in.id, k});
                    for (; !rs.eof(); rs.moveNext()) {
                        const qint32 year = options::intOrZero(rs.field(0));
                        // Has to precede the assignment below, which uses the year as an index
                        // without a check of its own.
                        if (year < 0 || year > 99)
                            throw CalcError(CalcError::Code::OutOfRange, QStringLiteral("Year1 %1").arg(year));
                        returns[k - 1][year] = Money::fromDouble(options::doubleOrZero(rs.field(1)));
                    }
                    if (!ZOVFunc_CalcCvUL(in.kijyunbi, in.haraikata, in.age, in.sex, shohinCode, kataCode, hokiYears,
                                          haraYears, sum, returns[k - 1], values[k - 1]))
                        fail(QStringLiteral("surrender values of %1 under return %2").arg(shohinCode).arg(k));
                }

                bool cvApplies = false;
                if (!suii.ZOVFunc_GetSRitsu(in.kijyunbi, shohinCode, kataCode, in.sex, in.age, hokiYears, haraYears,
                                            factors, cvApplies, QStringLiteral("SHIBO")))
                    fail(QStringLiteral("death-benefit factors of %1").arg(shohinCode));

                // Month 12 is passed for each year, so the advance-payment factor is the one at
                // the end of that year.
                for (qint32 i = 1; i <= years; ++i) {
                    double held = 0;
                    if (!suii.ZOVFunc_GetTsukiZennoritsu(i, 12, in.zennokaisu, held))
                        fail(QStringLiteral("advance-payment factor of year %1").arg(i));
                    Money paid;
                    Money unexpired;
                    // A premium of the year is K modal premiums, unrounded;
                    // years paid in advance carry the first premium in year
                    // 1 (on the main line) and what is still held unexpired.
                    if (i == 1 && in.zennokaisu != 0) {
                        paid = idShohin == 1 ? in.shokai : Money();
                        unexpired = options::roundMoney(premium.toDouble() * held, QStringLiteral("ROUND"), 0);
                    } else if (i == 1) {
                        paid = premium * in.keisu;
                    } else if (i <= in.zennokaisu) {
                        unexpired = options::roundMoney(premium.toDouble() * held, QStringLiteral("ROUND"), 0);
                    } else if (i <= haraYears) {
                        paid = premium * in.keisu;
                    }
                    // Runs in years without a payment as well, so the total stays level after the
                    // payment term ends.
                    cumulative += paid;
                    const Money benefit =
                        options::roundMoney(sum.toDouble() * factors.at(size_t(i)), QStringLiteral("ROUND"), 0);
                    QVariantList row = {strToolId,
                                        in.id,
                                        idShohin,
                                        i,
                                        options::money(benefit),
                                        options::money(paid),
                                        options::money(cumulative),
                                        options::money(unexpired)};
                    for (int k = 0; k < kReturns; ++k)
                        row.append(options::money(values[k].at(i)));
                    // Only the returns the line shows carry a value.
                    for (int k = 0; k < kReturns; ++k)
                        row.append(k < count ? returns[k].at(i).toDouble() : 0.0);
                    work->execute(InsertYear, row);
                }
            }
        }
        // Reached only after the last line of the last insured, which makes the projection all or
        // nothing for the tool id.
        replacement.commit();
        return true;
    } catch (const std::exception &error) {
        return failedOperation(lcBoundary, error, "CLS_TOSHISEI::ZOVFunc_SetSuiiT failed:");
    }
}

} // namespace plenora
