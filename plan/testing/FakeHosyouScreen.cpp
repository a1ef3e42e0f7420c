/*
 * Keeps the coverage screen's state in hash tables indexed by one integer per control and row, so
 * that code written against HosyouScreenState runs without widgets. The setters drop an invalid
 * row, and the readers answer it with an empty or false value. Procedure calls and focus moves go
 * to one ordered log, and the current set plan decides which calculated flag F_ClearKingaku
 * resets.
 */
#include "plan/testing/FakeHosyouScreen.h"

#include <cmath>

namespace plenora::testing {

int FakeHosyouScreen::key(HosyouControl control, int row)
{
    // A row control of enum value 3 gives 302 for row 2; a control without rows would give 300
    // whatever row is passed, so its callers share one slot.
    return int(control) * 100 + (isRowControl(control) ? row : 0);
}

bool FakeHosyouScreen::isRowControl(HosyouControl control)
{
    switch (control) {
    case HosyouControl::cbHokenSyu:
    case HosyouControl::cbKei:
    case HosyouControl::cbHokenTerm:
    case HosyouControl::cbHaraiTerm:
    case HosyouControl::txtHokenSum: return true;
    default: return false;
    }
}

bool FakeHosyouScreen::isList(HosyouControl control)
{
    switch (control) {
    case HosyouControl::cbHokenSyu:
    case HosyouControl::cbKei:
    case HosyouControl::cbHokenTerm:
    case HosyouControl::cbHaraiTerm:
    case HosyouControl::cbYear:
    case HosyouControl::cbZokugara:
    case HosyouControl::cbHaraikomihouhou:
    case HosyouControl::cbUryan:
    case HosyouControl::cbYearTokuyaku: return true;
    default: return false;
    }
}

bool FakeHosyouScreen::validRow(HosyouControl control, int row)
{
    return !isRowControl(control) || (row >= 0 && row < kHosyouRowCount);
}

void FakeHosyouScreen::setCalculated(int setPlan, bool calculated)
{
    // Keeps the write inside the five flags: a number outside 0 to 4 is ignored.
    if (setPlan >= 0 && setPlan < 5)
        m_calculated[setPlan] = calculated;
}

void FakeHosyouScreen::setEnabled(HosyouControl control, int row, bool enabled)
{
    if (validRow(control, row))
        m_enabled[key(control, row)] = enabled;
}

void FakeHosyouScreen::setVisible(HosyouControl control, int row, bool visible)
{
    if (validRow(control, row))
        m_visible[key(control, row)] = visible;
}

void FakeHosyouScreen::setEntries(HosyouControl control, int row, const QStringList &entries)
{
    if (validRow(control, row))
        m_entries[key(control, row)] = entries;
}

int FakeHosyouScreen::clearKingakuCount() const
{
    int count = 0;
    for (const Call &call : m_calls)
        count += call.name == QLatin1String("F_ClearKingaku") ? 1 : 0;
    return count;
}

bool FakeHosyouScreen::isCalculated(int setPlan) const { return setPlan >= 0 && setPlan < 5 && m_calculated[setPlan]; }

QString FakeHosyouScreen::text(HosyouControl control, int row) const
{
    return validRow(control, row) ? m_texts.value(key(control, row)) : QString();
}

int FakeHosyouScreen::value(HosyouControl control) const
{
    // A value set for another control is stored, but reads as 0.
    return control == HosyouControl::chkCredit ? m_values.value(int(control), 0) : 0;
}

bool FakeHosyouScreen::isEnabled(HosyouControl control, int row) const
{
    // A control never set counts as enabled, but a row out of range as disabled.
    return validRow(control, row) && m_enabled.value(key(control, row), true);
}

bool FakeHosyouScreen::isVisible(HosyouControl control, int row) const
{
    return validRow(control, row) && m_visible.value(key(control, row), true);
}

QStringList FakeHosyouScreen::entries(HosyouControl control, int row) const
{
    return validRow(control, row) ? m_entries.value(key(control, row)) : QStringList();
}

bool FakeHosyouScreen::selectEntry(HosyouControl control, int row, const QString &entry)
{
    // A refused entry changes no text and does not run onSelect.
    if (!isList(control) || !validRow(control, row) || !m_entries.value(key(control, row)).contains(entry))
        return false;
    // Stored before the callback, so that onSelect already reads the new selection.
    m_texts[key(control, row)] = entry;
    if (onSelect)
        onSelect(control, row, entry);
    return true;
}

void FakeHosyouScreen::setText(HosyouControl control, int row, const QString &text)
{
    if (validRow(control, row))
        m_texts[key(control, row)] = text;
}

void FakeHosyouScreen::setFocus(HosyouControl control, int row)
{
    m_calls.append({QStringLiteral("setFocus"), control, row});
}

void FakeHosyouScreen::F_SetHokenryoDisp(qint16 setPlan)
{
    // The control is a filler here; the number carries the set plan.
    m_calls.append({QStringLiteral("F_SetHokenryoDisp"), HosyouControl::cbHokenSyu, setPlan});
    m_setPlan = setPlan;
}

void FakeHosyouScreen::F_ClearKingaku()
{
    m_calls.append({QStringLiteral("F_ClearKingaku"), HosyouControl::cbHokenSyu, m_setPlan});
    setText(HosyouControl::lbSyokaiSum, 0, QStringLiteral("0"));
    setText(HosyouControl::lbHokenSum, 0, QStringLiteral("0"));
    // Uses the plan last set; one outside 0 to 4 clears no flag.
    setCalculated(m_setPlan, false);
}

QString FakeHosyouScreen::F_FormatSuchi(const QString &text, const QString &mode) const
{
    if (mode != QLatin1String("BLANK"))
        return QString();
    QString plain = text.trimmed();
    plain.remove(QLatin1Char(','));
    bool ok = false;
    const double number = plain.toDouble(&ok);
    if (plain.isEmpty() || !ok || !std::isfinite(number))
        return QString();
    const double whole = std::nearbyint(number); // the default rounding mode is half to even
    // Tested after rounding: "-0.5" becomes zero and gives "0", "2,147,483,647.4" still fits, and
    // "2147483647.5" rounds past the limit and gives "".
    if (whole < 0 || whole > 2147483647.0)
        return QString();
    return QString::number(qint64(whole));
}

} // namespace plenora::testing
