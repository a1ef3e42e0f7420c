#include "shell/SystemResolver.h"

#include "shell/Boundary.h"
#include "shell/HeldLookups.h"
#include "shell/Session.h"
#include "shell/SpreadsheetLocator.h"

#include "platform/db/DatabasePool.h"
#include "platform/db/DbError.h"
#include "platform/db/Recordset.h"
#include "platform/settings/Settings.h"

#include <exception>
#include <utility>
#include <vector>

namespace plenora {

using platform::db::Database;
using platform::db::Recordset;

namespace {

const QString SelectDatabase = QStringLiteral("SELECT FilePath, Password FROM T_SYSTEM WHERE Category = ?");
const QString SelectFile = QStringLiteral("SELECT FileDir FROM T_FILEDIR WHERE Category = ?");

// A product code names a file inside the rate folder and nothing else.
bool isPlainFileName(const QString &code)
{
    return !code.contains(u'/') && !code.contains(u'\\') && !code.contains(QChar(u'\0'));
}

// Where a category with a fixed place goes: a folder of the installation and
// the file name below it (none: the folder itself).
enum class Base { Root, Excel, Rate, System, Other, Template };

struct FixedPlace
{
    const char16_t *category;
    Base base;
    const char16_t *fileName;
};

QString folderOf(const InstallFolders &folders, Base base)
{
    switch (base) {
    case Base::Root: return folders.g_RootDir;
    case Base::Excel: return folders.g_ExcelDir;
    case Base::Rate: return folders.g_RateDir;
    case Base::System: return folders.g_SystemDir;
    case Base::Other: return folders.g_OtherDir;
    case Base::Template: return folders.g_TemplateDir;
    }
    return {};
}

// The file categories with a fixed place in the installation. The work files
// this system writes are Office Open XML workbooks (".xlsx", also for a row an
// old installation stored as ".xls"); the agency registration workbook is only
// opened by the spreadsheet application and keeps its name. ZovUser and
// Kestrano keep what the installation stored; Excel follows the spreadsheet
// application; every other category moves by the folder rule.
// clang-format off
constexpr FixedPlace FilePlaces[] = {
    {u"PlenoraMenu", Base::Root, u"Plenora2012"},
    {u"AgJyoho", Base::Other, u"代理店情報登録変更.xls"},
    {u"IniFile", Base::Other, u"LASTAGBR.ini"},
    {u"Tool", Base::Excel, nullptr},
    {u"Template", Base::Template, nullptr},
    {u"PreSekkeisho", Base::Other, u"設計書.xlsx"},
    {u"BobunBango", Base::Other, u"BOBUNBANGO.ini"},
    {u"PreMoshikomisho", Base::Other, u"一括申込書.xlsx"},
    {u"PreCommisson", Base::Other, u"手数料試算書.xlsx"},
    {u"Tabrino", Base::Other, u"Tabrino.exe"},
    {u"BobunBangoUl1", Base::Other, u"BOBUNBANGO_UL1.ini"},
    {u"PreMoshikomishoHikae", Base::Other, u"一括申込書控.xlsx"},
    {u"ChanelCorp", Base::Other, u"Corp.ini"},
    {u"PlenoraInfoINIFile", Base::Other, u"PLENORAINFO.ini"},
    {u"PlenoraSetupINIFile", Base::Other, u"PlenoraSetupINIFile.ini"},
    {u"AppMultipleINIFile", Base::Other, u"APPMULTIPLE.ini"},
    {u"QuorinINIFile", Base::Other, u"QUORINWORK.ini"},
};
// clang-format on

// The database categories with a fixed place. ShohinJyoho is the rate folder
// itself with its closing "/": one database per product lies there.
// clang-format off
constexpr FixedPlace DatabasePlaces[] = {
    {u"ShohinJyoho", Base::Rate, u""},
    {u"Kyotsu", Base::Rate, u"Common.mdb"},
    {u"WorkTable", Base::System, u"WorkTable.mdb"},
    {u"UserData", Base::System, u"UserData.mdb"},
    {u"GamenCtrl", Base::System, u"GamenCtrl.mdb"},
    {u"Tansu1st", Base::System, u"Tansu1st.mdb"},
    {u"Tansu3rd", Base::System, u"Tansu3rd.mdb"},
    {u"Toshisei", Base::System, u"Toshisei.mdb"},
    {u"InsurancePlan", Base::System, u"InsurancePlan.mdb"},
    {u"InsuranceMultiplePlan", Base::System, u"InsuranceMultiplePlan.mdb"},
    {u"TempMultiple", Base::System, u"TempMultiple.mdb"},
    {u"InsuranceULPlan", Base::System, u"InsuranceULPlan.mdb"},
    {u"Hukusu", Base::System, u"Hukusu.mdb"},
};
// clang-format on

template <std::size_t N>
const FixedPlace *findPlace(const FixedPlace (&places)[N], const QString &category)
{
    // Categories are compared exactly: "template" is not "Template".
    for (const FixedPlace &place : places) {
        if (category == QStringView(place.category))
            return &place;
    }
    return nullptr;
}

QString placePath(const InstallFolders &folders, const FixedPlace &place)
{
    const QString folder = folderOf(folders, place.base);
    if (!place.fileName)
        return folder;
    return folder + u'/' + QString::fromUtf16(place.fileName);
}

// The folder rule: a stored path whose parent folder is named like one of the
// installation's folders (exactly, case included) moves into that folder of
// this installation; any other path, and a bare file name, stays.
QString moveByFolder(const QString &path, const std::vector<std::pair<QString, QString>> &known)
{
    const qsizetype lastSlash = path.lastIndexOf(u'/');
    if (lastSlash < 0)
        return path;
    const QString tail = path.mid(lastSlash);
    const QString parent = path.left(lastSlash);
    const QString folderName = parent.mid(parent.lastIndexOf(u'/') + 1);
    for (const auto &[name, folder] : known) {
        if (folderName == name)
            return folder + tail;
    }
    return path;
}

} // namespace

// System.mdb lies at a fixed place of the installation; it is never looked up.
// The look-ups read System.mdb at every call through a connection kept open
// between calls (opening a keyed file and reading its schema costs more than
// the look-up); a row changed by any connection counts at the next call.
std::shared_ptr<Database> SystemResolver::keptSystemMdb()
{
    return platform::db::DatabasePool::open(session().folders.g_SystemDir + QStringLiteral("/System.mdb"),
                                            platform::settings::Settings::current().systemMdbPassword());
}

bool SystemResolver::resolveDatabase(const QString &strDBType, const QString &strShohinCode, QString &path,
                                     QString &password) const
{
    const std::shared_ptr<Database> system = keptSystemMdb();
    const Recordset row = system->openRecordset(SelectDatabase, {strDBType});
    if (row.eof())
        return false;
    const QVariant filePath = row.field(QStringLiteral("FilePath"));
    if (!filePath.isValid())
        return false;
    path = filePath.toString();
    if (session().rebaseStoredPaths)
        path = RebaseFilePath(strDBType, path);
    // A folder row: one database per product, named by its code.
    if (path.endsWith(u'/')) {
        if (!isPlainFileName(strShohinCode))
            return false;
        path += strShohinCode + QStringLiteral(".mdb");
    }
    const QVariant storedPassword = row.field(QStringLiteral("Password"));
    password = storedPassword.isValid() ? storedPassword.toString() : QString();
    return true;
}

bool SystemResolver::ZOVFunc_SetDatabase(std::optional<Database> &dbDataBase, const QString &strDBType,
                                         const QString &strShohinCode) const
{
    try {
        QString path;
        QString password;
        if (!resolveDatabase(strDBType, strShohinCode, path, password))
            return false;
        Database opened = Database::open(path, password);
        dbDataBase = std::move(opened);
        return true;
    } catch (const std::exception &error) {
        return failedOperation(lcBoundary, error, "CLS_SYSTEM::ZOVFunc_SetDatabase failed:");
    }
}

bool SystemResolver::attachDatabase(Database &db, const QString &alias, const QString &strDBType) const
{
    try {
        QString path;
        QString password;
        // A category of per-product files names no single file to attach.
        if (!resolveDatabase(strDBType, QStringLiteral(" "), path, password) || path.endsWith(QStringLiteral("/ .mdb")))
            return false;
        db.attach(alias, path, password);
        return true;
    } catch (const std::exception &) {
        return false;
    }
}

bool SystemResolver::setKeptDatabase(std::shared_ptr<Database> &dbDataBase, const QString &strDBType,
                                     const QString &strShohinCode) const
{
    // Within one action (HeldLookups) the connection found first is handed
    // out again, as the pool does, while it has no transaction open (one that
    // has is the caller's own: the pool then hands out another).
    const QString heldKey = QStringLiteral("kept database\x1f") + strDBType + u'\x1f' + strShohinCode;
    const std::optional<std::shared_ptr<Database>> held = HeldLookups::find<std::shared_ptr<Database>>(heldKey);
    if (held && !(*held)->inTransaction()) {
        dbDataBase = *held;
        return true;
    }
    try {
        QString path;
        QString password;
        if (!resolveDatabase(strDBType, strShohinCode, path, password))
            return false;
        dbDataBase = platform::db::DatabasePool::open(path, password);
        if (!held)
            HeldLookups::keep(heldKey, dbDataBase);
        return true;
    } catch (const std::exception &error) {
        return failedOperation(lcBoundary, error, "CLS_SYSTEM::setKeptDatabase failed:");
    }
}

std::optional<SystemResolver::DatabaseFile> SystemResolver::databaseFile(const QString &strDBType,
                                                                         const QString &strShohinCode) const
{
    try {
        DatabaseFile file;
        if (resolveDatabase(strDBType, strShohinCode, file.path, file.password))
            return file;
    } catch (const std::exception &error) {
        failedOperation(lcBoundary, error, "CLS_SYSTEM::databaseFile failed:");
    }
    return std::nullopt;
}

void SystemResolver::openKeptDatabasesAhead(const QString &strDBType, const QStringList &productCodes) const
{
    QList<std::pair<QString, QString>> lookUps;
    for (const QString &code : productCodes)
        lookUps.append({strDBType, code});
    openResolvedAhead(lookUps);
}

void SystemResolver::openKeptDatabasesAhead(const QStringList &categories) const
{
    QList<std::pair<QString, QString>> lookUps;
    for (const QString &category : categories)
        lookUps.append({category, QString()});
    openResolvedAhead(lookUps);
}

void SystemResolver::openResolvedAhead(const QList<std::pair<QString, QString>> &lookUps) const
{
    QList<std::pair<QString, QString>> files;
    for (const auto &[category, code] : lookUps) {
        try {
            QString path;
            QString password;
            if (resolveDatabase(category, code, path, password))
                files.append({path, password});
        } catch (const std::exception &) {
            // Reported by the look-up that needs the file.
        }
    }
    platform::db::DatabasePool::openAhead(files);
}

void SystemResolver::openSystemMdbAhead(const InstallFolders &folders)
{
    platform::db::DatabasePool::openAhead({{folders.g_SystemDir + QStringLiteral("/System.mdb"),
                                            platform::settings::Settings::current().systemMdbPassword()}});
}

namespace {

// Whether the last look-up of the thread found System.mdb busy.
thread_local bool t_systemMdbBusy = false;

} // namespace

QString systemMdbBusyText()
{
    return QStringLiteral("System.mdbは他のプログラムが使用中です。\nしばらくしてからもう一度起動してください。");
}

bool SystemResolver::systemMdbWasBusy() { return t_systemMdbBusy; }

bool SystemResolver::ZOVFunc_GetFilePath(const QString &strCategory, QString &strDir) const
{
    t_systemMdbBusy = false;
    // Within one action (HeldLookups) a path found is not looked up again.
    const QString heldKey = QStringLiteral("file path\x1f") + strCategory;
    if (auto held = HeldLookups::find<QString>(heldKey)) {
        strDir = *held;
        return true;
    }
    try {
        const std::shared_ptr<Database> system = keptSystemMdb();
        const Recordset row = system->openRecordset(SelectFile, {strCategory});
        if (row.eof())
            return false;
        const QVariant fileDir = row.field(QStringLiteral("FileDir"));
        if (!fileDir.isValid())
            return false;
        strDir = fileDir.toString();
        if (session().rebaseStoredPaths && strCategory != u"Excel")
            strDir = RebaseFileDir(strCategory, strDir);
        HeldLookups::keep(heldKey, strDir);
        return true;
    } catch (const std::exception &error) {
        const auto *db = dynamic_cast<const platform::db::DbError *>(&error);
        t_systemMdbBusy = db && db->code() == platform::db::DbError::Code::Busy;
        return failedOperation(lcBoundary, error, "CLS_SYSTEM::ZOVFunc_GetFilePath failed:");
    }
}

QString SystemResolver::RebaseFileDir(const QString &category, const QString &fileDir) const
{
    const InstallFolders &folders = session().folders;
    if (category == u"ZovUser" || category == u"Kestrano")
        return fileDir;
    if (category == u"Excel")
        return spreadsheetProgramFolder() + u'/' + QString::fromUtf16(SpreadsheetExecutableName);
    if (const FixedPlace *place = findPlace(FilePlaces, category))
        return placePath(folders, *place);
    return moveByFolder(fileDir, {
                                     {QStringLiteral("DLL"), folders.g_RootDir + QStringLiteral("/DLL")},
                                     {QStringLiteral("EXCEL"), folders.g_ExcelDir},
                                     {QStringLiteral("MDB"), folders.g_MdbDir},
                                     {QStringLiteral("OTHER"), folders.g_OtherDir},
                                     {QStringLiteral("TEMPLATE"), folders.g_TemplateDir},
                                 });
}

QString SystemResolver::RebaseFilePath(const QString &category, const QString &filePath) const
{
    const InstallFolders &folders = session().folders;
    if (const FixedPlace *place = findPlace(DatabasePlaces, category))
        return placePath(folders, *place);
    return moveByFolder(filePath, {
                                      {QStringLiteral("Rate"), folders.g_RateDir},
                                      {QStringLiteral("System"), folders.g_SystemDir},
                                  });
}

} // namespace plenora
