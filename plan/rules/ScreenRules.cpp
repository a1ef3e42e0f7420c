#include "plan/rules/ScreenRules.h"

#include "plan/rules/CLS_GAMEN_MULTI.h"
#include "plan/rules/CLS_GAMEN_SINGLE.h"
#include "calc/screenstate/HosyouScreenState.h"
#include "plan/rules/PlanError.h"
#include "plan/rules/PlanValues.h"

#include "shell/A_CommonFunction.h"
#include "shell/CLS_COMMON.h"
#include "shell/CLS_SYSTEM.h"
#include "shell/PaymentMethods.h"
#include "shell/ProductCatalogue.h"

#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "platform/text/Era.h"
#include "platform/text/Format.h"
#include "platform/text/Money.h"
#include "platform/text/Rounding.h"
#include "platform/text/StringRules.h"
#include "platform/ui/MessageBox.h"

#include <QDate>
#include <QStringList>

#include <array>
#include <cmath>
#include <memory>
#include <optional>

namespace plenora {

using platform::text::Money;
using platform::ui::MsgButtons;
using platform::ui::MsgIcon;
using C = HosyouControl;

namespace {

const QString Rejected = QStringLiteral("*");
const QString SinglePremium = QStringLiteral("一時払");

QString trimmed(const QString &text) { return platform::text::Trim(text); }

QString textOf(const HosyouScreenState &screen, C control, int row = 0) { return screen.text(control, row); }

void reject(QString &flag, QString &text, const QString &message)
{
    flag = Rejected;
    text = message;
}

// The numeric prefix of a text, as the original's Val read it: blanks are
// skipped, a sign, digits and one decimal point are taken, the first other
// character ends the number; 0 when there is none.
double valOf(const QString &text)
{
    QString digits;
    bool point = false;
    bool started = false;
    for (const QChar ch : text) {
        if (ch == u' ' || ch == u'\t' || ch == u'\n' || ch == u'\r')
            continue;
        if (!started && (ch == u'+' || ch == u'-')) {
            digits += ch;
            started = true;
            continue;
        }
        if (ch >= u'0' && ch <= u'9') {
            digits += ch;
            started = true;
            continue;
        }
        if (ch == u'.' && !point) {
            digits += ch;
            point = true;
            started = true;
            continue;
        }
        break;
    }
    bool ok = false;
    const double value = digits.toDouble(&ok);
    return ok ? value : 0.0;
}

// The amount of a row for sums and comparisons: the amount text without "万",
// as a whole number (万円 for life products, yen per day for hospital benefits).
qint32 rowAmount(const HosyouScreenState &screen, int row)
{
    QString text = textOf(screen, C::txtHokenSum, row);
    return platform::text::cLng(text.remove(u'万'));
}

// The amount text of a row taken as it stands (a "万" in it is an error).
qint32 plainAmount(const HosyouScreenState &screen, int row)
{
    return platform::text::cLng(textOf(screen, C::txtHokenSum, row));
}

// A label caption without its thousands separators, in whole yen.
qint32 captionYen(const HosyouScreenState &screen, C control)
{
    QString text = textOf(screen, control);
    return platform::text::cLng(text.remove(u','));
}

qint16 ageOf(const HosyouScreenState &screen) { return platform::text::cInt(trimmed(textOf(screen, C::txtYears))); }

QString formatted(qint64 value) { return platform::text::Format(value, QStringLiteral("#,##0")); }

void showBox(const QString &text, MsgIcon icon, const QString &title)
{
    platform::ui::msgBox(text, MsgButtons::OK, icon, title);
}

} // namespace

// ---------------------------------------------------------------------------
// Screen-transition gate
// ---------------------------------------------------------------------------

bool F_ChkGamenKekka(HosyouScreenState &screen)
{
    const QString title = QStringLiteral("画面遷移エラー");
    const qint16 setPlan = screen.currentSetPlan();
    // A design must be priced before it can be printed, applied for or saved.
    if (!screen.isCalculated(setPlan)) {
        showBox(QStringLiteral("保険料を計算してください。"), MsgIcon::Critical, title);
        screen.F_SetHokenryoDisp(setPlan);
        return false;
    }

    const QString failure = QStringLiteral("画面遷移エラーが発生しました。");
    std::shared_ptr<platform::db::Database> db;
    if (!CLS_SYSTEM().setKeptDatabase(db, QStringLiteral("WorkTable"), QString())) {
        showBox(failure, MsgIcon::Critical, title);
        return false;
    }
    // The verdict the premium run wrote for the design; only the first row counts.
    const platform::db::Recordset verdict = db->openRecordset(
        QStringLiteral("SELECT NgFlag, NgText FROM T_GamenKekka WHERE Id_Tool = ?"), {screen.toolId()});
    if (verdict.eof()) {
        showBox(failure, MsgIcon::Critical, title);
        return false;
    }
    const QVariant flag = verdict.field(QStringLiteral("NgFlag"));
    const QVariant text = verdict.field(QStringLiteral("NgText"));
    db.reset();
    if (trimmed(flag.isValid() ? flag.toString() : QString()) == Rejected) {
        showBox(text.isValid() ? text.toString() : QString(), MsgIcon::Critical, QStringLiteral("内規エラー"));
        return false;
    }
    return true;
}

// ---------------------------------------------------------------------------
// Coverage input checks
// ---------------------------------------------------------------------------

void F_ChkHosyouInput(HosyouScreenState &screen, QString &strNgFlag, QString &strNgTxt)
{
    const CLS_COMMON common;
    const CLS_GAMEN_MULTI multi;

    // 1. The era of the birth date.
    if (trimmed(textOf(screen, C::cbYear)).isEmpty()) {
        reject(strNgFlag, strNgTxt, QStringLiteral("生年月日の年号を設定してください。"));
        screen.setFocus(C::cbYear);
        return;
    }

    // 2. An age within 0 to 99, or without an age a complete birth date.
    const QString ageText = textOf(screen, C::txtYears);
    if (!ageText.isEmpty()) {
        const double age = valOf(ageText);
        if (age < 0 || age > 99) {
            reject(strNgFlag, strNgTxt, QStringLiteral("年齢もしくは生年月日が不正です。"));
            screen.setFocus(C::cbYear);
            return;
        }
    } else if (textOf(screen, C::txtYear).isEmpty() || textOf(screen, C::txtMonth).isEmpty()
               || textOf(screen, C::txtDay).isEmpty()) {
        reject(strNgFlag, strNgTxt, QStringLiteral("年齢には数字を設定してください。"));
        screen.setFocus(C::txtYears);
        return;
    }

    // 3. The cancer income product's type II is not sold to a company, nor to
    //    a sole proprietor insuring an employee.
    const QString mainKata = textOf(screen, C::cbKei, 0);
    const QString zokugara = textOf(screen, C::cbZokugara);
    if (textOf(screen, C::cbHokenSyu, 0) == catalogue::CancerIncome.name
        && (mainKata == QStringLiteral("Ⅱ型") || mainKata == QStringLiteral("Ⅱ型-第1回倍額"))
        && (zokugara == QStringLiteral("法人") || zokugara == QStringLiteral("雇用主（個人事業主）"))) {
        reject(strNgFlag, strNgTxt,
               QStringLiteral("ガン収入保障保険Ⅱ型は法人契約および従業員を\n"
                              "被保険者とする個人事業主契約の取扱はできません。"));
        screen.setFocus(C::cbZokugara);
        return;
    }

    // 4. Advance payments (前納) exist only for annual payment methods.
    const qint32 zennokaisu =
        platform::text::cLng(common.ZOVFunc_ChgNull(textOf(screen, C::txtBeforeCnt), QStringLiteral("ZERO")));
    if (zennokaisu != 0) {
        const PaymentMethod *method = findPaymentMethod(trimmed(textOf(screen, C::cbHaraikomihouhou)));
        if (!method || method->cycle != PaymentCycle::Yearly) {
            reject(strNgFlag, strNgTxt, QStringLiteral("年払以外では前納は設定できません。"));
            screen.setFocus(C::cbHaraikomihouhou);
            return;
        }
    }

    // 5. The required fields of every product row; a disabled field may stay
    //    empty. Meanwhile the shortest payment period of the design is found.
    qint32 minHara = 99;
    std::optional<qint16> age;
    for (int row = 0; row < kHosyouRowCount; ++row) {
        const QString label = row == 0 ? QStringLiteral("主契約") : QString::number(row) + QStringLiteral("特約");
        if (trimmed(textOf(screen, C::cbHokenSyu, row)).isEmpty()) {
            if (row == 0) {
                reject(strNgFlag, strNgTxt, label + QStringLiteral("の保険種類を設定してください。"));
                screen.setFocus(C::cbHokenSyu, 0);
                return;
            }
            continue;
        }
        struct Field
        {
            C control;
            const char16_t *message;
        };
        // clang-format off
        static const Field fields[] = {
            {C::cbKei, u"の型を設定してください。"},
            {C::cbHokenTerm, u"の保険期間を設定してください。"},
            {C::cbHaraiTerm, u"の払込期間を設定してください。"},
            {C::txtHokenSum, u"の保険金額を設定してください。"},
        };
        // clang-format on
        for (const Field &field : fields) {
            if (trimmed(textOf(screen, field.control, row)).isEmpty() && screen.isEnabled(field.control, row)) {
                reject(strNgFlag, strNgTxt, label + QString::fromUtf16(field.message));
                screen.setFocus(field.control, row);
                return;
            }
        }
        // The payment period needs the age in years. The screen derives it from
        // the birth date; an age box left empty is asked for here rather than
        // failing the run without a word.
        if (!age) {
            if (trimmed(ageText).isEmpty()) {
                reject(strNgFlag, strNgTxt, QStringLiteral("年齢には数字を設定してください。"));
                screen.setFocus(C::txtYears);
                return;
            }
            age = ageOf(screen);
        }
        const qint16 hara =
            common.ZOVFunc_GetHokiHaraYr(*age, trimmed(textOf(screen, C::cbHaraiTerm, row)), QStringLiteral("99"));
        minHara = qMin<qint32>(minHara, hara);
    }

    // 6. The number of advance payments against the shortest payment period.
    QString message = strNgTxt;
    if (!multi.ZOVFunc_ChkZennokaisu(zennokaisu, *age, minHara, message)) {
        strNgFlag = Rejected;
        strNgTxt = message;
        return;
    }
    strNgFlag = common.ZOVFunc_ChgNull(QString(), QStringLiteral("DSPACE"));
    strNgTxt = common.ZOVFunc_ChgNull(QString(), QStringLiteral("DSPACE"));
}

// ---------------------------------------------------------------------------
// Credit-card payment of the first premium
// ---------------------------------------------------------------------------

bool F_ChkCreditCard(HosyouScreenState &screen, QString &strMsg)
{
    if (textOf(screen, C::cbZokugara) == QStringLiteral("法人")) {
        strMsg = QStringLiteral("法人契約の場合はクレジットカード払いはできません。");
        screen.setFocus(C::cbZokugara);
        return false;
    }
    if (screen.isEnabled(C::txtBeforeCnt) && platform::text::cLng(textOf(screen, C::txtBeforeCnt)) > 0) {
        strMsg = QStringLiteral("前納が選択された場合はクレジットカード払いはできません。");
        screen.setFocus(C::txtBeforeCnt);
        return false;
    }
    // The card company accepts first payments from 1,000 to 500,000 yen.
    const qint32 firstPayment = captionYen(screen, C::lbHokenSum);
    if (firstPayment < 1000) {
        strMsg = QStringLiteral("保険料が1,000円未満の場合はクレジットカード払いはできません。");
        return false;
    }
    if (firstPayment > 500000) {
        strMsg = QStringLiteral("保険料が500,000円超の場合はクレジットカード払いはできません。");
        return false;
    }
    // Card payment starts with a contract on the first of a month. The date is
    // an era text; a text that is no date cannot be the first.
    const QString calDate = textOf(screen, C::txtCalDate);
    const QDate contract = platform::text::parseDate(calDate);
    const QString day = contract.isValid() ? QString::number(contract.day()) : calDate;
    if (day != QLatin1String("1")) {
        strMsg = QStringLiteral("契約日が1日以外の場合はクレジットカード払いはできません。");
        return false;
    }
    if (textOf(screen, C::cbHaraikomihouhou) == SinglePremium) {
        strMsg = QStringLiteral("一時払の場合はクレジットカード払いはできません。");
        screen.setFocus(C::cbHaraikomihouhou);
        return false;
    }
    return true;
}

// ---------------------------------------------------------------------------
// Rider-combination and amount rules
// ---------------------------------------------------------------------------

namespace {

// What the rules gather about the design before they judge its rows.
struct Design
{
    explicit Design(const HosyouScreenState &state)
        : screen(state)
    {
    }

    const HosyouScreenState &screen;
    std::array<QString, kHosyouRowCount> codes;
    Money ordinaryDeath; // 普通死亡: whole-life, term and decreasing-term sums, 万円
    Money death;         // 死亡: the ordinary death sums and the accident riders, 万円
    bool termRider = false;
    bool decreasingTerm = false;
    bool accidentFamily = false;
    bool ha2 = false;
    QString ha2Term;
    Money ha2Amount;
    bool care = false;
    QString carePayTerm;
    Money careAmount;
    bool warning = false;

    QString name(int row) const { return screen.text(C::cbHokenSyu, row); }
    bool hasProduct(int row) const { return !trimmed(name(row)).isEmpty(); }

    // The first rider row (1 to 10) whose code is one of `wanted`, or −1.
    int findRider(const QStringList &wanted) const
    {
        for (int row = 1; row < kHosyouRowCount; ++row) {
            if (!codes[size_t(row)].isEmpty() && wanted.contains(codes[size_t(row)]))
                return row;
        }
        return -1;
    }
};

bool isOneOf(const QString &code, std::initializer_list<const char *> codes)
{
    for (const char *candidate : codes) {
        if (code == QLatin1String(candidate))
            return true;
    }
    return false;
}

// The yearly annuity in yen of an amount (万円) paid out as the annuity-certain
// kind chosen for the annuity-payment rider: 1 万円 pays 10,000 / factor yen a
// year, rounded to whole yen.
qint64 yearlyAnnuity(const HosyouScreenState &screen, const Money &amount)
{
    const QString kind = screen.text(C::cbYearTokuyaku);
    const Money factor = F_GetKakuteiRitsu(kind);
    if (factor == Money())
        throw PlanError(PlanError::Code::InvalidValue, QStringLiteral("annuity kind \"%1\" has no factor").arg(kind));
    const double perManYen = std::floor(10000.0 / factor.toDouble() + 0.5);
    return qint64(std::floor(perManYen * amount.toDouble()));
}

// Whole-life main product (WL6, WK3).
std::optional<QString> wholeLifeRule(Design &d, int row)
{
    if (d.termRider) {
        if (d.ordinaryDeath < Money::fromInteger(2500))
            return QStringLiteral("主契約保険金額を") + formatted(500)
                   + QStringLiteral(
                       "万円以上にするか、逓増定期特約(08)もしくは非更新型定期保険特約との合算の保険金額を")
                   + formatted(2500) + QStringLiteral("万円以上にしてください。");
        return std::nullopt;
    }

    // The minimum main amount depends on the payment method; with an accident
    // rider attached it is only advisory.
    const QString method = trimmed(d.screen.text(C::cbHaraikomihouhou));
    std::optional<qint32> minimum;
    if (d.accidentFamily) {
        if (method == QStringLiteral("月払（団体Ａ扱）") || method == QStringLiteral("月払（団体Ｂ扱）"))
            minimum = 100;
        else if (method != QStringLiteral("半年払（振込）"))
            minimum = 200;
    } else if (method == SinglePremium) {
        minimum = 200;
    } else {
        minimum = d.codes[size_t(row)] == QLatin1String("WL6") ? 500 : 300;
    }
    if (minimum) {
        QString mainText = trimmed(d.screen.text(C::txtHokenSum, 0));
        const qint32 mainAmount = platform::text::cLng(mainText.remove(u'万'));
        if (mainAmount < *minimum) {
            if (!d.accidentFamily)
                return QStringLiteral("主契約保険金額を") + formatted(*minimum)
                       + QStringLiteral("万円以上にしてください。");
            d.warning = true;
        }
    }

    // Payment up to an age needs enough years of payment left.
    if (!d.accidentFamily) {
        struct Limit
        {
            const char16_t *term;
            int rejectedFrom;
        };
        // clang-format off
        static const Limit limits[] = {
            {u"55歳", 46}, {u"60歳", 51}, {u"65歳", 56}, {u"70歳", 61},
            {u"75歳", 66}, {u"80歳", 71}, {u"85歳", 76},
        };
        // clang-format on
        const QString payTerm = trimmed(d.screen.text(C::cbHaraiTerm, row));
        for (const Limit &limit : limits) {
            if (payTerm == QStringView(limit.term)) {
                if (ageOf(d.screen) >= limit.rejectedFrom)
                    return QStringLiteral("加入できない払込期間が設定されています。");
                break;
            }
        }
    }
    return std::nullopt;
}

// The decreasing-term rider DR2 (生活障害保障型逓減定期保険特約).
std::optional<QString> decreasingTermRule(Design &d, int row)
{
    const int excluded = d.findRider({QStringLiteral("CC4"), QStringLiteral("CB4"), QStringLiteral("CF4")});
    if (excluded >= 0)
        return d.name(row) + QStringLiteral("と") + d.name(excluded) + QStringLiteral("は同時に付加できません。");

    // The rider's sum falls each year: its total is the yearly amount times
    // the years to run until the age that ends it.
    const qint16 age = ageOf(d.screen);
    QString endAge = d.screen.text(C::cbHokenTerm, row);
    const qint64 years = qint64(platform::text::cLng(endAge.remove(u'歳'))) - age;
    const qint64 total = qint64(rowAmount(d.screen, row)) * years;
    if (total < 500)
        return QStringLiteral("生活障害保険型逓減定期保険契約の最低保険金額は500万円以上にしてください。");
    if (total > 10000)
        return QStringLiteral("生活障害保険型逓減定期保険契約の最高保険金額は10,000万円以下にしてください。");

    qint64 withMain = total;
    if (isOneOf(d.codes[0], {"WK3", "LT4", "WL6", "TF1"})) {
        QString mainText = trimmed(d.screen.text(C::txtHokenSum, 0));
        withMain += platform::text::cLng(mainText.remove(u'万'));
    }
    qint64 limit = 0;
    if (age <= 15)
        limit = 1000;
    else if (age <= 19)
        limit = 5000;
    else if (age <= 25)
        limit = 25000;
    else if (age <= 65)
        limit = 70000;
    else if (age <= 70)
        limit = 30000;
    else if (age <= 75)
        limit = 25000;
    else if (age <= 80)
        limit = 10000;
    if (withMain > limit)
        return QStringLiteral("主契約保険金額を生活障害保障型逓減定期保険特約との合算の保険金額を") + formatted(limit)
               + QStringLiteral("万円未満にしてください。");

    if (d.codes[0] == QLatin1String("TF1")) {
        if (withMain < 500)
            return QStringLiteral(
                "主契約保険金額を生活障害保障型逓減定期保険特約との合算保険金額を500万円以上にしてください。");
        if (d.screen.text(C::cbYearTokuyaku) != QStringLiteral("なし")
            && yearlyAnnuity(d.screen, Money::fromInteger(withMain)) > 30000000)
            return QStringLiteral("年金払特約(06)の年金額を3,000万円以下にしてください。");
    }
    return std::nullopt;
}

// Hospital riders that follow the main contract's payment term and daily amount.
std::optional<QString> samePayTerm(const Design &d, int row)
{
    if (d.screen.text(C::cbHaraiTerm, row) != d.screen.text(C::cbHaraiTerm, 0))
        return d.name(row) + QStringLiteral("の払込期間を主契約と同一にしてください。");
    return std::nullopt;
}

const QString LifestyleExclusion =
    QStringLiteral("生活習慣病入院給付特約(09)と女性疾病入院・手術給付特約を同時に付加することはできません。");

// The rule set of one row by its code; nothing for a code without rules.
std::optional<QString> rowRule(Design &d, int row)
{
    const QString &code = d.codes[size_t(row)];
    const QString name = d.name(row);
    // Daily amounts of accident riders are limited per 1,000 yen of death benefit (万円 → yen).
    const Money deathYen = d.ordinaryDeath * qint64(10000);

    if (isOneOf(code, {"WL6", "WK3"}))
        return wholeLifeRule(d, row);

    if (code == QLatin1String("LT4")) {
        QString text = trimmed(d.screen.text(C::txtHokenSum, row));
        if (!d.decreasingTerm && platform::text::cLng(text.remove(u'万')) < 300)
            d.warning = true;
        return std::nullopt;
    }

    if (code == QLatin1String("AD2")) {
        const Money amount = Money::fromInteger(rowAmount(d.screen, row));
        if (d.ordinaryDeath > Money::fromInteger(5000)) {
            if (amount > d.ordinaryDeath)
                return name + QStringLiteral("の保険金額を普通死亡保険金額以下にしてください。");
        } else if (amount * qint64(2) > d.ordinaryDeath * qint64(3) || amount > Money::fromInteger(5000)) {
            return name + QStringLiteral("の保険金額を普通死亡保険金額の1.5倍以下かつ5,000万円以下にしてください。");
        }
        return std::nullopt;
    }

    if (code == QLatin1String("DM2")) {
        if (Money::fromInteger(rowAmount(d.screen, row)) > d.ordinaryDeath)
            return name + QStringLiteral("の保険金額を普通死亡保険金額以下にしてください。");
        return std::nullopt;
    }

    if (code == QLatin1String("HA2")) {
        const qint32 amount = rowAmount(d.screen, row);
        if (amount % 500 != 0)
            return name + QStringLiteral("の日額を") + formatted(500) + QStringLiteral("円単位にしてください。");
        const Money daily = Money::fromInteger(amount);
        if (isOneOf(d.codes[0], {"EP1", "WL6", "LT4", "WK3"})) {
            if (daily * qint64(1000) > deathYen * qint64(3))
                return name + QStringLiteral("の日額を普通死亡保険金額の3/1000以下にしてください。");
        } else if (daily * qint64(2000) > deathYen * qint64(3)) {
            return name + QStringLiteral("の日額を普通死亡保険金額の1.5/1000以下にしてください。");
        }
        return std::nullopt;
    }

    if (code == QLatin1String("HB2")) {
        if (!d.ha2)
            return name + QStringLiteral("を付加するときは災害入院特約も付加してください。");
        if (d.screen.text(C::cbHokenTerm, row) != d.ha2Term)
            return name + QStringLiteral("の保険期間を災害入院特約同じにしてください。");
        if (Money::fromInteger(plainAmount(d.screen, row)) != d.ha2Amount)
            return name + QStringLiteral("の給付金日額を災害入院特約同じにしてください。");
        return std::nullopt;
    }

    if (code == QLatin1String("HE2")) {
        if (!d.ha2)
            return std::nullopt;
        if (d.screen.text(C::cbHokenTerm, row) != d.ha2Term)
            return name + QStringLiteral("の保険期間を災害入院特約同じにしてください。");
        if (Money::fromInteger(rowAmount(d.screen, row)) * qint64(1000) > deathYen)
            return name + QStringLiteral("の日額を普通死亡保険金額の1/1000以下にしてください。");
        return std::nullopt;
    }

    if (code == QLatin1String("WU1")) {
        if (d.findRider({QStringLiteral("HY1")}) < 0)
            return QStringLiteral("手術給付特約(09)を付加してください。");
        return std::nullopt;
    }

    if (isOneOf(code, {"HY1", "HR1", "H13"})) {
        if (auto fault = samePayTerm(d, row))
            return fault;
        if (plainAmount(d.screen, row) != plainAmount(d.screen, 0))
            return name + QStringLiteral("の日額は主契約と同額にしてください。");
        return std::nullopt;
    }

    if (isOneOf(code, {"HT3", "HU3", "HZ1"})) {
        if (auto fault = samePayTerm(d, row))
            return fault;
        if (plainAmount(d.screen, row) > plainAmount(d.screen, 0))
            return name + QStringLiteral("の日額は主契約以下にしてください。");
        // The lifestyle-disease rider and the women's rider cover the same stays.
        const QStringList other = code == QLatin1String("HT3")
                                      ? QStringList{QStringLiteral("HU3"), QStringLiteral("HZ1")}
                                      : QStringList{QStringLiteral("HT3")};
        if (d.findRider(other) >= 0)
            return LifestyleExclusion;
        return std::nullopt;
    }

    if (code == QLatin1String("HX1")) {
        if (trimmed(d.screen.text(C::cbHaraiTerm, row)) != trimmed(d.screen.text(C::cbHaraiTerm, 0)))
            return name + QStringLiteral("の払込期間を主契約と同一にしてください。");
        QString text = d.screen.text(C::txtHokenSum, row);
        if (platform::text::cLng(text.remove(u',')) != 20000)
            return name + QStringLiteral("の日額を20,000円をにしてください。");
        return std::nullopt;
    }

    if (isOneOf(code, {"CB4", "CC4", "CF4"})) {
        // Care riders exclude each other and the decreasing-term rider.
        QStringList excluded;
        if (code == QLatin1String("CB4"))
            excluded = {QStringLiteral("CC4"), QStringLiteral("DR2")};
        else if (code == QLatin1String("CC4"))
            excluded = {QStringLiteral("CB4"), QStringLiteral("DR2")};
        else
            excluded = {QStringLiteral("DR2")};
        const int found = d.findRider(excluded);
        if (found >= 0)
            return name + QStringLiteral("と") + d.name(found) + QStringLiteral("は同時に付加できません。");
        if (code != QLatin1String("CF4"))
            return std::nullopt;
        // The care benefit rider rides on the care insurance rider.
        if (!d.care)
            return QStringLiteral("介護終身給付特約を付加するときは必ず介護終身保険特約も付加してください。");
        if (trimmed(d.screen.text(C::cbHaraiTerm, row)) != d.carePayTerm)
            return QStringLiteral("介護終身給付特約の払込期間は介護終身保険特約と同一にしてください。");
        if (Money::fromInteger(rowAmount(d.screen, row)) > d.careAmount)
            return QStringLiteral("介護終身給付特約の保険金額は介護終身保険特約以下にしてください。");
        return std::nullopt;
    }

    if (code == QLatin1String("CS3")) {
        if (d.findRider({QStringLiteral("H32")}) < 0)
            return QStringLiteral("上皮内新生物治療給付特約を付加してください。");
        return std::nullopt;
    }

    if (code == QLatin1String("TF1")) {
        if (d.screen.text(C::cbHokenSyu, 1).isEmpty() && rowAmount(d.screen, 0) < 500)
            return QStringLiteral("無解約払いもどし金型定期保険の最低保険金額は500万円以上にしてください。");
        if (d.screen.text(C::cbYearTokuyaku) != QStringLiteral("なし")
            && yearlyAnnuity(d.screen, Money::fromInteger(rowAmount(d.screen, 0))) > 30000000)
            return QStringLiteral("年金払特約(06)の年金額を3,000万円以下にしてください。");
        return std::nullopt;
    }

    if (code == QLatin1String("DR2"))
        return decreasingTermRule(d, row);

    return std::nullopt;
}

} // namespace

void F_ChkNaiki(HosyouScreenState &screen, QString &strNgFlag, QString &strNgTxt)
{
    const CLS_GAMEN_SINGLE single;
    Design d(screen);
    const QString method = textOf(screen, C::cbHaraikomihouhou);

    // Pass 1: a single-premium row needs the single-premium method and back;
    // every row with a payment term must name a known product.
    for (int row = 0; row < kHosyouRowCount; ++row) {
        const QString payTerm = trimmed(textOf(screen, C::cbHaraiTerm, row));
        if (payTerm.isEmpty())
            continue;
        if ((payTerm == SinglePremium) != (trimmed(method) == SinglePremium)) {
            reject(strNgFlag, strNgTxt, QStringLiteral("払込方法と払込期間が一致していません。"));
            return;
        }
        QString code;
        if (!single.ZOVFunc_GetShohinCode(screen.channelCode(), screen.productGroup(),
                                          textOf(screen, C::cbHokenSyu, row), code)) {
            reject(strNgFlag, strNgTxt, QStringLiteral("保険種類が正しくありません。"));
            return;
        }
        d.codes[size_t(row)] = code;
    }

    // Pass 2: no product twice; the death totals and what the riders need to know.
    for (int row = 0; row < kHosyouRowCount; ++row) {
        if (!d.hasProduct(row))
            continue;
        const QString &code = d.codes[size_t(row)];
        for (int later = row + 1; later < kHosyouRowCount; ++later) {
            if (!code.isEmpty() && d.codes[size_t(later)] == code) {
                reject(strNgFlag, strNgTxt, QStringLiteral("特約が重複して設定されてます。"));
                return;
            }
        }
        if (isOneOf(code, {"WL6", "LT4", "TE1", "EP1", "WK3"})) {
            const Money amount = Money::fromInteger(rowAmount(screen, row));
            d.ordinaryDeath += amount;
            d.death += amount;
        } else if (isOneOf(code, {"TW1", "TZ1"})) {
            const Money amount = Money::fromInteger(rowAmount(screen, row));
            d.termRider = true;
            d.ordinaryDeath += amount;
            d.death += amount;
        } else if (code == QLatin1String("DR2")) {
            d.decreasingTerm = true;
            d.ordinaryDeath += Money::fromInteger(rowAmount(screen, row));
        } else if (isOneOf(code, {"AD2", "DM2"})) {
            d.accidentFamily = true;
            d.death += Money::fromInteger(rowAmount(screen, row));
        } else if (code == QLatin1String("HA2")) {
            d.accidentFamily = true;
            d.ha2 = true;
            d.ha2Term = textOf(screen, C::cbHokenTerm, row);
            d.ha2Amount = Money::fromInteger(rowAmount(screen, row));
        } else if (code == QLatin1String("HE2")) {
            d.accidentFamily = true;
        } else if (isOneOf(code, {"CB4", "CC4"})) {
            d.care = true;
            d.carePayTerm = textOf(screen, C::cbHaraiTerm, row);
            d.careAmount = Money::fromInteger(rowAmount(screen, row));
        }
    }

    // Pass 3: the rule set of each row's product.
    for (int row = 0; row < kHosyouRowCount; ++row) {
        if (!d.hasProduct(row))
            continue;
        if (const std::optional<QString> fault = rowRule(d, row)) {
            reject(strNgFlag, strNgTxt, *fault);
            return;
        }
    }

    // Children's death benefit is capped by law from 2009-04-02 on, except for
    // single-premium contracts.
    const QString calDate = textOf(screen, C::txtCalDate);
    const QDate contract = platform::text::parseDate(calDate.trimmed());
    if (!contract.isValid())
        throw PlanError(PlanError::Code::InvalidValue, QStringLiteral("calculation date \"%1\"").arg(calDate));
    const qint16 age = ageOf(screen);
    if (contract >= QDate(2009, 4, 2) && trimmed(method) != SinglePremium && age <= 15
        && d.death > Money::fromInteger(5000)) {
        reject(strNgFlag, strNgTxt,
               QStringLiteral("普通死亡・災害死亡の合計保険金額を") + formatted(5000)
                   + QStringLiteral("万円以下にしてください。"));
        return;
    }

    if (d.warning)
        showBox(QStringLiteral("所定の条件(事業保険特約の付加)を満たす必要がありますので、お取扱いにご注意ください。"),
                MsgIcon::Exclamation, QStringLiteral("最低保険金額注意"));
}

// ---------------------------------------------------------------------------
// Minimum premium
// ---------------------------------------------------------------------------

void F_ChkHokenryoMin(HosyouScreenState &screen, QString &strNgFlag, QString &strNgTxt)
{
    const CLS_GAMEN_SINGLE single;
    const CLS_GAMEN_MULTI multi;
    const QString mainName = textOf(screen, C::cbHokenSyu, 0);
    QString code;
    if (!single.ZOVFunc_GetShohinCode(screen.channelCode(), screen.productGroup(), mainName, code))
        return;

    const QString title = QStringLiteral("保険料注意事項");
    const QString conditions =
        QStringLiteral("以下のどちらかの条件を満たす必要がありますので、お取扱いにご注意ください。\n"
                       "  ①同一契約者・同一口座の合計で保険料が3,000円以上\n"
                       "  ②事業保険特約・団体扱・集団扱のいずれか");
    const QString warningA = QStringLiteral(
        "保険料が1,000円未満です。\n"
        "所定の条件(事業保険特約・団体扱・集団扱のいずれか)を満たす必要がありますので、お取扱いにご注意ください。");
    const QString warningC = QStringLiteral("保険料が3,000円未満です。") + conditions;

    // The premium per payment that the run showed for the design.
    const qint32 premium = captionYen(screen, C::lbSyokaiSum);

    if (code == QLatin1String("CI1")) {
        std::optional<qint32> minimum;
        switch (multi.ZOVFunc_ChgHaraCode(textOf(screen, C::cbHaraikomihouhou))) {
        case 1: minimum = 18000; break;
        case 2: minimum = 9000; break;
        case 12: minimum = 1500; break;
        default: break;
        }
        if (minimum && premium < *minimum) {
            if (premium < 1000)
                showBox(warningA, MsgIcon::Exclamation, title);
            else
                showBox(QStringLiteral("保険料が") + formatted(*minimum) + QStringLiteral("円未満です。") + conditions,
                        MsgIcon::Exclamation, title);
        }
        return;
    }
    if (code == QLatin1String("CS3")) {
        if (premium < 1000)
            reject(strNgFlag, strNgTxt, QStringLiteral("保険料が1,000円未満です。"));
        return;
    }
    if (code == QLatin1String("IC1"))
        return;
    if (code == QLatin1String("IA1")) {
        if (screen.value(C::chkCredit) == 1) {
            if (captionYen(screen, C::lbHokenSum) < 1000)
                reject(strNgFlag, strNgTxt,
                       QStringLiteral("保険料が1,000円未満の場合はクレジットカード払いはできません。"));
        } else if (premium < 400) {
            reject(strNgFlag, strNgTxt, QStringLiteral("保険料が400円未満です。"));
        }
        return;
    }

    if (premium >= 3000)
        return;
    if (premium < 1000) {
        showBox(warningA, MsgIcon::Exclamation, title);
        return;
    }
    QString again;
    if (!single.ZOVFunc_GetShohinCode(screen.channelCode(), screen.productGroup(), mainName, again))
        return;
    // Medical main products of small children or with a large daily amount are
    // not held to the 3,000-yen advice.
    if (isOneOf(again, {"WT2", "WS2", "WU1", "WQ2", "WV2"})) {
        if (ageOf(screen) > 4 && plainAmount(screen, 0) < 5000)
            showBox(warningC, MsgIcon::Exclamation, title);
        return;
    }
    showBox(warningC, MsgIcon::Exclamation, title);
}

} // namespace plenora
