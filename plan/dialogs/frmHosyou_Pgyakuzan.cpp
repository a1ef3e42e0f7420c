#include "plan/dialogs/frmHosyou_Pgyakuzan.h"

#include "plan/rules/CLS_GAMEN_MULTI.h"
#include "plan/rules/CLS_GAMEN_SINGLE.h"
#include "plan/screenstate/HosyouScreenState.h"
#include "shell/CLS_COMMON.h"

#include "platform/text/Era.h"
#include "platform/text/Format.h"
#include "platform/text/Money.h"
#include "platform/text/Rounding.h"
#include "platform/ui/Cursors.h"
#include "platform/ui/Forms.h"
#include "platform/ui/LegacyFonts.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/TabOrder.h"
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
    if (text.trimmed().isEmpty())
        return Money();
    try {
        return Money::fromString(text);
    } catch (const std::exception &) {
        return std::nullopt;
    }
}

} // namespace

void frmHosyou_Pgyakuzan::showFor(HosyouScreenState &screen, QWidget *owner)
{
    auto &form = Forms::instance<frmHosyou_Pgyakuzan>();
    form.setScreen(&screen);
    if (owner && form.parentWidget() != owner)
        form.setParent(owner, form.windowFlags());
    form.showModal();
}

void frmHosyou_Pgyakuzan::createControls()
{
    setObjectName(QStringLiteral("frmHosyou_Pgyakuzan"));
    setWindowTitle(QStringLiteral("保険料より保険金額を算出"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint
                   | Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint);
    setFixedSize(420, 176);
    setFont(legacyFont(QStringLiteral("ＭＳ Ｐゴシック"), 9.75));

    Label1 = new QLabel(QStringLiteral("保険料から保険金額を逆試算します。\n"
                                       "（前納設定されている場合は前納保険料込みで試算します。）"),
                        this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setGeometry(20, 16, 380, 40);
    Label2 = new QLabel(QStringLiteral("合計保険料"), this);
    Label2->setObjectName(QStringLiteral("Label2"));
    Label2->setGeometry(60, 74, 80, 24);
    Label2->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    txtGokeiHokenryo = new TextBox(this);
    txtGokeiHokenryo->setObjectName(QStringLiteral("txtGokeiHokenryo"));
    txtGokeiHokenryo->setGeometry(150, 74, 160, 24);
    txtGokeiHokenryo->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    txtGokeiHokenryo->setImeMode(ImeMode::Off);
    Label2->setBuddy(txtGokeiHokenryo);
    Label3 = new QLabel(QStringLiteral("円"), this);
    Label3->setObjectName(QStringLiteral("Label3"));
    Label3->setGeometry(316, 74, 30, 24);
    cmdCancel = new QPushButton(QStringLiteral("キャンセル"), this);
    cmdCancel->setObjectName(QStringLiteral("cmdCancel"));
    cmdCancel->setGeometry(190, 124, 100, 30);
    cmdSettei = new QPushButton(QStringLiteral("設    定"), this);
    cmdSettei->setObjectName(QStringLiteral("cmdSettei"));
    cmdSettei->setGeometry(300, 124, 100, 30);

    applyTabOrder(this, {{QStringLiteral("txtGokeiHokenryo"), 0},
                         {QStringLiteral("cmdSettei"), 1},
                         {QStringLiteral("cmdCancel"), 2}});
    selectAllOnFocus(txtGokeiHokenryo);
    connect(txtGokeiHokenryo, &QLineEdit::textChanged, this,
            [this] { txtGokeiHokenryo_Change(); });
    connect(cmdCancel, &QPushButton::clicked, this, [this] { cmdCancel_Click(); });
    connect(cmdSettei, &QPushButton::clicked, this, [this] { cmdSettei_Click(); });
}

void frmHosyou_Pgyakuzan::Form_QueryUnload(bool &cancel, UnloadMode mode)
{
    // The close box keeps the dialog and what was typed, as キャンセル does.
    if (mode == UnloadMode::ControlMenu) {
        cancel = true;
        hide();
    }
}

void frmHosyou_Pgyakuzan::txtGokeiHokenryo_Change()
{
    if (!m_screen)
        return;
    // Keep the box a grouped whole number while typing; anything else empties it.
    const QString value = m_screen->F_FormatSuchi(txtGokeiHokenryo->text(), QStringLiteral("BLANK"));
    const QString shown =
        value.isEmpty() ? QString() : platform::text::Format(value.toLongLong(), QStringLiteral("#,##0"));
    if (shown != txtGokeiHokenryo->text())
        txtGokeiHokenryo->setText(shown);
}

void frmHosyou_Pgyakuzan::cmdCancel_Click()
{
    hide();
}

void frmHosyou_Pgyakuzan::cmdSettei_Click()
{
    {
        WaitCursor wait;
        const std::optional<Money> premium = typedPremium(txtGokeiHokenryo->text());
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

bool frmHosyou_Pgyakuzan::setSums()
{
    HosyouScreenState &screen = *m_screen;
    const CLS_GAMEN_SINGLE single(&screen);
    const QString channel = screen.channelCode();
    const QString group = screen.productGroup();

    QString shuCode;
    if (!single.ZOVFunc_GetShohinCode(channel, group, screen.text(HosyouControl::cbHokenSyu, 0),
                                      shuCode))
        return false;
    // A blank first rider row gives no code: the main contract alone.
    QString tokCode;
    if (!single.ZOVFunc_GetShohinCode(channel, group, screen.text(HosyouControl::cbHokenSyu, 1),
                                      tokCode))
        return false;

    // The screen's own checks keep the date, the advance-payment count and the
    // age valid; a value that is not is a design that cannot be calculated.
    const QDate kijyunbi = platform::text::parseDate(screen.text(HosyouControl::txtCalDate));
    qint16 zennokaisu = 0;
    qint16 age = 0;
    try {
        zennokaisu = platform::text::cInt(screen.text(HosyouControl::txtBeforeCnt));
        age = platform::text::cInt(screen.text(HosyouControl::txtYears));
    } catch (const std::exception &) {
        return false;
    }
    if (!kijyunbi.isValid())
        return false;

    const CLS_COMMON common;
    const auto rowText = [&](HosyouControl control, int row) {
        return common.ZOVFunc_ChgNull(screen.text(control, row), QStringLiteral("DSPACE"));
    };
    const qint16 sexCode =
        qint16(CLS_GAMEN_MULTI().ZOVFunc_GetSexCode(screen.F_GetSeibetsu()).toShort());

    Money sum;
    if (!single.ZOVFunc_GetGyakuzanS(
            kijyunbi, *typedPremium(txtGokeiHokenryo->text()),
            screen.text(HosyouControl::cbHaraikomihouhou), zennokaisu, sexCode, age,
            screen.text(HosyouControl::cbUryan), shuCode, rowText(HosyouControl::cbKei, 0),
            rowText(HosyouControl::cbHokenTerm, 0), rowText(HosyouControl::cbHaraiTerm, 0),
            tokCode, rowText(HosyouControl::cbKei, 1), rowText(HosyouControl::cbHokenTerm, 1),
            rowText(HosyouControl::cbHaraiTerm, 1), sum))
        return false;

    // The amount boxes show units of 10,000 yen.
    const QString units = (sum / qint64(10000)).toString();
    if (!tokCode.isEmpty()) {
        screen.setText(HosyouControl::txtHokenSum, 0, QStringLiteral("50"));
        screen.setText(HosyouControl::txtHokenSum, 1, units);
    } else {
        screen.setText(HosyouControl::txtHokenSum, 0, units);
    }
    return true;
}

} // namespace plenora
