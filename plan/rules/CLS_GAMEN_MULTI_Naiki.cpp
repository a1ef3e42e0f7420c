// The underwriting rules (内規) of CLS_GAMEN_MULTI: whether one product row may
// be sold as designed, and whether the number of advance payments is allowed.
// They live in the library plan_rules because the maximum-sum rule needs the
// sum factors of the value calculation.
#include "plan/rules/CLS_GAMEN_MULTI.h"

#include "calc/screenstate/HosyouScreenState.h"
#include "plan/rules/PlanError.h"
#include "plan/rules/PlanValues.h"

#include "calc/CLS_CALCSUII.h"
#include "shell/CLS_COMMON.h"
#include "shell/CLS_SYSTEM.h"

#include "platform/db/Database.h"
#include "platform/db/Identifier.h"
#include "platform/db/Recordset.h"
#include "platform/db/Values.h"
#include "platform/text/Rounding.h"
#include "platform/text/StringRules.h"

#include <cmath>
#include <memory>
#include <optional>

namespace plenora {

using platform::db::Database;
using platform::db::Identifier;
using platform::db::Recordset;
using platform::text::Money;

namespace {

const QString FullBlank = QStringLiteral("\u3000");

const QString SelectProduct =
    QStringLiteral("SELECT Hyoji_Tani, Naiki_Tani, Naiki_PTaniNen, Naiki_PTaniHannen, Naiki_PTaniTsuki "
                   "FROM T_HyojiHokenshurui WHERE ShohinCode = ? AND %1 AND Date_From <= ? AND Date_To >= ?");
const QString SelectKata = QStringLiteral("SELECT Date_From, Date_To FROM T_HyojiKata WHERE Name_Hyoji = ? AND %1");
// The preferred-risk and sex ranges are compared in code: the preferred-risk
// bounds by the character code of their first character, which the statement
// cannot express portably.
const QString SelectCombination =
    QStringLiteral("SELECT * FROM T_NaikiHokenkikan WHERE %1 AND Shu_ShohinCode = ? AND Shu_KataCode = ? "
                   "AND Shu_Hokenkikan = ? AND Shu_Haraikomikikan = ? AND ShohinCode = ? AND KataCode = ? "
                   "AND Hokenkikan = ? AND Haraikomikikan = ? AND Date_From <= ? AND Date_To >= ?");
const QString SelectLimits = QStringLiteral("SELECT Yuryotai_From, Yuryotai_To, Hokenkingaku_Min, Hokenkingaku_Max, "
                                            "Hokenkingaku_MaxSaisho FROM T_NaikiHokenkingaku "
                                            "WHERE %1 AND Age = ? AND Date_From <= ? AND Date_To >= ?");

std::shared_ptr<Database> openProduct(const QString &productCode)
{
    std::shared_ptr<Database> db;
    if (!CLS_SYSTEM().setKeptDatabase(db, QStringLiteral("ShohinJyoho"), productCode))
        return nullptr;
    return db;
}

QString offeredOn(const QString &channel) { return Identifier::bracketed(channel) + QStringLiteral(" = True"); }

// The calculation date yyyymmdd as the number the master periods hold.
qint64 dateNumber(const QString &kijyunbi)
{
    bool ok = false;
    const qint64 number = kijyunbi.trimmed().toLongLong(&ok);
    if (!ok)
        throw PlanError(PlanError::Code::InvalidValue, QStringLiteral("calculation date \"%1\"").arg(kijyunbi));
    return number;
}

// An age as the age columns and the limit rows write it: at least two digits.
QString ageKey(qint16 age) { return QStringLiteral("%1").arg(age, 2, 10, QLatin1Char('0')); }

// The character code of the first character of a preferred-risk code or bound.
char16_t firstCode(const QString &text, const char *what)
{
    if (text.isEmpty())
        throw PlanError(PlanError::Code::InvalidValue,
                        QStringLiteral("empty preferred-risk %1").arg(QLatin1String(what)));
    return text.at(0).unicode();
}

bool inYuryotaiRange(const Recordset &row, char16_t code)
{
    const char16_t from = firstCode(row.field(QStringLiteral("Yuryotai_From")).toString(), "bound");
    const char16_t to = firstCode(row.field(QStringLiteral("Yuryotai_To")).toString(), "bound");
    return from <= code && code <= to;
}

// A whole-number field of a master row; NULL or a text that is no number is an error.
qint64 wholeField(const Recordset &row, const QString &name)
{
    const QVariant value = row.field(name);
    bool ok = false;
    const qint64 number = value.isValid() ? value.toLongLong(&ok) : 0;
    if (!ok)
        throw PlanError(PlanError::Code::InvalidValue, QStringLiteral("%1 is no number").arg(name));
    return number;
}

// True when `amount` is a whole multiple of the underwriting unit `unit`: the
// quotient, taken in double precision, has no fractional part. A missing or
// zero unit is an error of the master data.
bool meetsUnit(const Money &amount, const QVariant &unitField, const char *what)
{
    const Money unit = platform::db::asMoney(unitField);
    if (unit == Money())
        throw PlanError(PlanError::Code::InvalidValue,
                        QStringLiteral("underwriting unit %1 is zero").arg(QLatin1String(what)));
    const double quotient = amount.toDouble() / unit.toDouble();
    return quotient == std::trunc(quotient);
}

// The product's display row on the channel for the calculation date; its
// recordset is at eof when the product is not sold then.
Recordset productRow(Database &db, const QString &channel, const QString &productCode, qint64 date)
{
    return db.openRecordset(SelectProduct.arg(offeredOn(channel)), {productCode, date, date});
}

// The refusal of a row whose master data cannot be read: what is missing, for
// which product, and what the operator can do about it.
QString missingMasterData(const QString &product, const QString &what)
{
    return product + QStringLiteral("の") + what
           + QStringLiteral(
               "が見つかりません。\r\n商品データを最新の状態に更新してから、もう一度保険料計算を行ってください。");
}

// The product as a message names it: its official name, or its code when the
// catalogue gives no name.
QString productLabel(const QString &name, const QString &code)
{
    // (QString::trimmed drops full-width blanks as well.)
    return name.trimmed().isEmpty() ? QStringLiteral("商品コード") + code : name;
}

// The kata code of a line under an IA1 main contract: the set plans 0 and 1
// price other kata than the set plans 2 and 3 for the same entered sum.
QString ia1KataCode(const Money &sum, qint16 setPlan, const QString &current)
{
    const bool firstPlans = setPlan == 0 || setPlan == 1;
    const bool laterPlans = setPlan == 2 || setPlan == 3;
    if (!firstPlans && !laterPlans)
        return current;
    if (sum == Money::fromInteger(2) || sum == Money::fromInteger(3) || sum == Money::fromInteger(4))
        return firstPlans ? QStringLiteral("3") : QStringLiteral("0");
    if (sum == Money::fromInteger(5) || sum == Money::fromInteger(6) || sum == Money::fromInteger(7))
        return firstPlans ? QStringLiteral("4") : QStringLiteral("1");
    if (sum >= Money::fromInteger(8) && sum <= Money::fromInteger(20))
        return firstPlans ? QStringLiteral("5") : QStringLiteral("2");
    return current;
}

} // namespace

bool CLS_GAMEN_MULTI::ZOVFunc_ChkNaiki(const QString &strChanel, const QString &strKijyunbi, const QString &strSexCode,
                                       qint16 intAge, const QString &strYuryotaiCode, const QString &strHaraikata,
                                       const QString &strPSKubun, const QString &strShohinCode,
                                       const QString &strShohinMeisho, QString &strKataCode,
                                       const QString &strKataMeisho, const QString &strHokiHyoji,
                                       const QString &strHaraHyoji, const Money &curSumHyoji, const Money &curHokenryo,
                                       const QString &strShuShohinCode, const QString &strShuKataCode,
                                       const QString &strShuHokiHyoji, const QString &strShuHaraHyoji,
                                       const Money &curShuHokenkingaku, QString &strNgTxt) const
{
    // The rule reads the first rider row, the main kata and the set plan of the screen.
    if (!m_screen)
        throw PlanError(PlanError::Code::InvalidValue, QStringLiteral("no coverage screen"));
    const qint64 date = dateNumber(strKijyunbi);
    const QString channel = offeredOn(strChanel);
    const qint16 setPlan = m_screen->currentSetPlan();

    // 1. The product must be on sale on the channel at the calculation date.
    std::shared_ptr<Database> db = openProduct(strShohinCode);
    if (!db) {
        strNgTxt = missingMasterData(productLabel(strShohinMeisho, strShohinCode),
                                     QStringLiteral("商品データ（") + strShohinCode + QStringLiteral("）"));
        return false;
    }
    Recordset product = productRow(*db, strChanel, strShohinCode, date);
    if (product.eof()) {
        strNgTxt = strShohinMeisho + QStringLiteral("は設定している計算基準日では販売できません。");
        return false;
    }
    const Money hyojiTani = platform::db::asMoney(product.field(QStringLiteral("Hyoji_Tani")));
    // The entered sum is in the product's display unit (yen or 10,000 yen).
    const Money sumYen = planvalues::multiply(curSumHyoji, hyojiTani);

    // 2. Underwriting units: a sum, and for a premium-given line also the
    //    premium per payment, must be a whole multiple of the unit.
    const bool premiumGiven = strPSKubun == QLatin1String("P");
    if (premiumGiven) {
        switch (ZOVFunc_ChgHaraCode(strHaraikata)) {
        case 1:
            if (!meetsUnit(curHokenryo, product.field(QStringLiteral("Naiki_PTaniNen")), "Nen")) {
                strNgTxt = strShohinMeisho + QStringLiteral("の保険料がが引受単位以下で設定されています。");
                return false;
            }
            break;
        case 2:
            if (!meetsUnit(curHokenryo, product.field(QStringLiteral("Naiki_PTaniHannen")), "Hannen")) {
                strNgTxt = strShohinMeisho + QStringLiteral("の保険料が引受単位以下で設定されています。");
                return false;
            }
            break;
        case 12:
            if (!meetsUnit(curHokenryo, product.field(QStringLiteral("Naiki_PTaniTsuki")), "Tsuki")) {
                strNgTxt = strShohinMeisho + QStringLiteral("の保険料が引受単位以下で設定されています。");
                return false;
            }
            break;
        default: break;
        }
    }
    if (premiumGiven || strPSKubun == QLatin1String("S")) {
        if (!meetsUnit(sumYen, product.field(QStringLiteral("Naiki_Tani")), "Tani")) {
            strNgTxt = strShohinMeisho + QStringLiteral("の保険金額が引受単位以下で設定されています。");
            return false;
        }
    }

    // 3. The kata must be offered on the channel; a sale bound that is present
    //    and passed stops it (an empty bound limits nothing).
    const QString kataKey = strKataMeisho.isEmpty() || strKataMeisho == QLatin1String(" ") ? FullBlank : strKataMeisho;
    Recordset kata = db->openRecordset(SelectKata.arg(channel), {kataKey});
    if (kata.eof()) {
        strNgTxt = strKataMeisho + QStringLiteral("は販売できません。");
        return false;
    }
    const QVariant kataFrom = kata.field(QStringLiteral("Date_From"));
    const QVariant kataTo = kata.field(QStringLiteral("Date_To"));
    const auto boundPassed = [date](const QVariant &bound, bool lower) {
        if (!bound.isValid() || bound.toString().trimmed().isEmpty())
            return false;
        const qint64 limit = bound.toLongLong();
        return lower ? date < limit : date > limit;
    };
    if (boundPassed(kataFrom, true) || boundPassed(kataTo, false)) {
        strNgTxt = strKataMeisho + QStringLiteral("は設定している型では販売できません。");
        return false;
    }

    // 4. Under an IA1 main contract the entered sum chooses the kata priced.
    if (strShuShohinCode == QLatin1String("IA1"))
        strKataCode = ia1KataCode(curSumHyoji, setPlan, strKataCode);

    // 5. The combination of this line's terms with the main contract must be
    //    allowed for the insured's preferred-risk class and sex.
    const qint32 sexCode = platform::text::cLng(strSexCode);
    const char16_t yuryotai = firstCode(strYuryotaiCode, "code");
    Recordset combination = db->openRecordset(SelectCombination.arg(channel),
                                              {strShuShohinCode, strShuKataCode, strShuHokiHyoji, strShuHaraHyoji,
                                               strShohinCode, strKataCode, strHokiHyoji, strHaraHyoji, date, date});
    for (; !combination.eof(); combination.moveNext()) {
        if (inYuryotaiRange(combination, yuryotai)
            && wholeField(combination, QStringLiteral("Seibetsu_From")) <= sexCode
            && sexCode <= wholeField(combination, QStringLiteral("Seibetsu_To")))
            break;
    }
    if (combination.eof()) {
        // Two riders are sold to women only: for a man their missing row says so.
        if (sexCode == 1 && (strShohinCode == QLatin1String("HZ1") || strShohinCode == QLatin1String("HU3")))
            strNgTxt = strShohinMeisho + QStringLiteral("は女性の方のみ販売されます。");
        else
            strNgTxt = strShohinMeisho + QStringLiteral("は設定している保険期間・払込期間では販売できません。");
        return false;
    }

    // 6. The combination may be closed at the insured's age; an empty age
    //    column counts as open.
    const QVariant ageOpen = combination.field(QStringLiteral("Age") + ageKey(intAge));
    if (ageOpen.isValid() && !platform::db::asBool(ageOpen)) {
        strNgTxt = strShohinMeisho + QStringLiteral("の保険期間・払込期間が取扱内規外です。");
        return false;
    }

    // 7. The sum limits of the age; without a row the age is not insurable.
    Recordset limits = db->openRecordset(SelectLimits.arg(channel), {ageKey(intAge), date, date});
    for (; !limits.eof(); limits.moveNext()) {
        if (inYuryotaiRange(limits, yuryotai))
            break;
    }
    if (limits.eof()) {
        strNgTxt = strShohinMeisho + QStringLiteral("に加入できない年齢です。");
        return false;
    }

    // 8. A line whose sum follows from its premium has no sum limits to meet.
    if (strPSKubun != QLatin1String("S"))
        return true;

    // 9. Minimum sum. Some products carry their own minimum instead of the
    //    master's: WL6 sold alone, WV2 by its main kata, IA1 by the set plan.
    std::optional<Money> minimum;
    if (strShohinCode == QLatin1String("WL6")
        && platform::text::Trim(m_screen->text(HosyouControl::cbHokenSyu, 1)).isEmpty()) {
        minimum = Money::fromInteger(5000000);
    } else if (strShohinCode == QLatin1String("WV2")) {
        const QString mainKata = m_screen->text(HosyouControl::cbKei, 0);
        minimum = Money::fromInteger(mainKata.contains(QLatin1String("30")) ? 10000 : 5000);
    } else if (strShohinCode == QLatin1String("IA1")) {
        if (setPlan == 0 || setPlan == 1)
            minimum = Money::fromInteger(50000);
    } else {
        minimum = platform::db::asMoney(limits.field(QStringLiteral("Hokenkingaku_Min")));
    }
    if (minimum && sumYen < *minimum) {
        strNgTxt = strShohinMeisho + QStringLiteral("が最低保険金額未満です。");
        return false;
    }

    // 10. Maximum sum: the sum grown by the factor of the last insurance year
    //     (increasing sums, annuity principals), and the sum at application.
    const CLS_COMMON common;
    const qint16 hokiYears = common.ZOVFunc_GetHokiHaraYr(intAge, strHokiHyoji, QStringLiteral("99-AGE"));
    const qint16 haraYears = common.ZOVFunc_GetHokiHaraYr(intAge, strHaraHyoji, QStringLiteral("99-AGE"));
    if (hokiYears < 0 || hokiYears > 99)
        throw PlanError(PlanError::Code::InvalidValue, QStringLiteral("insurance term of %1 years").arg(hokiYears));
    RateTable factors{};
    bool cvTekiyo = false;
    if (!CLS_CALCSUII(*m_screen).ZOVFunc_GetSRitsu(strKijyunbi, strShohinCode, strKataCode, strSexCode, intAge,
                                                   hokiYears, haraYears, factors, cvTekiyo, QStringLiteral("NAIKI"))) {
        strNgTxt = missingMasterData(productLabel(strShohinMeisho, strShohinCode),
                                     QStringLiteral("最高保険金額の判定に使う係数"));
        return false;
    }
    Money limitSum = Money::fromDouble(common.ZOVFunc_Round(
        curSumHyoji.toDouble() * factors[size_t(hokiYears)] * hyojiTani.toDouble(), QStringLiteral("ROUND"), 0));
    if (limitSum > platform::db::asMoney(limits.field(QStringLiteral("Hokenkingaku_Max")))) {
        strNgTxt = strShohinMeisho + QStringLiteral("が最高保険金額超です。");
        return false;
    }
    if (sumYen > platform::db::asMoney(limits.field(QStringLiteral("Hokenkingaku_MaxSaisho")))) {
        strNgTxt = strShohinMeisho + QStringLiteral("が申込時最高保険金額超です。");
        return false;
    }

    // 11. The term riders TW1 and TZ1 share the main contract's maximum: the
    //     main sum and the rider's limit sum together must stay within it.
    if (strShohinCode == QLatin1String("TW1") || strShohinCode == QLatin1String("TZ1")) {
        db.reset();
        std::shared_ptr<Database> mainDb = openProduct(strShuShohinCode);
        if (!mainDb) {
            strNgTxt = missingMasterData(QStringLiteral("主契約"),
                                         QStringLiteral("商品データ（") + strShuShohinCode + QStringLiteral("）"));
            return false;
        }
        Recordset mainProduct = productRow(*mainDb, strChanel, strShuShohinCode, date);
        if (!mainProduct.eof())
            limitSum += planvalues::multiply(curShuHokenkingaku,
                                             platform::db::asMoney(mainProduct.field(QStringLiteral("Hyoji_Tani"))));
        Recordset mainLimits = mainDb->openRecordset(SelectLimits.arg(channel), {ageKey(intAge), date, date});
        if (mainLimits.eof())
            return true;
        if (limitSum > platform::db::asMoney(mainLimits.field(QStringLiteral("Hokenkingaku_Max")))) {
            strNgTxt = QStringLiteral("主契約と特約の合算保険金額が最高保険金額超です。");
            return false;
        }
    }

    // 12. Every rule passed.
    return true;
}

bool CLS_GAMEN_MULTI::ZOVFunc_ChkZennokaisu(qint32 lZennokaisu, qint16 intAge, qint32 lMinHara, QString &strNgTxt) const
{
    if (lZennokaisu == 0)
        return true;
    // Advance payments can cover only premiums that are still to be paid.
    if (lZennokaisu > lMinHara) {
        strNgTxt = QStringLiteral("前納回数が払込期間を超えています。");
        return false;
    }
    if (lZennokaisu > 83) {
        strNgTxt = QStringLiteral("前納回数を83回以下に設定してください。");
        return false;
    }
    // The advance payments must end by age 99.
    const qint64 end = qint64(lZennokaisu) + intAge;
    if (end > 99) {
        strNgTxt = QStringLiteral("前納の終期が99歳以下になるように設定してください。");
        return false;
    }
    return true;
}

} // namespace plenora
