#pragma once

#include "platform/ui/ControlArray.h"
#include "platform/ui/Form.h"

#include <array>
#include <memory>

class QFrame;
class QLabel;
class QPushButton;

namespace platform::ui {
class CheckBox;
class ComboBox;
class MultiLineTextBox;
class TextBox;
} // namespace platform::ui

namespace quorin {

struct CLS_TORIHO;

// The corporate batch-contract handling report (一括契約取扱者報告書): the
// agent's report on a group contract that goes with the representative
// application, entered on two pages laid over a picture of the paper form.
// Every representative-application screen opens it through its door
// (QuorinDoors::handlingReport):
//
//   std::shared_ptr<CLS_TORIHO> back = frmToriho::showFor(screen, report);
//
// The screen edits the given report in place, so the opener sees every saved
// entry at once. "全ページリセット" puts a new report (the contractor's name
// only) into this screen alone; closing ("戻る" or the close box) saves the
// pages into the report in hand and hands that report back to the opener,
// whatever the kind. It prints the report ("取扱者報告書印刷") or copies it to
// a file (Ctrl+E / Alt+E) from the work file OTHER/一括契約取扱者報告書.xlsx.
// Each box is checked by itself only when the focus leaves it; a refused
// entry is emptied without a message.
class frmToriho : public platform::ui::Form
{
    Q_OBJECT
public:
    struct Controls
    {
        QPushButton *btnPrevious = nullptr;
        QPushButton *btnNext = nullptr;
        QPushButton *btnPrint = nullptr;
        QPushButton *btnClear = nullptr;
        QPushButton *btnBack = nullptr;
        QLabel *lblPage = nullptr;
        platform::ui::ControlArray<QFrame> Frame1{QStringLiteral("Frame1")};
        platform::ui::TextBox *txtContractor = nullptr;
        platform::ui::ComboBox *cbInsuredRange = nullptr;
        platform::ui::TextBox *txtInsuredCount = nullptr;
        platform::ui::ComboBox *cbInsuredOpinion = nullptr;
        platform::ui::TextBox *txtRefDocCode = nullptr;
        platform::ui::TextBox *txtInterviewYY = nullptr;
        platform::ui::TextBox *txtInterviewMM = nullptr;
        platform::ui::TextBox *txtInterviewDD = nullptr;
        platform::ui::ComboBox *cbApplicationRoute = nullptr;
        platform::ui::CheckBox *chkContactType1Yes = nullptr;
        platform::ui::CheckBox *chkContactType1No = nullptr;
        platform::ui::CheckBox *chkContactType2Yes = nullptr;
        platform::ui::CheckBox *chkContactType2No = nullptr;
        platform::ui::MultiLineTextBox *txtContactTypeEtc = nullptr;
        platform::ui::ComboBox *cbContractorCorpNengo = nullptr;
        platform::ui::TextBox *txtContractorCorpYear = nullptr;
        platform::ui::TextBox *txtContractorCorpMonth = nullptr;
        platform::ui::ComboBox *cbContractorOfficeCheck = nullptr;
        platform::ui::MultiLineTextBox *txtContractorOfficeCheckEtc = nullptr;
        platform::ui::TextBox *txtEmployeeCount = nullptr;
        platform::ui::ComboBox *cbSignaturePuspose = nullptr;
        platform::ui::ComboBox *cbDicisionStandard = nullptr;
        platform::ui::ComboBox *cbBisinessOwnerCheck = nullptr;
        platform::ui::MultiLineTextBox *txtSignaturePusposeEtc = nullptr;
        platform::ui::CheckBox *chkOthersIsYes = nullptr;
        platform::ui::CheckBox *chkOthersIsNo = nullptr;
        platform::ui::CheckBox *chkHuhoYes = nullptr;
        platform::ui::CheckBox *chkHuhoNo = nullptr;
        platform::ui::CheckBox *chkNensyu5OverYes = nullptr;
        platform::ui::CheckBox *chkNensyu5OverNo = nullptr;
        platform::ui::MultiLineTextBox *txtHuhoEtc = nullptr;
        platform::ui::ComboBox *cbFATCA = nullptr;
    };

    explicit frmToriho(QWidget *owner = nullptr);
    ~frmToriho() override;

    // The one program-wide screen on `paramToriho` (setToriho), shown modally
    // over `owner`; answers the report it hands back on closing.
    static std::shared_ptr<CLS_TORIHO> showFor(QWidget *owner, std::shared_ptr<CLS_TORIHO> paramToriho);

    // Keeps the opener's report (shared, not copied) for the next load.
    void setToriho(std::shared_ptr<CLS_TORIHO> paramToriho);

    // The report the screen edits (the opener's until a clear) and the page
    // shown (0 or 1).
    const std::shared_ptr<CLS_TORIHO> &report() const { return m_Toriho; }
    int page() const { return m_Page; }
    const Controls &controls() const { return ui; }

    // Report to controls (then the enabling rules as the values call for),
    // and controls to report (a switched-off free text saved empty).
    void RestoreTorihoData(const CLS_TORIHO &report);
    void SaveTorihoData(CLS_TORIHO &report);

protected:
    void createControls() override;
    void Form_Load() override;
    void Form_QueryUnload(bool &cancel, platform::ui::UnloadMode mode) override;
    bool Form_KeyDown(QKeyEvent &event) override;
    bool previewsShortcut(const QKeyEvent &event) const override;

private:
    void connectRules();
    void FillLists();
    void EnableContactTypeEtc();
    void EnableContractorOfficeCheckEtc();
    void EnableSignaturePurposeEtc();
    void EnableOthersFields(bool enable);
    void EnableHuhoEtc();
    void EnableContractorCorpDate(bool enable);
    void ChkContractorCorpDate();
    std::array<QFrame *, 2> pages() const;
    void showPage(int page);
    void btnNext_Click();
    void btnPrevious_Click();
    void btnClear_Click();
    void btnPrint_Click();
    void btnBack_Click();
    void OutputToExcelFile();
    CLS_TORIHO &toriho();

    Controls ui;
    std::shared_ptr<CLS_TORIHO> m_Toriho;
    // The report handed back by the last closing.
    std::shared_ptr<CLS_TORIHO> m_handedBack;
    int m_Page = 0;
};

// Registers the screen as the handling-report door of the representative-
// application screens (QuorinDoors), shown over the active window.
void registerHandlingReport();

} // namespace quorin
