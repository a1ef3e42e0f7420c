#include "calc/CLS_CALCP.h"

#include "calc/CLS_OTHERRATE.h"
#include "calc/CalcError.h"
#include "calc/RatesReadOnce.h"

#include "calc/screenstate/HosyouScreenState.h"
#include "shell/Boundary.h"
#include "shell/CLS_COMMON.h"
#include "shell/SystemResolver.h"
#include "shell/PaymentMethods.h"

#include "platform/db/Database.h"
#include "platform/db/Identifier.h"
#include "platform/db/Recordset.h"
#include "platform/db/Transaction.h"
#include "platform/db/Values.h"

#include <QDate>
#include <QHash>
#include <QStringList>

#include <algorithm>
#include <cmath>
#include <exception>
#include <map>
#include <optional>

namespace plenora {

using platform::db::Database;
using platform::db::Identifier;
using platform::db::Recordset;
using platform::text::Money;

namespace {

const QString FullWidthSpace = QStringLiteral("　");
const QString MarkKogaku = QStringLiteral("高");
const QString MarkYuryotai = QStringLiteral("優");
const QString PriceFailedText = QStringLiteral("保険料の計算に失敗しました。");

// --- work tables ---

const QString SelectAcceptedInsured =
    QStringLiteral("SELECT h.Id_Hihokensha, h.KeisanKijyunbi, h.Haraikomihouhou, h.PSKubun, h.Yuryotai, "
                   "h.Hihokensha_SeibetsuCode, h.Hihokensha_Age, h.Zennokaisu FROM T_HihokenshaJyoho h "
                   "WHERE h.Id_Tool = ? AND EXISTS (SELECT 1 FROM T_GamenKekka g WHERE g.Id_Tool = h.Id_Tool "
                   "AND g.Id_Hihokensha = h.Id_Hihokensha AND g.NgFlag = ?) ORDER BY h.Id_Hihokensha");
const QString SelectLines =
    QStringLiteral("SELECT Id_Shohin, Hoken_ShohinCode, Hoken_KataCode, Hoken_Hokenkikan_Year, "
                   "Hoken_Haraikomikikan_Year, Hoken_Hokenkingaku, Hoken_Hokenryo FROM T_SekkeiJyoho "
                   "WHERE Id_Tool = ? AND Id_Hihokensha = ? ORDER BY Id_Shohin");
const QString SelectLinePremiums =
    QStringLiteral("SELECT Hoken_Hokenryo FROM T_SekkeiJyoho WHERE Id_Tool = ? AND Id_Hihokensha = ?");
const QString UpdateLine = QStringLiteral("UPDATE T_SekkeiJyoho SET Hoken_Hokenkingaku = ?, Hoken_Hokenryo = ?, "
                                          "Hoken_KogakuwaribikiFlag = ?, Hoken_YuryotaiFlag = ? "
                                          "WHERE Id_Tool = ? AND Id_Hihokensha = ? AND Id_Shohin = ?");
const QString UpdateRenewalPremium = QStringLiteral("UPDATE T_SekkeiJyoho SET Hoken_KoshingoHokenryo = ? "
                                                    "WHERE Id_Tool = ? AND Id_Hihokensha = ? AND Id_Shohin = ?");
const QString UpdateVerdict =
    QStringLiteral("UPDATE T_GamenKekka SET NgFlag = ?, NgText = ? WHERE Id_Tool = ? AND Id_Hihokensha = ?");
const QString UpdateInsuredTotals =
    QStringLiteral("UPDATE T_HihokenshaJyoho SET Hokenryo_Gokei = ?, Hokenryo_Zenno = ?, Hokenryo_Shokai = ? "
                   "WHERE Id_Tool = ? AND Id_Hihokensha = ?");
const QString SelectDesignLines =
    QStringLiteral("SELECT Hoken_ShohinCode, Hoken_Hokenkikan_Year, Hoken_Hokenkingaku FROM T_SekkeiJyoho "
                   "WHERE Id_Tool = ?");

// --- rate databases ---

const QString SelectFlags =
    QStringLiteral("SELECT PKeisanTeizo, KogawariShuGassan, AgeZero, CvSTekiyo FROM T_HyojiHokenshurui "
                   "WHERE ShohinCode = ?");
const QString SelectPreferredRiskBands =
    QStringLiteral("SELECT RyouritsuTokuyakuCode FROM CMSTM0031 WHERE ShouhinCode = ? "
                   "AND RyouritsuTokuyakuCode <> '0'");
const QString SelectBand =
    QStringLiteral("SELECT PritsuyouKataCode, Ritsutani FROM CMSTM0031 WHERE ShouhinCode = ? "
                   "AND KowariHanteiSMin <= ? AND ? <= KowariHanteiSMax AND RyouritsuTokuyakuCode = ? "
                   "AND TekiyouKaishibi <= ? AND ? <= TekiyouShuuryoubi");
const QString SelectBandsDescending =
    QStringLiteral("SELECT PritsuyouKataCode, KowariHanteiSMin FROM CMSTM0031 WHERE ShouhinCode = ? "
                   "AND RyouritsuTokuyakuCode = ? AND TekiyouKaishibi <= ? AND ? <= TekiyouShuuryoubi");
const QString RateKeys =
    QStringLiteral(" WHERE ShouhinCode = ? AND PritsuyouKataCode = ? AND RyouritsuTokuyakuCode = ? "
                   "AND HokenKikan = ? AND HaraikomiKikan = ? AND HihokenshaNenrei = ?");
const QString SelectTeizoBands =
    QStringLiteral("SELECT KijunHokenkin_From, Pwaribikiritsu, PritsuTani, Swaribikiritsu, SritsuTani "
                   "FROM CMSTM0040 WHERE ShouhinCode = ? AND TekiyouKaishibi <= ? AND ? <= TekiyouShuuryoubi "
                   "ORDER BY KijunHokenkin_From");

// Products whose premium is quoted again for the renewal after the first term.
// clang-format off
const QStringList RenewalProducts = {
    QStringLiteral("CS3"), QStringLiteral("H32"), QStringLiteral("H42"),
    QStringLiteral("H50"), QStringLiteral("H82"), QStringLiteral("IC1"),
};
// clang-format on

// The rate column stem of a payment-method label; besides the sixteen
// methods the plain monthly premium "普通月払" has a column of its own.
QString modeColumn(const QString &label)
{
    if (label == u"普通月払")
        return QStringLiteral("TsukiBaraiPritsu");
    return rateColumnStem(label);
}

// The rate column of a line: the sex prefix and the payment mode of the label.
// An unknown label leaves the bare prefix, which names no column, so the rate
// look-up fails.
QString rateColumn(const QString &sexCode, const QString &label)
{
    const QString prefix = sexCode == QStringLiteral("1") ? QStringLiteral("M_") : QStringLiteral("F_");
    return Identifier::checked(prefix + modeColumn(label));
}

// The calculation date of the pricing ("yyyy/mm/dd") as a date the validity
// windows of the rate tables are compared with.
QDate dateOf(const QString &kijyunbi)
{
    const QDate date = QDate::fromString(kijyunbi, QStringLiteral("yyyy/M/d"));
    if (!date.isValid())
        throw CalcError(CalcError::Code::InvalidValue, QStringLiteral("calculation date %1").arg(kijyunbi));
    return date;
}

// A work-table calculation date "yyyymmdd" (characters 1–4, 5–6 and 7–8).
QDate dateOfWorkTable(const QString &yyyymmdd)
{
    bool okYear = false, okMonth = false, okDay = false;
    const QDate date(yyyymmdd.mid(0, 4).toInt(&okYear), yyyymmdd.mid(4, 2).toInt(&okMonth),
                     yyyymmdd.mid(6, 2).toInt(&okDay));
    if (!okYear || !okMonth || !okDay || !date.isValid())
        throw CalcError(CalcError::Code::InvalidValue, QStringLiteral("KeisanKijyunbi %1").arg(yyyymmdd));
    return date;
}

qint32 wholeNumber(const QString &text, const char *what)
{
    bool ok = false;
    const qint32 value = text.trimmed().toInt(&ok);
    if (!ok)
        throw CalcError(CalcError::Code::InvalidValue, QStringLiteral("%1 %2").arg(QLatin1String(what), text));
    return value;
}

qint16 years(const QString &text, const char *what)
{
    const qint32 value = wholeNumber(text, what);
    if (value < -32768 || value > 32767)
        throw CalcError(CalcError::Code::OutOfRange, QStringLiteral("%1 %2").arg(QLatin1String(what), text));
    return qint16(value);
}

// 10 to the power of a rate-unit exponent given as text.
double rateUnit(const QString &ritsuTani) { return std::pow(10.0, double(wholeNumber(ritsuTani, "Ritsutani"))); }

// A work-table amount; an empty cell (NULL, "" or " ") counts as 0.
Money amountOf(const QVariant &value)
{
    if (CLS_COMMON().ZOVFunc_ChgNull(value, QStringLiteral("BLANK")).isEmpty())
        return Money();
    return platform::db::asMoney(value);
}

double rateOf(const QVariant &value)
{
    bool ok = false;
    const double rate = value.toDouble(&ok);
    if (!value.isValid() || !ok)
        throw CalcError(CalcError::Code::MissingRow, QStringLiteral("rate cell without a value"));
    return rate;
}

// The rate of the line's key in `table`; throws when there is no row or the
// cell holds no rate.
double readRate(Database &db, const QString &table, const QString &field, const QString &shohinCode,
                const QString &kataPCode, const QString &yuryotaiPCode, qint16 hokenkikan, qint16 haraikomikikan,
                qint16 age)
{
    const QString sql = QStringLiteral("SELECT ") + Identifier::bracketed(field) + QStringLiteral(" FROM ")
                        + Identifier::bracketed(table) + RateKeys;
    Recordset rs = db.openRecordset(sql, {shohinCode, kataPCode, yuryotaiPCode, hokenkikan, haraikomikikan, age});
    if (rs.eof())
        throw CalcError(CalcError::Code::MissingRow, QStringLiteral("%1 rate of %2").arg(table, shohinCode));
    return rateOf(rs.field(0));
}

std::shared_ptr<Database> openWorkTables()
{
    std::shared_ptr<Database> db;
    if (!SystemResolver().setKeptDatabase(db, QStringLiteral("WorkTable"), QString()))
        throw CalcError(CalcError::Code::MissingRow, QStringLiteral("work-table database"));
    return db;
}

QString markOrSpace(const QString &mark) { return mark.isEmpty() ? FullWidthSpace : mark; }

} // namespace

struct CLS_CALCP::RunDatabases
{
    Database *work = nullptr;
    std::map<QString, std::shared_ptr<Database>> products;
    std::shared_ptr<Database> common;
    bool commonResolved = false;
};

// Rate databases are kept open between runs (opening one parses its whole
// schema); each run still resolves every database once through System.mdb,
// so a changed path row counts from the next run on.
std::shared_ptr<Database> CLS_CALCP::productDatabase(const QString &code) const
{
    if (m_run) {
        auto it = m_run->products.find(code);
        if (it != m_run->products.end())
            return it->second;
    }
    std::shared_ptr<Database> db;
    if (!SystemResolver().setKeptDatabase(db, QStringLiteral("ShohinJyoho"), code))
        throw CalcError(CalcError::Code::MissingRow, QStringLiteral("rate database of %1").arg(code));
    if (m_run)
        m_run->products.emplace(code, db);
    return db;
}

std::shared_ptr<Database> CLS_CALCP::commonDatabase() const
{
    if (m_run && m_run->commonResolved)
        return m_run->common;
    std::shared_ptr<Database> db;
    if (!SystemResolver().setKeptDatabase(db, QStringLiteral("Kyotsu"), QString()))
        db.reset();
    if (m_run) {
        m_run->common = db;
        m_run->commonResolved = true;
    }
    return db;
}

CLS_CALCP::CLS_CALCP(const HosyouScreenState &screen)
    : m_screen(screen)
{
}

bool CLS_CALCP::ZOVFunc_SetPremiumAll(const QString &strToolId) const
{
    // Each database is resolved once per run; the next run resolves them anew.
    RunDatabases run;
    struct RunScope
    {
        RunDatabases *&slot;
        ~RunScope() { slot = nullptr; }
    } scope{m_run};
    try {
        const std::shared_ptr<Database> work = openWorkTables();
        Database &db = *work;
        run.work = &db;
        m_run = &run;
        // All updates of the run go to disk in one commit, not one per row.
        // What was written stays, also when the run fails part-way.
        platform::db::Transaction transaction(db);
        bool priced = false;
        try {
            priced = priceAllInsured(db, strToolId);
        } catch (const std::exception &error) {
            failedOperation(lcBoundary, error, "CLS_CALCP::ZOVFunc_SetPremiumAll failed:");
            priced = false;
        }
        transaction.commit();
        return priced;
    } catch (const std::exception &error) {
        return failedOperation(lcBoundary, error, "CLS_CALCP::ZOVFunc_SetPremiumAll failed:");
    }
}

bool CLS_CALCP::priceAllInsured(Database &db, const QString &strToolId) const
{
    const CLS_COMMON common;
    {
        Recordset insured = db.openRecordset(SelectAcceptedInsured, {strToolId, FullWidthSpace});
        if (insured.eof())
            return false;

        // One table of advance-payment rates serves the whole design: the date
        // of the first insured is the date of the contract.
        RateTable zennoRates{};
        CLS_OTHERRATE().ZOVFunc_GetZennoRate(
            dateOfWorkTable(common.ZOVFunc_ChgNull(insured.field(1), QStringLiteral("ZERO"))), zennoRates);

        bool anyUnpriced = false;
        for (; !insured.eof(); insured.moveNext()) {
            const QVariant idHihokensha = insured.field(0);
            const QString kijyunbi = dateOfWorkTable(common.ZOVFunc_ChgNull(insured.field(1), QStringLiteral("ZERO")))
                                         .toString(QStringLiteral("yyyy/MM/dd"));
            const QString haraikata = common.ZOVFunc_ChgNull(insured.field(2), QStringLiteral("DSPACE"));
            const QString psKubun = common.ZOVFunc_ChgNull(insured.field(3), QStringLiteral("SSPACE"));
            const QString yuryotai = common.ZOVFunc_ChgNull(insured.field(4), QStringLiteral("ZERO"));
            const QString sexCode = QString::number(
                wholeNumber(common.ZOVFunc_ChgNull(insured.field(5), QStringLiteral("ZERO")), "sex code"));
            const qint16 age = years(common.ZOVFunc_ChgNull(insured.field(6), QStringLiteral("ZERO")), "age");
            const qint32 zennokaisu =
                wholeNumber(common.ZOVFunc_ChgNull(insured.field(7), QStringLiteral("ZERO")), "Zennokaisu");

            Recordset lines = db.openRecordset(SelectLines, {strToolId, idHihokensha});
            if (lines.eof())
                return false;

            Money mainSum;
            for (; !lines.eof(); lines.moveNext()) {
                const QVariant idShohin = lines.field(0);
                const QString shohinCode = common.ZOVFunc_ChgNull(lines.field(1), QStringLiteral("SSPACE"));
                QString kataCode = common.ZOVFunc_ChgNull(lines.field(2), QStringLiteral("BLANK"));
                const QString hokenkikanText = common.ZOVFunc_ChgNull(lines.field(3), QStringLiteral("ZERO"));
                const QString haraikomikikanText = common.ZOVFunc_ChgNull(lines.field(4), QStringLiteral("ZERO"));
                const Money sum = amountOf(lines.field(5));
                const Money premium = amountOf(lines.field(6));

                // The riders of an insured are banded with the main contract's
                // sum of the same insured.
                if (wholeNumber(common.ZOVFunc_ChgNull(idShohin, QStringLiteral("ZERO")), "Id_Shohin") == 1)
                    mainSum = sum;
                // The two katas of WQ2 are told apart by the payment term: a
                // whole-life payment is kata B.
                if (shohinCode == QStringLiteral("WQ2"))
                    kataCode = haraikomikikanText == QStringLiteral("99") ? QStringLiteral("B") : QStringLiteral("A");
                const qint16 hokenkikan = years(hokenkikanText, "Hoken_Hokenkikan_Year");
                qint16 haraikomikikan = years(haraikomikikanText, "Hoken_Haraikomikikan_Year");

                QString kogaku, yuryo;
                Money outSum, outPremium;
                if (ZOVFunc_GetPremium(psKubun, kijyunbi, haraikata, age, sexCode, shohinCode, kataCode, yuryotai,
                                       hokenkikan, haraikomikikan, sum, premium, outSum, outPremium, kogaku, yuryo,
                                       mainSum)) {
                    db.execute(UpdateLine,
                               {QVariant::fromValue(outSum), QVariant::fromValue(outPremium), markOrSpace(kogaku),
                                markOrSpace(yuryo), strToolId, idHihokensha, idShohin});
                } else {
                    db.execute(UpdateVerdict, {QStringLiteral("0"), PriceFailedText, strToolId, idHihokensha});
                    anyUnpriced = true;
                }

                // Renewable products quote the premium of the next term at the
                // age of the renewal: ten years, shortened so that the cover
                // ends at 90 (IC1 renews for five years).
                if (RenewalProducts.contains(shohinCode)) {
                    qint16 renewalTerm = age + 20 > 90 ? qint16(90 - (age + 10)) : qint16(10);
                    if (shohinCode == QStringLiteral("IC1"))
                        renewalTerm = 5;
                    qint16 renewalPayment = renewalTerm;
                    QString renewalKogaku, renewalYuryo;
                    Money renewalSum, renewalPremium;
                    if (ZOVFunc_GetPremium(psKubun, kijyunbi, haraikata, qint16(age + 10), sexCode, shohinCode,
                                           kataCode, yuryotai, renewalTerm, renewalPayment, sum, premium, renewalSum,
                                           renewalPremium, renewalKogaku, renewalYuryo, mainSum))
                        db.execute(UpdateRenewalPremium,
                                   {QVariant::fromValue(renewalPremium), strToolId, idHihokensha, idShohin});
                }
            }

            Money total;
            Recordset premiums = db.openRecordset(SelectLinePremiums, {strToolId, idHihokensha});
            for (; !premiums.eof(); premiums.moveNext())
                total += amountOf(premiums.field(0));

            // Paying n premiums in advance costs the rounded total times the
            // advance-payment rate of n; the amount beyond one premium is the
            // advance-payment amount of the first payment.
            Money zenno;
            if (zennokaisu > 0) {
                if (zennokaisu > 99)
                    throw CalcError(CalcError::Code::OutOfRange, QStringLiteral("Zennokaisu %1").arg(zennokaisu));
                const double rate = zennoRates[size_t(zennokaisu)];
                // Without a rate in force the first payment cannot be known;
                // pricing it as no advance payment at all would be wrong.
                if (rate == 0.0)
                    throw CalcError(CalcError::Code::MissingRow,
                                    QStringLiteral("advance-payment rate of %1").arg(zennokaisu));
                zenno = Money::fromDouble(common.ZOVFunc_Round(total.toDouble() * rate, QStringLiteral("ROUND"), 0))
                        - total;
            }
            db.execute(UpdateInsuredTotals, {QVariant::fromValue(total), QVariant::fromValue(zenno),
                                             QVariant::fromValue(total + zenno), strToolId, idHihokensha});
        }
        return !anyUnpriced;
    }
}

bool CLS_CALCP::ZOVFunc_GetPremium(const QString &strPSKubun, const QString &strKijyunbi, const QString &strHaraikata,
                                   qint16 intAge, const QString &strSexCode, const QString &strShohinCode,
                                   const QString &strKataCode, const QString &strRyoritsuTokuyakuCode,
                                   qint16 intHokenkikan, qint16 &intHaraikomikikan, Money curInputHokenkin,
                                   Money curInputPremium, Money &curOutputHokenkin, Money &curOutputPremium,
                                   QString &strKogakuFlag, QString &strYuryotaiFlag, Money curShuHokenkingaku) const
{
    const CLS_COMMON common;
    try {
        const std::shared_ptr<Database> db = productDatabase(strShohinCode);

        const QString field = rateColumn(strSexCode, strHaraikata);
        bool teizo = false, shuGassan = false, ageZero = false, sTekiyo = false;
        ZOVFunc_GetKeisanhouhou(*db, strShohinCode, teizo, shuGassan, ageZero, sTekiyo);

        // Riders of these products are banded on the main contract and the
        // rider together, though priced on the rider's own sum.
        const Money bandSum = shuGassan ? curInputHokenkin + curShuHokenkingaku : curInputHokenkin;
        QString kataPCode, ritsuTani, yuryotaiPCode;
        if (!ZOVFunc_GetKataPCode(*db, strKijyunbi, strShohinCode, strKataCode, strRyoritsuTokuyakuCode, intHokenkikan,
                                  intHaraikomikikan, bandSum, kataPCode, ritsuTani, strKogakuFlag, strYuryotaiFlag,
                                  yuryotaiPCode))
            throw CalcError(CalcError::Code::MissingRow, QStringLiteral("size band of %1").arg(strShohinCode));

        const qint16 age = ageZero ? qint16(0) : intAge;
        // The cancer income cover is rated without a payment term.
        if (strShohinCode == QStringLiteral("CI1"))
            intHaraikomikikan = 0;

        // With premium waiver ("Ｐ免" in the main kata) H72 and WV2 have rates of their own.
        const bool waiverProduct = strShohinCode == QStringLiteral("H72") || strShohinCode == QStringLiteral("WV2");
        const bool waiver = waiverProduct && m_screen.text(HosyouControl::cbKei, 0).contains(QStringLiteral("Ｐ免"));
        const QString table = waiver ? QStringLiteral("CMSTM0065") : QStringLiteral("CMSTM0005");
        const double rate =
            readRate(*db, table, field, strShohinCode, kataPCode, yuryotaiPCode, intHokenkikan, intHaraikomikikan, age);

        if (strPSKubun == QStringLiteral("S")) {
            Money premium;
            if (teizo) {
                premium = ZOV_FuncCalcTeizoHokenryo(strKijyunbi, strHaraikata, strShohinCode, strKataCode,
                                                    curInputHokenkin, Money::fromDouble(rate), strKogakuFlag);
            } else {
                // A rate is the premium of one payment for 10^Ritsutani yen of sum.
                premium = Money::fromDouble(common.ZOVFunc_Round(
                    rate / rateUnit(ritsuTani) * curInputHokenkin.toDouble(), QStringLiteral("ROUND"), 0));
                // The waiver table of WV2 holds a thousand times the premium;
                // the cells of H72 hold its premium itself (a hundred times it
                // with waiver), whatever the sum.
                if (waiver && strShohinCode == QStringLiteral("WV2"))
                    premium = premium / qint64(1000);
                else if (waiver && strShohinCode == QStringLiteral("H72"))
                    premium = Money::fromDouble(rate / 100.0);
                else if (strShohinCode == QStringLiteral("H72"))
                    premium = Money::fromDouble(rate);
            }
            curOutputHokenkin = curInputHokenkin;
            curOutputPremium = premium;
        } else if (strPSKubun == QStringLiteral("P")) {
            curOutputPremium = curInputPremium;
            curOutputHokenkin = ZOVFunc_GetSum(*db, field, ritsuTani, yuryotaiPCode, strKijyunbi, intAge, strShohinCode,
                                               strKataCode, strRyoritsuTokuyakuCode, intHokenkikan, intHaraikomikikan,
                                               curInputPremium, strKogakuFlag, strYuryotaiFlag);
        }
        return true;
    } catch (const std::exception &error) {
        failedOperation(lcBoundary, error, "CLS_CALCP::ZOVFunc_GetPremium failed:");
        if (strPSKubun == QStringLiteral("S"))
            curOutputPremium = Money();
        else if (strPSKubun == QStringLiteral("P"))
            curOutputHokenkin = Money();
        return false;
    }
}

Money CLS_CALCP::ZOVFunc_GetSum(Database &MydbShohin, const QString &strField, QString &strRitsuTani,
                                QString &strYuryotaiPCode, const QString &strKijyunbi, qint16 intAge,
                                const QString &strShohinCode, const QString &strKataCode,
                                const QString &strRyoritsuTokuyakuCode, qint16 intHokenkikan, qint16 intHaraikomikikan,
                                Money curInputPremium, QString &strKogakuFlag, QString &strYuryotaiFlag) const
{
    const CLS_COMMON common;
    try {
        const QDate date = dateOf(strKijyunbi);
        QString sql = SelectBandsDescending;
        QVariantList params = {strShohinCode, strRyoritsuTokuyakuCode, date, date};
        if (strKataCode != QStringLiteral("0")) {
            sql += QStringLiteral(" AND KataCode = ?");
            params << strKataCode;
        }
        sql += QStringLiteral(" ORDER BY KowariHanteiSMin DESC");
        Recordset bands = MydbShohin.openRecordset(sql, params);

        // Every band is tried with the rate unit of the band the caller found.
        const double unit = rateUnit(strRitsuTani);
        for (; !bands.eof(); bands.moveNext()) {
            const double rate =
                readRate(MydbShohin, QStringLiteral("CMSTM0005"), strField, strShohinCode, bands.field(0).toString(),
                         strYuryotaiPCode, intHokenkikan, intHaraikomikikan, intAge);
            // The sum that 1,000 yen of premium buys, to a multiple of 100 yen.
            const double factor = common.ZOVFunc_Round(1000.0 / (rate / unit), QStringLiteral("ROUND"), -2);
            const Money sum = Money::fromDouble(curInputPremium.toDouble() * factor / 1000.0);
            if (sum >= platform::db::asMoney(bands.field(1))) {
                QString kataPCode;
                if (ZOVFunc_GetKataPCode(MydbShohin, strKijyunbi, strShohinCode, strKataCode, strRyoritsuTokuyakuCode,
                                         intHokenkikan, intHaraikomikikan, sum, kataPCode, strRitsuTani, strKogakuFlag,
                                         strYuryotaiFlag, strYuryotaiPCode))
                    return sum;
                return Money();
            }
        }
        return Money();
    } catch (const std::exception &error) {
        failedOperation(lcBoundary, error, "CLS_CALCP::ZOVFunc_GetSum failed:");
        return Money();
    }
}

Money CLS_CALCP::dr2BandSum() const
{
    // A decreasing-term cover is banded on the life cover beside it plus its
    // own average yearly amount: it pays its amount for every remaining year,
    // five years at least.
    std::shared_ptr<Database> own;
    if (!m_run)
        own = openWorkTables();
    Database &db = m_run ? *m_run->work : *own;
    Recordset rs = db.openRecordset(SelectDesignLines, {m_screen.toolId()});
    Money g, h;
    qint32 n = 0;
    const CLS_COMMON common;
    for (; !rs.eof(); rs.moveNext()) {
        const QString code = common.ZOVFunc_ChgNull(rs.field(0), QStringLiteral("SSPACE"));
        if (code == QStringLiteral("LT4") || code == QStringLiteral("WL6") || code == QStringLiteral("WK3")
            || code == QStringLiteral("TF1")) {
            g = amountOf(rs.field(2));
        } else if (code == QStringLiteral("WS2")) {
            g = amountOf(rs.field(2)) * qint64(10);
        } else if (code == QStringLiteral("DR2")) {
            h = amountOf(rs.field(2));
            n = wholeNumber(common.ZOVFunc_ChgNull(rs.field(1), QStringLiteral("ZERO")), "Hoken_Hokenkikan_Year");
        }
    }
    if (n <= 0)
        throw CalcError(CalcError::Code::InvalidValue, QStringLiteral("DR2 without a term"));
    double d = 0.0;
    for (qint32 year = n; year >= 1; --year)
        d += std::max(5.0 * h.toDouble(), double(year) * h.toDouble());
    return g + Money::fromDouble(common.ZOVFunc_Round(d / n, QStringLiteral("ROUNDDOWN"), 0));
}

bool CLS_CALCP::ZOVFunc_GetKataPCode(Database &MydbShohin, const QString &strKijyunbi, const QString &strShohinCode,
                                     const QString &strKataCode, const QString &strRyoritsuTokuyakuCode,
                                     qint16 intHokenkikan, qint16 intHaraikomikikan, Money curHokenkin,
                                     QString &strKataPCode, QString &strRitsuTani, QString &strKogakuFlag,
                                     QString &strYuryotaiFlag, QString &strYuryotaiPCode) const
{
    try {
        const QDate date = dateOf(strKijyunbi);

        // An income annuity is banded on its present value, the sum times the
        // principal rate at the start.
        Money bandSum = curHokenkin;
        RateTable principal{};
        const std::shared_ptr<Database> commonRates = commonDatabase();
        if (commonRates
            && CLS_OTHERRATE().ZOVFunc_GetKashuSumRate(*commonRates, strShohinCode, strKataCode, intHokenkikan,
                                                       intHaraikomikikan, principal))
            bandSum = Money::fromDouble(curHokenkin.toDouble() * principal[0]);

        // WO1 and WU1 share the bands of kata A whatever their own kata.
        const bool sharedBands = strShohinCode == QStringLiteral("WO1") || strShohinCode == QStringLiteral("WU1");
        QString kataFilter;
        if (sharedBands)
            kataFilter = QStringLiteral("A");
        else if (strKataCode != QStringLiteral("0"))
            kataFilter = strKataCode;
        const QString kataCondition = kataFilter.isEmpty() ? QString() : QStringLiteral(" AND KataCode = ?");

        if (strShohinCode == QStringLiteral("DR2"))
            bandSum = dr2BandSum();

        // A product that has preferred-risk bands at all is banded with the
        // insured's class; any other product only has the standard bands.
        QVariantList params = {strShohinCode};
        if (!kataFilter.isEmpty())
            params << kataFilter;
        const bool hasPreferredRisk = !MydbShohin.openRecordset(SelectPreferredRiskBands + kataCondition, params).eof();
        strYuryotaiPCode = hasPreferredRisk ? strRyoritsuTokuyakuCode : QStringLiteral("0");
        strYuryotaiFlag = hasPreferredRisk && strRyoritsuTokuyakuCode != QStringLiteral("0") ? MarkYuryotai : QString();

        params = {strShohinCode, QVariant::fromValue(bandSum), QVariant::fromValue(bandSum), strYuryotaiPCode, date,
                  date};
        if (!kataFilter.isEmpty())
            params << kataFilter;
        Recordset band = MydbShohin.openRecordset(SelectBand + kataCondition, params);
        if (band.eof())
            throw CalcError(CalcError::Code::MissingRow, QStringLiteral("no size band of %1").arg(strShohinCode));
        strKataPCode = band.field(0).toString();
        strRitsuTani = band.field(1).toString();
        // A band priced at another kata's rates is a high-amount discount.
        strKogakuFlag = strKataCode != strKataPCode ? MarkKogaku : QString();
        if (sharedBands)
            strKataPCode = strKataCode;
        return true;
    } catch (const std::exception &error) {
        failedOperation(lcBoundary, error, "CLS_CALCP::ZOVFunc_GetKataPCode failed:");
        strKataPCode = QStringLiteral("0");
        strRitsuTani = QStringLiteral("0");
        strKogakuFlag.clear();
        strYuryotaiFlag.clear();
        return false;
    }
}

Money CLS_CALCP::ZOV_FuncCalcTeizoHokenryo(const QString &strKijyunbi, const QString &strHaraikata,
                                           const QString &strShohinCode, const QString & /*strKataCode*/,
                                           Money curHokenkingaku, Money curPRitsu, QString &strKogakuFlag) const
{
    const CLS_COMMON common;
    const QString round = QStringLiteral("ROUND");
    TeizoSums limits{};
    TeizoRates pWari{}, sWari{};
    ZOVFunc_GetTeizoKowariRate(strKijyunbi, strShohinCode, limits, pWari, sWari);

    const qint16 payments = paymentsPerYear(strHaraikata);
    const double p = curPRitsu.toDouble() / 1000000.0;

    // The sum is split over five bands; each band's part earns that band's
    // discounts. An upper limit belongs to its own band.
    const Money s = curHokenkingaku;
    const Money k1 = limits[1], k2 = limits[2], k3 = limits[3], k4 = limits[4];
    std::array<Money, 5> t{};
    if (s > k4) {
        t = {std::min(s, k1), std::min(s - k1, k2 - k1), std::min(s - k2, k3 - k2), std::min(s - k3, k4 - k3), s - k4};
    } else if (s > k3) {
        t = {std::min(s, k1), std::min(s - k1, k2 - k1), std::min(s - k2, k3 - k2), std::max(s - k3, Money()), Money()};
    } else if (s > k2) {
        t = {std::min(s, k1), std::min(s - k1, k2 - k1), std::max(s - k2, Money()), Money(), Money()};
    } else if (s > k1) {
        t = {std::min(s, k1), std::max(s - k1, Money()), Money(), Money(), Money()};
    } else {
        t = {s, Money(), Money(), Money(), Money()};
    }
    if (s > k1)
        strKogakuFlag = MarkKogaku;

    if (s == Money())
        throw CalcError(CalcError::Code::InvalidValue, QStringLiteral("increasing term of sum 0"));
    double premiumDiscount = 0.0, sumDiscount = 0.0;
    for (size_t i = 0; i < t.size(); ++i) {
        premiumDiscount += t[i].toDouble() * pWari[i] * p;
        sumDiscount += t[i].toDouble() * sWari[i];
    }
    const double dP = common.ZOVFunc_Round(premiumDiscount / s.toDouble(), round, 6);
    const double dS = common.ZOVFunc_Round(sumDiscount / s.toDouble(), round, 6);
    // The sum discount is a yearly rate; each payment takes its share.
    if (payments == 0)
        throw CalcError(CalcError::Code::InvalidValue, QStringLiteral("no payments per year for %1").arg(strHaraikata));
    const double dS1 = common.ZOVFunc_Round(dS / payments, round, 6);
    const double r = common.ZOVFunc_Round(p - (dS1 + dP), round, 6);
    return Money::fromDouble(common.ZOVFunc_Round(s.toDouble() * r, round, 0));
}

void CLS_CALCP::ZOVFunc_GetTeizoKowariRate(const QString &strKijyunbi, const QString &strShohinCode,
                                           TeizoSums &curRateKijyunSum, TeizoRates &dblRatePWari,
                                           TeizoRates &dblRateSWari) const
{
    curRateKijyunSum.fill(Money());
    dblRatePWari.fill(0.0);
    dblRateSWari.fill(0.0);
    // The discounts are part of the rate: without the common rate database,
    // or without all five bands of the product on the date, the premium
    // cannot be computed, like a line whose rate row is missing (priced with
    // no discount it would be a higher premium shown as a result).
    const std::shared_ptr<Database> db = commonDatabase();
    if (!db)
        throw CalcError(CalcError::Code::MissingRow,
                        QStringLiteral("common rate database for the bands of %1").arg(strShohinCode));
    const QDate date = dateOf(strKijyunbi);
    Recordset rs = db->openRecordset(SelectTeizoBands, {strShohinCode, date, date});
    size_t i = 0;
    for (; !rs.eof(); rs.moveNext(), ++i) {
        if (i >= curRateKijyunSum.size())
            throw CalcError(CalcError::Code::OutOfRange,
                            QStringLiteral("more than five bands of %1").arg(strShohinCode));
        curRateKijyunSum[i] = platform::db::asMoney(rs.field(0));
        dblRatePWari[i] = rateOf(rs.field(1)) / rateUnit(rs.field(2).toString());
        dblRateSWari[i] = rateOf(rs.field(3)) / rateUnit(rs.field(4).toString());
    }
    if (i < curRateKijyunSum.size())
        throw CalcError(CalcError::Code::MissingRow,
                        QStringLiteral("%1 of the five bands of %2 on %3").arg(i).arg(strShohinCode, strKijyunbi));
}

void CLS_CALCP::ZOVFunc_GetKeisanhouhou(Database &MydbShohin, const QString &strShohinCode, bool &bTeizoKeisan,
                                        bool &bShukeiyakuGassan, bool &bAgeZero, bool &bSTekiyo) const
{
    try {
        Recordset rs = rateRows(MydbShohin, SelectFlags, {strShohinCode});
        if (rs.eof())
            throw CalcError(CalcError::Code::MissingRow, QStringLiteral("product flags of %1").arg(strShohinCode));
        bTeizoKeisan = platform::db::asBool(rs.field(0));
        bShukeiyakuGassan = platform::db::asBool(rs.field(1));
        bAgeZero = platform::db::asBool(rs.field(2));
        bSTekiyo = platform::db::asBool(rs.field(3));
    } catch (const std::exception &error) {
        failedOperation(lcBoundary, error, "CLS_CALCP::ZOVFunc_GetKeisanhouhou failed:");
        bTeizoKeisan = false;
        bShukeiyakuGassan = false;
    }
}

} // namespace plenora
