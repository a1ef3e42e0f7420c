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
