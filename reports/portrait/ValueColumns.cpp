/*
 * Turns stored projection rows into the value lists of a table and supplies the texts and clean-up
 * around it. readProjection loads the rows, and ColumnSet::row makes one list of each: the period
 * label, then the amounts and rates of the chosen set. In the plain set the first amount comes
 * from DeathBenefit::of, which may adjust the stored sum. Values are found by their
 * ProjectionColumn position, so the query and that enum must change together.
 */
#include "reports/portrait/ValueColumns.h"

#include "reports/texts/SectionKit.h"

#include "platform/db/Recordset.h"
#include "platform/excel/Range.h"
#include "platform/excel/Worksheet.h"
#include "platform/text/Format.h"

#include <QStringList>

namespace plenora::reports {

using namespace Qt::StringLiterals;
using platform::db::Database;
using platform::db::Recordset;
using platform::text::Money;

namespace {

QVariant rate(const QVariant &value)
{
    if (!value.isValid() || value.isNull())
        return {};
    return value.toDouble();
}

// The two notes differ only in their opening term, so a change of wording belongs in both.
const QString kNoteYear =
    u"経過年数とは契約予定日から起算した年数です。各数値は年単位の保険料が全額払い込まれたことを前提とし、"
    u"各保険年度の最後の日を基準に計算しております。また、数値に端数が発生した場合は表示単位未満を切り捨てて"
    u"表示しております。"_s;
const QString kNoteMonth =
    u"経過年月とは契約予定日から起算した年数です。各数値は年単位の保険料が全額払い込まれたことを前提とし、"
    u"各保険年度の最後の日を基準に計算しております。また、数値に端数が発生した場合は表示単位未満を切り捨てて"
    u"表示しております。"_s;

} // namespace

std::vector<Projection> readProjection(Database &work, const QString &toolId, int insured)
{
    std::vector<Projection> rows;
    Recordset rs =
        work.openRecordset(u"SELECT Year, Month, Hokenkingaku, Hokenryoruikei, Mikeikahokenryo, Kabunhokenryo, "
                           u"Haraimodoshikin, Kaiyakujiuketorigaku, Henreiritsu, Sonkingaku, Sonkingakuruikei, "
                           u"Zeikeigenkokaruikei, Jisshitsufutangaku, Jisshitsuhenreiritsu FROM T_SuiiJyoho "
                           u"WHERE Id_Tool = ? AND Id_Hihokensha = ? ORDER BY Year * 100 + Month"_s,
                           {toolId, insured});
    for (; !rs.eof(); rs.moveNext()) {
        Projection p;
        p.year = rs.field(0).toInt();
        p.month = rs.field(1).toInt();
        // The twelve fields after year and month follow the order of ProjectionColumn: field c
        // becomes values[c - 2], so field 4 is PMikeikahokenryo.
        for (int c = 2; c < 14; ++c)
            p.values << rs.field(c);
        rows.push_back(std::move(p));
    }
    return rows;
}

QVariant DeathBenefit::of(const Projection &p) const
{
    // The row must carry its values: a default-made Projection has an empty list, and this index
    // would be out of range.
    const QVariant h = p.values[PHokenkingaku];
    if (!h.isValid() || h.isNull())
        return {};
    const qint64 raw = h.toLongLong();
    switch (kind) {
    case Kind::Plain: return yenValue(raw);
    // With a stored sum of 1000 yen and an i13 of 100 yen, this gives 1900 and the excluded kind
    // below gives 900.
    case Kind::Wv2Cover: return (Money::fromRaw(raw) + i13 * qint64(9)).toDouble();
    case Kind::Wv2Excluded: return (Money::fromRaw(raw) - i13).toDouble();
    // The stored sum holds s once, so s is taken out before the rider's remaining amount is added.
    // With raw 1000, s 100 and y 10, year 3 gives 1000 - 100 + 800 = 1700. Year 8 has only 300
    // left, so the floor of 500 applies and gives 1400. From year 11 on the stored 1000 stands
    // unchanged.
    case Kind::Dr2: {
        if (p.year > y)
            return yenValue(raw);
        // The decreasing rider pays what is left of its term, at least
        // five years' worth of its amount.
        const qint64 left = ((y + 1) - p.year) * s;
        return yenValue(raw - s + (left >= 5 * s ? left : 5 * s));
    }
    }
    return yenValue(raw);
}

QVariantList ColumnSet::row(const Projection &p) const
{
    QVariantList r;
    r << periodLabel(p.year, p.month, monthly);
    const QVariantList &v = p.values;
    if (plain) {
        r << death.of(p) << yenValue(v[PHokenryoruikei]) << yenValue(v[PHaraimodoshikin]) << rate(v[PHenreiritsu]);
        if (tax)
            r << yenValue(v[PSonkingaku]) << yenValue(v[PSonkingakuruikei]) << yenValue(v[PZeikeigenkokaruikei])
              << yenValue(v[PJisshitsufutangaku]) << rate(v[PJisshitsuhenreiritsu]);
    } else {
        QVariant prep;
        // One valid premium is enough for a sum, the other then counting as 0. When neither is
        // valid the cell stays empty. The raw amounts are added first and converted to yen once.
        if (v[PMikeikahokenryo].isValid() || v[PKabunhokenryo].isValid())
            prep = yenValue(v[PMikeikahokenryo].toLongLong() + v[PKabunhokenryo].toLongLong());
        r << yenValue(v[PHokenryoruikei]) << prep << yenValue(v[PHaraimodoshikin]) << yenValue(v[PKaiyakujiuketorigaku])
          << rate(v[PHenreiritsu]);
        if (tax)
            r << yenValue(v[PSonkingaku]) << yenValue(v[PZeikeigenkokaruikei]) << yenValue(v[PJisshitsufutangaku])
              << rate(v[PJisshitsuhenreiritsu]);
    }
    return r;
}

QString periodLabel(int year, int month, bool monthly)
{
    return monthly ? QString::number(year) + u'-' + QString::number(month).rightJustified(2, u'0')
                   : QString::number(year);
}

const QString &valueTableNote(bool monthly) { return monthly ? kNoteMonth : kNoteYear; }

void clearTaxHeadings(platform::excel::Worksheet &sheet, bool plain, int topRow, int lastRow)
{
    // For a plain table with topRow 10 and lastRow 40, the texts of G10:L11 are emptied, while
    // fill and lines go from G10:L40.
    const QString from = (plain ? u"G"_s : u"H"_s) + QString::number(topRow);
    sheet.Range(from + u":L"_s + QString::number(topRow + 1)).ClearContents();
    platform::excel::Range columns = sheet.Range(from + u":L"_s + QString::number(lastRow));
    columns.Interior().setColorIndex(platform::excel::xlColorIndexNone);
    columns.Borders().setLineStyle(platform::excel::xlNone);
}

QString taxRateText(qint64 jikkozeiritsuRaw)
{
    // A raw 3340 becomes 0.334 and reads "33.40%".
    return u"法人税実効税率："_s + platform::text::Format(double(jikkozeiritsuRaw) / 10000.0, u"0.00%"_s);
}

QString deathBenefitHeading(const QString &mainCode, const QString &mainKata)
{
    // An unlisted kata of CI1 gives the same empty text as an unlisted product, so a caller cannot
    // tell the two apart.
    if (mainCode == u"CI1") {
        if (QStringList{u"A"_s, u"B"_s, u"E"_s, u"F"_s}.contains(mainKata))
            return u"死亡給付金"_s;
        if (QStringList{u"C"_s, u"D"_s, u"G"_s, u"H"_s}.contains(mainKata))
            return u"死亡保障額\n(年金一括\n受取時)"_s;
        return {};
    }
    if (mainCode == u"WT2")
        return u"責任準備金\n（死亡時の\nお支払額）"_s;
    return {};
}

} // namespace plenora::reports
