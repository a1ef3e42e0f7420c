#pragma once

#include "second/core/QuorinKinds.h"
#include "second/screens/ScreenKinds.h"

#include "applications/kit/PaperPicture.h"

#include "platform/ui/ControlArray.h"
#include "platform/ui/Form.h"

#include <memory>
#include <span>
#include <utility>
#include <vector>

class QFrame;
class QLabel;
class QPushButton;

namespace platform::ui {
class ComboBox;
class TextBox;
} // namespace platform::ui

namespace quorin {

struct CLS_TORIHO;
class CoveragePage;
class RepresentativeBag;

// The representative-application screen of one kind: the window, the three
// page frames and the moving between them, the buttons and their flows, and
// the end of the program. The kind's configuration (RepresentativeScreenKind)
// gives what differs between the screens. Page 1 (the contractor, a
// corporation or its representative) is the frame's own; page 2 is the
// kind's coverage page; page 3 is the company-use page that the main
// program's application forms show too.
//
// The screen works on the program-wide bag (session().g_Bag) and its
// handling report: loading takes both, SaveAll hands them back. Printing and
// the handling report go through QuorinDoors. Closing, by 閉じる or the
// close box, ends the program: it saves, writes the entries back, reopens
// the illustration workbook and calls F_EndApp. Only when the entries
// themselves cannot be saved does it ask, naming the place, whether to stay.
class RepresentativeScreen : public platform::ui::Form, public ProductScreen
{
    Q_OBJECT
public:
    // The printed texts of page 1, the contractor's block, that its picture shows.
    static std::span<const plenora::kit::PrintedText> contractorPaper();

    struct Controls
    {
        QPushButton *btnOutput = nullptr;
        QPushButton *btnClear = nullptr;
        QPushButton *btnToriho = nullptr;
        QPushButton *btnEnd = nullptr;
        QPushButton *btnBefore = nullptr;
        QPushButton *btnNext = nullptr;
        QLabel *lbTitle = nullptr;
        QLabel *lblPage = nullptr;
        platform::ui::ControlArray<QFrame> Frame1{QStringLiteral("Frame1")};
        // Page 1.
        platform::ui::TextBox *txtYubin1 = nullptr;
        platform::ui::TextBox *txtYubin2 = nullptr;
        platform::ui::TextBox *txtJuusyoHurigana = nullptr;
        platform::ui::TextBox *txtJuusyo1 = nullptr;
        platform::ui::TextBox *txtTel = nullptr;
        platform::ui::TextBox *txtNameHurigana = nullptr;
        platform::ui::TextBox *txtHozinName = nullptr;
        platform::ui::TextBox *txtName = nullptr;
        platform::ui::ComboBox *cbKankei = nullptr;
        platform::ui::TextBox *txtKankei = nullptr;
        platform::ui::ComboBox *cbSeibetu = nullptr;
        platform::ui::ComboBox *cbBirthNengou = nullptr;
        platform::ui::TextBox *txtBirthYear = nullptr;
        platform::ui::TextBox *txtBirthMonth = nullptr;
        platform::ui::TextBox *txtBirthDate = nullptr;
        // Page 3 (the rest of it is found by name).
        platform::ui::ComboBox *cbSelectType = nullptr;
        platform::ui::ComboBox *cbKshoukenryokubunchk = nullptr;
    };

    explicit RepresentativeScreen(const RepresentativeScreenKind &kind);
    ~RepresentativeScreen() override;

    // Loads the screen and runs the program's loop until the close ends it.
    void showModal() override;

    // Makes `paramToriho` the screen's handling report (the handling-report
    // screen hands it back here).
    void setToriho(std::shared_ptr<CLS_TORIHO> paramToriho);

    const Controls &controls() const { return ui; }
    const RepresentativeScreenKind &kind() const { return m_kind; }
    int page() const { return m_page; }
    const std::shared_ptr<RepresentativeBag> &bag() const { return m_bag; }

    // Puts the pages into the bag, the screen's handling report into its
    // cTor and the bag into the session; false (logged) when a page failed.
    bool SaveAll();

    // Writes OTHER/代表申込書.xlsx from the screen's entries with the kind's
    // writer alone, without the print control (which builds the printed
    // workbook; no control starts this). False (logged) on any failure.
    bool CreateOutputBook();

protected:
    void createControls() override;
    void Form_Load() override;
    void Form_QueryUnload(bool &cancel, platform::ui::UnloadMode mode) override;

private:
    void createPages();
    void connectPage1();
    void FillLists();
    void RestoreCommonData();
    void RestoreProductData();
    void RestoreCompanyUseData();
    bool SaveCommonData();
    bool SaveProductData();
    void cbKankei_Click();
    void cbSeibetu_Click();
    void cbBirthNengou_Click();
    void EnableBirthDate(bool enable);
    void ChkContractorBirthDate();
    void focusPage(int page);
    void showPage(int page);
    void btnNext_Click();
    void btnBefore_Click();
    void btnOutput_Click();
    void btnClear_Click();
    void btnToriho_Click();
    // Saves, writes back, reopens the workbook and ends the program; false
    // when the entries could not be saved and the operator chose to stay.
    bool closeProgram();
    RepresentativeWriter &writer();

    RepresentativeScreenKind m_kind;
    Controls ui;
    std::shared_ptr<RepresentativeBag> m_bag;
    std::shared_ptr<CLS_TORIHO> m_toriho;
    std::unique_ptr<RepresentativeWriter> m_writer;
    std::unique_ptr<CoveragePage> m_coverage;
    std::vector<std::pair<QWidget *, int>> m_tabStops;
    int m_page = 0;
    int m_prevKankei = 0;
    bool m_closing = false;
};

} // namespace quorin
