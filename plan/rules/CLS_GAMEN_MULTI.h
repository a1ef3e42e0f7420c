#pragma once

#include "platform/text/Money.h"

#include <QString>
#include <QStringList>
#include <QVariant>
#include <QtGlobal>

#include <memory>

namespace plenora {

class HosyouScreenState;

// The rules and work-table writers of one design on the coverage screen:
// the three work tables of WorkTable.mdb (verdict T_GamenKekka, insured
// T_HihokenshaJyoho, product lines T_SekkeiJyoho) keyed by tool id, the code
// and name look-ups between what the screens show and what the rate tables
// need, and the list settings of the report selection.
//
// No state of its own: create an instance, call members, drop it. Each member
// opens the databases it needs by category (CLS_SYSTEM) and closes them before
// it returns. Values from callers are always bound statement parameters; the
// only names built from data are channel codes, which pass the checked
// identifier helper.
//
// Failures: unless said otherwise a member catches every failure and answers
// with its miss value (false, "0", a full-width or a half-width blank) without
// a message. Statements already run stay run: there is no rollback across the
// steps of a writer.
//
// List outputs: the original filled caller-sized arrays from element 1; here a
// QStringList receives the entries in display order (entry 1 at index 0), and
// the count argument receives their number.
class CLS_GAMEN_MULTI
{
public:
    // `screen`: the coverage screen that ZOVFunc_SetKeiyakushaUketorinin reads
    // (not owned; may be null for the members that do not read the screen).
    explicit CLS_GAMEN_MULTI(const HosyouScreenState *screen = nullptr);

    // While a batch lives, the work-table look-ups and writers of this class
    // on the same thread share one connection and one transaction, so that a
    // run of row writes goes to disk in one commit. The batch commits when it
    // ends, also after a failed write: what was written stays, as with one
    // commit per row. When the work tables cannot be opened the batch does
    // nothing and every writer opens its own connection. Batches do not nest;
    // an inner one does nothing. Other classes' connections do not see the
    // rows before the batch has ended.
    class WorkTableBatch
    {
    public:
        WorkTableBatch();
        ~WorkTableBatch();
        WorkTableBatch(const WorkTableBatch &) = delete;
        WorkTableBatch &operator=(const WorkTableBatch &) = delete;

        // Commits now (the destructor then does nothing). Never throws.
        void end();

    private:
        struct State;
        std::unique_ptr<State> m_state;
    };

    // --- list settings ---

    // The display name, kata list, term lists, default sum and display unit of
    // one product on a channel. Kata without rows: one empty entry. The term
    // lists hold the distinct terms of the product on the channel in the order
    // of their smallest Hyojijyun; "一時払" is left out of the payment terms
    // unless `bIchijibaraiFlag`. False without a product row, without any
    // insurance term or payment term row, or on any failure (outputs as far as
    // they were written).
    bool ZOVFunc_InsSettei(const QString &strChanel, bool bIchijibaraiFlag, const QString &strShohinCode,
                           QString &strInsTxt, QStringList &strKTxt, qint32 &lKListCnt, QStringList &strHokiTxt,
                           qint32 &lHokiListCnt, QStringList &strHaraTxt, qint32 &lHaraListCnt,
                           platform::text::Money &curSumDefault, platform::text::Money &curHyojiTani) const;

    // The commission-estimate choices of a channel: rate tables of the first
    // ('1') and third ('3') sector and the payment coefficients, each in display
    // order with its default (the last row marked Default wins; none: the
    // default keeps its value). Coefficients as shortest decimal text ("1.5",
    // "2"). Each list holds at most 50 entries. When any list is empty or
    // anything fails: false, the three counts 0 and the three defaults "".
    bool ZOVFunc_ComSettei(const QString &strChanel, QStringList &strRhTxt01, qint32 &lRhListCnt01,
                           QString &strRhDefault01, QStringList &strRhTxt03, qint32 &lRhListCnt03,
                           QString &strRhDefault03, QStringList &strSkTxt, qint32 &lSkListCnt,
                           QString &strSkDefault) const;

    // --- code and name look-ups ---

    // The trimmed verdict text of a tool id and insured; " " without a row or on failure.
    QString ZOVFunc_GetNgMessage(const QString &strToolId, qint32 lHihokenshaID) const;

    // The age in completed years at `varKeiyakubi` of a person born on `varDob`
    // (dates, or texts holding a date); negative for a birth after the date; 0
    // when either is no date. Never fails.
    qint16 ZOVFunc_CalcInsage(const QVariant &varDob, const QVariant &varKeiyakubi) const;

    // Payments per year of a payment-method label (12, 2, 1; 1 for "一時払"); 0
    // for any other text. Exact comparison.
    qint16 ZOVFunc_ChgHaraCode(const QString &strHaraikata) const;

    // "1" for "男性"/"男", "2" for "女性"/"女", "3" for "法人", "0" otherwise.
    QString ZOVFunc_GetSexCode(const QString &strSexMeisho) const;

    // The trimmed official product name; "　" when the product's database, the
    // row or the query fails.
    QString ZOVFunc_GetShohinMeisho(const QString &strShohinCode) const;

    // The official and the application-form kata name of a kata display name
    // (each "　" when empty; both "　" when no row). True once the product's
    // database opened; false (both "　") only when it cannot be opened.
    bool ZOVFunc_GetKataMeisho(const QString &strShohinCode, const QString &strKataMeisho,
                               QString &strKataSeishikimeisho, QString &strKataMoshikomimeisho) const;

    // The trimmed kata code of a kata display name; "0" on a miss or failure.
    QString ZOVFunc_GetKataCode(const QString &strShohinCode, const QString &strKataMeisho) const;

    // The trimmed code of a preferred-risk class name; "0" on a miss or failure.
    QString ZOVFunc_GetYuryotaiCode(const QString &strYuryotaiMeisho) const;

    // The recommended kata and terms of a product for an expense share, sex and
    // age. True with the outputs set when a row exists; false with the outputs
    // unchanged without a row or when the common database cannot be opened.
    // Throws PlanError when the query itself fails.
    bool ZOVFunc_GetSaitekiSettei(const QString &strShohinCode, qint16 intSexCode, qint16 intAge, qint16 intSonkinType,
                                  QString &strKata, QString &strHoki, QString &strHara) const;

    // --- underwriting rules ---

    // Judges one product row against its product's master data: sale period
    // on the channel, underwriting units of sum and premium, kata and its sale
    // period, the term combination with the main contract, sex, preferred-risk
    // class and age, insurable age, minimum and maximum sums. True when the row
    // passes. False with the message in `strNgTxt`; a database that cannot be
    // opened or sum factors that are not available are refused too, with a
    // message that names the product and what is missing. The TW1 and TZ1
    // riders are judged together with `curShuHokenkingaku`, the main contract's
    // sum in its display unit. For a main contract IA1, `strKataCode` is replaced by the kata
    // code of the entered sum and the current set plan. Reads the screen given
    // to the constructor (first rider row, main kata, set plan).
    // Catches nothing: no screen, a failing statement, a missing column, an
    // empty or zero unit, a non-numeric sex code, an empty preferred-risk code
    // or term years outside 0 to 99 throw (PlanError, platform::db::DbError,
    // platform::text::TextError, CalcError) to the caller.
    bool ZOVFunc_ChkNaiki(const QString &strChanel, const QString &strKijyunbi, const QString &strSexCode,
                          qint16 intAge, const QString &strYuryotaiCode, const QString &strHaraikata,
                          const QString &strPSKubun, const QString &strShohinCode, const QString &strShohinMeisho,
                          QString &strKataCode, const QString &strKataMeisho, const QString &strHokiHyoji,
                          const QString &strHaraHyoji, const platform::text::Money &curSumHyoji,
                          const platform::text::Money &curHokenryo, const QString &strShuShohinCode,
                          const QString &strShuKataCode, const QString &strShuHokiHyoji, const QString &strShuHaraHyoji,
                          const platform::text::Money &curShuHokenkingaku, QString &strNgTxt) const;

    // Judges the number of advance payments against the shortest payment term
    // (years) and the age. True when allowed (always for 0); False with the
    // message in `strNgTxt`. Never fails.
    bool ZOVFunc_ChkZennokaisu(qint32 lZennokaisu, qint16 intAge, qint32 lMinHara, QString &strNgTxt) const;

    // --- work-table writers ---

    // Deletes the verdict, insured and product-line rows whose tool id is
    // exactly `strToolId` (the "H" rows of the trial are another id), in that
    // order. A failure leaves the later tables untouched.
    bool ZOVFunc_DelWorkTableSekkei(const QString &strToolId) const;

    // Inserts the insured row (columns up to Zennokaisu). Payments per year,
    // preferred-risk code and sex code are derived here; Jyokenkeiyaku is "0"
    // whatever `strJyokenMeisho` holds.
    bool ZOVFunc_SetWT_HihokenshaJyoho(const QString &strToolId, qint32 lHihoID, const QString &strChanel,
                                       const QString &strKeisankijyunbi, const QString &strHaraikomihouhou,
                                       const platform::text::Money &curJikkozeiritsu, const QString &strPSKubun,
                                       const QString &strYuryotaiMeisho, const QString &strJyokenMeisho, qint32 lNinzu,
                                       const QString &strHiho_Name, const QString &strHiho_SexMeisho,
                                       const QString &strHiho_Dob, qint16 intHiho_Age, qint32 lZennokaisu) const;

    // Inserts the row of product line `lInsID`: official names, kata code (the
    // fixed codes of WQ2 and WV2), term years and the sum in yen (the entered
    // sum times the product's display unit). Writes nothing and answers false
    // when the product's database or its display row is missing.
    bool ZOVFunc_SetWT_SekkeiJyoho(const QString &strToolId, qint32 lHihoID, qint32 lInsID,
                                   const QString &strHoken_ShohinCode, const QString &strHoken_KataMeisho,
                                   const QString &strHoken_Hokenkikan_Hyoji,
                                   const QString &strHoken_Haraikomikikan_Hyoji,
                                   const platform::text::Money &curHoken_Hokenkingaku, qint16 intAge,
                                   qint16 nNenkinbarai) const;

    // Inserts one verdict row with the flag and text unchanged. The table has
    // no unique key: a second row for the same insured is a second verdict.
    bool ZOVFunc_SetT_GamenKekka(const QString &strToolId, qint32 lHihoID, const QString &strNgFlag,
                                 const QString &strNgTxt) const;

    // Sets contractor, beneficiaries and the insured's name (from the coverage
    // screen: the contractor's name when the relationship is "本人", else the
    // insured's name; " " when empty) on every insured row of the tool id.
    // False without a screen.
    bool ZOVFunc_SetKeiyakushaUketorinin(const QString &strToolId, const QString &strKeiyakushamei,
                                         const QString &strKeiyakushaSeibetsuCode,
                                         const QString &strShibohokenkinUketorinin,
                                         const QString &strMankikinUketorinin) const;

    // Writes the application data of one insured row; `strHihoYakushoku` is
    // accepted and not written.
    bool ZOVFunc_SetMoshikomiJyoho(const QString &strToolId, qint32 lHihoID, const QString &strHihoKana,
                                   const QString &strHihoYubinbango, const QString &strHihoJyusho,
                                   const QString &strHihoTel, const QString &strHihoShigotonaiyo,
                                   const QString &strHihoYakushoku, const QString &strHihoShokugyoCode,
                                   const QString &strHihoNenshu, const QString &strHihoSentakuhouhou) const;

    // Sets the contractor name of insured i (1 to `lMaxHiho`) to
    // strKeiyakushamei[i − 1] and the contractor's sex code to "3". False when
    // the list is shorter (the rows before stay updated) or an update fails.
    bool ZOVFunc_SetUpsellKeiyakusha(const QString &strToolId, qint32 lMaxHiho,
                                     const QStringList &strKeiyakushamei) const;

private:
    const HosyouScreenState *m_screen;
};

} // namespace plenora
