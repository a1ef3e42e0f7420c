// The inverse calculation of CLS_GAMEN_SINGLE: the sum insured that a total
// premium buys. It prices trial sums with the premium calculation, so it is
// built with the plan dialogs rather than with the look-ups of the class.
#include "plan/rules/CLS_GAMEN_SINGLE.h"

#include "calc/CLS_CALCP.h"
#include "calc/CLS_OTHERRATE.h"
#include "plan/rules/CLS_GAMEN_MULTI.h"
#include "shell/Boundary.h"
#include "shell/CLS_COMMON.h"
#include "shell/CLS_SYSTEM.h"

#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "platform/db/Values.h"

#include <algorithm>
#include <exception>
#include <memory>
#include <optional>
#include <stdexcept>

namespace plenora {

using platform::db::Database;
using platform::db::Recordset;
using platform::text::Money;

namespace {

// The sum bands of a line valid on a date, highest first.
const QString SelectBandMinimums =
    QStringLiteral("SELECT KowariHanteiSMin FROM CMSTM0031 WHERE ShouhinCode = ? AND RyouritsuTokuyakuCode = ? "
                   "AND TekiyouKaishibi <= ? AND ? <= TekiyouShuuryoubi");
const QString KataCondition = QStringLiteral(" AND KataCode = ?");
const QString ByMinimumDescending = QStringLiteral(" ORDER BY KowariHanteiSMin DESC");

// The smallest trial sum of a band: the search works in units of 100,000 yen.
const Money SearchUnit = Money::fromInteger(100000);
// With a rider the main contract is held at its smallest sum.
const Money RiderMainSum = Money::fromInteger(500000);

// Empty, or nothing but half-width and full-width blanks.
bool isBlank(const QString &text)
{
    for (const QChar c : text)
        if (c != u' ' && c != u'\u3000')
            return false;
    return true;
}

// One product line as the premium calculation needs it.
struct Line
{
    QString shohinCode;
    QString kataCode;
    QString kataFilter; // empty: the bands of every kata
    QString yuryotaiCode;
    qint16 hokenkikan = 0;
    qint16 haraikomikikan = 0;
};

Line lineOf(const QString &shohinCode, const QString &kataMeisho, const QString &hokenkikan,
            const QString &haraikomikikan, const QString &yuryotai, qint16 age)
{
    const CLS_GAMEN_MULTI multi;
    const CLS_COMMON common;
    Line line;
    line.shohinCode = shohinCode;
    line.kataCode = multi.ZOVFunc_GetKataCode(shohinCode, kataMeisho);
    if (!isBlank(kataMeisho))
        line.kataFilter = line.kataCode;
    line.yuryotaiCode = multi.ZOVFunc_GetYuryotaiCode(yuryotai);
    // A whole-life term counts up to age 99 here.
    line.hokenkikan = common.ZOVFunc_GetHokiHaraYr(age, hokenkikan, QStringLiteral("99"));
    line.haraikomikikan = common.ZOVFunc_GetHokiHaraYr(age, haraikomikikan, QStringLiteral("99"));
    return line;
}

class Search
{
public:
    Search(const CLS_CALCP &calc, const QDate &date, const QString &haraikata, qint16 sexCode, qint16 age)
        : m_calc(calc)
        , m_date(date)
        , m_kijyunbi(date.toString(QStringLiteral("yyyy/MM/dd")))
        , m_haraikata(haraikata)
        , m_sexCode(QString::number(sexCode))
        , m_age(age)
    {
    }

    // The premium of `sum` on `line`; nothing when it cannot be priced.
    std::optional<Money> premium(const Line &line, const QString &kataCode, Money sum, Money shuSum) const
    {
        qint16 haraikomikikan = line.haraikomikikan;
        Money outSum, outPremium;
        QString kogaku, yuryotai;
        if (!m_calc.ZOVFunc_GetPremium(QStringLiteral("S"), m_kijyunbi, m_haraikata, m_age, m_sexCode, line.shohinCode,
                                       kataCode, line.yuryotaiCode, line.hokenkikan, haraikomikikan, sum, Money(),
                                       outSum, outPremium, kogaku, yuryotai, shuSum))
            return std::nullopt;
        return outPremium;
    }

    // Walks the bands of `line` from the highest: each band's premium for its
    // own trial sum gives the sum that the target buys at that band's rate; the
    // first band whose trial sum that result reaches holds the answer. Without
    // a rider the line is the main contract, banded on its own trial sum
    // (`shuSum` empty); a rider is banded with the fixed main sum.
    bool bands(Database &db, const Line &line, Money target, std::optional<Money> shuSum, Money &answer) const
    {
        QVariantList params = {line.shohinCode, line.yuryotaiCode, m_date, m_date};
        QString sql = SelectBandMinimums;
        if (!line.kataFilter.isEmpty()) {
            sql += KataCondition;
            params << line.kataFilter;
        }
        Recordset rs = db.openRecordset(sql + ByMinimumDescending, params);
        if (rs.eof())
            return false;
        for (; !rs.eof(); rs.moveNext()) {
            const Money trial = std::max(SearchUnit, platform::db::asMoney(rs.field(0)));
            const std::optional<Money> p = premium(line, line.kataCode, trial, shuSum ? *shuSum : trial);
            if (!p)
                return false;
            if (*p == Money())
                throw std::domain_error("premium of 0 for a trial sum");
            const double units = target.toDouble() * (trial.toDouble() / p->toDouble()) / 100000.0;
            const double whole = CLS_COMMON().ZOVFunc_Round(units, QStringLiteral("ROUNDDOWN"), 0);
            answer = Money::fromDouble(whole) * qint64(100000);
            if (answer >= trial)
                return true;
        }
        return false;
    }

private:
    const CLS_CALCP &m_calc;
    QDate m_date;
    QString m_kijyunbi;
    QString m_haraikata;
    QString m_sexCode;
    qint16 m_age;
};

std::shared_ptr<Database> productDatabase(const QString &shohinCode)
{
    std::shared_ptr<Database> db;
    if (!CLS_SYSTEM().setKeptDatabase(db, QStringLiteral("ShohinJyoho"), shohinCode))
        return nullptr;
    return db;
}

} // namespace

bool CLS_GAMEN_SINGLE::ZOVFunc_GetGyakuzanS(const QDate &dtKijyunbi, const Money &curHokenryo,
                                            const QString &strHaraikata, qint16 intZennokaisu, qint16 intSexCode,
                                            qint16 intAge, const QString &strYuryotai, const QString &strShuShohinCode,
                                            const QString &strShuKataMeisho, const QString &strShuHokenkikan,
                                            const QString &strShuHaraikoimikikan, const QString &strTokShohinCode,
                                            const QString &strTokKataMeisho, const QString &strTokHokenkikan,
                                            const QString &strTokHaraikoimikikan, Money &curAnsSum) const
{
    if (!m_screen || !dtKijyunbi.isValid())
        return false;
    try {
        std::shared_ptr<Database> shuDb = productDatabase(strShuShohinCode);
        if (!shuDb)
            return false;
        const Line shu =
            lineOf(strShuShohinCode, strShuKataMeisho, strShuHokenkikan, strShuHaraikoimikikan, strYuryotai, intAge);

        // The typed total includes the advance payments: the search targets
        // the premium of one payment.
        Money target = curHokenryo;
        if (intZennokaisu != 0) {
            if (intZennokaisu < 0 || intZennokaisu > 99)
                return false;
            RateTable rates{};
            if (!CLS_OTHERRATE().ZOVFunc_GetZennoRate(dtKijyunbi, rates))
                return false;
            target = curHokenryo / rates[std::size_t(intZennokaisu)];
        }

        const CLS_CALCP calc(*m_screen);
        const Search search(calc, dtKijyunbi, strHaraikata, intSexCode, intAge);
        if (strTokShohinCode.isEmpty())
            return search.bands(*shuDb, shu, target, std::nullopt, curAnsSum);

        // What the main contract at its smallest sum leaves buys the rider.
        const QString shuKata = shu.kataCode.isEmpty() ? QStringLiteral("0") : shu.kataCode;
        const std::optional<Money> mainPremium = search.premium(shu, shuKata, RiderMainSum, RiderMainSum);
        if (!mainPremium)
            return false;
        target -= *mainPremium;

        std::shared_ptr<Database> tokDb = productDatabase(strTokShohinCode);
        if (!tokDb)
            return false;
        const Line tok =
            lineOf(strTokShohinCode, strTokKataMeisho, strTokHokenkikan, strTokHaraikoimikikan, strYuryotai, intAge);
        return search.bands(*tokDb, tok, target, RiderMainSum, curAnsSum);
    } catch (const std::exception &error) {
        return failedOperation(lcBoundary, error, "CLS_GAMEN_SINGLE::ZOVFunc_GetGyakuzanS failed:");
    }
}

} // namespace plenora
