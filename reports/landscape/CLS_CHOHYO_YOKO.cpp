/*
 * Drives one run of the landscape illustration workbook and picks its pages by the main product
 * and the request's flags. The long argument list is packed into a request, so both public entries
 * go through runIllustrationWorkbook, which hands the engine instance and the save file name to
 * runPages. That method reads the main contract's codes, then calls the page methods in turn, and
 * the first one to answer false ends the run. Page 1 has to precede the value page, which reads
 * the rider flag that page 1 sets on this object.
 */
#include "reports/landscape/CLS_CHOHYO_YOKO.h"

#include "reports/landscape/LandscapeLog.h"
#include "reports/texts/ReportTexts.h"
#include "reports/texts/IllustrationRun.h"
#include "reports/texts/ReportError.h"
#include "reports/texts/SectionKit.h"

#include "calc/screenstate/HosyouScreenState.h"

#include "platform/db/Recordset.h"
#include "platform/excel/Application.h"

namespace plenora::reports {

using namespace Qt::StringLiterals;

const LandscapeLine &LandscapeLines::current() const
{
    // moveNext does not stop at the last row, so the check is made here: with two rows, two moves
    // give position 2 and this throws, as does the first call on an empty list.
    if (eof())
        throw ReportError(ReportError::Code::MissingData, u"the product lines are at their end"_s);
    return rows[m_pos];
}

// Only a reference is kept: the screen state must outlive this object, and its values are read
// during the run, not at construction.
CLS_CHOHYO_YOKO::CLS_CHOHYO_YOKO(const HosyouScreenState &screen)
    : m_screen(screen)
{
}

bool CLS_CHOHYO_YOKO::ZOVFunc_SekkeishoShutsuryoku(const QString &strToolId, const QString &strSosasha,
                                                   const QString &strVersion, const QString &strFilePassword,
                                                   const QString &strSheetPassword, const QString &strKeikaType,
                                                   const QString &strHyojiType, bool bTaxtype, bool bHyoshi,
                                                   bool bKeiyakugaiyo, bool bGokeihyo, bool bMeisai, bool bKobetsu,
                                                   bool bKeirishori)
{
    return ZOVFunc_SekkeishoShutsuryoku(
        illustrationRequest(strToolId, strSosasha, strVersion, strFilePassword, strSheetPassword, strKeikaType,
                            strHyojiType, bTaxtype, bHyoshi, bKeiyakugaiyo, bGokeihyo, bMeisai, bKobetsu, bKeirishori));
}

bool CLS_CHOHYO_YOKO::ZOVFunc_SekkeishoShutsuryoku(const LandscapeRequest &request)
{
    // The lambda borrows the request by reference, so it may run only while this call lasts.
    return runIllustrationWorkbook(
        request.strFilePassword,
        [&](platform::excel::Application &app, const QString &bobunbango, const QString &saveFileName) {
            return runPages(app, request, bobunbango, saveFileName);
        },
        m_lastError);
}

bool CLS_CHOHYO_YOKO::runPages(platform::excel::Application &app, const LandscapeRequest &request,
                               const QString &bobunbango, const QString &saveFileName)
{
    // The main contract decides the cover's product, page 1 and the value page.
    QString syohinCode;
    QString kataCode;
    {
        // The inner block lets go of the recordset and this database handle before any page is
        // made.
        const std::shared_ptr<platform::db::Database> work = openDatabase(u"WorkTable"_s);
        platform::db::Recordset rs = work->openRecordset(
            u"SELECT Hoken_ShohinCode, Hoken_KataCode FROM T_SekkeiJyoho WHERE Id_Tool = ? AND Id_Shohin = 1"_s,
            {request.strToolId});
        // Without this row no page can be chosen, so the run ends before a sheet is written.
        if (rs.eof()) {
            qCWarning(lcReportsLandscape) << "landscape illustration: the design has no main contract";
            return false;
        }
        syohinCode = rs.field(0).toString();
        kataCode = rs.field(1).toString();
    }

    const SectionArgs args{app,        m_screen,     request.strToolId,        request.strVersion,
                           bobunbango, saveFileName, request.strSheetPassword, request.strSosasha};
    // The intention-grasp sheet always comes first; every page appends
    // behind the last sheet, so this order is the order of the workbook.
    if (!F_MakeIkouHaaku(args))
        return false;
    // A flag that is off skips its page and the run goes on; only a page that was asked for and
    // failed stops it.
    if (request.bHyoshi
        && !ZOVFunc_TransSekkeishoHyoshi(app, request.strToolId, request.strVersion, bobunbango, saveFileName,
                                         request.strSheetPassword, request.strSosasha, syohinCode))
        return false;
    if (request.bKobetsu
        && !ZOVFunc_TransSekkeishoKobetsusekkeisho(app, syohinCode, kataCode, request.strToolId, request.strVersion,
                                                   bobunbango, saveFileName, request.strSheetPassword,
                                                   request.strKeikaType, request.strHyojiType, request.bTaxtype,
                                                   request.bKeirishori, request.strSosasha))
        return false;
    // The value page is the last one, so a run without it is already complete and counts as a
    // success.
    if (!request.bKeirishori)
        return true;
    // Both ways out of this branch return, so TF1 never reaches the tax choice below: with
    // bTaxtype set and another cbZokugara it still gets the plain page.
    if (syohinCode == u"TF1") {
        // A corporation or a sole-proprietor employer gets the annuity
        // columns; the tax option plays no part in the choice.
        const QString zokugara = m_screen.text(HosyouControl::cbZokugara);
        if (zokugara == u"法人" || zokugara == u"雇用主（個人事業主）")
            return ZOVFunc_0CVTransKeikaSuii(app, syohinCode, kataCode, request.strToolId, request.strVersion,
                                             bobunbango, saveFileName, request.strSheetPassword, request.strSosasha,
                                             request.strKeikaType, request.bTaxtype);
        return ZOVFunc_TransKeikaSuii(app, syohinCode, kataCode, request.strToolId, request.strVersion, bobunbango,
                                      saveFileName, request.strSheetPassword, request.strSosasha);
    }
    if (request.bTaxtype)
        return ZOVFunc_TransKeikaSuiiKeiriSyori(app, syohinCode, kataCode, request.strToolId, request.strVersion,
                                                bobunbango, saveFileName, request.strSheetPassword, request.strSosasha);
    return ZOVFunc_TransKeikaSuii(app, syohinCode, kataCode, request.strToolId, request.strVersion, bobunbango,
                                  saveFileName, request.strSheetPassword, request.strSosasha);
}

} // namespace plenora::reports
