#pragma once

#include "platform/text/Money.h"

#include <QString>
#include <QVariant>
#include <QtGlobal>

namespace plenora {

// The small value functions that the calculation, the rules, the list logic
// and the writers share. The class keeps no state: create an instance where
// needed, or share one freely.
//
// Mode texts are compared exactly, case included ("round" is no mode).
// Except where said, a failing conversion is the caller's error: the function
// throws ShellError and returns nothing.
class CLS_COMMON
{
public:
    // The text of `varTarget`, or for an empty value (null, invalid, "" or one
    // half-width blank) the placeholder of `strChangeType`: "SSPACE" " ",
    // "DSPACE" "　", "ISNULL" "Is Null", "ZERO" "0", "BLANK" and any other mode "".
    // Numbers are never empty (0 gives "0"). Never throws.
    QString ZOVFunc_ChgNull(const QVariant &varTarget, const QString &strChangeType) const;

    // The smallest / largest of the comma-separated numbers of `strInput`, as
    // its text in the list (blanks included); of equal values the first. The
    // first item is taken as it is when it has no follower; a later item, or a
    // first item with followers, that is no number throws ShellError(NotANumber).
    QString ZOVFunc_Min(const QString &strInput) const;
    QString ZOVFunc_Max(const QString &strInput) const;

    // `dblInput` rounded at `lKeta` decimals (negative: tens, hundreds …) by
    // "ROUND" (half away from zero), "ROUNDUP" (away from zero when the first
    // cut digit is 1 or more), "ROUNDDOWN" or any other mode (towards zero).
    // Only the first digit after the cut decides. The quotient by the unit is
    // taken in four-decimal money first, so 1.005 at 2 decimals gives 1.01.
    // A quotient beyond the money range gives 0; never throws.
    double ZOVFunc_Round(double dblInput, const QString &strType, qint32 lKeta) const;

    // The annualised premium ("ANP" or "APE") of a premium per payment under a
    // payment-method label; 0 for a label outside the table. Throws
    // ShellError(DivisionByZero) for "一時払", "ANP" and 0 years.
    platform::text::Money ZOVFunc_GetANPAPE(const QString &strHaraikataMeisho, qint16 intHokiYr,
                                            const platform::text::Money &curHokenryo, const QString &strType) const;

    // Years of a term given as display text: "10年" 10, "60歳" 60 − age, "終身…"
    // by the whole-life type ("99", "99-AGE", "100-AGE", "105-AGE"; others 0);
    // anything else 0. Throws ShellError(Overflow) beyond the 16-bit range.
    qint16 ZOVFunc_GetHokiHaraYr(qint16 intAge, const QString &strHokiHara, const QString &strShushinType) const;

    // Reversible scrambling of a text and its inverse; the empty text when a
    // character has no code in the legacy Japanese code page, or the scrambled
    // text is damaged. Never throw.
    QString ZOVFunc_EnCrypt(const QString &szTargetStr) const;
    QString ZOVFunc_DeCrypt(const QString &szTargetStr) const;

    // The characters of `strText` in reverse order (a character outside the
    // basic plane stays one character).
    QString ZOVFunc_TurnOver(const QString &strText) const;
};

} // namespace plenora
