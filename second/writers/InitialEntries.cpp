/*
 * Turns the illustration's hand-over values into the starting entries of each kind's application
 * bag. Each init function reads the session through handOver, splits the payment label into two
 * codes, places the main contract's amount and period, and looks at the riders if the kind has
 * entries for them. initCommon comes last, so when an amount throws on the way, the names, dates
 * and premium total are not yet set.
 */
#include "second/writers/InitialEntries.h"

#include "second/core/A_Ini.h"
#include "second/core/QuorinError.h"
#include "second/core/QuorinSession.h"

#include "shell/A_CommonFunction.h"
#include "shell/PaymentMethods.h"

#include "platform/text/Era.h"
#include "platform/text/Format.h"
#include "platform/text/Rounding.h"
#include "platform/text/TextError.h"
#include "platform/ui/Seams.h"
#include "platform/text/StringRules.h"

#include <functional>

namespace quorin {

namespace {

// Without a hand-over in the session this yields a default-constructed one, so callers read its
// default fields and need no null test. Otherwise the reference points at the session's own
// object, so use it within the call and do not store it.
const CLS_GETFROMINI &handOver()
{
    static const CLS_GETFROMINI none;
    const auto &h = session().g_GetFromIni;
    return h ? *h : none;
}

// The riders 1 … TCOUNT in the file's order.
void forEachRider(const std::function<void(const CLS_INITOKUYAKU &)> &f)
{
    // Riders are numbered from 1: a TCOUNT of 2 visits slots 1 and 2, and slot 0 is not touched. A
    // count that yields no value is taken as 0, and no rider is visited.
    const int count = parseCount(handOver().keyTcount).value_or(0);
    for (int n = 1; n <= count; ++n)
        f(session().g_Tokuyaku[static_cast<std::size_t>(n)]);
}

QString keta(const QString &amount, qint16 boxes, qint16 position, qint16 unit)
{
    return plenora::F_GetKetaMoji(amount, boxes, position, unit);
}

// A rider's amount in units of ten for the application's two digit boxes. An
// amount that does not divide ("105" gives "10.5") or needs a third digit
// would leave the boxes empty on the printed application, the amount silently
// missing: it is refused, naming the rider and the amount as handed over.
QString tensInTwoBoxes(const CLS_INITOKUYAKU &rider, qint16 boxes, qint16 position)
{
    const QString amount = keta(rider.tPay, boxes, position, 10);
    // The test counts characters, not the value, so a decimal point counts too: "10.5" has four
    // and is refused, while "12" would fit.
    if (amount.size() > 2)
        throw EntryRefused(
            QStringLiteral("特約[%1]の保険金額「%2」は申込書の2桁の欄に記入できません。").arg(rider.tKind, rider.tPay));
    return amount;
}

// The contractor's names, the base dates and the version, common to every kind.
template <class Bag>
void initCommon(Bag &bag)
{
    const CLS_GETFROMINI &h = handOver();
    // The reference makes the setters below change the part held inside the bag; the premium total
    // is the one entry set on the bag itself.
    plenora::CLS_MOUSIKOMIHENSYU &c = bag.cMkh();
    c.setKeiyakusyanmhurigana(h.keyKeiyakusyakana);
    c.setKeiyakusyanm(h.keyKeiyakusya);
    // A calculation date that is no date leaves the box empty rather than failing the start.
    const QDate base = platform::text::parseDate(h.keyKeisankijunbi);
    c.setKeisankijunbi1(base.isValid() ? platform::text::Format(base, QStringLiteral("yyyy/mm/dd")) : QString());
    // Today comes from the clock seam, so a substituted clock decides this date.
    c.setKeisankijunbi2(platform::text::Format(platform::ui::seams().clock().today(), QStringLiteral("yyyy/mm/dd")));
    c.setPlenoraver(QStringLiteral("3.00.00"));
    // Commas and 万 are dropped without scaling the number: "1,234" becomes "1234".
    bag.setPremiumtotal(plenora::F_DelKanmaMan(h.keyHokenryousum));
}

bool wholeLife(const QString &period) { return period == QStringLiteral("終身"); }

// The period is taken by value because remove() edits the string in place; the hand-over keeps its
// "歳".
QString withoutAge(QString period) { return period.remove(QStringLiteral("歳")); }

QString padTwo(const QString &text)
{
    // Trimming comes first so that " 5" also becomes "05". Empty text stays empty, and text of two
    // or more characters, such as "60" or "終身", is not padded.
    const QString t = platform::text::Trim(text);
    return t.size() == 1 ? QLatin1Char('0') + t : t;
}

} // namespace

std::pair<qint16, qint16> paymentCodes(const QString &label)
{
    const plenora::PaymentMethod *method = plenora::findPaymentMethod(label);
    return method ? std::pair<qint16, qint16>{method->formFrequency, method->formRoute}
                  : std::pair<qint16, qint16>{0, 0};
}

void initCT(CLS_MOUSIKOMICTHENSYU &bag)
{
    const CLS_GETFROMINI &h = handOver();
    const auto [frequency, route] = paymentCodes(h.keyHairaihou);
    bag.setPaymentterms(frequency);
    bag.setPaymenttype(route);
    bag.setContract01payMon(keta(h.keyHokenkingaku, 2, 2, 1));
    // Riders with other codes leave the bag alone. A second H42 would overwrite the amount of the
    // first, while H50 and H82 tick the same box.
    forEachRider([&](const CLS_INITOKUYAKU &r) {
        if (r.tKind == QLatin1String("H42"))
            bag.setContract02payMon(keta(r.tPay, 5, 2, 1));
        else if (r.tKind == QLatin1String("H50") || r.tKind == QLatin1String("H82"))
            bag.setContract03typechk(1);
    });
    initCommon(bag);
}

void init09B(CLS_MOUSIKOMI09BHENSYU &bag)
{
    const CLS_GETFROMINI &h = handOver();
    const auto [frequency, route] = paymentCodes(h.keyHairaihou);
    bag.setPaymentterms(frequency);
    bag.setPaymenttype(route);
    // The payment period decides which amount entry is used. "終身" ticks contract01termchk and
    // fills contract01payMon; "60歳" stores "60" as contract01term and puts the amount in
    // contract02payMon, leaving contract01payMon unset.
    if (wholeLife(h.keyHaraikikan)) {
        bag.setContract01termchk(1);
        bag.setContract01payMon(keta(h.keyHokenkingaku, 5, 2, 1));
    } else {
        bag.setContract01term(h.keyHaraikikan.left(2));
        bag.setContract02payMon(keta(h.keyHokenkingaku, 5, 2, 1));
    }
    forEachRider([&](const CLS_INITOKUYAKU &r) {
        const QString &code = r.tKind;
        if (code == QLatin1String("HT3")) {
            // The surgery rider prints on the line of its type; another type prints on neither.
            if (r.tType == QStringLiteral("180日型")) {
                bag.setContract03payMon(keta(r.tPay, 5, 3, 1));
            } else if (r.tType == QStringLiteral("無制限型")) {
                bag.setContract04paymon(keta(r.tPay, 5, 3, 1));
            } else {
                // Clearing both also removes an amount that an earlier HT3 rider had put on either
                // line.
                bag.setContract03payMon(QString());
                bag.setContract04paymon(QString());
            }
        } else if (code == QLatin1String("HZ1")) {
            bag.setContract05payMon(keta(r.tPay, 5, 3, 1));
        } else if (code == QLatin1String("DG4")) {
            // A refusal here leaves through forEachRider, so the riders after this one are not
            // entered either.
            bag.setContract06paymon(tensInTwoBoxes(r, 3, 3));
        } else if (code == QLatin1String("H13")) {
            bag.setSpecialcontract01yes(1);
        } else if (code == QLatin1String("H72")) {
            bag.setSpecialcontract02yes(1);
        } else if (code == QLatin1String("HM3")) {
            bag.setSpecialcontract03yes(1);
        } else if (code == QLatin1String("HR1")) {
            bag.setSpecialcontract04yes(1);
        }
    });
    // The whole text must match, unlike in initWLM12, which searches keyKata for parts.
    bag.setSpecialcontract05yes(h.keyKata == QStringLiteral("無事故割引あり") ? 1 : 0);
    initCommon(bag);
}

void initWLM09A(CLS_MOUSIKOMIWLM09AHENSYU &bag)
{
    const CLS_GETFROMINI &h = handOver();
    // Two kinds share this bag, and this entry tells them apart: WT2 gives 1, WS2 gives 2 and
    // another code 0.
    bag.setInsuranceselect(h.keyKind == QLatin1String("WT2") ? 1 : h.keyKind == QLatin1String("WS2") ? 2 : 0);
    const auto [frequency, route] = paymentCodes(h.keyHairaihou);
    bag.setPaymentterms(frequency);
    bag.setPaymenttype(route);
    if (wholeLife(h.keyHaraikikan))
        bag.setContract01termchk(1);
    else
        bag.setContract01term(h.keyHaraikikan.left(2));
    // Unlike in init09B, the amount goes to the same entry whether the period is whole life or
    // not.
    bag.setContract01payMon(keta(h.keyHokenkingaku, 5, 3, 1));
    forEachRider([&](const CLS_INITOKUYAKU &r) {
        const QString &code = r.tKind;
        if (code == QLatin1String("HT3")) {
            bag.setContract02payMon(keta(r.tPay, 5, 3, 1));
        } else if (code == QLatin1String("HU3")) {
            bag.setContract03payMon(keta(r.tPay, 5, 3, 1));
        } else if (code == QLatin1String("DG4")) {
            bag.setContract04paymon(tensInTwoBoxes(r, 2, 2));
        } else if (code == QLatin1String("CB4") || code == QLatin1String("CC4")) {
            // CB4 and CC4 share the contract05 entries, and only CC4 ticks the type. If both were
            // handed over, the later amount would replace the earlier one, but the tick would
            // stay.
            if (code == QLatin1String("CC4"))
                bag.setContract05typechk(1);
            if (wholeLife(r.tTerm))
                bag.setContract05termchk(1);
            else
                bag.setContract05term(r.tTerm.left(2));
            // The unit is ten here as well, but the amount goes straight to keta, so the
            // two-character limit of tensInTwoBoxes does not apply.
            bag.setContract05payMon(keta(r.tPay, 3, 3, 10));
        } else if (code == QLatin1String("CF4")) {
            if (wholeLife(r.tTerm))
                bag.setContract06termchk(1);
            else
                bag.setContract06term(r.tTerm.left(2));
            // The term was stored just above, so a refused amount leaves CF4's term or whole-life
            // tick in the bag.
            bag.setContract06paymon(tensInTwoBoxes(r, 2, 2));
        } else if (code == QLatin1String("DR2")) {
            bag.setContract08paymon(keta(r.tPay, 3, 3, 1));
            bag.setContract08age(r.tAge.left(2));
        } else if (code == QLatin1String("H13")) {
            bag.setSpecialcontract01yes(1);
        } else if (code == QLatin1String("H72")) {
            bag.setSpecialcontract02yes(1);
        } else if (code == QLatin1String("HM3")) {
            bag.setSpecialcontract03yes(1);
        }
    });
    initCommon(bag);
}

// Fills the WV2 bag from the period, keyKata and two rider codes. A keyKata with neither "30" nor
// "60" leaves the day-count entry unset, and one with both gives "30".
void initWLM12(CLS_MOUSIKOMIWLM12HENSYU &bag)
{
    const CLS_GETFROMINI &h = handOver();
    const auto [frequency, route] = paymentCodes(h.keyHairaihou);
    bag.setPaymentterms(frequency);
    bag.setPaymenttype(route);
    if (wholeLife(h.keyHaraikikan)) {
        bag.setContract01termchk(1);
        bag.setContract01payMon(keta(h.keyHokenkingaku, 5, 2, 1));
    } else {
        // With "60歳", the "60" and the amount both go to the contract02 entries, and contract01
        // stays untouched.
        bag.setContract02age(h.keyHaraikikan.left(2));
        bag.setContract02payMon(keta(h.keyHokenkingaku, 5, 2, 1));
    }
    // keyKata can carry several marks at once, so each is searched for separately and a text with
    // both 生習 and Ｐ免 ticks both. The Ｐ is full-width; a half-width "P免" would not match.
    bag.setContract03typechk(h.keyKata.contains(QStringLiteral("生習")) ? 1 : 0);
    bag.setContract04typechk(h.keyKata.contains(QStringLiteral("Ｐ免")) ? 1 : 0);
    // The hospital benefit's day-count type: 30 days, else 60 days.
    if (h.keyKata.contains(QStringLiteral("30")))
        bag.setContract(QStringLiteral("30"));
    else if (h.keyKata.contains(QStringLiteral("60")))
        bag.setContract(QStringLiteral("60"));
    forEachRider([&](const CLS_INITOKUYAKU &r) {
        if (r.tKind == QLatin1String("DH3"))
            bag.setContract05payMon(keta(r.tPay, 5, 4, 1));
        else if (r.tKind == QLatin1String("H72"))
            bag.setContract06termchk(1);
    });
    initCommon(bag);
}

QString F_GetDIHokenKingaku(const QString &amount)
{
    const QString digits = plenora::F_DelKanmaMan(amount);
    // The length is tested before the conversion, so text that is too long gives an empty result
    // without being parsed.
    if (digits.size() > 6)
        return {};
    // "500万" is cut to "500" and gives "50000"; the largest five-digit amount, "99999", gives
    // "9999900", which is seven digits. The factor is 64-bit because 999999 × 10000 would not fit
    // in 32 bits.
    const qint64 factor = digits.size() <= 5 ? 100 : 10000;
    return QString::number(platform::text::cLng(digits) * factor);
}

void initDI(CLS_MOUSIKOMIDIHENSYU &bag)
{
    const CLS_GETFROMINI &h = handOver();
    const auto [frequency, route] = paymentCodes(h.keyHairaihou);
    bag.setPaymentterm(frequency);
    bag.setPaymenttype(route);
    if (wholeLife(h.keyHokenkikan)) {
        bag.setContract01typechk(1);
        bag.setContract01age(QString());
    } else {
        bag.setContract01typechk(0);
        bag.setContract01age(h.keyHaraikikan.left(2));
    }
    if (wholeLife(h.keyHaraikikan) || h.keyHaraikikan == QStringLiteral("一時払")) {
        // The entry has three states: 1 for 終身, 2 for 一時払 and, in the other branch, 0 with a term,
        // so "60歳" gives 0 and "60".
        bag.setContract01termchk(wholeLife(h.keyHaraikikan) ? 1 : 2);
        bag.setContract01term(QString());
    } else {
        bag.setContract01termchk(0);
        bag.setContract01term(h.keyHaraikikan.left(2));
    }
    bag.setContract01payMon(F_GetDIHokenKingaku(h.keyHokenkingaku));
    initCommon(bag);
}

ZeroCvLines zeroCvLines()
{
    const CLS_GETFROMINI &h = handOver();
    // Each amount has its own catch, so an unreadable main amount still lets the rider's appear.
    // Only TextError is absorbed; other exceptions pass through.
    const auto amount = [](const QString &text) {
        try {
            return platform::text::Trim(keta(text, 4, 4, 10));
        } catch (const platform::text::TextError &) {
            return QString();
        }
    };
    ZeroCvLines lines;
    lines.contract01term = withoutAge(h.keyHaraikikan);
    lines.contract01payMon = amount(h.keyHokenkingaku);
    // Slot 1 is read only when TCOUNT covers it; otherwise both contract02 texts stay empty.
    // Further riders have no line here.
    if (parseCount(h.keyTcount).value_or(0) > 0) {
        const CLS_INITOKUYAKU &first = session().g_Tokuyaku[1];
        lines.contract02term = withoutAge(first.tAge);
        lines.contract02payMon = amount(first.tPay);
    }
    return lines;
}

void init0CV(CLS_MOUSIKOMI0CVHENSYU &bag)
{
    const CLS_GETFROMINI &h = handOver();
    const auto [frequency, route] = paymentCodes(h.keyHairaihou);
    bag.setPaymentterm(frequency);
    bag.setPaymenttype(route);
    const ZeroCvLines lines = zeroCvLines();
    // Padding is done here and not in zeroCvLines, so the screen shows "5" where the bag holds
    // "05".
    bag.setContract01term(padTwo(lines.contract01term));
    bag.setContract01payMon(lines.contract01payMon);
    bag.setContract02term(padTwo(lines.contract02term));
    bag.setContract02payMon(lines.contract02payMon);
    // Reached even when a contract amount is no number, because zeroCvLines has already turned
    // that into empty text.
    initCommon(bag);
}

} // namespace quorin
