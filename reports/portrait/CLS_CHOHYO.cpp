/*
 * Drives the portrait illustration workbook and forwards the commission workbook to its own run.
 * Both illustration overloads end in one SekkeishoRequest, which goes to runIllustrationWorkbook
 * with a callback. The callback enters runSections, which packs the run's values into one argument
 * set and calls the requested sections in a fixed order on the same engine instance. The first
 * section that answers False ends the run, and m_lastError is handed along to receive the error
 * text. The commission run uses none of this object's state.
 */
#include "reports/portrait/CLS_CHOHYO.h"

#include "reports/portrait/CommissonShutsuryoku.h"
#include "reports/texts/ReportTexts.h"
#include "reports/texts/IllustrationRun.h"

#include "platform/excel/Application.h"
#include "platform/excel/Workbook.h"
#include "platform/excel/Worksheet.h"

namespace plenora::reports {

using namespace Qt::StringLiterals;

// The screen is kept as a reference, so it must outlive this object; the section writers are taken
// by value and belong to it.
CLS_CHOHYO::CLS_CHOHYO(const HosyouScreenState &screen, PortraitSections sections)
    : m_screen(screen)
    , m_sections(std::move(sections))
{
}

// Turns the positional form into a request. The thirteen flags are adjacent bools, so two swapped
// arguments compile without complaint and select the wrong sheets; their order also differs from
// the order of the sheets.
bool CLS_CHOHYO::ZOVFunc_SekkeishoShutsuryoku(const QString &strToolId, const QString &strSosasha,
                                              const QString &strVersion, const QString &strFilePassword,
                                              const QString &strSheetPassword, const QString &strKeikaType,
                                              const QString &strHyojiType, bool bTaxtype, bool bHyoshi,
                                              bool bKeiyakugaiyo, bool bGokeihyo, bool bMeisai, bool bKobetsu,
                                              bool bKeirishori, bool bHaraizumi, bool bHaraikataHenko, bool bShokiRisk,
                                              bool bHaraizumiM, bool bLttpShushinHenko, bool bHaraizumiWl)
{
    // The inner value fills only the shared base part. The option flags start as false and
    // haraikataHenkoWritten as an empty function, so a run started this way waits for no rows.
    SekkeishoRequest request{illustrationRequest(strToolId, strSosasha, strVersion, strFilePassword, strSheetPassword,
                                                 strKeikaType, strHyojiType, bTaxtype, bHyoshi, bKeiyakugaiyo,
                                                 bGokeihyo, bMeisai, bKobetsu, bKeirishori)};
    request.bHaraizumi = bHaraizumi;
    request.bHaraikataHenko = bHaraikataHenko;
    request.bShokiRisk = bShokiRisk;
    request.bHaraizumiM = bHaraizumiM;
    request.bLttpShushinHenko = bLttpShushinHenko;
    request.bHaraizumiWl = bHaraizumiWl;
    return ZOVFunc_SekkeishoShutsuryoku(request);
}

bool CLS_CHOHYO::ZOVFunc_SekkeishoShutsuryoku(const SekkeishoRequest &request)
{
    // The callback captures by reference, so it is valid only while this call and the caller's
    // request live.
    return runIllustrationWorkbook(
        request.strFilePassword,
        [&](platform::excel::Application &app, const QString &bobunbango, const QString &saveFileName) {
            return runSections(app, request, bobunbango, saveFileName);
        },
        m_lastError);
}

bool CLS_CHOHYO::runSections(platform::excel::Application &app, const SekkeishoRequest &request,
                             const QString &bobunbango, const QString &saveFileName)
{
    // sectionArgs leaves the period type, display type and tax flag at neutral values. They are
    // set here before the first section, because all sections read the same args.
    PortraitSectionArgs args = sectionArgs(app, request.strToolId, request.strVersion, bobunbango, saveFileName,
                                           request.strSheetPassword, request.strSosasha);
    args.strNensuType = request.strKeikaType;
    args.strHyojiType = request.strHyojiType;
    args.bTaxHyoji = request.bTaxtype;

    // The intention-grasp sheet always comes first.
    if (!F_MakeIkouHaaku(args))
        return false;
    // Every section appends behind the last sheet, so this order is the
    // order of the saved workbook (the paid-up whole-life trial before the
    // payment-method change, whatever their slots).
    if (request.bHyoshi
        && !ZOVFunc_TransSekkeishoHyoshi(app, args.strToolId, args.strVersion, bobunbango, saveFileName,
                                         args.strSheetPassword, args.strSosasha))
        return false;
    // Each flag is tested before its writer, so a sheet that was not requested costs nothing and
    // cannot fail the run.
    if (request.bGokeihyo && !m_sections.gokeiSuiihyo(args))
        return false;
    if (request.bMeisai
        && !ZOVFunc_TransSekkeishoKeiyakumeisai(app, args.strToolId, args.strVersion, bobunbango, saveFileName,
                                                args.strSheetPassword, args.strSosasha))
        return false;
    if (request.bKobetsu
        && !ZOVFunc_TransSekkeishoKobetsusekkeisho(app, args.strToolId, args.strVersion, bobunbango, saveFileName,
                                                   args.strSheetPassword, args.strNensuType, args.strHyojiType,
                                                   args.bTaxHyoji, args.strSosasha))
        return false;
    if (request.bKeirishori && !m_sections.keirishori(args))
        return false;
    if (request.bHaraizumi && !m_sections.haraizumi(args))
        return false;
    if (request.bHaraizumiWl && !m_sections.haraizumiWl(args))
        return false;
    // The wait comes before the writer, which reads rows that may still be being written. An empty
    // function is skipped, since calling it would throw. If the wait answers false, the writer is
    // not called and the run ends here.
    if (request.bHaraikataHenko
        && ((request.haraikataHenkoWritten && !request.haraikataHenkoWritten()) || !m_sections.haraikatahenko(args)))
        return false;
    if (request.bShokiRisk && !m_sections.shokiRiskShisansho(args))
        return false;
    if (request.bHaraizumiM && !m_sections.haraizumiM(args))
        return false;
    if (request.bLttpShushinHenko && !m_sections.lttpShushinhenko(args))
        return false;
    // Last in the workbook, although its flag comes second among the sheet flags of the positional
    // overload.
    if (request.bKeiyakugaiyo
        && !ZOVFunc_TransSekkeishoKeiyakugaiyo(app, args.strToolId, args.strVersion, bobunbango, saveFileName,
                                               args.strSheetPassword))
        return false;
    return true;
}

bool CLS_CHOHYO::ZOVFunc_CommissonShutsuryoku(const QString &strToolId, const QString &strVersion,
                                              const QString &strFilePassword, const QString &strSheetPassword,
                                              const QString &strRyohyo01, const QString &strRyohyo03,
                                              platform::text::Money curShikyujikeisu)
{
    // The namespace qualifier is needed: without it the name would find this member first and the
    // call would recurse without end.
    return reports::ZOVFunc_CommissonShutsuryoku(strToolId, strVersion, strFilePassword, strSheetPassword, strRyohyo01,
                                                 strRyohyo03, curShikyujikeisu);
}

PortraitSectionArgs CLS_CHOHYO::sectionArgs(platform::excel::Application &objExcel, const QString &strToolId,
                                            const QString &strVersion, const QString &strBobunbango,
                                            const QString &strSaveFileName, const QString &strSheetPassword,
                                            const QString &strSosasha) const
{
    // Initialisation is by position: the inner braces take the shared values, and the last three
    // are the ones runSections overwrites. A change to the member order of PortraitSectionArgs
    // must be repeated here.
    return PortraitSectionArgs{
        {objExcel, m_screen, strToolId, strVersion, strBobunbango, strSaveFileName, strSheetPassword, strSosasha},
        QString(),
        QString(),
        false};
}

} // namespace plenora::reports
