#pragma once

#include "shell/WorkbookLaunch.h"

#include "platform/ui/ControlArray.h"
#include "platform/ui/ControlTable.h"
#include "platform/ui/Form.h"

#include <QImage>
#include <QString>

#include <array>
#include <span>

class QGroupBox;
class QLabel;
class QPushButton;

namespace platform::ui {
class ComboBox;
class TextBox;
} // namespace platform::ui

namespace plenora {

// The main menu of Plenora2012: operator, branch and agency data, the door to
// the coverage screen, the multi-person, investment-type and agency
// workbooks, and the settings dialog. Every way out of it ends the process
// through the end-process seam, after writing LASTAGBR.ini.
class frmMain : public platform::ui::Form
{
    Q_OBJECT
public:
    // The controls, valid while the menu is loaded, named as designed.
    struct Controls
    {
        QLabel *Label7 = nullptr;
        QLabel *lblPlenora2008 = nullptr;
        QPushButton *imgSetup = nullptr;
        QGroupBox *Frame1 = nullptr;
        QLabel *lbl_SosashaID = nullptr;
        platform::ui::TextBox *txt_SosashaID = nullptr;
        QLabel *lbl_SosashaPassword = nullptr;
        platform::ui::TextBox *txt_SosashaPassword = nullptr;
        QLabel *lbl_ComMode = nullptr;
        platform::ui::ControlArray<QGroupBox> fraTool;
        QPushButton *btnHosyou = nullptr;
        QPushButton *btnUnitlink = nullptr;
        platform::ui::ControlArray<QPushButton> cmd_Tool;
        QGroupBox *fraTool_Multi = nullptr;
        QLabel *Label1 = nullptr;
        platform::ui::ComboBox *cbHukusuSekei = nullptr;
        QPushButton *btnHukusunin = nullptr;
        QGroupBox *fraBr = nullptr;
        QLabel *lbl_BrName = nullptr;
        platform::ui::TextBox *txt_BrName = nullptr;
        QLabel *lbl_BrAddress = nullptr;
        platform::ui::TextBox *txt_BrAddress = nullptr;
        QLabel *lbl_BrTel = nullptr;
        platform::ui::TextBox *txt_BrTel = nullptr;
        QGroupBox *fraAg = nullptr;
        QLabel *lbl_AgName = nullptr;
        platform::ui::ComboBox *cmb_AgName = nullptr;
        QLabel *lbl_AgAddress = nullptr;
        platform::ui::TextBox *txt_AgAddress = nullptr;
        QLabel *lbl_AgTel = nullptr;
        platform::ui::TextBox *txt_AgTel = nullptr;
        QLabel *lbl_AgToriatsukaisha = nullptr;
        platform::ui::TextBox *txt_AgToriatsukaisha = nullptr;
        QLabel *lbl_AgGuard1 = nullptr;
        QLabel *lbl_AgGuard2 = nullptr;
        QPushButton *cmd_ChangeAg = nullptr;
        QPushButton *cmd_Kestrano = nullptr;
        QPushButton *cmd_Shuryo = nullptr;
        QLabel *lbl_Version = nullptr;
        QLabel *lbl_Chanel = nullptr;
        QLabel *lbl_GetSystemInfo = nullptr;
    };

    using Form::Form;

    const Controls &controls() const { return ui; }
    static std::span<const platform::ui::ControlSpec> controlTable();

    // Shows the menu and runs its own loop until the menu closes.
    void EmulateModal(QWidget *owner);
    // Shows the menu at once from the picture its last start kept for the
    // installation at `root`, when that still holds (MenuPicture.h), and
    // paints it where the window system lets it, so that the rest of the
    // program's start runs behind it. False, showing nothing, when none holds.
    // Asked once: showAtStart does not look again.
    bool showKeptPicture(const QString &root);
    // Shows the menu without waiting: loaded behind its picture where
    // showKeptPicture showed one (asked here when it was not asked before),
    // else loaded, then shown. After its real paint the menu's pixels are
    // kept where they differ from the picture shown (or none was).
    void showAtStart();

    // Reads BRNAME, BRADDRESS, BRTEL, AGENTNO, SOSASHA and CHANEL of
    // LASTAGBR.ini into index 1 to 6 of `values` (7 entries; others untouched).
    void F_GetInifileData(std::array<QString, 7> &values) const;
    // Rewrites LASTAGBR.ini from the menu's boxes (only an existing file).
    void F_SetInifileData() const;
    // Fills the agency's address, telephone and handling agent from the agency
    // with `ID` `agencyId`; empties them when there is none.
    void F_SetAgData(int agencyId);
    // Asks whether to leave; on OK writes LASTAGBR.ini and ends the process.
    bool F_EndAction();
    // Fills the multi-person product list.
    void F_SetHukusuSekei();
    // Captions and shows the tool button from the first workbook template
    // (".xlt") or shortcut (".lnk") of the Tool folder whose name does not
    // hold "単数設計". Nothing calls it: the tool button stays hidden.
    void F_SetToolList();
    // Sets the installation folders from the program's folder and rewrites the
    // path rows of System.mdb.
    bool Initialize();
    // The spreadsheet program's path from the settings file into the Excel row.
    void InitExcelPath();
    // The print-dialog option from the settings file.
    void InitOption();

    // What the confirmation sheets read of the menu: the agency entry and the
    // handling agent as they stand (empty when the menu is not loaded).
    QString agencyEntryText() const;
    QString handlingAgentText() const;
    // COM mode as the menu stands: loaded, with the COM-mode access code in the
    // operator password box (the report selection offers the commission
    // estimate only then, whatever LASTAGBR.ini says).
    bool comMode() const;

    // The program folder Initialize takes (the executable's folder unless set).
    void setProgramFolder(const QString &folder) { m_programFolder = folder; }

protected:
    void createControls() override;
    void Form_Load() override;
    void Form_Unload(bool &cancel) override;

private:
    void setUpChannel(const QString &chanel, const QString &sosasha);
    bool fillAgencyList(const QString &agentNo);
    void setOperatorFromUser();
    void txt_SosashaPassword_Change();
    void cmb_AgName_Click();
    void btnHosyou_Click();
    void cbHukusuSekei_Click();
    void btnHukusunin_Click();
    void btnUnitlink_Click();
    void cmd_ChangeAg_Click();
    void cmd_Tool_Click(int index);
    void cmd_Kestrano_Click();
    void imgSetup_Click();
    bool startExcel(const QString &excel, const QString &workbook, WorkbookOpen how = WorkbookOpen::Itself) const;
    void endProcess();
    QString programRoot() const;

    Controls ui;
    QString m_programFolder;
    bool m_closing = false;
    bool m_pictureLookedFor = false;
    // The picture the menu showed, until its real paint is compared with it.
    QImage m_shownPicture;
};

} // namespace plenora
