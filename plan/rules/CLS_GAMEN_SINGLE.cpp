/*
 * Supplies the choices for one product line: product names of a group, kata and display unit,
 * insurance and payment terms, the code behind a name, annuity amounts and trial options. A
 * product group leads through listCategory to a product-list database, a product code to that
 * product's own database. The look-ups insert column names as checked identifiers, bind values as
 * parameters, and copy results out after the reads succeed. Term look-ups need product and kata
 * codes, so a chosen name goes through ZOVFunc_GetShohinCode first. Databases come from
 * CLS_SYSTEM, and found codes are shared through HeldLookups. Standard exceptions in the look-ups
 * are caught and become a miss.
 */
#include "plan/rules/CLS_GAMEN_SINGLE.h"

#include "shell/A_CommonFunction.h"
#include "shell/Boundary.h"
#include "shell/CLS_SYSTEM.h"
#include "shell/HeldLookups.h"

#include "platform/db/Database.h"
#include "platform/db/Identifier.h"
#include "platform/db/Recordset.h"
#include "platform/db/Values.h"

#include <cmath>
#include <exception>
#include <limits>
#include <memory>
#include <optional>
#include <stdexcept>

namespace plenora {

using platform::db::Database;
using platform::db::Identifier;
using platform::db::Recordset;
using platform::text::Money;

namespace {

// The screen's list arrays hold entries 1 to 99.
constexpr int ListCapacity = 99;

// Null means that the database could not be opened, and callers must test for it before use.
// ZOVFunc_GetNenkinNengaku turns it into an exception to reach its zeroing handler; the other
// look-ups simply end with their miss result.
std::shared_ptr<Database> openDatabase(const QString &category, const QString &productCode = {})
{
    std::shared_ptr<Database> db;
    if (!CLS_SYSTEM().setKeptDatabase(db, category, productCode))
        return nullptr;
    return db;
}

// The product-list database of a product group: life ("1"), third sector
// ("3") and investment-type ("4") products each have their own.
std::optional<QString> listCategory(const QString &bunya)
{
    if (bunya == QStringLiteral("1"))
        return QStringLiteral("Tansu1st");
    if (bunya == QStringLiteral("3"))
        return QStringLiteral("Tansu3rd");
    if (bunya == QStringLiteral("4"))
        return QStringLiteral("Toshisei");
    // An unknown group is no exception: the look-ups answer false before opening anything, and
    // openProductListsAhead skips it. A new group needs its category added here to be found by
    // either.
    return std::nullopt;
}

// Column names built from data: the channel code, and "Set" with the set-plan number.
QString channelColumn(const QString &channel) { return Identifier::bracketed(channel); }

// Set plan 0 shares the column of plan 1: 0 and 1 both give Set1, 2 gives Set2. No range is
// checked here, so a plan number without a column in T_Hyoji makes the statement itself fail.
QString setPlanColumn(qint16 setPlan)
{
    return Identifier::bracketed(QStringLiteral("Set%1").arg(setPlan == 0 ? 1 : setPlan));
}

// The first column of every row, failing beyond the screen's list size.
QStringList listOf(Recordset &rs)
{
    QStringList list;
    for (; !rs.eof(); rs.moveNext()) {
        // Tested before the append, so 99 rows pass and the 100th throws. The list is refused as a
        // whole rather than cut, and the cap also keeps the later casts of the size to qint16
        // within range.
        if (list.size() >= ListCapacity)
            throw std::length_error("list longer than the screen's list");
        list.append(rs.field(0).toString());
    }
    return list;
}

// A Boolean column that must hold a value: NULL is an error of the master data.
bool requiredBool(const Recordset &rs, const QString &column)
{
    const QVariant value = rs.field(column);
    // asBool is not left to decide what NULL means, because a gap in the master data would then
    // look like a real setting. The exception makes ZOVFunc_GetOptionSettei switch every option
    // off.
    if (!value.isValid())
        throw std::invalid_argument("NULL in a Boolean column");
    return platform::db::asBool(value);
}

// Int() of the original: the largest whole number not above the argument, as a
// 32-bit amount (a result outside that range is an overflow).
qint32 wholeYen(double value)
{
    const double whole = std::floor(value);
    // The range must be checked before the cast, since converting a double that does not fit into
    // an integer is undefined behaviour. The isfinite test also stops infinity and NaN, which a
    // principal rate of zero produces in ZOVFunc_GetNenkinNengaku.
    if (!std::isfinite(whole) || whole < double(std::numeric_limits<qint32>::min())
        || whole > double(std::numeric_limits<qint32>::max()))
        throw std::overflow_error("annuity amount out of range");
    return qint32(whole);
}

// Column names cannot be bound as parameters, so %1 (channel) and %2 (set plan) are put into the
// text as bracketed identifiers. HyojiJyun is grouped as well because the sort needs it; a name
// stored under two positions is therefore listed twice.
const QString SelectMainProducts =
    QStringLiteral("SELECT ShohinMeisho FROM T_Hyoji WHERE ShutokuKubun = '1' AND %1 = True AND %2 = True "
                   "GROUP BY ShohinMeisho, ShutokuKubun, %1, HyojiJyun, %2 ORDER BY HyojiJyun");
// Riders are filtered by main product and channel. The set-plan column stands only in the GROUP
// BY, so it does not exclude a rider, yet it must still exist for the statement to run.
const QString SelectRiders =
    QStringLiteral("SELECT ShohinMeisho FROM T_Hyoji WHERE ShutokuKubun = '2' AND ShuShohinCode = ? "
                   "AND %1 = True "
                   "GROUP BY ShohinMeisho, ShutokuKubun, ShuShohinCode, %1, HyojiJyun, %2 ORDER BY HyojiJyun");
const QString SelectHyojiTani =
    QStringLiteral("SELECT Hyoji_Tani FROM T_HyojiHokenshurui WHERE ShohinCode = ? AND %1 = True");
// No product is named here: the kata belong to the product because the statement runs on the
// database opened for its code.
const QString SelectKata = QStringLiteral("SELECT Name_Hyoji FROM T_HyojiKata WHERE %1 = True ORDER BY Hyojijyun");
// Distinct terms, each at the position of its first row in display order.
const QString SelectTerms =
    QStringLiteral("SELECT %2 FROM T_NaikiHokenkikan WHERE %1 = True AND ShohinCode = ? AND KataCode = ?%3 "
                   "GROUP BY %2 ORDER BY Min(Hyojijyun), %2");
// The four placeholders take the main contract's values in exactly this order; readTerms appends
// its mainRow to match.
const QString RiderCondition = QStringLiteral(" AND Shu_ShohinCode = ? AND Shu_KataCode = ? AND Shu_Hokenkikan = ? "
                                              "AND Shu_Haraikomikikan = ?");
const QString SelectNenkinGenshiritsu =
    QStringLiteral("SELECT NenkinGenshiritsu FROM CMSTM0026 WHERE HaitouBunrui = 'A' AND NenkinHoshouKikan = ?");
const QString SelectShohinCode = QStringLiteral("SELECT ShohinCode FROM T_Hyoji WHERE ShohinMeisho = ? AND %1 = True");
const QString SelectOptions =
    QStringLiteral("SELECT Haraizumi, Nenkinbarai, Nenkinbaraiiko, Haraikatahenko, Gengaku, Shokirisk, "
                   "Ikkatsumoshikomi FROM T_HyojiHokenshurui WHERE ShohinCode = ? AND %1 = True");

// The terms of one row for ZOVFunc_GetHokenkikan / ZOVFunc_GetHaraikomikikan.
bool readTerms(const QString &termColumn, const QString &channel, qint16 kubun, const QStringList &mainRow,
               const QString &shohinCode, const QString &kataCode, const std::optional<QString> &hokenkikan,
               QStringList &out, qint16 &count)
{
    // 1 stands for a main contract and 2 for a rider, the same split as ShutokuKubun in the
    // product list. Other values are refused before a database is opened.
    if (kubun != 1 && kubun != 2)
        return false;
    try {
        std::shared_ptr<Database> db = openDatabase(QStringLiteral("ShohinJyoho"), shohinCode);
        if (!db)
            return false;
        // Placeholders are filled by position, so the parameters must grow in step with the SQL
        // text: product, kata, then the optional insurance term, then the four main-contract
        // values. Moving one of the blocks below without its counterpart would compare values with
        // the wrong columns.
        QVariantList params = {shohinCode, kataCode};
        QString extra;
        if (hokenkikan) {
            extra += QStringLiteral(" AND Hokenkikan = ?");
            params.append(*hokenkikan);
        }
        // A rider's terms depend on the main contract it is attached to. For a main contract
        // mainRow is ignored, so its entries may hold anything.
        if (kubun == 2) {
            extra += RiderCondition;
            for (const QString &value : mainRow)
                params.append(value);
        }
        Recordset rs = db->openRecordset(SelectTerms.arg(channelColumn(channel), termColumn, extra), params);
        const QStringList terms = listOf(rs);
        // No term is a miss, unlike a missing kata in ZOVFunc_GetKataTani. The outputs keep their
        // former content here and after an exception, so callers must look at the result before
        // using them.
        if (terms.isEmpty())
            return false;
        out = terms;
        count = qint16(terms.size());
        return true;
    } catch (const std::exception &error) {
        return failedOperation(lcBoundary, error, "readTerms failed:");
    }
}

} // namespace

void CLS_GAMEN_SINGLE::openProductListsAhead(const QStringList &bunyas)
{
    // Meant to run before the look-ups that use these lists; they do not depend on it, as each one
    // asks for its database itself.
    for (const QString &bunya : bunyas) {
        if (const std::optional<QString> category = listCategory(bunya))
            CLS_SYSTEM().openKeptDatabasesAhead(*category, {QString()});
    }
}

bool CLS_GAMEN_SINGLE::ZOVFunc_ShuTokList(const QString &strChanel, const QString &strKijyunbi, const QString &strBunya,
                                          const QString &strShuTokuKubun, const QString &strShuShohinCode,
                                          QString &strShohinList, qint16 nSetPlan) const
{
    // The list is the same on every date: sale periods are checked by the rules.
    Q_UNUSED(strKijyunbi);
    const std::optional<QString> category = listCategory(strBunya);
    if (!category)
        return false;
    try {
        const bool main = strShuTokuKubun == QStringLiteral("1");
        if (!main && strShuTokuKubun != QStringLiteral("2"))
            return false;
        std::shared_ptr<Database> db = openDatabase(*category);
        if (!db)
            return false;
        const QString channel = channelColumn(strChanel);
        const QString setPlan = setPlanColumn(nSetPlan);
        // Only the rider statement has a placeholder, so strShuShohinCode has no effect on a
        // main-product list.
        Recordset rs = main ? db->openRecordset(SelectMainProducts.arg(channel, setPlan))
                            : db->openRecordset(SelectRiders.arg(channel, setPlan), {strShuShohinCode});
        if (rs.eof())
            return false;
        // The names are added to what strShohinList holds on entry, so it has to come in empty:
        // rows A and B then build ",A,B", which becomes "A,B". Working on a copy leaves the
        // caller's text alone if a row fails midway.
        QString list = strShohinList;
        for (; !rs.eof(); rs.moveNext())
            list += QLatin1Char(',') + rs.field(0).toString();
        // Every name came with a comma in front; the first one is dropped.
        strShohinList = list.mid(1);
        return true;
    } catch (const std::exception &error) {
        return failedOperation(lcBoundary, error, "CLS_GAMEN_SINGLE::ZOVFunc_ShuTokList failed:");
    }
}

bool CLS_GAMEN_SINGLE::ZOVFunc_GetKataTani(const QString &strChanel, const QString &strShohinCode, QStringList &strKTxt,
                                           qint16 &intListCnt, Money &curHyojiTani) const
{
    try {
        std::shared_ptr<Database> db = openDatabase(QStringLiteral("ShohinJyoho"), strShohinCode);
        if (!db)
            return false;
        const QString channel = channelColumn(strChanel);
        Recordset product = db->openRecordset(SelectHyojiTani.arg(channel), {strShohinCode});
        if (product.eof())
            return false;
        const QVariant tani = product.field(0);
        // A product without a display unit is refused before its kata are read, since sums entered
        // for it could not be converted to yen.
        if (!tani.isValid())
            return false;
        const Money unit = platform::db::asMoney(tani);

        Recordset kata = db->openRecordset(SelectKata.arg(channel));
        QStringList katas = listOf(kata);
        // A product without kata is listed with one blank kata.
        if (katas.isEmpty())
            katas.append(QString());
        // The three outputs are set together only after both queries have succeeded, so a failing
        // kata query cannot leave a new unit beside an old list.
        curHyojiTani = unit;
        strKTxt = katas;
        intListCnt = qint16(katas.size());
        return true;
    } catch (const std::exception &error) {
        return failedOperation(lcBoundary, error, "CLS_GAMEN_SINGLE::ZOVFunc_GetKataTani failed:");
    }
}

bool CLS_GAMEN_SINGLE::ZOVFunc_GetHokenkikan(const QString &strChanel, qint16 intShuTokKubun,
                                             const QString &strShuShohinCode, const QString &strShuKataCode,
                                             const QString &strShuHokenkikan, const QString &strShuHaraikomikikan,
                                             const QString &strShohinCode, const QString &strKataCode,
                                             QStringList &strHokiText, qint16 &intListCnt) const
{
    // Passing nullopt leaves the insurance term open, so the list holds each one allowed for the
    // product and kata.
    return readTerms(QStringLiteral("Hokenkikan"), strChanel, intShuTokKubun,
                     {strShuShohinCode, strShuKataCode, strShuHokenkikan, strShuHaraikomikikan}, strShohinCode,
                     strKataCode, std::nullopt, strHokiText, intListCnt);
}

bool CLS_GAMEN_SINGLE::ZOVFunc_GetHaraikomikikan(const QString &strChanel, qint16 intShuTokKubun,
                                                 const QString &strShuShohinCode, const QString &strShuKataCode,
                                                 const QString &strShuHokenkikan, const QString &strShuHaraikomikikan,
                                                 const QString &strShohinCode, const QString &strKataCode,
                                                 const QString &strHokenkikan, QStringList &strHaraText,
                                                 qint16 &intListCnt) const
{
    // strHokenkikan is the term chosen for this line and narrows the payment terms to it;
    // strShuHokenkikan is the main contract's term and counts for riders only.
    return readTerms(QStringLiteral("Haraikomikikan"), strChanel, intShuTokKubun,
                     {strShuShohinCode, strShuKataCode, strShuHokenkikan, strShuHaraikomikikan}, strShohinCode,
                     strKataCode, strHokenkikan, strHaraText, intListCnt);
}

bool CLS_GAMEN_SINGLE::ZOVFunc_GetNenkinNengaku(qint32 lHokenkingaku, const QString &strYear, qint32 &lNenkinNengaku,
                                                qint32 &lNenkinSougaku) const
{
    try {
        const int years = F_GetKakuteiNen(strYear);
        std::shared_ptr<Database> db = openDatabase(QStringLiteral("Kyotsu"));
        if (!db)
            throw std::runtime_error("common database missing");
        Recordset rs = db->openRecordset(SelectNenkinGenshiritsu, {years});
        // No rate for this guarantee period still answers true and leaves both amounts as the
        // caller passed them, so a caller that needs to notice this must preset them.
        if (rs.eof())
            return true;
        const QVariant rateField = rs.field(0);
        if (!rateField.isValid())
            throw std::invalid_argument("NULL annuity principal rate");
        const double rate = rateField.toDouble();
        const double sum = double(lHokenkingaku);
        // The reciprocal of the principal rate is rounded half up at five
        // decimals before it is applied; the amounts are cut to whole yen.
        const double annual = std::floor((1.0 / rate) * 100000.0 + 0.5);
        // The total is rounded from its own product, not taken as years times the annual amount.
        // With a rate of 4.5, 5 years and a sum of 1,000,000, the factors are 22222 and 111111,
        // giving 222,220 a year and 1,111,110 in total, while 5 × 222,220 would be 1,111,100.
        const double total = std::floor((1.0 / rate) * years * 100000.0 + 0.5);
        const qint32 nengaku = wholeYen(sum * annual / 100000.0);
        const qint32 sougaku = wholeYen(sum * total / 100000.0);
        lNenkinNengaku = nengaku;
        lNenkinSougaku = sougaku;
        return true;
    } catch (const std::exception &error) {
        failedOperation(lcBoundary, error, "CLS_GAMEN_SINGLE::ZOVFunc_GetNenkinNengaku failed:");
        // Unlike the other look-ups that answer false, a failure here overwrites the outputs, so
        // no amount from an earlier calculation stays behind.
        lNenkinNengaku = 0;
        lNenkinSougaku = 0;
        return false;
    }
}

bool CLS_GAMEN_SINGLE::ZOVFunc_GetShohinCode(const QString &strChanel, const QString &strBunya,
                                             const QString &strShohinMeisho, QString &strShohinCode) const
{
    const std::optional<QString> category = listCategory(strBunya);
    if (!category)
        return false;
    // Within one action (HeldLookups) a code found is not looked up again.
    const QString heldKey =
        QStringLiteral("product code\x1f") + strChanel + u'\x1f' + strBunya + u'\x1f' + strShohinMeisho;
    // The separators in the key keep different inputs apart: channel "A1" with name "X" and
    // channel "A" with name "1X", both in group "1", would otherwise share the key text "A11X".
    if (auto held = HeldLookups::find<QString>(heldKey)) {
        strShohinCode = *held;
        return true;
    }
    try {
        std::shared_ptr<Database> db = openDatabase(*category);
        if (!db)
            return false;
        Recordset rs = db->openRecordset(SelectShohinCode.arg(channelColumn(strChanel)), {strShohinMeisho});
        // A name without a row leaves strShohinCode unchanged and still answers true, so the
        // result alone does not prove a hit. Such a miss is not kept, and the next call queries
        // again.
        if (!rs.eof()) {
            strShohinCode = rs.field(0).toString();
            HeldLookups::keep(heldKey, strShohinCode);
        }
        return true;
    } catch (const std::exception &error) {
        return failedOperation(lcBoundary, error, "CLS_GAMEN_SINGLE::ZOVFunc_GetShohinCode failed:");
    }
}

void CLS_GAMEN_SINGLE::ZOVFunc_GetOptionSettei(const QString &strChanel, const QString &strShohinCode,
                                               bool &bHaraikataHenko, bool &bHaraizumi, bool &bShokiRisk,
                                               bool &bHaraizumiWl, bool &bShushinhenko, bool &bDummy02,
                                               bool &bDummy03) const
{
    // Cleared first because the method has no result value: a missing database or row returns
    // early and must read as no option offered. The two dummy flags are never set to true.
    bHaraikataHenko = bHaraizumi = bShokiRisk = bHaraizumiWl = bShushinhenko = false;
    bDummy02 = bDummy03 = false;
    try {
        std::shared_ptr<Database> db = openDatabase(QStringLiteral("ShohinJyoho"), strShohinCode);
        if (!db)
            return;
        Recordset rs = db->openRecordset(SelectOptions.arg(channelColumn(strChanel)), {strShohinCode});
        if (rs.eof())
            return;
        // All three columns are read before an output changes, so a NULL in one of them cannot
        // leave a partly filled set.
        const bool haraikataHenko = requiredBool(rs, QStringLiteral("Haraikatahenko"));
        const bool haraizumi = requiredBool(rs, QStringLiteral("Haraizumi"));
        const bool shokiRisk = requiredBool(rs, QStringLiteral("Shokirisk"));
        bHaraikataHenko = haraikataHenko;
        bHaraizumi = haraizumi;
        bShokiRisk = shokiRisk;
        // These two trials exist for a fixed set of products only.
        bHaraizumiWl = strShohinCode == QStringLiteral("LU1") || strShohinCode == QStringLiteral("TO3")
                       || strShohinCode == QStringLiteral("DI2");
        // Like the flag above, this depends on the product code alone but is reached only when the
        // product has a row on the channel; otherwise it stays false for LT4 too.
        bShushinhenko = strShohinCode == QStringLiteral("LT4");
    } catch (const std::exception &error) {
        failedOperation(lcBoundary, error, "CLS_GAMEN_SINGLE::ZOVFunc_GetOptionSettei failed:");
        bHaraikataHenko = bHaraizumi = bShokiRisk = bHaraizumiWl = bShushinhenko = false;
    }
}

} // namespace plenora
