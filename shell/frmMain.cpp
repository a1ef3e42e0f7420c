#include "shell/frmMain.h"

#include "shell/CLS_SYSTEM.h"
#include "shell/CoverageScreen.h"
#include "shell/A_CommonFunction.h"
#include "shell/LastAgBr.h"
#include "shell/Session.h"
#include "shell/SpreadsheetLocator.h"
#include "shell/frmSetup.h"

#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "platform/ini/Profile.h"
#include "platform/settings/Settings.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/FieldColors.h"
#include "platform/ui/LegacyFonts.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/ProcessExit.h"
#include "platform/ui/ProcessLauncher.h"
#include "platform/ui/Seams.h"
#include "platform/ui/SystemIdentity.h"
#include "platform/ui/TabOrder.h"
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

const QString VersionLabel = QStringLiteral("MKT3001");
const QString Version = QStringLiteral("Ver3.00.00");
const QString FirstHukusuEntry = QStringLiteral("保険種類を選択してください");

QLabel *label(QWidget *parent, const char *name, const QString &text, const QRect &rect)
{
    auto *l = new QLabel(text, parent);
    l->setObjectName(QString::fromLatin1(name));
    l->setGeometry(rect);
    return l;
}

TextBox *textBox(QWidget *parent, const char *name, const QRect &rect, int maxLength = 0)
{
    auto *t = new TextBox(parent);
    t->setObjectName(QString::fromLatin1(name));
    t->setGeometry(rect);
    if (maxLength > 0)
        t->setMaxLength(maxLength);
    return t;
}

QPushButton *button(QWidget *parent, const char *name, const QString &text, const QRect &rect)
{
    auto *b = new QPushButton(text, parent);
    b->setObjectName(QString::fromLatin1(name));
    b->setGeometry(rect);
    return b;
}

QGroupBox *frame(QWidget *parent, const char *name, const QString &title, const QRect &rect)
{
    auto *f = new QGroupBox(title, parent);
    f->setObjectName(QString::fromLatin1(name));
    f->setGeometry(rect);
    return f;
}

std::optional<QString> filePath(const QString &category)
{
    QString path;
    if (!CLS_SYSTEM().ZOVFunc_GetFilePath(category, path))
        return std::nullopt;
    return path;
}

QString trimBlanks(const QString &text)
{
    qsizetype first = 0;
    qsizetype last = text.size();
    while (first < last && text.at(first) == u' ')
        ++first;
    while (last > first && text.at(last - 1) == u' ')
        --last;
    return text.mid(first, last - first);
}

} // namespace

void frmMain::createControls()
{
    setObjectName(QStringLiteral("frmMain"));
    setWindowTitle(QStringLiteral(" ゾヴ生命設計書(Plenora2012) メインメニュー画面"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint
                   | Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint);
    setFixedSize(640, 560);
    setFont(legacyFont(QStringLiteral("ＭＳ Ｐゴシック"), 9.75));
    setBackColor(this, vbColor(u"&H00FFC0C0&"));

    Label7 = label(this, "Label7", QStringLiteral("ゾヴ生命設計書ツール "), QRect(20, 10, 330, 34));
    Label7->setFont(legacyFont(QStringLiteral("ＭＳ Ｐゴシック"), 18, true));
    lblPlenora2008 = label(this, "lblPlenora2008", QStringLiteral(" (Plenora 2012)"), QRect(340, 18, 230, 26));
    lblPlenora2008->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    lblPlenora2008->setFont(legacyFont(QStringLiteral("ＭＳ Ｐゴシック"), 12, true));
    imgSetup = button(this, "imgSetup", QStringLiteral("⚙"), QRect(594, 10, 34, 34));
    imgSetup->setFlat(true);
    imgSetup->setFont(legacyFont(QStringLiteral("ＭＳ Ｐゴシック"), 16));
    imgSetup->setToolTip(QStringLiteral("Plenora2012 セットアップ"));

    Frame1 = frame(this, "Frame1", QStringLiteral(" 操作者設定 "), QRect(20, 52, 600, 62));
    lbl_SosashaID = label(Frame1, "lbl_SosashaID", QStringLiteral("ユーザーID"), QRect(12, 26, 70, 22));
    txt_SosashaID = textBox(Frame1, "txt_SosashaID", QRect(85, 24, 130, 24));
    txt_SosashaID->setImeMode(ImeMode::Off);
    lbl_SosashaPassword = label(Frame1, "lbl_SosashaPassword", QStringLiteral("パスワード"), QRect(232, 26, 70, 22));
    txt_SosashaPassword = textBox(Frame1, "txt_SosashaPassword", QRect(302, 24, 130, 24));
    txt_SosashaPassword->setEchoMode(QLineEdit::Password);
    txt_SosashaPassword->setImeMode(ImeMode::Off);
    lbl_ComMode = label(Frame1, "lbl_ComMode", QStringLiteral("COMモード：OFF"), QRect(450, 26, 140, 22));

    fraTool0 = frame(this, "fraTool(0)", QStringLiteral(" 単数設計 "), QRect(20, 122, 290, 104));
    btnHosyou = button(fraTool0, "btnHosyou", QStringLiteral("保障内容入力画面"), QRect(15, 24, 260, 36));
    btnUnitlink = button(fraTool0, "btnUnitlink", QStringLiteral("投資性商品"), QRect(15, 66, 260, 28));
    cmd_Tool0 = button(fraTool0, "cmd_Tool(0)", QString(), QRect(15, 66, 260, 28));
    cmd_Tool0->setVisible(false);

    fraTool_Multi = frame(this, "fraTool_Multi", QStringLiteral(" 複数人 設計 "), QRect(330, 122, 290, 104));
    Label1 = label(fraTool_Multi, "Label1", QStringLiteral("設計種類"), QRect(12, 28, 60, 22));
    cbHukusuSekei = new ComboBox(fraTool_Multi);
    cbHukusuSekei->setObjectName(QStringLiteral("cbHukusuSekei"));
    cbHukusuSekei->setGeometry(75, 26, 200, 24);
    btnHukusunin = button(fraTool_Multi, "btnHukusunin", QStringLiteral("複数人設計入力画面"), QRect(15, 60, 260, 34));

    fraBr = frame(this, "fraBr", QStringLiteral(" 取扱営業店 "), QRect(20, 234, 600, 112));
    lbl_BrName = label(fraBr, "lbl_BrName", QStringLiteral("営業店名"), QRect(12, 26, 70, 22));
    txt_BrName = textBox(fraBr, "txt_BrName", QRect(85, 24, 500, 24), 64);
    txt_BrName->setImeMode(ImeMode::Hiragana);
    lbl_BrAddress = label(fraBr, "lbl_BrAddress", QStringLiteral("住所"), QRect(12, 54, 70, 22));
    txt_BrAddress = textBox(fraBr, "txt_BrAddress", QRect(85, 52, 500, 24), 64);
    txt_BrAddress->setImeMode(ImeMode::Hiragana);
    lbl_BrTel = label(fraBr, "lbl_BrTel", QStringLiteral("TEL"), QRect(12, 82, 70, 22));
    txt_BrTel = textBox(fraBr, "txt_BrTel", QRect(85, 80, 160, 24), 13);
    txt_BrTel->setImeMode(ImeMode::Off);

    fraAg = frame(this, "fraAg", QStringLiteral(" 募集代理店 "), QRect(20, 354, 600, 160));
    lbl_AgName = label(fraAg, "lbl_AgName", QStringLiteral("代理店名"), QRect(12, 26, 70, 22));
    cmb_AgName = new ComboBox(fraAg);
    cmb_AgName->setObjectName(QStringLiteral("cmb_AgName"));
    cmb_AgName->setGeometry(85, 24, 500, 24);
    lbl_AgAddress = label(fraAg, "lbl_AgAddress", QStringLiteral("住所"), QRect(12, 54, 70, 22));
    txt_AgAddress = textBox(fraAg, "txt_AgAddress", QRect(85, 52, 500, 24), 64);
    txt_AgAddress->setEnabled(false);
    lbl_AgTel = label(fraAg, "lbl_AgTel", QStringLiteral("TEL"), QRect(12, 82, 70, 22));
    txt_AgTel = textBox(fraAg, "txt_AgTel", QRect(85, 80, 160, 24), 13);
    txt_AgTel->setEnabled(false);
    lbl_AgToriatsukaisha = label(fraAg, "lbl_AgToriatsukaisha", QStringLiteral("取扱者"), QRect(12, 110, 70, 22));
    txt_AgToriatsukaisha = textBox(fraAg, "txt_AgToriatsukaisha", QRect(85, 108, 240, 24), 32);
    txt_AgToriatsukaisha->setEnabled(false);
    cmd_ChangeAg = button(fraAg, "cmd_ChangeAg", QStringLiteral("新規登録・変更・削除"), QRect(395, 80, 190, 52));
    lbl_AgGuard1 = label(fraAg, "lbl_AgGuard1", QStringLiteral("※"), QRect(12, 136, 14, 20));
    lbl_AgGuard2 = label(fraAg, "lbl_AgGuard2",
                         QStringLiteral("代理店情報を登録・変更する場合は、新規登録・変更・削除ボタンをクリックしてください"),
                         QRect(26, 136, 570, 20));

    cmd_Kestrano = button(this, "cmd_Kestrano", QStringLiteral("Kestranoを起動する"), QRect(330, 520, 160, 32));
    cmd_Kestrano->setVisible(false);
    cmd_Shuryo = button(this, "cmd_Shuryo", QStringLiteral("終了する"), QRect(500, 520, 120, 32));
    const VbColor grey = vbColor(u"&H00808080&");
    lbl_Version = label(this, "lbl_Version", QString(), QRect(20, 520, 200, 16));
    setForeColor(lbl_Version, grey);
    lbl_Chanel = label(this, "lbl_Chanel", QString(), QRect(20, 538, 200, 16));
    setForeColor(lbl_Chanel, grey);
    lbl_GetSystemInfo = label(this, "lbl_GetSystemInfo", QStringLiteral("システム情報の取得"), QRect(230, 520, 120, 16));
    QFont underlined = lbl_GetSystemInfo->font();
    underlined.setUnderline(true);
    lbl_GetSystemInfo->setFont(underlined);
    setForeColor(lbl_GetSystemInfo, grey);
    label(this, "Label3", QString(), QRect(230, 538, 100, 16));

    applyTabOrder(this, {{QStringLiteral("txt_SosashaID"), 0},        {QStringLiteral("txt_SosashaPassword"), 1},
                         {QStringLiteral("btnHosyou"), 2},            {QStringLiteral("btnUnitlink"), 3},
                         {QStringLiteral("cbHukusuSekei"), 4},        {QStringLiteral("btnHukusunin"), 5},
                         {QStringLiteral("txt_BrName"), 6},           {QStringLiteral("txt_BrAddress"), 7},
                         {QStringLiteral("txt_BrTel"), 8},            {QStringLiteral("cmb_AgName"), 9},
                         {QStringLiteral("txt_AgAddress"), 10},       {QStringLiteral("txt_AgTel"), 11},
                         {QStringLiteral("txt_AgToriatsukaisha"), 12}, {QStringLiteral("cmd_ChangeAg"), 13},
                         {QStringLiteral("cmd_Shuryo"), 14}});

    for (TextBox *box : {txt_SosashaID, txt_SosashaPassword, txt_BrName, txt_BrAddress, txt_BrTel,
                         txt_AgToriatsukaisha})
        selectAllOnFocus(box);
    setHandCursor({QStringLiteral("btnHosyou"), QStringLiteral("btnHukusunin"), QStringLiteral("btnUnitlink"),
                   QStringLiteral("cmd_ChangeAg"), QStringLiteral("cmd_Kestrano"), QStringLiteral("cmd_Shuryo"),
                   QStringLiteral("imgSetup")});

    connect(txt_SosashaPassword, &QLineEdit::textChanged, this, [this] { txt_SosashaPassword_Change(); });
    connect(cmb_AgName, &ComboBox::Click, this, [this] { cmb_AgName_Click(); });
    connect(cbHukusuSekei, &ComboBox::Click, this, [this] { cbHukusuSekei_Click(); });
    onValidate(txt_BrTel, [this](bool &cancel) {
        // A refused number is emptied and keeps the focus, without a message.
        if (!F_ChkTelInput(txt_BrTel->text())) {
            txt_BrTel->clear();
            cancel = true;
        }
    });
    connect(btnHosyou, &QPushButton::clicked, this, [this] { btnHosyou_Click(); });
    connect(btnHukusunin, &QPushButton::clicked, this, [this] { btnHukusunin_Click(); });
    connect(btnUnitlink, &QPushButton::clicked, this, [this] { btnUnitlink_Click(); });
    connect(cmd_ChangeAg, &QPushButton::clicked, this, [this] { cmd_ChangeAg_Click(); });
    connect(cmd_Tool0, &QPushButton::clicked, this, [this] { cmd_Tool_Click(0); });
    connect(cmd_Kestrano, &QPushButton::clicked, this, [this] { cmd_Kestrano_Click(); });
    connect(imgSetup, &QPushButton::clicked, this, [this] { imgSetup_Click(); });
    connect(cmd_Shuryo, &QPushButton::clicked, this, [this] { F_EndAction(); });
}

void frmMain::Form_Load()
{
    Initialize();
    lbl_Version->setText(VersionLabel + u'/' + Version);
    InitExcelPath();
    InitOption();
    F_SetHukusuSekei();

    std::array<QString, 7> values;
    F_GetInifileData(values);
    txt_BrName->setText(values[1]);
    txt_BrAddress->setText(values[2]);
    txt_BrTel->setText(values[3]);
    txt_SosashaID->setText(values[5]);
    lbl_Chanel->setText(values[6]);
    setUpChannel(values[6], values[4]);
}

bool frmMain::Initialize()
{
    const QString root = m_programFolder.isEmpty() ? QCoreApplication::applicationDirPath() : m_programFolder;
    session().folders = InstallFolders::fromRoot(root);
    return CLS_SYSTEM().ZOVFunc_SetFilePath();
}

void frmMain::setOperatorFromUser()
{
    txt_SosashaPassword->clear();
    txt_SosashaPassword->setEnabled(false);
    txt_SosashaID->setText(seams().systemIdentity().userName());
    txt_SosashaID->setEnabled(false);
}

void frmMain::setUpChannel(const QString &chanel, const QString &agentNo)
{
    if (chanel == u"LA" || chanel == u"CCI") {
        lblPlenora2008->setVisible(false);
        for (QWidget *w : {static_cast<QWidget *>(lbl_SosashaID), static_cast<QWidget *>(lbl_SosashaPassword),
                           static_cast<QWidget *>(lbl_ComMode), static_cast<QWidget *>(lbl_AgName),
                           static_cast<QWidget *>(lbl_AgAddress), static_cast<QWidget *>(lbl_AgTel),
                           static_cast<QWidget *>(cmb_AgName), static_cast<QWidget *>(txt_AgAddress),
                           static_cast<QWidget *>(txt_AgTel)})
            w->setEnabled(false);
        fraAg->setTitle(QStringLiteral("代理店・取扱者情報"));
        lbl_AgGuard1->setVisible(false);
        lbl_AgGuard2->setVisible(false);
        cmd_ChangeAg->setVisible(false);
        // Without the agency list the handling agent is typed in here.
        txt_AgToriatsukaisha->setEnabled(true);
        setOperatorFromUser();
        return;
    }
    if (chanel == u"CS" || chanel == u"AG") {
        if (!fillAgencyList(agentNo))
            return;
        const auto zovUser = filePath(QStringLiteral("ZovUser"));
        // The company's own machines carry the ZovUser file: COM mode on, operator fixed.
        if (zovUser && QFileInfo(*zovUser).isFile()) {
            txt_SosashaPassword->setText(platform::settings::Settings::current().comModeAccessCode());
            txt_SosashaPassword->setEnabled(false);
            txt_SosashaID->setText(seams().systemIdentity().userName());
            txt_SosashaID->setEnabled(false);
        }
        return;
    }
    setOperatorFromUser();
}

bool frmMain::fillAgencyList(const QString &agentNo)
{
    std::optional<platform::db::Database> db;
    if (!CLS_SYSTEM().ZOVFunc_SetDatabase(db, QStringLiteral("UserData"), QString())) {
        msgBox(QStringLiteral("ユーザー情報テーブルが見つかりません。\nアプリケーションを終了します。"), MsgButtons::OK,
               MsgIcon::Critical, QStringLiteral("アプリケーションエラー"));
        F_EndAction();
        return false;
    }
    bool ok = false;
    const int wanted = trimBlanks(agentNo).toInt(&ok);
    int current = -1;
    bool any = false;
    try {
        auto rows = db->openRecordset(QStringLiteral(
            "SELECT ID, Dairitentoriatsukaisha, Dairitenmei FROM T_DairitenJyoho ORDER BY ID"));
        for (; !rows.eof(); rows.moveNext()) {
            any = true;
            const int id = rows.field(0).toInt();
            cmb_AgName->addItem(LastAgBr::agencyEntry(id, rows.field(1).toString(), rows.field(2).toString()));
            if (!agentNo.isEmpty() && ok && wanted == id)
                current = cmb_AgName->count() - 1;
        }
    } catch (const std::exception &) {
        return false;
    }
    db->close();
    db.reset();
    if (current >= 0)
        cmb_AgName->setListIndex(current);
    return any;
}

void frmMain::F_GetInifileData(std::array<QString, 7> &values) const
{
    const LastAgBrValues read = LastAgBr::readInstalled();
    const QString *fields[] = {&read.BRNAME, &read.BRADDRESS, &read.BRTEL, &read.AGENTNO, &read.SOSASHA, &read.CHANEL};
    for (int i = 0; i < 6; ++i) {
        if (!fields[i]->isEmpty())
            values[static_cast<size_t>(i + 1)] = *fields[i];
    }
}

void frmMain::F_SetInifileData() const
{
    if (!isLoaded() || txt_BrName == nullptr)
        return;
    LastAgBrInput in;
    in.brName = txt_BrName->text();
    in.brAddress = txt_BrAddress->text();
    in.brTel = txt_BrTel->text();
    in.agNameEntry = cmb_AgName->currentIndex() >= 0 ? cmb_AgName->currentText() : QString();
    in.sosashaId = txt_SosashaID->text();
    in.agToriatsukaisha = txt_AgToriatsukaisha->text();
    in.comMode = platform::settings::Settings::current().isComModeAccessCode(trimBlanks(txt_SosashaPassword->text()));
    in.chanel = lbl_Chanel->text();
    LastAgBr::writeInstalled(in);
}

void frmMain::F_SetAgData(int agencyId)
{
    txt_AgAddress->clear();
    txt_AgTel->clear();
    txt_AgToriatsukaisha->clear();
    std::optional<platform::db::Database> db;
    if (!CLS_SYSTEM().ZOVFunc_SetDatabase(db, QStringLiteral("UserData"), QString()))
        return;
    try {
        auto rows = db->openRecordset(
            QStringLiteral("SELECT Dairitenjyusho, Dairitendenwabango, Dairitentoriatsukaisha "
                           "FROM T_DairitenJyoho WHERE ID = ?"),
            {agencyId});
        if (!rows.eof()) {
            txt_AgAddress->setText(u' ' + trimBlanks(rows.field(0).toString()));
            txt_AgTel->setText(u' ' + trimBlanks(rows.field(1).toString()));
            txt_AgToriatsukaisha->setText(u' ' + trimBlanks(rows.field(2).toString()));
        }
    } catch (const std::exception &) {
        // The boxes stay empty, as for an agency that is gone.
    }
}

void frmMain::cmb_AgName_Click()
{
    const auto id = LastAgBr::agencyIdOfEntry(cmb_AgName->currentText());
    F_SetAgData(id.value_or(-1));
}

void frmMain::txt_SosashaPassword_Change()
{
    const bool on = platform::settings::Settings::current().isComModeAccessCode(trimBlanks(txt_SosashaPassword->text()));
    lbl_ComMode->setText(on ? QStringLiteral("COMモード：ON") : QStringLiteral("COMモード：OFF"));
}

QString frmMain::agencyEntryText() const
{
    return (isLoaded() && cmb_AgName != nullptr && cmb_AgName->currentIndex() >= 0) ? cmb_AgName->currentText()
                                                                                      : QString();
}

QString frmMain::handlingAgentText() const
{
    return (isLoaded() && txt_AgToriatsukaisha != nullptr) ? txt_AgToriatsukaisha->text() : QString();
}

void frmMain::endProcess()
{
    m_closing = true;
    seams().processExit().end(0);
}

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

void frmMain::Form_Unload(bool &cancel)
{
    Q_UNUSED(cancel);
    F_SetInifileData();
    endProcess();
}

void frmMain::EmulateModal(QWidget *owner)
{
    m_closing = false;
    if (owner != nullptr)
        setParent(owner, windowFlags());
    showModeless();
    QEventLoop loop;
    connect(this, &Form::unloaded, &loop, &QEventLoop::quit);
    if (!m_closing && isLoaded())
        loop.exec();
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

void frmMain::F_SetHukusuSekei()
{
    cbHukusuSekei->clear();
    std::optional<platform::db::Database> db;
    if (!CLS_SYSTEM().ZOVFunc_SetDatabase(db, QStringLiteral("Hukusu"), QString()))
        return;
    try {
        auto rows = db->openRecordset(QStringLiteral(
            "SELECT ShohinMeisho, HosyoCode FROM T_Hyoji WHERE AG <> 0 ORDER BY HyojiJyun"));
        cbHukusuSekei->addItem(FirstHukusuEntry);
        const auto tool = filePath(QStringLiteral("Tool"));
        if (!tool)
            return;
        for (; !rows.eof(); rows.moveNext()) {
            const QString workbook = *tool + QStringLiteral("/複数人_") + rows.field(1).toString() + QStringLiteral(".xls");
            // A product whose workbook is not installed is not offered.
            if (QFileInfo(workbook).isFile())
                cbHukusuSekei->addItem(rows.field(0).toString());
        }
    } catch (const std::exception &) {
        return;
    }
    db->close();
    cbHukusuSekei->setListIndex(0);
}

void frmMain::cbHukusuSekei_Click()
{
    btnHukusunin->setEnabled(cbHukusuSekei->currentIndex() != 0);
}

bool frmMain::startExcel(const QString &excel, const QString &workbook) const
{
    return seams().processLauncher().start(excel, {workbook}, QString()).has_value();
}

void frmMain::btnHukusunin_Click()
{
    std::optional<platform::db::Database> db;
    if (!CLS_SYSTEM().ZOVFunc_SetDatabase(db, QStringLiteral("Hukusu"), QString()))
        return;
    QString hosyoCode;
    try {
        auto rows = db->openRecordset(
            QStringLiteral("SELECT HosyoCode FROM T_Hyoji WHERE AG <> 0 AND ShohinMeisho = ?"),
            {trimBlanks(cbHukusuSekei->currentText())});
        if (!rows.eof())
            hosyoCode = rows.field(0).toString();
    } catch (const std::exception &) {
        return;
    }
    db->close();
    db.reset();
    const auto tool = filePath(QStringLiteral("Tool"));
    if (!tool)
        return;
    const QString workbook = *tool + QStringLiteral("/複数人_") + hosyoCode + QStringLiteral(".xls");
    if (!QFileInfo(workbook).isFile()) {
        msgBox(QStringLiteral("EXCELが見つかりません。"), MsgButtons::OK, MsgIcon::Critical, QStringLiteral("EXCELエラー"));
        return;
    }
    F_DelTempMultiple();
    F_SetInifileData();
    const auto excel = filePath(QStringLiteral("Excel"));
    if (!excel)
        return;
    // A program that does not start leaves the menu open, so the user can go on.
    if (!startExcel(*excel, workbook)) {
        msgBox(QStringLiteral("EXCELが見つかりません。"), MsgButtons::OK, MsgIcon::Critical, QStringLiteral("EXCELエラー"));
        return;
    }
    endProcess();
}

void frmMain::btnUnitlink_Click()
{
    const auto tool = filePath(QStringLiteral("Tool"));
    const auto excel = filePath(QStringLiteral("Excel"));
    if (!tool || !excel)
        return;
    F_SetInifileData();
    if (!startExcel(*excel, *tool + QStringLiteral("/単数設計　投資性商品.xls")))
        msgBox(QStringLiteral("EXCELが見つかりません。"), MsgButtons::OK, MsgIcon::Critical, QStringLiteral("EXCELエラー"));
    endProcess();
}

void frmMain::cmd_ChangeAg_Click()
{
    const auto excel = filePath(QStringLiteral("Excel"));
    if (!excel)
        return;
    const auto agJyoho = filePath(QStringLiteral("AgJyoho"));
    if (agJyoho && !startExcel(*excel, *agJyoho)) {
        msgBox(QStringLiteral("EXCELが見つかりません。"), MsgButtons::OK, MsgIcon::Critical, QStringLiteral("EXCELエラー"));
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
    for (const auto &[pattern, mark] : {std::pair{QStringLiteral("*.xltx"), QString()},
                                        std::pair{QStringLiteral("*.lnk"), QStringLiteral("(*)")}}) {
        const QStringList names =
            QDir(*tool).entryList({pattern}, QDir::Files, QDir::Name | QDir::IgnoreCase);
        for (const QString &name : names) {
            if (!name.contains(QStringLiteral("単数設計")))
                captions << QFileInfo(name).completeBaseName() + mark;
        }
    }
    // The form holds one tool button: the listing ends where the buttons do.
    QPushButton *const buttons[] = {cmd_Tool0};
    for (qsizetype i = 0; i < captions.size() && i < qsizetype(std::size(buttons)); ++i) {
        buttons[i]->setText(captions[i]);
        buttons[i]->setVisible(true);
    }
}

void frmMain::cmd_Tool_Click(int index)
{
    Q_UNUSED(index);
    const auto tool = filePath(QStringLiteral("Tool"));
    const auto excel = filePath(QStringLiteral("Excel"));
    if (!tool || !excel)
        return;
    const QString caption = cmd_Tool0->text();
    const QString shortcutMark = QStringLiteral("(*)");
    const QString file = caption.endsWith(shortcutMark)
                             ? caption.left(caption.size() - shortcutMark.size()) + QStringLiteral(".lnk")
                             : caption + QStringLiteral(".xltx");
    const bool started = startExcel(*excel, *tool + u'/' + file);
    F_SetInifileData();
    if (!started)
        msgBox(QStringLiteral("EXCELが見つかりません。"), MsgButtons::OK, MsgIcon::Critical, QStringLiteral("EXCELエラー"));
    endProcess();
}

void frmMain::cmd_Kestrano_Click()
{
    // The maker's own program leaves LASTAGBR.ini as it is.
    const auto program = filePath(QStringLiteral("Kestrano"));
    if (program && QFileInfo(*program).isFile()
        && seams().processLauncher().start(*program, {}, QString()).has_value()) {
        endProcess();
        return;
    }
    msgBox(QStringLiteral("Kestranoが見つかりません。"), MsgButtons::OK, MsgIcon::Critical,
           QStringLiteral("Kestrano起動エラー"));
}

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
    if (setupFile && QFileInfo(path).isFile() && frmSetup::storeExcelRow(path))
        return;
    msgBox(QStringLiteral("Excelファイルパスが正しくないかファイルが存在しません。"), MsgButtons::OK, MsgIcon::None);
}

void frmMain::InitOption()
{
    session().g_PrintDlg = false;
    const auto setupFile = filePath(QStringLiteral("PlenoraSetupINIFile"));
    if (!setupFile) {
        msgBox(QStringLiteral("初期値（＝オプション設定）読込み処理に失敗しました。"), MsgButtons::OK, MsgIcon::None);
        return;
    }
    session().g_PrintDlg = platform::ini::GetPrivateProfileString(QStringLiteral("Plenora2012Setup"),
                                                                  QStringLiteral("PRINTDLG"), QString(), *setupFile,
                                                                  1024)
                           == u"1";
}

} // namespace plenora
