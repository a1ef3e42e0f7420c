#pragma once

#include "reports/selection/ReportRun.h"

#include "platform/ui/Form.h"

class QGroupBox;
class QLabel;
class QPushButton;

namespace platform::ui {
class CheckBox;
class ComboBox;
class OptionButton;
class TextBox;
} // namespace platform::ui

namespace plenora {

class HosyouScreenState;

// The report selection "印刷帳票選択": what is produced from a calculated
// design — the illustration with its projection layout and unit, the tax
// effect and the accounting example, the option reports and, in COM mode,
// the commission estimate. "印刷" runs the report run, Ctrl+E / Alt+E the copy
// to files (reports/selection/ReportRun.h). It reads the coverage screen
// through HosyouScreenState only; it fills itself once per opening, at its
// first activation; "閉じる" and the close box ask before it goes.
//
//   frmHosyou_PrintCtrl::showFor(coverageScreen, screenState);
class frmHosyou_PrintCtrl : public platform::ui::Form
{
    Q_OBJECT
public:
    struct Controls
    {
        QGroupBox *fraKeiyakusha = nullptr;
        platform::ui::TextBox *txtKeiyakusha = nullptr;
        QGroupBox *fraTax = nullptr;
        platform::ui::OptionButton *optTaxOn = nullptr;
        platform::ui::OptionButton *optTaxOff = nullptr;
        QGroupBox *fraSekkeisho = nullptr;
        platform::ui::CheckBox *chkSekkeisho = nullptr;
        platform::ui::CheckBox *chkKikHyoshi = nullptr;
        platform::ui::CheckBox *chkKikKobetsusekkeisho = nullptr;
        platform::ui::CheckBox *chkSuiiKeiri = nullptr;
        QLabel *lblSuii = nullptr;
        platform::ui::ComboBox *cmbSuii = nullptr;
        QLabel *lblSuiiTani1 = nullptr;
        platform::ui::ComboBox *cmbSuiiTani = nullptr;
        QLabel *lblSuiiTani2 = nullptr;
        platform::ui::CheckBox *chkKikKeirishori = nullptr;
        platform::ui::CheckBox *chkIkouHaaku = nullptr;
        QGroupBox *fraTesuryoshisan = nullptr;
        platform::ui::CheckBox *chkTesuryoshisansho = nullptr;
        platform::ui::ComboBox *cmbShikyujikeisu = nullptr;
        platform::ui::ComboBox *cmbRyohyo01 = nullptr;
        platform::ui::ComboBox *cmbRyohyo03 = nullptr;
        QGroupBox *fraOption = nullptr;
        platform::ui::CheckBox *chkHaraikatahenko = nullptr;
        platform::ui::TextBox *txtHaraikatahenko = nullptr;
        QLabel *lblHaraikatahenko1 = nullptr;
        platform::ui::ComboBox *cmbHaraikatahenko = nullptr;
        platform::ui::CheckBox *chkHaraizumiM = nullptr;
        platform::ui::TextBox *txtHaraizumiMy1 = nullptr;
        platform::ui::TextBox *txtHaraizumiMm1 = nullptr;
        platform::ui::TextBox *txtHaraizumiMy2 = nullptr;
        platform::ui::TextBox *txtHaraizumiMm2 = nullptr;
        platform::ui::CheckBox *chkHaraizumi = nullptr;
        platform::ui::TextBox *txtHaraizumi1 = nullptr;
        platform::ui::TextBox *txtHaraizumi2 = nullptr;
        platform::ui::CheckBox *chkHaraizumiWl = nullptr;
        platform::ui::TextBox *txtHaraizumiWl1 = nullptr;
        platform::ui::TextBox *txtHaraizumiWl2 = nullptr;
        platform::ui::CheckBox *chkWlHenko = nullptr;
        platform::ui::TextBox *txtWlHenko1 = nullptr;
        platform::ui::CheckBox *chkShokirisk = nullptr;
        platform::ui::TextBox *txtShokiriskKinri = nullptr;
        platform::ui::TextBox *txtShokiriskKaisu = nullptr;
        QPushButton *cmdClose = nullptr;
        QPushButton *cmdPrint = nullptr;
        QPushButton *cmdFileout = nullptr;
    };

    explicit frmHosyou_PrintCtrl(QWidget *owner = nullptr);
    ~frmHosyou_PrintCtrl() override;

    // The one program-wide dialog over the coverage screen `owner`, reading
    // `screen`; returns when it has closed.
    static void showFor(QWidget *owner, const HosyouScreenState &screen);
    void setScreen(const HosyouScreenState *screen) { m_screen = screen; }

    const Controls &controls() const { return ui; }
    // The choices as the runs read them.
    reports::ReportChoice choice() const;

    // The accounting rule: "経理処理" offered while the illustration is chosen
    // with the tax effect shown; the landscape "経過推移" box the other way round.
    void Ctrl_Keirishori();

protected:
    void createControls() override;
    void Form_Load() override;
    void Form_QueryUnload(bool &cancel, platform::ui::UnloadMode mode) override;
    void Form_Unload(bool &cancel) override;
    bool Form_KeyDown(QKeyEvent &event) override;
    bool previewsShortcut(const QKeyEvent &event) const override;
    bool event(QEvent *event) override;

private:
    void setUp();
    void F_SetCommissionOptions();
    void chkSekkeisho_Click();
    void cmbSuii_Click();
    void cmbSuiiTani_Click();
    void chkHaraikatahenko_Click();
    void chkHaraizumiM_Click();
    void setRow(std::initializer_list<QWidget *> boxes, std::initializer_list<const char *> labels, bool on,
                bool emptyBoxes);
    void cmdPrint_Click();
    void OutputToExcelFile();
    bool ConfirmClose();
    bool taxAllowed() const;
    QString mainCode(bool &found) const;
    // Hands the choices that the run's first steps take (the projection's
    // unit, the payment-change trial) to the work ahead (reports/selection/
    // ReportAhead.h), once the set-up is done and at every change of them.
    void computeAhead();

    Controls ui;
    const HosyouScreenState *m_screen = nullptr;
    bool m_setUpDone = false;
    // The set-up has run to its end: the boxes hold the opening's choices.
    bool m_aheadReady = false;
};

// Registers the report selection as the coverage screen's "設計書印刷" door.
void registerReportSelection();

} // namespace plenora
