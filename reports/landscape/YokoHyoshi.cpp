// The landscape cover "表紙": the customer's names, the dates, the main
// product with its picture, the note on applying for it alone, the agency
// block and the identification line.
#include "reports/landscape/CLS_CHOHYO_YOKO.h"

#include "reports/landscape/LandscapeLog.h"
#include "reports/texts/ReportError.h"
#include "reports/texts/SectionKit.h"

#include "writers/kit/TemplateFolder.h"
#include "writers/kit/TemplateRun.h"

#include "calc/screenstate/HosyouScreenState.h"

#include "platform/db/Recordset.h"
#include "platform/excel/Application.h"
#include "platform/excel/Worksheet.h"
#include "platform/ui/Seams.h"

namespace plenora::reports {

using namespace Qt::StringLiterals;
using platform::excel::Worksheet;

namespace {

// The product on the cover: its picture and its printed name.
struct CoverProduct
{
    QString picture;
    QString name;
    bool sapc = false; // IA1 and IC1 print their name in their own box
};

std::optional<CoverProduct> coverProduct(const QString &code, const QString &mainKata)
{
    // clang-format off
    static const struct { const char16_t *code; const char16_t *picture; const char16_t *name; bool sapc; } table[] = {
        {u"WQ2", u"Img_SUW",  u"限定告知型終身医療保険 (無解約払戻金型)", false},
        {u"CS3", u"Img_CT",   u"ガン治療保険（無解約払いもどし金型）", false},
        {u"CI1", u"Img_CIS",  u"ガン収入保障保険（無解約払もどし金型）", false},
        {u"WT2", u"Img_09A1", u"終身医療保険(09)　＜120日型＞", false},
        {u"WU1", u"Img_09B",  u"入院保障保険(終身型 09)", false},
        {u"WS2", u"Img_09A2", u"無解約払いもどし金型終身医療保険(09)", false},
        {u"TF1", u"Img_0CV",  u"無解約払いもどし金型定期保険", false},
        {u"IA1", u"Img_IA1",  u"重症化予防支援保険(無解約払戻金型)", true},
        {u"IC1", u"Img_IC1",  u"患者申出療養給付保険(無解約払戻金型)", true},
    };
    // clang-format on
    if (code == u"WV2") {
        // The 30-day kata is Ⅰ型, every other Ⅱ型.
        if (mainKata.contains(u"30日"_s))
            return CoverProduct{u"Img_WLM12_I"_s, u"無解約払いもどし金型終身医療保険(12) Ⅰ型（30日）"_s};
        return CoverProduct{u"Img_WLM12_II"_s, u"無解約払いもどし金型終身医療保険(12) Ⅱ型（60日）"_s};
    }
    for (const auto &row : table) {
        if (code == QStringView(row.code))
            return CoverProduct{QString::fromUtf16(row.picture), QString::fromUtf16(row.name), row.sapc};
    }
    return std::nullopt;
}

QString setPlanNote(const QString &code, int setPlan)
{
    if (code == u"IA1" && setPlan >= 2)
        return u"この商品単独でのお申込みができない場合があります。\r\n詳しくは担当者までお問い合わせください。"_s;
    if (code == u"IC1")
        return u"この商品単独でのお申込みはできません。\r\n詳しくは担当者までお問い合わせください。"_s;
    return {};
}

// A value of the agency row as the block takes it; a missing value is an
// error of the row.
QString agencyText(const QVariant &value, const char *column)
{
    if (!value.isValid() || value.isNull())
        throw ReportError(ReportError::Code::MissingData,
                          u"T_DairitenJyoho."_s + QLatin1StringView(column) + u" is empty"_s);
    return trimBlanks(value.toString());
}

} // namespace

bool CLS_CHOHYO_YOKO::ZOVFunc_TransSekkeishoHyoshi(platform::excel::Application &objExcel, const QString &strToolId,
                                                   const QString &strVersion, const QString &strBobunbango,
                                                   const QString &strSaveFileName, const QString &strSheetPassword,
                                                   const QString &strSosasha, const QString &strSyohinCode)
{
    const std::optional<QString> templates = kit::templateFolder();
    if (!templates) {
        qCWarning(lcReportsLandscape) << "landscape cover: the template folder does not resolve";
        return false;
    }
    const QString &folder = *templates;
    kit::TemplateRun tpl(objExcel, folder, u"横設計書_表紙.xls"_s);
    Worksheet &sheet = tpl.selectSheet(u"表紙"_s);
    const auto fail = [&](const char *why) {
        qCWarning(lcReportsLandscape) << "landscape cover failed:" << why;
        tpl.close();
        objExcel.Quit();
        return false;
    };

    // Names and the planned contract date from the customer row.
    std::shared_ptr<platform::db::Database> work;
    if (!m_system.setKeptDatabase(work, u"WorkTable"_s, u" "_s))
        return fail("the work tables do not open");
    {
        platform::db::Recordset rs = work->openRecordset(
            u"SELECT Keiyakusha_Shimei, Hihokensha_Shimei, KeisanKijyunbi FROM T_HihokenshaJyoho WHERE Id_Tool = ?"_s,
            {strToolId});
        if (rs.eof())
            return fail("the design has no insured row");
        const QVariant contractor = rs.field(0);
        const QVariant insured = rs.field(1);
        // A missing value is neither present nor absent: no rule applies.
        if (!contractor.isNull() && !insured.isNull()) {
            const bool hasContractor = !trimBlanks(contractor.toString()).isEmpty();
            const bool hasInsured = !trimBlanks(insured.toString()).isEmpty();
            if (hasContractor)
                sheet.Range(u"KeiyakuName"_s).setValue(contractor.toString());
            else if (hasInsured)
                sheet.Range(u"KeiyakuName"_s).setValue(insured.toString());
            if (hasContractor && hasInsured && trimBlanks(contractor.toString()) != trimBlanks(insured.toString()))
                sheet.Range(u"HihokenName"_s).setValue(insured.toString());
        }
        const QDate today = platform::ui::seams().clock().today();
        sheet.Range(u"SakuseiDate"_s).setValue(u"作成日："_s + eraDate(today, EraForm::Long));
        const QDate contract = workTableDate(rs.field(2).toString());
        if (!contract.isValid())
            throw ReportError(ReportError::Code::Input, u"KeisanKijyunbi is no date"_s);
        sheet.Range(u"KeiyakuDate"_s).setValue(u"契約予定日："_s + eraDate(contract, EraForm::Long));
    }
    work.reset();

    if (const std::optional<CoverProduct> product =
            coverProduct(strSyohinCode, m_screen.text(HosyouControl::cbKei, 0))) {
        sheet.Range(product->sapc ? u"txtHokenNameSAPC"_s : u"txtHokenName"_s).setValue(product->name);
        platform::excel::Shape picture = sheet.Shapes(product->picture);
        picture.setTop(120);
        picture.setLeft(50);
    }
    sheet.Range(u"txtSetplan"_s).setValue(setPlanNote(strSyohinCode, m_screen.currentSetPlan()));

    // The agency of LASTAGBR.ini's AGENTNO (0 when it is missing or empty).
    int agentNo = 0;
    try {
        agentNo = readInstalledBranchData().agentNo();
    } catch (const ReportError &error) {
        if (error.code() != ReportError::Code::Path)
            throw;
        return fail("LASTAGBR.ini cannot be read");
    }
    std::optional<AgencyRow> agency;
    try {
        agency = findAgency(agentNo);
    } catch (const ReportError &) {
        return fail("UserData.mdb does not open");
    }
    if (!agency)
        return fail("no agency has the number of LASTAGBR.ini");
    // A part still holding its input prompt is left out; the name and the
    // address are followed by a full-width blank.
    const QString name = enteredOrEmpty(agencyText(agency->Dairitenmei, "Dairitenmei"));
    const QString address = enteredOrEmpty(agencyText(agency->Dairitenjyusho, "Dairitenjyusho"));
    const QString tel = enteredOrEmpty(agencyText(agency->Dairitendenwabango, "Dairitendenwabango"));
    sheet.Range(u"DairiTen"_s)
        .setValue((name.isEmpty() ? QString() : name + u"　"_s) + (address.isEmpty() ? QString() : address + u"　"_s)
                  + tel);
    const QString agent = agency->Dairitentoriatsukaisha.toString();
    sheet.Range(u"Tantousya"_s).setValue(trimBlanks(agent).contains(u"入力"_s) ? QString() : agent);

    sheet.Range(u"Version"_s).setValue(identificationLine(strVersion, strBobunbango, strSosasha));
    kit::handOver(objExcel, sheet, strSaveFileName, kit::AfterLast, strSheetPassword);
    tpl.close();
    return true;
}

} // namespace plenora::reports
