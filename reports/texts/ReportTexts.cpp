/*
 * Supplies wording for the reports and writes the intention-grasp sheet. F_MakeIkouHaaku first
 * lets F_GetIkouHaakuText work out six check marks from the design's product lines and the matrix
 * table, then fillIkouHaaku copies them into the template together with the customer, product,
 * branch and agency data. The helpers below throw, while the two functions that use the database
 * or the template catch and answer through their result.
 */
#include "reports/texts/ReportTexts.h"

#include "reports/texts/ReportError.h"
#include "reports/texts/SectionKit.h"
#include "reports/texts/TextsLog.h"

#include "writers/kit/TemplateFolder.h"
#include "writers/kit/TemplateRun.h"

#include "calc/screenstate/HosyouScreenState.h"

#include "shell/PaymentMethods.h"
#include "shell/ProductCatalogue.h"

#include "platform/boundary/FailedOperation.h"
#include "platform/db/Recordset.h"
#include "platform/excel/Application.h"
#include "platform/excel/Workbook.h"
#include "platform/excel/Worksheet.h"
#include "platform/text/Era.h"
#include "platform/text/Format.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/Seams.h"

#include <utility>

namespace plenora::reports {

using namespace Qt::StringLiterals;

namespace {

// Null and invalid count as false and any non-zero number as true, so both 1 and the -1 that
// Access stores for True set a check.
bool isTrue(const QVariant &value)
{
    if (!value.isValid() || value.isNull())
        return false;
    return value.toLongLong() != 0;
}

// The matrix row that CI1 reads: its kata A to H fall into two variants.
QString ci1Variant(const QString &kata)
{
    static const QStringList variantA = {u"A"_s, u"B"_s, u"E"_s, u"F"_s};
    static const QStringList variantB = {u"C"_s, u"D"_s, u"G"_s, u"H"_s};
    if (variantA.contains(kata))
        return u"A"_s;
    if (variantB.contains(kata))
        return u"B"_s;
    // Any other kata, an empty one included, gives an empty variant, and the matrix is then
    // queried by product code alone.
    return {};
}

// The birth date as the intention-grasp sheet prints it: era and two-digit
// year, month and day, then the age in brackets; the age alone while a part
// of the date is missing.
QString birthdayText(const HosyouScreenState &screen)
{
    const QString era = screen.text(HosyouControl::cbYear);
    const QString year = screen.text(HosyouControl::txtYear);
    const QString month = screen.text(HosyouControl::txtMonth);
    const QString day = screen.text(HosyouControl::txtDay);
    const QString age = screen.text(HosyouControl::txtYears);
    // Era is not part of this test: with all three parts present but an unknown era, the date
    // stays empty and only the bracketed age is printed.
    if (year.isEmpty() || month.isEmpty() || day.isEmpty())
        return age + u"歳"_s;
    QString date;
    if (era == u"平成" || era == u"昭和" || era == u"大正" || era == u"令和") {
        date = era + platform::text::Format(year, u"00"_s) + u'年' + platform::text::Format(month, u"00"_s) + u'月'
               + platform::text::Format(day, u"00"_s) + u'日';
    } else if (era == u"西暦") {
        // A western date is converted to the Japanese era: 1975, 4, 2 becomes 昭和50年04月02日. An
        // impossible date such as 2月30日 ends the sheet with an Input error.
        const QDate western = platform::text::parseDate(year + u'/' + month + u'/' + day);
        if (!western.isValid())
            throw ReportError(ReportError::Code::Input, u"birth date is no date"_s);
        date = platform::text::Format(western, u"GGGEE年MM月DD日"_s);
    }
    return date + u'(' + age + u"歳)"_s;
}

QString withSama(const QString &name) { return name.isEmpty() ? QString() : name + u" 様"_s; }

// Fills the named cells of the corporate or the personal sheet. A throw part way leaves the rest
// unwritten, and F_MakeIkouHaaku turns it into a logged failure.
void fillIkouHaaku(const SectionArgs &args, const std::array<bool, 6> &checks)
{
    const HosyouScreenState &screen = args.screen;
    platform::excel::Application &app = args.objExcel;
    const std::optional<QString> folder = kit::templateFolder();
    if (!folder)
        throw ReportError(ReportError::Code::Path, u"file category Template"_s);
    // The folder is tested above because dereferencing an empty optional is undefined.
    kit::TemplateRun tpl(app, *folder, u"意向把握確認.xls"_s);
    const bool corporate = screen.text(HosyouControl::cbZokugara) == u"法人";
    platform::excel::Worksheet &sheet = tpl.selectSheet(corporate ? u"法人"_s : u"個人"_s);

    const QDate today = platform::ui::seams().clock().today();
    sheet.Range(u"txtSakuseDate"_s).setValue(eraDate(today, EraForm::Padded));
    sheet.Range(u"txtKeyakuDate"_s)
        .setValue(platform::text::Format(screen.text(HosyouControl::txtCalDate), u"ggge年MM月dd日"_s));
    const QString contractor = screen.text(HosyouControl::txtOkyakuName);
    sheet.Range(u"txtKeiyakusya"_s).setValue(withSama(contractor));
    const bool self = screen.text(HosyouControl::cbZokugara) == u"本人";
    // When the insured is the contractor, the name comes from the contractor box and the insured's
    // own name box is ignored.
    sheet.Range(u"txtHihokensya"_s).setValue(withSama(self ? contractor : screen.text(HosyouControl::txtName)));
    sheet.Range(u"txtBirthday"_s).setValue(birthdayText(screen));
    sheet.Range(u"txtSex"_s).setValue(screen.F_GetSeibetsu() == u"男性" ? u"男性"_s : u"女性"_s);

    {
        // The block releases the recordset and this handle on the work database before the branch
        // and agency lookups start.
        const std::shared_ptr<platform::db::Database> work = openDatabase(u"WorkTable"_s);
        platform::db::Recordset rs = work->openRecordset(
            u"SELECT Hoken_ShohinMeisho FROM T_SekkeiJyoho WHERE Id_Tool = ? AND Id_Shohin = 1"_s, {args.strToolId});
        // Without a row, or with a blank name, the cell keeps what the template holds.
        if (!rs.eof() && !trimmedText(rs.field(0)).isEmpty())
            sheet.Range(u"txtSyu1"_s).setValue(rs.field(0).toString());
    }

    // Shapes count from 1 and the array from 0: txtCheck1 shows checks[0], txtCheck6 shows
    // checks[5]. Visibility is set both ways, so the template's own state does not matter.
    for (int n = 1; n <= 6; ++n)
        sheet.Shapes(u"txtCheck"_s + QString::number(n)).setVisible(checks[std::size_t(n - 1)]);

    const BranchData branch = readInstalledBranchData();
    sheet.Range(u"txtToriName"_s).setValue(enteredOrEmpty(branch.BRNAME));
    sheet.Range(u"txtToriAddr"_s).setValue(enteredOrEmpty(branch.BRADDRESS));
    sheet.Range(u"txtToriTel"_s).setValue(enteredOrEmpty(branch.BRTEL));

    const std::optional<AgencyRow> agency = findAgency(branch.agentNo());
    if (!agency)
        throw ReportError(ReportError::Code::MissingData,
                          u"no agency row for AGENTNO "_s + QString::number(branch.agentNo()));
    // A Null agency name is an error of the stored row, as it always was.
    if (agency->Dairitenmei.isNull())
        throw ReportError(ReportError::Code::MissingData, u"the agency has no name"_s);
    // A full-width blank follows a filled-in value; an empty one stays empty, without a stray
    // blank.
    const auto withBlank = [](const QString &value) {
        const QString entered = enteredOrEmpty(value);
        return entered.isEmpty() ? QString() : entered + u"　"_s;
    };
    sheet.Range(u"txtDairiName"_s).setValue(withBlank(trimmedText(agency->Dairitenmei)));
    sheet.Range(u"txtDairiAddr"_s).setValue(withBlank(trimmedText(agency->Dairitenjyusho)));
    sheet.Range(u"txtDairiTel"_s).setValue(enteredOrEmpty(trimmedText(agency->Dairitendenwabango)));
    const QString manager = trimmedText(agency->Dairitentoriatsukaisha);
    // A manager text containing 入力 is treated as not filled in and printed empty. The trimmed text
    // serves the test only; the cell gets the stored value.
    sheet.Range(u"txtManagerName"_s)
        .setValue(manager.contains(u"入力"_s) ? QString() : agency->Dairitentoriatsukaisha.toString());
    sheet.Range(u"txtToriNo"_s).setValue(QString());
    sheet.Range(u"txtVer"_s).setValue(identificationLine(args));

    finishSheet(sheet, args);
    tpl.close();
}

} // namespace

QString F_GetShohinCode(const QString &strShohinMeisho)
{
    // The plan code is a column of the product catalogue.
    const catalogue::Product *row = catalogue::find(strShohinMeisho);
    // An unknown product name gives an empty code, not an error.
    return row ? row->planCode.toString() : QString();
}

QString F_GetHaraikataHyoji(const QString &strHaraikata)
{
    const PaymentMethod *method = findPaymentMethod(strHaraikata);
    // An unknown payment method gives an empty wording.
    return method ? method->reportWording.toString() : QString();
}

// Checks are only ever switched on here, so the caller must pass an array that starts all false.
// After a false result it may hold the marks of the lines read so far and should not be used.
bool F_GetIkouHaakuText(const HosyouScreenState &screen, std::array<bool, 6> &bCheck, const QString &strToolId)
{
    try {
        const std::shared_ptr<platform::db::Database> work = openDatabase(u"WorkTable"_s);
        platform::db::Recordset lines = work->openRecordset(
            u"SELECT Hoken_ShohinCode, Hoken_KataCode FROM T_SekkeiJyoho WHERE Id_Tool = ?"_s, {strToolId});
        if (lines.eof()) {
            qCWarning(lcReportsTexts) << "intention-grasp statements: the design has no product line";
            return false;
        }
        // Each product line gets its own matrix query, and the marks of all lines add up in
        // bCheck.
        for (; !lines.eof(); lines.moveNext()) {
            const QString code = lines.field(0).toString();
            QString sql = u"SELECT Text1, Text2, Text3, Text4, Text5, Text6 FROM T_IkouHaakuMatrix "
                          u"WHERE SyohinCode = ?"_s;
            QVariantList params{code};
            if (code == u"WV2") {
                // The lifestyle-disease and premium-waiver clauses of WV2 bring
                // the statements about those needs with them.
                const QString kata = screen.text(HosyouControl::cbKei, 0);
                // The clause names come from the cbKei box on the screen, not from the product
                // line. Indexes 1 and 2 stand for Text2 and Text3; the matrix row read below can
                // add marks but not take these away.
                if (kata.contains(u"生習"_s) || kata.contains(u"Ｐ免"_s)) {
                    bCheck[1] = true;
                    bCheck[2] = true;
                }
            } else if (code == u"CI1") {
                // For example, kata E is looked up as SyohinKata A and kata G as B.
                const QString variant = ci1Variant(lines.field(1).toString());
                if (!variant.isEmpty()) {
                    sql += u" AND SyohinKata = ?"_s;
                    params << variant;
                }
            }
            platform::db::Recordset matrix = work->openRecordset(sql, params);
            // One product without a matrix row fails the whole design, since a sheet with that
            // product's statements left out would look complete. Unlike the other failures here,
            // this one also shows the user a message.
            if (matrix.eof()) {
                qCWarning(lcReportsTexts) << "intention-grasp statements: no matrix row for" << code;
                platform::ui::msgBox(u"商品情報の取得に失敗しました。"_s, platform::ui::MsgButtons::OK);
                return false;
            }
            // Only true values are copied, which makes this an OR over the lines: Text1 and Text4
            // from one line and Text2 from the next leave checks 1, 2 and 4 set. Only the first
            // matrix row of a product is read.
            for (int n = 0; n < 6; ++n) {
                if (isTrue(matrix.field(n)))
                    bCheck[std::size_t(n)] = true;
            }
        }
        return true;
    } catch (const std::exception &error) {
        return platform::boundary::failedOperation(lcReportsTexts, error, "intention-grasp statements failed:");
    }
}

// Works out the checks before opening the template, so a design without usable statements leaves
// the workbook untouched.
bool F_MakeIkouHaaku(const SectionArgs &args)
{
    // The braces set all six to false, which F_GetIkouHaakuText relies on.
    std::array<bool, 6> checks{};
    if (!F_GetIkouHaakuText(args.screen, checks, args.strToolId))
        return false;
    try {
        fillIkouHaaku(args, checks);
        return true;
    } catch (const std::exception &error) {
        // Database, template and missing-data errors all end here, so the caller sees a result
        // instead of an exception.
        return platform::boundary::failedOperation(lcReportsTexts, error, "intention-grasp sheet failed:");
    }
}

} // namespace plenora::reports
