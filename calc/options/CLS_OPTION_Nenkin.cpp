// Annuity-payment trials: the yearly annuity that the value of the main
// contract would buy, as annuities certain and as a whole-life annuity.
#include "calc/options/CLS_OPTION.h"

#include "calc/CalcError.h"
#include "calc/options/OptionSupport.h"

#include "platform/db/Identifier.h"
#include "platform/db/Recordset.h"
#include "platform/boundary/FailedOperation.h"

#include <QDate>

#include <array>
#include <exception>

using platform::db::Database;
using platform::db::Identifier;
using platform::db::Recordset;
using platform::text::Money;

namespace plenora {

using platform::boundary::failedOperation;

namespace {

using options::lcOptions;

const QString Round = QStringLiteral("ROUND");

const QString SelectInsured =
    QStringLiteral("SELECT KeisanKijyunbi, Hihokensha_Age, Hihokensha_SeibetsuCode FROM T_HihokenshaJyoho "
                   "WHERE Id_Tool = ? AND Id_Hihokensha = ?");
const QString SelectMain =
    QStringLiteral("SELECT Hoken_ShohinCode, Hoken_Hokenkikan_Year, Hoken_Hokenkingaku, UnyoriritsuCount "
                   "FROM T_SekkeiJyoho WHERE Id_Tool = ? AND Id_Hihokensha = ? AND Id_Shohin = 1");
const QString SelectInvestmentRow =
    QStringLiteral("SELECT * FROM T_SuiiJyohoT WHERE Id_Tool = ? AND Id_Hihokensha = ? AND Id_Shohin = 1 "
                   "AND Year = ? AND Month = 12");
const QString SelectRow =
    QStringLiteral("SELECT Haraimodoshikin FROM T_SuiiJyoho WHERE Id_Tool = ? AND Id_Hihokensha = ? "
                   "AND Year = ? AND Month = 12");
const QString DeleteAll = QStringLiteral("DELETE FROM T_NenkinbaraiJyoho WHERE Id_Tool = ?");
// Only the insured's own switch rows: the other insured of the tool id (an
// upsell run keeps all its persons under one) keep theirs.
const QString DeleteSwitch =
    QStringLiteral("DELETE FROM T_NenkinbaraiJyoho WHERE Id_Tool = ? AND Id_Hihokensha = ? AND Id_Nenkin LIKE 'CV*'");
const QString InsertPayment =
    QStringLiteral("INSERT INTO T_NenkinbaraiJyoho (Id_Tool, Id_Hihokensha, Id_Nenkin, Unyoritsu, [3NenKakutei], "
                   "[4NenKakutei], [5NenKakutei], [10NenKakutei], [15NenKakutei], [20NenKakutei], ShushinNenkin) "
                   "VALUES (?, ?, 'S', ?, ?, ?, ?, ?, ?, ?, ?)");
const QString InsertSwitch =
    QStringLiteral("INSERT INTO T_NenkinbaraiJyoho (Id_Tool, Id_Hihokensha, Id_Nenkin, Unyoritsu, [5NenKakutei], "
                   "[10NenKakutei], [15NenKakutei], [20NenKakutei], ShushinNenkin, HenkoNendo, Nenkingenshi, "
                   "ZanSum) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)");

const QString SelectCertain =
    QStringLiteral("SELECT NenkinHoshouKikan, NenkinGenshiritsu FROM CMSTM0026 WHERE HaitouBunrui = ? "
                   "AND TekiyouKaishibi <= ? AND TekiyouShuuryoubi >= ?");
const QString SelectWholeLife =
    QStringLiteral("SELECT NenkinGenshiritsu FROM CMSTM0067 WHERE Seibetsu = ? AND Nenrei = ? "
                   "AND NenkinHoshouKikan = 10 AND TekiyouKaishibi <= ? AND TekiyouShuuryoubi >= ?");

// Factors of the seven periods: 3, 4, 5, 10, 15, 20 years certain, whole life.
using Factors = std::array<double, 7>;

// The annuity that `principal` buys at factor `factor`: 1 when the period has
// no factor, 0 outside 100,000 to 30,000,000 yen.
Money annuityAmount(Money principal, double factor)
{
    if (factor == 0)
        return Money::fromInteger(1);
    const Money amount = options::roundMoney(principal.toDouble() * factor, Round, 0);
    if (amount < Money::fromInteger(100000) || amount > Money::fromInteger(30000000))
        return Money();
    return amount;
}

// The insured row and main line both trials start from.
struct Design
{
    QString kijyunbi;
    qint16 age = 0;
    qint16 sex = 0;
    QString product;
    qint16 years = 0;
    Money sum;
    int scenarios = 1;
};

std::optional<Design> readDesign(Database &db, const QString &tool, qint32 id, const QString &bunya)
{
    Recordset insured = db.openRecordset(SelectInsured, {tool, id});
    Recordset main = db.openRecordset(SelectMain, {tool, id});
    if (insured.eof() || main.eof())
        return std::nullopt;
    Design d;
    d.kijyunbi = insured.field(0).toString();
    d.age = qint16(options::intOrZero(insured.field(1)));
    d.sex = qint16(options::intOrZero(insured.field(2)));
    d.product = main.field(0).toString();
    d.years = qint16(options::intOrZero(main.field(1)));
    d.sum = options::moneyOrZero(main.field(2));
    if (bunya == QLatin1String("4")) {
        d.scenarios = options::intOrZero(main.field(3));
        if (d.scenarios < 1 || d.scenarios > 5)
            throw CalcError(CalcError::Code::OutOfRange,
                            QStringLiteral("%1 investment-rate scenarios").arg(d.scenarios));
    }
    return d;
}

// Value and investment rate of each scenario at the end of policy year
// `year`: the investment-type projection for group "4"; for groups "1" and
// "3" the design's projection as its one scenario, at rate 0.
std::optional<QList<std::pair<Money, double>>> scenarioValues(Database &db, const QString &tool, qint32 id,
                                                              const QString &bunya, int year, int scenarios)
{
    QList<std::pair<Money, double>> values;
    if (bunya == QLatin1String("4")) {
        Recordset row = db.openRecordset(SelectInvestmentRow, {tool, id, year});
        if (row.eof())
            return std::nullopt;
        for (int n = 1; n <= scenarios; ++n) {
            const QString two = QString::number(n).rightJustified(2, QLatin1Char('0'));
            values.append(
                {options::moneyOrZero(row.field(Identifier::checked(QStringLiteral("Haraimodoshikin") + two))),
                 options::doubleOrZero(row.field(Identifier::checked(QStringLiteral("Unyoritsu") + two)))});
        }
        return values;
    }
    if (bunya != QLatin1String("1") && bunya != QLatin1String("3"))
        throw CalcError(CalcError::Code::InvalidValue,
                        QStringLiteral("no projection table of product group %1").arg(bunya));
    Recordset row = db.openRecordset(SelectRow, {tool, id, year});
    if (row.eof())
        return std::nullopt;
    values.append({options::moneyOrZero(row.field(0)), 0.0});
    return values;
}

} // namespace

bool CLS_OPTION::ZOVFunc_GetNenkinRitsu(const QString &strType, bool b06Flag, bool bHaito, const QString &strKijyunbi,
                                        qint16 intHenkojiAge, qint16 intSexCode, const QString & /*strShohinCode*/,
                                        double &dbl3NenKakutei, double &dbl4NenKakutei, double &dbl5NenKakutei,
                                        double &dbl10NenKakutei, double &dbl15NenKakutei, double &dbl20NenKakutei,
                                        double &dblShushin) const
{
    std::shared_ptr<Database> db = options::keptDatabase(QStringLiteral("Kyotsu"));
    if (!db)
        return false;
    QString rateClass;
    if (strType == QLatin1String("S"))
        rateClass = b06Flag ? QStringLiteral("A") : QStringLiteral("B");
    else if (strType == QLatin1String("CV"))
        rateClass = bHaito ? QStringLiteral("C") : QStringLiteral("A");
    const QDate date(strKijyunbi.left(4).toInt(), strKijyunbi.mid(4, 2).toInt(), strKijyunbi.right(2).toInt());
    if (!date.isValid())
        throw CalcError(CalcError::Code::InvalidValue, QStringLiteral("calculation date \"%1\"").arg(strKijyunbi));

    Recordset certain = db->openRecordset(SelectCertain, {rateClass, date, date});
    if (certain.eof())
        return false;
    auto factor = [](double genshi) {
        if (genshi == 0)
            throw CalcError(CalcError::Code::InvalidValue, QStringLiteral("annuity principal rate 0"));
        return options::roundDouble(100000.0 / genshi, Round, 0) / 100000.0;
    };
    for (; !certain.eof(); certain.moveNext()) {
        const int period = options::intOrZero(certain.field(0));
        double *target = nullptr;
        switch (period) {
        case 3: target = &dbl3NenKakutei; break;
        case 4: target = &dbl4NenKakutei; break;
        case 5: target = &dbl5NenKakutei; break;
        case 10: target = &dbl10NenKakutei; break;
        case 15: target = &dbl15NenKakutei; break;
        case 20: target = &dbl20NenKakutei; break;
        default: break;
        }
        if (target)
            *target = factor(certain.field(1).toDouble());
    }
    Recordset wholeLife = db->openRecordset(SelectWholeLife, {int(intSexCode), int(intHenkojiAge), date, date});
    if (!wholeLife.eof() && intHenkojiAge >= 55 && intHenkojiAge <= 75)
        dblShushin = factor(wholeLife.field(0).toDouble());
    else
        dblShushin = 0;
    return true;
}

bool CLS_OPTION::ZOVFunc_SetNenkinbarai(const QString &strToolId, qint32 lHihoID, const QString &strBunya,
                                        qint16 /*intHenkoNendo*/) const
{
    std::shared_ptr<Database> db = options::keptDatabase(QStringLiteral("WorkTable"));
    if (!db)
        return false;
    try {
        options::RowReplacement replace(*db);
        db->execute(DeleteAll, {strToolId});
        replace.beginRows();
        const std::optional<Design> d = readDesign(*db, strToolId, lHihoID, strBunya);
        if (!d)
            return false;
        Factors f{};
        if (!ZOVFunc_GetNenkinRitsu(QStringLiteral("S"), false, false, d->kijyunbi, qint16(d->age + d->years), d->sex,
                                    d->product, f[0], f[1], f[2], f[3], f[4], f[5], f[6]))
            return false;
        const auto values = scenarioValues(*db, strToolId, lHihoID, strBunya, d->years, d->scenarios);
        if (!values)
            return false;
        for (const auto &[principal, rate] : *values) {
            QVariantList row = {strToolId, lHihoID, rate};
            for (double factor : f)
                row << options::money(annuityAmount(principal, factor));
            db->execute(InsertPayment, row);
        }
        replace.commit();
        return true;
    } catch (const std::exception &e) {
        return failedOperation(lcOptions, e, "annuity-payment trial of", strToolId, "failed:");
    }
}

bool CLS_OPTION::ZOVFunc_SetNenkinbaraiiko(const QString &strToolId, qint32 lHihoID, const QString &strBunya,
                                           qint16 intHenkoNendo, Money curZanSum) const
{
    std::shared_ptr<Database> db = options::keptDatabase(QStringLiteral("WorkTable"));
    if (!db)
        return false;
    try {
        options::RowReplacement replace(*db);
        db->execute(DeleteSwitch, {strToolId, lHihoID});
        replace.beginRows();
        const std::optional<Design> d = readDesign(*db, strToolId, lHihoID, strBunya);
        if (!d)
            return false;
        Factors f{};
        if (!ZOVFunc_GetNenkinRitsu(QStringLiteral("CV"), false, false, d->kijyunbi, qint16(d->age + d->years), d->sex,
                                    d->product, f[0], f[1], f[2], f[3], f[4], f[5], f[6]))
            return false;
        const auto values = scenarioValues(*db, strToolId, lHihoID, strBunya, intHenkoNendo - 1, d->scenarios);
        if (!values)
            return false;
        auto insert = [&](const QString &kind, Money principal, double rate, Money zan) {
            QVariantList row = {strToolId, lHihoID, kind, rate};
            for (size_t p = 2; p < f.size(); ++p)
                row << options::money(annuityAmount(principal, f[p]));
            row << int(intHenkoNendo) << options::money(principal) << options::money(zan);
            db->execute(InsertSwitch, row);
        };
        for (const auto &[value, rate] : *values)
            insert(QStringLiteral("CV1"), value, rate, Money());
        for (const auto &[value, rate] : *values) {
            if (d->sum == Money())
                throw CalcError(CalcError::Code::InvalidValue, QStringLiteral("sum insured 0"));
            // The part of the value that belongs to the sum given up.
            const Money principal =
                Money::fromDouble((d->sum - curZanSum).toDouble() * (value.toDouble() / d->sum.toDouble()));
            insert(QStringLiteral("CV2"), principal, rate, curZanSum);
        }
        replace.commit();
        return true;
    } catch (const std::exception &e) {
        return failedOperation(lcOptions, e, "switch-to-annuity trial of", strToolId, "failed:");
    }
}

} // namespace plenora
