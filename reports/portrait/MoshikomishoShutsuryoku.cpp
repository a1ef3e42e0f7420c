/*
 * Builds the batch application workbook by filling one template sheet per insured person from the
 * work tables and handing each finished sheet to a shared sheet runner. The output entry resolves
 * the template folder and the save path, then lets runWorkbook call the filling entry with an open
 * application. That one reads the persons and supplies a callback, which writes the personal
 * cells, the product rows with their notes, and the beneficiary blocks. The product loop must
 * finish before the beneficiary blocks are written, because it collects which of them are wanted.
 * A false from the callback's filling step becomes an empty result for the runner, while unusable
 * dates are thrown as ReportError.
 */
#include "reports/portrait/MoshikomishoShutsuryoku.h"

#include "reports/portrait/CLS_CHOHYO.h"
#include "reports/portrait/PortraitLog.h"
#include "reports/texts/ReportTexts.h"
#include "reports/texts/IllustrationRun.h"
#include "reports/texts/ReportError.h"
#include "reports/texts/SectionKit.h"

#include "writers/kit/TemplateFolder.h"
#include "writers/kit/InsuredSheets.h"
#include "writers/kit/TemplateRun.h"

#include "shell/CLS_SYSTEM.h"

#include "platform/boundary/FailedOperation.h"
#include "platform/db/Recordset.h"
#include "platform/excel/Application.h"
#include "platform/excel/Range.h"
#include "platform/excel/Workbook.h"
#include "platform/excel/Workbooks.h"
#include "platform/excel/Worksheet.h"
#include "platform/text/Format.h"
#include "platform/text/Money.h"
#include "platform/text/Rounding.h"

#include <QStringList>

#include <limits>
#include <optional>
#include <vector>

namespace plenora::reports {

using namespace Qt::StringLiterals;

namespace {

namespace excel = platform::excel;
using platform::db::Database;
using platform::db::Recordset;

const QString SheetName = u"一括申込書"_s;

// These columns are read by name, so their order here is free, but a renamed column must also
// change in fillPerson, sexWord and personSheetName.
const QString SelectPersons =
    u"SELECT Id_Hihokensha, KeisanKijyunbi, Keiyakusha_Shimei, Hihokensha_Yubinbango, Hihokensha_Tel, "
    u"Hihokensha_Jyusho, Hihokensha_Kana, Hihokensha_Shimei, Hihokensha_SeibetsuCode, Hihokensha_Seinengappi, "
    u"Hihokensha_Age, Hihokensha_Shigotonaiyo, Hihokensha_ShokugyoCode, Hihokensha_Nenshu, "
    u"Hihokensha_Sentakuhouhou, Haraikomihouhou, Hokenryo_Shokai, Uketorinin_Shibo_Shimei, Uketorinin_Manki_Shimei "
    u"FROM T_HihokenshaJyoho WHERE Id_Tool = ? ORDER BY Id_Hihokensha DESC"_s;
// productLines reads these columns by position, 0 to 7, so the order of the list is part of the
// contract. Id_Shohin decides the order in which products are printed.
const QString SelectLines =
    u"SELECT Hoken_ShohinCode, Hoken_KataCode, Hoken_ShohinMeisho, Hoken_KataMeishoMoshikomi, "
    u"Hoken_Hokenkikan_Hyoji, Hoken_Haraikomikikan_Hyoji, Hoken_Hokenkingaku, Hoken_Haraikomikikan_Year "
    u"FROM T_SekkeiJyoho WHERE Id_Tool = ? AND Id_Hihokensha = ? ORDER BY Id_Shohin"_s;
// The notes an application form prints under a product, valid on the
// calculation date.
const QString SelectNotes = u"SELECT Mongon2 FROM T_Mongon WHERE Category = 'Moshikomisho' AND KataCode = ? "
                            u"AND Date_From <= ? AND Date_To >= ? ORDER BY HyojiJyun"_s;
// Whether the product asks for a death or a maturity beneficiary: the first
// valid rule of its kata and terms in the order the table keeps them.
const QString SelectBeneficiaryRule =
    u"SELECT ShiboUketorinin, MankiUketorinin FROM T_Uketorinin WHERE ShohinCode = ? AND KataCode = ? "
    u"AND Hokenkikan = ? AND Haraikomikikan = ? AND Date_From <= ? AND Date_To >= ? ORDER BY rowid"_s;

// The hospital-benefit products whose death benefit depends on the payment
// term: paid for life there is none, otherwise the main contract pays ten
// times the daily benefit. Their first note line says which.
bool isHospitalBenefitProduct(const QString &code) { return code == u"WO1" || code == u"WU1"; }
// Unset means that no hospital-benefit product has been met yet; it must stay distinct from None,
// which suppresses the death beneficiary block.
enum class DeathBenefit {
    Unset,
    None,       // payment for life: no death benefit
    TenTimesDay // a limited payment term: ten times the daily benefit
};
QString deathBenefitEnding(DeathBenefit kind)
{
    switch (kind) {
    case DeathBenefit::None: return u"付加あり　死亡保険金額はありません。"_s;
    case DeathBenefit::TenTimesDay: return u"付加なし　主契約の死亡保険金は入院給付金日額の10倍"_s;
    case DeathBenefit::Unset: break;
    }
    return {};
}

// One row of the band table. The rows must stand in ascending order of upper bound, since the
// search marks the first band whose bound is not below the income. The last row has the largest
// qint64 as its bound, so every number finds a band.
struct IncomeBand
{
    qint64 upTo; // in 10,000 yen, inclusive
    bool inM7;   // the band's label stands in M7 (else K7)
    const char16_t *label;
};
// clang-format off
constexpr IncomeBand IncomeBands[] = {
    {200,  false, u" ○ 0～200万円"},
    {400,  true,  u"○ 201万～400万円"},
    {600,  false, u" ○ 401～600万円"},
    {800,  true,  u"○ 601万～800万円"},
    {1000, false, u" ○ 801～1,000万円"},
    {1500, true,  u"○ 1,001万～1,500万円"},
    {2000, false, u" ○ 1,501～2,000万円"},
    {std::numeric_limits<qint64>::max(), true, u"○ 2,001万円以上"},
};
// clang-format on

// The stored income as a whole number of 10,000 yen, a half rounded away
// from zero as the "#,##0万円" text shows it; nothing for a text that is no
// number.
std::optional<qint64> wholeIncome(const QString &nenshu)
{
    // Blanks around the number are tolerated, and a text of blanks alone counts as no income.
    const QString text = trimBlanks(nenshu);
    if (text.isEmpty())
        return std::nullopt;
    // The exception for unparsable text ends here and becomes an empty result, so a free-text
    // income leaves the bands unmarked and does not stop the sheet.
    try {
        const platform::text::Money income = platform::text::Money::fromString(text);
        // Rounding comes before the band comparison, so a fraction cannot fall between two bands:
        // 400.4 becomes 400 and stays in the band up to 400, while 400.5 becomes 401 and moves to
        // the band from 401.
        return static_cast<qint64>(
            platform::text::roundTo(income.toDouble(), 0, platform::text::Rounding::HalfAwayFromZero));
    } catch (const std::exception &) {
        return std::nullopt;
    }
}

QString text(const QVariant &value) { return value.isNull() ? QString() : value.toString(); }

// One product line of a person, as the form prints it.
struct ProductLine
{
    QString code;
    QString kataCode;
    QString name;
    QString kataMoshikomi;
    QString hokenkikan;
    QString haraikikan;
    // Kept as the raw field value, since yenValue converts it when the row is written.
    QVariant sum;
    // Payment term in years; 99 stands for payment for life, and a null field is stored as 0,
    // which counts as a limited term.
    qint64 haraiYear = 0;
};

// Collects the lines into memory first, so the recordset on the work database is finished before
// fillPerson opens a rate database for each line.
std::vector<ProductLine> productLines(Database &work, const QString &toolId, const QVariant &personId)
{
    std::vector<ProductLine> lines;
    for (Recordset rs = work.openRecordset(SelectLines, {toolId, personId}); !rs.eof(); rs.moveNext()) {
        lines.push_back({text(rs.field(0)), text(rs.field(1)), text(rs.field(2)), text(rs.field(3)), text(rs.field(4)),
                         text(rs.field(5)), rs.field(6), rs.field(7).isNull() ? 0 : rs.field(7).toLongLong()});
    }
    return lines;
}

// The word of C10: "男性" for sex code 1, "女性" for 2, nothing for another code.
QString sexWord(const Recordset &p)
{
    const QString code = text(p.field(u"Hihokensha_SeibetsuCode"_s));
    if (code == u"1")
        return u"男性"_s;
    if (code == u"2")
        return u"女性"_s;
    return {};
}

// Null, zero and text that does not convert to a number all count as no.
bool yes(const QVariant &value) { return !value.isNull() && value.toLongLong() != 0; }

// A beneficiary block: heading row `row`, values in the row below.
void writeBeneficiary(excel::Worksheet &sheet, int row, const QString &heading, const QString &beneficiary,
                      const QString &contractor)
{
    const auto cell = [&](const char *column, int r) {
        return sheet.Range(QString::fromLatin1(column) + QString::number(r));
    };
    const QString name = trimBlanks(beneficiary);
    cell("B", row).setValue(heading);
    // The beneficiary field may hold this fixed word for the policyholder in place of a name. The
    // contractor's name is then printed, and the relationship is given as corporation or employer
    // with a full share.
    if (name == u"ご契約者") {
        // With a blank contractor the name cell is left alone, so no lone honorific is printed;
        // relationship and share are still filled in.
        if (!trimBlanks(contractor).isEmpty())
            cell("F", row + 1).setValue(contractor + u"  様"_s);
        cell("N", row).setValue(u"続柄"_s);
        cell("N", row + 1).setValue(u"法人・雇用主"_s);
        cell("R", row).setValue(u"受取人割合"_s);
        cell("R", row + 1).setValue(u"100%"_s);
    } else if (name.isEmpty()) {
        // Nobody named yet: the form asks for the name in kana.
        cell("F", row).setValue(u"  ﾌﾘｶﾞﾅ"_s);
        // Only the headings are written here; the relationship and share values below them are
        // not, because they depend on who gets named.
        cell("N", row).setValue(u"続柄"_s);
        cell("R", row).setValue(u"受取人割合"_s);
    } else {
        cell("F", row + 1).setValue(beneficiary);
        cell("N", row).setValue(u"続柄"_s);
        cell("R", row).setValue(u"受取人割合"_s);
        cell("R", row + 1).setValue(u"100%"_s);
    }
}

// Fills one person's sheet; false when a product's rate database does not open.
bool fillPerson(excel::Worksheet &sheet, Database &work, const QString &toolId, const Recordset &p, bool bHikae)
{
    const auto field = [&](const char *name) { return p.field(QString::fromLatin1(name)); };
    const auto put = [&](const char *cell, const QVariant &value) {
        sheet.Range(QString::fromLatin1(cell)).setValue(value);
    };
    const QString contractor = text(field("Keiyakusha_Shimei"));
    if (!trimBlanks(contractor).isEmpty())
        put("D3", contractor + u"  様"_s);
    put("D5", field("Hihokensha_Yubinbango"));
    put("L5", field("Hihokensha_Tel"));
    put("C6", field("Hihokensha_Jyusho"));
    put("E7", field("Hihokensha_Kana"));
    const QString nenshu = text(field("Hihokensha_Nenshu"));
    // Both cells are written even without a usable income; the bands then appear with every circle
    // open.
    const IncomeBandMarks bands = incomeBandMarks(nenshu);
    put("K7", bands.k7);
    put("M7", bands.m7);
    if (bHikae)
        put("C8", field("Hihokensha_Shimei"));
    if (const QString sex = sexWord(p); !sex.isEmpty())
        put("C10", sex);
    const QString birth = trimBlanks(text(field("Hihokensha_Seinengappi")));
    // A missing birth date leaves G10 untouched, whereas a text that cannot be read as a date ends
    // the run with an error.
    if (!birth.isEmpty()) {
        const QDate date = workTableDate(birth);
        if (!date.isValid())
            throw ReportError(ReportError::Code::Input, u"birth date is no date: "_s + birth);
        put("G10", eraDate(date, EraForm::Long));
    }
    const QVariant age = field("Hihokensha_Age");
    const QString ageText = age.isNull() ? QString() : platform::text::Format(age.toLongLong(), u"0歳"_s);
    put("M10", ageText);
    put("G11", field("Hihokensha_Shigotonaiyo"));
    put("R21", field("Hihokensha_ShokugyoCode"));
    put("R23", platform::text::Format(nenshu, u"#,##0万円"_s));
    put("R25", field("Hihokensha_Sentakuhouhou"));
    put("R28", F_GetHaraikataHyoji(text(field("Haraikomihouhou"))));
    put("R30", yenValue(field("Hokenryo_Shokai")));

    const std::vector<ProductLine> lines = productLines(work, toolId, field("Id_Hihokensha"));
    // A person without products still gets a sheet with the personal cells alone. Returning here
    // also means that the calculation date is not examined for such a person.
    if (lines.empty())
        return true;
    // The notes and rules valid on the calculation date, compared as yyyymmdd numbers.
    const QString kijyunbi = trimBlanks(text(field("KeisanKijyunbi")));
    // An empty calculation date fails the conversion too and is reported as an error, since
    // neither notes nor rules could be selected without it.
    bool dateOk = false;
    const qint64 calculationDate = kijyunbi.toLongLong(&dateOk);
    if (!dateOk)
        throw ReportError(ReportError::Code::Input, u"calculation date is no number: "_s + kijyunbi);
    // These three values live across the product loop. A later hospital-benefit product replaces
    // the death benefit state of an earlier one, while the two beneficiary flags stay set once any
    // product has asked.
    DeathBenefit deathBenefit = DeathBenefit::Unset;
    bool asksDeathBeneficiary = false;
    bool asksMaturityBeneficiary = false;
    // Next free row, moved on by each product and each note. A product with two notes takes rows
    // 22 to 24, a following one with a single note takes 25 and 26, and the closing line lands in
    // 27.
    int row = 22;
    for (const ProductLine &line : lines) {
        const bool hospitalBenefit = isHospitalBenefitProduct(line.code);
        if (hospitalBenefit)
            deathBenefit = line.haraiYear == 99 ? DeathBenefit::None : DeathBenefit::TenTimesDay;
        sheet.Cells(row, 1).setValue(line.name + u' ' + line.kataMoshikomi);
        sheet.Cells(row, 9).setValue(line.hokenkikan);
        sheet.Cells(row, 10).setValue(line.haraikikan);
        sheet.Cells(row, 12).setValue(yenValue(line.sum));
        ++row;

        std::shared_ptr<Database> rates;
        // Each product code has its own rate database, so it is opened inside the loop. A failure
        // gives up the whole person, even though some cells are already written.
        if (!CLS_SYSTEM().setKeptDatabase(rates, u"ShohinJyoho"_s, line.code)) {
            qCWarning(lcReportsPortrait) << "batch application: no rate database of" << line.code;
            return false;
        }
        bool first = true;
        for (Recordset notes = rates->openRecordset(SelectNotes, {line.kataCode, calculationDate, calculationDate});
             !notes.eof(); notes.moveNext()) {
            QString note = u"   "_s + text(notes.field(0));
            // The ending goes on the first note only. If no note is valid on the date it is not
            // printed at all, yet the state still decides about the death beneficiary further
            // down.
            if (first && hospitalBenefit)
                note += deathBenefitEnding(deathBenefit);
            first = false;
            // The placeholder occurs twice and one arg call fills both, giving A23:N23 for row 23.
            // The text then goes into column A, the top left cell of the merged area.
            excel::Range area = sheet.Range(u"A%1:N%1"_s.arg(row));
            area.Merge();
            sheet.Cells(row, 1).setValue(note);
            ++row;
        }
        const Recordset rule =
            rates->openRecordset(SelectBeneficiaryRule, {line.code, line.kataCode, line.hokenkikan, line.haraikikan,
                                                         calculationDate, calculationDate});
        // Only the first matching rule is looked at. A product without a rule leaves the flags as
        // earlier products set them.
        if (!rule.eof()) {
            asksDeathBeneficiary = asksDeathBeneficiary || yes(rule.field(0));
            asksMaturityBeneficiary = asksMaturityBeneficiary || yes(rule.field(1));
        }
    }
    sheet.Cells(row, 1).setValue(u"指定代理請求特約付加なし"_s);
    // Where there is no death benefit there is nobody to receive it.
    if (asksDeathBeneficiary && deathBenefit != DeathBenefit::None)
        writeBeneficiary(sheet, 13, u" 死亡保険金受取人"_s, text(field("Uketorinin_Shibo_Shimei")), contractor);
    // The maturity block does not depend on the death benefit state, so it can appear when the
    // death block is suppressed.
    if (asksMaturityBeneficiary)
        writeBeneficiary(sheet, 15, u" 満期保険金受取人"_s, text(field("Uketorinin_Manki_Shimei")), contractor);
    return true;
}

// "<number>_<name>", or "<number>_<age>歳<sex>" for a person without a name.
QString personSheetName(const Recordset &p)
{
    const QString prefix = text(p.field(u"Id_Hihokensha"_s)) + u'_';
    const QString name = trimBlanks(text(p.field(u"Hihokensha_Shimei"_s)));
    // The insured number leads in either form, which keeps sheets of persons with equal names
    // apart. Without a name, number 3, aged 45 with sex code 1, gives "3_45歳男性".
    if (!name.isEmpty())
        return safeSheetName(prefix, name);
    const QVariant age = p.field(u"Hihokensha_Age"_s);
    const QString years = age.isNull() ? QString() : platform::text::Format(age.toLongLong(), u"0歳"_s);
    return safeSheetName(prefix, years + sexWord(p));
}

} // namespace

IncomeBandMarks incomeBandMarks(const QString &nenshu)
{
    const std::optional<qint64> income = wholeIncome(nenshu);
    QStringList k7;
    QStringList m7;
    bool marked = false;
    for (const IncomeBand &band : IncomeBands) {
        QString label = QString::fromUtf16(band.label);
        // The flag stops the search after the first hit; without it every higher band would be
        // marked too. An income of 1000 fails the bounds 200 to 800, meets 1000 exactly and marks
        // the fifth band, in K7.
        if (income && !marked && *income <= band.upTo) {
            label.replace(u'○', u'●');
            marked = true;
        }
        (band.inM7 ? m7 : k7).append(label);
    }
    return {k7.join(u'\n'), m7.join(u'\n')};
}

bool ZOVFunc_TransMoshikomisho(excel::Application &objExcel, const QString &strToolId, const QString &strSaveFileName,
                               const QString &strSheetPassword, bool bHikae)
{
    // Holds the work database and the template folder for the whole run. The callback below refers
    // to it, so it has to outlive the call of runInsuredSheets.
    std::optional<SectionStart> start = startSection("batch application");
    if (!start)
        return false;
    Recordset persons = start->work.openRecordset(SelectPersons, {strToolId});
    if (persons.eof()) {
        qCWarning(lcReportsPortrait) << "batch application: no insured person of" << strToolId;
        return false;
    }
    // The persons come in descending order and each goes directly after
    // the first sheet, so the finished workbook holds them ascending.
    kit::InsuredSheetRun run;
    run.templateFile = bHikae ? u"一括申込書控.xlt"_s : u"一括申込書.xlt"_s;
    // An empty result tells the runner that this person could not be filled. Otherwise the sheet
    // goes back together with the name it is to carry.
    run.fill = [&](kit::TemplateRun &tpl, const Recordset &person) -> std::optional<kit::FilledSheet> {
        excel::Worksheet &sheet = tpl.selectSheet(SheetName);
        if (!fillPerson(sheet, start->work, strToolId, person, bHikae))
            return std::nullopt;
        return kit::FilledSheet{&sheet, personSheetName(person)};
    };
    return kit::runInsuredSheets(objExcel, start->templateFolder, persons, strSaveFileName, strSheetPassword, run);
}

bool ZOVFunc_MoshikomishoShutsuryoku(const QString &strToolId, const QString &strFilePassword,
                                     const QString &strSheetPassword, bool bHikae)
{
    QString saveFile;
    try {
        // Folder and save path are resolved before runWorkbook is called, so a category that does
        // not resolve is logged and answered with false before any workbook work begins.
        if (!kit::templateFolder())
            throw ReportError(ReportError::Code::Path, u"file category Template"_s);
        saveFile = filePath(bHikae ? u"PreMoshikomishoHikae"_s : u"PreMoshikomisho"_s);
    } catch (const ReportError &error) {
        return platform::boundary::failedOperation(lcReportsPortrait, error, "batch application:");
    }
    QString error;
    return runWorkbook(
        saveFile, strFilePassword,
        [&](excel::Application &app, const QString &saveFileName) {
            return ZOVFunc_TransMoshikomisho(app, strToolId, saveFileName, strSheetPassword, bHikae);
        },
        error, u"Sheet*"_s, /*passErrors=*/true);
}

// The namespace qualifier is needed: inside the member, the bare name would find the member itself
// and recurse without end. The same holds for the next method.
bool CLS_CHOHYO::ZOVFunc_MoshikomishoShutsuryoku(const QString &strToolId, const QString &strFilePassword,
                                                 const QString &strSheetPassword, bool bHikae)
{
    return reports::ZOVFunc_MoshikomishoShutsuryoku(strToolId, strFilePassword, strSheetPassword, bHikae);
}

bool CLS_CHOHYO::ZOVFunc_TransMoshikomisho(excel::Application &objExcel, const QString &strToolId,
                                           const QString &strSaveFileName, const QString &strSheetPassword, bool bHikae)
{
    return reports::ZOVFunc_TransMoshikomisho(objExcel, strToolId, strSaveFileName, strSheetPassword, bHikae);
}

} // namespace plenora::reports
