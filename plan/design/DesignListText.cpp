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

// `to` holding the characters of `from`, in its own memory where it has room.
void setText(QString &to, QStringView from)
{
    to.resize(from.size());
    std::copy(from.begin(), from.end(), to.data());
}

// The column of `text` appended to `out`: copied from `last` when it was made
// of the same text, otherwise made by `make` (which appends it) and kept in
// `last` for the next line.
template <class Make>
void appendRepeated(QString &out, ListLineMaker::Column &last, QStringView text, const Make &make)
{
    if (last.valid && QStringView(last.text) == text) {
        out += last.made;
        return;
    }
    const qsizetype start = out.size();
    make(text);
    setText(last.text, text);
    setText(last.made, QStringView(out).mid(start));
    last.valid = true;
}

// The columns of a line; those a maker may repeat each appended to `out` by
// `column(out, last, text, make)`, where `last` is the maker's column of that
// kind (null where no maker keeps them) and `make` appends the column of
// `text`.
template <class AppendColumn>
QString makeLine(const ListLine &line, const AppendColumn &column, ListLineMaker::Column *day,
                 ListLineMaker::Column *birthday, ListLineMaker::Column *calDate, ListLineMaker::Column *mainProduct,
                 ListLineMaker::Column *payment)
{
    QString out;
    out.reserve(160);
    appendColumn(out, line.id, 16, 2);
    // The date of "yyyy/MM/dd hh:mm:ss", read in place.
    column(out, day, QStringView(line.updateDate).left(10),
           [&out](QStringView text) { appendDateColumn(out, QString::fromRawData(text.data(), text.size()), 12, 1); });
    out += line.hasSetPlans ? u'＊' : u'　';
    out.resize(out.size() + 4, u' ');
    appendColumn(out, line.hihoName, 12, 3);
    out += line.sex == 1 ? QStringLiteral("男性") : QStringLiteral("女性");
    out.resize(out.size() + 3, u' ');
    column(out, birthday, QStringView(line.birthday), [&](QStringView) { appendDateColumn(out, line.birthday, 9, 1); });
    appendRightAligned(out, line.yearsOld, 4);
    out += u'歳';
    out.resize(out.size() + 4, u' ');
    column(out, calDate, QStringView(line.calDate), [&](QStringView) { appendDateColumn(out, line.calDate, 9, 4); });
    column(out, mainProduct, QStringView(line.mainProduct),
           [&](QStringView) { appendColumn(out, line.mainProduct, 22, 2); });
    column(out, payment, QStringView(line.haraikomihouhou),
           [&](QStringView) { appendColumn(out, line.haraikomihouhou, 18, 0); });
    appendRightAligned(out, platform::text::Format(line.total, QStringLiteral("#,##0")), 11);
    return out;
}

} // namespace

QString listLine(const ListLine &line)
{
    const auto made = [](QString &, ListLineMaker::Column *, QStringView text, const auto &make) { make(text); };
    return makeLine(line, made, nullptr, nullptr, nullptr, nullptr, nullptr);
}

QString ListLineMaker::make(const ListLine &line)
{
    const auto repeated = [](QString &out, Column *last, QStringView text, const auto &make) {
        appendRepeated(out, *last, text, make);
    };
    return makeLine(line, repeated, &m_day, &m_birthday, &m_calDate, &m_mainProduct, &m_payment);
}

} // namespace plenora::design_text
