#include "applications/frame/ContractorPage.h"

#include "applications/frame/ApplicationForm.h"

#include "applications/common/ApplicationBag.h"
#include "applications/blocks/ApplicationRules.h"
#include "applications/blocks/FormTable.h"
#include "applications/frame/FrameLog.h"

#include "plan/design/CLS_HOSYOU_INFO.h"

#include "platform/boundary/FailedOperation.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/FieldColors.h"
#include "platform/ui/Seams.h"
#include "platform/ui/TextBox.h"
#include "platform/text/StringRules.h"

#include <QPushButton>

#include <exception>

namespace plenora {

using namespace platform::ui;
using C = ApplicationForm::Controls;
using M = CLS_MOUSIKOMIHENSYU;

namespace {

using namespace application::table;

// Page 1's rows of the frame's control table: the contractor, the
// contractor's parent or guardian, the insured.
// clang-format off
const ControlSpec Rows[] = {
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

namespace contractor {

std::span<const ControlSpec> controlRows() { return Rows; }

std::span<const kit::PrintedText> paper() { return Paper1; }

QStringList relationships() { return QStringList(std::begin(kKankei), std::end(kKankei)); }

} // namespace contractor

std::vector<std::pair<QString, int>> birthDateBeforeRelationship()
{
    return {{QStringLiteral("cbSeibetu"), 8},     {QStringLiteral("cbBirthNengou"), 9},
            {QStringLiteral("txtBirthYear"), 10}, {QStringLiteral("txtBirthMonth"), 11},
            {QStringLiteral("txtBirthDate"), 12}, {QStringLiteral("cbKankei"), 13},
            {QStringLiteral("txtKankei"), 14}};
}

void ApplicationForm::restoreCommonData(const ApplicationBag *bag)
{
    restoreBindings(this, Page1, bag ? &bag->cMkh() : nullptr);
    if (!bag)
        setFieldOpen(ui.txtKoukenninKankei, false);
    relationshipRule();
    EnableBirthDate(!(ui.cbBirthNengou->listIndex() == 0 || ui.cbKankei->listIndex() == 1));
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

void ApplicationForm::btnAddressCopy_Click()
{
    ui.txtHihokensyaYubin1->setText(platform::text::Trim(ui.txtYubin1->text()));
    ui.txtHihokensyaYubin2->setText(platform::text::Trim(ui.txtYubin2->text()));
    ui.txtHihoukensyaJuusyo2->setText(platform::text::Trim(ui.txtJuusyo1->text()));
    ui.txtHihoukensyaTel->setText(platform::text::Trim(ui.txtTel->text()));
}

} // namespace plenora
