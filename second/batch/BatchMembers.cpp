/*
 * Builds the table of batch forms that the frame works from, once, on the first request. An entry
 * joins the names of a template and its shapes with product codes and texts, an optional function
 * that adds lines after the main product, and a function that fetches the operator's entries.
 * Building the table reads no entries: the bag is looked up when the fetching function is called,
 * and a run without that bag ends in a QuorinError. Fields that a form does not set keep the
 * defaults of BatchMember, except in the last form, which starts as a copy of the one before it.
 */
#include "second/batch/BatchWriter.h"

#include "second/core/QuorinBags.h"
#include "second/core/QuorinError.h"

#include <type_traits>

// The seven batch forms as tables of the frame. Each kind names its template,
// the shapes in which its paper departs from the frame, its product-line
// rules and the blocks it prints.
namespace quorin {

namespace {

// The entries of one bag class: the members the class has, the others left
// at their defaults.
template <class Bag>
BatchEntries entriesOf(const Bag &bag)
{
    BatchEntries e;
    e.substituteselect = bag.substituteselect();
    // These tests are made at compile time for each bag class. Renaming a tested accessor in a bag
    // therefore still builds, but its entry silently stays at the default.
    if constexpr (requires { bag.substituterelationship(); })
        e.substituterelationship = bag.substituterelationship();
    if constexpr (requires { bag.specialcontractyes(); })
        e.specialcontractyes = bag.specialcontractyes();
    // beneficiarytype() stands for the whole group: a bag class that has it must offer the other
    // four accessors too, or this does not compile.
    if constexpr (requires { bag.beneficiarytype(); }) {
        e.beneficiarytype = bag.beneficiarytype();
        e.beneficiarynamefuri = bag.beneficiarynamefuri();
        e.beneficiaryname = bag.beneficiaryname();
        e.beneficiaryrelationship = bag.beneficiaryrelationship();
        e.beneficiarypercentage = bag.beneficiarypercentage();
    }
    // Read without a test, so every bag class used here has to provide cMkh() with both members,
    // as well as substituteselect().
    e.kskokutichk = bag.cMkh().kskokutichk();
    e.kskanyusyabangou = bag.cMkh().kskanyusyabangou();
    return e;
}

// The program-wide bag of the run as the class `view` gives it.
template <class View>
std::function<BatchEntries()> entriesFrom(View view, const char *className)
{
    // Both captures are copies because the function is kept in the table long after this call
    // returns. className is a bare pointer, so it has to be a string literal or something else
    // that lasts as long as the program.
    return [view, className] {
        const auto bag = view();
        // Looked up afresh at each call, so the entries are those of the bag present at that
        // moment, not at the time the table was built.
        if (!bag)
            throw QuorinError(QuorinError::Code::TemplateFailed,
                              QStringLiteral("no %1 entries in this run").arg(QString::fromLatin1(className)));
        return entriesOf(*bag);
    };
}

// This list is set up with the other globals of this source, so batchMembers() must not be called
// from the initializer of a global elsewhere, which could run earlier and copy an unfinished list.
const QStringList AllNoteCodes{QStringLiteral("H62"), QStringLiteral("H72"), QStringLiteral("H82")};

bool wholeLifePayment(const BatchProductRow &row)
{
    bool ok = false;
    const int years = row.haraiYear.toString().trimmed().toInt(&ok);
    // True for the number 99 alone. " 99 " counts because the text is trimmed; "60", NULL and a
    // text that is no number all give false.
    return !row.haraiYear.isNull() && ok && years == 99;
}

// 09B: the death-benefit rider and the no-accident discount of the main
// contract on lines 2 and 3.
void mainLines09B(BatchLines &lines, const BatchProductRow &main)
{
    const bool ownCode = main.code == QLatin1String("WU1") || main.code == QLatin1String("WO1");
    const bool noDeathBenefit = ownCode && wholeLifePayment(main);
    const bool noAccident = ownCode && main.kataCode == QLatin1String("1");
    lines.put(
        QStringLiteral("txtSyukeyaku"), 2,
        noDeathBenefit
            ? QStringLiteral(" 死亡保険金不担保特約(入院保障保険(終身型 09)用) 付加あり　死亡保険金はありません")
            : QStringLiteral(
                " 死亡保険金不担保特約(入院保障保険(終身型 09)用) 付加なし　死亡保険金は主契約の入院給付金日額の10倍"),
        7.5);
    lines.put(QStringLiteral("txtSyukeyaku"), 3,
              noAccident ? QStringLiteral(" 無事故割引特則付加あり") : QStringLiteral(" 無事故割引特則付加なし"), 7.5);
    lines.setLast(3);
}

// 09A2: the main contract's death benefit on line 2.
void mainLines09A2(BatchLines &lines, const BatchProductRow &)
{
    // The text does not depend on the main product; the parameter is there because the frame calls
    // every afterMain function with the same arguments.
    lines.put(QStringLiteral("txtSyukeyaku"), 2, QStringLiteral("  主契約の死亡保険金は、主契約の入院給付金日額の10倍"),
              7.5);
    lines.setLast(2);
}

// WLM12: the death-benefit rider on lines 2 and 3, then the special clauses
// the main contract's type names.
void mainLinesWLM12(BatchLines &lines, const BatchProductRow &main)
{
    // One condition chooses both lines, so the statement about the rider and the one about the
    // benefit cannot contradict each other.
    const bool wholeLife = wholeLifePayment(main);
    lines.put(QStringLiteral("txtSyukeyaku"), 2,
              QStringLiteral(" 死亡保険金不担保特約（無解約払いもどし金型終身医療保険（12）用）")
                  + (wholeLife ? QStringLiteral("付加あり") : QStringLiteral("付加なし")),
              7.5);
    lines.put(QStringLiteral("txtSyukeyaku"), 3,
              wholeLife ? QStringLiteral(" 死亡保険金はありません")
                        : QStringLiteral(" 死亡保険金は入院給付金日額の10倍"),
              7.5);
    lines.setLast(3);
    const QString lifestyle = QStringLiteral(" 生活習慣病入院給付特則付加あり");
    const QString waiver = QStringLiteral(" 3大疾病診断保険料払込免除特則付加あり");
    QStringList clauses;
    // The kata is compared as a whole, including the full-width "Ｐ". The combined name gives two
    // clauses, lifestyle first and waiver second; a kata outside these three adds no line.
    if (main.kata == QStringLiteral("生習病・Ｐ免特則"))
        clauses = {lifestyle, waiver};
    else if (main.kata == QStringLiteral("生習病特則"))
        clauses = {lifestyle};
    else if (main.kata == QStringLiteral("Ｐ免特則"))
        clauses = {waiver};
    for (const QString &clause : clauses)
        lines.put(QStringLiteral("txtSyukeyaku"), lines.next(), clause, 7.5);
}

std::vector<BatchMember> makeMembers()
{
    std::vector<BatchMember> members;

    BatchMember b09;
    b09.kind = QStringLiteral("WU1");
    b09.className = QStringLiteral("CLS_IKATSUMOUSI_09B");
    b09.templateName = QStringLiteral("一括申込書_09B.xls");
    b09.noteCodes = AllNoteCodes;
    b09.noteFont = 7.5;
    b09.mainNeverNote = true;
    b09.afterMain = &mainLines09B;
    b09.proxyRelationshipShape = QStringLiteral("txtSiteiKankei");
    b09.beneficiary = true;
    b09.beneficiaryNameBlankFor = {2};
    b09.healthCheckCode = 2;
    b09.declarationCode = 3;
    b09.entries = entriesFrom(&g_Bag_09B, "CLS_MOUSIKOMI09BHENSYU");
    // push_back stores a copy, so a form must be complete by now: a field set on the local
    // variable afterwards would not reach the table.
    members.push_back(b09);

    // This form sets no beneficiary, health check or declaration fields, so those stay at their
    // defaults.
    BatchMember ct;
    ct.kind = QStringLiteral("CS3");
    ct.className = QStringLiteral("CLS_IKATSUMOUSI_CT");
    ct.templateName = QStringLiteral("一括申込書_CT.xls");
    ct.lineText = BatchMember::LineText::JoinedWhenShort;
    ct.noteCodes = AllNoteCodes;
    ct.clauseCode = QStringLiteral("H42");
    ct.clauseText = QStringLiteral(" 主契約に上皮内新生物治療給付特約が付加されている場合の特則付加あり");
    ct.proxyRelationshipShape = QStringLiteral("txtSiteiKankei");
    ct.entries = entriesFrom(&g_Bag_CT, "CLS_MOUSIKOMICTHENSYU");
    members.push_back(ct);

    BatchMember wt2;
    wt2.kind = QStringLiteral("WT2");
    wt2.className = QStringLiteral("CLS_IKATSUMOUSI_WLM09A1");
    wt2.templateName = QStringLiteral("一括申込書_WLM09A1.xls");
    wt2.insuredNameShape = QStringLiteral("txtHihoMei");
    wt2.frequencyShape = QStringLiteral("txtHaraikomiHouho");
    wt2.routeShape = QStringLiteral("txtHaraikomikeiro");
    wt2.noteCodes = AllNoteCodes;
    wt2.noteFont = 8.5;
    // The relationship goes to another shape here than in the WU1, CS3 and WS2 forms, which name
    // "txtSiteiKankei". Shape names belong to the template and have to change together with it.
    wt2.proxyRelationshipShape = QStringLiteral("txtHihoKankei");
    wt2.healthCheckCode = 2;
    wt2.declarationCode = 3;
    wt2.entries = entriesFrom(&g_Bag_WLM09A, "CLS_MOUSIKOMIWLM09AHENSYU");
    members.push_back(wt2);

    BatchMember ws2;
    ws2.kind = QStringLiteral("WS2");
    ws2.className = QStringLiteral("CLS_IKATSUMOUSI_09A2");
    ws2.templateName = QStringLiteral("一括申込書_09A2.xls");
    ws2.addressShape = QStringLiteral("txtHihoAddress");
    ws2.noteCodes = AllNoteCodes;
    ws2.noteFont = 7.5;
    ws2.afterMain = &mainLines09A2;
    ws2.clauseCode = QStringLiteral("CC4");
    ws2.clauseText = QStringLiteral("  低払いもどし金特則付加あり  低払いもどし金割合0%");
    ws2.clauseFont = 8.5;
    ws2.proxyRelationshipShape = QStringLiteral("txtSiteiKankei");
    ws2.beneficiary = true;
    ws2.beneficiaryNameBlankFor = {2};
    ws2.healthCheckCode = 2;
    ws2.declarationCode = 3;
    // The same bag as for WT2: both forms read their entries from it, so a change to that class
    // touches the two of them.
    ws2.entries = entriesFrom(&g_Bag_WLM09A, "CLS_MOUSIKOMIWLM09AHENSYU");
    members.push_back(ws2);

    BatchMember wlm12;
    wlm12.kind = QStringLiteral("WV2");
    wlm12.className = QStringLiteral("CLS_IKATSUMOUSI_WLM12");
    wlm12.templateName = QStringLiteral("一括申込書_WLM12.xls");
    wlm12.postalAlways = true;
    wlm12.lineText = BatchMember::LineText::NameOnly;
    wlm12.noteCodes = {QStringLiteral("H72")};
    wlm12.noteFont = 7.5;
    wlm12.afterMain = &mainLinesWLM12;
    wlm12.beneficiary = true;
    // These codes differ by form: WU1 and WS2 list 2 alone and use 2 and 3 for the health check
    // and the declaration, while this form and the two after it list 1 and 2 and use 1 and 2.
    // Copying a block from one group to the other needs all three adjusted.
    wlm12.beneficiaryNameBlankFor = {1, 2};
    wlm12.healthCheckCode = 1;
    wlm12.declarationCode = 2;
    wlm12.entries = entriesFrom(&g_Bag_WLM12, "CLS_MOUSIKOMIWLM12HENSYU");
    members.push_back(wlm12);

    // DI and 0CV print the proxy-claimant and living-needs lines on the next
    // free lines, so a second or third product keeps its name.
    BatchMember di;
    di.kind = QStringLiteral("DI2");
    di.className = QStringLiteral("CLS_IKATSUMOUSI_DI");
    di.templateName = QStringLiteral("一括申込書_DI.xls");
    di.lineText = BatchMember::LineText::NameOnly;
    di.livingNeedsLine = true;
    di.beneficiary = true;
    di.beneficiaryNameBlankFor = {1, 2};
    di.healthCheckCode = 1;
    di.declarationCode = 2;
    di.entries = entriesFrom(&g_Bag_DI, "CLS_MOUSIKOMIDIHENSYU");
    members.push_back(di);

    // Takes over the line text, the living-needs line, the beneficiary settings and both check
    // codes from DI, so a change to `di` above also changes this form. Kind, class name, template
    // and entries have to be replaced below, or the form would present itself as DI.
    BatchMember cv = di;
    cv.kind = QStringLiteral("TF1");
    cv.className = QStringLiteral("CLS_IKATSUMOUSI_0CV");
    cv.templateName = QStringLiteral("一括申込書_0CV.xls");
    cv.addressShape = QStringLiteral("txtHihoAddress");
    cv.annuityLine = true;
    cv.shareSuffix = QString();
    cv.entries = entriesFrom(&g_Bag_0CV, "CLS_MOUSIKOMI0CVHENSYU");
    members.push_back(cv);

    return members;
}

} // namespace

const std::vector<BatchMember> &batchMembers()
{
    // Initialised on the first call, which the language makes safe between threads. The reference
    // stays valid until the program ends, and the forms keep the order in which makeMembers adds
    // them.
    static const std::vector<BatchMember> members = makeMembers();
    return members;
}

} // namespace quorin
