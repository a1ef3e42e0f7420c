// The conversion sheet "終身変更": the LTTP term contract of the design
// converted into whole-life insurance without dividends at the end of policy
// year N. The last five years of the term contract up to the conversion, the
// figures of the conversion, and at five-year points (and the years at which
// the insured is 98 and 99) the unchanged term contract beside the converted
// one. The converted contract was computed beforehand under the tool id + "W";
// every amount on the sheet is in 万円.
#include "reports/portrait/OptionSheets.h"

#include "reports/portrait/PortraitLog.h"
#include "reports/texts/ReportError.h"

#include "writers/kit/InsuredSheets.h"
#include "writers/kit/TemplateRun.h"

#include "shell/CLS_COMMON.h"

#include "platform/db/Recordset.h"
#include "platform/db/Values.h"
#include "platform/excel/Application.h"
#include "platform/excel/Range.h"
#include "platform/excel/Worksheet.h"
#include "platform/ui/Seams.h"

#include <QStringList>

#include <optional>
#include <vector>

namespace plenora::reports {

using namespace Qt::StringLiterals;
using platform::db::Database;
using platform::db::Recordset;
using platform::excel::Worksheet;
using platform::text::Money;

namespace {

const QString SelectInsured = u"SELECT Id_Hihokensha, KeisanKijyunbi, Hihokensha_Age, Hihokensha_Shimei, "
                              u"Hihokensha_SeibetsuCode FROM T_HihokenshaJyoho WHERE Id_Tool = ? "
                              u"ORDER BY Id_Hihokensha DESC"_s;
const QString SelectConversion = u"SELECT Year, Haraimodoshikin, Henreiritsu FROM T_HaraizumishisanJyoho "
                                 u"WHERE Id_Tool = ? AND Id_Hihokensha = ? AND (Year = 0 OR Year = 100)"_s;
const QString SelectPaidAtConversion = u"SELECT Hokenryoruikei FROM T_SuiiJyoho WHERE Id_Tool = ? "
                                       u"AND Id_Hihokensha = ? AND Year = ? AND Month = 12"_s;
const QString SelectLastYears =
    u"SELECT Year, Hokenkingaku, Hokenryoruikei, Haraimodoshikin, Henreiritsu FROM T_SuiiJyoho "
    u"WHERE Id_Tool = ? AND Id_Hihokensha = ? AND Year > ? AND Year <= ? AND Month = 12 ORDER BY Year"_s;

// Ten thousand yen in the money scale.
constexpr qint64 kManRaw = 10000LL * Money::Scale;

// An amount in whole 万円, the fraction dropped.
qint64 man(const QVariant &stored) { return moneyValue(stored).raw() / kManRaw; }
// An amount in whole 万円, any fraction of 1 万円 rounded up (premiums paid).
qint64 manUp(const QVariant &stored) { return (moneyValue(stored).raw() + kManRaw - Money::Scale) / kManRaw; }

QVariant rateOf(const QVariant &stored) { return stored.isValid() && !stored.isNull() ? stored : QVariant(); }

// The policy years of the comparison lines: the multiples of five from the
// first one above N up to 95, then the years at whose end the insured is 98
// and 99.
std::vector<int> comparisonYears(int n, int age)
{
    std::vector<int> years;
    int year = 5 * ((n + 5) / 5);
    years.push_back(year);
    do {
        year += 5;
        years.push_back(year);
    } while (year + 5 <= 95);
    years.push_back(98 - age);
    years.push_back(99 - age);
    return years;
}

QString inList(const std::vector<int> &years, QVariantList &params)
{
    QStringList marks;
    for (const int year : years) {
        marks << u"?"_s;
        params << year;
    }
    return u"Year IN ("_s + marks.join(u", "_s) + u')';
}

} // namespace

bool ZOVFunc_TransLttpShushinhenko(const PortraitSectionArgs &args)
{
    std::optional<SectionStart> start = startSection("conversion sheet:");
    if (!start)
        return false;
    const QString &folder = start->templateFolder;
    Database *work = &start->work;
    const QString converted = args.strToolId + u"W"_s;
    Recordset insured = work->openRecordset(SelectInsured, {args.strToolId});
    if (insured.eof()) {
        qCWarning(lcReportsPortrait) << "conversion sheet: the design has no insured";
        return false;
    }
    const CLS_COMMON common;
    // The conversion of the insured of the current row, read before its template opens.
    int n = 0;
    Money v, k, s, p;
    kit::InsuredSheetRun run;
    run.templateFile = u"設計書_終身変更.xlt"_s;
    run.after = kit::AfterLast;
    run.wanted = [&](const Recordset &row) {
        const int id = row.field(0).toInt();
        // Each insured starts from zero: a figure carried over from the one
        // before would print that person's conversion on this sheet.
        n = 0;
        v = k = s = p = Money();
        {
            Recordset conversion = work->openRecordset(SelectConversion, {converted, id});
            if (conversion.eof())
                return false;
            for (; !conversion.eof(); conversion.moveNext()) {
                if (conversion.field(0).toInt() == 0) {
                    s = moneyValue(conversion.field(1));
                    k = moneyValue(conversion.field(2));
                } else {
                    n = int(moneyValue(conversion.field(1)).raw() / Money::Scale);
                    v = moneyValue(conversion.field(2));
                }
            }
        }
        {
            Recordset paid = work->openRecordset(SelectPaidAtConversion, {args.strToolId, id, n});
            if (!paid.eof())
                p = moneyValue(paid.field(0));
        }
        return true;
    };
    run.fill = [&](kit::TemplateRun &tpl, const Recordset &row) -> std::optional<kit::FilledSheet> {
        const int id = row.field(0).toInt();
        const int age = row.field(2).toInt();
        Worksheet &sheet = tpl.selectSheet(u"終身変更"_s);
        sheet.Range(u"Q2"_s).setValue(eraDate(platform::ui::seams().clock().today(), EraForm::Long));
        sheet.Range(u"Q3"_s).setValue(eraDate(workTableDate(row.field(1).toString()), EraForm::Long));
        sheet.Range(u"S61"_s).setValue(identificationLine(args));

        // The term contract over its last five years up to the conversion.
        {
            Recordset last = work->openRecordset(SelectLastYears, {args.strToolId, id, n - 5, n});
            RowTable rows(9);
            for (; !last.eof(); last.moveNext()) {
                const int year = last.field(0).toInt();
                rows.addRow({year, year + age, u" "_s, u" "_s, u" "_s, man(last.field(1)), manUp(last.field(2)),
                             man(last.field(3)), rateOf(last.field(4))});
            }
            if (rows.rowCount() > 0)
                sheet.Range(u"C10"_s).CopyFromRecordset(rows);
        }
        sheet.Range(u"N17"_s).setValue(QString::number(age + n) + u"歳時に無配当終身保険に変更した場合"_s);
        const auto roundDown = [&common](Money amount) {
            return common.ZOVFunc_Round(amount.toDouble() / 10000.0, u"ROUNDDOWN"_s, 0);
        };
        sheet.Range(u"Q19"_s).setValue(roundDown(v));
        sheet.Range(u"Q20"_s).setValue(roundDown(k));
        sheet.Range(u"Q21"_s).setValue(roundDown(s));

        const std::vector<int> years = comparisonYears(n, age);
        {
            QVariantList params{converted, id};
            const QString where = inList(years, params);
            Recordset rs = work->openRecordset(u"SELECT Year, Haraimodoshikin, Henreiritsu FROM "
                                               u"T_HaraizumishisanJyoho WHERE Id_Tool = ? AND Id_Hihokensha = ? AND "_s
                                                   + where + u" ORDER BY Year"_s,
                                               params);
            RowTable ages(2);
            RowTable values(4);
            // The converted contract's sum and the premiums paid up to the
            // conversion stand on every line.
            const double sum = roundDown(s);
            const double paid = common.ZOVFunc_Round(p.toDouble() / 10000.0, u"ROUNDUP"_s, 0);
            for (; !rs.eof(); rs.moveNext()) {
                const int year = rs.field(0).toInt();
                ages.addRow({year, year + age});
                values.addRow({sum, paid, man(rs.field(1)), moneyValue(rs.field(2)).toDouble()});
            }
            if (ages.rowCount() > 0) {
                sheet.Range(u"C35"_s).CopyFromRecordset(ages);
                sheet.Range(u"O35"_s).CopyFromRecordset(values);
            }
        }
        {
            QVariantList params{args.strToolId, id};
            const QString where = inList(years, params);
            Recordset rs = work->openRecordset(u"SELECT Hokenkingaku, Hokenryoruikei, Haraimodoshikin, Henreiritsu "
                                               u"FROM T_SuiiJyoho WHERE Id_Tool = ? AND Id_Hihokensha = ? AND "_s
                                                   + where + u" AND Month = 12 ORDER BY Year"_s,
                                               params);
            RowTable term(4);
            for (; !rs.eof(); rs.moveNext())
                term.addRow({man(rs.field(0)), manUp(rs.field(1)), man(rs.field(2)), rateOf(rs.field(3))});
            if (term.rowCount() > 0)
                sheet.Range(u"H35"_s).CopyFromRecordset(term);
        }

        return kit::FilledSheet{
            &sheet, insuredSheetName(id, row.field(3).toString(), row.field(4).toString(), age, u"終身変更"_s)};
    };
    return kit::runInsuredSheets(args.objExcel, folder, insured, args.strSaveFileName, args.strSheetPassword, run);
}

} // namespace plenora::reports
