#include "second/screens/RepresentativeScreen.h"
#include "second/screens/ScreenChecks.h"

#include "second/core/A_Main.h"
#include "second/core/A_Workbook.h"
#include "second/core/QuorinDoors.h"
#include "second/core/QuorinSession.h"
#include "second/core/RepresentativeBag.h"

#include "platform/ui/ControlTable.h"
#include "platform/ui/Cursors.h"
#include "platform/ui/FieldColors.h"
#include "platform/ui/LegacyFonts.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/TabOrder.h"
#include "platform/ui/Twips.h"
#include "platform/ui/VbColor.h"

#include <QFrame>
#include <QLabel>
#include <QLoggingCategory>
#include <QPushButton>

#include <exception>

Q_LOGGING_CATEGORY(lcScreen, "quorin.screen")

using namespace Qt::StringLiterals;

namespace quorin {

using namespace platform::ui;
using C = RepresentativeScreen::Controls;

namespace {

constexpr ControlKind Button = ControlKind::Button;
constexpr ControlKind Label = ControlKind::Label;
constexpr ControlKind Panel = ControlKind::Panel;
constexpr Qt::Alignment Centre = Qt::AlignHCenter | Qt::AlignVCenter;
constexpr Qt::Alignment Right = Qt::AlignRight | Qt::AlignVCenter;

// The window around the pages; the page frames' sizes and the top of 次へ are
// the kind's, set after the build.
// clang-format off
const ControlSpec Spine[] = {
    {Panel, u"Frame1(0)", slot<&C::Frame1>, {}, {}, {800, 800, 12120, 5040}},
    {Panel, u"Frame1(1)", slot<&C::Frame1>, {}, {}, {800, 800, 12120, 7035}},
    {Panel, u"Frame1(2)", slot<&C::Frame1>, {}, {}, {800, 800, 12120, 3495}},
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

const QString kFont = u"ＭＳ Ｐゴシック"_s;

} // namespace

RepresentativeScreen::RepresentativeScreen(const RepresentativeScreenKind &kind)
    : m_kind(kind)
{
}

RepresentativeScreen::~RepresentativeScreen() = default;

void RepresentativeScreen::createControls()
{
    buildForm(*this, {m_kind.screenName, u"", 13704, 9396}, Spine, ui);
    setFont(legacyFont(kFont, 9.6));
    setBackColor(this, VbColor::fromValue(0x00FECCCCu));
    for (int page = 0; page < 3; ++page) {
        const QSize size = m_kind.pageSizes[size_t(page)];
        ui.Frame1[page]->setGeometry(twipsRect(800, 800, size.width(), size.height()));
    }
    ui.btnNext->move(twipsToPixels(11115), twipsToPixels(m_kind.nextButtonTop));
    ui.lbTitle->setFont(legacyFont(kFont, 14.4, true));
    ui.lbTitle->setAutoFillBackground(true);
    setBackColor(ui.lbTitle, VbColor::fromValue(0x00A95C00u));
    setForeColor(ui.lbTitle, VbColor::fromValue(0x00FFFFFFu));
    const QFont bold = legacyFont(kFont, 9.6, true);
    ui.lblPage->setFont(bold);
    for (const char16_t *note : {u"lblOsirese1", u"lblOsirese2"}) {
        auto *label = findChild<QLabel *>(QString::fromUtf16(note));
        label->setFont(bold);
        setForeColor(label, VbColor::fromValue(0x000000FFu));
    }
    // The page buttons follow the pages' controls; 0CV puts 次へ first.
    const int before = m_kind.nextBeforePrevious ? 101 : 100;
    applyTabOrder({{ui.btnBefore, before},
                   {ui.btnNext, 201 - before},
                   {ui.btnOutput, 102},
                   {ui.btnClear, 103},
                   {ui.btnToriho, 104},
                   {ui.btnEnd, 105}});

    attachBoxChecks(*this, m_kind.beneficiaryKanaSelects);

    connect(ui.btnNext, &QPushButton::clicked, this, [this] { btnNext_Click(); });
    connect(ui.btnBefore, &QPushButton::clicked, this, [this] { btnBefore_Click(); });
    connect(ui.btnOutput, &QPushButton::clicked, this, [this] { btnOutput_Click(); });
    connect(ui.btnClear, &QPushButton::clicked, this, [this] { btnClear_Click(); });
    connect(ui.btnToriho, &QPushButton::clicked, this, [this] { btnToriho_Click(); });
    connect(ui.btnEnd, &QPushButton::clicked, this, [this] { unload(); });
}

void RepresentativeScreen::Form_Load()
{
    m_page = 0;
    m_prevKankei = 0;
    m_bag = session().g_Bag;
    // The report restored with the entries is saved back unchanged when the
    // handling report is never opened.
    m_toriho = m_bag ? m_bag->cTor() : nullptr;
    showPage(0);
    const QString title = session().g_GetFromIni ? session().g_GetFromIni->keyKindName : QString();
    ui.lbTitle->setText(title);
    setWindowTitle(u"代表申込書_"_s + title);
}

void RepresentativeScreen::showModal()
{
    load();
    F_EmulateModal(*this, nullptr);
}

void RepresentativeScreen::setToriho(std::shared_ptr<CLS_TORIHO> paramToriho) { m_toriho = std::move(paramToriho); }

void RepresentativeScreen::showPage(int page)
{
    m_page = page;
    for (int i = 0; i < 3; ++i)
        ui.Frame1[i]->setVisible(i == page);
    ui.btnBefore->setEnabled(page > 0);
    ui.btnNext->setEnabled(page < 2);
    ui.lblPage->setText(QString::number(page + 1) + u" / 3"_s);
}

void RepresentativeScreen::btnNext_Click()
{
    if (m_page >= 2)
        return;
    showPage(m_page + 1);
}

void RepresentativeScreen::btnBefore_Click()
{
    if (m_page <= 0)
        return;
    showPage(m_page - 1);
}

bool RepresentativeScreen::SaveAll()
{
    try {
        if (!m_bag)
            return false;
        if (m_toriho)
            m_bag->setCTor(m_toriho);
        session().g_Bag = m_bag;
        return true;
    } catch (const std::exception &e) {
        qCWarning(lcScreen) << "saving the pages failed:" << e.what();
        return false;
    }
}

void RepresentativeScreen::btnOutput_Click()
{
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
    if (const QuorinDoors::HandlingReport &door = QuorinDoors::handlingReport()) {
        if (std::shared_ptr<CLS_TORIHO> back = door(m_toriho))
            setToriho(std::move(back));
    } else {
        SaveAll();
        msgBox(u"取扱者報告書画面はまだ利用できません。"_s, MsgButtons::OK, MsgIcon::Critical,
               u"代表申込書作成エラー"_s);
    }
}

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
        if (writer().setInitInfo(m_bag)) {
            m_prevKankei = 0;
            return;
        }
        cause = u"設計書INIファイル[APPMULTIPLE.ini]ファイルに誤りがあります。"_s;
    } catch (const std::exception &e) {
        qCWarning(lcScreen) << "the reset failed:" << e.what();
    }
    msgBox(u"クリアに失敗しました。\r"_s + cause, MsgButtons::OK, MsgIcon::Critical, u"代表申込書エラー"_s);
}

void RepresentativeScreen::Form_QueryUnload(bool &cancel, UnloadMode mode)
{
    Q_UNUSED(mode);
    // Closing always ends the program, so it is never cancelled.
    cancel = false;
    if (!m_closing) {
        m_closing = true;
        closeProgram();
    }
}

void RepresentativeScreen::closeProgram()
{
    QString detail;
    try {
        if (SaveAll() && writer().setIniFile(m_bag)) {
            const QString workbook = session().g_GetFromIni ? session().g_GetFromIni->keyXlsfilename : QString();
            if (F_OpenIllustrationWorkbook(workbook, detail)) {
                m_writer.reset();
                m_bag.reset();
                m_toriho.reset();
                F_EndApp();
                return;
            }
        }
    } catch (const std::exception &e) {
        qCWarning(lcScreen) << "closing failed:" << e.what();
        detail.clear();
    }
    msgBox(u"終了処理にエラーが発生しました。\r"_s + detail, MsgButtons::OK, MsgIcon::Critical, u"終了エラー"_s);
    m_writer.reset();
    m_bag.reset();
    m_toriho.reset();
    F_EndApp();
}

} // namespace quorin
