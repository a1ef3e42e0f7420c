#include "shell/frmSetup.h"

#include "shell/CLS_SYSTEM.h"
#include "shell/Session.h"
#include "shell/SpreadsheetLocator.h"

#include "platform/db/Database.h"
#include "platform/ini/Profile.h"
#include "platform/settings/Settings.h"
#include "platform/ui/CheckBox.h"
#include "platform/ui/FieldColors.h"
#include "platform/ui/LegacyFonts.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/TabOrder.h"
#include "platform/ui/TextBox.h"
#include "platform/ui/VbColor.h"

#include <QFileInfo>
#include <QGroupBox>
#include <QPushButton>

namespace plenora {

using namespace platform::ui;

namespace {

const QString Section = QStringLiteral("Plenora2012Setup");
const QString PathError = QStringLiteral("Excelファイルパスが正しくないかファイルが存在しません。");

std::optional<QString> setupFile()
{
    QString path;
    if (!CLS_SYSTEM().ZOVFunc_GetFilePath(QStringLiteral("PlenoraSetupINIFile"), path))
        return std::nullopt;
    return path;
}

QString spreadsheetExecutable()
{
    return spreadsheetProgramFolder() + u'/' + QString::fromUtf16(SpreadsheetExecutableName);
}

} // namespace

bool frmSetup::storeExcelRow(const QString &path)
{
    try {
        auto db = platform::db::Database::open(session().folders.g_SystemDir + QStringLiteral("/System.mdb"),
                                               platform::settings::Settings::current().systemMdbPassword());
        db.execute(QStringLiteral("UPDATE T_FILEDIR SET FileDir = ? WHERE Category = 'Excel'"), {path});
        return true;
    } catch (const std::exception &) {
        return false;
    }
}

void frmSetup::createControls()
{
    setObjectName(QStringLiteral("frmSetup"));
    setWindowTitle(QStringLiteral("Plenora2012 セットアップ"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint
                   | Qt::CustomizeWindowHint);
    setFixedSize(460, 220);
    setFont(legacyFont(QStringLiteral("ＭＳ Ｐゴシック"), 9.75));
    setBackColor(this, vbColor(u"&H00FFC0C0&"));

    btnClose = new QPushButton(QStringLiteral("キャンセル"), this);
    btnClose->setObjectName(QStringLiteral("btnClose"));
    btnClose->setGeometry(340, 176, 100, 30);
    auto *fra1 = new QGroupBox(QStringLiteral("Excel.EXEファイルパス指定"), this);
    fra1->setObjectName(QStringLiteral("fra1"));
    fra1->setGeometry(16, 10, 428, 70);
    txtExcelPath = new TextBox(fra1);
    txtExcelPath->setObjectName(QStringLiteral("txtExcelPath"));
    txtExcelPath->setGeometry(12, 28, 310, 24);
    btnGetExcelPath = new QPushButton(QStringLiteral("自動取得"), fra1);
    btnGetExcelPath->setObjectName(QStringLiteral("btnGetExcelPath"));
    btnGetExcelPath->setGeometry(330, 26, 86, 28);
    auto *fra2 = new QGroupBox(QStringLiteral("オプション"), this);
    fra2->setObjectName(QStringLiteral("fra2"));
    fra2->setGeometry(16, 88, 428, 70);
    ChkPrintDlg = new CheckBox(fra2);
    ChkPrintDlg->setObjectName(QStringLiteral("ChkPrintDlg"));
    ChkPrintDlg->setText(QStringLiteral("印刷ダイアログを表示する"));
    ChkPrintDlg->setGeometry(12, 30, 300, 24);
    btnSetup = new QPushButton(QStringLiteral("OK"), this);
    btnSetup->setObjectName(QStringLiteral("btnSetup"));
    btnSetup->setGeometry(230, 176, 100, 30);

    applyTabOrder(this, {{QStringLiteral("btnClose"), 0},
                         {QStringLiteral("txtExcelPath"), 1},
                         {QStringLiteral("btnGetExcelPath"), 2},
                         {QStringLiteral("ChkPrintDlg"), 3},
                         {QStringLiteral("btnSetup"), 4}});
    connect(btnClose, &QPushButton::clicked, this, [this] { unload(); });
    connect(btnGetExcelPath, &QPushButton::clicked, this, [this] { txtExcelPath->setText(spreadsheetExecutable()); });
    connect(btnSetup, &QPushButton::clicked, this, [this] { btnSetup_Click(); });
}

void frmSetup::Form_Load()
{
    btnClose->setFocus();
    const auto file = setupFile();
    if (!file)
        return;
    const QString path = platform::ini::GetPrivateProfileString(Section, QStringLiteral("EXCELPATH"), QString(), *file, 1024);
    if (!path.isEmpty()) {
        txtExcelPath->setText(path);
    } else {
        QString row;
        if (!CLS_SYSTEM().ZOVFunc_GetFilePath(QStringLiteral("Excel"), row))
            return;
        txtExcelPath->setText(row);
    }
    ChkPrintDlg->setValue(session().g_PrintDlg ? 1 : 0);
}

void frmSetup::btnSetup_Click()
{
    const QString path = txtExcelPath->text();
    // The spreadsheet program's executable, spelled exactly.
    const QString ending = u'/' + QString::fromUtf16(SpreadsheetExecutableName);
    if (!QFileInfo(path).isFile() || !path.endsWith(ending, Qt::CaseSensitive)) {
        msgBox(PathError, MsgButtons::OK, MsgIcon::None);
        return;
    }
    F_PlenoraSetup();
}

void frmSetup::F_PlenoraSetup()
{
    const QString failed = QStringLiteral("設定に失敗しました。");
    const auto file = setupFile();
    if (!file) {
        msgBox(failed, MsgButtons::OK, MsgIcon::None);
        return;
    }
    const QString path = txtExcelPath->text();
    const bool printDlg = ChkPrintDlg->value() == 1;
    if (!platform::ini::WritePrivateProfileString(Section, QStringLiteral("EXCELPATH"), path, *file)
        || !storeExcelRow(path)
        || !platform::ini::WritePrivateProfileString(Section, QStringLiteral("PRINTDLG"),
                                                     printDlg ? QStringLiteral("1") : QStringLiteral("0"), *file)) {
        msgBox(failed, MsgButtons::OK, MsgIcon::None);
        return;
    }
    session().g_PrintDlg = printDlg;
    QString done = QStringLiteral("正常に設定しました。");
    if (printDlg)
        done += QStringLiteral("\n\n※注意：プリンター機種によって印刷ダイアログから出力されない場合があります。"
                               "その場合、印刷ダイアログ表示オプションを非表示に戻してください。");
    msgBox(done, MsgButtons::OK, MsgIcon::None);
    unload();
}

} // namespace plenora
