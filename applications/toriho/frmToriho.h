#pragma once

#include "platform/ui/ControlArray.h"
#include "platform/ui/Form.h"

#include <QString>

#include <array>
#include <memory>

class QFrame;
class QLabel;
class QPushButton;

namespace platform::ui {
class CheckBox;
class ComboBox;
class TextBox;
class MultiLineTextBox;
} // namespace platform::ui

namespace plenora {

class CLS_TORIHO;

// The handling-report screen (取扱者報告書): the agent's report of how an
// application was taken, on three pages laid over pictures of the paper
// form (page 1 the head and items 1 to 5, page 2 items 6 to 8 on the insured,
// page 3 items 9 to 15 on the contractor).
//
// Every application form opens it the same way: its own report (created when
// it has none) and its product display name go in through setToriho, then
// the screen is shown modally:
//
//   frmToriho::showFor(owner, u"生活障害保障型定期保険"_s, m_Toriho);
//
// The screen edits that report in place, so edits show at once in every
// holder of it. A reset replaces it by a new report with the design's two
// names; leaving by "戻る" or the close box saves the pages into the report
// and hands it back through TorihoHandBack under the product name. It prints
// the report ("取扱者報告書印刷") or exports it (Ctrl+E / Alt+E) as a workbook
// of its own (MakeTorihoWorkbook).
class frmToriho : public platform::ui::Form
{
    Q_OBJECT
public:
    struct Controls
    {
        QPushButton *btnPrint = nullptr;
        QPushButton *btnClear = nullptr;
        QPushButton *btnBack = nullptr;
        QPushButton *btnPrevious = nullptr;
        QPushButton *btnNext = nullptr;
        QLabel *lblPage = nullptr;
        platform::ui::ControlArray<QFrame> Frame1{QStringLiteral("Frame1")};
        platform::ui::CheckBox *chkKarisha = nullptr;
        platform::ui::CheckBox *chkJizen = nullptr;
        platform::ui::CheckBox *chkInterviewYes = nullptr;
        platform::ui::CheckBox *chkInterviewNo = nullptr;
        platform::ui::CheckBox *chkContactCheckYes = nullptr;
        platform::ui::CheckBox *chkContactCheckNo = nullptr;
        platform::ui::CheckBox *chkHealthStateYes = nullptr;
        platform::ui::CheckBox *chkHealthStateNo = nullptr;
        platform::ui::CheckBox *chkContractorSignYes = nullptr;
        platform::ui::CheckBox *chkContractorSignNo = nullptr;
        platform::ui::CheckBox *chkHuhoYes = nullptr;
        platform::ui::CheckBox *chkHuhoNo = nullptr;
        platform::ui::ComboBox *cbFATCA = nullptr;
        platform::ui::MultiLineTextBox *txtInterviewArea = nullptr;
        platform::ui::TextBox *txtInterviewYY = nullptr;
        platform::ui::TextBox *txtInterviewMM = nullptr;
        platform::ui::TextBox *txtInterviewDD = nullptr;
        platform::ui::TextBox *txtOfficeName = nullptr;
        platform::ui::TextBox *txtContractorInterviewCheck = nullptr;
    };

    explicit frmToriho(QWidget *owner = nullptr);
    ~frmToriho() override;

    // The one program-wide screen: hands it `paramName` and `paramToriho`
    // (setToriho) and shows it modally over `owner`.
    static void showFor(QWidget *owner, const QString &paramName, std::shared_ptr<CLS_TORIHO> paramToriho);

    // Keeps the opener's product display name and its report (shared, not copied).
    void setToriho(const QString &paramName, std::shared_ptr<CLS_TORIHO> paramToriho);

    // The report the screen edits (the opener's until a reset), the page shown (0 to 2).
    const std::shared_ptr<CLS_TORIHO> &report() const { return m_Toriho; }
    int page() const { return m_Page; }
    const Controls &controls() const { return ui; }

    // Report to controls, controls to report.
    void RestoreTorihoData(const CLS_TORIHO &toriho);
    void SaveTorihoData(CLS_TORIHO &toriho);

protected:
    void createControls() override;
    void Form_Load() override;
    void Form_QueryUnload(bool &cancel, platform::ui::UnloadMode mode) override;
    bool Form_KeyDown(QKeyEvent &event) override;
    bool previewsShortcut(const QKeyEvent &event) const override;

private:
    void connectRules();
    void SetCheckBoxCaptions();
    void FillFATCAList();
    void EnableOthersFields(bool enable);
    std::array<QFrame *, 3> pages() const;
    void showPage(int page);
    void btnNext_Click();
    void btnPrevious_Click();
    void btnClear_Click();
    void btnBack_Click();
    void btnPrint_Click();
    void OutputToExcelFile();
    void leave();
    // The report, created empty when the screen holds none.
    CLS_TORIHO &toriho();

    Controls ui;
    QString m_ProductName;
    std::shared_ptr<CLS_TORIHO> m_Toriho;
    int m_Page = 0;
    // "戻る" has saved and handed back: the unload does not do it again.
    bool m_left = false;
};

} // namespace plenora
