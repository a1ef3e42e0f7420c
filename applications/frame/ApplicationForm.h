#pragma once

#include "applications/frame/Page2Blocks.h"
#include "applications/kit/PaperPicture.h"

#include "shell/ProductCatalogue.h"

#include "platform/ui/ControlArray.h"
#include "platform/ui/ControlTable.h"
#include "platform/ui/Form.h"

#include <QString>
#include <QStringList>

#include <array>
#include <memory>
#include <optional>
#include <span>
#include <utility>
#include <vector>

class QFrame;
class QLabel;
class QPushButton;

namespace platform::ui {
class CheckBox;
class ComboBox;
class TextBox;
} // namespace platform::ui

namespace plenora {

class ApplicationBag;
class ApplicationHost;
class CLS_CLIPBOARD;
class CLS_HOSYOU_INFO;
class CLS_TORIHO;
class HosyouScreenState;

// How one of page 3's lists (the selection method, the premium class) is
// kept in the saved entries.
enum class Page3List {
    Kept,       // saved and restored
    Untouched,  // never saved; a restore leaves the list as it stands, a clear puts it on its first entry
    FirstEntry, // never saved; a restore and a clear put it on its first entry
};

// What a product brings to the application-form frame beside its catalogue
// row, which names the product (the hand-back name of its handling report and
// the print control's writer row), its saved entries' slot and the form.
struct ApplicationProduct
{
    // The window's caption ("申込書_生活障害保障型定期保険").
    QString caption;
    // Heights of the three page frames in twips (each 12120 wide).
    std::array<int, 3> frameHeights{};
    // The entries of page 3's two lists (the product's selection methods and
    // premium classes).
    QStringList selectTypes;
    QStringList premiumClasses;
    // The title's place in twips (x, y, width, height; empty: the frame's)
    // and the hidden paste button's place (x, y; empty: the frame's).
    std::array<int, 4> titlePlace{};
    std::array<int, 2> pastePlace{};
    // Places in twips (x, y, width, height, within the control's parent) of
    // frame controls that the product's paper form puts elsewhere (control
    // name, place): the page label, the page buttons, the notes …
    std::vector<std::pair<QString, std::array<int, 4>>> places;
    // The window's client area in twips, and whether the operator may resize,
    // minimise and maximise it (a window of its own in the task bar) instead of
    // the fixed dialog border.
    std::array<int, 2> clientSize{13710, 9405};
    bool sizeable = false;
    // Whether page 3's two lists keep their positions in the entries; a form
    // whose lists hold a single entry each restores them to it and keeps 0.
    bool keepsPage3Lists = true;
    // Tab positions of frame controls that the product's paper form orders
    // otherwise (control name, tab index).
    std::vector<std::pair<QString, int>> tabIndexes;
    // Whether the buttons show the hand cursor.
    bool handCursors = true;
};

// The tab positions of page 1 for a paper form that asks for the
// contractor's sex and birth date before the relationship to the insured
// (cbSeibetu 8 … txtBirthDate 12, then cbKankei 13 and txtKankei 14), for
// ApplicationProduct::tabIndexes; the frame's own order asks for the
// relationship first.
std::vector<std::pair<QString, int>> birthDateBeforeRelationship();

// The application-form frame: what every application entry form of the main
// program is (frmMousikomi_DI …). A product form is the frame plus its page-2
// control table and its own rules.
//
// The frame holds the spine (the buttons 申込書印刷, 全ページリセット,
// 取扱者報告書作成, 戻る, 前へ, 次へ, the title, the page label, three page
// frames over pictures of the paper form), pages 1 (contractor and insured)
// and 3 (company use), which are the same in every form, the load (restore
// the saved entries while the design is unchanged, else clear and
// initialise from the design), paging, reset, address copy, the paste of a
// customer record from the clipboard, the two doors (handling report, print
// control) and closing, which saves.
//
// A product implements the page-2 hooks below and hands the frame the shared
// blocks of its page 2 (beneficiary, proxy claimant pair), whose rules and
// paste are then the frame's; everything else is the frame's too. The
// program around the form is reached through its ApplicationHost.
class ApplicationForm : public platform::ui::Form
{
    Q_OBJECT
public:
    struct Controls
    {
        QPushButton *chkOutput = nullptr;
        QPushButton *btnClear = nullptr;
        QPushButton *btnToriho = nullptr;
        QPushButton *btnEnd = nullptr;
        QPushButton *btnBefore = nullptr;
        QPushButton *btnNext = nullptr;
        QPushButton *btnAddressCopy = nullptr;
        QPushButton *btnReadClipboard = nullptr;
        QLabel *lbTitle = nullptr;
        QLabel *lblPage = nullptr;
        platform::ui::ControlArray<QFrame> Frame1{QStringLiteral("Frame1")};
        // Page 1.
        platform::ui::TextBox *txtYubin1 = nullptr;
        platform::ui::TextBox *txtYubin2 = nullptr;
        platform::ui::TextBox *txtJuusyo1 = nullptr;
        platform::ui::TextBox *txtTel = nullptr;
        platform::ui::TextBox *txtName = nullptr;
        platform::ui::TextBox *txtKankei = nullptr;
        platform::ui::TextBox *txtBirthYear = nullptr;
        platform::ui::TextBox *txtBirthMonth = nullptr;
        platform::ui::TextBox *txtBirthDate = nullptr;
        platform::ui::TextBox *txtKoukenninKankei = nullptr;
        platform::ui::TextBox *txtHihokensyaYubin1 = nullptr;
        platform::ui::TextBox *txtHihokensyaYubin2 = nullptr;
        platform::ui::TextBox *txtHihoukensyaJuusyo2 = nullptr;
        platform::ui::TextBox *txtHihoukensyaTel = nullptr;
        platform::ui::ComboBox *cbKankei = nullptr;
        platform::ui::ComboBox *cbSeibetu = nullptr;
        platform::ui::ComboBox *cbBirthNengou = nullptr;
        platform::ui::ComboBox *cbKoukenninKankei = nullptr;
        platform::ui::ComboBox *cbHihoukensyaSeibetu = nullptr;
        platform::ui::ComboBox *cbHihoukensyaNengou = nullptr;
        // Page 3.
        platform::ui::ComboBox *cbSelectType = nullptr;
        platform::ui::ComboBox *cbKshoukenryokubunchk = nullptr;
    };

    // `rows`: the catalogue rows of the form's products, the first the one it
    // is named for (a form of several products chooses its slot by the
    // design's main product).
    ApplicationForm(std::vector<const catalogue::Product *> rows, ApplicationProduct product, QWidget *owner);
    ~ApplicationForm() override;

    // Makes `paramToriho` the form's handling report (the handling-report
    // screen hands its report back here).
    void setToriho(std::shared_ptr<CLS_TORIHO> paramToriho);
    const std::shared_ptr<CLS_TORIHO> &toriho() const { return m_toriho; }
    // The coverage screen the form reads the credit-card box of.
    void setScreen(const HosyouScreenState *screen) { m_screen = screen; }
    // The program around the form (null: the main program's). Set before load().
    void setHost(ApplicationHost *host) { m_host = host; }
    ApplicationHost &host() const;

    const Controls &controls() const { return ui; }
    const ApplicationProduct &product() const { return m_product; }
    // The catalogue row the form is named for.
    const catalogue::Product &row() const { return *m_rows.front(); }
    // The catalogue row of the design's main product among the form's rows (a
    // form of several products: 09A1 or 09A2, LTTP, WL or LCVWL); the form's
    // own row without a design. The print control writes this row's entries.
    const catalogue::Product &designRow() const;
    int page() const { return m_page; }
    // False after a failed opening until a reset succeeds.
    bool isInitialised() const { return m_initialised; }

    // Saves the three pages into a new bag and makes it the product's saved
    // entries; false (logged) when a step failed (the previous entries stay).
    bool SaveAll();

protected:
    // --- what a product brings: page 2 ---------------------------------
    // Its page-2 control table, built on its own panel, which the frame lays
    // into Frame1(1) (the table's first row).
    virtual void createProductControls() = 0;
    virtual std::shared_ptr<ApplicationBag> newBag() const = 0;
    virtual void fillProductLists() = 0;
    // Restores page 2 from `bag`, or clears it when `bag` is null.
    virtual void restoreProductData(const ApplicationBag *bag) = 0;
    virtual bool initProductFromPlan(const CLS_HOSYOU_INFO &info) = 0;
    virtual void saveProductData(ApplicationBag &bag) = 0;
    // The first control of page 2, which takes the focus when it is turned to.
    virtual QWidget *firstOfPage2() const = 0;
    // The slot of the saved entries: the row's, or for a form of several
    // products the one of the row of the design's main product (none for a
    // main product outside the form's rows).
    virtual QString slotName() const;
    // Decides what the product's form depends on before its lists are
    // filled (a product of several types); false fails the opening (nothing
    // is filled, no title is set).
    virtual bool decideType() { return true; }
    // The title over the pages (the design's main product by default).
    virtual QString titleText(const CLS_HOSYOU_INFO &info) const;
    // The entries of page 3's selection-method list (the product's by default).
    virtual QStringList selectTypeEntries() const { return m_product.selectTypes; }
    // How page 3's two lists are kept in the saved entries (see Page3List).
    // By default both follow ApplicationProduct::keepsPage3Lists (kept, or a
    // single entry each that they always stand at).
    virtual Page3List selectTypeList() const { return defaultPage3List(); }
    virtual Page3List premiumClassList() const { return defaultPage3List(); }
    // Page 1's relationship rule ticks "付加しない" for a corporate contractor
    // (the frame does so on the proxy pair a product uses; a product adds
    // its own consequences here).
    virtual void corporateContractor() {}
    // The page-2 targets of the paste beyond the frame's blocks (none by default).
    virtual void pasteProductTargets(const CLS_CLIPBOARD &clip) { (void)clip; }

    // The shared page-2 blocks the product uses; the frame connects their
    // rules and pastes into them. Call from createProductControls().
    void useBeneficiary(const application::ChoiceBlock &block);
    void useProxyPair(const application::ProxyPair &pair);
    // The same with the boxes under their usual names (txtBeneficiaryNameFuri,
    // txtBeneficiaryName, txtBeneficiaryPercentage, txtBeneficiaryRelationship;
    // txtSubstituteNameFuri, txtSubstituteName, txtSubstituteRelationship).
    void useBeneficiary(platform::ui::ComboBox *list, bool lockWhenNone = false);
    void useProxyPair(platform::ui::CheckBox *yes, platform::ui::CheckBox *no,
                      platform::ui::CheckBox *livingNeeds = nullptr);
    const application::ChoiceBlock *beneficiary() const { return m_beneficiary ? &*m_beneficiary : nullptr; }
    const application::ProxyPair *proxyPair() const { return m_proxy ? &*m_proxy : nullptr; }

    // Page 2 around a product's bindings, for a product that uses the proxy
    // pair. Restore (null bag: clear): the pair from its stored choice, the
    // bindings in table order, the contract-date request (unticked and
    // disabled under a first premium by credit card); a clear then locks the
    // proxy and beneficiary boxes whatever the ticks left. Save: the
    // bindings under their conditions, the pair's choice, the request's tick.
    template <class Bag>
    void restorePage2(const Bag *bag, std::span<const application::Binding<Bag>> table,
                      platform::ui::CheckBox *contractDate)
    {
        restorePage2Before(bag ? bag->substituteselect() : 0, !bag);
        application::restoreBindings<Bag>(this, table, bag);
        restorePage2After(contractDate, bag ? bag->contractdateyes() : 0, !bag);
    }
    template <class Bag>
    void savePage2(Bag &bag, std::span<const application::Binding<Bag>> table, platform::ui::CheckBox *contractDate)
    {
        application::saveBindings<Bag>(this, table, bag);
        bag.setSubstituteselect(qint16(application::proxyChoice(*proxyPair())));
        bag.setContractdateyes(qint16(tickOf(contractDate)));
    }

    // The first-premium credit-card box of the coverage screen (ticked: true).
    bool creditCardTicked() const;
    // The design record, null when none.
    const CLS_HOSYOU_INFO *design() const;

    void createControls() override;
    void Form_Load() override;
    void Form_QueryUnload(bool &cancel, platform::ui::UnloadMode mode) override;

    // Lays a product's panel into page 2 and chains the whole tab order; with
    // `paper`, the page's picture shows those printed texts behind the boxes.
    void placeProductPanel(QWidget *panel, std::span<const platform::ui::ControlSpec> table);
    void placeProductPanel(QWidget *panel, std::span<const platform::ui::ControlSpec> table,
                           std::span<const kit::PrintedText> paper);

private:
    void restorePage2Before(int storedProxy, bool clear);
    void restorePage2After(platform::ui::CheckBox *contractDate, int storedDate, bool clear);
    static int tickOf(const platform::ui::CheckBox *box);
    void connectFrame();
    void fillLists();
    void restoreCommonData(const ApplicationBag *bag);
    void restoreCompanyUseData(const ApplicationBag *bag);
    // How the page-3 control is kept in the saved entries.
    Page3List keeping(QStringView control) const;
    Page3List defaultPage3List() const { return m_product.keepsPage3Lists ? Page3List::Kept : Page3List::FirstEntry; }
    void restoreAll(const ApplicationBag *bag);
    bool InitFromPlan();
    void saveCommonData(ApplicationBag &bag);
    void saveCompanyUseData(ApplicationBag &bag);
    void relationshipRule();
    void EnableBirthDate(bool enable);
    void ChkContractorBirthDate();
    void showPage(int page);
    void btnNext_Click();
    void btnBefore_Click();
    void btnClear_Click();
    void btnAddressCopy_Click();
    void btnToriho_Click();
    void btnReadClipboard_Click();
    void pasteBirthDate(const QString &birthday);
    void chkOutput_Click();
    bool closeWithSave();

    std::vector<const catalogue::Product *> m_rows;
    ApplicationProduct m_product;
    Controls ui;
    std::vector<std::pair<QWidget *, int>> m_tabStops;
    std::shared_ptr<CLS_TORIHO> m_toriho;
    const HosyouScreenState *m_screen = nullptr;
    ApplicationHost *m_host = nullptr;
    std::optional<application::ChoiceBlock> m_beneficiary;
    std::optional<application::ProxyPair> m_proxy;
    int m_page = 0;
    bool m_initialised = true;
    bool m_closingSaved = false;
};

} // namespace plenora
