/*
 * Stores each distinct cell format once and hands out a small index for it, and tells from a
 * number format's text whether it shows a date or time. A format goes in through intern, which
 * turns its number format and font name into text ids, builds a key from them and the other
 * attributes, and looks that key up before appending. The parallel lists and the key index must
 * change together. Entry 0 is the normal format, which exists from construction and stands in for
 * any index out of range.
 */
#include "platform/excel/StyleTable.h"

#include "platform/excel/FontMetrics.h"

#include <QRegularExpression>
#include <QStringList>

namespace platform::excel {

QString CellFormat::key(int numberFormatId, int fontNameId) const
{
    auto line = [](const BorderLine &b) {
        return QStringLiteral("%1/%2/%3").arg(int(b.style)).arg(int(b.weight)).arg(b.color);
    };
    // Formats with equal keys share one entry, so an attribute missing here would merge formats
    // that differ in it. The separator keeps neighbours apart: 1 then 23 cannot read as 12 then 3.
    // The ids come from one table's texts, so keys of different tables cannot be compared.
    return QStringList{QString::number(numberFormatId),
                       QString::number(fontNameId),
                       QString::number(font.size),
                       QString::number(font.bold),
                       QString::number(font.italic),
                       QString::number(font.underline),
                       QString::number(font.strike),
                       QString::number(font.color),
                       QString::number(fill),
                       line(left),
                       line(right),
                       line(top),
                       line(bottom),
                       QString::number(int(horizontal)),
                       QString::number(int(vertical)),
                       QString::number(wrapText),
                       QString::number(shrinkToFit),
                       QString::number(locked),
                       QString::number(formulaHidden)}
        .join(QChar(0x1F));
}

bool isDateFormat(const QString &numberFormat)
{
    // "General" has to leave here, because its g and e would match the code letters searched for
    // at the end.
    if (numberFormat.isEmpty() || numberFormat.compare(QLatin1String("General"), Qt::CaseInsensitive) == 0)
        return false;
    // Quoted texts, escaped characters and colour/condition brackets do not count.
    QString plain;
    bool quoted = false;
    for (qsizetype i = 0; i < numberFormat.size(); ++i) {
        const QChar ch = numberFormat[i];
        if (ch == QLatin1Char('"')) {
            quoted = !quoted;
        } else if (quoted) {
            continue;
        } else if (ch == QLatin1Char('\\')) {
            // Skips the escaped character too, so the d in "0\d" is not taken for a day.
            ++i;
        } else if (ch == QLatin1Char('[')) {
            const qsizetype end = numberFormat.indexOf(QLatin1Char(']'), i);
            // "[h]:mm" leaves "h:mm" and counts as a date, while "[Red]0.00" leaves only "0.00".
            // Without a closing bracket the rest of the text is taken as inside, and the loop
            // ends.
            const QString inside = numberFormat.mid(i + 1, end - i - 1).toLower();
            // Elapsed-time brackets [h] [mm] [ss] are date/time codes.
            if (!inside.isEmpty()
                && (inside[0] == QLatin1Char('h') || inside[0] == QLatin1Char('m') || inside[0] == QLatin1Char('s')))
                plain += inside;
            i = end < 0 ? numberFormat.size() : end;
        } else {
            plain += ch.toLower();
        }
    }
    // The exponent of a scientific format ("0.00E+00") is no era code.
    plain.remove(QStringLiteral("e+")).remove(QStringLiteral("e-"));
    static const QRegularExpression codes(QStringLiteral("[ymdhsge]"));
    return plain.contains(codes);
}

StyleTable::StyleTable() { intern(CellFormat()); }

int StyleTable::intern(const CellFormat &format)
{
    // The language does not fix which text gets its id first, so ids serve only to tell texts
    // apart within this table.
    return intern(format, textId(format.numberFormat), textId(format.font.name));
}

int StyleTable::intern(const StyleTable &other, int index)
{
    const size_t i = index < 0 || index >= other.size() ? 0 : size_t(index);
    // Goes by the format itself, since the other table's text ids mean nothing here.
    return intern(other.m_formats[i]);
}

int StyleTable::intern(const CellFormat &format, int numberFormatId, int fontNameId)
{
    const QString key = format.key(numberFormatId, fontNameId);
    const auto it = m_index.constFind(key);
    if (it != m_index.constEnd())
        return it.value();
    m_formats.push_back(format);
    m_keys.push_back(key);
    m_numberFormatOf.push_back(numberFormatId);
    m_fontNameOf.push_back(fontNameId);
    const int index = int(m_formats.size()) - 1;
    m_index.insert(key, index);
    return index;
}

int StyleTable::textId(const QString &text)
{
    const auto it = m_textIds.constFind(text);
    if (it != m_textIds.constEnd())
        return it.value();
    // Number formats and font names share this one sequence, counting from 0.
    const int id = int(m_textIds.size());
    m_textIds.insert(text, id);
    return id;
}

int StyleTable::numberFormatIdAt(int index) const
{
    return m_numberFormatOf[index < 0 || index >= size() ? 0 : size_t(index)];
}

int StyleTable::fontNameIdAt(int index) const { return m_fontNameOf[index < 0 || index >= size() ? 0 : size_t(index)]; }

const CellFormat &StyleTable::at(int index) const
{
    if (index < 0 || index >= int(m_formats.size()))
        return m_formats.front();
    return m_formats[size_t(index)];
}

int StyleTable::digitTwips() const
{
    // Zero means not measured yet; setNormal resets it because the width depends on the normal
    // font.
    if (!m_digitTwips)
        m_digitTwips = fontMetrics::digitTwips(m_formats.front().font.name, m_formats.front().font.size);
    return m_digitTwips;
}

void StyleTable::setNormal(const CellFormat &format)
{
    m_digitTwips = 0;
    // The old key must go before it is overwritten below, or the old format would still be found
    // at index 0. Cells holding index 0 take on the new format.
    m_index.remove(m_keys.front());
    m_formats.front() = format;
    m_numberFormatOf.front() = textId(format.numberFormat);
    m_fontNameOf.front() = textId(format.font.name);
    m_keys.front() = format.key(m_numberFormatOf.front(), m_fontNameOf.front());
    m_index.insert(m_keys.front(), 0);
}

} // namespace platform::excel
