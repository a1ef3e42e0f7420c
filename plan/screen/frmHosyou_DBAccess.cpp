#include "plan/screen/frmHosyou_DBAccess.h"

#include "plan/design/CLS_CLIPBOARD.h"
#include "plan/design/CLS_HOSYOU_INFO.h"
#include "plan/design/DesignListText.h"
#include "plan/design/DesignError.h"
#include "plan/rules/CLS_GAMEN_SINGLE.h"
#include "plan/screen/HosyouGlobals.h"
#include "plan/screen/frmHosyou.h"
#include "shell/Boundary.h"
#include "shell/CLS_SYSTEM.h"
#include "shell/HeldLookups.h"
#include "shell/ProductCatalogue.h"

#include "platform/text/Format.h"
#include "platform/text/StringRules.h"
#include "platform/ui/CheckBox.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/Cursors.h"
#include "platform/ui/FieldColors.h"
#include "platform/ui/Forms.h"
#include "platform/ui/LegacyFonts.h"
#include "platform/ui/ListBox.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/OptionButton.h"
#include "platform/ui/TextBox.h"
#include "platform/ui/Twips.h"
#include "platform/ui/VbColor.h"

#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>

#include <algorithm>
#include <exception>
#include <optional>

namespace plenora {

using namespace platform::ui;
using platform::text::Format;

namespace {

const QString Caption = QStringLiteral("設計情報管理画面");
const QString PickALine = QStringLiteral("対象データをリストから選択してください。");
// A save name that holds a character the store cannot keep.
const QString UnstorableName =
    QStringLiteral("保存名に使えない文字（貼り付けた文字の一部など）が含まれています。保存名を入力し直してください。");
const QString DbTitle = QStringLiteral("DB接続エラー");
const QString CheckDb = QStringLiteral("DBの設定を確認してください。");
const QString EraDate = QStringLiteral("GGGEE年M月D日");

// Stored product names that the screen's product lists name otherwise.
struct NameMapping
{
    QStringView stored;
    QStringView shown;
};
// clang-format off
constexpr NameMapping ProductNames[] = {
    {u"ガン治療保険（無解約払いもどし金型）",   catalogue::CancerTreatment.name},
    {u"無解約払いもどし金型終身医療保険（09）", catalogue::MedicalWholeLife09NoCv.name},
    {u"ガン収入保障保険(無解約払いもどし金型)", catalogue::CancerIncome.name},
    {u"終身医療保険(09)",                       catalogue::MedicalWholeLife09Cv.name},
    {u"無解約終身医療保険（12）",               catalogue::MedicalWholeLife12.name},
    {u"無解約終身医療保険（09）",               catalogue::MedicalWholeLife09NoCv.name},
    {u"無配当終身保険 （低CV型)",               catalogue::WholeLifeLowCv.name},
    {u"無配当終身保険",                         catalogue::WholeLife.name},
    {u"低払いもどし金型定期保険",               catalogue::LowSurrenderTerm.name},
    {u"限定告知型終身医療保険（CV無）",         catalogue::LimitedMedicalWholeLife.name},
};
// Products no longer sold: a stored design that holds one (by its stored
// name) cannot be opened. These are names of the stored files, not the
// catalogue's: the plain "ガン収入保障保険" is the discontinued product, while
// the catalogue shows the current one under that name.
constexpr QStringView Discontinued[] = {
    u"初期低払いもどし金型逓増定期保険",
    u"ガン収入保障保険",
    u"介護終身保険",
    u"入院保障保険（終身型 09）",
    u"先進医療給付特約(09)",
    u"ガン先進医療給付特約",
};
// clang-format on

QString shownProductName(const QString &stored)
{
    for (const NameMapping &m : ProductNames)
        if (stored == m.stored)
            return m.shown.toString();
    return stored;
}

// The rate databases of a design's products, opened ahead while the screen
// takes the design in: the screen reads each product's file as its row is
// written, and the first open of a file parses the file's whole schema, the
// most of a design's opening. The set plans' products are read only when a
// set plan is shown, so they are left to that.
void openRateFilesAhead(const CLS_HOSYOU_INFO &design)
{
    const QString &channel = hosyouGlobals().g_Chanel;
    const CLS_GAMEN_SINGLE products;
    QStringList codes;
    for (int row = 0; row < kHosyouRowCount && !design.hokenKind(row).isEmpty(); ++row) {
        QString code;
        if (products.ZOVFunc_GetShohinCode(channel, design.bunya(), shownProductName(design.hokenKind(row)), code)
            && !code.isEmpty() && !codes.contains(code))
            codes << code;
    }
    CLS_SYSTEM().openKeptDatabasesAhead(QStringLiteral("ShohinJyoho"), codes);
}

bool holdsDiscontinued(const CLS_HOSYOU_INFO &design)
{
    for (int row = 0; row < kHosyouRowCount; ++row) {
        const QString name = design.hokenKind(row);
        if (name.isEmpty())
            return false;
        for (QStringView product : Discontinued)
            if (name == product)
                return true;
    }
    return false;
}

// Chooses a stored text in one of the screen's lists; a text the list does
// not offer refuses the design.
void put(ComboBox *list, const QString &text)
{
    if (!list->setText(text))
        throw DesignError(DesignError::Code::RefusedValue, list->objectName());
}

// Twips of the mode places, left to right.
constexpr int ButtonWidth = 1800;

// The first lines shown while the listing is still being read: some more
// than the list shows.
constexpr int FirstLines = 64;
// How often the dialog asks whether the listing has been read, in
// milliseconds.
constexpr int RestOfListTick = 10;

} // namespace

frmHosyou_DBAccess::frmHosyou_DBAccess(QWidget *owner)
    : Form(owner)
    , m_own(std::make_unique<CLS_HOSYOU_INFO>())
    , m_record(m_own.get())
{
    m_restOfList.setInterval(RestOfListTick);
    connect(&m_restOfList, &QTimer::timeout, this, [this] { restOfList_Timer(); });
}

frmHosyou_DBAccess::~frmHosyou_DBAccess() = default;

void frmHosyou_DBAccess::setHosyouInfo(CLS_HOSYOU_INFO *record) { m_record = record ? record : m_own.get(); }

std::unique_ptr<CLS_HOSYOU_INFO> frmHosyou_DBAccess::getHosyouInfo() const
{
    return std::make_unique<CLS_HOSYOU_INFO>(*m_record);
}

void frmHosyou_DBAccess::showModal(QWidget *owner)
{
    if (owner && parentWidget() != owner)
        setParent(owner, windowFlags());
    Form::showModal();
}

void frmHosyou_DBAccess::ClearHosyouInfo(CLS_HOSYOU_INFO &record) { DesignStore::ClearHosyouInfo(record); }

void frmHosyou_DBAccess::F_ReadSetHokensyu(ComboBox *cbObj, const QString &strText, bool msgFlag)
{
    if (cbObj->setText(strText))
        return;
    cbObj->addItem(strText);
    cbObj->setEnabled(true);
    cbObj->setText(strText);
    if (msgFlag)
        msgBox(QStringLiteral("売れ止め商品が含まれています。商品が正しく表示されない場合があります。"));
}

std::span<const ControlSpec> frmHosyou_DBAccess::controlTable()
{
    using C = Controls;
    using K = ControlKind;
    constexpr ControlState Hidden = ControlState::Hidden;
    constexpr Qt::Alignment Centre = Qt::AlignCenter;
    // clang-format off
    static const ControlSpec table[] = {
        {K::Button,  u"btnRead",          slot<&C::btnRead>,          {}, u"開く",     {0, 0, ButtonWidth, 370},    0, {}, {}, 1, true},
        {K::Button,  u"btnSave",          slot<&C::btnSave>,          {}, u"保存",     {1800, 0, ButtonWidth, 370}, 0, {}, {}, 2, true},
        {K::Button,  u"btnDelete",        slot<&C::btnDelete>,        {}, u"削除",     {3600, 0, ButtonWidth, 370}, 0, {}, {}, 3, true},
        {K::Button,  u"btnReadClipboard", slot<&C::btnReadClipboard>, {}, u"貼り付け", {5400, 0, ButtonWidth, 370}, 0, {}, Hidden, 4, true},
        {K::Button,  u"btnCancel",        slot<&C::btnCancel>,        {}, u"閉じる",   {7200, 0, ButtonWidth, 370}, 0, {}, {}, 5, true},
        {K::Label,   u"lblKeyword",       slot<&C::lblKeyword>,       {}, u"保存名　：", {240, 660, 1050, 255}},
        {K::TextBox, u"txtKeyword",       slot<&C::txtKeyword>,       {}, {},          {1290, 600, 4695, 315}, 32, ImeMode::Hiragana, {}, 0},
        {K::Frame,   u"Frame1",           slot<&C::Frame1>,           {}, u"DB保存リスト", {120, 1080, 13470, 8160}},
        {K::Label,   u"lblHeader(0)",     slot<&C::lblHeader>, u"Frame1", u"保存名",     {300, 360, 1650, 255}, 0, {}, {}, -1, false, Centre},
        {K::Label,   u"lblHeader(1)",     slot<&C::lblHeader>, u"Frame1", u"作成日",     {1950, 360, 780, 255}, 0, {}, {}, -1, false, Centre},
        {K::Label,   u"lblHeader(2)",     slot<&C::lblHeader>, u"Frame1", u"SetPlan",    {2730, 360, 900, 255}, 0, {}, {}, -1, false, Centre},
        {K::Label,   u"lblHeader(3)",     slot<&C::lblHeader>, u"Frame1", u"被保険者名", {3630, 360, 1230, 255}, 0, {}, {}, -1, false, Centre},
        {K::Label,   u"lblHeader(4)",     slot<&C::lblHeader>, u"Frame1", u"性別",       {4860, 360, 680, 255}, 0, {}, {}, -1, false, Centre},
        {K::Label,   u"lblHeader(5)",     slot<&C::lblHeader>, u"Frame1", u"生年月日",   {5540, 360, 1040, 255}, 0, {}, {}, -1, false, Centre},
        {K::Label,   u"lblHeader(6)",     slot<&C::lblHeader>, u"Frame1", u"年齢",       {6580, 360, 660, 255}, 0, {}, {}, -1, false, Centre},
        {K::Label,   u"lblHeader(7)",     slot<&C::lblHeader>, u"Frame1", u"契約予定日", {7240, 360, 1710, 255}, 0, {}, {}, -1, false, Centre},
        {K::Label,   u"lblHeader(8)",     slot<&C::lblHeader>, u"Frame1", u"保険種類",   {8950, 360, 1950, 255}, 0, {}, {}, -1, false, Centre},
        {K::Label,   u"lblHeader(9)",     slot<&C::lblHeader>, u"Frame1", u"払込方法",   {10900, 360, 1340, 255}, 0, {}, {}, -1, false, Centre},
        {K::Label,   u"lblHeader(10)",    slot<&C::lblHeader>, u"Frame1", u"合計保険料", {12240, 360, 1065, 255}, 0, {}, {}, -1, false, Centre},
        {K::ListBox, u"lstHosyou",        slot<&C::lstHosyou>, u"Frame1", {},            {150, 615, 13155, 5280}, 0, {}, {}, 6},
        {K::Label,   u"lblNotice(0)",     slot<&C::lblNotice>, u"Frame1",
         u"※　契約者名・契約者カナ・被保険者名・被保険者カナは個人情報のためマスキングされて保存されます。", {150, 6240, 13155, 255}},
        {K::Label,   u"lblNotice(1)",     slot<&C::lblNotice>, u"Frame1",
         u"※　申込書・取扱者報告書に入力した項目は個人情報のため保存されません。", {150, 6600, 13155, 255}},
    };
    // clang-format on
    return table;
}

void frmHosyou_DBAccess::createControls()
{
    buildForm(*this, {u"frmHosyou_DBAccess", Caption, 13710, 9405}, controlTable(), ui);
    setFont(platform::ui::formFont(9.75));
    setBackColor(this, vbColor(u"&H00FECCCC&"));
    setBackColor(ui.Frame1, vbColor(u"&H00FECCCC&"));
    for (QLabel *header : ui.lblHeader.members()) {
        header->setAutoFillBackground(true);
        setBackColor(header, vbColor(u"&H00C00000&"));
        setForeColor(header, vbColor(u"&H00FFFFFF&"));
    }
    for (QLabel *notice : ui.lblNotice.members()) {
        setForeColor(notice, vbColor(u"&H000000FF&"));
        QFont bold = notice->font();
        bold.setBold(true);
        notice->setFont(bold);
    }
    // Fixed pitch, so that the columns of the list's lines stand under their headers.
    ui.lstHosyou->setFont(legacyFont(QStringLiteral("ＭＳ ゴシック"), 9));

    connect(ui.btnRead, &QPushButton::clicked, this, [this] { btnRead_Click(); });
    connect(ui.btnSave, &QPushButton::clicked, this, [this] { btnSave_Click(); });
    connect(ui.btnDelete, &QPushButton::clicked, this, [this] { btnDelete_Click(); });
    connect(ui.btnReadClipboard, &QPushButton::clicked, this, [this] { btnReadClipboard_Click(); });
    connect(ui.btnCancel, &QPushButton::clicked, this, [this] { btnCancel_Click(); });
    connect(ui.lstHosyou, &ListBox::lineClicked, this, [this] { lstHosyou_Click(); });
    connect(ui.lstHosyou, &ListBox::currentRowChanged, this, [this] { lstHosyou_Click(); });
    connect(ui.lstHosyou, &ListBox::lineDoubleClicked, this, [this] { lstHosyou_DblClick(); });
    onKeyUp(ui.lstHosyou, [this](QKeyEvent &event) { return lstHosyou_KeyUp(event); });
}

void frmHosyou_DBAccess::placeButtons(std::initializer_list<QPushButton *> shown)
{
    for (QPushButton *button : {ui.btnRead, ui.btnSave, ui.btnDelete, ui.btnReadClipboard, ui.btnCancel})
        button->setVisible(false);
    int left = 0;
    for (QPushButton *button : shown) {
        button->move(twipsRect(left, 0, ButtonWidth, 370).topLeft());
        button->setVisible(true);
        left += ButtonWidth;
    }
}

void frmHosyou_DBAccess::Form_Load()
{
    m_strUserId = design_text::F_GetUserId();
    m_keywordPending = false;
    // A listing still being read: its first lines now, the rest when it is.
    const bool following = !DesignStore::listingAtHand(m_strUserId) && showFirstLines();
    if (!following && !loadList()) {
        leaveOnlyClose();
        return;
    }
    if (m_actionMode == Open) {
        ui.txtKeyword->setText(QString());
        ui.txtKeyword->setEnabled(false);
        placeButtons({ui.btnRead, ui.btnDelete, ui.btnReadClipboard, ui.btnCancel});
    } else {
        ui.txtKeyword->setEnabled(true);
        ui.txtKeyword->setText(m_keyword);
        placeButtons({ui.btnSave, ui.btnDelete, ui.btnCancel});
        if (!m_keyword.isEmpty() && ui.lstHosyou->count() > 0) {
            const int line = static_cast<int>(m_strIdList.indexOf(m_keyword));
            if (line < 0 && following)
                m_keywordPending = true;
            else
                selectLine(line);
        }
    }
    if (following)
        m_restOfList.start();
}

void frmHosyou_DBAccess::leaveOnlyClose()
{
    // The buttons keep their places.
    ui.txtKeyword->setText(QString());
    ui.txtKeyword->setEnabled(false);
    for (QPushButton *button : {ui.btnRead, ui.btnSave, ui.btnDelete, ui.btnReadClipboard})
        button->setEnabled(false);
}

bool frmHosyou_DBAccess::loadList()
{
    QStringList lines;
    m_strIdList.clear();
    m_strHihoNameList.clear();
    const bool listed = m_store.F_LoadDesignList(m_strUserId, lines, m_strIdList, m_strHihoNameList);
    ui.lstHosyou->setLines(lines);
    return listed;
}

bool frmHosyou_DBAccess::showFirstLines()
{
    QStringList lines, ids, names;
    if (!m_store.F_LoadFirstLines(m_strUserId, FirstLines, lines, ids, names))
        return false;
    m_strIdList = std::move(ids);
    m_strHihoNameList = std::move(names);
    ui.lstHosyou->setLines(lines);
    return true;
}

void frmHosyou_DBAccess::restOfList_Timer()
{
    if (!DesignStore::listingAheadDone())
        return;
    m_restOfList.stop();
    QStringList lines, ids, names;
    const bool listed = m_store.F_LoadDesignList(m_strUserId, lines, ids, names);
    const QStringList &shown = ui.lstHosyou->lines();
    // The lines shown are the listing's first ones (the files unchanged
    // since they were read): the rest goes after them.
    const bool continues = listed && lines.size() >= shown.size() && ids.size() >= m_strIdList.size()
                           && std::equal(shown.begin(), shown.end(), lines.begin())
                           && std::equal(m_strIdList.begin(), m_strIdList.end(), ids.begin());
    const int selected = selectedLine();
    const QString selectedName = m_strIdList.value(selected);
    m_strIdList = std::move(ids);
    m_strHihoNameList = std::move(names);
    if (continues) {
        ui.lstHosyou->addLines(lines.sliced(shown.size()));
    } else {
        ui.lstHosyou->setLines(lines);
        if (selected >= 0)
            putBackLine(static_cast<int>(m_strIdList.indexOf(selectedName)));
    }
    if (!listed) {
        m_keywordPending = false;
        leaveOnlyClose();
        return;
    }
    if (m_keywordPending && selectedLine() < 0)
        putBackLine(static_cast<int>(m_strIdList.indexOf(m_keyword)));
    m_keywordPending = false;
}

void frmHosyou_DBAccess::putBackLine(int line)
{
    if (line < 0 || line >= ui.lstHosyou->count())
        return;
    m_puttingBack = true;
    ui.lstHosyou->setCurrentRow(line);
    m_puttingBack = false;
}

int frmHosyou_DBAccess::selectedLine() const { return ui.lstHosyou->selectedRow(); }

void frmHosyou_DBAccess::selectLine(int line)
{
    if (line < 0 || line >= ui.lstHosyou->count()) {
        ui.lstHosyou->clearSelection();
        return;
    }
    ui.lstHosyou->setCurrentRow(line);
    lstHosyou_Click();
}

void frmHosyou_DBAccess::lstHosyou_Click()
{
    if (m_puttingBack)
        return;
    const int line = selectedLine();
    if (line >= 0 && line < m_strIdList.size())
        ui.txtKeyword->setText(m_strIdList.at(line));
}

void frmHosyou_DBAccess::lstHosyou_DblClick()
{
    lstHosyou_Click();
    if (m_actionMode == Open)
        btnRead_Click();
    if (m_actionMode == Save)
        btnSave_Click();
}

bool frmHosyou_DBAccess::lstHosyou_KeyUp(QKeyEvent &event)
{
    if (event.key() == Qt::Key_Delete && selectedLine() >= 0)
        btnDelete_Click();
    return false;
}

void frmHosyou_DBAccess::storeFailed(const QString &what)
{
    msgBox(what + QStringLiteral("\n") + CheckDb, MsgButtons::OK, MsgIcon::Critical, DbTitle);
}

void frmHosyou_DBAccess::btnRead_Click()
{
    if (selectedLine() < 0) {
        msgBox(PickALine);
        return;
    }
    HosyouGlobals &g = hosyouGlobals();
    m_keyword = ui.txtKeyword->text();
    // The hourglass while the design is read and written; every notice
    // comes after it.
    std::optional<WaitCursor> wait(std::in_place);

    // The design and its set plans are read into the dialog's own records and
    // checked before anything of the program changes.
    SetPlanRecords plans{};
    if (!m_store.F_LoadDesign(m_keyword, m_strUserId, *m_record, plans)) {
        wait.reset();
        g.g_HosyouInfo.reset();
        g.g_DBAccessState = 0;
        m_actionMode = Closed;
        storeFailed(QStringLiteral("データ読込に失敗しました。"));
        unload();
        return;
    }
    if (holdsDiscontinued(*m_record)) {
        wait.reset();
        msgBox(QStringLiteral("現在販売終了した保険種類が含まれている設計内容のため") + QStringLiteral("\n")
                   + QStringLiteral("この保存データを読み込むことはできません。"),
               MsgButtons::OK, MsgIcon::Critical);
        return;
    }

    openRateFilesAhead(*m_record);
    m_actionMode = Open;
    g.g_DBAccessState = 1;
    g.g_HosyouInfo = getHosyouInfo();
    g.g_SetPlan = plans;
    frmHosyou &screen = Forms::instance<frmHosyou>();
    bool written = false;
    try {
        // Every list the design fills asks for its lines' product codes and
        // databases again: they are looked up once while it is written.
        const HeldLookups held;
        // The set plans read are the ones shown from now on: set plan 1 is
        // selected and shown empty until the design is written into it.
        if (!g.g_SetPlan[1].hokenKind[0].isEmpty() || g.g_SetPlanNo > 1) {
            screen.F_SetHokenryoDisp(1);
            screen.loadSekkeiList(1);
        }
        screen.sekkeiInfo(true);
        writeIntoScreen(screen, *g.g_HosyouInfo);
        written = true;
    } catch (const std::exception &error) {
        failedOperation(lcBoundary, error, "frmHosyou_DBAccess::btnRead_Click failed:");
    }
    g.g_DBAccessState = 0;
    wait.reset();
    if (!written) {
        // What was written stays on the screen, which is then no saved design.
        g.g_HosyouInfo.reset();
        g.markDesignChanged();
        m_actionMode = Closed;
        msgBox(QStringLiteral("データ読込に失敗しました。"), MsgButtons::OK, MsgIcon::Critical,
               QStringLiteral("データ読込エラー"));
    } else {
        // An application form opened next starts from this design, not from
        // the previous customer's entries.
        g.g_SekkeiHenkoFlag = true;
    }
    unload();
}

void frmHosyou_DBAccess::writeIntoScreen(frmHosyou &screen, const CLS_HOSYOU_INFO &design)
{
    HosyouGlobals &g = hosyouGlobals();
    g.g_ToolId = design.toolID();
    g.g_Bunya = design.bunya();
    g.g_HihoBirthday = Format(design.birthday(), EraDate);
    const frmHosyou::Controls &shown = screen.controls();

    // The customer.
    put(shown.cbYear, QStringLiteral("西暦"));
    shown.txtYear->setText(Format(design.birthday(), QStringLiteral("YYYY")));
    shown.txtMonth->setText(Format(design.birthday(), QStringLiteral("M")));
    shown.txtDay->setText(Format(design.birthday(), QStringLiteral("D")));
    // A single premium of the plain whole-life product keeps the payment list as it stands.
    if (!(design.haraikomihouhou() == QStringLiteral("一時払") && design.hokenKind(0) == QStringLiteral("終身保険")))
        put(shown.cbHaraikomihouhou, design.haraikomihouhou());
    shown.txtName->setText(design.hihokenshaName());
    shown.txtNameKana->setText(design.hihokenshaNameKana());
    shown.txtOkyakuName->setText(design.keiyakushaName());
    shown.txtOkyakuNameKana->setText(design.keiyakushaNameKana());
    shown.txtYears->setText(QString::number(design.yearsOld()));
    put(shown.cbUryan, design.yuryou());
    shown.chkCredit->setValue(design.creditChk().toInt());
    if (design.zokugara().isEmpty())
        screen.F_SetZokugaraList();
    else
        put(shown.cbZokugara, design.zokugara());
    if (design.sex() == 1)
        shown.optMale->setValue(true);
    else
        shown.optFemale->setValue(true);

    // The product rows, into the screen and into set plan 1.
    SetPlanRecord &plan1 = g.g_SetPlan[0];
    const bool hasSetPlans = !g.g_SetPlan[1].hokenKind[0].isEmpty();
    for (int j = 0; j < kHosyouRowCount; ++j) {
        if (j == 0 && design.hokenKind(0).isEmpty()) {
            // A design without a main product.
            screen.F_ClearHokenRow(0);
            shown.cbHokenSyu(0)->clear();
            screen.F_SetShohinList();
            break;
        }
        const QString name = shownProductName(design.hokenKind(j));
        if (name.isEmpty())
            break;
        put(shown.cbHokenSyu(j), name);
        if (!design.hokenType(j).isEmpty())
            put(shown.cbKei(j), design.hokenType(j));
        if (!design.hokenTerm(j).isEmpty())
            put(shown.cbHokenTerm(j), design.hokenTerm(j));
        if (!design.haraiTerm(j).isEmpty())
            put(shown.cbHaraiTerm(j), design.haraiTerm(j));
        shown.txtHokenSum(j)->setText(design.HokenSum(j));
        if (hasSetPlans)
            shown.lbKingaku(j)->setText(design.kingaku(j));
        plan1.hokenKind[j] = name;
        plan1.hokenType[j] = design.hokenType(j);
        plan1.hokenTerm[j] = design.hokenTerm(j);
        plan1.haraiTerm[j] = design.haraiTerm(j);
        plan1.hokenSum[j] = design.HokenSum(j);
        plan1.kingaku[j] = design.kingaku(j);
    }

    shown.txtCalDate->setText(Format(design.calDate(), EraDate));
    shown.txtZeiRitu->setText(design.zeiRitu());
    // An empty advance-payment count is what the screen shows as "0" (the
    // box's own rule), so that the design prints and prices as one saved
    // from the screen.
    const QString beforeCnt = design.beforeCnt().isEmpty() ? QStringLiteral("0") : design.beforeCnt();
    shown.txtBeforeCnt->setText(beforeCnt);
    if (shown.cbYearTokuyaku->isVisible())
        put(shown.cbYearTokuyaku, design.yearkinBarai());

    plan1.syokaiSum = design.syokaiSum();
    plan1.maeSum = design.maeSum();
    plan1.hokenTot = design.hokenTot();
    plan1.beforeCnt = beforeCnt;
    plan1.haraikomihouhou = design.haraikomihouhou();
    plan1.creditChk = design.creditChk().toInt() != 0;

    // Premiums are shown, and the set plans marked priced, only for a design
    // stored with set plans.
    if (hasSetPlans) {
        shown.lbSyokaiSum->setText(design.syokaiSum());
        shown.lbMaeSum->setText(design.maeSum());
        shown.lbHokenSum->setText(design.hokenTot());
        g.g_SetPlanCalculated[1] = true;
        g.g_SetPlanCalculated[2] = true;
        if (!g.g_SetPlan[2].hokenKind[0].isEmpty())
            g.g_SetPlanCalculated[3] = true;
        screen.F_SetHokenryoDisp(1);
        shown.txtSetPlanPTotal->setText(Format(screen.F_GetSetPlanTotal(), QStringLiteral("#,##0 円")));
    }
}

void frmHosyou_DBAccess::btnSave_Click()
{
    // Blanks around the name, half-width or full-width, are no part of it.
    const QString name = ui.txtKeyword->text().trimmed();
    if (name.isEmpty()) {
        ui.txtKeyword->setText(QString());
        msgBox(QStringLiteral("保存名を入力してください。"));
        ui.txtKeyword->setFocus();
        return;
    }
    // Half of a surrogate pair (what a paste the box could not check may
    // leave, such as one of the selection) cannot be stored: the name is
    // what is wrong, not the database.
    if (platform::text::hasUnpairedSurrogate(name)) {
        msgBox(UnstorableName);
        ui.txtKeyword->setFocus();
        return;
    }
    ui.txtKeyword->setText(name);
    m_keyword = name;

    HosyouGlobals &g = hosyouGlobals();
    const QString saveFailed = QStringLiteral("データ保存に失敗しました。");
    const std::optional<bool> exists = m_store.existsDesign(m_keyword, m_strUserId);
    if (!exists) {
        storeFailed(saveFailed);
        return;
    }
    bool saved = false;
    if (*exists) {
        const MsgAnswer answer = msgBox(QStringLiteral("既に'") + name + QStringLiteral("'が存在します。")
                                            + QStringLiteral("\n") + QStringLiteral("上書きしますか？"),
                                        MsgButtons::OKCancel, MsgIcon::Question, QStringLiteral("確認"));
        if (answer != MsgAnswer::OK)
            return;
        saved = m_store.F_UpdateDesign(m_keyword, m_strUserId, *m_record, g.g_SetPlan, g.g_SetPlanCalculated);
    } else {
        saved = m_store.F_InsertDesign(m_keyword, m_strUserId, *m_record, g.g_SetPlan, g.g_SetPlanCalculated);
    }
    if (!saved) {
        storeFailed(saveFailed);
        return;
    }
    m_actionMode = Save;
    g.g_DBAccessState = 3;
    msgBox(QStringLiteral("保存しました。"), MsgButtons::OK, MsgIcon::None, QStringLiteral("確認"));
    unload();
}

void frmHosyou_DBAccess::btnDelete_Click()
{
    const int line = selectedLine();
    if (line < 0 || line >= m_strIdList.size()) {
        msgBox(PickALine);
        return;
    }
    // The selected line's design, whatever the save-name box was edited to.
    m_keyword = m_strIdList.at(line);
    const MsgAnswer answer = msgBox(QStringLiteral("選択したデータを削除します。") + QStringLiteral("\n")
                                        + QStringLiteral("よろしいですか？"),
                                    MsgButtons::OKCancel, MsgIcon::Question, QStringLiteral("確認"));
    if (answer != MsgAnswer::OK)
        return;
    if (!m_store.F_DeleteDesign(m_keyword, m_strUserId)) {
        storeFailed(QStringLiteral("データ削除に失敗しました。"));
        return;
    }
    // The list is read whole: no rest is to follow.
    m_restOfList.stop();
    m_keywordPending = false;
    ui.lstHosyou->clear();
    loadList();
    if (ui.lstHosyou->count() > 0)
        selectLine(0);
    else
        ui.txtKeyword->setText(QString());
}

void frmHosyou_DBAccess::btnReadClipboard_Click()
{
    CLS_CLIPBOARD clipboard;
    if (!clipboard.getHosyouInfo())
        return;
    CLS_HOSYOU_INFO &record = *m_record;
    record.setZokugara(clipboard.keiyakushaHihokenshaZokugara());
    // Half-width blanks around the relationship are no part of it; a
    // full-width blank or a line break is, as everywhere a text is trimmed.
    const bool corporate = platform::text::Trim(clipboard.keiyakushaHihokenshaZokugara()) == u"法人";
    record.setKeiyakushaName(corporate ? clipboard.keiyakushaNameKanji() : clipboard.keiyakushaNameKanji2());
    record.setKeiyakushaNameKana(clipboard.keiyakushaNameKana());
    record.setHihokenshaName(clipboard.hihokenshaNameKanji());
    record.setHihokenshaNameKana(clipboard.hihokenshaNameKana());
    const QString sex = clipboard.hihokenshaSex();
    record.setSex(sex == clipboard.MAN_CHAR ? 1 : sex == clipboard.WOMAN_CHAR ? 2 : 0);
    record.setBirthday(clipboard.hihokenshaBirthday());
    m_actionMode = Pasted;
    hosyouGlobals().g_SekkeiHenkoFlag = true;
    unload();
}

void frmHosyou_DBAccess::btnCancel_Click()
{
    m_actionMode = Closed;
    hosyouGlobals().g_DBAccessState = 0;
    unload();
}

void frmHosyou_DBAccess::Form_QueryUnload(bool &cancel, UnloadMode mode)
{
    Q_UNUSED(cancel);
    // The close box is "閉じる".
    if (mode == UnloadMode::ControlMenu) {
        m_actionMode = Closed;
        hosyouGlobals().g_DBAccessState = 0;
    }
}

void frmHosyou_DBAccess::Form_Unload(bool &cancel)
{
    Q_UNUSED(cancel);
    // The list goes with the controls.
    m_restOfList.stop();
}

void registerDesignStorage()
{
    registerDesignStorageDialog([] { return std::make_unique<frmHosyou_DBAccess>(); });
}

} // namespace plenora
