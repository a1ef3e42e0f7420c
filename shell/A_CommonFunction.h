#pragma once

#include "platform/text/Money.h"

#include <QString>

class QWidget;

namespace plenora {

// Shows the hand pointer while the mouse is over `widget` (a button or check
// box calls it from its mouse-move reaction). Does nothing for nullptr.
void F_SetHandCursor(QWidget *widget);

// The era long form "GGGEE年M月D日" (昭和50年4月1日, 平成05年4月1日) of a date
// text in the form "yyyy/m/d" or the era long form. When the text is no date,
// or the mode is "BLANK" and the date lies after today, the mode decides:
// "BLANK" "", "TODAY" today as "yyyy/m/d", "NEXT1ST" the first day of next
// month in the era long form, any other mode "". Today comes from the clock seam.
QString F_GetWarekiDate(const QString &strDate, const QString &strMode);

// Years and factor of an annuity-certain type ("10年確定型" or "10"): 3, 4, 5 or
// 10 years with the factors 2.9998, 3.9804, 4.9510, 9.6617; any other label 0.
int F_GetKakuteiNen(const QString &strKakutei);
platform::text::Money F_GetKakuteiRitsu(const QString &strKakutei);

// Empties the multi-person temporary tables T_MultipleTempBase and
// T_MultipleTempDetail of the database of category TempMultiple. Silent: when
// the database cannot be opened or a statement fails, nothing more happens.
void F_DelTempMultiple();

} // namespace plenora

namespace plenora {

// The branch telephone check of the main menu: true for an empty text, for a
// text that contains "入力" (a placeholder asking for input) and for a text of
// half-width digits and "-" only; false for blanks only and anything else.
bool F_ChkTelInput(const QString &strTel);

} // namespace plenora

namespace plenora {

// The digit check of the entry boxes: true for the empty text and for a text
// of the half-width digits 0 to 9 only; false for a blank text (spaces only)
// and for any other character (full-width digits, signs, spaces around the
// digits). Never fails.
bool F_ChkNumeric(const QString &strText);

// True when `strDay` does not exceed the last day of month `strMonth` of the
// Western year `strYear` (Gregorian leap years). Only the upper bound of the
// day is tested; a month of 0 is December of the year before and 13 January
// of the year after. The three texts are read as 16-bit whole numbers: a text
// that is none throws platform::text::TextError, for the caller to handle.
bool F_ChkDay(const QString &strYear, const QString &strMonth, const QString &strDay);

} // namespace plenora

namespace plenora {

// The single-box checks of the application entry screens. Each answers true
// for the empty text (whether a box may stay empty is the screen's rule) and
// false for a blank text (spaces only, half- or full-width). Never fails.

// Only the upper-case letters A to Z and the digits 0 to 9 (company-use codes).
bool F_ChkEisu(const QString &strText);
// Only the digits 0 to 9 and "-", in any number and place (telephone boxes).
bool F_ChkTelNo(const QString &strText);
// Only single-byte characters of the legacy encoding (ASCII, half-width kana).
bool F_ChkHankaku(const QString &strText);
// Exactly `lngLength` characters (characters, not bytes; nothing trimmed).
bool F_ChkLength(const QString &strText, qint32 lngLength);
// Half-width digits (leading zeros allowed) read as a 32-bit whole number
// within `lngMin` to `lngMax`, both inclusive; beyond 2147483647 false.
bool F_ChkNumRange(const QString &strText, qint32 lngMin, qint32 lngMax);

// The text cut to at most `intByte` legacy bytes (double-byte characters count
// 2 and are never split, so the result may be one byte shorter). Unchanged when
// it already fits.
QString F_CutByte(const QString &strText, qint16 intByte);
// Full-width "（" and "）" made half-width; nothing else changes.
QString F_ChgKakko(const QString &strText);
// Every half-width "," and every "万" removed (a full-width comma stays).
QString F_DelKanmaMan(const QString &strText);

// What falls into boxes 1 to `intPos` of a row of `intKeta` boxes when the
// amount is written right-aligned, one character a box: the amount without
// "," and "万", divided by `intTani` when that is above 1 (the quotient as a
// decimal of up to 15 significant digits, "15.5"). 12,345 in 7 boxes: position
// 2 gives "", 3 gives "1", 7 gives "12345". An amount that is no whole number
// with a unit above 1 throws platform::text::TextError, for the caller.
QString F_GetKetaMoji(const QString &strKingaku, qint16 intKeta, qint16 intPos, qint16 intTani);

} // namespace plenora
