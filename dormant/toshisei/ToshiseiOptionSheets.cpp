// The option sheets of the investment-type illustration: the paid-up trial
// (払済試算書), the conversion into whole life (終身保険への変更プラン) and the
// annuity payment of the maturity value (満期保険金の年金払変更プラン).

#include "dormant/toshisei/CLS_CHOHYO_TOSHISEI.h"

#include "dormant/toshisei/ToshiseiSheets.h"

#include "platform/db/Recordset.h"
#include "platform/db/Values.h"
#include "platform/excel/Application.h"
#include "platform/excel/Worksheet.h"
#include "platform/text/Format.h"
#include "platform/ui/Seams.h"
#include "reports/texts/SectionKit.h"

#include <algorithm>
#include <array>

namespace plenora {

using platform::db::Database;
using platform::db::Recordset;
using platform::excel::Application;
using platform::excel::Worksheet;
using platform::text::Format;
using reports::EraForm;
using reports::RowTable;

namespace {

// Ordered by Id_Shohin, the first row of the result is the main line, and the callers read that
// row alone. Without the order, which product the sheets describe would depend on how the rows
// happen to lie in the table.
const QString SelectMainLine =
    QStringLiteral("SELECT * FROM T_SekkeiJyoho WHERE Id_Tool = ? AND Id_Hihokensha = ? ORDER BY Id_Shohin");
// The callers address these columns by position: 0 is the premiums paid, 1 to 3 are the surrender
// values and 4 to 6 the assumed returns. Return k, counted from 0, therefore pairs field 1 + k
// with field 4 + k, and a change of the column order has to be followed in each of the three sheet
// writers.
const QString SelectYear = QStringLiteral(
    "SELECT Hokenryoruikei, Haraimodoshikin01, Haraimodoshikin02, Haraimodoshikin03, Unyoritsu01, Unyoritsu02, "
    "Unyoritsu03 FROM T_SuiiJyohoT WHERE Id_Tool = ? AND Id_Hihokensha = ? AND Year = ? ORDER BY Id_Shohin");
// Year 100 is a marker and no policy year: Haraimodoshikin of this row holds the year of the
// change instead of an amount. SelectLastYear stops below 100 for that reason.
const QString SelectMarker = QStringLiteral(
    "SELECT Haraimodoshikin FROM T_HaraizumishisanJyoho WHERE Id_Tool = ? AND Id_Hihokensha = ? AND Year = 100 "
    "ORDER BY Id_Haraizumi");
const QString SelectLastYear = QStringLiteral(
    "SELECT MAX(Year) FROM T_HaraizumishisanJyoho WHERE Id_Tool = ? AND Id_Hihokensha = ? AND Id_Haraizumi < 30 "
    "AND Year < 100");
// Results numbered below 30 belong to the paid-up trial, those from 30 on to the conversion into
// whole life. Both kinds share the table, so a query over several results has to state its side of
// the limit.
const QString SelectPaidUpResults =
    QStringLiteral("SELECT DISTINCT Id_Haraizumi FROM T_HaraizumishisanJyoho WHERE Id_Tool = ? AND Id_Hihokensha = ? "
                   "AND Id_Haraizumi < 30 ORDER BY Id_Haraizumi");
// The first ten years, then each tenth year up to 80, and the last computed year, which the final
// parameter adds. With a last year of 37 the list is 1 to 10, 20, 30, 37. A last year of 40 meets
// two of the conditions but still gives one row.
const QString SelectYearList = QStringLiteral(
    "SELECT Year FROM T_HaraizumishisanJyoho WHERE Id_Tool = ? AND Id_Hihokensha = ? AND Id_Haraizumi = ? AND "
    "((Year BETWEEN 1 AND 10) OR Year IN (20, 30, 40, 50, 60, 70, 80) OR Year = ?) ORDER BY Year");
const QString SelectResultSum = QStringLiteral(
    "SELECT Haraimodoshikin, Henreiritsu FROM T_HaraizumishisanJyoho WHERE Id_Tool = ? AND Id_Hihokensha = ? "
    "AND Id_Haraizumi = ? AND Year = 0");
// The condition on Year has to stay the same as in SelectYearList: the values are written without
// their years, and only their position in the block ties them to the year beside them.
const QString SelectResultValues = QStringLiteral(
    "SELECT Haraimodoshikin FROM T_HaraizumishisanJyoho WHERE Id_Tool = ? AND Id_Hihokensha = ? AND Id_Haraizumi = ? "
    "AND ((Year BETWEEN 1 AND 10) OR Year IN (20, 30, 40, 50, 60, 70, 80) OR Year = ?) ORDER BY Year");
const QString SelectAnyConversion = QStringLiteral(
    "SELECT Id_Haraizumi FROM T_HaraizumishisanJyoho WHERE Id_Tool = ? AND Id_Hihokensha = ? AND Year = 0 "
    "AND Haraimodoshikin > 0 AND Id_Haraizumi >= 30");
const QString SelectConversions =
    QStringLiteral("SELECT Id_Haraizumi, Haraimodoshikin, Henreiritsu FROM T_HaraizumishisanJyoho WHERE Id_Tool = ? "
                   "AND Id_Hihokensha = ? AND Id_Haraizumi >= 30 ORDER BY Id_Haraizumi");
const QString SelectAnnuities =
    QStringLiteral("SELECT Unyoritsu, [5NenKakutei], [10NenKakutei], [15NenKakutei], [20NenKakutei], ShushinNenkin "
                   "FROM T_NenkinbaraiJyoho WHERE Id_Tool = ? AND Id_Hihokensha = ? AND Id_Nenkin = 'S'");

// The returns a sheet shows: those the design computed (its main line's
// count of returns), at most the three the sheets have room for.
int shownReturns(Database &work, const QString &tool, qint32 id)
{
    // An insured without a product line counts as having no returns, so the loops over the returns
    // do not run. A count of 5 is cut to 3; a count of 2 leaves the third place of the sheet as
    // the template has it.
    const Recordset line = work.openRecordset(SelectMainLine, {tool, id});
    return line.eof() ? 0 : std::min(3, line.field(QStringLiteral("UnyoriritsuCount")).toInt());
}

QString today() { return reports::eraDate(platform::ui::seams().clock().today(), EraForm::Long); }
QString baseDate(const Recordset &insured)
{
    return reports::eraDate(reports::workTableDate(insured.field(QStringLiteral("KeisanKijyunbi")).toString()),
                            EraForm::Long);
}

// The insured's number, name, sex and age as the sheet names use them.
struct Person
{
    qint32 id;
    QString name;
    QString sex;
    int age;
};

Person personOf(const Recordset &insured)
{
    return {insured.field(QStringLiteral("Id_Hihokensha")).toInt(),
            toshisei::trimmed(insured.field(QStringLiteral("Hihokensha_Shimei"))),
            toshisei::trimmed(insured.field(QStringLiteral("Hihokensha_SeibetsuCode"))),
            insured.field(QStringLiteral("Hihokensha_Age")).toInt()};
}

// The contract block of the conversion and the annuity sheet: names, product,
// age and sex, payment method, sum and payment term; `ageSexRow` is the row of
// the product, age and method cells (J), `sumRow` that of the sum (column `sumColumn`).
void writeContract(Worksheet &sheet, const Recordset &insured, const Recordset &line, int nameColumn, int productRow,
                   int sumColumn)
{
    const QString contractor = toshisei::trimmed(insured.field(QStringLiteral("Keiyakusha_Shimei")));
    // A blank name writes nothing, so that 様 does not stand alone in the cell; the same goes for
    // the insured's name below.
    if (!contractor.isEmpty())
        sheet.Cells(5, nameColumn).setValue(contractor + QStringLiteral("  様"));
    const Person person = personOf(insured);
    if (!person.name.isEmpty())
        sheet.Cells(6, nameColumn).setValue(person.name + QStringLiteral("  様"));
    sheet.Cells(productRow, 10).setValue(line.field(QStringLiteral("Hoken_ShohinMeisho")));
    // Age and sex share one cell, so a sex code other than "1" or "2" leaves the age out as well.
    if (person.sex == QLatin1String("1") || person.sex == QLatin1String("2"))
        sheet.Cells(productRow + 1, 10)
            .setValue(Format(qint64(person.age), QStringLiteral("0歳"))
                      + (person.sex == QLatin1String("1") ? QStringLiteral(" (男性)") : QStringLiteral(" (女性)")));
    sheet.Cells(productRow + 2, 10).setValue(insured.field(QStringLiteral("Haraikomihouhou")));
    sheet.Cells(productRow + 1, sumColumn)
        .setValue(
            Format(reports::moneyValue(line.field(QStringLiteral("Hoken_Hokenkingaku"))), QStringLiteral("#,##0円")));
    const QString hara = line.field(QStringLiteral("Hoken_Haraikomikikan_Hyoji")).toString();
    // 終身 has no end and is printed as it is; any other text gets the ending, so 60歳 becomes 60歳満了.
    sheet.Cells(productRow + 2, sumColumn)
        .setValue(hara == QStringLiteral("終身") ? hara : hara + QStringLiteral("満了"));
}

void setShapeText(Worksheet &sheet, const QString &shape, const QString &text)
{
    sheet.Shapes(shape).TextFrame().Characters().setText(text);
}

// The numbered shapes of the templates end in two digits: 3 gives "03", as in txtUlCv03.
QString two(int n) { return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0')); }

// An annuity amount of the annuity sheet: 0 is a dash, a stored 1 of the
// whole-life annuity the mark of an age without a factor, any other amount
// about so many 万円 (cut toward zero).
QString annuityCell(const QVariant &stored, bool wholeLife)
{
    const platform::text::Money amount = reports::moneyValue(stored);
    // The leading apostrophe makes the spreadsheet take the entry as text and is not displayed in
    // the cell.
    if (amount == platform::text::Money())
        return QStringLiteral("'－ ");
    if (wholeLife && amount == platform::text::Money::fromInteger(1))
        return QStringLiteral("'* ");
    return toshisei::approxManYen(stored);
}

// Decides the same three cases as annuityCell, but without the apostrophe: a shape holds plain
// text and would print it.
QString annuityBox(const QVariant &stored, bool wholeLife)
{
    const platform::text::Money amount = reports::moneyValue(stored);
    if (amount == platform::text::Money())
        return QStringLiteral("－");
    if (wholeLife && amount == platform::text::Money::fromInteger(1))
        return QStringLiteral("*");
    return QStringLiteral("約  ") + Format(toshisei::manYen(stored), QStringLiteral("#,##0")) + QStringLiteral("万円");
}

} // namespace

bool CLS_CHOHYO_TOSHISEI::ZOVFunc_TransHaraizumiT(Application &objExcel, const QString &strToolId,
                                                  const QString &strVersion, const QString &strBobunbango,
                                                  const QString &strSaveFileName, const QString &strSheetPassword,
                                                  const QString &strSosasha)
{
    // The year of the change, read with the insured's marker before the template opens.
    int change = 0;
    // The two callbacks share `change` through their reference captures: `wanted` sets it for the
    // current insured and `fill` reads it. This works because one insured is asked for and filled
    // before the next one is asked for.
    toshisei::InsuredSheetRun run{QStringLiteral("投資設計書_払済試算書.xlt"), QStringLiteral("払済試算書"), {}, {}};
    run.wanted = [&](Database &work, const Recordset &insured) {
        const Recordset marker = work.openRecordset(SelectMarker, {strToolId, personOf(insured).id});
        // Without a marker row there is no change to show for this insured; the run goes on with
        // the next one.
        if (marker.eof())
            return false;
        change = int(reports::moneyValue(marker.field(0)).toDouble());
        return true;
    };
    run.fill = [&](Database &work, const Recordset &insured, Worksheet &sheet) -> std::optional<QString> {
        const Person person = personOf(insured);
        sheet.Cells(2, 18).setValue(today());
        sheet.Cells(3, 18).setValue(baseDate(insured));
        sheet.Cells(59, 18).setValue(reports::identificationLine(strVersion, strBobunbango, strSosasha));

        // The values at the change are those of the year before it: a change in year 6 reads year
        // 5, and the heading below says 5年後.
        const Recordset before = work.openRecordset(SelectYear, {strToolId, person.id, change - 1});
        // A missing row does more than skip this insured: when a fill answers no value,
        // writeInsuredSheets closes the template, quits the engine and ends the run with false.
        // The same holds for each std::nullopt in the other fills.
        if (before.eof())
            return std::nullopt;
        sheet.Cells(7, 3).setValue(
            QStringLiteral("【 ") + QString::number(change - 1)
            + QStringLiteral("年後にユニット・リンク払済保険もしくは定額払済養老保険に変更された場合 】"));
        // Both blocks show the premiums paid and the returns computed with
        // their values at the change.
        const int shown = shownReturns(work, strToolId, person.id);
        // Offset 0 is the unit-linked block starting in column F, offset 8 the endowment block
        // starting in column N. Return k goes to column 6 + block + k, the same column that the
        // results 11, 12, 13 and 21, 22, 23 reach through their numbers further down.
        for (int block : {0, 8}) {
            sheet.Cells(18, 7 + block).setValue(reports::yenValue(before.field(0)));
            for (int k = 0; k < shown; ++k) {
                sheet.Cells(20, 6 + block + k)
                    .setValue(toshisei::returnText(before.field(4 + k)) + QStringLiteral("％の場合"));
                sheet.Cells(22, 6 + block + k).setValue(double(toshisei::manYen(before.field(1 + k))));
            }
        }

        const Recordset last = work.openRecordset(SelectLastYear, {strToolId, person.id});
        // MAX over no rows still answers one row, which holds NULL; that case and an empty result
        // both count as last year 0.
        const int lastYear = last.eof() || last.field(0).isNull() ? 0 : last.field(0).toInt();
        Recordset results = work.openRecordset(SelectPaidUpResults, {strToolId, person.id});
        if (results.eof())
            return std::nullopt;

        // The years after the change and the policy years they are.
        {
            // The years are taken from the first result alone and serve both blocks. A policy year
            // is the year after the change plus change - 1: with a change in year 6, year 3 after
            // it is policy year 8.
            Recordset years = work.openRecordset(SelectYearList, {strToolId, person.id, results.field(0), lastYear});
            RowTable list(2);
            for (; !years.eof(); years.moveNext())
                list.addRow({years.field(0).toInt(), years.field(0).toInt() + change - 1});
            if (list.rowCount() > 0) {
                sheet.Cells(27, 12).CopyFromRecordset(list);
                // The first copy has read the list to its end; without the rewind the second copy
                // would find no rows.
                list.rewind();
                sheet.Cells(27, 4).CopyFromRecordset(list);
            }
        }
        for (; !results.eof(); results.moveNext()) {
            const int id = results.field(0).toInt();
            // Column: unit-linked results 11… in F, G, H…, endowment results 21… in N, O, P….
            const int column = (id / 10 - 1) * 8 + 5 + id % 10;
            const Recordset sum = work.openRecordset(SelectResultSum, {strToolId, person.id, id});
            if (sum.eof())
                return std::nullopt;
            sheet.Cells(23, column).setValue(double(toshisei::manYen(sum.field(0))));
            // Henreiritsu is treated as an amount here: like the sum above it, it is cut to 万円 and
            // not printed as a percentage.
            sheet.Cells(24, column).setValue(double(toshisei::manYen(sum.field(1))));
            Recordset values = work.openRecordset(SelectResultValues, {strToolId, person.id, id, lastYear});
            RowTable cv(1);
            for (; !values.eof(); values.moveNext())
                cv.addRow({toshisei::manYen(values.field(0))});
            if (cv.rowCount() > 0)
                sheet.Cells(27, column).CopyFromRecordset(cv);
        }

        return reports::insuredSheetName(person.id, person.name, person.sex, person.age, QStringLiteral("払済"));
    };
    return toshisei::writeInsuredSheets(m_system, objExcel, strToolId, strSaveFileName, strSheetPassword, run);
}

bool CLS_CHOHYO_TOSHISEI::ZOVFunc_TransShushinhenkoT(Application &objExcel, const QString &strToolId,
                                                     const QString &strVersion, const QString &strBobunbango,
                                                     const QString &strSaveFileName, const QString &strSheetPassword,
                                                     const QString &strSosasha)
{
    toshisei::InsuredSheetRun run{
        QStringLiteral("投資設計書_終身保険へ変更.xlt"), QStringLiteral("終身保険への変更プラン"), {}, {}};
    // One conversion with a positive amount in its Year 0 row is enough for a sheet; an insured
    // without one is passed over before the template is opened.
    run.wanted = [&](Database &work, const Recordset &insured) {
        return !work.openRecordset(SelectAnyConversion, {strToolId, personOf(insured).id}).eof();
    };
    run.fill = [&](Database &work, const Recordset &insured, Worksheet &sheet) -> std::optional<QString> {
        const Person person = personOf(insured);
        const Recordset line = work.openRecordset(SelectMainLine, {strToolId, person.id});
        if (line.eof())
            return std::nullopt;
        sheet.Cells(64, 18).setValue(reports::identificationLine(strVersion, strBobunbango, strSosasha));
        sheet.Cells(2, 17).setValue(today());
        sheet.Cells(3, 17).setValue(baseDate(insured));
        writeContract(sheet, insured, line, 8, 8, 16);
        const int hoki = line.field(QStringLiteral("Hoken_Hokenkikan_Year")).toInt();
        // The age at the end of the insurance term: 40 years of age and a term of 25 years print
        // 65歳.
        sheet.Cells(42, 10).setValue(Format(qint64(person.age + hoki), QStringLiteral("0歳")));

        const Recordset end = work.openRecordset(SelectYear, {strToolId, person.id, hoki});
        if (end.eof())
            return std::nullopt;
        const int shown = shownReturns(work, strToolId, person.id);
        // Here k counts from 1, because the shapes are numbered from 01. The return is then field
        // 3 + k and its value field k: for k = 2 these are the fields 5 and 2.
        for (int k = 1; k <= shown; ++k)
            setShapeText(sheet, QStringLiteral("txtUlRitsu") + two(k),
                         toshisei::returnText(end.field(3 + k)) + QStringLiteral("％の場合"));
        for (int k = 1; k <= shown; ++k)
            setShapeText(sheet, QStringLiteral("txtUlCv") + two(k), toshisei::approxManYen(end.field(k)));
        for (int k = 1; k <= shown; ++k)
            setShapeText(sheet, QStringLiteral("txtWlRitsu") + two(k),
                         toshisei::returnText(end.field(3 + k)) + QStringLiteral("％で変更した場合"));

        Recordset rows = work.openRecordset(SelectConversions, {strToolId, person.id});
        if (rows.eof())
            return std::nullopt;
        for (; !rows.eof(); rows.moveNext()) {
            // The last digit of the result number picks the shape, so result 32 fills
            // txtWlHokenkin02.
            const QString number = two(rows.field(0).toInt() % 10);
            setShapeText(sheet, QStringLiteral("txtWlHokenkin") + number, toshisei::approxManYen(rows.field(1)));
            // The refund line is written for an amount above zero only; otherwise the shape keeps
            // the text it has in the template.
            if (reports::moneyValue(rows.field(2)) > platform::text::Money())
                setShapeText(sheet, QStringLiteral("txtWlSeisankin") + number,
                             QStringLiteral("（払いもどし金  約  ")
                                 + Format(toshisei::manYen(rows.field(2)), QStringLiteral("#,##0万円"))
                                 + QStringLiteral("）"));
        }

        return reports::insuredSheetName(person.id, person.name, person.sex, person.age, QStringLiteral("終身変更"));
    };
    return toshisei::writeInsuredSheets(m_system, objExcel, strToolId, strSaveFileName, strSheetPassword, run);
}

bool CLS_CHOHYO_TOSHISEI::ZOVFunc_TransNenkinbaraiT(Application &objExcel, const QString &strToolId,
                                                    const QString &strVersion, const QString &strBobunbango,
                                                    const QString &strSaveFileName, const QString &strSheetPassword,
                                                    const QString &strSosasha)
{
    // `wanted` stays empty, so each insured of the tool id is filled. One without annuity rows is
    // therefore not passed over but ends the run below.
    toshisei::InsuredSheetRun run{
        QStringLiteral("投資設計書_年金払プラン.xlt"), QStringLiteral("満期保険金の年金払変更プラン"), {}, {}};
    run.fill = [&](Database &work, const Recordset &insured, Worksheet &sheet) -> std::optional<QString> {
        const Person person = personOf(insured);
        const Recordset line = work.openRecordset(SelectMainLine, {strToolId, person.id});
        if (line.eof())
            return std::nullopt;
        sheet.Cells(63, 20).setValue(reports::identificationLine(strVersion, strBobunbango, strSosasha));
        sheet.Cells(2, 19).setValue(today());
        sheet.Cells(3, 19).setValue(baseDate(insured));
        writeContract(sheet, insured, line, 8, 9, 17);

        const Recordset end = work.openRecordset(
            SelectYear, {strToolId, person.id, line.field(QStringLiteral("Hoken_Hokenkikan_Year")).toInt()});
        if (end.eof())
            return std::nullopt;
        // Returns 1, 2 and 3 in columns K, O and Q; a return the design did
        // not compute leaves its column empty.
        static const int columns[] = {11, 15, 17};
        std::array<double, 3> returns{};
        const int shown = shownReturns(work, strToolId, person.id);
        for (int k = 0; k < shown; ++k) {
            const QString text = toshisei::returnText(end.field(4 + k)) + QStringLiteral("％の場合");
            sheet.Cells(20, columns[k]).setValue(text);
            sheet.Cells(21, columns[k]).setValue(toshisei::approxManYen(end.field(1 + k)));
            sheet.Cells(32, columns[k]).setValue(text);
            sheet.Cells(48, columns[k]).setValue(text);
            // Kept as a number, to find the column of each annuity row below. NULL becomes 0 here
            // and in the rate of the row, so the two still match.
            returns[size_t(k)] = end.field(4 + k).isNull() ? 0.0 : end.field(4 + k).toDouble();
        }

        Recordset annuities = work.openRecordset(SelectAnnuities, {strToolId, person.id});
        if (annuities.eof())
            return std::nullopt;
        for (; !annuities.eof(); annuities.moveNext()) {
            const double rate = annuities.field(0).isNull() ? 0.0 : annuities.field(0).toDouble();
            for (int k = 0; k < shown; ++k) {
                // The annuity rows are matched by their return and not by position, since their
                // query sets no order. The comparison is exact: both tables have to hold the same
                // figure, and a row whose return is not on the sheet fills no column.
                if (rate != returns[size_t(k)])
                    continue;
                // Rows 33 to 36 take the annuities over 5, 10, 15 and 20 years, which are the
                // fields 1 to 4 of the query; field 5 is the whole-life annuity.
                for (int row = 0; row < 4; ++row)
                    sheet.Cells(33 + row, columns[k]).setValue(annuityCell(annuities.field(1 + row), false));
                sheet.Cells(49, columns[k]).setValue(annuityCell(annuities.field(5), true));
                break;
            }
            // The two text boxes quote the row of 3.5 percent, whether or not the design shows
            // that return. 3.5 has an exact binary form, so testing for equality is reliable here.
            if (rate == 3.5) {
                setShapeText(sheet, QStringLiteral("txtKakuteinenkin"), annuityBox(annuities.field(1), false));
                setShapeText(sheet, QStringLiteral("txtShushinnenkin"), annuityBox(annuities.field(5), true));
            }
        }

        return reports::insuredSheetName(person.id, person.name, person.sex, person.age, QStringLiteral("年金払"));
    };
    return toshisei::writeInsuredSheets(m_system, objExcel, strToolId, strSaveFileName, strSheetPassword, run);
}

} // namespace plenora
