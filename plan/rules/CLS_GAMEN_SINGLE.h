#pragma once

#include "platform/text/Money.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <QtGlobal>

namespace plenora {

class HosyouScreenState;

// The look-ups behind the coverage screen's choice lists: main products and
// riders of a channel and set plan, the kata and display unit of a product,
// the allowed insurance and payment terms of a product row, product codes of
// display names, the option reports a main product allows, and the amounts of
// an annuity-certain payout.
//
// No state: every member opens the database it needs by category (CLS_SYSTEM),
// reads, and closes it on every path. Every member catches its own failures and
// reports them through its result; none shows a message. Channel codes and
// set-plan numbers become column names only through the checked identifier
// helper; every other value is a bound parameter.
//
// List outputs: the screen's arrays held entries 1 to 99; here a QStringList
// receives the entries in display order (entry 1 at index 0) and the count
// argument their number. More than 99 entries is a failure.
//
// The inverse calculation and the option-report checks price product lines
// and read sum factors, so they are built with the plan dialogs: callers of
// those members link plan_dialogs.
class CLS_GAMEN_SINGLE
{
public:
    // `screen`: the coverage screen that the pricing of the inverse
    // calculation reads (the main kata box, the tool id); not owned, may be
    // null for every other member.
    explicit CLS_GAMEN_SINGLE(const HosyouScreenState *screen = nullptr)
        : m_screen(screen)
    {
    }

    // Starts opening, off this thread, the product-list databases of the
    // groups `bunyas` ("1", "3", "4") for this thread's kept connections, so
    // that ZOVFunc_ShuTokList finds them open (platform::db::DatabasePool::openAhead):
    // the coverage screen's main products, while the menu waits for a click.
    // An unknown group is passed over; a failure shows when a list is asked.
    static void openProductListsAhead(const QStringList &bunyas);

    // The display names of the main products ("1") of a product group ("1",
    // "3", "4") offered on the channel in set plan `nSetPlan` (0 counts as 1),
    // or of the riders ("2") of main product `strShuShohinCode` offered on the
    // channel, in display order, joined by ",". Riders are not filtered by the
    // set plan, but a rider whose rows differ in the set-plan column is listed
    // once per value. `strKijyunbi` is accepted and not used. False, with the
    // list unchanged, when nothing is offered, the group or kind is unknown, or
    // anything fails; names are appended to what `strShohinList` held.
    bool ZOVFunc_ShuTokList(const QString &strChanel, const QString &strKijyunbi, const QString &strBunya,
                            const QString &strShuTokuKubun, const QString &strShuShohinCode, QString &strShohinList,
                            qint16 nSetPlan) const;

    // The kata display names of a product on the channel in display order (one
    // empty entry when it has no kata) and its display unit. False, with
    // nothing written, when the product has no display row for the channel.
    bool ZOVFunc_GetKataTani(const QString &strChanel, const QString &strShohinCode, QStringList &strKTxt,
                             qint16 &intListCnt, platform::text::Money &curHyojiTani) const;

    // The distinct insurance terms allowed for a row (1 main row, 2 rider row:
    // also bound to the main row's product, kata and terms) in the order of
    // their smallest Hyojijyun. False, outputs unchanged, without rows or for
    // another kind.
    bool ZOVFunc_GetHokenkikan(const QString &strChanel, qint16 intShuTokKubun, const QString &strShuShohinCode,
                               const QString &strShuKataCode, const QString &strShuHokenkikan,
                               const QString &strShuHaraikomikikan, const QString &strShohinCode,
                               const QString &strKataCode, QStringList &strHokiText, qint16 &intListCnt) const;

    // The distinct payment terms allowed for a row with insurance term
    // `strHokenkikan`; otherwise as ZOVFunc_GetHokenkikan.
    bool ZOVFunc_GetHaraikomikikan(const QString &strChanel, qint16 intShuTokKubun, const QString &strShuShohinCode,
                                   const QString &strShuKataCode, const QString &strShuHokenkikan,
                                   const QString &strShuHaraikomikikan, const QString &strShohinCode,
                                   const QString &strKataCode, const QString &strHokenkikan, QStringList &strHaraText,
                                   qint16 &intListCnt) const;

    // The annual and total annuity (whole yen, truncated) of a sum paid out as
    // the annuity-certain type `strYear` ("5年確定型" …), from the common
    // database's principal rate with the reciprocal rounded half up to five
    // decimals. No rate row for the period: true, amounts as passed in. On a
    // failure: false and both amounts 0.
    bool ZOVFunc_GetNenkinNengaku(qint32 lHokenkingaku, const QString &strYear, qint32 &lNenkinNengaku,
                                  qint32 &lNenkinSougaku) const;

    // The product code of a display name in a product group's list on the
    // channel (the first row found). No row: true with `strShohinCode`
    // unchanged. False for an unknown group or on failure.
    bool ZOVFunc_GetShohinCode(const QString &strChanel, const QString &strBunya, const QString &strShohinMeisho,
                               QString &strShohinCode) const;

    // The option reports a main product allows on the channel: payment-method
    // change, paid-up, initial risk from its display row; the whole-life
    // paid-up variant ("LU1", "TO3", "DI2") and the whole-life conversion
    // ("LT4") by the code. All false without a row or on any failure.
    void ZOVFunc_GetOptionSettei(const QString &strChanel, const QString &strShohinCode, bool &bHaraikataHenko,
                                 bool &bHaraizumi, bool &bShokiRisk, bool &bHaraizumiWl, bool &bShushinhenko,
                                 bool &bDummy02, bool &bDummy03) const;

    // --- inverse calculation (plan_dialogs) ---

    // The sum insured, in whole units of 100,000 yen, whose premium matches
    // the total premium `curHokenryo` (advance payments included when
    // `intZennokaisu` is not 0). Without a rider (`strTokShohinCode` empty) it
    // is the main contract's sum; with one, the main contract is fixed at
    // 500,000 yen and the sum is the rider's, bought by what the main premium
    // leaves. The sum is searched over the size bands of the line from the
    // highest: each band's premium rate prices the whole target, and the first
    // band whose own trial sum the result reaches gives it. Term texts are
    // display texts ("10年", "60歳", "終身"); a blank kata name (half-width or
    // full-width blanks) searches the bands of every kata.
    // True with `curAnsSum` set; false when no band accepts (then `curAnsSum`
    // holds the value of the lowest band tried), without a screen, or on any
    // fault (a missing database or rate, a premium of 0, an advance-payment
    // count outside 0 to 99). Never throws.
    bool ZOVFunc_GetGyakuzanS(const QDate &dtKijyunbi, const platform::text::Money &curHokenryo,
                              const QString &strHaraikata, qint16 intZennokaisu, qint16 intSexCode, qint16 intAge,
                              const QString &strYuryotai, const QString &strShuShohinCode,
                              const QString &strShuKataMeisho, const QString &strShuHokenkikan,
                              const QString &strShuHaraikoimikikan, const QString &strTokShohinCode,
                              const QString &strTokKataMeisho, const QString &strTokHokenkikan,
                              const QString &strTokHaraikoimikikan, platform::text::Money &curAnsSum) const;

    // --- option-report checks (plan_dialogs) ---
    // Ready-made checks of whether a calculated design may be illustrated with
    // an option; none shows a message. Each opens its databases by category
    // and releases them on every path. Apart from the failures named, they
    // trap nothing: an unreadable value (a NULL where a number is expected, a
    // missing column) throws (PlanError, or the database layer's error) with
    // the outputs as far as they were set.

    // Whether `curSumHyoji` (in the product's display unit) of one product row
    // lies within the sum limits of the product's rate database for the
    // channel, the age (as two digits), the preferred-risk code and the date
    // `strKijyunbi` ("yyyymmdd"): at least the minimum, the sum at the end of
    // the insurance term (by the product's "NAIKI" sum factors) at most the
    // maximum, and at most the maximum at application. True within the
    // limits, or when no limit row applies. False with `strNgTxt` =
    // `strShohinMeisho` + "が最低保険金額未満です。", "が最高保険金額超です。" or
    // "が申込時最高保険金額超です。"; false without a text when the database
    // cannot be opened or the sum factors cannot be produced (also without a
    // screen, which the factors need). Throws PlanError for an empty
    // preferred-risk code or a date that is no number.
    bool ZOVFunc_ChkSNaikiForP(const QString &strChanel, const QString &strKijyunbi, const QString &strSexCode,
                               qint16 intAge, const QString &strYuryotaiCode, const QString &strShohinMeisho,
                               const QString &strShohinCode, const QString &strKataCode, const QString &strHokiHyoji,
                               const QString &strHaraHyoji, const platform::text::Money &curSumHyoji,
                               QString &strNgTxt) const;

    // Whether insured `lHihoID` of the work tables under `strToolId` may be
    // illustrated switching to pension payment in policy year `lHenkonendo`
    // with `curZanS` yen of sum remaining (LT4 and CG2 main contracts only).
    // `bKekka` true and `strMsg` empty when allowed; otherwise false with the
    // text of the first rule broken. `strChanel` is not used.
    void ZOVFunc_ChkNenkinbaraiiko(const QString &strChanel, const QString &strToolId, qint32 lHihoID,
                                   qint32 lHenkonendo, const platform::text::Money &curZanS, bool &bKekka,
                                   QString &strMsg) const;

    // Whether the same insured may be illustrated changing to whole life in
    // policy year `lHenkonendo` (LT4 main contracts only). `bKekka` true with
    // `strMsg` as passed when allowed; otherwise false with the text of the
    // first rule broken.
    void ZOVFunc_ChkShushinhenko(const QString &strToolId, qint32 lHihoID, qint32 lHenkonendo, bool &bKekka,
                                 QString &strMsg) const;

private:
    const HosyouScreenState *m_screen;
};

} // namespace plenora
