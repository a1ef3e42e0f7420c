// The contract details "ご契約明細" and the contract overview "契約概要": two
// sections the report selection never asks for; the driver writes them for a
// caller that sets their flags.
#include "reports/portrait/CLS_CHOHYO.h"

#include "reports/portrait/PortraitLog.h"
#include "reports/texts/ReportTexts.h"
#include "reports/texts/ReportError.h"

#include "writers/kit/TemplateFolder.h"
#include "writers/kit/TemplateRun.h"

#include "platform/db/Recordset.h"
#include "platform/excel/Application.h"
#include "platform/excel/Like.h"
#include "platform/excel/Workbook.h"
#include "platform/excel/Worksheet.h"
#include "platform/text/Format.h"
#include "platform/ui/Seams.h"

#include <QRegularExpression>

namespace plenora::reports {

using namespace Qt::StringLiterals;
using platform::db::Database;
using platform::db::Recordset;
using platform::excel::Worksheet;

namespace {

// Amounts in the work tables are whole numbers of 1/10000 yen, so 123450000 comes out as 12345.0.
// Null gives an empty variant and not 0, which keeps a missing amount apart from a real zero.
QVariant yenOf(const QVariant &raw)
{
    if (!raw.isValid() || raw.isNull())
        return {};
    return double(raw.toLongLong()) / 10000.0;
}

// The head cells of a page of the details, relative to the first page's rows.
constexpr std::pair<int, int> kHeadCells[] = {
    {2, 11}, {3, 11}, {5, 5}, {7, 5}, {9, 5}, {9, 10}, {11, 8}, {11, 11}, {12, 8}, {12, 11},
};

} // namespace

// Fills a single sheet top to bottom: the head from sums over the design, then an eight-row block
// for each insured, with the head repeated on later pages. The sheet is handed over only after the
// last block, so a false return means nothing was delivered.
bool CLS_CHOHYO::ZOVFunc_TransSekkeishoKeiyakumeisai(platform::excel::Application &objExcel, const QString &strToolId,
                                                     const QString &strVersion, const QString &strBobunbango,
                                                     const QString &strSaveFileName, const QString &strSheetPassword,
                                                     const QString &strSosasha)
{
    // Checked before the template is opened, so this exit has nothing to close and leaves the
    // application running.
    const std::optional<QString> templates = kit::templateFolder();
    if (!templates) {
        qCWarning(lcReportsPortrait) << "contract details: the template folder does not resolve";
        return false;
    }
    const QString &folder = *templates;
    kit::TemplateRun tpl(objExcel, folder, u"設計書_契約明細.xlt"_s);
    Worksheet &sheet = tpl.selectSheet(u"ご契約明細"_s);
    sheet.Range(u"K2"_s).setValue(eraDate(platform::ui::seams().clock().today(), EraForm::Long));

    std::shared_ptr<Database> workDb;
    // For failures once the template is open. It also quits the application, so after such a false
    // the caller can't go on using objExcel.
    const auto failureEnd = [&](const char *why) {
        qCWarning(lcReportsPortrait) << "contract details:" << why;
        tpl.close();
        objExcel.Quit();
        return false;
    };
    if (!m_system.setKeptDatabase(workDb, u"WorkTable"_s, u" "_s))
        return failureEnd("the work tables do not open");
    Database &work = *workDb;
    {
        // Premiums are weighted by head count before summing: 5000 for 3 persons adds 15000. Only
        // the first group is read, so the head counts on base date, payment method and the names
        // being the same for all insured of a design.
        Recordset totals =
            work.openRecordset(u"SELECT SUM(Ninzu), KeisanKijyunbi, Haraikomihouhou, Keiyakusha_Shimei, "
                               u"Uketorinin_Shibo_Shimei, Uketorinin_Manki_Shimei, SUM(Hokenryo_Gokei * Ninzu), "
                               u"SUM(Hokenryo_Zenno * Ninzu), SUM(Hokenryo_Shokai * Ninzu) FROM T_HihokenshaJyoho "
                               u"WHERE Id_Tool = ? GROUP BY Id_Tool, KeisanKijyunbi, Haraikomihouhou, "
                               u"Keiyakusha_Shimei, Uketorinin_Shibo_Shimei, Uketorinin_Manki_Shimei"_s,
                               {strToolId});
        if (!totals.eof()) {
            const qint64 ninzu = m_common.ZOVFunc_ChgNull(totals.field(0), u"ZERO"_s).toLongLong();
            sheet.Range(u"K3"_s).setValue(eraDate(workTableDate(totals.field(1).toString()), EraForm::Long));
            const QString contractor = trimmedText(totals.field(3));
            // Without a name the cell is left alone, so the honorific never stands by itself. The
            // insured's name below follows the same rule.
            if (!contractor.isEmpty())
                sheet.Range(u"E5"_s).setValue(contractor + u"  様"_s);
            sheet.Range(u"E7"_s).setValue(platform::text::Format(ninzu, u"#,##0名"_s));
            sheet.Range(u"J9"_s).setValue(trimmedText(totals.field(5)));
            sheet.Range(u"H11"_s).setValue(F_GetHaraikataHyoji(totals.field(2).toString()));
            sheet.Range(u"K11"_s).setValue(yenOf(totals.field(6)));
            sheet.Range(u"H12"_s).setValue(yenOf(totals.field(7)));
            sheet.Range(u"K12"_s).setValue(yenOf(totals.field(8)));
        }
    }
    Recordset insured =
        work.openRecordset(u"SELECT Id_Hihokensha, Ninzu, Hokenryo_Zenno, Hokenryo_Shokai, Hihokensha_Shimei, "
                           u"Hihokensha_SeibetsuCode, Hihokensha_Age, Hihokensha_Seinengappi FROM T_HihokenshaJyoho "
                           u"WHERE Id_Tool = ? ORDER BY Id_Hihokensha"_s,
                           {strToolId});
    if (insured.eof())
        return failureEnd("the design has no insured");
    // r is the first row of the current block: the person in row r, product lines from r + 1, the
    // premiums in r + 7. Page 1 starts its blocks at row 15, below the head.
    int r = 15;
    while (!insured.eof()) {
        const QString name = trimmedText(insured.field(4));
        if (!name.isEmpty())
            sheet.Cells(r, 3).setValue(name + u"  様"_s);
        const QString sex = insured.field(5).toString();
        // Any other code leaves the cell as the template has it.
        if (sex == u"1" || sex == u"2")
            sheet.Cells(r, 6).setValue(sex == u"1" ? u"男性"_s : u"女性"_s);
        sheet.Cells(r, 7).setValue(platform::text::Format(insured.field(6).toLongLong(), u"0歳"_s));
        const QString birth = trimmedText(insured.field(7));
        if (!birth.isEmpty())
            sheet.Cells(r, 8).setValue(u'(' + eraDate(workTableDate(birth), EraForm::Long) + u" 生)"_s);
        sheet.Cells(r, 10).setValue(platform::text::Format(insured.field(1).toLongLong(), u"0人"_s));
        {
            Recordset lines =
                work.openRecordset(u"SELECT Hoken_ShohinMeisho, Hoken_KataMeisho, Hoken_Hokenkikan_Hyoji, "
                                   u"Hoken_Haraikomikikan_Hyoji, Hoken_Hokenkingaku, Hoken_Hokenryo FROM T_SekkeiJyoho "
                                   u"WHERE Id_Tool = ? AND Id_Hihokensha = ? ORDER BY Id_Shohin"_s,
                                   {strToolId, insured.field(0)});
            RowTable rows(8);
            for (; !lines.eof(); lines.moveNext()) {
                const QString hoki = lines.field(2).toString();
                const QString hara = lines.field(3).toString();
                // Whole-life cover and single payment stand as they are; other terms take a
                // suffix, so "10年" becomes "10年満了" or "10年払込".
                rows.addRow({trimmedText(lines.field(0)) + u"  "_s + trimmedText(lines.field(1)), QString(), QString(),
                             QString(), hoki == u"終身" ? hoki : hoki + u"満了"_s,
                             hara == u"一時払" ? hara : hara + u"払込"_s, yenOf(lines.field(4)),
                             yenOf(lines.field(5))});
            }
            if (rows.rowCount() > 0)
                sheet.Cells(r + 1, 4).CopyFromRecordset(rows);
        }
        sheet.Cells(r + 7, 8).setValue(yenOf(insured.field(2)));
        sheet.Cells(r + 7, 11).setValue(yenOf(insured.field(3)));
        insured.moveNext();
        // Leaves before r moves on, because the print area below is measured from the last block
        // written.
        if (insured.eof())
            break;
        // Six insured fill a page, and the next one's id decides the break, so ids must run 1, 2,
        // 3 without gaps. Before id 7, r is 55: adding 7 gives 62, the last row of page 1, and
        // head row 2 is repeated in row 64.
        if (insured.field(0).toInt() % 6 == 1) {
            // A new page repeats the head of the first one.
            r += 7;
            for (const auto &[row, column] : kHeadCells)
                sheet.Cells(r + row, column).setValue(sheet.Cells(row, column).Value());
            // 62 + 15 = 77, as far below the page start as row 15 is on page 1.
            r += 15;
        } else {
            r += 8;
        }
    }
    // Ends at the last premium row: 22 for one insured, 84 for seven.
    sheet.PageSetup().setPrintArea(u"$A$1:$M$"_s + QString::number(r + 7));
    sheet.PageSetup().setRightFooter(u"&\"Arial,標準\"&8"_s
                                     + identificationLine(strVersion, strBobunbango, strSosasha));
    kit::handOver(objExcel, sheet, strSaveFileName, kit::AfterLast, strSheetPassword);
    tpl.close();
    return true;
}

// The main product's code picks the template, and the template's own sheet names then decide which
// sheets are copied. True means the run ended without failure, not that a sheet was copied.
bool CLS_CHOHYO::ZOVFunc_TransSekkeishoKeiyakugaiyo(platform::excel::Application &objExcel, const QString &strToolId,
                                                    const QString &strVersion, const QString &strBobunbango,
                                                    const QString &strSaveFileName, const QString &strSheetPassword)
{
    // The sheets go out as the template has them, with no identification line, so neither value is
    // needed.
    Q_UNUSED(strVersion)
    Q_UNUSED(strBobunbango)
    const std::optional<QString> templates = kit::templateFolder();
    std::shared_ptr<Database> workDb;
    // The work tables are opened only if the folder resolves. No template is open yet, so nothing
    // has to be closed.
    if (!templates || !m_system.setKeptDatabase(workDb, u"WorkTable"_s, u" "_s)) {
        qCWarning(lcReportsPortrait) << "contract overview: the template folder or work tables fail";
        return false;
    }
    Database &work = *workDb;
    QString mainCode;
    {
        Recordset rs = work.openRecordset(
            u"SELECT Hoken_ShohinCode FROM T_SekkeiJyoho WHERE Id_Tool = ? AND Id_Shohin = 1"_s, {strToolId});
        if (!rs.eof())
            mainCode = trimmedText(rs.field(0));
    }
    // The code becomes part of a file name: only plain letters and digits.
    static const QRegularExpression plainCode(u"^[A-Za-z0-9]{0,8}$"_s);
    // An empty code passes and leads to the template name without a suffix. Nine characters, a dot
    // or a slash throw before a file is opened.
    if (!plainCode.match(mainCode).hasMatch())
        throw ReportError(ReportError::Code::Input, u"main product code is no plain code"_s);
    kit::TemplateRun tpl(objExcel, *templates, u"契約概要"_s + mainCode + u".xlt"_s);
    platform::excel::Workbook &book = tpl.book();

    // Excel can select a sheet only in the active book, so the template is activated again after
    // each hand-over, ready for the next call.
    const auto copySheet = [&](Worksheet &sheet) {
        sheet.Select();
        kit::handOver(objExcel, sheet, strSaveFileName, kit::AfterLast, strSheetPassword);
        book.Activate();
    };
    // Taken from the sheet that is active when the template opens, so it must be read before
    // copySheet selects another. The sheet the template was saved on therefore matters.
    const QString ruleLetter = book.ActiveSheet().Name().left(1);
    std::vector<Worksheet *> sheets;
    for (Worksheet *ws : book.Worksheets())
        sheets.push_back(ws);
    // A lone sheet is fetched by name and must be called 契約概要; the rule letter plays no part.
    if (sheets.size() == 1) {
        copySheet(book.Sheets(u"契約概要"_s));
    } else if (ruleLetter == u"K") {
        // Rule K compares the last character of a sheet name with whole codes, so only
        // one-character codes can match. Sheets go out in workbook order, and without a match none
        // is copied.
        QStringList katas;
        Recordset rs =
            work.openRecordset(u"SELECT Hoken_KataCode FROM T_SekkeiJyoho WHERE Id_Tool = ? AND Id_Shohin = 1 "
                               u"GROUP BY Hoken_KataCode"_s,
                               {strToolId});
        for (; !rs.eof(); rs.moveNext())
            katas << rs.field(0).toString();
        for (Worksheet *ws : sheets) {
            if (katas.contains(ws->Name().right(1)))
                copySheet(*ws);
        }
    } else if (ruleLetter == u"T") {
        // Rule T looks at all products of the design, not just the main one, and compares their
        // codes with the last three characters of a sheet name.
        QStringList codes;
        Recordset rs = work.openRecordset(
            u"SELECT Hoken_ShohinCode FROM T_SekkeiJyoho WHERE Id_Tool = ? GROUP BY Hoken_ShohinCode"_s, {strToolId});
        for (; !rs.eof(); rs.moveNext())
            codes << rs.field(0).toString();
        Worksheet *base = nullptr;
        bool copied = false;
        for (Worksheet *ws : sheets) {
            // "T1234ABC" ends in its own characters 6 to 8 and is the base; "T1234ABC_XYZ" is a
            // variant for code XYZ. A name of exactly eight characters is always a base.
            const QString name = ws->Name();
            // The base sheet names its own product in characters 6 to 8.
            if (name.right(3) == name.mid(5, 3)) {
                base = ws;
                continue;
            }
            if (codes.contains(name.right(3))) {
                copySheet(*ws);
                copied = true;
            }
        }
        // The base stands in only when no variant matched, even if its own code is in the design.
        if (!copied) {
            if (base == nullptr)
                throw ReportError(ReportError::Code::Template, u"契約概要 has no base sheet"_s);
            copySheet(*base);
        }
    }
    // Closed last, since the collected sheet pointers belong to this book.
    tpl.close();
    return true;
}

} // namespace plenora::reports
