#include "shell/A_CommonFunction.h"

#include "shell/Boundary.h"
#include "shell/CLS_SYSTEM.h"

#include "platform/db/Database.h"
#include "platform/text/Era.h"
#include "platform/text/Rounding.h"
#include "platform/text/Width.h"
#include "platform/ui/Seams.h"

#include <QDate>

#include <array>
#include <exception>
#include <limits>

namespace plenora {

using platform::text::Money;

namespace {

// The era long form; empty when the date lies before the first era.
QString eraLongForm(const QDate &date)
{
    const std::optional<platform::text::EraYear> eraYear = platform::text::toEraYear(date);
    if (!eraYear || !eraYear->era)
        return {};
    return eraYear->era->name + QStringLiteral("%1").arg(eraYear->year, 2, 10, QLatin1Char('0')) + u'年'
           + QString::number(date.month()) + u'月' + QString::number(date.day()) + u'日';
}

// An annuity paid for a fixed number of years (確定年金): its label, its bare
// number of years, and the present-value factor that turns a lump sum into
// the yearly amount.
struct KakuteiType
{
    const char16_t *label;
    const char16_t *years;
    int yearCount;
    qint64 factorRaw; // ten-thousandths
};

constexpr std::array<KakuteiType, 4> KakuteiTypes = {{
    {u"3年確定型", u"3", 3, 29998},
    {u"4年確定型", u"4", 4, 39804},
    {u"5年確定型", u"5", 5, 49510},
    {u"10年確定型", u"10", 10, 96617},
}};

const KakuteiType *findKakutei(const QString &label)
{
    for (const KakuteiType &type : KakuteiTypes) {
        if (label == QStringView(type.label) || label == QStringView(type.years))
            return &type;
    }
    return nullptr;
}

} // namespace

void F_SetHandCursor(QWidget *widget)
{
    if (widget)
        platform::ui::seams().cursors().setHandCursor(widget);
}

QString F_GetWarekiDate(const QString &strDate, const QString &strMode)
{
    const QDate today = platform::ui::seams().clock().today();
    const QDate date = platform::text::parseDate(strDate);

    // A birth date may not lie in the future: with "BLANK" such a date is
    // treated like no date at all.
    if (date.isValid() && !(strMode == u"BLANK" && date > today)) {
        const QString text = eraLongForm(date);
        if (!text.isEmpty())
            return text;
    }

    if (strMode == u"TODAY")
        return QStringLiteral("%1/%2/%3").arg(today.year()).arg(today.month()).arg(today.day());
    if (strMode == u"NEXT1ST")
        return eraLongForm(QDate(today.year(), today.month(), 1).addMonths(1));
    return {};
}

int F_GetKakuteiNen(const QString &strKakutei)
{
    const KakuteiType *type = findKakutei(strKakutei);
    return type ? type->yearCount : 0;
}

Money F_GetKakuteiRitsu(const QString &strKakutei)
{
    const KakuteiType *type = findKakutei(strKakutei);
    return type ? Money::fromRaw(type->factorRaw) : Money{};
}

void F_DelTempMultiple()
{
    // The multi-person workbooks fill these tables; a new design starts empty.
    try {
        CLS_SYSTEM system;
        std::shared_ptr<platform::db::Database> database;
        if (!system.setKeptDatabase(database, QStringLiteral("TempMultiple"), QString()))
            return;
        database->execute(QStringLiteral("DELETE FROM T_MultipleTempBase"));
        database->execute(QStringLiteral("DELETE FROM T_MultipleTempDetail"));
    } catch (const std::exception &error) {
        failedOperation(lcBoundary, error, "F_DelTempMultiple failed:");
        // Nothing to report: the launch that asked goes on either way.
    }
}

} // namespace plenora

namespace plenora {

bool F_ChkTelInput(const QString &strTel)
{
    if (strTel.isEmpty())
        return true;
    bool blanksOnly = true;
    for (const QChar c : strTel)
        blanksOnly = blanksOnly && c == u' ';
    if (blanksOnly)
        return false;
    if (strTel.contains(QStringLiteral("入力")))
        return true;
    for (const QChar c : strTel) {
        if (!((c >= u'0' && c <= u'9') || c == u'-'))
            return false;
    }
    return true;
}

} // namespace plenora

namespace plenora {

bool F_ChkNumeric(const QString &strText)
{
    if (strText.isEmpty())
        return true;
    // A box holding only blanks is not a number, though it holds no wrong character.
    bool blank = true;
    for (const QChar c : strText)
        blank = blank && (c == u' ' || c == u'\u3000');
    if (blank)
        return false;
    for (const QChar c : strText) {
        if (c < u'0' || c > u'9')
            return false;
    }
    return true;
}

bool F_ChkDay(const QString &strYear, const QString &strMonth, const QString &strDay)
{
    const int year = platform::text::cInt(strYear);
    const int month = platform::text::cInt(strMonth);
    const int day = platform::text::cInt(strDay);
    // A month outside 1 to 12 counts on into the neighbouring years, as a
    // date built from year and month does (0 is December of the year before).
    const int monthsFromYearZero = year * 12 + (month - 1);
    const int normalYear = monthsFromYearZero >= 0 ? monthsFromYearZero / 12 : -((-monthsFromYearZero + 11) / 12);
    const int normalMonth = monthsFromYearZero - normalYear * 12 + 1;
    static constexpr std::array<int, 12> MonthDays = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    const bool leap = (normalYear % 4 == 0 && normalYear % 100 != 0) || normalYear % 400 == 0;
    const int lastDay = MonthDays[size_t(normalMonth - 1)] + (normalMonth == 2 && leap ? 1 : 0);
    return day <= lastDay;
}

} // namespace plenora

namespace plenora {

namespace {

// Not empty and made of half-width and full-width spaces only.
bool isBlank(const QString &text)
{
    if (text.isEmpty())
        return false;
    for (const QChar c : text) {
        if (c != u' ' && c != u'\u3000')
            return false;
    }
    return true;
}

// The empty text passes, a blank one fails, otherwise every character must pass.
template <class Predicate>
bool everyCharacter(const QString &text, Predicate inClass)
{
    if (text.isEmpty())
        return true;
    if (isBlank(text))
        return false;
    for (const QChar c : text) {
        if (!inClass(c))
            return false;
    }
    return true;
}

bool isDigit(QChar c) { return c >= u'0' && c <= u'9'; }

} // namespace

bool F_ChkEisu(const QString &strText)
{
    return everyCharacter(strText, [](QChar c) { return isDigit(c) || (c >= u'A' && c <= u'Z'); });
}

bool F_ChkTelNo(const QString &strText)
{
    return everyCharacter(strText, [](QChar c) { return isDigit(c) || c == u'-'; });
}

bool F_ChkHankaku(const QString &strText)
{
    if (strText.isEmpty())
        return true;
    if (isBlank(strText))
        return false;
    return platform::text::legacyByteLength(strText) == strText.size();
}

bool F_ChkLength(const QString &strText, qint32 lngLength)
{
    if (strText.isEmpty())
        return true;
    if (isBlank(strText))
        return false;
    return strText.size() == lngLength;
}

bool F_ChkNumRange(const QString &strText, qint32 lngMin, qint32 lngMax)
{
    if (strText.isEmpty())
        return true;
    if (!F_ChkNumeric(strText))
        return false;
    // Leading zeros may make the text long; the value itself must fit 32 bits.
    qint64 value = 0;
    for (const QChar c : strText) {
        value = value * 10 + (c.unicode() - u'0');
        if (value > std::numeric_limits<qint32>::max())
            return false;
    }
    return lngMin <= value && value <= lngMax;
}

QString F_CutByte(const QString &strText, qint16 intByte)
{
    if (platform::text::legacyByteLength(strText) <= intByte)
        return strText;
    return platform::text::cutToLegacyBytes(strText, intByte);
}

QString F_ChgKakko(const QString &strText)
{
    QString result = strText;
    result.replace(u'（', u'(');
    result.replace(u'）', u')');
    return result;
}

QString F_DelKanmaMan(const QString &strText)
{
    QString result = strText;
    result.remove(u',');
    result.remove(u'万');
    return result;
}

QString F_GetKetaMoji(const QString &strKingaku, qint16 intKeta, qint16 intPos, qint16 intTani)
{
    QString amount = F_DelKanmaMan(strKingaku);
    if (intTani > 1) {
        // The amount is a whole number of yen; the unit (10, 1000 …) shows it in
        // tens or thousands, keeping a fraction when it does not divide evenly.
        const qint32 whole = platform::text::cLng(amount);
        amount = QString::number(double(whole) / double(intTani), 'g', 15);
    }
    const qsizetype offset = qsizetype(intKeta) - amount.size();
    if (intPos < offset)
        return {};
    return amount.left(intPos - offset);
}

} // namespace plenora
