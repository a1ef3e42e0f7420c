/*
 * Loads the values handed over in APPMULTIPLE.ini into the shared session and then the
 * print-dialog switch from the set-up file. F_GetAppMultipleIni fills the main fields first,
 * because TCOUNT among them says how many rider sections follow. Two tables pair INI keys with
 * member pointers, so one loop per table does the copying. The print setting can also be refreshed
 * alone through F_GetPrintDlgSetting.
 */
#include "second/core/A_HandOver.h"

#include "second/core/A_Ini.h"
#include "second/core/QuorinError.h"
#include "second/core/CoreLog.h"
#include "second/core/QuorinSession.h"

#include "shell/CLS_SYSTEM.h"

#include "platform/boundary/FailedOperation.h"
#include "platform/ini/IniError.h"
#include "platform/ini/IniFile.h"

#include <array>
#include <utility>

namespace quorin {

namespace {

// The size must equal the number of rows: a spare element would hold a null key and a null member
// pointer, which the loop would use. Some keys and fields differ in name, such as KIZYUNBI and
// keyKeisankijunbi.
const std::array<std::pair<const char16_t *, QString CLS_GETFROMINI::*>, 18> kMainKeys{{
    {u"KEIYAKUSYA", &CLS_GETFROMINI::keyKeiyakusya},
    {u"KEIYAKUSYAKANA", &CLS_GETFROMINI::keyKeiyakusyakana},
    {u"HAIRAIHOU", &CLS_GETFROMINI::keyHairaihou},
    {u"HOKENRYOU", &CLS_GETFROMINI::keyHokenryou},
    {u"HOKENRYOUSUM", &CLS_GETFROMINI::keyHokenryousum},
    {u"KIND", &CLS_GETFROMINI::keyKind},
    {u"ZENNOUKAISU", &CLS_GETFROMINI::keyZennoukaisu},
    {u"KINDNAME", &CLS_GETFROMINI::keyKindName},
    {u"KATA", &CLS_GETFROMINI::keyKata},
    {u"HOKENKIKAN", &CLS_GETFROMINI::keyHokenkikan},
    {u"HARAIKIKAN", &CLS_GETFROMINI::keyHaraikikan},
    {u"HOKENKINGAKU", &CLS_GETFROMINI::keyHokenkingaku},
    {u"XLSFILENAME", &CLS_GETFROMINI::keyXlsfilename},
    {u"NENKINBARAI", &CLS_GETFROMINI::keyNenkinbarai},
    {u"TCOUNT", &CLS_GETFROMINI::keyTcount},
    {u"KIZYUNBI", &CLS_GETFROMINI::keyKeisankijunbi},
    {u"CHANGEFLAG", &CLS_GETFROMINI::keyChangeflag},
    {u"MKTNO", &CLS_GETFROMINI::keyMktNo},
}};

// These keys also occur in the main table; the section they are read from keeps the values apart.
const std::array<std::pair<const char16_t *, QString CLS_INITOKUYAKU::*>, 6> kRiderKeys{{
    {u"KIND", &CLS_INITOKUYAKU::tKind},
    {u"KINDNAME", &CLS_INITOKUYAKU::tKindName},
    {u"KATA", &CLS_INITOKUYAKU::tType},
    {u"HOKENKIKAN", &CLS_INITOKUYAKU::tAge},
    {u"HARAIKIKAN", &CLS_INITOKUYAKU::tTerm},
    {u"HOKENKINGAKU", &CLS_INITOKUYAKU::tPay},
}};

} // namespace

bool F_GetAppMultipleIni()
{
    Session &s = session();
    // A fresh object is set before anything can fail, so a failed call does not leave the previous
    // application's main values in the session.
    s.g_GetFromIni = std::make_shared<CLS_GETFROMINI>();
    QString path;
    if (!plenora::CLS_SYSTEM().ZOVFunc_GetFilePath(QStringLiteral("AppMultipleINIFile"), path) || path.isEmpty()
        || !F_ExistFile(path)) {
        qCWarning(lcQuorinCore) << "APPMULTIPLE.ini does not resolve or does not exist";
        return false;
    }
    try {
        // One reading of the file serves every key.
        const platform::ini::IniFile ini = loadExistingIni(path);
        const QString main = QStringLiteral("DAIHYOUMOUSIKOMI");
        for (const auto &[key, member] : kMainKeys)
            (*s.g_GetFromIni).*member = iniValue(ini, main, QString::fromUtf16(key));
        // Gives no value for a count outside 0 to 10, which keeps the rider index below within
        // that range.
        const auto count = parseCount(s.g_GetFromIni->keyTcount);
        if (!count) {
            qCWarning(lcQuorinCore) << "TCOUNT" << s.g_GetFromIni->keyTcount << "is outside 0 to 10";
            return false;
        }
        // Clears riders of an earlier call: after three riders, a file with TCOUNT 1 fills entry 1
        // and leaves 2 and 3 blank.
        s.g_Tokuyaku = {};
        // Section TO1 goes to entry 1, so entry 0 stays unused.
        for (int n = 1; n <= *count; ++n) {
            const QString section = QStringLiteral("TO%1").arg(n);
            for (const auto &[key, member] : kRiderKeys)
                s.g_Tokuyaku[static_cast<std::size_t>(n)].*member = iniValue(ini, section, QString::fromUtf16(key));
        }
    } catch (const platform::ini::IniError &e) {
        return platform::boundary::failedOperation(lcQuorinCore, e, "APPMULTIPLE.ini cannot be read:");
    }
    // Its result is ignored on purpose of the return value: the hand-over has succeeded by now,
    // and an unreadable set-up file just leaves the switch off.
    F_GetPrintDlgSetting();
    return true;
}

bool F_GetPrintDlgSetting()
{
    Session &s = session();
    // Switched off first, so each early return leaves a defined value.
    s.g_PrintDlg = false;
    QString path;
    if (!plenora::CLS_SYSTEM().ZOVFunc_GetFilePath(QStringLiteral("PlenoraSetupINIFile"), path) || path.isEmpty()
        || !F_ExistFile(path))
        return false;
    try {
        const auto value =
            platform::ini::IniFile::load(path).value(QStringLiteral("Plenora2012Setup"), QStringLiteral("PRINTDLG"));
        // Only the exact text "1" switches it on. A missing key means off and still returns true,
        // since the return value tells whether the file was read.
        s.g_PrintDlg = value && *value == QLatin1String("1");
        return true;
    } catch (const platform::ini::IniError &e) {
        return platform::boundary::failedOperation(lcQuorinCore, e, "the set-up file cannot be read:");
    }
}

} // namespace quorin
