// The page-1 writers of the medical and cancer-treatment products as one
// family: each product is a table (its main benefit cells, its riders with
// their cells, its row blocks), and one writer runs every table.
#include "reports/landscape/CLS_CHOHYO_YOKO.h"

#include "reports/landscape/LandscapeLog.h"
#include "reports/texts/ReportError.h"
#include "reports/texts/SectionKit.h"
#include "reports/landscape/YokoRules.h"

#include "platform/boundary/FailedOperation.h"
#include "platform/db/Recordset.h"
#include "platform/excel/Application.h"
#include "platform/text/Format.h"
#include "platform/text/Rounding.h"

#include <map>
#include <vector>

namespace plenora::reports {

using namespace Qt::StringLiterals;
using platform::text::Format;

namespace {

// How a benefit cell shows its amount: yen, or units of 10 000 yen.
enum class Unit { Yen, Man };
// When a main benefit cell is written, by the main row's kata name.
enum class When { Always, KataHas, KataLacks };

// One benefit cell: `factor` × A (the main amount) or × B (a rider's amount).
// A whole factor is a 32-bit product, as the amounts are 32-bit numbers; a
// product beyond that range fails the page.
struct BenefitCell
{
    // Passed to app.Range, so it has to be a range name the active sheet has. One name may stand
    // in several cells of a table when their conditions exclude each other, as WV2Syuzutu1 does.
    QString name;
    // Whole factors go through the 32-bit check in times; a fraction such as 0.5 is multiplied as
    // a double without that check.
    double factor = 1;
    Unit unit = Unit::Yen;
    When when = When::Always;
    QString kataText{};
    // Rows hidden when the cell is written (WLM12: the benefit block that
    // does not apply to the kata).
    QString hideRows{};
    // A death benefit: "****円" for payment for life.
    bool death = false;
};

enum class RiderKind {
    Amount,  // its amount into the line, its benefit cells from B
    Sensin,  // the advanced-medical rider: a benefit text, no amount
    Dr2Line, // the DR2 line of 09A2: amounts by the years left
};

// What a rider line writes beyond its name, periods and premium. FamilyWriter::writeRider looks a
// rider up by code; a line whose code is not in the family's list still gets its row, but no
// amount and no benefit cells.
struct Rider
{
    // Compared with Hoken_ShohinCode of the line. The first rider with the code is taken and the
    // search stops, so a code should stand once in a family.
    QString code;
    RiderKind kind = RiderKind::Amount;
    std::vector<BenefitCell> cells{};
    // Fixed texts the rider writes (name, text).
    std::vector<std::pair<QString, QString>> texts{};
    // Marks the rider sets for the block rules (block, on).
    std::vector<std::pair<QString, bool>> marks{};
    // 09B: the HT3 title gains the rider's kata name.
    bool ht3Title = false;
};

// A row block hidden by whether a rider was met: `whenMet` is hidden when one
// was, `whenNot` when none was.
struct FlagRule
{
    // The key in the marks map that a rider sets through its own marks. The two texts must match
    // exactly, otherwise the rule always takes whenNot.
    QString flag;
    QString whenMet;
    QString whenNot;
};

// Everything that differs between the products. The defaults are the common case, so a table
// states only its deviations; a new product needs a table and a KozinSekkeisho method, and new
// code only for a rule no field covers.
struct Family
{
    // Goes into the failure message of runFamily; no rule of the writer depends on it.
    QString member;
    // 09A1, 09A2, 09B: both dates in the one cell KeiyakuDate.
    bool oneDateCell = false;
    // Whether the main contract's payment period is written to Syu_HaraiKikan. The rider lines
    // write theirs in every family.
    bool haraiKikan = true;
    // CT: the renewal total goes to Zikai before the main contract.
    bool renewalTotal = false;
    // WLM12: the kata lines of the lifestyle-disease rule and the waiver.
    bool kataLines = false;
    // WLM12, SUW: the ending of the comment of payment for life.
    QString lifePayComment{};
    // 09B: the comment of the kata with the death-benefit exclusion.
    QString kataOneComment{};
    std::vector<BenefitCell> main;
    // 09B: the HT3 title written before the first rider.
    QString ht3Title{};
    // CT: the rider lines show the period without "満了".
    bool periodWithoutManryo = false;
    std::vector<Rider> riders;
    // Written to SensinComment when a line meets a Sensin rider; without one the cell is left as
    // it is.
    QString sensinComment{};
    std::vector<FlagRule> flagRules{};
    // Blocks hidden when no rider's mark is on at the end, in this order.
    std::vector<QString> groupBlocks{};
};

// Ends inside an open bracket. The endings in lifePayComment and kataOneComment carry the closing
// one, so a new ending needs it too.
const QString kSibouFutanpo = u"※　このプランには死亡保険金不担保特約（"_s;
// The shared start of the advanced-medical note. A family appends the sentence that names its own
// rider; CT spells out the whole text because its version has line breaks.
const QString kSensin =
    u"◇先進医療に係る技術料と同額（ 1回の療養につき1,000万円限度、通算2,000万円限度）です。公的助成などにより自己負担額が発生しない場合など、先進医療にかかる技術料が「0」となる場合は、"_s;

BenefitCell yenCell(const QString &name, double factor) { return {name, factor}; }
BenefitCell manCell(const QString &name, double factor = 1) { return {name, factor, Unit::Man}; }
Rider amountRider(const QString &code, std::vector<BenefitCell> cells)
{
    // The members not named here keep their defaults: no texts, no marks, no title change.
    return {code, RiderKind::Amount, std::move(cells)};
}
Rider sensinRider(const QString &code) { return {code, RiderKind::Sensin}; }

// The riders the 09 pages share.
std::vector<Rider> riders09(bool hm3InMan)
{
    // HM3 has to stay the last entry: w09a2 takes it off the end to put its own riders before it.
    // The flag picks HM3's unit, so an amount of 3,000,000 shows as 300万円 when set and as
    // 3,000,000円 when not.
    return {
        amountRider(u"HT3"_s, {yenCell(u"HT3Kingaku"_s, 1)}),
        {u"HU3"_s,
         RiderKind::Amount,
         {yenCell(u"HU3Nyuin"_s, 1), yenCell(u"HU3syuzutu1"_s, 20), yenCell(u"HU3syuzutu2"_s, 5),
          yenCell(u"HU3Hoshasen"_s, 10)},
         {},
         {{u"HU3"_s, true}}},
        amountRider(u"H13"_s, {yenCell(u"H13Kingaku"_s, 5)}),
        sensinRider(u"H72"_s),
        amountRider(u"HM3"_s, {hm3InMan ? manCell(u"HM3Kingaku"_s) : yenCell(u"HM3Kingaku"_s, 1)}),
    };
}

Rider dg4() { return amountRider(u"DG4"_s, {manCell(u"DG4Sandai"_s), manCell(u"DG4Kodo"_s), manCell(u"DG4Sibo"_s)}); }

const Family &wlm12()
{
    // Built once, on the first call, and handed out by reference from then on. The 09 tables call
    // this function while they are being built, so it must not call them in return.
    static const Family f = [] {
        Family x;
        x.member = u"WLM12"_s;
        x.kataLines = true;
        x.lifePayComment = u"無解約払いもどし金型終身医療保険(12）用）が付加されています。"_s;
        // clang-format off
        x.main = {
            {u"WV2Nyuin"_s,    1,  Unit::Yen, When::KataHas,   u"生習"_s, u"20:21"_s},
            {u"WV2Sipei"_s,    1,  Unit::Yen, When::KataLacks, u"生習"_s, u"16:19"_s},
            {u"WV2Zikou"_s,    1},
            {u"WV2Syuzutu2"_s, 5},
            {u"WV2Syuzutu1"_s, 20, Unit::Yen, When::KataHas,   u"30日"_s},
            {u"WV2Syuzutu1"_s, 10, Unit::Yen, When::KataLacks, u"30日"_s},
            {u"WV2Syuzutu3"_s, 40, Unit::Yen, When::KataLacks, u"30日"_s},
            {u"WV2Hosyasen"_s, 10},
            {u"WV2Sibo"_s,     10, Unit::Yen, When::Always,    {}, {}, true},
        };
        // clang-format on
        x.riders = {sensinRider(u"H72"_s),
                    amountRider(u"DH3"_s, {manCell(u"DH3Sandai"_s), manCell(u"DH3Kodo"_s), manCell(u"DH3Sibo"_s)})};
        x.sensinComment = kSensin + u"先進医療給付特約（12）からのお支払いはありません。"_s;
        return x;
    }();
    return f;
}

const Family &suw()
{
    static const Family f = [] {
        Family x;
        x.member = u"SUW"_s;
        x.lifePayComment = u"限定告知型終身医療保険（無解約払戻金型）用）が付加されています。 "_s;
        // The first cell is half the amount: 5,000 gives 2,500円. The two Sibo cells are death
        // benefits and turn into "****円" when the contract is paid for life.
        x.main = {yenCell(u"WQ2Nyuin1"_s, 0.5),
                  yenCell(u"WQ2Nyuin2"_s, 1),
                  yenCell(u"WQ2Syuzyutu1"_s, 5),
                  yenCell(u"WQ2Syuzyutu2"_s, 10),
                  {u"WQ2Sibo1"_s, 5, Unit::Yen, When::Always, {}, {}, true},
                  {u"WQ2Sibo2"_s, 10, Unit::Yen, When::Always, {}, {}, true}};
        x.riders = {sensinRider(u"H62"_s), amountRider(u"WR3"_s, {manCell(u"WR3Sibo"_s), manCell(u"WR3SiboEtc1"_s, 0.5),
                                                                  manCell(u"WR3SiboEtc2"_s)})};
        x.sensinComment = kSensin + u"限定告知型先進医療給付特約からのお支払いはありません。"_s;
        return x;
    }();
    return f;
}

const Family &ct()
{
    static const Family f = [] {
        Family x;
        x.member = u"CT"_s;
        x.haraiKikan = false;
        x.renewalTotal = true;
        x.periodWithoutManryo = true;
        x.main = {yenCell(u"CS3Syuzyutu"_s, 2), yenCell(u"CS3Supporter"_s, 2), yenCell(u"CS3Hosyasen"_s, 2),
                  yenCell(u"CS3Kagaku"_s, 1), yenCell(u"CS3Kanwa"_s, 1)};
        x.riders = {
            amountRider(u"H32"_s, {yenCell(u"H32Syuzyutu"_s, 2), yenCell(u"H32Hosyasen"_s, 2)}),
            {u"H42"_s,
             RiderKind::Amount,
             {yenCell(u"H42Nyuin1"_s, 1), yenCell(u"H42Nyuin2"_s, 1)},
             {{u"H42Comment"_s,
               u"※　ガン入院給付特約には「主契約に上皮内新生物治療給付特約が付加されている場合の特則」が付加されています。"_s}}},
            sensinRider(u"H82"_s),
        };
        x.sensinComment =
            u"◇先進医療に係る技術料と同額（ 1回の療養につき1,000万円限度、通算2,000万円限度）です。\n"
            u"公的助成などにより自己負担額が発生しない場合など、先進医療にかかる技術料が「0」となる場合は、\n"
            u"ガン先進医療給付特約（12）からのお支払いはありません。"_s;
        return x;
    }();
    return f;
}

const Family &w09a1()
{
    static const Family f = [] {
        Family x;
        x.member = u"09A1"_s;
        x.oneDateCell = true;
        x.main = {yenCell(u"WT2Nyuin"_s, 1), yenCell(u"WT2Syuzutu1"_s, 20), yenCell(u"WT2Syuzutu2"_s, 5),
                  yenCell(u"WT2Hoshasen"_s, 10)};
        x.riders = riders09(false);
        x.riders.push_back(dg4());
        x.sensinComment = wlm12().sensinComment;
        // With an HU3 line rows 24:27 are hidden, without one rows 28:37, so one of the two blocks
        // is left showing.
        x.flagRules = {{u"HU3"_s, u"24:27"_s, u"28:37"_s}};
        return x;
    }();
    return f;
}

const Family &w09a2()
{
    static const Family f = [] {
        Family x;
        x.member = u"09A2"_s;
        x.oneDateCell = true;
        x.main = {yenCell(u"WS2Nyuin"_s, 1), yenCell(u"WS2Syuzutu1"_s, 20), yenCell(u"WS2Syuzutu2"_s, 5),
                  yenCell(u"WS2Hoshasen"_s, 10), yenCell(u"WS2Sibo"_s, 10)};
        std::vector<Rider> r = riders09(true);
        // A copy, not a reference, because the pop_back that follows destroys the element.
        const Rider hm3 = r.back();
        r.pop_back();
        // The keys of these marks are row blocks, the same texts as in groupBlocks. The rider asks
        // for its own block 53:58 and withdraws 66:71, the block of DR2.
        const Rider cb4{u"CB4"_s,
                        RiderKind::Amount,
                        {manCell(u"CA2Sibo"_s), manCell(u"CA2Tousya"_s)},
                        {},
                        {{u"53:58"_s, true}, {u"66:71"_s, false}}};
        // CC4 shares CB4's cells and marks and differs in the code alone. If a design has both
        // lines, the later one overwrites the cells of the earlier.
        Rider cc4 = cb4;
        cc4.code = u"CC4"_s;
        r.push_back(cb4);
        r.push_back(cc4);
        r.push_back({u"CF4"_s,
                     RiderKind::Amount,
                     {manCell(u"CF4Sibo"_s), manCell(u"CF4Yosuke"_s)},
                     {},
                     {{u"59:64"_s, true}, {u"66:71"_s, false}}});
        r.push_back(hm3);
        r.push_back(dg4());
        // The counterpart of the marks above: DR2 turns its block on and the other two off. Since
        // marks are applied line by line, the later line wins: CB4 then DR2 shows 66:71, DR2 then
        // CB4 shows 53:58. CB4 and CF4 leave each other's block alone and can both show.
        r.push_back(
            {u"DR2"_s, RiderKind::Dr2Line, {}, {}, {{u"66:71"_s, true}, {u"53:58"_s, false}, {u"59:64"_s, false}}});
        x.riders = std::move(r);
        x.sensinComment = wlm12().sensinComment;
        x.flagRules = {{u"HU3"_s, u"28:31"_s, u"32:41"_s}};
        // The same texts as the mark keys above. A block that no line has marked is hidden as
        // well, so a design without these riders loses all three.
        x.groupBlocks = {u"53:58"_s, u"59:64"_s, u"66:71"_s};
        return x;
    }();
    return f;
}

const Family &w09b()
{
    static const Family f = [] {
        Family x;
        x.member = u"09B"_s;
        x.oneDateCell = true;
        x.kataOneComment = u"入院保障保険（終身型 09）用）と無事故割引特則が付加されています。"_s;
        // The death benefit is ten times the amount, shown in 万円: an amount of 10,000 gives
        // 100,000 and prints as 10万円.
        x.main = {yenCell(u"WU1Nyuin"_s, 1), {u"WU1Sibo"_s, 10, Unit::Man, When::Always, {}, {}, true}};
        x.ht3Title = u"生活習慣病入院給付特約（09）"_s;
        x.riders = {
            amountRider(u"HY1"_s, {yenCell(u"HY1Kingaku"_s, 10)}),
            amountRider(u"HR1"_s, {yenCell(u"HR1Kingaku"_s, 5)}),
            {u"HT3"_s, RiderKind::Amount, {yenCell(u"HT3Kingaku"_s, 1)}, {}, {}, true},
            {u"HZ1"_s,
             RiderKind::Amount,
             {yenCell(u"HZ1Nyuin"_s, 1), yenCell(u"HZ1syuzutu1"_s, 10), yenCell(u"HZ1syuzutu2"_s, 3),
              yenCell(u"HZ1Hoshasen"_s, 5)},
             {},
             {{u"HZ1"_s, true}}},
            amountRider(u"H13"_s, {yenCell(u"H13Kingaku"_s, 5)}),
            sensinRider(u"H72"_s),
            amountRider(u"HM3"_s, {yenCell(u"HM3Kingaku"_s, 1)}),
            dg4(),
        };
        x.sensinComment = wlm12().sensinComment;
        x.flagRules = {{u"HZ1"_s, u"33:36"_s, u"37:46"_s}};
        return x;
    }();
    return f;
}

// An amount times a factor: a whole factor as a 32-bit product.
double times(qint32 amount, double factor)
{
    // Converting to an integer cuts the fraction, so 0.5 becomes 0 and differs, while 20 stays
    // equal. Only factors that change take the double path.
    if (factor != double(qint64(factor)))
        return double(amount) * factor;
    // Multiplied in 64 bits so that the range test sees the true product. 200,000,000 × 20 is
    // 4,000,000,000, above the limit of 2,147,483,647, and fails the page instead of wrapping.
    const qint64 product = qint64(amount) * qint64(factor);
    if (product < std::numeric_limits<qint32>::min() || product > std::numeric_limits<qint32>::max())
        throw ReportError(ReportError::Code::Input, u"a benefit amount is beyond 32 bits"_s);
    return double(product);
}

QString formatted(double value, Unit unit)
{
    // The pattern for 万円 has no decimals, so a part below 10,000 yen does not show as such.
    return unit == Unit::Yen ? Format(value, u"#,##0円"_s) : Format(value / 10000.0, u"#,##0万円"_s);
}

} // namespace

// The writer that runs a family table on the active page-1 sheet.
struct FamilyWriter
{
    // Not just for reading: the DR2 branch sets m_bDR2Fuka on this object. The three references
    // must outlive the writer, which runFamily ensures by using it as a temporary within one call.
    CLS_CHOHYO_YOKO &yoko;
    platform::excel::Application &app;
    const Family &family;

    void set(const QString &name, const QVariant &value) { app.Range(name).setValue(value); }
    void set(const QString &name, const QString &value) { app.Range(name).setValue(value); }
    // Takes an amount from the sheet rather than from the line, so the benefits are computed from
    // what the cell holds. The amount must be written first; text and numbers are both converted
    // with cLng, and an empty cell fails the page.
    qint32 readBack(const QString &name)
    {
        const QVariant value = app.Range(name).Value();
        if (value.typeId() == QMetaType::QString)
            return platform::text::cLng(value.toString());
        if (!value.isValid())
            throw ReportError(ReportError::Code::Input, name + u" is empty"_s);
        return platform::text::cLng(value.toDouble());
    }

    // Expects lines to stand on the main contract with the riders behind it, and leaves them at
    // the end. Failures come out as exceptions, not as false; cells written before a throw stay
    // written.
    bool write(LandscapeLines &lines, const QString &kizyunbi, const QString &toolId, const QString &hohokensya)
    {
        if (family.oneDateCell) {
            set(u"KeiyakuDate"_s, yoko::createdAndContractText(kizyunbi));
        } else {
            set(u"SakuseiDate"_s, yoko::createdText());
            set(u"KeiyakuDate"_s, yoko::contractText(kizyunbi));
        }
        // Done before anything of the contract is written. A total of 0 leaves Zikai untouched
        // instead of printing a zero.
        if (family.renewalTotal) {
            const double total = yoko.renewalTotal(toolId, hohokensya);
            if (total != 0)
                set(u"Zikai"_s, u"次回更新後保険料合計： "_s + Format(total, u"#,##0"_s) + u"円  "_s);
        }

        // Use this reference only up to the moveNext below; after it the current line is a rider.
        const LandscapeLine &main = lines.current();
        if (family.haraiKikan)
            set(u"Syu_HaraiKikan"_s, main.Hara);
        set(u"Syu_HokenKingaku"_s, main.Hoken_Hokenkingaku);
        set(u"Syu_Hokenryou"_s, main.Hoken_Hokenryo);

        // The number of the next free T row. The kata lines take rows first and the riders follow
        // without a gap: with both texts in the kata they fill T1 and T2 and the first rider gets
        // T3; with Ｐ免 alone it gets T2.
        int n = 1;
        if (family.kataLines) {
            if (main.ShohinKata.contains(u"生習"_s)) {
                set(u"T1_HokenName"_s, u"　生活習慣病入院給付特則"_s);
                n = 2;
            }
            if (main.ShohinKata.contains(u"Ｐ免"_s)) {
                set(line(n, u"_HokenName"), u"　3大疾病診断保険料払込免除特則"_s);
                ++n;
            }
        }

        // Has to follow the write of Syu_HokenKingaku above, since it reads that cell back.
        const qint32 a = readBack(u"Syu_HokenKingaku"_s);
        // A payment period of 99 years stands for payment for life. It adds the exclusion comment
        // where the family has one and blanks the death benefits in every family.
        const bool lifePay = main.Hoken_Haraikomikikan_Year == 99;
        if (!family.lifePayComment.isEmpty() && lifePay)
            set(u"SyuHaraComment"_s, kSibouFutanpo + family.lifePayComment);
        // A skipped cell is not cleared, and its rows are not hidden. For WLM12 with an amount of
        // 5,000 and 30日 in the kata, WV2Syuzutu1 gets 100,000円; without 30日 it gets 50,000円 and
        // WV2Syuzutu3 gets 200,000円.
        for (const BenefitCell &cell : family.main) {
            if (cell.when == When::KataHas && !main.ShohinKata.contains(cell.kataText))
                continue;
            if (cell.when == When::KataLacks && main.ShohinKata.contains(cell.kataText))
                continue;
            if (!cell.hideRows.isEmpty())
                app.Rows(cell.hideRows).EntireRow().setHidden(true);
            // Payment for life carries the death-benefit exclusion: no death benefit.
            if (cell.death && lifePay)
                set(cell.name, u"****円"_s);
            else
                set(cell.name, formatted(times(a, cell.factor), cell.unit));
        }
        // Writes the same cell as the payment-for-life comment. No table fills both texts, so
        // neither overwrites the other.
        if (!family.kataOneComment.isEmpty() && main.Hoken_KataCode == u"1")
            set(u"SyuHaraComment"_s, kSibouFutanpo + family.kataOneComment);

        // Steps off the main contract, which would otherwise be printed again as the first rider.
        lines.moveNext();
        // Must come before the rider loop, because an HT3 line appends its kata name to what this
        // cell holds. Without such a line the plain title stays.
        if (!family.ht3Title.isEmpty())
            set(u"HT3Title"_s, family.ht3Title);
        // Shared by all rider lines of the page and evaluated only after the last one, because a
        // later line may turn a block off again.
        std::map<QString, bool> marks;
        for (; !lines.eof(); lines.moveNext(), ++n)
            writeRider(lines.current(), n, lines.contractAge, marks);

        for (const FlagRule &rule : family.flagRules) {
            // A mark that was never set and one set to false both count as not met.
            const bool met = marks.count(rule.flag) != 0 && marks[rule.flag];
            app.Rows(met ? rule.whenMet : rule.whenNot).EntireRow().setHidden(true);
        }
        for (const QString &block : family.groupBlocks) {
            if (marks.count(block) == 0 || !marks[block])
                app.Rows(block).EntireRow().setHidden(true);
        }
        return true;
    }

    // Builds the name of a cell in a T row: 3 and "_HokenName" give "T3_HokenName".
    static QString line(int n, const char16_t *suffix)
    {
        return u"T"_s + QString::number(n) + QString::fromUtf16(suffix);
    }

    // The name, periods and premium are written for every line; the amount and benefit cells
    // depend on the rider found by its code. Marks go to the map of the caller, which hides the
    // rows at the end.
    void writeRider(const LandscapeLine &row, int n, int contractAge, std::map<QString, bool> &marks)
    {
        set(line(n, u"_HokenName"), row.Shohinmei);
        set(line(n, u"_HokenKikan"), family.periodWithoutManryo ? QString(row.Hoki).remove(u"満了"_s) : row.Hoki);
        set(line(n, u"_HaraiKikan"), row.Hara);
        // Filled inside the cases below, since the advanced-medical rider puts a text here instead
        // of an amount.
        const QString amountCell = line(n, u"_HokenKingaku");
        for (const Rider &rider : family.riders) {
            if (rider.code != row.Hoken_ShohinCode)
                continue;
            switch (rider.kind) {
            case RiderKind::Sensin:
                set(amountCell, u"技術料と同額◇"_s);
                set(u"SensinComment"_s, family.sensinComment);
                set(rider.code + u"Comment1"_s, u"先進医療に係る技術料と同額"_s);
                set(rider.code + u"Comment2"_s, u"(上限1,000万円)"_s);
                set(rider.code + u"Kingaku"_s, Format(u"150000"_s, u"#,##0円"_s));
                break;
            case RiderKind::Amount: {
                set(amountCell, row.Hoken_Hokenkingaku);
                // B is read from the cell just written, as A is for the main contract, so the
                // order of these two steps matters.
                const qint32 b = readBack(amountCell);
                for (const BenefitCell &cell : rider.cells)
                    set(cell.name, formatted(times(b, cell.factor), cell.unit));
                for (const auto &[name, text] : rider.texts)
                    set(name, text);
                // Appends to the title already in the cell, so the plain title followed by
                // "<180日型>" is one text. That kata alone also gets the limit comment.
                if (rider.ht3Title) {
                    set(u"HT3Title"_s, app.Range(u"HT3Title"_s).Value().toString() + row.ShohinKata);
                    if (row.ShohinKata == u"<180日型>")
                        set(u"HT3Comment"_s, u"1入院180日　通算1,095日限度"_s);
                }
                break;
            }
            case RiderKind::Dr2Line: {
                // Set on the yoko object, so it is still there after this page is done; this
                // writer does not set it back.
                yoko.m_bDR2Fuka = true;
                // In 64 bits: 40 years of 1,000万円 is beyond the 16 bits
                // the amounts once had.
                const qint64 u = qint64(
                    platform::text::roundTo(row.Hoken_Hokenkingaku / 10000.0, 0, platform::text::Rounding::HalfEven));
                // For 60歳満了 at contract age 35 this is 25 years. With an amount of 3,000,000 yen,
                // u is 300, and the cell shows 7,500万円 down to five times the amount, 1,500万円.
                const qint64 y = yoko::coveredYears(row.Hoki, contractAge);
                set(amountCell, row.Hoken_Hokenkingaku);
                set(u"DR2HokenKingaku"_s, Format(y * u, u"#,##0万円"_s) + u"\r\n～"_s + Format(u * 5, u"#,##0万円"_s));
                set(u"DR2HokenKikan"_s, yoko::coverUntil(row.Hoki));
                break;
            }
            }
            // Reached for all kinds, because the breaks above leave only the switch. The break
            // after this loop is the one that ends the search for the rider.
            for (const auto &[block, on] : rider.marks)
                marks[block] = on;
            break;
        }
        set(line(n, u"_Hokenryou"), row.Hoken_Hokenryo);
    }
};

namespace {

// The one place where a page's exceptions turn into a result: they are logged with the product's
// name and the value of failedOperation is returned. The two ids may be left out because only a
// family with renewalTotal reads them.
bool runFamily(CLS_CHOHYO_YOKO &yoko, platform::excel::Application &app, const Family &family, LandscapeLines &lines,
               const QString &kizyunbi, const QString &toolId = {}, const QString &hohokensya = {})
{
    try {
        return FamilyWriter{yoko, app, family}.write(lines, kizyunbi, toolId, hohokensya);
    } catch (const std::exception &error) {
        return platform::boundary::failedOperation(lcReportsLandscape, error, "page 1", family.member, "failed:");
    }
}

} // namespace

// The column holds yen × 10 000, so the sum is divided once at the end: 12,340,000 and 5,660,000
// add up to 18,000,000 and give 1,800 yen. A database that does not open throws, which fails the
// whole page.
double CLS_CHOHYO_YOKO::renewalTotal(const QString &strToolId, const QString &strHohokensya) const
{
    std::shared_ptr<platform::db::Database> work;
    if (!m_system.setKeptDatabase(work, u"WorkTable"_s, u" "_s))
        throw ReportError(ReportError::Code::Database, u"the work tables do not open"_s);
    platform::db::Recordset rs = work->openRecordset(
        u"SELECT SUM(Hoken_KoshingoHokenryo) AS KOSHINP FROM T_SekkeiJyoho WHERE Id_Tool = ? AND Id_Hihokensha = ?"_s,
        {strToolId, strHohokensya.toInt()});
    // No line with a renewal premium sums to nothing: no renewal total.
    if (rs.eof() || rs.field(0).isNull())
        return 0;
    return double(rs.field(0).toLongLong()) / 10000.0;
}

// Like the methods below, it only picks the table. The caller must have the page-1 sheet active
// and MyrsInsData on the main contract line.
bool CLS_CHOHYO_YOKO::KozinSekkeisho_WLM12(platform::excel::Application &objExcel, LandscapeLines &MyrsInsData,
                                           const QString &strKizyunbi)
{
    return runFamily(*this, objExcel, wlm12(), MyrsInsData, strKizyunbi);
}

bool CLS_CHOHYO_YOKO::KozinSekkeisho_SUW(platform::excel::Application &objExcel, LandscapeLines &MyrsInsData,
                                         const QString &strKizyunbi)
{
    return runFamily(*this, objExcel, suw(), MyrsInsData, strKizyunbi);
}

bool CLS_CHOHYO_YOKO::KozinSekkeisho_CT(platform::excel::Application &objExcel, LandscapeLines &MyrsInsData,
                                        const QString &strKizyunbi, const QString &strToolId,
                                        const QString &strHohokensya)
{
    return runFamily(*this, objExcel, ct(), MyrsInsData, strKizyunbi, strToolId, strHohokensya);
}

bool CLS_CHOHYO_YOKO::KozinSekkeisho_09B(platform::excel::Application &objExcel, LandscapeLines &MyrsInsData,
                                         const QString &strKizyunbi)
{
    return runFamily(*this, objExcel, w09b(), MyrsInsData, strKizyunbi);
}

bool CLS_CHOHYO_YOKO::KozinSekkeisho_09A1(platform::excel::Application &objExcel, LandscapeLines &MyrsInsData,
                                          const QString &strKizyunbi)
{
    return runFamily(*this, objExcel, w09a1(), MyrsInsData, strKizyunbi);
}

bool CLS_CHOHYO_YOKO::KozinSekkeisho_09A2(platform::excel::Application &objExcel, LandscapeLines &MyrsInsData,
                                          const QString &strKizyunbi)
{
    return runFamily(*this, objExcel, w09a2(), MyrsInsData, strKizyunbi);
}

} // namespace plenora::reports
