#include "plan/screen/frmHosyou.h"

#include "plan/rules/CLS_GAMEN_MULTI.h"
#include "plan/rules/CLS_GAMEN_SINGLE.h"
#include "plan/screen/HosyouGlobals.h"

#include "shell/A_CommonFunction.h"
#include "shell/Boundary.h"
#include "shell/CLS_COMMON.h"
#include "shell/CLS_SYSTEM.h"
#include "shell/ProductNames.h"
#include "shell/Session.h"
#include "shell/LegacyCodePage.h"
#include "shell/PaymentMethods.h"

#include "platform/fs/SafeFile.h"
#include "platform/ini/Profile.h"
#include "platform/text/Format.h"
#include "platform/text/Money.h"
#include "platform/text/StringRules.h"
#include "platform/ui/CheckBox.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/FieldColors.h"
#include "platform/ui/ImeMode.h"
#include "platform/ui/Label.h"
#include "platform/ui/LegacyFonts.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/OptionButton.h"
#include "platform/ui/Seams.h"
#include "platform/ui/TabOrder.h"
#include "platform/ui/TextBox.h"
#include "platform/ui/Twips.h"
#include "platform/ui/VbColor.h"

#include <QApplication>
#include <QFileInfo>
#include <QGroupBox>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QLabel>
#include <QPushButton>
#include <QStringDecoder>

#include <cmath>
#include <exception>
#include <functional>
#include <optional>
#include <limits>

namespace plenora {

using namespace platform::ui;

namespace {

const QString ScreenName = QStringLiteral("保障内容入力画面");
const QString Version = QStringLiteral("Ver3.00.00");
const QString UiFont = QStringLiteral("ＭＳ Ｐゴシック");
// The form's own colour, also the colour of a locked advance-payment box.
const QString FormColour = QStringLiteral("&H00FECCCC&");

const QString Honnin = QStringLiteral("本人");
const QString Houjin = QStringLiteral("法人");
const QString Koyounushi = QStringLiteral("雇用主（個人事業主）");
// The only main product that offers the annuity-payment rider.
constexpr QStringView ForteName = products::NoSurrenderTerm;
// The set-plan main product that has no application form of its own.
constexpr QStringView HayameName = products::SeverityPrevention;

const QStringList PaymentMethods = paymentMethodLabels();
// Advance payments are possible only for these.
const QStringList AnnualMethods = PaymentMethods.mid(4, 6);

// clang-format off
const QStringList Relationships = {
    QStringLiteral("本人"), QStringLiteral("配偶者"), QStringLiteral("父母"), QStringLiteral("子"),
    QStringLiteral("兄弟姉妹"), QStringLiteral("祖父母・孫"), QStringLiteral("その他"),
    QStringLiteral("法人"), QStringLiteral("雇用主（個人事業主）"),
};
// clang-format on
const QStringList AnnuityRiders = {QStringLiteral("なし"), QStringLiteral("3年確定型"), QStringLiteral("4年確定型"),
                                   QStringLiteral("5年確定型"), QStringLiteral("10年確定型")};
const QStringList BirthEras = {QStringLiteral("大正"), QStringLiteral("昭和"), QStringLiteral("平成"),
                               QStringLiteral("令和"), QStringLiteral("西暦")};

const QStringList ThirdSectorProducts = products::thirdSectorProducts();
const QStringList LifeProducts = products::lifeProducts();

// ---- the layout of the screen, in twips ----

// Rows of the product grid.
constexpr int GridTop = 3630;
constexpr int RowPitch = 345;
constexpr int RowHeight = 330;
int rowTop(int row) { return GridTop + row * RowPitch; }

// Columns of the grid: the kata, term and premium columns stand under their title buttons.
constexpr int ColNo = 150, ColNoW = 450;
constexpr int ColSyu = 630, ColSyuW = 5190;
constexpr int ColKei = 5856, ColKeiW = 1740;
constexpr int ColHoki = 7620, ColHokiW = 1005;
constexpr int ColHara = 8664, ColHaraW = 1005;
constexpr int ColSum = 9705, ColSumW = 1335;
constexpr int ColPrem = 11076, ColPremW = 1560;
constexpr int ColYen = 12660, ColYenW = 270;
constexpr int TitleTop = 3252;

// Lines of the customer block.
constexpr int Line1 = 1000, Line2 = 1420, Line3 = 1840, Line4 = 2260, Line5 = 2680;
constexpr int FieldHeight = 330;

template <class W>
W *place(W *w, const char *name, const QRect &rect)
{
    w->setObjectName(QString::fromLatin1(name));
    w->setGeometry(rect);
    return w;
}

QLabel *caption(QWidget *parent, const char *name, const QString &text, const QRect &rect,
                Qt::Alignment align = Qt::AlignLeft | Qt::AlignVCenter)
{
    auto *l = place(new QLabel(text, parent), name, rect);
    l->setAlignment(align);
    return l;
}

TextBox *textBox(QWidget *parent, const char *name, const QRect &rect, int maxLength = 0,
                 Qt::Alignment align = Qt::AlignLeft | Qt::AlignVCenter)
{
    auto *t = place(new TextBox(parent), name, rect);
    if (maxLength > 0)
        t->setMaxLength(maxLength);
    t->setAlignment(align);
    return t;
}

ComboBox *list(QWidget *parent, const char *name, const QRect &rect) { return place(new ComboBox(parent), name, rect); }

QPushButton *button(QWidget *parent, const char *name, const QString &text, const QRect &rect)
{
    return place(new QPushButton(text, parent), name, rect);
}

// A label framed like a value field: the premium and total labels.
QLabel *valueLabel(QWidget *parent, const char *name, const QRect &rect)
{
    auto *l = caption(parent, name, QStringLiteral("0"), rect, Qt::AlignRight | Qt::AlignVCenter);
    l->setFrameShape(QFrame::Panel);
    l->setFrameShadow(QFrame::Sunken);
    setBackColor(l, vbColor(u"&H00FFFFFF&"));
    l->setAutoFillBackground(true);
    l->setContentsMargins(0, 0, 4, 0);
    return l;
}

} // namespace

frmHosyou::frmHosyou(QWidget *owner)
    : Form(owner)
{
}

frmHosyou::~frmHosyou() = default;

// ==== building the screen ====

void frmHosyou::createControls()
{
    setObjectName(QStringLiteral("frmHosyou"));
    setFixedDialogBorder(QSize(twipsToPixels(13710), twipsToPixels(9405)));
    setFont(legacyFont(UiFont, 9.75));
    setBackColor(this, vbColor(FormColour));
    setKeyPreview(true);

    // The background picture behind the input area: a plain lighter panel.
    Image1 = place(new QLabel(this), "Image1", twipsRect(60, 930, 13590, 8415));
    Image1->setFrameShape(QFrame::StyledPanel);
    Image1->setFrameShadow(QFrame::Sunken);

    createHeader();
    createSetPlanFrame();
    createCustomerBlock();
    createColumnTitles();
    createProductRows();
    createPaymentBlock();
    applyTabIndexes();
    connectEvents();
    connectCustomerFields();
    connectDoors();
}

void frmHosyou::createHeader()
{
    struct HeaderButton
    {
        QPushButton *frmHosyou::*member;
        const char *name;
        const char16_t *text;
    };
    // clang-format off
    static const HeaderButton buttons[] = {
        {&frmHosyou::btnListMake, "btnListMake", u"設計書印刷"},
        {&frmHosyou::btnDataSave, "btnDataSave", u"データ保存"},
        {&frmHosyou::btnDataLoad, "btnDataLoad", u"データ読込"},
        {&frmHosyou::btnSuiijyohoYear, "btnSuiijyohoYear", u"推移情報(年)"},
        {&frmHosyou::btnSuiijyohoMonth, "btnSuiijyohoMonth", u"推移情報(月)"},
        {&frmHosyou::btnAppMake, "btnAppMake", u"申込書作成"},
        {&frmHosyou::btnEnd, "btnEnd", u"メニューに戻る"},
    };
    // clang-format on
    int left = 90;
    for (const HeaderButton &b : buttons) {
        this->*b.member = button(this, b.name, QString::fromUtf16(b.text), twipsRect(left, 90, 1800, 450));
        left += 1800 + 45;
    }

    lbTitle = caption(this, "lbTitle", QString(), twipsRect(150, 600, 4200, 330));
    QFont title = legacyFont(QStringLiteral("HG創英角ｺﾞｼｯｸUB"), 11.25);
    title.setUnderline(true);
    lbTitle->setFont(title);
    lbVersion = caption(this, "lbVersion", QString(), twipsRect(4400, 630, 1400, 300));
}

void frmHosyou::createSetPlanFrame()
{
    fraTotalDgn = place(new QGroupBox(QStringLiteral("重症化予防支援保険/患者申出療養給付保険のセットプラン"), this),
                        "fraTotalDgn", twipsRect(7080, 570, 6510, 1000));
    QPushButton **selectors[] = {&btnTotalDgn1, &btnTotalDgn2, &btnTotalDgn3};
    TextBox **numbers[] = {&txtTotalDgn1, &txtTotalDgn2, &txtTotalDgn3};
    for (int i = 0; i < 3; ++i) {
        const QByteArray btn = "btnTotalDgn" + QByteArray::number(i + 1);
        const QByteArray txt = "txtTotalDgn" + QByteArray::number(i + 1);
        *selectors[i] = button(fraTotalDgn, btn.constData(), QString(), twipsRect(150 + i * 660, 330, 600, 540));
        // The number sits on its selector like a caption.
        TextBox *number = textBox(*selectors[i], txt.constData(), twipsRect(90, 105, 420, 330), 0, Qt::AlignCenter);
        number->setText(QString::number(i + 1));
        number->setReadOnly(true);
        number->setFrame(false);
        number->setFocusPolicy(Qt::NoFocus);
        *numbers[i] = number;
    }
    lblSetPlan = caption(fraTotalDgn, "lblSetPlan", QStringLiteral("合計保険料"), twipsRect(2250, 360, 1000, 300));
    txtSetPlanPTotal =
        textBox(fraTotalDgn, "txtSetPlanPTotal", twipsRect(3270, 330, 1700, 330), 0, Qt::AlignRight | Qt::AlignVCenter);
    txtSetPlanPTotal->setEnabled(false);
    lbltxtHelpSetPran = place(new Label(QStringLiteral("→セットプランの設計方法"), fraTotalDgn), "lbltxtHelpSetPran",
                              twipsRect(3270, 690, 3100, 270));
    QFont link = lbltxtHelpSetPran->font();
    link.setUnderline(true);
    lbltxtHelpSetPran->setFont(link);
    setForeColor(lbltxtHelpSetPran, vbColor(u"&H00FF0000&"));
}

void frmHosyou::createCustomerBlock()
{
    const int labelW = 1600;
    caption(this, "lbZokugara", QStringLiteral("被保険者との続柄"), twipsRect(150, Line1, labelW, FieldHeight));
    cbZokugara = list(this, "cbZokugara", twipsRect(1800, Line1, 2600, FieldHeight));

    caption(this, "lbOkyakuName", QStringLiteral("契約者名"), twipsRect(150, Line2, labelW, FieldHeight));
    txtOkyakuName = textBox(this, "txtOkyakuName", twipsRect(1800, Line2, 2600, FieldHeight), 24);
    txtOkyakuName->setImeMode(ImeMode::Hiragana);
    caption(this, "lbOkyakuNameKana", QStringLiteral("契約者名カナ"), twipsRect(4500, Line2, 1450, FieldHeight));
    txtOkyakuNameKana = textBox(this, "txtOkyakuNameKana", twipsRect(5950, Line2, 2750, FieldHeight), 35);
    txtOkyakuNameKana->setImeMode(ImeMode::KatakanaHalf);
    caption(this, "lbCalDate", QStringLiteral("計算基準日"), twipsRect(8850, Line2, 1100, FieldHeight));
    txtCalDate = textBox(this, "txtCalDate", twipsRect(9950, Line2, 2100, FieldHeight));

    caption(this, "lbName", QStringLiteral("被保険者名"), twipsRect(150, Line3, labelW, FieldHeight));
    txtName = textBox(this, "txtName", twipsRect(1800, Line3, 2600, FieldHeight), 20);
    txtName->setImeMode(ImeMode::Hiragana);
    caption(this, "lbNameKana", QStringLiteral("被保険者名カナ"), twipsRect(4500, Line3, 1450, FieldHeight));
    txtNameKana = textBox(this, "txtNameKana", twipsRect(5950, Line3, 2750, FieldHeight), 20);
    txtNameKana->setImeMode(ImeMode::KatakanaHalf);
    caption(this, "lbZeiRitu", QStringLiteral("実効税率"), twipsRect(8850, Line3, 1100, FieldHeight));
    txtZeiRitu = textBox(this, "txtZeiRitu", twipsRect(9950, Line3, 900, FieldHeight), 6, Qt::AlignCenter);
    lbPer = caption(this, "lbPer", QStringLiteral("%"), twipsRect(10900, Line3, 300, FieldHeight));
    lbPer->setVisible(false);
    // Grey covers of the insured's names and the tax rate while those are hidden.
    const QRect covered[] = {txtName->geometry(), txtNameKana->geometry(), txtZeiRitu->geometry()};
    for (int i = 0; i < 3; ++i) {
        auto *cover = new QLabel(this);
        cover->setGeometry(covered[i]);
        setBackColor(cover, vbColor(u"&H00C0C0C0&"));
        cover->setAutoFillBackground(true);
        lbBackImg.add(i, cover);
    }

    caption(this, "lbSex", QStringLiteral("被保険者性別"), twipsRect(150, Line4, labelW, FieldHeight));
    optMale =
        place(new OptionButton(QStringLiteral("男性"), this), "optMale", twipsRect(1800, Line4, 900, FieldHeight));
    optFemale =
        place(new OptionButton(QStringLiteral("女性"), this), "optFemale", twipsRect(2800, Line4, 900, FieldHeight));
    optMale->setChecked(true);

    caption(this, "lbBirth", QStringLiteral("被保険者生年月日"), twipsRect(150, Line5, labelW, FieldHeight));
    cbYear = list(this, "cbYear", twipsRect(1800, Line5, 1000, FieldHeight));
    txtYear = textBox(this, "txtYear", twipsRect(2870, Line5, 600, FieldHeight), 4, Qt::AlignRight | Qt::AlignVCenter);
    lbYear = caption(this, "lbYear", QStringLiteral("年"), twipsRect(3490, Line5, 240, FieldHeight));
    txtMonth =
        textBox(this, "txtMonth", twipsRect(3750, Line5, 450, FieldHeight), 2, Qt::AlignRight | Qt::AlignVCenter);
    lbMonth = caption(this, "lbMonth", QStringLiteral("月"), twipsRect(4220, Line5, 240, FieldHeight));
    txtDay = textBox(this, "txtDay", twipsRect(4480, Line5, 450, FieldHeight), 2, Qt::AlignRight | Qt::AlignVCenter);
    lbDay = caption(this, "lbDay", QStringLiteral("日"), twipsRect(4950, Line5, 240, FieldHeight));
    for (TextBox *t : {txtYear, txtMonth, txtDay})
        t->setImeMode(ImeMode::Off);
    txtYears =
        textBox(this, "txtYears", twipsRect(5450, Line5, 600, FieldHeight), 3, Qt::AlignRight | Qt::AlignVCenter);
    caption(this, "lbYears", QStringLiteral("歳"), twipsRect(6080, Line5, 300, FieldHeight));
}

void frmHosyou::createColumnTitles()
{
    lbColHokenSyu = caption(this, "lbColHokenSyu", QStringLiteral("保険種類"),
                            twipsRect(ColSyu, TitleTop, ColSyuW, 330), Qt::AlignCenter);
    lbColHokenSum = caption(this, "lbColHokenSum", QStringLiteral("保険金額"),
                            twipsRect(ColSum, TitleTop, ColSumW, 330), Qt::AlignCenter);
    // The plain labels that show when the product group hides the title buttons.
    lbColHokenTerm =
        caption(this, "lbColHokenTerm", QStringLiteral("保険期間"), twipsRect(7620, 3252, 1005, 330), Qt::AlignCenter);
    lbColHaraiTerm =
        caption(this, "lbColHaraiTerm", QStringLiteral("払込期間"), twipsRect(8664, 3252, 1005, 330), Qt::AlignCenter);
    lbColHokenryou =
        caption(this, "lbColHokenryou", QStringLiteral("保険料"), twipsRect(11076, 3252, 1848, 330), Qt::AlignCenter);

    struct Title
    {
        QPushButton *frmHosyou::*button;
        TextBox *frmHosyou::*text;
        const char *buttonName;
        const char *textName;
        const char16_t *caption;
        QRect rect;
    };
    // clang-format off
    const Title titles[] = {
        {&frmHosyou::btnKata, &frmHosyou::txtTitleKata, "btnKata", "txtTitleKata", u"型",
         twipsRect(5856, 3255, 1740, 330)},
        {&frmHosyou::btnHokenTerm, &frmHosyou::txtTitleHokenTerm, "btnHokenTerm", "txtTitleHokenTerm", u"保険期間",
         twipsRect(7620, 3252, 1005, 330)},
        {&frmHosyou::btnHaraiTerm, &frmHosyou::txtTitleHaraiTerm, "btnHaraiTerm", "txtTitleHaraiTerm", u"払込期間",
         twipsRect(8664, 3252, 1005, 330)},
        {&frmHosyou::btnHokenryou, &frmHosyou::txtTitleHokenryou, "btnHokenryou", "txtTitleHokenryou", u"保険料",
         twipsRect(11076, 3252, 1848, 330)},
    };
    // clang-format on
    const VbColor navy = vbColor(u"&H00800000&");
    const VbColor white = vbColor(u"&H00FFFFFF&");
    for (const Title &t : titles) {
        QPushButton *b = button(this, t.buttonName, QString(), t.rect);
        b->setFlat(true);
        b->setAutoFillBackground(true);
        setBackColor(b, navy);
        // The title text box covers the button, leaving its edge visible.
        TextBox *box = textBox(b, t.textName, QRect(2, 2, t.rect.width() - 4, t.rect.height() - 4), 0, Qt::AlignCenter);
        box->setText(QString::fromUtf16(t.caption));
        box->setReadOnly(true);
        box->setFrame(false);
        box->setFocusPolicy(Qt::NoFocus);
        box->setCursor(Qt::ArrowCursor);
        setBackColor(box, navy);
        setForeColor(box, white);
        this->*t.button = b;
        this->*t.text = box;
    }
}

void frmHosyou::createProductRows()
{
    for (int i = 0; i < RowCount; ++i) {
        const int top = rowTop(i);
        auto *no = caption(this, "lbHokenNo", i == 0 ? QStringLiteral("主") : QStringLiteral("特%1").arg(i),
                           twipsRect(ColNo, top, ColNoW, RowHeight), Qt::AlignCenter);
        lbHokenNo.add(i, no);
        cbHokenSyu.add(i, list(this, "cbHokenSyu", twipsRect(ColSyu, top, ColSyuW, RowHeight)));
        cbKei.add(i, list(this, "cbKei", twipsRect(ColKei, top, ColKeiW, RowHeight)));
        cbHokenTerm.add(i, list(this, "cbHokenTerm", twipsRect(ColHoki, top, ColHokiW, RowHeight)));
        cbHaraiTerm.add(i, list(this, "cbHaraiTerm", twipsRect(ColHara, top, ColHaraW, RowHeight)));
        txtHokenSum.add(i, textBox(this, "txtHokenSum", twipsRect(ColSum, top, ColSumW, RowHeight), 0,
                                   Qt::AlignRight | Qt::AlignVCenter));
        lbKingaku.add(i, valueLabel(this, "lbKingaku", twipsRect(ColPrem, top, ColPremW, RowHeight)));
        lbEn.add(i, caption(this, "lbEn", QStringLiteral("円"), twipsRect(ColYen, top, ColYenW, RowHeight)));
        // Rows open one by one through the cascade.
        for (QWidget *w :
             std::initializer_list<QWidget *>{cbHokenSyu(i), cbKei(i), cbHokenTerm(i), cbHaraiTerm(i), txtHokenSum(i)})
            w->setEnabled(false);
    }
}

void frmHosyou::createPaymentBlock()
{
    const int y1 = 7560, y2 = 7980, y3 = 8400;
    lbYearTokuyaku =
        caption(this, "lbYearTokuyaku", QStringLiteral("年金払特約(06)"), twipsRect(150, y1, 1500, FieldHeight));
    cbYearTokuyaku = list(this, "cbYearTokuyaku", twipsRect(1800, y1, 1600, FieldHeight));
    lbYearTokuyaku->setVisible(false);
    cbYearTokuyaku->setVisible(false);
    // The preferred-risk class has one value and is never shown.
    cbUryan = list(this, "cbUryan", twipsRect(3550, y1, 1000, FieldHeight));
    cbUryan->setVisible(false);

    caption(this, "lbHaraikomihouhou", QStringLiteral("払込方法・経路"), twipsRect(150, y2, 1500, FieldHeight));
    cbHaraikomihouhou = list(this, "cbHaraikomihouhou", twipsRect(1800, y2, 2600, FieldHeight));
    caption(this, "lbBeforeCnt", QStringLiteral("前納回数"), twipsRect(4600, y2, 900, FieldHeight));
    txtBeforeCnt =
        textBox(this, "txtBeforeCnt", twipsRect(5500, y2, 600, FieldHeight), 3, Qt::AlignRight | Qt::AlignVCenter);
    txtBeforeCnt->setImeMode(ImeMode::Off);
    txtBeforeCnt->setText(QStringLiteral("0"));
    lbBeforeKai = caption(this, "lbBeforeKai", QStringLiteral("回"), twipsRect(6120, y2, 300, FieldHeight));
    lbBeforeKai->setAutoFillBackground(true);
    // Covers the advance-payment box while it is locked.
    auto *cover = new QLabel(this);
    cover->setGeometry(twipsRect(5500, y2, 920, FieldHeight));
    setBackColor(cover, vbColor(FormColour));
    cover->setAutoFillBackground(true);
    lbBackImg.add(3, cover);

    chkCredit = place(new CheckBox(QStringLiteral("初回クレジットカード払い"), this), "chkCredit",
                      twipsRect(1800, y3, 3200, FieldHeight));

    const int labelX = 8700, valueX = 10000, valueW = 1700, yenX = 11750;
    const struct
    {
        QLabel *frmHosyou::*member;
        const char *name;
        const char16_t *caption;
        int top;
        // clang-format off
    } totals[] = {
        {&frmHosyou::lbSyokaiSum, "lbSyokaiSum", u"初回保険料", y1},
        {&frmHosyou::lbMaeSum, "lbMaeSum", u"前納保険料", y1 + 380},
        {&frmHosyou::lbHokenSum, "lbHokenSum", u"保険料合計", y1 + 760},
    };
    // clang-format on
    for (const auto &t : totals) {
        caption(this, nullptr, QString::fromUtf16(t.caption), twipsRect(labelX, t.top, 1250, FieldHeight))
            ->setObjectName(QStringLiteral("lbCaption_") + QString::fromLatin1(t.name));
        this->*t.member = valueLabel(this, t.name, twipsRect(valueX, t.top, valueW, FieldHeight));
        caption(this, nullptr, QStringLiteral("円"), twipsRect(yenX, t.top, 270, FieldHeight))
            ->setObjectName(QStringLiteral("lbYen_") + QString::fromLatin1(t.name));
    }
    lbHokenSum->setFont(legacyFont(UiFont, 11.25, true));

    btnInsurCal = button(this, "btnInsurCal", QStringLiteral("保険料計算 (F8)"), twipsRect(11220, 8760, 2280, 480));
}

void frmHosyou::applyTabIndexes()
{
    // clang-format off
    std::vector<TabStop> stops = {
        {QStringLiteral("cbZokugara"), 0},        {QStringLiteral("txtOkyakuName"), 1},
        {QStringLiteral("txtOkyakuNameKana"), 2}, {QStringLiteral("txtCalDate"), 3},
        {QStringLiteral("txtName"), 4},           {QStringLiteral("txtNameKana"), 5},
        {QStringLiteral("txtZeiRitu"), 6},        {QStringLiteral("optMale"), 7},
        {QStringLiteral("optFemale"), 8},         {QStringLiteral("cbYear"), 9},
        {QStringLiteral("txtYear"), 10},          {QStringLiteral("txtMonth"), 11},
        {QStringLiteral("txtDay"), 12},           {QStringLiteral("txtYears"), 13},
    };
    // clang-format on
    // Each row: product, kata, insurance term, payment term, amount.
    const char *columns[] = {"cbHokenSyu", "cbKei", "cbHokenTerm", "cbHaraiTerm", "txtHokenSum"};
    for (int i = 0; i < RowCount; ++i)
        for (int c = 0; c < 5; ++c)
            stops.push_back({QStringLiteral("%1(%2)").arg(QLatin1String(columns[c])).arg(i), 14 + i * 5 + c});
    // clang-format off
    const std::vector<TabStop> rest = {
        {QStringLiteral("cbUryan"), 69},           {QStringLiteral("cbYearTokuyaku"), 70},
        {QStringLiteral("cbHaraikomihouhou"), 71}, {QStringLiteral("txtBeforeCnt"), 72},
        {QStringLiteral("chkCredit"), 73},         {QStringLiteral("btnInsurCal"), 74},
        {QStringLiteral("btnKata"), 75},           {QStringLiteral("btnHokenTerm"), 76},
        {QStringLiteral("btnHaraiTerm"), 77},      {QStringLiteral("btnHokenryou"), 78},
        {QStringLiteral("btnListMake"), 84},       {QStringLiteral("btnDataSave"), 85},
        {QStringLiteral("btnDataLoad"), 86},       {QStringLiteral("btnSuiijyohoYear"), 87},
        {QStringLiteral("btnSuiijyohoMonth"), 88}, {QStringLiteral("btnAppMake"), 89},
        {QStringLiteral("btnEnd"), 90},            {QStringLiteral("btnTotalDgn1"), 162},
        {QStringLiteral("btnTotalDgn2"), 163},     {QStringLiteral("btnTotalDgn3"), 164},
    };
    // clang-format on
    stops.insert(stops.end(), rest.begin(), rest.end());
    applyTabOrder(this, stops);
}

void frmHosyou::connectEvents()
{
    connectRowEvents();
    setHandCursor({QStringLiteral("btnListMake"), QStringLiteral("btnDataSave"), QStringLiteral("btnDataLoad"),
                   QStringLiteral("btnSuiijyohoYear"), QStringLiteral("btnSuiijyohoMonth"),
                   QStringLiteral("btnAppMake"), QStringLiteral("btnEnd"), QStringLiteral("btnInsurCal"),
                   QStringLiteral("btnTotalDgn1"), QStringLiteral("btnTotalDgn2"), QStringLiteral("btnTotalDgn3"),
                   QStringLiteral("txtTotalDgn1"), QStringLiteral("txtTotalDgn2"), QStringLiteral("txtTotalDgn3"),
                   QStringLiteral("lbltxtHelpSetPran")});
}

// ==== Load event and the start-up ====

void frmHosyou::Form_Load()
{
    F_InitHosyou();
    m_DesignName = QStringLiteral("無題");
    HosyouGlobals &g = hosyouGlobals();
    g.g_DesignChanged = false;
    g.g_SekkeiHenkoFlag = false;
    F_SetHosyouCaption(m_DesignName);
    m_StorageKeyword.clear();
}

void frmHosyou::F_InitHosyou()
{
    // A failing step ends the start-up there, silently; the screen opens with what was done.
    try {
        lbTitle->setText(QStringLiteral("< ") + ScreenName + QStringLiteral(" >"));
        lbVersion->setText(Version);
        hosyouGlobals().g_SetPlanNo = 0;
        F_GetIniChanel();
        F_SetShohinList();
        F_InitHosyouLists();
        F_ClearFlags();
        F_SetMaenouCnt();
        F_SetHokenryoDisp(0);
    } catch (const std::exception &error) {
        failedOperation("frmHosyou::F_InitHosyou", error);
    }
}

void frmHosyou::F_GetIniChanel()
{
    QString path;
    if (!CLS_SYSTEM().ZOVFunc_GetFilePath(QStringLiteral("IniFile"), path))
        return;
    // Only a regular file, never waited on (a FIFO in its place reads as none).
    std::optional<QByteArray> read;
    try {
        read = platform::fs::readRegularFile(path);
    } catch (const platform::fs::FsError &error) {
        qWarning("LASTAGBR: %s", error.what());
    }
    if (!read)
        return;
    const QByteArray &bytes = *read;
    // Written in UTF-8 by this system; a file from an old installation is CP932.
    QStringDecoder utf8(QStringDecoder::Utf8);
    QString text = utf8(bytes);
    if (utf8.hasError()) {
        const std::optional<QString> legacyText = legacy::decode(bytes);
        if (!legacyText)
            return;
        text = *legacyText;
    }
    HosyouGlobals &g = hosyouGlobals();
    for (QString line : text.split(u'\n')) {
        if (line.endsWith(u'\r'))
            line.chop(1);
        // Key in the first nine characters (padded), the value from the eleventh on.
        if (platform::text::Trim(line.left(9)) == QLatin1String("CHANEL"))
            g.g_Chanel = platform::text::Trim(line.mid(10));
        else if (platform::text::Trim(line.left(7)) == QLatin1String("SOSASHA"))
            g.g_Sosasha = platform::text::Trim(line.mid(10));
    }
}

void frmHosyou::F_SetShohinList()
{
    const HosyouGlobals &g = hosyouGlobals();
    const qint16 setPlan = g.g_SetPlanNo == 0 ? qint16(1) : g.g_SetPlanNo;
    const QString today = seams().clock().today().toString(QStringLiteral("yyyyMMdd"));
    ComboBox *box = cbHokenSyu(0);
    const CLS_GAMEN_SINGLE single;
    auto addGroup = [&](const QString &group) {
        QString names;
        if (!single.ZOVFunc_ShuTokList(g.g_Chanel, today, group, QStringLiteral("1"), QString(), names, setPlan))
            return;
        box->setEnabled(true);
        for (const QString &name : names.split(u','))
            if (!name.isEmpty())
                box->addItem(name);
    };
    // Third-sector products first, then the life products.
    addGroup(QStringLiteral("3"));
    // Set plan 2 of a design whose set plan 1 holds the prevention product
    // does not offer the first product again.
    if (g.g_SetPlan[0].hokenKind[0] == HayameName && g.g_SetPlanNo == 2 && box->listCount() > 0)
        box->removeItem(0);
    addGroup(QStringLiteral("1"));
}

void frmHosyou::F_InitHosyouLists()
{
    cbHaraikomihouhou->clear();
    cbHaraikomihouhou->addItems(PaymentMethods);
    cbHaraikomihouhou->setText(PaymentMethods.first());
    cbYearTokuyaku->clear();
    cbYearTokuyaku->addItems(AnnuityRiders);
    cbYearTokuyaku->setText(AnnuityRiders.first());
    F_SetZokugaraList();
    cbYear->clear();
    cbYear->addItems(BirthEras);
    cbYear->setText(QStringLiteral("昭和"));
    txtBeforeCnt->setText(QStringLiteral("0"));
    cbUryan->clear();
    cbUryan->addItem(QStringLiteral("標準"));
    cbUryan->setText(QStringLiteral("標準"));
    // The calculation date defaults to the first day of next month.
    const QDate today = seams().clock().today();
    const QDate next = QDate(today.year(), today.month(), 1).addMonths(1);
    txtCalDate->setText(platform::text::Format(next, QStringLiteral("gggee年m月d日")));
    txtZeiRitu->setText(platform::text::Format(33.8, QStringLiteral("0.00")));
    F_CtrlZokugara();
    hosyouGlobals().g_SetPlanCalculated.fill(false);
}

void frmHosyou::F_SetZokugaraList()
{
    cbZokugara->clear();
    cbZokugara->addItems(Relationships);
    cbZokugara->setText(Honnin);
}

void frmHosyou::F_ClearFlags() { hosyouGlobals().g_TaniFlag.fill(false); }

void frmHosyou::F_SetMaenouCnt()
{
    const bool annual = AnnualMethods.contains(cbHaraikomihouhou->text());
    txtBeforeCnt->setEnabled(annual);
    lbBeforeKai->setEnabled(annual);
    const VbColor colour = annual ? vbColor(u"&H00FFFFFF&") : vbColor(FormColour);
    setBackColor(txtBeforeCnt, colour);
    setBackColor(lbBeforeKai, colour);
    lbBackImg(3)->setVisible(!annual);
    if (!annual)
        txtBeforeCnt->setText(QStringLiteral("0"));
    F_ClearKingaku();
}

void frmHosyou::F_CtrlZokugara()
{
    const QString relation = cbZokugara->text();
    if (relation == Honnin) {
        txtName->setVisible(false);
        txtNameKana->setVisible(false);
        txtName->clear();
        txtNameKana->clear();
        lbBackImg(0)->setVisible(true);
        lbBackImg(1)->setVisible(true);
    } else {
        lbBackImg(0)->setVisible(false);
        lbBackImg(1)->setVisible(false);
        txtName->setVisible(true);
        txtNameKana->setVisible(true);
    }
    if (relation == Houjin || relation == Koyounushi) {
        txtZeiRitu->setVisible(true);
        txtZeiRitu->setEnabled(true);
        txtZeiRitu->setText(platform::text::Format(33.8, QStringLiteral("0.00")));
        lbPer->setVisible(true);
        lbBackImg(2)->setVisible(false);
    } else {
        txtZeiRitu->clear();
        txtZeiRitu->setVisible(false);
        lbPer->setVisible(false);
        lbBackImg(2)->setVisible(true);
    }
    F_CtrlNenkinTokuyaku();
}

void frmHosyou::F_CtrlNenkinTokuyaku()
{
    if (cbHokenSyu(0)->text() == ForteName) {
        lbYearTokuyaku->setVisible(true);
        cbYearTokuyaku->setVisible(true);
        cbYearTokuyaku->setText(AnnuityRiders.first());
        cbYearTokuyaku->setEnabled(cbZokugara->text() == Houjin);
    } else {
        lbYearTokuyaku->setVisible(false);
        cbYearTokuyaku->setVisible(false);
    }
}

void frmHosyou::F_ClearKingaku()
{
    if (!isLoaded())
        return;
    for (int i = 0; i < RowCount; ++i)
        lbKingaku(i)->setText(QStringLiteral("0"));
    lbSyokaiSum->setText(QStringLiteral("0"));
    lbMaeSum->setText(QStringLiteral("0"));
    lbHokenSum->setText(QStringLiteral("0"));
    HosyouGlobals &g = hosyouGlobals();
    if (g.g_SetPlanNo >= 0 && g.g_SetPlanNo < qint16(g.g_SetPlanCalculated.size()))
        g.g_SetPlanCalculated[std::size_t(g.g_SetPlanNo)] = false;
    if (g.g_SetPlanNo == 0 || g.g_SetPlanNo == 1) {
        F_SetHokenryoDisp(0);
        // The one place that opens the application-form door again.
        btnAppMake->setEnabled(cbHokenSyu(0)->text() != HayameName);
        txtSetPlanPTotal->clear();
    } else {
        F_SetHokenryoDisp(g.g_SetPlanNo);
    }
}

QString frmHosyou::F_GetBunya(const QString &productName)
{
    const QString name = platform::text::Trim(productName);
    if (ThirdSectorProducts.contains(name))
        return QStringLiteral("3");
    if (LifeProducts.contains(name))
        return QStringLiteral("1");
    return QStringLiteral("0");
}

QString frmHosyou::F_GetToolId()
{
    return hosyouGlobals().g_Bunya == QLatin1String("1") ? QStringLiteral("MKT1101") : QStringLiteral("MKT1102");
}

QString frmHosyou::F_GetSeibetsu() const
{
    // The captions are the sex texts; without controls the design's captions stand.
    if (!isLoaded())
        return QStringLiteral("女性");
    return optMale->value() ? optMale->text() : optFemale->text();
}

QVariant frmHosyou::formatSuchi(const QString &value, const QString &mode)
{
    auto fallback = [&]() -> QVariant {
        if (mode == QLatin1String("BLANK"))
            return QString();
        if (mode == QLatin1String("ZERO"))
            return 0;
        if (mode == QLatin1String("ONE"))
            return 1;
        if (mode == QLatin1String("TAX"))
            return 33.8;
        return QVariant();
    };
    // A number as the original's numeric test took it: blanks around, a sign,
    // digits with thousands separators, one decimal point.
    QString text = platform::text::Trim(value);
    if (text.isEmpty())
        return fallback();
    text.remove(u',');
    bool ok = false;
    const double number = text.toDouble(&ok);
    if (!ok || !std::isfinite(number) || text.contains(u'e', Qt::CaseInsensitive)
        || text.startsWith(QLatin1String("0x"), Qt::CaseInsensitive))
        return fallback();
    if (mode == QLatin1String("TAX")) {
        const QString formatted = platform::text::Format(number, QStringLiteral("0.00"));
        const double shown = formatted.toDouble();
        if (shown >= 0.01 && shown <= 100.0)
            return formatted;
        return fallback();
    }
    const bool whole = mode.isEmpty() || mode == QLatin1String("BLANK") || mode == QLatin1String("ZERO")
                       || mode == QLatin1String("ONE");
    if (!whole)
        return QVariant();
    // To a 32-bit whole number, halves to the even neighbour.
    const double rounded = std::nearbyint(number);
    if (rounded < double(std::numeric_limits<qint32>::min()) || rounded > double(std::numeric_limits<qint32>::max()))
        return fallback();
    const qint32 n = qint32(rounded);
    const qint32 least = mode == QLatin1String("ONE") ? 1 : 0;
    if (n < least)
        return fallback();
    return n;
}

QString frmHosyou::F_FormatSuchi(const QString &text, const QString &mode) const
{
    return formatSuchi(text, mode).toString();
}

void frmHosyou::F_SetYearsOld()
{
    const HosyouGlobals &g = hosyouGlobals();
    const qint16 age = CLS_GAMEN_MULTI().ZOVFunc_CalcInsage(QVariant(g.g_HihoBirthday), QVariant(txtCalDate->text()));
    txtYears->setText(QString::number(age));
    if (g.g_HihoBirthday.isEmpty() && txtYears->text() == QLatin1String("0"))
        txtYears->clear();
}

void frmHosyou::F_SetHosyouCaption(const QString &designName)
{
    setWindowTitle(ScreenName + QStringLiteral(" ") + Version + QStringLiteral(" - ") + designName);
}

bool frmHosyou::Form_KeyDown(QKeyEvent &event)
{
    // F8 runs the premium run wherever the focus is.
    if (event.key() == Qt::Key_F8) {
        if (btnInsurCal)
            btnInsurCal->click();
        return true;
    }
    return false;
}

// ==== product-line cascade ====

namespace {

const QString ContentSyu = QStringLiteral("保険種類");
const QString ContentKata = QStringLiteral("型");
const QString ContentHoki = QStringLiteral("保険期間");
const QString ContentHara = QStringLiteral("払込期間");
const QString ContentSum = QStringLiteral("保険金額");
const QString ContentCalDate = QStringLiteral("計算基準日");
const QString ContentZeiRitu = QStringLiteral("実効税率");
const QString ContentBeforeCnt = QStringLiteral("前納回数");

const QString VernaName = QStringLiteral("無解約終身医療(12) <ヴェルナ>");
const QString Ichijibarai = QStringLiteral("一時払");
// Main products that cannot be paid by a single premium.
const QStringList NoSinglePremium = {ForteName.toString(), products::WholeLife.toString()};
const QString GanIncomeName = QStringLiteral("ガン収入保障保険");
const QStringList GanIncomeKata2 = {QStringLiteral("Ⅱ型"), QStringLiteral("Ⅱ型-第1回倍額")};

// Riders whose amount is fixed or follows another row.
const QStringList Fixed20000 = {QStringLiteral("HL1"), QStringLiteral("HX1"), QStringLiteral("H50")};
const QStringList SameAsMain = {QStringLiteral("HP1"), QStringLiteral("HQ1"), QStringLiteral("HR1"),
                                QStringLiteral("HY1"), QStringLiteral("H13"), QStringLiteral("H32")};
const QStringList TechnicalFee = {QStringLiteral("H62"), QStringLiteral("H72"), QStringLiteral("H82"),
                                  QStringLiteral("IC1")};

bool isEnterKey(const QKeyEvent &e) { return e.key() == Qt::Key_Return || e.key() == Qt::Key_Enter; }

// The original's numeric test for the values of WLM12.ini: blanks, a sign,
// digits with thousands separators and decimals.
std::optional<double> numberOf(const QString &text)
{
    try {
        return platform::text::Money::fromString(text).toDouble();
    } catch (const std::exception &error) {
        failedOperation("numberOf", error);
        return std::nullopt;
    }
}

// A click on a control that has no Click of its own (a text box).
class ClickFilter : public QObject
{
public:
    ClickFilter(QWidget *control, std::function<void()> handler)
        : QObject(control)
        , m_handler(std::move(handler))
    {
        control->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::MouseButtonRelease) {
            const auto *mouse = static_cast<QMouseEvent *>(event);
            auto *w = static_cast<QWidget *>(watched);
            if (mouse->button() == Qt::LeftButton && w->rect().contains(mouse->position().toPoint()))
                m_handler();
        }
        return false;
    }

private:
    std::function<void()> m_handler;
};

} // namespace

QString frmHosyou::productCode(int row, bool *ok) const
{
    QString code;
    const HosyouGlobals &g = hosyouGlobals();
    *ok = CLS_GAMEN_SINGLE().ZOVFunc_GetShohinCode(g.g_Chanel, g.g_Bunya, cbHokenSyu(row)->text(), code);
    return code;
}

QString frmHosyou::kataCode(const QString &code, int row) const
{
    return CLS_COMMON().ZOVFunc_ChgNull(CLS_GAMEN_MULTI().ZOVFunc_GetKataCode(code, cbKei(row)->text()),
                                        QStringLiteral("ZERO"));
}

void frmHosyou::F_ClearHokenRow(int index)
{
    for (int i = index + 1; i < RowCount; ++i) {
        cbHokenSyu(i)->clear();
        cbHokenSyu(i)->setEnabled(false);
    }
    for (int i = qMax(index, 0); i < RowCount; ++i)
        clearRowFields(i);
}

void frmHosyou::clearRowFields(int row)
{
    for (ComboBox *box : {cbKei(row), cbHokenTerm(row), cbHaraiTerm(row)}) {
        box->clear();
        box->setEnabled(false);
    }
    txtHokenSum(row)->setText(QString());
    txtHokenSum(row)->setEnabled(false);
}

void frmHosyou::F_ContentChange(const QString &strContent, int row)
{
    HosyouGlobals &g = hosyouGlobals();
    g.markDesignChanged();

    if (strContent == ContentSyu) {
        if (cbHokenSyu(row)->text().isEmpty()) {
            F_ClearHokenRow(row);
        } else {
            if (row == 0) {
                F_ClearHokenRow(0);
                F_GamenSetting();
            } else {
                txtHokenSum(row)->setText(QString());
            }
            F_SetKataTani(row);
            F_SetHokenkikan(row);
            F_SetHaraikomikikan(row);
            F_CtrlSum();
            if (row == 0 && cbHokenSyu(0)->text() == VernaName)
                F_WLM12ReadIni();
            adjustSinglePremium();
            txtBeforeCnt->setText(QStringLiteral("0"));
        }
    } else if (strContent == ContentKata) {
        F_SetHokenkikan(row);
        F_SetHaraikomikikan(row);
    } else if (strContent == ContentHoki) {
        F_SetHaraikomikikan(row);
    } else if (strContent == ContentHara) {
        if (row == 0 && !cbHokenSyu(1)->text().isEmpty())
            resetHaraiTerm();
    } else if (strContent == ContentSum) {
        QString amount = txtHokenSum(row)->text();
        amount.remove(u'万');
        txtHokenSum(row)->setText(formatSuchi(amount, QStringLiteral("BLANK")).toString());
        F_CtrlSum();
    } else if (strContent == ContentCalDate) {
        txtCalDate->setText(F_GetWarekiDate(txtCalDate->text(), QStringLiteral("NEXT1ST")));
        F_YearCheck();
    } else if (strContent == ContentZeiRitu) {
        txtZeiRitu->setText(formatSuchi(txtZeiRitu->text(), QStringLiteral("TAX")).toString());
    }

    // Whatever changed, premiums on screen no longer belong to the design.
    if (isCalculated(g.g_SetPlanNo))
        F_ClearKingaku();
}

void frmHosyou::adjustSinglePremium()
{
    const QString main = cbHokenSyu(0)->text();
    if (!NoSinglePremium.contains(main)) {
        if (cbHaraikomihouhou->listCount() == 15)
            cbHaraikomihouhou->addItem(Ichijibarai);
    } else if (cbHaraikomihouhou->listCount() == 16 && cbHaraikomihouhou->list(15) == Ichijibarai) {
        const bool chosen = cbHaraikomihouhou->listIndex() == 15;
        cbHaraikomihouhou->removeItem(15);
        // The premium run needs a payment method of the list: a withdrawn
        // single premium gives way to the default method.
        if (chosen)
            cbHaraikomihouhou->setText(PaymentMethods.first());
    }
}

void frmHosyou::F_SetKataTani(int lRow)
{
    try {
        const HosyouGlobals &g = hosyouGlobals();
        bool ok = false;
        const QString code = productCode(lRow, &ok);
        if (!ok)
            return;
        QStringList kata;
        qint16 count = 0;
        platform::text::Money unit;
        if (!CLS_GAMEN_SINGLE().ZOVFunc_GetKataTani(g.g_Chanel, code, kata, count, unit))
            return;
        if (unit == platform::text::Money::fromInteger(1))
            hosyouGlobals().g_TaniFlag[std::size_t(lRow)] = false;
        else if (unit == platform::text::Money::fromInteger(10000))
            hosyouGlobals().g_TaniFlag[std::size_t(lRow)] = true;

        const QString mainCode = productCode(0, &ok);
        if (!ok)
            return;
        // The 180-day kata of HT3 is not sold with the main contracts WS2 and WT2.
        if ((mainCode == QLatin1String("WS2") || mainCode == QLatin1String("WT2")) && code == QLatin1String("HT3")) {
            kata.removeAll(QStringLiteral("180日型"));
            count = qint16(kata.size());
        }
        F_CtrlKataHokiHara(cbKei(lRow), kata, count, cbKei(lRow)->text());
        if (lRow >= RowCount - 1)
            return;

        const QString today = seams().clock().today().toString(QStringLiteral("yyyyMMdd"));
        QString riders;
        if (!CLS_GAMEN_SINGLE().ZOVFunc_ShuTokList(g.g_Chanel, today, g.g_Bunya, QStringLiteral("2"), mainCode, riders,
                                                   g.g_SetPlanNo))
            return;
        for (int i = lRow + 1; i < RowCount; ++i) {
            cbHokenSyu(i)->clear();
            cbHokenSyu(i)->setEnabled(false);
            clearRowFields(i);
        }
        // Riders chosen in the rows above are not offered again.
        for (int i = 1; i < RowCount; ++i) {
            const QString chosen = cbHokenSyu(i)->text();
            if (chosen.isEmpty())
                continue;
            const qsizetype at = riders.indexOf(chosen);
            if (at >= 0)
                riders.remove(at, chosen.size());
        }
        QStringList offered;
        for (const QString &piece : riders.split(u','))
            if (!piece.isEmpty())
                offered.append(piece);
        // With every rider chosen the row offers one blank entry, which names no product.
        if (offered.isEmpty())
            offered.append(QStringLiteral(" "));
        ComboBox *next = cbHokenSyu(lRow + 1);
        next->setEnabled(true);
        next->addItems(offered);
    } catch (const std::exception &error) {
        failedOperation("frmHosyou::F_SetKataTani", error);
    }
}

void frmHosyou::F_SetHokenkikan(int lRow) { fillTermLists(lRow, false); }

void frmHosyou::F_SetHaraikomikikan(int lRow) { fillTermLists(lRow, true); }

bool frmHosyou::termList(bool payment, qint16 kind, const QString &mainCode, const QString &mainKata, int row,
                         const QString &code, const QString &kata, QStringList &list, qint16 &count) const
{
    const HosyouGlobals &g = hosyouGlobals();
    const CLS_GAMEN_SINGLE single;
    if (!payment)
        return single.ZOVFunc_GetHokenkikan(g.g_Chanel, kind, mainCode, mainKata, cbHokenTerm(0)->text(),
                                            cbHaraiTerm(0)->text(), code, kata, list, count);
    return single.ZOVFunc_GetHaraikomikikan(g.g_Chanel, kind, mainCode, mainKata, cbHokenTerm(0)->text(),
                                            cbHaraiTerm(0)->text(), code, kata, cbHokenTerm(row)->text(), list, count);
}

void frmHosyou::fillTermLists(int lRow, bool payment)
{
    try {
        bool ok = false;
        const QString mainCode = productCode(0, &ok);
        if (!ok)
            return;
        const QString mainKata = kataCode(mainCode, 0);
        const QString code = productCode(lRow, &ok);
        if (!ok)
            return;
        const QString kata = kataCode(code, lRow);
        QStringList list;
        qint16 count = 0;
        if (!termList(payment, lRow == 0 ? 1 : 2, mainCode, mainKata, lRow, code, kata, list, count))
            return;
        auto boxOf = [&](int row) { return payment ? cbHaraiTerm(row) : cbHokenTerm(row); };
        F_CtrlKataHokiHara(boxOf(lRow), list, count, boxOf(lRow)->text());
        if (lRow != 0)
            return;
        // The riders' terms follow the main contract's.
        for (int i = 1; i < RowCount; ++i) {
            if (platform::text::Trim(cbHokenSyu(i)->text()).isEmpty())
                continue;
            const QString riderCode = productCode(i, &ok);
            if (!ok)
                break;
            const QString riderKata = kataCode(riderCode, i);
            QStringList riderList;
            qint16 riderCount = 0;
            if (!termList(payment, 2, mainCode, mainKata, i, riderCode, riderKata, riderList, riderCount)) {
                riderList = QStringList{QString()};
                riderCount = 1;
            }
            F_CtrlKataHokiHara(boxOf(i), riderList, riderCount, boxOf(i)->text());
        }
    } catch (const std::exception &error) {
        failedOperation("frmHosyou::fillTermLists", error);
    }
}

void frmHosyou::resetHaraiTerm()
{
    try {
        bool ok = false;
        const QString mainCode = productCode(0, &ok);
        if (!ok)
            return;
        const QString mainKata = kataCode(mainCode, 0);
        for (int i = 1; i < RowCount; ++i) {
            if (platform::text::Trim(cbHokenSyu(i)->text()).isEmpty())
                continue;
            const QString code = productCode(i, &ok);
            if (!ok)
                break;
            const QString kata = kataCode(code, i);
            for (const bool payment : {false, true}) {
                QStringList list;
                qint16 count = 0;
                if (!termList(payment, 2, mainCode, mainKata, i, code, kata, list, count)) {
                    list = QStringList{QString()};
                    count = 1;
                }
                ComboBox *box = payment ? cbHaraiTerm(i) : cbHokenTerm(i);
                F_CtrlKataHokiHara(box, list, count, box->text());
            }
        }
    } catch (const std::exception &error) {
        failedOperation("frmHosyou::resetHaraiTerm", error);
    }
}

void frmHosyou::F_GamenSetting()
{
    HosyouGlobals &g = hosyouGlobals();
    g.g_Bunya = F_GetBunya(cbHokenSyu(0)->text());
    g.g_ToolId = F_GetToolId();
    cbHaraikomihouhou_Click();
    // Terms and premiums have title buttons only for the life products.
    const bool life = g.g_Bunya == QLatin1String("1");
    for (QWidget *w : std::initializer_list<QWidget *>{btnHokenTerm, btnHaraiTerm, btnHokenryou})
        w->setVisible(life);
    F_YearCheck();
    F_CtrlNenkinTokuyaku();
}

void frmHosyou::F_WLM12ReadIni()
{
    try {
        const QString path = session().folders.g_OtherDir + QStringLiteral("/WLM12.ini");
        if (!QFileInfo(path).isFile())
            return;
        auto read = [&](const char *key) {
            QString v = platform::ini::GetPrivateProfileString(QStringLiteral("WLM12INFO"), QString::fromLatin1(key),
                                                               QString(), path, 1024);
            const qsizetype nul = v.indexOf(QChar(0));
            if (nul >= 0)
                v.truncate(nul);
            return v;
        };
        auto inRange = [](const QString &v, double low, double high) {
            const std::optional<double> n = numberOf(v);
            return n && *n >= low && *n <= high;
        };
        // An amount in 万 of a rider: hundreds from 100 to 2000.
        auto riderAmount = [&](const QString &v) {
            return v.right(2) == QLatin1String("00") && v.size() < 6 && inRange(v, 100, 2000);
        };

        const QString type = read("TYPE");
        if (type.size() == 1 && inRange(type, 1, 4))
            if (!cbKei(0)->setListIndex(int(*numberOf(type)) - 1))
                return;
        const QString payment = read("PAYMENT");
        if (!payment.isEmpty()) {
            QString term;
            if (QStringList{QStringLiteral("60"), QStringLiteral("65"), QStringLiteral("70"), QStringLiteral("75")}
                    .contains(payment))
                term = payment + QStringLiteral("歳");
            else if (payment == QLatin1String("0"))
                term = QStringLiteral("終身");
            if (!term.isEmpty() && !cbHaraiTerm(0)->setText(term))
                return;
        }
        const QString sum = read("S_INSURANCE");
        if (sum.right(3) == QLatin1String("000") && sum.size() < 6 && inRange(sum, 5000, 30000))
            txtHokenSum(0)->setText(platform::text::Format(*numberOf(sum), QStringLiteral("#,##0")));

        const QString rider1 = read("TOKUYAKU1").toUpper();
        if (rider1.isEmpty())
            return;
        if (rider1 == QLatin1String("H72")) {
            if (!cbHokenSyu(1)->setListIndex(0))
                return;
        } else if (rider1 == QLatin1String("DH3")) {
            if (!cbHokenSyu(1)->setListIndex(1))
                return;
            const QString amount = read("T1_INSURANCE");
            if (riderAmount(amount))
                txtHokenSum(1)->setText(platform::text::Format(*numberOf(amount), QStringLiteral("#,##0万")));
        }
        const QString rider2 = read("TOKUYAKU2").toUpper();
        if (rider2.isEmpty() || rider2 == rider1)
            return;
        if (rider2 == QLatin1String("H72")) {
            cbHokenSyu(2)->setListIndex(0);
        } else if (rider2 == QLatin1String("DH3")) {
            if (!cbHokenSyu(2)->setListIndex(0))
                return;
            const QString amount = read("T2_INSURANCE");
            if (riderAmount(amount))
                txtHokenSum(2)->setText(platform::text::Format(*numberOf(amount), QStringLiteral("#,##0万")));
        }
    } catch (const std::exception &error) {
        failedOperation("frmHosyou::F_WLM12ReadIni", error);
    }
}

void frmHosyou::F_HokenTerm() {}

void frmHosyou::F_CtrlKataHokiHara(ComboBox *cbBox, const QStringList &strList, int intListCnt,
                                   const QString &strPreText)
{
    try {
        cbBox->clear();
        const int count = qMin(intListCnt, int(strList.size()));
        if (count > 1) {
            for (int i = 0; i < count; ++i)
                cbBox->addItem(strList.at(i));
            cbBox->setEnabled(true);
            // The kept value comes back, and its Click runs the next step of the cascade.
            if (strList.mid(0, count).contains(strPreText))
                cbBox->setText(strPreText);
        } else {
            const QString only = strList.value(0);
            cbBox->addItem(only);
            if (!only.isEmpty())
                cbBox->setText(only);
            cbBox->setEnabled(false);
        }
    } catch (const std::exception &error) {
        failedOperation("frmHosyou::F_CtrlKataHokiHara", error);
    }
}

void frmHosyou::F_CtrlSum()
{
    try {
        const HosyouGlobals &g = hosyouGlobals();
        for (int i = 0; i < RowCount; ++i) {
            if (platform::text::Trim(cbHokenSyu(i)->text()).isEmpty())
                continue;
            bool ok = false;
            const QString code = productCode(i, &ok);
            if (!ok)
                return;
            TextBox *sum = txtHokenSum(i);
            if (Fixed20000.contains(code)) {
                sum->setText(platform::text::Format(20000, QStringLiteral("#,##0")));
                sum->setEnabled(false);
            } else if (code == QLatin1String("HM3")) {
                sum->setText(platform::text::Format(30, g.g_TaniFlag[std::size_t(i)] ? QStringLiteral("#,##0万")
                                                                                     : QStringLiteral("#,##0")));
                sum->setEnabled(false);
            } else if (SameAsMain.contains(code)) {
                sum->setText(platform::text::Format(txtHokenSum(0)->text(), QStringLiteral("#,##0")));
                sum->setEnabled(false);
            } else if (code == QLatin1String("HB1")) {
                // Follows the amount of the HA1 row (the last one when there are several).
                std::optional<QString> ha1;
                for (int j = 0; j < RowCount; ++j) {
                    if (platform::text::Trim(cbHokenSyu(j)->text()).isEmpty())
                        continue;
                    const QString other = productCode(j, &ok);
                    if (!ok)
                        return;
                    if (other == QLatin1String("HA1"))
                        ha1 = txtHokenSum(j)->text();
                }
                if (ha1) {
                    sum->setText(platform::text::Format(*ha1, QStringLiteral("#,##0")));
                    sum->setEnabled(false);
                } else {
                    sum->setEnabled(true);
                }
            } else if (TechnicalFee.contains(code)) {
                sum->setText(QStringLiteral("技術料"));
                sum->setEnabled(false);
            } else {
                sum->setEnabled(true);
            }
        }
    } catch (const std::exception &error) {
        failedOperation("frmHosyou::F_CtrlSum", error);
    }
}

void frmHosyou::SetYuryotai() {}

// ==== row fields, column titles and their events ====

void frmHosyou::connectRowEvents()
{
    for (int i = 0; i < RowCount; ++i) {
        connect(cbHokenSyu(i), &ComboBox::Click, this, [this, i] { F_ContentChange(ContentSyu, i); });
        connect(cbKei(i), &ComboBox::Click, this, [this, i] { F_ContentChange(ContentKata, i); });
        connect(cbHokenTerm(i), &ComboBox::Click, this, [this, i] { F_ContentChange(ContentHoki, i); });
        connect(cbHaraiTerm(i), &ComboBox::Click, this, [this, i] { F_ContentChange(ContentHara, i); });
        onLostFocus(txtHokenSum(i), [this, i] { txtHokenSum_LostFocus(i); });
        onKeyUp(cbHokenSyu(i), [this, i](QKeyEvent &e) {
            cbHokenSyu_KeyUp(i, e);
            return false;
        });
        for (ComboBox *box : {cbKei(i), cbHokenTerm(i), cbHaraiTerm(i)})
            onKeyUp(box, [this, box, i](QKeyEvent &e) {
                columnKeyUp(box->objectName(), i, e);
                return false;
            });
        onKeyUp(txtHokenSum(i), [this, i](QKeyEvent &e) {
            txtHokenSum_KeyUp(i, e);
            return false;
        });
    }

    connect(cbHaraikomihouhou, &ComboBox::Click, this, &frmHosyou::cbHaraikomihouhou_Click);
    onKeyUp(cbHaraikomihouhou, [this](QKeyEvent &e) {
        if (isEnterKey(e))
            btnInsurCal->setFocus();
        return false;
    });
    connect(cbYearTokuyaku, &ComboBox::Click, this, &frmHosyou::cbYearTokuyaku_Click);
    connect(cbUryan, &ComboBox::Click, this, &frmHosyou::cbUryan_Click);
    for (ComboBox *box : {cbYearTokuyaku, cbUryan})
        onKeyUp(box, [this](QKeyEvent &e) {
            if (isEnterKey(e))
                cbHaraikomihouhou->setFocus();
            return false;
        });
    connect(cbZokugara, &ComboBox::Click, this, &frmHosyou::cbZokugara_Click);
    connect(optMale, &OptionButton::Click, this, &frmHosyou::optSex_Click);
    connect(optFemale, &OptionButton::Click, this, &frmHosyou::optSex_Click);
    new ClickFilter(txtBeforeCnt, [this] { F_ContentChange(ContentBeforeCnt, -1); });

    // Column titles: the text on a title presses the button beneath it.
    const struct
    {
        TextBox *title;
        QPushButton *button;
        QString flag;
        // clang-format off
    } titles[] = {
        {txtTitleKata, btnKata, ContentKata},
        {txtTitleHokenTerm, btnHokenTerm, ContentHoki},
        {txtTitleHaraiTerm, btnHaraiTerm, ContentHara},
        {txtTitleHokenryou, btnHokenryou, QStringLiteral("保険料")},
    };
    // clang-format on
    for (const auto &t : titles) {
        QPushButton *b = t.button;
        new ClickFilter(t.title, [b] {
            b->click();
            b->setFocus();
        });
        const QString flag = t.flag;
        connect(b, &QPushButton::clicked, this, [this, flag] { F_TitleClick(flag); });
    }
}

void frmHosyou::F_TitleClick(const QString &strFlag)
{
    if (strFlag == u"保険料")
        Gyakuzan_Click();
    else
        SaitekiSettei_Click();
}

void frmHosyou::cbHokenSyu_KeyUp(int row, QKeyEvent &event)
{
    if (isEnterKey(event)) {
        if (row + 1 < RowCount && cbHokenSyu(row + 1)->isEnabled())
            cbHokenSyu(row + 1)->setFocus();
        else
            cbHaraikomihouhou->setFocus();
    } else if (event.key() == Qt::Key_Delete) {
        if (row == 0) {
            // The whole design goes; the main-product list is offered again.
            cbHokenSyu(0)->clear();
            F_ClearHokenRow(0);
            F_SetShohinList();
        } else {
            // Rebuilding the row above empties this row and the ones below and
            // offers the riders not chosen above.
            F_SetKataTani(row - 1);
        }
        F_ClearKingaku();
        cbHokenSyu(row)->setFocus();
    }
}

void frmHosyou::columnKeyUp(const QString &column, int row, QKeyEvent &event)
{
    if (!isEnterKey(event))
        return;
    const ControlArray<ComboBox> &boxes = column == cbKei.name()         ? cbKei
                                          : column == cbHokenTerm.name() ? cbHokenTerm
                                                                         : cbHaraiTerm;
    for (int i = row + 1; i < RowCount; ++i) {
        if (boxes(i)->isEnabled()) {
            boxes(i)->setFocus();
            return;
        }
    }
    cbHaraikomihouhou->setFocus();
}

void frmHosyou::txtHokenSum_KeyUp(int row, QKeyEvent &event)
{
    if (isEnterKey(event)) {
        if (row + 1 < RowCount && !cbHokenSyu(row + 1)->text().isEmpty())
            cbHokenSyu(row + 1)->setFocus();
        else
            cbHaraikomihouhou->setFocus();
    } else if (event.key() == Qt::Key_Delete) {
        txtHokenSum(row)->setText(QString());
        F_CtrlSum();
        F_ClearKingaku();
    }
}

void frmHosyou::txtHokenSum_LostFocus(int row)
{
    F_ContentChange(ContentSum, row);
    if (txtHokenSum(row)->text().isEmpty())
        return;
    // Every amount is shown in its row's unit.
    const HosyouGlobals &g = hosyouGlobals();
    for (int i = 0; i < RowCount; ++i)
        txtHokenSum(i)->setText(platform::text::Format(txtHokenSum(i)->text(), g.g_TaniFlag[std::size_t(i)]
                                                                                   ? QStringLiteral("#,##0万")
                                                                                   : QStringLiteral("#,##0")));
}

void frmHosyou::cbHaraikomihouhou_Click()
{
    F_SetMaenouCnt();
    hosyouGlobals().markDesignChanged();
}

void frmHosyou::cbYearTokuyaku_Click()
{
    hosyouGlobals().markDesignChanged();
    F_ClearKingaku();
}

void frmHosyou::cbUryan_Click() { F_ClearKingaku(); }

void frmHosyou::optSex_Click()
{
    hosyouGlobals().markDesignChanged();
    F_ClearKingaku();
}

void frmHosyou::cbZokugara_Click()
{
    F_CtrlZokugara();
    // Only when the operator works on this screen: a design being loaded by
    // the storage dialog leaves the focus where it is.
    if (QApplication::activeWindow() == this)
        txtOkyakuName->setFocus();
    HosyouGlobals &g = hosyouGlobals();
    g.markDesignChanged();
    const QString relation = cbZokugara->text();
    if (cbHokenSyu(0)->text() == GanIncomeName && GanIncomeKata2.contains(cbKei(0)->text())
        && (relation == Houjin || relation == Koyounushi) && g.g_DBAccessState != 1) {
        msgBox(QStringLiteral(
                   "ガン収入保障保険Ⅱ型は法人契約および従業員を\n被保険者とする個人事業主契約の取扱はできません。"),
               MsgButtons::OK, MsgIcon::Critical, QStringLiteral("画面遷移エラー"));
        cbZokugara->setFocus();
    }
    F_ClearKingaku();
}

// ==== HosyouScreenState ====

QString frmHosyou::toolId() const { return hosyouGlobals().g_ToolId; }

QString frmHosyou::channelCode() const { return hosyouGlobals().g_Chanel; }

QString frmHosyou::productGroup() const { return hosyouGlobals().g_Bunya; }

qint16 frmHosyou::currentSetPlan() const { return hosyouGlobals().g_SetPlanNo; }

bool frmHosyou::isCalculated(int setPlan) const
{
    const auto &flags = hosyouGlobals().g_SetPlanCalculated;
    return setPlan >= 0 && setPlan < int(flags.size()) && flags[std::size_t(setPlan)];
}

QWidget *frmHosyou::widgetOf(HosyouControl control, int row) const
{
    if (!isLoaded())
        return nullptr;
    const bool inRows = row >= 0 && row < RowCount;
    switch (control) {
    case HosyouControl::cbHokenSyu: return inRows ? cbHokenSyu(row) : nullptr;
    case HosyouControl::cbKei: return inRows ? cbKei(row) : nullptr;
    case HosyouControl::cbHokenTerm: return inRows ? cbHokenTerm(row) : nullptr;
    case HosyouControl::cbHaraiTerm: return inRows ? cbHaraiTerm(row) : nullptr;
    case HosyouControl::txtHokenSum: return inRows ? txtHokenSum(row) : nullptr;
    case HosyouControl::cbYear: return cbYear;
    case HosyouControl::txtYear: return txtYear;
    case HosyouControl::txtMonth: return txtMonth;
    case HosyouControl::txtDay: return txtDay;
    case HosyouControl::txtYears: return txtYears;
    case HosyouControl::cbZokugara: return cbZokugara;
    case HosyouControl::txtOkyakuName: return txtOkyakuName;
    case HosyouControl::txtName: return txtName;
    case HosyouControl::txtCalDate: return txtCalDate;
    case HosyouControl::cbHaraikomihouhou: return cbHaraikomihouhou;
    case HosyouControl::txtBeforeCnt: return txtBeforeCnt;
    case HosyouControl::cbUryan: return cbUryan;
    case HosyouControl::chkCredit: return chkCredit;
    case HosyouControl::cbYearTokuyaku: return cbYearTokuyaku;
    case HosyouControl::lbSyokaiSum: return lbSyokaiSum;
    case HosyouControl::lbHokenSum: return lbHokenSum;
    }
    return nullptr;
}

ComboBox *frmHosyou::listOf(HosyouControl control, int row) const
{
    return qobject_cast<ComboBox *>(widgetOf(control, row));
}

QString frmHosyou::text(HosyouControl control, int row) const
{
    QWidget *w = widgetOf(control, row);
    if (auto *box = qobject_cast<ComboBox *>(w))
        return box->text();
    if (auto *edit = qobject_cast<TextBox *>(w))
        return edit->text();
    if (auto *label = qobject_cast<QLabel *>(w))
        return label->text();
    if (auto *check = qobject_cast<CheckBox *>(w))
        return check->text();
    return QString();
}

int frmHosyou::value(HosyouControl control) const
{
    if (auto *check = qobject_cast<CheckBox *>(widgetOf(control, 0)))
        return check->value();
    return 0;
}

bool frmHosyou::isEnabled(HosyouControl control, int row) const
{
    const QWidget *w = widgetOf(control, row);
    return w && w->isEnabled();
}

bool frmHosyou::isVisible(HosyouControl control, int row) const
{
    const QWidget *w = widgetOf(control, row);
    // Visible as the design sees it: shown unless hidden, whether or not the screen is on view.
    return w && !w->isHidden();
}

QStringList frmHosyou::entries(HosyouControl control, int row) const
{
    QStringList out;
    if (const ComboBox *box = listOf(control, row))
        for (int i = 0; i < box->listCount(); ++i)
            out.append(box->list(i));
    return out;
}

bool frmHosyou::selectEntry(HosyouControl control, int row, const QString &entry)
{
    ComboBox *box = listOf(control, row);
    return box && box->setText(entry);
}

void frmHosyou::setText(HosyouControl control, int row, const QString &text)
{
    QWidget *w = widgetOf(control, row);
    if (auto *edit = qobject_cast<TextBox *>(w))
        edit->setText(text);
    else if (auto *label = qobject_cast<QLabel *>(w))
        label->setText(text);
}

void frmHosyou::setFocus(HosyouControl control, int row)
{
    if (QWidget *w = widgetOf(control, row))
        w->setFocus();
}

} // namespace plenora
