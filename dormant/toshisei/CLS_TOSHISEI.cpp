/*
 * Stores investment-type designs in the work tables and calculates their surrender values from the
 * rate database. A design line goes into T_SekkeiJyoho and its yearly returns into T_Unyoritsu,
 * both under the tool id. The returns are only ever inserted, so ZOVFunc_ResetWT_Unyoritsu has to
 * clear those of the tool id before a new set is written. ZOVFunc_CalcCvUL touches no work table;
 * it scales one row of stored rates by the sum insured. The methods keep no state between calls
 * and pass exceptions to failedOperation instead of letting them out.
 */
#include "dormant/toshisei/CLS_TOSHISEI.h"

#include "dormant/toshisei/ToshiseiLookups.h"
#include "dormant/toshisei/ToshiseiRates.h"

#include "calc/CalcError.h"
#include "calc/options/OptionSupport.h"
#include "plan/rules/CLS_GAMEN_MULTI.h"
#include "platform/db/Identifier.h"
#include "platform/db/Values.h"
#include "shell/Boundary.h"
#include "shell/CLS_COMMON.h"
#include "shell/CLS_SYSTEM.h"

#include <memory>
#include <optional>

namespace plenora {

using platform::db::Database;
using platform::db::Identifier;
using platform::db::Recordset;
using platform::text::Money;

namespace {

const QString SelectDisplayUnit = QStringLiteral("SELECT Hyoji_Tani FROM T_HyojiHokenshurui WHERE ShohinCode = ?");
// Fifteen columns with fifteen placeholders, bound by position; a new column needs its value at
// the same place in the list given to execute.
const QString InsertLine =
    QStringLiteral("INSERT INTO T_SekkeiJyoho (Id_Tool, Id_Hihokensha, Id_Shohin, Hoken_ShohinCode, "
                   "Hoken_ShohinMeisho, Hoken_KataCode, Hoken_KataMeisho, Hoken_Hokenkikan_Hyoji, "
                   "Hoken_Hokenkikan_Year, Hoken_Haraikomikikan_Hyoji, Hoken_Haraikomikikan_Year, "
                   "Hoken_Hokenkingaku, Hoken_Hokenryo, Hoken_KataMeishoMoshikomi, UnyoriritsuCount) "
                   "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)");
// Removes the returns of all insured and all return numbers of the tool id, not of a single line.
const QString DeleteReturns = QStringLiteral("DELETE FROM T_Unyoritsu WHERE Id_Tool = ?");
const QString InsertReturn = QStringLiteral(
    "INSERT INTO T_Unyoritsu (Id_Tool, Id_Hihokensha, Id_Unyoritsu, Year1, Unyoritsu) VALUES (?, ?, ?, ?, ?)");

// Gives nullptr when the work table cannot be had, and each caller has to test for it.
std::shared_ptr<Database> openWorkTable()
{
    std::shared_ptr<Database> db;
    if (!CLS_SYSTEM().setKeptDatabase(db, QStringLiteral("WorkTable"), QStringLiteral(" ")))
        return nullptr;
    return db;
}

} // namespace

bool CLS_TOSHISEI::ZOVFunc_GetPSKubun(const QString &strChanel, const QString & /*strKijyunbi*/,
                                      const QString &strShuShohinCode, qint16 &intPSKubun) const
{
    return toshisei::lookUpProductListValue("CLS_TOSHISEI::ZOVFunc_GetPSKubun", QStringLiteral("PSKubun"), strChanel,
                                            strShuShohinCode, intPSKubun);
}

bool CLS_TOSHISEI::ZOVFunc_GetNyukinTsuka(const QString &strChanel, const QString & /*strKijyunbi*/,
                                          const QString &strShuShohinCode, qint16 &intNyukinTsuka) const
{
    return toshisei::lookUpProductListValue("CLS_TOSHISEI::ZOVFunc_GetNyukinTsuka", QStringLiteral("NyukinTsuka"),
                                            strChanel, strShuShohinCode, intNyukinTsuka);
}

// Collects names, codes, years and the unit first and writes with a single insert at the end, so
// an early exit leaves no partial line behind.
bool CLS_TOSHISEI::ZOVFunc_SetWT_SekkeiJyohoT(const QString &strToolId, qint32 lHihoID, qint32 lInsID,
                                              const QString &strHoken_ShohinCode, const QString &strHoken_KataMeisho,
                                              const QString &strHoken_Hokenkikan_Hyoji,
                                              const QString &strHoken_Haraikomikikan_Hyoji, Money curHoken_Hokenkingaku,
                                              Money curHoken_Hokenryo, Money curUnyoriritsuCount, qint16 intAge) const
{
    try {
        const CLS_GAMEN_MULTI multi;
        const QString shohinMeisho = multi.ZOVFunc_GetShohinMeisho(strHoken_ShohinCode);
        QString kataMeisho;
        QString kataMoshikomi;
        // The name passed in serves as the search key; the line stores the two names that come
        // back, one of them for Hoken_KataMeishoMoshikomi.
        if (!multi.ZOVFunc_GetKataMeisho(strHoken_ShohinCode, strHoken_KataMeisho, kataMeisho, kataMoshikomi))
            return false;
        const QString kataCode = multi.ZOVFunc_GetKataCode(strHoken_ShohinCode, strHoken_KataMeisho);

        const CLS_COMMON common;
        // The years are worked out from the term text and the insured's age; the line stores both
        // the text and the years.
        const qint16 hokiYears = common.ZOVFunc_GetHokiHaraYr(intAge, strHoken_Hokenkikan_Hyoji, QStringLiteral("99"));
        const qint16 haraYears =
            common.ZOVFunc_GetHokiHaraYr(intAge, strHoken_Haraikomikikan_Hyoji, QStringLiteral("99"));

        // The sum is entered in the product's display unit (万円 for UL1).
        Money sum;
        {
            // The block limits this handle to the unit look-up, so it is let go before the work
            // table is opened.
            std::shared_ptr<Database> rate;
            if (!CLS_SYSTEM().setKeptDatabase(rate, QStringLiteral("ShohinJyoho"), strHoken_ShohinCode))
                return false;
            const Recordset unit = rate->openRecordset(SelectDisplayUnit, {strHoken_ShohinCode});
            if (unit.eof())
                return false;
            // A missing row ends the method with false, but a NULL unit counts as zero and makes
            // the stored sum zero.
            const Money hyojiTani = unit.field(0).isNull() ? Money() : platform::db::asMoney(unit.field(0));
            // With a unit of 10,000, an entered sum of 500 is stored as 5,000,000. The premium is
            // stored as passed in, without this conversion.
            sum = curHoken_Hokenkingaku * hyojiTani.toDouble();
        }

        std::shared_ptr<Database> work = openWorkTable();
        if (!work)
            return false;
        // The count of returns is kept as a whole number, as its readers take it.
        const qint64 count = qint64(curUnyoriritsuCount.raw() / Money::Scale);
        work->execute(InsertLine,
                      {strToolId, lHihoID, lInsID, strHoken_ShohinCode, shohinMeisho, kataCode, kataMeisho,
                       strHoken_Hokenkikan_Hyoji, hokiYears, strHoken_Haraikomikikan_Hyoji, haraYears,
                       QVariant::fromValue(sum), QVariant::fromValue(curHoken_Hokenryo), kataMoshikomi, count});
        return true;
    } catch (const std::exception &error) {
        return failedOperation(lcBoundary, error, "CLS_TOSHISEI::ZOVFunc_SetWT_SekkeiJyohoT failed:");
    }
}

// Has no return value, so the caller cannot tell whether the rows were removed; without a work
// table it does nothing.
void CLS_TOSHISEI::ZOVFunc_ResetWT_Unyoritsu(const QString &strToolId) const
{
    try {
        std::shared_ptr<Database> work = openWorkTable();
        if (work)
            work->execute(DeleteReturns, {strToolId});
    } catch (const std::exception &error) {
        // Nothing to undo: a table that cannot be cleared is rewritten by the next design.
        failedOperation(lcBoundary, error, "CLS_TOSHISEI::ZOVFunc_ResetWT_Unyoritsu failed:");
    }
}

// Writes one row for each policy year from 1 to 99. The index is the year and element 0 is not
// read, so the list needs at least 100 elements; a shorter one raises OutOfRange.
bool CLS_TOSHISEI::ZOVFunc_SetWT_Unyoritsu(const QString &strToolId, qint32 lHihoID, qint32 lUnyoritsuID,
                                           const YearValues &curUnyoritsu) const
{
    try {
        std::shared_ptr<Database> work = openWorkTable();
        if (!work)
            return false;
        for (qint32 year = 1; year <= 99; ++year) {
            if (year >= curUnyoritsu.size())
                throw CalcError(CalcError::Code::OutOfRange, QStringLiteral("return of policy year %1").arg(year));
            work->execute(InsertReturn, {strToolId, lHihoID, lUnyoritsuID, year, curUnyoritsu.at(year).toDouble()});
        }
        return true;
    } catch (const std::exception &error) {
        return failedOperation(lcBoundary, error, "CLS_TOSHISEI::ZOVFunc_SetWT_Unyoritsu failed:");
    }
}

// Fills curCv[1] to curCv[intHokenkikan], one value for each policy year. Zeros with true mean
// that there is no rate for this line; zeros with false mean that the calculation failed.
bool CLS_TOSHISEI::ZOVFunc_CalcCvUL(const QString &strKijyunbi, const QString &strHaraikata, qint16 intAge,
                                    const QString &strSexCode, const QString &strShohinCode, const QString &strKataCode,
                                    qint16 intHokenkikan, qint16 intHaraikomikikan, Money curHokenkin,
                                    const YearValues &curUnyoritsu, YearValues &curCv) const
{
    // Index i stands for policy year i, so a term of 10 needs 11 elements. This has to come before
    // any use of zeros(), which writes up to the last year. A longer list is not shortened and
    // keeps its values beyond the term.
    if (curCv.size() <= intHokenkikan)
        curCv.resize(qMax<qsizetype>(intHokenkikan + 1, 1));
    const auto zeros = [&]() {
        for (qint32 i = 1; i <= intHokenkikan; ++i)
            curCv[i] = Money();
    };
    try {
        // Read once per return and line of a projection: a kept connection.
        const std::shared_ptr<Database> rate = options::keptDatabase(QStringLiteral("ShohinJyoho"), strShohinCode);
        if (!rate)
            throw CalcError(CalcError::Code::MissingRow, QStringLiteral("rate database of %1").arg(strShohinCode));
        const QDate date = toshisei::rateDate(strKijyunbi);
        const QString code = toshisei::paymentMethodCode(strHaraikata);
        const int ritsutani = toshisei::readRitsutani(*rate, strShohinCode, strKataCode, date);
        // The term alone decides which table is read.
        const QString table = toshisei::valueTable(intHokenkikan);
        // No table beyond 80 years, no code for the payment method, no row for
        // the key: the line has no surrender value, which is no fault.
        if (table.isEmpty() || code.isEmpty()) {
            zeros();
            return true;
        }
        // The row is looked up by the return of year 1 alone; the returns of later years have no
        // part in it. A list with fewer than two elements looks up a return of zero.
        const Money firstReturn = curUnyoritsu.size() > 1 ? curUnyoritsu.at(1) : Money();
        // A table name cannot be bound as a parameter, so it goes through Identifier::checked
        // before it is put into the text; the variable key values are bound.
        const Recordset row = rate->openRecordset(
            QStringLiteral("SELECT * FROM %1 WHERE ShouhinCode = ? AND VWritsuyouKataCode = ? "
                           "AND FamilyTokusokuCode = '0' AND RyouritsuTokuyakuCode = '0' AND HokenKikan = ? "
                           "AND HaraikomiKikan = ? AND HihokenshaNenrei = ? AND IchijiBaraiFlag = 0 "
                           "AND Ritsushurui = 'W' AND UnyouRitsu = ? AND Haraikata = ?")
                .arg(Identifier::checked(table)),
            {strShohinCode, strKataCode, intHokenkikan, intHaraikomikikan, intAge, firstReturn.toDouble(), code});
        if (row.eof()) {
            zeros();
            return true;
        }
        // Any sex code other than "1" reads the F_ columns.
        const QString prefix =
            strSexCode == QStringLiteral("1") ? QStringLiteral("M_VWritsu") : QStringLiteral("F_VWritsu");
        const double unit = toshisei::rateUnit(ritsutani);
        const CLS_COMMON common;
        // Results are gathered here first, so curCv receives them only after each year of the term
        // has been read and rounded.
        YearValues values(intHokenkikan + 1);
        for (qint32 i = 1; i <= intHokenkikan; ++i) {
            // The column numbers start at 00, one below the policy year: year 1 reads M_VWritsu00
            // and year 10 reads M_VWritsu09.
            const QString column = prefix + QStringLiteral("%1").arg(i - 1, 2, 10, QLatin1Char('0'));
            const double stored = toshisei::storedRate(row, column);
            // Rounded to a whole amount. With a unit of 1,000, a sum of 5,000,000 and a stored
            // rate of 850 give 4,250,000.
            values[i] = Money::fromDouble(
                common.ZOVFunc_Round(curHokenkin.toDouble() * stored / unit, QStringLiteral("ROUND"), 0));
        }
        for (qint32 i = 1; i <= intHokenkikan; ++i)
            curCv[i] = values[i];
        return true;
    } catch (const std::exception &error) {
        // Clears the years of the term first, so that a false answer does not come with values
        // from an earlier call.
        zeros();
        return failedOperation(lcBoundary, error, "CLS_TOSHISEI::ZOVFunc_CalcCvUL failed:");
    }
}

} // namespace plenora
