/*
 * Writes values into the named shapes of an Excel sheet: whole texts, one character per box,
 * marks, outlines and picture visibility. writeRow is the entry for table-driven forms; it picks a
 * writer by the row's rule, and the writers address their shapes through boxName. The text writers
 * empty their boxes before filling them, so a value that is missing or does not fit leaves blanks
 * rather than the template's text. Boxes are counted from 1, and box 0 means that nothing is
 * marked. Renaming changes the name a shape is found by, so a rename row has to follow the rows
 * that write to that shape.
 */
#include "applications/kit/BoxKit.h"
#include "applications/kit/BoxRows.h"

#include "applications/common/ApplicationError.h"

#include "platform/excel/Shape.h"
#include "platform/excel/Worksheet.h"

namespace plenora::kit {

// A lone box carries the bare base name; in a row the number is appended to it. Base
// "txtPolicyholderPostNum0" with 3 boxes gives "txtPolicyholderPostNum01" to
// "txtPolicyholderPostNum03".
QString boxName(const QString &base, int count, int box) { return count == 1 ? base : base + QString::number(box); }

QString boxName(const QString &base, int count, int box, int firstBox)
{
    // With another first number even a lone box is numbered. For firstBox 4, box 2 is the shape
    // ending in 5, as 4 + 2 - 1 = 5.
    return firstBox == 1 ? boxName(base, count, box) : base + QString::number(firstBox + box - 1);
}

void setShapeText(excel::Worksheet &sheet, const QString &name, const QString &text)
{
    sheet.Shapes(name).TextFrame().Characters().setText(text);
}

void setShapeFontSize(excel::Worksheet &sheet, const QString &name, double points)
{
    sheet.Shapes(name).TextFrame().Characters().Font().setSize(points);
}

// A count of zero or less touches no shape.
void clearBoxes(excel::Worksheet &sheet, const QString &base, int count)
{
    for (int box = 1; box <= count; ++box)
        setShapeText(sheet, boxName(base, count, box), QString());
}

namespace {

// Same as the public clearBoxes, for rows whose shape numbers do not start at 1.
void clearBoxes(excel::Worksheet &sheet, const QString &base, int count, int firstBox)
{
    for (int box = 1; box <= count; ++box)
        setShapeText(sheet, boxName(base, count, box, firstBox), QString());
}

} // namespace

// Only the ordinary space counts as blank, so a text of full-width spaces is not blank. An empty
// text is.
bool isBlankText(const QString &text)
{
    for (const QChar c : text) {
        if (c != u' ')
            return false;
    }
    return true;
}

void writeWhole(excel::Worksheet &sheet, const QString &name, const QString &text, WholeWhen when)
{
    // Emptied before the checks, so that each way out below leaves no earlier text behind. Unless
    // the rule is NotBlank, a text of spaces is written as it stands.
    setShapeText(sheet, name, QString());
    if (when == WholeWhen::NotBlank && isBlankText(text))
        return;
    if (!text.isEmpty())
        setShapeText(sheet, name, text);
}

namespace {

// The common start of a box row: nothing for n < 1; one box takes the whole
// text as a single field does; more boxes are emptied and the caller writes
// them (true).
bool startBoxRow(excel::Worksheet &sheet, const QString &base, const QString &text, int count, int firstBox = 1)
{
    // A false result tells the caller that nothing is left to do, not that something failed.
    if (count < 1)
        return false;
    // The whole text goes into the one shape here, so the caller's length rules are not reached. A
    // lone box with another first number is treated as a row instead, because its name carries a
    // number.
    if (count == 1 && firstBox == 1) {
        writeWhole(sheet, base, text);
        return false;
    }
    clearBoxes(sheet, base, count, firstBox);
    return true;
}

} // namespace

void writeLeftBoxes(excel::Worksheet &sheet, const QString &base, const QString &text, int count, LeftFit fit,
                    int firstBox)
{
    // Handled before startBoxRow, which would put a text of any length into the single box.
    if (count == 1 && firstBox == 1 && fit != LeftFit::Cut) {
        // A single box under a length rule takes one character or nothing.
        setShapeText(sheet, base, QString());
        if (text.size() == 1 && !isBlankText(text) && !(fit == LeftFit::AtMost && text == u"*"))
            setShapeText(sheet, base, text);
        return;
    }
    if (!startBoxRow(sheet, base, text, count, firstBox))
        return;
    // Exact takes a text only if it fills the row: "123" suits three boxes, while "12" leaves all
    // three empty.
    if (fit == LeftFit::Exact && (text.size() != count || isBlankText(text)))
        return;
    if (fit == LeftFit::AtMost && (text.size() > count || isBlankText(text)))
        return;
    // Bounded by both lengths. With three boxes "12" leaves the third empty, and under Cut "1234"
    // loses its last character.
    const int filled = int(std::min<qsizetype>(count, text.size()));
    for (int box = 1; box <= filled; ++box) {
        const QChar c = text.at(box - 1);
        // Under AtMost a star holds a place without being printed: "1*3" fills boxes 1 and 3 and
        // leaves box 2 empty.
        if (fit == LeftFit::AtMost && c == u'*')
            continue;
        setShapeText(sheet, boxName(base, count, box, firstBox), QString(c));
    }
}

// Fills a text up to count with stars, in front or behind: "12" for four places becomes "**12" or
// "12**". The argument itself changes only when cut is set and the text is at least count long;
// padding returns a new string. Without cut a longer text comes back at full length, so callers
// have to limit their own loops.
QString PadStar(QString &text, int count, bool starsInFront, bool cut)
{
    if (text.size() >= count) {
        if (cut)
            text = text.left(count);
        return text;
    }
    const QString stars(count - text.size(), u'*');
    return starsInFront ? stars + text : text + stars;
}

// Writes a text flush right, so that the last character of a short one stands in the last box. The
// fit rule decides what happens to a text with more characters than boxes.
void writeRightBoxes(excel::Worksheet &sheet, const QString &base, const QString &text, int count, RightFit fit)
{
    if (!startBoxRow(sheet, base, text, count))
        return;
    if (fit == RightFit::EmptyWhenLonger && (text.size() > count || isBlankText(text)))
        return;
    // Tested before the length, so that a long run of spaces counts as no amount and does not
    // raise the error below. When that error is thrown, the boxes have already been emptied.
    if (fit == RightFit::Refuse && isBlankText(text))
        return;
    // The amount itself stays out of the error: what() reaches the log.
    if (fit == RightFit::Refuse && text.size() > count)
        throw ApplicationError(ApplicationError::Code::AmountTooLong,
                               QStringLiteral("amount longer than its boxes: %1 has %2 boxes for %3 characters")
                                   .arg(base)
                                   .arg(count)
                                   .arg(text.size()));
    // The first box takes the surplus together with its own character, and the others take one
    // each. For "12345" in three boxes the surplus is 2: box 1 gets "123", box 2 "4" and box 3
    // "5".
    if (fit == RightFit::SurplusInBoxOne && count > 1 && text.size() > count) {
        const qsizetype surplus = text.size() - count;
        setShapeText(sheet, boxName(base, count, 1), text.left(surplus + 1));
        for (int box = 2; box <= count; ++box)
            setShapeText(sheet, boxName(base, count, box), text.mid(surplus + box - 1, 1));
        return;
    }
    // A copy, because PadStar may shorten the string it is given.
    QString value = text;
    const QString padded = PadStar(value, count, true, fit == RightFit::Cut);
    // The padding stars are skipped, which leaves the leading boxes empty: "123" in five boxes
    // becomes "**123" and fills boxes 3 to 5.
    for (int box = 1; box <= count && box <= padded.size(); ++box) {
        const QChar c = padded.at(box - 1);
        if (c != u'*')
            setShapeText(sheet, boxName(base, count, box), QString(c));
    }
}

QString amountRefusal(const QString &paper, const QString &name, const QString &amount, int boxes)
{
    // The three texts are inserted in one call, so a percent sign with a digit inside one of them
    // is not replaced by another of the three. Unlike the error in writeRightBoxes, this message
    // does contain the amount.
    return QStringLiteral("%1「%2」は%3の%4桁の欄に記入できません。\n%3はハンド申込書を使用してください。")
        .arg(name, amount, paper)
        .arg(boxes);
}

void writeBoxesFromRight(excel::Worksheet &sheet, const QString &base, const QString &text, int count)
{
    clearBoxes(sheet, base, count);
    const qsizetype length = text.size();
    // Fills from the last box towards the second and skips boxes the text does not reach. For "12"
    // in four boxes, box 4 gets "2" and box 3 gets "1".
    for (int box = count; box >= 2; --box) {
        // Box j holds the (count - j + 1)-th character from the end.
        const qsizetype fromEnd = count - box + 1;
        if (length >= fromEnd)
            setShapeText(sheet, boxName(base, count, box), QString(text.at(length - fromEnd)));
    }
    if (count >= 1 && length >= count)
        setShapeText(sheet, boxName(base, count, 1), QString(text.at(0)));
}

void writeMark(excel::Worksheet &sheet, const QString &base, int count, int box, int firstBox)
{
    clearBoxes(sheet, base, count, firstBox);
    // A box outside the row, 0 above all, leaves the row without a mark. The box is a position in
    // the row, not the number in the shape's name: with firstBox 4, position 2 is the shape ending
    // in 5.
    if (box >= 1 && box <= count)
        setShapeText(sheet, boxName(base, count, box, firstBox), QString(MarkCharacter));
}

void writeOvalMark(excel::Worksheet &sheet, const QString &base, int count, int box)
{
    // Only the lines are hidden here; the fill of the ovals not chosen stays as the template has
    // it.
    for (int i = 1; i <= count; ++i)
        sheet.Shapes(boxName(base, count, i)).Line().setVisible(false);
    if (box >= 1 && box <= count) {
        excel::Shape shape = sheet.Shapes(boxName(base, count, box));
        shape.Line().setVisible(true);
        // Without its fill the oval shows the printed choice it surrounds.
        shape.Fill().setVisible(false);
    }
}

// Differs from writeOvalMark in removing the fill from the whole row, chosen or not. A box of 0
// therefore leaves neither line nor fill on any of them.
void writeOutlineMark(excel::Worksheet &sheet, const QString &base, int count, int box)
{
    for (int i = 1; i <= count; ++i) {
        excel::Shape shape = sheet.Shapes(boxName(base, count, i));
        shape.Line().setVisible(false);
        shape.Fill().setVisible(false);
    }
    if (box >= 1 && box <= count)
        sheet.Shapes(boxName(base, count, box)).Line().setVisible(true);
}

void setPictureVisible(excel::Worksheet &sheet, const QString &name, bool visible)
{
    sheet.Shapes(name).setVisible(visible);
}

void renameWritten(excel::Worksheet &sheet, const QString &name)
{
    excel::Shape shape = sheet.Shapes(name);
    // "txtkeisankijunbi1" becomes "txtkeisankijunbi1_", after which the old name no longer leads
    // to this shape.
    shape.setName(shape.Name() + u'_');
}

// --- rows ------------------------------------------------------------------

int CodeMap::boxOf(int code, int count) const
{
    // The extra pairs are searched before the plain rule, and the first match wins. With the pair
    // {9, 7} and eight boxes, code 9 lands on box 7. The box is returned without a range check,
    // which is left to the mark writers.
    for (const auto &[from, box] : extra) {
        if (from == code)
            return box;
    }
    if (identity && code >= 1 && code <= count)
        return code;
    // Zero is outside every row, so an unknown code clears the boxes and marks none.
    return 0;
}

namespace {

// A code read from its text; nullopt for a text that is no whole number.
std::optional<int> codeOf(const QString &value)
{
    bool ok = false;
    // Spaces around the number are ignored, so " 3 " reads as 3, while an empty text or "1.5"
    // gives no code.
    const int code = value.trimmed().toInt(&ok);
    return ok ? std::optional<int>(code) : std::nullopt;
}

} // namespace

// Carries out one table row. The value is ignored by the rules Clear, FixedMark and Rename, which
// work from the row alone.
void writeRow(excel::Worksheet &sheet, const RowSpec &spec, const QString &value)
{
    switch (spec.rule) {
    case Rule::Clear: clearBoxes(sheet, spec.shape, spec.count); return;
    case Rule::Whole:
        writeWhole(sheet, spec.shape, value, spec.whole);
        if (spec.fontSize > 0) {
            // Repeats the condition under which writeWhole writes, and has to change along with
            // it. With fontOnlyWhenWritten set, a shape left empty keeps its font size.
            const bool written = !value.isEmpty() && !(spec.whole == WholeWhen::NotBlank && isBlankText(value));
            if (written || !spec.fontOnlyWhenWritten)
                setShapeFontSize(sheet, spec.shape, spec.fontSize);
        }
        return;
    case Rule::LeftBoxes: writeLeftBoxes(sheet, spec.shape, value, spec.count, spec.left, spec.firstBox); return;
    case Rule::RightBoxes: writeRightBoxes(sheet, spec.shape, value, spec.count, spec.right); return;
    case Rule::BoxesFromRight: writeBoxesFromRight(sheet, spec.shape, value, spec.count); return;
    case Rule::Mark:
    case Rule::OvalMark:
    case Rule::OutlineMark: {
        const std::optional<int> code = codeOf(value);
        // A value that is no number becomes box 0, so the row is still cleared and only the mark
        // is left out.
        const int box = code ? spec.codes.boxOf(*code, spec.count) : 0;
        if (spec.rule == Rule::Mark)
            writeMark(sheet, spec.shape, spec.count, box, spec.firstBox);
        else if (spec.rule == Rule::OvalMark)
            writeOvalMark(sheet, spec.shape, spec.count, box);
        else
            writeOutlineMark(sheet, spec.shape, spec.count, box);
        return;
    }
    case Rule::MarkWhenOne:
    case Rule::MarkWhenNotZero: {
        const std::optional<int> code = codeOf(value);
        // An unreadable value is never marked, not even under MarkWhenNotZero. A "2" is marked by
        // that rule but not by MarkWhenOne.
        const bool marked = code && (spec.rule == Rule::MarkWhenOne ? *code == 1 : *code != 0);
        setShapeText(sheet, spec.shape, QString());
        if (marked)
            setShapeText(sheet, spec.shape, QString(MarkCharacter));
        return;
    }
    case Rule::FixedMark: writeMark(sheet, spec.shape, spec.count, spec.fixedBox); return;
    // An empty optional never equals 1, so an empty or unreadable value hides the picture.
    case Rule::Picture: setPictureVisible(sheet, spec.shape, codeOf(value) == 1); return;
    case Rule::Outline: {
        excel::Shape shape = sheet.Shapes(spec.shape);
        shape.Line().setVisible(false);
        shape.Fill().setVisible(false);
        // The line appears only when the value reads as the row's own code; an empty value matches
        // no code at all.
        if (codeOf(value) == spec.fixedBox)
            shape.Line().setVisible(true);
        return;
    }
    case Rule::Rename: renameWritten(sheet, spec.shape); return;
    case Rule::Mapped: {
        QString text;
        // The comparison is exact, spaces included, and the first matching pair wins. A value with
        // no pair empties the shape.
        for (const auto &[from, to] : spec.texts) {
            if (from == value) {
                text = to;
                break;
            }
        }
        setShapeText(sheet, spec.shape, text);
        return;
    }
    }
}

} // namespace plenora::kit
