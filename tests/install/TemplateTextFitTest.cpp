// The widest text a writer puts into a cell or a text box of a template fits it on one
// line, measured as a cell lays it out (the font the cell or box names, the room
// LibreOffice leaves at a cell's edges and inside a text box): an amount too wide for its
// cell prints as "###", a comment too wide loses its first characters, a name too wide for
// its box breaks into a second line that the box's frame cuts.
#include "platform/excel/Application.h"
#include "platform/excel/CellAddress.h"
#include "platform/excel/CellFormat.h"
#include "platform/excel/FontMetrics.h"
#include "platform/excel/Range.h"
#include "platform/excel/SheetData.h"
#include "platform/excel/TemplateBuilder.h"
#include "platform/excel/TemplateLayoutRules.h"
#include "platform/excel/Workbook.h"
#include "platform/excel/Worksheet.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

#include <cmath>

#include <iostream>

using namespace platform::excel;

namespace {

QString source(const char *fileName)
{
    return QStringLiteral(PLENORA_SOURCE_DIR "/install/templates/") + QString::fromUtf8(fileName);
}

// A text box's body keeps 0.02 inch (1.44 pt) free at its left and right edges.
constexpr double kBodyInset = 1.44;

// The smallest share of its size that a cell shrinking its text to fit may set it at and
// still be read as the rest of the sheet.
constexpr double kSmallestShrink = 0.8;

double rangeWidth(const Worksheet &ws, const CellRect &r)
{
    return layout::columnToPoint(ws.data(), r.lastColumn, 0) - layout::columnToPoint(ws.data(), r.firstColumn - 1, 0);
}

// The cells a cell's text takes: its merged area, or the cell alone.
CellRect area(const Worksheet &ws, const CellRect &cell)
{
    for (const CellRect &m : ws.data().merges)
        if (m.contains(cell.firstRow, cell.firstColumn))
            return m;
    return cell;
}

double textWidth(const QString &family, double size, const QString &text)
{
    return fontMetrics::textEm(family, text) * size;
}

// The shape of a source by name (a box of a row by its base name and number), with the
// sheet it stands on.
QJsonObject sourceShape(const QString &path, const QString &sheet, const QString &name)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    for (const QJsonValue &s :
         QJsonDocument::fromJson(file.readAll()).object().value(QLatin1String("sheets")).toArray())
        if (s.toObject().value(QLatin1String("name")).toString() == sheet)
            for (const QJsonValue &shape : s.toObject().value(QLatin1String("shapes")).toArray())
                if (shape.toObject().value(QLatin1String("name")).toString() == name)
                    return shape.toObject();
    return {};
}

struct Fit
{
    const char *name;
    const char *source;
    const char *sheet;
    const char *where; // a cell (its merged area counts whole) or a text box's name
    const char16_t *text;
};

// The room left beside the widest text, in points (negative: it does not fit).
double room(const Fit &f, QString *what)
{
    Application app;
    const QString path = source(f.source);
    Workbook &book = TemplateBuilder::build(app, path);
    Worksheet &ws = book.Sheets(QString::fromUtf8(f.sheet));
    const QString where = QString::fromUtf8(f.where);
    const QString text = QString::fromUtf16(f.text);
    double free = 0;
    if (const std::optional<CellRect> cell = parseAddress(where)) {
        const CellRect cells = area(ws, *cell);
        const CellFormat &format = Range(ws, *cell).format();
        // A cell that shrinks its text to fit may set it at four fifths of its size.
        const double size = format.font.size * (format.shrinkToFit ? kSmallestShrink : 1.0);
        free = rangeWidth(ws, cells) - 2 * templateRules::kCellTextMargin - textWidth(format.font.name, size, text);
        *what = QStringLiteral("%1 (%2, %3 pt)").arg(formatAddress(cells), format.font.name).arg(format.font.size);
    } else {
        const QJsonObject shape = sourceShape(path, QString::fromUtf8(f.sheet), where);
        const CellRect cells =
            parseAddress(shape.value(QLatin1String("cell")).toString()).value_or(CellRect{1, 1, 1, 1});
        // One inset for every edge, or [left, top, right, bottom] (two: [sides, top and bottom]).
        const QJsonValue insets = shape.value(QLatin1String("inset"));
        const QJsonArray edges = insets.toArray();
        const double left = insets.isArray() ? edges.at(0).toDouble() : insets.toDouble();
        const double right = edges.size() == 4 ? edges.at(2).toDouble() : left;
        const double size = shape.value(QLatin1String("font")).toObject().value(QLatin1String("size")).toDouble(11);
        free =
            rangeWidth(ws, cells) - left - right - 2 * kBodyInset - textWidth(QStringLiteral("IPAPGothic"), size, text);
        *what = QStringLiteral("shape %1 on %2 (%3 pt)").arg(where, formatAddress(cells)).arg(size);
    }
    book.Close(false);
    return free;
}

class WidestText : public ::testing::TestWithParam<Fit>
{
};

TEST_P(WidestText, fitsItsCellOnOneLine)
{
    const Fit &f = GetParam();
    QString what;
    const double free = room(f, &what);
    EXPECT_GE(free, 0) << f.source << " sheet " << f.sheet << ": \"" << QString::fromUtf16(f.text).toStdString()
                       << "\" in " << what.toStdString() << " is " << -free << " pt too wide";
}

// The landscape illustrations: the premium beside the value table at the largest premium
// an application takes (nine digits), and the advanced-medical rider's comment of page 1.
const Fit kLandscape[] = {
    {"valuesPremium", "横設計書_推移税なし.xlsx.json", "保険設計書P2税なし", "B3", u"999,999,999"},
    {"valuesPremium0cv", "横設計書_推移税なし(0CV).xlsx.json", "保険設計書P2税なし", "B3", u"999,999,999"},
    {"valuesPremiumTax", "横設計書_推移税あり.xlsx.json", "保険設計書P2税あり", "B3", u"999,999,999"},
    {"advancedMedicalWlm12One", "横設計書_WLM12-Ⅰ型.xlsx.json", "保険設計書P1_WLM12", "G39",
     u"先進医療に係る技術料と同額"},
    {"advancedMedicalWlm12Two", "横設計書_WLM12-Ⅱ型.xlsx.json", "保険設計書P1_WLM12", "G39",
     u"先進医療に係る技術料と同額"},
    {"advancedMedical09a1", "横設計書_WLM09A1.xlsx.json", "保険設計書P1_09A1", "G40", u"先進医療に係る技術料と同額"},
    {"advancedMedical09a2", "横設計書_WLM09A2.xlsx.json", "保険設計書P1_09A2", "G44", u"先進医療に係る技術料と同額"},
    {"advancedMedical09b", "横設計書_WLM09B.xlsx.json", "保険設計書P1_09B", "G28", u"先進医療に係る技術料と同額"},
    {"advancedMedicalSuw", "横設計書_SUW.xlsx.json", "保険設計書P1_SUW", "G25", u"先進医療に係る技術料と同額"},
    {"advancedMedicalCt", "横設計書_CT.xlsx.json", "保険設計書P1_CT", "G28", u"先進医療に係る技術料と同額"},
    {"advancedMedicalCap", "横設計書_CT.xlsx.json", "保険設計書P1_CT", "N28", u"(上限1,000万円)"},
};
INSTANTIATE_TEST_SUITE_P(Landscape, WidestText, ::testing::ValuesIn(kLandscape),
                         [](const auto &p) { return std::string(p.param.name); });

// The investment-type plans write their amounts as texts: the sum in yen, the values and
// annuities "約  … 万円" at the largest a design produces (ten digits of yen, seven of 万円).
constexpr const char16_t *kLargestSum = u"9,999,999,999円";
constexpr const char16_t *kLargestManYen = u"約  9,999,999万円";
constexpr const char16_t *kLargestRefund = u"（払いもどし金  約  9,999,999万円）";
const Fit kInvestmentPlans[] = {
    {"wholeLifeSum", "投資設計書_終身保険へ変更.xltx.json", "終身保険への変更プラン", "P9", kLargestSum},
    {"wholeLifeValueOne", "投資設計書_終身保険へ変更.xltx.json", "終身保険への変更プラン", "txtUlCv01", kLargestManYen},
    {"wholeLifeValueTwo", "投資設計書_終身保険へ変更.xltx.json", "終身保険への変更プラン", "txtUlCv02", kLargestManYen},
    {"wholeLifeValueThree", "投資設計書_終身保険へ変更.xltx.json", "終身保険への変更プラン", "txtUlCv03",
     kLargestManYen},
    {"wholeLifeSumOne", "投資設計書_終身保険へ変更.xltx.json", "終身保険への変更プラン", "txtWlHokenkin01",
     kLargestManYen},
    {"wholeLifeSumTwo", "投資設計書_終身保険へ変更.xltx.json", "終身保険への変更プラン", "txtWlHokenkin02",
     kLargestManYen},
    {"wholeLifeSumThree", "投資設計書_終身保険へ変更.xltx.json", "終身保険への変更プラン", "txtWlHokenkin03",
     kLargestManYen},
    {"wholeLifeSumFour", "投資設計書_終身保険へ変更.xltx.json", "終身保険への変更プラン", "txtWlHokenkin04",
     kLargestManYen},
    {"wholeLifeSumFive", "投資設計書_終身保険へ変更.xltx.json", "終身保険への変更プラン", "txtWlHokenkin05",
     kLargestManYen},
    {"wholeLifeRefundOne", "投資設計書_終身保険へ変更.xltx.json", "終身保険への変更プラン", "txtWlSeisankin01",
     kLargestRefund},
    {"wholeLifeRefundTwo", "投資設計書_終身保険へ変更.xltx.json", "終身保険への変更プラン", "txtWlSeisankin02",
     kLargestRefund},
    {"wholeLifeRefundThree", "投資設計書_終身保険へ変更.xltx.json", "終身保険への変更プラン", "txtWlSeisankin03",
     kLargestRefund},
    {"wholeLifeRefundFour", "投資設計書_終身保険へ変更.xltx.json", "終身保険への変更プラン", "txtWlSeisankin04",
     kLargestRefund},
    {"wholeLifeRefundFive", "投資設計書_終身保険へ変更.xltx.json", "終身保険への変更プラン", "txtWlSeisankin05",
     kLargestRefund},
    {"annuitySum", "投資設計書_年金払プラン.xltx.json", "満期保険金の年金払変更プラン", "Q10", kLargestSum},
    {"annuityMaturityOne", "投資設計書_年金払プラン.xltx.json", "満期保険金の年金払変更プラン", "K21", kLargestManYen},
    {"annuityMaturityTwo", "投資設計書_年金払プラン.xltx.json", "満期保険金の年金払変更プラン", "O21", kLargestManYen},
    {"annuityMaturityThree", "投資設計書_年金払プラン.xltx.json", "満期保険金の年金払変更プラン", "Q21",
     kLargestManYen},
    {"annuityCertainOne", "投資設計書_年金払プラン.xltx.json", "満期保険金の年金払変更プラン", "K33", kLargestManYen},
    {"annuityCertainTwo", "投資設計書_年金払プラン.xltx.json", "満期保険金の年金払変更プラン", "O36", kLargestManYen},
    {"annuityCertainThree", "投資設計書_年金払プラン.xltx.json", "満期保険金の年金払変更プラン", "Q36", kLargestManYen},
    {"annuityLifeOne", "投資設計書_年金払プラン.xltx.json", "満期保険金の年金払変更プラン", "K49", kLargestManYen},
    {"annuityLifeTwo", "投資設計書_年金払プラン.xltx.json", "満期保険金の年金払変更プラン", "O49", kLargestManYen},
    {"annuityLifeThree", "投資設計書_年金払プラン.xltx.json", "満期保険金の年金払変更プラン", "Q49", kLargestManYen},
    {"annuityCertainBox", "投資設計書_年金払プラン.xltx.json", "満期保険金の年金払変更プラン", "txtKakuteinenkin",
     kLargestManYen},
    {"annuityLifeBox", "投資設計書_年金払プラン.xltx.json", "満期保険金の年金払変更プラン", "txtShushinnenkin",
     kLargestManYen},
};
// The annuity-switch plan writes its amounts as texts: the sum in yen, the principal, the
// main sum and the annuities in 万円 (a principal of ten digits of yen, annuities of up to
// seven digits of 万円).
const Fit kAnnuitySwitch[] = {
    {"switchSum", "設計書_年金払移行プラン.xltx.json", "年金払移行プラン_LT4", "O10", kLargestSum},
    {"switchPrincipal", "設計書_年金払移行プラン.xltx.json", "年金払移行プラン_LT4", "F18", u"約 999,999万円"},
    {"switchMainSum", "設計書_年金払移行プラン.xltx.json", "年金払移行プラン_LT4", "C26", u"999,999万円"},
    {"switchAnnuity", "設計書_年金払移行プラン.xltx.json", "年金払移行プラン_LT4", "R18", u"約 9,999,999万円"},
    {"switchSecondPrincipal", "設計書_年金払移行プラン.xltx.json", "年金払移行プラン_LT4", "F37", u"約 999,999万円"},
    {"switchSecondAnnuity", "設計書_年金払移行プラン.xltx.json", "年金払移行プラン_LT4", "R40", u"約 9,999,999万円"},
    {"switchSumCg2", "設計書_年金払移行プラン.xltx.json", "年金払移行プラン_CG2", "O10", kLargestSum},
    {"switchAnnuityCg2", "設計書_年金払移行プラン.xltx.json", "年金払移行プラン_CG2", "R18", u"約 9,999,999万円"},
};
INSTANTIATE_TEST_SUITE_P(AnnuitySwitch, WidestText, ::testing::ValuesIn(kAnnuitySwitch),
                         [](const auto &p) { return std::string(p.param.name); });

INSTANTIATE_TEST_SUITE_P(InvestmentPlans, WidestText, ::testing::ValuesIn(kInvestmentPlans),
                         [](const auto &p) { return std::string(p.param.name); });

// The names at the top of the application copies at the entry form's limit of 24
// characters (kanji, the widest): the corporation and its representative, each on one
// line of its box.
constexpr const char16_t *kLongestName = u"日本橋兜町総合保険代理事務所関東甲信越営業本部長";
const Fit kCopyNames[] = {
    {"medicalA1Contractor", "申込書_終身医療保険（09）.xlsx.json", "保険契約者控", "txtPolicyholderName4",
     kLongestName},
    {"medicalA1Representative", "申込書_終身医療保険（09）.xlsx.json", "保険契約者控", "txtPolicyholderName5",
     kLongestName},
    {"medicalA1InsuredsContractor", "申込書_終身医療保険（09）.xlsx.json", "被保険者控", "txtPolicyholderName4",
     kLongestName},
    {"medicalA1InsuredsRepresentative", "申込書_終身医療保険（09）.xlsx.json", "被保険者控", "txtPolicyholderName5",
     kLongestName},
    {"medicalBContractor", "申込書_入院保障保険（終身型 09）.xltx.json", "保険契約者控", "txtPolicyholderName1",
     kLongestName},
    {"medicalBRepresentative", "申込書_入院保障保険（終身型 09）.xltx.json", "保険契約者控", "txtPolicyholderName2",
     kLongestName},
    {"medicalBInsuredsContractor", "申込書_入院保障保険（終身型 09）.xltx.json", "被保険者控", "txtPolicyholderName4",
     kLongestName},
    {"medicalBInsuredsRepresentative", "申込書_入院保障保険（終身型 09）.xltx.json", "被保険者控",
     "txtPolicyholderName5", kLongestName},
    {"lttpContractor", "申込書_終身・定期・養老・介護・ガン.xlsx.json", "保険契約者控", "txtPolicyholderName1",
     kLongestName},
    {"lttpRepresentative", "申込書_終身・定期・養老・介護・ガン.xlsx.json", "保険契約者控", "txtPolicyholderName2",
     kLongestName},
    {"lttpInsuredsContractor", "申込書_終身・定期・養老・介護・ガン.xlsx.json", "被保険控", "txtPolicyholderName4",
     kLongestName},
    {"lttpInsuredsRepresentative", "申込書_終身・定期・養老・介護・ガン.xlsx.json", "被保険控", "txtPolicyholderName5",
     kLongestName},
    {"medicalA1Insured", "申込書_終身医療保険（09）.xlsx.json", "被保険者控", "txtInsuredName2", kLongestName},
    {"medicalBInsured", "申込書_入院保障保険（終身型 09）.xltx.json", "保険契約者控", "txtInsuredName", kLongestName},
    {"lttpInsured", "申込書_終身・定期・養老・介護・ガン.xlsx.json", "被保険控", "txtInsuredName2", kLongestName},
    {"itpContractor", "申込書_初期低払いもどし金型逓増定期.xltx.json", "保険契約者控", "txtPolicyholderName1",
     kLongestName},
    {"itpRepresentative", "申込書_初期低払いもどし金型逓増定期.xltx.json", "保険契約者控", "txtPolicyholderName2",
     kLongestName},
    {"sulttpContractor", "申込書_限定告知型終身医療保険(払低いもどし金型).xlsx.json", "保険契約者控",
     "txtPolicyholderName1", kLongestName},
    {"sulttpRepresentative", "申込書_限定告知型終身医療保険(払低いもどし金型).xlsx.json", "保険契約者控",
     "txtPolicyholderName2", kLongestName},
    {"cisRepresentative", "申込書_ガン収入Ⅰ型・Ⅱ型.xltx.json", "保険契約者控", "txtPolicyholderName2", kLongestName},
    {"ganRepresentative", "申込書_ガン治療保険.xltx.json", "保険契約者控", "txtkeiyakusyanm2", kLongestName},
};
// The beneficiaries of the portrait illustration's first page, named as long as a
// corporation's name runs.
const Fit kBeneficiaries[] = {
    {"deathBeneficiary", "設計書_個別設計書.xlsx.json", "ご契約の推移", "D10", kLongestName},
    {"maturityBeneficiary", "設計書_個別設計書.xlsx.json", "ご契約の推移", "I10", kLongestName},
    {"deathBeneficiary19", "設計書_個別設計書19.xlsx.json", "ご契約の推移", "D10", kLongestName},
    {"deathBeneficiary19Z", "設計書_個別設計書19_Z.xlsx.json", "ご契約の推移", "D10", kLongestName},
    {"deathBeneficiarySulttp", "設計書_個別設計書(SULTTP).xlsx.json", "ご契約の推移", "D10", kLongestName},
};
INSTANTIATE_TEST_SUITE_P(Beneficiaries, WidestText, ::testing::ValuesIn(kBeneficiaries),
                         [](const auto &p) { return std::string(p.param.name); });

INSTANTIATE_TEST_SUITE_P(CopyNames, WidestText, ::testing::ValuesIn(kCopyNames),
                         [](const auto &p) { return std::string(p.param.name); });

// A note that wraps stands in the rows of its cells: the lines it takes at its cells'
// width, a line a fifth more than the font's size, fit the height of its rows (a taller
// text prints its last lines over the note below it).
struct Note
{
    const char *name;
    const char *source;
    const char *sheet;
    const char *cell;
};

class WrappedNote : public ::testing::TestWithParam<Note>
{
};

TEST_P(WrappedNote, fitsTheHeightOfItsRows)
{
    const Note &n = GetParam();
    // The note under the value table of the portrait illustration, by year (the monthly
    // one differs in one character).
    const QString text = QStringLiteral(
        "経過年数とは契約予定日から起算した年数です。各数値は年単位の保険料が全額払い込まれたことを前提とし、"
        "各保険年度の最後の日を基準に計算しております。また、数値に端数が発生した場合は表示単位未満を切り捨てて"
        "表示しております。");
    Application app;
    Workbook &book = TemplateBuilder::build(app, source(n.source));
    Worksheet &ws = book.Sheets(QString::fromUtf8(n.sheet));
    const CellRect cells = area(ws, parseAddress(QString::fromLatin1(n.cell)).value());
    const CellFormat &format = Range(ws, cells).format();
    EXPECT_TRUE(format.wrapText) << n.cell << " does not wrap its text";
    const double width = rangeWidth(ws, cells) - 2 * templateRules::kCellTextMargin;
    const int lines = int(std::ceil(textWidth(format.font.name, format.font.size, text) / width));
    const double height =
        layout::rowToPoint(ws.data(), cells.lastRow, 0) - layout::rowToPoint(ws.data(), cells.firstRow - 1, 0);
    EXPECT_GE(height, lines * format.font.size * 1.2)
        << n.source << " sheet " << n.sheet << ": the note takes " << lines << " lines of " << format.font.size
        << " pt in " << formatAddress(cells).toStdString() << ", " << height << " pt high";
    book.Close(false);
}

const Note kNotes[] = {
    {"illustration", "設計書_個別設計書.xlsx.json", "ご契約の推移", "C56"},
    {"illustrationNextPages", "設計書_個別設計書.xlsx.json", "ご契約の推移_2", "C56"},
    {"illustrationOneBook", "設計書_個別設計書.xltx.json", "ご契約の推移", "C56"},
    {"illustrationOneBookPageTwo", "設計書_個別設計書.xltx.json", "ご契約の推移", "C117"},
    {"illustrationZ", "設計書_個別設計書_Z.xlsx.json", "ご契約の推移", "C56"},
    {"illustrationZNextPages", "設計書_個別設計書_Z.xlsx.json", "ご契約の推移_2", "C56"},
    {"illustration19", "設計書_個別設計書19.xlsx.json", "ご契約の推移", "C56"},
    {"illustration19NextPages", "設計書_個別設計書19.xlsx.json", "ご契約の推移_2", "C56"},
    {"illustration19Z", "設計書_個別設計書19_Z.xlsx.json", "ご契約の推移", "C56"},
    {"illustration19ZNextPages", "設計書_個別設計書19_Z.xlsx.json", "ご契約の推移_2", "C56"},
    {"illustrationSulttp", "設計書_個別設計書(SULTTP).xlsx.json", "ご契約の推移", "C53"},
    {"illustrationSulttpNextPages", "設計書_個別設計書(SULTTP).xlsx.json", "ご契約の推移_2", "C56"},
    {"illustrationSulttpZ", "設計書_個別設計書(SULTTP)_Z.xlsx.json", "ご契約の推移", "C53"},
    {"illustrationSulttpZNextPages", "設計書_個別設計書(SULTTP)_Z.xlsx.json", "ご契約の推移_2", "C56"},
};
INSTANTIATE_TEST_SUITE_P(Portrait, WrappedNote, ::testing::ValuesIn(kNotes),
                         [](const auto &p) { return std::string(p.param.name); });

// The widest amount of `digits` digits as a cell of the number format shows it: grouped
// by thousands, with the unit the format prints after it ("#,##0円", "#,##0"万円"").
QString widestAmount(int digits, const QString &numberFormat)
{
    QString text(digits, QLatin1Char('9'));
    for (int p = text.size() - 3; p > 0; p -= 3)
        text.insert(p, QLatin1Char(','));
    const qsizetype unit = numberFormat.lastIndexOf(QLatin1Char('0'));
    return text + numberFormat.mid(unit + 1).remove(QLatin1Char('"'));
}

struct Amounts
{
    const char *name;
    const char *source;
    const char *sheet;
    const char *range; // every amount cell (a number format with "#,##0") of it
    int digits;
};

class WidestAmounts : public ::testing::TestWithParam<Amounts>
{
};

TEST_P(WidestAmounts, fitEveryAmountCellOfTheRange)
{
    const Amounts &a = GetParam();
    Application app;
    Workbook &book = TemplateBuilder::build(app, source(a.source));
    Worksheet &ws = book.Sheets(QString::fromUtf8(a.sheet));
    const CellRect range = parseAddress(QString::fromLatin1(a.range)).value();
    int checked = 0;
    for (const auto &[row, data] : ws.data().rows)
        for (const auto &[column, c] : data.cells) {
            if (!range.contains(row, column))
                continue;
            const CellRect cell{row, column, row, column};
            const CellFormat &format = Range(ws, cell).format();
            const CellRect cells = area(ws, cell);
            if (!format.numberFormat.contains(QLatin1String("#,##0")) || cells.firstRow != row
                || cells.firstColumn != column)
                continue;
            ++checked;
            const QString text = widestAmount(a.digits, format.numberFormat);
            const double size = format.font.size * (format.shrinkToFit ? kSmallestShrink : 1.0);
            const double free =
                rangeWidth(ws, cells) - 2 * templateRules::kCellTextMargin - textWidth(format.font.name, size, text);
            EXPECT_GE(free, 0) << a.source << " sheet " << a.sheet << ": " << text.toStdString() << " in "
                               << formatAddress(cells).toStdString() << " (" << format.font.size << " pt) is " << -free
                               << " pt too wide";
        }
    EXPECT_GT(checked, 0) << "no amount cell in " << a.range;
    book.Close(false);
}

// The value pages of the landscape illustration and the payment-change sheet at the
// largest amounts a design produces: sums and their cumulated premiums and values of up
// to ten digits in yen (the largest products take 50億円), premiums of up to nine (the
// most an application's premium boxes take), annuities in 万円 of up to seven.
const Amounts kAmounts[] = {
    {"valuesPremium", "横設計書_推移税なし.xlsx.json", "保険設計書P2税なし", "B3", 9},
    {"values", "横設計書_推移税なし.xlsx.json", "保険設計書P2税なし", "C7:S41", 10},
    {"values0cvPremium", "横設計書_推移税なし(0CV).xlsx.json", "保険設計書P2税なし", "B3", 9},
    {"values0cv", "横設計書_推移税なし(0CV).xlsx.json", "保険設計書P2税なし", "C7:S41", 10},
    {"valuesTaxPremium", "横設計書_推移税あり.xlsx.json", "保険設計書P2税あり", "G3", 9},
    {"valuesTax", "横設計書_推移税あり.xlsx.json", "保険設計書P2税あり", "C8:J33", 10},
    {"valuesTaxEntries", "横設計書_推移税あり.xlsx.json", "保険設計書P2税あり", "A35:K41", 10},
    {"annuityValuesManYen", "横設計書_推移税あり(0CV).xlsx.json", "保険設計書P2税あり", "C7:H41", 7},
    {"annuityValuesYen", "横設計書_推移税あり(0CV).xlsx.json", "保険設計書P2税あり", "I7:O41", 10},
    {"portraitLines", "設計書_個別設計書.xlsx.json", "ご契約の推移", "I13:J21", 10},
    {"portraitLinesZ", "設計書_個別設計書_Z.xlsx.json", "ご契約の推移", "I13:J21", 10},
    {"portraitLines19", "設計書_個別設計書19.xlsx.json", "ご契約の推移", "I13:J27", 10},
    {"portraitLinesSulttp", "設計書_個別設計書(SULTTP).xlsx.json", "ご契約の推移", "I13:J17", 10},
    {"portraitValues", "設計書_個別設計書.xlsx.json", "ご契約の推移", "C29:J53", 10},
    {"portraitValuesNextPages", "設計書_個別設計書.xlsx.json", "ご契約の推移_2", "C8:J53", 10},
    {"portraitValuesZ", "設計書_個別設計書_Z.xlsx.json", "ご契約の推移", "C29:J53", 10},
    {"portraitValues19", "設計書_個別設計書19.xlsx.json", "ご契約の推移", "C29:J53", 10},
    {"portraitValuesSulttp", "設計書_個別設計書(SULTTP).xlsx.json", "ご契約の推移", "C26:J50", 10},
    {"portraitValuesZNextPages", "設計書_個別設計書_Z.xlsx.json", "ご契約の推移_2", "C8:J53", 10},
    {"portraitValues19Z", "設計書_個別設計書19_Z.xlsx.json", "ご契約の推移", "C29:J53", 10},
    {"portraitValuesSulttpZ", "設計書_個別設計書(SULTTP)_Z.xlsx.json", "ご契約の推移", "C26:J50", 10},
    {"paymentChangeLines", "設計書_払方変更.xltx.json", "払込方法変更のご案内", "H9:K22", 9},
    {"paymentChangeTable", "設計書_払方変更.xltx.json", "払込方法変更のご案内", "C27:J57", 10},
    // The conversion into whole life, in 万円: the term contract's last years, the
    // conversion's figures and the comparison (a single premium buys a whole-life sum
    // above the value it is paid from, so up to seven digits).
    {"conversionLastYears", "設計書_終身変更.xltx.json", "終身変更", "H10:J14", 7},
    {"conversionFigures", "設計書_終身変更.xltx.json", "終身変更", "Q19:R21", 7},
    {"conversionComparison", "設計書_終身変更.xltx.json", "終身変更", "H35:Q58", 7},
    // The contract details: the totals over every insured (a premium times the number
    // of persons), each line's sum and premium, each insured's advance and first premium.
    {"detailsTotals", "設計書_契約明細.xltx.json", "ご契約明細", "H11:K12", 10},
    {"detailsLineSums", "設計書_契約明細.xltx.json", "ご契約明細", "J16:J21", 10},
    {"detailsLinePremiums", "設計書_契約明細.xltx.json", "ご契約明細", "K16:K21", 9},
    {"detailsFirstPremium", "設計書_契約明細.xltx.json", "ご契約明細", "K22", 9},
    {"detailsAdvancePremium", "設計書_契約明細.xltx.json", "ご契約明細", "H22", 9},
    {"detailsLastAdvancePremium", "設計書_契約明細.xltx.json", "ご契約明細", "H62", 9},
    {"detailsNextPageTotals", "設計書_契約明細.xltx.json", "ご契約明細", "H73:K74", 10},
    {"detailsNextPageAdvancePremium", "設計書_契約明細.xltx.json", "ご契約明細", "H84", 9},
    {"detailsNextPageLastAdvancePremium", "設計書_契約明細.xltx.json", "ご契約明細", "H124", 9},
    // The initial-risk trial: the loan and its monthly repayment, and the months of
    // the first and a later page in yen.
    {"initialRiskLoan", "設計書_初期リスク試算書.xltx.json", "初期リスク試算", "E5:L5", 10},
    {"initialRiskMonths", "設計書_初期リスク試算書.xltx.json", "初期リスク試算", "D9:L68", 10},
    {"initialRiskLaterMonths", "設計書_初期リスク試算書.xltx.json", "初期リスク試算", "D143:L202", 10},
    // The paid-up trial: the sums, values and premiums of the plans and their years in yen.
    {"paidUpFigures", "設計書_払済試算書.xltx.json", "払済試算書", "G8:H12", 10},
    {"paidUpValues", "設計書_払済試算書.xltx.json", "払済試算書", "G17:G52", 10},
    {"paidUpSecondFigures", "設計書_払済試算書.xltx.json", "払済試算書", "N8:O12", 10},
    {"paidUpSecondValues", "設計書_払済試算書.xltx.json", "払済試算書", "N17:N52", 10},
    // The accounting of the first premium: the premium and its entries.
    {"accountingPremium", "設計書_経理処理.xltx.json", "経理処理", "E11:G11", 9},
    {"accountingEntries", "設計書_経理処理.xltx.json", "経理処理", "L12:Q15", 9},
    // The investment-type illustration: the lines' sums and premiums, the premiums
    // under them, the cumulated premiums in yen, the values in 万円, the unearned part of
    // an advance premium in yen; on each of its three pages.
    {"investmentLineSums", "投資設計書_個別設計書.xltx.json", "個別設計書", "I13:I15", 10},
    {"investmentLinePremiums", "投資設計書_個別設計書.xltx.json", "個別設計書", "J13:J18", 9},
    {"investmentPaid", "投資設計書_個別設計書.xltx.json", "個別設計書", "C27:C51", 10},
    {"investmentValues", "投資設計書_個別設計書.xltx.json", "個別設計書", "D27:H51", 7},
    {"investmentUnearned", "投資設計書_個別設計書.xltx.json", "個別設計書", "I27:J51", 9},
    {"investmentPaidPageTwo", "投資設計書_個別設計書.xltx.json", "個別設計書", "C67:C108", 10},
    {"investmentValuesPageTwo", "投資設計書_個別設計書.xltx.json", "個別設計書", "D67:H108", 7},
    {"investmentUnearnedPageTwo", "投資設計書_個別設計書.xltx.json", "個別設計書", "I67:J108", 9},
    {"investmentPaidPageThree", "投資設計書_個別設計書.xltx.json", "個別設計書", "C124:C165", 10},
    {"investmentValuesPageThree", "投資設計書_個別設計書.xltx.json", "個別設計書", "D124:H165", 7},
    {"investmentUnearnedPageThree", "投資設計書_個別設計書.xltx.json", "個別設計書", "I124:J165", 9},
    // Its paid-up trial: the premiums paid in yen, the figures of the change and the
    // values after it in 万円.
    {"investmentPaidUpPaid", "投資設計書_払済試算書.xltx.json", "払済試算書", "G18:O18", 10},
    {"investmentPaidUpFigures", "投資設計書_払済試算書.xltx.json", "払済試算書", "F22:P24", 7},
    {"investmentPaidUpValues", "投資設計書_払済試算書.xltx.json", "払済試算書", "F27:H44", 7},
    {"investmentPaidUpEndowmentValues", "投資設計書_払済試算書.xltx.json", "払済試算書", "N27:P44", 7},
};
INSTANTIATE_TEST_SUITE_P(Illustrations, WidestAmounts, ::testing::ValuesIn(kAmounts),
                         [](const auto &p) { return std::string(p.param.name); });

// The count of advance payments stands in its box as on every other form (centred, or
// at the right as the premiums beside it): a count at the box's left edge reads as a
// digit missing after it.
TEST(AdvancePaymentCount, standsCentredOrRightOnEveryForm)
{
    int boxes = 0;
    for (const QString &name : QDir(QStringLiteral(PLENORA_SOURCE_DIR "/install/templates"))
                                   .entryList({QStringLiteral("*申込書*.json")}, QDir::Files)) {
        QFile file(QStringLiteral(PLENORA_SOURCE_DIR "/install/templates/") + name);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << name.toStdString();
        for (const QJsonValue &s :
             QJsonDocument::fromJson(file.readAll()).object().value(QLatin1String("sheets")).toArray())
            for (const QJsonValue &v : s.toObject().value(QLatin1String("shapes")).toArray()) {
                const QJsonObject shape = v.toObject();
                if (shape.value(QLatin1String("name")).toString() != QLatin1String("txtPremiumPayNum"))
                    continue;
                ++boxes;
                EXPECT_NE(shape.value(QLatin1String("align")).toString(QStringLiteral("left")), QLatin1String("left"))
                    << name.toStdString() << " sheet "
                    << s.toObject().value(QLatin1String("name")).toString().toStdString();
            }
    }
    EXPECT_GT(boxes, 30);
}

} // namespace
