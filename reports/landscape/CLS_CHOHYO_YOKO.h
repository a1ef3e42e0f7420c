#pragma once

#include "reports/texts/IllustrationRequest.h"

#include "shell/CLS_COMMON.h"
#include "shell/CLS_SYSTEM.h"

#include <QString>
#include <QVariant>

#include <vector>

namespace platform::excel {
class Application;
}

namespace plenora {
class HosyouScreenState;
}

namespace plenora::reports {

// One product line of the insured as page 1 reads it: the page-1 frame's
// query of T_SekkeiJyoho with its aliases, amounts in yen.
struct LandscapeLine
{
    QString Hoken_ShohinCode{};
    QString Hoken_KataCode{};
    QString Nenkinbarai_YearCnt{}; // TF1: annuity-certain years, "0" for a lump sum
    QString Shohinmei{};           // Hoken_ShohinMeisho, blanks trimmed
    QString ShohinKata{};          // Hoken_KataMeisho, blanks trimmed
    QString Hoki{};                // "終身", or the period followed by "満了"
    QString Hara{};                // "一時払", or the period followed by "払込"
    int Hoken_Haraikomikikan_Year = 0;
    double Hoken_Hokenkingaku = 0; // yen
    double Hoken_Hokenryo = 0;     // yen
    QString D6{};                  // always empty
    QString D7{};                  // high-amount discount and preferred-risk flags
};

// The product lines of one insured, main contract first, with a cursor: what
// the frame hands a page-1 writer, on its first row.
class LandscapeLines
{
public:
    std::vector<LandscapeLine> rows;
    // The insured's contract age (Hihokensha_Age): the DR2 lines count their
    // years from it.
    int contractAge = 0;

    bool eof() const { return m_pos >= rows.size(); }
    void moveNext() { ++m_pos; }
    std::size_t position() const { return m_pos; }
    // The current row; ReportError(MissingData) at the end.
    const LandscapeLine &current() const;

private:
    std::size_t m_pos = 0;
};

// The landscape illustration workbook (横設計書) of the third-sector products
// and of TF1: the intention-grasp sheet, the cover "表紙", page 1 of the main
// product ("保険設計書P1_…") and the value-table page ("保険設計書P2…").
//
// Reads: the work tables of the tool id (T_HihokenshaJyoho, T_SekkeiJyoho,
// T_SuiiJyoho), T_IkouHaakuMatrix, T_Hyojinen, the annuity factors of
// Common.mdb (TF1), LASTAGBR.ini, BOBUNBANGO.ini, UserData.mdb; the coverage
// screen given at construction (cbZokugara, cbKei(0), cbHokenTerm(0), the set
// plan on screen).
// Fills: the 横設計書_… templates of the Template folder, one page after the
// other, in its own engine instance.
// Writes: the work file of category PreSekkeisho (OTHER/設計書.xlsx),
// encrypted with the workbook password, readable by its owner only. A False
// leaves the work file of an earlier run as it was; the instance is always
// quit before the driver returns.
//
// One object per report run: bDR2Fuka starts false and the page-1 writers
// set it for the value pages of the same run.
//
//   CLS_CHOHYO_YOKO yoko(screen);
//   LandscapeRequest request;
//   request.strToolId = screen.toolId();
//   request.bKeirishori = true;
//   …
//   if (!yoko.ZOVFunc_SekkeishoShutsuryoku(request))
//       show("帳票の出力に失敗しました。" + yoko.lastErrorDescription());
class CLS_CHOHYO_YOKO
{
public:
    explicit CLS_CHOHYO_YOKO(const HosyouScreenState &screen);

    // The driver: builds and saves the workbook. Never throws; an error of a
    // page is logged and kept in lastErrorDescription().
    bool ZOVFunc_SekkeishoShutsuryoku(const LandscapeRequest &request);
    // The same with the fourteen arguments in their order.
    bool ZOVFunc_SekkeishoShutsuryoku(const QString &strToolId, const QString &strSosasha, const QString &strVersion,
                                      const QString &strFilePassword, const QString &strSheetPassword,
                                      const QString &strKeikaType, const QString &strHyojiType, bool bTaxtype,
                                      bool bHyoshi, bool bKeiyakugaiyo, bool bGokeihyo, bool bMeisai, bool bKobetsu,
                                      bool bKeirishori);

    // The cover "表紙" behind the last sheet of `strSaveFileName`. False when
    // the template folder, the work rows, LASTAGBR.ini or the agency cannot be
    // had (after the template was opened the instance is quit); errors of the
    // engine pass to the caller.
    bool ZOVFunc_TransSekkeishoHyoshi(platform::excel::Application &objExcel, const QString &strToolId,
                                      const QString &strVersion, const QString &strBobunbango,
                                      const QString &strSaveFileName, const QString &strSheetPassword,
                                      const QString &strSosasha, const QString &strSyohinCode);

    // Page 1: the template and sheet by the main product, the common cells,
    // the product's writer, the identification line, the copy. Never throws:
    // any failure answers False (after the template was opened, the instance
    // is quit).
    bool ZOVFunc_TransSekkeishoKobetsusekkeisho(platform::excel::Application &objExcel, const QString &strSyohinCode,
                                                const QString &strKataCode, const QString &strToolId,
                                                const QString &strVersion, const QString &strBobunbango,
                                                const QString &strSaveFileName, const QString &strSheetPassword,
                                                const QString &strNensuType, const QString &strHyojiType,
                                                bool bTaxHyoji, bool bKeirishori, const QString &strSosasha);

    // The page-1 writers: each fills the active page-1 sheet of objExcel from
    // the product lines (on the main row) and answers True, or False on any
    // error (what was written stays). They never close or quit anything.
    bool KozinSekkeisho_WLM12(platform::excel::Application &objExcel, LandscapeLines &MyrsInsData,
                              const QString &strKizyunbi);
    bool KozinSekkeisho_SUW(platform::excel::Application &objExcel, LandscapeLines &MyrsInsData,
                            const QString &strKizyunbi);
    bool KozinSekkeisho_CT(platform::excel::Application &objExcel, LandscapeLines &MyrsInsData,
                           const QString &strKizyunbi, const QString &strToolId, const QString &strHohokensya);
    bool KozinSekkeisho_09B(platform::excel::Application &objExcel, LandscapeLines &MyrsInsData,
                            const QString &strKizyunbi);
    bool KozinSekkeisho_09A1(platform::excel::Application &objExcel, LandscapeLines &MyrsInsData,
                             const QString &strKizyunbi);
    bool KozinSekkeisho_09A2(platform::excel::Application &objExcel, LandscapeLines &MyrsInsData,
                             const QString &strKizyunbi);
    bool KozinSekkeisho_0CV(platform::excel::Application &objExcel, LandscapeLines &MyrsInsData,
                            const QString &strKizyunbi, const QString &strToolId, bool bTaxHyoji, bool bKeirishori,
                            qint32 lZenBarai);
    bool KozinSekkeisho_CIS1(platform::excel::Application &objExcel, LandscapeLines &MyrsInsData,
                             const QString &strKataCode, const QString &strKizyunbi);
    bool KozinSekkeisho_CIS2(platform::excel::Application &objExcel, LandscapeLines &MyrsInsData,
                             const QString &strKataCode, const QString &strKizyunbi);
    bool KozinSekkeisho_CIS3(platform::excel::Application &objExcel, LandscapeLines &MyrsInsData,
                             const QString &strKataCode, const QString &strKizyunbi);
    bool KozinSekkeisho_CIS4(platform::excel::Application &objExcel, LandscapeLines &MyrsInsData,
                             const QString &strKataCode, const QString &strKizyunbi);
    bool KozinSekkeisho_PC(platform::excel::Application &objExcel, LandscapeLines &MyrsInsData,
                           const QString &strKizyunbi);
    bool KozinSekkeisho_SA(platform::excel::Application &objExcel, LandscapeLines &MyrsInsData,
                           const QString &strKizyunbi, const QString &strToolId, const QString &strHohokensya);

    // The value-table pages: the plain page (years by blocks of 35), the page
    // with tax and accounting columns (the years of T_Hyojinen), and TF1's
    // page with annuity columns. Never throw: any failure answers False and
    // leaves an opened template to the driver's end of the run.
    bool ZOVFunc_TransKeikaSuii(platform::excel::Application &objExcel, const QString &strSyohinCode,
                                const QString &strKataCode, const QString &strToolId, const QString &strVersion,
                                const QString &strBobunbango, const QString &strSaveFileName,
                                const QString &strSheetPassword, const QString &strSosasha);
    bool ZOVFunc_TransKeikaSuiiKeiriSyori(platform::excel::Application &objExcel, const QString &strSyohinCode,
                                          const QString &strKataCode, const QString &strToolId,
                                          const QString &strVersion, const QString &strBobunbango,
                                          const QString &strSaveFileName, const QString &strSheetPassword,
                                          const QString &strSosasha);
    bool ZOVFunc_0CVTransKeikaSuii(platform::excel::Application &objExcel, const QString &strSyohinCode,
                                   const QString &strKataCode, const QString &strToolId, const QString &strVersion,
                                   const QString &strBobunbango, const QString &strSaveFileName,
                                   const QString &strSheetPassword, const QString &strSosasha,
                                   const QString &strKeikaType, bool bTaxtype);
    // TF1's annuity table on one sheet "保険設計書P2税あり" behind the last
    // sheet of `strSaveFileName`: "ALL" every year, 35 a page on 54-row pages
    // one below the other with the print area over all of them; "ICHIMAI" the
    // years of T_Hyojinen on one page. No run calls it. Never throws: another
    // layout, a missing row or any other failure answers False (the template
    // is closed).
    bool ZOVFunc_0CVTransKeikaSuii0(platform::excel::Application &objExcel, const QString &strSyohinCode,
                                    const QString &strKataCode, const QString &strToolId, const QString &strVersion,
                                    const QString &strBobunbango, const QString &strSaveFileName,
                                    const QString &strSheetPassword, const QString &strSosasha,
                                    const QString &strKeikaType, bool bTaxtype);

    // The plan holds a DR2 rider line (set by page 1, read by the value page).
    bool bDR2Fuka() const { return m_bDR2Fuka; }
    // Why the last run of the driver answered False.
    const QString &lastErrorDescription() const { return m_lastError; }

private:
    friend struct FamilyWriter;
    bool runPages(platform::excel::Application &app, const LandscapeRequest &request, const QString &bobunbango,
                  const QString &saveFileName);
    bool writeValuePage(platform::excel::Application &objExcel, const QString &strSyohinCode,
                        const QString &strKataCode, const QString &strToolId, const QString &strVersion,
                        const QString &strBobunbango, const QString &strSaveFileName, const QString &strSheetPassword,
                        const QString &strSosasha, bool withTax);
    bool writeCis(int member, platform::excel::Application &objExcel, LandscapeLines &lines, const QString &strKataCode,
                  const QString &strKizyunbi);
    // The sum of the lines' renewal premiums (CT, SA), 0 when there is none.
    double renewalTotal(const QString &strToolId, const QString &strHohokensya) const;

    const HosyouScreenState &m_screen;
    CLS_SYSTEM m_system;
    CLS_COMMON m_common;
    bool m_bDR2Fuka = false;
    QString m_lastError;
};

} // namespace plenora::reports
