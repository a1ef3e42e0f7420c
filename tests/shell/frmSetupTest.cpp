/*
 * Drives the setup dialog through its real controls against a throwaway installation in a
 * temporary folder, with message boxes replaced by a recording double. A shared fixture starts
 * each test from the same old values in the ini file and the path table. The parameterised test
 * fills in the controls, clicks the save button and compares the message, ini file, path row,
 * session flag and dialog state. The other test covers where the displayed values come from on
 * loading, and that cancelling writes nothing.
 */
#include "shell/CLS_SYSTEM.h"
#include "shell/Session.h"
#include "shell/frmSetup.h"

#include "install/builder/InstallationBuilder.h"
#include "platform/db/Database.h"
#include "platform/ini/Profile.h"
#include "platform/settings/Settings.h"
#include "platform/ui/CheckBox.h"
#include "platform/ui/Seams.h"
#include "platform/ui/TextBox.h"
#include "platform/ui/testing/ScriptedMessageBox.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QTemporaryDir>

#include <ostream>

using namespace platform::ui;
using platform::ui::doubles::ScriptedMessageBox;

namespace {

// Must match the section header that SetUp writes literally into the ini file, or the lookups in
// ini() find nothing.
const QString Section = QStringLiteral("Plenora2012Setup");
const QString PathError = QStringLiteral("Excelファイルパスが正しくないかファイルが存在しません。");
const QString Failed = QStringLiteral("設定に失敗しました。");
const QString Done = QStringLiteral("正常に設定しました。");
const QString DoneWithDialog =
    QStringLiteral("正常に設定しました。\n\n※注意：プリンター機種によって印刷ダイアログから出力されない場合があります。"
                   "その場合、印刷ダイアログ表示オプションを非表示に戻してください。");

// ASSERT_TRUE needs a void function and leaves only this helper: a file that can't be opened marks
// the test as failed, but the caller carries on. Parent folders are not created here.
void writeBytes(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// An installation whose settings file names an earlier spreadsheet program,
// with the print dialog off; the real-looking program lies in "office".
class SetupFixture : public testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        root = dir.filePath(QStringLiteral("Plenora"));
        install::makeMinimalInstallation(root);
        plenora::resetSession();
        plenora::session().folders = plenora::InstallFolders::fromRoot(root);
        QDir().mkpath(dir.filePath(QStringLiteral("office")));
        // Creates both spellings so that, where file names are case-sensitive, "SOFFICE" is
        // refused for its name and not because it is missing. "excel" likewise exists but has the
        // wrong name.
        for (const char *name : {"soffice", "SOFFICE", "excel"})
            writeBytes(dir.filePath(QStringLiteral("office/") + QLatin1String(name)), "#!/bin/sh\n");
        // File and row start with the same old path, so a refused save can be checked against one
        // known value in both places.
        writeBytes(setupIni(), "[Plenora2012Setup]\r\nEXCELPATH=/old/soffice\r\nPRINTDLG=0\r\n");
        setExcelRow(QStringLiteral("/old/soffice"));
    }

    void TearDown() override
    {
        // A test may end with the dialog still open, as after a refused save. It is unloaded here,
        // while the temporary folder still exists, and a separate double stands in for the message
        // box meanwhile.
        if (setup.isLoaded()) {
            ScriptedMessageBox quiet;
            ScopedSeam<MessageBox> guard(quiet);
            setup.unload();
        }
        plenora::resetSession();
    }

    QString setupIni() const { return root + QStringLiteral("/OTHER/PlenoraSetupINIFile.ini"); }

    QString ini(const QString &key) const
    {
        return platform::ini::GetPrivateProfileString(Section, key, QStringLiteral("<none>"), setupIni(), 1024);
    }

    QString excelRow() const
    {
        QString path;
        EXPECT_TRUE(plenora::CLS_SYSTEM().ZOVFunc_GetFilePath(QStringLiteral("Excel"), path));
        return path;
    }

    void setExcelRow(const QString &path) const { plenora::frmSetup::storeExcelRow(path); }

    // Removes only the table row that locates the ini file; the file itself stays on disk. Both
    // tests call this before load().
    void dropSetupFileRow() const
    {
        auto db = platform::db::Database::open(root + QStringLiteral("/MDB/System/System.mdb"),
                                               platform::settings::Settings::current().systemMdbPassword());
        db.execute(QStringLiteral("DELETE FROM T_FILEDIR WHERE Category = 'PlenoraSetupINIFile'"));
    }

    QTemporaryDir dir;
    QString root;
    // Declaration order matters from here: boxSeam refers to boxes, and setup, declared last, is
    // destroyed before either of them.
    ScriptedMessageBox boxes;
    ScopedSeam<MessageBox> boxSeam{boxes};
    plenora::frmSetup setup;
};

struct SaveCase
{
    const char *name;
    const char *program; // below the "office" folder; "" for the path as it is
    bool printDialog;
    bool settingsFileResolves;
    const QString *message;
    bool saved;
};

// GoogleTest finds this by argument type and prints the case name instead of the struct's raw
// bytes.
void PrintTo(const SaveCase &c, std::ostream *os) { *os << c.name; }

class SetupSave : public SetupFixture, public testing::WithParamInterface<SaveCase>
{
};

TEST_P(SetupSave, SavesAValidPathIntoFileAndRowOrRefusesIt)
{
    const SaveCase &c = GetParam();
    if (!c.settingsFileResolves)
        dropSetupFileRow();
    setup.load();
    const QString path = dir.filePath(QStringLiteral("office/") + QLatin1String(c.program));
    setup.controls().txtExcelPath->setText(path);
    setup.controls().ChkPrintDlg->setValue(c.printDialog ? 1 : 0);
    // Drops anything recorded during loading, so the count of one below belongs to the click
    // alone.
    boxes.clear();
    setup.controls().btnSetup->click();

    ASSERT_EQ(boxes.count(), 1u);
    EXPECT_EQ(boxes.last().text, *c.message);
    EXPECT_EQ(boxes.last().icon, MsgIcon::None);
    EXPECT_EQ(boxes.last().buttons, MsgButtons::OK);
    if (c.saved) {
        EXPECT_EQ(ini(QStringLiteral("EXCELPATH")), path);
        EXPECT_EQ(ini(QStringLiteral("PRINTDLG")), c.printDialog ? QStringLiteral("1") : QStringLiteral("0"));
        EXPECT_EQ(excelRow(), path);
        // The option counts from the next printing on, without a restart.
        EXPECT_EQ(plenora::session().g_PrintDlg, c.printDialog);
        EXPECT_FALSE(setup.isLoaded());
    } else {
        // The refused cases all tick the option, so a leaked save would show as PRINTDLG=1 or a
        // true session flag instead of the old 0 and false.
        if (c.settingsFileResolves) {
            EXPECT_EQ(ini(QStringLiteral("EXCELPATH")), QStringLiteral("/old/soffice"));
            EXPECT_EQ(ini(QStringLiteral("PRINTDLG")), QStringLiteral("0"));
        }
        // Also holds when the program path is valid but the ini file can't be located: the row
        // must not change on its own.
        EXPECT_EQ(excelRow(), QStringLiteral("/old/soffice"));
        EXPECT_FALSE(plenora::session().g_PrintDlg);
        EXPECT_TRUE(setup.isLoaded()) << "the dialog stays open";
    }
}

// "nothing/soffice" has an accepted name in a folder that doesn't exist, so it tests existence
// apart from the name. The lambda turns each name into part of the test name, so names must be
// unique and use only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Cases, SetupSave,
    testing::Values(SaveCase{"with_print_dialog", "soffice", true, true, &DoneWithDialog, true},
                    SaveCase{"without_print_dialog", "soffice", false, true, &Done, true},
                    SaveCase{"executable_name_in_other_case", "SOFFICE", true, true, &PathError, false},
                    SaveCase{"existing_file_of_another_name", "excel", true, true, &PathError, false},
                    SaveCase{"missing_file", "nothing/soffice", true, true, &PathError, false},
                    SaveCase{"settings_file_not_resolved", "soffice", true, false, &Failed, false}),
    [](const auto &row) { return std::string(row.param.name); });

TEST_F(SetupFixture, LoadShowsTheFilesPathOrElseThePathRowAndTheOption)
{
    // The ini file still says PRINTDLG=0, so the ticked box expected below shows that the option
    // is read from the session, not the file.
    plenora::session().g_PrintDlg = true;
    setup.load();
    EXPECT_EQ(setup.controls().txtExcelPath->text(), QStringLiteral("/old/soffice"));
    EXPECT_EQ(setup.controls().ChkPrintDlg->value(), 1);
    // Cancel closes the dialog and saves nothing.
    setup.controls().txtExcelPath->setText(dir.filePath(QStringLiteral("office/soffice")));
    setup.controls().btnClose->click();
    EXPECT_FALSE(setup.isLoaded());
    EXPECT_EQ(ini(QStringLiteral("EXCELPATH")), QStringLiteral("/old/soffice"));

    // Without a path in the file the dialog shows the path row.
    platform::ini::WritePrivateProfileString(Section, QStringLiteral("EXCELPATH"), QString(), setupIni());
    // Differs from the earlier "/old/soffice", so the text shown can only have come from the row.
    setExcelRow(QStringLiteral("/row/soffice"));
    plenora::session().g_PrintDlg = false;
    setup.load();
    EXPECT_EQ(setup.controls().txtExcelPath->text(), QStringLiteral("/row/soffice"));
    EXPECT_EQ(setup.controls().ChkPrintDlg->value(), 0);
    setup.unload();

    // Without the settings file's row the path box stays empty, the option unticked.
    dropSetupFileRow();
    // The flag is true and the row still holds "/row/soffice", yet neither may appear once the ini
    // file can't be located.
    plenora::session().g_PrintDlg = true;
    setup.load();
    EXPECT_EQ(setup.controls().txtExcelPath->text(), QString());
    EXPECT_EQ(setup.controls().ChkPrintDlg->value(), 0);
}

} // namespace
