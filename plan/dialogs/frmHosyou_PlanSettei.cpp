#include "plan/dialogs/frmHosyou_PlanSettei.h"

#include "plan/screenstate/HosyouScreenState.h"

#include "platform/text/Format.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/Cursors.h"
#include "platform/ui/Forms.h"
#include "platform/ui/LegacyFonts.h"
#include "platform/ui/OptionButton.h"
#include "platform/ui/TabOrder.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

namespace plenora {

using namespace platform::ui;

namespace {

// The benefit amounts (yen per day) of an entry of the amount list.
struct Amounts
{
    const char16_t *entry;
    qint64 main;
    qint64 rider; // 0: the plan has no rider of its own
};

// The amounts are right-aligned in six characters, as the list shows them.
constexpr Amounts SimpleAmounts[] = {
    {u"主契約  5,000円", 5000, 0},
    {u"主契約 10,000円", 10000, 0},
    {u"主契約 15,000円", 15000, 0},
};
constexpr Amounts CombinedAmounts[] = {
    {u"主契約  5,000円  特約  5,000円", 5000, 5000},
    {u"主契約 10,000円  特約  5,000円", 10000, 5000},
    {u"主契約 10,000円  特約 10,000円", 10000, 10000},
    {u"主契約 15,000円  特約  5,000円", 15000, 5000},
    {u"主契約 15,000円  特約 10,000円", 15000, 10000},
};

const QString MainProduct = QStringLiteral("入院保障保険（終身型 09）");
const QString MainKata = QStringLiteral("無事故割引なし");
const QString SurgeryRider = QStringLiteral("手術給付特約(09)");
const QString AdvancedCareRider = QStringLiteral("先進医療給付特約(12)");
const QString LifestyleRider = QStringLiteral("生活習慣病入院給付特約（09）");
const QString LifestyleKata = QStringLiteral("無制限型");
const QString WomenRider = QStringLiteral("女性疾病入院・手術給付特約（Ⅱ型）");

template <std::size_t N>
const Amounts *amountsOf(const Amounts (&list)[N], const QString &entry)
{
    for (const Amounts &a : list)
        if (entry == QString::fromUtf16(a.entry))
            return &a;
    return nullptr;
}

QString amountText(qint64 yen)
{
    return platform::text::Format(yen, QStringLiteral("#,##0"));
}

} // namespace

void frmHosyou_PlanSettei::showFor(HosyouScreenState &screen, QWidget *owner)
{
    auto &form = Forms::instance<frmHosyou_PlanSettei>();
    form.setScreen(&screen);
    if (owner && form.parentWidget() != owner)
        form.setParent(owner, form.windowFlags());
    form.showModal();
}

void frmHosyou_PlanSettei::createControls()
{
    setObjectName(QStringLiteral("frmHosyou_PlanSettei"));
    setWindowTitle(QStringLiteral("入院保障保険のプラン設定"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint
                   | Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint);
    setFixedSize(360, 388);
    setFont(legacyFont(QStringLiteral("ＭＳ Ｐゴシック"), 9.75));

    Label1 = new QLabel(QStringLiteral("設定するプランを選択してください。"), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setGeometry(20, 14, 320, 22);

    Frame1 = new QGroupBox(this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    Frame1->setGeometry(20, 42, 320, 196);
    const auto option = [this](const char *name, const QString &caption, int index) {
        auto *button = new OptionButton(caption, Frame1);
        button->setObjectName(QLatin1String(name));
        button->setGeometry(24, 14 + index * 29, 280, 24);
        connect(button, &OptionButton::Click, this, [this] { F_SetSum(); });
        return button;
    };
    optSimplePlan99 = option("optSimplePlan99", QStringLiteral("シンプルプラン　　　　 終身払込"), 0);
    optSimplePlan60 = option("optSimplePlan60", QStringLiteral("シンプルプラン　　　　 60歳払込"), 1);
    optSeikatsuPlan99 = option("optSeikatsuPlan99", QStringLiteral("生活習慣病プラン　   終身払込"), 2);
    optSeikatsuPlan60 = option("optSeikatsuPlan60", QStringLiteral("生活習慣病プラン　   60歳払込"), 3);
    optJyoseiPlan99 = option("optJyoseiPlan99", QStringLiteral("女性専用プラン　　　  終身払込"), 4);
    optJyoseiPlan60 = option("optJyoseiPlan60", QStringLiteral("女性専用プラン　　　  60歳払込"), 5);
    // The design's choice, without the Click a choice by code runs.
    optSimplePlan99->setChecked(true);

    Frame2 = new QGroupBox(this);
    Frame2->setObjectName(QStringLiteral("Frame2"));
    Frame2->setGeometry(20, 246, 320, 74);
    cmbSum = new ComboBox(Frame2);
    cmbSum->setObjectName(QStringLiteral("cmbSum"));
    cmbSum->setGeometry(24, 24, 272, 26);

    cmdCancel = new QPushButton(QStringLiteral("キャンセル"), this);
    cmdCancel->setObjectName(QStringLiteral("cmdCancel"));
    cmdCancel->setGeometry(130, 336, 100, 30);
    cmdSettei = new QPushButton(QStringLiteral("設定"), this);
    cmdSettei->setObjectName(QStringLiteral("cmdSettei"));
    cmdSettei->setGeometry(240, 336, 100, 30);

    applyTabOrder(this, {{QStringLiteral("optSimplePlan99"), 0},
                         {QStringLiteral("optSimplePlan60"), 1},
                         {QStringLiteral("optSeikatsuPlan99"), 2},
                         {QStringLiteral("optSeikatsuPlan60"), 3},
                         {QStringLiteral("optJyoseiPlan99"), 4},
                         {QStringLiteral("optJyoseiPlan60"), 5},
                         {QStringLiteral("cmbSum"), 6},
                         {QStringLiteral("cmdSettei"), 7},
                         {QStringLiteral("cmdCancel"), 8}});
    connect(cmdCancel, &QPushButton::clicked, this, [this] { cmdCancel_Click(); });
    connect(cmdSettei, &QPushButton::clicked, this, [this] { cmdSettei_Click(); });
}

void frmHosyou_PlanSettei::Form_Load()
{
    F_SetSum();
}

void frmHosyou_PlanSettei::Form_QueryUnload(bool &cancel, UnloadMode mode)
{
    // The close box keeps the dialog and its choices, as キャンセル does.
    if (mode == UnloadMode::ControlMenu) {
        cancel = true;
        hide();
    }
}

void frmHosyou_PlanSettei::F_SetSum()
{
    const QString before = cmbSum->text();
    cmbSum->clear();
    if (optSimplePlan99->value() || optSimplePlan60->value()) {
        for (const Amounts &a : SimpleAmounts)
            cmbSum->addItem(QString::fromUtf16(a.entry));
        cmbSum->setText(amountsOf(SimpleAmounts, before) ? before
                                                    : QString::fromUtf16(SimpleAmounts[0].entry));
        return;
    }
    for (const Amounts &a : CombinedAmounts)
        cmbSum->addItem(QString::fromUtf16(a.entry));
    // Coming from a plan without a rider, the smallest combination is offered.
    cmbSum->setText(amountsOf(CombinedAmounts, before) ? before
                                                  : QString::fromUtf16(CombinedAmounts[0].entry));
}

void frmHosyou_PlanSettei::cmdCancel_Click()
{
    hide();
}

void frmHosyou_PlanSettei::cmdSettei_Click()
{
    {
        WaitCursor wait;
        if (m_screen)
            setPlan();
    }
    hide();
}

void frmHosyou_PlanSettei::setPlan()
{
    HosyouScreenState &screen = *m_screen;
    const bool to60 = optSimplePlan60->value() || optSeikatsuPlan60->value()
                      || optJyoseiPlan60->value();
    const QString haraiTerm = to60 ? QStringLiteral("60歳") : QStringLiteral("終身");
    const QString entry = cmbSum->text();
    const Amounts *amounts = amountsOf(SimpleAmounts, entry);
    if (!amounts)
        amounts = amountsOf(CombinedAmounts, entry);
    if (!amounts)
        return;

    // Each choice is the operator's: the screen refills the row's lists (and
    // the rider lists, for the main product) before the next value is set. A
    // text the refilled list does not offer ends the setting there, the screen
    // keeping its own valid choice.
    if (!screen.selectEntry(HosyouControl::cbHokenSyu, 0, MainProduct)
        || !screen.selectEntry(HosyouControl::cbKei, 0, MainKata)
        || !screen.selectEntry(HosyouControl::cbHaraiTerm, 0, haraiTerm))
        return;
    screen.setText(HosyouControl::txtHokenSum, 0, amountText(amounts->main));
    if (!screen.selectEntry(HosyouControl::cbHokenSyu, 1, SurgeryRider)
        || !screen.selectEntry(HosyouControl::cbHokenSyu, 2, AdvancedCareRider))
        return;

    if (optSeikatsuPlan99->value() || optSeikatsuPlan60->value()) {
        if (!screen.selectEntry(HosyouControl::cbHokenSyu, 3, LifestyleRider)
            || !screen.selectEntry(HosyouControl::cbKei, 3, LifestyleKata))
            return;
        screen.setText(HosyouControl::txtHokenSum, 3, amountText(amounts->rider));
    } else if (optJyoseiPlan99->value() || optJyoseiPlan60->value()) {
        if (!screen.selectEntry(HosyouControl::cbHokenSyu, 3, WomenRider))
            return;
        screen.setText(HosyouControl::txtHokenSum, 3, amountText(amounts->rider));
    }
}

} // namespace plenora
