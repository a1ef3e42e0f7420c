/*
 * Reads the choices an insurance screen offers from the product, control and common databases, and
 * writes what was entered into the per-tool work tables. Display names are turned into codes by
 * the look-up methods, which the ZOVFunc_SetWT_ methods call before they insert. Rows are keyed by
 * tool id and insured id, so the inserts must come before the updates that fill in contractor and
 * application details. Work-table access goes through openDatabase, which hands out the connection
 * of an open WorkTableBatch, so that calls made on the same thread share one transaction. Most
 * database errors end in failedOperation and a fallback value.
 */
#include "plan/rules/CLS_GAMEN_MULTI.h"

#include "calc/screenstate/HosyouScreenState.h"
#include "plan/rules/PlanError.h"
#include "plan/rules/PlanValues.h"

#include "shell/Boundary.h"
#include "shell/CLS_COMMON.h"
#include "shell/PaymentMethods.h"
#include "shell/CLS_SYSTEM.h"
#include "shell/HeldLookups.h"

#include "platform/db/Database.h"
#include "platform/db/Identifier.h"
#include "platform/db/Recordset.h"
#include "platform/db/Transaction.h"
#include "platform/db/Values.h"
#include "platform/text/Era.h"
#include "platform/text/StringRules.h"

#include <QDate>
#include <QDateTime>

#include <exception>
#include <memory>
#include <optional>

namespace plenora {

using platform::db::Database;
using platform::db::Identifier;
using platform::db::Recordset;
using platform::text::Money;

namespace {

// The full-width blank is the fallback for product and kata names, while the half-width one stands
// in for the NG text and an empty insured name. They are different characters, so a comparison
// with one does not match the other.
const QString FullBlank = QStringLiteral("\u3000");
const QString HalfBlank = QStringLiteral(" ");

// The work-table connection of this thread's open batch, if any.
thread_local std::shared_ptr<Database> *batchConnection = nullptr;

// The database of a category (and product code), or nothing when it cannot be opened.
std::shared_ptr<Database> openDatabase(const QString &category, const QString &productCode = {})
{
    // While a batch is open, work-table callers must get its connection, since statements on
    // another one would fall outside its transaction. Other categories are opened as usual even
    // during a batch.
    if (batchConnection && category == QStringLiteral("WorkTable"))
        return *batchConnection;
    std::shared_ptr<Database> db;
    // A refusal becomes a null pointer, which each caller tests before use; exceptions are not
    // caught here and reach the caller.
    if (!CLS_SYSTEM().setKeptDatabase(db, category, productCode))
        return nullptr;
    return db;
}

// "[AG] = True": a row is offered on a channel when the channel's own Boolean
// column is set. The column name comes from data and is checked.
QString offeredOn(const QString &channel) { return Identifier::bracketed(channel) + QStringLiteral(" = True"); }

// A kata display name as the kata master is searched with: an empty name (or
// one half-width blank) stands for the full-width blank.
QString kataKey(const QString &kataMeisho)
{
    // "" and " " both become the full-width blank, so the two spellings find the same row. Any
    // other name is passed on unchanged, without trimming.
    return kataMeisho.isEmpty() || kataMeisho == HalfBlank ? FullBlank : kataMeisho;
}

// A date value: a date, a moment, or a text holding a date; invalid otherwise.
QDate dateOf(const QVariant &value)
{
    // The choice follows the type held in the variant. A null or numeric value takes the default
    // branch and yields an invalid date, which ZOVFunc_CalcInsage turns into age 0.
    switch (value.metaType().id()) {
    case QMetaType::QDate: return value.toDate();
    case QMetaType::QDateTime: return value.toDateTime().date();
    case QMetaType::QString: return platform::text::parseDate(value.toString().trimmed());
    default: return {};
    }
}

// The kata code of WV2 by the kata name as shown, for whole-life payment
// (99 years) and any other payment term; nothing for a name outside the table.
std::optional<QString> wv2KataCode(const QString &shownName, bool wholeLifePayment)
{
    // Each row holds two shown names that share a pair of codes: the first code for whole-life
    // payment, the second for any other payment term.
    struct Row
    {
        const char16_t *names[2];
        const char16_t *wholeLife;
        const char16_t *other;
    };
    // clang-format off
    static const Row rows[] = {
        {{u"30日-生習-Ｐ免", u"30日-生習"}, u"D", u"B"},
        {{u"30日-Ｐ免", u"30日-特則なし"}, u"C", u"A"},
        {{u"60日-生習-Ｐ免", u"60日-生習"}, u"H", u"F"},
        {{u"60日-Ｐ免", u"60日-特則なし"}, u"G", u"E"},
    };
    // clang-format on
    for (const Row &row : rows) {
        for (const char16_t *name : row.names) {
            // The match is exact, including the full-width Ｐ. For example, "60日-Ｐ免" gives G with
            // whole-life payment and E with a limited term.
            if (shownName == QStringView(name))
                return QString::fromUtf16(wholeLifePayment ? row.wholeLife : row.other);
        }
    }
    // Nothing is returned instead of a default code, so that the caller can keep the code it
    // already read from the kata master.
    return std::nullopt;
}

// In these statements %1 takes a channel condition built by offeredOn, because a column name
// cannot be bound as a parameter. Values are bound through the question marks.
const QString SelectInsProduct =
    QStringLiteral("SELECT Name_Hyoji, Hyoji_Default_Sum, Hyoji_Tani FROM T_HyojiHokenshurui "
                   "WHERE ShohinCode = ? AND %1");
// There is no product condition here or in the term query: the product code takes effect only
// through the database that openDatabase picks for it.
const QString SelectInsKata = QStringLiteral("SELECT Name_Hyoji FROM T_HyojiKata WHERE %1 ORDER BY Hyojijyun");
// Distinct terms in the order of the first row that offers each.
const QString SelectInsTerms =
    QStringLiteral("SELECT %2 FROM T_NaikiHokenkikan WHERE %1 GROUP BY %2 ORDER BY Min(Hyojijyun), %2");
// Category separates two lists kept in one table; ZOVFunc_ComSettei asks for "1" and "3". Default
// is a reserved word in SQL and therefore needs the brackets.
const QString SelectRyohyo =
    QStringLiteral("SELECT Ryohyo_Hyoji, [Default] FROM T_GAMEN_RYOHYO WHERE %1 AND Category = ? "
                   "ORDER BY Hyojijyun");
const QString SelectShikyujikeisu =
    QStringLiteral("SELECT Shikyujikeisu, [Default] FROM T_GAMEN_SHIKYUJIKEISU WHERE %1 ORDER BY Hyojijyun");
const QString SelectNgText = QStringLiteral("SELECT NgText FROM T_GamenKekka WHERE Id_Tool = ? AND Id_Hihokensha = ?");
const QString SelectShohinMeisho =
    QStringLiteral("SELECT Name_Seishikimeisho FROM T_HyojiHokenshurui WHERE ShohinCode = ?");
const QString SelectKataNames =
    QStringLiteral("SELECT Name_Seishikimeisho, Name_Moshikomisho FROM T_HyojiKata WHERE Name_Hyoji = ?");
const QString SelectKataCode = QStringLiteral("SELECT KataCode FROM T_HyojiKata WHERE Name_Hyoji = ?");
const QString SelectYuryotaiCode =
    QStringLiteral("SELECT Yuryotai_Code FROM T_YURYOTAI WHERE Yuryotai_Hyojimeisho = ?");
const QString SelectSaitekiSettei =
    QStringLiteral("SELECT Kata, Hokenkikan, Haraikomikikan FROM T_SaitekiSettei "
                   "WHERE ShohinCode = ? AND SonkinType = ? AND Seibetsu = ? AND Nenrei = ?");
const QString SelectHyojiTani = QStringLiteral("SELECT Hyoji_Tani FROM T_HyojiHokenshurui WHERE ShohinCode = ?");

// The deletes are keyed by tool id alone, so they remove the rows of all insured persons under
// that tool.
const QString DeleteGamenKekka = QStringLiteral("DELETE FROM T_GamenKekka WHERE Id_Tool = ?");
const QString DeleteHihokensha = QStringLiteral("DELETE FROM T_HihokenshaJyoho WHERE Id_Tool = ?");
const QString DeleteSekkei = QStringLiteral("DELETE FROM T_SekkeiJyoho WHERE Id_Tool = ?");
const QString InsertGamenKekka =
    QStringLiteral("INSERT INTO T_GamenKekka (Id_Tool, Id_Hihokensha, NgFlag, NgText) VALUES (?, ?, ?, ?)");
// The sixteen columns are matched to the bound values by position only. A change of order here
// needs the same change in ZOVFunc_SetWT_HihokenshaJyoho.
const QString InsertHihokensha =
    QStringLiteral("INSERT INTO T_HihokenshaJyoho (Id_Tool, Id_Hihokensha, Chanel, KeisanKijyunbi, "
                   "Haraikomihouhou, HaraikomihouhouKeisu, Jikkozeiritsu, PSKubun, Yuryotai, Jyokenkeiyaku, "
                   "Ninzu, Hihokensha_Shimei, Hihokensha_SeibetsuCode, Hihokensha_Seinengappi, Hihokensha_Age, "
                   "Zennokaisu) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)");
// Fourteen columns, again matched by position, with the values bound in ZOVFunc_SetWT_SekkeiJyoho.
// Each term is stored twice, as the text shown and as a number of years.
const QString InsertSekkei =
    QStringLiteral("INSERT INTO T_SekkeiJyoho (Id_Tool, Id_Hihokensha, Id_Shohin, Hoken_ShohinCode, "
                   "Hoken_ShohinMeisho, Hoken_KataCode, Hoken_KataMeisho, Hoken_Hokenkikan_Hyoji, "
                   "Hoken_Hokenkikan_Year, Hoken_Haraikomikikan_Hyoji, Hoken_Haraikomikikan_Year, "
                   "Hoken_Hokenkingaku, Hoken_KataMeishoMoshikomi, Nenkinbarai_YearCnt) "
                   "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)");
// No insured id appears in the condition, so each insured row of the tool receives the same names,
// Hihokensha_Shimei included.
const QString UpdateKeiyakusha =
    QStringLiteral("UPDATE T_HihokenshaJyoho SET Keiyakusha_Shimei = ?, Keiyakusha_SeibetsuCode = ?, "
                   "Uketorinin_Shibo_Shimei = ?, Uketorinin_Manki_Shimei = ?, Hihokensha_Shimei = ? "
                   "WHERE Id_Tool = ?");
const QString UpdateMoshikomi =
    QStringLiteral("UPDATE T_HihokenshaJyoho SET Hihokensha_Kana = ?, Hihokensha_Yubinbango = ?, "
                   "Hihokensha_Jyusho = ?, Hihokensha_Tel = ?, Hihokensha_Shigotonaiyo = ?, "
                   "Hihokensha_ShokugyoCode = ?, Hihokensha_Nenshu = ?, Hihokensha_Sentakuhouhou = ? "
                   "WHERE Id_Tool = ? AND Id_Hihokensha = ?");
// The fixed '3' is the code ZOVFunc_GetSexCode gives for "法人", so these contractors are recorded
// as corporate.
const QString UpdateUpsell =
    QStringLiteral("UPDATE T_HihokenshaJyoho SET Keiyakusha_Shimei = ?, Keiyakusha_SeibetsuCode = '3' "
                   "WHERE Id_Tool = ? AND Id_Hihokensha = ?");

// The report selection's choice arrays end at entry 50.
constexpr int ComListCapacity = 50;

} // namespace

// The pointer is kept, not copied from, so the screen state has to outlive this object's use of
// it. It may be null: only ZOVFunc_SetKeiyakushaUketorinin reads it, and that method tests it
// first.
CLS_GAMEN_MULTI::CLS_GAMEN_MULTI(const HosyouScreenState *screen)
    : m_screen(screen)
{
}

// Collects what the screen needs for one product on one channel: name, default sum, display unit,
// kata and the two term lists. The outputs are filled step by step, so after a false result some
// may hold new values and others the caller's old ones. A missing product or an empty term query
// gives false, but missing kata do not.
bool CLS_GAMEN_MULTI::ZOVFunc_InsSettei(const QString &strChanel, bool bIchijibaraiFlag, const QString &strShohinCode,
                                        QString &strInsTxt, QStringList &strKTxt, qint32 &lKListCnt,
                                        QStringList &strHokiTxt, qint32 &lHokiListCnt, QStringList &strHaraTxt,
                                        qint32 &lHaraListCnt, Money &curSumDefault, Money &curHyojiTani) const
{
    try {
        std::shared_ptr<Database> db = openDatabase(QStringLiteral("ShohinJyoho"), strShohinCode);
        if (!db)
            return false;
        const QString channel = offeredOn(strChanel);

        // This query also decides whether the product is offered on the channel at all; without a
        // row the method stops before it touches an output.
        Recordset product = db->openRecordset(SelectInsProduct.arg(channel), {strShohinCode});
        if (product.eof())
            return false;
        strInsTxt = product.field(QStringLiteral("Name_Hyoji")).toString();
        curSumDefault = planvalues::moneyOrZero(product.field(QStringLiteral("Hyoji_Default_Sum")));
        curHyojiTani = planvalues::moneyOrZero(product.field(QStringLiteral("Hyoji_Tani")));

        Recordset kata = db->openRecordset(SelectInsKata.arg(channel));
        QStringList katas;
        for (; !kata.eof(); kata.moveNext())
            katas.append(kata.field(0).toString());
        // A product without kata is listed with one blank kata.
        if (katas.isEmpty())
            katas.append(QString());
        // The lists are built locally and assigned whole, which replaces what the caller passed in
        // and keeps each count equal to its list's size.
        strKTxt = katas;
        lKListCnt = qint32(katas.size());

        Recordset hoki = db->openRecordset(SelectInsTerms.arg(channel, QStringLiteral("Hokenkikan")));
        if (hoki.eof())
            return false;
        QStringList hokis;
        for (; !hoki.eof(); hoki.moveNext())
            hokis.append(hoki.field(0).toString());
        strHokiTxt = hokis;
        lHokiListCnt = qint32(hokis.size());

        Recordset hara = db->openRecordset(SelectInsTerms.arg(channel, QStringLiteral("Haraikomikikan")));
        // Emptiness is tested on the query, before the filter below. If "一時払" is the only payment
        // term and the flag is off, the result is true with a count of 0.
        if (hara.eof())
            return false;
        QStringList haras;
        for (; !hara.eof(); hara.moveNext()) {
            const QString term = hara.field(0).toString();
            // Single payment is left out unless the caller allows it. With the rows "一時払" and
            // "10年" and the flag off, only "10年" remains and the count is 1.
            if (bIchijibaraiFlag || term != QStringLiteral("一時払"))
                haras.append(term);
        }
        strHaraTxt = haras;
        lHaraListCnt = qint32(haras.size());
        return true;
    } catch (const std::exception &error) {
        return failedOperation(lcBoundary, error, "CLS_GAMEN_MULTI::ZOVFunc_InsSettei failed:");
    }
}

// Loads the category 1 list, the category 3 list and the coefficients in turn, each only if the
// one before succeeded. The three stand or fall together: one that is empty, too long or
// unreadable resets all counts and defaults. The string lists may still hold entries after a
// failure, so the counts tell what is valid.
bool CLS_GAMEN_MULTI::ZOVFunc_ComSettei(const QString &strChanel, QStringList &strRhTxt01, qint32 &lRhListCnt01,
                                        QString &strRhDefault01, QStringList &strRhTxt03, qint32 &lRhListCnt03,
                                        QString &strRhDefault03, QStringList &strSkTxt, qint32 &lSkListCnt,
                                        QString &strSkDefault) const
{
    // Each list: its entries in display order, the default from the rows marked so.
    auto fill = [](Recordset &rs, bool money, QStringList &list, qint32 &count, QString &defaultEntry) {
        // Entries and count start from nothing, but the default is not reset: if no row is marked,
        // the caller's value stays, and if several are, the last one wins.
        list.clear();
        count = 0;
        for (; !rs.eof(); rs.moveNext()) {
            // The test comes before the append, so exactly 50 entries pass and a 51st row makes
            // the whole list fail.
            if (count >= ComListCapacity)
                return false;
            const QVariant value = rs.field(0);
            // The default below is taken from this same text, so it equals its list entry
            // character for character, also for coefficients that went through the Money
            // conversion.
            const QString entry = money ? platform::db::asMoney(value).toString() : value.toString();
            list.append(entry);
            ++count;
            if (platform::db::asBool(rs.field(1)))
                defaultEntry = entry;
        }
        // A list without rows counts as a failure, which makes the caller skip the remaining
        // queries.
        return count > 0;
    };

    bool ok = false;
    try {
        std::shared_ptr<Database> db = openDatabase(QStringLiteral("GamenCtrl"));
        if (db) {
            const QString channel = offeredOn(strChanel);
            Recordset first = db->openRecordset(SelectRyohyo.arg(channel), {QStringLiteral("1")});
            ok = fill(first, false, strRhTxt01, lRhListCnt01, strRhDefault01);
            if (ok) {
                Recordset third = db->openRecordset(SelectRyohyo.arg(channel), {QStringLiteral("3")});
                ok = fill(third, false, strRhTxt03, lRhListCnt03, strRhDefault03);
            }
            if (ok) {
                Recordset coefficients = db->openRecordset(SelectShikyujikeisu.arg(channel));
                ok = fill(coefficients, true, strSkTxt, lSkListCnt, strSkDefault);
            }
        }
    } catch (const std::exception &error) {
        failedOperation(lcBoundary, error, "CLS_GAMEN_MULTI::ZOVFunc_ComSettei failed:");
        ok = false;
    }
    // This is reached when the database could not be opened, when a list failed and after an
    // exception, so the clean-up stands in one place behind the try block.
    if (!ok) {
        // The report selection then offers no commission choices at all.
        lRhListCnt01 = lRhListCnt03 = lSkListCnt = 0;
        strRhDefault01.clear();
        strRhDefault03.clear();
        strSkDefault.clear();
    }
    return ok;
}

// Reads back the text that ZOVFunc_SetT_GamenKekka stored for the same tool and insured. A missing
// row, a null text and a database error all give one half-width blank, so the caller cannot tell
// them apart by the result.
QString CLS_GAMEN_MULTI::ZOVFunc_GetNgMessage(const QString &strToolId, qint32 lHihokenshaID) const
{
    try {
        std::shared_ptr<Database> db = openDatabase(QStringLiteral("WorkTable"));
        if (!db)
            return HalfBlank;
        Recordset rs = db->openRecordset(SelectNgText, {strToolId, lHihokenshaID});
        if (rs.eof() || !rs.field(0).isValid())
            return HalfBlank;
        return platform::text::Trim(rs.field(0).toString());
    } catch (const std::exception &error) {
        failedOperation(lcBoundary, error, "CLS_GAMEN_MULTI::ZOVFunc_GetNgMessage failed:");
        return HalfBlank;
    }
}

// Completed years between birth and contract date. An unusable date gives 0, the same value as for
// a child under one year, and a contract date before the birth gives a negative number.
qint16 CLS_GAMEN_MULTI::ZOVFunc_CalcInsage(const QVariant &varDob, const QVariant &varKeiyakubi) const
{
    const QDate dob = dateOf(varDob);
    const QDate contract = dateOf(varKeiyakubi);
    if (!dob.isValid() || !contract.isValid())
        return 0;
    // The difference of the calendar years is the age only if the birthday has been reached in the
    // contract year; the month count below settles that.
    int years = contract.year() - dob.year();
    // The age goes up on the birthday itself: before the day of the birth
    // month has come, a month is borrowed.
    const int months = contract.month() - dob.month() - (contract.day() < dob.day() ? 1 : 0);
    // Born 20 May 1980, contract 19 May 2020: the year difference is 40 and the months are 5 - 5 -
    // 1 = -1, so the age is 39. One day later the months are 0 and it is 40.
    if (months < 0)
        --years;
    return qint16(years);
}

// The result is stored as HaraikomihouhouKeisu beside the payment method's name, so the two
// columns of an insured row come from the same argument.
qint16 CLS_GAMEN_MULTI::ZOVFunc_ChgHaraCode(const QString &strHaraikata) const { return paymentsPerYear(strHaraikata); }

// Accepts the long and the short form of each sex. Matching is exact, so an empty, padded or
// unknown text gives "0" and is not reported as an error.
QString CLS_GAMEN_MULTI::ZOVFunc_GetSexCode(const QString &strSexMeisho) const
{
    if (strSexMeisho == QStringLiteral("男性") || strSexMeisho == QStringLiteral("男"))
        return QStringLiteral("1");
    if (strSexMeisho == QStringLiteral("女性") || strSexMeisho == QStringLiteral("女"))
        return QStringLiteral("2");
    if (strSexMeisho == QStringLiteral("法人"))
        return QStringLiteral("3");
    return QStringLiteral("0");
}

// The result can go straight into a work-table row: a product that is not found, has a null name
// or cannot be read gives the full-width blank instead of an error.
QString CLS_GAMEN_MULTI::ZOVFunc_GetShohinMeisho(const QString &strShohinCode) const
{
    try {
        std::shared_ptr<Database> db = openDatabase(QStringLiteral("ShohinJyoho"), strShohinCode);
        if (!db)
            return FullBlank;
        // An empty code is searched as the full-width blank, the convention kataKey follows for
        // kata names, though here a half-width blank is not converted.
        Recordset rs = db->openRecordset(SelectShohinMeisho, {strShohinCode.isEmpty() ? FullBlank : strShohinCode});
        if (rs.eof() || !rs.field(0).isValid())
            return FullBlank;
        return platform::text::Trim(rs.field(0).toString());
    } catch (const std::exception &error) {
        failedOperation(lcBoundary, error, "CLS_GAMEN_MULTI::ZOVFunc_GetShohinMeisho failed:");
        return FullBlank;
    }
}

// The return value tells only whether the product database could be opened. A kata that is not
// found still gives true with both names set to the full-width blank, and
// ZOVFunc_SetWT_SekkeiJyoho relies on this to go on with an unknown kata.
bool CLS_GAMEN_MULTI::ZOVFunc_GetKataMeisho(const QString &strShohinCode, const QString &strKataMeisho,
                                            QString &strKataSeishikimeisho, QString &strKataMoshikomimeisho) const
{
    strKataSeishikimeisho = FullBlank;
    strKataMoshikomimeisho = FullBlank;
    std::shared_ptr<Database> db;
    try {
        // Opening has its own try block because a failure here must give false, while a failure of
        // the query further down still gives true.
        db = openDatabase(QStringLiteral("ShohinJyoho"), strShohinCode);
    } catch (const std::exception &error) {
        failedOperation(lcBoundary, error, "CLS_GAMEN_MULTI::ZOVFunc_GetKataMeisho failed:");
        db.reset();
    }
    if (!db)
        return false;
    try {
        Recordset rs = db->openRecordset(SelectKataNames, {kataKey(strKataMeisho)});
        if (!rs.eof()) {
            const CLS_COMMON common;
            strKataSeishikimeisho = common.ZOVFunc_ChgNull(rs.field(0), QStringLiteral("DSPACE"));
            strKataMoshikomimeisho = common.ZOVFunc_ChgNull(rs.field(1), QStringLiteral("DSPACE"));
        }
    } catch (const std::exception &error) {
        failedOperation(lcBoundary, error, "CLS_GAMEN_MULTI::ZOVFunc_GetKataMeisho failed:");
        // A failing query counts as a miss; the database itself was there.
        strKataSeishikimeisho = FullBlank;
        strKataMoshikomimeisho = FullBlank;
    }
    return true;
}

// Looks up the code for a shown kata name in the product's database. "0" stands for no code,
// whether the row is missing, the code is null or the database fails.
QString CLS_GAMEN_MULTI::ZOVFunc_GetKataCode(const QString &strShohinCode, const QString &strKataMeisho) const
{
    // Within one action (HeldLookups) a code found is not looked up again.
    const QString heldKey = QStringLiteral("type code\x1f") + strShohinCode + u'\x1f' + strKataMeisho;
    // The separator character in the key keeps code and name apart, so "AB" with "C" and "A" with
    // "BC" are held separately. The name goes in as passed: "" and " " have separate entries
    // although both search for the same row.
    if (auto held = HeldLookups::find<QString>(heldKey))
        return *held;
    try {
        std::shared_ptr<Database> db = openDatabase(QStringLiteral("ShohinJyoho"), strShohinCode);
        if (!db)
            return QStringLiteral("0");
        Recordset rs = db->openRecordset(SelectKataCode, {kataKey(strKataMeisho)});
        if (rs.eof() || !rs.field(0).isValid())
            return QStringLiteral("0");
        const QString code = platform::text::Trim(rs.field(0).toString());
        // Only a code that was found is kept. The "0" results return earlier, so a miss or a
        // passing database error is tried again on the next call.
        HeldLookups::keep(heldKey, code);
        return code;
    } catch (const std::exception &error) {
        failedOperation(lcBoundary, error, "CLS_GAMEN_MULTI::ZOVFunc_GetKataCode failed:");
        return QStringLiteral("0");
    }
}

// The name is bound as it comes, without the blank conversion used for kata names. As with kata
// codes, "0" covers both a miss and an error.
QString CLS_GAMEN_MULTI::ZOVFunc_GetYuryotaiCode(const QString &strYuryotaiMeisho) const
{
    try {
        std::shared_ptr<Database> db = openDatabase(QStringLiteral("GamenCtrl"));
        if (!db)
            return QStringLiteral("0");
        Recordset rs = db->openRecordset(SelectYuryotaiCode, {strYuryotaiMeisho});
        if (rs.eof() || !rs.field(0).isValid())
            return QStringLiteral("0");
        return platform::text::Trim(rs.field(0).toString());
    } catch (const std::exception &error) {
        failedOperation(lcBoundary, error, "CLS_GAMEN_MULTI::ZOVFunc_GetYuryotaiCode failed:");
        return QStringLiteral("0");
    }
}

// False means that there is no database or no setting for this combination, and the three outputs
// then keep the caller's values. Unlike the other look-ups, a failing query is not swallowed but
// leaves as a PlanError, so callers have to be ready for an exception.
bool CLS_GAMEN_MULTI::ZOVFunc_GetSaitekiSettei(const QString &strShohinCode, qint16 intSexCode, qint16 intAge,
                                               qint16 intSonkinType, QString &strKata, QString &strHoki,
                                               QString &strHara) const
{
    std::shared_ptr<Database> db = openDatabase(QStringLiteral("Kyotsu"));
    if (!db)
        return false;
    Recordset rs;
    try {
        // The values follow the question marks of the statement, not the parameter list: the
        // SonkinType value comes before sex and age.
        rs = db->openRecordset(SelectSaitekiSettei, {strShohinCode, int(intSonkinType), int(intSexCode), int(intAge)});
        if (rs.eof())
            return false;
        strKata = rs.field(QStringLiteral("Kata")).toString();
        strHoki = rs.field(QStringLiteral("Hokenkikan")).toString();
        strHara = rs.field(QStringLiteral("Haraikomikikan")).toString();
    } catch (const std::exception &error) {
        // The optimal-setting dialog's own error handling decides.
        throw PlanError(
            PlanError::Code::Database,
            QStringLiteral("recommended setting of %1: %2").arg(strShohinCode, QString::fromUtf8(error.what())));
    }
    return true;
}

// Empties the three work tables for one tool. Finding no rows is no error, so it can be called for
// a tool that has stored nothing yet.
bool CLS_GAMEN_MULTI::ZOVFunc_DelWorkTableSekkei(const QString &strToolId) const
{
    try {
        // The three deletes in one commit.
        const WorkTableBatch batch;
        // The batch must already exist at this point, because openDatabase then returns its
        // connection and the deletes join its transaction. Inside a batch opened by the caller the
        // local one does nothing, and the deletes wait for the outer commit.
        std::shared_ptr<Database> db = openDatabase(QStringLiteral("WorkTable"));
        if (!db)
            return false;
        db->execute(DeleteGamenKekka, {strToolId});
        db->execute(DeleteHihokensha, {strToolId});
        db->execute(DeleteSekkei, {strToolId});
        return true;
    } catch (const std::exception &error) {
        return failedOperation(lcBoundary, error, "CLS_GAMEN_MULTI::ZOVFunc_DelWorkTableSekkei failed:");
    }
}

// Adds the row of one insured person, on which the later update methods depend. Names for the
// health class and the sex are stored as codes; a name without a code is stored as "0" and does
// not stop the insert.
bool CLS_GAMEN_MULTI::ZOVFunc_SetWT_HihokenshaJyoho(const QString &strToolId, qint32 lHihoID, const QString &strChanel,
                                                    const QString &strKeisankijyunbi, const QString &strHaraikomihouhou,
                                                    const Money &curJikkozeiritsu, const QString &strPSKubun,
                                                    const QString &strYuryotaiMeisho, const QString &strJyokenMeisho,
                                                    qint32 lNinzu, const QString &strHiho_Name,
                                                    const QString &strHiho_SexMeisho, const QString &strHiho_Dob,
                                                    qint16 intHiho_Age, qint32 lZennokaisu) const
{
    // The condition argument is kept for the callers; conditional contracts
    // are not offered, so the column always says "none".
    Q_UNUSED(strJyokenMeisho);
    try {
        // The look-ups run before the work table is opened.
        const qint16 keisu = ZOVFunc_ChgHaraCode(strHaraikomihouhou);
        const QString yuryotai = ZOVFunc_GetYuryotaiCode(strYuryotaiMeisho);
        const QString sexCode = ZOVFunc_GetSexCode(strHiho_SexMeisho);

        std::shared_ptr<Database> db = openDatabase(QStringLiteral("WorkTable"));
        if (!db)
            return false;
        // The order has to match the column list of InsertHihokensha. The literal "0" after the
        // health class fills Jyokenkeiyaku.
        db->execute(InsertHihokensha, {strToolId, lHihoID, strChanel, strKeisankijyunbi, strHaraikomihouhou, int(keisu),
                                       QVariant::fromValue(curJikkozeiritsu), strPSKubun, yuryotai, QStringLiteral("0"),
                                       lNinzu, strHiho_Name, sexCode, strHiho_Dob, int(intHiho_Age), lZennokaisu});
        return true;
    } catch (const std::exception &error) {
        return failedOperation(lcBoundary, error, "CLS_GAMEN_MULTI::ZOVFunc_SetWT_HihokenshaJyoho failed:");
    }
}

// Adds one product row for an insured person. It gathers names, kata code, terms in years and the
// sum in yen first, and opens the work table only when all are ready, so that a failed look-up
// leaves no partial row.
bool CLS_GAMEN_MULTI::ZOVFunc_SetWT_SekkeiJyoho(const QString &strToolId, qint32 lHihoID, qint32 lInsID,
                                                const QString &strHoken_ShohinCode, const QString &strHoken_KataMeisho,
                                                const QString &strHoken_Hokenkikan_Hyoji,
                                                const QString &strHoken_Haraikomikikan_Hyoji,
                                                const Money &curHoken_Hokenkingaku, qint16 intAge,
                                                qint16 nNenkinbarai) const
{
    try {
        const QString shohinMeisho = ZOVFunc_GetShohinMeisho(strHoken_ShohinCode);
        QString kataMeisho;
        QString kataMoshikomi;
        // False here means the product database could not be opened. An unknown kata passes with
        // blank names and is stored with the code "0", unless a product rule below sets another.
        if (!ZOVFunc_GetKataMeisho(strHoken_ShohinCode, strHoken_KataMeisho, kataMeisho, kataMoshikomi))
            return false;
        QString kataCode = ZOVFunc_GetKataCode(strHoken_ShohinCode, strHoken_KataMeisho);

        // Terms in years; a whole-life term counts 99 years.
        const CLS_COMMON common;
        const qint16 hokiYears = common.ZOVFunc_GetHokiHaraYr(intAge, strHoken_Hokenkikan_Hyoji, QStringLiteral("99"));
        const qint16 haraYears =
            common.ZOVFunc_GetHokiHaraYr(intAge, strHoken_Haraikomikikan_Hyoji, QStringLiteral("99"));
        // This is taken from the payment term alone; the insurance term may be whole-life while
        // the premiums end earlier.
        const bool wholeLifePayment = haraYears == 99;

        // WQ2 is rated by two kata only: whole-life payment or limited payment.
        if (strHoken_ShohinCode == QStringLiteral("WQ2"))
            kataCode = wholeLifePayment ? QStringLiteral("B") : QStringLiteral("A");
        // WV2 keeps the kata name as shown, and its rate kata follows from the
        // shown name and whether the premiums are paid for life.
        if (strHoken_ShohinCode == QStringLiteral("WV2")) {
            kataMeisho = strHoken_KataMeisho;
            // A shown name outside the table keeps the master's code from above. With "30日-生習" and
            // a payment term of 99 years the code becomes D, with 10 years B.
            if (const std::optional<QString> code = wv2KataCode(strHoken_KataMeisho, wholeLifePayment))
                kataCode = *code;
        }

        // The entered sum is in the product's display unit (yen, or 10,000 yen).
        Money sumYen;
        {
            // The inner block lets go of the recordset and this method's hold on the product
            // database before the work table is opened.
            std::shared_ptr<Database> product = openDatabase(QStringLiteral("ShohinJyoho"), strHoken_ShohinCode);
            if (!product)
                return false;
            Recordset rs = product->openRecordset(SelectHyojiTani, {strHoken_ShohinCode});
            // Without a product row there is no unit, and the sum could not be converted, so
            // nothing is stored.
            if (rs.eof())
                return false;
            // An entered 500 with a unit of 10,000 is stored as 5,000,000; with a unit of 1 the
            // entered sum is stored as it is.
            sumYen = planvalues::multiply(curHoken_Hokenkingaku, planvalues::moneyOrZero(rs.field(0)));
        }

        std::shared_ptr<Database> db = openDatabase(QStringLiteral("WorkTable"));
        if (!db)
            return false;
        db->execute(InsertSekkei, {strToolId, lHihoID, lInsID, strHoken_ShohinCode, shohinMeisho, kataCode, kataMeisho,
                                   strHoken_Hokenkikan_Hyoji, int(hokiYears), strHoken_Haraikomikikan_Hyoji,
                                   int(haraYears), QVariant::fromValue(sumYen), kataMoshikomi, int(nNenkinbarai)});
        return true;
    } catch (const std::exception &error) {
        return failedOperation(lcBoundary, error, "CLS_GAMEN_MULTI::ZOVFunc_SetWT_SekkeiJyoho failed:");
    }
}

// Records one check result for ZOVFunc_GetNgMessage to read. This is a plain insert that leaves
// earlier rows alone, and the reader takes just the first row it gets, so results of a former run
// should be cleared with ZOVFunc_DelWorkTableSekkei first.
bool CLS_GAMEN_MULTI::ZOVFunc_SetT_GamenKekka(const QString &strToolId, qint32 lHihoID, const QString &strNgFlag,
                                              const QString &strNgTxt) const
{
    try {
        std::shared_ptr<Database> db = openDatabase(QStringLiteral("WorkTable"));
        if (!db)
            return false;
        db->execute(InsertGamenKekka, {strToolId, lHihoID, strNgFlag, strNgTxt});
        return true;
    } catch (const std::exception &error) {
        return failedOperation(lcBoundary, error, "CLS_GAMEN_MULTI::ZOVFunc_SetT_GamenKekka failed:");
    }
}

// Completes rows that ZOVFunc_SetWT_HihokenshaJyoho has inserted; before that the update has
// nothing to change. The contractor and beneficiaries come from the arguments, but the insured's
// name is read from the screen, so an object built without one returns false.
bool CLS_GAMEN_MULTI::ZOVFunc_SetKeiyakushaUketorinin(const QString &strToolId, const QString &strKeiyakushamei,
                                                      const QString &strKeiyakushaSeibetsuCode,
                                                      const QString &strShibohokenkinUketorinin,
                                                      const QString &strMankikinUketorinin) const
{
    if (!m_screen)
        return false;
    try {
        // When the contractor is the insured ("本人"), the screen holds the
        // name only in the contractor's box.
        const bool self = m_screen->text(HosyouControl::cbZokugara) == QStringLiteral("本人");
        // With "本人" the name comes from txtOkyakuName, with any other relationship from txtName.
        // It overwrites the name stored at insertion, and an empty box is written as a half-width
        // blank.
        QString insuredName = m_screen->text(self ? HosyouControl::txtOkyakuName : HosyouControl::txtName);
        if (insuredName.isEmpty())
            insuredName = HalfBlank;

        std::shared_ptr<Database> db = openDatabase(QStringLiteral("WorkTable"));
        if (!db)
            return false;
        db->execute(UpdateKeiyakusha, {strKeiyakushamei, strKeiyakushaSeibetsuCode, strShibohokenkinUketorinin,
                                       strMankikinUketorinin, insuredName, strToolId});
        return true;
    } catch (const std::exception &error) {
        return failedOperation(lcBoundary, error, "CLS_GAMEN_MULTI::ZOVFunc_SetKeiyakushaUketorinin failed:");
    }
}

// Adds the application details to one insured row, found by tool id and insured id together, so
// the row has to be inserted first. All values are stored as the texts passed in, without
// conversion or checks here.
bool CLS_GAMEN_MULTI::ZOVFunc_SetMoshikomiJyoho(const QString &strToolId, qint32 lHihoID, const QString &strHihoKana,
                                                const QString &strHihoYubinbango, const QString &strHihoJyusho,
                                                const QString &strHihoTel, const QString &strHihoShigotonaiyo,
                                                const QString &strHihoYakushoku, const QString &strHihoShokugyoCode,
                                                const QString &strHihoNenshu, const QString &strHihoSentakuhouhou) const
{
    // The position is taken by the interface and never stored.
    Q_UNUSED(strHihoYakushoku);
    try {
        std::shared_ptr<Database> db = openDatabase(QStringLiteral("WorkTable"));
        if (!db)
            return false;
        db->execute(UpdateMoshikomi, {strHihoKana, strHihoYubinbango, strHihoJyusho, strHihoTel, strHihoShigotonaiyo,
                                      strHihoShokugyoCode, strHihoNenshu, strHihoSentakuhouhou, strToolId, lHihoID});
        return true;
    } catch (const std::exception &error) {
        return failedOperation(lcBoundary, error, "CLS_GAMEN_MULTI::ZOVFunc_SetMoshikomiJyoho failed:");
    }
}

// Gives each insured person of the tool a contractor name of their own, in contrast to
// ZOVFunc_SetKeiyakushaUketorinin, which writes one name to all. With lMaxHiho at 0 or below
// nothing is updated and the result is true.
bool CLS_GAMEN_MULTI::ZOVFunc_SetUpsellKeiyakusha(const QString &strToolId, qint32 lMaxHiho,
                                                  const QStringList &strKeiyakushamei) const
{
    try {
        std::shared_ptr<Database> db = openDatabase(QStringLiteral("WorkTable"));
        if (!db)
            return false;
        for (qint32 i = 1; i <= lMaxHiho; ++i) {
            // Insured ids count from 1 and the list from 0, so id 1 takes entry 0. With lMaxHiho 3
            // and two names, rows 1 and 2 are updated and the third step returns false; this
            // method does not undo the first two.
            if (i > strKeiyakushamei.size())
                return false;
            db->execute(UpdateUpsell, {strKeiyakushamei.at(i - 1), strToolId, i});
        }
        return true;
    } catch (const std::exception &error) {
        return failedOperation(lcBoundary, error, "CLS_GAMEN_MULTI::ZOVFunc_SetUpsellKeiyakusha failed:");
    }
}

// The member order matters: members are destroyed in reverse, so the transaction ends while its
// connection still exists. The transaction is optional because it can be created only once the
// database is open.
struct CLS_GAMEN_MULTI::WorkTableBatch::State
{
    std::shared_ptr<Database> db;
    std::optional<platform::db::Transaction> transaction;
};

// Opens the work table and starts a transaction that later work-table calls on this thread join.
// If a batch is already open, this one stays empty and the outer one keeps control. If the
// database cannot be opened or the transaction cannot start, it also stays empty, and the calls
// then run on connections of their own without a shared commit.
CLS_GAMEN_MULTI::WorkTableBatch::WorkTableBatch()
{
    if (batchConnection)
        return;
    try {
        auto state = std::make_unique<State>();
        if (!CLS_SYSTEM().setKeptDatabase(state->db, QStringLiteral("WorkTable"), QString()))
            return;
        state->transaction.emplace(*state->db);
        m_state = std::move(state);
        // The pointer is published last, so openDatabase cannot hand out a connection whose
        // transaction has not begun. It points into the State object on the heap, whose address
        // does not change when the unique_ptr is moved.
        batchConnection = &m_state->db;
    } catch (const std::exception &error) {
        failedOperation(lcBoundary, error, "CLS_GAMEN_MULTI::WorkTableBatch::WorkTableBatch failed:");
        m_state.reset();
    }
}

// Leaving the scope ends the batch, which includes the commit, also when the scope is left by an
// early return. After an explicit end() this does nothing.
CLS_GAMEN_MULTI::WorkTableBatch::~WorkTableBatch() { end(); }

// Commits and releases the batch, and may be called repeatedly. An empty batch returns at once, so
// a nested one cannot close the outer one. It has to run on the thread that opened the batch,
// because batchConnection is separate for each thread.
void CLS_GAMEN_MULTI::WorkTableBatch::end()
{
    if (!m_state)
        return;
    // Cleared before the commit, so that whatever the commit does, no later call is given a
    // connection that is about to be released.
    batchConnection = nullptr;
    try {
        m_state->transaction->commit();
    } catch (const std::exception &error) {
        failedOperation(lcBoundary, error, "CLS_GAMEN_MULTI::WorkTableBatch::end failed:");
        // The guard rolls back what it could not commit.
    }
    // Destroys the transaction first and then this batch's hold on the connection, in the order
    // State lays down; m_state is then null, which makes a second call harmless.
    m_state.reset();
}

} // namespace plenora
