#pragma once

#include "applications/kit/MousikomiWriter.h"
#include "applications/printctrl/MousikomiWorkbook.h"
#include "applications/printctrl/PrintControlForm.h"

#include <QString>

class QGroupBox;
class QPushButton;

namespace platform::ui {
class CheckBox;
class OptionButton;
} // namespace platform::ui

namespace plenora {

class CLS_HOSYOU_INFO;
namespace catalogue {
struct Product;
}

// The application print control "印刷制御画面": which documents go into the
// application workbook (申込書, 意向確認書 with the contractor's age, 税務確認書
// for a corporate or employer contractor), then the print ("印刷") or the copy
// to a file (Ctrl+E / Alt+E) of the work file OTHER/申込書.xlsx that
// MakeMousikomiWorkbook builds from the product's saved entries. Entries the
// writer refuses (a premium longer than its boxes) are told by name instead
// ("帳票出力失敗") and nothing is built.
//
//   frmMousikomi_PrintCtrl::showFor(form, row, design, context);
class frmMousikomi_PrintCtrl : public PrintControlForm
{
    Q_OBJECT
public:
    struct Controls
    {
        QGroupBox *Frame1 = nullptr;
        platform::ui::CheckBox *chkMousikomi = nullptr;
        platform::ui::CheckBox *chkIkou = nullptr;
        platform::ui::CheckBox *chkZeimu = nullptr;
        platform::ui::OptionButton *optKeiyaku70Dn = nullptr;
        platform::ui::OptionButton *optKeiyaku70Up = nullptr;
        QPushButton *cmdPrint = nullptr;
        QPushButton *cmdClose = nullptr;
        QPushButton *cmdFileout = nullptr;
    };

    explicit frmMousikomi_PrintCtrl(QWidget *owner = nullptr);
    ~frmMousikomi_PrintCtrl() override;

    // The one program-wide dialog: the product's catalogue row, the design the
    // form was filled from (the contractor's relationship and name of the
    // confirmation sheets; null: none) and what the writer may read at writing
    // time, then shown modally over `owner`.
    static void showFor(QWidget *owner, const catalogue::Product &row, const CLS_HOSYOU_INFO *design,
                        WriterContext context);

    void setProduct(const catalogue::Product &row) { m_row = &row; }
    void setDesign(const CLS_HOSYOU_INFO *design) { m_design = design; }
    void setWriterContext(WriterContext context) { m_context = std::move(context); }
    const Controls &controls() const { return ui; }

    // The choice as the dialog shows it.
    MousikomiChoice choice() const;

protected:
    void createControls() override;
    void Form_Load() override;

private:
    bool ChkOutputItems();
    bool ChkAmountDigits();
    bool MakeMousikomiWorkbook();
    void cmdPrint_Click() override;
    void OutputToExcelFile() override;

    Controls ui;
    const catalogue::Product *m_row = nullptr;
    const CLS_HOSYOU_INFO *m_design = nullptr;
    WriterContext m_context;
};

// The confirmation sheets of the main program: the design record (null:
// none), the main menu's agency and handling agent, the bag's cMkh and the
// design's check items.
ConfirmationSteps mainProgramConfirmationSteps(const WriterContext &context, const CLS_HOSYOU_INFO *design);

} // namespace plenora
