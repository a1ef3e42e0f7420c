#include "applications/frame/ApplicationForm.h"

#include "applications/common/ApplicationBag.h"
#include "applications/common/ApplicationError.h"
#include "applications/common/HensyuSlots.h"
#include "applications/frame/ApplicationHost.h"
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

// The spine and page 1, the same in every application form (page 3 is the
// shared company-use page). The page frames' heights are the product's; the
// table gives their places.
// clang-format off
const ControlSpec Table[] = {
    {Button, u"chkOutput", slot<&C::chkOutput>, {}, u"申込書印刷", {0, 0, 1800, 370}, 0, {}, {}, 120, true},
    {Button, u"btnClear", slot<&C::btnClear>, {}, u"全ページリセット", {1800, 0, 1800, 370}, 0, {}, {}, 121, true},
    {Button, u"btnToriho", slot<&C::btnToriho>, {}, u"取扱者報告書作成", {3600, 0, 1800, 370}, 0, {}, {}, 122, true},
    {Button, u"btnEnd", slot<&C::btnEnd>, {}, u"戻る", {5400, 0, 1800, 370}, 0, {}, {}, 123, true},
    {ControlKind::Label, u"lbTitle", slot<&C::lbTitle>, {}, {}, {800, 420, 6450, 330}, 0, {}, {}, -1, false, Centre},
    {ControlKind::Label, u"lblPage", slot<&C::lblPage>, {}, u"1 / 3", {11100, 420, 1800, 330}, 0, {}, {}, -1, false, Right},
    {ControlKind::Panel, u"Frame1(0)", slot<&C::Frame1>, {}, {}, {800, 800, 12120, 7900}},
    {ControlKind::Panel, u"Frame1(1)", slot<&C::Frame1>, {}, {}, {800, 800, 12120, 7140}},
    {ControlKind::Panel, u"Frame1(2)", slot<&C::Frame1>, {}, {}, {800, 800, 12120, 3495}},

    // Page 1: the contractor, the contractor's parent or guardian, the insured.
    {Text, u"txtYubin1", slot<&C::txtYubin1>, u"Frame1(0)", {}, px(90, 24, 40, 22), 3, None, Open, 0, false, Centre},
    {Text, u"txtYubin2", slot<&C::txtYubin2>, u"Frame1(0)", {}, px(140, 24, 50, 22), 4, None, Open, 1, false, Centre},
    {Text, u"txtJuusyoHurigana", {}, u"Frame1(0)", {}, px(90, 50, 700, 22), 48, HalfKana, Open, 2, false, Left, u"住所（半角カナ）　48文字まで"},
    {Text, u"txtJuusyo1", slot<&C::txtJuusyo1>, u"Frame1(0)", {}, px(90, 76, 700, 22), 52, Hira, Open, 3, false, Left, u"住所（漢字）　52文字まで"},
    {Text, u"txtTel", slot<&C::txtTel>, u"Frame1(0)", {}, px(560, 24, 140, 22), 13, None, Open, 4, false, Left},
    {Text, u"txtNameHurigana", {}, u"Frame1(0)", {}, px(90, 102, 300, 22), 35, HalfKana, Locked, 5, false, Left},
    {Text, u"txtHozinName", {}, u"Frame1(0)", {}, px(480, 102, 310, 22), 24, None, Locked, 6, false, Left},
    {Text, u"txtName", slot<&C::txtName>, u"Frame1(0)", {}, px(90, 128, 300, 22), 24, Hira, Locked, 7, false, Left, u"代表者等の氏名"},
    {List, u"cbKankei", slot<&C::cbKankei>, u"Frame1(0)", {}, px(480, 128, 170, 22), 0, {}, Locked, 8},
    {Text, u"txtKankei", slot<&C::txtKankei>, u"Frame1(0)", {}, px(660, 128, 80, 22), 4, Hira, Locked, 9, false, Left},
    {List, u"cbSeibetu", slot<&C::cbSeibetu>, u"Frame1(0)", {}, px(90, 154, 80, 22), 0, {}, Open, 10},
    {List, u"cbBirthNengou", slot<&C::cbBirthNengou>, u"Frame1(0)", {}, px(260, 154, 80, 22), 0, {}, Open, 11},
    {Text, u"txtBirthYear", slot<&C::txtBirthYear>, u"Frame1(0)", {}, px(350, 154, 30, 22), 2, None, Open, 12, false, Centre},
    {Text, u"txtBirthMonth", slot<&C::txtBirthMonth>, u"Frame1(0)", {}, px(400, 154, 30, 22), 2, None, Open, 13, false, Centre},
    {Text, u"txtBirthDate", slot<&C::txtBirthDate>, u"Frame1(0)", {}, px(450, 154, 30, 22), 2, None, Open, 14, false, Centre},
    {List, u"cbKoukenninKankei", slot<&C::cbKoukenninKankei>, u"Frame1(0)", {}, px(90, 180, 100, 22), 0, {}, Open, 15},
    {Text, u"txtKoukenninKankei", slot<&C::txtKoukenninKankei>, u"Frame1(0)", {}, px(200, 180, 80, 22), 4, Hira, Locked, 16, false, Left},
    {Text, u"txtHihokensyaYubin1", slot<&C::txtHihokensyaYubin1>, u"Frame1(0)", {}, px(90, 232, 40, 22), 3, None, Open, 17, false, Centre},
    {Text, u"txtHihokensyaYubin2", slot<&C::txtHihokensyaYubin2>, u"Frame1(0)", {}, px(140, 232, 50, 22), 4, None, Open, 18, false, Centre},
    {Text, u"txtHihoukensyaJuusyo2", slot<&C::txtHihoukensyaJuusyo2>, u"Frame1(0)", {}, px(90, 258, 620, 22), 52, Hira, Open, 19, false, Left, u"住所（漢字）　52文字まで"},
    {Text, u"txtHihoukensyaTel", slot<&C::txtHihoukensyaTel>, u"Frame1(0)", {}, px(560, 232, 140, 22), 13, None, Open, 20, false, Left},
    {Button, u"btnAddressCopy", slot<&C::btnAddressCopy>, u"Frame1(0)", {}, px(720, 226, 70, 40), 0, {}, {}, 21, true},
    {Text, u"txtHihoukensyaNameHuri", {}, u"Frame1(0)", {}, px(90, 284, 300, 22), 20, Kata, Locked, 22, false, Left},
    {Text, u"txtHihoukensyaName", {}, u"Frame1(0)", {}, px(90, 310, 300, 22), 20, Hira, Locked, 23, false, Left},
    {List, u"cbHihoukensyaSeibetu", slot<&C::cbHihoukensyaSeibetu>, u"Frame1(0)", {}, px(90, 336, 80, 22), 0, {}, Locked, 24},
    {List, u"cbHihoukensyaNengou", slot<&C::cbHihoukensyaNengou>, u"Frame1(0)", {}, px(260, 336, 80, 22), 0, {}, Locked, 25},
    {Text, u"txtHihoukensyaBirthYear", {}, u"Frame1(0)", {}, px(350, 336, 30, 22), 2, None, Locked, 26, false, Centre},
    {Text, u"txtHihoukensyaBirthMonth", {}, u"Frame1(0)", {}, px(400, 336, 30, 22), 2, None, Locked, 27, false, Centre},
    {Text, u"txtHihoukensyaBirthDate", {}, u"Frame1(0)", {}, px(450, 336, 30, 22), 2, None, Locked, 28, false, Centre},
    {Text, u"txtKeiyakuNenrei", {}, u"Frame1(0)", {}, px(620, 336, 40, 22), 3, None, Locked, 29, false, Right},

    {Button, u"btnBefore", slot<&C::btnBefore>, {}, u"前へ", {800, 8800, 1800, 370}, 0, {}, ControlState::Disabled, 86, true},
    {ControlKind::Label, u"lblOsirese1", {}, {}, u"※　未入力の項目は空欄で印刷されます。出力後、帳票で直接記入してください。", {2700, 8750, 8300, 240}},
    {ControlKind::Label, u"lblOsirese2", {}, {}, u"※　この入力画面では各項目の整合性をチェックしていませんのでご注意ください。", {2700, 9000, 8300, 240}},
    {Button, u"btnNext", slot<&C::btnNext>, {}, u"次へ", {11100, 8800, 1800, 370}, 0, {}, {}, 119, true},
    {Button, u"btnReadClipboard", slot<&C::btnReadClipboard>, {}, u"貼り付け", {7200, 0, 1200, 370}, 0, {}, ControlState::Hidden, 124},
};
// clang-format on

// How a page-1 or page-3 box is stored in the common data.
enum class Stored {
    Trimmed,      // the text without blanks around it
    Position,     // a list's position
    PositionText, // a list's position as decimal text (the insured's era)
    ZeroPad2,     // trimmed, one character padded with "0"
};

// When a field is written: always, or only under its list's choice.
enum class When { Always, KankeiOther, GuardianOther, EraChosen };

struct Binding
{
    const char16_t *control;
    Stored stored;
    QString (M::*text)() const = nullptr;
    void (M::*setText)(const QString &) = nullptr;
    qint16 (M::*integer)() const = nullptr;
    void (M::*setInteger)(qint16) = nullptr;
    When when = When::Always;
};

constexpr Binding text(const char16_t *control, QString (M::*get)() const, void (M::*set)(const QString &),
                       Stored stored = Stored::Trimmed, When when = When::Always)
{
    return {control, stored, get, set, nullptr, nullptr, when};
}
constexpr Binding position(const char16_t *control, qint16 (M::*get)() const, void (M::*set)(qint16))
{
    return {control, Stored::Position, nullptr, nullptr, get, set, When::Always};
}

// Page 1 in the order of saving and restoring.
// clang-format off
const Binding Page1[] = {
    text(u"txtYubin1", &M::keiyakusyayubin1, &M::setKeiyakusyayubin1),
    text(u"txtYubin2", &M::keiyakusyayubin2, &M::setKeiyakusyayubin2),
    text(u"txtJuusyoHurigana", &M::keiyakusyaadhurigana, &M::setKeiyakusyaadhurigana),
    text(u"txtJuusyo1", &M::keiyakusyaad1, &M::setKeiyakusyaad1),
    text(u"txtTel", &M::keiyakusyaadtel, &M::setKeiyakusyaadtel),
    text(u"txtNameHurigana", &M::keiyakusyanmhurigana, &M::setKeiyakusyanmhurigana),
    text(u"txtHozinName", &M::keiyakuhozinnm, &M::setKeiyakuhozinnm),
    text(u"txtName", &M::keiyakusyanm, &M::setKeiyakusyanm),
    position(u"cbKankei", &M::keiyakusyakankei, &M::setKeiyakusyakankei),
    text(u"txtKankei", &M::keiyakusyakankei2, &M::setKeiyakusyakankei2, Stored::Trimmed, When::KankeiOther),
    position(u"cbSeibetu", &M::keiyakusyaseibetu, &M::setKeiyakusyaseibetu),
    position(u"cbBirthNengou", &M::keiyakusyaseinen, &M::setKeiyakusyaseinen),
    text(u"txtBirthYear", &M::keiyasyaseinen1, &M::setKeiyasyaseinen1, Stored::ZeroPad2, When::EraChosen),
    text(u"txtBirthMonth", &M::keiyasyaseinen2, &M::setKeiyasyaseinen2, Stored::ZeroPad2, When::EraChosen),
    text(u"txtBirthDate", &M::keiyasyaseinen3, &M::setKeiyasyaseinen3, Stored::ZeroPad2, When::EraChosen),
    position(u"cbKoukenninKankei", &M::keiyakusyahukenc, &M::setKeiyakusyahukenc),
    text(u"txtKoukenninKankei", &M::keiyakusyahukenc2, &M::setKeiyakusyahukenc2, Stored::Trimmed, When::GuardianOther),
    text(u"txtHihokensyaYubin1", &M::hikeiyakuyubin1, &M::setHikeiyakuyubin1),
    text(u"txtHihokensyaYubin2", &M::hikeiyakuyubin2, &M::setHikeiyakuyubin2),
    text(u"txtHihoukensyaJuusyo2", &M::hikeiyakuad2, &M::setHikeiyakuad2),
    text(u"txtHihoukensyaTel", &M::hikeiyakusyaadtel, &M::setHikeiyakusyaadtel),
    text(u"txtHihoukensyaNameHuri", &M::hikeiyakunmhurigana, &M::setHikeiyakunmhurigana),
    text(u"txtHihoukensyaName", &M::hikeiyakunm, &M::setHikeiyakunm),
    position(u"cbHihoukensyaSeibetu", &M::hikeiyakusyaseibetu, &M::setHikeiyakusyaseibetu),
    text(u"cbHihoukensyaNengou", &M::hikeiyakusyaseinenu, &M::setHikeiyakusyaseinenu, Stored::PositionText),
    text(u"txtHihoukensyaBirthYear", &M::hikeiyakuseinen1, &M::setHikeiyakuseinen1, Stored::ZeroPad2),
    text(u"txtHihoukensyaBirthMonth", &M::hikeiyakuseinen2, &M::setHikeiyakuseinen2, Stored::ZeroPad2),
    text(u"txtHihoukensyaBirthDate", &M::hikeiyakuseinen3, &M::setHikeiyakuseinen3, Stored::ZeroPad2),
    text(u"txtKeiyakuNenrei", &M::hikeiyakurennei, &M::setHikeiyakurennei),
};
// clang-format on

// The printed page 1 behind its boxes.
// clang-format off
const kit::PrintedText Paper1[] = {
    {0, 2, 808, 18, kit::Ink::Section, u"ご契約者"},
    {8, 24, 80, 22, kit::Ink::Label, u"郵便番号"},
    {132, 24, 8, 22, kit::Ink::Codes, u"-"},
    {480, 24, 76, 22, kit::Ink::Label, u"電話番号"},
    {8, 50, 80, 22, kit::Ink::Label, u"住所カナ"},
    {8, 76, 80, 22, kit::Ink::Label, u"住所"},
    {8, 102, 80, 22, kit::Ink::Label, u"フリガナ"},
    {400, 102, 76, 22, kit::Ink::Label, u"法人名"},
    {8, 128, 80, 22, kit::Ink::Label, u"氏名"},
    {400, 128, 76, 22, kit::Ink::Label, u"続柄"},
    {8, 154, 80, 22, kit::Ink::Label, u"性別"},
    {180, 154, 76, 22, kit::Ink::Label, u"生年月日"},
    {382, 154, 16, 22, kit::Ink::Codes, u"年"},
    {432, 154, 16, 22, kit::Ink::Codes, u"月"},
    {482, 154, 16, 22, kit::Ink::Codes, u"日"},
    {8, 180, 80, 22, kit::Ink::Label, u"親権者等"},
    {0, 210, 808, 18, kit::Ink::Section, u"被保険者"},
    {8, 232, 80, 22, kit::Ink::Label, u"郵便番号"},
    {132, 232, 8, 22, kit::Ink::Codes, u"-"},
    {480, 232, 76, 22, kit::Ink::Label, u"電話番号"},
    {8, 258, 80, 22, kit::Ink::Label, u"住所"},
    {8, 284, 80, 22, kit::Ink::Label, u"フリガナ"},
    {8, 310, 80, 22, kit::Ink::Label, u"氏名"},
    {8, 336, 80, 22, kit::Ink::Label, u"性別"},
    {180, 336, 76, 22, kit::Ink::Label, u"生年月日"},
    {382, 336, 16, 22, kit::Ink::Codes, u"年"},
    {432, 336, 16, 22, kit::Ink::Codes, u"月"},
    {482, 336, 16, 22, kit::Ink::Codes, u"日"},
    {540, 336, 76, 22, kit::Ink::Label, u"契約年齢"},
    {664, 336, 20, 22, kit::Ink::Codes, u"歳"},
};
// clang-format on

QString textOf(QWidget *w)
{
    if (auto *box = qobject_cast<TextBox *>(w))
        return box->text();
    return {};
}

const QString kKankei[] = {QString(),
                           QStringLiteral("本人"),
                           QStringLiteral("配偶者"),
                           QStringLiteral("父母"),
                           QStringLiteral("子"),
                           QStringLiteral("兄弟姉妹"),
                           QStringLiteral("祖父母・孫"),
                           QStringLiteral("法人"),
                           QStringLiteral("その他"),
                           QStringLiteral("雇用主（個人事業主）")};

} // namespace

std::vector<std::pair<QString, int>> birthDateBeforeRelationship()
{
    return {{QStringLiteral("cbSeibetu"), 8},     {QStringLiteral("cbBirthNengou"), 9},
            {QStringLiteral("txtBirthYear"), 10}, {QStringLiteral("txtBirthMonth"), 11},
            {QStringLiteral("txtBirthDate"), 12}, {QStringLiteral("cbKankei"), 13},
            {QStringLiteral("txtKankei"), 14}};
}

ApplicationForm::ApplicationForm(std::vector<const catalogue::Product *> rows, ApplicationProduct product,
                                 QWidget *owner)
    : Form(owner)
    , m_rows(std::move(rows))
    , m_product(std::move(product))
{
}

QString ApplicationForm::slotName() const
{
    if (m_rows.size() == 1)
        return row().slot.toString();
    const QString name = design() ? design()->hokenKind(0) : QString();
    for (const catalogue::Product *p : m_rows) {
        if (name == p->name)
            return p->slot.toString();
    }
    return {};
}

ApplicationForm::~ApplicationForm() = default;

void ApplicationForm::setToriho(std::shared_ptr<CLS_TORIHO> paramToriho) { m_toriho = std::move(paramToriho); }

ApplicationHost &ApplicationForm::host() const { return m_host ? *m_host : mainProgramHost(); }

const CLS_HOSYOU_INFO *ApplicationForm::design() const { return host().design(); }

bool ApplicationForm::creditCardTicked() const { return m_screen && m_screen->value(HosyouControl::chkCredit) == 1; }

void ApplicationForm::createControls()
{
    // The controls of an earlier load are gone.
    m_tabStops.clear();
    m_beneficiary.reset();
    m_proxy.reset();
    buildForm(*this, {u"", u"", m_product.clientSize[0], m_product.clientSize[1]}, Table, ui);
    if (m_product.sizeable) {
        // A window of its own: resizable, with minimise and maximise.
        setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinMaxButtonsHint
                       | Qt::WindowCloseButtonHint);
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
        frame->resize(frame->width(), m_product.frameHeights[size_t(page)] / 15);
        // The product's page (1) gets its paper once its panel is placed.
        const QPixmap paper = page == 0   ? kit::paperPicture(Paper1, frame->size())
                              : page == 2 ? kit::paperPicture(application::companyUsePaper(), frame->size())
                                          : QPixmap();
        platform::ui::layPagePicture(*frame, QStringLiteral("imgPage%1").arg(page + 1), paper);
    }
    const application::CompanyUsePage companyUse = application::buildCompanyUsePage(*ui.Frame1[2]);
    ui.cbSelectType = companyUse.cbSelectType;
    ui.cbKshoukenryokubunchk = companyUse.cbKshoukenryokubunchk;
    const auto twips = [](int t) { return t / 15; };
    if (const auto &t = m_product.titlePlace; t[2] > 0)
        ui.lbTitle->setGeometry(twips(t[0]), twips(t[1]), twips(t[2]), twips(t[3]));
    if (const auto &p = m_product.pastePlace; p != std::array<int, 2>{})
        ui.btnReadClipboard->move(twips(p[0]), twips(p[1]));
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
    for (const ControlSpec &row : Table) {
        if (row.tabIndex >= 0)
            if (QWidget *w = findChild<QWidget *>(row.name.toString()))
                m_tabStops.emplace_back(w, row.tabIndex);
    }
    // The declaration type sits among page 2's stops, the rest of page 3
    // after them, as in the form's design.
    for (size_t i = 0; i < companyUse.tabOrder.size(); ++i)
        m_tabStops.emplace_back(companyUse.tabOrder[i], i == 0 ? 38 : 86 + int(i));
    for (const auto &[name, index] : m_product.tabIndexes) {
        for (auto &stop : m_tabStops)
            if (stop.first->objectName() == name)
                stop.second = index;
    }
    if (!m_product.handCursors)
        for (QPushButton *button : findChildren<QPushButton *>())
            button->unsetCursor();
    createProductControls();
    connectFrame();
}

QString ApplicationForm::titleText(const CLS_HOSYOU_INFO &info) const
{
    return platform::text::Trim(info.hokenKind(0));
}

void ApplicationForm::placeProductPanel(QWidget *panel, std::span<const ControlSpec> table)
{
    panel->setParent(ui.Frame1[1]);
    panel->move(0, 0);
    panel->resize(ui.Frame1[1]->size());
    panel->show();
    for (const ControlSpec &row : table) {
        if (row.tabIndex >= 0)
            if (QWidget *w = findChild<QWidget *>(row.name.toString()))
                m_tabStops.emplace_back(w, row.tabIndex);
    }
    applyTabOrder(m_tabStops);
}

void ApplicationForm::placeProductPanel(QWidget *panel, std::span<const ControlSpec> table,
                                        std::span<const kit::PrintedText> paper)
{
    placeProductPanel(panel, table);
    auto *picture = findChild<QLabel *>(QStringLiteral("imgPage2"));
    picture->setPixmap(kit::paperPicture(paper, picture->size()));
}

void ApplicationForm::fillLists()
{
    ui.btnAddressCopy->setText(QStringLiteral("契約者\nコピー"));
    const auto fill = [](ComboBox *list, const QStringList &entries) {
        list->clear();
        list->addItems(entries);
    };
    QStringList sexes = {QString(), QStringLiteral("男"), QStringLiteral("女")};
    if (design() && design()->zokugara() == u"法人")
        sexes << QStringLiteral("法人");
    fill(ui.cbSeibetu, sexes);
    // 令和 follows 平成 in both era lists.
    fill(ui.cbBirthNengou,
         {QString(), QStringLiteral("大正"), QStringLiteral("昭和"), QStringLiteral("平成"), QStringLiteral("令和")});
    fill(ui.cbKankei, QStringList(std::begin(kKankei), std::end(kKankei)));
    fill(ui.cbKoukenninKankei, {QString(), QStringLiteral("父"), QStringLiteral("母"), QStringLiteral("後見人")});
    fill(ui.cbHihoukensyaSeibetu, {QString(), QStringLiteral("男"), QStringLiteral("女")});
    fill(ui.cbHihoukensyaNengou, {QString(), QStringLiteral("昭和"), QStringLiteral("平成"), QStringLiteral("令和")});
    fill(ui.cbSelectType, selectTypeEntries());
    fill(ui.cbKshoukenryokubunchk, m_product.premiumClasses);
    fillProductLists();
}

void ApplicationForm::Form_Load()
{
    m_page = 0;
    showPage(0);
    const CLS_HOSYOU_INFO *info = design();
    std::shared_ptr<ApplicationBag> *slot = host().slot(slotName());
    const std::shared_ptr<ApplicationBag> saved = slot ? *slot : nullptr;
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
        if (!saved || host().designChanged()) {
            restoreAll(nullptr);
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
            m_toriho = saved->cTor();
        }
        m_initialised = true;
    } catch (const std::exception &error) {
        // The pages are left cleared, never half restored.
        platform::boundary::failedOperation(lcApplicationsFrame, error, "opening", m_product.caption, "failed:");
        try {
            restoreAll(nullptr);
        } catch (const std::exception &) {
        }
        m_toriho.reset();
        failed();
    }
}

void ApplicationForm::restoreAll(const ApplicationBag *bag)
{
    restoreCommonData(bag);
    restoreProductData(bag);
    restoreCompanyUseData(bag);
}

namespace {

// A stored position outside its list leaves the list without a selection.
void selectPosition(ComboBox *list, int position)
{
    if (!list->setListIndex(position))
        list->setListIndex(-1);
}

void restoreBindings(QWidget *form, std::span<const Binding> bindings, const CLS_MOUSIKOMIHENSYU *record)
{
    for (const Binding &b : bindings) {
        QWidget *control = form->findChild<QWidget *>(QString::fromUtf16(b.control));
        if (auto *list = qobject_cast<ComboBox *>(control)) {
            int position = 0;
            if (record)
                position = b.stored == Stored::PositionText ? (record->*b.text)().toInt() : (record->*b.integer)();
            selectPosition(list, position);
        } else if (auto *box = qobject_cast<TextBox *>(control)) {
            box->setText(record ? (record->*b.text)() : QString());
        }
    }
}

} // namespace

void ApplicationForm::restoreCommonData(const ApplicationBag *bag)
{
    restoreBindings(this, Page1, bag ? &bag->cMkh() : nullptr);
    if (!bag)
        setFieldOpen(ui.txtKoukenninKankei, false);
    relationshipRule();
    EnableBirthDate(!(ui.cbBirthNengou->listIndex() == 0 || ui.cbKankei->listIndex() == 1));
}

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

Page3List ApplicationForm::keeping(QStringView control) const
{
    if (control == u"cbSelectType")
        return selectTypeList();
    if (control == u"cbKshoukenryokubunchk")
        return premiumClassList();
    return Page3List::Kept;
}

// The relationship after a restore or a clear decides the contractor's own boxes.
void ApplicationForm::relationshipRule()
{
    const QString relationship = platform::text::Trim(ui.cbKankei->text());
    if (relationship == u"本人") {
        setFieldOpen(ui.cbBirthNengou, false);
        setFieldOpen(ui.cbSeibetu, false);
    } else if (relationship == u"法人") {
        setFieldOpen(ui.cbSeibetu, false);
        setFieldOpen(ui.cbBirthNengou, false);
        if (m_proxy)
            application::corporateProxyPair(*m_proxy);
        corporateContractor();
    } else {
        setFieldOpen(ui.cbBirthNengou, true);
        setFieldOpen(ui.cbSeibetu, true);
    }
}

void ApplicationForm::EnableBirthDate(bool enable)
{
    for (TextBox *box : {ui.txtBirthDate, ui.txtBirthMonth, ui.txtBirthYear})
        setFieldOpen(box, enable);
}

void ApplicationForm::ChkContractorBirthDate()
{
    const application::BirthBox box =
        application::checkEraBirthDate(ui.cbBirthNengou->listIndex(), ui.txtBirthYear->text(), ui.txtBirthMonth->text(),
                                       ui.txtBirthDate->text(), seams().clock().today());
    switch (box) {
    case application::BirthBox::Year: ui.txtBirthYear->setText(QString()); break;
    case application::BirthBox::Month: ui.txtBirthMonth->setText(QString()); break;
    case application::BirthBox::Day: ui.txtBirthDate->setText(QString()); break;
    case application::BirthBox::None: break;
    }
}

bool ApplicationForm::InitFromPlan()
{
    try {
        const CLS_HOSYOU_INFO *info = design();
        if (!info)
            return false;
        auto box = [this](const char16_t *name) { return findChild<TextBox *>(QString::fromUtf16(name)); };
        box(u"txtNameHurigana")->setText(info->keiyakushaNameKana());
        const QString relationship = info->zokugara();
        if (relationship.isEmpty())
            ui.cbKankei->setListIndex(0);
        else
            ui.cbKankei->setText(relationship);
        const application::EraParts era = application::eraPartsOf(info->birthday());
        const auto chooseEra = [&era](ComboBox *list) {
            for (int i = 0; i < list->listCount(); ++i) {
                if (list->list(i) == era.era) {
                    list->setListIndex(i);
                    return;
                }
            }
        };
        const auto insuredFromDesign = [&] {
            box(u"txtHihoukensyaNameHuri")->setText(info->hihokenshaNameKana());
            box(u"txtHihoukensyaName")->setText(info->hihokenshaName());
            ui.cbHihoukensyaSeibetu->setListIndex(info->sex());
            chooseEra(ui.cbHihoukensyaNengou);
            box(u"txtHihoukensyaBirthYear")->setText(era.year);
            box(u"txtHihoukensyaBirthMonth")->setText(era.month);
            box(u"txtHihoukensyaBirthDate")->setText(era.day);
        };
        if (relationship == u"本人") {
            ui.txtName->setText(info->keiyakushaName());
            ui.cbSeibetu->setListIndex(info->sex());
            box(u"txtHihoukensyaName")->setText(QStringLiteral("契約者と同一"));
            chooseEra(ui.cbBirthNengou);
            ui.cbHihoukensyaSeibetu->setListIndex(0);
            ui.cbHihoukensyaNengou->setListIndex(0);
            ui.txtBirthYear->setText(era.year);
            ui.txtBirthMonth->setText(era.month);
            ui.txtBirthDate->setText(era.day);
            setFieldOpen(ui.cbSeibetu, false);
            setFieldOpen(ui.cbBirthNengou, false);
            EnableBirthDate(false);
        } else if (relationship == u"法人") {
            box(u"txtHozinName")->setText(info->keiyakushaName());
            ui.cbSeibetu->setListIndex(3);
            insuredFromDesign();
            setFieldOpen(ui.cbBirthNengou, false);
            if (m_proxy)
                application::corporateProxyPair(*m_proxy);
            corporateContractor();
        } else {
            ui.txtName->setText(info->keiyakushaName());
            insuredFromDesign();
        }
        box(u"txtKeiyakuNenrei")->setText(QString::number(info->yearsOld()));
        return initProductFromPlan(*info);
    } catch (const std::exception &error) {
        return platform::boundary::failedOperation(lcApplicationsFrame, error, "initialising", m_product.caption,
                                                   "from the design failed:");
    }
}

void ApplicationForm::saveCommonData(ApplicationBag &bag)
{
    CLS_MOUSIKOMIHENSYU &record = bag.cMkh();
    for (const Binding &b : Page1) {
        if (b.when == When::KankeiOther && ui.cbKankei->listIndex() != 8)
            continue;
        if (b.when == When::GuardianOther && ui.cbKoukenninKankei->listIndex() != 3)
            continue;
        if (b.when == When::EraChosen && ui.cbBirthNengou->listIndex() == 0)
            continue;
        QWidget *control = findChild<QWidget *>(QString::fromUtf16(b.control));
        if (auto *list = qobject_cast<ComboBox *>(control)) {
            if (b.stored == Stored::PositionText)
                (record.*b.setText)(QString::number(list->listIndex()));
            else
                (record.*b.setInteger)(qint16(list->listIndex()));
        } else {
            const QString value = textOf(control);
            (record.*b.setText)(b.stored == Stored::ZeroPad2 ? application::ZeroPad2(value)
                                                             : platform::text::Trim(value));
        }
    }
}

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
    record.setKeisankijunbi2(seams().clock().today().toString(QStringLiteral("yyyy/MM/dd")));
    record.setPlenoraver(QStringLiteral("3.00.00"));
}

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
        if (!m_toriho)
            m_toriho = std::make_shared<CLS_TORIHO>();
        bag->setCTor(m_toriho);
        std::shared_ptr<ApplicationBag> *slot = host().slot(slotKey);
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
    connect(ui.btnEnd, &QPushButton::clicked, this, [this] {
        if (closeWithSave())
            unload();
    });

    // Dependent fields of page 1.
    connect(ui.cbKankei, &ComboBox::Click, this, [this] { setFieldOpen(ui.txtKankei, ui.cbKankei->listIndex() == 8); });
    connect(ui.cbSeibetu, &ComboBox::Click, this, [this] {
        const bool corporation = ui.cbSeibetu->listIndex() == 3;
        setFieldOpen(ui.txtName, corporation);
        setFieldOpen(ui.cbSeibetu, !corporation);
    });
    connect(ui.cbKoukenninKankei, &ComboBox::Click, this,
            [this] { setFieldOpen(ui.txtKoukenninKankei, ui.cbKoukenninKankei->listIndex() == 3); });
    connect(ui.cbBirthNengou, &ComboBox::Click, this, [this] {
        EnableBirthDate(ui.cbBirthNengou->listIndex() != 0);
        ChkContractorBirthDate();
    });
    for (TextBox *box : {ui.txtBirthYear, ui.txtBirthMonth, ui.txtBirthDate})
        onLostFocus(box, [this] { ChkContractorBirthDate(); });

    // Field checks: a refused box is emptied and keeps the focus.
    const auto check = [this](TextBox *box, std::function<bool(const QString &)> accepts) {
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
    check(ui.txtBirthDate, [](const QString &t) { return F_ChkNumRange(t, 1, 31); });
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
    while (target && !(target->isEnabled() && target->isVisible())) {
        target = target->nextInFocusChain();
        if (target == first)
            return;
    }
    if (target)
        target->setFocus();
}

} // namespace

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

void ApplicationForm::btnClear_Click()
{
    if (msgBox(QStringLiteral("入力内容をクリアします。\nよろしいですか？"), MsgButtons::OKCancel, MsgIcon::Question,
               QStringLiteral("申込書入力"))
        != MsgAnswer::OK)
        return;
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

void ApplicationForm::btnAddressCopy_Click()
{
    ui.txtHihokensyaYubin1->setText(platform::text::Trim(ui.txtYubin1->text()));
    ui.txtHihokensyaYubin2->setText(platform::text::Trim(ui.txtYubin2->text()));
    ui.txtHihoukensyaJuusyo2->setText(platform::text::Trim(ui.txtJuusyo1->text()));
    ui.txtHihoukensyaTel->setText(platform::text::Trim(ui.txtTel->text()));
}

void ApplicationForm::btnToriho_Click()
{
    if (!m_toriho)
        m_toriho = std::make_shared<CLS_TORIHO>();
    host().openHandlingReport(this, row().name.toString(), m_toriho);
}

void ApplicationForm::useBeneficiary(const application::ChoiceBlock &block)
{
    m_beneficiary = block;
    application::connectChoiceBlock(this, block);
    // The share is a percentage from 1 to 100.
    if (auto *share = block.boxes.size() > 2 ? qobject_cast<TextBox *>(block.boxes[2]) : nullptr) {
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

int ApplicationForm::tickOf(const CheckBox *box) { return box->value(); }

void ApplicationForm::useBeneficiary(ComboBox *list, bool lockWhenNone)
{
    const auto box = [this](const char16_t *name) { return findChild<QWidget *>(QString::fromUtf16(name)); };
    useBeneficiary({list,
                    2,
                    {box(u"txtBeneficiaryNameFuri"), box(u"txtBeneficiaryName"), box(u"txtBeneficiaryPercentage"),
                     box(u"txtBeneficiaryRelationship")},
                    lockWhenNone});
}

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
    const QString code = platform::text::Trim(field);
    const bool valid = F_ChkNumeric(code) && F_ChkLength(code, 7);
    first->setText(valid ? code.left(3) : QString());
    second->setText(valid ? code.right(4) : QString());
}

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
    if (!clip.getMousikomiInfo())
        return;
    const QString relationship = platform::text::Trim(ui.cbKankei->text());
    pastePostalCode(clip.keiyakushaAddrPostNo(), ui.txtYubin1, ui.txtYubin2);
    findChild<TextBox *>(QStringLiteral("txtJuusyoHurigana"))->setText(clip.keiyakushaAddrKana());
    ui.txtJuusyo1->setText(clip.keiyakushaAddrKanji());
    ui.txtTel->setText(F_ChkTelNo(platform::text::Trim(clip.keiyakushaAddrTelNo())) ? clip.keiyakushaAddrTelNo()
                                                                                    : QString());
    if (relationship == u"法人")
        ui.txtName->setText(clip.keiyakushaNameKanji2());
    if (ui.txtKankei->isEnabled())
        ui.txtKankei->setText(clip.keiyakushaHihokenshaZokugaraEtc());
    if (relationship != u"本人") {
        if (relationship != u"法人") {
            if (clip.keiyakushaSex() == clip.MAN_CHAR)
                ui.cbSeibetu->setListIndex(1);
            else if (clip.keiyakushaSex() == clip.WOMAN_CHAR)
                ui.cbSeibetu->setListIndex(2);
        }
        pasteBirthDate(clip.keiyakushaBirthday());
    }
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
    if (m_beneficiary && m_beneficiary->list->isEnabled() && anyNotBlank(clip, 22, 25)) {
        m_beneficiary->list->setListIndex(m_beneficiary->openAt);
        for (size_t i = 0; i < m_beneficiary->boxes.size() && i < 4; ++i)
            application::setTextOf(m_beneficiary->boxes[i], clip.field(22 + int(i)));
    }
    if (m_proxy && anyNotBlank(clip, 27, 29)) {
        m_proxy->yes->setValue(1);
        m_proxy->no->setValue(0);
        for (size_t i = 0; i < m_proxy->boxes.size() && i < 3; ++i)
            application::setTextOf(m_proxy->boxes[i], clip.field(27 + int(i)));
    }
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
    const QString era = F_GetWarekiDate(birthday, QStringLiteral("NEXT1ST"));
    for (int i = 0; i < ui.cbBirthNengou->listCount(); ++i) {
        if (ui.cbBirthNengou->list(i) == era.left(2)) {
            ui.cbBirthNengou->setListIndex(i);
            break;
        }
    }
    ui.txtBirthYear->setText(era.mid(2, 2));
    ui.txtBirthMonth->setText(birthday.mid(5, 2));
    ui.txtBirthDate->setText(birthday.mid(8, 2));
    ChkContractorBirthDate();
    if (ui.cbBirthNengou->listIndex() == 0 || ui.txtBirthYear->text().isEmpty() || ui.txtBirthMonth->text().isEmpty()
        || ui.txtBirthDate->text().isEmpty())
        reset();
}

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
        WaitCursor wait;
        saved = SaveAll();
    }
    if (!saved) {
        msgBox(QStringLiteral("申込書の出力に失敗しました。"), MsgButtons::OK, MsgIcon::Critical,
               QStringLiteral("申込書出力エラー"));
        return;
    }
    const CLS_HOSYOU_INFO *info = design();
    host().openPrintControl(this, info ? platform::text::Trim(info->hokenKind(0)) : row().name.toString(),
                            WriterContext{[this] { return creditCardTicked(); }, m_screen});
}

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
    host().designTakenOver();
    m_closingSaved = true;
    return true;
}

void ApplicationForm::Form_QueryUnload(bool &cancel, UnloadMode mode)
{
    if (mode == UnloadMode::ControlMenu && !m_closingSaved) {
        if (!closeWithSave()) {
            cancel = true;
            return;
        }
    }
    m_closingSaved = false;
}

} // namespace plenora
