#pragma once

#include "shell/CLS_COMMON.h"
#include "shell/CLS_SYSTEM.h"

#include <QString>

namespace platform::excel {
class Application;
}

namespace plenora {

// The illustration workbook of a unit-linked (investment-type) design, which
// no screen of the program writes. It reads the work tables of one tool id
// (T_HihokenshaJyoho, T_SekkeiJyoho, T_SuiiJyohoT, the trial rows of
// T_HaraizumishisanJyoho and the annuity rows of T_NenkinbaraiJyoho) and the
// templates of the TEMPLATE folder: 投資設計書_表紙, 金商法<code> (or 金商法),
// 投資設計書_個別設計書, 投資設計書_払済試算書, 投資設計書_終身保険へ変更 and
// 投資設計書_年金払プラン.
//
//   CLS_CHOHYO_TOSHISEI chohyo;
//   const auto &s = platform::settings::Settings::current();
//   chohyo.ZOVFunc_SekkeishoShutsuryokuT("MKT3001", "12345", "Ver3.00.00", s.workbookPassword(),
//                                        s.sheetPassword(), "ALL", "", false,
//                                        true, true, true, true, true, true, false, false, false);
//   // → OTHER/設計書.xlsx: 表紙, 金商法対応, 1_…, then the paid-up, conversion and annuity sheets
//
// The driver starts an engine instance of its own, adds the output workbook,
// calls the chosen sheet writers in the reverse of the reading order (each
// copies its sheets directly after the output's first sheet "Sheet1", which
// is deleted at the end), saves the workbook under the work path of category
// PreSekkeisho with the workbook password (readable by its owner only) and
// quits the instance. The sheet writers can also be called alone on an open
// engine instance and output workbook (`strSaveFileName` is its Name).
//
// Failures: a writer answers False for the cases its sheet checks (no
// template folder, no work tables, no insured, a row its sheet needs); it then
// closes its template unsaved and quits the engine instance. Errors of the
// database or the engine (a template that is missing, a value that is no
// number) are thrown to the caller with every template and database released;
// the driver quits its instance first. Nothing is saved on any failure, so an
// earlier work file stays as it was.
class CLS_CHOHYO_TOSHISEI
{
public:
    CLS_CHOHYO_TOSHISEI();
    ~CLS_CHOHYO_TOSHISEI();

    // True when the workbook was saved. False before anything starts when no
    // sheet is chosen, when a file category does not resolve or the document
    // number file (BOBUNBANGO_UL1.ini, its first line) is missing, and when a
    // writer answers False. `strHyojiType`, `bTaxtype` and the dummies are not used.
    bool ZOVFunc_SekkeishoShutsuryokuT(const QString &strToolId, const QString &strSosasha, const QString &strVersion,
                                       const QString &strFilePassword, const QString &strSheetPassword,
                                       const QString &strKeikaType, const QString &strHyojiType, bool bTaxtype,
                                       bool bHyoshi, bool bKinshoho, bool bKobetsu, bool bShushinhenko, bool bHaraizumi,
                                       bool bNenkinbarai, bool bDummy01, bool bDummy02, bool bDummy03);

    // The cover: contractor, main product, the agency block by channel
    // (LASTAGBR.ini; "AG"/"CS" the branch and the agency of AGENTNO, "LA"/"CCI"
    // the handling branch), the footer.
    bool ZOVFunc_TransSekkeishoHyoshiT(platform::excel::Application &objExcel, const QString &strToolId,
                                       const QString &strVersion, const QString &strBobunbango,
                                       const QString &strSaveFileName, const QString &strSheetPassword,
                                       const QString &strSosasha);

    // The disclosure sheet "金商法対応" of the main product's template
    // (金商法 + code; a code outside [A-Z0-9]{1,8} opens 金商法).
    bool ZOVFunc_TransSekkeishoKinshohoT(platform::excel::Application &objExcel, const QString &strToolId,
                                         const QString &strVersion, const QString &strBobunbango,
                                         const QString &strSaveFileName, const QString &strSheetPassword,
                                         const QString &strSosasha);

    // One individual illustration per insured: the lines, notes, intention
    // items and the projection under every return shown, "ALL" years over
    // pages of 25 and 42 years or the "ICHIMAI" years of T_Hyojinen.
    bool ZOVFunc_TransSekkeishoKobetsusekkeishoT(platform::excel::Application &objExcel, const QString &strToolId,
                                                 const QString &strVersion, const QString &strBobunbango,
                                                 const QString &strSaveFileName, const QString &strSheetPassword,
                                                 const QString &strNensuType, const QString &strHyojiType,
                                                 bool bTaxHyoji, const QString &strSosasha);

    // The paid-up trial of every insured with trial rows (both forms side by side).
    bool ZOVFunc_TransHaraizumiT(platform::excel::Application &objExcel, const QString &strToolId,
                                 const QString &strVersion, const QString &strBobunbango,
                                 const QString &strSaveFileName, const QString &strSheetPassword,
                                 const QString &strSosasha);

    // The conversion into whole life of every insured with conversion rows.
    bool ZOVFunc_TransShushinhenkoT(platform::excel::Application &objExcel, const QString &strToolId,
                                    const QString &strVersion, const QString &strBobunbango,
                                    const QString &strSaveFileName, const QString &strSheetPassword,
                                    const QString &strSosasha);

    // The annuity payment of the maturity value of every insured.
    bool ZOVFunc_TransNenkinbaraiT(platform::excel::Application &objExcel, const QString &strToolId,
                                   const QString &strVersion, const QString &strBobunbango,
                                   const QString &strSaveFileName, const QString &strSheetPassword,
                                   const QString &strSosasha);

private:
    CLS_SYSTEM m_system;
    CLS_COMMON m_common;
};

} // namespace plenora
