#pragma once

#include "second/core/QuorinKinds.h"
#include "second/screens/ScreenKinds.h"

#include "platform/ui/ControlArray.h"
#include "platform/ui/Form.h"

#include <memory>

class QFrame;
class QLabel;
class QPushButton;

namespace quorin {

class CLS_TORIHO;
class RepresentativeBag;

// The representative-application screen of one kind: the window, the three
// page frames and the moving between them, the buttons and their flows, and
// the end of the program. The kind's configuration (RepresentativeScreenKind)
// gives what differs between the screens; the pages lie in the frames.
//
// The screen works on the program-wide bag (session().g_Bag) and its
// handling report: loading takes both, SaveAll hands them back. Printing and
// the handling report go through QuorinDoors. Closing, by 閉じる or the
// close box, always ends the program: it saves, writes the entries back,
// reopens the illustration workbook and calls F_EndApp.
class RepresentativeScreen : public platform::ui::Form, public ProductScreen
{
    Q_OBJECT
public:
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

protected:
    void createControls() override;
    void Form_Load() override;
    void Form_QueryUnload(bool &cancel, platform::ui::UnloadMode mode) override;

private:
    void showPage(int page);
    void btnNext_Click();
    void btnBefore_Click();
    void btnOutput_Click();
    void btnClear_Click();
    void btnToriho_Click();
    void closeProgram();
    RepresentativeWriter &writer();

    RepresentativeScreenKind m_kind;
    Controls ui;
    std::shared_ptr<RepresentativeBag> m_bag;
    std::shared_ptr<CLS_TORIHO> m_toriho;
    std::unique_ptr<RepresentativeWriter> m_writer;
    int m_page = 0;
    int m_prevKankei = 0;
    bool m_closing = false;
};

} // namespace quorin
