/*
 * Builds the coverage input screen from control tables and keeps a design of one main product and
 * up to ten riders consistent while it is edited. Row events meet in F_ContentChange, which
 * refills the lists that depend on the changed field: product, kata, insurance term, payment term.
 * Filling a list can select an entry, and its Click enters F_ContentChange again for the next
 * step. Stale premiums go through F_ClearKingaku, which also drops the set plan's calculated flag.
 * HosyouGlobals holds what outlives the form; its product group must be set before product codes
 * are looked up.
 */
#include "plan/screen/frmHosyou.h"

#include "plan/rules/CLS_GAMEN_MULTI.h"
#include "plan/rules/CLS_GAMEN_SINGLE.h"
#include "plan/screen/HosyouGlobals.h"

#include "plan/design/DesignListText.h"
#include "plan/design/DesignStore.h"

#include "shell/A_CommonFunction.h"
#include "shell/Boundary.h"
#include "shell/CLS_COMMON.h"
#include "shell/CLS_SYSTEM.h"
#include "shell/ProductCatalogue.h"
#include "shell/ProductNames.h"
#include "shell/Session.h"
#include "shell/LastAgBrFile.h"
#include "shell/PaymentMethods.h"

#include "platform/ini/Profile.h"
#include "platform/text/Format.h"
#include "platform/text/Money.h"
#include "platform/text/StringRules.h"
#include "platform/ui/CheckBox.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/ControlTable.h"
#include "platform/ui/Cursors.h"
#include "platform/ui/FieldColors.h"
#include "platform/ui/ImeMode.h"
#include "platform/ui/Label.h"
#include "platform/ui/LegacyFonts.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/OptionButton.h"
#include "platform/ui/Seams.h"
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
#include <QTimer>

#include <cmath>
#include <exception>
#include <functional>
#include <optional>
#include <limits>
#include <vector>

namespace plenora {

using namespace platform::ui;

namespace {

const QString ScreenName = QStringLiteral("保障内容入力画面");
const QString Version = QStringLiteral("Ver3.00.00");
// The form's own colour, also the colour of a locked advance-payment box.
const QString FormColour = QStringLiteral("&H00FECCCC&");

// These three are compared with the text of the relationship list, so they must stay equal,
// character for character, to their entries in Relationships.
const QString Honnin = QStringLiteral("本人");
const QString Houjin = QStringLiteral("法人");
const QString Koyounushi = QStringLiteral("雇用主（個人事業主）");
// The only main product that offers the annuity-payment rider.
constexpr QStringView ForteName = products::NoSurrenderTerm;
// The set-plan main product that has no application form of its own.
constexpr QStringView HayameName = products::SeverityPrevention;

// Order and length count: AnnualMethods takes the entries at index 4 to 9 by position, and
// adjustSinglePremium recognises the plain list by its 15 entries. It must also be defined before
// AnnualMethods, since constants of one source file are initialised from top to bottom.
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
// F_InitHosyouLists selects 昭和 by its text, so that entry has to stay in the list under this
// spelling.
const QStringList BirthEras = {QStringLiteral("大正"), QStringLiteral("昭和"), QStringLiteral("平成"),
                               QStringLiteral("令和"), QStringLiteral("西暦")};

// ---- the design of the screen, in twips ----

using C = frmHosyou::Controls;
using K = ControlKind;
// Short names that keep each row of the control tables on one line.
constexpr ControlState Hidden = ControlState::Hidden;
constexpr ControlState Off = ControlState::Disabled;
constexpr ImeMode Hira = ImeMode::Hiragana;
constexpr ImeMode HalfKana = ImeMode::KatakanaHalf;
constexpr ImeMode Direct = ImeMode::Off;
constexpr Qt::Alignment Left = Qt::AlignLeft | Qt::AlignVCenter;
constexpr Qt::Alignment Right = Qt::AlignRight | Qt::AlignVCenter;
constexpr Qt::Alignment Centre = Qt::AlignCenter;

// Rows of the product grid.
constexpr int GridTop = 3630;
// The pitch leaves 15 twips between rows of height 330. The last row, index 10, starts at 3630 +
// 10 * 345 = 7080 and ends at 7410, above the payment block at 7560; a taller pitch or another row
// has to be checked against Pay1.
constexpr int RowPitch = 345;
constexpr int RowHeight = 330;

// Columns of the grid: the kata, term and premium columns stand under their title buttons.
constexpr int ColNo = 150, ColNoW = 450;
// Each column starts a little after the one before it ends: this one ends at 630 + 5190 = 5820 and
// the next starts at 5856. The title buttons in Top repeat the numbers of the kata, term and
// premium columns as literals, so a column that moves here must be moved there too.
constexpr int ColSyu = 630, ColSyuW = 5190;
constexpr int ColKei = 5856, ColKeiW = 1740;
constexpr int ColHoki = 7620, ColHokiW = 1005;
constexpr int ColHara = 8664, ColHaraW = 1005;
constexpr int ColSum = 9705, ColSumW = 1335;
constexpr int ColPrem = 11076, ColPremW = 1560;
constexpr int ColYen = 12660, ColYenW = 270;
constexpr int TitleTop = 3252;

// Lines of the customer block and of the payment block.
constexpr int Line1 = 1000, Line2 = 1420, Line3 = 1840, Line4 = 2260, Line5 = 2680;
constexpr int Pay1 = 7560, Pay2 = 7980, Pay3 = 8400;
constexpr int FieldHeight = 330;

// Everything above the product grid: the background, the header, the
// set-plan frame, the customer block and the column titles. A title text box
// lies on its button 2 pixels inside the button's edge, a set-plan number on
// its selector like a caption.
// clang-format off
const ControlSpec Top[] = {
    {K::Label,   u"Image1",            slot<&C::Image1>,            {}, {}, {60, 930, 13590, 8415}},
    {K::Button,  u"btnListMake",       slot<&C::btnListMake>,       {}, u"設計書印刷",     {90, 90, 1800, 450},    0, {}, {}, 84, true},
    {K::Button,  u"btnDataSave",       slot<&C::btnDataSave>,       {}, u"データ保存",     {1935, 90, 1800, 450},  0, {}, {}, 85, true},
    {K::Button,  u"btnDataLoad",       slot<&C::btnDataLoad>,       {}, u"データ読込",     {3780, 90, 1800, 450},  0, {}, {}, 86, true},
    {K::Button,  u"btnSuiijyohoYear",  slot<&C::btnSuiijyohoYear>,  {}, u"推移情報(年)",   {5625, 90, 1800, 450},  0, {}, {}, 87, true},
    {K::Button,  u"btnSuiijyohoMonth", slot<&C::btnSuiijyohoMonth>, {}, u"推移情報(月)",   {7470, 90, 1800, 450},  0, {}, {}, 88, true},
    {K::Button,  u"btnAppMake",        slot<&C::btnAppMake>,        {}, u"申込書作成",     {9315, 90, 1800, 450},  0, {}, {}, 89, true},
    {K::Button,  u"btnEnd",            slot<&C::btnEnd>,            {}, u"メニューに戻る", {11160, 90, 1800, 450}, 0, {}, {}, 90, true},
    {K::Label,   u"lbTitle",           slot<&C::lbTitle>,           {}, {}, {150, 600, 4200, 330},  0, {}, {}, -1, false, Left},
    {K::Label,   u"lbVersion",         slot<&C::lbVersion>,         {}, {}, {4400, 630, 1400, 300}, 0, {}, {}, -1, false, Left},

    {K::Frame,   u"fraTotalDgn",       slot<&C::fraTotalDgn>,       {}, u"重症化予防支援保険/患者申出療養給付保険のセットプラン", {7080, 570, 6510, 1000}},
    {K::Button,  u"btnTotalDgn1",      slot<&C::btnTotalDgn1>,      u"fraTotalDgn",  {},  {150, 330, 600, 540},  0, {}, {}, 162, true},
    {K::TextBox, u"txtTotalDgn1",      slot<&C::txtTotalDgn1>,      u"btnTotalDgn1", u"1", {90, 105, 420, 330},  0, {}, {}, -1, false, Centre},
    {K::Button,  u"btnTotalDgn2",      slot<&C::btnTotalDgn2>,      u"fraTotalDgn",  {},  {810, 330, 600, 540},  0, {}, {}, 163, true},
    {K::TextBox, u"txtTotalDgn2",      slot<&C::txtTotalDgn2>,      u"btnTotalDgn2", u"2", {90, 105, 420, 330},  0, {}, {}, -1, false, Centre},
    {K::Button,  u"btnTotalDgn3",      slot<&C::btnTotalDgn3>,      u"fraTotalDgn",  {},  {1470, 330, 600, 540}, 0, {}, {}, 164, true},
    {K::TextBox, u"txtTotalDgn3",      slot<&C::txtTotalDgn3>,      u"btnTotalDgn3", u"3", {90, 105, 420, 330},  0, {}, {}, -1, false, Centre},
    {K::Label,   u"lblSetPlan",        slot<&C::lblSetPlan>,        u"fraTotalDgn",  u"合計保険料", {2250, 360, 1000, 300}, 0, {}, {}, -1, false, Left},
    {K::TextBox, u"txtSetPlanPTotal",  slot<&C::txtSetPlanPTotal>,  u"fraTotalDgn",  {}, {3270, 330, 1700, 330}, 0, {}, Off, -1, false, Right},
    {K::ClickLabel, u"lbltxtHelpSetPran", slot<&C::lbltxtHelpSetPran>, u"fraTotalDgn", u"→セットプランの設計方法", {3270, 690, 3100, 270},
     0, {}, {}, -1, true},

    {K::Label,   u"lbZokugara",        {},                          {}, u"被保険者との続柄", {150, Line1, 1600, FieldHeight}, 0, {}, {}, -1, false, Left},
    {K::ComboBox, u"cbZokugara",       slot<&C::cbZokugara>,        {}, {}, {1800, Line1, 2600, FieldHeight}, 0, {}, {}, 0},
    {K::Label,   u"lbOkyakuName",      {},                          {}, u"契約者名",         {150, Line2, 1600, FieldHeight}, 0, {}, {}, -1, false, Left},
    {K::TextBox, u"txtOkyakuName",     slot<&C::txtOkyakuName>,     {}, {}, {1800, Line2, 2600, FieldHeight}, 24, Hira, {}, 1, false, Left},
    {K::Label,   u"lbOkyakuNameKana",  {},                          {}, u"契約者名カナ",     {4500, Line2, 1450, FieldHeight}, 0, {}, {}, -1, false, Left},
    {K::TextBox, u"txtOkyakuNameKana", slot<&C::txtOkyakuNameKana>, {}, {}, {5950, Line2, 2750, FieldHeight}, 35, HalfKana, {}, 2, false, Left},
    {K::Label,   u"lbCalDate",         {},                          {}, u"計算基準日",       {8850, Line2, 1100, FieldHeight}, 0, {}, {}, -1, false, Left},
    {K::TextBox, u"txtCalDate",        slot<&C::txtCalDate>,        {}, {}, {9950, Line2, 2100, FieldHeight}, 0, {}, {}, 3, false, Left},
    {K::Label,   u"lbName",            {},                          {}, u"被保険者名",       {150, Line3, 1600, FieldHeight}, 0, {}, {}, -1, false, Left},
    {K::TextBox, u"txtName",           slot<&C::txtName>,           {}, {}, {1800, Line3, 2600, FieldHeight}, 20, Hira, {}, 4, false, Left},
    {K::Label,   u"lbNameKana",        {},                          {}, u"被保険者名カナ",   {4500, Line3, 1450, FieldHeight}, 0, {}, {}, -1, false, Left},
    {K::TextBox, u"txtNameKana",       slot<&C::txtNameKana>,       {}, {}, {5950, Line3, 2750, FieldHeight}, 20, HalfKana, {}, 5, false, Left},
    {K::Label,   u"lbZeiRitu",         {},                          {}, u"実効税率",         {8850, Line3, 1100, FieldHeight}, 0, {}, {}, -1, false, Left},
    {K::TextBox, u"txtZeiRitu",        slot<&C::txtZeiRitu>,        {}, {}, {9950, Line3, 900, FieldHeight}, 6, {}, {}, 6, false, Centre},
    {K::Label,   u"lbPer",             slot<&C::lbPer>,             {}, u"%", {10900, Line3, 300, FieldHeight}, 0, {}, Hidden, -1, false, Left},
    // Grey covers of the insured's names and the tax rate while those are hidden.
    {K::Label,   u"lbBackImg(0)",      slot<&C::lbBackImg>,         {}, {}, {1800, Line3, 2600, FieldHeight}},
    {K::Label,   u"lbBackImg(1)",      slot<&C::lbBackImg>,         {}, {}, {5950, Line3, 2750, FieldHeight}},
    {K::Label,   u"lbBackImg(2)",      slot<&C::lbBackImg>,         {}, {}, {9950, Line3, 900, FieldHeight}},
    {K::Label,   u"lbSex",             {},                          {}, u"被保険者性別",     {150, Line4, 1600, FieldHeight}, 0, {}, {}, -1, false, Left},
    {K::OptionButton, u"optMale",      slot<&C::optMale>,           {}, u"男性", {1800, Line4, 900, FieldHeight}, 0, {}, {}, 7},
    {K::OptionButton, u"optFemale",    slot<&C::optFemale>,         {}, u"女性", {2800, Line4, 900, FieldHeight}, 0, {}, {}, 8},
    {K::Label,   u"lbBirth",           {},                          {}, u"被保険者生年月日", {150, Line5, 1600, FieldHeight}, 0, {}, {}, -1, false, Left},
    {K::ComboBox, u"cbYear",           slot<&C::cbYear>,            {}, {}, {1800, Line5, 1000, FieldHeight}, 0, {}, {}, 9},
    {K::TextBox, u"txtYear",           slot<&C::txtYear>,           {}, {}, {2870, Line5, 600, FieldHeight}, 4, Direct, {}, 10, false, Right},
    {K::Label,   u"lbYear",            slot<&C::lbYear>,            {}, u"年", {3490, Line5, 240, FieldHeight}, 0, {}, {}, -1, false, Left},
    {K::TextBox, u"txtMonth",          slot<&C::txtMonth>,          {}, {}, {3750, Line5, 450, FieldHeight}, 2, Direct, {}, 11, false, Right},
    {K::Label,   u"lbMonth",           slot<&C::lbMonth>,           {}, u"月", {4220, Line5, 240, FieldHeight}, 0, {}, {}, -1, false, Left},
    {K::TextBox, u"txtDay",            slot<&C::txtDay>,            {}, {}, {4480, Line5, 450, FieldHeight}, 2, Direct, {}, 12, false, Right},
    {K::Label,   u"lbDay",             slot<&C::lbDay>,             {}, u"日", {4950, Line5, 240, FieldHeight}, 0, {}, {}, -1, false, Left},
    {K::TextBox, u"txtYears",          slot<&C::txtYears>,          {}, {}, {5450, Line5, 600, FieldHeight}, 3, {}, {}, 13, false, Right},
    {K::Label,   u"lbYears",           {},                          {}, u"歳", {6080, Line5, 300, FieldHeight}, 0, {}, {}, -1, false, Left},

    {K::Label,   u"lbColHokenSyu",     slot<&C::lbColHokenSyu>,     {}, u"保険種類", {ColSyu, TitleTop, ColSyuW, 330}, 0, {}, {}, -1, false, Centre},
    {K::Label,   u"lbColHokenSum",     slot<&C::lbColHokenSum>,     {}, u"保険金額", {ColSum, TitleTop, ColSumW, 330}, 0, {}, {}, -1, false, Centre},
    // The plain labels that show when the product group hides the title buttons.
    {K::Label,   u"lbColHokenTerm",    slot<&C::lbColHokenTerm>,    {}, u"保険期間", {7620, 3252, 1005, 330},  0, {}, {}, -1, false, Centre},
    {K::Label,   u"lbColHaraiTerm",    slot<&C::lbColHaraiTerm>,    {}, u"払込期間", {8664, 3252, 1005, 330},  0, {}, {}, -1, false, Centre},
    {K::Label,   u"lbColHokenryou",    slot<&C::lbColHokenryou>,    {}, u"保険料",   {11076, 3252, 1848, 330}, 0, {}, {}, -1, false, Centre},
    {K::Button,  u"btnKata",           slot<&C::btnKata>,           {}, {}, {5856, 3255, 1740, 330},  0, {}, {}, 75},
    {K::TextBox, u"txtTitleKata",      slot<&C::txtTitleKata>,      u"btnKata", u"型", {30, 30, 1680, 270}, 0, {}, {}, -1, false, Centre},
    {K::Button,  u"btnHokenTerm",      slot<&C::btnHokenTerm>,      {}, {}, {7620, 3252, 1005, 330},  0, {}, {}, 76},
    {K::TextBox, u"txtTitleHokenTerm", slot<&C::txtTitleHokenTerm>, u"btnHokenTerm", u"保険期間", {30, 30, 945, 270}, 0, {}, {}, -1, false, Centre},
    {K::Button,  u"btnHaraiTerm",      slot<&C::btnHaraiTerm>,      {}, {}, {8664, 3252, 1005, 330},  0, {}, {}, 77},
    {K::TextBox, u"txtTitleHaraiTerm", slot<&C::txtTitleHaraiTerm>, u"btnHaraiTerm", u"払込期間", {30, 30, 945, 270}, 0, {}, {}, -1, false, Centre},
    {K::Button,  u"btnHokenryou",      slot<&C::btnHokenryou>,      {}, {}, {11076, 3252, 1848, 330}, 0, {}, {}, 78},
    {K::TextBox, u"txtTitleHokenryou", slot<&C::txtTitleHokenryou>, u"btnHokenryou", u"保険料", {30, 30, 1785, 270}, 0, {}, {}, -1, false, Centre},
};

// Below the grid: the payment block, the totals and the premium run.
const ControlSpec Bottom[] = {
    {K::Label,   u"lbYearTokuyaku",    slot<&C::lbYearTokuyaku>,    {}, u"年金払特約(06)", {150, Pay1, 1500, FieldHeight}, 0, {}, Hidden, -1, false, Left},
    {K::ComboBox, u"cbYearTokuyaku",   slot<&C::cbYearTokuyaku>,    {}, {}, {1800, Pay1, 1600, FieldHeight}, 0, {}, Hidden, 70},
    // The preferred-risk class has one value and is never shown.
    {K::ComboBox, u"cbUryan",          slot<&C::cbUryan>,           {}, {}, {3550, Pay1, 1000, FieldHeight}, 0, {}, Hidden, 69},
    {K::Label,   u"lbHaraikomihouhou", {},                          {}, u"払込方法・経路", {150, Pay2, 1500, FieldHeight}, 0, {}, {}, -1, false, Left},
    {K::ComboBox, u"cbHaraikomihouhou", slot<&C::cbHaraikomihouhou>, {}, {}, {1800, Pay2, 2600, FieldHeight}, 0, {}, {}, 71},
    {K::Label,   u"lbBeforeCnt",       {},                          {}, u"前納回数", {4600, Pay2, 900, FieldHeight}, 0, {}, {}, -1, false, Left},
    {K::TextBox, u"txtBeforeCnt",      slot<&C::txtBeforeCnt>,      {}, u"0", {5500, Pay2, 600, FieldHeight}, 3, Direct, {}, 72, false, Right},
    {K::Label,   u"lbBeforeKai",       slot<&C::lbBeforeKai>,       {}, u"回", {6120, Pay2, 300, FieldHeight}, 0, {}, {}, -1, false, Left},
    // Covers the advance-payment box while it is locked.
    {K::Label,   u"lbBackImg(3)",      slot<&C::lbBackImg>,         {}, {}, {5500, Pay2, 920, FieldHeight}},
    {K::CheckBox, u"chkCredit",        slot<&C::chkCredit>,         {}, u"初回クレジットカード払い", {1800, Pay3, 3200, FieldHeight}, 0, {}, {}, 73},
    {K::Label,   u"lbCaption_lbSyokaiSum", {},                      {}, u"初回保険料", {8700, Pay1, 1250, FieldHeight}, 0, {}, {}, -1, false, Left},
    {K::Label,   u"lbSyokaiSum",       slot<&C::lbSyokaiSum>,       {}, u"0", {10000, Pay1, 1700, FieldHeight}, 0, {}, {}, -1, false, Right},
    {K::Label,   u"lbYen_lbSyokaiSum", {},                          {}, u"円", {11750, Pay1, 270, FieldHeight}, 0, {}, {}, -1, false, Left},
    {K::Label,   u"lbCaption_lbMaeSum", {},                         {}, u"前納保険料", {8700, Pay1 + 380, 1250, FieldHeight}, 0, {}, {}, -1, false, Left},
    {K::Label,   u"lbMaeSum",          slot<&C::lbMaeSum>,          {}, u"0", {10000, Pay1 + 380, 1700, FieldHeight}, 0, {}, {}, -1, false, Right},
    {K::Label,   u"lbYen_lbMaeSum",    {},                          {}, u"円", {11750, Pay1 + 380, 270, FieldHeight}, 0, {}, {}, -1, false, Left},
    {K::Label,   u"lbCaption_lbHokenSum", {},                       {}, u"保険料合計", {8700, Pay1 + 760, 1250, FieldHeight}, 0, {}, {}, -1, false, Left},
    {K::Label,   u"lbHokenSum",        slot<&C::lbHokenSum>,        {}, u"0", {10000, Pay1 + 760, 1700, FieldHeight}, 0, {}, {}, -1, false, Right},
    {K::Label,   u"lbYen_lbHokenSum",  {},                          {}, u"円", {11750, Pay1 + 760, 270, FieldHeight}, 0, {}, {}, -1, false, Left},
    {K::Button,  u"btnInsurCal",       slot<&C::btnInsurCal>,       {}, u"保険料計算 (F8)", {11220, 8760, 2280, 480}, 0, {}, {}, 74, true},
};
// clang-format on

// The eleven rows of the grid, row by row: number, the five fields (tab
// indexes 14 to 68, row by row and left to right, disabled until the
// cascade opens them), premium and "円".
std::vector<ControlSpec> gridRows()
{
    // The names and numbers the rows point at live as long as the table.
    static const QStringList texts = [] {
        // Nine strings for each row, in the order that the rows below read as t[0] to t[8]: eight
        // control names and the caption of the row number. Adding a string means changing the
        // factor 9 as well.
        QStringList t;
        for (int i = 0; i < frmHosyou::RowCount; ++i) {
            const QString index = QStringLiteral("(%1)").arg(i);
            // Row 0 is the main contract and is marked 主; row 3, for example, is marked 特3.
            t << QStringLiteral("lbHokenNo") + index << QStringLiteral("cbHokenSyu") + index
              << QStringLiteral("cbKei") + index << QStringLiteral("cbHokenTerm") + index
              << QStringLiteral("cbHaraiTerm") + index << QStringLiteral("txtHokenSum") + index
              << QStringLiteral("lbKingaku") + index << QStringLiteral("lbEn") + index
              << (i == 0 ? QStringLiteral("主") : QStringLiteral("特%1").arg(i));
        }
        return t;
    }();
    std::vector<ControlSpec> rows;
    for (int i = 0; i < frmHosyou::RowCount; ++i) {
        const int top = GridTop + i * RowPitch;
        // Five tab stops for each row: row 0 has 14 to 18, row 10 has 64 to 68. The controls below
        // the grid start at 69, so a further field or row would collide with them.
        const int tab = 14 + i * 5;
        // Start of this row's nine strings; row 2 begins at string 18.
        const QString *t = texts.constData() + i * 9;
        // clang-format off
        rows.insert(rows.end(), {
            {K::Label,    t[0], slot<&C::lbHokenNo>,   {}, t[8], {ColNo, top, ColNoW, RowHeight}, 0, {}, {}, -1, false, Centre},
            {K::ComboBox, t[1], slot<&C::cbHokenSyu>,  {}, {}, {ColSyu, top, ColSyuW, RowHeight},   0, {}, Off, tab},
            {K::ComboBox, t[2], slot<&C::cbKei>,       {}, {}, {ColKei, top, ColKeiW, RowHeight},   0, {}, Off, tab + 1},
            {K::ComboBox, t[3], slot<&C::cbHokenTerm>, {}, {}, {ColHoki, top, ColHokiW, RowHeight}, 0, {}, Off, tab + 2},
            {K::ComboBox, t[4], slot<&C::cbHaraiTerm>, {}, {}, {ColHara, top, ColHaraW, RowHeight}, 0, {}, Off, tab + 3},
            {K::TextBox,  t[5], slot<&C::txtHokenSum>, {}, {}, {ColSum, top, ColSumW, RowHeight},   0, {}, Off, tab + 4, false, Right},
            {K::Label,    t[6], slot<&C::lbKingaku>,   {}, u"0", {ColPrem, top, ColPremW, RowHeight}, 0, {}, {}, -1, false, Right},
            {K::Label,    t[7], slot<&C::lbEn>,        {}, u"円", {ColYen, top, ColYenW, RowHeight},  0, {}, {}, -1, false, Left},
        });
        // clang-format on
    }
    return rows;
}

// The screen's title's font, and the premium total's.
QFont titleFont()
{
    // Shared by createControls and textsShownAtOpening, so that the glyphs drawn ahead are those
    // of the font the title really uses. The same holds for totalFont.
    QFont font = legacyFont(QStringLiteral("HG創英角ｺﾞｼｯｸUB"), 11.25);
    font.setUnderline(true);
    return font;
}

QFont totalFont() { return platform::ui::formFont(11.25, true); }

// A label framed like a value field: the premium and total labels.
void frameAsValue(QLabel *label)
{
    label->setFrameShape(QFrame::Panel);
    label->setFrameShadow(QFrame::Sunken);
    // Takes effect only with the automatic fill set below: a Qt label does not paint its own
    // background otherwise.
    setBackColor(label, vbColor(u"&H00FFFFFF&"));
    label->setAutoFillBackground(true);
    // Keeps the right-aligned number 4 pixels off the sunken frame.
    label->setContentsMargins(0, 0, 4, 0);
}

// A text box that shows a fixed caption on the button beneath it.
void asCaption(TextBox *box)
{
    // The box must not take part in typing or tabbing, yet it still receives the mouse, since it
    // lies over its button. For the column titles connectRowEvents passes such clicks on to the
    // button.
    box->setReadOnly(true);
    box->setFrame(false);
    box->setFocusPolicy(Qt::NoFocus);
}

} // namespace

// Makes no controls; those come from createControls, so the ui members must not be used on the
// strength of construction alone.
frmHosyou::frmHosyou(QWidget *owner)
    : Form(owner)
{
}

frmHosyou::~frmHosyou() = default;

// ==== building the screen ====

std::span<const ControlSpec> frmHosyou::controlTable()
{
    // Built once and never changed afterwards, which keeps the returned span valid for the whole
    // run. The grid rows go between the two fixed tables.
    static const std::vector<ControlSpec> table = [] {
        std::vector<ControlSpec> all(std::begin(Top), std::end(Top));
        const std::vector<ControlSpec> grid = gridRows();
        all.insert(all.end(), grid.begin(), grid.end());
        all.insert(all.end(), std::begin(Bottom), std::end(Bottom));
        return all;
    }();
    return table;
}

// Collects the texts to draw ahead, grouped by font. A control that gets a font of its own in
// createControls needs its own group here, or its glyphs are not among those prepared.
std::vector<platform::ui::FontTexts> frmHosyou::textsShownAtOpening()
{
    // The fonts createControls gives: the form's, the title's and the premium total's.
    FontTexts form{platform::ui::formFont(9.75), {}};
    // Hidden rows and rows without a caption are passed over, as they put nothing on the screen at
    // opening.
    for (const ControlSpec &row : controlTable()) {
        if (!hasState(row.state, Hidden) && !row.caption.isEmpty())
            form.texts.push_back(row.caption.toString());
    }
    // The values F_InitHosyou writes: the lists' first choices, the version,
    // the calculation date and the tax rate.
    form.texts.insert(form.texts.end(), {Version, PaymentMethods.first(), AnnuityRiders.first(), Honnin,
                                         QStringLiteral("昭和令和平成年月日標準"), QStringLiteral("0123456789.,")});
    // Must be composed exactly as F_InitHosyou composes the title, including the angle brackets
    // and blanks.
    FontTexts title{titleFont(), {QStringLiteral("< ") + ScreenName + QStringLiteral(" >")}};
    // The premium total opens as 0, so this one digit is enough for its font.
    FontTexts total{totalFont(), {QStringLiteral("0")}};
    return {std::move(form), std::move(title), std::move(total)};
}

namespace {
// Whether the screen has been made in this process: what is made ahead is
// then made already.
bool screenMade = false;
} // namespace

// Static because it runs before any instance needs to exist. It does its work in two parts: the
// product lists are asked for at once, the glyphs wait for the next pass of the event loop. Once
// the screen has been made it does nothing.
void frmHosyou::prepareOpeningAhead()
{
    if (screenMade)
        return;
    // The groups F_SetShohinList lists.
    CLS_GAMEN_SINGLE::openProductListsAhead({QStringLiteral("3"), QStringLiteral("1")});
    // The glyphs from the next pass on, so that a click is never held for
    // more than one step; slices of a millisecond.
    QTimer::singleShot(0, [] {
        // Asked again because the screen may have been made between the timer's start and this
        // pass. The callback handed on turns false for the same reason, should the screen be made
        // while the drawing is under way.
        if (!screenMade)
            platform::ui::drawGlyphsAhead(
                textsShownAtOpening(), [] { return !screenMade; }, 1);
    });
}

// The order matters: form properties first, then the controls, then their looks, and the event
// connections last, so that setting defaults here does not run handlers.
void frmHosyou::createControls()
{
    // Set before anything is built, so that work still queued by prepareOpeningAhead finds the
    // screen made and stops.
    screenMade = true;
    applyFormSpec(*this, {u"frmHosyou", {}, 13710, 9405});
    // The controls take the form's font and colour as they are created.
    setFont(platform::ui::formFont(9.75));
    setBackColor(this, vbColor(FormColour));
    // F8 has to reach Form_KeyDown whichever control has the focus.
    setKeyPreview(true);
    buildControls(*this, controlTable(), ui);

    // The background picture behind the input area: a plain lighter panel.
    ui.Image1->setFrameShape(QFrame::StyledPanel);
    ui.Image1->setFrameShadow(QFrame::Sunken);
    ui.lbTitle->setFont(titleFont());

    for (TextBox *number : {ui.txtTotalDgn1, ui.txtTotalDgn2, ui.txtTotalDgn3}) {
        asCaption(number);
        // A read-only box takes the arrow; the number keeps its selector's hand.
        seams().cursors().setHandCursor(number);
    }
    QFont link = ui.lbltxtHelpSetPran->font();
    link.setUnderline(true);
    ui.lbltxtHelpSetPran->setFont(link);
    setForeColor(ui.lbltxtHelpSetPran, vbColor(u"&H00FF0000&"));

    // Only the first three covers are grey; the fourth, over the advance-payment box, takes the
    // form's colour further down so that the locked box seems to vanish.
    for (int i = 0; i < 3; ++i) {
        setBackColor(ui.lbBackImg(i), vbColor(u"&H00C0C0C0&"));
        ui.lbBackImg(i)->setAutoFillBackground(true);
    }
    // Chosen before the events are connected, so the default does not run optSex_Click and does
    // not count as an edit.
    ui.optMale->setChecked(true);

    // The colour text holds blue, green and red in that order, so 80 in the first place is dark
    // blue and not dark red.
    const VbColor navy = vbColor(u"&H00800000&");
    const VbColor white = vbColor(u"&H00FFFFFF&");
    // The buttons are flat and filled in the same navy as the caption boxes lying on them, so that
    // button and text look like one title bar.
    for (QPushButton *b : {ui.btnKata, ui.btnHokenTerm, ui.btnHaraiTerm, ui.btnHokenryou}) {
        b->setFlat(true);
        b->setAutoFillBackground(true);
        setBackColor(b, navy);
    }
    for (TextBox *box : {ui.txtTitleKata, ui.txtTitleHokenTerm, ui.txtTitleHaraiTerm, ui.txtTitleHokenryou}) {
        asCaption(box);
        // A text box would otherwise show the text cursor over what looks and works like a button.
        box->setCursor(Qt::ArrowCursor);
        setBackColor(box, navy);
        setForeColor(box, white);
    }

    for (QLabel *premium : ui.lbKingaku.members())
        frameAsValue(premium);
    // Lets the unit label 回 follow the colour of the advance-payment box, which F_SetMaenouCnt
    // sets for both.
    ui.lbBeforeKai->setAutoFillBackground(true);
    setBackColor(ui.lbBackImg(3), vbColor(FormColour));
    ui.lbBackImg(3)->setAutoFillBackground(true);
    for (QLabel *total : {ui.lbSyokaiSum, ui.lbMaeSum, ui.lbHokenSum})
        frameAsValue(total);
    ui.lbHokenSum->setFont(totalFont());

    // From here on a selection made by code also runs the handlers, which F_InitHosyou has to
    // reckon with when it fills the lists.
    connectRowEvents();
    connectCustomerFields();
    connectDoors();
}

// ==== Load event and the start-up ====

void frmHosyou::Form_Load()
{
    // Comes before the flags are reset: filling the lists selects entries, and their Click
    // handlers mark the design as changed.
    F_InitHosyou();
    m_DesignName = QStringLiteral("無題");
    HosyouGlobals &g = hosyouGlobals();
    // The fresh screen counts as unchanged, whatever the start-up's own selections have set.
    g.g_DesignChanged = false;
    g.g_SekkeiHenkoFlag = false;
    F_SetHosyouCaption(m_DesignName);
    // A keyword from an earlier use of the storage dialog does not carry over to the new opening.
    m_StorageKeyword.clear();
    // The saved designs are listed while the user enters the design: the
    // storage dialog then shows them without reading the store.
    DesignStore::listAhead(design_text::F_GetUserId());
}

// Each step relies on the ones before it: the set plan number and the channel feed the product
// list, and the payment methods must be listed before F_SetMaenouCnt reads the chosen one.
void frmHosyou::F_InitHosyou()
{
    // A failing step ends the start-up there, silently; the screen opens with what was done.
    try {
        ui.lbTitle->setText(QStringLiteral("< ") + ScreenName + QStringLiteral(" >"));
        ui.lbVersion->setText(Version);
        // Reset first, because F_SetShohinList asks for products by the set plan number and
        // F_ClearKingaku clears the flag of that plan.
        hosyouGlobals().g_SetPlanNo = 0;
        // Has to run before F_SetShohinList, which passes the channel to the product query.
        F_GetIniChanel();
        F_SetShohinList();
        F_InitHosyouLists();
        F_ClearFlags();
        // Needs a selected payment method, so it follows F_InitHosyouLists. The first method lies
        // outside the annual ones, which leaves the advance-payment box locked and at 0.
        F_SetMaenouCnt();
        F_SetHokenryoDisp(0);
    } catch (const std::exception &error) {
        failedOperation(lcBoundary, error, "frmHosyou::F_InitHosyou failed:");
    }
}

// Channel and operator keep their former values when the path, the file or the key is not there.
// If a key stands on several lines, the last one wins.
void frmHosyou::F_GetIniChanel()
{
    QString path;
    if (!CLS_SYSTEM().ZOVFunc_GetFilePath(QStringLiteral("IniFile"), path))
        return;
    // The file as every reader takes it (shell/LastAgBrFile.h); the keys by the screen's own rule.
    const std::optional<QStringList> lines = LastAgBr::readLines(path);
    if (!lines)
        return;
    HosyouGlobals &g = hosyouGlobals();
    // In a line such as "CHANEL   =AG" the first nine characters trim to CHANEL, the tenth is
    // skipped whatever it is, and the rest gives AG. For SOSASHA only the first seven characters
    // are compared.
    for (const QString &line : *lines) {
        // Key in the first nine characters (padded), the value from the eleventh on.
        if (platform::text::Trim(line.left(9)) == QLatin1String("CHANEL"))
            g.g_Chanel = platform::text::Trim(line.mid(10));
        else if (platform::text::Trim(line.left(7)) == QLatin1String("SOSASHA"))
            g.g_Sosasha = platform::text::Trim(line.mid(10));
    }
}

// Adds to the main-product list without emptying it, so a caller that refills a used list must
// clear the box first, as cbHokenSyu_KeyUp does.
void frmHosyou::F_SetShohinList()
{
    const HosyouGlobals &g = hosyouGlobals();
    // A design without set plans has number 0 but is offered the products of plan 1.
    const qint16 setPlan = g.g_SetPlanNo == 0 ? qint16(1) : g.g_SetPlanNo;
    const QString today = seams().clock().today().toString(QStringLiteral("yyyyMMdd"));
    ComboBox *box = ui.cbHokenSyu(0);
    const CLS_GAMEN_SINGLE single;
    // Appends the products of one group that the channel may sell today. When the query fails, the
    // group is left out and the box is not touched.
    auto addGroup = [&](const QString &group) {
        QString names;
        if (!single.ZOVFunc_ShuTokList(g.g_Chanel, today, group, QStringLiteral("1"), QString(), names, setPlan))
            return;
        // The control table creates the box disabled; it opens only once a product list has been
        // obtained.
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
    // Added after the removal above, so the entry at index 0 that may be taken out there is a
    // third-sector product and not a life product.
    addGroup(QStringLiteral("1"));
}

// Each list is cleared before it is filled, so running this again does not double the entries.
// Selecting the defaults runs the Click handlers of the lists that have one.
void frmHosyou::F_InitHosyouLists()
{
    ui.cbHaraikomihouhou->clear();
    ui.cbHaraikomihouhou->addItems(PaymentMethods);
    ui.cbHaraikomihouhou->setText(PaymentMethods.first());
    ui.cbYearTokuyaku->clear();
    ui.cbYearTokuyaku->addItems(AnnuityRiders);
    ui.cbYearTokuyaku->setText(AnnuityRiders.first());
    F_SetZokugaraList();
    ui.cbYear->clear();
    ui.cbYear->addItems(BirthEras);
    ui.cbYear->setText(QStringLiteral("昭和"));
    ui.txtBeforeCnt->setText(QStringLiteral("0"));
    ui.cbUryan->clear();
    ui.cbUryan->addItem(QStringLiteral("標準"));
    ui.cbUryan->setText(QStringLiteral("標準"));
    // The calculation date defaults to the first day of next month.
    const QDate today = seams().clock().today();
    // Starting from the first of the month keeps the addition exact: 31 January leads to 1 January
    // and then 1 February, and a day in December leads to 1 January of the next year.
    const QDate next = QDate(today.year(), today.month(), 1).addMonths(1);
    ui.txtCalDate->setText(platform::text::Format(next, QStringLiteral("gggee年m月d日")));
    ui.txtZeiRitu->setText(platform::text::Format(33.8, QStringLiteral("0.00")));
    // Must follow F_SetZokugaraList, because the names, the tax rate and the annuity rider are
    // shown or hidden by the selected relationship.
    F_CtrlZokugara();
    // The flags of all plan numbers go down here, whereas F_ClearKingaku lowers only the one of
    // the current plan.
    hosyouGlobals().g_SetPlanCalculated.fill(false);
}

// Selecting 本人 runs cbZokugara_Click, as a choice by the user would.
void frmHosyou::F_SetZokugaraList()
{
    ui.cbZokugara->clear();
    ui.cbZokugara->addItems(Relationships);
    ui.cbZokugara->setText(Honnin);
}

// Each row gets its unit back when F_SetKataTani reads the unit of its product.
void frmHosyou::F_ClearFlags() { hosyouGlobals().g_TaniFlag.fill(false); }

// Opens the advance-payment count for the annual methods and otherwise locks it, covers it and
// sets it to 0. Premiums are cleared in either case, as they depend on the payment method.
void frmHosyou::F_SetMaenouCnt()
{
    const bool annual = AnnualMethods.contains(ui.cbHaraikomihouhou->text());
    ui.txtBeforeCnt->setEnabled(annual);
    ui.lbBeforeKai->setEnabled(annual);
    const VbColor colour = annual ? vbColor(u"&H00FFFFFF&") : vbColor(FormColour);
    setBackColor(ui.txtBeforeCnt, colour);
    setBackColor(ui.lbBeforeKai, colour);
    ui.lbBackImg(3)->setVisible(!annual);
    // A count typed under an annual method must not live on unseen under a method that allows
    // none.
    if (!annual)
        ui.txtBeforeCnt->setText(QStringLiteral("0"));
    F_ClearKingaku();
}

// Adapts the customer block to the relationship. When the insured is the contract holder the
// separate name fields go away; a company or an employer gets the tax rate field, which the other
// relationships do not have.
void frmHosyou::F_CtrlZokugara()
{
    const QString relation = ui.cbZokugara->text();
    if (relation == Honnin) {
        ui.txtName->setVisible(false);
        ui.txtNameKana->setVisible(false);
        // The names are emptied as well as hidden, so that those of a former insured person do not
        // stay behind in the design.
        ui.txtName->clear();
        ui.txtNameKana->clear();
        ui.lbBackImg(0)->setVisible(true);
        ui.lbBackImg(1)->setVisible(true);
    } else {
        ui.lbBackImg(0)->setVisible(false);
        ui.lbBackImg(1)->setVisible(false);
        ui.txtName->setVisible(true);
        ui.txtNameKana->setVisible(true);
    }
    if (relation == Houjin || relation == Koyounushi) {
        ui.txtZeiRitu->setVisible(true);
        ui.txtZeiRitu->setEnabled(true);
        // Selecting one of these two relationships puts the rate back to 33.80, also when another
        // rate had been typed before.
        ui.txtZeiRitu->setText(platform::text::Format(33.8, QStringLiteral("0.00")));
        ui.lbPer->setVisible(true);
        ui.lbBackImg(2)->setVisible(false);
    } else {
        ui.txtZeiRitu->clear();
        ui.txtZeiRitu->setVisible(false);
        ui.lbPer->setVisible(false);
        ui.lbBackImg(2)->setVisible(true);
    }
    // The annuity rider depends on the relationship too, since it can only be chosen under a
    // corporate contract.
    F_CtrlNenkinTokuyaku();
}

// Runs after a change of main product or of relationship, the two things it depends on. The rider
// is shown for one main product and open for 法人 only.
void frmHosyou::F_CtrlNenkinTokuyaku()
{
    if (ui.cbHokenSyu(0)->text() == ForteName) {
        ui.lbYearTokuyaku->setVisible(true);
        ui.cbYearTokuyaku->setVisible(true);
        // Goes back to なし on each call, so a rider chosen under 法人 does not survive a change to a
        // relationship that may not have it.
        ui.cbYearTokuyaku->setText(AnnuityRiders.first());
        ui.cbYearTokuyaku->setEnabled(ui.cbZokugara->text() == Houjin);
    } else {
        ui.lbYearTokuyaku->setVisible(false);
        ui.cbYearTokuyaku->setVisible(false);
    }
}

// Withdraws the premiums on screen: the row amounts, the three totals and the calculated flag of
// the current set plan. Whatever changes an input of the premium run has to end here, or the old
// premiums would still pass as those of the design.
void frmHosyou::F_ClearKingaku()
{
    // Without controls there is nothing to zero; the calculated flag is left alone as well in that
    // case.
    if (!isLoaded())
        return;
    for (int i = 0; i < RowCount; ++i)
        ui.lbKingaku(i)->setText(QStringLiteral("0"));
    ui.lbSyokaiSum->setText(QStringLiteral("0"));
    ui.lbMaeSum->setText(QStringLiteral("0"));
    ui.lbHokenSum->setText(QStringLiteral("0"));
    HosyouGlobals &g = hosyouGlobals();
    // The array holds five flags, 0 to 4, and a number outside that range touches none of them.
    if (g.g_SetPlanNo >= 0 && g.g_SetPlanNo < qint16(g.g_SetPlanCalculated.size()))
        g.g_SetPlanCalculated[std::size_t(g.g_SetPlanNo)] = false;
    // A design without set plans and set plan 1 are treated alike and shown as number 0, while
    // plans 2 and 3 pass their own number on.
    if (g.g_SetPlanNo == 0 || g.g_SetPlanNo == 1) {
        F_SetHokenryoDisp(0);
        // The one place that opens the application-form door again.
        ui.btnAppMake->setEnabled(ui.cbHokenSyu(0)->text() != HayameName);
        // The combined premium includes the plan that has just lost its price, so it cannot stand
        // either.
        ui.txtSetPlanPTotal->clear();
    } else {
        F_SetHokenryoDisp(g.g_SetPlanNo);
    }
}

// Answers the product group as a text code: "3" third sector, "1" life, and "0" for a name the
// catalogue does not hold, which includes an empty one. Blanks around the name do not matter.
QString frmHosyou::F_GetBunya(const QString &productName)
{
    // The catalogue is read at each call, so that a row added later counts.
    const catalogue::Product *product = catalogue::find(platform::text::Trim(productName));
    if (!product)
        return QStringLiteral("0");
    return product->list == catalogue::ProductList::ThirdSector ? QStringLiteral("3") : QStringLiteral("1");
}

// Reads the group from the globals, so g_Bunya must be up to date first. Group "0" gets the same
// id as the third sector.
QString frmHosyou::F_GetToolId()
{
    return hosyouGlobals().g_Bunya == QLatin1String("1") ? QStringLiteral("MKT1101") : QStringLiteral("MKT1102");
}

QString frmHosyou::F_GetSeibetsu() const
{
    // The captions are the sex texts; without controls the design's captions stand.
    if (!isLoaded())
        return QStringLiteral("女性");
    return ui.optMale->value() ? ui.optMale->text() : ui.optFemale->text();
}

// Turns typed text into a number or into the mode's fallback. The result is a text for a valid tax
// rate and a 32-bit integer for the whole-number modes; an unknown mode gives an invalid value. In
// mode BLANK "1,234" gives 1234, while "abc" and "-5" give an empty text.
QVariant frmHosyou::formatSuchi(const QString &value, const QString &mode)
{
    // What stands in for unusable input. For TAX this is the number 33.8, which shows as 33.8,
    // whereas an accepted rate comes back as a text with two decimals.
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
    // Separators are removed wherever they stand, so the grouping itself is not checked: "12,34"
    // counts as 1234.
    text.remove(u',');
    bool ok = false;
    const double number = text.toDouble(&ok);
    // The conversion would also take exponents, infinities and not-a-number, which are no valid
    // entries on this screen. "1e3" is therefore refused although it converts.
    if (!ok || !std::isfinite(number) || text.contains(u'e', Qt::CaseInsensitive)
        || text.startsWith(QLatin1String("0x"), Qt::CaseInsensitive))
        return fallback();
    if (mode == QLatin1String("TAX")) {
        const QString formatted = platform::text::Format(number, QStringLiteral("0.00"));
        // The range is tested on the rounded value as shown. 0.004 becomes 0.00 and is refused;
        // 100.004 becomes 100.00 and is accepted.
        const double shown = formatted.toDouble();
        if (shown >= 0.01 && shown <= 100.0)
            return formatted;
        return fallback();
    }
    const bool whole = mode.isEmpty() || mode == QLatin1String("BLANK") || mode == QLatin1String("ZERO")
                       || mode == QLatin1String("ONE");
    // A mode not known here gets no value even when the text is a proper number.
    if (!whole)
        return QVariant();
    // To a 32-bit whole number, halves to the even neighbour.
    const double rounded = std::nearbyint(number);
    // The range must be tested while the value is still a double: converting a double that does
    // not fit into the integer type is undefined behaviour.
    if (rounded < double(std::numeric_limits<qint32>::min()) || rounded > double(std::numeric_limits<qint32>::max()))
        return fallback();
    const qint32 n = qint32(rounded);
    // ONE demands at least 1, the other whole-number modes accept 0. So "0" stays 0 in mode ZERO
    // and falls back to 1 in mode ONE, and negative numbers fall back throughout.
    const qint32 least = mode == QLatin1String("ONE") ? 1 : 0;
    if (n < least)
        return fallback();
    return n;
}

// The text form of formatSuchi; an invalid value becomes an empty text.
QString frmHosyou::F_FormatSuchi(const QString &text, const QString &mode) const
{
    return formatSuchi(text, mode).toString();
}

// Works out the age at the calculation date from the stored birth date and not from the birth date
// fields, so the stored date must have been accepted first.
void frmHosyou::F_SetYearsOld()
{
    const HosyouGlobals &g = hosyouGlobals();
    const qint16 age =
        CLS_GAMEN_MULTI().ZOVFunc_CalcInsage(QVariant(g.g_HihoBirthday), QVariant(ui.txtCalDate->text()));
    ui.txtYears->setText(QString::number(age));
    // Without a birth date a result of 0 means that the age is unknown, and the box is left blank.
    // With a birth date 0 is a real age and stays.
    if (g.g_HihoBirthday.isEmpty() && ui.txtYears->text() == QLatin1String("0"))
        ui.txtYears->clear();
}

void frmHosyou::F_SetHosyouCaption(const QString &designName)
{
    setWindowTitle(ScreenName + QStringLiteral(" ") + Version + QStringLiteral(" - ") + designName);
}

// Answers true for F8, which marks the key as dealt with, and false for the rest, which go on to
// the focused control.
bool frmHosyou::Form_KeyDown(QKeyEvent &event)
{
    // F8 runs the premium run wherever the focus is.
    if (event.key() == Qt::Key_F8) {
        // Pressing the button instead of calling its handler keeps the key under the button's own
        // state: a click on a disabled button does nothing.
        if (ui.btnInsurCal)
            ui.btnInsurCal->click();
        return true;
    }
    return false;
}

// ==== product-line cascade ====

namespace {

// These texts tell F_ContentChange which kind of field has changed. They are compared as text, so
// callers should pass the constants and not spell the words again.
const QString ContentSyu = QStringLiteral("保険種類");
const QString ContentKata = QStringLiteral("型");
const QString ContentHoki = QStringLiteral("保険期間");
const QString ContentHara = QStringLiteral("払込期間");
const QString ContentSum = QStringLiteral("保険金額");
const QString ContentCalDate = QStringLiteral("計算基準日");
const QString ContentZeiRitu = QStringLiteral("実効税率");
// Has no branch of its own in F_ContentChange: it marks the design as changed and withdraws the
// premiums, no more.
const QString ContentBeforeCnt = QStringLiteral("前納回数");

// Selecting this product as the main contract also reads the presets of WLM12.ini.
constexpr QStringView VernaName = catalogue::MedicalWholeLife12.name;
const QString Ichijibarai = QStringLiteral("一時払");
// Main products that cannot be paid by a single premium.
const QStringList NoSinglePremium = {ForteName.toString(), products::WholeLife.toString()};
// Together with the kata below, this product may not be combined with a corporate or employer
// contract; cbZokugara_Click warns about it.
constexpr QStringView GanIncomeName = catalogue::CancerIncome.name;
const QStringList GanIncomeKata2 = {QStringLiteral("Ⅱ型"), QStringLiteral("Ⅱ型-第1回倍額")};

// Riders whose amount is fixed or follows another row.
const QStringList Fixed20000 = {QStringLiteral("HL1"), QStringLiteral("HX1"), QStringLiteral("H50")};
// These riders repeat the amount of row 0 and follow it when it changes.
const QStringList SameAsMain = {QStringLiteral("HP1"), QStringLiteral("HQ1"), QStringLiteral("HR1"),
                                QStringLiteral("HY1"), QStringLiteral("H13"), QStringLiteral("H32")};
// These show a word in place of a number in the amount column, so the text of such a row cannot be
// read as an amount.
const QStringList TechnicalFee = {QStringLiteral("H62"), QStringLiteral("H72"), QStringLiteral("H82"),
                                  QStringLiteral("IC1")};

// Return is the main key, Enter the one on the number pad; both count.
bool isEnterKey(const QKeyEvent &e) { return e.key() == Qt::Key_Return || e.key() == Qt::Key_Enter; }

// The original's numeric test for the values of WLM12.ini: blanks, a sign,
// digits with thousands separators and decimals.
std::optional<double> numberOf(const QString &text)
{
    // A value that does not parse becomes "no number", so one bad entry in the INI file fails its
    // range test and does not end the whole reading with an exception.
    try {
        return platform::text::Money::fromString(text).toDouble();
    } catch (const std::exception &error) {
        failedOperation(lcBoundary, error, "numberOf failed:");
        return std::nullopt;
    }
}

// A click on a control that has no Click of its own (a text box).
class ClickFilter : public QObject
{
public:
    // The watched control is the parent, so the filter is deleted together with it and needs no
    // owner elsewhere.
    ClickFilter(QWidget *control, std::function<void()> handler)
        : QObject(control)
        , m_handler(std::move(handler))
    {
        control->installEventFilter(this);
    }

protected:
    // Acts on release, like a button: the left button must come up while the pointer is still over
    // the control, so dragging off before letting go cancels the click.
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::MouseButtonRelease) {
            const auto *mouse = static_cast<QMouseEvent *>(event);
            auto *w = static_cast<QWidget *>(watched);
            if (mouse->button() == Qt::LeftButton && w->rect().contains(mouse->position().toPoint()))
                m_handler();
        }
        // The event is passed on, so the control still does what it normally does with the mouse.
        return false;
    }

private:
    std::function<void()> m_handler;
};

} // namespace

// The code of the product selected in a row, looked up within the channel and the current product
// group. F_GamenSetting must therefore have set the group after a change of main product. Callers
// have to test *ok before they use the code; the pointer must not be null.
QString frmHosyou::productCode(int row, bool *ok) const
{
    QString code;
    const HosyouGlobals &g = hosyouGlobals();
    *ok = CLS_GAMEN_SINGLE().ZOVFunc_GetShohinCode(g.g_Chanel, g.g_Bunya, ui.cbHokenSyu(row)->text(), code);
    return code;
}

// The code must be that of the product in the same row, because the kata text is looked up among
// that product's kata.
QString frmHosyou::kataCode(const QString &code, int row) const
{
    return CLS_COMMON().ZOVFunc_ChgNull(CLS_GAMEN_MULTI().ZOVFunc_GetKataCode(code, ui.cbKei(row)->text()),
                                        QStringLiteral("ZERO"));
}

// Empties the fields of row index and everything below it, but keeps the product chosen in row
// index itself. With index 2 the product lists of rows 3 to 10 and the fields of rows 2 to 10 are
// emptied.
void frmHosyou::F_ClearHokenRow(int index)
{
    for (int i = index + 1; i < RowCount; ++i) {
        ui.cbHokenSyu(i)->clear();
        ui.cbHokenSyu(i)->setEnabled(false);
    }
    // An index of -1 is allowed and clears the whole grid, product of the main row included; the
    // fields then start at row 0.
    for (int i = qMax(index, 0); i < RowCount; ++i)
        clearRowFields(i);
}

// Leaves the row's product list and its premium as they are. The fields stay disabled until the
// cascade fills them again.
void frmHosyou::clearRowFields(int row)
{
    for (ComboBox *box : {ui.cbKei(row), ui.cbHokenTerm(row), ui.cbHaraiTerm(row)}) {
        box->clear();
        box->setEnabled(false);
    }
    ui.txtHokenSum(row)->setText(QString());
    ui.txtHokenSum(row)->setEnabled(false);
}

// The one entry for changes to the design's fields. It brings the dependent fields into line and
// then withdraws premiums that no longer fit. Filling a list may select an entry and so call this
// again for the next field; rows count from 0, and fields outside the grid pass a row that is not
// looked at.
void frmHosyou::F_ContentChange(const QString &strContent, int row)
{
    HosyouGlobals &g = hosyouGlobals();
    // Done before the branches, so nested calls and early exits further down cannot leave the
    // change unmarked.
    g.markDesignChanged();

    if (strContent == ContentSyu) {
        if (ui.cbHokenSyu(row)->text().isEmpty()) {
            // Without a product here the riders below have no basis, so they go too.
            F_ClearHokenRow(row);
        } else {
            if (row == 0) {
                // A new main product invalidates the whole grid, so the rows are emptied before
                // the group is set. F_GamenSetting must run before the lists are filled, as the
                // product codes are looked up by the group it sets.
                F_ClearHokenRow(0);
                F_GamenSetting();
            } else {
                // The amount belonged to the rider that stood here before.
                ui.txtHokenSum(row)->setText(QString());
            }
            // Kata, insurance term, payment term, in this order: each query takes the choices made
            // in the fields before it.
            F_SetKataTani(row);
            F_SetHokenkikan(row);
            F_SetHaraikomikikan(row);
            // Comes after F_SetKataTani, which reads the row's unit that some fixed amounts are
            // shown in.
            F_CtrlSum();
            // Only after the row's lists are filled can the presets of the INI file be selected in
            // them.
            if (row == 0 && ui.cbHokenSyu(0)->text() == VernaName)
                F_WLM12ReadIni();
            adjustSinglePremium();
            // The advance-payment count must be entered anew after a change of product.
            ui.txtBeforeCnt->setText(QStringLiteral("0"));
        }
    } else if (strContent == ContentKata) {
        // For the main row these two calls also refill the riders' terms; see fillTermLists.
        F_SetHokenkikan(row);
        F_SetHaraikomikikan(row);
    } else if (strContent == ContentHoki) {
        F_SetHaraikomikikan(row);
    } else if (strContent == ContentHara) {
        // Riders' terms depend on the main contract's payment term. Rider rows open one after the
        // other from row 1, so an empty row 1 means that there are no riders.
        if (row == 0 && !ui.cbHokenSyu(1)->text().isEmpty())
            resetHaraiTerm();
    } else if (strContent == ContentSum) {
        // The unit mark has to go before the number test: "1,200万" becomes "1,200" and then 1200,
        // while an entry that is not a number empties the field. txtHokenSum_LostFocus puts the
        // separators and the mark back.
        QString amount = ui.txtHokenSum(row)->text();
        amount.remove(u'万');
        ui.txtHokenSum(row)->setText(formatSuchi(amount, QStringLiteral("BLANK")).toString());
        // Riders that take their amount from another row must follow the new one.
        F_CtrlSum();
    } else if (strContent == ContentCalDate) {
        ui.txtCalDate->setText(F_GetWarekiDate(ui.txtCalDate->text(), QStringLiteral("NEXT1ST")));
        // The insured's age is counted at the calculation date, so a new date calls for a new
        // check.
        F_YearCheck();
    } else if (strContent == ContentZeiRitu) {
        // An entry that cannot be used as a rate is replaced by the default of 33.8.
        ui.txtZeiRitu->setText(formatSuchi(ui.txtZeiRitu->text(), QStringLiteral("TAX")).toString());
    }

    // Whatever changed, premiums on screen no longer belong to the design.
    if (isCalculated(g.g_SetPlanNo))
        F_ClearKingaku();
}

// Adds or removes the single premium, which stands at index 15 behind the 15 regular methods.
// Testing the count first keeps it from being added twice and from removing a regular method.
void frmHosyou::adjustSinglePremium()
{
    const QString main = ui.cbHokenSyu(0)->text();
    if (!NoSinglePremium.contains(main)) {
        if (ui.cbHaraikomihouhou->listCount() == 15)
            ui.cbHaraikomihouhou->addItem(Ichijibarai);
    } else if (ui.cbHaraikomihouhou->listCount() == 16 && ui.cbHaraikomihouhou->list(15) == Ichijibarai) {
        // Noted before the removal, since afterwards the list no longer tells what had been
        // selected.
        const bool chosen = ui.cbHaraikomihouhou->listIndex() == 15;
        ui.cbHaraikomihouhou->removeItem(15);
        // The premium run needs a payment method of the list: a withdrawn
        // single premium gives way to the default method.
        if (chosen)
            ui.cbHaraikomihouhou->setText(PaymentMethods.first());
    }
}

// Fills the kata list of row lRow, records the unit of its amount and then offers the remaining
// riders in the row below. Rows below lRow lose their contents. The Delete key uses that effect by
// calling this for the row above the one to be emptied.
void frmHosyou::F_SetKataTani(int lRow)
{
    try {
        const HosyouGlobals &g = hosyouGlobals();
        bool ok = false;
        const QString code = productCode(lRow, &ok);
        // A product that cannot be looked up leaves the lists as they are.
        if (!ok)
            return;
        QStringList kata;
        qint16 count = 0;
        platform::text::Money unit;
        if (!CLS_GAMEN_SINGLE().ZOVFunc_GetKataTani(g.g_Chanel, code, kata, count, unit))
            return;
        // A unit of 10,000 marks the row for display in 万, a unit of 1 for display in yen. With
        // another unit the flag keeps its value.
        if (unit == platform::text::Money::fromInteger(1))
            hosyouGlobals().g_TaniFlag[std::size_t(lRow)] = false;
        else if (unit == platform::text::Money::fromInteger(10000))
            hosyouGlobals().g_TaniFlag[std::size_t(lRow)] = true;

        // The rider query and the rule below need the code of the main contract, whichever row is
        // being filled.
        const QString mainCode = productCode(0, &ok);
        if (!ok)
            return;
        // The 180-day kata of HT3 is not sold with the main contracts WS2 and WT2.
        if ((mainCode == QLatin1String("WS2") || mainCode == QLatin1String("WT2")) && code == QLatin1String("HT3")) {
            kata.removeAll(QStringLiteral("180日型"));
            count = qint16(kata.size());
        }
        // The kata shown so far is passed along, so that it stays selected if the product still
        // offers it.
        F_CtrlKataHokiHara(ui.cbKei(lRow), kata, count, ui.cbKei(lRow)->text());
        // The last row has no row below it to offer riders in.
        if (lRow >= RowCount - 1)
            return;

        const QString today = seams().clock().today().toString(QStringLiteral("yyyyMMdd"));
        QString riders;
        // Here "2" asks for riders to the given main contract, where F_SetShohinList asks with "1"
        // for main products.
        if (!CLS_GAMEN_SINGLE().ZOVFunc_ShuTokList(g.g_Chanel, today, g.g_Bunya, QStringLiteral("2"), mainCode, riders,
                                                   g.g_SetPlanNo))
            return;
        // What the lower rows may offer depends on the riders above, so they start again. A new
        // rider in row 2 therefore empties rows 3 to 10.
        for (int i = lRow + 1; i < RowCount; ++i) {
            ui.cbHokenSyu(i)->clear();
            ui.cbHokenSyu(i)->setEnabled(false);
            clearRowFields(i);
        }
        // Riders chosen in the rows above are not offered again. A rider is
        // matched by its whole name: one name may be part of another's
        // (先進医療給付特約(12) in ガン先進医療給付特約(12)).
        QStringList offered;
        for (const QString &piece : riders.split(u','))
            if (!piece.isEmpty())
                offered.append(piece);
        // Only rows 1 to lRow can still hold a rider at this point, as the rows below have just
        // been emptied.
        for (int i = 1; i < RowCount; ++i) {
            const QString chosen = ui.cbHokenSyu(i)->text();
            if (!chosen.isEmpty())
                offered.removeOne(chosen);
        }
        // With every rider chosen the row offers one blank entry, which names no product.
        if (offered.isEmpty())
            offered.append(QStringLiteral(" "));
        // Opens only the next row; the one after it opens when a rider is chosen here.
        ComboBox *next = ui.cbHokenSyu(lRow + 1);
        next->setEnabled(true);
        next->addItems(offered);
    } catch (const std::exception &error) {
        failedOperation(lcBoundary, error, "frmHosyou::F_SetKataTani failed:");
    }
}

void frmHosyou::F_SetHokenkikan(int lRow) { fillTermLists(lRow, false); }

void frmHosyou::F_SetHaraikomikikan(int lRow) { fillTermLists(lRow, true); }

// The one place that chooses between the two term queries, so both lists get the same arguments.
// The payment query also takes the insurance term of its own row, which must therefore be filled
// first. The kind is 1 for the main contract and 2 for a rider.
bool frmHosyou::termList(bool payment, qint16 kind, const QString &mainCode, const QString &mainKata, int row,
                         const QString &code, const QString &kata, QStringList &list, qint16 &count) const
{
    const HosyouGlobals &g = hosyouGlobals();
    const CLS_GAMEN_SINGLE single;
    if (!payment)
        return single.ZOVFunc_GetHokenkikan(g.g_Chanel, kind, mainCode, mainKata, ui.cbHokenTerm(0)->text(),
                                            ui.cbHaraiTerm(0)->text(), code, kata, list, count);
    return single.ZOVFunc_GetHaraikomikikan(g.g_Chanel, kind, mainCode, mainKata, ui.cbHokenTerm(0)->text(),
                                            ui.cbHaraiTerm(0)->text(), code, kata, ui.cbHokenTerm(row)->text(), list,
                                            count);
}

// Refills the insurance terms (payment false) or the payment terms (payment true) of a row. For
// row 0 it goes on to the same list of each chosen rider, since a rider's terms depend on the main
// contract.
void frmHosyou::fillTermLists(int lRow, bool payment)
{
    try {
        bool ok = false;
        const QString mainCode = productCode(0, &ok);
        // Each term query takes the main contract's code, so nothing can be listed without it.
        if (!ok)
            return;
        const QString mainKata = kataCode(mainCode, 0);
        const QString code = productCode(lRow, &ok);
        if (!ok)
            return;
        const QString kata = kataCode(code, lRow);
        QStringList list;
        qint16 count = 0;
        // When the row's own query fails its list keeps the old entries, unlike those of the
        // riders below, which are blanked.
        if (!termList(payment, lRow == 0 ? 1 : 2, mainCode, mainKata, lRow, code, kata, list, count))
            return;
        auto boxOf = [&](int row) { return payment ? ui.cbHaraiTerm(row) : ui.cbHokenTerm(row); };
        // May select an entry and so run the next step of the cascade before this call returns.
        F_CtrlKataHokiHara(boxOf(lRow), list, count, boxOf(lRow)->text());
        if (lRow != 0)
            return;
        // The riders' terms follow the main contract's.
        for (int i = 1; i < RowCount; ++i) {
            // Trimming matters: the single blank entry offered when no rider is left names no
            // product and must be passed over.
            if (platform::text::Trim(ui.cbHokenSyu(i)->text()).isEmpty())
                continue;
            const QString riderCode = productCode(i, &ok);
            // A rider that cannot be looked up ends the pass; the rows after it keep their lists.
            if (!ok)
                break;
            const QString riderKata = kataCode(riderCode, i);
            QStringList riderList;
            qint16 riderCount = 0;
            if (!termList(payment, 2, mainCode, mainKata, i, riderCode, riderKata, riderList, riderCount)) {
                // One empty entry blanks the box and disables it, so a term that is no longer on
                // offer does not stay on screen.
                riderList = QStringList{QString()};
                riderCount = 1;
            }
            F_CtrlKataHokiHara(boxOf(i), riderList, riderCount, boxOf(i)->text());
        }
    } catch (const std::exception &error) {
        failedOperation(lcBoundary, error, "frmHosyou::fillTermLists failed:");
    }
}

// Refills both term lists of the chosen riders after the main contract's payment term has changed.
// The main row itself is left alone.
void frmHosyou::resetHaraiTerm()
{
    try {
        bool ok = false;
        const QString mainCode = productCode(0, &ok);
        if (!ok)
            return;
        const QString mainKata = kataCode(mainCode, 0);
        for (int i = 1; i < RowCount; ++i) {
            if (platform::text::Trim(ui.cbHokenSyu(i)->text()).isEmpty())
                continue;
            const QString code = productCode(i, &ok);
            if (!ok)
                break;
            const QString kata = kataCode(code, i);
            // Insurance term first, since the payment query of the same row reads it.
            for (const bool payment : {false, true}) {
                QStringList list;
                qint16 count = 0;
                if (!termList(payment, 2, mainCode, mainKata, i, code, kata, list, count)) {
                    list = QStringList{QString()};
                    count = 1;
                }
                ComboBox *box = payment ? ui.cbHaraiTerm(i) : ui.cbHokenTerm(i);
                // A selection made here comes back to F_ContentChange with the rider's row and not
                // row 0, so this method is not entered again.
                F_CtrlKataHokiHara(box, list, count, box->text());
            }
        }
    } catch (const std::exception &error) {
        failedOperation(lcBoundary, error, "frmHosyou::resetHaraiTerm failed:");
    }
}

// Switches the screen over to the product group of the new main product. It has to run before
// product codes are looked up, as the lookup goes by the group.
void frmHosyou::F_GamenSetting()
{
    HosyouGlobals &g = hosyouGlobals();
    g.g_Bunya = F_GetBunya(ui.cbHokenSyu(0)->text());
    // Derived from the group set on the line before, so the two lines cannot change places.
    g.g_ToolId = F_GetToolId();
    // Called directly as if the method had been chosen anew, which sets up the advance-payment box
    // again and withdraws the premiums.
    cbHaraikomihouhou_Click();
    // Terms and premiums have title buttons only for the life products.
    const bool life = g.g_Bunya == QLatin1String("1");
    // With the buttons hidden, the plain column labels at the same places remain, so the titles
    // can still be read but not pressed.
    for (QWidget *w : std::initializer_list<QWidget *>{ui.btnHokenTerm, ui.btnHaraiTerm, ui.btnHokenryou})
        w->setVisible(life);
    F_YearCheck();
    F_CtrlNenkinTokuyaku();
}

// Takes presets for kata, payment term, amount and up to two riders from WLM12.ini in g_OtherDir.
// Values outside their rules are skipped; a selection that the screen refuses ends the reading,
// except for a second rider H72, which is the last step anyway. What was set until then stays.
void frmHosyou::F_WLM12ReadIni()
{
    try {
        const QString path = session().folders.g_OtherDir + QStringLiteral("/WLM12.ini");
        if (!QFileInfo(path).isFile())
            return;
        auto read = [&](const char *key) {
            QString v = platform::ini::GetPrivateProfileString(QStringLiteral("WLM12INFO"), QString::fromLatin1(key),
                                                               QString(), path, 1024);
            // Cuts the value at the first null character, so that the remains of a fixed-size
            // buffer cannot enter the comparisons.
            const qsizetype nul = v.indexOf(QChar(0));
            if (nul >= 0)
                v.truncate(nul);
            return v;
        };
        // Both limits count as inside, and a text that is not a number is outside.
        auto inRange = [](const QString &v, double low, double high) {
            const std::optional<double> n = numberOf(v);
            return n && *n >= low && *n <= high;
        };
        // An amount in 万 of a rider: hundreds from 100 to 2000.
        auto riderAmount = [&](const QString &v) {
            // "500" and "2000" pass, "550" does not as it is no full hundred, and "2100" is too
            // large.
            return v.right(2) == QLatin1String("00") && v.size() < 6 && inRange(v, 100, 2000);
        };

        const QString type = read("TYPE");
        // The values 1 to 4 select the entries 0 to 3. The selection runs the cascade, so the term
        // lists are ready for the payment term that is read next.
        if (type.size() == 1 && inRange(type, 1, 4))
            if (!ui.cbKei(0)->setListIndex(int(*numberOf(type)) - 1))
                return;
        const QString payment = read("PAYMENT");
        if (!payment.isEmpty()) {
            QString term;
            // "65" becomes 65歳 and "0" becomes 終身, the wording of the payment-term list. Another
            // value leaves the term as it is.
            if (QStringList{QStringLiteral("60"), QStringLiteral("65"), QStringLiteral("70"), QStringLiteral("75")}
                    .contains(payment))
                term = payment + QStringLiteral("歳");
            else if (payment == QLatin1String("0"))
                term = QStringLiteral("終身");
            if (!term.isEmpty() && !ui.cbHaraiTerm(0)->setText(term))
                return;
        }
        const QString sum = read("S_INSURANCE");
        // Full thousands from 5000 to 30000: "12000" is shown as 12,000, while "12500" is skipped.
        // The check on the length keeps longer texts out before they are parsed.
        if (sum.right(3) == QLatin1String("000") && sum.size() < 6 && inRange(sum, 5000, 30000))
            ui.txtHokenSum(0)->setText(platform::text::Format(*numberOf(sum), QStringLiteral("#,##0")));

        const QString rider1 = read("TOKUYAKU1").toUpper();
        // Without a first rider the second is not looked at either, since row 2 opens only through
        // row 1.
        if (rider1.isEmpty())
            return;
        if (rider1 == QLatin1String("H72")) {
            // Riders are chosen by position: this counts on H72 standing first and DH3 second in
            // the riders offered to this product. A change of their order in the master data must
            // be followed here.
            if (!ui.cbHokenSyu(1)->setListIndex(0))
                return;
        } else if (rider1 == QLatin1String("DH3")) {
            if (!ui.cbHokenSyu(1)->setListIndex(1))
                return;
            const QString amount = read("T1_INSURANCE");
            // Written after the selection, because choosing a rider empties the amount of its row.
            // An amount outside the rule leaves the field empty.
            if (riderAmount(amount))
                ui.txtHokenSum(1)->setText(platform::text::Format(*numberOf(amount), QStringLiteral("#,##0万")));
        }
        const QString rider2 = read("TOKUYAKU2").toUpper();
        // The same rider cannot be taken twice.
        if (rider2.isEmpty() || rider2 == rider1)
            return;
        if (rider2 == QLatin1String("H72")) {
            ui.cbHokenSyu(2)->setListIndex(0);
        } else if (rider2 == QLatin1String("DH3")) {
            // Index 0 and not 1 as in row 1: H72, chosen there, is no longer offered here, so DH3
            // has moved up.
            if (!ui.cbHokenSyu(2)->setListIndex(0))
                return;
            const QString amount = read("T2_INSURANCE");
            if (riderAmount(amount))
                ui.txtHokenSum(2)->setText(platform::text::Format(*numberOf(amount), QStringLiteral("#,##0万")));
        }
    } catch (const std::exception &error) {
        failedOperation(lcBoundary, error, "frmHosyou::F_WLM12ReadIni failed:");
    }
}

void frmHosyou::F_HokenTerm() {}

// Fills one box of the cascade. Several entries open the box and restore the former choice if it
// is still offered, or else leave it unselected. A single entry is selected at once and the box
// closed, as there is nothing to choose; an empty one just blanks it.
void frmHosyou::F_CtrlKataHokiHara(ComboBox *cbBox, const QStringList &strList, int intListCnt,
                                   const QString &strPreText)
{
    try {
        cbBox->clear();
        // Keeps the loop within the list should the reported count be larger than the number of
        // entries.
        const int count = qMin(intListCnt, int(strList.size()));
        if (count > 1) {
            for (int i = 0; i < count; ++i)
                cbBox->addItem(strList.at(i));
            cbBox->setEnabled(true);
            // The kept value comes back, and its Click runs the next step of the cascade.
            if (strList.mid(0, count).contains(strPreText))
                cbBox->setText(strPreText);
        } else {
            // An empty list gives an empty text here instead of an access outside the list.
            const QString only = strList.value(0);
            cbBox->addItem(only);
            // Selecting runs the box's Click, so the cascade goes on by itself through fields that
            // have only one choice.
            if (!only.isEmpty())
                cbBox->setText(only);
            cbBox->setEnabled(false);
        }
    } catch (const std::exception &error) {
        failedOperation(lcBoundary, error, "frmHosyou::F_CtrlKataHokiHara failed:");
    }
}

// Sets the amounts that the user may not choose and locks their fields: fixed amounts, amounts
// copied from another row, and the fee riders. Other rows are opened and keep their text. It must
// run again whenever a product or an amount changes, or the copies would fall behind.
void frmHosyou::F_CtrlSum()
{
    try {
        const HosyouGlobals &g = hosyouGlobals();
        for (int i = 0; i < RowCount; ++i) {
            if (platform::text::Trim(ui.cbHokenSyu(i)->text()).isEmpty())
                continue;
            bool ok = false;
            const QString code = productCode(i, &ok);
            // One product that cannot be looked up ends the pass, and the rows below it keep their
            // state.
            if (!ok)
                return;
            TextBox *sum = ui.txtHokenSum(i);
            if (Fixed20000.contains(code)) {
                sum->setText(platform::text::Format(20000, QStringLiteral("#,##0")));
                sum->setEnabled(false);
            } else if (code == QLatin1String("HM3")) {
                // The same 30 is shown as 30万 or as 30, depending on the unit F_SetKataTani noted
                // for the row.
                sum->setText(platform::text::Format(30, g.g_TaniFlag[std::size_t(i)] ? QStringLiteral("#,##0万")
                                                                                     : QStringLiteral("#,##0")));
                sum->setEnabled(false);
            } else if (SameAsMain.contains(code)) {
                // Copied without the row's unit mark; txtHokenSum_LostFocus adds it when it
                // formats the grid.
                sum->setText(platform::text::Format(ui.txtHokenSum(0)->text(), QStringLiteral("#,##0")));
                sum->setEnabled(false);
            } else if (code == QLatin1String("HB1")) {
                // Follows the amount of the HA1 row (the last one when there are several).
                std::optional<QString> ha1;
                // The whole grid is searched, because the HA1 row may stand above or below this
                // one.
                for (int j = 0; j < RowCount; ++j) {
                    if (platform::text::Trim(ui.cbHokenSyu(j)->text()).isEmpty())
                        continue;
                    const QString other = productCode(j, &ok);
                    if (!ok)
                        return;
                    if (other == QLatin1String("HA1"))
                        ha1 = ui.txtHokenSum(j)->text();
                }
                if (ha1) {
                    sum->setText(platform::text::Format(*ha1, QStringLiteral("#,##0")));
                    sum->setEnabled(false);
                } else {
                    // With no HA1 row to follow, the amount is the user's to enter.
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
        failedOperation(lcBoundary, error, "frmHosyou::F_CtrlSum failed:");
    }
}

void frmHosyou::SetYuryotai() {}

// ==== row fields, column titles and their events ====

void frmHosyou::connectRowEvents()
{
    // The handlers capture the row number by value, as the loop variable is gone by the time they
    // run.
    for (int i = 0; i < RowCount; ++i) {
        connect(ui.cbHokenSyu(i), &ComboBox::Click, this, [this, i] { F_ContentChange(ContentSyu, i); });
        connect(ui.cbKei(i), &ComboBox::Click, this, [this, i] { F_ContentChange(ContentKata, i); });
        connect(ui.cbHokenTerm(i), &ComboBox::Click, this, [this, i] { F_ContentChange(ContentHoki, i); });
        connect(ui.cbHaraiTerm(i), &ComboBox::Click, this, [this, i] { F_ContentChange(ContentHara, i); });
        // The amount is taken when the field is left and not at each key, so a half-typed number
        // does not change other rows.
        onLostFocus(ui.txtHokenSum(i), [this, i] { txtHokenSum_LostFocus(i); });
        // The false returned by the key handlers lets the control go on with the key as usual.
        onKeyUp(ui.cbHokenSyu(i), [this, i](QKeyEvent &e) {
            cbHokenSyu_KeyUp(i, e);
            return false;
        });
        for (ComboBox *box : {ui.cbKei(i), ui.cbHokenTerm(i), ui.cbHaraiTerm(i)})
            onKeyUp(box, [this, box, i](QKeyEvent &e) {
                columnKeyUp(box->objectName(), i, e);
                return false;
            });
        onKeyUp(ui.txtHokenSum(i), [this, i](QKeyEvent &e) {
            txtHokenSum_KeyUp(i, e);
            return false;
        });
    }

    connect(ui.cbHaraikomihouhou, &ComboBox::Click, this, &frmHosyou::cbHaraikomihouhou_Click);
    // Enter leads through the form: from the grid to the payment method, and from there to the
    // premium button.
    onKeyUp(ui.cbHaraikomihouhou, [this](QKeyEvent &e) {
        if (isEnterKey(e))
            ui.btnInsurCal->setFocus();
        return false;
    });
    connect(ui.cbYearTokuyaku, &ComboBox::Click, this, &frmHosyou::cbYearTokuyaku_Click);
    connect(ui.cbUryan, &ComboBox::Click, this, &frmHosyou::cbUryan_Click);
    for (ComboBox *box : {ui.cbYearTokuyaku, ui.cbUryan})
        onKeyUp(box, [this](QKeyEvent &e) {
            if (isEnterKey(e))
                ui.cbHaraikomihouhou->setFocus();
            return false;
        });
    connect(ui.cbZokugara, &ComboBox::Click, this, &frmHosyou::cbZokugara_Click);
    connect(ui.optMale, &OptionButton::Click, this, &frmHosyou::optSex_Click);
    connect(ui.optFemale, &OptionButton::Click, this, &frmHosyou::optSex_Click);
    // A text box has no Click, so the filter supplies one. The count belongs to no grid row, hence
    // the -1.
    new ClickFilter(ui.txtBeforeCnt, [this] { F_ContentChange(ContentBeforeCnt, -1); });

    // Column titles: the text on a title presses the button beneath it.
    const struct
    {
        TextBox *title;
        QPushButton *button;
        QString flag;
        // clang-format off
    } titles[] = {
        {ui.txtTitleKata, ui.btnKata, ContentKata},
        {ui.txtTitleHokenTerm, ui.btnHokenTerm, ContentHoki},
        {ui.txtTitleHaraiTerm, ui.btnHaraiTerm, ContentHara},
        {ui.txtTitleHokenryou, ui.btnHokenryou, QStringLiteral("保険料")},
    };
    // clang-format on
    for (const auto &t : titles) {
        // Button and flag are copied out, because the table of titles is local and gone when the
        // handlers run.
        QPushButton *b = t.button;
        // The caption box covers its button and would swallow the mouse, so the click is handed
        // down. The focus goes to the button too, since the caption itself cannot take it.
        new ClickFilter(t.title, [b] {
            b->click();
            b->setFocus();
        });
        const QString flag = t.flag;
        connect(b, &QPushButton::clicked, this, [this, flag] { F_TitleClick(flag); });
    }
}

// The premium title has an action of its own; the kata, insurance-term and payment-term titles
// share the other one.
void frmHosyou::F_TitleClick(const QString &strFlag)
{
    if (strFlag == u"保険料")
        Gyakuzan_Click();
    else
        SaitekiSettei_Click();
}

// Enter moves to the next product list if that is open, else to the payment method. Delete takes
// out this row's product together with everything below it.
void frmHosyou::cbHokenSyu_KeyUp(int row, QKeyEvent &event)
{
    if (isEnterKey(event)) {
        if (row + 1 < RowCount && ui.cbHokenSyu(row + 1)->isEnabled())
            ui.cbHokenSyu(row + 1)->setFocus();
        else
            ui.cbHaraikomihouhou->setFocus();
    } else if (event.key() == Qt::Key_Delete) {
        if (row == 0) {
            // The whole design goes; the main-product list is offered again.
            ui.cbHokenSyu(0)->clear();
            // Keeps no row: the main product has just been cleared, so its fields and all riders
            // go as well. It must be done before the list is offered again, as F_SetShohinList
            // only adds entries.
            F_ClearHokenRow(0);
            F_SetShohinList();
        } else {
            // Rebuilding the row above empties this row and the ones below and
            // offers the riders not chosen above.
            F_SetKataTani(row - 1);
        }
        F_ClearKingaku();
        // Emptying a rider row disables its list for a moment, and a disabled control loses the
        // focus; this brings the user back to the place of the deletion.
        ui.cbHokenSyu(row)->setFocus();
    }
}

// Enter goes down the column to the next row that is open, passing over locked ones. From row 2,
// with rows 3 and 4 locked and row 5 open, it goes to row 5; with none open it goes to the payment
// method.
void frmHosyou::columnKeyUp(const QString &column, int row, QKeyEvent &event)
{
    if (!isEnterKey(event))
        return;
    // A name that is neither the kata nor the insurance-term column is taken as the payment-term
    // column.
    const ControlArray<ComboBox> &boxes = column == ui.cbKei.name()         ? ui.cbKei
                                          : column == ui.cbHokenTerm.name() ? ui.cbHokenTerm
                                                                            : ui.cbHaraiTerm;
    for (int i = row + 1; i < RowCount; ++i) {
        if (boxes(i)->isEnabled()) {
            boxes(i)->setFocus();
            return;
        }
    }
    ui.cbHaraikomihouhou->setFocus();
}

// Enter goes to the next row only if a product stands there. Delete empties the whole amount, not
// just one character.
void frmHosyou::txtHokenSum_KeyUp(int row, QKeyEvent &event)
{
    if (isEnterKey(event)) {
        if (row + 1 < RowCount && !ui.cbHokenSyu(row + 1)->text().isEmpty())
            ui.cbHokenSyu(row + 1)->setFocus();
        else
            ui.cbHaraikomihouhou->setFocus();
    } else if (event.key() == Qt::Key_Delete) {
        ui.txtHokenSum(row)->setText(QString());
        // Puts fixed amounts back if this row has one, and carries the emptied amount on to the
        // rows that copy it.
        F_CtrlSum();
        F_ClearKingaku();
    }
}

void frmHosyou::txtHokenSum_LostFocus(int row)
{
    // Reduces the entry to a plain number and updates the dependent rows first; the formatting
    // below needs both done.
    F_ContentChange(ContentSum, row);
    // An unusable entry has been emptied by now, and the grid is then left unformatted.
    if (ui.txtHokenSum(row)->text().isEmpty())
        return;
    // Every amount is shown in its row's unit.
    const HosyouGlobals &g = hosyouGlobals();
    // Goes through the whole grid and not just this row, since F_CtrlSum has rewritten amounts of
    // other rows without their unit. In a row marked for 万, 1200 becomes 1,200万.
    for (int i = 0; i < RowCount; ++i)
        ui.txtHokenSum(i)->setText(platform::text::Format(ui.txtHokenSum(i)->text(), g.g_TaniFlag[std::size_t(i)]
                                                                                         ? QStringLiteral("#,##0万")
                                                                                         : QStringLiteral("#,##0")));
}

// Also called by F_GamenSetting, so it must not rely on the user having just picked a method.
void frmHosyou::cbHaraikomihouhou_Click()
{
    // Clears the premiums as well, which is why no separate call follows.
    F_SetMaenouCnt();
    hosyouGlobals().markDesignChanged();
}

// Also runs when F_CtrlNenkinTokuyaku resets the rider, so that reset counts as a change of the
// design.
void frmHosyou::cbYearTokuyaku_Click()
{
    hosyouGlobals().markDesignChanged();
    F_ClearKingaku();
}

// Does not mark the design as changed: the list has a single value, so there is nothing to save.
void frmHosyou::cbUryan_Click() { F_ClearKingaku(); }

// Serves both option buttons; premiums on screen were worked out for the other sex.
void frmHosyou::optSex_Click()
{
    hosyouGlobals().markDesignChanged();
    F_ClearKingaku();
}

// Adapts the fields to the new relationship, then warns if the cancer income product in one of its
// Ⅱ型 forms meets a corporate or employer contract. The warning is advice only: the selection
// stays, and the focus returns to it.
void frmHosyou::cbZokugara_Click()
{
    // Comes first, so that the fields are already shown or hidden when the focus moves on.
    F_CtrlZokugara();
    // Only when the operator works on this screen: a design being loaded by
    // the storage dialog leaves the focus where it is.
    if (QApplication::activeWindow() == this)
        ui.txtOkyakuName->setFocus();
    HosyouGlobals &g = hosyouGlobals();
    g.markDesignChanged();
    const QString relation = ui.cbZokugara->text();
    // While the storage dialog writes a loaded design the state is 1 and no box appears.
    if (ui.cbHokenSyu(0)->text() == GanIncomeName && GanIncomeKata2.contains(ui.cbKei(0)->text())
        && (relation == Houjin || relation == Koyounushi) && g.g_DBAccessState != 1) {
        msgBox(QStringLiteral(
                   "ガン収入保障保険Ⅱ型は法人契約および従業員を\n被保険者とする個人事業主契約の取扱はできません。"),
               MsgButtons::OK, MsgIcon::Critical, QStringLiteral("画面遷移エラー"));
        ui.cbZokugara->setFocus();
    }
    F_ClearKingaku();
}

// ==== HosyouScreenState ====

QString frmHosyou::toolId() const { return hosyouGlobals().g_ToolId; }

QString frmHosyou::channelCode() const { return hosyouGlobals().g_Chanel; }

QString frmHosyou::productGroup() const { return hosyouGlobals().g_Bunya; }

// The answers above and here come from the globals and not from the controls, so they hold without
// a built screen.
qint16 frmHosyou::currentSetPlan() const { return hosyouGlobals().g_SetPlanNo; }

// A number outside the flags, such as -1 or 5, counts as not calculated.
bool frmHosyou::isCalculated(int setPlan) const
{
    const auto &flags = hosyouGlobals().g_SetPlanCalculated;
    return setPlan >= 0 && setPlan < int(flags.size()) && flags[std::size_t(setPlan)];
}

// Maps the rules' control names to widgets, and the accessors below all go through it. The result
// is null while the screen is not loaded or when a grid control is asked for with a row outside 0
// to 10; for the other controls the row is ignored. Callers must expect null.
QWidget *frmHosyou::widgetOf(HosyouControl control, int row) const
{
    if (!isLoaded())
        return nullptr;
    const bool inRows = row >= 0 && row < RowCount;
    // A control name added to the enumeration needs its case here, or the accessors treat it as
    // not there.
    switch (control) {
    case HosyouControl::cbHokenSyu: return inRows ? ui.cbHokenSyu(row) : nullptr;
    case HosyouControl::cbKei: return inRows ? ui.cbKei(row) : nullptr;
    case HosyouControl::cbHokenTerm: return inRows ? ui.cbHokenTerm(row) : nullptr;
    case HosyouControl::cbHaraiTerm: return inRows ? ui.cbHaraiTerm(row) : nullptr;
    case HosyouControl::txtHokenSum: return inRows ? ui.txtHokenSum(row) : nullptr;
    case HosyouControl::cbYear: return ui.cbYear;
    case HosyouControl::txtYear: return ui.txtYear;
    case HosyouControl::txtMonth: return ui.txtMonth;
    case HosyouControl::txtDay: return ui.txtDay;
    case HosyouControl::txtYears: return ui.txtYears;
    case HosyouControl::cbZokugara: return ui.cbZokugara;
    case HosyouControl::txtOkyakuName: return ui.txtOkyakuName;
    case HosyouControl::txtName: return ui.txtName;
    case HosyouControl::txtCalDate: return ui.txtCalDate;
    case HosyouControl::cbHaraikomihouhou: return ui.cbHaraikomihouhou;
    case HosyouControl::txtBeforeCnt: return ui.txtBeforeCnt;
    case HosyouControl::cbUryan: return ui.cbUryan;
    case HosyouControl::chkCredit: return ui.chkCredit;
    case HosyouControl::cbYearTokuyaku: return ui.cbYearTokuyaku;
    case HosyouControl::lbSyokaiSum: return ui.lbSyokaiSum;
    case HosyouControl::lbHokenSum: return ui.lbHokenSum;
    }
    return nullptr;
}

// Null also for a control that is not a list, since the cast fails then; a null widget passes
// through the cast as null.
ComboBox *frmHosyou::listOf(HosyouControl control, int row) const
{
    return qobject_cast<ComboBox *>(widgetOf(control, row));
}

// Tries the kinds of control in turn. Without a widget each cast gives null and the answer is an
// empty text, so a caller cannot tell a control that is not there from an empty one.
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

// Only check boxes have a value; anything else answers 0. The row is 0 because the check box
// stands outside the grid.
int frmHosyou::value(HosyouControl control) const
{
    if (auto *check = qobject_cast<CheckBox *>(widgetOf(control, 0)))
        return check->value();
    return 0;
}

// A control that cannot be found counts as disabled, so rules pass over it.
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

// A copy of the entries in list order; empty for a control that is not a list.
QStringList frmHosyou::entries(HosyouControl control, int row) const
{
    QStringList out;
    if (const ComboBox *box = listOf(control, row))
        for (int i = 0; i < box->listCount(); ++i)
            out.append(box->list(i));
    return out;
}

// A selection made this way runs the box's Click like one by the user, so dependent lists are
// refilled. False means that there is no such list or that the entry was not accepted.
bool frmHosyou::selectEntry(HosyouControl control, int row, const QString &entry)
{
    ComboBox *box = listOf(control, row);
    return box && box->setText(entry);
}

// Writes text boxes and labels only. Lists are left untouched here and go through selectEntry,
// which reports whether the entry was taken.
void frmHosyou::setText(HosyouControl control, int row, const QString &text)
{
    QWidget *w = widgetOf(control, row);
    if (auto *edit = qobject_cast<TextBox *>(w))
        edit->setText(text);
    else if (auto *label = qobject_cast<QLabel *>(w))
        label->setText(text);
}

// Does nothing when the control cannot be found, so a rule may ask for the focus without checking
// first.
void frmHosyou::setFocus(HosyouControl control, int row)
{
    if (QWidget *w = widgetOf(control, row))
        w->setFocus();
}

} // namespace plenora
