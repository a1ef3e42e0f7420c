/*
 * Drives a three-page entry form from building its window to saving what was typed. createControls
 * builds the widgets from tables, lets the product add page 2 and connects the signals last;
 * Form_Load then fills the lists before any value, because values are set as list positions.
 * Entries travel in an ApplicationBag: restoreAll spreads one over the pages, or clears them when
 * given null, and SaveAll gathers a new one and puts it into the host's slot. m_initialised links
 * the two directions: after a failed load, printing is refused and closing skips the save.
 */
#include "applications/frame/ApplicationForm.h"

#include "applications/common/ApplicationBag.h"
#include "applications/common/ApplicationError.h"
#include "applications/common/HensyuSlots.h"
#include "applications/frame/ApplicationHost.h"
#include "applications/frame/ContractorPage.h"
#include "applications/blocks/ApplicationRules.h"
#include "applications/blocks/CompanyUsePage.h"
#include "applications/blocks/FormTable.h"
#include "applications/frame/FrameLog.h"
#include "applications/kit/PaperPicture.h"
#include "applications/kit/MousikomiWriter.h"

#include "plan/design/CLS_CLIPBOARD.h"
#include "plan/design/CLS_HOSYOU_INFO.h"
#include "calc/screenstate/HosyouScreenState.h"
#include "shell/A_CommonFunction.h"

#include "platform/boundary/FailedOperation.h"
#include "platform/ui/CheckBox.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/Cursors.h"
#include "platform/ui/FieldColors.h"
#include "platform/ui/LegacyFonts.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/PagePicture.h"
#include "platform/ui/Seams.h"
#include "platform/ui/TabOrder.h"
#include "platform/ui/TextBox.h"
#include "platform/ui/VbColor.h"
#include "platform/text/StringRules.h"

#include <QDate>
#include <QFrame>
#include <QLabel>
#include <QPushButton>

#include <exception>

namespace plenora {

using namespace platform::ui;
using C = ApplicationForm::Controls;
using M = CLS_MOUSIKOMIHENSYU;

namespace {

using namespace application::table;

// The spine, the same in every application form, around page 1's rows
// (ApplicationForm_ContractorPage.cpp; page 3 is the shared company-use page). The page
// frames' heights are the product's; the table gives their places.
// clang-format off
const ControlSpec SpineTop[] = {
    {Button, u"chkOutput", slot<&C::chkOutput>, {}, u"申込書印刷", {0, 0, 1800, 370}, 0, {}, {}, 120, true},
    {Button, u"btnClear", slot<&C::btnClear>, {}, u"全ページリセット", {1800, 0, 1800, 370}, 0, {}, {}, 121, true},
    {Button, u"btnToriho", slot<&C::btnToriho>, {}, u"取扱者報告書作成", {3600, 0, 1800, 370}, 0, {}, {}, 122, true},
    {Button, u"btnEnd", slot<&C::btnEnd>, {}, u"戻る", {5400, 0, 1800, 370}, 0, {}, {}, 123, true},
    {ControlKind::Label, u"lbTitle", slot<&C::lbTitle>, {}, {}, {800, 420, 6450, 330}, 0, {}, {}, -1, false, Centre},
    {ControlKind::Label, u"lblPage", slot<&C::lblPage>, {}, u"1 / 3", {11100, 420, 1800, 330}, 0, {}, {}, -1, false, Right},
    {ControlKind::Panel, u"Frame1(0)", slot<&C::Frame1>, {}, {}, {800, 800, 12120, 7900}},
    {ControlKind::Panel, u"Frame1(1)", slot<&C::Frame1>, {}, {}, {800, 800, 12120, 7140}},
    {ControlKind::Panel, u"Frame1(2)", slot<&C::Frame1>, {}, {}, {800, 800, 12120, 3495}},
};
// These rows follow page 1's. btnBefore starts disabled because the form opens on its first page,
// and the paste button is created hidden although its click is connected like the others.
const ControlSpec SpineBottom[] = {
    {Button, u"btnBefore", slot<&C::btnBefore>, {}, u"前へ", {800, 8800, 1800, 370}, 0, {}, ControlState::Disabled, 86, true},
    {ControlKind::Label, u"lblOsirese1", {}, {}, u"※　未入力の項目は空欄で印刷されます。出力後、帳票で直接記入してください。", {2700, 8750, 8300, 240}},
    {ControlKind::Label, u"lblOsirese2", {}, {}, u"※　この入力画面では各項目の整合性をチェックしていませんのでご注意ください。", {2700, 9000, 8300, 240}},
    {Button, u"btnNext", slot<&C::btnNext>, {}, u"次へ", {11100, 8800, 1800, 370}, 0, {}, {}, 119, true},
    {Button, u"btnReadClipboard", slot<&C::btnReadClipboard>, {}, u"貼り付け", {7200, 0, 1200, 370}, 0, {}, ControlState::Hidden, 124},
};
// clang-format on

// The frame's control table: the spine's rows around page 1's, in the order
// of the form's design.
std::span<const ControlSpec> frameTable()
{
    // Assembled on the first call and then shared by every form, so the returned span stays valid.
    // Differences between products must be applied to the widgets in createControls, not to these
    // rows.
    static const std::vector<ControlSpec> table = [] {
        std::vector<ControlSpec> rows(std::begin(SpineTop), std::end(SpineTop));
        const std::span<const ControlSpec> page1 = contractor::controlRows();
        rows.insert(rows.end(), page1.begin(), page1.end());
        rows.insert(rows.end(), std::begin(SpineBottom), std::end(SpineBottom));
        return rows;
    }();
    return table;
}

} // namespace

// `rows` needs at least one entry, because row() takes the front without a check. The form stores
// plain pointers and never deletes the rows, so they must outlive it.
ApplicationForm::ApplicationForm(std::vector<const catalogue::Product *> rows, ApplicationProduct product,
                                 QWidget *owner)
    : Form(owner)
    , m_rows(std::move(rows))
    , m_product(std::move(product))
{
}

// Gives the key under which entries are loaded and saved. An empty key is a valid answer: SaveAll
// then stores nothing and still reports success.
QString ApplicationForm::slotName() const
{
    // With a single product the slot is fixed and the design is not consulted, so it is found even
    // when there is no design.
    if (m_rows.size() == 1)
        return row().slot.toString();
    const QString name = design() ? design()->hokenKind(0) : QString();
    for (const catalogue::Product *p : m_rows) {
        if (name == p->name)
            return p->slot.toString();
    }
    return {};
}

// Unlike slotName, this yields a row in every case, because the print control needs one to work
// with.
const catalogue::Product &ApplicationForm::designRow() const
{
    const QString name = design() ? platform::text::Trim(design()->hokenKind(0)) : QString();
    for (const catalogue::Product *p : m_rows) {
        if (name == p->name)
            return *p;
    }
    return row();
}

ApplicationForm::~ApplicationForm() = default;

// Null is accepted here: SaveAll and btnToriho_Click each create a new report when they find none.
void ApplicationForm::setToriho(std::shared_ptr<CLS_TORIHO> paramToriho) { m_toriho = std::move(paramToriho); }

// The design, the saved entries and both follow-up screens are reached through this call. A host
// given to setHost is kept as a plain pointer and must outlive its use by the form.
ApplicationHost &ApplicationForm::host() const { return m_host ? *m_host : mainProgramHost(); }

const CLS_HOSYOU_INFO *ApplicationForm::design() const { return host().design(); }

// Reads the coverage screen at the moment of the call. Without a screen the box counts as not
// ticked.
bool ApplicationForm::creditCardTicked() const { return m_screen && m_screen->value(HosyouControl::chkCredit) == 1; }

// The order of the steps matters: frame controls first, then page sizes and paper, page 3, the
// product's own places and tab numbers, page 2, and the connections at the end. Later steps find
// earlier controls by name or through `ui`.
void ApplicationForm::createControls()
{
    // The controls of an earlier load are gone.
    m_tabStops.clear();
    // Both blocks hold pointers to page 2 controls of the earlier load, which would dangle.
    // createProductControls sets them again if the product uses them.
    m_beneficiary.reset();
    m_proxy.reset();
    buildForm(*this, {u"", u"", m_product.clientSize[0], m_product.clientSize[1]}, frameTable(), ui);
    if (m_product.sizeable) {
        // A window of its own: resizable, with minimise and maximise.
        setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinMaxButtonsHint
                       | Qt::WindowCloseButtonHint);
        // The size is noted before the limits are lifted and set again afterwards, so the window
        // opens at the product's client size although it can now be resized.
        const QSize client = size();
        setMinimumSize(0, 0);
        setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
        resize(client);
    }
    setObjectName(row().form.toString());
    setWindowTitle(m_product.caption);
    setFont(platform::ui::formFont(9.75));
    setBackColor(this, VbColor::fromValue(0x00FECCCCu));
    for (int page = 0; page < 3; ++page) {
        QFrame *frame = ui.Frame1[page];
        // Heights come in twips and 15 twips make a pixel; the division drops the remainder, so
        // 7900 becomes 526. The resize must come before the paper is drawn, since the picture is
        // made in the frame's size.
        frame->resize(frame->width(), m_product.frameHeights[size_t(page)] / 15);
        // The product's page (1) gets its paper once its panel is placed.
        const QPixmap paper = page == 0   ? kit::paperPicture(contractor::paper(), frame->size())
                              : page == 2 ? kit::paperPicture(application::companyUsePaper(), frame->size())
                                          : QPixmap();
        // The pictures are named imgPage1 to imgPage3. The middle one starts empty and is later
        // found by that name in placeProductPanel.
        platform::ui::layPagePicture(*frame, QStringLiteral("imgPage%1").arg(page + 1), paper);
    }
    // Page 3's controls do not come from frameTable, so its two lists have to be copied into `ui`
    // by hand for the shared code to reach them.
    const application::CompanyUsePage companyUse = application::buildCompanyUsePage(*ui.Frame1[2]);
    ui.cbSelectType = companyUse.cbSelectType;
    ui.cbKshoukenryokubunchk = companyUse.cbKshoukenryokubunchk;
    // Whole pixels only: a button height of 370 twips gives 24.
    const auto twips = [](int t) { return t / 15; };
    // A width of zero means that the product gives no place for the title, and the table's place
    // stays.
    if (const auto &t = m_product.titlePlace; t[2] > 0)
        ui.lbTitle->setGeometry(twips(t[0]), twips(t[1]), twips(t[2]), twips(t[3]));
    // The pair {0, 0} stands for "no place given", so the button then keeps the table's position.
    if (const auto &p = m_product.pastePlace; p != std::array<int, 2>{})
        ui.btnReadClipboard->move(twips(p[0]), twips(p[1]));
    // Reaches the frame's and page 3's controls only, as page 2 is not built yet. A name that no
    // control bears is passed over without a message.
    for (const auto &[name, place] : m_product.places)
        if (QWidget *w = findChild<QWidget *>(name))
            w->setGeometry(twips(place[0]), twips(place[1]), twips(place[2]), twips(place[3]));
    ui.lbTitle->setFont(platform::ui::formFont(14.25, true));
    ui.lbTitle->setAutoFillBackground(true);
    setBackColor(ui.lbTitle, VbColor::fromValue(0x00A95C00u));
    setForeColor(ui.lbTitle, VbColor::fromValue(0x00FFFFFFu));
    const QFont bold = platform::ui::formFont(9.75, true);
    ui.lblPage->setFont(bold);
    for (const char16_t *note : {u"lblOsirese1", u"lblOsirese2"}) {
        auto *label = findChild<QLabel *>(QString::fromUtf16(note));
        label->setFont(bold);
        setForeColor(label, VbColor::fromValue(0x000000FFu));
    }
    // Collects the stops of the spine and page 1. A negative index keeps a control, such as the
    // title, out of the list.
    for (const ControlSpec &row : frameTable()) {
        if (row.tabIndex >= 0)
            if (QWidget *w = findChild<QWidget *>(row.name.toString()))
                m_tabStops.emplace_back(w, row.tabIndex);
    }
    // The declaration type sits among page 2's stops, the rest of page 3
    // after them, as in the form's design.
    for (size_t i = 0; i < companyUse.tabOrder.size(); ++i)
        m_tabStops.emplace_back(companyUse.tabOrder[i], i == 0 ? 38 : 86 + int(i));
    // Changes the number of stops already collected and adds none; an unknown name has no effect.
    // It has to run before createProductControls, where placeProductPanel applies the finished
    // list.
    for (const auto &[name, index] : m_product.tabIndexes) {
        for (auto &stop : m_tabStops)
            if (stop.first->objectName() == name)
                stop.second = index;
    }
    // Only buttons that exist by now lose the hand cursor. Buttons on the product's page 2 are
    // created in the next step and are not touched.
    if (!m_product.handCursors)
        for (QPushButton *button : findChildren<QPushButton *>())
            button->unsetCursor();
    // Needs page 2's frame in its final size and the tab stops of the other pages, because
    // placeProductPanel uses both.
    createProductControls();
    connectFrame();
}

QString ApplicationForm::titleText(const CLS_HOSYOU_INFO &info) const
{
    return platform::text::Trim(info.hokenKind(0));
}

// The panel must already carry its controls: once it sits under the form, they are found by their
// table names to collect their tab stops.
void ApplicationForm::placeProductPanel(QWidget *panel, std::span<const ControlSpec> table)
{
    panel->setParent(ui.Frame1[1]);
    panel->move(0, 0);
    panel->resize(ui.Frame1[1]->size());
    // Qt hides a widget when its parent is changed, so without this call page 2 would stay blank.
    panel->show();
    for (const ControlSpec &row : table) {
        if (row.tabIndex >= 0)
            if (QWidget *w = findChild<QWidget *>(row.name.toString()))
                m_tabStops.emplace_back(w, row.tabIndex);
    }
    // Page 2's stops were the last ones missing. Only now can the whole form be chained in one go.
    applyTabOrder(m_tabStops);
}

// The panel goes in first, then the picture laid empty by createControls is filled with the
// product's printed texts, drawn in the picture's own size.
void ApplicationForm::placeProductPanel(QWidget *panel, std::span<const ControlSpec> table,
                                        std::span<const kit::PrintedText> paper)
{
    placeProductPanel(panel, table);
    auto *picture = findChild<QLabel *>(QStringLiteral("imgPage2"));
    picture->setPixmap(kit::paperPicture(paper, picture->size()));
}

// Runs after decideType, since a product's entries may depend on its type, and before any restore.
// Other code addresses entries by position, so reordering a list changes what the click rules and
// the clipboard paste select.
void ApplicationForm::fillLists()
{
    ui.btnAddressCopy->setText(QStringLiteral("契約者\nコピー"));
    const auto fill = [](ComboBox *list, const QStringList &entries) {
        list->clear();
        list->addItems(entries);
    };
    // Position 0 is blank, 1 and 2 are what the paste selects for a man and a woman, and 3 is the
    // corporation that locks the list in connectFrame. Position 3 exists only when the design's
    // contractor is a corporation.
    QStringList sexes = {QString(), QStringLiteral("男"), QStringLiteral("女")};
    if (design() && design()->zokugara() == u"法人")
        sexes << QStringLiteral("法人");
    fill(ui.cbSeibetu, sexes);
    // 令和 follows 平成 in both era lists.
    fill(ui.cbBirthNengou,
         {QString(), QStringLiteral("大正"), QStringLiteral("昭和"), QStringLiteral("平成"), QStringLiteral("令和")});
    // Position 8 is the entry that opens the free text box txtKankei, so the order of
    // relationships() must keep it there.
    fill(ui.cbKankei, contractor::relationships());
    // The paste sets 1 for the father, 2 for the mother and 3 for another guardian; 3 is also the
    // entry that opens txtKoukenninKankei.
    fill(ui.cbKoukenninKankei, {QString(), QStringLiteral("父"), QStringLiteral("母"), QStringLiteral("後見人")});
    fill(ui.cbHihoukensyaSeibetu, {QString(), QStringLiteral("男"), QStringLiteral("女")});
    fill(ui.cbHihoukensyaNengou, {QString(), QStringLiteral("昭和"), QStringLiteral("平成"), QStringLiteral("令和")});
    // Asks the virtual hook rather than the product's data, so that a form of several types can
    // offer entries to suit the type just decided.
    fill(ui.cbSelectType, selectTypeEntries());
    fill(ui.cbKshoukenryokubunchk, m_product.premiumClasses);
    fillProductLists();
}

// Ends in one of three states: saved entries restored, pages started afresh from the design, or a
// reported failure. The failure paths drop the handling report and leave m_initialised false.
void ApplicationForm::Form_Load()
{
    m_page = 0;
    showPage(0);
    const CLS_HOSYOU_INFO *info = design();
    std::shared_ptr<ApplicationBag> *slot = host().slot(slotName());
    // Holds its own reference to the bag, which keeps it alive during the restore. A host without
    // a slot for this key is treated like one with nothing saved.
    const std::shared_ptr<ApplicationBag> saved = slot ? *slot : nullptr;
    // Lowered before anything can fail, so every early return and exception below leaves it false.
    // It is raised again only after the last step.
    m_initialised = false;
    const auto failed = [] {
        msgBox(QStringLiteral("申込書の初期化に失敗しました。"), MsgButtons::OK, MsgIcon::Critical,
               QStringLiteral("申込書エラー"));
    };
    try {
        // A type that cannot be decided leaves the form as it was designed:
        // no lists, no title, no entries.
        if (!decideType()) {
            m_toriho.reset();
            failed();
            return;
        }
        fillLists();
        ui.lbTitle->setText(info ? titleText(*info) : QString());
        // Saved entries belong to the design they were made for. Once that has changed they are
        // ignored and the pages start from the new design.
        if (!saved || host().designChanged()) {
            // The clear comes first so that boxes which the design does not fill hold nothing from
            // before.
            restoreAll(nullptr);
            // `info` is read below on the strength of a true result, so InitFromPlan must return
            // false when there is no design.
            if (!InitFromPlan()) {
                failed();
                m_toriho.reset();
                return;
            }
            m_toriho = std::make_shared<CLS_TORIHO>();
            m_toriho->setTxtContractor(platform::text::Trim(info->keiyakushaName()));
            m_toriho->setTxtInsured(platform::text::Trim(info->hihokenshaName()));
        } else {
            restoreAll(saved.get());
            // The handling report is stored with the entries and comes back with them, so work
            // already done on it is not replaced by one made from the design.
            m_toriho = saved->cTor();
        }
        m_initialised = true;
    } catch (const std::exception &error) {
        // The pages are left cleared, never half restored.
        platform::boundary::failedOperation(lcApplicationsFrame, error, "opening", m_product.caption, "failed:");
        // A clear that fails too leaves the form as the failure found it; the
        // form is closed below all the same, so it is only logged.
        try {
            restoreAll(nullptr);
        } catch (const std::exception &clearError) {
            platform::boundary::failedOperation(lcApplicationsFrame, clearError, "clearing", m_product.caption,
                                                "after the failed opening failed:");
        }
        m_toriho.reset();
        failed();
    }
}

// A null bag means "clear", and each of the three steps must honour that. The handling report and
// m_initialised are not touched here; the callers look after them.
void ApplicationForm::restoreAll(const ApplicationBag *bag)
{
    restoreCommonData(bag);
    restoreProductData(bag);
    restoreCompanyUseData(bag);
}

// Sorts page 3's controls into two groups before touching them. With a bag, a Kept control takes
// its saved value, a FirstEntry list is handed on without a record and so cleared, and an
// Untouched list joins neither group. Without a bag every control joins the first group and is
// cleared.
void ApplicationForm::restoreCompanyUseData(const ApplicationBag *bag)
{
    const CLS_MOUSIKOMIHENSYU *record = bag ? &bag->cMkh() : nullptr;
    // A list the product does not keep stays as it stands or goes to its
    // first entry; a clear puts every list on its first entry.
    std::vector<application::Binding<M>> restored;
    std::vector<application::Binding<M>> first;
    for (const application::Binding<M> &b : application::companyUseBindings()) {
        const Page3List mode = keeping(b.control);
        if (!record || mode == Page3List::Kept)
            restored.push_back(b);
        else if (mode == Page3List::FirstEntry)
            first.push_back(b);
    }
    application::restoreBindings<M>(this, restored, record);
    application::restoreBindings<M>(this, first, nullptr);
}

// Only these two lists can be left out of the saved entries. The names must match those in
// companyUseBindings(), otherwise a list silently falls through to Kept.
Page3List ApplicationForm::keeping(QStringView control) const
{
    if (control == u"cbSelectType")
        return selectTypeList();
    if (control == u"cbKshoukenryokubunchk")
        return premiumClassList();
    return Page3List::Kept;
}

// Lists that are not Kept are skipped, so the bag holds no choice of the operator for them. Along
// with the entries it records the design's calculation date, empty without a design, and the day
// of the save.
void ApplicationForm::saveCompanyUseData(ApplicationBag &bag)
{
    CLS_MOUSIKOMIHENSYU &record = bag.cMkh();
    std::vector<application::Binding<M>> kept;
    for (const application::Binding<M> &b : application::companyUseBindings())
        if (keeping(b.control) == Page3List::Kept)
            kept.push_back(b);
    application::saveBindings<M>(this, kept, record);
    const CLS_HOSYOU_INFO *info = design();
    record.setKeisankijunbi1(info ? info->calDate() : QString());
    // The day comes from the replaceable clock in seams(), not from the system directly, so a
    // substituted clock also decides the stored date.
    record.setKeisankijunbi2(seams().clock().today().toString(QStringLiteral("yyyy/MM/dd")));
    record.setPlenoraver(QStringLiteral("3.00.00"));
}

// All pages are written to a new bag, and the slot is switched over as the very last step. An
// exception anywhere before that leaves the earlier entries as they were.
bool ApplicationForm::SaveAll()
{
    try {
        std::shared_ptr<ApplicationBag> bag = newBag();
        saveCommonData(*bag);
        saveProductData(*bag);
        saveCompanyUseData(*bag);
        // A form of several products keeps entries only for the products it
        // knows; for a design of any other main product the save keeps
        // nothing and still succeeds, so that the form can be closed.
        const QString slotKey = slotName();
        if (slotKey.isEmpty())
            return true;
        // Form_Load takes its report straight from a restored bag, so a bag is never stored
        // without one.
        if (!m_toriho)
            m_toriho = std::make_shared<CLS_TORIHO>();
        bag->setCTor(m_toriho);
        std::shared_ptr<ApplicationBag> *slot = host().slot(slotKey);
        // A key without a slot, unlike an empty key, is an error. Throwing sends it through the
        // same handler as a failed save step.
        if (!slot)
            throw ApplicationError(ApplicationError::Code::NoEntries, slotKey);
        *slot = std::move(bag);
        return true;
    } catch (const std::exception &error) {
        return platform::boundary::failedOperation(lcApplicationsFrame, error, "saving", m_product.caption, "failed:");
    }
}

// --- spine -----------------------------------------------------------------------

void ApplicationForm::connectFrame()
{
    connect(ui.btnNext, &QPushButton::clicked, this, &ApplicationForm::btnNext_Click);
    connect(ui.btnBefore, &QPushButton::clicked, this, &ApplicationForm::btnBefore_Click);
    connect(ui.btnClear, &QPushButton::clicked, this, &ApplicationForm::btnClear_Click);
    connect(ui.btnAddressCopy, &QPushButton::clicked, this, &ApplicationForm::btnAddressCopy_Click);
    connect(ui.btnToriho, &QPushButton::clicked, this, &ApplicationForm::btnToriho_Click);
    connect(ui.chkOutput, &QPushButton::clicked, this, &ApplicationForm::chkOutput_Click);
    connect(ui.btnReadClipboard, &QPushButton::clicked, this, &ApplicationForm::btnReadClipboard_Click);
    // The form goes away only if the save succeeded; otherwise it stays open with its entries.
    connect(ui.btnEnd, &QPushButton::clicked, this, [this] {
        if (closeWithSave())
            unload();
    });

    // Dependent fields of page 1.
    connect(ui.cbKankei, &ComboBox::Click, this, [this] { setFieldOpen(ui.txtKankei, ui.cbKankei->listIndex() == 8); });
    // Choosing the corporation opens the name box and locks this list, so the operator cannot turn
    // a corporation back into a person here.
    connect(ui.cbSeibetu, &ComboBox::Click, this, [this] {
        const bool corporation = ui.cbSeibetu->listIndex() == 3;
        setFieldOpen(ui.txtName, corporation);
        setFieldOpen(ui.cbSeibetu, !corporation);
    });
    connect(ui.cbKoukenninKankei, &ComboBox::Click, this,
            [this] { setFieldOpen(ui.txtKoukenninKankei, ui.cbKoukenninKankei->listIndex() == 3); });
    // Without an era the year, month and day mean nothing, so the blank entry closes them. The
    // date is then checked again, because the same figures may be invalid in another era.
    connect(ui.cbBirthNengou, &ComboBox::Click, this, [this] {
        EnableBirthDate(ui.cbBirthNengou->listIndex() != 0);
        ChkContractorBirthDate();
    });
    for (TextBox *box : {ui.txtBirthYear, ui.txtBirthMonth, ui.txtBirthDate})
        onLostFocus(box, [this] { ChkContractorBirthDate(); });

    // Field checks: a refused box is emptied and keeps the focus.
    const auto check = [this](TextBox *box, std::function<bool(const QString &)> accepts) {
        // The box and its rule are copied into the handler, because it runs long after
        // connectFrame has returned.
        onValidate(box, [box, accepts](bool &cancel) {
            if (!accepts(box->text())) {
                box->setText(QString());
                cancel = true;
            }
        });
    };
    const auto postal = [](int n) { return [n](const QString &t) { return F_ChkNumeric(t) && F_ChkLength(t, n); }; };
    check(ui.txtYubin1, postal(3));
    check(ui.txtYubin2, postal(4));
    check(ui.txtHihokensyaYubin1, postal(3));
    check(ui.txtHihokensyaYubin2, postal(4));
    check(ui.txtTel, [](const QString &t) { return F_ChkTelNo(t); });
    check(ui.txtHihoukensyaTel, [](const QString &t) { return F_ChkTelNo(t); });
    check(ui.txtBirthYear, [](const QString &t) { return F_ChkNumRange(t, 1, 99); });
    check(ui.txtBirthMonth, [](const QString &t) { return F_ChkNumRange(t, 1, 12); });
    // Each range looks at its own box alone: 31 is accepted whatever the month. Whether the parts
    // fit together is left to ChkContractorBirthDate.
    check(ui.txtBirthDate, [](const QString &t) { return F_ChkNumRange(t, 1, 31); });
    // Found by name, so page 3 must have been built before connectFrame runs.
    for (const char16_t *name : application::companyUseBoxes())
        check(findChild<TextBox *>(QString::fromUtf16(name)), [](const QString &t) { return F_ChkEisu(t); });

    // Select-all on entry.
    for (const char16_t *name :
         {u"txtYubin1", u"txtYubin2", u"txtTel", u"txtBirthYear", u"txtBirthMonth", u"txtBirthDate",
          u"txtHihokensyaYubin1", u"txtHihokensyaYubin2", u"txtHihoukensyaTel", u"txtJuusyoHurigana", u"txtJuusyo1",
          u"txtName", u"txtKankei", u"txtKoukenninKankei", u"txtHihoukensyaJuusyo2"})
        selectAllOnFocus(findChild<QWidget *>(QString::fromUtf16(name)));
    for (const char16_t *name : application::companyUseBoxes())
        selectAllOnFocus(findChild<QWidget *>(QString::fromUtf16(name)));
}

// `page` counts from 0 and the label from 1, so page 0 shows "1 / 3". m_page and the two paging
// buttons are left to the callers.
void ApplicationForm::showPage(int page)
{
    for (int i = 0; i < 3; ++i)
        ui.Frame1[i]->setVisible(i == page);
    ui.lblPage->setText(QStringLiteral("%1 / 3").arg(page + 1));
}

namespace {

// The first control of a page that can take the focus (a disabled first
// control hands it to the next enabled one).
void focusFirst(QWidget *first)
{
    QWidget *target = first;
    // Follows Qt's circular focus chain and gives up on returning to the start, leaving the focus
    // where it was. The visibility test keeps it from landing on a page that is turned away.
    while (target && !(target->isEnabled() && target->isVisible())) {
        target = target->nextInFocusChain();
        if (target == first)
            return;
    }
    if (target)
        target->setFocus();
}

} // namespace

// m_page stays between 0 and 2; the guard holds even if the click arrives at the last page. The
// page must be shown before the focus is set, because focusFirst passes over hidden controls.
void ApplicationForm::btnNext_Click()
{
    if (m_page >= 2)
        return;
    ++m_page;
    showPage(m_page);
    ui.btnBefore->setEnabled(true);
    if (m_page == 2)
        ui.btnNext->setEnabled(false);
    focusFirst(m_page == 1 ? firstOfPage2() : ui.cbSelectType);
}

// Mirrors btnNext_Click: going from page 1 to page 0 disables this button and puts the focus on
// the first postal code box.
void ApplicationForm::btnBefore_Click()
{
    if (m_page <= 0)
        return;
    --m_page;
    showPage(m_page);
    ui.btnNext->setEnabled(true);
    if (m_page == 0)
        ui.btnBefore->setEnabled(false);
    focusFirst(m_page == 0 ? static_cast<QWidget *>(ui.txtYubin1) : firstOfPage2());
}

// Saved entries are ignored and the pages start again from the design, while the handling report
// is kept. A success also lifts the block left by a failed opening, so printing and saving work
// again.
void ApplicationForm::btnClear_Click()
{
    if (msgBox(QStringLiteral("入力内容をクリアします。\nよろしいですか？"), MsgButtons::OKCancel, MsgIcon::Question,
               QStringLiteral("申込書入力"))
        != MsgAnswer::OK)
        return;
    // Stays false if either step throws, so an exception and a refusal by InitFromPlan end in the
    // same message.
    bool ok = false;
    try {
        restoreAll(nullptr);
        ok = InitFromPlan();
    } catch (const std::exception &error) {
        platform::boundary::failedOperation(lcApplicationsFrame, error, "the reset failed:");
    }
    if (!ok) {
        msgBox(QStringLiteral("クリアに失敗しました。"), MsgButtons::OK, MsgIcon::Critical,
               QStringLiteral("申込書エラー"));
        return;
    }
    m_initialised = true;
}

void ApplicationForm::btnToriho_Click()
{
    // A failed opening leaves no report behind, so one is created here before the screen opens.
    if (!m_toriho)
        m_toriho = std::make_shared<CLS_TORIHO>();
    host().openHandlingReport(this, row().name.toString(), m_toriho);
}

// Keeps a copy of the block for the clipboard paste and for the locking after a clear. Meant for
// createProductControls, as createControls forgets the block at each load.
void ApplicationForm::useBeneficiary(const application::ChoiceBlock &block)
{
    m_beneficiary = block;
    application::connectChoiceBlock(this, block);
    // The share is a percentage from 1 to 100.
    if (auto *share = block.boxes.size() > 2 ? qobject_cast<TextBox *>(block.boxes[2]) : nullptr) {
        // The share is recognised by its place as the third box, so a block must list its boxes in
        // that order.
        onValidate(share, [share](bool &cancel) {
            if (!F_ChkNumRange(share->text(), 1, 100)) {
                share->setText(QString());
                cancel = true;
            }
        });
    }
    for (QWidget *box : block.boxes)
        selectAllOnFocus(box);
}

// The stored pair is what restorePage2 and savePage2 work on, so a product that uses those must
// call this first.
void ApplicationForm::useProxyPair(const application::ProxyPair &pair)
{
    m_proxy = pair;
    application::connectProxyPair(this, pair);
    for (QWidget *box : pair.boxes)
        selectAllOnFocus(box);
}

void ApplicationForm::restorePage2Before(int storedProxy, bool clear)
{
    application::restoreProxyPair(*m_proxy, storedProxy, clear);
}

// The credit-card tick is asked from the coverage screen now rather than taken from the bag, so a
// change made there since the last save takes effect on the contract date.
void ApplicationForm::restorePage2After(CheckBox *contractDate, int storedDate, bool clear)
{
    application::restoreContractDate(contractDate, creditCardTicked(), storedDate);
    if (clear) {
        // A clear locks the proxy and beneficiary boxes whatever the ticks were.
        application::restoreProxyPair(*m_proxy, 0, true);
        if (m_beneficiary)
            application::lockChoiceBlock(*m_beneficiary);
    }
}

// Lives here because the header only declares CheckBox, while its savePage2 template needs the
// value.
int ApplicationForm::tickOf(const CheckBox *box) { return box->value(); }

// The order of the boxes is fixed by two users: the share must be third for its range check, and
// the paste fills them in turn from clipboard fields 22 to 25.
void ApplicationForm::useBeneficiary(ComboBox *list, bool lockWhenNone)
{
    const auto box = [this](const char16_t *name) { return findChild<QWidget *>(QString::fromUtf16(name)); };
    useBeneficiary({list,
                    2,
                    {box(u"txtBeneficiaryNameFuri"), box(u"txtBeneficiaryName"), box(u"txtBeneficiaryPercentage"),
                     box(u"txtBeneficiaryRelationship")},
                    lockWhenNone});
}

// The three boxes are listed in the order of clipboard fields 27 to 29, which the paste writes
// into them one after another.
void ApplicationForm::useProxyPair(CheckBox *yes, CheckBox *no, CheckBox *livingNeeds)
{
    const auto box = [this](const char16_t *name) { return findChild<QWidget *>(QString::fromUtf16(name)); };
    useProxyPair({yes,
                  no,
                  {box(u"txtSubstituteNameFuri"), box(u"txtSubstituteName"), box(u"txtSubstituteRelationship")},
                  livingNeeds});
}

namespace {

// A pasted postal code of seven digits, blanks around it allowed, split into
// its three and four digits; both boxes emptied otherwise.
void pastePostalCode(const QString &field, TextBox *first, TextBox *second)
{
    // "1234567" gives "123" and "4567". Both boxes are written in either case, so an old code
    // never remains beside a refused one.
    const QString code = platform::text::Trim(field);
    const bool valid = F_ChkNumeric(code) && F_ChkLength(code, 7);
    first->setText(valid ? code.left(3) : QString());
    second->setText(valid ? code.right(4) : QString());
}

// Both ends of the range are included, and a field holding only blanks counts as empty.
bool anyNotBlank(const CLS_CLIPBOARD &clip, int from, int to)
{
    for (int i = from; i <= to; ++i)
        if (!platform::text::Trim(clip.field(i)).isEmpty())
            return true;
    return false;
}

} // namespace

// Fills the contractor's and the insured's contact data, the guardian, the
// death-benefit beneficiary and the proxy claimant from a customer record on
// the clipboard. The names, the insured's person and the contract come from
// the design and stay; so do the sex and birth date of a contractor who is
// the insured, and the sex of a corporation.
void ApplicationForm::btnReadClipboard_Click()
{
    CLS_CLIPBOARD clip;
    // Without a usable record the form stays exactly as it was.
    if (!clip.getMousikomiInfo())
        return;
    // Taken from the form, not from the record: the relationship set there decides which of the
    // contractor's details the paste may overwrite.
    const QString relationship = platform::text::Trim(ui.cbKankei->text());
    pastePostalCode(clip.keiyakushaAddrPostNo(), ui.txtYubin1, ui.txtYubin2);
    findChild<TextBox *>(QStringLiteral("txtJuusyoHurigana"))->setText(clip.keiyakushaAddrKana());
    ui.txtJuusyo1->setText(clip.keiyakushaAddrKanji());
    ui.txtTel->setText(F_ChkTelNo(platform::text::Trim(clip.keiyakushaAddrTelNo())) ? clip.keiyakushaAddrTelNo()
                                                                                    : QString());
    if (relationship == u"法人")
        ui.txtName->setText(clip.keiyakushaNameKanji2());
    // The box is open only for the relationship that needs a free text; for the others the
    // record's text is ignored.
    if (ui.txtKankei->isEnabled())
        ui.txtKankei->setText(clip.keiyakushaHihokenshaZokugaraEtc());
    // The contractor's sex is set only for one of the two known codes; with another value the list
    // keeps its choice. The birth date is pasted for a corporation as well.
    if (relationship != u"本人") {
        if (relationship != u"法人") {
            if (clip.keiyakushaSex() == clip.MAN_CHAR)
                ui.cbSeibetu->setListIndex(1);
            else if (clip.keiyakushaSex() == clip.WOMAN_CHAR)
                ui.cbSeibetu->setListIndex(2);
        }
        pasteBirthDate(clip.keiyakushaBirthday());
    }
    // A father or mother code wins over the free text. Next a filled free text selects the
    // guardian entry and opens its box, and with neither the guardian is emptied, so nobody from
    // an earlier paste remains.
    if (clip.sinkenshaKougenninZokugara() == clip.FATHER_CHAR
        || clip.sinkenshaKougenninZokugara() == clip.MOTHER_CHAR) {
        ui.cbKoukenninKankei->setListIndex(clip.sinkenshaKougenninZokugara() == clip.FATHER_CHAR ? 1 : 2);
        ui.txtKoukenninKankei->setText(QString());
        setFieldOpen(ui.txtKoukenninKankei, false);
    } else if (!platform::text::Trim(clip.sinkenshaKougenninZokugaraEtc()).isEmpty()) {
        ui.cbKoukenninKankei->setListIndex(3);
        setFieldOpen(ui.txtKoukenninKankei, true);
        ui.txtKoukenninKankei->setText(clip.sinkenshaKougenninZokugaraEtc());
    } else {
        ui.cbKoukenninKankei->setListIndex(0);
        ui.txtKoukenninKankei->setText(QString());
        setFieldOpen(ui.txtKoukenninKankei, false);
    }
    pastePostalCode(clip.hihokenshaAddrPostNo(), ui.txtHihokensyaYubin1, ui.txtHihokensyaYubin2);
    ui.txtHihoukensyaJuusyo2->setText(clip.hihokenshaAddrKanji2());
    ui.txtHihoukensyaTel->setText(
        F_ChkTelNo(platform::text::Trim(clip.hihokenshaAddrTelNo())) ? clip.hihokenshaAddrTelNo() : QString());
    // A record without a beneficiary leaves the present one alone, and so does a locked list. One
    // filled field is enough to write all four boxes, blank fields included.
    if (m_beneficiary && m_beneficiary->list->isEnabled() && anyNotBlank(clip, 22, 25)) {
        m_beneficiary->list->setListIndex(m_beneficiary->openAt);
        for (size_t i = 0; i < m_beneficiary->boxes.size() && i < 4; ++i)
            application::setTextOf(m_beneficiary->boxes[i], clip.field(22 + int(i)));
    }
    // As with the beneficiary, a blank record changes nothing. Otherwise both ticks are set so
    // that they cannot contradict each other.
    if (m_proxy && anyNotBlank(clip, 27, 29)) {
        m_proxy->yes->setValue(1);
        m_proxy->no->setValue(0);
        for (size_t i = 0; i < m_proxy->boxes.size() && i < 3; ++i)
            application::setTextOf(m_proxy->boxes[i], clip.field(27 + int(i)));
    }
    // The product's own targets come last and can therefore build on what was pasted above.
    pasteProductTargets(clip);
}

// A pasted birth date "yyyy/mm/dd" in the era boxes; anything the era check
// refuses, and a text of another shape, leaves the birth date empty.
void ApplicationForm::pasteBirthDate(const QString &birthday)
{
    const auto reset = [this] {
        ui.cbBirthNengou->setListIndex(0);
        for (TextBox *box : {ui.txtBirthYear, ui.txtBirthMonth, ui.txtBirthDate})
            box->setText(QString());
    };
    // Only a date written "yyyy/mm/dd" is taken: another order or separator
    // would put other figures into the month and day boxes.
    if (birthday.size() != 10 || !QDate::fromString(birthday, QStringLiteral("yyyy/MM/dd")).isValid()) {
        reset();
        return;
    }
    // The result is read as a two-character era name followed by a two-digit year: the first part
    // is looked up in the era list, the second goes into the year box.
    const QString era = F_GetWarekiDate(birthday, QStringLiteral("NEXT1ST"));
    for (int i = 0; i < ui.cbBirthNengou->listCount(); ++i) {
        if (ui.cbBirthNengou->list(i) == era.left(2)) {
            ui.cbBirthNengou->setListIndex(i);
            break;
        }
    }
    ui.txtBirthYear->setText(era.mid(2, 2));
    // The fixed positions rely on the shape tested above: "1985/04/12" gives month "04" and day
    // "12".
    ui.txtBirthMonth->setText(birthday.mid(5, 2));
    ui.txtBirthDate->setText(birthday.mid(8, 2));
    // Runs once the era and all three figures are in place. If any part is empty afterwards the
    // whole date is reset, so half a date never stays behind.
    ChkContractorBirthDate();
    if (ui.cbBirthNengou->listIndex() == 0 || ui.txtBirthYear->text().isEmpty() || ui.txtBirthMonth->text().isEmpty()
        || ui.txtBirthDate->text().isEmpty())
        reset();
}

// Printing works on saved entries, not on the screen, so the pages are saved first and a failed
// save stops it.
void ApplicationForm::chkOutput_Click()
{
    // Half-filled pages of a failed opening are never published.
    if (!m_initialised) {
        msgBox(QStringLiteral("申込書の出力に失敗しました。"), MsgButtons::OK, MsgIcon::Critical,
               QStringLiteral("申込書出力エラー"));
        return;
    }
    bool saved = false;
    {
        // The wait cursor ends with this block, before a message box can appear.
        WaitCursor wait;
        saved = SaveAll();
    }
    if (!saved) {
        msgBox(QStringLiteral("申込書の出力に失敗しました。"), MsgButtons::OK, MsgIcon::Critical,
               QStringLiteral("申込書出力エラー"));
        return;
    }
    // The tick is read when the writer asks for it, not when the print control opens. The function
    // holds a pointer to this form, so it must not be called after the form is gone.
    host().openPrintControl(this, designRow(), WriterContext{[this] { return creditCardTicked(); }, m_screen});
}

// Shared by the 戻る button and the window's own close box. False means that the form must stay
// open.
bool ApplicationForm::closeWithSave()
{
    if (!m_initialised) {
        // A failed opening closes without publishing its pages; the design
        // stays marked as changed.
        m_closingSaved = true;
        return true;
    }
    if (!SaveAll()) {
        msgBox(QStringLiteral("終了に失敗しました。"), MsgButtons::OK, MsgIcon::Critical,
               QStringLiteral("申込書エラー"));
        return false;
    }
    m_toriho.reset();
    // Called only after a successful save, so that the design's change mark is not lost while the
    // stored entries still belong to the old design.
    host().designTakenOver();
    m_closingSaved = true;
    return true;
}

// Covers closing by the window's close box, where no save has taken place yet. m_closingSaved
// shows that closeWithSave has already run, which prevents a second save.
void ApplicationForm::Form_QueryUnload(bool &cancel, UnloadMode mode)
{
    if (mode == UnloadMode::ControlMenu && !m_closingSaved) {
        if (!closeWithSave()) {
            cancel = true;
            return;
        }
    }
    // Lowered again so that the next closing of the same form object saves as usual.
    m_closingSaved = false;
}

} // namespace plenora
