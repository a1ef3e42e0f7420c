/*
 * Runs a three-page application form over one shared bag of entries. createControls builds the
 * widgets from the Spine table, then Form_Load takes the bag and the handling report from the
 * session, fills the lists and only then puts the stored values into the pages. From there the
 * handlers work on the widgets alone; typed values reach the bag through SaveAll, which printing
 * and closing both go through. List choices are stored as positions, so the order of the list
 * entries is part of the stored data. The relationship and sex lists of page 1 steer each other,
 * and m_prevKankei remembers the last relationship so that leaving the corporate choice can be
 * told from other changes. Once m_closing is set, unloading no longer saves or asks.
 */
#include "second/screens/RepresentativeScreen.h"
#include "second/screens/CoveragePage.h"
#include "second/screens/ProxyClaimant.h"
#include "second/screens/ScreenChecks.h"

#include "second/core/A_Ini.h"
#include "second/core/A_Main.h"
#include "second/core/A_Workbook.h"
#include "second/core/QuorinDoors.h"
#include "second/core/QuorinError.h"
#include "second/core/QuorinSession.h"
#include "second/core/RepresentativeBag.h"
#include "second/output/DaihyoWorkbook.h"

#include "applications/blocks/ApplicationRules.h"
#include "applications/blocks/CompanyUsePage.h"
#include "applications/blocks/FormTable.h"
#include "applications/blocks/BlocksAndBindings.h"
#include "applications/kit/PaperPicture.h"

#include "platform/boundary/FailedOperation.h"
#include "platform/text/StringRules.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/ControlTable.h"
#include "platform/ui/Cursors.h"
#include "platform/ui/FieldColors.h"
#include "platform/ui/LegacyFonts.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/PagePicture.h"
#include "platform/ui/Seams.h"
#include "platform/ui/TabOrder.h"
#include "platform/ui/TextBox.h"
#include "platform/ui/Twips.h"
#include "platform/ui/VbColor.h"

#include <QFrame>
#include <QLabel>
#include <QLoggingCategory>
#include <QPushButton>

#include <exception>

Q_LOGGING_CATEGORY(lcQuorinScreens, "quorin.screens")

using namespace Qt::StringLiterals;

namespace quorin {

using namespace platform::ui;
using C = RepresentativeScreen::Controls;

namespace {

using namespace plenora::application::table;
constexpr ControlKind Label = ControlKind::Label;
constexpr auto ImeOff = ImeMode::Off;

// The window around the pages and page 1; the page frames' sizes and the top
// of 次へ are the kind's, set after the build.
// clang-format off
const ControlSpec Spine[] = {
    {Panel, u"Frame1(0)", slot<&C::Frame1>, {}, {}, {800, 800, 12120, 5040}},
    {Panel, u"Frame1(1)", slot<&C::Frame1>, {}, {}, {800, 800, 12120, 7035}},
    {Panel, u"Frame1(2)", slot<&C::Frame1>, {}, {}, {800, 800, 12120, 3495}},
    // Page 1, the contractor of the group contract: a corporation and its
    // representative, or an employer. Places in pixels of the page.
    {Text, u"txtYubin1", slot<&C::txtYubin1>, u"Frame1(0)", {}, px(112, 28, 40, 22), 3, ImeOff, Open, 0, false, Centre},
    {Text, u"txtYubin2", slot<&C::txtYubin2>, u"Frame1(0)", {}, px(172, 28, 50, 22), 4, ImeOff, Open, 1, false, Centre},
    {Text, u"txtJuusyoHurigana", slot<&C::txtJuusyoHurigana>, u"Frame1(0)", {}, px(112, 56, 680, 22), 48, HalfKana, Open, 2, false, Left, u"住所（半角カナ）　48文字まで"},
    {Text, u"txtJuusyo1", slot<&C::txtJuusyo1>, u"Frame1(0)", {}, px(112, 84, 680, 22), 52, Hira, Open, 3, false, Left, u"住所（漢字）　52文字まで"},
    {Text, u"txtTel", slot<&C::txtTel>, u"Frame1(0)", {}, px(592, 28, 150, 22), 13, ImeOff, Open, 4, false, Left},
    {Text, u"txtNameHurigana", slot<&C::txtNameHurigana>, u"Frame1(0)", {}, px(112, 116, 330, 22), 35, HalfKana, Locked, 5, false, Left},
    {Text, u"txtHozinName", slot<&C::txtHozinName>, u"Frame1(0)", {}, px(112, 144, 330, 22), 24, Hira, Locked, 6, false, Left},
    {Text, u"txtName", slot<&C::txtName>, u"Frame1(0)", {}, px(112, 172, 330, 22), 24, Hira, Locked, 7, false, Left, u"代表者等の氏名"},
    {List, u"cbKankei", slot<&C::cbKankei>, u"Frame1(0)", {}, px(592, 116, 150, 22), 0, {}, Open, 8},
    {Text, u"txtKankei", slot<&C::txtKankei>, u"Frame1(0)", {}, px(746, 116, 56, 22), 4, Hira, Locked, 9, false, Left},
    {List, u"cbSeibetu", slot<&C::cbSeibetu>, u"Frame1(0)", {}, px(112, 208, 80, 22), 0, {}, Open, 10},
    {List, u"cbBirthNengou", slot<&C::cbBirthNengou>, u"Frame1(0)", {}, px(312, 208, 70, 22), 0, {}, Open, 11},
    {Text, u"txtBirthYear", slot<&C::txtBirthYear>, u"Frame1(0)", {}, px(390, 208, 30, 22), 2, ImeOff, Open, 12, false, Centre},
    {Text, u"txtBirthMonth", slot<&C::txtBirthMonth>, u"Frame1(0)", {}, px(440, 208, 30, 22), 2, ImeOff, Open, 13, false, Centre},
    {Text, u"txtBirthDate", slot<&C::txtBirthDate>, u"Frame1(0)", {}, px(490, 208, 30, 22), 2, ImeOff, Open, 14, false, Centre},
    {Button, u"btnOutput", slot<&C::btnOutput>, {}, u"代表申込書印刷", {0, 0, 1800, 370}, 0, {}, {}, 102},
    {Button, u"btnClear", slot<&C::btnClear>, {}, u"全ページリセット", {1800, 0, 1800, 370}, 0, {}, {}, 103},
    {Button, u"btnToriho", slot<&C::btnToriho>, {}, u"取扱者報告書作成", {3600, 0, 1800, 370}, 0, {}, {}, 104},
    {Button, u"btnEnd", slot<&C::btnEnd>, {}, u"閉じる", {5400, 0, 1800, 370}, 0, {}, {}, 105},
    {Label, u"lbTitle", slot<&C::lbTitle>, {}, {}, {4105, 450, 5500, 285}, 0, {}, {}, -1, false, Centre},
    {Label, u"lblPage", slot<&C::lblPage>, {}, {}, {12150, 480, 765, 255}, 0, {}, {}, -1, false, Right},
    {Button, u"btnBefore", slot<&C::btnBefore>, {}, u"前へ", {810, 8800, 1800, 370}, 0, {}, ControlState::Disabled, 100},
    {Button, u"btnNext", slot<&C::btnNext>, {}, u"次へ", {11115, 8800, 1800, 370}, 0, {}, {}, 101},
    {Label, u"lblOsirese1", {}, {}, u"※　未入力の項目は空欄で印刷されます。出力後、帳票で直接記入してください。",
     {3030, 8820, 7515, 255}},
    {Label, u"lblOsirese2", {}, {}, u"※　この入力画面では各項目の整合性をチェックしていませんのでご注意ください。",
     {3030, 9090, 7515, 255}},
};
// clang-format on

// The printed contractor block of page 1 (808 × 336 pixels).
// clang-format off
constexpr plenora::kit::PrintedText Paper1[] = {
    {0, 2, 808, 18, plenora::kit::Ink::Section, u"保険契約者"},
    {8, 28, 100, 22, plenora::kit::Ink::Label, u"現住所　〒"},
    {154, 28, 16, 22, plenora::kit::Ink::Codes, u"-"},
    {504, 28, 84, 22, plenora::kit::Ink::Label, u"電話"},
    {8, 56, 100, 22, plenora::kit::Ink::Label, u"フリガナ"},
    {8, 84, 100, 22, plenora::kit::Ink::Codes, u"（証券送付先）"},
    {8, 116, 100, 22, plenora::kit::Ink::Label, u"フリガナ"},
    {8, 144, 100, 22, plenora::kit::Ink::Label, u"法人名"},
    {8, 172, 100, 22, plenora::kit::Ink::Label, u"自署"},
    {448, 116, 140, 22, plenora::kit::Ink::Label, u"被保険者からみた続柄"},
    {448, 144, 140, 22, plenora::kit::Ink::Label, u"勤務先"},
    {448, 172, 140, 22, plenora::kit::Ink::Label, u"具体的な職務内容"},
    {8, 208, 100, 22, plenora::kit::Ink::Label, u"性別"},
    {200, 208, 108, 22, plenora::kit::Ink::Label, u"生年月日"},
    {422, 208, 16, 22, plenora::kit::Ink::Codes, u"年"},
    {472, 208, 16, 22, plenora::kit::Ink::Codes, u"月"},
    {522, 208, 16, 22, plenora::kit::Ink::Codes, u"日"},
    // Nine characters: wider than the other labels, so that the box keeps them on one line.
    {8, 244, 136, 22, plenora::kit::Ink::Label, u"親権者または後見人"},
    {148, 244, 654, 22, plenora::kit::Ink::Codes, u"（被保険者申込書に記入してください）"},
};
// clang-format on

// The contractor's texts of page 1 and where the common data keeps them;
// the lists and the birth date follow their own rules.
using M = plenora::CLS_MOUSIKOMIHENSYU;
using plenora::application::Binding;
using plenora::application::keepText;
using plenora::application::Kept;
// clang-format off
const Binding<M> Page1Texts[] = {
    keepText<M>(u"txtYubin1", &M::keiyakusyayubin1, &M::setKeiyakusyayubin1, Kept::Trimmed),
    keepText<M>(u"txtYubin2", &M::keiyakusyayubin2, &M::setKeiyakusyayubin2, Kept::Trimmed),
    keepText<M>(u"txtJuusyoHurigana", &M::keiyakusyaadhurigana, &M::setKeiyakusyaadhurigana, Kept::Trimmed),
    keepText<M>(u"txtJuusyo1", &M::keiyakusyaad1, &M::setKeiyakusyaad1, Kept::Trimmed),
    keepText<M>(u"txtTel", &M::keiyakusyaadtel, &M::setKeiyakusyaadtel, Kept::Trimmed),
    keepText<M>(u"txtNameHurigana", &M::keiyakusyanmhurigana, &M::setKeiyakusyanmhurigana, Kept::Trimmed),
    keepText<M>(u"txtHozinName", &M::keiyakuhozinnm, &M::setKeiyakuhozinnm, Kept::Trimmed),
    keepText<M>(u"txtName", &M::keiyakusyanm, &M::setKeiyakusyanm, Kept::Trimmed),
};
// clang-format on

// A stored position outside its list chooses no entry.
void choose(ComboBox *list, int position)
{
    // setListIndex reports a refused position by returning false. cbKankei has the positions 0 to
    // 2, so a stored 7 is refused and the list ends at -1, which the next save then writes as the
    // position.
    if (!list->setListIndex(position))
        list->setListIndex(-1);
}

void fill(ComboBox *list, const QStringList &entries)
{
    // Without the clear, filling the same list again would leave its entries in it twice.
    list->clear();
    list->addItems(entries);
}

} // namespace

// The kind is copied into m_kind, so the caller's object need not outlive the screen. No widget
// exists yet after construction; the members of ui stay null until createControls.
RepresentativeScreen::RepresentativeScreen(const RepresentativeScreenKind &kind)
    : m_kind(kind)
{
}

// Defined here and not in the header because the header only forward-declares CoveragePage, and
// the unique_ptr holding it needs the complete type to delete it.
RepresentativeScreen::~RepresentativeScreen() = default;

// The order matters: the table build creates the widgets, the kind's sizes and settings adjust
// them, the pages are laid into the finished frames, and the signals are connected last.
void RepresentativeScreen::createControls()
{
    // The stops are raw widget pointers gathered during the build, so the list starts empty and
    // holds only the widgets of this build.
    m_tabStops.clear();
    buildForm(*this, {m_kind.screenName, u"", 13704, 9396}, Spine, ui);
    setFont(platform::ui::formFont(9.6));
    // VB colour values carry blue, green and red from the high byte down: 0x00FECCCC is red CC,
    // green CC, blue FE, a pale blue.
    setBackColor(this, VbColor::fromValue(0x00FECCCCu));
    // The sizes in Spine are placeholders. The kind's sizes must be set before createPages, which
    // draws the page pictures to the size each frame has at that moment.
    for (int page = 0; page < 3; ++page) {
        const QSize size = m_kind.pageSizes[size_t(page)];
        ui.Frame1[page]->setGeometry(twipsRect(800, 800, size.width(), size.height()));
    }
    ui.btnNext->move(twipsToPixels(11115), twipsToPixels(m_kind.nextButtonTop));
    ui.lbTitle->setFont(platform::ui::formFont(14.4, true));
    ui.lbTitle->setAutoFillBackground(true);
    setBackColor(ui.lbTitle, VbColor::fromValue(0x00A95C00u));
    setForeColor(ui.lbTitle, VbColor::fromValue(0x00FFFFFFu));
    const QFont bold = platform::ui::formFont(9.6, true);
    ui.lblPage->setFont(bold);
    // The two notes have no slot in Controls, so they are found by object name. The names must
    // match their rows in Spine, as the result is used without a null check.
    for (const char16_t *note : {u"lblOsirese1", u"lblOsirese2"}) {
        auto *label = findChild<QLabel *>(QString::fromUtf16(note));
        label->setFont(bold);
        setForeColor(label, VbColor::fromValue(0x000000FFu));
    }
    // Spine builds the telephone box with the input method off; a kind that does not want this
    // gets the box set back to no control.
    if (!m_kind.telephoneImeOff)
        setImeMode(ui.txtTel, ImeMode::NoControl);
    createPages();

    // Comes after createPages, so that the boxes of all three pages exist by now.
    attachBoxChecks(*this, m_kind.beneficiaryKanaSelects);
    connectPage1();
    connect(ui.btnNext, &QPushButton::clicked, this, [this] { btnNext_Click(); });
    connect(ui.btnBefore, &QPushButton::clicked, this, [this] { btnBefore_Click(); });
    connect(ui.btnOutput, &QPushButton::clicked, this, [this] { btnOutput_Click(); });
    connect(ui.btnClear, &QPushButton::clicked, this, [this] { btnClear_Click(); });
    connect(ui.btnToriho, &QPushButton::clicked, this, [this] { btnToriho_Click(); });
    connect(ui.btnEnd, &QPushButton::clicked, this, [this] { unload(); });
}

// The span points into a constant array that lives as long as the program, so callers may keep it
// and own nothing.
std::span<const plenora::kit::PrintedText> RepresentativeScreen::contractorPaper() { return Paper1; }

// The pictures behind the pages, the coverage page of the kind and the
// company-use page, and one tab order through the three pages and the
// buttons.
void RepresentativeScreen::createPages()
{
    // The page number goes into the picture's name and counts from 1, unlike the index of Frame1:
    // frame 0 gets imgPage1 and frame 2 gets imgPage3.
    const auto picture = [](QFrame *frame, std::span<const plenora::kit::PrintedText> paper, int page) {
        platform::ui::layPagePicture(*frame, u"imgPage"_s + QString::number(page),
                                     plenora::kit::paperPicture(paper, frame->size()));
    };
    picture(ui.Frame1[0], Paper1, 1);
    picture(ui.Frame1[2], plenora::application::companyUsePaper(), 3);

    // Takes only page 1's own controls, whose indexes run from 0 to 14. The buttons stand at 100
    // and above in the table and are added further down with new numbers; the labels marked -1 are
    // no tab stops.
    for (const ControlSpec &row : Spine) {
        if (row.tabIndex >= 0 && row.tabIndex < 100)
            m_tabStops.emplace_back(findChild<QWidget *>(row.name.toString()), row.tabIndex);
    }
    // A kind may have no coverage page. m_coverage is then null and page 2 stays an empty frame,
    // which is why its other uses test the pointer first.
    m_coverage = m_kind.coverage ? m_kind.coverage() : nullptr;
    if (m_coverage) {
        const std::vector<QWidget *> stops = m_coverage->build(*ui.Frame1[1]);
        // Page 2 counts from 20, between page 1 (up to 14) and page 3 (from 200). That leaves room
        // for 180 stops here; a longer list would run into the numbers of page 3.
        for (size_t i = 0; i < stops.size(); ++i)
            m_tabStops.emplace_back(stops[i], 20 + int(i));
    }
    const plenora::application::CompanyUsePage companyUse = plenora::application::buildCompanyUsePage(*ui.Frame1[2]);
    // Of the company-use page only these two lists are kept as pointers: FillLists fills both, and
    // focusPage gives page 3's focus to cbSelectType.
    ui.cbSelectType = companyUse.cbSelectType;
    ui.cbKshoukenryokubunchk = companyUse.cbKshoukenryokubunchk;
    for (size_t i = 0; i < companyUse.tabOrder.size(); ++i)
        m_tabStops.emplace_back(companyUse.tabOrder[i], 200 + int(i));
    // The page buttons follow the pages' controls; 0CV puts 次へ first.
    const bool nextFirst = m_kind.nextBeforePrevious;
    // The two numbers swap with the kind: normally 前へ is 300 and 次へ 301, with nextBeforePrevious
    // it is the other way round. The remaining buttons keep 302 to 305.
    m_tabStops.emplace_back(ui.btnBefore, nextFirst ? 301 : 300);
    m_tabStops.emplace_back(ui.btnNext, nextFirst ? 300 : 301);
    m_tabStops.emplace_back(ui.btnOutput, 302);
    m_tabStops.emplace_back(ui.btnClear, 303);
    m_tabStops.emplace_back(ui.btnToriho, 304);
    m_tabStops.emplace_back(ui.btnEnd, 305);
    // Applied once, after the stops of all pages and the buttons are in the list.
    applyTabOrder(m_tabStops);
}

void RepresentativeScreen::connectPage1()
{
    connect(ui.cbKankei, &ComboBox::Click, this, [this] { cbKankei_Click(); });
    connect(ui.cbSeibetu, &ComboBox::Click, this, [this] { cbSeibetu_Click(); });
    connect(ui.cbBirthNengou, &ComboBox::Click, this, [this] { cbBirthNengou_Click(); });
    // The date is checked when a box loses the focus and not on each key, so a half-typed number
    // is not judged. Leaving any one of the three boxes checks the whole date.
    for (TextBox *box : {ui.txtBirthYear, ui.txtBirthMonth, ui.txtBirthDate})
        onLostFocus(box, [this] { ChkContractorBirthDate(); });
}

// Shares the session's bag, it does not copy it: what the pages save goes into the same object the
// session holds, until a reset puts another bag in m_bag.
void RepresentativeScreen::Form_Load()
{
    m_page = 0;
    m_prevKankei = 0;
    m_bag = session().g_Bag;
    // The report restored with the entries is saved back unchanged when the
    // handling report is never opened.
    m_toriho = m_bag ? m_bag->cTor() : nullptr;
    showPage(0);
    try {
        // A missing bag is turned into an exception so that it takes the same way out as a failed
        // restore.
        if (!m_bag)
            throw std::runtime_error("no entries to show");
        // The lists must be filled before the restores, which choose entries by position; a still
        // empty list has no position to choose.
        FillLists();
        RestoreCommonData();
        RestoreProductData();
        RestoreCompanyUseData();
    } catch (const std::exception &e) {
        // Half-shown entries are never saved: the program ends here.
        platform::boundary::failedOperation(lcQuorinScreens, e, "opening", m_kind.screenName, "failed:");
        msgBox(u"代表申込書の初期化に失敗しました。\r"_s, MsgButtons::OK, MsgIcon::Critical, u"代表申込書エラー"_s);
        // Set before the program is ended: showModal then returns without running its loop, and
        // Form_QueryUnload lets the unload through without trying to save.
        m_closing = true;
        m_writer.reset();
        m_bag.reset();
        m_toriho.reset();
        F_EndApp();
        return;
    }
    const QString title = session().g_GetFromIni ? session().g_GetFromIni->keyKindName : QString();
    ui.lbTitle->setText(title);
    setWindowTitle(u"代表申込書_"_s + title);
}

void RepresentativeScreen::showModal()
{
    load();
    // Form_Load may already have given up and ended the program during load; the loop must not be
    // started then.
    if (m_closing)
        return;
    F_EmulateModal(*this, nullptr);
}

// Only the screen's pointer changes here. The report reaches the bag with the next successful
// SaveAll, or when a reset carries it over into the new entries.
void RepresentativeScreen::setToriho(std::shared_ptr<CLS_TORIHO> paramToriho) { m_toriho = std::move(paramToriho); }

// --- pages 1 and 3 ---------------------------------------------------------------

void RepresentativeScreen::FillLists()
{
    // The stored sex and relationship are positions in these lists: for the sex 1 is 男, 2 is 女 and
    // 3 is 法人, for the relationship 1 is 法人 and 2 is the employer. The handlers compare with the
    // same numbers, so entries must not be reordered or inserted before others.
    fill(ui.cbSeibetu, {QString(), u"男"_s, u"女"_s, u"法人"_s});
    fill(ui.cbBirthNengou, birthEraEntries());
    fill(ui.cbKankei, {QString(), u"法人"_s, u"雇用主（個人事業主）"_s});
    if (m_coverage)
        m_coverage->fillLists(m_kind);
    fill(ui.cbSelectType, m_kind.selectTypes);
    fill(ui.cbKshoukenryokubunchk, premiumBasisEntries());
}

void RepresentativeScreen::RestoreCommonData()
{
    const plenora::CLS_MOUSIKOMIHENSYU &record = m_bag->cMkh();
    plenora::application::restoreBindings<M>(this, Page1Texts, &record);
    // Locked before the relationship is chosen, because the corporate choice is what opens this
    // box; locking it afterwards would shut out the representative's name.
    setFieldOpen(ui.txtName, false);
    choose(ui.cbKankei, record.keiyakusyakankei());
    ui.txtKankei->setText(record.keiyakusyakankei2());
    // Entries built afresh from the hand-over leave the sex unset: the group
    // contract's contractor is then taken to be a corporation.
    const bool fresh = session().g_GetFromIni && session().g_GetFromIni->keyChangeflag == u"TRUE";
    // Position 0 counts as not set. A stored 2 shows 女; a stored 0 shows 法人 when the hand-over is
    // marked as changed, and otherwise the list is left as the relationship set it.
    if (record.keiyakusyaseibetu() != 0)
        choose(ui.cbSeibetu, record.keiyakusyaseibetu());
    else if (fresh)
        ui.cbSeibetu->setListIndex(3);
    if (m_kind.annuityLocksSex && session().g_GetFromIni && valOf(session().g_GetFromIni->keyNenkinbarai) > 0)
        ui.cbSeibetu->setEnabled(false);
    // The era comes after the relationship, since cbKankei_Click can empty the era on some kinds.
    // The three date boxes follow the era, whose own handler checks the date and may empty a box;
    // their stored texts are then put in last.
    choose(ui.cbBirthNengou, record.keiyakusyaseinen());
    ui.txtBirthYear->setText(record.keiyasyaseinen1());
    ui.txtBirthMonth->setText(record.keiyasyaseinen2());
    ui.txtBirthDate->setText(record.keiyasyaseinen3());
}

void RepresentativeScreen::RestoreProductData()
{
    if (m_coverage)
        m_coverage->restore(*m_bag, m_kind.kind);
}

void RepresentativeScreen::RestoreCompanyUseData() { plenora::application::restoreCompanyUse(this, &m_bag->cMkh()); }

bool RepresentativeScreen::SaveCommonData()
{
    try {
        plenora::CLS_MOUSIKOMIHENSYU &record = m_bag->cMkh();
        plenora::application::saveBindings<M>(this, Page1Texts, record);
        // Positions are stored, not texts: 雇用主（個人事業主） is saved as 2. A list without a choice is
        // saved as -1.
        record.setKeiyakusyakankei(qint16(ui.cbKankei->listIndex()));
        record.setKeiyakusyaseibetu(qint16(ui.cbSeibetu->listIndex()));
        record.setKeiyakusyaseinen(qint16(ui.cbBirthNengou->listIndex()));
        // With the empty era the birth date stored before stays.
        if (ui.cbBirthNengou->listIndex() == 0)
            return true;
        using platform::text::Trim;
        using plenora::application::ZeroPad2;
        // The spaces go first, so that the padding sees only what was typed.
        record.setKeiyasyaseinen1(ZeroPad2(Trim(ui.txtBirthYear->text())));
        record.setKeiyasyaseinen2(ZeroPad2(Trim(ui.txtBirthMonth->text())));
        record.setKeiyasyaseinen3(ZeroPad2(Trim(ui.txtBirthDate->text())));
        return true;
    } catch (const std::exception &e) {
        return platform::boundary::failedOperation(lcQuorinScreens, e, "saving page 1 failed:");
    }
}

bool RepresentativeScreen::SaveProductData()
{
    try {
        // Page 2 is written before page 3. An exception in either ends the whole save with false,
        // but what was written up to then stays in the bag.
        if (m_coverage)
            m_coverage->save(*m_bag);
        plenora::CLS_MOUSIKOMIHENSYU &record = m_bag->cMkh();
        plenora::application::saveCompanyUse(this, record);
        // Each save stamps the current day, taken from the same clock that the birth-date check
        // uses.
        record.setKeisankijunbi2(seams().clock().today().toString(u"yyyy/MM/dd"_s));
        return true;
    } catch (const std::exception &e) {
        return platform::boundary::failedOperation(lcQuorinScreens, e, "saving pages 2 and 3 failed:");
    }
}

bool RepresentativeScreen::SaveAll()
{
    try {
        // Stops at the first page that fails. If pages 2 and 3 fail, page 1 is already in the bag,
        // but the handling report and the session's pointer are not touched.
        if (!m_bag || !SaveCommonData() || !SaveProductData())
            return false;
        m_bag->setCTor(m_toriho);
        // Needed after a reset, when m_bag is a new object that the session does not know yet.
        session().g_Bag = m_bag;
        return true;
    } catch (const std::exception &e) {
        return platform::boundary::failedOperation(lcQuorinScreens, e, "saving the pages failed:");
    }
}

// --- interlocks of page 1 ----------------------------------------------------------

// The relationship decides whether the contractor is a corporation: then the
// corporate name stands in txtHozinName and txtName takes its
// representative, and the sex is 法人 too. On the screens whose kind says so
// a corporation also has no birth date and names no proxy claimant.
void RepresentativeScreen::cbKankei_Click()
{
    // Null when the kind does not tie the proxy to the corporation, when there is no coverage
    // page, or when that page has no proxy claimant.
    ProxyClaimant *proxy = m_kind.corporateLocksEraAndProxy && m_coverage ? m_coverage->proxy() : nullptr;
    setFieldOpen(ui.txtKankei, false);
    if (ui.cbKankei->listIndex() == 1) {
        // The name moves only into an empty corporate box. With X in txtName and nothing in
        // txtHozinName, X becomes the corporate name and txtName is free for the representative;
        // if a corporate name is already there, both texts stay.
        if (platform::text::Trim(ui.txtHozinName->text()).isEmpty()) {
            ui.txtHozinName->setText(ui.txtName->text());
            ui.txtName->setText(QString());
        }
        setFieldOpen(ui.txtName, true);
        ui.cbSeibetu->setListIndex(3);
        if (m_kind.corporateLocksEraAndProxy) {
            ui.cbBirthNengou->setListIndex(0);
            setFieldOpen(ui.cbBirthNengou, false);
            if (proxy)
                proxy->lockForCorporation();
        }
    } else {
        if (m_kind.corporateLocksEraAndProxy) {
            // On these kinds a non-corporate choice empties the era too, so the birth era has to
            // be chosen again after changing the relationship.
            ui.cbBirthNengou->setListIndex(0);
            setFieldOpen(ui.cbBirthNengou, true);
            if (proxy)
                proxy->unlockChoice();
        }
        // Runs only when a corporation is being left. The corporate name goes back to txtName and
        // replaces the representative's name. If the change began in the sex list, the sex is no
        // longer 3 and the names have already been moved; moving them again would copy the emptied
        // corporate box over txtName.
        if (m_prevKankei == 1 && ui.cbSeibetu->listIndex() == 3) {
            ui.txtName->setText(ui.txtHozinName->text());
            ui.txtHozinName->setText(QString());
            setFieldOpen(ui.txtName, false);
            ui.cbSeibetu->setListIndex(0);
        }
    }
    // Stored last, because the test above needs the relationship from before this change.
    m_prevKankei = ui.cbKankei->listIndex();
}

// The counterpart of cbKankei_Click: choosing 法人 here makes the relationship corporate, and
// choosing anything else while it is corporate empties the relationship.
void RepresentativeScreen::cbSeibetu_Click()
{
    const bool corporateRelationship = ui.cbKankei->listIndex() == 1;
    if (ui.cbSeibetu->listIndex() == 3) {
        // Both lists already agree, so there is nothing to move. This return and the one in the
        // other branch also stop the two handlers from calling each other without end where
        // setting a list raises Click.
        if (corporateRelationship)
            return;
        if (platform::text::Trim(ui.txtHozinName->text()).isEmpty()) {
            ui.txtHozinName->setText(ui.txtName->text());
            ui.txtName->setText(QString());
        }
        setFieldOpen(ui.txtName, true);
        ui.cbKankei->setListIndex(1);
    } else {
        if (!corporateRelationship)
            return;
        // The names move before the relationship is changed, so that cbKankei_Click finds a sex
        // other than 3 and leaves them alone.
        ui.txtName->setText(ui.txtHozinName->text());
        ui.txtHozinName->setText(QString());
        setFieldOpen(ui.txtName, false);
        ui.cbKankei->setListIndex(0);
    }
    setFieldOpen(ui.txtKankei, false);
}

void RepresentativeScreen::cbBirthNengou_Click()
{
    // The empty era at position 0 locks the date boxes but does not clear them; the check that
    // follows decides whether a box is emptied.
    EnableBirthDate(ui.cbBirthNengou->listIndex() != 0);
    ChkContractorBirthDate();
}

void RepresentativeScreen::EnableBirthDate(bool enable)
{
    for (TextBox *box : {ui.txtBirthDate, ui.txtBirthMonth, ui.txtBirthYear})
        setFieldOpen(box, enable);
}

void RepresentativeScreen::ChkContractorBirthDate()
{
    using plenora::application::BirthBox;
    // The check names at most one box, and only that one is emptied, so the operator retypes one
    // part and keeps the other two. None leaves the date as typed.
    switch (plenora::application::checkEraBirthDate(ui.cbBirthNengou->listIndex(), ui.txtBirthYear->text(),
                                                    ui.txtBirthMonth->text(), ui.txtBirthDate->text(),
                                                    seams().clock().today())) {
    case BirthBox::Year: ui.txtBirthYear->setText(QString()); break;
    case BirthBox::Month: ui.txtBirthMonth->setText(QString()); break;
    case BirthBox::Day: ui.txtBirthDate->setText(QString()); break;
    case BirthBox::None: break;
    }
}

// --- the spine ---------------------------------------------------------------------

void RepresentativeScreen::showPage(int page)
{
    // Pages count from 0 inside and from 1 on the label: page 1 shows 2 / 3 with both move buttons
    // enabled, while pages 0 and 2 each disable the button that would lead outside.
    m_page = page;
    for (int i = 0; i < 3; ++i)
        ui.Frame1[i]->setVisible(i == page);
    ui.btnBefore->setEnabled(page > 0);
    ui.btnNext->setEnabled(page < 2);
    ui.lblPage->setText(QString::number(page + 1) + u" / 3"_s);
}

void RepresentativeScreen::focusPage(int page)
{
    // Called after showPage, when the target page is the visible one.
    if (page == 0) {
        ui.txtYubin1->setFocus();
    } else if (page == 2) {
        ui.cbSelectType->setFocus();
    } else if (auto *first = ui.Frame1[1]->findChild<QWidget *>(m_kind.coverageFocus)) {
        if (first->isEnabled() || m_kind.coverageFocusRule == CoverageFocus::Control)
            first->setFocus();
    }
}

void RepresentativeScreen::btnNext_Click()
{
    if (m_page >= 2)
        return;
    showPage(m_page + 1);
    // showPage has already moved m_page, so this focuses the new page.
    focusPage(m_page);
}

void RepresentativeScreen::btnBefore_Click()
{
    if (m_page <= 0)
        return;
    showPage(m_page - 1);
    focusPage(m_page);
}

void RepresentativeScreen::btnOutput_Click()
{
    // Declared outside the block because the wait cursor lasts only as long as the block: it is
    // gone before a message or the print control appears.
    qint16 zokugara = 0;
    bool saved = false;
    {
        const WaitCursor wait;
        saved = SaveAll();
        if (saved)
            zokugara = m_bag->cMkh().keiyakusyakankei();
    }
    if (!saved) {
        msgBox(u"代表申込書の出力に失敗しました。"_s, MsgButtons::OK, MsgIcon::Critical, u"代表申込書出力エラー"_s);
        return;
    }
    // The door is tested before the call: while no print control is registered it is empty, and
    // the operator gets a message instead. The entries are saved by then in both cases.
    if (const QuorinDoors::PrintControl &door = QuorinDoors::printControl())
        door(zokugara);
    else
        msgBox(u"印刷制御画面はまだ利用できません。"_s, MsgButtons::OK, MsgIcon::Critical, u"代表申込書出力エラー"_s);
}

void RepresentativeScreen::btnToriho_Click()
{
    m_toriho = m_bag ? m_bag->cTor() : nullptr;
    if (!m_toriho)
        return;
    // For a CorporateOrName kind with 法人 chosen the report names the corporation from
    // txtHozinName; with any other relationship, or on other kinds, it takes txtName.
    const bool corporate =
        m_kind.reportContractor == ReportContractor::CorporateOrName && ui.cbKankei->text() == u"法人";
    m_toriho->txtContractor = platform::text::Trim(corporate ? ui.txtHozinName->text() : ui.txtName->text());
    if (const QuorinDoors::HandlingReport &door = QuorinDoors::handlingReport()) {
        // A null result means no report came back, and the screen keeps the one it has.
        if (std::shared_ptr<CLS_TORIHO> back = door(m_toriho))
            setToriho(std::move(back));
    } else {
        SaveAll();
        msgBox(u"取扱者報告書画面はまだ利用できません。"_s, MsgButtons::OK, MsgIcon::Critical,
               u"代表申込書作成エラー"_s);
    }
}

// The writer is made at first use and kept for later calls. It throws when the kind has no writer,
// so callers must be inside a try block, as the reset and the close are.
RepresentativeWriter &RepresentativeScreen::writer()
{
    if (!m_writer) {
        const QuorinKinds::Entry *entry = QuorinKinds::find(m_kind.kind);
        if (!entry || !entry->writer)
            throw std::runtime_error("no writer is registered for the kind");
        m_writer = entry->writer();
    }
    return *m_writer;
}

void RepresentativeScreen::btnClear_Click()
{
    if (msgBox(u"入力内容をクリアします。\nよろしいですか？"_s, MsgButtons::OKCancel, MsgIcon::Question,
               u"代表申込書入力"_s)
        != MsgAnswer::OK)
        return;
    QString cause;
    try {
        // The reset is all or nothing: the new entries are built aside and
        // taken only when they are whole, so that a refused or failed reset
        // leaves the entries in use (and what the close saves) as they were.
        std::shared_ptr<RepresentativeBag> fresh = m_bag;
        if (writer().setInitInfo(fresh)) {
            // The handling report is the screen's, not the hand-over's: what
            // the operator entered in it stays, and reopening it shows it.
            if (m_toriho)
                fresh->setCTor(m_toriho);
            m_bag = std::move(fresh);
            // Forgets the old relationship before the restore. If it were still 1 with the sex
            // still at 法人, restoring another relationship would look like leaving a corporation
            // and would overwrite the name just restored.
            m_prevKankei = 0;
            RestoreCommonData();
            RestoreProductData();
            RestoreCompanyUseData();
            // After a reset the contractor is a corporation whatever the new entries say. The
            // relationship goes first: its handler moves a lone name into the corporate box and
            // sets the sex, so the next line finds both lists in agreement.
            ui.cbKankei->setListIndex(1);
            ui.cbSeibetu->setListIndex(3);
            return;
        }
        cause = u"設計書INIファイル[APPMULTIPLE.ini]ファイルに誤りがあります。"_s;
    } catch (const EntryRefused &e) {
        // A refusal brings its own message, which is added to the text shown below; other
        // exceptions are only logged and leave the cause empty.
        platform::boundary::failedOperation(lcQuorinScreens, e, "the reset refused the hand-over:");
        cause = e.message();
    } catch (const std::exception &e) {
        platform::boundary::failedOperation(lcQuorinScreens, e, "the reset failed:");
    }
    msgBox(u"クリアに失敗しました。\r"_s + cause, MsgButtons::OK, MsgIcon::Critical, u"代表申込書エラー"_s);
}

// Works from the bag as it stands and does not call SaveAll, so text typed since the last save is
// not taken from the pages.
bool RepresentativeScreen::CreateOutputBook()
{
    if (!m_bag)
        return false;
    DaihyoChoice choice;
    choice.mousikomi = true;
    return MakeDaihyoWorkbook(m_kind.kind, choice, *m_bag);
}

void RepresentativeScreen::Form_QueryUnload(bool &cancel, UnloadMode mode)
{
    Q_UNUSED(mode);
    // Closing always ends the program, so it is never cancelled.
    cancel = false;
    // m_closing is set before closeProgram runs, so an unload that arrives while the program is
    // ending passes straight through and does not save a second time.
    if (!m_closing) {
        m_closing = true;
        // False comes back in one case only: the entries could not be saved and the operator did
        // not choose to end all the same. Resetting m_closing lets the next attempt to close run
        // in full.
        if (!closeProgram()) {
            // The operator stays to keep the entries that could not be saved.
            m_closing = false;
            cancel = true;
        }
    }
}

bool RepresentativeScreen::closeProgram()
{
    QString detail;
    try {
        // The steps run in this order and stop at the first that fails: pages into the bag,
        // entries written back, workbook reopened. A step that returns false falls through to the
        // message at the end, after which the program ends.
        if (SaveAll() && writer().setIniFile(m_bag)) {
            const QString workbook = session().g_GetFromIni ? session().g_GetFromIni->keyXlsfilename : QString();
            if (F_OpenIllustrationWorkbook(workbook, detail)) {
                // The writer, the bag and the report are released before F_EndApp on each way out
                // that ends the program.
                m_writer.reset();
                m_bag.reset();
                m_toriho.reset();
                F_EndApp();
                return true;
            }
        }
    } catch (const EntriesNotSaved &e) {
        // Ending now would throw away what was typed: the operator may stay,
        // put the place right and close again, or end all the same.
        platform::boundary::failedOperation(lcQuorinScreens, e, "closing could not save the entries:");
        // Anything but いいえ counts as staying, so dismissing the question keeps the entries.
        if (msgBox(e.message()
                       + u"\r\r画面に戻って入力内容を残す場合は「はい」、保存せずに終了する場合は「いいえ」を"_s
                         u"選んでください。"_s,
                   MsgButtons::YesNo, MsgIcon::Exclamation, u"終了エラー"_s)
            != MsgAnswer::No)
            return false;
        m_writer.reset();
        m_bag.reset();
        m_toriho.reset();
        F_EndApp();
        return true;
    } catch (const EntryRefused &e) {
        platform::boundary::failedOperation(lcQuorinScreens, e, "closing refused an entry:");
        detail = e.message();
    } catch (const std::exception &e) {
        platform::boundary::failedOperation(lcQuorinScreens, e, "closing failed:");
        // Drops any text an earlier step may have put in, so the message does not show a detail
        // that belongs to something else.
        detail.clear();
    }
    msgBox(u"終了処理にエラーが発生しました。\r"_s + detail, MsgButtons::OK, MsgIcon::Critical, u"終了エラー"_s);
    m_writer.reset();
    m_bag.reset();
    m_toriho.reset();
    F_EndApp();
    return true;
}

} // namespace quorin
