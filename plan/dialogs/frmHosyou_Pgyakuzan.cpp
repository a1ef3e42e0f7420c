/*
 * Takes a total premium from the operator and has the sum insured calculated back from it for the
 * design on the coverage screen. showFor hands the screen to the shared form and runs it modally.
 * While typing, the box is regrouped on each change; 設定 then checks the premium, and setSums
 * gathers the design from the screen, calls the reverse calculation and writes the amount boxes.
 * The form is then hidden and the screen's premiums are cleared, in that order.
 */
#include "plan/dialogs/frmHosyou_Pgyakuzan.h"

#include "plan/rules/CLS_GAMEN_MULTI.h"
#include "plan/rules/CLS_GAMEN_SINGLE.h"
#include "calc/screenstate/HosyouScreenState.h"
#include "shell/Boundary.h"
#include "shell/CLS_COMMON.h"

#include "platform/text/Era.h"
#include "platform/text/Format.h"
#include "platform/text/Money.h"
#include "platform/text/Rounding.h"
#include "platform/ui/Cursors.h"
#include "platform/ui/Forms.h"
#include "platform/ui/LegacyFonts.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/TextBox.h"

#include <QLabel>
#include <QPushButton>

#include <exception>

namespace plenora {

using namespace platform::ui;
using platform::text::Money;

namespace {

const QString InvalidPremium = QStringLiteral("保険料を正しく入力してください。");

// The total premium typed: an empty box counts as 0; nothing when the text
// is no number.
std::optional<Money> typedPremium(const QString &text)
{
    // Blank text becomes zero here, and cmdSettei_Click refuses zero just as it refuses text that
    // is no number, so both end in the same message.
    if (text.trimmed().isEmpty())
        return Money();
    try {
        return Money::fromString(text);
    } catch (const std::exception &error) {
        failedOperation(lcBoundary, error, "typedPremium failed:");
        return std::nullopt;
    }
}

} // namespace

void frmHosyou_Pgyakuzan::showFor(HosyouScreenState &screen, QWidget *owner)
{
    auto &form = Forms::instance<frmHosyou_Pgyakuzan>();
    // The form is shared between openings, so the screen is set before showModal: the handlers
    // that run inside the modal call read it.
    form.setScreen(&screen);
    // Reparenting is done only for a different owner. The current window flags are passed along
    // because setParent replaces them, and without the window flag the dialog would become a child
    // widget inside its owner.
    if (owner && form.parentWidget() != owner)
        form.setParent(owner, form.windowFlags());
    form.showModal();
}

// The table is static because the returned span only refers to it and must stay valid after the
// return.
std::span<const ControlSpec> frmHosyou_Pgyakuzan::controlTable()
{
    using C = Controls;
    using K = ControlKind;
    // clang-format off
    static const ControlSpec table[] = {
        {K::Label, u"Label1", slot<&C::Label1>, {},
         u"保険料から保険金額を逆試算します。\n（前納設定されている場合は前納保険料込みで試算します。）",
         {300, 240, 5700, 600}},
        {K::Label, u"Label2", slot<&C::Label2>, {}, u"合計保険料", {900, 1110, 1200, 360}, 0, {}, {}, -1, false,
         Qt::AlignRight | Qt::AlignVCenter},
        {K::TextBox, u"txtGokeiHokenryo", slot<&C::txtGokeiHokenryo>, {}, {}, {2250, 1110, 2400, 360}, 0, ImeMode::Off,
         {}, 0, false, Qt::AlignRight | Qt::AlignVCenter},
        {K::Label, u"Label3", slot<&C::Label3>, {}, u"円", {4740, 1110, 450, 360}},
        {K::Button, u"cmdCancel", slot<&C::cmdCancel>, {}, u"キャンセル", {2850, 1860, 1500, 450}, 0, {}, {}, 2},
        {K::Button, u"cmdSettei", slot<&C::cmdSettei>, {}, u"設    定", {4500, 1860, 1500, 450}, 0, {}, {}, 1},
    };
    // clang-format on
    return table;
}

void frmHosyou_Pgyakuzan::createControls()
{
    // Has to come first: it fills the pointers in ui that the lines below use.
    buildForm(*this, {u"frmHosyou_Pgyakuzan", u"保険料より保険金額を算出", 6300, 2640}, controlTable(), ui);
    setFont(platform::ui::formFont(9.75));
    ui.Label2->setBuddy(ui.txtGokeiHokenryo);

    selectAllOnFocus(ui.txtGokeiHokenryo);
    connect(ui.txtGokeiHokenryo, &QLineEdit::textChanged, this, [this] { txtGokeiHokenryo_Change(); });
    connect(ui.cmdCancel, &QPushButton::clicked, this, [this] { cmdCancel_Click(); });
    connect(ui.cmdSettei, &QPushButton::clicked, this, [this] { cmdSettei_Click(); });
}

void frmHosyou_Pgyakuzan::Form_QueryUnload(bool &cancel, UnloadMode mode)
{
    // The close box keeps the dialog and what was typed, as キャンセル does.
    if (mode == UnloadMode::ControlMenu) {
        // Cancelling the unload keeps the form and its text alive; for any other unload mode the
        // flag is left as it came.
        cancel = true;
        hide();
    }
}

void frmHosyou_Pgyakuzan::txtGokeiHokenryo_Change()
{
    if (!m_screen)
        return;
    // Keep the box a grouped whole number while typing; anything else empties it.
    const QString value = m_screen->F_FormatSuchi(ui.txtGokeiHokenryo->text(), QStringLiteral("BLANK"));
    // A value of 12345 is shown as "12,345"; an empty value is kept apart so that it does not turn
    // into "0".
    const QString shown =
        value.isEmpty() ? QString() : platform::text::Format(value.toLongLong(), QStringLiteral("#,##0"));
    // setText raises textChanged and so enters this handler again. Writing only a differing text
    // ends that recursion once the box holds the grouped form.
    if (shown != ui.txtGokeiHokenryo->text())
        ui.txtGokeiHokenryo->setText(shown);
}

void frmHosyou_Pgyakuzan::cmdCancel_Click() { hide(); }

void frmHosyou_Pgyakuzan::cmdSettei_Click()
{
    {
        // The inner block limits the wait cursor to the check and the calculation; it is gone
        // before the dialog hides.
        WaitCursor wait;
        const std::optional<Money> premium = typedPremium(ui.txtGokeiHokenryo->text());
        // Zero, negative and unreadable premiums return before hide, so the dialog stays open for
        // a correction.
        if (!premium || *premium <= Money()) {
            msgBox(InvalidPremium, MsgButtons::OK);
            return;
        }
        if (m_screen)
            setSums();
    }
    hide();
    // The design has changed: its premiums must be calculated again.
    if (m_screen)
        m_screen->F_ClearKingaku();
}

// Everything is read and calculated before the first setText, so each early return of false leaves
// the amount boxes as they were.
bool frmHosyou_Pgyakuzan::setSums()
{
    HosyouScreenState &screen = *m_screen;
    const CLS_GAMEN_SINGLE single(&screen);
    const QString channel = screen.channelCode();
    const QString group = screen.productGroup();

    QString shuCode;
    if (!single.ZOVFunc_GetShohinCode(channel, group, screen.text(HosyouControl::cbHokenSyu, 0), shuCode))
        return false;
    // A blank first rider row gives no code: the main contract alone.
    QString tokCode;
    if (!single.ZOVFunc_GetShohinCode(channel, group, screen.text(HosyouControl::cbHokenSyu, 1), tokCode))
        return false;

    // The screen's own checks keep the date, the advance-payment count and the
    // age valid; a value that is not is a design that cannot be calculated.
    const QDate kijyunbi = platform::text::parseDate(screen.text(HosyouControl::txtCalDate));
    qint16 zennokaisu = 0;
    qint16 age = 0;
    // Both texts are converted inside one try, so a failure in either one abandons the calculation
    // before anything is written.
    try {
        zennokaisu = platform::text::cInt(screen.text(HosyouControl::txtBeforeCnt));
        age = platform::text::cInt(screen.text(HosyouControl::txtYears));
    } catch (const std::exception &error) {
        return failedOperation(lcBoundary, error, "frmHosyou_Pgyakuzan::setSums failed:");
    }
    // The date is judged by isValid, apart from the two numbers, whose failures arrive as
    // exceptions.
    if (!kijyunbi.isValid())
        return false;

    const CLS_COMMON common;
    const auto rowText = [&](HosyouControl control, int row) {
        return common.ZOVFunc_ChgNull(screen.text(control, row), QStringLiteral("DSPACE"));
    };
    const qint16 sexCode = qint16(CLS_GAMEN_MULTI().ZOVFunc_GetSexCode(screen.F_GetSeibetsu()).toShort());

    Money sum;
    // The premium is parsed a second time and dereferenced without a test. This relies on
    // cmdSettei_Click having accepted the same text just before; a new caller must make that check
    // too. The result arrives in sum, and row 1's texts are passed even when tokCode is empty.
    if (!single.ZOVFunc_GetGyakuzanS(kijyunbi, *typedPremium(ui.txtGokeiHokenryo->text()),
                                     screen.text(HosyouControl::cbHaraikomihouhou), zennokaisu, sexCode, age,
                                     screen.text(HosyouControl::cbUryan), shuCode, rowText(HosyouControl::cbKei, 0),
                                     rowText(HosyouControl::cbHokenTerm, 0), rowText(HosyouControl::cbHaraiTerm, 0),
                                     tokCode, rowText(HosyouControl::cbKei, 1), rowText(HosyouControl::cbHokenTerm, 1),
                                     rowText(HosyouControl::cbHaraiTerm, 1), sum))
        return false;

    // The amount boxes show units of 10,000 yen.
    const QString units = (sum / qint64(10000)).toString();
    // With a rider on row 1 the main contract gets the fixed 50, that is 500,000 yen, and the
    // calculated sum goes to the rider. A sum of 10,000,000 yen is written as 1000, to row 1 with
    // a rider and to row 0 without one.
    if (!tokCode.isEmpty()) {
        screen.setText(HosyouControl::txtHokenSum, 0, QStringLiteral("50"));
        screen.setText(HosyouControl::txtHokenSum, 1, units);
    } else {
        screen.setText(HosyouControl::txtHokenSum, 0, units);
    }
    return true;
}

} // namespace plenora
