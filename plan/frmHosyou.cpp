/*
 * Builds the coverage input screen, fills its lists at load and lets other code read and change
 * its controls by HosyouControl key and row. createControls makes the widgets block by block and
 * wires them; Form_Load then reads the channel, loads the main products for it and sets the
 * defaults. A change of payment method runs through F_SetMaenouCnt to F_ClearKingaku, which zeroes
 * the premiums and drops the current set plan's calculated mark. Channel, product group, set plan
 * number and change flags live in hosyouGlobals(). The HosyouScreenState methods at the end find
 * their control through widgetOf.
 */
#include "plan/frmHosyou.h"

#include "plan/CLS_GAMEN_MULTI.h"
#include "plan/CLS_GAMEN_SINGLE.h"
#include "plan/HosyouGlobals.h"

#include "shell/CLS_SYSTEM.h"
#include "shell/LegacyCodePage.h"

#include "platform/text/Format.h"
#include "platform/ui/CheckBox.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/FieldColors.h"
#include "platform/ui/ImeMode.h"
#include "platform/ui/Label.h"
#include "platform/ui/LegacyFonts.h"
#include "platform/ui/OptionButton.h"
#include "platform/ui/Seams.h"
#include "platform/ui/TabOrder.h"
#include "platform/ui/TextBox.h"
#include "platform/ui/Twips.h"
#include "platform/ui/VbColor.h"

#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QStringDecoder>

#include <cmath>
#include <exception>
#include <limits>

namespace plenora {

using namespace platform::ui;

namespace {

// Shown both in the title label and, through F_SetHosyouCaption, in the window title.
const QString ScreenName = QStringLiteral("保障内容入力画面");
const QString Version = QStringLiteral("Ver3.00.00");
const QString UiFont = QStringLiteral("ＭＳ Ｐゴシック");
// The form's own colour, also the colour of a locked advance-payment box.
const QString FormColour = QStringLiteral("&H00FECCCC&");

// These three are compared with the text shown in cbZokugara, so they must stay identical to the
// entries of the same name in Relationships.
const QString Honnin = QStringLiteral("本人");
const QString Houjin = QStringLiteral("法人");
const QString Koyounushi = QStringLiteral("雇用主（個人事業主）");
// The only main product that offers the annuity-payment rider.
const QString ForteName = QStringLiteral("無解約払いもどし金型定期保険<ﾌｫﾙﾃ>");
// The set-plan main product that has no application form of its own.
const QString HayameName = QStringLiteral("重症化予防支援＜はやめケアサポート＞");

// The order matters: AnnualMethods takes six entries from index 4, 年払（口座振替） to 年払（前納）. An entry
// inserted before or among them shifts that slice, and the wrong methods would then open the
// advance-payment box. The first entry is also the default choice.
const QStringList PaymentMethods = {
    QStringLiteral("月払（口座振替）"), QStringLiteral("月払（団体Ａ扱）"), QStringLiteral("月払（団体Ｂ扱）"),
    QStringLiteral("月払（集団扱）"),   QStringLiteral("年払（口座振替）"), QStringLiteral("年払（団体Ａ扱）"),
    QStringLiteral("年払（団体Ｂ扱）"), QStringLiteral("年払（集団扱）"),   QStringLiteral("年払（振込）"),
    QStringLiteral("年払（前納）"),     QStringLiteral("半年払（口座振替）"), QStringLiteral("半年払（団体Ａ扱）"),
    QStringLiteral("半年払（団体Ｂ扱）"), QStringLiteral("半年払（集団扱）"), QStringLiteral("半年払（振込）"),
    QStringLiteral("一時払"),
};
// Advance payments are possible only for these.
const QStringList AnnualMethods = PaymentMethods.mid(4, 6);

// F_CtrlZokugara decides by these texts which insured and tax fields are shown, so a changed
// wording here needs the same change in the constants above.
const QStringList Relationships = {
    QStringLiteral("本人"), QStringLiteral("配偶者"), QStringLiteral("父母"), QStringLiteral("子"),
    QStringLiteral("兄弟姉妹"), QStringLiteral("祖父母・孫"), QStringLiteral("その他"),
    QStringLiteral("法人"), QStringLiteral("雇用主（個人事業主）"),
};
// The first entry stands for no rider; F_InitHosyouLists and F_CtrlNenkinTokuyaku both go back to
// it by position.
const QStringList AnnuityRiders = {QStringLiteral("なし"), QStringLiteral("3年確定型"),
                                   QStringLiteral("4年確定型"), QStringLiteral("5年確定型"),
                                   QStringLiteral("10年確定型")};
const QStringList BirthEras = {QStringLiteral("大正"), QStringLiteral("昭和"), QStringLiteral("平成"),
                               QStringLiteral("令和"), QStringLiteral("西暦")};

// F_GetBunya looks names up here by exact match, including the half-width kana, brackets and inner
// blanks. A product spelled differently from its entry gets group "0".
const QStringList ThirdSectorProducts = {
    QStringLiteral("ガン収入保障保険"),
    QStringLiteral("ガン治療保険"),
    QStringLiteral("終身医療(09)(CV有) <ルミエルプラス>"),
    QStringLiteral("無解約終身医療(09)(CV無) <ルミエル>"),
    QStringLiteral("入院保障保険（終身型 09）"),
    QStringLiteral("限定告知型終身医療 <ピオニア(60日)>"),
    QStringLiteral("介護終身保険"),
    QStringLiteral("無解約終身医療(12) <ヴェルナ>"),
    QStringLiteral("重症化予防支援＜はやめケアサポート＞"),
    QStringLiteral("患者申出療養給付＜ひろがり療養サポート＞"),
};
// Matched in the same exact way as the list above, but consulted second; a name found here gives
// group "1".
const QStringList LifeProducts = {
    QStringLiteral("終身保険 (低CV型付)"),
    QStringLiteral("終身保険"),
    QStringLiteral("低払いもどし金型定期保険<LTTP>"),
    QStringLiteral("TE1"),
    QStringLiteral("初期低払いもどし金型逓増定期保険"),
    QStringLiteral("非更新型定期保険"),
    QStringLiteral("生活障害保障型定期保険"),
    QStringLiteral("限定告知型定期保険<ｸﾚｱﾄ>"),
    QStringLiteral("無解約払いもどし金型定期保険<ﾌｫﾙﾃ>"),
};

// Without leading and trailing half-width blanks, as the original's Trim.
QString trimBlanks(const QString &text)
{
    // Counts in from both ends and copies once: " AB " gives first 1 and last 3, so mid(1, 2)
    // returns "AB". Full-width blanks and tabs are kept, which QString::trimmed would remove.
    qsizetype first = 0;
    qsizetype last = text.size();
    while (first < last && text.at(first) == u' ')
        ++first;
    while (last > first && text.at(last - 1) == u' ')
        --last;
    // For a text of blanks alone the first loop runs up to last, the second does not start, and
    // the result is empty.
    return text.mid(first, last - first);
}

// ---- the layout of the screen, in twips ----

// Rows of the product grid.
constexpr int GridTop = 3630;
// With a height of 330 this leaves 15 twips between rows, one pixel at 96 dpi.
constexpr int RowPitch = 345;
constexpr int RowHeight = 330;
int rowTop(int row)
{
    // Row 0 is the main contract and lies at 3630; row 3 lies at 3630 + 3 * 345 = 4665. Row 10
    // would end at 7410, still above the payment block at 7560, while a row 11 would run into it.
    return GridTop + row * RowPitch;
}

// Columns of the grid: the kata, term and premium columns stand under their title buttons.
constexpr int ColNo = 150, ColNoW = 450;
// createColumnTitles repeats the kata, term and premium positions as plain numbers, so moving one
// of those columns means changing both places.
constexpr int ColSyu = 630, ColSyuW = 5190;
constexpr int ColKei = 5856, ColKeiW = 1740;
constexpr int ColHoki = 7620, ColHokiW = 1005;
constexpr int ColHara = 8664, ColHaraW = 1005;
constexpr int ColSum = 9705, ColSumW = 1335;
constexpr int ColPrem = 11076, ColPremW = 1560;
// The premium and its 円 share one title: the title runs from 11076 to 12924, and this column ends
// at 12930.
constexpr int ColYen = 12660, ColYenW = 270;
constexpr int TitleTop = 3252;

// Lines of the customer block.
constexpr int Line1 = 1000, Line2 = 1420, Line3 = 1840, Line4 = 2260, Line5 = 2680;
// Customer lines are 420 twips apart, which leaves 90 between fields of this height.
constexpr int FieldHeight = 330;

// Names and places a new widget and hands the same pointer back, so making, naming and storing fit
// in one expression. The widget belongs to its Qt parent. The name is more than a label: the tab
// order and the hand cursors are assigned by object name.
template <class W>
W *place(W *w, const char *name, const QRect &rect)
{
    // A null name gives an empty object name. createPaymentBlock uses that for its captions and
    // names them itself afterwards.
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

// A maxLength of 0 leaves the length limit of the box as it was created.
TextBox *textBox(QWidget *parent, const char *name, const QRect &rect, int maxLength = 0,
                 Qt::Alignment align = Qt::AlignLeft | Qt::AlignVCenter)
{
    auto *t = place(new TextBox(parent), name, rect);
    if (maxLength > 0)
        t->setMaxLength(maxLength);
    t->setAlignment(align);
    return t;
}

ComboBox *list(QWidget *parent, const char *name, const QRect &rect)
{
    return place(new ComboBox(parent), name, rect);
}

QPushButton *button(QWidget *parent, const char *name, const QString &text, const QRect &rect)
{
    return place(new QPushButton(text, parent), name, rect);
}

// A label framed like a value field: the premium and total labels.
QLabel *valueLabel(QWidget *parent, const char *name, const QRect &rect)
{
    // Starts at "0", the same text F_ClearKingaku puts back when a result is dropped.
    auto *l = caption(parent, name, QStringLiteral("0"), rect, Qt::AlignRight | Qt::AlignVCenter);
    l->setFrameShape(QFrame::Panel);
    l->setFrameShadow(QFrame::Sunken);
    setBackColor(l, vbColor(u"&H00FFFFFF&"));
    // A QLabel leaves its background unpainted by default, so the white needs auto-fill to show.
    l->setAutoFillBackground(true);
    l->setContentsMargins(0, 0, 4, 0);
    return l;
}

} // namespace

// Passes the owner on and nothing more; the controls come into being in createControls.
frmHosyou::frmHosyou(QWidget *owner)
    : Form(owner)
{
}

frmHosyou::~frmHosyou() = default;

// ==== building the screen ====

void frmHosyou::createControls()
{
    setObjectName(QStringLiteral("frmHosyou"));
    // Fixed border, no minimise or maximise box.
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint
                   | Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint);
    setFixedSize(twipsToPixels(13710), twipsToPixels(9405));
    setFont(legacyFont(UiFont, 9.75));
    setBackColor(this, vbColor(FormColour));
    // Form_KeyDown depends on this to receive F8 while a child control has the focus.
    setKeyPreview(true);

    // The background picture behind the input area: a plain lighter panel.
    Image1 = place(new QLabel(this), "Image1", twipsRect(60, 930, 13590, 8415));
    // Qt stacks later siblings above earlier ones, so this panel has to be made before the input
    // blocks. Created after them, it would cover their fields.
    Image1->setFrameShape(QFrame::StyledPanel);
    setBackColor(Image1, vbColor(u"&H00FFEEEE&"));
    Image1->setAutoFillBackground(true);

    createHeader();
    createSetPlanFrame();
    createCustomerBlock();
    createColumnTitles();
    createProductRows();
    createPaymentBlock();
    // The tab order and the hand cursors refer to controls by object name, so these calls come
    // after all the blocks have been created.
    applyTabIndexes();
    connectEvents();
    connectCustomerFields();
    connectDoors();
}

void frmHosyou::createHeader()
{
    struct HeaderButton
    {
        // A pointer to member, so that one loop can create a button and store it in its own field
        // of the form.
        QPushButton *frmHosyou::*member;
        const char *name;
        const char16_t *text;
    };
    static const HeaderButton buttons[] = {
        {&frmHosyou::btnListMake, "btnListMake", u"設計書印刷"},
        {&frmHosyou::btnDataSave, "btnDataSave", u"データ保存"},
        {&frmHosyou::btnDataLoad, "btnDataLoad", u"データ読込"},
        {&frmHosyou::btnSuiijyohoYear, "btnSuiijyohoYear", u"推移情報(年)"},
        {&frmHosyou::btnSuiijyohoMonth, "btnSuiijyohoMonth", u"推移情報(月)"},
        {&frmHosyou::btnAppMake, "btnAppMake", u"申込書作成"},
        {&frmHosyou::btnEnd, "btnEnd", u"メニューに戻る"},
    };
    int left = 90;
    for (const HeaderButton &b : buttons) {
        this->*b.member = button(this, b.name, QString::fromUtf16(b.text), twipsRect(left, 90, 1800, 450));
        // Each button starts 1845 twips after the one before: 90, 1935, 3780 and so on to 11160
        // for the seventh, which ends at 12960. An eighth would end at 14805, beyond the form's
        // width of 13710.
        left += 1800 + 45;
    }

    // The title and version labels stay empty here; F_InitHosyou writes their texts at load.
    lbTitle = caption(this, "lbTitle", QString(), twipsRect(150, 600, 4200, 330));
    QFont title = legacyFont(QStringLiteral("HG創英角ゴシックUB"), 11.25);
    title.setUnderline(true);
    lbTitle->setFont(title);
    lbVersion = caption(this, "lbVersion", QString(), twipsRect(4400, 630, 1400, 300));
}

void frmHosyou::createSetPlanFrame()
{
    fraTotalDgn = place(new QGroupBox(QStringLiteral("重症化予防支援保険/患者申出療養給付保険のセットプラン"), this),
                        "fraTotalDgn", twipsRect(7080, 570, 6510, 1000));
    // Addresses of the member pointers, so the loop can fill the numbered fields; index 0 belongs
    // to the controls ending in 1.
    QPushButton **selectors[] = {&btnTotalDgn1, &btnTotalDgn2, &btnTotalDgn3};
    TextBox **numbers[] = {&txtTotalDgn1, &txtTotalDgn2, &txtTotalDgn3};
    for (int i = 0; i < 3; ++i) {
        // The name is held in a local QByteArray because constData() points into it. place copies
        // the characters into a QString before the array goes away at the end of the pass.
        const QByteArray btn = "btnTotalDgn" + QByteArray::number(i + 1);
        const QByteArray txt = "txtTotalDgn" + QByteArray::number(i + 1);
        *selectors[i] = button(fraTotalDgn, btn.constData(), QString(), twipsRect(150 + i * 660, 330, 600, 540));
        // The number sits on its selector like a caption.
        TextBox *number = textBox(*selectors[i], txt.constData(), twipsRect(90, 105, 420, 330), 0, Qt::AlignCenter);
        number->setText(QString::number(i + 1));
        number->setReadOnly(true);
        number->setFrame(false);
        // Without a focus policy the number is skipped by Tab, and the keyboard focus stays with
        // the selector button beneath it.
        number->setFocusPolicy(Qt::NoFocus);
        *numbers[i] = number;
    }
    lblSetPlan = caption(fraTotalDgn, "lblSetPlan", QStringLiteral("合計保険料"), twipsRect(2250, 360, 1000, 300));
    txtSetPlanPTotal = textBox(fraTotalDgn, "txtSetPlanPTotal", twipsRect(3270, 330, 1700, 330), 0,
                               Qt::AlignRight | Qt::AlignVCenter);
    // Disabled for the operator and written by code alone; F_ClearKingaku empties it for set plans
    // 0 and 1.
    txtSetPlanPTotal->setEnabled(false);
    lbltxtHelpSetPran = place(new Label(QStringLiteral("→セットプランの設計方法"), fraTotalDgn),
                              "lbltxtHelpSetPran", twipsRect(3270, 690, 3100, 270));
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
    caption(this, "lbOkyakuNameKana", QStringLiteral("契約者名カナ"), twipsRect(4550, Line2, 1250, FieldHeight));
    txtOkyakuNameKana = textBox(this, "txtOkyakuNameKana", twipsRect(5800, Line2, 2900, FieldHeight), 35);
    txtOkyakuNameKana->setImeMode(ImeMode::KatakanaHalf);
    caption(this, "lbCalDate", QStringLiteral("計算基準日"), twipsRect(8850, Line2, 1100, FieldHeight));
    txtCalDate = textBox(this, "txtCalDate", twipsRect(9950, Line2, 2100, FieldHeight));

    caption(this, "lbName", QStringLiteral("被保険者名"), twipsRect(150, Line3, labelW, FieldHeight));
    txtName = textBox(this, "txtName", twipsRect(1800, Line3, 2600, FieldHeight), 20);
    txtName->setImeMode(ImeMode::Hiragana);
    caption(this, "lbNameKana", QStringLiteral("被保険者名カナ"), twipsRect(4550, Line3, 1250, FieldHeight));
    txtNameKana = textBox(this, "txtNameKana", twipsRect(5800, Line3, 2900, FieldHeight), 20);
    txtNameKana->setImeMode(ImeMode::KatakanaHalf);
    caption(this, "lbZeiRitu", QStringLiteral("実効税率"), twipsRect(8850, Line3, 1100, FieldHeight));
    txtZeiRitu = textBox(this, "txtZeiRitu", twipsRect(9950, Line3, 900, FieldHeight), 6, Qt::AlignCenter);
    lbPer = caption(this, "lbPer", QStringLiteral("%"), twipsRect(10900, Line3, 300, FieldHeight));
    // Shown and hidden together with the tax rate by F_CtrlZokugara.
    lbPer->setVisible(false);
    // Grey covers of the insured's names and the tax rate while those are hidden.
    const QRect covered[] = {txtName->geometry(), txtNameKana->geometry(), txtZeiRitu->geometry()};
    // The covers are made after the boxes and so lie above them. Taking the geometry from the
    // boxes keeps each cover in place when a box is moved.
    for (int i = 0; i < 3; ++i) {
        auto *cover = new QLabel(this);
        cover->setGeometry(covered[i]);
        setBackColor(cover, vbColor(u"&H00C0C0C0&"));
        cover->setAutoFillBackground(true);
        // The index is the contract with F_CtrlZokugara: 0 covers the insured's name, 1 the kana
        // name, 2 the tax rate. Index 3 is added in createPaymentBlock for the advance payments.
        lbBackImg.add(i, cover);
    }

    caption(this, "lbSex", QStringLiteral("被保険者性別"), twipsRect(150, Line4, labelW, FieldHeight));
    optMale = place(new OptionButton(QStringLiteral("男性"), this), "optMale", twipsRect(1800, Line4, 900, FieldHeight));
    optFemale = place(new OptionButton(QStringLiteral("女性"), this), "optFemale",
                      twipsRect(2800, Line4, 900, FieldHeight));
    // One sex is chosen from the start, so F_GetSeibetsu has a checked button to read before the
    // operator touches either.
    optMale->setChecked(true);

    caption(this, "lbBirth", QStringLiteral("被保険者生年月日"), twipsRect(150, Line5, labelW, FieldHeight));
    cbYear = list(this, "cbYear", twipsRect(1800, Line5, 1000, FieldHeight));
    // Four characters leave room for a full Western year when 西暦 is chosen in the era list.
    txtYear = textBox(this, "txtYear", twipsRect(2870, Line5, 600, FieldHeight), 4, Qt::AlignRight | Qt::AlignVCenter);
    lbYear = caption(this, "lbYear", QStringLiteral("年"), twipsRect(3490, Line5, 240, FieldHeight));
    txtMonth = textBox(this, "txtMonth", twipsRect(3750, Line5, 450, FieldHeight), 2, Qt::AlignRight | Qt::AlignVCenter);
    lbMonth = caption(this, "lbMonth", QStringLiteral("月"), twipsRect(4220, Line5, 240, FieldHeight));
    txtDay = textBox(this, "txtDay", twipsRect(4480, Line5, 450, FieldHeight), 2, Qt::AlignRight | Qt::AlignVCenter);
    lbDay = caption(this, "lbDay", QStringLiteral("日"), twipsRect(4950, Line5, 240, FieldHeight));
    for (TextBox *t : {txtYear, txtMonth, txtDay})
        t->setImeMode(ImeMode::Off);
    // Holds the age in years, which F_SetYearsOld derives from the birthday and the calculation
    // date. The recommended-settings dialog reads it through the screen interface.
    txtYears = textBox(this, "txtYears", twipsRect(5450, Line5, 600, FieldHeight), 3, Qt::AlignRight | Qt::AlignVCenter);
    caption(this, "lbYears", QStringLiteral("歳"), twipsRect(6080, Line5, 300, FieldHeight));
}

void frmHosyou::createColumnTitles()
{
    lbColHokenSyu = caption(this, "lbColHokenSyu", QStringLiteral("保険種類"),
                            twipsRect(ColSyu, TitleTop, ColSyuW, 330), Qt::AlignCenter);
    lbColHokenSum = caption(this, "lbColHokenSum", QStringLiteral("保険金額"),
                            twipsRect(ColSum, TitleTop, ColSumW, 330), Qt::AlignCenter);
    // The plain labels that show when the product group hides the title buttons.
    lbColHokenTerm = caption(this, "lbColHokenTerm", QStringLiteral("保険期間"), twipsRect(7620, 3252, 1005, 330),
                             Qt::AlignCenter);
    lbColHaraiTerm = caption(this, "lbColHaraiTerm", QStringLiteral("払込期間"), twipsRect(8664, 3252, 1005, 330),
                             Qt::AlignCenter);
    lbColHokenryou = caption(this, "lbColHokenryou", QStringLiteral("保険料"), twipsRect(11076, 3252, 1848, 330),
                             Qt::AlignCenter);

    struct Title
    {
        QPushButton *frmHosyou::*button;
        TextBox *frmHosyou::*text;
        const char *buttonName;
        const char *textName;
        const char16_t *caption;
        // Already converted by twipsRect, so the margin of 2 used for the text box below is in
        // pixels. At 96 dpi a title of 1005 twips is 67 pixels wide and its text box 63.
        QRect rect;
    };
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
    // VB colours are written blue, green, red: 80 in the highest of the three places is half blue,
    // hence navy.
    const VbColor navy = vbColor(u"&H00800000&");
    const VbColor white = vbColor(u"&H00FFFFFF&");
    // The buttons are created after the plain labels at the same places and lie over them, so
    // hiding a button uncovers its label. The kata title has no such label; its place is empty
    // when the button is hidden.
    for (const Title &t : titles) {
        QPushButton *b = button(this, t.buttonName, QString(), t.rect);
        b->setFlat(true);
        b->setAutoFillBackground(true);
        setBackColor(b, navy);
        // The title text box covers the button, leaving its edge visible.
        TextBox *box = textBox(b, t.textName, QRect(2, 2, t.rect.width() - 4, t.rect.height() - 4), 0,
                               Qt::AlignCenter);
        box->setText(QString::fromUtf16(t.caption));
        box->setReadOnly(true);
        box->setFrame(false);
        box->setFocusPolicy(Qt::NoFocus);
        // A text box shows the I-beam by default, which would suggest that the title can be
        // edited.
        box->setCursor(Qt::ArrowCursor);
        setBackColor(box, navy);
        setForeColor(box, white);
        // Stores both controls through the pointers to members of the table row, as createHeader
        // does for its buttons.
        this->*t.button = b;
        this->*t.text = box;
    }
}

void frmHosyou::createProductRows()
{
    for (int i = 0; i < RowCount; ++i) {
        const int top = rowTop(i);
        // Row 0 is labelled 主 for the main contract; the riders count from 1, so row 3 shows 特3
        // and the row index equals the rider number.
        auto *no = caption(this, "lbHokenNo", i == 0 ? QStringLiteral("主") : QStringLiteral("特%1").arg(i),
                           twipsRect(ColNo, top, ColNoW, RowHeight), Qt::AlignCenter);
        lbHokenNo.add(i, no);
        // Each column is a control array keyed by the row, so cbKei(i), cbHokenTerm(i) and the
        // others with the same i make up one contract line.
        cbHokenSyu.add(i, list(this, "cbHokenSyu", twipsRect(ColSyu, top, ColSyuW, RowHeight)));
        cbKei.add(i, list(this, "cbKei", twipsRect(ColKei, top, ColKeiW, RowHeight)));
        cbHokenTerm.add(i, list(this, "cbHokenTerm", twipsRect(ColHoki, top, ColHokiW, RowHeight)));
        cbHaraiTerm.add(i, list(this, "cbHaraiTerm", twipsRect(ColHara, top, ColHaraW, RowHeight)));
        txtHokenSum.add(i, textBox(this, "txtHokenSum", twipsRect(ColSum, top, ColSumW, RowHeight), 0,
                                   Qt::AlignRight | Qt::AlignVCenter));
        lbKingaku.add(i, valueLabel(this, "lbKingaku", twipsRect(ColPrem, top, ColPremW, RowHeight)));
        lbEn.add(i, caption(this, "lbEn", QStringLiteral("円"), twipsRect(ColYen, top, ColYenW, RowHeight)));
        // Rows open one by one through the cascade.
        for (QWidget *w : std::initializer_list<QWidget *>{cbHokenSyu(i), cbKei(i), cbHokenTerm(i), cbHaraiTerm(i),
                                                            txtHokenSum(i)})
            w->setEnabled(false);
    }
}

void frmHosyou::createPaymentBlock()
{
    const int y1 = 7560, y2 = 7980, y3 = 8400;
    lbYearTokuyaku = caption(this, "lbYearTokuyaku", QStringLiteral("年金払特約(06)"), twipsRect(150, y1, 1500, FieldHeight));
    cbYearTokuyaku = list(this, "cbYearTokuyaku", twipsRect(1800, y1, 1600, FieldHeight));
    lbYearTokuyaku->setVisible(false);
    // Label and list stay hidden until F_CtrlNenkinTokuyaku finds the one main product that offers
    // the rider.
    cbYearTokuyaku->setVisible(false);
    // The preferred-risk class has one value and is never shown.
    cbUryan = list(this, "cbUryan", twipsRect(3550, y1, 1000, FieldHeight));
    cbUryan->setVisible(false);

    caption(this, "lbHaraikomihouhou", QStringLiteral("払込方法・経路"), twipsRect(150, y2, 1500, FieldHeight));
    cbHaraikomihouhou = list(this, "cbHaraikomihouhou", twipsRect(1800, y2, 2600, FieldHeight));
    caption(this, "lbBeforeCnt", QStringLiteral("前納回数"), twipsRect(4600, y2, 900, FieldHeight));
    txtBeforeCnt = textBox(this, "txtBeforeCnt", twipsRect(5500, y2, 600, FieldHeight), 3,
                           Qt::AlignRight | Qt::AlignVCenter);
    txtBeforeCnt->setImeMode(ImeMode::Off);
    txtBeforeCnt->setText(QStringLiteral("0"));
    lbBeforeKai = caption(this, "lbBeforeKai", QStringLiteral("回"), twipsRect(6120, y2, 300, FieldHeight));
    lbBeforeKai->setAutoFillBackground(true);
    // Covers the advance-payment box while it is locked.
    auto *cover = new QLabel(this);
    // Spans the box and its 回 together: the label starts at 6120 and is 300 wide, so both end at
    // 6420, which is 5500 + 920.
    cover->setGeometry(twipsRect(5500, y2, 920, FieldHeight));
    setBackColor(cover, vbColor(FormColour));
    cover->setAutoFillBackground(true);
    // F_SetMaenouCnt addresses this cover by index 3, following the three of the customer block.
    lbBackImg.add(3, cover);

    chkCredit = place(new CheckBox(QStringLiteral("初回クレジットカード払い"), this), "chkCredit",
                      twipsRect(1800, y3, 3200, FieldHeight));

    const int labelX = 8700, valueX = 10000, valueW = 1700, yenX = 11750;
    const struct
    {
        QLabel *frmHosyou::*member;
        const char *name;
        const char16_t *caption;
        // The three lines are 380 twips apart: 7560, 7940 and 8320.
        int top;
    } totals[] = {
        {&frmHosyou::lbSyokaiSum, "lbSyokaiSum", u"初回保険料", y1},
        {&frmHosyou::lbMaeSum, "lbMaeSum", u"前納保険料", y1 + 380},
        {&frmHosyou::lbHokenSum, "lbHokenSum", u"保険料合計", y1 + 760},
    };
    for (const auto &t : totals) {
        // The caption is created without a name and then gets the total's name with a prefix, so
        // that the plain name stays with the value label alone.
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
    // Indexes 0 to 13 cover the customer block from top to bottom; the product rows continue at
    // 14.
    std::vector<TabStop> stops = {
        {QStringLiteral("cbZokugara"), 0},        {QStringLiteral("txtOkyakuName"), 1},
        {QStringLiteral("txtOkyakuNameKana"), 2}, {QStringLiteral("txtCalDate"), 3},
        {QStringLiteral("txtName"), 4},           {QStringLiteral("txtNameKana"), 5},
        {QStringLiteral("txtZeiRitu"), 6},        {QStringLiteral("optMale"), 7},
        {QStringLiteral("optFemale"), 8},         {QStringLiteral("cbYear"), 9},
        {QStringLiteral("txtYear"), 10},          {QStringLiteral("txtMonth"), 11},
        {QStringLiteral("txtDay"), 12},           {QStringLiteral("txtYears"), 13},
    };
    // Each row: product, kata, insurance term, payment term, amount.
    const char *columns[] = {"cbHokenSyu", "cbKei", "cbHokenTerm", "cbHaraiTerm", "txtHokenSum"};
    // Five indexes for each row: cbHokenTerm(2) gets 14 + 2 * 5 + 2 = 26. Eleven rows fill 14 to
    // 68 and end just before cbUryan at 69; with more rows, the indexes of the list below must
    // move up.
    for (int i = 0; i < RowCount; ++i)
        for (int c = 0; c < 5; ++c)
            stops.push_back({QStringLiteral("%1(%2)").arg(QLatin1String(columns[c])).arg(i), 14 + i * 5 + c});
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
    stops.insert(stops.end(), rest.begin(), rest.end());
    applyTabOrder(this, stops);
}

void frmHosyou::connectEvents()
{
    // The set-plan numbers are listed beside their selectors because they lie on top of them and
    // have a cursor of their own.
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
    // Comes before the flags are reset: a change of the payment method marks the design as
    // changed, and filling the lists must not leave a fresh design looking edited.
    F_InitHosyou();
    // The name shown for a design that has not been given one yet; the caption below uses it at
    // once.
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
        // The order of these steps matters. The product list depends on the set plan number and on
        // the channel, so both are set before F_SetShohinList. F_SetMaenouCnt reads the chosen
        // payment method and therefore follows F_InitHosyouLists.
        hosyouGlobals().g_SetPlanNo = 0;
        F_GetIniChanel();
        F_SetShohinList();
        F_InitHosyouLists();
        F_ClearFlags();
        F_SetMaenouCnt();
        F_SetHokenryoDisp(0);
    } catch (const std::exception &) {
    }
}

void frmHosyou::F_GetIniChanel()
{
    QString path;
    // With no path or no such file the method returns, and channel and g_Sosasha keep the values
    // they had. The same holds for a file that cannot be opened.
    if (!CLS_SYSTEM().ZOVFunc_GetFilePath(QStringLiteral("IniFile"), path) || !QFileInfo(path).isFile())
        return;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return;
    const QByteArray bytes = file.readAll();
    // A read that broke off yields partial bytes; they are dropped rather than searched for keys.
    if (file.error() != QFileDevice::NoError)
        return;
    // Written in UTF-8 by this system; a file from an old installation is CP932.
    QStringDecoder utf8(QStringDecoder::Utf8);
    // UTF-8 is tried first because its strict byte patterns make CP932 Japanese text very likely
    // to fail, which then selects the second decoder. A file of plain ASCII decodes without error
    // here.
    QString text = utf8(bytes);
    if (utf8.hasError()) {
        const std::optional<QString> legacyText = legacy::decode(bytes);
        if (!legacyText)
            return;
        text = *legacyText;
    }
    HosyouGlobals &g = hosyouGlobals();
    // For "CHANEL    X1" the first nine characters trim to CHANEL and the text from index 10 is
    // "X1"; the tenth character is not looked at. "CHANEL=X1" does not match, since the key field
    // must hold nothing but the key and blanks. When a key occurs twice the later line wins, and a
    // line that ends early sets an empty value.
    for (QString line : text.split(u'\n')) {
        // Splitting at the line feed leaves the carriage return of a Windows line end on the text,
        // where it would become part of the value.
        if (line.endsWith(u'\r'))
            line.chop(1);
        // Key in the first nine characters (padded), the value from the eleventh on.
        if (trimBlanks(line.left(9)) == QLatin1String("CHANEL"))
            g.g_Chanel = trimBlanks(line.mid(10));
        else if (trimBlanks(line.left(7)) == QLatin1String("SOSASHA"))
            g.g_Sosasha = trimBlanks(line.mid(10));
    }
}

void frmHosyou::F_SetShohinList()
{
    const HosyouGlobals &g = hosyouGlobals();
    // 0 means that no set plan is in use; the product lookup then asks as for plan 1.
    // F_ClearKingaku also treats 0 and 1 alike.
    const qint16 setPlan = g.g_SetPlanNo == 0 ? qint16(1) : g.g_SetPlanNo;
    // The date comes from the replaceable clock, as the default calculation date does, so both
    // follow the same notion of today.
    const QString today = seams().clock().today().toString(QStringLiteral("yyyyMMdd"));
    // Entries are appended to whatever the list holds; nothing is cleared here.
    ComboBox *box = cbHokenSyu(0);
    const CLS_GAMEN_SINGLE single;
    // A group whose lookup fails is left out and the other one is still tried. The group codes "3"
    // and "1" are those F_GetBunya returns.
    auto addGroup = [&](const QString &group) {
        QString names;
        if (!single.ZOVFunc_ShuTokList(g.g_Chanel, today, group, QStringLiteral("1"), QString(), names, setPlan))
            return;
        // createProductRows leaves the main product locked, and the first successful lookup opens
        // it. If both groups fail, it stays locked with nothing to choose.
        box->setEnabled(true);
        // The names arrive as one comma-separated text, and empty pieces are skipped: "A,B," adds
        // A and B.
        for (const QString &name : names.split(u','))
            if (!name.isEmpty())
                box->addItem(name);
    };
    // Third-sector products first, then the life products.
    addGroup(QStringLiteral("3"));
    // TODO: set plan 2 of a design whose set plan 1 is "重症化予防支援＜はやめケアサポート＞"
    // drops the first entry; the set-plan records land with the set plans.
    addGroup(QStringLiteral("1"));
}

void frmHosyou::F_InitHosyouLists()
{
    // Each list is cleared before it is filled, so running this again does not double the entries.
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
    // Going to the first of the month before adding one avoids short months: the 31st of January
    // becomes the 1st of January and then the 1st of February. December leads to January of the
    // next year.
    const QDate next = QDate(today.year(), today.month(), 1).addMonths(1);
    // The date is kept as text with the Japanese era name and year; F_SetYearsOld passes this text
    // on as the day the age is counted for.
    txtCalDate->setText(platform::text::Format(next, QStringLiteral("gggee年m月d日")));
    txtZeiRitu->setText(platform::text::Format(33.8, QStringLiteral("0.00")));
    // Needs the relationship chosen by F_SetZokugaraList. With 本人, it hides the insured's names
    // and also clears and hides the tax rate.
    F_CtrlZokugara();
    // With fresh defaults on the screen, no set plan counts as calculated.
    hosyouGlobals().g_SetPlanCalculated.fill(false);
}

void frmHosyou::F_SetZokugaraList()
{
    cbZokugara->clear();
    cbZokugara->addItems(Relationships);
    cbZokugara->setText(Honnin);
}

void frmHosyou::F_ClearFlags()
{
    hosyouGlobals().g_TaniFlag.fill(false);
}

void frmHosyou::F_SetMaenouCnt()
{
    // Decided by the text shown: 年払（振込） opens the box, while 半年払（振込） locks it, puts the cover over
    // it and sets the count to 0.
    const bool annual = AnnualMethods.contains(cbHaraikomihouhou->text());
    txtBeforeCnt->setEnabled(annual);
    lbBeforeKai->setEnabled(annual);
    const VbColor colour = annual ? vbColor(u"&H00FFFFFF&") : vbColor(FormColour);
    setBackColor(txtBeforeCnt, colour);
    setBackColor(lbBeforeKai, colour);
    lbBackImg(3)->setVisible(!annual);
    // Resetting the count keeps a number typed for an annual method from surviving a switch to a
    // method without advance payments.
    if (!annual)
        txtBeforeCnt->setText(QStringLiteral("0"));
    // Premiums depend on the payment method, so those on display no longer fit the design.
    F_ClearKingaku();
}

void frmHosyou::F_CtrlZokugara()
{
    const QString relation = cbZokugara->text();
    if (relation == Honnin) {
        // With 本人 the contract holder is also the insured, so the separate names are emptied as
        // well as hidden; switching away and back does not restore them.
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
        // The default of 33.80 is written on each pass, even when the relationship has not
        // changed, so a rate typed before is replaced.
        txtZeiRitu->setText(platform::text::Format(33.8, QStringLiteral("0.00")));
        lbPer->setVisible(true);
        lbBackImg(2)->setVisible(false);
    } else {
        // For private persons the rate is emptied, so text() returns an empty string for it and
        // not a leftover number.
        txtZeiRitu->clear();
        txtZeiRitu->setVisible(false);
        lbPer->setVisible(false);
        lbBackImg(2)->setVisible(true);
    }
    // Whether the annuity rider can be chosen depends on the relationship too, so it is settled
    // after each change here.
    F_CtrlNenkinTokuyaku();
}

void frmHosyou::F_CtrlNenkinTokuyaku()
{
    // Two conditions are kept apart: the main product decides whether the rider is shown, and 法人
    // as the relationship decides whether it can be changed. For any other relationship it is
    // visible but fixed at なし.
    if (cbHokenSyu(0)->text() == ForteName) {
        lbYearTokuyaku->setVisible(true);
        cbYearTokuyaku->setVisible(true);
        cbYearTokuyaku->setText(AnnuityRiders.first());
        cbYearTokuyaku->setEnabled(cbZokugara->text() == Houjin);
    } else {
        // Hiding does not change the chosen text, which text() goes on returning.
        lbYearTokuyaku->setVisible(false);
        cbYearTokuyaku->setVisible(false);
    }
}

void frmHosyou::F_ClearKingaku()
{
    // The controls exist while the form is loaded, and dialogs can call this through
    // HosyouScreenState, so the state is tested first.
    if (!isLoaded())
        return;
    // Results go back to "0", while products, terms and amounts stay as entered, ready for the
    // next calculation.
    for (int i = 0; i < RowCount; ++i)
        lbKingaku(i)->setText(QStringLiteral("0"));
    lbSyokaiSum->setText(QStringLiteral("0"));
    lbMaeSum->setText(QStringLiteral("0"));
    lbHokenSum->setText(QStringLiteral("0"));
    HosyouGlobals &g = hosyouGlobals();
    // The set plan number is used directly as an index, 0 included, so it is checked against the
    // array before the mark is dropped.
    if (g.g_SetPlanNo >= 0 && g.g_SetPlanNo < qint16(g.g_SetPlanCalculated.size()))
        g.g_SetPlanCalculated[std::size_t(g.g_SetPlanNo)] = false;
    // Plans 0 and 1 also settle the application-form button and empty the combined total. For the
    // later plans, both are left as they are.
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
    // Third-sector names give "3", life names "1", and anything else, including an empty text,
    // "0". Outer half-width blanks do not matter: " 終身保険 " still gives "1".
    const QString name = trimBlanks(productName);
    if (ThirdSectorProducts.contains(name))
        return QStringLiteral("3");
    if (LifeProducts.contains(name))
        return QStringLiteral("1");
    return QStringLiteral("0");
}

QString frmHosyou::F_GetToolId()
{
    // Decided by the shared product group alone: "1" gives the first id, and every other value,
    // also an empty one or "0", gives the second.
    return hosyouGlobals().g_Bunya == QLatin1String("1") ? QStringLiteral("MKT1101") : QStringLiteral("MKT1102");
}

QString frmHosyou::F_GetSeibetsu() const
{
    // Returns the caption of the chosen button, which the recommended-settings dialog turns into a
    // sex code, so the captions have to stay readable to that lookup. The null tests allow a call
    // before the buttons exist, which answers 女性.
    if (optMale && optMale->value())
        return optMale ? optMale->text() : QStringLiteral("男性");
    return optFemale ? optFemale->text() : QStringLiteral("女性");
}

QVariant frmHosyou::formatSuchi(const QString &value, const QString &mode)
{
    // The value for input that is no usable number depends on the mode. An empty or unknown mode
    // gives an invalid QVariant, which F_FormatSuchi turns into an empty string.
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
    QString text = trimBlanks(value);
    if (text.isEmpty())
        return fallback();
    // Commas are dropped wherever they stand, so "1,234" becomes 1234.
    text.remove(u',');
    bool ok = false;
    const double number = text.toDouble(&ok);
    if (!ok || !std::isfinite(number) || text.contains(u'e', Qt::CaseInsensitive)
        || text.startsWith(QLatin1String("0x"), Qt::CaseInsensitive))
        return fallback();
    if (mode == QLatin1String("TAX")) {
        // The range is tested on the rounded text, so what is accepted is what is shown: 100.004
        // becomes "100.00" and passes, while 0.004 becomes "0.00" and falls back to 33.8. An
        // accepted rate is returned as text with two decimals, so "25" gives "25.00".
        const QString formatted = platform::text::Format(number, QStringLiteral("0.00"));
        const double shown = formatted.toDouble();
        if (shown >= 0.01 && shown <= 100.0)
            return formatted;
        return fallback();
    }
    // A mode not listed here gives an invalid QVariant even for a valid number.
    const bool whole = mode.isEmpty() || mode == QLatin1String("BLANK") || mode == QLatin1String("ZERO")
                       || mode == QLatin1String("ONE");
    if (!whole)
        return QVariant();
    // To a 32-bit whole number, halves to the even neighbour.
    const double rounded = std::nearbyint(number);
    // Tested while still a double, since converting a value outside the 32-bit range to an integer
    // is undefined. 2147483647.5 rounds up to 2147483648 and falls back.
    if (rounded < double(std::numeric_limits<qint32>::min()) || rounded > double(std::numeric_limits<qint32>::max()))
        return fallback();
    const qint32 n = qint32(rounded);
    // ONE requires at least 1, the other whole-number modes at least 0. "-3" under ZERO gives 0,
    // "2.5" gives 2, and "0.5" under ONE rounds to 0 and so gives 1.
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
    // The age is counted for the calculation date and not for today, so it has to be set again
    // when either that date or the birthday changes.
    const HosyouGlobals &g = hosyouGlobals();
    const qint16 age = CLS_GAMEN_MULTI().ZOVFunc_CalcInsage(QVariant(g.g_HihoBirthday), QVariant(txtCalDate->text()));
    txtYears->setText(QString::number(age));
    // Without a birthday a 0 would look like the age of an infant, so the box is emptied. With a
    // birthday given, an age of 0 stays.
    if (g.g_HihoBirthday.isEmpty() && txtYears->text() == QLatin1String("0"))
        txtYears->clear();
}

void frmHosyou::F_SetHosyouCaption(const QString &designName)
{
    // For a new design this gives "保障内容入力画面 Ver3.00.00 - 無題".
    setWindowTitle(ScreenName + QStringLiteral(" ") + Version + QStringLiteral(" - ") + designName);
}

bool frmHosyou::Form_KeyDown(QKeyEvent &event)
{
    // F8 runs the premium run wherever the focus is.
    if (event.key() == Qt::Key_F8) {
        // Goes through the button, so the key takes the same path as the mouse; click() does
        // nothing on a disabled button. The key counts as handled in either case.
        if (btnInsurCal)
            btnInsurCal->click();
        return true;
    }
    return false;
}

// ==== product-line cascade ====

void frmHosyou::F_ClearHokenRow(int index)
{
    Q_UNUSED(index);
}

void frmHosyou::F_ContentChange(const QString &strContent, int row)
{
    Q_UNUSED(strContent);
    Q_UNUSED(row);
}

void frmHosyou::resetHaraiTerm()
{
}

void frmHosyou::F_GamenSetting()
{
}

void frmHosyou::F_WLM12ReadIni()
{
}

void frmHosyou::F_SetKataTani(int lRow)
{
    Q_UNUSED(lRow);
}

void frmHosyou::F_SetHokenkikan(int lRow)
{
    Q_UNUSED(lRow);
}

void frmHosyou::F_SetHaraikomikikan(int lRow)
{
    Q_UNUSED(lRow);
}

void frmHosyou::F_HokenTerm()
{
}

void frmHosyou::F_CtrlKataHokiHara(ComboBox *cbBox, const QStringList &strList, int intListCnt,
                                   const QString &strPreText)
{
    Q_UNUSED(cbBox);
    Q_UNUSED(strList);
    Q_UNUSED(intListCnt);
    Q_UNUSED(strPreText);
}

void frmHosyou::F_CtrlSum()
{
}

void frmHosyou::SetYuryotai()
{
}

void frmHosyou::F_TitleClick(const QString &strFlag)
{
    if (strFlag == QLatin1String("保険料"))
        Gyakuzan_Click();
    else
        SaitekiSettei_Click();
}

void frmHosyou::rowKeyUp(HosyouControl column, int row, QKeyEvent &event)
{
    Q_UNUSED(column);
    Q_UNUSED(row);
    Q_UNUSED(event);
}

void frmHosyou::txtHokenSum_LostFocus(int row)
{
    Q_UNUSED(row);
}

void frmHosyou::cbHaraikomihouhou_Click()
{
    F_SetMaenouCnt();
    // A new payment method is an edit of the design. Both marks stay set until they are cleared,
    // as Form_Load does for a fresh design.
    hosyouGlobals().g_DesignChanged = true;
    hosyouGlobals().g_SekkeiHenkoFlag = true;
}

void frmHosyou::cbYearTokuyaku_Click()
{
}

void frmHosyou::cbUryan_Click()
{
}

void frmHosyou::cbZokugara_Click()
{
}

void frmHosyou::optSex_Click()
{
}

// ==== HosyouScreenState ====

QString frmHosyou::toolId() const
{
    return hosyouGlobals().g_ToolId;
}

QString frmHosyou::channelCode() const
{
    // Read from the ini file at load; the dialogs use it together with productGroup() to look up
    // product codes.
    return hosyouGlobals().g_Chanel;
}

QString frmHosyou::productGroup() const
{
    return hosyouGlobals().g_Bunya;
}

qint16 frmHosyou::currentSetPlan() const
{
    return hosyouGlobals().g_SetPlanNo;
}

bool frmHosyou::isCalculated(int setPlan) const
{
    const auto &flags = hosyouGlobals().g_SetPlanCalculated;
    // A number outside the array answers false, so callers need not check the range first.
    return setPlan >= 0 && setPlan < int(flags.size()) && flags[std::size_t(setPlan)];
}

QWidget *frmHosyou::widgetOf(HosyouControl control, int row) const
{
    // Each access through HosyouScreenState passes here, so an unloaded form leads to empty texts,
    // false and 0 and not to a stale pointer.
    if (!isLoaded())
        return nullptr;
    // The row counts for the five grid columns alone. Single controls such as txtYears ignore it,
    // whatever value is passed.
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
    // qobject_cast gives null both for a missing widget and for one that is not a list, so callers
    // have a single case to test.
    return qobject_cast<ComboBox *>(widgetOf(control, row));
}

QString frmHosyou::text(HosyouControl control, int row) const
{
    // Lists, text boxes, labels and check boxes are tried in turn, the last giving its caption. A
    // missing control gives an empty text, which cannot be told apart from an empty field.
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
    // Meaningful for check boxes such as chkCredit; other controls, and an unloaded form, give 0.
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
    // A copy in list order, so the caller can go on using it after the list is refilled. It is
    // empty when the control is not a list.
    QStringList out;
    if (const ComboBox *box = listOf(control, row))
        for (int i = 0; i < box->listCount(); ++i)
            out.append(box->list(i));
    return out;
}

bool frmHosyou::selectEntry(HosyouControl control, int row, const QString &entry)
{
    ComboBox *box = listOf(control, row);
    // False when there is no such list or setText does not take the entry. The
    // recommended-settings dialog relies on this to stop before it sets a term that depends on the
    // refused choice.
    return box && box->setText(entry);
}

void frmHosyou::setText(HosyouControl control, int row, const QString &text)
{
    // Writes to text boxes and labels. Lists are left alone here and are changed through
    // selectEntry, which reports whether the entry was taken.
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
