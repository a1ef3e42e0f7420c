#pragma once

#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "platform/boundary/LayerError.h"

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <QVariantList>

#include <stdexcept>

namespace plenora {

// The error of the upsell list tool's own checks (a caller's array too small
// for the rows, a stored value that is no number). Database errors pass as
// platform::db::DbError, a missing setting as platform::settings::SettingsError.
class UpsellError : public platform::boundary::LayerError
{
public:
    enum class Code {
        ArrayTooSmall,    // a caller's array has no slot for a row
        BadFilterBound,   // a filter bound that is no number or no date, half given or out of range
        MissingValue,     // a stored row lacks a value the operation needs
        UnknownHeading,   // a sort heading that names no list column
        NoListNumberLeft, // the saved lists' numbers are used up
        NoFolder,         // the upsell folder is not known or cannot be made
    };

    // The message is the context, which says what failed.
    UpsellError(Code code, const QString &context);

    Code code() const { return m_code; }

private:
    Code m_code;
};

// Opens the upsell database (the upsell folder's System.mdb, category
// "UpsellData") for reading and writing, shared, with the upsell database
// password of the settings; its linked tables are attached. The caller owns
// it and hands it to every operation of CLS_UPSELL. Throws
// platform::settings::SettingsError(NotSet) while the password is not set,
// UpsellError when the folder is not known, DbError when the file does not
// open.
platform::db::Database openUpsellDatabase();

// The filter of the customer list, one field per argument of the filter
// operations, in their order (flags b…, all other values texts as typed).
struct UpsellFilter
{
    QString strPlan, strPlanKeitai;
    bool bSeibetsu = false;
    QString strSeibetsu;
    bool bTanjyozuki = false;
    QString strTanjyozukiFrom, strTanjyozukiTo;
    bool bMannenrei = false;
    QString strMannenreiFrom, strMannenreiTo;
    bool bHokennenreikigen = false;
    QString strHokennenreikigenFromYear, strHokennenreikigenFromMonth, strHokennenreikigenToYear,
        strHokennenreikigenToMonth;
    bool bKeiyakubi = false;
    QString strKeiyakubiFromYear, strKeiyakubiFromMonth, strKeiyakubiToYear, strKeiyakubiToMonth;
    bool bKeikanensu = false;
    QString strKeikanensuFromYear, strKeikanensuFromMonth, strKeikanensuToYear, strKeikanensuToMonth;
    bool bManryobi = false;
    QString strManryobiFromYear, strManryobiFromMonth, strManryobiToYear, strManryobiToMonth;
    bool bZanhokenkikan = false;
    QString strZanhokenkikanFromYear, strZanhokenkikanFromMonth, strZanhokenkikanToYear, strZanhokenkikanToMonth;
    bool bHokenshurui = false;
    QString strHokenshurui;
    bool bHokenkingaku = false;
    QString strHokenkingakuFrom, strHokenkingakuTo;
    bool bNyuinnichigaku = false;
    QString strNyuinnichigakuFrom, strNyuinnichigakuTo;
    bool bHokenryo = false;
    QString strHokenryoFrom, strHokenryoTo;
    bool bKeiyakukeitai = false;
    QString strKeiyakukeitai;
};

// The upsell list tool: customer lists of existing contracts (data sets) kept
// behind a start password in the tool's own database, filtered, sorted,
// marked and saved, and handed with a plan to an illustration run.
//
// The class keeps no state: every operation takes the open upsell database
// `Mydb` (openUpsellDatabase) and opens what else it needs for the call. Its
// tables: T0001 the data sets, T0002 the start password, W0001 the customer
// list (numbered 1 … N in list order by its AutoNumber W0001_ID), W0002 the
// filter row, W0003 the sort keys, W0004 the sort buffer, W0005 the linkage
// rows, and the linked tables L1001–L1006 (the chosen data set's two files)
// and L2001–L2002 (the chosen plan file).
//
// Passwords: the start password is kept as a salted PBKDF2-SHA256 hash; a
// data set's password (8 random letters and digits, renewed after 60 days)
// is kept scrambled (CLS_COMMON::ZOVFunc_EnCrypt) in the keyed database.
//
// Unless an operation says it answers False, an error of the database passes
// to the caller (DbError) with what the operation wrote before it in place.
// Nothing shows a message. Arrays ("filled from index 1") are sized by the
// caller; a row beyond the last slot throws UpsellError.
class CLS_UPSELL
{
public:
    // --- start password and data-set passwords ---

    // 1. The login. `intFlag`: 0 accepted (failure count back to 0); 1 right
    // but older than 60 days (must be changed, nothing written); 2 refused
    // (blank password, no T0002 row, or wrong with fewer than 5 failures in a
    // row: the count rises); 3 wrong for the fifth time in a row: now locked;
    // 4 locked, not compared. Letter case, width and blanks count. A start
    // password still kept in the old scrambled form is accepted and stored
    // hashed from then on.
    void ZOVFunc_ChkKidoPassword(platform::db::Database &Mydb, const QString &strPassword, const QDateTime &dtDate,
                                 qint16 &intFlag) const;
    // 2. Checks the old password; only on outcome 1 stores `strNewPassword`
    // (hashed) with the day of `dtDate`, failure count 0, unlocked: True.
    // False on any other outcome or error.
    bool ZOVFunc_ChgKidoPassword(platform::db::Database &Mydb, const QString &strOldPassword,
                                 const QString &strNewPassword, const QDateTime &dtDate) const;
    // 3. Failure count back to 0 (the lock stays). Reports nothing.
    void ZOVFunc_ResetKidoPassword(platform::db::Database &Mydb) const;
    // 4. Empties W0001, W0002, W0003 and W0004, each step skipped on failure.
    void ZOVFunc_ResetWorkTable(platform::db::Database &Mydb) const;
    // 5. Gives every data set whose password is 60 days old or older on
    // `dtDate` a new random one: both files re-keyed under an exclusive lock,
    // then T0001. All or nothing per data set: when the name file fails, the
    // main file gets its old key back and T0001 keeps the old password. The
    // first failing data set ends the run silently; those before keep their
    // new passwords. The links are re-attached afterwards.
    void ZOVFunc_ChgDBPassword(platform::db::Database &Mydb, const QDateTime &dtDate) const;
    // 6. `lNumber` random characters of 0-9, A-Z, a-z from the system's
    // cryptographic random source; empty for 0 or less.
    QString ZOVFunc_GetRandom(qint32 lNumber) const;

    // --- customer list, pages and marks ---

    // 7. Builds W0001 from the linked data set under the current filter:
    // customers with a name row, in customer-number order, numbered 1 … N.
    // `lPageCnt` = N / `lOnePageNum` rounded up. False when no customer
    // matches (W0001 empty) or for a page size of 0 (the list filled), the
    // outputs then staying as they were; False on an error (a filter bound
    // that is no number, a link that does not resolve), with the list as it
    // was before the call.
    bool ZOVFunc_SetWorkTableDataSet(platform::db::Database &Mydb, qint32 lOnePageNum, qint32 &lDataCnt,
                                     qint32 &lPageCnt) const;
    // 8. The rows of page `lPageNumber` (from 1) of `l1PageRow` rows in their
    // display form (era dates, "05年03ヶ月" periods). True when it has a row;
    // False also when a bound leaves the 32-bit range.
    bool ZOVFunc_SetPageData(platform::db::Database &Mydb, platform::db::Recordset &Myrs, qint32 lPageNumber,
                             qint32 l1PageRow) const;
    // 9. Empties W0001 and numbers it from 1 again; failing steps are skipped.
    void ZOVFunc_ResetW0001(platform::db::Database &Mydb) const;
    // 10. Marks rows `lStart` … `lEnd` "選" (True) or "　" (U+3000). Silent on error.
    void ZOVFunc_SetSentakuSet(platform::db::Database &Mydb, qint32 lStart, qint32 lEnd, bool bSentakuFlag) const;
    // 11. Recalculates age, elapsed and remaining period and the insurance-age
    // deadline of every customer of the linked data set as of `dtDate`, in
    // the data set and in the list, and stamps the data set's recalculation
    // day. Throws on a customer without a birth, contract or expiry date
    // (the customers before it keep their new values, no stamp).
    void ZOVFunc_Saikeisan(platform::db::Database &Mydb, const QDate &dtDate, qint32 lSanshoDataID) const;
    // 12. The data sets with a number above 0, by number: number, "", name,
    // read-in day and recalculation day as era dates, count. True when any.
    bool ZOVFunc_GetSanshoList(platform::db::Database &Mydb, platform::db::Recordset &Myrs) const;
    // 13. Name, recalculation day and data-set name of data set `lID`;
    // `bRecalcWorningFlag` when the recalculation day plus one calendar month
    // is before today. False without the row or for an empty value.
    bool ZOVFunc_GetSanshoData(platform::db::Database &Mydb, qint32 lID, QString &strHozonmeisho, QDate &dtKeisanbi,
                               QString &strFileName, bool &bRecalcWorningFlag) const;
    // 14. Checks the start password again (all its effects), then points
    // L1001–L1005 at the data set's main file and L1006 at its name file.
    // False on any outcome but 0 or any error; links set before a failure stay.
    bool ZOVFunc_ChangeLinkDir(platform::db::Database &Mydb, const QString &strFileName, const QDateTime &dtDate,
                               const QString &strPassword) const;

    // --- sort order ---

    // 15. Replaces W0003 by the keys whose heading is not blank (trimmed), numbered 1, 2, …
    void ZOVFunc_SetNarabikaeList(platform::db::Database &Mydb, const QString &strNarabikaeKomoku1,
                                  const QString &strNarabikaeJyun1, const QString &strNarabikaeKomoku2,
                                  const QString &strNarabikaeJyun2, const QString &strNarabikaeKomoku3,
                                  const QString &strNarabikaeJyun3, const QString &strNarabikaeKomoku4,
                                  const QString &strNarabikaeJyun4, const QString &strNarabikaeKomoku5,
                                  const QString &strNarabikaeJyun5) const;
    // 16. Renumbers W0001 in the order of W0003 ("降順" descending), marks
    // travelling with their rows. One transaction: on an error (a heading
    // that is no list heading) the list keeps its order, numbers and marks.
    void ZOVFunc_SetNarabikae(platform::db::Database &Mydb) const;
    // 17. The W0001 column of a list heading (exact), or "".
    QString ZOVFunc_ChgSheetKomokuToTableKomoku(const QString &strKomokumeisho) const;

    // --- filter ---

    // 18. Replaces the filter row: the plan name and the insurance type get a
    // trailing "　"; an item whose flag is off writes nothing.
    void ZOVFunc_SetShiborilimiList(platform::db::Database &Mydb, const UpsellFilter &filter) const;
    // 19. The condition of the current filter over L1001 ("WHERE …" with "?"
    // placeholders) and its typed values in order; no row leaves `strSQLText`
    // as passed, no item on gives "". Throws UpsellError for a bound that is
    // no number, or a year without its month.
    void ZOVFunc_GetKensakuJyoken(platform::db::Database &Mydb, QString &strSQLText, QVariantList &params) const;
    // 20. Deletes the filter row.
    void ZOVFunc_ResetW0002(platform::db::Database &Mydb) const;
    // 21. The distinct insurance types of the data set, trimmed, into
    // strInsName[1 …]; no row leaves both arguments unchanged.
    void ZOVFunc_GetShohinMeisho(platform::db::Database &Mydb, qint32 &lInsCnt, QStringList &strInsName) const;
    // 22. The current sort keys into [1 …] of the two arrays, untrimmed.
    void ZOVFunc_GetNarabikaeList(platform::db::Database &Mydb, QStringList &strNarabikaeKomoku,
                                  QStringList &strNarabikaeJyun) const;
    // 23. The filter row back as stored (no row: empty texts, flags off).
    void ZOVFunc_GetShiborilimiList(platform::db::Database &Mydb, UpsellFilter &filter) const;

    // --- plans ---

    // 24. The plan files of the plan folder (not "Dummy.mdb") into
    // strPlanMeisho[1 …], names without ".mdb". A folder that is not known
    // leaves both unchanged; a failure ends the listing silently.
    void ZOVFunc_GetPlanMeisho(QStringList &strPlanMeisho, qint32 &lPlanCnt) const;
    // 25. Points L2001 and L2002 at the plan file. Only a plan name that the
    // listing gives is accepted. False on any error; throws SettingsError
    // while the upsell database password is not set.
    bool ZOVFunc_ChangePlanLinkDir(platform::db::Database &Mydb, const QString &strFileName) const;
    // 26. Replaces the filter row by the attached plan's default filter. Silent on error.
    void ZOVFunc_SetPlanJyoken(platform::db::Database &Mydb) const;
    // 27. The attached plan's insurance type, trimmed; unchanged without a row.
    void ZOVFunc_GetPlanHokenshurui(platform::db::Database &Mydb, QString &strHokenshurui) const;

    // --- saved lists (each False on any error) ---

    // 28. Writes the header of a new saved list; `lID` its number (highest + 1).
    // An empty customer list cannot be saved.
    bool ZOVFunc_SaveList(platform::db::Database &Mydb, const QString &strHozonmeisho, const QDateTime &dtDate,
                          const QString &strPlan, const QString &strPlanKeitai, qint32 &lID) const;
    // 29.–31. The customers (number, position, mark), the sort keys and the filter under `lID`.
    bool ZOVFunc_SaveKokyakujyoho(platform::db::Database &Mydb, qint32 lID) const;
    bool ZOVFunc_SaveNarabikae(platform::db::Database &Mydb, qint32 lID) const;
    bool ZOVFunc_SaveShiborikomijyoken(platform::db::Database &Mydb, qint32 lID) const;
    // 32. The saved lists: number, "", name, save day as era date, count, plan.
    bool ZOVFunc_GetYomikomiList(platform::db::Database &Mydb, platform::db::Recordset &Myrs) const;
    // 33. Rebuilds W0001 from saved list `lID` with the current customer data
    // and the saved marks, in the saved order. One transaction: a failure
    // (no such list, none of its customers left, page size 0) keeps the list
    // as it was.
    bool ZOVFunc_LoadKokyakujyoho(platform::db::Database &Mydb, qint32 lOnePageCnt, qint32 lID, qint32 &lDataCnt,
                                  qint32 &lPageCnt) const;
    // 34.–35. Replace W0003 / W0002 by the saved sort keys / filter of `lID`.
    bool ZOVFunc_LoadNarabikae(platform::db::Database &Mydb, qint32 lID) const;
    bool ZOVFunc_LoadShiborikomijyoken(platform::db::Database &Mydb, qint32 lID) const;

    // --- illustration linkage ---

    // 36. False with the message when nothing or more than 300 customers are marked.
    bool ZOVFunc_ChkSekkeishoRendo(platform::db::Database &Mydb, QString &strText) const;
    // 37. The attached plan's tool name, "FALSE" when the plan has no row.
    QString ZOVFunc_ChkSekkeishoDir(platform::db::Database &Mydb) const;
    // 38. Fills W0005 with the marked customers and the plan row that fits
    // each (age bounds and sex; the last fitting row wins). False on error or
    // without plan rows (the customers then stay without plan values).
    bool ZOVFunc_SetRendoTable(platform::db::Database &Mydb) const;
    // 39. Writes the hand-over file (category "UpSellFlag"): the tool folder,
    // the contractor kind and the two options, four CR LF lines, UTF-8. False
    // when the category is not known, a value holds a line break, or the
    // file cannot be written whole.
    bool ZOVFunc_CreateIniFile(const QString &strToolDir, const QString &strKeiyakushaKubun, bool bGassanKubun,
                               bool bHihokenshaJyoho) const;
    // 40.–43. Readers of W0005 by W0005_ID; a failing query leaves `Myrs` as it was.
    void ZOVFunc_GetRendoHihodata(platform::db::Database &Mydb, platform::db::Recordset &Myrs) const;
    void ZOVFunc_GetRendoHaraikatadata(platform::db::Database &Mydb, platform::db::Recordset &Myrs,
                                       QString &strHaraikata) const;
    void ZOVFunc_GetRendoInsdata(platform::db::Database &Mydb, platform::db::Recordset &Myrs, qint16 intInsNum) const;
    void ZOVFunc_GetRendoKeiyakushadata(platform::db::Database &Mydb, platform::db::Recordset &Myrs,
                                        const QString &strKeiyakushaKubun) const;
    // 44. Empties W0005; silent on error.
    void ZOVFunc_DelRendoData(platform::db::Database &Mydb) const;
    // 45.–46. The tool-id switch of the design work tables: each person of run
    // tool id `strToolId` under its own id (the run id and the insured number
    // in at least three digits), and back. One transaction over the five
    // tables; reports nothing.
    void ChgToolIdForUpsellBefore(const QString &strToolId) const;
    void ChgToolIdForUpsellAfter(const QString &strToolId) const;
};

} // namespace plenora
