// The individual illustration (個別設計書) of a unit-linked design: one sheet
// per insured with the lines, notes, intention items and the projection
// under every return the design shows.

#include "dormant/toshisei/CLS_CHOHYO_TOSHISEI.h"

#include "dormant/toshisei/ToshiseiSheets.h"

#include "platform/db/Recordset.h"
#include "platform/excel/Application.h"
#include "platform/excel/CellAddress.h"
#include "platform/excel/Range.h"
#include "platform/excel/PageSetup.h"
#include "platform/excel/Worksheet.h"
#include "platform/ui/Seams.h"
#include "reports/texts/ReportError.h"
#include "reports/texts/SectionKit.h"

#include <algorithm>
#include <array>

namespace plenora {

using platform::db::Database;
using platform::db::Recordset;
using platform::excel::Application;
using platform::excel::Worksheet;
using reports::EraForm;
using reports::RowTable;

namespace {

// The projection queries carry five return columns, 01 to 05, and the sheet has one column for
// each, columns 4 to 8.
constexpr int kReturns = 5;
// Page geometry of the layout "ALL": page 1 shows 25 years from row 27 with
// its foot in row 58; every further page is 57 rows long and shows 42 years.
constexpr int kFirstPageYears = 25;
constexpr int kPageYears = 42;
constexpr int kPageRows = 57;

// The LEFT JOIN keeps lines that have no T_Ikokakunin row; their flags are NULL and SUM skips
// them. Without a GROUP BY the statement gives one row even for an insured without lines, with
// NULL in all nine sums.
const QString SelectIntention = QStringLiteral(
    "SELECT SUM(Flag01), SUM(Flag02), SUM(Flag03), SUM(Flag04), SUM(Flag05), SUM(Flag06), SUM(Flag07), SUM(Flag08), "
    "SUM(Flag09) FROM T_SekkeiJyoho LEFT JOIN T_Ikokakunin ON T_Ikokakunin.ShohinCode = T_SekkeiJyoho.Hoken_ShohinCode "
    "AND T_Ikokakunin.KataCode = T_SekkeiJyoho.Hoken_KataCode WHERE Id_Tool = ? AND Id_Hihokensha = ?");
// The fields are read by position, so a new column belongs at the end. The order by Id_Shohin also
// decides which line comes first, and the first line alone sets the table period and the count of
// returns.
const QString SelectLines = QStringLiteral(
    "SELECT Hoken_ShohinCode, Hoken_ShohinMeisho, Hoken_KataCode, Hoken_KataMeisho, Hoken_Hokenkikan_Hyoji, "
    "Hoken_Hokenkikan_Year, Hoken_Haraikomikikan_Hyoji, Hoken_Hokenkingaku, Hoken_Hokenryo, Hoken_KogakuwaribikiFlag, "
    "Hoken_YuryotaiFlag, UnyoriritsuCount FROM T_SekkeiJyoho WHERE Id_Tool = ? AND Id_Hihokensha = ? ORDER BY Id_Shohin");
// Both ends of the validity period count, so the same date is bound twice.
const QString SelectNotes = QStringLiteral(
    "SELECT Mongon1, Mongon2 FROM T_Mongon WHERE KataCode = ? AND Category = ? AND Date_From <= ? AND Date_To >= ? "
    "ORDER BY HyojiJyun");
const QString SelectYuryotaiName =
    QStringLiteral("SELECT Yuryotai_Seishikimeisho FROM T_YURYOTAI WHERE Yuryotai_Code = ?");
const QString SelectYuryotaiNotes = QStringLiteral(
    "SELECT Mongon1, Mongon2 FROM T_YuryotaiMongon WHERE ID = ? AND Category = 'Sekkeisho' ORDER BY HyojiJyun");
const QString SelectFirstYear = QStringLiteral(
    "SELECT Unyoritsu01, Unyoritsu02, Unyoritsu03, Unyoritsu04, Unyoritsu05 FROM T_SuiiJyohoT WHERE Id_Tool = ? "
    "AND Id_Hihokensha = ? AND Year = 1");
// projectionBlock reads these by position: 0 the year, 1 the cumulative premium, 2 to 6 the five
// returns, 7 the unexpired premium. SelectOnePage spells out the same order, because it must
// qualify Year, and has to change along with this list.
const QString ProjectionFields =
    QStringLiteral("Year, Hokenryoruikei, Haraimodoshikin01, Haraimodoshikin02, Haraimodoshikin03, Haraimodoshikin04, "
                   "Haraimodoshikin05, Mikeikahokenryo");
const QString SelectPage = QStringLiteral("SELECT ") + ProjectionFields
                           + QStringLiteral(" FROM T_SuiiJyohoT WHERE Id_Tool = ? AND Id_Hihokensha = ? AND "
                                            "Year BETWEEN ? AND ? ORDER BY Year");
// T_Hyojinen picks and orders the years shown for one period; the inner join drops a picked year
// that the projection lacks. The period is the first parameter here, ahead of the tool and the
// insured.
const QString SelectOnePage =
    QStringLiteral("SELECT T_SuiiJyohoT.Year, Hokenryoruikei, Haraimodoshikin01, Haraimodoshikin02, Haraimodoshikin03, "
                   "Haraimodoshikin04, Haraimodoshikin05, Mikeikahokenryo FROM T_SuiiJyohoT INNER JOIN T_Hyojinen ON "
                   "T_Hyojinen.Year = T_SuiiJyohoT.Year WHERE T_Hyojinen.Type = 25 AND T_Hyojinen.Hokenkikan = ? AND "
                   "T_SuiiJyohoT.Id_Tool = ? AND T_SuiiJyohoT.Id_Hihokensha = ? ORDER BY T_Hyojinen.Row");

// A birth date counts as given unless it is empty, one blank or "0".
bool given(const QVariant &value)
{
    if (value.isNull())
        return false;
    const QString text = value.toString();
    return !(text.isEmpty() || text == QStringLiteral(" ") || text == QStringLiteral("0"));
}

QVariant yen(const QVariant &stored) { return reports::yenValue(stored); }

// The projection rows of one block: the policy year, the cumulative premium,
// the value of every return shown in 万円 (a blank for the others) and the
// unexpired premium when premiums were paid in advance.
RowTable projectionBlock(Recordset &rows, int returnCount, bool advance)
{
    // Year, premium and five return cells make seven columns; an advance payment adds the eighth.
    // Returns beyond the count still take a cell, so the unexpired premium keeps its place: with
    // three returns, cells 6 and 7 hold a blank.
    RowTable table(advance ? 8 : 7);
    // The loop runs the caller's recordset to its end, so a caller must test for an empty result
    // before the call, not after it.
    for (; !rows.eof(); rows.moveNext()) {
        QVariantList row = {rows.field(0).toString(), yen(rows.field(1))};
        for (int n = 1; n <= kReturns; ++n)
            row.append(n <= returnCount ? QVariant(toshisei::manYen(rows.field(1 + n)))
                                        : QVariant(QStringLiteral(" ")));
        if (advance)
            row.append(yen(rows.field(7)));
        table.addRow(row);
    }
    return table;
}

struct Block
{
    int start; // first table row s
    int last;  // the page's last row r
};

// A column the table leaves empty loses its caption fill and its lines, from the
// caption rows above the table (s − 3) to the table's last row.
void clearColumns(Worksheet &sheet, int s, int last, int firstColumn, int lastColumn)
{
    platform::excel::Range columns =
        sheet.Range(platform::excel::formatAddress({s - 3, firstColumn, last, lastColumn}));
    columns.Interior().setColorIndex(platform::excel::xlColorIndexNone);
    columns.Borders().setLineStyle(platform::excel::xlNone);
}

// The table starts in column 2 with the year and the premium, so return n stands in column n + 3.
// The borders have to be drawn last, since a later clearing would wipe them again.
void writeHeadings(Worksheet &sheet, int s, int last, const std::array<QVariant, kReturns> &returns, int returnCount,
                   bool advance)
{
    for (int n = 1; n <= kReturns && n <= returnCount; ++n) {
        sheet.Cells(s - 2, n + 3).setValue(toshisei::returnText(returns[size_t(n - 1)]) + QStringLiteral("％の場合"));
        sheet.Cells(s - 1, n + 3).setValue(QStringLiteral("（約万円）"));
    }
    if (returnCount < kReturns) {
        // The heading over the return columns spans only the columns shown, so that it
        // stays on one line over them and stands over no emptied column.
        sheet.Range(platform::excel::formatAddress({s - 3, 4, s - 3, kReturns + 3})).UnMerge();
        // With three returns this clears columns 7 and 8; a count of zero or less clears 4 to 8.
        clearColumns(sheet, s, last, std::max(returnCount, 0) + 4, kReturns + 3);
        // One column needs no merge, and with none the address would run backwards from column 4
        // to 3.
        if (returnCount > 1)
            sheet.Range(platform::excel::formatAddress({s - 3, 4, s - 3, returnCount + 3})).Merge();
    }
    if (advance) {
        sheet.Cells(s - 3, 10).setValue(QStringLiteral("未経過\n保険料"));
        sheet.Cells(s - 1, 10).setValue(QStringLiteral("（円）"));
    } else {
        clearColumns(sheet, s, last, 9, 10);
    }
    // An emptied column takes the line it shares with its neighbour: the columns shown
    // beside it get their edge back.
    const auto edge = [&](int column, platform::excel::BordersIndex side) {
        platform::excel::Border line =
            sheet.Range(platform::excel::formatAddress({s - 3, column, last, column})).Borders(side);
        line.setLineStyle(platform::excel::xlContinuous);
        line.setWeight(platform::excel::xlThin);
    };
    // The last column kept is returnCount + 3: column 6 for three returns, column 3, the premium,
    // for none. With five returns and no advance payment it is column 8, beside the cleared column
    // 9.
    if (returnCount < kReturns || !advance)
        edge(std::max(returnCount, 0) + 3, platform::excel::xlEdgeRight);
    // Column 9 stays only with an advance payment, and its left line is gone only if column 8 was
    // cleared.
    if (returnCount < kReturns && advance)
        edge(9, platform::excel::xlEdgeLeft);
}

} // namespace

// Hands writeInsuredSheets a callback that fills one insured's sheet and returns its result. The
// callback gives the sheet name, or nullopt when a database cannot be had or the one-page query
// finds nothing; a missing year 1 or a bad note group throws a ReportError. It captures locals by
// reference, so it must not be kept beyond this call.
bool CLS_CHOHYO_TOSHISEI::ZOVFunc_TransSekkeishoKobetsusekkeishoT(
    Application &objExcel, const QString &strToolId, const QString &strVersion, const QString &strBobunbango,
    const QString &strSaveFileName, const QString &strSheetPassword, const QString &strNensuType,
    const QString & /*strHyojiType*/, bool /*bTaxHyoji*/, const QString &strSosasha)
{
    const QString footer = reports::identificationLine(strVersion, strBobunbango, strSosasha);

    // The table period and the count of returns carry over to an insured
    // whose design has no product line.
    int tablePeriod = 0;
    // Zero until a product line has been read; writeHeadings then clears all five return columns.
    int returnCount = 0;
    toshisei::InsuredSheetRun run{QStringLiteral("投資設計書_個別設計書.xlt"), QStringLiteral("個別設計書"), {}, {}};
    run.fill = [&](Database &work, const Recordset &insured, Worksheet &sheet) -> std::optional<QString> {
        const qint32 id = insured.field(QStringLiteral("Id_Hihokensha")).toInt();
        const int age = insured.field(QStringLiteral("Hihokensha_Age")).toInt();
        const QString sex = toshisei::trimmed(insured.field(QStringLiteral("Hihokensha_SeibetsuCode")));
        const QString kijyunbi = insured.field(QStringLiteral("KeisanKijyunbi")).toString();
        const int zennokaisu = insured.field(QStringLiteral("Zennokaisu")).toInt();
        // Slots 1 to 10 mark the note groups to print, slot 0 that a group row was found at all. A
        // stored group 0 thus sets slot 0 alone and prints no group text.
        std::array<bool, 11> yuryotaiNotes{};
        bool yuryotaiMark = false;

        // The intention-confirmation items that any line brings.
        QString intention = QStringLiteral("意向確認書：");
        {
            const Recordset sums = work.openRecordset(SelectIntention, {strToolId, id});
            if (!sums.eof())
                for (int n = 1; n <= 9; ++n)
                    if (!sums.field(n - 1).isNull() && sums.field(n - 1).toDouble() > 0)
                        intention += QString::number(n) + u',';
        }
        // Drops the last comma: items 2 and 5 give "意向確認書：2,5". With no item it drops the colon
        // instead and leaves "意向確認書".
        const QString intentionLine = intention.left(intention.size() - 1);

        sheet.Range(QStringLiteral("B1")).setValue(QStringLiteral("個別設計書"));
        sheet.Range(QStringLiteral("J2"))
            .setValue(reports::eraDate(platform::ui::seams().clock().today(), EraForm::Long));
        sheet.Range(QStringLiteral("J3")).setValue(reports::eraDate(reports::workTableDate(kijyunbi), EraForm::Long));
        const QString contractor = toshisei::trimmed(insured.field(QStringLiteral("Keiyakusha_Shimei")));
        if (!contractor.isEmpty())
            sheet.Range(QStringLiteral("D6")).setValue(contractor + QStringLiteral("  様"));
        const QString name = toshisei::trimmed(insured.field(QStringLiteral("Hihokensha_Shimei")));
        if (!name.isEmpty())
            sheet.Range(QStringLiteral("D8")).setValue(name + QStringLiteral("  様"));
        const QVariant birth = insured.field(QStringLiteral("Hihokensha_Seinengappi"));
        if (given(birth))
            sheet.Range(QStringLiteral("G8"))
                .setValue(reports::eraDate(reports::workTableDate(birth.toString()), EraForm::Birth));
        sheet.Range(QStringLiteral("I8")).setValue(QString::number(age) + QStringLiteral("歳   "));
        // Any other code leaves J8 as the template has it, and the sheet name of an insured
        // without a name then takes that text.
        if (sex == QLatin1String("1"))
            sheet.Range(QStringLiteral("J8")).setValue(QStringLiteral("男性    "));
        else if (sex == QLatin1String("2"))
            sheet.Range(QStringLiteral("J8")).setValue(QStringLiteral("女性    "));

        // The product table from A13 and the notes from row 20.
        bool highAmount = false;
        {
            Recordset lines = work.openRecordset(SelectLines, {strToolId, id});
            if (!lines.eof()) {
                // Columns A to K. The five empty values fill B to F, so that the term falls in G,
                // the payment period in H, the amount in I, the premium in J and the marks in K.
                RowTable table(11);
                // The loop walks a copy because `lines` is read again below, first for its first
                // row and then for the notes of each line.
                for (Recordset rs = lines; !rs.eof(); rs.moveNext()) {
                    // 終身 and 一時払 are complete as they stand; other texts take a suffix, so that a
                    // term "10年" reads "10年満了" and a payment period "10年" reads "10年払込".
                    const QString hoki = rs.field(4).toString();
                    const QString hara = rs.field(6).toString();
                    table.addRow(
                        {toshisei::trimmed(rs.field(1)) + QStringLiteral("  ") + toshisei::trimmed(rs.field(3)),
                         QString(), QString(), QString(), QString(), QString(),
                         hoki == QStringLiteral("終身") ? hoki : hoki + QStringLiteral("満了"),
                         hara == QStringLiteral("一時払") ? hara : hara + QStringLiteral("払込"), yen(rs.field(7)),
                         yen(rs.field(8)),
                         reports::trimBlanks(rs.field(9).toString() + u' ' + rs.field(10).toString())});
                }
                sheet.Range(QStringLiteral("A13")).CopyFromRecordset(table);
                const int hokiYears = lines.field(5).toInt();
                // A stored 99 is replaced by 99 less the age: an insured aged 40 gets 59, while a
                // stored 10 stays 10. Only the one-page layout uses the period.
                tablePeriod = hokiYears == 99 ? 99 - age : hokiYears;
                returnCount = lines.field(11).toInt();
            }
            // One counter runs through the line notes, the group notes and the high-amount note,
            // so they follow one another without overwriting.
            int noteRow = 20;
            const int kijyunbiNumber = kijyunbi.toInt();
            for (; !lines.eof(); lines.moveNext()) {
                std::shared_ptr<Database> rate;
                // The notes of a line come from the database kept for its own product code.
                // Returning here leaves the upper part of the sheet already written.
                if (!m_system.setKeptDatabase(rate, QStringLiteral("ShohinJyoho"), lines.field(0).toString()))
                    return std::nullopt;
                const QString kata = lines.field(2).toString();
                for (Recordset notes = rate->openRecordset(
                         SelectNotes, {kata, QStringLiteral("Sekkeisho"), kijyunbiNumber, kijyunbiNumber});
                     !notes.eof(); notes.moveNext(), ++noteRow) {
                    sheet.Cells(noteRow, 2).setValue(toshisei::trimmed(notes.field(0)));
                    sheet.Cells(noteRow, 3).setValue(toshisei::trimmed(notes.field(1)));
                }
                if (!toshisei::trimmed(lines.field(10)).isEmpty()) {
                    yuryotaiMark = true;
                    // In this category Mongon1 holds a group number, not a text to print, and only
                    // the first row counts.
                    const Recordset group = rate->openRecordset(
                        SelectNotes, {kata, QStringLiteral("Yuryotai"), kijyunbiNumber, kijyunbiNumber});
                    if (!group.eof()) {
                        bool ok = false;
                        const int index = toshisei::trimmed(group.field(0)).toInt(&ok);
                        // The index addresses an array of eleven, so a text that is no number, or
                        // a number outside 0 to 10, stops with an error instead of reaching past
                        // its end.
                        if (!ok || index < 0 || index > 10)
                            throw reports::ReportError(reports::ReportError::Code::Input,
                                                       QStringLiteral("preferred-risk note group ")
                                                           + group.field(0).toString());
                        yuryotaiNotes[0] = true;
                        yuryotaiNotes[size_t(index)] = true;
                    }
                }
                if (!toshisei::trimmed(lines.field(9)).isEmpty())
                    highAmount = true;
            }

            sheet.Range(QStringLiteral("H16")).setValue(insured.field(QStringLiteral("Haraikomihouhou")));
            sheet.Range(QStringLiteral("H17")).setValue(insured.field(QStringLiteral("Zennokaisu")));
            sheet.Range(QStringLiteral("J16")).setValue(yen(insured.field(QStringLiteral("Hokenryo_Gokei"))));
            sheet.Range(QStringLiteral("J17")).setValue(yen(insured.field(QStringLiteral("Hokenryo_Zenno"))));
            sheet.Range(QStringLiteral("J18")).setValue(yen(insured.field(QStringLiteral("Hokenryo_Shokai"))));

            if (yuryotaiMark) {
                std::shared_ptr<Database> screen;
                if (!m_system.setKeptDatabase(screen, QStringLiteral("GamenCtrl"), QStringLiteral(" ")))
                    return std::nullopt;
                const Recordset className =
                    screen->openRecordset(SelectYuryotaiName, {insured.field(QStringLiteral("Yuryotai"))});
                if (!className.eof())
                    sheet.Range(QStringLiteral("A16"))
                        .setValue(QStringLiteral("優良体料率特約付加：  ") + className.field(0).toString());
                if (yuryotaiNotes[0]) {
                    std::shared_ptr<Database> common;
                    if (!m_system.setKeptDatabase(common, QStringLiteral("Kyotsu"), QStringLiteral(" ")))
                        return std::nullopt;
                    // The groups print in ascending order and once each, even when several lines
                    // bring the same one.
                    for (int group = 1; group <= 10; ++group) {
                        if (!yuryotaiNotes[size_t(group)])
                            continue;
                        for (Recordset notes = common->openRecordset(SelectYuryotaiNotes, {group}); !notes.eof();
                             notes.moveNext(), ++noteRow) {
                            sheet.Cells(noteRow, 2).setValue(toshisei::trimmed(notes.field(0)));
                            sheet.Cells(noteRow, 3).setValue(toshisei::trimmed(notes.field(1)));
                        }
                    }
                }
            }
            if (highAmount) {
                sheet.Cells(noteRow, 2).setValue(QStringLiteral("※"));
                sheet.Cells(noteRow, 3)
                    .setValue(QStringLiteral("「高」表示の保険種類には、高額割引制度が適用されています。"));
            }
        }

        // The headings name the returns of year 1.
        std::array<QVariant, kReturns> returns;
        {
            const Recordset first = work.openRecordset(SelectFirstYear, {strToolId, id});
            // Year 1 supplies the return headings of every page, so a design without it stops
            // here, before any projection is written.
            if (first.eof())
                throw reports::ReportError(reports::ReportError::Code::MissingData,
                                           QStringLiteral("no projection of year 1 for insured %1").arg(id));
            for (int n = 0; n < kReturns; ++n)
                returns[size_t(n)] = first.field(n);
        }
        const bool advance = zennokaisu > 0;

        // ALL adds pages until the years run out, ICHIMAI fills one page with selected years. Any
        // other type writes no projection, foot line or print area.
        if (strNensuType == QLatin1String("ALL")) {
            int firstYear = 1;
            // Page 1 covers years 1 to 25, page 2 years 26 to 67, page 3 years 68 to 109. The loop
            // ends at the first page whose query finds no row.
            for (int page = 1;; ++page) {
                const int years = page == 1 ? kFirstPageYears : kPageYears;
                // Page 2 has its table from row 67 and its foot in row 115, page 3 from row 124
                // and in row 172.
                const Block block =
                    page == 1 ? Block{27, 58} : Block{kPageRows * (page - 2) + 67, kPageRows * (page - 2) + 67 + 48};
                if (page >= 2) {
                    // The page head repeats B1, J2 and J3. It is filled before the query, so the
                    // turn that ends the loop leaves it under the last page; the print area,
                    // extended only once rows are found, does not include it.
                    const int top = kPageRows * (page - 2) + 59;
                    sheet.Cells(top, 2).setValue(sheet.Range(QStringLiteral("B1")).Value());
                    sheet.Cells(top + 1, 10).setValue(sheet.Range(QStringLiteral("J2")).Value());
                    sheet.Cells(top + 2, 10).setValue(sheet.Range(QStringLiteral("J3")).Value());
                }
                // BETWEEN includes both ends, hence the - 1: page 1 asks for years 1 to 1 + 25 - 1
                // = 25.
                Recordset rows = work.openRecordset(SelectPage, {strToolId, id, firstYear, firstYear + years - 1});
                if (rows.eof())
                    break;
                sheet.Cells(block.last, 11).setValue(footer);
                sheet.Cells(block.last, 1).setValue(intentionLine);
                RowTable table = projectionBlock(rows, returnCount, advance);
                sheet.Cells(block.start, 2).CopyFromRecordset(table);
                // The table ends seven rows above the foot: 58 - 7 = 51 gives rows 27 to 51 for 25
                // years, 115 - 7 = 108 gives rows 67 to 108 for 42.
                writeHeadings(sheet, block.start, block.last - 7, returns, returnCount, advance);
                // Set anew for each page and starting at A1 each time, so the last setting covers
                // all pages filled.
                sheet.PageSetup().setPrintArea(QStringLiteral("$A$1:$K$%1").arg(block.last));
                firstYear += years;
            }
        } else if (strNensuType == QLatin1String("ICHIMAI")) {
            Recordset rows = work.openRecordset(SelectOnePage, {tablePeriod, strToolId, id});
            if (rows.eof())
                return std::nullopt;
            sheet.Range(QStringLiteral("K58")).setValue(footer);
            sheet.Range(QStringLiteral("A58")).setValue(intentionLine);
            RowTable table = projectionBlock(rows, returnCount, advance);
            sheet.Range(QStringLiteral("B27")).CopyFromRecordset(table);
            // The same rows as page 1 of the ALL layout, which leaves room for 25 selected years.
            writeHeadings(sheet, 27, 51, returns, returnCount, advance);
            sheet.PageSetup().setPrintArea(QStringLiteral("$A$1:$K$58"));
        }

        // Without a name: the age and the sex text of J8 as the sheet holds it.
        const QString prefix = QString::number(id) + u'_';
        const QString sheetName =
            !name.isEmpty()
                ? reports::safeSheetName(prefix, name)
                : reports::safeSheetName(prefix, QString::number(age) + QStringLiteral("歳")
                                                     + sheet.Range(QStringLiteral("J8")).Value().toString());
        return sheetName;
    };
    return toshisei::writeInsuredSheets(m_system, objExcel, strToolId, strSaveFileName, strSheetPassword, run);
}

} // namespace plenora
