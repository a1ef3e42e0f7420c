#include "second/core/A_Main.h"

#include "second/core/A_HandOver.h"
#include "second/core/A_Ini.h"
#include "second/core/QuorinError.h"
#include "second/core/QuorinKinds.h"
#include "second/core/QuorinSession.h"
#include "second/core/RepresentativeBag.h"
#include "second/core/CoreLog.h"

#include "shell/KeysAhead.h"
#include "shell/CLS_SYSTEM.h"
#include "shell/InterruptedUpdate.h"
#include "shell/LastAgBr.h"
#include "shell/Session.h"
#include "shell/SystemMdbProblem.h"

#include "platform/boundary/FailedOperation.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "platform/excel/WorkbookKeys.h"
#include "platform/settings/Settings.h"
#include "platform/text/Rounding.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/Seams.h"

#include <QEventLoop>
#include <QWidget>

namespace quorin {

namespace {

using platform::ui::MsgButtons;
using platform::ui::MsgIcon;

const QString kStartTitle = QStringLiteral("代表申込書作成エラー");
const QString kInitTitle = QStringLiteral("代表申込書エラー");
const QString kInitFailed = QStringLiteral("代表申込書の初期化に失敗しました。");

void stopBox(const QString &text, const QString &title)
{
    platform::ui::msgBox(text, MsgButtons::OK, MsgIcon::Critical, title);
}

// Half-width blanks only: a full-width blank is part of a name.
QString trimBlanks(const QString &text)
{
    qsizetype from = 0;
    qsizetype to = text.size();
    while (from < to && text[from] == QLatin1Char(' '))
        ++from;
    while (to > from && text[to - 1] == QLatin1Char(' '))
        --to;
    return text.mid(from, to - from);
}

QString agencyValue(const QVariant &field)
{
    const QString value = QLatin1Char(' ') + trimBlanks(field.toString());
    // An agency list row still holding the registration workbook's "入力" prompt names nobody.
    return value.contains(QStringLiteral("入力")) ? QString() : value;
}

const QString kAgencySql =
    QStringLiteral("SELECT Dairitenmei, Dairitentoriatsukaisha FROM T_DairitenJyoho WHERE ID = ?");

} // namespace

bool F_SetRootFolders(const QString &programFolder)
{
    QString p = programFolder;
    while (p.size() > 1 && p.endsWith(QLatin1Char('/')))
        p.chop(1);
    // Six characters are a separator and "OTHER": a shorter folder has no root above it.
    if (p.size() <= 6)
        return false;
    const QString root = p.left(p.size() - 6);
    // An update killed in its final moves is undone (or, once recorded,
    // finished) before anything of the installation is read, as at the main
    // program's start: this program reads the same files.
    plenora::recoverInterruptedUpdate(root);
    Session &s = session();
    s.g_SystemPath = root + QStringLiteral("/MDB/System");
    s.g_OtherPath = root + QStringLiteral("/OTHER");
    plenora::session().folders = plenora::InstallFolders::fromRoot(root);
    // The path rows as the main program would rebase them from this root: a
    // copied installation reads and writes its own files, never the
    // original's, and the start still writes nothing.
    plenora::session().rebaseStoredPaths = true;
    try {
        platform::settings::Settings::setCurrent(platform::settings::Settings::load(root));
    } catch (const std::exception &e) {
        return platform::boundary::failedOperation(lcQuorinCore, e, "the installation's settings are refused:");
    }
    // The database keys are derived beside the start: the agency list and the
    // handed-over design first; then the rounds of the workbook and sheet
    // passwords, so that no save waits for them.
    const platform::settings::Settings &settings = platform::settings::Settings::current();
    plenora::deriveDatabaseKeysAhead(
        root, {QStringLiteral("UserData"), QStringLiteral("TempMultiple"), QStringLiteral("WorkTable")},
        [workbook = settings.workbookPassword(), sheet = settings.sheetPassword()] {
            platform::excel::deriveWorkbookKeys(workbook, sheet);
        });
    return true;
}

bool F_GetLastAgbr()
{
    Session &s = session();
    s.g_AgencyName.clear();
    s.g_AgencyHandler.clear();
    QString path;
    if (!plenora::CLS_SYSTEM().ZOVFunc_GetFilePath(QStringLiteral("IniFile"), path) || !F_ExistFile(path))
        return false;
    // LastAgBr::read takes a key from the first nine characters and its value
    // from the eleventh, a later line winning; a line of a known key that is
    // cut before its value ends the reading there. A file that cannot be read
    // gives an empty number, which fails below.
    const QString agentNo = plenora::LastAgBr::read(path).AGENTNO;
    qint32 number = 0;
    try {
        number = platform::text::cLng(agentNo);
    } catch (const std::exception &e) {
        return platform::boundary::failedOperation(lcQuorinCore, e, "LASTAGBR.ini holds no whole agency number:");
    }
    F_GetAgencyInfo(number);
    return true;
}

void F_GetAgencyInfo(qint32 agencyNo)
{
    Session &s = session();
    s.g_AgencyName.clear();
    s.g_AgencyHandler.clear();
    if (agencyNo < -32768 || agencyNo > 32767)
        return;
    std::shared_ptr<platform::db::Database> db;
    if (!plenora::CLS_SYSTEM().setKeptDatabase(db, QStringLiteral("UserData"), QStringLiteral(" ")))
        return;
    try {
        const auto rows = db->openRecordset(kAgencySql, {static_cast<int>(agencyNo)});
        if (rows.eof())
            return;
        s.g_AgencyName = agencyValue(rows.field(QStringLiteral("Dairitenmei")));
        s.g_AgencyHandler = agencyValue(rows.field(QStringLiteral("Dairitentoriatsukaisha")));
    } catch (const std::exception &e) {
        platform::boundary::failedOperation(lcQuorinCore, e, "agency look-up failed:");
        s.g_AgencyName.clear();
        s.g_AgencyHandler.clear();
    }
}

bool F_InitEntries(RepresentativeWriter &writer, std::shared_ptr<RepresentativeBag> &bag)
{
    const auto &handOver = session().g_GetFromIni;
    const bool changed = handOver && handOver->keyChangeflag == QLatin1String("TRUE");
    try {
        if (changed ? writer.setInitInfo(bag) : writer.getIniFile(bag))
            return true;
        const QString detail =
            changed ? QStringLiteral("設計書INIファイル[APPMULTIPLE.ini]ファイルに誤りがあります。")
                    : QStringLiteral("申込書INIファイル[QUORINWORK.ini]が見つからないかまたは、誤りがあります。");
        stopBox(kInitFailed + QLatin1Char('\r') + detail, kInitTitle);
    } catch (const EntryRefused &e) {
        platform::boundary::failedOperation(lcQuorinCore, e, "the hand-over was refused:");
        stopBox(kInitFailed + QLatin1Char('\r') + e.message(), kInitTitle);
    } catch (const std::exception &e) {
        platform::boundary::failedOperation(lcQuorinCore, e, "initialising the entries raised:");
        stopBox(kInitFailed + QLatin1Char('\r'), kInitTitle);
    }
    return false;
}

void F_EmulateModal(QWidget &form, QWidget *owner)
{
    Session &s = session();
    s.g_ModalDone = false;
    if (owner)
        form.setParent(owner, form.windowFlags());
    form.show();
    // Waiting for the next event instead of sleeping between passes: the same
    // loop without waking the processor every millisecond.
    QEventLoop loop;
    while (!s.g_ModalDone)
        loop.processEvents(QEventLoop::WaitForMoreEvents);
}

void F_EndApp()
{
    Session &s = session();
    s.g_GetFromIni.reset();
    s.g_Bag.reset();
    s.g_ModalDone = true;
    platform::ui::seams().processExit().end(0);
}

int Main(const QStringList &arguments, const QString &programFolder)
{
    const auto lock = platform::ui::seams().singleInstance().tryAcquire(programFolder, QStringLiteral("Quorin"));
    if (!lock)
        return 0;

    const QString argumentText = arguments.join(QLatin1Char(' '));
    const QString notFromScreen = QStringLiteral("代表申込書の作成は設計書入力画面から行ってください。");
    Session &s = session();
    if (!argumentText.startsWith(QLatin1String("/kind"))) {
        stopBox(notFromScreen, kStartTitle);
    } else if (!F_SetRootFolders(programFolder)) {
        stopBox(notFromScreen, kStartTitle);
    } else if (!F_GetLastAgbr()) {
        // Another program holding System.mdb (after the database layer's
        // wait) is no missing file: the user is told to try again.
        if (plenora::CLS_SYSTEM::systemMdbWasBusy())
            stopBox(plenora::systemMdbBusyText(), QStringLiteral("DB接続エラー"));
        // Nor is a System.mdb that cannot be opened: it is named with its cause.
        else if (const QString why = plenora::systemMdbProblem(); !why.isEmpty())
            stopBox(QStringLiteral("データ接続に失敗しました。") + u'\n' + why, QStringLiteral("DB接続エラー"));
        else
            stopBox(QStringLiteral("設計書INIファイル[LASTAGBR.ini]が見つかりません。"), kStartTitle);
    } else if (!F_GetAppMultipleIni()) {
        stopBox(QStringLiteral("設計書INIファイル[APPMULTIPLE.ini]が見つからないかまたは、誤りがあります。"),
                kStartTitle);
    } else {
        s.g_Kind = trimBlanks(argumentText.mid(5));
        const QuorinKinds::Entry *entry = QuorinKinds::find(s.g_Kind);
        if (!QuorinKinds::isKind(s.g_Kind)) {
            stopBox(QStringLiteral("申し訳ございませんが、お使いのバージョンでは、\n"
                                   "該当する代表申込書作成は対応致しておりません。"),
                    QStringLiteral("未対応代表申込書"));
        } else if (!entry || !entry->writer || !entry->screen) {
            stopBox(QStringLiteral("代表申込書作成画面はまだ利用できません。"), kStartTitle);
        } else {
            std::unique_ptr<RepresentativeWriter> writer = entry->writer();
            std::shared_ptr<RepresentativeBag> bag = s.g_Bag;
            const bool ready = F_InitEntries(*writer, bag);
            s.g_Bag = bag;
            if (ready) {
                std::unique_ptr<ProductScreen> screen = entry->screen();
                screen->showModal();
            }
        }
    }
    F_EndApp();
    return 0;
}

} // namespace quorin
