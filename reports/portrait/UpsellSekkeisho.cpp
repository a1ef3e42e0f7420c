// The upsell illustration run: one illustration workbook per person of an
// upsell run, each built by the portrait sections, in a new folder of the
// upsell tool's OUTPUT named after the run's start time.
#include "reports/portrait/CLS_CHOHYO.h"

#include "reports/portrait/PortraitLog.h"
#include "reports/texts/IllustrationRun.h"
#include "reports/texts/ReportError.h"

#include "writers/kit/TemplateFolder.h"

#include "platform/boundary/FailedOperation.h"
#include "platform/db/Recordset.h"
#include "platform/excel/Application.h"
#include "platform/excel/Workbook.h"
#include "platform/excel/Workbooks.h"
#include "platform/ui/Seams.h"

#include <QDir>
#include <QFileInfo>

#include <functional>
#include <vector>

namespace plenora::reports {

using namespace Qt::StringLiterals;

namespace {

// The designs of the run: every insured row whose tool id begins with the
// run tool id. The test compares the leading characters, so a tool id is
// never a pattern.
const QString SelectDesigns = u"SELECT Id_Tool FROM T_HihokenshaJyoho "
                              u"WHERE substr(Id_Tool, 1, length(?)) = ? ORDER BY Id_Tool, Id_Hihokensha"_s;

// Creates the run's folder inside OUTPUT, for its owner only. Two runs in one
// second address the same folder: the second must not write into the first's.
QString createRunFolder(const QString &upsellFolder)
{
    const QString output = upsellFolder + u"/OUTPUT"_s;
    if (!QFileInfo(output).isDir())
        throw ReportError(ReportError::Code::Path, u"the upsell folder has no OUTPUT folder"_s);
    const QString stamp = platform::ui::seams().clock().now().toString(u"yyyyMMddHHmmss"_s);
    const QString folder = output + u'/' + stamp;
    if (QFileInfo::exists(folder))
        throw ReportError(ReportError::Code::Path, u"the output folder "_s + stamp + u" exists already"_s);
    if (!QDir().mkdir(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner))
        throw ReportError(ReportError::Code::Path, u"cannot create the output folder "_s + stamp);
    return folder;
}

} // namespace

bool CLS_CHOHYO::ZOVFunc_SekkeishoShutsuryokuUS(
    const QString &strToolId, const QString &strSosasha, const QString &strVersion, const QString &strFilePassword,
    const QString &strSheetPassword, const QString &strKeikaType, const QString &strHyojiType, bool bTaxtype,
    bool bHyoshi, bool bKeiyakugaiyo, bool bGokeihyo, bool bMeisai, bool bKobetsu, bool bKeirishori, bool bHaraizumi,
    bool bHaraikataHenko, bool bShokiRisk, bool bHaraizumiM, bool bNenkinbaraiiko, bool bDummy03, QString &strFolDir)
{
    UpsellSekkeishoRequest request{illustrationRequest(strToolId, strSosasha, strVersion, strFilePassword,
                                                       strSheetPassword, strKeikaType, strHyojiType, bTaxtype, bHyoshi,
                                                       bKeiyakugaiyo, bGokeihyo, bMeisai, bKobetsu, bKeirishori)};
    request.bHaraizumi = bHaraizumi;
    request.bHaraikataHenko = bHaraikataHenko;
    request.bShokiRisk = bShokiRisk;
    request.bHaraizumiM = bHaraizumiM;
    request.bNenkinbaraiiko = bNenkinbaraiiko;
    request.bDummy03 = bDummy03;
    return ZOVFunc_SekkeishoShutsuryokuUS(request, strFolDir);
}

bool CLS_CHOHYO::ZOVFunc_SekkeishoShutsuryokuUS(const UpsellSekkeishoRequest &request, QString &strFolDir)
{
    m_lastError.clear();
    QString bobunbango;
    std::vector<QString> designs;
    QString upsellFolder;
    try {
        // An empty run tool id would begin every design of the work tables.
        if (request.strToolId.isEmpty())
            throw ReportError(ReportError::Code::Input, u"no run tool id"_s);
        // Without these nothing is created, not even the folder.
        if (!kit::templateFolder())
            throw ReportError(ReportError::Code::Path, u"file category Template"_s);
        bobunbango = readDocumentNumber();
        const std::shared_ptr<platform::db::Database> work = openDatabase(u"WorkTable"_s);
        for (platform::db::Recordset rs = work->openRecordset(SelectDesigns, {request.strToolId, request.strToolId});
             !rs.eof(); rs.moveNext())
            designs.push_back(rs.field(0).toString());
        if (designs.empty())
            throw ReportError(ReportError::Code::MissingData, u"no design of the run "_s + request.strToolId);
        upsellFolder = filePath(u"UpsellData"_s);
    } catch (const std::exception &error) {
        m_lastError = QString::fromUtf8(error.what());
        return platform::boundary::failedOperation(lcReportsPortrait, error,
                                                   "upsell illustrations: preparation failed:");
    }

    // One engine instance for the whole run, quit once at its end.
    platform::excel::Application app;
    app.setDisplayAlerts(false);
    bool result = false;
    try {
        const QString folder = createRunFolder(upsellFolder);
        strFolDir = folder;
        result = true;
        for (const QString &toolId : designs) {
            // The person's number: the last three characters of its tool id.
            const QString file = folder + u'/' + toolId.right(3) + u".xlsx"_s;
            // Insured 1001 would end like insured 1: never save over a person's workbook.
            if (QFileInfo::exists(file))
                throw ReportError(ReportError::Code::Path, u"two designs of the run end in "_s + toolId.right(3));
            platform::excel::Workbook &output = app.Workbooks().Add();
            if (!writeUpsellSections(app, request, toolId, bobunbango, output.Name())) {
                output.Close(false);
                result = false;
                break;
            }
            saveWorkFile(output, file, request.strFilePassword);
            output.Close(false);
        }
    } catch (const std::exception &error) {
        m_lastError = QString::fromUtf8(error.what());
        result = platform::boundary::failedOperation(lcReportsPortrait, error, "upsell illustrations failed:");
    }
    app.Quit();
    app.setDisplayAlerts(true);
    return result;
}

bool CLS_CHOHYO::writeUpsellSections(platform::excel::Application &app, const UpsellSekkeishoRequest &request,
                                     const QString &toolId, const QString &bobunbango, const QString &saveFileName)
{
    PortraitSectionArgs args = sectionArgs(app, toolId, request.strVersion, bobunbango, saveFileName,
                                           request.strSheetPassword, request.strSosasha);
    args.strNensuType = request.strKeikaType;
    args.strHyojiType = request.strHyojiType;
    args.bTaxHyoji = request.bTaxtype;
    const QString &book = saveFileName;
    const QString &password = request.strSheetPassword;
    const QString &sosasha = request.strSosasha;
    const QString &version = request.strVersion;

    // The sections of an upsell workbook in their order, each with the
    // switch that asks for it.
    const std::vector<std::pair<bool, std::function<bool()>>> sections = {
        {request.bNenkinbaraiiko,
         [&] { return ZOVFunc_TransNenkinbaraiiko(app, toolId, version, bobunbango, book, password, sosasha); }},
        {request.bHaraizumiM, [&] { return m_sections.haraizumiM(args); }},
        {request.bShokiRisk, [&] { return m_sections.shokiRiskShisansho(args); }},
        {request.bHaraikataHenko, [&] { return m_sections.haraikatahenko(args); }},
        {request.bHaraizumi, [&] { return m_sections.haraizumi(args); }},
        {request.bKeirishori, [&] { return m_sections.keirishori(args); }},
        {request.bKobetsu,
         [&] {
             return ZOVFunc_TransSekkeishoKobetsusekkeisho(app, toolId, version, bobunbango, book, password,
                                                           args.strNensuType, args.strHyojiType, args.bTaxHyoji,
                                                           sosasha);
         }},
        {request.bMeisai,
         [&] {
             return ZOVFunc_TransSekkeishoKeiyakumeisai(app, toolId, version, bobunbango, book, password, sosasha);
         }},
        {request.bGokeihyo, [&] { return m_sections.gokeiSuiihyo(args); }},
        {request.bKeiyakugaiyo,
         [&] { return ZOVFunc_TransSekkeishoKeiyakugaiyo(app, toolId, version, bobunbango, book, password); }},
        {request.bHyoshi,
         [&] { return ZOVFunc_TransSekkeishoHyoshi(app, toolId, version, bobunbango, book, password, sosasha); }},
    };
    for (const auto &[wanted, write] : sections) {
        if (wanted && !write())
            return false;
    }
    return true;
}

} // namespace plenora::reports
