// The premium run of the coverage screen: "保険料計算 (F8)".
#include "plan/screen/frmHosyou.h"

#include "plan/rules/ScreenRules.h"
#include "plan/rules/CLS_GAMEN_MULTI.h"
#include "plan/rules/CLS_GAMEN_SINGLE.h"
#include "plan/screen/HosyouGlobals.h"

#include "calc/CLS_CALCP.h"
#include "shell/A_CommonFunction.h"
#include "shell/Boundary.h"
#include "shell/CLS_SYSTEM.h"
#include "shell/MC_COMMON.h"
#include "shell/ProductNames.h"

#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "platform/db/Values.h"
#include "platform/text/Format.h"
#include "platform/text/Money.h"
#include "platform/text/Rounding.h"
#include "platform/text/StringRules.h"
#include "platform/ui/CheckBox.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/Cursors.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/TextBox.h"

#include <QLabel>
#include <QPushButton>

#include <exception>
#include <memory>
#include <optional>

namespace plenora {

using platform::text::Format;
using platform::text::Money;
using platform::ui::MsgButtons;
using platform::ui::MsgIcon;

namespace {

// The checks report through a flag and a text passed by reference. This value in the flag means
// refused, and it is also what the reject path stores as the verdict.
const QString RejectedFlag = QStringLiteral("*");
// This word can stand in the sum box where other rows have an amount. It has to be tested for
// before sumOf is called, because it is not a number.
const QString Gijutsuryo = QStringLiteral("技術料");
// The only product whose line carries the years of the annuity-payment rider.
constexpr QStringView ForteName = products::NoSurrenderTerm;
// The set-plan product without a minimum amount of its own.
const QString NoAmountCode = QStringLiteral("IC1");

// The order matters: the run fills the premium labels from the top in the order the rows arrive,
// so an unordered result could put a premium beside the wrong product.
const QString LinePremiums =
    QStringLiteral("SELECT Hoken_Hokenryo FROM T_SekkeiJyoho WHERE Id_Tool = ? ORDER BY Id_Shohin");
const QString InsuredTotals =
    QStringLiteral("SELECT Hokenryo_Gokei, Hokenryo_Zenno, Hokenryo_Shokai FROM T_HihokenshaJyoho WHERE Id_Tool = ?");

QString chgNull(const QString &text, const char *mode) { return F_ChgNull(text, QString::fromLatin1(mode)); }

// A sum box as an amount in the row's display unit: every "万" dropped, an
// empty box 0.
Money sumOf(const QString &text)
{
    // Works on a copy and does not multiply: "500万" becomes 500, not 5,000,000. The amounts judged
    // by the rules and those written to the work tables both pass through here, which keeps them
    // in the same unit.
    QString digits = text;
    digits.remove(QStringLiteral("万"));
    return Money::fromString(chgNull(digits, "ZERO"));
}

// A premium label as an amount (empty 0).
Money captionAmount(const QString &caption) { return Money::fromString(chgNull(caption, "ZERO")); }

} // namespace

// Runs the whole calculation: check the input, judge the product rules, write the work tables,
// price them, show the premiums, judge the minimum premium and update the set plans. Each step
// depends on the one before, and a stop at any point leaves through giveUp or reject, so the
// premiums shown are either from a finished run or "0".
void frmHosyou::btnInsurCal_Click()
{
    // One run at a time: a box shown by a rule must not let F8 start another.
    if (m_premiumRunning)
        return;
    // Every way out has to clear this again, or the button stays dead for the life of the form.
    // giveUp, reject and the end of the method each do so; a new early exit should go through one
    // of them.
    m_premiumRunning = true;
    HosyouGlobals &g = hosyouGlobals();
    // Held in an optional so that the wait cursor can be ended before a message box appears,
    // rather than when the method returns.
    std::optional<platform::ui::WaitCursor> wait;
    wait.emplace();
    QString flag;
    QString text;

    // Every premium label and total back to "0", without a message.
    const auto resetPremiums = [this]() {
        for (int i = 0; i < RowCount; ++i)
            ui.lbKingaku(i)->setText(QStringLiteral("0"));
        ui.lbHokenSum->setText(QStringLiteral("0"));
        ui.lbMaeSum->setText(QStringLiteral("0"));
        ui.lbSyokaiSum->setText(QStringLiteral("0"));
    };
    // The failure path: quietly back to "0" premiums.
    const auto giveUp = [&]() {
        // Shows nothing to the user, so it suits technical failures such as a failed lookup or
        // write. A broken rule belongs to reject, which has a text to show.
        wait.reset();
        resetPremiums();
        m_premiumRunning = false;
    };
    // The rejection path: the rejected verdict is recorded first, so that no
    // screen can be left on the strength of an earlier verdict; only then is
    // the rule's text shown.
    const auto reject = [&]() {
        wait.reset();
        // A rule that refuses without words still gets a box that says what
        // to do.
        // (QString::trimmed drops full-width blanks as well.)
        if (text.trimmed().isEmpty())
            text = QStringLiteral("保険料を計算できませんでした。入力内容と商品データをご確認のうえ、")
                   + QStringLiteral("もう一度保険料計算を行ってください。");
        // If the verdict cannot be stored, the run ends quietly and the rule's text is not shown.
        if (!CLS_GAMEN_MULTI(this).ZOVFunc_SetT_GamenKekka(g.g_ToolId, 1, RejectedFlag, chgNull(text, "SSPACE"))) {
            giveUp();
            return;
        }
        // Events are still handled while the box is open, which is why the running flag is cleared
        // after it closes and not before.
        platform::ui::msgBox(text, MsgButtons::OK, MsgIcon::Critical, QStringLiteral("入力項目エラー"));
        resetPremiums();
        m_premiumRunning = false;
    };

    try {
        const CLS_GAMEN_MULTI multi(this);
        const CLS_GAMEN_SINGLE single;

        F_ClearKingaku();
        // Handled before any rule is applied, because the rows written further down carry the same
        // tool id. A failure here ends the run before anything is judged.
        if (!multi.ZOVFunc_DelWorkTableSekkei(g.g_ToolId))
            return giveUp();

        // The input check comes first, since the code lookups and rules below read the same boxes.
        // A flag other than the rejected one does not stop the run; it goes on to the later checks
        // and is stored with its text as the accepted verdict.
        F_ChkHosyouInput(*this, flag, text);
        if (flag == RejectedFlag)
            return reject();

        // The main contract's values, against which every rider is judged.
        QString mainCode;
        // The result says whether the lookup worked; the code itself comes back through the last
        // argument.
        if (!single.ZOVFunc_GetShohinCode(g.g_Chanel, g.g_Bunya, ui.cbHokenSyu(0)->text(), mainCode))
            return giveUp();
        QString mainKataCode = multi.ZOVFunc_GetKataCode(mainCode, ui.cbKei(0)->text());
        // An empty type code becomes "0". F_ChkShohinNaiki does the same for each row, so the main
        // contract's code and the row codes can be compared.
        if (mainKataCode.isEmpty())
            mainKataCode = QStringLiteral("0");
        const QString mainHoki = ui.cbHokenTerm(0)->text();
        const QString mainHara = ui.cbHaraiTerm(0)->text();
        // The amount is not used for pricing, which reads the work table. It is kept for
        // checkSetPlan at the end of the run, and the product without a minimum of its own passes
        // zero there.
        const Money mainAmount = mainCode == NoAmountCode ? Money() : sumOf(ui.txtHokenSum(0)->text());

        // First the rules of each product line against the main contract, then the rules that take
        // the whole form. Both write to the same flag and text, so the result of one has to be
        // tested before the next is called.
        F_ChkShohinNaiki(mainCode, mainKataCode, mainHoki, mainHara, flag, text);
        if (flag == RejectedFlag)
            return reject();
        F_ChkNaiki(*this, flag, text);
        if (flag == RejectedFlag)
            return reject();

        // The accepted verdict, then the insured and one row per product line,
        // in one commit; it ends before the pricing reads them.
        {
            // The block exists for the lifetime of this object: it must be destroyed before the
            // pricing starts. Moving the pricing call inside the braces would break that order.
            CLS_GAMEN_MULTI::WorkTableBatch batch;
            if (!multi.ZOVFunc_SetT_GamenKekka(g.g_ToolId, 1, flag, chgNull(text, "SSPACE")))
                return giveUp();
            if (!writeInsuredRow(multi))
                return giveUp();
            const qint16 age = platform::text::cInt(chgNull(ui.txtYears->text(), "ZERO"));
            // Stops at the first blank product, the same limit F_ChkShohinNaiki uses, so that
            // exactly the rows that were judged get written.
            for (int row = 0; row < RowCount; ++row) {
                if (platform::text::Trim(ui.cbHokenSyu(row)->text()).isEmpty())
                    break;
                // Every product but this one is written with 0 annuity years, whatever the rider
                // box shows.
                const qint16 annuityYears = ui.cbHokenSyu(row)->text() == ForteName
                                                ? qint16(F_GetKakuteiNen(ui.cbYearTokuyaku->text()))
                                                : qint16(0);
                if (!writeProductLine(multi, single, row, age, annuityYears))
                    return giveUp();
            }
        }

        // The pricing finds its rows by the tool id alone, so the insured row and all product
        // lines must have been written by now.
        if (!CLS_CALCP(*this).ZOVFunc_SetPremiumAll(g.g_ToolId))
            return giveUp();

        // The premiums as the work tables hold them.
        std::shared_ptr<platform::db::Database> db;
        if (!CLS_SYSTEM().setKeptDatabase(db, QStringLiteral("WorkTable"), QStringLiteral(" ")))
            return giveUp();
        auto premiums = db->openRecordset(LinePremiums, {g.g_ToolId});
        // No product rows means that there is no priced design to show, and the run ends with "0"
        // premiums.
        if (premiums.eof())
            return giveUp();
        // Bounded by both the result and the number of labels, so a surplus row cannot index past
        // the last label. A premium of 12345 is shown as "12,345".
        for (int line = 0; !premiums.eof() && line < RowCount; premiums.moveNext(), ++line)
            ui.lbKingaku(line)->setText(Format(platform::db::asMoney(premiums.field(0)), QStringLiteral("#,##0")));
        const auto totals = db->openRecordset(InsuredTotals, {g.g_ToolId});
        // A missing insured row leaves the total labels as they are and does not end the run.
        if (!totals.eof()) {
            ui.lbSyokaiSum->setText(Format(platform::db::asMoney(totals.field(0)), QStringLiteral("#,##0")));
            ui.lbMaeSum->setText(Format(platform::db::asMoney(totals.field(1)), QStringLiteral("#,##0")));
            ui.lbHokenSum->setText(Format(platform::db::asMoney(totals.field(2)), QStringLiteral("#,##0")));
        }
        // Lets go of this method's handle to the work tables before the last check and the message
        // boxes that may follow.
        db.reset();

        // The minimum premium can only be judged on the priced design.
        F_ChkHokenryoMin(*this, flag, text);
        // The accepted verdict was already stored before the pricing. A refusal here records a
        // rejected one for the same tool id and puts the labels back to "0", so the screen does
        // not keep premiums below the minimum.
        if (flag == RejectedFlag)
            return reject();

        // Reached only by a run that passed every check, so the set-plan state is not touched by a
        // refused or failed one.
        afterPremiumRun(mainCode, mainAmount);
    } catch (const std::exception &error) {
        // Anything thrown above, for instance by a number or date that cannot be read, is logged
        // and then treated like any other technical failure, which also releases the running flag.
        failedOperation(lcBoundary, error, "frmHosyou::btnInsurCal_Click failed:");
        return giveUp();
    }
    wait.reset();
    m_premiumRunning = false;
}

// Writes the one row that describes the insured and returns whether that worked. The premium run
// and setCalP share it, so both price the same person. The caller has to stop on false, because
// the product lines are priced together with this row.
bool frmHosyou::writeInsuredRow(const CLS_GAMEN_MULTI &multi)
{
    const HosyouGlobals &g = hosyouGlobals();
    const QString calDate = Format(chgNull(ui.txtCalDate->text(), "ZERO"), QStringLiteral("yyyymmdd"));
    // The box holds a percentage and the table a fraction: 10 is stored as 0.1. An empty box is
    // stored as zero.
    const Money taxRate =
        ui.txtZeiRitu->text().isEmpty() ? Money() : Money::fromString(ui.txtZeiRitu->text()) / qint64(100);
    // When the insured is the contractor, the insured's own name box is ignored, as in
    // setHosyouInfo.
    const QString name =
        ui.cbZokugara->text() == QStringLiteral("本人") ? ui.txtOkyakuName->text() : ui.txtName->text();
    // The birthday comes from the global state, not from the boxes. Without one a single blank is
    // stored, because there is no date to format.
    const QString birthday = platform::text::Trim(g.g_HihoBirthday).isEmpty()
                                 ? QStringLiteral(" ")
                                 : Format(g.g_HihoBirthday, QStringLiteral("yyyymmdd"));
    return multi.ZOVFunc_SetWT_HihokenshaJyoho(
        g.g_ToolId, 1, g.g_Chanel, calDate, chgNull(ui.cbHaraikomihouhou->text(), "DSPACE"), taxRate,
        QStringLiteral("S"), chgNull(ui.cbUryan->text(), "DSPACE"), QStringLiteral(" "), 1, chgNull(name, "DSPACE"),
        chgNull(F_GetSeibetsu(), "DSPACE"), birthday, platform::text::cInt(chgNull(ui.txtYears->text(), "ZERO")),
        platform::text::cLng(chgNull(ui.txtBeforeCnt->text(), "ZERO")));
}

// Writes one product row for the pricing. False means that either the code lookup or the write
// failed, and the callers then abandon the whole design rather than price part of it.
bool frmHosyou::writeProductLine(const CLS_GAMEN_MULTI &multi, const CLS_GAMEN_SINGLE &single, int row, qint16 age,
                                 qint16 annuityYears)
{
    const HosyouGlobals &g = hosyouGlobals();
    QString code;
    if (!single.ZOVFunc_GetShohinCode(g.g_Chanel, g.g_Bunya, ui.cbHokenSyu(row)->text(), code))
        return false;
    // A technical-fee row is written with the amount that prices one unit.
    const Money amount =
        ui.txtHokenSum(row)->text() == Gijutsuryo ? Money::fromInteger(10000) : sumOf(ui.txtHokenSum(row)->text());
    return multi.ZOVFunc_SetWT_SekkeiJyoho(g.g_ToolId, 1, row + 1, code, chgNull(ui.cbKei(row)->text(), "DSPACE"),
                                           chgNull(ui.cbHokenTerm(row)->text(), "DSPACE"),
                                           chgNull(ui.cbHaraiTerm(row)->text(), "DSPACE"), amount, age, annuityYears);
}

// Judges the product lines one by one against the main contract and stops at the first that fails,
// with the flag set and the reason in the text. When all rows pass, the flag is left as the caller
// passed it in, so it has to be free of an earlier rejection.
void frmHosyou::F_ChkShohinNaiki(const QString &strShuShohinCode, const QString &strShuKataCode,
                                 const QString &strShuHokiHyoji, const QString &strShuHaraHyoji, QString &strNgFlag,
                                 QString &strNgTxt)
{
    const HosyouGlobals &g = hosyouGlobals();
    const CLS_GAMEN_MULTI multi(this);
    const CLS_GAMEN_SINGLE single;

    // The insured's values are the same for every row.
    const QString calDate = Format(chgNull(ui.txtCalDate->text(), "ZERO"), QStringLiteral("yyyymmdd"));
    const qint16 age = platform::text::cInt(chgNull(ui.txtYears->text(), "ZERO"));
    // The sex and payment codes are looked up once before the loop, since they do not depend on
    // the row.
    const QString sexCode = multi.ZOVFunc_GetSexCode(chgNull(F_GetSeibetsu(), "DSPACE"));
    const QString yuryotaiCode = multi.ZOVFunc_GetYuryotaiCode(chgNull(ui.cbUryan->text(), "DSPACE"));
    // The main contract's insured sum, in its display unit, against which the
    // term riders' combined limit is judged on whichever row they stand; the
    // main row itself is judged alone.
    Money shuHokenkingaku;

    for (int row = 0; row < RowCount; ++row) {
        if (platform::text::Trim(ui.cbHokenSyu(row)->text()).isEmpty())
            break;
        const QString shownName = platform::text::Trim(ui.cbHokenSyu(row)->text());
        QString code;
        // A lookup that fails and a lookup that finds nothing are told apart. This case asks the
        // user to update the product data; the next one also suggests choosing the product again.
        if (!single.ZOVFunc_GetShohinCode(g.g_Chanel, g.g_Bunya, ui.cbHokenSyu(row)->text(), code)) {
            strNgFlag = RejectedFlag;
            strNgTxt = shownName + QStringLiteral("の商品コードを商品一覧から読めません。\r\n")
                       + QStringLiteral("商品データを最新の状態に更新してから、もう一度保険料計算を行ってください。");
            return;
        }
        if (platform::text::Trim(code).isEmpty()) {
            strNgFlag = RejectedFlag;
            strNgTxt = shownName + QStringLiteral("は商品一覧に見つかりません。\r\n")
                       + QStringLiteral("保険種類を選び直すか、商品データを最新の状態に更新してください。");
            return;
        }
        // Without a catalogue row the product is named as the screen shows it.
        QString officialName = multi.ZOVFunc_GetShohinMeisho(code);
        // The name is used in the rule check, so a blank one is replaced by the trimmed name from
        // the screen.
        if (officialName.trimmed().isEmpty())
            officialName = shownName;
        const QString kataName = chgNull(ui.cbKei(row)->text(), "DSPACE");
        QString kataCode = multi.ZOVFunc_GetKataCode(code, kataName);
        if (kataCode.isEmpty())
            kataCode = QStringLiteral("0");
        // A technical-fee row is judged as one unit.
        const Money amount =
            ui.txtHokenSum(row)->text() == Gijutsuryo ? Money::fromInteger(1) : sumOf(ui.txtHokenSum(row)->text());
        const Money premium = captionAmount(ui.lbKingaku(row)->text());
        // On refusal the check supplies the text itself, and only the flag has to be set here.
        if (!multi.ZOVFunc_ChkNaiki(g.g_Chanel, calDate, sexCode, age, yuryotaiCode, ui.cbHaraikomihouhou->text(),
                                    QStringLiteral("S"), code, officialName, kataCode, kataName,
                                    ui.cbHokenTerm(row)->text(), ui.cbHaraiTerm(row)->text(), amount, premium,
                                    strShuShohinCode, strShuKataCode, strShuHokiHyoji, strShuHaraHyoji, shuHokenkingaku,
                                    strNgTxt)) {
            strNgFlag = RejectedFlag;
            return;
        }
        // Set after the row has been judged. With "500万" in the main row, row 0 is checked against
        // 0 and the rows below it against 500. Setting it earlier would judge the main row against
        // its own sum.
        if (row == 0)
            shuHokenkingaku = amount;
    }
}

// Brings the set-plan state in line with a run that has just succeeded. The order counts: the plan
// number is settled first, then outdated records are dropped, the screen is saved, and the flags
// and the notice come last.
void frmHosyou::afterPremiumRun(const QString &mainCode, const Money &mainAmount)
{
    HosyouGlobals &g = hosyouGlobals();
    // Judged with the plan number as it stood during the run, so it has to come before any call
    // that changes that number.
    if (checkSetPlan(mainCode, mainAmount)) {
        if (g.g_SetPlanNo == 0) {
            // The first design that qualifies becomes plan 1. The call writes the plan number, so
            // the tests below already see 1 and not 0.
            F_SetHokenryoDisp(1);
        } else {
            F_SetHokenryoDisp(g.g_SetPlanNo);
            // Has to follow the display call: when plan 2 is priced for the first time its flag is
            // not set yet, and that call therefore switches the third selector off.
            if (g.g_SetPlanNo == 2) {
                ui.btnTotalDgn3->setEnabled(true);
                ui.txtTotalDgn3->setEnabled(true);
            }
        }
        // Pricing plan 1 again starts the set plans afresh; pricing plan 2
        // again discards plan 3.
        if (g.g_SetPlanNo == 1)
            g.g_SetPlan.fill(SetPlanRecord());
        else if (g.g_SetPlanNo == 2)
            g.g_SetPlan[2] = SetPlanRecord();
        // Saved after the outdated records are cleared. The other way round, repricing plan 1
        // would wipe the record just stored.
        F_SaveSetPlanScreen();
    } else if (g.g_SetPlanNo < 2) {
        // A design that does not qualify closes the set-plan frame again when no plan or plan 1 is
        // shown. Plans 2 and 3 keep their place.
        F_SetHokenryoDisp(0);
    }
    if (mainCode == QStringLiteral("IA1"))
        ui.btnAppMake->setEnabled(false);
    // Also covers plans 2 and 3 when the design did not qualify, which the branch above does not
    // save. The total is added up from the records, so the save has to come before it.
    if (g.g_SetPlanNo >= 2) {
        F_SaveSetPlanScreen();
        ui.txtSetPlanPTotal->setText(Format(F_GetSetPlanTotal(), QStringLiteral("#,##0 円")));
    }
    // The flags are indexed by plan number, with index 0 for a design outside the set plans. The
    // door to the reports looks at 1 to 3 only.
    g.g_SetPlanCalculated[std::size_t(g.g_SetPlanNo)] = true;
    // Plan 3 was built on the previous plan 2, whose record has been replaced, so it counts as not
    // priced until it is run again.
    if (g.g_SetPlanNo == 2)
        g.g_SetPlanCalculated[3] = false;
    showMsg(mainCode, g.g_SetPlanNo);
}

// Shows the notice that belongs to the main product and the plan number after the run. Since
// afterPremiumRun updates the number first, a first qualifying design arrives here as 1.
void frmHosyou::showMsg(const QString &strShohinCode, qint16 nSetNum)
{
    const QString crlf = QStringLiteral("\r\n");
    const QString guide = QStringLiteral("詳しくは「新契約取扱いのてびき」「商品別内規」をご確認ください。");
    QString title;
    QString message;
    // Plans 2 and 3 are reminded that the terms hold for a set-plan application. For the same
    // product without a plan or in plan 1, the longer notice about existing contracts is shown
    // instead.
    if ((nSetNum == 2 || nSetNum == 3) && strShohinCode == QStringLiteral("IA1")) {
        title = QStringLiteral("ご注意ください");
        message =
            QStringLiteral("セットプランで設計した場合のお取扱内容です。") + crlf
            + QStringLiteral("セットプランでのお申込みでない場合、お取扱内容が変わることがありますのでご注意ください。")
            + crlf + guide;
    } else if ((nSetNum == 2 || nSetNum == 3) && strShohinCode == QStringLiteral("IC1")) {
        title = QStringLiteral("ご注意ください");
        message =
            QStringLiteral("セットプランでのお申込みでない場合、お取扱いできませんのでご注意ください。") + crlf + guide;
    } else if ((nSetNum == 0 || nSetNum == 1) && strShohinCode == QStringLiteral("IA1")) {
        title = QStringLiteral("ご契約状況を必ずご確認ください");
        // clang-format off
        const QStringList lines = {
            QStringLiteral("有効な当社の既契約*がある場合のお取扱内容です。"),
            QStringLiteral("お申込み前に現在の当社の既契約状況を必ずご確認ください。"),
            QStringLiteral("有効な当社の既契約＊がない場合は、セットプランで設計して"),
            QStringLiteral("ください。（→「セットプランの設計方法」（設計画面右上）参照）"),
            QString(),
            QStringLiteral("＊当社の既契約とは、次の①②③のすべてを満たすことが必要です。"),
            QStringLiteral("①ご契約者および被保険者が本プランと同一であること"),
            QStringLiteral("②既契約の保険種類は下記【対象保険商品】のいずれかであること"),
            QStringLiteral("③既契約が有効であること"),
            QString(),
            QStringLiteral("【対象保険商品】"),
            QStringLiteral("終身医療保険（09）/ 無解約払いもどし金型終身医療保険（09）/ "
                           "無解約払いもどし金型終身医療保険（12）/ 入院保障保険（終身型 09）/ "
                           "ガン治療保険（無解約払いもどし金型）/ 医療給付金付個人終身保険 / "
                           "終身医療保険（03） / 入院保障保険（終身型）"),
        };
        // clang-format on
        message = lines.join(crlf);
    } else {
        // All other combinations stay silent, including "IC1" without a plan or in plan 1.
        return;
    }
    platform::ui::msgBox(message, MsgButtons::OK, MsgIcon::Information, title);
}

} // namespace plenora
