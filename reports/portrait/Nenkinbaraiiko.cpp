// The annuity-transition plan "年金払移行プラン": what an insured would receive
// if the annuity-transition rider (年金払移行特約) were attached in a given
// policy year and the contract turned into an annuity certain, in two cases —
// "CV1" the main contract and its riders in full, "CV2" a kept part of the
// main contract's sum staying in force and the rest turned into an annuity.
// The figures (switch year, principal, yearly annuities, kept sum) come ready
// from T_NenkinbaraiJyoho; the sheet only shows them in whole 万円.
#include "reports/portrait/CLS_CHOHYO.h"

#include "reports/portrait/PortraitLog.h"
#include "reports/texts/ReportTexts.h"
#include "reports/texts/ReportError.h"

#include "writers/kit/InsuredSheets.h"
#include "writers/kit/TemplateRun.h"

#include "platform/db/Recordset.h"
#include "platform/excel/Application.h"
#include "platform/excel/Range.h"
#include "platform/excel/Workbook.h"
#include "platform/excel/Worksheet.h"
#include "platform/text/Format.h"
#include "platform/text/Rounding.h"
#include "platform/ui/Seams.h"

#include <QStringList>

#include <array>
#include <optional>

namespace plenora::reports {

using namespace Qt::StringLiterals;
using platform::db::Database;
using platform::db::Recordset;
using platform::excel::Worksheet;
using platform::text::Format;
using platform::text::Money;

namespace {

const QString SelectInsured = u"SELECT Id_Hihokensha, KeisanKijyunbi, Keiyakusha_Shimei, Hihokensha_Shimei, "
                              u"Hihokensha_SeibetsuCode, Hihokensha_Age, Haraikomihouhou FROM T_HihokenshaJyoho "
                              u"WHERE Id_Tool = ? ORDER BY Id_Hihokensha DESC"_s;
const QString SelectMainLine = u"SELECT Hoken_ShohinCode, Hoken_ShohinMeisho, Hoken_KataMeisho, Hoken_KataCode, "
                               u"Hoken_Hokenkingaku, Hoken_Haraikomikikan_Hyoji FROM T_SekkeiJyoho "
                               u"WHERE Id_Tool = ? AND Id_Hihokensha = ? AND Id_Shohin = 1"_s;
const QString SelectTransition = u"SELECT HenkoNendo, Nenkingenshi, [5NenKakutei], [10NenKakutei], [15NenKakutei], "
                                 u"[20NenKakutei], ZanSum FROM T_NenkinbaraiJyoho "
                                 u"WHERE Id_Tool = ? AND Id_Hihokensha = ? AND Id_Nenkin = ?"_s;

const QString TemplateName = u"設計書_年金払移行プラン.xlt"_s;

// The kata of LT4 whose name counts the low-surrender-value period in years
// ("15年低CV型"): its end is that many years after the entry age. The other
// kata name the end age itself ("59歳低CV型").
const QStringList KataCountingYears = {u"A"_s, u"B"_s, u"C"_s, u"D"_s, u"Q"_s, u"R"_s,
                                       u"S"_s, u"T"_s, u"N"_s, u"U"_s, u"V"_s};

// The cells of one case. The two blocks lie 19 rows apart.
struct CaseCells
{
    QString id;          // Id_Nenkin
    const char *example; // "例：…" text
    const char *caption; // "n歳時の年金原資"
    const char *principal;
    const char *mainSum;
    const char *currentAge;
    const char *switchAge;
    const char *endAge;                    // LT4 only
    const char *termEnd;                   // LT4 only: "98歳"
    const char *keptSum;                   // CV2 only
    std::array<const char *, 4> annuities; // 5-, 10-, 15- and 20-year certain
};

// clang-format off
const std::array<CaseCells, 2> Cases = {{
    {u"CV1"_s, "C15", "F17", "F18", "C26", "C28", "H28", "F28", "K28", nullptr, {"R18", "R19", "R20", "R21"}},
    {u"CV2"_s, "C34", "F36", "F37", "C45", "C48", "H48", "F48", "K48", "I47",   {"R37", "R38", "R39", "R40"}},
}};
// clang-format on

struct Insured
{
    int id = 0;
    QString kijyunbi;
    QString contractor;
    QString name;
    QString sex;
    int age = 0;
    QString haraikata;
};

struct MainLine
{
    QString code;
    QString name;
    QString kataName;
    QString kataCode;
    Money sum;
    QString haraiTerm;
};

struct Transition
{
    int henkoNendo = 0;
    Money principal;
    std::array<Money, 4> annuities;
    Money keptSum;
};

std::optional<Transition> readTransition(Database &work, const QString &toolId, int id, const QString &kind)
{
    Recordset rs = work.openRecordset(SelectTransition, {toolId, id, kind});
    if (rs.eof())
        return std::nullopt;
    Transition t;
    t.henkoNendo = rs.field(0).toInt();
    t.principal = moneyValue(rs.field(1));
    for (int k = 0; k < 4; ++k)
        t.annuities[size_t(k)] = moneyValue(rs.field(2 + k));
    t.keptSum = moneyValue(rs.field(6));
    return t;
}

void set(Worksheet &sheet, const char *address, const QVariant &value)
{
    sheet.Range(QString::fromLatin1(address)).setValue(value);
}

// The end of LT4's low-surrender-value period as an age.
int endAge(const MainLine &main, int age)
{
    bool ok = false;
    const int leading = main.kataName.left(2).toInt(&ok);
    if (!ok)
        throw ReportError(ReportError::Code::Input,
                          u"the kata name \""_s + main.kataName + u"\" does not begin with its period"_s);
    return KataCountingYears.contains(trimBlanks(main.kataCode)) ? leading + age : leading;
}

QString exampleText(const QString &kind, const QString &code, int n, const QString &kept)
{
    const QString at = u"例："_s + QString::number(n) + u"歳時に年金払移行特約を付加し、"_s;
    if (kind == u"CV1") {
        if (code == u"LT4")
            return at + u"主契約および特約を全て年金払移行した場合"_s;
        if (code == u"CG2")
            return at + u"全額年金払移行した場合"_s;
    } else {
        if (code == u"LT4")
            return at + u"主契約保険金"_s + kept + u"と特約を残し、残りを年金払移行した場合"_s;
        if (code == u"CG2")
            return at + u"主契約保険金"_s + kept + u"を残し、残りを年金払移行した場合"_s;
    }
    return {};
}

} // namespace

bool CLS_CHOHYO::ZOVFunc_TransNenkinbaraiiko(platform::excel::Application &objExcel, const QString &strToolId,
                                             const QString &strVersion, const QString &strBobunbango,
                                             const QString &strSaveFileName, const QString &strSheetPassword,
                                             const QString &strSosasha)
{
    std::optional<SectionStart> start = startSection("annuity-transition plan:");
    if (!start)
        return false;
    const QString &folder = start->templateFolder;
    Database &work = start->work;
    Recordset insuredRows = work.openRecordset(SelectInsured, {strToolId});
    if (insuredRows.eof()) {
        qCWarning(lcReportsPortrait) << "annuity-transition plan: the design has no insured";
        return false;
    }

    // Whole 万円, any fraction dropped.
    const auto man = [this](Money yen) {
        return qint64(m_common.ZOVFunc_Round(yen.toDouble() / 10000.0, u"ROUNDDOWN"_s, 0));
    };
    const QString footer = identificationLine(strVersion, strBobunbango, strSosasha);

    kit::InsuredSheetRun run;
    run.templateFile = TemplateName;
    run.fill = [&](kit::TemplateRun &tpl, const Recordset &insured) -> std::optional<kit::FilledSheet> {
        Insured in;
        in.id = insured.field(0).toInt();
        in.kijyunbi = insured.field(1).toString();
        in.contractor = trimBlanks(insured.field(2).toString());
        in.name = trimBlanks(insured.field(3).toString());
        in.sex = trimBlanks(insured.field(4).toString());
        in.age = insured.field(5).toInt();
        in.haraikata = insured.field(6).toString();

        MainLine main;
        {
            Recordset rs = work.openRecordset(SelectMainLine, {strToolId, in.id});
            if (rs.eof())
                throw ReportError(ReportError::Code::MissingData,
                                  u"insured "_s + QString::number(in.id) + u" has no main line"_s);
            main.code = trimBlanks(rs.field(0).toString());
            main.name = rs.field(1).toString();
            main.kataName = rs.field(2).toString();
            main.kataCode = rs.field(3).toString();
            main.sum = moneyValue(rs.field(4));
            main.haraiTerm = rs.field(5).toString();
        }
        Worksheet &sheet = tpl.selectSheet(u"年金払移行プラン_"_s + main.code);

        // Who and what the plan is for.
        set(sheet, "P2", eraDate(platform::ui::seams().clock().today(), EraForm::Long));
        set(sheet, "P3", eraDate(workTableDate(in.kijyunbi), EraForm::Long));
        set(sheet, "S61", footer);
        if (!in.contractor.isEmpty())
            set(sheet, "F5", in.contractor + u"  様"_s);
        if (!in.name.isEmpty())
            set(sheet, "F6", in.name + u"  様"_s);
        set(sheet, "H9", trimBlanks(main.name + u"  "_s + main.kataName));
        if (in.sex == u"1" || in.sex == u"2")
            set(sheet, "H10", Format(in.age, u"0歳"_s) + (in.sex == u"1" ? u"（男性）"_s : u"（女性）"_s));
        set(sheet, "O10", Format(main.sum, u"#,##0円"_s));
        set(sheet, "H11", F_GetHaraikataHyoji(in.haraikata));
        set(sheet, "O11", main.haraiTerm == u"一時払" ? main.haraiTerm : main.haraiTerm + u"払込"_s);

        for (const CaseCells &cells : Cases) {
            const std::optional<Transition> t = readTransition(work, strToolId, in.id, cells.id);
            // Without its row the block keeps what the template shows.
            if (!t)
                continue;
            // The age in the policy year of the switch.
            const int n = in.age + t->henkoNendo - 1;
            // The kept sum counts in whole yen before it is shown in 万円.
            const QString kept = Format(man(Money::fromInteger(platform::text::cLng(t->keptSum))), u"#,##0万円"_s);
            const QString example = exampleText(cells.id, main.code, n, kept);
            if (!example.isEmpty())
                set(sheet, cells.example, example);
            set(sheet, cells.caption, QString::number(n) + u"歳時の年金原資"_s);
            set(sheet, cells.principal, Format(man(t->principal), u"約 #,##0万円"_s));
            set(sheet, cells.mainSum, Format(man(main.sum), u"#,##0万円"_s));
            set(sheet, cells.currentAge, Format(in.age, u"0歳"_s));
            set(sheet, cells.switchAge, Format(n, u"0歳"_s));
            if (main.code == u"LT4") {
                set(sheet, cells.endAge, Format(endAge(main, in.age), u"0歳"_s));
                set(sheet, cells.termEnd, u"98歳"_s);
            }
            if (cells.keptSum != nullptr)
                set(sheet, cells.keptSum, kept + u"  (注)"_s);
            for (size_t k = 0; k < cells.annuities.size(); ++k) {
                const Money amount = t->annuities[k];
                // An annuity that is not offered shows a dash, kept as text.
                set(sheet, cells.annuities[k], amount == Money() ? u"'－ "_s : Format(man(amount), u"約 #,##0万円"_s));
            }
        }

        return kit::FilledSheet{&sheet, insuredSheetName(in.id, in.name, in.sex, in.age, u"年金払移行プラン"_s)};
    };
    // Behind the output workbook's first sheet: the highest insured goes in
    // first, so the copies stand in ascending order.
    return kit::runInsuredSheets(objExcel, folder, insuredRows, strSaveFileName, strSheetPassword, run);
}

} // namespace plenora::reports
