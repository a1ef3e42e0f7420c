/*
 * Runs the application's main menu: it builds the form from a table, fills it from databases found
 * through System.mdb and from the saved branch and agency values, and starts the design screens
 * and spreadsheet workbooks. Form_Load must run Initialize first, because later look-ups depend on
 * the session folders set there. The saved values then go into the boxes, and the channel among
 * them decides which parts of the form are usable. The boxes themselves hold the state:
 * F_SetInifileData reads them back and saves them before most handlers leave the menu. Handlers
 * that leave it do so through endProcess, which also tells EmulateModal not to wait.
 */
#include "shell/frmMain.h"

#include "shell/Boundary.h"
#include "shell/CLS_SYSTEM.h"
#include "shell/CoverageScreen.h"
#include "shell/A_CommonFunction.h"
#include "shell/LastAgBr.h"
#include "shell/MenuPicture.h"
#include "shell/Session.h"
#include "shell/SpreadsheetLocator.h"
#include "shell/SystemMdbProblem.h"
#include "shell/WorkbookLaunch.h"
#include "shell/frmSetup.h"

#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "platform/ini/Profile.h"
#include "platform/settings/Settings.h"
#include "platform/text/StringRules.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/FieldColors.h"
#include "platform/ui/LegacyFonts.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/ProcessExit.h"
#include "platform/ui/ProcessLauncher.h"
#include "platform/ui/Seams.h"
#include "platform/ui/SystemIdentity.h"
#include "platform/ui/TextBox.h"
#include "platform/ui/VbColor.h"

#include <QCoreApplication>
#include <QDir>
#include <QEventLoop>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

#include <iterator>
#include <optional>
#include <utility>

namespace plenora {

using namespace platform::ui;

namespace {

// Form_Load joins the two with a slash, so the label in the lower left corner reads
// MKT3001/Ver3.00.00.
const QString VersionLabel = QStringLiteral("MKT3001");
const QString Version = QStringLiteral("Ver3.00.00");
// This prompt must stay the first entry of the multi-person list: cbHukusuSekei_Click recognises
// it by index 0, not by its text.
const QString FirstHukusuEntry = QStringLiteral("保険種類を選択してください");

// Turns the bool and out argument of the look-up into one value. No value means that the look-up
// failed; a path that is returned has not been checked, so callers test for the file themselves
// where it matters.
std::optional<QString> filePath(const QString &category)
{
    QString path;
    if (!CLS_SYSTEM().ZOVFunc_GetFilePath(category, path))
        return std::nullopt;
    return path;
}

} // namespace

// The fourth column names the parent frame, and each frame's row stands before the rows of the
// controls in it. Rectangles are relative to that parent: txt_SosashaID lies at 1275, 360 inside
// Frame1, which itself lies at 300, 780 on the form. The tab order runs from 0 at the user ID to
// 14 at the exit button, and -1 marks controls given no place in it. The table is static, so the
// returned span stays valid after the call.
std::span<const ControlSpec> frmMain::controlTable()
{
    using C = Controls;
    using K = ControlKind;
    using S = ControlState;
    // The input method is off in the boxes for user ID, password and branch telephone number, and
    // starts in Hiragana for the branch name and address, which are typed in Japanese.
    constexpr ImeMode Off = ImeMode::Off;
    constexpr ImeMode Hiragana = ImeMode::Hiragana;
    // clang-format off
    static const ControlSpec table[] = {
        {K::Label, u"Label7", slot<&C::Label7>, {}, u"ゾヴ生命設計書ツール ", {300, 150, 4950, 510}},
        {K::Label, u"lblPlenora2008", slot<&C::lblPlenora2008>, {}, u" (Plenora 2012)", {5100, 270, 3450, 390}, 0, {},
         {}, -1, false, Qt::AlignRight | Qt::AlignVCenter},
        {K::Button, u"imgSetup", slot<&C::imgSetup>, {}, u"⚙", {8910, 150, 510, 510}, 0, {}, {}, -1, true, {},
         u"Plenora2012 セットアップ"},

        {K::Frame, u"Frame1", slot<&C::Frame1>, {}, u" 操作者設定 ", {300, 780, 9000, 930}},
        {K::Label, u"lbl_SosashaID", slot<&C::lbl_SosashaID>, u"Frame1", u"ユーザーID", {180, 390, 1050, 330}},
        {K::TextBox, u"txt_SosashaID", slot<&C::txt_SosashaID>, u"Frame1", {}, {1275, 360, 1950, 360}, 0, Off, {}, 0},
        {K::Label, u"lbl_SosashaPassword", slot<&C::lbl_SosashaPassword>, u"Frame1", u"パスワード",
         {3480, 390, 1050, 330}},
        {K::TextBox, u"txt_SosashaPassword", slot<&C::txt_SosashaPassword>, u"Frame1", {}, {4530, 360, 1950, 360}, 0,
         Off, {}, 1},
        {K::Label, u"lbl_ComMode", slot<&C::lbl_ComMode>, u"Frame1", u"COMモード：OFF", {6750, 390, 2100, 330}},

        {K::Frame, u"fraTool(0)", slot<&C::fraTool>, {}, u" 単数設計 ", {300, 1830, 4350, 1560}},
        {K::Button, u"btnHosyou", slot<&C::btnHosyou>, u"fraTool(0)", u"保障内容入力画面", {225, 360, 3900, 540}, 0, {},
         {}, 2, true},
        {K::Button, u"btnUnitlink", slot<&C::btnUnitlink>, u"fraTool(0)", u"投資性商品", {225, 990, 3900, 420}, 0, {},
         {}, 3, true},
        {K::Button, u"cmd_Tool(0)", slot<&C::cmd_Tool>, u"fraTool(0)", {}, {225, 990, 3900, 420}, 0, {}, S::Hidden},

        {K::Frame, u"fraTool_Multi", slot<&C::fraTool_Multi>, {}, u" 複数人 設計 ", {4950, 1830, 4350, 1560}},
        {K::Label, u"Label1", slot<&C::Label1>, u"fraTool_Multi", u"設計種類", {180, 420, 900, 330}},
        {K::ComboBox, u"cbHukusuSekei", slot<&C::cbHukusuSekei>, u"fraTool_Multi", {}, {1125, 390, 3000, 360}, 0, {},
         {}, 4},
        {K::Button, u"btnHukusunin", slot<&C::btnHukusunin>, u"fraTool_Multi", u"複数人設計入力画面",
         {225, 900, 3900, 510}, 0, {}, {}, 5, true},

        {K::Frame, u"fraBr", slot<&C::fraBr>, {}, u" 取扱営業店 ", {300, 3510, 9000, 1680}},
        {K::Label, u"lbl_BrName", slot<&C::lbl_BrName>, u"fraBr", u"営業店名", {180, 390, 1050, 330}},
        {K::TextBox, u"txt_BrName", slot<&C::txt_BrName>, u"fraBr", {}, {1275, 360, 7500, 360}, 64, Hiragana, {}, 6},
        {K::Label, u"lbl_BrAddress", slot<&C::lbl_BrAddress>, u"fraBr", u"住所", {180, 810, 1050, 330}},
        {K::TextBox, u"txt_BrAddress", slot<&C::txt_BrAddress>, u"fraBr", {}, {1275, 780, 7500, 360}, 64, Hiragana, {},
         7},
        {K::Label, u"lbl_BrTel", slot<&C::lbl_BrTel>, u"fraBr", u"TEL", {180, 1230, 1050, 330}},
        {K::TextBox, u"txt_BrTel", slot<&C::txt_BrTel>, u"fraBr", {}, {1275, 1200, 2400, 360}, 13, Off, {}, 8},

        {K::Frame, u"fraAg", slot<&C::fraAg>, {}, u" 募集代理店 ", {300, 5310, 9000, 2400}},
        {K::Label, u"lbl_AgName", slot<&C::lbl_AgName>, u"fraAg", u"代理店名", {180, 390, 1050, 330}},
        {K::ComboBox, u"cmb_AgName", slot<&C::cmb_AgName>, u"fraAg", {}, {1275, 360, 7500, 360}, 0, {}, {}, 9},
        {K::Label, u"lbl_AgAddress", slot<&C::lbl_AgAddress>, u"fraAg", u"住所", {180, 810, 1050, 330}},
        {K::TextBox, u"txt_AgAddress", slot<&C::txt_AgAddress>, u"fraAg", {}, {1275, 780, 7500, 360}, 64, {},
         S::Disabled, 10},
        {K::Label, u"lbl_AgTel", slot<&C::lbl_AgTel>, u"fraAg", u"TEL", {180, 1230, 1050, 330}},
        {K::TextBox, u"txt_AgTel", slot<&C::txt_AgTel>, u"fraAg", {}, {1275, 1200, 2400, 360}, 13, {}, S::Disabled, 11},
        {K::Label, u"lbl_AgToriatsukaisha", slot<&C::lbl_AgToriatsukaisha>, u"fraAg", u"取扱者", {180, 1650, 1050, 330}},
        {K::TextBox, u"txt_AgToriatsukaisha", slot<&C::txt_AgToriatsukaisha>, u"fraAg", {}, {1275, 1620, 3600, 360}, 32,
         {}, S::Disabled, 12},
        {K::Button, u"cmd_ChangeAg", slot<&C::cmd_ChangeAg>, u"fraAg", u"新規登録・変更・削除", {5925, 1200, 2850, 780},
         0, {}, {}, 13, true},
        {K::Label, u"lbl_AgGuard1", slot<&C::lbl_AgGuard1>, u"fraAg", u"※", {180, 2040, 210, 300}},
        {K::Label, u"lbl_AgGuard2", slot<&C::lbl_AgGuard2>, u"fraAg",
         u"代理店情報を登録・変更する場合は、新規登録・変更・削除ボタンをクリックしてください", {390, 2040, 8550, 300}},

        {K::Button, u"cmd_Kestrano", slot<&C::cmd_Kestrano>, {}, u"Kestranoを起動する", {4950, 7800, 2400, 480}, 0, {},
         S::Hidden, -1, true},
        {K::Button, u"cmd_Shuryo", slot<&C::cmd_Shuryo>, {}, u"終了する", {7500, 7800, 1800, 480}, 0, {}, {}, 14, true},
        {K::Label, u"lbl_Version", slot<&C::lbl_Version>, {}, {}, {300, 7800, 3000, 240}},
        {K::Label, u"lbl_Chanel", slot<&C::lbl_Chanel>, {}, {}, {300, 8070, 3000, 240}},
        {K::Label, u"lbl_GetSystemInfo", slot<&C::lbl_GetSystemInfo>, {}, u"システム情報の取得", {3450, 7800, 1800, 240}},
        {K::Label, u"Label3", {}, {}, {}, {3450, 8070, 1500, 240}},
    };
    // clang-format on
    return table;
}

void frmMain::createControls()
{
    // The form's face before its controls: each is made in it, and none is
    // laid out in another face first.
    setFont(platform::ui::formFont(9.75));
    // Fills the pointers in ui; every line below uses them, so nothing that touches a control may
    // move above this call.
    buildForm(*this, {u"frmMain", u" ゾヴ生命設計書(Plenora2012) メインメニュー画面", 9600, 8400}, controlTable(), ui);
    setBackColor(this, vbColor(u"&H00FFC0C0&"));

    ui.Label7->setFont(platform::ui::formFont(18, true));
    ui.lblPlenora2008->setFont(platform::ui::formFont(12, true));
    ui.imgSetup->setFlat(true);
    ui.imgSetup->setFont(platform::ui::formFont(16));
    ui.txt_SosashaPassword->setEchoMode(QLineEdit::Password);
    const VbColor grey = vbColor(u"&H00808080&");
    setForeColor(ui.lbl_Version, grey);
    setForeColor(ui.lbl_Chanel, grey);
    // The label's own font is copied and only the underline changed, so face and size stay those
    // the form gave it.
    QFont underlined = ui.lbl_GetSystemInfo->font();
    underlined.setUnderline(true);
    ui.lbl_GetSystemInfo->setFont(underlined);
    setForeColor(ui.lbl_GetSystemInfo, grey);

    for (TextBox *box : {ui.txt_SosashaID, ui.txt_SosashaPassword, ui.txt_BrName, ui.txt_BrAddress, ui.txt_BrTel,
                         ui.txt_AgToriatsukaisha})
        selectAllOnFocus(box);

    // QLineEdit sends textChanged for text set by code as well as for typing. The COM mode label
    // therefore follows when setUpChannel puts the access code into the box or setOperatorFromUser
    // clears it.
    connect(ui.txt_SosashaPassword, &QLineEdit::textChanged, this, [this] { txt_SosashaPassword_Change(); });
    connect(ui.cmb_AgName, &ComboBox::Click, this, [this] { cmb_AgName_Click(); });
    connect(ui.cbHukusuSekei, &ComboBox::Click, this, [this] { cbHukusuSekei_Click(); });
    onValidate(ui.txt_BrTel, [this](bool &cancel) {
        // A refused number is emptied and keeps the focus, without a message.
        if (!F_ChkTelInput(ui.txt_BrTel->text())) {
            ui.txt_BrTel->clear();
            cancel = true;
        }
    });
    connect(ui.btnHosyou, &QPushButton::clicked, this, [this] { btnHosyou_Click(); });
    connect(ui.btnHukusunin, &QPushButton::clicked, this, [this] { btnHukusunin_Click(); });
    connect(ui.btnUnitlink, &QPushButton::clicked, this, [this] { btnUnitlink_Click(); });
    connect(ui.cmd_ChangeAg, &QPushButton::clicked, this, [this] { cmd_ChangeAg_Click(); });
    connect(ui.cmd_Tool(0), &QPushButton::clicked, this, [this] { cmd_Tool_Click(0); });
    connect(ui.cmd_Kestrano, &QPushButton::clicked, this, [this] { cmd_Kestrano_Click(); });
    connect(ui.imgSetup, &QPushButton::clicked, this, [this] { imgSetup_Click(); });
    connect(ui.cmd_Shuryo, &QPushButton::clicked, this, [this] { F_EndAction(); });
}

// The order matters. The boxes and the channel label are filled before setUpChannel runs, because
// that call may replace the saved user ID with the system's user name, and because its failure
// path saves the boxes before ending the program.
void frmMain::Form_Load()
{
    const bool connected = Initialize();
    // The multi-person list's and the agency list's databases are opened off
    // this thread while the spreadsheet's place and the options are read.
    if (connected)
        CLS_SYSTEM().openKeptDatabasesAhead({QStringLiteral("Hukusu"), QStringLiteral("UserData")});
    ui.lbl_Version->setText(VersionLabel + u'/' + Version);
    // A System.mdb that cannot be opened was told once, with its cause: the
    // spreadsheet program's place and the print option, which only it names,
    // are then not reported missing as well (the print dialog stays off).
    if (connected || systemMdbProblem().isEmpty()) {
        InitExcelPath();
        InitOption();
    } else {
        session().g_PrintDlg = false;
    }
    F_SetHukusuSekei();

    // Entries without a saved value stay empty strings. Index 4, the saved agency number, has no
    // box of its own and goes only to setUpChannel, which uses it to preselect the agency.
    std::array<QString, 7> values;
    F_GetInifileData(values);
    ui.txt_BrName->setText(values[1]);
    ui.txt_BrAddress->setText(values[2]);
    ui.txt_BrTel->setText(values[3]);
    ui.txt_SosashaID->setText(values[5]);
    // This label is more than display: F_SetInifileData takes the channel from its text, so a
    // changed label text would be saved as the channel.
    ui.lbl_Chanel->setText(values[6]);
    setUpChannel(values[6], values[4]);
}

// A program folder set on the form wins over the folder of the running executable. The look-ups
// and the kept menu picture both start from this root.
QString frmMain::programRoot() const
{
    return m_programFolder.isEmpty() ? QCoreApplication::applicationDirPath() : m_programFolder;
}

// The folders must be in the session before the path rows are handled, since System.mdb is itself
// found through the session's system folder. The result tells Form_Load whether System.mdb could
// be used.
bool frmMain::Initialize()
{
    session().folders = InstallFolders::fromRoot(programRoot());
    return CLS_SYSTEM().ZOVFunc_SetFilePath();
}

// Fixes the operator to the user name reported by the system and locks both boxes. Emptying the
// password also sets the COM mode label again through the textChanged connection.
void frmMain::setOperatorFromUser()
{
    ui.txt_SosashaPassword->clear();
    ui.txt_SosashaPassword->setEnabled(false);
    ui.txt_SosashaID->setText(seams().systemIdentity().userName());
    ui.txt_SosashaID->setEnabled(false);
}

// There are three cases. LA and CCI work without the agency list; CS and AG choose an agency from
// it and may type an operator unless the ZovUser file exists; any other channel, an empty one
// included, only gets the fixed operator, and its agency list is not filled.
void frmMain::setUpChannel(const QString &chanel, const QString &agentNo)
{
    if (chanel == u"LA" || chanel == u"CCI") {
        ui.lblPlenora2008->setVisible(false);
        // The casts give labels, combo box and text boxes one common type, which the braced list
        // needs for its element type to be deduced.
        for (QWidget *w : {static_cast<QWidget *>(ui.lbl_SosashaID), static_cast<QWidget *>(ui.lbl_SosashaPassword),
                           static_cast<QWidget *>(ui.lbl_ComMode), static_cast<QWidget *>(ui.lbl_AgName),
                           static_cast<QWidget *>(ui.lbl_AgAddress), static_cast<QWidget *>(ui.lbl_AgTel),
                           static_cast<QWidget *>(ui.cmb_AgName), static_cast<QWidget *>(ui.txt_AgAddress),
                           static_cast<QWidget *>(ui.txt_AgTel)})
            w->setEnabled(false);
        ui.fraAg->setTitle(QStringLiteral("代理店・取扱者情報"));
        ui.lbl_AgGuard1->setVisible(false);
        ui.lbl_AgGuard2->setVisible(false);
        ui.cmd_ChangeAg->setVisible(false);
        // Without the agency list the handling agent is typed in here.
        ui.txt_AgToriatsukaisha->setEnabled(true);
        setOperatorFromUser();
        return;
    }
    if (chanel == u"CS" || chanel == u"AG") {
        // False covers a database that could not be opened, a failed read and a table without
        // agencies. In each of these cases the ZovUser test is skipped and the operator boxes stay
        // as they were.
        if (!fillAgencyList(agentNo))
            return;
        const auto zovUser = filePath(QStringLiteral("ZovUser"));
        // The company's own machines carry the ZovUser file: COM mode on, operator fixed.
        if (zovUser && QFileInfo(*zovUser).isFile()) {
            // Setting the access code here has the same effect as typing it: the label turns to ON
            // through textChanged, and comMode and F_SetInifileData find the code in the box.
            ui.txt_SosashaPassword->setText(platform::settings::Settings::current().comModeAccessCode());
            ui.txt_SosashaPassword->setEnabled(false);
            ui.txt_SosashaID->setText(seams().systemIdentity().userName());
            ui.txt_SosashaID->setEnabled(false);
        }
        return;
    }
    setOperatorFromUser();
}

// Lists the agencies in ID order and selects the one saved last. True only when at least one
// agency was read; whether the saved one was among them does not affect the result.
bool frmMain::fillAgencyList(const QString &agentNo)
{
    std::shared_ptr<platform::db::Database> db;
    if (!CLS_SYSTEM().setKeptDatabase(db, QStringLiteral("UserData"), QString())) {
        msgBox(QStringLiteral("ユーザー情報テーブルが見つかりません。\nアプリケーションを終了します。"), MsgButtons::OK,
               MsgIcon::Critical, QStringLiteral("アプリケーションエラー"));
        // The box said the program ends: it does, after writing the branch data
        // back, without asking again (a Cancel would leave a menu without agencies).
        F_SetInifileData();
        endProcess();
        return false;
    }
    bool ok = false;
    // The flag keeps text that is no number, which toInt turns into 0, from selecting an agency
    // with ID 0. With IDs 3, 7 and 9 read into an empty list and a saved number of 7, current
    // becomes 1; a number not in the list leaves it at -1 and nothing is selected.
    const int wanted = platform::text::Trim(agentNo).toInt(&ok);
    int current = -1;
    bool any = false;
    try {
        auto rows = db->openRecordset(
            QStringLiteral("SELECT ID, Dairitentoriatsukaisha, Dairitenmei FROM T_DairitenJyoho ORDER BY ID"));
        for (; !rows.eof(); rows.moveNext()) {
            any = true;
            const int id = rows.field(0).toInt();
            ui.cmb_AgName->addItem(LastAgBr::agencyEntry(id, rows.field(1).toString(), rows.field(2).toString()));
            if (!agentNo.isEmpty() && ok && wanted == id)
                current = ui.cmb_AgName->count() - 1;
        }
    } catch (const std::exception &error) {
        return failedOperation(lcBoundary, error, "frmMain::fillAgencyList failed:");
    }
    // Gives up only this function's share of the connection; the pool keeps it open for the next
    // look-up.
    db.reset();
    if (current >= 0)
        ui.cmb_AgName->setListIndex(current);
    return any;
}

// Copies the six values that were read to indexes 1 to 6, in the order of the pointer list: branch
// name, address, telephone, agency number, operator, channel. Index 0 is never written. An empty
// value is skipped, so what the caller had in that place stays.
void frmMain::F_GetInifileData(std::array<QString, 7> &values) const
{
    const LastAgBrValues read = LastAgBr::readInstalled();
    const QString *fields[] = {&read.BRNAME, &read.BRADDRESS, &read.BRTEL, &read.AGENTNO, &read.SOSASHA, &read.CHANEL};
    for (int i = 0; i < 6; ++i) {
        if (!fields[i]->isEmpty())
            values[static_cast<size_t>(i + 1)] = *fields[i];
    }
}

// Saves what the form shows at this moment. Without a loaded form there are no boxes to read, and
// the call returns without writing, so the saved values are not replaced by empty ones.
void frmMain::F_SetInifileData() const
{
    if (!isLoaded() || ui.txt_BrName == nullptr)
        return;
    LastAgBrInput in;
    in.brName = ui.txt_BrName->text();
    in.brAddress = ui.txt_BrAddress->text();
    in.brTel = ui.txt_BrTel->text();
    // Without a selected agency an empty entry is passed, whatever text the combo box may show.
    in.agNameEntry = ui.cmb_AgName->currentIndex() >= 0 ? ui.cmb_AgName->currentText() : QString();
    in.sosashaId = ui.txt_SosashaID->text();
    in.agToriatsukaisha = ui.txt_AgToriatsukaisha->text();
    // The password text is not handed on; only whether it matches the access code is.
    in.comMode = platform::settings::Settings::current().isComModeAccessCode(
        platform::text::Trim(ui.txt_SosashaPassword->text()));
    in.chanel = ui.lbl_Chanel->text();
    LastAgBr::writeInstalled(in);
}

// The boxes are emptied before the look-up, so a failure or a missing row cannot leave the
// previous agency's address beside the new name.
void frmMain::F_SetAgData(int agencyId)
{
    ui.txt_AgAddress->clear();
    ui.txt_AgTel->clear();
    ui.txt_AgToriatsukaisha->clear();
    std::shared_ptr<platform::db::Database> db;
    if (!CLS_SYSTEM().setKeptDatabase(db, QStringLiteral("UserData"), QString()))
        return;
    try {
        auto rows =
            db->openRecordset(QStringLiteral("SELECT Dairitenjyusho, Dairitendenwabango, Dairitentoriatsukaisha "
                                             "FROM T_DairitenJyoho WHERE ID = ?"),
                              {agencyId});
        if (!rows.eof()) {
            // Each value is trimmed and then given one leading space. The space is part of the
            // box's text, so handlingAgentText and F_SetInifileData pass it on with the agent's
            // name.
            ui.txt_AgAddress->setText(u' ' + platform::text::Trim(rows.field(0).toString()));
            ui.txt_AgTel->setText(u' ' + platform::text::Trim(rows.field(1).toString()));
            ui.txt_AgToriatsukaisha->setText(u' ' + platform::text::Trim(rows.field(2).toString()));
        }
    } catch (const std::exception &error) {
        failedOperation(lcBoundary, error, "frmMain::F_SetAgData failed:");
        // The boxes stay empty, as for an agency that is gone.
    }
}

void frmMain::cmb_AgName_Click()
{
    const auto id = LastAgBr::agencyIdOfEntry(ui.cmb_AgName->currentText());
    // An entry from which no ID can be read is looked up as -1. The boxes are cleared all the same
    // and stay empty unless a row carries that ID.
    F_SetAgData(id.value_or(-1));
}

void frmMain::txt_SosashaPassword_Change()
{
    const bool on = platform::settings::Settings::current().isComModeAccessCode(
        platform::text::Trim(ui.txt_SosashaPassword->text()));
    ui.lbl_ComMode->setText(on ? QStringLiteral("COMモード：ON") : QStringLiteral("COMモード：OFF"));
}

// Like the two getters below, this may be asked while the form is not loaded and then gives a
// neutral answer, here false, instead of reaching for controls that do not exist.
bool frmMain::comMode() const
{
    return isLoaded() && ui.txt_SosashaPassword != nullptr
           && platform::settings::Settings::current().isComModeAccessCode(
               platform::text::Trim(ui.txt_SosashaPassword->text()));
}

QString frmMain::agencyEntryText() const
{
    return (isLoaded() && ui.cmb_AgName != nullptr && ui.cmb_AgName->currentIndex() >= 0) ? ui.cmb_AgName->currentText()
                                                                                          : QString();
}

QString frmMain::handlingAgentText() const
{
    return (isLoaded() && ui.txt_AgToriatsukaisha != nullptr) ? ui.txt_AgToriatsukaisha->text() : QString();
}

// The flag is set before the exit is requested. If the exit seam returns to its caller,
// EmulateModal still sees that the menu is closing and does not start to wait.
void frmMain::endProcess()
{
    m_closing = true;
    seams().processExit().end(0);
}

// The result is false both when the user cancels and after the end was requested, so a caller
// cannot tell the two apart by it.
bool frmMain::F_EndAction()
{
    if (msgBox(QStringLiteral("ツールを終了します。\nよろしいですか？"), MsgButtons::OKCancel, MsgIcon::Question,
               QStringLiteral("ツールの終了"))
        != MsgAnswer::OK)
        return false;
    F_SetInifileData();
    endProcess();
    return false;
}

// Leaves cancel untouched, so closing the window is not refused. Unlike F_EndAction it asks
// nothing, but it saves the values in the same way.
void frmMain::Form_Unload(bool &cancel)
{
    Q_UNUSED(cancel);
    F_SetInifileData();
    endProcess();
}

// Blocks the caller until the form is unloaded. The flag is reset before the form is shown because
// loading can already call endProcess, as when the agency database is missing; a reset after that
// would lose the request. The loop starts only if the form is still loaded or its picture is on
// screen, since otherwise no unloaded signal would be left to end it.
void frmMain::EmulateModal(QWidget *owner)
{
    m_closing = false;
    if (owner != nullptr)
        setParent(owner, windowFlags());
    showAtStart();
    QEventLoop loop;
    connect(this, &Form::unloaded, &loop, &QEventLoop::quit);
    if (!m_closing && (isLoaded() || showsPicture()))
        loop.exec();
}

bool frmMain::showKeptPicture(const QString &root)
{
    // Set even when no picture is found, so that showAtStart does not search a second time after
    // an earlier call of this method.
    m_pictureLookedFor = true;
    std::optional<platform::ui::KeptPicture> kept = MenuPicture::find(root);
    if (!kept || isLoaded())
        return false;
    // Kept until showAtStart passes it to MenuPicture for comparison with the real controls.
    m_shownPicture = kept->image;
    showBeforeLoad(kept->image, kept->title);
    // Painted now where the window system has exposed the window already,
    // else when the start's event loop runs.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    return true;
}

void frmMain::showAtStart()
{
    const QString root = programRoot();
    if (!m_pictureLookedFor)
        showKeptPicture(root);
    // With the picture already up, this is the step that brings the real controls. The exchange
    // afterwards hands the image over and leaves an empty one in the member; if no picture was
    // shown, an empty image is passed.
    showModeless();
    // Once the menu's controls are painted (never its picture): what they
    // painted against the picture.
    MenuPicture::keepAfterRealPaint(*this, root, std::exchange(m_shownPicture, QImage()));
}

void frmMain::btnHosyou_Click()
{
    // The coverage screen reads channel and operator from the file when it opens.
    F_SetInifileData();
    if (!CoverageScreen::show(this))
        msgBox(QStringLiteral("保障内容入力画面はまだ利用できません。"), MsgButtons::OK, MsgIcon::Information,
               QStringLiteral("保障内容入力画面"));
}

void frmMain::imgSetup_Click()
{
    frmSetup setup(this);
    setup.showModal();
}

// Offers the products whose AG column is not 0, in display order, behind the prompt. A product's
// workbook name is built from its code: 12 would give 複数人_12.xls in the Tool folder.
// btnHukusunin_Click builds the same name, so the two must be changed together.
void frmMain::F_SetHukusuSekei()
{
    ui.cbHukusuSekei->clear();
    std::shared_ptr<platform::db::Database> db;
    if (!CLS_SYSTEM().setKeptDatabase(db, QStringLiteral("Hukusu"), QString()))
        return;
    try {
        auto rows = db->openRecordset(
            QStringLiteral("SELECT ShohinMeisho, HosyoCode FROM T_Hyoji WHERE AG <> 0 ORDER BY HyojiJyun"));
        ui.cbHukusuSekei->addItem(FirstHukusuEntry);
        const auto tool = filePath(QStringLiteral("Tool"));
        if (!tool)
            return;
        for (; !rows.eof(); rows.moveNext()) {
            const QString workbook =
                *tool + QStringLiteral("/複数人_") + rows.field(1).toString() + QStringLiteral(".xls");
            // A product whose workbook is not installed is not offered.
            if (QFileInfo(workbook).isFile())
                ui.cbHukusuSekei->addItem(rows.field(0).toString());
        }
    } catch (const std::exception &error) {
        failedOperation(lcBoundary, error, "frmMain::F_SetHukusuSekei failed:");
        return;
    }
    db.reset();
    ui.cbHukusuSekei->setListIndex(0);
}

void frmMain::cbHukusuSekei_Click() { ui.btnHukusunin->setEnabled(ui.cbHukusuSekei->currentIndex() != 0); }

// The process ID is dropped, as the handlers only need to know whether the start succeeded.
bool frmMain::startExcel(const QString &excel, const QString &workbook, WorkbookOpen how) const
{
    return startWorkbook(excel, workbook, how).has_value();
}

// The list holds only product names, so the code is read again by the chosen name. Everything that
// can fail without side effects comes first: temporary data is deleted and the values are saved
// only once the workbook is known to exist.
void frmMain::btnHukusunin_Click()
{
    std::shared_ptr<platform::db::Database> db;
    if (!CLS_SYSTEM().setKeptDatabase(db, QStringLiteral("Hukusu"), QString()))
        return;
    QString hosyoCode;
    try {
        auto rows =
            db->openRecordset(QStringLiteral("SELECT HosyoCode FROM T_Hyoji WHERE AG <> 0 AND ShohinMeisho = ?"),
                              {platform::text::Trim(ui.cbHukusuSekei->currentText())});
        if (!rows.eof())
            hosyoCode = rows.field(0).toString();
    } catch (const std::exception &error) {
        failedOperation(lcBoundary, error, "frmMain::btnHukusunin_Click failed:");
        return;
    }
    db.reset();
    const auto tool = filePath(QStringLiteral("Tool"));
    if (!tool)
        return;
    const QString workbook = *tool + QStringLiteral("/複数人_") + hosyoCode + QStringLiteral(".xls");
    // The list was filtered when the menu loaded, and the file may have gone since. A name without
    // a row also ends here unless a file without a code in its name exists, because the code is
    // then empty.
    if (!QFileInfo(workbook).isFile()) {
        msgBox(QStringLiteral("EXCELが見つかりません。"), MsgButtons::OK, MsgIcon::Critical,
               QStringLiteral("EXCELエラー"));
        return;
    }
    F_DelTempMultiple();
    F_SetInifileData();
    const auto excel = filePath(QStringLiteral("Excel"));
    if (!excel)
        return;
    // A program that does not start leaves the menu open, so the user can go on.
    if (!startExcel(*excel, workbook)) {
        msgBox(QStringLiteral("EXCELが見つかりません。"), MsgButtons::OK, MsgIcon::Critical,
               QStringLiteral("EXCELエラー"));
        return;
    }
    endProcess();
}

// Both paths are resolved before anything is written, so a failed look-up leaves the saved values
// alone and the menu open.
void frmMain::btnUnitlink_Click()
{
    const auto tool = filePath(QStringLiteral("Tool"));
    const auto excel = filePath(QStringLiteral("Excel"));
    if (!tool || !excel)
        return;
    F_SetInifileData();
    if (!startExcel(*excel, *tool + QStringLiteral("/単数設計　投資性商品.xls")))
        msgBox(QStringLiteral("EXCELが見つかりません。"), MsgButtons::OK, MsgIcon::Critical,
               QStringLiteral("EXCELエラー"));
    endProcess();
}

// The workbook is started before the values are saved: a start that fails leaves the saved values
// as they were and the menu open for another try.
void frmMain::cmd_ChangeAg_Click()
{
    const auto excel = filePath(QStringLiteral("Excel"));
    if (!excel)
        return;
    const auto agJyoho = filePath(QStringLiteral("AgJyoho"));
    if (agJyoho && !startExcel(*excel, *agJyoho)) {
        msgBox(QStringLiteral("EXCELが見つかりません。"), MsgButtons::OK, MsgIcon::Critical,
               QStringLiteral("EXCELエラー"));
        return;
    }
    F_SetInifileData();
    endProcess();
}

void frmMain::F_SetToolList()
{
    const auto tool = filePath(QStringLiteral("Tool"));
    if (!tool)
        return;
    // Templates first, then shortcuts; a shortcut's caption is marked "(*)".
    QStringList captions;
    for (const auto &[pattern, mark] :
         {std::pair{QStringLiteral("*.xltx"), QString()}, std::pair{QStringLiteral("*.lnk"), QStringLiteral("(*)")}}) {
        const QStringList names = QDir(*tool).entryList({pattern}, QDir::Files, QDir::Name | QDir::IgnoreCase);
        for (const QString &name : names) {
            // Files with 単数設計 in their names are left out of the tool buttons.
            if (!name.contains(QStringLiteral("単数設計")))
                captions << QFileInfo(name).completeBaseName() + mark;
        }
    }
    // The form holds one tool button: the listing ends where the buttons do.
    QPushButton *const buttons[] = {ui.cmd_Tool(0)};
    // With one button only the first caption is shown. Two templates and one shortcut would show
    // the first template by name, and a shortcut gets the button only when no template is listed.
    for (qsizetype i = 0; i < captions.size() && i < qsizetype(std::size(buttons)); ++i) {
        buttons[i]->setText(captions[i]);
        buttons[i]->setVisible(true);
    }
}

// Reverses the naming of F_SetToolList, since the caption is the only record of which file the
// button stands for. From report(*) the three characters of the mark are cut and report.lnk is
// opened; report without the mark becomes report.xltx.
void frmMain::cmd_Tool_Click(int index)
{
    Q_UNUSED(index);
    const auto tool = filePath(QStringLiteral("Tool"));
    const auto excel = filePath(QStringLiteral("Excel"));
    if (!tool || !excel)
        return;
    const QString caption = ui.cmd_Tool(0)->text();
    const QString shortcutMark = QStringLiteral("(*)");
    const QString file = caption.endsWith(shortcutMark)
                             ? caption.left(caption.size() - shortcutMark.size()) + QStringLiteral(".lnk")
                             : caption + QStringLiteral(".xltx");
    // A template opens as a new workbook made from it; a shortcut as itself.
    const bool started = startExcel(*excel, *tool + u'/' + file,
                                    caption.endsWith(shortcutMark) ? WorkbookOpen::Itself : WorkbookOpen::AsNewCopy);
    F_SetInifileData();
    if (!started)
        msgBox(QStringLiteral("EXCELが見つかりません。"), MsgButtons::OK, MsgIcon::Critical,
               QStringLiteral("EXCELエラー"));
    endProcess();
}

void frmMain::cmd_Kestrano_Click()
{
    // The maker's own program leaves LASTAGBR.ini as it is.
    const auto program = filePath(QStringLiteral("Kestrano"));
    // The tests run from left to right, so nothing is started unless the path was found and names
    // a file. A failure at any of the three steps leads to the same message, and the menu stays
    // open.
    if (program && QFileInfo(*program).isFile()
        && seams().processLauncher().start(*program, {}, QString()).has_value()) {
        endProcess();
        return;
    }
    msgBox(QStringLiteral("Kestranoが見つかりません。"), MsgButtons::OK, MsgIcon::Critical,
           QStringLiteral("Kestrano起動エラー"));
}

// Finds the spreadsheet program and stores its path for the handlers that look up the Excel
// category. The path in the setup file comes first; only if it is empty is one built from the
// detected program folder and the executable's name.
void frmMain::InitExcelPath()
{
    const auto setupFile = filePath(QStringLiteral("PlenoraSetupINIFile"));
    QString path;
    if (setupFile) {
        path = platform::ini::GetPrivateProfileString(QStringLiteral("Plenora2012Setup"), QStringLiteral("EXCELPATH"),
                                                      QString(), *setupFile, 1024);
        if (path.isEmpty())
            path = spreadsheetProgramFolder() + u'/' + QString::fromUtf16(SpreadsheetExecutableName);
    }
    bool busy = false;
    // The file is tested before the row is written, so a wrong path is never stored. In that case
    // storeExcelRow does not run, busy stays false and the message about the path follows.
    if (setupFile && QFileInfo(path).isFile() && frmSetup::storeExcelRow(path, &busy))
        return;
    // Another program holding System.mdb (after the database layer's wait)
    // is no wrong path: the user is told to try again.
    if (busy) {
        msgBox(systemMdbBusyText(), MsgButtons::OK, MsgIcon::Critical, QStringLiteral("DB接続エラー"));
        return;
    }
    msgBox(QStringLiteral("Excelファイルパスが正しくないかファイルが存在しません。"), MsgButtons::OK, MsgIcon::None);
}

// The print dialog is switched off before the setup file is looked up, so a failed look-up leaves
// a defined value. Only the exact text 1 switches it on; a missing key, 0 or any other text leaves
// it off.
void frmMain::InitOption()
{
    session().g_PrintDlg = false;
    const auto setupFile = filePath(QStringLiteral("PlenoraSetupINIFile"));
    if (!setupFile) {
        msgBox(QStringLiteral("初期値（＝オプション設定）読込み処理に失敗しました。"), MsgButtons::OK, MsgIcon::None);
        return;
    }
    session().g_PrintDlg =
        platform::ini::GetPrivateProfileString(QStringLiteral("Plenora2012Setup"), QStringLiteral("PRINTDLG"),
                                               QString(), *setupFile, 1024)
        == u"1";
}

} // namespace plenora
