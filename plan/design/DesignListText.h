#pragma once

#include <QString>

namespace plenora {

// The text helpers of the design storage: the owner id, the masking of
// personal names and the columns of a line of the saved-design list. Byte
// widths count 1 for ASCII and half-width katakana and 2 for every other
// character (the legacy encoding), so that the columns line up in the list's
// fixed-pitch font, where a full-width glyph takes two cells.
namespace design_text {

// The owner id of every stored design: this computer's name
// (SystemIdentity::computerName()).
QString F_GetUserId();

// The text trimmed, then without any half-width or full-width space.
QString F_RemoveSpaces(const QString &text);

// A personal name as it is stored: spaces removed, then every second
// character replaced by "ｘ" (a two-byte character) or "x" (a one-byte one):
// "山田 太郎" is stored as "山ｘ太ｘ". An empty name stays empty.
QString F_MaskName(const QString &name);

// Exactly `width` bytes: cut after the last whole character that fits, then
// padded with `pad` to the width.
QString F_FitWidth(const QString &text, int width, const QString &pad = QStringLiteral(" "));

// Right-aligned in `count` characters: `pad` put in front until the text has
// at least `count` characters, then the first `count` characters.
QString F_PadLeft(const QString &text, int count, const QString &pad = QStringLiteral(" "));

// A date text in the short era form "GEE/MM/DD" (令和 8年7月1日 → "R08/07/01");
// a text that is no date is returned unchanged, an empty one stays empty.
QString eraShortDate(const QString &text);

// The values of one line of the saved-design list, as the listing reads them.
struct ListLine
{
    QString id;         // save name
    QString updateDate; // UPDATEDATE (only its first ten characters are shown)
    bool hasSetPlans = false;
    QString hihoName; // insured's name as stored (masked)
    int sex = 0;      // 1 male, anything else shown as female
    QString birthday;
    QString yearsOld;
    QString calDate;
    QString mainProduct; // row 0's product name, "" without a row 0
    QString haraikomihouhou;
    qint64 total = 0; // premium total of the design and its set plans
};

// The list line of a stored design, eleven columns in the fixed layout of the
// saved-design list.
QString listLine(const ListLine &line);

// Makes the lines of one listing one after the other, each exactly as
// listLine makes it. A listing in the order of the designs' dates repeats
// most columns from one line to the next (the day of the update, the birth
// and calculation dates, the main product, the payment method): a column
// whose text is the one of the line before is copied from that line's
// column, not made again (the dates are not read again). One maker for one
// sequence of lines, on one thread.
//
//   design_text::ListLineMaker maker;
//   for (const ListLine &line : read)
//       lines << maker.make(line);
class ListLineMaker
{
public:
    QString make(const ListLine &line);

    // A column's text of the line before and the column made of it.
    struct Column
    {
        QString text;
        QString made;
        bool valid = false;
    };

private:
    Column m_day;
    Column m_birthday;
    Column m_calDate;
    Column m_mainProduct;
    Column m_payment;
};

} // namespace design_text

} // namespace plenora
