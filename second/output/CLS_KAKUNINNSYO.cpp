/*
 * Gathers the inputs of the intention and tax confirmation sheets and passes them to the shared
 * confirmation writers, which put the sheets into the workbook. The contractor's data comes from
 * the bag passed in, while the design number and the agency come from the session. The intention
 * sheet also needs the design's check items and the product's formal name from the database.
 * Separately, SetIkouFlags and LoadShohinMeisho fill the members that FillIntentionMarks writes to
 * the active sheet, so both have to run before it.
 */
#include "second/output/CLS_KAKUNINNSYO.h"

#include "second/core/A_Haraikata.h"
#include "second/core/QuorinSession.h"
#include "second/core/RepresentativeBag.h"
#include "second/output/OutputLog.h"

#include "applications/confirmation/ConfirmationSheets.h"

#include "platform/boundary/FailedOperation.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "platform/excel/Application.h"
#include "platform/excel/Worksheet.h"
#include "platform/text/StringRules.h"
#include "shell/CLS_SYSTEM.h"

#include <optional>

namespace quorin {

namespace {

const QString FullWidthSpace = QStringLiteral("　");

// Relationship 1 gives the corporation text; any other value gives an empty string.
QString relationshipOf(const RepresentativeBag &bag)
{
    // The confirmation core signs for the corporation when told "法人".
    return bag.cMkh().keiyakusyakankei() == 1 ? QStringLiteral("法人") : QString();
}

// The intention predicates of the kinds: for each of the eight, the riders of
// the hand-over that set it, or "*" for a kind that always sets it.
struct IntentionRule
{
    // Compared with the whole kind code; a kind has one row for each predicate it can set.
    const char *kind;
    int predicate; // 1 … 8
    QStringList riders;
};

// A kind may have several rows, and each is judged alone. For WS2 with the rider CF4, the rows for
// predicates 1, 5 and 6 apply, while the row for 8 would need DG4.
const std::vector<IntentionRule> &intentionRules()
{
    const QStringList always{QStringLiteral("*")};
    const QStringList savings{QStringLiteral("CF4"), QStringLiteral("CC4"), QStringLiteral("CB4")};
    const QStringList dg4{QStringLiteral("DG4")};
    static const std::vector<IntentionRule> rules = {
        {"WS2", 1, savings}, {"WV2", 1, {QStringLiteral("DH3")}},
        {"TF1", 2, always},  {"WS2", 5, savings},
        {"DI2", 5, always},  {"WT2", 6, always},
        {"WS2", 6, always},  {"WU1", 6, always},
        {"WV2", 6, always},  {"CS3", 7, {QStringLiteral("H50"), QStringLiteral("H42"), QStringLiteral("H32")}},
        {"WT2", 8, dg4},     {"WS2", 8, dg4},
        {"WU1", 8, dg4},
    };
    return rules;
}

} // namespace

QString CLS_KAKUNINNSYO_IKOU::ZOVFunc_GetShohinMeisho(const QString &strShohinCode)
{
    try {
        std::shared_ptr<platform::db::Database> db;
        // A database that cannot be opened is answered like an unknown product: the caller gets a
        // blank name, not an error.
        if (!plenora::CLS_SYSTEM().setKeptDatabase(db, QStringLiteral("ShohinJyoho"), strShohinCode))
            return FullWidthSpace;
        // An empty code is looked up as one full-width space, so the query parameter is never an
        // empty string.
        const QString code = strShohinCode.isEmpty() ? FullWidthSpace : strShohinCode;
        const platform::db::Recordset rs = db->openRecordset(
            QStringLiteral("SELECT Name_Seishikimeisho FROM T_HyojiHokenshurui WHERE ShohinCode = ?"), {code});
        if (rs.eof())
            return FullWidthSpace;
        return platform::text::Trim(rs.field(0).toString());
    } catch (const std::exception &e) {
        // The failure is logged and goes no further, so a caller cannot tell it from a product
        // that has no name.
        platform::boundary::failedOperation(lcQuorinOutput, e, "no formal name of", strShohinCode);
        return FullWidthSpace;
    }
}

bool CLS_KAKUNINNSYO_IKOU::MakeExcelIkou(platform::excel::Application &objExcel, const RepresentativeBag &objDataG,
                                         const QString &strGoodsCD, const QString &strSaveFileName, bool bNenrei)
{
    // Declared outside the try block because the writer call after it needs the inputs. The block
    // covers only their gathering.
    plenora::confirmation::IkouInputs in;
    try {
        IkouFlags flags{};
        // Without a hand-over the check items are asked for with an empty design number.
        const auto &handOver = session().g_GetFromIni;
        // A product without its check items refuses the sheet (the look-up
        // has told the operator which).
        if (!F_GetIkouHaakuFlags(flags, handOver ? handOver->keyMktNo : QString())) {
            qCWarning(lcQuorinOutput) << "the intention confirmation lacks check items; not written";
            return false;
        }
        // Copies every flag in order, so in.checks must have room for all of IkouFlags.
        std::copy(flags.begin(), flags.end(), in.checks.begin());
        in.check7Always = true;
        in.productName = ZOVFunc_GetShohinMeisho(strGoodsCD);
        in.relationship = relationshipOf(objDataG);
        in.corporateName = objDataG.cMkh().keiyakuhozinnm();
        in.contractorName = objDataG.cMkh().keiyakusyanm();
        // The contractor's name fills both the contractor and the design contractor; the bag's
        // corporation name is passed separately.
        in.designContractorName = objDataG.cMkh().keiyakusyanm();
        in.agencyName = session().g_AgencyName;
        in.managerName = session().g_AgencyHandler;
        in.under70 = bNenrei;
    } catch (const std::exception &e) {
        // Nothing has been written to the workbook at this point, since the sheets are started
        // only after all inputs are there.
        return platform::boundary::failedOperation(lcQuorinOutput, e, "the intention confirmation's inputs:");
    }
    return plenora::confirmation::writeIkouSheets(objExcel, strSaveFileName, in);
}

void CLS_KAKUNINNSYO_IKOU::SetIkouFlags(const QString &kind)
{
    QStringList riders;
    // Riders sit at positions 1 to 10 without gaps, so the first empty code ends the list. With
    // codes at 1 and 2 and none at 3, two riders are collected.
    for (int i = 1; i <= 10; ++i) {
        const QString code = session().g_Tokuyaku[std::size_t(i)].tKind;
        if (code.isEmpty())
            break;
        riders << code;
    }
    // Clears the marks of an earlier call; the loop below only ever sets flags.
    m_flags.fill(false);
    for (const IntentionRule &rule : intentionRules()) {
        if (kind != QLatin1String(rule.kind))
            continue;
        // The single entry "*" sets the predicate whatever the riders are. Otherwise one match
        // between the rule's riders and those of the hand-over is enough.
        bool set = rule.riders == QStringList{QStringLiteral("*")};
        for (const QString &rider : rule.riders)
            set = set || riders.contains(rider);
        // Predicates count from 1 and the array from 0, so predicate 6 sets m_flags[5].
        if (set)
            m_flags[std::size_t(rule.predicate - 1)] = true;
    }
}

bool CLS_KAKUNINNSYO_IKOU::LoadShohinMeisho(const QString &kind)
{
    try {
        // A product without a name still counts as success, because the look-up then returns a
        // full-width space.
        m_productName = ZOVFunc_GetShohinMeisho(kind);
        m_agencyName = session().g_AgencyName;
        m_handler = session().g_AgencyHandler;
        return true;
    } catch (const std::exception &) {
        return false;
    }
}

bool CLS_KAKUNINNSYO_IKOU::FillIntentionMarks(platform::excel::Application &objExcel) const
{
    static const char *const marks[] = {"txtIntentionDL", "txtIntentionDR", "txtIntentionCP", "txtIntentionIG",
                                        "txtIntentionNP", "txtIntentionM",  "txtIntentionCG"};
    // Writes through the selection, so the sheet to be filled has to be the active one and the
    // shape must be selected before its text is set.
    const auto put = [&](const QString &shape, const QString &value) {
        objExcel.ActiveSheet().Shapes(shape).Select();
        objExcel.Selection().Characters().setText(value);
    };
    try {
        for (int i = 0; i < 7; ++i) {
            // Emptied first, so a mark already in the shape does not remain when its flag is off.
            put(QString::fromLatin1(marks[i]), QString());
            if (m_flags[std::size_t(i)])
                put(QString::fromLatin1(marks[i]), QStringLiteral("●"));
        }
        put(QStringLiteral("txtIntentionOther"), QString());
        put(QStringLiteral("txtIntentionComment"), QString());
        put(QStringLiteral("txtReasonIG"), m_productName);
        put(QStringLiteral("txtReasonSS"), m_agencyName);
        put(QStringLiteral("txtReasonRS"), m_handler);
        put(QStringLiteral("txtplenoraver"), QStringLiteral("3.00.00"));
        return true;
    } catch (const std::exception &e) {
        return platform::boundary::failedOperation(lcQuorinOutput, e, "the intention marks:");
    }
}

// Takes everything from the bag and needs neither the session nor a database.
bool CLS_KAKUNINNSYO_ZEIMU::MakeExcelZeimu(platform::excel::Application &objExcel, const RepresentativeBag &objDataG,
                                           const QString &strSaveFileName)
{
    plenora::confirmation::ZeimuInputs in;
    in.relationship = relationshipOf(objDataG);
    in.corporateName = objDataG.cMkh().keiyakuhozinnm();
    in.contractorName = objDataG.cMkh().keiyakusyanm();
    in.designContractorName = objDataG.cMkh().keiyakusyanm();
    return plenora::confirmation::writeZeimuSheets(objExcel, strSaveFileName, in);
}

} // namespace quorin
