#pragma once

#include "plan/design/DesignStorageDialog.h"
#include "plan/design/DesignStore.h"
#include "plan/design/SetPlanRecord.h"

#include "platform/ui/ControlArray.h"
#include "platform/ui/ControlTable.h"
#include "platform/ui/Form.h"

#include <QString>
#include <QStringList>
#include <QTimer>

#include <memory>
#include <span>

class QGroupBox;
class QKeyEvent;
class QLabel;
class QPushButton;

namespace platform::ui {
class ComboBox;
class ListBox;
class TextBox;
} // namespace platform::ui

namespace plenora {

class CLS_HOSYOU_INFO;
class frmHosyou;

// 設計情報管理画面: the designs stored from this computer, newest first. In
// save mode ("保存") the current design is stored under the name typed, an
// existing name only after the overwrite question; in open mode ("開く") the
// selected design is written back into the coverage screen, and "貼り付け"
// takes customer data from the clipboard. Both modes delete ("削除").
//
// The list shows at once: while the listing is still being read (the
// program's start reads it ahead, and the dialog has it read so when nothing
// is kept), the first lines are read on their own and shown, and the rest
// follows when the read is done, the line the user selected meanwhile and
// the list's scroll position kept. Whatever the user does meanwhile works as
// with the whole list; the store's calls wait for the read.
//
// The coverage screen makes a new dialog for every press of its storage
// buttons, sets the mode, the last save name and (in save mode) the design
// record, shows it modally and then reads what it did:
//
//     auto dialog = createDesignStorageDialog();
//     dialog->setActionMode(DesignStorageDialog::Open);
//     dialog->showModal(this);
//     if (dialog->actionMode() == DesignStorageDialog::Open) ...
//
// An opened design is checked before anything of the program changes: a
// design with a discontinued product, a store that cannot be read or a
// stored value that the screen's lists do not offer leaves the set plans and
// the design record as they were. Only a failure while the screen is being
// written leaves it partly written (and marked changed).
class frmHosyou_DBAccess : public platform::ui::Form, public DesignStorageDialog
{
    Q_OBJECT
public:
    // The controls, valid while the dialog is loaded.
    struct Controls
    {
        QPushButton *btnRead = nullptr;
        QPushButton *btnSave = nullptr;
        QPushButton *btnDelete = nullptr;
        QPushButton *btnReadClipboard = nullptr;
        QPushButton *btnCancel = nullptr;
        QLabel *lblKeyword = nullptr;
        platform::ui::TextBox *txtKeyword = nullptr;
        QGroupBox *Frame1 = nullptr;
        platform::ui::ControlArray<QLabel> lblHeader{QStringLiteral("lblHeader")};
        platform::ui::ListBox *lstHosyou = nullptr;
        platform::ui::ControlArray<QLabel> lblNotice{QStringLiteral("lblNotice")};
    };

    explicit frmHosyou_DBAccess(QWidget *owner = nullptr);
    ~frmHosyou_DBAccess() override;

    const Controls &controls() const { return ui; }
    static std::span<const platform::ui::ControlSpec> controlTable();

    // ---- DesignStorageDialog ----
    void setHosyouInfo(CLS_HOSYOU_INFO *record) override;
    void setActionMode(int mode) override { m_actionMode = mode; }
    int actionMode() const override { return m_actionMode; }
    void setKeyword(const QString &keyword) override { m_keyword = keyword; }
    QString keyword() const override { return m_keyword; }
    std::unique_ptr<CLS_HOSYOU_INFO> getHosyouInfo() const override;
    void showModal(QWidget *owner) override;

    // The dialog's design record: its own, or the one handed in for a save.
    CLS_HOSYOU_INFO &cHosyouInfo() const { return *m_record; }
    // Kept for callers of the dialog's interface; nothing reads them.
    int errCode = 0;
    QString errMessage;
    // The save names of the list's lines, in list order.
    const QStringList &strIdList() const { return m_strIdList; }
    // The stored insured names of the list's lines.
    const QStringList &strHihoNameList() const { return m_strHihoNameList; }

    // Selects `strText` in `cbObj`; a text the list does not offer is added,
    // the list enabled and the text selected, with the notice of a
    // discontinued product when `msgFlag` is set.
    static void F_ReadSetHokensyu(platform::ui::ComboBox *cbObj, const QString &strText, bool msgFlag);
    // Empties every property of a design record.
    static void ClearHosyouInfo(CLS_HOSYOU_INFO &record);

protected:
    void createControls() override;
    void Form_Load() override;
    void Form_QueryUnload(bool &cancel, platform::ui::UnloadMode mode) override;
    void Form_Unload(bool &cancel) override;

private:
    void btnRead_Click();
    void btnSave_Click();
    void btnDelete_Click();
    void btnReadClipboard_Click();
    void btnCancel_Click();
    void lstHosyou_Click();
    void lstHosyou_DblClick();
    bool lstHosyou_KeyUp(QKeyEvent &event);

    // Lists the owner's designs; false (after the store's notice) when the
    // store cannot be read.
    bool loadList();
    // Shows the first lines of the owner's listing, with their save names
    // and names; false (nothing shown) when the store has none to give.
    bool showFirstLines();
    // Asked at each tick of m_restOfList: once the listing has been read,
    // the rest of it follows the first lines (or the whole list replaces
    // them when the files changed meanwhile, the selected line put back by
    // its save name), and in save mode the last save name's line is
    // selected if it was not among them and the user selected none.
    void restOfList_Timer();
    // Leaves only "閉じる" after the store's notice of a listing that failed.
    void leaveOnlyClose();
    // Selects `line` (none outside the list) and scrolls to it, leaving the
    // save-name box as the user left it.
    void putBackLine(int line);
    int selectedLine() const;
    void selectLine(int line);
    // Places and shows the buttons of the mode, left to right.
    void placeButtons(std::initializer_list<QPushButton *> shown);
    // Writes an accepted design into the coverage screen: the customer, the
    // rows and the premiums. Throws when the screen refuses a stored value.
    void writeIntoScreen(frmHosyou &screen, const CLS_HOSYOU_INFO &design);
    // The critical notice of a failed save or delete.
    static void storeFailed(const QString &what);

    Controls ui;
    DesignStore m_store;
    std::unique_ptr<CLS_HOSYOU_INFO> m_own;
    CLS_HOSYOU_INFO *m_record = nullptr;
    int m_actionMode = Open;
    QString m_keyword;
    QString m_strUserId;
    QStringList m_strIdList;
    QStringList m_strHihoNameList;
    // Ticks while the first lines are shown and the rest is being read.
    QTimer m_restOfList;
    // Save mode: the last save name's line, not among the first lines, is
    // to be selected when the rest comes.
    bool m_keywordPending = false;
    // A selection put back by code: the save-name box is left alone.
    bool m_puttingBack = false;
};

// Registers the dialog as the coverage screen's design storage (program start).
void registerDesignStorage();

} // namespace plenora
