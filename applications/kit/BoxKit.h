#pragma once

#include <QString>

namespace platform::excel {
class Worksheet;
}

// The box-writing rules of the application writers (both programs). A paper
// application form prints every value into named shapes of its template
// sheet: a single field is one shape; a field of n character boxes is the n
// shapes base1 … basen, box 1 leftmost; a choice is a row of mark shapes of
// which the chosen one is marked. Every rule empties its shapes before it
// writes, so the template's sample texts never reach a printed form.
//
// All rules work on one sheet and raise platform::excel::ExcelError when a
// shape is missing or the sheet is protected (and ApplicationError for an
// amount they refuse); the writer's fill step catches that and takes its
// failure path. Writers use these through row tables
// (BoxRows.h); the functions are public for the rules a table cannot hold.
//
//   kit::clearBoxes(sheet, u"txtDI01Type"_s, 8);
//   kit::writeLeftBoxes(sheet, u"txtPolicyholderPostNum0"_s, zip1, 3, kit::LeftFit::Cut);
//   kit::writeRightBoxes(sheet, u"txtPremiumTotal"_s, total, 9, kit::RightFit::Refuse);
//   kit::writeMark(sheet, u"txtRelationship0"_s, 8, box);
namespace plenora::kit {

namespace excel = platform::excel;

// The mark of a chosen box.
inline constexpr char16_t MarkCharacter = u'●';

// The shape names of a field: `base` for one box, base1 … basen for n > 1.
QString boxName(const QString &base, int count, int box);
// The shape of box `box` (1 … count) of a row whose first box is numbered
// `firstBox`: boxName for a row that starts at 1, else base followed by
// firstBox + box - 1 (a row of boxes 4 … 9 of one numbered family, an era
// group without its first member).
QString boxName(const QString &base, int count, int box, int firstBox);

// Sets the text of one shape (the whole text replaced).
void setShapeText(excel::Worksheet &sheet, const QString &name, const QString &text);
// Sets the font size of every character of one shape.
void setShapeFontSize(excel::Worksheet &sheet, const QString &name, double points);

// Empties the field: nothing for n < 1, the shape `base` for n = 1, base1 …
// basen for n > 1.
void clearBoxes(excel::Worksheet &sheet, const QString &base, int count);

// True for a text that is not empty and holds half-width spaces only (a
// writer's "only when not blank" rule takes such a text as empty).
bool isBlankText(const QString &text);

// The whole text into the shape `name` (emptied first).
enum class WholeWhen {
    Always,   // an empty text leaves the shape empty
    NotBlank, // written only when the text, trimmed of spaces, is not empty
};
void writeWhole(excel::Worksheet &sheet, const QString &name, const QString &text, WholeWhen when = WholeWhen::Always);

// Left-to-right boxes: box i receives character i. The policy decides what a
// text of another length does.
enum class LeftFit {
    Cut,    // characters beyond n are dropped; a shorter text leaves boxes empty
    Exact,  // written only when the text has exactly n characters (and is not blank)
    AtMost, // written only when the text has at most n characters and is not
            // blank; a "*" inside it leaves its box empty (left-aligned through PadStar)
};
void writeLeftBoxes(excel::Worksheet &sheet, const QString &base, const QString &text, int count, LeftFit fit,
                    int firstBox = 1);

// The text filled to `count` characters with "*", in front when `starsInFront`,
// else behind. A text of `count` characters or more comes back cut to its
// first `count` characters when `cut` (and `text` itself is cut too), else
// unchanged.
QString PadStar(QString &text, int count, bool starsInFront, bool cut = true);

// Right-aligned boxes: the text is filled in front with "*" to n characters
// and box i receives character i unless that is "*" (a "*" inside the text
// leaves its box empty too), so a short number leaves its leading boxes empty.
enum class RightFit {
    Cut,             // a longer text is cut to its first n characters
    EmptyWhenLonger, // a longer (or blank) text leaves every box empty
    SurplusInBoxOne, // a longer text is shown whole: its first (length - n + 1)
                     // characters together in box 1, one in each box after it
    Refuse,          // a longer text is never written: ApplicationError
                     // AmountTooLong (context: the base name), the boxes left
                     // empty; a blank text leaves every box empty, however long
};
void writeRightBoxes(excel::Worksheet &sheet, const QString &base, const QString &text, int count, RightFit fit);

// What the operator is told of an amount that a paper form cannot hold:
// "<name>「<amount>」は<paper>の<boxes>桁の欄に記入できません。\n<paper>はハンド申込書を使用してください。"
// (合計保険料「1234567890」は代表申込書の9桁の欄に … ). The writers refuse such an
// amount (RightFit::Refuse) rather than print it cut on the paper the customer
// signs; their callers ask first (refusalOf in BoxRows.h) and show this.
QString amountRefusal(const QString &paper, const QString &name, const QString &amount, int boxes);

// Boxes filled from the right: box n the last character, box n-1 the one
// before … box j only when the text has n-j+1 characters or more; box 1 takes
// the first character whenever the text has n or more ("123456" in five boxes:
// 1, 3, 4, 5, 6).
void writeBoxesFromRight(excel::Worksheet &sheet, const QString &base, const QString &text, int count);

// A row of n mark shapes: all emptied, then box `box` marked when it lies in
// 1 … n (0 or any other box marks nothing).
void writeMark(excel::Worksheet &sheet, const QString &base, int count, int box, int firstBox = 1);

// A row of n drawn marks (ovals around the printed choices): every outline
// hidden, then box `box` gets its outline shown and its fill hidden.
void writeOvalMark(excel::Worksheet &sheet, const QString &base, int count, int box);

// A row of n outline marks (outlines printed around the choices of the paper
// form, drawn with outline and fill): the outline and the fill of every member
// hidden, then member `box` (1 … n) gets its outline shown again; its fill
// stays hidden. A row of one is the single shape `base`.
void writeOutlineMark(excel::Worksheet &sheet, const QString &base, int count, int box);

// Shows or hides a picture shape.
void setPictureVisible(excel::Worksheet &sheet, const QString &name, bool visible);

// Renames a shape to its name followed by "_", so that no shape of the sheet
// carries the former name any more (the base dates, once written).
void renameWritten(excel::Worksheet &sheet, const QString &name);

} // namespace plenora::kit
