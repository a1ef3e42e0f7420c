/*
 * Runs the settings dialog: a path and a print option are read on load, edited, and saved on OK.
 * The path comes from the settings file, or from the Excel row of System.mdb when the file gives
 * none, while the print option comes from the session. OK first checks the path, then writes the
 * file and the database, and only after that updates the session and closes the dialog. A failure
 * at any of these steps shows a message and leaves the dialog open.
 */
#include "shell/frmSetup.h"

#include "shell/Boundary.h"
#include "shell/CLS_SYSTEM.h"
#include "shell/RefusedFile.h"
#include "shell/Session.h"
#include "shell/SpreadsheetLocator.h"

#include "platform/db/Database.h"
#include "platform/db/DatabasePool.h"
#include "platform/db/DbError.h"
#include "platform/fs/SafeFile.h"
#include "platform/ini/Profile.h"
#include "platform/settings/Settings.h"
#include "platform/ui/CheckBox.h"
#include "platform/ui/FieldColors.h"
#include "platform/ui/LegacyFonts.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/TextBox.h"
#include "platform/ui/VbColor.h"

#include <QFileInfo>
#include <QPushButton>

namespace plenora {

using namespace platform::ui;

namespace {

const QString Section = QStringLiteral("Plenora2012Setup");
const QString PathError = QStringLiteral("Excelファイルパスが正しくないかファイルが存在しません。");

// Looked up anew on each call; nullopt when the lookup fails, which ends loading early and makes
// saving report failure.
std::optional<QString> setupFile()
{
    QString path;
    if (!CLS_SYSTEM().ZOVFunc_GetFilePath(QStringLiteral("PlenoraSetupINIFile"), path))
        return std::nullopt;
    return path;
}

// Joined with the same slash and name that btnSetup_Click demands at the end of a path, so the
// text filled in here passes that part of its check.
QString spreadsheetExecutable()
{
    return spreadsheetProgramFolder() + u'/' + QString::fromUtf16(SpreadsheetExecutableName);
}

} // namespace

// Static, so it needs no loaded dialog, but session().folders.g_SystemDir must be set beforehand.
bool frmSetup::storeExcelRow(const QString &path, bool *busy)
{
    // Cleared first, so that success and failures other than a lock leave it false whatever the
    // caller had in it.
    if (busy)
        *busy = false;
    try {
        // The connection the program keeps for System.mdb.
        const auto db = platform::db::DatabasePool::open(session().folders.g_SystemDir + QStringLiteral("/System.mdb"),
                                                         platform::settings::Settings::current().systemMdbPassword());
        // Only a path that differs is written: a start in the same place as the
        // one before changes no page and commits nothing (no journal, no sync).
        db->execute(QStringLiteral("UPDATE T_FILEDIR SET FileDir = ? WHERE Category = 'Excel' AND FileDir IS NOT ?"),
                    {path, path});
        // Also reached when the UPDATE matched no row, so true does not mean that something was
        // written.
        return true;
    } catch (const platform::db::DbError &error) {
        if (busy)
            *busy = error.code() == platform::db::DbError::Code::Busy;
        return failedOperation(lcBoundary, error, "frmSetup::storeExcelRow failed:");
    } catch (const std::exception &error) {
        return failedOperation(lcBoundary, error, "frmSetup::storeExcelRow failed:");
    }
}

// The array is static because the returned span only points at it.
std::span<const ControlSpec> frmSetup::controlTable()
{
    using C = Controls;
    using K = ControlKind;
    // clang-format off
    static const ControlSpec table[] = {
        {K::Button, u"btnClose", slot<&C::btnClose>, {}, u"キャンセル", {5100, 2640, 1500, 450}, 0, {}, {}, 0},
        {K::Frame, u"fra1", {}, {}, u"Excel.EXEファイルパス指定", {240, 150, 6420, 1050}},
        {K::TextBox, u"txtExcelPath", slot<&C::txtExcelPath>, u"fra1", {}, {180, 420, 4650, 360}, 0, {}, {}, 1},
        {K::Button, u"btnGetExcelPath", slot<&C::btnGetExcelPath>, u"fra1", u"自動取得", {4950, 390, 1290, 420}, 0,
         {}, {}, 2},
        {K::Frame, u"fra2", {}, {}, u"オプション", {240, 1320, 6420, 1050}},
        {K::CheckBox, u"ChkPrintDlg", slot<&C::ChkPrintDlg>, u"fra2", u"印刷ダイアログを表示する",
         {180, 450, 4500, 360}, 0, {}, {}, 3},
        {K::Button, u"btnSetup", slot<&C::btnSetup>, {}, u"OK", {3450, 2640, 1500, 450}, 0, {}, {}, 4},
    };
    // clang-format on
    return table;
}

void frmSetup::createControls()
{
    // Fills the pointers in `ui`, so the connections below must come after it.
    buildForm(*this, {u"frmSetup", u"Plenora2012 セットアップ", 6900, 3300}, controlTable(), ui);
    setFont(platform::ui::formFont(9.75));
    setBackColor(this, vbColor(u"&H00FFC0C0&"));

    connect(ui.btnClose, &QPushButton::clicked, this, [this] { unload(); });
    // Only replaces the text in the box; nothing is stored until OK.
    connect(ui.btnGetExcelPath, &QPushButton::clicked, this,
            [this] { ui.txtExcelPath->setText(spreadsheetExecutable()); });
    connect(ui.btnSetup, &QPushButton::clicked, this, [this] { btnSetup_Click(); });
}

void frmSetup::Form_Load()
{
    ui.btnClose->setFocus();
    const auto file = setupFile();
    if (!file)
        return;
    const QString path =
        platform::ini::GetPrivateProfileString(Section, QStringLiteral("EXCELPATH"), QString(), *file, 1024);
    // The default is empty too, so a missing EXCELPATH and an empty one both lead to the Excel
    // row.
    if (!path.isEmpty()) {
        ui.txtExcelPath->setText(path);
    } else {
        QString row;
        if (!CLS_SYSTEM().ZOVFunc_GetFilePath(QStringLiteral("Excel"), row))
            return;
        ui.txtExcelPath->setText(row);
    }
    ui.ChkPrintDlg->setValue(session().g_PrintDlg ? 1 : 0);
}

void frmSetup::btnSetup_Click()
{
    const QString path = ui.txtExcelPath->text();
    // The spreadsheet program's executable, spelled exactly.
    const QString ending = u'/' + QString::fromUtf16(SpreadsheetExecutableName);
    // The leading slash makes the whole file name count: a name with extra letters in front, other
    // capitals or a backslash before it is refused, even if the file exists.
    if (!QFileInfo(path).isFile() || !path.endsWith(ending, Qt::CaseSensitive)) {
        msgBox(PathError, MsgButtons::OK, MsgIcon::None);
        return;
    }
    F_PlenoraSetup();
}

// Does not check the path itself; btnSetup_Click does so before calling.
void frmSetup::F_PlenoraSetup()
{
    const QString failed = QStringLiteral("設定に失敗しました。");
    const auto file = setupFile();
    if (!file) {
        msgBox(failed, MsgButtons::OK, MsgIcon::None);
        return;
    }
    const QString path = ui.txtExcelPath->text();
    const bool printDlg = ui.ChkPrintDlg->value() == 1;
    // Each write runs only if the one before succeeded, and earlier ones stay. With System.mdb
    // locked, for example, EXCELPATH is already new while the Excel row and PRINTDLG keep their
    // old values.
    if (!platform::ini::WritePrivateProfileString(Section, QStringLiteral("EXCELPATH"), path, *file)
        || !storeExcelRow(path)
        || !platform::ini::WritePrivateProfileString(Section, QStringLiteral("PRINTDLG"),
                                                     printDlg ? QStringLiteral("1") : QStringLiteral("0"), *file)) {
        // A link or another non-regular file in the settings file's place is
        // never written through; the message names it on its next line.
        const bool refused = platform::fs::notRegularFileInPlace(*file);
        msgBox(refused ? failed + u'\n' + refusedFileText(*file, FileUse::Write) : failed, MsgButtons::OK,
               MsgIcon::None);
        return;
    }
    // Set only after all three writes, so a failed save leaves the running program's option as it
    // was.
    session().g_PrintDlg = printDlg;
    QString done = QStringLiteral("正常に設定しました。");
    if (printDlg)
        done += QStringLiteral("\n\n※注意：プリンター機種によって印刷ダイアログから出力されない場合があります。"
                               "その場合、印刷ダイアログ表示オプションを非表示に戻してください。");
    msgBox(done, MsgButtons::OK, MsgIcon::None);
    unload();
}

} // namespace plenora
