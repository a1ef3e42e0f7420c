#include "plan/dialogs/frmHosyou_SaitekiSettei.h"

#include "shell/Boundary.h"

#include "plan/rules/CLS_GAMEN_MULTI.h"
#include "plan/rules/CLS_GAMEN_SINGLE.h"
#include "calc/screenstate/HosyouScreenState.h"

#include "platform/text/Rounding.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/Cursors.h"
#include "platform/ui/Forms.h"
#include "platform/ui/LegacyFonts.h"

#include <QLabel>
#include <QPushButton>

#include <exception>

namespace plenora {

using namespace platform::ui;

namespace {

// The expense shares and the codes the recommendations are kept under.
struct Share
{
    const char16_t *choice;
    qint16 code;
};
// clang-format off
constexpr Share Shares[] = {
    {u"全額損金", 1},
    {u"１／２損金", 2},
    {u"１／３損金", 3},
    {u"１／４損金", 4},
};
// clang-format on

const QString TitleDI2 =
    QStringLiteral("初期低払いもどし金型逓増定期保険・生活障害保障定期保険の最適な型と保険期間を設定します");
const QString TitleOther =
    QStringLiteral("初期低払いもどし金型逓増定期保険・逓増定期特約(08)の最適な型と保険期間を設定します");

} // namespace

void frmHosyou_SaitekiSettei::showFor(HosyouScreenState &screen, QWidget *owner)
{
    auto &form = Forms::instance<frmHosyou_SaitekiSettei>();
    form.setScreen(&screen);
    if (owner && form.parentWidget() != owner)
        form.setParent(owner, form.windowFlags());
    form.showModal();
}

std::span<const ControlSpec> frmHosyou_SaitekiSettei::controlTable()
{
    using C = Controls;
    using K = ControlKind;
    // clang-format off
    static const ControlSpec table[] = {
        {K::Label, u"lblTitle", slot<&C::lblTitle>, {}, {}, {300, 210, 6000, 720}},
        {K::Label, u"Label2", slot<&C::Label2>, {}, u"損金区分", {1350, 1230, 1200, 360}, 0, {}, {}, -1, false,
         Qt::AlignRight | Qt::AlignVCenter},
        {K::ComboBox, u"cmb_Sonkinkubun", slot<&C::cmb_Sonkinkubun>, {}, {}, {2700, 1230, 2250, 360}, 0, {}, {}, 0},
        {K::Button, u"cmdCancel", slot<&C::cmdCancel>, {}, u"キャンセル", {3150, 2070, 1500, 450}, 0, {}, {}, 2},
        {K::Button, u"cmdSettei", slot<&C::cmdSettei>, {}, u"設　　定", {4800, 2070, 1500, 450}, 0, {}, {}, 1},
    };
    // clang-format on
    return table;
}

void frmHosyou_SaitekiSettei::createControls()
{
    buildForm(*this, {u"frmHosyou_SaitekiSettei", u"最適な型・保険期間設定", 6600, 2850}, controlTable(), ui);
    setFont(platform::ui::formFont(9.75));
    ui.lblTitle->setWordWrap(true);
    ui.Label2->setBuddy(ui.cmb_Sonkinkubun);

    connect(ui.cmdCancel, &QPushButton::clicked, this, [this] { cmdCancel_Click(); });
    connect(ui.cmdSettei, &QPushButton::clicked, this, [this] { cmdSettei_Click(); });
}

bool frmHosyou_SaitekiSettei::mainCode(QString &code) const
{
    if (!m_screen)
        return false;
    return CLS_GAMEN_SINGLE().ZOVFunc_GetShohinCode(m_screen->channelCode(), m_screen->productGroup(),
                                                    m_screen->text(HosyouControl::cbHokenSyu, 0), code);
}

void frmHosyou_SaitekiSettei::Form_Load()
{
    QString code;
    if (!mainCode(code))
        return;
    ui.cmb_Sonkinkubun->clear();
    ui.cmb_Sonkinkubun->addItem(QString::fromUtf16(Shares[0].choice));
    ui.cmb_Sonkinkubun->addItem(QString::fromUtf16(Shares[1].choice));
    ui.cmb_Sonkinkubun->setText(QString::fromUtf16(Shares[1].choice));
    // The disability term product is recommended for the two larger shares only.
    if (code == QStringLiteral("DI2")) {
        ui.lblTitle->setText(TitleDI2);
        return;
    }
    ui.lblTitle->setText(TitleOther);
    ui.cmb_Sonkinkubun->addItem(QString::fromUtf16(Shares[2].choice));
    ui.cmb_Sonkinkubun->addItem(QString::fromUtf16(Shares[3].choice));
}

void frmHosyou_SaitekiSettei::cmdCancel_Click() { unload(); }

void frmHosyou_SaitekiSettei::cmdSettei_Click()
{
    {
        WaitCursor wait;
        try {
            if (m_screen)
                setRecommended();
        } catch (const std::exception &error) {
            failedOperation(lcBoundary, error, "frmHosyou_SaitekiSettei::cmdSettei_Click failed:");
            // A recommendation table that cannot be read sets nothing; the
            // dialog still closes as after any other miss.
        }
    }
    unload();
    // Whatever was set, the design must be calculated again.
    if (m_screen)
        m_screen->F_ClearKingaku();
}

void frmHosyou_SaitekiSettei::setRecommended()
{
    HosyouScreenState &screen = *m_screen;
    qint16 share = 0;
    for (const Share &s : Shares)
        if (ui.cmb_Sonkinkubun->text() == QString::fromUtf16(s.choice))
            share = s.code;
    if (share == 0)
        return;

    const QString sexCode = CLS_GAMEN_MULTI().ZOVFunc_GetSexCode(screen.F_GetSeibetsu());
    QString code;
    if (!mainCode(code))
        return;

    // Which row the recommendation is for: the main contract of TO3 and DI2,
    // otherwise a TZ1 rider on the first rider row.
    int row = 0;
    QString product = code;
    if (code != QStringLiteral("TO3") && code != QStringLiteral("DI2")) {
        QString riderCode;
        if (!CLS_GAMEN_SINGLE().ZOVFunc_GetShohinCode(screen.channelCode(), screen.productGroup(),
                                                      screen.text(HosyouControl::cbHokenSyu, 1), riderCode)
            || riderCode != QStringLiteral("TZ1"))
            return;
        row = 1;
        product = riderCode;
    }

    const qint16 age = platform::text::cInt(screen.text(HosyouControl::txtYears));
    QString kata, hoki, hara;
    if (!CLS_GAMEN_MULTI().ZOVFunc_GetSaitekiSettei(product, sexCode.toShort(), age, share, kata, hoki, hara))
        return;

    // Each choice is the operator's: the screen refills the lists that depend
    // on it before the next one is chosen. A text the refilled list does not
    // offer ends the setting, the screen keeping its own valid choice.
    if (product == QStringLiteral("DI2")) {
        screen.selectEntry(HosyouControl::cbHokenTerm, row, hoki);
        return;
    }
    if (!screen.selectEntry(HosyouControl::cbKei, row, kata))
        return;
    if (!screen.selectEntry(HosyouControl::cbHokenTerm, row, hoki))
        return;
    screen.selectEntry(HosyouControl::cbHaraiTerm, row, hara);
}

} // namespace plenora
