#include "reports/portrait/CLS_CHOHYO.h"

#include "reports/portrait/CommissonShutsuryoku.h"
#include "reports/texts/A_CommonFunction.h"
#include "reports/texts/ReportError.h"

#include "platform/excel/Application.h"
#include "platform/excel/Constants.h"
#include "platform/excel/Workbook.h"
#include "platform/excel/Worksheet.h"

#include <QFileInfo>

namespace plenora::reports {

using namespace Qt::StringLiterals;

CLS_CHOHYO::CLS_CHOHYO(const HosyouScreenState &screen)
    : m_screen(screen)
{
}

bool CLS_CHOHYO::ZOVFunc_SekkeishoShutsuryoku(const QString &strToolId, const QString &strSosasha,
                                              const QString &strVersion, const QString &strFilePassword,
                                              const QString &strSheetPassword, const QString &strKeikaType,
                                              const QString &strHyojiType, bool bTaxtype, bool bHyoshi,
                                              bool bKeiyakugaiyo, bool bGokeihyo, bool bMeisai, bool bKobetsu,
                                              bool bKeirishori, bool bHaraizumi, bool bHaraikataHenko, bool bShokiRisk,
                                              bool bHaraizumiM, bool bLttpShushinHenko, bool bHaraizumiWl)
{
    SekkeishoRequest request;
    request.strToolId = strToolId;
    request.strSosasha = strSosasha;
    request.strVersion = strVersion;
    request.strFilePassword = strFilePassword;
    request.strSheetPassword = strSheetPassword;
    request.strKeikaType = strKeikaType;
    request.strHyojiType = strHyojiType;
    request.bTaxtype = bTaxtype;
    request.bHyoshi = bHyoshi;
    request.bKeiyakugaiyo = bKeiyakugaiyo;
    request.bGokeihyo = bGokeihyo;
    request.bMeisai = bMeisai;
    request.bKobetsu = bKobetsu;
    request.bKeirishori = bKeirishori;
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
    m_lastError.clear();
    QString saveFile;
    QString bobunbango;
    try {
        // The paths come first: without them no engine instance starts.
        templateFolder();
        saveFile = filePath(u"PreSekkeisho"_s);
        const QString bobunbangoFile = filePath(u"BobunBango"_s);
        if (!QFileInfo(bobunbangoFile).isFile())
            throw ReportError(ReportError::Code::Path, u"BOBUNBANGO.ini is missing"_s);
        // The document number is the first line; a file without any line
        // gives an empty number, like an empty first line.
        const QString text = readTextFile(bobunbangoFile);
        bobunbango = trimBlanks(text.section(u'\n', 0, 0).remove(u'\r'));
    } catch (const std::exception &error) {
        m_lastError = QString::fromUtf8(error.what());
        qCWarning(lcReports) << "illustration workbook: preparation failed:" << error.what();
        return false;
    }

    platform::excel::Application app;
    bool result = false;
    try {
        platform::excel::Workbook &output = app.Workbooks().Add();
        app.setDisplayAlerts(false);
        const QString saveFileName = output.Name();
        if (runSections(app, request, bobunbango, saveFileName)) {
            output.deleteSheetsLike(u"Sheet*"_s);
            output.Sheets(1).Select();
            // The work file carries the customer's data: its owner only, from
            // the moment it exists.
            output.SaveAs(saveFile, platform::excel::xlWorkbookDefault, request.strFilePassword,
                          platform::excel::FileAccess::OwnerOnly);
            result = true;
        }
    } catch (const std::exception &error) {
        m_lastError = QString::fromUtf8(error.what());
        qCWarning(lcReports) << "illustration workbook failed:" << error.what();
        result = false;
    }
    app.Quit();
    app.setDisplayAlerts(true);
    return result;
}

bool CLS_CHOHYO::runSections(platform::excel::Application &app, const SekkeishoRequest &request,
                             const QString &bobunbango, const QString &saveFileName)
{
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
    const auto slot = [&](PortraitSlot s) { return callSection(s, args); };
    if (request.bHyoshi
        && !ZOVFunc_TransSekkeishoHyoshi(app, args.strToolId, args.strVersion, bobunbango, saveFileName,
                                         args.strSheetPassword, args.strSosasha))
        return false;
    if (request.bGokeihyo && !slot(PortraitSlot::GokeiSuiihyo))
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
    if (request.bKeirishori && !slot(PortraitSlot::Keirishori))
        return false;
    if (request.bHaraizumi && !slot(PortraitSlot::Haraizumi))
        return false;
    if (request.bHaraizumiWl && !slot(PortraitSlot::HaraizumiWl))
        return false;
    if (request.bHaraikataHenko && !slot(PortraitSlot::Haraikatahenko))
        return false;
    if (request.bShokiRisk && !slot(PortraitSlot::ShokiRiskShisansho))
        return false;
    if (request.bHaraizumiM && !slot(PortraitSlot::HaraizumiM))
        return false;
    if (request.bLttpShushinHenko && !slot(PortraitSlot::LttpShushinhenko))
        return false;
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
    return reports::ZOVFunc_CommissonShutsuryoku(strToolId, strVersion, strFilePassword, strSheetPassword, strRyohyo01,
                                                 strRyohyo03, curShikyujikeisu);
}

bool CLS_CHOHYO::callSection(PortraitSlot slot, const PortraitSectionArgs &args)
{
    const PortraitSectionWriter *writer = portraitSection(slot);
    if (writer == nullptr)
        throw ReportError(ReportError::Code::Input,
                          u"portrait section "_s + QString::number(int(slot)) + u" is not available"_s);
    return (*writer)(args);
}

PortraitSectionArgs CLS_CHOHYO::sectionArgs(platform::excel::Application &objExcel, const QString &strToolId,
                                            const QString &strVersion, const QString &strBobunbango,
                                            const QString &strSaveFileName, const QString &strSheetPassword,
                                            const QString &strSosasha) const
{
    return PortraitSectionArgs{
        {objExcel, m_screen, strToolId, strVersion, strBobunbango, strSaveFileName, strSheetPassword, strSosasha},
        QString(),
        QString(),
        false};
}

} // namespace plenora::reports
