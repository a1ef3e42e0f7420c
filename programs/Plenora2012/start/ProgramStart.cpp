#include "programs/Plenora2012/start/ProgramStart.h"

#include "shell/KeysAhead.h"
#include "shell/MenuPicture.h"
#include "shell/Session.h"
#include "shell/StartupSettings.h"
#include "shell/SystemResolver.h"
#include "shell/frmMain.h"

#include "plan/design/DesignListText.h"
#include "plan/design/DesignStore.h"
#include "plan/screen/CoverageScreenDoor.h"
#include "plan/screen/frmHosyou_DBAccess.h"
#include "reports/selection/frmHosyou_PrintCtrl.h"
#include "applications/DI/frmMousikomi_DI.h"
#include "applications/wlm12/frmMousikomi_WLM12.h"
#include "applications/suw/frmMousikomi_SUW.h"
#include "applications/lttp/frmMousikomi_LTTP.h"
#include "applications/09a/frmMousikomi_IRyouA1.h"
#include "applications/09b/frmMousikomi_IRyouB.h"
#include "applications/0cv/frmMousikomi_0CV.h"
#include "applications/sulttp/frmMousikomi_SULTTP.h"
#include "applications/cis/frmMousikomi_CIS.h"
#include "applications/gan/frmMousikomi_Gan.h"
#include "applications/itp/frmMousikomi_ITP.h"
#include "applications/frame/ApplicationRegistration.h"

#include "platform/db/KeptKeys.h"
#include "platform/excel/PrintFolder.h"
#include "platform/excel/SpreadsheetService.h"
#include "platform/excel/WorkbookKeys.h"
#include "platform/settings/Settings.h"
#include "platform/ui/AfterFirstPaint.h"
#include "platform/ui/Forms.h"
#include "platform/ui/PaintAhead.h"
#include "platform/ui/Translations.h"

#include <QStringList>
#include <QTimer>

#include <memory>

namespace plenora {

namespace {

// How long after the menu's controls are painted the print folders of a
// killed run are looked for.
constexpr int StalePrintFoldersAfterMs = 1000;

} // namespace

platform::excel::KeptWork keptWorkbookWork(const QString &folder)
{
    if (folder.isEmpty())
        return {};
    auto file = std::make_shared<platform::db::KeptKeys>(folder, platform::db::KeptKeys::WorkbookFileName,
                                                         platform::excel::keptWorkLength);
    return {[file](const QByteArray &name) { return file->find(name); },
            [file](const QByteArray &name, const QByteArray &hexValue) { file->keep(name, hexValue); }};
}

void deriveKeysAhead(const QString &root)
{
    // The menu's own databases first, the rest while the user looks at the
    // menu; then, once the menu is painted too, the rounds of the workbook and
    // sheet passwords, so that no save waits for them and they take no
    // processor from the menu's first paint (a save that came first would
    // derive its password itself, once): on one thread, so that the screens
    // a user opens right after the menu keep a processor of their own.
    const platform::settings::Settings &settings = platform::settings::Settings::current();
    plenora::deriveDatabaseKeysAhead(
        root, {QStringLiteral("Hukusu"), QStringLiteral("UserData")},
        [workbook = settings.workbookPassword(), sheet = settings.sheetPassword(),
         kept = keptWorkbookWork(platform::db::KeptKeys::userFolder())] {
            platform::excel::deriveWorkbookKeys(workbook, sheet, platform::excel::RoundsOn::OneThread, kept);
        },
        plenora::ThenAfter::KeysAndFirstPaint);
}

void removeStalePrintFoldersAfterFirstPaint()
{
    // A print's own folder is always a new one: the old ones may go at any
    // time before the program ends.
    platform::ui::afterFirstPaint(
        [] { QTimer::singleShot(StalePrintFoldersAfterMs, [] { platform::excel::removeStalePrintFolders(); }); });
}

bool startMainProgram(QCoreApplication &app, const QString &root)
{
    // The image-format plugins the menu's first paint would load, loaded
    // beside the start and the menu's making.
    platform::ui::loadImageFormatsAhead();
    // The menu shows at once from the picture its last start painted (kept
    // for the user alone, beside the kept keys) while the rest of the start
    // and the menu's making run behind it; a box of the start withdraws it.
    plenora::MenuPicture::keepIn(platform::db::KeptKeys::userFolder());
    platform::ui::Forms::instance<plenora::frmMain>().showKeptPicture(root);
    // Qt's standard dialogs and texts in Japanese, like the rest of the system.
    platform::ui::installQtTranslations(app);
    // What a print of an earlier, killed run left behind.
    removeStalePrintFoldersAfterFirstPaint();
    // The installation's secrets (database and workbook passwords, the COM-mode
    // code) hold for everything that follows; a secrets file that is not
    // private, or malformed, stops the start with its message.
    if (!plenora::loadStartupSettings(root))
        return false;
    deriveKeysAhead(root);
    // System.mdb, whose path rows the menu reads first, opened beside the
    // menu's making.
    plenora::SystemResolver::openSystemMdbAhead(plenora::InstallFolders::fromRoot(root));
    // The spreadsheet service that renders the prints starts a second after
    // the menu is up, so that LibreOffice's start never shares the processors
    // with the user's first screens; it is ready long before a user reaches a
    // print (a print that comes first starts it at once).
    platform::excel::SpreadsheetService::startAfter(1000);
    // The saved designs of this computer's user are read on a thread of
    // their own as soon as the menu is painted (the store is a file no menu
    // or coverage screen opens), so that the storage dialog lists them at
    // once: a cold listing of many designs takes longer to read than a user
    // may take from the menu to the dialog.
    // The listing of the last run is kept for the next, for the user alone,
    // beside the kept database keys.
    plenora::DesignStore::keepListingsIn(platform::db::KeptKeys::userFolder());
    plenora::DesignStore::listAheadAfterFirstPaint(plenora::design_text::F_GetUserId());
    // The menu's button "保障内容入力画面" opens the coverage screen.
    plenora::registerCoverageScreen();
    // Its "設計書印刷" opens the report selection.
    plenora::registerReportSelection();
    // Its "データ保存" and "データ読込" open the design storage.
    plenora::registerDesignStorage();
    // The coverage screen's "申込書作成" opens the application form of the design's main product.
    registerApplicationForms();
    // Every application form of the product catalogue has its door, slot,
    // hand-back and writer; a form left unregistered stops the start with its
    // message, as a bad settings file does.
    return plenora::checkApplicationRegistrations();
}

void registerApplicationForms()
{
    plenora::registerDI();
    plenora::registerWLM12();
    plenora::registerSUW();
    plenora::registerLTTP();
    plenora::registerIRyouA1();
    plenora::registerIRyouB();
    plenora::register0CV();
    plenora::registerSULTTP();
    plenora::registerCIS();
    plenora::registerGan();
    // ITP's form is dormant: no door opens it, but the print control writes the
    // product and the handling report hands its report back to the form.
    plenora::registerITP();
}

} // namespace plenora
