#pragma once

#include "applications/kit/BoxKit.h"

#include <QString>
#include <QtGlobal>

#include <functional>
#include <initializer_list>
#include <utility>
#include <vector>

// Writer bodies as tables. A writer lists its shapes as rows, one rule each,
// in the order of writing, and fills a sheet with kit::fill(sheet, rows, bag).
// A row's source reads one property of the writer's data (a product bag, its
// cMkh, a handling report) as text: integer properties as decimal text, so
// marks, pictures and "●" fields read codes the same way whatever the
// property's type ("1", "9"; a text that is no number marks nothing).
//
//   using Bag = CLS_MOUSIKOMIDIHENSYU;
//   static const kit::Rows<Bag> body = {
//       kit::leftBoxes<Bag>(u"txtPolicyholderPostNum0"_s, 3, kit::common(&CLS_MOUSIKOMIHENSYU::keiyakusyayubin1)),
//       kit::mark<Bag>(u"txtRelationship0"_s, 8, kit::common(&CLS_MOUSIKOMIHENSYU::keiyakusyakankei), {{9, 7}}),
//       kit::wholeSmall<Bag>(u"txtRelationshipOtherTx"_s, kit::common(&CLS_MOUSIKOMIHENSYU::keiyakusyakankei2)),
//       kit::amountBoxes<Bag>(u"txtPremiumTotal"_s, 9, kit::field(&Bag::premiumtotal), u"合計保険料"_s),
//       kit::fixedMark<Bag>(u"txtInsuranceSelect"_s, 6, 4),
//   };
//   kit::fill(sheet, body, bag);   // raises ExcelError at the first missing shape
namespace plenora::kit {

// What a row does with its shapes.
enum class Rule {
    Clear,           // empty `count` boxes
    Whole,           // the whole text (WholeWhen in `whole`)
    LeftBoxes,       // left to right (LeftFit in `left`)
    RightBoxes,      // right-aligned through PadStar (RightFit in `right`)
    BoxesFromRight,  // from the right (the handling report's digit boxes)
    Mark,            // "●" in the box of the code (through `codes`)
    OvalMark,        // outline on, fill off, in the box of the code (through `codes`)
    OutlineMark,     // every outline and fill off, the outline of the code's box on
    MarkWhenOne,     // one shape: emptied, "●" when the value is 1
    MarkWhenNotZero, // one shape: emptied, "●" when the value is a number other than 0
    FixedMark,       // box `fixedBox` of `count` always marked
    Picture,         // shown when the value is 1, hidden otherwise
    Outline,         // one drawn shape: outline and fill hidden, the outline shown for the code `fixedBox`
    Rename,          // the shape renamed to its name followed by "_"
    Mapped,          // one shape: the text that `codes` gives for the value
};

// Which box a code marks: the codes 1 … count mark their own box, `extra`
// adds codes that mark another box (9 → 7), `only` (when not empty) replaces
// the identity with an explicit list.
struct CodeMap
{
    std::vector<std::pair<int, int>> extra;
    bool identity = true;
    // The box of `code` in a row of `count`, 0 when it marks none.
    int boxOf(int code, int count) const;
};

// Text in, text out (the handling report's FATCA code: "3" → "4").
using TextMap = std::vector<std::pair<QString, QString>>;

template <class Data>
using Source = std::function<QString(const Data &)>;

template <class Data>
struct Row
{
    Rule rule = Rule::Clear;
    QString shape;
    int count = 1;
    Source<Data> source;
    WholeWhen whole = WholeWhen::Always;
    LeftFit left = LeftFit::Cut;
    RightFit right = RightFit::Cut;
    CodeMap codes;
    TextMap texts;
    int fixedBox = 0;
    // The number of the row's first shape (LeftBoxes and Mark rows): boxes
    // 4 … 9 of a split code row, an era group that starts at its member 2.
    int firstBox = 1;
    // Font size set after the write (0: left as the template has it), and
    // whether only after a non-blank text.
    double fontSize = 0;
    bool fontOnlyWhenWritten = false;
    // The amount as the operator knows it ("合計保険料"), for the refusal of a
    // RightFit::Refuse row (amountBoxes).
    QString amountName;
};

template <class Data>
using Rows = std::vector<Row<Data>>;

// --- sources ---------------------------------------------------------------

// A text or integer property of the writer's data.
template <class Data>
Source<Data> field(QString (Data::*getter)() const)
{
    return [getter](const Data &data) { return (data.*getter)(); };
}
template <class Data>
Source<Data> field(qint16 (Data::*getter)() const)
{
    return [getter](const Data &data) { return QString::number((data.*getter)()); };
}
// A property of the bag's common data cMkh() (any product bag).
template <class Record>
auto common(QString (Record::*getter)() const)
{
    return [getter](const auto &bag) { return (bag.cMkh().*getter)(); };
}
template <class Record>
auto common(qint16 (Record::*getter)() const)
{
    return [getter](const auto &bag) { return QString::number((bag.cMkh().*getter)()); };
}
// A value read at the moment of writing (the coverage screen's credit-card box).
template <class Data>
Source<Data> value(std::function<QString()> read)
{
    return [read = std::move(read)](const Data &) { return read(); };
}

// --- rows ------------------------------------------------------------------

template <class Data>
Row<Data> clear(const QString &shape, int count = 1)
{
    Row<Data> row;
    row.rule = Rule::Clear;
    row.shape = shape;
    row.count = count;
    return row;
}
template <class Data>
Row<Data> whole(const QString &shape, Source<Data> source, WholeWhen when = WholeWhen::Always)
{
    Row<Data> row;
    row.rule = Rule::Whole;
    row.shape = shape;
    row.source = std::move(source);
    row.whole = when;
    return row;
}
// The whole text at font size 7 (small relationship texts): after every write,
// or with `onlyWhenWritten` only after a non-blank one.
template <class Data>
Row<Data> wholeSmall(const QString &shape, Source<Data> source, bool onlyWhenWritten = false,
                     WholeWhen when = WholeWhen::Always)
{
    Row<Data> row = whole<Data>(shape, std::move(source), when);
    row.fontSize = 7;
    row.fontOnlyWhenWritten = onlyWhenWritten;
    return row;
}
template <class Data>
Row<Data> leftBoxes(const QString &base, int count, Source<Data> source, LeftFit fit = LeftFit::Cut)
{
    Row<Data> row;
    row.rule = Rule::LeftBoxes;
    row.shape = base;
    row.count = count;
    row.source = std::move(source);
    row.left = fit;
    return row;
}
template <class Data>
Row<Data> rightBoxes(const QString &base, int count, Source<Data> source, RightFit fit = RightFit::Cut)
{
    Row<Data> row;
    row.rule = Rule::RightBoxes;
    row.shape = base;
    row.count = count;
    row.source = std::move(source);
    row.right = fit;
    return row;
}
// An amount in right-aligned digit boxes that is refused, never cut, when it
// has more digits than boxes (RightFit::Refuse); `name` names it in the
// refusal (refusalOf).
template <class Data>
Row<Data> amountBoxes(const QString &base, int count, Source<Data> source, const QString &name)
{
    Row<Data> row = rightBoxes<Data>(base, count, std::move(source), RightFit::Refuse);
    row.amountName = name;
    return row;
}
template <class Data>
Row<Data> boxesFromRight(const QString &base, int count, Source<Data> source)
{
    Row<Data> row;
    row.rule = Rule::BoxesFromRight;
    row.shape = base;
    row.count = count;
    row.source = std::move(source);
    return row;
}
template <class Data>
Row<Data> mark(const QString &base, int count, Source<Data> source, std::vector<std::pair<int, int>> extra = {})
{
    Row<Data> row;
    row.rule = Rule::Mark;
    row.shape = base;
    row.count = count;
    row.source = std::move(source);
    row.codes.extra = std::move(extra);
    return row;
}
template <class Data>
Row<Data> ovalMark(const QString &base, int count, Source<Data> source, std::vector<std::pair<int, int>> extra = {})
{
    Row<Data> row = mark<Data>(base, count, std::move(source), std::move(extra));
    row.rule = Rule::OvalMark;
    return row;
}
template <class Data>
Row<Data> outlineMark(const QString &base, int count, Source<Data> source, std::vector<std::pair<int, int>> extra = {})
{
    Row<Data> row = mark<Data>(base, count, std::move(source), std::move(extra));
    row.rule = Rule::OutlineMark;
    return row;
}
// A mark row whose codes are given only by `map` (code → box).
template <class Data>
Row<Data> mappedMark(const QString &base, int count, Source<Data> source, std::vector<std::pair<int, int>> map,
                     bool oval = false)
{
    Row<Data> row = mark<Data>(base, count, std::move(source), std::move(map));
    row.codes.identity = false;
    row.rule = oval ? Rule::OvalMark : Rule::Mark;
    return row;
}
// The same row starting at box `firstBox` of its numbered family.
template <class Data>
Row<Data> from(int firstBox, Row<Data> row)
{
    row.firstBox = firstBox;
    return row;
}
template <class Data>
Row<Data> markWhenOne(const QString &shape, Source<Data> source)
{
    Row<Data> row;
    row.rule = Rule::MarkWhenOne;
    row.shape = shape;
    row.source = std::move(source);
    return row;
}
template <class Data>
Row<Data> markWhenNotZero(const QString &shape, Source<Data> source)
{
    Row<Data> row = markWhenOne<Data>(shape, std::move(source));
    row.rule = Rule::MarkWhenNotZero;
    return row;
}
template <class Data>
Row<Data> fixedMark(const QString &base, int count, int box)
{
    Row<Data> row;
    row.rule = Rule::FixedMark;
    row.shape = base;
    row.count = count;
    row.fixedBox = box;
    return row;
}
template <class Data>
Row<Data> picture(const QString &shape, Source<Data> source)
{
    Row<Data> row;
    row.rule = Rule::Picture;
    row.shape = shape;
    row.source = std::move(source);
    return row;
}
// A drawn mark: the outline of `shape` is the mark of the code `code` (the
// form's printed choice circled); any other value leaves it without outline
// and fill.
template <class Data>
Row<Data> outline(const QString &shape, Source<Data> source, int code)
{
    Row<Data> row;
    row.rule = Rule::Outline;
    row.shape = shape;
    row.source = std::move(source);
    row.fixedBox = code;
    return row;
}
// A drawn ring around a printed word (the main contract's 終身): the
// outline of the value 1.
template <class Data>
Row<Data> ring(const QString &shape, Source<Data> source)
{
    return outline<Data>(shape, std::move(source), 1);
}
template <class Data>
Row<Data> rename(const QString &shape)
{
    Row<Data> row;
    row.rule = Rule::Rename;
    row.shape = shape;
    return row;
}
// One shape receiving the text that `texts` gives for the value (exact
// comparison); a value not in the list empties it.
template <class Data>
Row<Data> mapped(const QString &shape, Source<Data> source, TextMap texts)
{
    Row<Data> row;
    row.rule = Rule::Mapped;
    row.shape = shape;
    row.source = std::move(source);
    row.texts = std::move(texts);
    return row;
}

// --- filling ---------------------------------------------------------------

// Writes one row whose value has been read (the part of fill that is not a template).
struct RowSpec
{
    Rule rule;
    const QString &shape;
    int count;
    WholeWhen whole;
    LeftFit left;
    RightFit right;
    const CodeMap &codes;
    const TextMap &texts;
    int fixedBox;
    double fontSize;
    bool fontOnlyWhenWritten;
    int firstBox = 1;
};
void writeRow(excel::Worksheet &sheet, const RowSpec &spec, const QString &value);

// Writes every row in order on `sheet`. Raises ExcelError at the first shape
// that is missing (the rows before it stay written).
template <class Data>
void fill(excel::Worksheet &sheet, const Rows<Data> &rows, const Data &data)
{
    for (const Row<Data> &row : rows) {
        const QString value = row.source ? row.source(data) : QString();
        writeRow(sheet,
                 RowSpec{row.rule, row.shape, row.count, row.whole, row.left, row.right, row.codes, row.texts,
                         row.fixedBox, row.fontSize, row.fontOnlyWhenWritten, row.firstBox},
                 value);
    }
}

// The refusal (amountRefusal on `paper`) of the first amount row of `rows`
// whose text is longer than its boxes (a blank one is no amount); empty when
// every amount fits. A writer's caller asks it before the run, the rows
// themselves refuse in it.
template <class Data>
QString refusalOf(const Rows<Data> &rows, const Data &data, const QString &paper)
{
    for (const Row<Data> &row : rows) {
        if (row.rule != Rule::RightBoxes || row.right != RightFit::Refuse || !row.source)
            continue;
        const QString amount = row.source(data);
        if (amount.size() > row.count && !isBlankText(amount))
            return amountRefusal(paper, row.amountName, amount, row.count);
    }
    return {};
}

} // namespace plenora::kit
