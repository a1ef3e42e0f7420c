#include "plan/design/DesignListText.h"

#include "platform/text/Era.h"
#include "platform/text/Format.h"
#include "platform/text/Width.h"
#include "platform/ui/Seams.h"
#include "platform/ui/SystemIdentity.h"

#include <algorithm>

namespace plenora::design_text {

using platform::text::legacyByteLength;

QString F_GetUserId() { return platform::ui::seams().systemIdentity().computerName(); }

QString F_RemoveSpaces(const QString &text)
{
    QString out = text.trimmed();
    out.remove(u'\u3000');
    out.remove(u' ');
    return out;
}

QString F_MaskName(const QString &name)
{
    const QString s = F_RemoveSpaces(name);
    QString out;
    out.reserve(s.size());
    for (qsizetype i = 0; i < s.size(); ++i) {
        const QChar c = s.at(i);
        // Positions counted from 1: the odd ones stay.
        if (i % 2 == 0)
            out += c;
        else
            out += legacyByteLength(QString(c)) == 2 ? QStringLiteral("ｘ") : QStringLiteral("x");
    }
    return out;
}

QString F_FitWidth(const QString &text, int width, const QString &pad)
{
    QString out = platform::text::cutToLegacyBytes(text, width);
    if (pad.isEmpty())
        return out;
    // As many pads after it as it takes to reach `width` bytes.
    const int missing = width - legacyByteLength(out);
    if (missing > 0) {
        const int padBytes = legacyByteLength(pad);
        out += pad.repeated((missing + padBytes - 1) / padBytes);
    }
    return out;
}

QString F_PadLeft(const QString &text, int count, const QString &pad)
{
    if (pad.isEmpty() || text.size() >= count)
        return text.left(count);
    // As many pads in front as it takes to reach `count` characters.
    const qsizetype pads = (count - text.size() + pad.size() - 1) / pad.size();
    return (pad.repeated(pads) + text).left(count);
}

namespace {

// A number of at least two digits ("08", "64", "101").
void appendTwoDigits(QString &out, int n)
{
    if (n >= 0 && n < 100) {
        out += QChar(u'0' + n / 10);
        out += QChar(u'0' + n % 10);
        return;
    }
    out += QString::number(n);
}

// The short era form of a date text appended to `out`; false, with nothing
// appended, for a text that is no date of an era.
bool appendEraShortDate(QString &out, const QString &text)
{
    const QDate date = platform::text::parseDate(text);
    const platform::text::Era *era = platform::text::eraOf(date);
    if (!era)
        return false;
    // The date's parts once: the list shows three dates a line.
    int year = 0, month = 0, day = 0;
    date.getDate(&year, &month, &day);
    out += era->initial;
    appendTwoDigits(out, year - era->yearOffset);
    out += u'/';
    appendTwoDigits(out, month);
    out += u'/';
    appendTwoDigits(out, day);
    return true;
}

} // namespace

QString eraShortDate(const QString &text)
{
    if (text.isEmpty())
        return text;
    QString out;
    out.reserve(9);
    return appendEraShortDate(out, text) ? out : text;
}

namespace {

// `text` at exactly `width` bytes, as F_FitWidth with a space, then `gap` spaces.
void appendColumn(QString &out, const QString &text, int width, int gap)
{
    const QString cut = platform::text::cutToLegacyBytes(text, width);
    out += cut;
    out.resize(out.size() + (width - legacyByteLength(cut)) + gap, u' ');
}

// eraShortDate(text) as a column of `width` bytes, then `gap` spaces.
void appendDateColumn(QString &out, const QString &text, int width, int gap)
{
    const qsizetype start = out.size();
    if (text.isEmpty() || !appendEraShortDate(out, text)) {
        appendColumn(out, text, width, gap);
        return;
    }
    // An era date is nine one-byte characters, within every date column.
    out.resize(start + width + gap, u' ');
}

// `text` right-aligned in `count` characters, as F_PadLeft with a space.
void appendRightAligned(QString &out, const QString &text, int count)
{
    if (text.size() >= count) {
        out += QStringView(text).left(count);
        return;
    }
    out.resize(out.size() + (count - text.size()), u' ');
    out += text;
}

} // namespace

QString listLine(const ListLine &line)
{
    QString out;
    out.reserve(160);
    appendColumn(out, line.id, 16, 2);
    // The date of "yyyy/MM/dd hh:mm:ss", read in place.
    appendDateColumn(
        out, QString::fromRawData(line.updateDate.constData(), std::min<qsizetype>(line.updateDate.size(), 10)), 12, 1);
    out += line.hasSetPlans ? u'＊' : u'　';
    out.resize(out.size() + 4, u' ');
    appendColumn(out, line.hihoName, 12, 3);
    out += line.sex == 1 ? QStringLiteral("男性") : QStringLiteral("女性");
    out.resize(out.size() + 3, u' ');
    appendDateColumn(out, line.birthday, 9, 1);
    appendRightAligned(out, line.yearsOld, 4);
    out += u'歳';
    out.resize(out.size() + 4, u' ');
    appendDateColumn(out, line.calDate, 9, 4);
    appendColumn(out, line.mainProduct, 22, 2);
    appendColumn(out, line.haraikomihouhou, 18, 0);
    appendRightAligned(out, platform::text::Format(line.total, QStringLiteral("#,##0")), 11);
    return out;
}

} // namespace plenora::design_text
