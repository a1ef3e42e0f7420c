#pragma once

#include <QString>

namespace plenora {

// The folders of an installation. A folder value has no closing "/"; a
// subfolder is its parent's path, "/" and its name.
struct InstallFolders
{
    QString g_RootDir;     // the installation root
    QString g_ExcelDir;    // root/EXCEL: the multi-person and investment-type workbooks
    QString g_MdbDir;      // root/MDB
    QString g_RateDir;     // root/MDB/Rate: rate and master databases
    QString g_SystemDir;   // root/MDB/System: System.mdb, the work tables, the agency list
    QString g_OtherDir;    // root/OTHER: INI files, produced workbooks, the second program
    QString g_TemplateDir; // root/TEMPLATE: the workbook templates

    // The folders of the installation whose root is `root` (a closing "/" is
    // dropped). The main program passes its own folder; the second program,
    // which lies in OTHER, passes the folder above its own.
    static InstallFolders fromRoot(const QString &root);

    friend bool operator==(const InstallFolders &, const InstallFolders &) = default;
};

// Program-wide state of one run. The start-up fills it once and nothing
// changes it during the run; tests reset it.
struct Session
{
    InstallFolders folders;
    // Show the print dialog before printing (the settings file's PRINTDLG);
    // set at start-up and by the settings dialog.
    bool g_PrintDlg = false;
    // Read every stored path of System.mdb through the start-up's rebase rule
    // (CLS_SYSTEM::RebaseFileDir / RebaseFilePath, the Excel row excepted)
    // from `folders`: the second program, which never writes System.mdb at
    // its start, so works on the files of the installation it runs from even
    // when that was copied or moved since the main program's last start.
    bool rebaseStoredPaths = false;
};

// The one session object of the program. Use it from the main thread only.
Session &session();

// Empties the session object (for tests).
void resetSession();

} // namespace plenora
