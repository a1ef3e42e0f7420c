#pragma once

#include <QString>
#include <QStringList>

#include <memory>

class QWidget;

// The start of the second program: from the argument "/kind" and a kind code
// to the kind's product screen, through the branch data, the agency, the
// hand-over file and the kind's writer, which restores or initialises the
// entries. Every failure of the start shows one stop box and ends the
// program; the start only reads files (but for the recovery of an update
// that a kill stopped, F_SetRootFolders).
namespace quorin {

class RepresentativeWriter;
class RepresentativeBag;

// The program: `arguments` are the command-line arguments without the
// program's path (joined by one blank into the argument text),
// `programFolder` the program's own folder. A second start of the same
// installation returns 0 at once. Otherwise runs the checks in this order,
// each failure showing its box:
//   1. the argument text begins with "/kind" exactly;
//   2. the folder has more than six characters (F_SetRootFolders);
//   3. LASTAGBR.ini holds a whole agency number (F_GetLastAgbr);
//   4. APPMULTIPLE.ini is there with a valid TCOUNT (F_GetAppMultipleIni);
//   5. the code after "/kind", blanks trimmed, is a kind (exact case);
//   6. the kind's writer makes the data bag (F_InitEntries);
// then shows the kind's screen, which ends the process from its close. A
// kind whose writer or screen is not registered ends with "代表申込書作成画面は
// まだ利用できません。". Ends through F_EndApp; the result is the exit code 0.
int Main(const QStringList &arguments, const QString &programFolder);

// The root is `programFolder` less its last six characters (the program lies
// in root/OTHER): finishes or undoes what an update killed in its final moves
// left there (plenora::recoverInterruptedUpdate), sets g_SystemPath, g_OtherPath, the shell's installation
// folders (CLS_SYSTEM then reads root/MDB/System/System.mdb, and takes every
// stored path through the main program's rebase rule from this root, so that
// a copied or moved installation uses its own files without System.mdb being
// written), loads the installation's settings and starts deriving its
// database keys on background threads (plenora::deriveDatabaseKeysAhead),
// then the workbook and sheet passwords' rounds (deriveWorkbookKeys).
// False for a folder of six characters or fewer, or a settings file that is
// refused.
bool F_SetRootFolders(const QString &programFolder);

// The agency number of LASTAGBR.ini (file category IniFile), then
// F_GetAgencyInfo. False when the path does not resolve, the file is missing
// or unreadable, or its AGENTNO is no whole 32-bit number.
bool F_GetLastAgbr();

// g_AgencyName and g_AgencyHandler from the agency list (UserData.mdb): " " +
// the trimmed name or handling person of the row whose ID is `agencyNo`; a
// value holding "入力" becomes empty, and so do both when there is no row, the
// number is beyond 16 bits or the database does not open.
void F_GetAgencyInfo(qint32 agencyNo);

// Restores the entries (getIniFile) or, when the hand-over's CHANGEFLAG is
// "TRUE", builds them anew (setInitInfo); `bag` then holds the writer's bag.
// False after the initialisation error box.
bool F_InitEntries(RepresentativeWriter &writer, std::shared_ptr<RepresentativeBag> &bag);

// Shows `form` without modality (owned by `owner` when given) and processes
// events until g_ModalDone: the program's main loop while its product screen
// is open. F_EndApp ends it.
void F_EmulateModal(QWidget &form, QWidget *owner);

// Releases the hand-over values and the data bag and ends the process at
// once (exit code 0) through the process-exit seam.
void F_EndApp();

} // namespace quorin
