/*
 * Saves, overwrites, deletes and loads designs in two database files that share one connection,
 * the set-plan file being attached under the alias setplan. openStore supplies that connection,
 * and the writes run all their statements in one transaction on it. Set plan 1 lives in the base
 * and detail tables of the main file, while set plans 2 and 3 go to the attached one. After a
 * commit, followOwnWrite gets the state taken before the write together with the name and owner.
 * Helpers throw on failure, and the public operations catch this and turn it into their return
 * value.
 */
#include "plan/design/DesignStore.h"
#include "plan/design/DesignStoreParts.h"
#include "plan/design/ListingFile.h"

#include "plan/design/DesignListText.h"
#include "plan/design/Utf8KeyIndex.h"

#include "plan/design/CLS_HOSYOU_INFO.h"
#include "shell/CLS_SYSTEM.h"

#include "platform/db/Database.h"
#include "platform/db/DatabasePool.h"
#include "platform/db/Recordset.h"
#include "platform/db/Transaction.h"
#include "platform/ui/AfterFirstPaint.h"
#include "platform/ui/Clock.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/Seams.h"
#include "platform/boundary/FailedOperation.h"

#include <QCoreApplication>
#include <QHash>
#include <QLoggingCategory>
#include <QTimer>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <exception>
#include <functional>
#include <future>
#include <memory>
#include <limits>
#include <optional>
#include <stdexcept>
#include <vector>

namespace plenora {

using platform::boundary::failedOperation;

namespace design_store {

Q_LOGGING_CATEGORY(lcStore, "plenora.design.store")

const QString SetPlanAlias = QStringLiteral("setplan");

namespace {

using platform::db::Recordset;

const QString SelectExists = QStringLiteral("SELECT ID, UPDATEID FROM T_HokenInfoBase WHERE ID = ? AND UPDATEID = ?");

// The 25 values are the name, the 20 of baseValues in the same column order, then owner and stamp
// twice. A new column must be added here, in UpdateBase and in baseValues at the same position.
const QString InsertBase = QStringLiteral(
    "INSERT INTO T_HokenInfoBase (ID, ZOKUGARA, KEIYAKUSHANAME, KEIYAKUSHANAMEKANA, HIHOKENSHANAME, "
    "HIHOKENSHANAMEKANA, SEX, BIRTHDAY, YEARSOLD, CALDATE, ZEIRITU, YURYOU, TEMP1, TEMP2, HARAIKOMIHOUHOU, "
    "BEFORECNT, SYOKAISUM, MAESUM, HOKENTOT, BUNYA, TOOLID, CREATEID, CREATEDATE, UPDATEID, UPDATEDATE) "
    "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)");
// CREATEID and CREATEDATE are left out, so an overwritten design keeps its first owner stamp and
// creation date. The binding is the 20 values of baseValues, then the stamp, the name and the
// owner.
const QString UpdateBase = QStringLiteral(
    "UPDATE T_HokenInfoBase SET ZOKUGARA = ?, KEIYAKUSHANAME = ?, KEIYAKUSHANAMEKANA = ?, HIHOKENSHANAME = ?, "
    "HIHOKENSHANAMEKANA = ?, SEX = ?, BIRTHDAY = ?, YEARSOLD = ?, CALDATE = ?, ZEIRITU = ?, YURYOU = ?, "
    "TEMP1 = ?, TEMP2 = ?, HARAIKOMIHOUHOU = ?, BEFORECNT = ?, SYOKAISUM = ?, MAESUM = ?, HOKENTOT = ?, "
    "BUNYA = ?, TOOLID = ?, UPDATEDATE = ? WHERE ID = ? AND UPDATEID = ?");
const QString InsertDetail = QStringLiteral(
    "INSERT INTO T_HokenInfoDetail (ID, IDXNO, HOKENKIND, HOKENTYPE, HOKENTERM, HARAITERM, HOKENSUM, KINGAKU, "
    "CREATEID, CREATEDATE, UPDATEID, UPDATEDATE) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)");
const QString InsertSetPlanBase = QStringLiteral(
    "INSERT INTO setplan.T_HokenInfoSetPlanBase (ID, SETPLAN, YURYOU, HARAIKOMIHOUHOU, BEFORECNT, SYOKAISUM, "
    "MAESUM, HOKENTOT, BUNYA, TOOLID, CREDITCARD, CREATEID, CREATEDATE, UPDATEID, UPDATEDATE) "
    "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)");
// SETPLAN stands third here, after IDXNO, and insertRows puts the plan number at that place.
const QString InsertSetPlanDetail =
    QStringLiteral("INSERT INTO setplan.T_HokenInfoSetPlanDetail (ID, IDXNO, SETPLAN, HOKENKIND, HOKENTYPE, HOKENTERM, "
                   "HARAITERM, HOKENSUM, KINGAKU, CREATEID, CREATEDATE, UPDATEID, UPDATEDATE) "
                   "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)");
const QString DeleteBase = QStringLiteral("DELETE FROM T_HokenInfoBase WHERE ID = ? AND UPDATEID = ?");
const QString DeleteDetail = QStringLiteral("DELETE FROM T_HokenInfoDetail WHERE ID = ? AND UPDATEID = ?");
const QString DeleteSetPlanBase =
    QStringLiteral("DELETE FROM setplan.T_HokenInfoSetPlanBase WHERE ID = ? AND UPDATEID = ?");
const QString DeleteSetPlanDetail =
    QStringLiteral("DELETE FROM setplan.T_HokenInfoSetPlanDetail WHERE ID = ? AND UPDATEID = ?");

// F_LoadDesign reads these columns by position. YEARSOLD comes before BIRTHDAY here, the reverse
// of the insert's order, so the two lists cannot be exchanged.
const QString SelectBase = QStringLiteral(
    "SELECT ZOKUGARA, KEIYAKUSHANAME, KEIYAKUSHANAMEKANA, HIHOKENSHANAME, HIHOKENSHANAMEKANA, SEX, YEARSOLD, "
    "BIRTHDAY, CALDATE, ZEIRITU, YURYOU, TEMP1, TEMP2, HARAIKOMIHOUHOU, BEFORECNT, SYOKAISUM, MAESUM, HOKENTOT, "
    "BUNYA, TOOLID FROM T_HokenInfoBase WHERE ID = ? AND UPDATEID = ?");
// The order matters: the load assigns these rows to plans by their position and does not read the
// SETPLAN column.
const QString SelectSetPlanBases =
    QStringLiteral("SELECT SETPLAN, HARAIKOMIHOUHOU, BEFORECNT, CREDITCARD, SYOKAISUM, MAESUM, HOKENTOT "
                   "FROM setplan.T_HokenInfoSetPlanBase WHERE ID = ? AND UPDATEID = ? ORDER BY SETPLAN");
// The order matters here too, as the load fills the product rows one after the other without
// reading IDXNO.
const QString SelectDetails =
    QStringLiteral("SELECT IDXNO, HOKENKIND, HOKENTYPE, HOKENTERM, HARAITERM, HOKENSUM, KINGAKU "
                   "FROM T_HokenInfoDetail WHERE ID = ? AND UPDATEID = ? ORDER BY IDXNO");
const QString SelectSetPlanDetails =
    QStringLiteral("SELECT SETPLAN, IDXNO, HOKENKIND, HOKENTYPE, HOKENTERM, HARAITERM, HOKENSUM, KINGAKU "
                   "FROM setplan.T_HokenInfoSetPlanDetail WHERE ID = ? AND UPDATEID = ? ORDER BY SETPLAN, IDXNO");

// The pages a listing reads stay decrypted in the connection's cache for the
// next listing: up to 16 MiB a file (about 10,000 designs).
const QString CacheSize = QStringLiteral("PRAGMA cache_size = -16384");
const QString SetPlanCacheSize = QStringLiteral("PRAGMA setplan.cache_size = -16384");

} // namespace

// Whether the set-plan file is attached to the store's connection and still
// the file at its path.
bool setPlansAttached(const Database &db) { return db.isAttached(SetPlanAlias) && !db.fileHasMoved(SetPlanAlias); }

// Attaches the set-plan file to the store's connection (again, when an
// earlier one has moved) through `attach`, which throws when it cannot.
void attachSetPlans(Database &db, const std::function<void(Database &)> &attach)
{
    // An alias can name only one attached file at a time, so the moved file has to be detached
    // before its successor is attached. When `attach` then throws, nothing is attached and the
    // next openStore tries again.
    if (db.isAttached(SetPlanAlias))
        db.detach(SetPlanAlias);
    attach(db);
    // A cache size belongs to one file of one connection, and a newly attached file starts with
    // the default, so the sizes are set after every attach.
    db.execute(CacheSize);
    db.execute(SetPlanCacheSize);
}

// InsurancePlan.mdb with InsuranceSetPlan.mdb attached: the connection kept
// for the file for the whole run (waited for while it is lent to a listing
// read ahead). The set-plan file is attached to it once, and again when the
// file was deleted or replaced meanwhile.
std::shared_ptr<Database> openStore()
{
    const CLS_SYSTEM system;
    std::shared_ptr<Database> db;
    if (!system.setKeptDatabase(db, QStringLiteral("InsurancePlan"), QStringLiteral(" ")))
        throw std::runtime_error("InsurancePlan cannot be opened");
    takeAheadListing(db);
    if (setPlansAttached(*db))
        return db;
    // A file attached again starts its data version anew: the kept listing
    // is of the files as they were.
    keptListing() = KeptListing{};
    // attachDatabase reports failure by its result, while attachSetPlans expects an exception; the
    // lambda turns one into the other.
    attachSetPlans(*db, [&system](Database &plan) {
        if (!system.attachDatabase(plan, SetPlanAlias, QStringLiteral("InsuranceSetPlan")))
            throw std::runtime_error("InsuranceSetPlan cannot be attached");
    });
    return db;
}

// One stamp for every date column of an operation.
QString timeStamp() { return platform::ui::seams().clock().now().toString(QStringLiteral("yyyy/MM/dd HH:mm:ss")); }

// A stored text column: NULL is no text, and the load fails on it.
QString text(const Recordset &rs, int column)
{
    // Only NULL is refused. An empty text is a valid value and is returned as it is.
    const QVariant v = rs.field(column);
    if (!v.isValid())
        throw std::runtime_error("a stored text is null");
    return v.toString();
}

// Reads the value through its text, so a number stored as text works as well: " 12 " gives 12.
// NULL, an empty text and "12.5" do not convert and throw.
qint64 wholeNumber(const Recordset &rs, int column)
{
    bool ok = false;
    const qint64 n = rs.field(column).toString().trimmed().toLongLong(&ok);
    if (!ok)
        throw std::runtime_error("a stored number is not a whole number");
    return n;
}

namespace {

// The eight leading values of a product row, from ID to KINGAKU, in the order of InsertDetail.
// `row` is not checked and must be below kHosyouRowCount, which callers ensure by looping up to
// rowCount.
QVariantList rowValues(const QString &name, int row, const SetPlanRecord &plan)
{
    const std::size_t r = std::size_t(row);
    return {name,
            row,
            plan.hokenKind[r],
            plan.hokenType[r],
            plan.hokenTerm[r],
            plan.haraiTerm[r],
            plan.hokenSum[r],
            plan.kingaku[r]};
}

// The values of the base row from ZOKUGARA to TOOLID, names masked.
QVariantList baseValues(const CLS_HOSYOU_INFO &record, const SetPlanRecord &plan1)
{
    using design_text::F_MaskName;
    // The payment method, the credit flag and the sums come from set plan 1, not from the record.
    // TEMP1 holds the credit flag as 1 or 0 and TEMP2 the annuity rider. Masking loses the real
    // names, so a load returns the masked ones; masking those again changes nothing ("山ｘ太ｘ" stays
    // "山ｘ太ｘ"), so an opened design can be saved again with the same stored names.
    return {record.zokugara(),
            F_MaskName(record.keiyakushaName()),
            F_MaskName(record.keiyakushaNameKana()),
            F_MaskName(record.hihokenshaName()),
            F_MaskName(record.hihokenshaNameKana()),
            record.sex(),
            record.birthday(),
            record.yearsOld(),
            record.calDate(),
            record.zeiRitu(),
            record.yuryou(),
            plan1.creditChk ? 1 : 0,
            record.yearkinBarai(),
            plan1.haraikomihouhou,
            plan1.beforeCnt,
            plan1.syokaiSum,
            plan1.maeSum,
            plan1.hokenTot,
            record.bunya(),
            record.toolID()};
}

// Rows of a set-plan record up to its first row without a product.
int rowCount(const SetPlanRecord &plan)
{
    // The limit is tested before the row is read, so a full plan stops at kHosyouRowCount without
    // reading past the end. With products in rows 0, 1 and 3 the result is 2, and row 3 is not
    // stored. Stored row numbers therefore run from 0 without gaps, which the load relies on.
    int n = 0;
    while (n < kHosyouRowCount && !plan.hokenKind[std::size_t(n)].isEmpty())
        ++n;
    return n;
}

// Adds the set-plan rows and the product rows of a design whose base row the caller has just
// written. It opens no transaction of its own, so it must run inside the caller's, and for an
// overwrite the old rows must be gone already.
void insertRows(Database &db, const QString &name, const QString &ownerId, const QString &stamp,
                const SetPlanRecords &setPlans, const DesignStore::CalculatedFlags &calculated,
                const CLS_HOSYOU_INFO &record)
{
    // Set plan 3 is stored only after set plan 2.
    for (int n = 2; n <= 3; ++n) {
        if (!calculated[std::size_t(n)])
            break;
        // The two arrays count differently: `calculated` is indexed by the plan number, `setPlans`
        // by the number less one. Set plan 2 is calculated[2] and setPlans[1].
        const SetPlanRecord &plan = setPlans[std::size_t(n - 1)];
        db.execute(InsertSetPlanBase,
                   {name, n, record.yuryou(), plan.haraikomihouhou, plan.beforeCnt, plan.syokaiSum, plan.maeSum,
                    plan.hokenTot, record.bunya(), record.toolID(), plan.creditChk, ownerId, stamp, ownerId, stamp});
        for (int r = 0; r < rowCount(plan); ++r) {
            QVariantList values = rowValues(name, r, plan);
            // Turns {name, row, kind, ...} into {name, row, plan number, kind, ...}, the column
            // order of InsertSetPlanDetail. It has to come before the owner and stamp are appended
            // or at least keep index 2.
            values.insert(2, n);
            values << ownerId << stamp << ownerId << stamp;
            db.execute(InsertSetPlanDetail, values);
        }
    }
    // Set plan 1 is stored whatever `calculated` says. Its sums are already in the base row, so
    // only its product rows are left to write.
    const SetPlanRecord &plan1 = setPlans[0];
    for (int r = 0; r < rowCount(plan1); ++r) {
        QVariantList values = rowValues(name, r, plan1);
        values << ownerId << stamp << ownerId << stamp;
        db.execute(InsertDetail, values);
    }
}
} // namespace

} // namespace design_store

using namespace design_store;

void DesignStore::listAheadAfterFirstPaint(const QString &ownerId)
{
    // The application object is also the timer's context, so the read is dropped if the
    // application is gone before the timer fires.
    QCoreApplication *app = QCoreApplication::instance();
    if (!app)
        return;
    // At the pass after the menu's controls are painted: a menu shown from
    // its kept picture is loaded inside the loop, and the read needs the
    // installation's folders its load sets.
    platform::ui::afterFirstPaint([app, ownerId] { QTimer::singleShot(0, app, [ownerId] { listAhead(ownerId); }); });
}

// Has three answers: true, false, and no value when the database could not be opened or read. A
// caller that must not take a failure for a free name needs this form.
std::optional<bool> DesignStore::existsDesign(const QString &name, const QString &ownerId) const
{
    try {
        std::shared_ptr<Database> db;
        // Opened directly and not through openStore, because the test reads only the main file; it
        // works even when the set-plan file cannot be attached.
        if (!CLS_SYSTEM().setKeptDatabase(db, QStringLiteral("InsurancePlan"), QStringLiteral(" ")))
            throw std::runtime_error("InsurancePlan cannot be opened");
        return !db->openRecordset(SelectExists, {name, ownerId}).eof();
    } catch (const std::exception &e) {
        failedOperation(lcStore, e, "existence test failed:");
        return std::nullopt;
    }
}

bool DesignStore::F_ExistsDesign(const QString &name, const QString &ownerId) const
{
    // A failed test gives false here, the same answer as for a name that is not stored.
    return existsDesign(name, ownerId).value_or(false);
}

bool DesignStore::F_InsertDesign(const QString &name, const QString &ownerId, const CLS_HOSYOU_INFO &record,
                                 const SetPlanRecords &setPlans, const CalculatedFlags &calculated) const
{
    return write(Write::Insert, name, ownerId, record, setPlans, calculated);
}

bool DesignStore::F_UpdateDesign(const QString &name, const QString &ownerId, const CLS_HOSYOU_INFO &record,
                                 const SetPlanRecords &setPlans, const CalculatedFlags &calculated) const
{
    return write(Write::Update, name, ownerId, record, setPlans, calculated);
}

// The common path of insert and overwrite. They differ only in how the base row is written and in
// the removal of old rows; everything after that is the same, and a thrown error at any step skips
// the commit.
bool DesignStore::write(Write kind, const QString &name, const QString &ownerId, const CLS_HOSYOU_INFO &record,
                        const SetPlanRecords &setPlans, const CalculatedFlags &calculated) const
{
    try {
        // Taken once, so that all rows of this save carry the same second.
        const QString stamp = timeStamp();
        const std::shared_ptr<Database> kept = openStore();
        // Made before the first statement changes anything, since followOwnWrite needs it after
        // the commit for comparison with the state before this write.
        const BeforeOwnWrite before(kept);
        Database &db = *kept;
        platform::db::Transaction transaction(db);
        QVariantList values = baseValues(record, setPlans[0]);
        if (kind == Write::Insert) {
            // Completes the 20 base values to the 25 of InsertBase: the name in front, then owner
            // and stamp for creation and again for update.
            values.prepend(name);
            values << ownerId << stamp << ownerId << stamp;
            db.execute(InsertBase, values);
        } else {
            // Three more values complete the 20 to the 23 of UpdateBase: the new UPDATEDATE, then
            // the name and owner of its WHERE clause.
            values << stamp << name << ownerId;
            // No changed row means that the pair is not stored. Throwing here keeps product rows
            // from being written without a base row.
            if (db.execute(UpdateBase, values) != 1)
                throw std::runtime_error("the design to overwrite is not stored");
            // The dependent rows are removed and written anew because the new design may have
            // fewer. If five product rows were stored and three are saved now, rows 3 and 4 would
            // otherwise stay and be loaded again. A set plan that is no longer calculated
            // disappears the same way.
            db.execute(DeleteSetPlanBase, {name, ownerId});
            db.execute(DeleteSetPlanDetail, {name, ownerId});
            db.execute(DeleteDetail, {name, ownerId});
        }
        insertRows(db, name, ownerId, stamp, setPlans, calculated, record);
        transaction.commit();
        // Only after the commit, so that what follows the write is based on rows that are really
        // stored.
        followOwnWrite(kept, name, ownerId, before);
        return true;
    } catch (const std::exception &e) {
        return failedOperation(lcStore, e, (kind == Write::Insert ? "insert failed:" : "overwrite failed:"));
    }
}

bool DesignStore::F_DeleteDesign(const QString &name, const QString &ownerId) const
{
    try {
        const std::shared_ptr<Database> kept = openStore();
        const BeforeOwnWrite before(kept);
        Database &db = *kept;
        platform::db::Transaction transaction(db);
        // All four tables are cleared in one transaction, so no product or set-plan rows outlive
        // their base row. The counts of deleted rows are not looked at, so a pair that is not
        // stored also ends in true.
        for (const QString &sql : {DeleteBase, DeleteDetail, DeleteSetPlanBase, DeleteSetPlanDetail})
            db.execute(sql, {name, ownerId});
        transaction.commit();
        followOwnWrite(kept, name, ownerId, before);
        return true;
    } catch (const std::exception &e) {
        return failedOperation(lcStore, e, "delete failed:");
    }
}

// Brings the record to the blank state that a load starts from: empty texts, zero for sex and age,
// and blank product rows.
void DesignStore::ClearHosyouInfo(CLS_HOSYOU_INFO &cHoInfo)
{
    const QString empty;
    cHoInfo.setZokugara(empty);
    cHoInfo.setKeiyakushaName(empty);
    cHoInfo.setKeiyakushaNameKana(empty);
    cHoInfo.setHihokenshaName(empty);
    cHoInfo.setHihokenshaNameKana(empty);
    cHoInfo.setBirthday(empty);
    cHoInfo.setCalDate(empty);
    cHoInfo.setZeiRitu(empty);
    cHoInfo.setYuryou(empty);
    cHoInfo.setYearkinBarai(empty);
    cHoInfo.setHaraikomihouhou(empty);
    cHoInfo.setBeforeCnt(empty);
    cHoInfo.setSyokaiSum(empty);
    cHoInfo.setMaeSum(empty);
    cHoInfo.setHokenTot(empty);
    cHoInfo.setBunya(empty);
    cHoInfo.setToolID(empty);
    cHoInfo.setSex(0);
    cHoInfo.setYearsOld(0);
    // The flag has to convert to a 16-bit whole number, which an empty text does not, so it is
    // cleared to "0".
    cHoInfo.setCreditChk(QStringLiteral("0"));
    // Every row is blanked because a load writes only the stored ones. After a design of six
    // products, one of two would otherwise still show rows 2 to 5 of the first.
    for (int r = 0; r < CLS_HOSYOU_INFO::RowCount; ++r) {
        cHoInfo.setHokenKind(r, empty);
        cHoInfo.setHokenType(r, empty);
        cHoInfo.setHokenTerm(r, empty);
        cHoInfo.setHaraiTerm(r, empty);
        cHoInfo.setHokenSum(r, empty);
        cHoInfo.setKingaku(r, empty);
    }
}

// The record is cleared only once the store is open, so a failed opening leaves it as it was. A
// later failure leaves it blank or partly filled, and the same holds for `setPlans`; the caller
// may use both only when the result is true.
bool DesignStore::F_LoadDesign(const QString &name, const QString &ownerId, CLS_HOSYOU_INFO &record,
                               SetPlanRecords &setPlans) const
{
    try {
        const std::shared_ptr<Database> kept = openStore();
        Database &db = *kept;
        ClearHosyouInfo(record);
        Recordset base = db.openRecordset(SelectBase, {name, ownerId});
        if (base.eof())
            throw std::runtime_error("no stored design of the pair");
        // The numbers are the positions in SelectBase and must change with it.
        record.setZokugara(text(base, 0));
        record.setKeiyakushaName(text(base, 1));
        record.setKeiyakushaNameKana(text(base, 2));
        record.setHihokenshaName(text(base, 3));
        record.setHihokenshaNameKana(text(base, 4));
        record.setSex(qint16(wholeNumber(base, 5)));
        record.setYearsOld(qint16(wholeNumber(base, 6)));
        record.setBirthday(text(base, 7));
        record.setCalDate(text(base, 8));
        record.setZeiRitu(text(base, 9));
        record.setYuryou(text(base, 10));
        record.setCreditChk(QString::number(wholeNumber(base, 11)));
        // A design saved before the annuity rider was stored has none.
        record.setYearkinBarai(base.field(12).isValid() ? base.field(12).toString() : QStringLiteral("なし"));
        // The payment method and sums of set plan 1 go back into the record. The entry setPlans[0]
        // is not filled by a load and keeps its default values.
        record.setHaraikomihouhou(text(base, 13));
        record.setBeforeCnt(text(base, 14));
        record.setSyokaiSum(text(base, 15));
        record.setMaeSum(text(base, 16));
        record.setHokenTot(text(base, 17));
        record.setBunya(text(base, 18));
        record.setToolID(text(base, 19));

        // Set plans that are not stored must come out empty, not with the values of a design
        // loaded before.
        setPlans = SetPlanRecords{};
        // Starts at 1 because entry 0 stands for set plan 1. The first row, set plan 2, goes to
        // entry 1 and set plan 3 to entry 2; this fits because a save stores plan 3 only together
        // with plan 2.
        int k = 1;
        for (Recordset plans = db.openRecordset(SelectSetPlanBases, {name, ownerId}); !plans.eof();
             plans.moveNext(), ++k) {
            // Tested before the entry is accessed, so a fourth row ends the load and the index
            // stays at 3 or below.
            if (k > 3)
                throw std::runtime_error("more than three stored set plans");
            SetPlanRecord &plan = setPlans[std::size_t(k)];
            plan.haraikomihouhou = text(plans, 1);
            plan.beforeCnt = text(plans, 2);
            // Unlike the texts around it, a NULL here does not fail the load: it reads as false.
            plan.creditChk = plans.field(3).toBool();
            plan.syokaiSum = text(plans, 4);
            plan.maeSum = text(plans, 5);
            plan.hokenTot = text(plans, 6);
        }

        // Rows are placed by position, which equals IDXNO as the saves number them without gaps.
        // Rows beyond RowCount are left unread.
        int row = 0;
        for (Recordset details = db.openRecordset(SelectDetails, {name, ownerId});
             !details.eof() && row < CLS_HOSYOU_INFO::RowCount; details.moveNext(), ++row) {
            record.setHokenKind(row, text(details, 1));
            record.setHokenType(row, text(details, 2));
            record.setHokenTerm(row, text(details, 3));
            record.setHaraiTerm(row, text(details, 4));
            record.setHokenSum(row, text(details, 5));
            record.setKingaku(row, text(details, 6));
        }

        // Here the stored numbers decide the place, not the position: SETPLAN 2 with IDXNO 0 goes
        // to row 0 of setPlans[1].
        for (Recordset details = db.openRecordset(SelectSetPlanDetails, {name, ownerId}); !details.eof();
             details.moveNext()) {
            const qint64 plan = wholeNumber(details, 0);
            const qint64 idx = wholeNumber(details, 1);
            // Must precede the conversions below, where a negative number would become a huge
            // index. Plans 2 to 4 are the entries 1 to 3, the same range that the loop over the
            // set-plan bases allows.
            if (plan < 2 || plan > 4 || idx < 0 || idx >= kHosyouRowCount)
                throw std::runtime_error("a stored set-plan row out of range");
            SetPlanRecord &target = setPlans[std::size_t(plan - 1)];
            const std::size_t r = std::size_t(idx);
            target.hokenKind[r] = text(details, 2);
            target.hokenType[r] = text(details, 3);
            target.hokenTerm[r] = text(details, 4);
            target.haraiTerm[r] = text(details, 5);
            target.hokenSum[r] = text(details, 6);
            target.kingaku[r] = text(details, 7);
        }
        return true;
    } catch (const std::exception &e) {
        return failedOperation(lcStore, e, "load failed:");
    }
}

} // namespace plenora
