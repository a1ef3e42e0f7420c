// The option-report checks of CLS_GAMEN_SINGLE: the sum limits of one row for
// an illustration, and whether a calculated design may be illustrated with a
// switch to pension payment or a change to whole life. The sum limits read
// the sum factors of the value calculation, so the checks are built with the
// plan dialogs rather than with the look-ups of the class.
#include "plan/rules/CLS_GAMEN_SINGLE.h"

#include "calc/CLS_CALCSUII.h"
#include "plan/rules/PlanError.h"
#include "plan/rules/PlanValues.h"
#include "shell/Boundary.h"
#include "shell/CLS_COMMON.h"
#include "shell/CLS_SYSTEM.h"

#include "platform/db/Database.h"
#include "platform/db/Identifier.h"
#include "platform/db/Recordset.h"
#include "platform/db/Values.h"
#include "platform/text/StringRules.h"

#include <exception>
#include <memory>
#include <optional>

namespace plenora {

using platform::db::Database;
using platform::db::Identifier;
using platform::db::Recordset;
using platform::text::Money;

namespace {

// The channel is a column of the table and goes into the text as %1, since a column name cannot be
// a bound value; the code and the date are bound. The date stands twice because the placeholders
// are positional, and both ends of the period count as inside.
const QString SelectDisplayUnit =
    QStringLiteral("SELECT Hyoji_Tani FROM T_HyojiHokenshurui WHERE ShohinCode = ? AND %1 = True "
                   "AND Date_From <= ? AND ? <= Date_To");
// The preferred-risk classes of a limit row are a range of codes, compared by
// the character code of their first characters.
const QString SelectSumLimits =
    QStringLiteral("SELECT Hokenkingaku_Min, Hokenkingaku_Max, Hokenkingaku_MaxSaisho FROM T_NaikiHokenkingaku "
                   "WHERE %1 = True AND Age = ? AND unicode(substr(Yuryotai_From, 1, 1)) <= ? "
                   "AND ? <= unicode(substr(Yuryotai_To, 1, 1)) AND Date_From <= ? AND ? <= Date_To");
const QString SelectInsured =
    QStringLiteral("SELECT Hihokensha_Age, Haraikomihouhou, Zennokaisu FROM T_HihokenshaJyoho "
                   "WHERE Id_Tool = ? AND Id_Hihokensha = ?");
const QString SelectMainContract =
    QStringLiteral("SELECT Hoken_Hokenkingaku, Hoken_ShohinCode, Hoken_ShohinMeisho, Hoken_KataCode, "
                   "Hoken_Hokenkikan_Year, Hoken_Haraikomikikan_Year FROM T_SekkeiJyoho "
                   "WHERE Id_Tool = ? AND Id_Hihokensha = ? AND Id_Shohin = 1");

const QString PensionError = QStringLiteral("年金払移行の内規でエラーが発生しました。");
const QString WholeLifeError = QStringLiteral("終身保険への変更の内規でエラーが発生しました。");

// Gives a null pointer when no database can be had, so each caller has to test the result before
// using it.
std::shared_ptr<Database> openDatabase(const QString &category, const QString &productCode = {})
{
    std::shared_ptr<Database> db;
    if (!CLS_SYSTEM().setKeptDatabase(db, category, productCode))
        return nullptr;
    return db;
}

// A whole-number field that must hold a value.
qint32 wholeField(const Recordset &rs, const QString &column)
{
    const QVariant value = rs.field(column);
    bool ok = false;
    // A field without a value leaves ok false, so a missing value and a text that is no number end
    // in the same exception.
    const qint32 number = value.isValid() ? value.toInt(&ok) : 0;
    if (!ok)
        throw PlanError(PlanError::Code::InvalidValue, QStringLiteral("%1 is no number").arg(column));
    return number;
}

// The insured row and the main contract of a design, as the two switch checks read them.
struct Insured
{
    qint32 age = 0;
    QString haraikomihouhou;
    qint32 zennokaisu = 0;
};

struct MainContract
{
    Money hokenkingaku;
    QString shohinCode;
    QString shohinMeisho;
    QString kataCode;
    qint32 hokenkikan = 0;
    qint32 haraikomikikan = 0;
};

// A missing row gives an empty result, which the checks turn into their general error text. A row
// whose age or zennokaisu is no number throws PlanError instead, and the two switch checks let
// that pass to their caller.
std::optional<Insured> insuredOf(Database &db, const QString &toolId, qint32 hihoId)
{
    Recordset rs = db.openRecordset(SelectInsured, {toolId, hihoId});
    if (rs.eof())
        return std::nullopt;
    Insured insured;
    insured.age = wholeField(rs, QStringLiteral("Hihokensha_Age"));
    insured.haraikomihouhou = planvalues::trimmedField(rs.field(QStringLiteral("Haraikomihouhou")));
    insured.zennokaisu = wholeField(rs, QStringLiteral("Zennokaisu"));
    return insured;
}

std::optional<MainContract> mainContractOf(Database &db, const QString &toolId, qint32 hihoId)
{
    Recordset rs = db.openRecordset(SelectMainContract, {toolId, hihoId});
    if (rs.eof())
        return std::nullopt;
    MainContract main;
    main.hokenkingaku = platform::db::asMoney(rs.field(QStringLiteral("Hoken_Hokenkingaku")));
    main.shohinCode = planvalues::trimmedField(rs.field(QStringLiteral("Hoken_ShohinCode")));
    // Kept as stored, unlike the codes beside it; pensionSwitchRule trims the name when it builds
    // its message.
    main.shohinMeisho = rs.field(QStringLiteral("Hoken_ShohinMeisho")).toString();
    main.kataCode = planvalues::trimmedField(rs.field(QStringLiteral("Hoken_KataCode")));
    main.hokenkikan = wholeField(rs, QStringLiteral("Hoken_Hokenkikan_Year"));
    main.haraikomikikan = wholeField(rs, QStringLiteral("Hoken_Haraikomikikan_Year"));
    return main;
}

// The years of low cash values of an LT4 kata for an insured of `age`: up to
// an age (55 to 70, or 54 to 69 for the Q to T kata) or a fixed number of years.
qint32 lowRefundYears(const QString &kataCode, qint32 age)
{
    // An insured of 40 with kata A has 55 - 40 = 15 such years. One already past the age gets a
    // negative number (60 gives -5), so that in the callers' tests only the 11-year minimum still
    // counts.
    if (kataCode == QStringLiteral("A"))
        return 55 - age;
    if (kataCode == QStringLiteral("B"))
        return 60 - age;
    if (kataCode == QStringLiteral("C"))
        return 65 - age;
    if (kataCode == QStringLiteral("D"))
        return 70 - age;
    if (kataCode == QStringLiteral("N"))
        return 10;
    if (kataCode == QStringLiteral("Q"))
        return 54 - age;
    if (kataCode == QStringLiteral("R"))
        return 59 - age;
    if (kataCode == QStringLiteral("S"))
        return 64 - age;
    if (kataCode == QStringLiteral("T"))
        return 69 - age;
    if (kataCode == QStringLiteral("U"))
        return 15;
    if (kataCode == QStringLiteral("V"))
        return 20;
    // Any other kata has no low years; the callers' + 2 then gives year 2, and their 11-year
    // minimum decides.
    return 0;
}

// Year, month and day digits read as one number keep calendar order, so the queries can compare
// the result with Date_From and Date_To.
qint64 dateNumber(const QString &yyyymmdd)
{
    bool ok = false;
    const qint64 number = yyyymmdd.toLongLong(&ok);
    if (!ok)
        throw PlanError(PlanError::Code::InvalidValue, QStringLiteral("calculation date %1").arg(yyyymmdd));
    return number;
}

// The pension-switch rules of the two products that offer it; an empty text
// when the year and the remaining sum are allowed.
QString pensionSwitchRule(const MainContract &main, const Insured &insured, qint32 year, const Money &zanS)
{
    if (main.shohinCode == QStringLiteral("LT4")) {
        // Equal periods mean that premiums are paid through the whole term; only then do the low
        // cash values matter for LT4.
        if (main.hokenkikan == main.haraikomikikan) {
            // Both limits must be met. Kata B at age 40 has 20 low years, so year 22 is the first
            // allowed; at age 52 it has 8, and the minimum of 11 governs.
            if (year < 11 || year < lowRefundYears(main.kataCode, insured.age) + 2)
                return QStringLiteral("年金払移行の変更年度を11年以上かつ低払いもどし期間+2年以降にしてください。");
        } else if (year == main.haraikomikikan + 1) {
            // The year right after the payment period has its own text. With 10 years of payment,
            // year 10 is refused by the next branch, year 11 here, and year 12 is the first
            // allowed; no 11-year minimum applies to a shorter payment period.
            return QStringLiteral("年金払移行の変更年度を払込期間+2年以降にしてください。");
        } else if (year <= main.haraikomikikan) {
            return QStringLiteral("年金払移行の変更年度を払込完了以降にしてください。");
        }
        // Tested after the year, so a design that breaks both rules is told about the year first.
        if (zanS < Money::fromInteger(1000000))
            return QStringLiteral("年金払移行の残す保険金額を100万円以上に設定してください。");
        return QString();
    }
    if (main.shohinCode == QStringLiteral("CG2")) {
        if (main.hokenkikan == main.haraikomikikan) {
            if (year <= 10)
                return QStringLiteral("年金払移行の変更年度は11年以上にしてください。");
        } else if (insured.haraikomihouhou != QStringLiteral("一時払")) {
            // Refused only if both comparisons hold, so reaching either limit is enough: 8 years
            // of payment allow year 8, and 20 years allow year 11.
            if (year < 11 && year < main.haraikomikikan)
                return QStringLiteral("年金払移行の変更年度を11年以上もしくは払込期間以上にしてください。");
        } else if (year <= 5) {
            return QStringLiteral("年金払移行の変更年度は6年以上にしてください。");
        }
        if (zanS < Money::fromInteger(500000))
            return QStringLiteral("年金払移行の残す保険金額を50万円以上に設定してください。");
        return QString();
    }
    return QStringLiteral("このツールでは") + platform::text::Trim(main.shohinMeisho)
           + QStringLiteral("の年金払移行帳票は対応していません。");
}

} // namespace

bool CLS_GAMEN_SINGLE::ZOVFunc_ChkSNaikiForP(const QString &strChanel, const QString &strKijyunbi,
                                             const QString &strSexCode, qint16 intAge, const QString &strYuryotaiCode,
                                             const QString &strShohinMeisho, const QString &strShohinCode,
                                             const QString &strKataCode, const QString &strHokiHyoji,
                                             const QString &strHaraHyoji, const Money &curSumHyoji,
                                             QString &strNgTxt) const
{
    // strNgTxt is written only by the three limit refusals below. A false that leaves it
    // unchanged, as here without a database, means that the check could not be carried out.
    std::shared_ptr<Database> db = openDatabase(QStringLiteral("ShohinJyoho"), strShohinCode);
    if (!db)
        return false;
    const qint64 date = dateNumber(strKijyunbi);
    const QString channel = Identifier::bracketed(strChanel);

    // The entered sum is in the product's display unit; without a display row
    // on the date the unit is 0.
    Money unit;
    {
        Recordset rs = db->openRecordset(SelectDisplayUnit.arg(channel), {strShohinCode, date, date});
        if (!rs.eof())
            unit = planvalues::moneyOrZero(rs.field(0));
    }
    // An entry of 500 with a unit of 10,000 makes 5,000,000. With a unit of 0 the sum is 0 and
    // falls below any positive minimum.
    const Money sum = planvalues::multiply(curSumHyoji, unit);

    // Must come before at(0), which needs at least one character.
    if (strYuryotaiCode.isEmpty())
        throw PlanError(PlanError::Code::InvalidValue, QStringLiteral("empty preferred-risk code"));
    // Matches unicode(substr(...)) in the query: a class B is 66 and lies within a row from A (65)
    // to C (67).
    const int riskClass = strYuryotaiCode.at(0).unicode();
    // The age is bound as text of at least two digits, so 5 is looked up as "05".
    Recordset limits =
        db->openRecordset(SelectSumLimits.arg(channel), {QStringLiteral("%1").arg(intAge, 2, 10, QLatin1Char('0')),
                                                         riskClass, riskClass, date, date});
    // Without a limit row for this channel, age, class and date there is nothing to exceed, and
    // the sum is allowed.
    if (limits.eof())
        return true;
    const Money minimum = platform::db::asMoney(limits.field(QStringLiteral("Hokenkingaku_Min")));
    const Money maximum = platform::db::asMoney(limits.field(QStringLiteral("Hokenkingaku_Max")));
    const Money maximumAtApplication = platform::db::asMoney(limits.field(QStringLiteral("Hokenkingaku_MaxSaisho")));

    // The minimum needs no sum factors, so it is settled before the value calculation is called.
    if (sum < minimum) {
        strNgTxt = strShohinMeisho + QStringLiteral("が最低保険金額未満です。");
        return false;
    }

    // An increasing sum reaches its largest amount in the last insurance year.
    const CLS_COMMON common;
    const qint16 hoki = common.ZOVFunc_GetHokiHaraYr(intAge, strHokiHyoji, QStringLiteral("99-AGE"));
    const qint16 hara = common.ZOVFunc_GetHokiHaraYr(intAge, strHaraHyoji, QStringLiteral("99-AGE"));
    RateTable factors{};
    try {
        // hoki is the subscript into factors further down and must lie inside the table; the
        // calculation also needs a screen to read from.
        if (!m_screen || hoki < 0 || std::size_t(hoki) >= factors.size())
            return false;
        bool cvApplies = false;
        CLS_CALCSUII(*m_screen).ZOVFunc_GetSRitsu(strKijyunbi, strShohinCode, strKataCode, strSexCode, intAge, hoki,
                                                  hara, factors, cvApplies, QStringLiteral("NAIKI"));
    } catch (const std::exception &error) {
        // Only failures of the factor calculation are handled here. Exceptions thrown earlier,
        // such as those of dateNumber or multiply, go on to the caller.
        return failedOperation(lcBoundary, error, "CLS_GAMEN_SINGLE::ZOVFunc_ChkSNaikiForP failed:");
    }
    // An entry of 500 with a last-year factor of 1.2 and a unit of 10,000 peaks at 6,000,000.
    // Rounding keeps a tiny floating-point excess from counting as over the maximum.
    const double peak = common.ZOVFunc_Round(curSumHyoji.toDouble() * factors[std::size_t(hoki)] * unit.toDouble(),
                                             QStringLiteral("ROUND"), 0);
    // With a maximum of 5,500,000 that example is refused, although the 5,000,000 entered would
    // fit.
    if (peak > maximum.toDouble()) {
        strNgTxt = strShohinMeisho + QStringLiteral("が最高保険金額超です。");
        return false;
    }
    // The limit at application is held against the entered sum, not the peak, because the increase
    // comes later.
    if (sum > maximumAtApplication) {
        strNgTxt = strShohinMeisho + QStringLiteral("が申込時最高保険金額超です。");
        return false;
    }
    return true;
}

void CLS_GAMEN_SINGLE::ZOVFunc_ChkNenkinbaraiiko(const QString &strChanel, const QString &strToolId, qint32 lHihoID,
                                                 qint32 lHenkonendo, const Money &curZanS, bool &bKekka,
                                                 QString &strMsg) const
{
    Q_UNUSED(strChanel);
    // Sets both outputs together, so that every early exit leaves a complete answer.
    const auto refuse = [&](const QString &text) {
        bKekka = false;
        strMsg = text;
    };
    std::shared_ptr<Database> db = openDatabase(QStringLiteral("WorkTable"));
    if (!db)
        return refuse(PensionError);
    const std::optional<Insured> insured = insuredOf(*db, strToolId, lHihoID);
    if (!insured)
        return refuse(PensionError);
    // The insured's age in the year of the switch.
    const qint32 switchAge = insured->age + lHenkonendo - 1;
    // Year 1 is the insured's present age, hence the - 1. Both ends are allowed: at age 45 the
    // years 11 to 36 give 55 to 80.
    if (switchAge < 55 || switchAge > 80)
        return refuse(QStringLiteral("年金払移行の変更時年齢が55～80歳になるように変更年度を設定してください。"));
    // Without advance payments the earliest year is 2; with 10 of them it is 12.
    if (lHenkonendo < insured->zennokaisu + 2)
        return refuse(QStringLiteral("年金払移行の変更年度は前納回数+2年以降にしてください。"));
    const std::optional<MainContract> main = mainContractOf(*db, strToolId, lHihoID);
    if (!main)
        return refuse(PensionError);
    // An equal sum is refused too, since nothing would be left to switch.
    if (curZanS >= main->hokenkingaku)
        return refuse(QStringLiteral("年金払移行の残す保険金額を移行前保険金額より小額にしてください。"));
    // raw() counts in units of 1 / Scale, so the step is scaled as well. 1,200,000 passes and
    // 1,250,000 does not; 0 also passes here and is stopped by the minimum in pensionSwitchRule.
    if (curZanS.raw() % (qint64(100000) * Money::Scale) != 0)
        return refuse(QStringLiteral("年金払移行の残す保険金額は10万円単位で設定してください。"));
    const QString rule = pensionSwitchRule(*main, *insured, lHenkonendo, curZanS);
    if (!rule.isEmpty())
        return refuse(rule);
    bKekka = true;
    strMsg.clear();
}

void CLS_GAMEN_SINGLE::ZOVFunc_ChkShushinhenko(const QString &strToolId, qint32 lHihoID, qint32 lHenkonendo,
                                               bool &bKekka, QString &strMsg) const
{
    // Success is set first and stands when no rule refuses. strMsg is then left as the caller
    // passed it, whereas the pension check clears it.
    bKekka = true;
    const auto refuse = [&](const QString &text) {
        bKekka = false;
        strMsg = text;
    };
    std::shared_ptr<Database> db = openDatabase(QStringLiteral("WorkTable"));
    if (!db)
        return refuse(WholeLifeError);
    const std::optional<Insured> insured = insuredOf(*db, strToolId, lHihoID);
    if (!insured)
        return refuse(WholeLifeError);
    // Counted without the - 1 of the pension check: age 40 and year 11 give 51 here and 50 there.
    const qint32 changeAge = insured->age + lHenkonendo;
    if (changeAge < 3 || changeAge > 90)
        return refuse(QStringLiteral("終身保険へ変更できない保険年度が設定されています。(変更時年齢は3～90歳)"));
    if (lHenkonendo < insured->zennokaisu + 2)
        return refuse(QStringLiteral("終身保険への変更年度は前納回数+2年以降にしてください。"));
    const std::optional<MainContract> main = mainContractOf(*db, strToolId, lHihoID);
    if (!main)
        return refuse(WholeLifeError);
    // Has to precede the last test, because lowRefundYears knows only the kata of LT4.
    if (main->shohinCode != QStringLiteral("LT4"))
        return refuse(QStringLiteral("終身保険へ変更できない保険種類です。"));
    // Applies whatever the payment period is, unlike the pension rule. Kata C at age 50 has 15 low
    // years, so year 17 is the first allowed.
    if (lHenkonendo < 11 || lHenkonendo < lowRefundYears(main->kataCode, insured->age) + 2)
        return refuse(QStringLiteral("終身保険へ変更できない保険年度が設定されています。"
                                     "(11年以上かつ低払いもどし期間+2年以降)"));
}

} // namespace plenora
