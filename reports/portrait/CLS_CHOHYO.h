#pragma once

#include "reports/portrait/PortraitSections.h"
#include "reports/texts/IllustrationRequest.h"

#include "shell/CLS_COMMON.h"
#include "shell/CLS_SYSTEM.h"

#include "platform/text/Money.h"

#include <QString>

#include <functional>

namespace platform::excel {
class Application;
}

namespace plenora {
class HosyouScreenState;
}

namespace plenora::reports {

// What the report selection asks of one portrait illustration run: the
// shared arguments and the six option sheets.
struct SekkeishoRequest : IllustrationRequest
{
    bool bHaraizumi = false;
    bool bHaraikataHenko = false;
    bool bShokiRisk = false;
    bool bHaraizumiM = false;
    bool bLttpShushinHenko = false;
    bool bHaraizumiWl = false;
    // Called before the payment-change trial's sheet, for a trial whose rows
    // are still being written beside the sheets before it: waits for them;
    // false (their write failed) stops the workbook there, unsaved. Empty:
    // the rows were written before the run.
    std::function<bool()> haraikataHenkoWritten = {};
};

// What an upsell illustration run asks for: the shared arguments and its five
// option sheets (reports/portrait/UpsellSekkeisho.cpp).
struct UpsellSekkeishoRequest : IllustrationRequest
{
    bool bHaraizumi = false;
    bool bHaraikataHenko = false;
    bool bShokiRisk = false;
    bool bHaraizumiM = false;
    bool bNenkinbaraiiko = false;
    bool bDummy03 = false; // has no effect
};

// The portrait illustration workbook (設計書) of a calculated, projected design.
//
// Reads: the work tables of the tool id (T_HihokenshaJyoho, T_SekkeiJyoho,
// T_SuiiJyoho and the option rows the report selection's trials left),
// T_IkouHaakuMatrix, T_Ikokakunin, T_Hyojinen, the notes of the product
// databases, LASTAGBR.ini, BOBUNBANGO.ini, UserData.mdb; the coverage screen
// given at construction (relationship, names, birth date, cbHokenSyu(0),
// cbKei(0), txtBeforeCnt).
// Fills: the templates of the Template folder, one section after another, in
// its own engine instance (no spreadsheet program runs).
// Writes: the work file of category PreSekkeisho (OTHER/設計書.xlsx), encrypted
// with the workbook password, readable by its owner only; nothing else.
// A False leaves the work file of an earlier run as it was; the instance is
// always quit before the driver returns.
//
//   CLS_CHOHYO chohyo(screen);
//   SekkeishoRequest request;
//   request.strToolId = screen.toolId();
//   request.strFilePassword = platform::settings::workbookPassword();
//   …
//   if (!chohyo.ZOVFunc_SekkeishoShutsuryoku(request))
//       show("帳票の出力に失敗しました。" + chohyo.lastErrorDescription());
class CLS_CHOHYO
{
public:
    // `sections` are the writers of slots 6 to 13 the runs call (the real
    // ones unless a test hands stand-ins).
    explicit CLS_CHOHYO(const HosyouScreenState &screen, PortraitSections sections = portraitSections());

    // Slot 1, the driver: builds and saves the workbook. True when every
    // requested section succeeded and the file was written. Never throws:
    // a section's error is logged and kept in lastErrorDescription().
    bool ZOVFunc_SekkeishoShutsuryoku(const SekkeishoRequest &request);
    // The same with the twenty arguments in their order.
    bool ZOVFunc_SekkeishoShutsuryoku(const QString &strToolId, const QString &strSosasha, const QString &strVersion,
                                      const QString &strFilePassword, const QString &strSheetPassword,
                                      const QString &strKeikaType, const QString &strHyojiType, bool bTaxtype,
                                      bool bHyoshi, bool bKeiyakugaiyo, bool bGokeihyo, bool bMeisai, bool bKobetsu,
                                      bool bKeirishori, bool bHaraizumi, bool bHaraikataHenko, bool bShokiRisk,
                                      bool bHaraizumiM, bool bLttpShushinHenko, bool bHaraizumiWl);

    // The upsell illustration run: one workbook per design whose tool id
    // begins with request.strToolId (the run tool id "MKT1204" after
    // ChgToolIdForUpsellBefore gave every person its own), saved as
    // UpsellData/OUTPUT/<yyyymmddhhmmss>/<last three characters of the tool
    // id>.xlsx with the workbook password, owner only. The sections run in
    // the order annuity transition, paid-up after a payment-method change,
    // initial risk, payment-method change, paid-up, accounting, individual
    // illustration, details, totals, overview, cover — each appending behind
    // the last sheet, the annuity-transition sheets after the first. One
    // engine instance serves the whole run and is quit once at its end.
    // `strFolDir` receives the new folder as soon as it exists. False without
    // a template folder, document number, work tables, design or upsell
    // folder (nothing created), when the folder exists already or cannot be
    // created, and when a section fails: the workbooks saved before stay,
    // that design's is not saved. Never throws (lastErrorDescription()).
    bool ZOVFunc_SekkeishoShutsuryokuUS(const UpsellSekkeishoRequest &request, QString &strFolDir);
    // The same with the twenty-one arguments in their order.
    bool ZOVFunc_SekkeishoShutsuryokuUS(const QString &strToolId, const QString &strSosasha, const QString &strVersion,
                                        const QString &strFilePassword, const QString &strSheetPassword,
                                        const QString &strKeikaType, const QString &strHyojiType, bool bTaxtype,
                                        bool bHyoshi, bool bKeiyakugaiyo, bool bGokeihyo, bool bMeisai, bool bKobetsu,
                                        bool bKeirishori, bool bHaraizumi, bool bHaraikataHenko, bool bShokiRisk,
                                        bool bHaraizumiM, bool bNenkinbaraiiko, bool bDummy03, QString &strFolDir);

    // Why the last run of the driver answered False ("" after a success, or
    // when a rule of a section answered False without an error).
    const QString &lastErrorDescription() const { return m_lastError; }

    // The sections, each adding its sheets behind the last sheet of the
    // output workbook `strSaveFileName` inside `objExcel` (see
    // PortraitSections.h). Errors they do not turn into False pass as
    // exceptions (ReportError, ExcelError, DbError).
    // Slot 2: the cover sheet "表紙".
    bool ZOVFunc_TransSekkeishoHyoshi(platform::excel::Application &objExcel, const QString &strToolId,
                                      const QString &strVersion, const QString &strBobunbango,
                                      const QString &strSaveFileName, const QString &strSheetPassword,
                                      const QString &strSosasha);
    // Slot 3: the contract-overview sheets of 契約概要<main code>.xlt.
    bool ZOVFunc_TransSekkeishoKeiyakugaiyo(platform::excel::Application &objExcel, const QString &strToolId,
                                            const QString &strVersion, const QString &strBobunbango,
                                            const QString &strSaveFileName, const QString &strSheetPassword);
    // Slot 4: the contract details "ご契約明細".
    bool ZOVFunc_TransSekkeishoKeiyakumeisai(platform::excel::Application &objExcel, const QString &strToolId,
                                             const QString &strVersion, const QString &strBobunbango,
                                             const QString &strSaveFileName, const QString &strSheetPassword,
                                             const QString &strSosasha);
    // Slot 5: the individual illustration, one or more pages per insured.
    bool ZOVFunc_TransSekkeishoKobetsusekkeisho(platform::excel::Application &objExcel, const QString &strToolId,
                                                const QString &strVersion, const QString &strBobunbango,
                                                const QString &strSaveFileName, const QString &strSheetPassword,
                                                const QString &strNensuType, const QString &strHyojiType,
                                                bool bTaxHyoji, const QString &strSosasha);
    // The annuity-transition plan "年金払移行プラン" (reports/portrait/Nenkinbaraiiko.cpp):
    // per insured of `strToolId`, the sheet "年金払移行プラン_<main product
    // code>" of 設計書_年金払移行プラン.xlt filled from the insured, its main
    // line and its "CV1"/"CV2" rows of T_NenkinbaraiJyoho (written by
    // CLS_OPTION::ZOVFunc_SetNenkinbaraiiko), copied after the FIRST sheet of
    // the output workbook (the highest insured first, so they stand in
    // ascending order), named "<n>_<name>_年金払移行プラン" and protected.
    // False (nothing opened) without the template folder, the work tables or
    // an insured row. A missing template, product sheet or main line passes
    // as an exception; the sheets copied before stay.
    bool ZOVFunc_TransNenkinbaraiiko(platform::excel::Application &objExcel, const QString &strToolId,
                                     const QString &strVersion, const QString &strBobunbango,
                                     const QString &strSaveFileName, const QString &strSheetPassword,
                                     const QString &strSosasha);
    // Slots 15 and 16: the batch application workbook, the whole output in an
    // engine instance of its own and the filling of an open workbook
    // (reports/portrait/MoshikomishoShutsuryoku.h). Errors other than the
    // ones that answer False pass to the caller.
    bool ZOVFunc_MoshikomishoShutsuryoku(const QString &strToolId, const QString &strFilePassword,
                                         const QString &strSheetPassword, bool bHikae);
    bool ZOVFunc_TransMoshikomisho(platform::excel::Application &objExcel, const QString &strToolId,
                                   const QString &strSaveFileName, const QString &strSheetPassword, bool bHikae);

    // Slot 17: the commission estimate workbook in its own engine instance,
    // saved under the work file of category PreCommisson
    // (reports/portrait/CommissonShutsuryoku.h). False leaves the earlier
    // work file as it was; engine and database errors pass to the caller.
    bool ZOVFunc_CommissonShutsuryoku(const QString &strToolId, const QString &strVersion,
                                      const QString &strFilePassword, const QString &strSheetPassword,
                                      const QString &strRyohyo01, const QString &strRyohyo03,
                                      platform::text::Money curShikyujikeisu);

private:
    PortraitSectionArgs sectionArgs(platform::excel::Application &objExcel, const QString &strToolId,
                                    const QString &strVersion, const QString &strBobunbango,
                                    const QString &strSaveFileName, const QString &strSheetPassword,
                                    const QString &strSosasha) const;
    bool runSections(platform::excel::Application &app, const SekkeishoRequest &request, const QString &bobunbango,
                     const QString &saveFileName);
    bool writeUpsellSections(platform::excel::Application &app, const UpsellSekkeishoRequest &request,
                             const QString &toolId, const QString &bobunbango, const QString &saveFileName);

    const HosyouScreenState &m_screen;
    PortraitSections m_sections;
    CLS_SYSTEM m_system;
    CLS_COMMON m_common;
    QString m_lastError;
};

} // namespace plenora::reports
