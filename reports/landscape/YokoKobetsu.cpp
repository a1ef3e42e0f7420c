// Page 1 of the landscape illustration: the template and sheet by the main
// product, the cells every product shares, the product's own writer, the
// identification line and the copy into the output workbook.
#include "reports/landscape/CLS_CHOHYO_YOKO.h"

#include "reports/landscape/LandscapeLog.h"
#include "reports/texts/ReportTexts.h"
#include "reports/texts/ReportError.h"
#include "reports/texts/SectionKit.h"

#include "writers/kit/TemplateFolder.h"
#include "writers/kit/TemplateRun.h"

#include "calc/screenstate/HosyouScreenState.h"

#include "platform/boundary/FailedOperation.h"
#include "platform/db/Recordset.h"
#include "platform/excel/Application.h"
#include "platform/excel/Worksheet.h"
#include "platform/text/Format.h"
#include "platform/text/Rounding.h"

namespace plenora::reports {

using namespace Qt::StringLiterals;
using platform::excel::Worksheet;
using platform::text::Format;

namespace {

// Each value stands for one KozinSekkeisho_ method and is turned into the call by the switch in
// the page function. A new value needs a case there as well, since without one the page counts as
// not written and is abandoned.
enum class Writer { WLM12, SUW, CT, CIS1, CIS2, CIS3, CIS4, W09A1, W09B, W09A2, W0CV, PC, SA };

// What dispatch decides for a product: the template file inside the template folder, the sheet to
// select in it, and the method that fills the product's own cells.
struct Page
{
    QString file;
    QString sheet;
    Writer writer;
};

// The dispatch table: the page of a main product's rate code (CI1 also by
// its kata; WV2's template by the 30-day kata, IA1's sheet by a whole-life
// period on the screen).
std::optional<Page> dispatch(const QString &code, const QString &kata, const HosyouScreenState &screen)
{
    // clang-format off
    static const struct { const char16_t *code; const char16_t *katas; const char16_t *file; const char16_t *sheet; Writer writer; } table[] = {
        {u"WQ2", nullptr, u"横設計書_SUW.xls",     u"保険設計書P1_SUW",  Writer::SUW},
        {u"CS3", nullptr, u"横設計書_CT.xls",      u"保険設計書P1_CT",   Writer::CT},
        {u"CI1", u"AE",   u"横設計書_CIS1.xls",    u"保険設計書P1_CIS1", Writer::CIS1},
        {u"CI1", u"BF",   u"横設計書_CIS2.xls",    u"保険設計書P1_CIS2", Writer::CIS2},
        {u"CI1", u"CG",   u"横設計書_CIS3.xls",    u"保険設計書P1_CIS3", Writer::CIS3},
        {u"CI1", u"DH",   u"横設計書_CIS4.xls",    u"保険設計書P1_CIS4", Writer::CIS4},
        {u"WT2", nullptr, u"横設計書_WLM09A1.xls", u"保険設計書P1_09A1", Writer::W09A1},
        {u"WU1", nullptr, u"横設計書_WLM09B.xls",  u"保険設計書P1_09B",  Writer::W09B},
        {u"WS2", nullptr, u"横設計書_WLM09A2.xls", u"保険設計書P1_09A2", Writer::W09A2},
        {u"TF1", nullptr, u"横設計書_0CV.xls",     u"保険設計書P1_0CV",  Writer::W0CV},
        {u"IC1", nullptr, u"横設計書_SA.xls",      u"保険設計書P1_SA",   Writer::SA},
    };
    // clang-format on
    if (code == u"WV2")
        return Page{screen.text(HosyouControl::cbKei, 0).contains(u"30日"_s) ? u"横設計書_WLM12-Ⅰ型.xls"_s
                                                                             : u"横設計書_WLM12-Ⅱ型.xls"_s,
                    u"保険設計書P1_WLM12"_s, Writer::WLM12};
    // Like WV2 above, this code has no row in the table because part of its choice comes from the
    // screen text. A period containing 終身 takes the IA1 sheet, and any other text takes the IB1
    // sheet of the same file.
    if (code == u"IA1")
        return Page{u"横設計書_PC.xls"_s,
                    screen.text(HosyouControl::cbHokenTerm, 0).contains(u"終身"_s) ? u"保険設計書P1_PC(IA1)"_s
                                                                                   : u"保険設計書P1_PC(IB1)"_s,
                    Writer::PC};
    // The first matching row wins. Only CI1 has several rows, and their kata letters do not
    // overlap, so the order of the rows does not affect the result.
    for (const auto &row : table) {
        if (code != QStringView(row.code))
            continue;
        // A row with kata letters needs a kata of exactly one character. CI1 with F skips the AE
        // row and matches BF, which gives CIS2; an empty kata or a longer one matches no CI1 row.
        // The length test also has to come first because kata[0] must not be read from an empty
        // string.
        if (row.katas != nullptr && (kata.size() != 1 || !QStringView(row.katas).contains(kata[0])))
            continue;
        return Page{QString::fromUtf16(row.file), QString::fromUtf16(row.sheet), row.writer};
    }
    // An unlisted code, or CI1 with an unlisted kata, ends up here, and the caller turns the empty
    // result into an input error.
    return std::nullopt;
}

// The work tables hold these amounts multiplied by 10000, so a stored 123450000 becomes 12345.
// NULL counts as zero.
double yen(const QVariant &raw) { return raw.isNull() ? 0.0 : double(raw.toLongLong()) / 10000.0; }

// A name cell is written unless the name is a single blank of either width
// (or missing): the template's text stays then.
void writeName(Worksheet &sheet, const QString &cell, const QVariant &value)
{
    // NULL needs its own test: as text it would be an empty string, which passes the blank check
    // below and would overwrite the template's text.
    if (value.isNull())
        return;
    const QString name = value.toString();
    // Only a name of exactly one blank is skipped. An empty string or two blanks are written to
    // the cell.
    if (name == u" " || name == u"　")
        return;
    sheet.Range(cell).setValue(name);
}

// Loads all product lines of one insured into memory in Id_Shohin order, with texts and amounts
// already in display form. No match gives an empty list, which the caller has to check.
LandscapeLines readLines(platform::db::Database &work, const QString &toolId, int insured)
{
    LandscapeLines lines;
    // The fields below are read by position, so the column order of this SELECT and the indexes 0
    // to 11 must change together.
    platform::db::Recordset rs = work.openRecordset(
        u"SELECT Hoken_ShohinCode, Hoken_KataCode, Nenkinbarai_YearCnt, Hoken_ShohinMeisho, Hoken_KataMeisho, "
        u"Hoken_Hokenkikan_Hyoji, Hoken_Haraikomikikan_Hyoji, Hoken_Haraikomikikan_Year, Hoken_Hokenkingaku, "
        u"Hoken_Hokenryo, Hoken_KogakuwaribikiFlag, Hoken_YuryotaiFlag "
        u"FROM T_SekkeiJyoho WHERE Id_Tool = ? AND Id_Hihokensha = ? ORDER BY Id_Shohin"_s,
        {toolId, insured});
    for (; !rs.eof(); rs.moveNext()) {
        LandscapeLine line;
        line.Hoken_ShohinCode = rs.field(0).toString();
        line.Hoken_KataCode = rs.field(1).toString();
        line.Nenkinbarai_YearCnt = rs.field(2).toString();
        line.Shohinmei = trimmedText(rs.field(3));
        line.ShohinKata = trimmedText(rs.field(4));
        const QString hoki = rs.field(5).toString();
        // The period gets its suffix unless it is whole-life: 60歳 becomes 60歳満了, while 終身 stays as
        // it is.
        line.Hoki = hoki == u"終身" ? hoki : hoki + u"満了"_s;
        const QString hara = rs.field(6).toString();
        // Same pattern for the payment period: 60歳 becomes 60歳払込, and the single payment 一時払 takes
        // no suffix.
        line.Hara = hara == u"一時払" ? hara : hara + u"払込"_s;
        line.Hoken_Haraikomikikan_Year = rs.field(7).toInt();
        line.Hoken_Hokenkingaku = yen(rs.field(8));
        line.Hoken_Hokenryo = yen(rs.field(9));
        // The two flag texts are joined by one blank; the trim is there for the case where one of
        // them is empty and the blank would be left at the edge.
        line.D7 = trimBlanks(rs.field(10).toString() + u' ' + rs.field(11).toString());
        lines.rows.push_back(std::move(line));
    }
    return lines;
}

} // namespace

// Checks that fail before a template is needed log a warning and return false, leaving m_lastError
// alone and Excel running. Everything later reports failure by throwing, and the handler at the
// end stores the message and cleans up. The two parameters without a name are ignored.
bool CLS_CHOHYO_YOKO::ZOVFunc_TransSekkeishoKobetsusekkeisho(
    platform::excel::Application &objExcel, const QString &strSyohinCode, const QString &strKataCode,
    const QString &strToolId, const QString &strVersion, const QString &strBobunbango, const QString &strSaveFileName,
    const QString &strSheetPassword, const QString & /*strNensuType*/, const QString & /*strHyojiType*/, bool bTaxHyoji,
    bool bKeirishori, const QString &strSosasha)
{
    // Declared outside the try block so that the handler can tell whether a template was opened
    // and close it.
    std::optional<kit::TemplateRun> tpl;
    try {
        const std::optional<QString> templates = kit::templateFolder();
        if (!templates) {
            qCWarning(lcReportsLandscape) << "page 1: the template folder does not resolve";
            return false;
        }
        const QString &folder = *templates;
        std::shared_ptr<platform::db::Database> work;
        if (!m_system.setKeptDatabase(work, u"WorkTable"_s, u" "_s)) {
            qCWarning(lcReportsLandscape) << "page 1: the work tables do not open";
            return false;
        }
        // Only the first row is read, and the descending order makes that the highest
        // Id_Hihokensha of the design. The positions 0 to 11 used below follow this column list.
        platform::db::Recordset insured = work->openRecordset(
            u"SELECT Id_Hihokensha, Keiyakusha_Shimei, Hihokensha_Shimei, Hihokensha_SeibetsuCode, "
            u"Hihokensha_Seinengappi, Hihokensha_Age, Zennokaisu, Haraikomihouhou, Hokenryo_Shokai, Hokenryo_Gokei, "
            u"Hokenryo_Zenno, KeisanKijyunbi FROM T_HihokenshaJyoho WHERE Id_Tool = ? ORDER BY Id_Hihokensha DESC"_s,
            {strToolId});
        if (insured.eof()) {
            qCWarning(lcReportsLandscape) << "page 1: the design has no insured row";
            return false;
        }

        // Chosen before the template opens, so an unknown product fails while tpl is still empty
        // and the Excel instance is not quit.
        const std::optional<Page> page = dispatch(strSyohinCode, strKataCode, m_screen);
        if (!page)
            throw ReportError(ReportError::Code::Input,
                              u"no page 1 for the product "_s + strSyohinCode + u" kata "_s + strKataCode);
        // If opening throws, the optional stays empty and the handler leaves Excel running; once
        // this succeeds, any later exception ends the instance.
        tpl.emplace(objExcel, folder, page->file);
        Worksheet &sheet = tpl->selectSheet(page->sheet);

        // The cells every product shares.
        writeName(sheet, u"KeiyakuName"_s, insured.field(1));
        writeName(sheet, u"HihokenName"_s, insured.field(2));
        // Codes other than 1 and 2 leave the cell as the template has it.
        const QString sex = insured.field(3).toString();
        if (sex == u"1")
            sheet.Range(u"Seibetu"_s).setValue(u"男性"_s);
        else if (sex == u"2")
            sheet.Range(u"Seibetu"_s).setValue(u"女性"_s);
        const int age = insured.field(5).toInt();
        QString ageText = Format(age, u"0歳"_s);
        const QVariant birth = insured.field(4);
        // A missing birth date, NULL or a single blank, prints the age alone, such as 45歳.
        // Anything else must parse as a date, otherwise the whole page is abandoned rather than
        // printed without it.
        if (!birth.isNull() && birth.toString() != u" ") {
            const QDate date = workTableDate(birth.toString());
            if (!date.isValid())
                throw ReportError(ReportError::Code::Input, u"Hihokensha_Seinengappi is no date"_s);
            ageText += u" ("_s + eraDate(date, EraForm::Long) + u')';
        }
        sheet.Range(u"KeiyakuAge"_s).setValue(ageText);
        // More than one prepaid instalment switches the wording in two places: the premium label
        // becomes the total, and the ZenKaisu line is filled. With NULL, 0 or 1 the label names
        // the payment method and ZenKaisu is not touched.
        const int zennokaisu = insured.field(6).toInt();
        if (zennokaisu > 1)
            sheet.Range(u"HaraikomiHouhou"_s).setValue(u"保険料合計"_s);
        else
            sheet.Range(u"HaraikomiHouhou"_s).setValue(F_GetHaraikataHyoji(insured.field(7).toString()) + u"保険料"_s);
        sheet.Range(u"GokeiHokenryou"_s).setValue(Format(yen(insured.field(8)), u"#,##0円"_s));
        if (zennokaisu > 1)
            sheet.Range(u"ZenKaisu"_s)
                .setValue(u"前納回数："_s + QString::number(zennokaisu) + u"回  年払保険料："_s
                          + Format(yen(insured.field(9)), u"#,##0円"_s) + u"  前払保険料："_s
                          + Format(yen(insured.field(10)), u"#,##0円"_s));

        // Taken from the same row as the name and age above, so the product lines belong to the
        // person already printed.
        const int insuredId = insured.field(0).toInt();
        const QString kizyunbi = insured.field(11).toString();
        LandscapeLines lines = readLines(*work, strToolId, insuredId);
        // Checked here so that no writer is called with an empty list.
        if (lines.eof())
            throw ReportError(ReportError::Code::MissingData, u"the insured has no product line"_s);
        // The age is not among the columns readLines selects, so it is added to the lines before a
        // writer receives them.
        lines.contractAge = age;
        const QString hohokensya = QString::number(insuredId);

        // Stays false unless a writer reports success.
        bool written = false;
        // The writers get the application and the lines, not the sheet. CT and SA also take the
        // design and insured ids, and the CIS writers take the kata code.
        switch (page->writer) {
        case Writer::WLM12: written = KozinSekkeisho_WLM12(objExcel, lines, kizyunbi); break;
        case Writer::SUW: written = KozinSekkeisho_SUW(objExcel, lines, kizyunbi); break;
        case Writer::CT: written = KozinSekkeisho_CT(objExcel, lines, kizyunbi, strToolId, hohokensya); break;
        case Writer::CIS1: written = KozinSekkeisho_CIS1(objExcel, lines, strKataCode, kizyunbi); break;
        case Writer::CIS2: written = KozinSekkeisho_CIS2(objExcel, lines, strKataCode, kizyunbi); break;
        case Writer::CIS3: written = KozinSekkeisho_CIS3(objExcel, lines, strKataCode, kizyunbi); break;
        case Writer::CIS4: written = KozinSekkeisho_CIS4(objExcel, lines, strKataCode, kizyunbi); break;
        case Writer::W09A1: written = KozinSekkeisho_09A1(objExcel, lines, kizyunbi); break;
        case Writer::W09B: written = KozinSekkeisho_09B(objExcel, lines, kizyunbi); break;
        case Writer::W09A2: written = KozinSekkeisho_09A2(objExcel, lines, kizyunbi); break;
        // The last argument is the prepaid premium, the same column as in the ZenKaisu line,
        // scaled by yen first and then converted to a whole number. It is passed whatever the
        // instalment count is.
        case Writer::W0CV:
            written = KozinSekkeisho_0CV(objExcel, lines, kizyunbi, strToolId, bTaxHyoji, bKeirishori,
                                         platform::text::cLng(yen(insured.field(10))));
            break;
        case Writer::PC: written = KozinSekkeisho_PC(objExcel, lines, kizyunbi); break;
        case Writer::SA: written = KozinSekkeisho_SA(objExcel, lines, kizyunbi, strToolId, hohokensya); break;
        }
        // A writer's false becomes an exception, so it takes the same way out as any other failure
        // and the half-filled template is not handed over.
        if (!written)
            throw ReportError(ReportError::Code::Input, u"the page-1 writer of "_s + strSyohinCode + u" failed"_s);

        const QString label = identificationLine(strVersion, strBobunbango, strSosasha);
        // TF1 carries the identification line in the printed footer, where the text ahead of the
        // label is Excel's footer code for font and size. For every other product it goes into the
        // cell named Version, which their sheets must therefore define.
        if (strSyohinCode == u"TF1")
            sheet.PageSetup().setRightFooter(u"&\"Arial,標準\"&8"_s + label);
        else
            sheet.Range(u"Version"_s).setValue(label);
        // Comes after the last cell and footer are written, because the sheet is passed on as it
        // stands now, and before the close, because it belongs to the template.
        kit::handOver(objExcel, sheet, strSaveFileName, kit::AfterLast, strSheetPassword);
        tpl->close();
        return true;
    } catch (const std::exception &error) {
        // Kept for the caller, who otherwise sees only false.
        m_lastError = QString::fromUtf8(error.what());
        platform::boundary::failedOperation(lcReportsLandscape, error, "page 1 abandoned:");
        // Once the template is open, the page takes the instance down with it.
        if (tpl) {
            // The template is closed while its Excel instance still runs, and only then is the
            // instance quit. The caller must not go on using objExcel after such a failure.
            tpl->close();
            objExcel.Quit();
        }
        return false;
    }
}

} // namespace plenora::reports
