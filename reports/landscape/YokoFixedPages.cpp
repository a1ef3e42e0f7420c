// The page-1 writers that fill a fixed set of cells: TF1 (lump sum or
// annuity, its DR2 line, its accounting cells), the four CI1 pages by kata,
// IA1 and IC1.
#include "reports/landscape/CLS_CHOHYO_YOKO.h"

#include "reports/landscape/LandscapeLog.h"
#include "reports/texts/ReportError.h"
#include "reports/texts/SectionKit.h"
#include "reports/landscape/YokoRules.h"

#include "plan/rules/CLS_GAMEN_SINGLE.h"

#include "platform/boundary/FailedOperation.h"
#include "platform/db/Recordset.h"
#include "platform/excel/Application.h"
#include "platform/text/Format.h"
#include "platform/text/Rounding.h"

namespace plenora::reports {

using namespace Qt::StringLiterals;
using platform::text::Format;

namespace {

// Looks the cell up by name through the application, with no sheet passed in, so the page to be
// filled has to be the current one before a writer runs. A QString argument takes the overload
// below instead.
void set(platform::excel::Application &app, const QString &name, const QVariant &value)
{
    app.Range(name).setValue(value);
}
void set(platform::excel::Application &app, const QString &name, const QString &value)
{
    app.Range(name).setValue(value);
}

// Common start of the page-1 writers in this file. The creation date needs no input; the contract
// date is worded from the base date the caller passes as text.
void writeDates(platform::excel::Application &app, const QString &kizyunbi)
{
    set(app, u"SakuseiDate"_s, yoko::createdText());
    set(app, u"KeiyakuDate"_s, yoko::contractText(kizyunbi));
}

// Expects 万円, not yen, so callers divide by 10,000 first: 5,000,000 yen arrives as 500 and prints
// as 500万円.
QString man(double value) { return Format(value, u"#,##0万円"_s); }

// The main amount in whole 万円, a half to the even neighbour.
qint32 wholeMan(double yen) { return platform::text::cLng(yen / 10000.0); }

} // namespace

// Works down the page in three steps: the main line, then one rider line or hidden rows, then the
// accounting cells or hidden rows. It expects the cursor of MyrsInsData on the main line and
// leaves it one line further on. When there is a rider it also sets m_bDR2Fuka, which the value
// pages read later. An exception on the way leaves the cells already written as they are.
bool CLS_CHOHYO_YOKO::KozinSekkeisho_0CV(platform::excel::Application &objExcel, LandscapeLines &MyrsInsData,
                                         const QString &strKizyunbi, const QString &strToolId, bool bTaxHyoji,
                                         bool bKeirishori, qint32 lZenBarai)
{
    try {
        const CLS_GAMEN_SINGLE gamen;
        // Taken as a copy, because the cursor moves on to the rider further down.
        const LandscapeLine main = MyrsInsData.current();
        // The text "0" stands for a lump sum; any other text is the number of annuity years and is
        // printed as it is.
        const QString p = main.Nenkinbarai_YearCnt;
        // The yearly annuity a sum buys for P years, in whole 万円 cut down;
        // a period without a factor gives 0.
        const auto annuity = [&](double yen) {
            // The call fills both variables; the yearly amount, in yen, is the one used here.
            qint32 nengaku = 0;
            qint32 sougaku = 0;
            // A false result means the factor could not be read and ends the page, which keeps it
            // apart from the 0 of a period that has no factor.
            if (!gamen.ZOVFunc_GetNenkinNengaku(platform::text::cLng(yen), p, nengaku, sougaku))
                throw ReportError(ReportError::Code::Database, u"the annuity factor cannot be read"_s);
            // The yearly amount is cut, not rounded: 1,234,567 yen gives 123.4567 and prints as
            // 123万円.
            return m_common.ZOVFunc_Round(double(nengaku) / 10000.0, u"ROUNDDOWN"_s, 0);
        };

        writeDates(objExcel, strKizyunbi);
        set(objExcel, u"Syu_HokenKikan"_s, main.Hoki);
        set(objExcel, u"Syu_HaraiKikan"_s, main.Hara);
        set(objExcel, u"Syu_HokenKingaku"_s, man(main.Hoken_Hokenkingaku / 10000.0));
        set(objExcel, u"Syu_Hokenryou"_s, main.Hoken_Hokenryo);
        // Decides the wording and the arithmetic of both the main line and the rider line below.
        const bool lumpSum = p == u"0";
        if (lumpSum) {
            set(objExcel, u"TF1Option"_s, u"一時金として"_s);
            set(objExcel, u"TF1Hokenkingaku"_s, man(main.Hoken_Hokenkingaku / 10000.0));
            set(objExcel, u"NenkinTokuyaku"_s, QString());
            set(objExcel, u"NenkinTokuyakuKikan"_s, QString());
        } else {
            set(objExcel, u"TF1Option"_s, u"年金額("_s + p + u"年)"_s);
            set(objExcel, u"TF1Hokenkingaku"_s, man(annuity(main.Hoken_Hokenkingaku)));
            set(objExcel, u"NenkinTokuyaku"_s,
                u"年金払特約（06）  ＜"_s + p + u"年確定年金定額型＞  据置期間：なし  年金支払回数：年1回"_s);
        }
        set(objExcel, u"TF1Hokenkikan"_s, yoko::coverUntil(main.Hoki));

        // From here on current() is the rider. A second rider, if there were one, would not be
        // looked at.
        MyrsInsData.moveNext();
        if (MyrsInsData.eof()) {
            // Without a rider its block of rows is hidden, and m_bDR2Fuka keeps the value it had.
            objExcel.Rows(u"21:26"_s).EntireRow().setHidden(true);
        } else {
            // The one rider line of the page, whatever its code: the DR2
            // benefit falls year by year to five times its amount.
            const LandscapeLine &rider = MyrsInsData.current();
            // With this flag set, writeValuePage and ZOVFunc_0CVTransKeikaSuii look up the DR2
            // line and apply its falling benefit, so page 1 has to be written before them.
            m_bDR2Fuka = true;
            set(objExcel, u"T1_HokenName"_s, rider.Shohinmei);
            set(objExcel, u"T1_HokenKikan"_s, rider.Hoki);
            set(objExcel, u"T1_HaraiKikan"_s, rider.Hara);
            set(objExcel, u"T1_HokenKingaku"_s, man(rider.Hoken_Hokenkingaku / 10000.0));
            set(objExcel, u"T1_Hokenryou"_s, rider.Hoken_Hokenryo);
            // The first year's benefit is the amount times the covered years. With 1,000,000 yen
            // over 20 years it starts at 20,000,000 and ends at 5,000,000, printed as 2,000万円 to
            // 500万円.
            const qint64 y = yoko::coveredYears(rider.Hoki, MyrsInsData.contractAge);
            const qint64 amount =
                qint64(platform::text::roundTo(rider.Hoken_Hokenkingaku, 0, platform::text::Rounding::HalfEven));
            // The products are formed in 64 bits, since 40 years of 100,000,000 yen already pass
            // the 32-bit range.
            double f = double(y * amount);
            double l = double(amount * 5);
            if (lumpSum) {
                // Both branches turn f and l from yen into whole 万円, so man() can print them
                // directly; here a half goes to the even neighbour.
                f = platform::text::roundTo(f / 10000.0, 0, platform::text::Rounding::HalfEven);
                l = platform::text::roundTo(l / 10000.0, 0, platform::text::Rounding::HalfEven);
                set(objExcel, u"DR2Option"_s, u"経過に応じて、\r\n一時金として"_s);
            } else {
                // The annuity is cut down to whole 万円 instead, and f and l go in as yen.
                f = annuity(f);
                l = annuity(l);
                set(objExcel, u"DR2Option"_s, u"経過に応じて、\r\n年金額("_s + p + u"年)"_s);
            }
            set(objExcel, u"DR2HokenKingaku"_s, man(f) + u"\r\n～"_s + man(l));
            set(objExcel, u"DR2HokenKikan"_s, yoko::coverUntil(rider.Hoki));
        }

        // The accounting block needs both switches. If either is off its rows are hidden and the
        // projection is not read, so the work tables need not open.
        if (!(bTaxHyoji && bKeirishori)) {
            objExcel.Rows(u"31:51"_s).EntireRow().setHidden(true);
            return true;
        }
        std::shared_ptr<platform::db::Database> work;
        if (!m_system.setKeptDatabase(work, u"WorkTable"_s, u" "_s))
            throw ReportError(ReportError::Code::Database, u"the work tables do not open"_s);
        // Insured number 0 holds the totals of the design; ordering by year and month puts the
        // first period in front, and its row is the one used.
        platform::db::Recordset rs = work->openRecordset(
            u"SELECT Hokenryo, Shiharaihokenryo FROM T_SuiiJyoho WHERE Id_Tool = ? AND Id_Hihokensha = 0 "
            u"ORDER BY Year, Month"_s,
            {strToolId});
        // Without a total row there is no entry to print, so the page fails rather than showing
        // empty accounting cells.
        if (rs.eof())
            throw ReportError(ReportError::Code::MissingData, u"the projection has no total row"_s);
        // Turns a stored amount into yen before formatting. Field 0, the premium, fills both the
        // first-premium cell and the credit side; field 1 fills the debit.
        const auto yen = [](const QVariant &raw) { return Format(yoko::yen(raw), u"#,##0円"_s); };
        set(objExcel, u"SyokiHokenryou"_s, yen(rs.field(0)));
        set(objExcel, u"Keiri_Karikata"_s, yen(rs.field(1)));
        set(objExcel, u"Keiri_Kasikata"_s, u"現金または預金          "_s + yen(rs.field(0)));
        // The prepaid part comes from the caller, not from the projection. At 0 or below, its two
        // cells keep what the template holds.
        if (lZenBarai > 0) {
            set(objExcel, u"Keiri_KarikataZenou"_s, u"前払保険料"_s);
            set(objExcel, u"Keiri_Karikata2"_s, Format(lZenBarai, u"#,##0円"_s));
        }
        return true;
    } catch (const std::exception &error) {
        // Exceptions stop here: the failure is logged under the text given, and the caller gets a
        // bool instead.
        return platform::boundary::failedOperation(lcReportsLandscape, error, "page 1 0CV failed:");
    }
}

namespace {

// The lump sum of a five-year annuity: the amount times the factor, in whole
// 万円 cut toward zero.
double lumpSum(double yen, double factor) { return std::trunc(yen * factor / 10000.0); }

// One cell of a CI1 page and the multiple of the whole 万円 amount it shows.
struct CisCell
{
    const char16_t *name;
    // The 0 is a marker, not a multiplier: writeCis then works the value out from the yen amount
    // and the lump-sum factor.
    int factor; // of R; 0 for the lump sum
};

// Describes one of the four CI1 pages, so that a single writer can serve them. Each page accepts
// two kata letters, one with equal payments and one with a doubled first payment.
struct CisMember
{
    QChar plain;
    QChar doubled;
    // Either this list or doubledCells is written, depending on the kata; bothCells follows in
    // either case.
    std::vector<CisCell> plainCells;
    std::vector<CisCell> doubledCells;
    std::vector<CisCell> bothCells;
    // The cell that repeats the period of cover.
    const char16_t *period;
};

// clang-format off
const CisMember &cisMember(int member)
{
    // The entries stand in page order and are reached by member - 1, so member has to be 1 to 4.
    // In the totals, five equal payments make 5 times the amount, while a doubled first one makes
    // 2 + 4 = 6. The pages of B/F and D/H have neither a total nor a lump sum.
    static const CisMember members[] = {
        {u'A', u'E',
         {{u"CIS1Nenkingaku1", 1}, {u"CIS1Goukei", 5}, {u"CIS1NenkinIkatu", 0}},
         {{u"CIS1Nenkingaku1", 2}, {u"CIS1Goukei", 6}, {u"CIS1NenkinIkatu", 0}},
         {{u"CIS1Nenkingaku2", 1}}, u"CIS1Tosi"},
        {u'B', u'F',
         {{u"CIS2Nenkingaku1", 1}},
         {{u"CIS2Nenkingaku1", 2}},
         {{u"CIS2Nenkingaku2", 1}}, u"CIS2Tosi"},
        {u'C', u'G',
         {{u"CIS3IjokuNenkin1", 1}, {u"CIS3IjokuGoukei", 5}, {u"CIS3GanNenkin1", 1}, {u"CIS3GanGoukei", 5},
          {u"CIS3IjokuIkatu", 0}, {u"CIS3GanIkatu", 0}},
         {{u"CIS3IjokuNenkin1", 2}, {u"CIS3IjokuGoukei", 6}, {u"CIS3GanNenkin1", 2}, {u"CIS3GanGoukei", 6},
          {u"CIS3IjokuIkatu", 0}, {u"CIS3GanIkatu", 0}},
         {{u"CIS3IjokuNenkin2", 1}, {u"CIS3GanNenkin2", 1}}, u"CIS3Tosi"},
        {u'D', u'H',
         {{u"CIS4IjokuNenkin1", 1}, {u"CIS4GanNenkin1", 1}},
         {{u"CIS4IjokuNenkin1", 2}, {u"CIS4GanNenkin1", 2}},
         {{u"CIS4IjokuNenkin2", 1}, {u"CIS4GanNenkin2", 1}}, u"CIS4Tosi"},
    };
    return members[member - 1];
}
// clang-format on

} // namespace

// Fills the CI1 page chosen by member from the current line, without moving the cursor. The last
// cell written takes its value from Syu_HokenKikan on the page itself, so that cell has to be
// filled before it.
bool CLS_CHOHYO_YOKO::writeCis(int member, platform::excel::Application &objExcel, LandscapeLines &lines,
                               const QString &strKataCode, const QString &strKizyunbi)
{
    try {
        const CisMember &m = cisMember(member);
        const LandscapeLine &main = lines.current();
        writeDates(objExcel, strKizyunbi);
        set(objExcel, u"Syu_HokenKikan"_s, main.Hoki);
        set(objExcel, u"Syu_HaraiKikan"_s, main.Hara);
        set(objExcel, u"Syu_HokenKingaku"_s, man(main.Hoken_Hokenkingaku / 10000.0));
        set(objExcel, u"Syu_Hokenryou"_s, Format(main.Hoken_Hokenryo, u"#,##0円"_s));
        // The kata name takes the first line; there are no rider lines.
        set(objExcel, u"T1_HokenName"_s, main.ShohinKata);

        // The annuity cells build on this rounded amount, whereas the lump sum starts from the
        // unrounded yen.
        const qint32 r = wholeMan(main.Hoken_Hokenkingaku);
        const bool doubled = strKataCode == QString(m.doubled);
        // A letter belonging to another page is refused, because its amounts would land in the
        // wrong cells.
        if (!doubled && strKataCode != QString(m.plain))
            throw ReportError(ReportError::Code::Input, u"the kata "_s + strKataCode + u" is not of this page"_s);
        // The doubled first payment has its own lump-sum factor.
        const double factor = doubled ? 5.8893 : 4.8793;
        // For 1,000,000 yen on the first page the plain kata gives 100, 500 and 487万円, and the
        // doubled one 200, 600 and 588万円; the lump sums are cut from 487.93 and 588.93.
        for (const CisCell &cell : doubled ? m.doubledCells : m.plainCells) {
            const double value =
                cell.factor == 0 ? lumpSum(main.Hoken_Hokenkingaku, factor) : double(yoko::times32(r, cell.factor));
            set(objExcel, QString::fromUtf16(cell.name), man(value));
        }
        // For the plain kata the title cell is not touched.
        if (doubled)
            set(objExcel, u"CISTitle"_s, u"第1回年金倍額支払特則付"_s);
        // These cells show the ordinary payment, the same for both kata letters; it is what the
        // doubled kata pays after its first payment.
        for (const CisCell &cell : m.bothCells)
            set(objExcel, QString::fromUtf16(cell.name), man(double(yoko::times32(r, cell.factor))));
        set(objExcel, QString::fromUtf16(m.period), objExcel.Range(u"Syu_HokenKikan"_s).Value());
        return true;
    } catch (const std::exception &error) {
        // The member number goes into the log, which tells the four pages apart.
        return platform::boundary::failedOperation(lcReportsLandscape, error, "page 1 CIS", member, "failed:");
    }
}

// Accepts kata A and E.
bool CLS_CHOHYO_YOKO::KozinSekkeisho_CIS1(platform::excel::Application &objExcel, LandscapeLines &MyrsInsData,
                                          const QString &strKataCode, const QString &strKizyunbi)
{
    return writeCis(1, objExcel, MyrsInsData, strKataCode, strKizyunbi);
}

// Accepts kata B and F.
bool CLS_CHOHYO_YOKO::KozinSekkeisho_CIS2(platform::excel::Application &objExcel, LandscapeLines &MyrsInsData,
                                          const QString &strKataCode, const QString &strKizyunbi)
{
    return writeCis(2, objExcel, MyrsInsData, strKataCode, strKizyunbi);
}

// Accepts kata C and G.
bool CLS_CHOHYO_YOKO::KozinSekkeisho_CIS3(platform::excel::Application &objExcel, LandscapeLines &MyrsInsData,
                                          const QString &strKataCode, const QString &strKizyunbi)
{
    return writeCis(3, objExcel, MyrsInsData, strKataCode, strKizyunbi);
}

// Accepts kata D and H.
bool CLS_CHOHYO_YOKO::KozinSekkeisho_CIS4(platform::excel::Application &objExcel, LandscapeLines &MyrsInsData,
                                          const QString &strKataCode, const QString &strKizyunbi)
{
    return writeCis(4, objExcel, MyrsInsData, strKataCode, strKizyunbi);
}

// Writes the page from the current line alone. The benefit cells are worked out from the main
// amount in whole 万円: once, half and five times.
bool CLS_CHOHYO_YOKO::KozinSekkeisho_PC(platform::excel::Application &objExcel, LandscapeLines &MyrsInsData,
                                        const QString &strKizyunbi)
{
    try {
        const LandscapeLine &main = MyrsInsData.current();
        writeDates(objExcel, strKizyunbi);
        // A cover of 80歳満了 loses its last three characters and becomes 80, followed by one
        // character a line. For a whole-life cover neither cell is written, so the template's own
        // text stays.
        if (!main.Hoki.contains(u"終身"_s)) {
            // Cover to an age: the age and the words read downwards.
            set(objExcel, u"Syu_HokenKikan"_s, main.Hoki);
            set(objExcel, u"HosyouComment"_s, QString(main.Hoki).remove(u"歳満了"_s) + u"\n歳\nま\nで\n保\n障"_s);
        }
        set(objExcel, u"Syu_HaraiKikan"_s, main.Hara);
        set(objExcel, u"Syu_HokenKingaku"_s, man(main.Hoken_Hokenkingaku / 10000.0));
        set(objExcel, u"Syu_Hokenryou"_s, Format(main.Hoken_Hokenryo, u"#,##0円"_s));
        // Rounded once here, so the benefit cells below agree with one another.
        const qint32 k = wholeMan(main.Hoken_Hokenkingaku);
        if (main.Hara.contains(u"終身"_s))
            objExcel.Rows(u"34"_s).EntireRow().setHidden(true);
        set(objExcel, u"SiharaiJiyu1"_s, man(k));
        set(objExcel, u"SiharaiJiyu2"_s, man(k));
        // Half of an odd amount shows its half 万円.
        set(objExcel, u"SiharaiJiyu3_1"_s, Format(k * 0.5, k % 2 == 0 ? u"#,##0万円"_s : u"#,##0.0万円"_s));
        set(objExcel, u"SiharaiJiyu3_2"_s, man(k));
        // These four benefits are five times the amount: 30万円 prints as 150万円.
        for (const char16_t *cell : {u"SiharaiJiyu4", u"SiharaiJiyu5", u"SiharaiJiyu6", u"SiharaiJiyu7"})
            set(objExcel, QString::fromUtf16(cell), man(yoko::times32(k, 5)));
        return true;
    } catch (const std::exception &error) {
        return platform::boundary::failedOperation(lcReportsLandscape, error, "page 1 PC failed:");
    }
}

// Prints the premium and, where there is one, the total after the next renewal; no amount or
// period of cover is written on this page.
bool CLS_CHOHYO_YOKO::KozinSekkeisho_SA(platform::excel::Application &objExcel, LandscapeLines &MyrsInsData,
                                        const QString &strKizyunbi, const QString &strToolId,
                                        const QString &strHohokensya)
{
    try {
        writeDates(objExcel, strKizyunbi);
        set(objExcel, u"Syu_Hokenryou"_s, Format(MyrsInsData.current().Hoken_Hokenryo, u"#,##0円"_s));
        const double total = renewalTotal(strToolId, strHohokensya);
        // A total of 0 leaves the renewal line unwritten, so no line of 0円 appears.
        if (total != 0)
            set(objExcel, u"Zikai"_s, u"次回更新後保険料合計： "_s + Format(total, u"#,##0"_s) + u"円  ※1"_s);
        return true;
    } catch (const std::exception &error) {
        return platform::boundary::failedOperation(lcReportsLandscape, error, "page 1 SA failed:");
    }
}

} // namespace plenora::reports
