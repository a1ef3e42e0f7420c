#pragma once

#include "calc/screenstate/HosyouScreenState.h"

#include "platform/ui/ControlArray.h"
#include "platform/ui/Form.h"
#include "platform/ui/GlyphsAhead.h"

#include <QString>
#include <QStringList>
#include <QVariant>

#include <span>
#include <vector>

class QGroupBox;
class QKeyEvent;
class QLabel;
class QPushButton;
class QWidget;

namespace platform::text {
class Money;
}

namespace platform::ui {
class CheckBox;
class ComboBox;
class Label;
class OptionButton;
class TextBox;
struct ControlSpec;
} // namespace platform::ui

namespace plenora {

class CLS_GAMEN_MULTI;
class CLS_GAMEN_SINGLE;
class CLS_HOSYOU_INFO;

// 保障内容入力画面: the one-insured design screen. The customer, the payment,
// up to eleven product rows (row 0 the main contract, rows 1 to 10 the riders)
// and three set plans. The screen exists once in the program
// (platform::ui::Forms::instance<frmHosyou>()); the main menu shows it
// modally and it stays open beneath every dialog, report and application form
// it opens. Its controls are the design: calculation, rules and dialogs read
// them through HosyouScreenState; its program-wide state is hosyouGlobals().
//
// Every selection list is a platform::ui::ComboBox: setting its text from code
// runs its Click reaction at once, so the product-line cascade runs depth
// first and synchronously, whoever sets the value.
class frmHosyou : public platform::ui::Form, public HosyouScreenState
{
    Q_OBJECT
public:
    // The controls of the screen, valid while it is loaded; built from
    // controlTable().
    struct Controls
    {
        // Header
        QLabel *lbTitle = nullptr;
        QLabel *lbVersion = nullptr;
        QPushButton *btnListMake = nullptr;
        QPushButton *btnDataSave = nullptr;
        QPushButton *btnDataLoad = nullptr;
        QPushButton *btnSuiijyohoYear = nullptr;
        QPushButton *btnSuiijyohoMonth = nullptr;
        QPushButton *btnAppMake = nullptr;
        QPushButton *btnEnd = nullptr;
        QLabel *Image1 = nullptr;

        // Customer block
        platform::ui::ComboBox *cbZokugara = nullptr;
        platform::ui::TextBox *txtOkyakuName = nullptr;
        platform::ui::TextBox *txtOkyakuNameKana = nullptr;
        platform::ui::TextBox *txtCalDate = nullptr;
        platform::ui::TextBox *txtName = nullptr;
        platform::ui::TextBox *txtNameKana = nullptr;
        platform::ui::TextBox *txtZeiRitu = nullptr;
        QLabel *lbPer = nullptr;
        platform::ui::OptionButton *optMale = nullptr;
        platform::ui::OptionButton *optFemale = nullptr;
        platform::ui::ComboBox *cbYear = nullptr;
        platform::ui::TextBox *txtYear = nullptr;
        platform::ui::TextBox *txtMonth = nullptr;
        platform::ui::TextBox *txtDay = nullptr;
        QLabel *lbYear = nullptr;
        QLabel *lbMonth = nullptr;
        QLabel *lbDay = nullptr;
        platform::ui::TextBox *txtYears = nullptr;
        // Grey covers of txtName, txtNameKana, txtZeiRitu (0 to 2) and of the
        // advance-payment box (3) while those are hidden or locked.
        platform::ui::ControlArray<QLabel> lbBackImg{QStringLiteral("lbBackImg")};

        // Product rows 0 to 10
        platform::ui::ControlArray<QLabel> lbHokenNo{QStringLiteral("lbHokenNo")};
        platform::ui::ControlArray<platform::ui::ComboBox> cbHokenSyu{QStringLiteral("cbHokenSyu")};
        platform::ui::ControlArray<platform::ui::ComboBox> cbKei{QStringLiteral("cbKei")};
        platform::ui::ControlArray<platform::ui::ComboBox> cbHokenTerm{QStringLiteral("cbHokenTerm")};
        platform::ui::ControlArray<platform::ui::ComboBox> cbHaraiTerm{QStringLiteral("cbHaraiTerm")};
        platform::ui::ControlArray<platform::ui::TextBox> txtHokenSum{QStringLiteral("txtHokenSum")};
        platform::ui::ControlArray<QLabel> lbKingaku{QStringLiteral("lbKingaku")};
        platform::ui::ControlArray<QLabel> lbEn{QStringLiteral("lbEn")};

        // Column titles and the plain labels beneath them
        QLabel *lbColHokenSyu = nullptr;
        QLabel *lbColHokenSum = nullptr;
        QLabel *lbColHokenTerm = nullptr;
        QLabel *lbColHaraiTerm = nullptr;
        QLabel *lbColHokenryou = nullptr;
        QPushButton *btnKata = nullptr;
        QPushButton *btnHokenTerm = nullptr;
        QPushButton *btnHaraiTerm = nullptr;
        QPushButton *btnHokenryou = nullptr;
        platform::ui::TextBox *txtTitleKata = nullptr;
        platform::ui::TextBox *txtTitleHokenTerm = nullptr;
        platform::ui::TextBox *txtTitleHaraiTerm = nullptr;
        platform::ui::TextBox *txtTitleHokenryou = nullptr;

        // Payment block and totals
        platform::ui::ComboBox *cbHaraikomihouhou = nullptr;
        platform::ui::CheckBox *chkCredit = nullptr;
        platform::ui::TextBox *txtBeforeCnt = nullptr;
        QLabel *lbBeforeKai = nullptr;
        platform::ui::ComboBox *cbYearTokuyaku = nullptr;
        QLabel *lbYearTokuyaku = nullptr;
        platform::ui::ComboBox *cbUryan = nullptr;
        QLabel *lbSyokaiSum = nullptr;
        QLabel *lbMaeSum = nullptr;
        QLabel *lbHokenSum = nullptr;
        QPushButton *btnInsurCal = nullptr;

        // Set-plan frame
        QGroupBox *fraTotalDgn = nullptr;
        QPushButton *btnTotalDgn1 = nullptr;
        QPushButton *btnTotalDgn2 = nullptr;
        QPushButton *btnTotalDgn3 = nullptr;
        platform::ui::TextBox *txtTotalDgn1 = nullptr;
        platform::ui::TextBox *txtTotalDgn2 = nullptr;
        platform::ui::TextBox *txtTotalDgn3 = nullptr;
        QLabel *lblSetPlan = nullptr;
        platform::ui::TextBox *txtSetPlanPTotal = nullptr;
        platform::ui::Label *lbltxtHelpSetPran = nullptr;
    };

    explicit frmHosyou(QWidget *owner = nullptr);
    ~frmHosyou() override;

    const Controls &controls() const { return ui; }
    // The design of the screen: one row per control, the product grid row by row.
    static std::span<const platform::ui::ControlSpec> controlTable();
    // What the screen shows when it opens, in each of its fonts: the captions
    // of its visible controls and the values its load writes.
    static std::vector<platform::ui::FontTexts> textsShownAtOpening();
    // Starts what the screen's opening reads and draws first, for the main
    // menu to run while it waits for its first click (main thread): the
    // product-list databases opened off the thread, then, from the next pass
    // of the event loop, the glyphs of textsShownAtOpening() drawn in slices
    // of about a millisecond between events. The opening then finds them
    // ready, and does them itself when they are not; once the screen has been
    // made, nothing is started or drawn any more.
    static void prepareOpeningAhead();

    // Number of product rows.
    static constexpr int RowCount = kHosyouRowCount;

    // ---- rules of the screen that need no screen ----

    // The product group of a main product's display name: "1", "3" or "0".
    static QString F_GetBunya(const QString &productName);
    // "MKT1101" for product group "1", else "MKT1102".
    static QString F_GetToolId();
    // Number normalisation: a usable value by mode ("BLANK"/"ZERO"/"" a whole
    // number not below 0, "ONE" not below 1, "TAX" the text "0.00" between
    // 0.01 and 100), otherwise the mode's default ("" / 0 / 1 / 33.8 / null).
    // Never throws.
    static QVariant formatSuchi(const QString &value, const QString &mode);

    // ---- what the design-storage dialog does to the screen ----

    // Adds the main products of the channel and the current set plan to
    // cbHokenSyu(0): third-sector products first, then life products. Never
    // clears the list.
    void F_SetShohinList();
    // Refills cbZokugara and selects "本人".
    void F_SetZokugaraList();
    // Empties the rows from `index` on: product boxes after it lose entries and
    // text, every row from it loses kata, terms and amount; all disabled.
    void F_ClearHokenRow(int index);
    // The total of the set plans' premium totals as decimal text, "" on failure.
    QString F_GetSetPlanTotal() const;
    // Shows set plan `nSetNum` (1 to 3) from its record.
    void loadSekkeiList(qint16 nSetNum);
    // Opens or locks the customer fields (set plans 2 and 3 share plan 1's).
    void sekkeiInfo(bool bFlg);

    // ---- HosyouScreenState ----
    // The widget's own members of the same names stay reachable.
    using QWidget::isEnabled;
    using QWidget::isVisible;
    using QWidget::setFocus;
    QString toolId() const override;
    QString channelCode() const override;
    QString productGroup() const override;
    qint16 currentSetPlan() const override;
    bool isCalculated(int setPlan) const override;
    QString text(HosyouControl control, int row = 0) const override;
    int value(HosyouControl control) const override;
    bool isEnabled(HosyouControl control, int row = 0) const override;
    bool isVisible(HosyouControl control, int row = 0) const override;
    QStringList entries(HosyouControl control, int row = 0) const override;
    bool selectEntry(HosyouControl control, int row, const QString &entry) override;
    void setText(HosyouControl control, int row, const QString &text) override;
    void setFocus(HosyouControl control, int row = 0) override;
    void F_SetHokenryoDisp(qint16 setPlan) override;
    void F_ClearKingaku() override;
    QString F_GetSeibetsu() const override;
    QString F_FormatSuchi(const QString &text, const QString &mode) const override;

protected:
    void createControls() override;
    void Form_Load() override;
    bool Form_KeyDown(QKeyEvent &event) override;
    // A close by the close box asks btnEnd_Click's question when the design
    // changed; a close that goes on ends the design and releases the saved
    // application entries.
    void Form_QueryUnload(bool &cancel, platform::ui::UnloadMode mode) override;

private:
    // The tests reach the handlers and the state they keep through their peer
    // (tests/support/frmHosyouTestPeer.h).
    friend class frmHosyouTestPeer;

    // ---- start-up and shared routines of the screen ----

    // The start-up sequence of the Load event; stops silently at a failing step.
    void F_InitHosyou();
    // Channel and operator from LASTAGBR.ini into hosyouGlobals(); a missing
    // file or a failed look-up leaves both as they were.
    void F_GetIniChanel();
    // The fixed lists and the field defaults.
    void F_InitHosyouLists();
    // Every row's unit flag back to yen.
    void F_ClearFlags();
    // Advance payments open only for the annual payment methods; then F_ClearKingaku.
    void F_SetMaenouCnt();
    // Insured-name and tax-rate fields by the relationship, then F_CtrlNenkinTokuyaku.
    void F_CtrlZokugara();
    // The annuity-payment rider shows only for its one main product.
    void F_CtrlNenkinTokuyaku();
    // txtYears from the accepted birth date and txtCalDate.
    void F_SetYearsOld();
    // Caption "保障内容入力画面 Ver3.00.00 - " and the design name.
    void F_SetHosyouCaption(const QString &designName);

    // ---- product-line cascade ----

    // The cascade for one change; `strContent` is "保険種類", "型", "保険期間",
    // "払込期間", "保険金額", or for the fields outside the grid (row -1)
    // "計算基準日", "実効税率", "前納回数".
    void F_ContentChange(const QString &strContent, int row);
    // Both term lists of every rider after the main payment term changed.
    void resetHaraiTerm();
    // Product group, tool id and the group-dependent controls after the main
    // product changed.
    void F_GamenSetting();
    // The default plan of "無解約終身医療(12) <ヴェルナ>" from OTHER/WLM12.ini.
    void F_WLM12ReadIni();
    // Unit and kata list of a row, then the rider list of the next row.
    void F_SetKataTani(int lRow);
    // Insurance-term list of a row (row 0: also of every rider).
    void F_SetHokenkikan(int lRow);
    // Payment-term list of a row (row 0: also of every rider).
    void F_SetHaraikomikikan(int lRow);
    // Refill of the riders' payment-term lists that nothing calls; does nothing.
    void F_HokenTerm();
    // Refills one list from `strList`: several entries keep `strPreText` when
    // offered; a single entry is chosen (when not empty) and the box locked.
    void F_CtrlKataHokiHara(platform::ui::ComboBox *cbBox, const QStringList &strList, int intListCnt,
                            const QString &strPreText);
    // Fixed amounts and the enabled state of every row's amount box.
    void F_CtrlSum();
    // No step of the screen sets the preferred-risk class; does nothing.
    void SetYuryotai();

    // ---- column titles ----

    // "保険料" opens the inverse calculation, any other title the optimal setting.
    void F_TitleClick(const QString &strFlag);
    // The gates of the plan dialogs: the message when the design allows none,
    // otherwise the dialog, modally over the screen (frmHosyou_ColumnTitles.cpp).
    void Gyakuzan_Click();
    void SaitekiSettei_Click();

    // The name of the design shown in the caption ("無題" after loading).
    QString m_DesignName;
    // The search keyword handed to the design-storage dialog.
    QString m_StorageKeyword;

    // --- customer, date and tax fields (frmHosyou_Customer.cpp) ---

    // Connects the events of these fields and empties the birth-date members;
    // createControls calls it at every load.
    void connectCustomerFields();
    // The birth date check after the era, year, month or day changed: converts
    // the year when the era changed between an era and "西暦", empties a part
    // outside the era (and the age) and, for a complete valid date, sets
    // g_HihoBirthday, the age and the members below and clears the premiums.
    void F_YearCheck();
    // The year box from an era year to the Western year, by m_Nengou.
    void F_ToSeirekiChange();
    // The year box from a Western year to the year of the era chosen in cbYear
    // (unchanged when the year lies outside that era).
    void F_ToWarekiChange();

    void cbYear_Click();
    void txtYear_LostFocus();
    void txtMonth_LostFocus();
    void txtDay_LostFocus();
    void txtYears_LostFocus();
    void txtCalDate_Click();
    void txtCalDate_LostFocus();
    void txtZeiRitu_LostFocus();
    void txtBeforeCnt_LostFocus();
    // Enter in these boxes moves the focus on; false when the target cannot take it.
    bool txtCalDate_Enter();
    bool txtYears_Enter();
    bool txtZeiRitu_Enter();
    bool moveFocusTo(QWidget *target);

    // What the year box counts in ("大正" … "西暦"), "" before the first check.
    QString m_Nengou;
    // Year, month, day and age at the moment the last complete birth date was accepted.
    QString m_Year;
    QString m_Month;
    QString m_Day;
    QString m_Years;

    // --- premium run, set plans, doors and exit (frmHosyou_Doors.cpp and friends) ---

    // Connects the events of the header buttons, btnInsurCal and the set-plan
    // frame; createControls calls it at every load.
    void connectDoors();

    // The premium run of "保険料計算 (F8)" (frmHosyou_PremiumRun.cpp): clears the
    // design's work-table rows, applies the rules (the first fault wins and is
    // shown as "入力項目エラー"), writes the verdict, insured and line rows, has
    // them priced, shows the premiums, applies the minimum-premium rule and
    // keeps the set plans in step. A rejection or failure leaves every premium
    // label "0"; nothing escapes it.
    void btnInsurCal_Click();
    // The notices of a priced design on a set plan (or of IA1 without one).
    void showMsg(const QString &strShohinCode, qint16 nSetNum);
    // The underwriting rules of every product row against the main contract;
    // sets `strNgFlag` "*" (and the text) on the first row that fails. Throws
    // what the rules throw.
    void F_ChkShohinNaiki(const QString &strShuShohinCode, const QString &strShuKataCode,
                          const QString &strShuHokiHyoji, const QString &strShuHaraHyoji, QString &strNgFlag,
                          QString &strNgTxt);

    // Set plans (frmHosyou_SetPlans.cpp).

    // Stores the plan shown into its set-plan record.
    void F_SaveSetPlanScreen();
    // The selectors' click: stores the plan shown and shows plan `nSetNo`.
    void changeSetPlan(qint16 nSetNo);
    // Whether the main product may carry set plans.
    bool checkSetPlan(const QString &strShohinCode, const platform::text::Money &curS) const;
    // Rewrites the design's insured and line rows from the screen and has them
    // priced: no checks, no verdict row, no message, no change on the screen.
    void setCalP();

    // Application and report doors (frmHosyou_Doors.cpp).

    // Builds the program's design record g_HosyouInfo anew from the screen.
    void setHosyouInfo();
    // "申込書作成": the application form of the main product.
    void btnAppMake_Click();
    // "設計書印刷": the report selection.
    void btnListMake_Click();

    // Value workbooks, storage, help and exit (frmHosyou_Storage.cpp).

    // Shows the value workbook "推移情報(年)" or "推移情報(月)".
    void F_CallSuiiInfo(const QString &strFileName);
    // Rewrites PLENORAINFO.ini with the design's tool id and product group when it exists.
    void F_SetPlenoraInfoINIFile();
    // "データ保存" and "データ読込": the design-storage dialog in save or open mode.
    void btnDataSave_Click();
    void btnDataLoad_Click();
    // "→セットプランの設計方法": the set-plan help document.
    void lbltxtHelpSetPran_Click();
    // "メニューに戻る": leaves the screen after the question when the design changed.
    void btnEnd_Click();
    void F_ConfirmEnd();

    // ---- helpers of the steps above ----

    bool writeInsuredRow(const CLS_GAMEN_MULTI &multi);
    bool writeProductLine(const CLS_GAMEN_MULTI &multi, const CLS_GAMEN_SINGLE &single, int row, qint16 age,
                          qint16 annuityYears);
    void afterPremiumRun(const QString &mainCode, const platform::text::Money &mainAmount);
    void showPastedCustomer(const CLS_HOSYOU_INFO &info);
    // A door whose screen is not part of this version says so.
    void notAvailableYet(const QString &function);
    // True while a premium run is under way.
    bool m_premiumRunning = false;

    Controls ui;

    // The product code of a row's product (as the list look-up gives it: ""
    // for a name without a row); *ok false when the look-up failed.
    QString productCode(int row, bool *ok) const;
    // The kata code of a row's kata, "0" when it has none.
    QString kataCode(const QString &code, int row) const;
    // Kata, terms and amount of a row emptied and locked.
    void clearRowFields(int row);
    // Offers or withdraws the single premium by the main product.
    void adjustSinglePremium();
    // The insurance-term (or payment-term) list of a row and, for row 0, of every rider.
    void fillTermLists(int lRow, bool payment);
    bool termList(bool payment, qint16 kind, const QString &mainCode, const QString &mainKata, int row,
                  const QString &code, const QString &kata, QStringList &list, qint16 &count) const;

    // Row events of the grid.
    void connectRowEvents();
    void cbHokenSyu_KeyUp(int row, QKeyEvent &event);
    void columnKeyUp(const QString &column, int row, QKeyEvent &event);
    void txtHokenSum_KeyUp(int row, QKeyEvent &event);
    void txtHokenSum_LostFocus(int row);
    void cbHaraikomihouhou_Click();
    void cbYearTokuyaku_Click();
    void cbUryan_Click();
    void cbZokugara_Click();
    void optSex_Click();

    // The widget of a control of the interface; nullptr outside the rows.
    QWidget *widgetOf(HosyouControl control, int row) const;
    platform::ui::ComboBox *listOf(HosyouControl control, int row) const;
};

} // namespace plenora
